// Treasure boxes: per-field box counts and bit bases built once from the
// box table, each box's opened bit in the saved variables, and the opened
// picture of a box character.
#include <algorithm>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

constexpr int kFields = 100;
constexpr int32_t kBoxOpened = 0x20000000;
// 34 words of 16 bits hold box bits 0 to 543; box_word refuses a higher bit and logs it.
constexpr int kBoxBitWords = 34;  // words of kBoxOpenBits
constexpr int kBoxGroupPenalty = 6;

bool field_ok(int field) { return field >= 0 && field < kFields; }

// The word and the mask of box bit b; false when the bit lies past the
// box words of the saved variables.
bool box_word(int b, size_t& word, int16_t& mask) {
  if (b < 0 || b / 16 >= kBoxBitWords) {
    plat::log_once("field-box-bit", "field: box bit " + std::to_string(b) + " lies past the saved box words");
    return false;
  }
  // Bit 37 lands in word 37 / 16 = 2 after the base with mask 1 << 5 = 0x20. Bit 15 makes the mask
  // negative, yet it still tests and sets correctly.
  word = static_cast<size_t>(hensu::kBoxOpenBits + b / 16);
  mask = static_cast<int16_t>(1 << (b % 16));
  return true;
}

}  // namespace

void Field::get_map_item_init(GameLib& gl) {
  (void)gl;
  g.tables.tbox_count_fill();
}

int Field::get_map_item_cnt(GameLib& gl, int field) {
  get_map_item_init(gl);
  return field_ok(field) ? g.tables.map_item_max_tbl[static_cast<size_t>(field)] : 0;
}

// The count covers the whole field, whatever the place.
int Field::get_map_item_num(GameLib& gl, int field, int place) {
  (void)place;
  return get_map_item_cnt(gl, field);
}

int Field::tbox_open_chk(GameLib& gl, int field, int box) {
  get_map_item_init(gl);
  // An unknown field or a negative base reports the box as closed.
  if (!field_ok(field) || g.tables.map_item_max_sum[static_cast<size_t>(field)] < 0) return 0;
  // A requested reset is carried out by the first query that gets this far. The variable is
  // cleared afterwards so that boxes opened later stay open. tbox_all_close doesn't call back into
  // this check, so there is no recursion.
  if (gl.scr_hensu[hensu::kBoxesReset] != 0) {
    tbox_all_close(gl);
    gl.scr_hensu[hensu::kBoxesReset] = 0;
  }
  const int b = g.tables.tbox_bit(field, box);
  size_t w = 0;
  int16_t mask = 0;
  if (b < 0 || !box_word(b, w, mask)) return 0;
  return (gl.scr_hensu[w] & mask) != 0 ? 1 : 0;
}

// Opening a box twice is harmless because the bit is just set again; a box without a valid bit
// changes nothing.
void Field::tbox_open(GameLib& gl, int field, int box) {
  size_t w = 0;
  int16_t mask = 0;
  const int b = g.tables.tbox_bit(field, box);
  if (b >= 0 && box_word(b, w, mask)) gl.scr_hensu[w] = static_cast<int16_t>(gl.scr_hensu[w] | mask);
}

void Field::tbox_close(GameLib& gl, int field, int box) {
  size_t w = 0;
  int16_t mask = 0;
  const int b = g.tables.tbox_bit(field, box);
  if (b >= 0 && box_word(b, w, mask)) gl.scr_hensu[w] = static_cast<int16_t>(gl.scr_hensu[w] & ~mask);
}

void Field::tbox_all_close(GameLib& gl) {
  get_map_item_init(gl);
  for (int m = 0; m < kFields; ++m)
    for (int k = 0; k < g.tables.map_item_max_tbl[static_cast<size_t>(m)]; ++k) tbox_close(gl, m, k);
}

int Field::tbx_open_num_get(GameLib& gl, int field) {
  const int n = get_map_item_cnt(gl, field);
  int open = 0;
  // The first query may carry out a pending reset, in which case the count already reflects the
  // closed boxes.
  for (int k = 0; k < n; ++k) open += tbox_open_chk(gl, field, k);
  return open;
}

// Mode 0 takes a character number and subtracts the first box character: with tboxIdx 20,
// character 23 is box 3. Other modes take the box index directly. The result points into the
// shared table, so callers must not free it, and it is null for a bad index or a box without a
// row.
const ItemTbxPicChangeTbl* Field::getClassItemTbxPicChangeTbl(GameLib& gl, int number, int mode) {
  const int box = mode == 0 ? number - gl.fs().tboxIdx : number;
  if (box < 0 || box >= gl.fs().itemNumTbxTblMax || box >= static_cast<int>(gl.fs().itemNumTbxTbl.size())) return nullptr;
  const int row = WorldTables::tbox_pic_find(gl.fs().itemNumTbxTbl[static_cast<size_t>(box)]);
  return row >= 0 ? &WorldTables::itemTbxPicChangeTbl[static_cast<size_t>(row)] : nullptr;
}

void Field::tbx_open_set(GameLib& gl, int chr) {
  if (chr < 0 || chr >= kChrMax) {
    plat::log_once("field-box-chr", "field: box character " + std::to_string(chr) + " does not exist");
    return;
  }
  const size_t c = static_cast<size_t>(chr);
  int pic = 0;
  if (const auto* row = getClassItemTbxPicChangeTbl(gl, chr, 0)) {
    pic = row->picOp;
  } else {
    const int now = gl.fs().gchr_image_num[c];
    // Without a table row, picture 62 opens to 63 and 64 to 65; any other picture becomes 0.
    pic = now == 62 ? 63 : now == 64 ? 65 : 0;
  }
  gl.fs().gchr_image_num[c] = static_cast<int8_t>(pic);
  gl.fs().gchr_flg[c] |= kBoxOpened;
}

int Field::map_item_max_get(GameLib& gl, int place) {
  for (const auto& row : gl.fs().map_item_max_keep_tbl)
    if (row[0] == place) return row[1];
  // A place without a row has a maximum of 0.
  return 0;
}

int Field::get_box_data_cnt(GameLib& gl) {
  get_map_item_init(gl);
  int n = g.tables.tbox_all_box_cnt;
  for (int i = 0; i < 5; ++i)
    if (gl.scr_flg[static_cast<size_t>(flg::kBoxGroups + i)] == 0) n -= kBoxGroupPenalty;
  return n;
}

int Field::get_map_item_num2(GameLib& gl, int map, int place, int mode) {
  (void)gl;
  if (mode != 0) return 0;
  const auto& t = WorldTables::map_flo_max_tbl;
  if (map < 0 || map >= static_cast<int>(t.size())) return 0;
  int sum = 0;
  // Adds the places before the given one: place 3 sums columns 0, 1 and 2. A place beyond the
  // table width gives the sum of the full row.
  for (int p = 0; p < place && p < static_cast<int>(t[0].size()); ++p) sum += t[static_cast<size_t>(map)][static_cast<size_t>(p)];
  return sum;
}

int Field::tbox_closed_num_get(GameLib& gl) {
  const int field = gl.scr_hensu[hensu::kFieldMap];
  return std::max(0, get_map_item_cnt(gl, field) - tbx_open_num_get(gl, field));
}
