// The map-name banner and the floor label.
#include "field/floor_label.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "field/field.h"
#include "field/field_state.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/content/floor_labels.h"
#include "tables/tables.h"

namespace {

constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr int kHealArea = 38;  // the first banner after a load here heals the party

// A number in the language's large digits (full-width in Japanese).
std::string big_digits(int n, bool japan) {
  const std::string s = std::to_string(n);
  if (!japan) return s;
  std::string out;
  for (char c : s) {
    if (c < '0' || c > '9') {
      out += c;
      continue;
    }
    // U+FF10 + digit, encoded as EF BC 90..99
    out += '\xEF';
    out += '\xBC';
    // The digit is added to the last byte, so 7 becomes EF BC 97. A minus sign has already been
    // passed through above as plain ASCII.
    out += static_cast<char>(0x90 + (c - '0'));
  }
  return out;
}

// The text split into letters (UTF-8 sequences), into `out`.
void letters(const std::string& s, std::vector<std::string>& out) {
  out.clear();
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The first byte tells the length of the sequence: below 0x80 one byte, below 0xE0 two, below
    // 0xF0 three, else four. A full-width digit starts with EF, so its three bytes stay together
    // as one letter.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(s.substr(i, std::min(n, s.size() - i)));
    i += n;
  }
}

std::span<const floor_label_content::FloorPair> floor_row(int row) {
  if (row == 0) return floor_label_content::kCaveRow;
  return {};
}

}  // namespace

void FloorLabel::map_name_chk(GameLib& gl, int i) {
  // The place is stored here too, so a cancelled banner does not start when the same place is
  // asked for again. The cancel mark is used up by this one call.
  if (i == gl.fs().map_name_idx || gl.fs().map_name_cancel != 0) {
    gl.fs().map_name_pha = 0;
    gl.fs().map_name_idx = i;
    gl.fs().map_name_cancel = 0;
    gl.fs().map_name_wait = 0;
    return;
  }
  gl.fs().map_name_idx = i;
  if (i < 1) {
    gl.fs().map_name_pha = 0;
    return;
  }
  // With alpha 0 the lines are fully transparent, and with time 0 map_name_draw puts each letter
  // at x 480, so the banner opens from its middle.
  gl.fs().map_name_pos_x2 = 0;
  gl.fs().map_disp_col = 0;
  gl.fs().map_disp_col_time = 0;
  gl.fs().map_name_pos_x = 480;
  gl.fs().map_name_x = 79;
  gl.fs().map_name_y = 226;
  gl.fs().map_name_pha = 1;
  gl.fs().map_name_cnt = 48;
  gl.fs().map_name_alpha = 0;
  gl.fs().map_name_wait = 0;
}

int FloorLabel::map_name_floor(GameLib& gl) {
  if (gl.fs().map_name_floor_flg < 0) return kNoFloor;
  const int p = gl.fs().plyIdx;
  if (p < 0 || p >= 200) return kNoFloor;
  const int m = g.field.map_stop_area_chk(gl, gl.fs().gchr_x[at(p)], gl.fs().gchr_y[at(p)]);
  int f = 0;
  return MapAreaTables::map_floor_value(gl.fs().map_name_floor_flg, m, f) ? f : kNoFloor;
}

std::string FloorLabel::map_name_text(GameLib& gl, int i) {
  const bool japan = g.japan;
  std::string name(WorldTables::quest_map_name(i, japan));
  const int f = map_name_floor(gl);
  if (f == kNoFloor) return name;
  return MapAreaTables::floor_label(name, f, japan, [japan](int n) { return big_digits(n, japan); });
}

