/*
 * Turns a tileset's raw attribute bytes into ordered codes and answers what a cell does to a
 * character. gctrl_map_png_set runs at map load: it finds the tileset row, renumbers the
 * attributes and loads the sheets. The renumbering leaves run ends in atrWlk and counts in
 * atrWlkCnt, and the hit queries are range comparisons against them, so it has to run first.
 * map_data_get also leaves map_hit_base and map_hit_umi behind, which map_hit_get relies on
 * straight after calling it.
 */
#include "field/map_tiles.h"

#include <algorithm>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "field/field_state.h"
#include "platform/platform.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {
constexpr int kSheetSlot = 50, kUpperSheetSlot = 51, kMiniMapSlot = 57;
// Stored in 16 bits this bit makes the entry negative, so a code just given cannot be mistaken for
// a raw kind in a later pass.
constexpr int kRenumbered = 0x8000;  // marks a tile already given its code
// Stays in the finished code; the cell query masks it off with 0xFFF.
constexpr int kVariantFlag = 0x4000;

// Tests the fixed 256 x 256 grid as well as the map size, since the size alone does not bound the
// arrays.
bool in_map(const GameLib& gl, int mx, int my) {
  return mx >= 0 && my >= 0 && mx < gl.fs().map_size_x && my < gl.fs().map_size_y && mx < 256 && my < 256;
}
}  // namespace

// Codes are handed out kind by kind in kKindOrder, in tile order within a kind. Raw bytes 0, 23,
// 1, 57 become 2, 0, 3 and 1 with the variant flag, because kind 23 comes first and 57 is its
// variant. Tiles past the data stay -1.
void MapTiles::map_atr_renumber(GameLib& gl, std::span<const int8_t> raw) {
  auto& atr = gl.fs().atrWlk;
  auto& cnt = gl.fs().atrWlkCnt;
  auto& chg = gl.fs().chgWlk;
  const int n = static_cast<int>(std::min<size_t>(raw.size(), kTiles));
  gl.fs().chgWlkCnt = 0;
  gl.fs().atrWlkStiStart = 0;
  for (int t = 0; t < kTiles; ++t) {
    atr[t] = 0;
    cnt[t] = 0;
    chg[t] = -1;
    if (t < n) {
      // The unsigned cast keeps bytes from 128 up positive, apart from -1 and from renumbered
      // entries.
      chg[t] = static_cast<uint8_t>(raw[static_cast<size_t>(t)]);
      gl.fs().chgWlkCnt = t + 1;
    }
  }

  int j = 0;
  for (int k : kKindOrder) {
    atr[k] = 0;
    cnt[k] = 0;
    int count = 0, first = -1;
    for (int t = 0; t < kTiles; ++t) {
      const int v = chg[t];
      if (v != k && v != k + kVariant) continue;
      // Without kind 1 tiles, the first code of kind 20 becomes the walkable limit.
      if (k == 20 && j >= 1 && atr[1] == 0) atr[1] = static_cast<int16_t>(j);
      if (first < 0) first = j;
      const int code = j | kRenumbered | (v == k + kVariant ? kVariantFlag : 0);
      chg[t] = static_cast<int16_t>(static_cast<uint16_t>(code));
      ++j;
      ++count;
    }
    if (count >= 1) {
      cnt[k] = static_cast<int16_t>(count);
      if (k == 23) {
        // Kind 23 stores one past its last code, whereas the other kinds that have tiles store the
        // last code itself.
        atr[23] = static_cast<int16_t>(j);
        gl.fs().atrWlkStiStart = first;
      } else {
        atr[k] = static_cast<int16_t>(j - 1);
      }
    } else if (k == 22) {
      atr[22] = static_cast<int16_t>(j);
    }
  }

  // Run ends of the kinds the tileset lacks.
  if (atr[21] == 0) {
    int v = atr[3] - 1;
    if (v <= 0) v = atr[7] != 0 ? atr[7] : 1499;
    atr[21] = static_cast<int16_t>(v);
  }
  if (atr[20] == 0) atr[20] = atr[7] != 0 ? atr[7] : atr[21];
  if (atr[1] == 0) atr[1] = atr[20] == 1499 ? atr[0] : atr[20];
  if (atr[2] == 0) atr[2] = atr[1];

  for (int t = 0; t < kTiles; ++t)
    if (chg[t] < -1) chg[t] = static_cast<int16_t>(chg[t] & 0x7FFF);

  // Runs ascend, so this holds just when kind 15 is missing and 12 is present. Missing kinds of
  // the group take its highest end.
  if (atr[12] > atr[15]) {
    int h = -1;
    for (int k = 12; k <= 15; ++k) h = std::max<int>(h, atr[k]);
    for (int k = 12; k <= 15; ++k)
      if (atr[k] == 0) atr[k] = static_cast<int16_t>(h);
  }
  // Each kind still missing inherits the previous end, so the ends never fall. With atr[22] at 40
  // and kind 9 ending at 45, kinds 8, 9 and 10 get 41, 45 and 45. The counts stay 0 and tell a
  // borrowed end from a real one.
  int h = atr[22] + 1;
  for (int k = 8; k <= 19; ++k) {
    if (atr[k] == 0) atr[k] = static_cast<int16_t>(h);
    h = atr[k];
  }
  gl.fs().atrCnt_hedge_hit = cnt[8] + cnt[9] + cnt[10] + cnt[11];
  gl.fs().atrCnt_L_hit = cnt[12] + cnt[13] + cnt[14] + cnt[15];
  gl.fs().atrCnt_blk_hit = cnt[16] + cnt[17] + cnt[18] + cnt[19];
}

void MapTiles::gctrl_map_png_set(GameLib& gl, int map, int place) {
  Field& f = g.field;
  Render& r = g.render;
  f.route_ctrl_init(gl, 1);
  g.device.game_q_save_wait = 3;
  gl.fs().scr_loop_flg = map == 0 ? 1 : 0;

  const int row = MapFiles::map_file_tbl_idx_get(map, place);
  gl.fs().map_png_num = static_cast<int8_t>(row);
  r.Iimage_free(kSheetSlot);
  const bool row_ok = row >= 0 && row < WorldTables::MAP_FILE_ROWS;
  if (!row_ok) plat::log_once("tileset-row:" + std::to_string(row), "map " + std::to_string(map) +
                                                                       " has no tileset row; every cell is blocked");
  // Row 0 merely gives the reference something valid to bind to; row_ok guards each use of the
  // names.
  const auto& names = WorldTables::map_atr_file_table[static_cast<size_t>(row_ok ? row : 0)];

  int n = 0;
  if (row_ok && f.file_cash_set(gl, std::string(names[0])) == 0) n = f.file_cash_size_get(0);
  if (n <= kAtrSkip && row_ok)
    plat::log_once("tileset:" + std::string(names[0]),
                   "tileset attributes \"" + std::string(names[0]) + "\" are missing or empty; every cell is blocked");
  std::span<const int8_t> raw;
  // A view into the cache buffer, not a copy, so the renumbering uses it before the sheets are
  // loaded.
  if (n > kAtrSkip) raw = f.file_cash_buff.subspan(kAtrSkip, static_cast<size_t>(n - kAtrSkip));
  map_atr_renumber(gl, raw);

  r.Iimage_free(kUpperSheetSlot);
  if (row_ok) {
    r.image_set_png(gl, std::string(names[2]), kUpperSheetSlot);
    r.image_set_png(gl, std::string(names[1]), kSheetSlot);
  }
  r.Iimage_free(kMiniMapSlot);
  if (row_ok && !names[3].empty()) r.image_set_png(gl, std::string(names[3]), kMiniMapSlot);
  gl.fs().map_haba = 17;
}

// Outside the map it answers with the blocking code atrWlk[1] and leaves map_hit_base and
// map_hit_umi from the previous query.
int MapTiles::map_data_get(GameLib& gl, int mx, int my) {
  if (!in_map(gl, mx, my)) return gl.fs().atrWlk[1];
  const int c = gl.fs().map_data[mx][my] & 0xFFF;
  gl.fs().map_hit_base = c;
  // Sea needs a walkable limit below the end of kind 3. With kind 0 on codes 0..9, 21 on 10..11, 3
  // on 12..20 and no kinds 1, 7 or 20, the limit falls back to 11 and codes 12..20 are sea.
  gl.fs().map_hit_umi = (gl.fs().atrWlkCnt[3] >= 1 && gl.fs().atrWlk[1] < c && c <= gl.fs().atrWlk[3]) ? 1 : 0;
  // The overlay counts just on walkable or sea ground, so it cannot open a blocked base cell.
  if ((c < gl.fs().atrWlk[1] || gl.fs().map_hit_umi != 0) && gl.fs().map_ex_data[mx][my] != -1)
    return gl.fs().map_ex_data_hit[mx][my] & 0xFFF;
  return c;
}