void FloorLabel::map_name_draw(GameLib& gl, int i, int w, int unused, int y) {
  (void)unused;
  Render& r = g.render;
  if (g.tables.all_kaifuku_chk == 1) {
    // The mark is cleared before the place is tested: a first banner for another place uses it up,
    // and a later one for area 38 heals no one until the mark is 1 again.
    g.tables.all_kaifuku_chk = 0;
    if (i == kHealArea) g.party.all_ply_kaifuku(gl);
  }
  // Alpha runs from 0 to 100 and becomes the colour's top byte: 50 gives 12750 / 100 = 127, or
  // 0x7F000000. The clamp keeps a larger value from overflowing that byte.
  const uint32_t a = static_cast<uint32_t>(std::clamp<int>(gl.fs().map_name_alpha, 0, 100) * 255 / 100) << 24;
  const int x0 = 480 - w / 2;
  r.fillRectRGB(x0, y, w, 2, a | 0xFFFFFFu, 0, 0);
  r.fillRectRGB(x0, y + 36, w, 2, a | 0xFFFFFFu, 0, 0);
  r.fillRectRGB(x0, y + 2, w, 2, a, 0, 0);
  r.fillRectRGB(x0, y + 38, w, 2, a, 0, 0);
  if (gl.fs().map_name_cnt < 1) return;

  // Split once for the banner's place and floor, not in every frame it slides.
  const int key[3] = {i, map_name_floor(gl), g.japan ? 1 : 0};
  // The start key holds -1 for the language, which is 0 or 1 here, so the first frame does build
  // the letters.
  if (!std::equal(key, key + 3, name_key_)) {
    letters(map_name_text(gl, i), name_letters_);
    std::copy(key, key + 3, name_key_);
  }
  const std::vector<std::string>& ls = name_letters_;
  const int t = gl.fs().map_disp_col_time;
  // The letters' colour, outline and (in English) smaller size hold for the
  // banner only; what the frame draws next keeps its own.
  const int32_t col = g.shared_data.now_col, huti = gl.huti_col, size = r.font_size;
  r.__setColor(gl, gl.fs().map_disp_col);
  gl.huti_col = 0;
  auto put = [&](int k, int x, int yy) { r.drawString_sub(gl, ls[at(k)], x, yy, 5); };
  draw_letters(gl, ls, t, put);
  r.font_size = size;
  gl.huti_col = huti;
  r.__setColor(gl, col);
}

// Letters are placed in mirrored pairs, k from the left and L - 1 - k from the right, and move out
// from x 480 as t grows. In Japanese the pitch reaches 24 at t 14: four letters then stand at 444,
// 468, 492 and 516, while at t 7 the first is at 462. An odd letter count leaves one letter fixed
// at the middle.
template <class Put>
void FloorLabel::draw_letters(GameLib& gl, const std::vector<std::string>& ls, int t, Put put) {
  (void)gl;
  Render& r = g.render;
  const int L = static_cast<int>(ls.size());
  if (g.japan) {
    for (int k = 0; k < L / 2; ++k) {
      put(k, 480 + (24 * k + 12 - 12 * L) * t / 14, 234);
      put(L - 1 - k, 480 + (12 * L - 12 - 24 * k) * t / 14, 234);
    }
    if (L % 2 == 1) put(L / 2, 480, 234);
    return;
  }
  if (r.font_size < 1000) r.font_size -= 4;
  if (t <= 12) {
    for (int k = 0; k < L / 2; ++k) {
      put(k, 480 + (16 * k + 8 - 8 * L) * t / 14, 237);
      put(L - 1 - k, 480 + (8 * L - 8 - 16 * k) * t / 14, 237);
    }
    if (L % 2 == 1) put(L / 2, 480, 236);
  } else {
    // From t 13 on the letters rest at the places the sliding formula would give at t 14, with a
    // pitch of 16: four letters stand at 456, 472, 488 and 504.
    const int left = 480 - 8 * L + 8;
    for (int k = 0; k < L; ++k) put(k, left + 16 * k, 236);
  }
}

void FloorLabel::map_floor_num_get(GameLib& gl, int logical_map) {
  // Cleared first, so a map without an entry ends with floor 0, which map_floor_num_draw takes as
  // no label.
  gl.fs().map_floor_num_flo = 0;
  gl.fs().map_floor_num_nam = 0;
  gl.fs().map_floor_num_typ = 0;
  gl.fs().map_floor_num_idx = -1;
  for (const auto& m : floor_label_content::map_floor_label_maps) {
    if (m.logical_map != logical_map) continue;
    gl.fs().map_floor_num_typ = m.typ;
    gl.fs().map_floor_num_idx = m.row;
    map_floor_num_sp_get(gl);
    return;
  }
}

void FloorLabel::map_floor_num_sp_get(GameLib& gl) {
  if (gl.fs().map_floor_num_typ == 0 || gl.fs().map_floor_num_idx < 0) return;
  const auto row = floor_row(gl.fs().map_floor_num_idx);
  int count = 0;
  while (count < static_cast<int>(row.size()) && row[at(count)].floor != 99) ++count;
  int p = -1;
  if (gl.fs().map_floor_num_typ == 1) {
    // Right after a load the current area is not known yet (-1): the area
    // the controlled character stands in counts.
    p = gl.fs().scr_stop_idx;
    const int c = gl.fs().plyIdx;
    if (p < 0 && c >= 0 && c < 200) p = g.field.map_stop_area_chk(gl, gl.fs().gchr_x[at(c)], gl.fs().gchr_y[at(c)]);
  } else if (gl.fs().map_floor_num_typ == 2) {
    const int c = gl.fs().plyIdx;
    if (c < 0 || c >= 200) return;
    // Here the height of one box corner, as stored by Field::chr_height_set, is the index into the
    // row; the facing picks which of the four corners.
    p = gl.fs().gchr_height[at(c)][at(gl.fs().gchr_muki[at(c)] & 3)];
  } else {
    return;
  }
  // An index outside the row leaves the floor and name as they were.
  if (p < 0 || p >= count) return;
  gl.fs().map_floor_num_flo = row[at(p)].floor;
  gl.fs().map_floor_num_nam = row[at(p)].name;
}

int FloorLabel::map_floor_num_flo_get(GameLib& gl) { return gl.fs().map_floor_num_flo; }

std::string FloorLabel::map_floor_num_text(GameLib& gl) {
  std::string s(WorldTables::map_name(gl.fs().map_floor_num_nam, g.japan));
  const int f = gl.fs().map_floor_num_flo;
  // Floors below ground are negative: 3 ends up as " : 3F" and -2 as " : B2F".
  s += f > 0 ? " : " + std::to_string(f) : " : B" + std::to_string(-f);
  return s + "F";
}

void FloorLabel::map_floor_num_draw(GameLib& gl) {
  if (gl.fs().map_floor_num_flo == 0 || gl.ss().scr_msg_wait == 3 || g.core.Scr_lock_chk(gl) != 0 ||
      gl.scr_flg[flg::kFieldInputLock] != 0)
    return;
  Render& r = g.render;
  const int key[3] = {gl.fs().map_floor_num_flo, gl.fs().map_floor_num_nam, g.japan ? 1 : 0};
  if (!std::equal(key, key + 3, floor_text_key_)) {
    floor_text_ = map_floor_num_text(gl);
    std::copy(key, key + 3, floor_text_key_);
  }
  const std::string& s = floor_text_;
  // The label is placed in screen coordinates, so the drawing offsets are 0 while it is drawn and
  // are put back at the end for what follows.
  const float ox = g.core.draw_ofx, oy = g.core.draw_ofy;
  g.core.draw_ofx = 0;
  g.core.draw_ofy = 0;
  const int W = r.text_width(s);
  // The box leaves 16 px on each side of the text: with a text 100 wide on a screen 960 wide it
  // starts at 414 and its middle is 480.
  const int left = (g.core.screen_width - (W + 32)) / 2;
  const int top = kFloorLabelBase - 100;
  r.fillRectRGB(left, top, W + 32, 40, 0x80202020u, 0, 0);
  const int tex = g.shared_data.sys_tex_font[2];
  r.SprReqSub(tex, left - 80, top, 0, 0, 160, 50, 0, 0, 100, 100, 0, 0, 0, 100, 100);
  r.SprReqSub(tex, left + W - 48, top, 0, 50, 160, 50, 0, 0, 100, 100, 0, 0, 0, 100, 100);
  const int32_t col = g.shared_data.now_col;
  r.__setColor(gl, 0xFFFFFF);
  r.drawString_sub(gl, s, left + (W + 32) / 2, kFloorLabelBase - 96, 1);
  r.__setColor(gl, col);
  g.core.draw_ofx = ox;
  g.core.draw_ofy = oy;
}