int MapTiles::map_hit_get(GameLib& gl, int num, int mx, int my, int mode) {
  Field& f = g.field;
  int hit = map_data_get(gl, mx, my);
  // The fixed-floor, vehicle and enclosure rules below apply to the player alone.
  if (num != gl.fs().plyIdx) return hit;
  const auto& atr = gl.fs().atrWlk;
  if (f.kotei_flo_chk(gl, mx, my) != 0) hit = LandHit::move_ok_hit_get(gl);
  const int ride = gl.scr_flg[flg::kVehicle];
  if (mode == 0 && ride != 0) {
    if (gl.fs().ship_chk_cancel != 0) return hit;
    if (ride == 2) return LandHit::move_ok_hit_get(gl);
    if (atr[21] <= hit && hit <= atr[3]) return LandHit::move_ok_hit_get(gl);
    if (ride == 5) return (atr[16] <= hit && hit <= atr[19]) ? LandHit::move_ok_hit_get(gl) : hit;
    const bool sea = gl.fs().map_hit_umi != 0;
    if (sea && atr[3] < hit && hit <= atr[19]) return f.map_toti_hanten(gl, hit);
    // For the remaining vehicles walkable land is turned into a blocking code.
    if (hit < atr[1]) return atr[1];
    if (hit == atr[1]) return hit;
    return sea ? hit : atr[1];
  }
  // -1 leaves the answer as it is, 0 blocks the cell and other results open it.
  const int k = f.kakoi_wlk_chk(gl, mx, my);
  if (k == -1) return hit;
  if (k == 0) return atr[1];
  return LandHit::move_ok_hit_get(gl);
}

// Returns 2 for height 15, else 1 for blocked and 0 for free. Mode 1 skips the vehicle rules.
int MapTiles::spc_land_hit_chk(GameLib& gl, int num, int mx, int my) {
  (void)num;
  if (mx >= 0 && my >= 0 && mx < 256 && my < 256 && (gl.fs().map_dat_height[mx][my] & 0xF) == 15) return 2;
  return map_hit_get(gl, 0, mx, my, 1) >= gl.fs().atrWlk[1] ? 1 : 0;
}

int MapTiles::map_hit_grp_chk(const GameLib& gl, int code) {
  if (code <= gl.fs().atrWlk[22]) return -1;
  // The count check passes over kinds that merely borrowed a neighbour's end.
  for (int grp = 0; grp < 12; ++grp)
    if (code <= gl.fs().atrWlk[8 + grp] && gl.fs().atrWlkCnt[8 + grp] > 0) return grp;
  return -1;
}

int MapTiles::gctrl_map_png_idx_get(const GameLib& gl) const {
  return WorldTables::map_png_kind_of_map(gl.scr_hensu[hensu::kFieldMap]);
}

// Layers 1 and 2 give -1 for an empty cell, unlike the 0 outside the limits; sysTim selects the
// animated tile.
int MapTiles::map_ptn_no_get(const GameLib& gl, int x, int y, int layer) const {
  const int cx = x / 60, cy = y / 60;
  if (cx < gl.fs().scr_min_x / 60 || cx >= gl.fs().scr_max_x / 60 || cy < gl.fs().scr_min_y / 60 || cy >= gl.fs().scr_max_y / 60)
    return 0;
  if (cx < 0 || cy < 0 || cx >= 256 || cy >= 256) return 0;
  int tile;
  if (layer == 0) {
    tile = gl.fs().map_data_put[cx][cy] & 0xFFFF;
  } else {
    const int v = layer == 1 ? gl.fs().map_ex_data[cx][cy] : gl.fs().map_ex2_data[cx][cy];
    tile = v == -1 ? -1 : (v & 0xFFFF);
  }
  const int kind = gctrl_map_png_idx_get(gl);
  if (kind < 0) return tile;
  return WorldTables::map_ani_tile(kind, std::min(layer, 2), tile, gl.sysTim);
}

// Looks at every second column over 2 * sx cells, and at each row in mode 0 or every second row
// otherwise. With sx 2 and sy 1, mode 0 tests columns 0 and 2 in rows 0 and 1. Cells are compared
// by their low byte, so code has to lie in 0..255.
int MapTiles::map_ptn_chk(const GameLib& gl, int x, int y, int sx, int sy, int code, int mode) const {
  if (gl.fs().map_cel_size <= 0) return 0;
  const int mx = x / gl.fs().map_cel_size, my = y / gl.fs().map_cel_size;
  for (int i = 0; i < 2 * sx; i += 2) {
    for (int j = 0; j < 2 * sy; j += (mode != 0 ? 2 : 1)) {
      const int cx = mx + i, cy = my + j;
      if (cx < 0 || cy < 0 || cx >= 256 || cy >= 256) continue;
      if ((gl.fs().map_data[cx][cy] & 0xFF) == code) return 1;
    }
  }
  return 0;
}
