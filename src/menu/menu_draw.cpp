// Small drawing services of the menu screens: the menu background, page tabs,
// digit counts and large-digit strings, dashes for a missing value, delayed
// 2D effects, character names and item icons.
#include "menu/menu_draw.h"

#include <algorithm>
#include <array>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Item icon ranges {icon, first item, end item (exclusive)}, searched in order.
// Icon 81 stands for the icon of the crystal's skill type.
constexpr std::array<std::array<int16_t, 3>, 8> kItemIconRanges{{{82, 0, 100},
                                                                 {80, 100, 140},
                                                                 {80, 140, 180},
                                                                 {80, 180, 220},
                                                                 {80, 220, 260},
                                                                 {86, 260, 358},
                                                                 {81, 358, 465},
                                                                 {272, 465, 538}}};
// get_item_icon compares a range's icon with this marker to start the second lookup, so it must
// match the entry in the range table.
constexpr int kSkillTypeIcon = 81;
// Icons of the skill types 5..9.
constexpr std::array<int16_t, 5> kSkillTypeIcons{74, 70, 71, 73, 72};

// Dashes of a missing value by mode: half-width, then full-width in Japanese.
constexpr std::array<std::string_view, 2> kDash{"-", "－"};
constexpr std::array<std::string_view, 2> kDashEn{"-", "-"};

// Skill type of item 358 + row: element 2 of its row of the crystal table.
int crystal_skill_type(int row) {
  const auto& t = ItemTables::ace_use_skill_type_tbl;
  // The row comes from an item number and the table may be shorter than the item range, so a row
  // outside it gives -1.
  if (row < 0 || static_cast<size_t>(row) >= t.size()) return -1;
  return t[static_cast<size_t>(row)][2];
}

}  // namespace

// Resolves a pattern to its slot, texture and rectangle, stopping at the first step that fails.
// Use out only after true: a failure can leave it partly filled, while success also guarantees a
// positive size for tiling.
bool MenuDraw::ptn_source(int ptn, PtnSource& out) {
  Render& r = g.render;
  if (ptn < 0 || ptn >= SheetStore::kPtnAll) return false;
  const int slot = r.ptn_img(ptn);
  if (slot < 0) return false;
  const int tex = r.slot_tex(slot);
  if (tex < 0) return false;
  if (!r.ptn_rect(ptn, out.x, out.y, out.w, out.h)) return false;
  out.tex = tex;
  return out.w > 0 && out.h > 0;
}

void MenuDraw::draw_menu_back(GameLib& gl) {
  Render& r = g.render;
  PtnSource s;
  // Without the tile pattern, the gradient and frame below are still drawn. A 96 by 96 tile would
  // fill the screen exactly: 10 * 96 = 960 across and 6 * 96 + 64 = 640 down.
  if (ptn_source(89, s)) {
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 10; ++col)
        r.SprReq(s.tex, col * s.w, row * s.h, s.x, s.y, s.w, s.h, 0, 0, 100, 100, 0, 0, 0);
    // The seventh row is cut 32 pixels short.
    if (s.h > 32)
      for (int col = 0; col < 10; ++col)
        r.SprReq(s.tex, col * s.w, 6 * s.h, s.x, s.y, s.w, s.h - 32, 0, 0, 100, 100, 0, 0, 0);
  }
  r.fillRectGradationRGB(0, 0, 960, 640, 0, 0, 0, 70, 0);
  r.window_draw(gl, 0, 0, 960, 640, 0x200, 11, 100);
}

void MenuDraw::page_window_draw(GameLib& gl, int x, int y, int width, int ofx, int max, int sel, int add,
                                int dist) {
  Render& r = g.render;
  // Centres the row of tabs on x. For x 480, width 40, ofx 40 and three tabs, left is 420 and the
  // middle tab spans 460 to 500.
  const int left = x - width / 2 - (max - 1) * (ofx / 2);
  if (add != 0) {
    r.__setColor(gl, 0x00FF00);
    int64_t s = 0;
    // Fixed-point share of one tab step, in 64 bits so the products have room. With ofx 40, dist 8
    // and add 2, the marker shifts 10 pixels left; dist 0 leaves it in place.
    if (dist != 0) s = -(int64_t{ofx} * 65535 / dist * add) / 65535;
    r._fillRect(left + sel * ofx + 6 + static_cast<int>(s), y + 2, width - 12, 18);
  }
  const int tab_w = r.get_ptn_width(gl, 179);
  // Zoom percentage that fits the tab pattern to width, less 2: width 100 over an 80-pixel pattern
  // gives 123. The test avoids dividing by zero when the pattern has no width.
  const int zoom_x = tab_w == 0 ? -2 : width * 100 / tab_w - 2;
  for (int i = 0; i < max; ++i) {
    // The resting marker is filled just before its own tab is drawn, so the tab lies on top. While
    // add is nonzero, the sliding marker above replaces it.
    if (add == 0 && i == sel) {
      const uint32_t gg = static_cast<uint32_t>(r.icade_col_par_get() * 255 / 100) & 0xFFu;
      r.fillRectRGB(left + sel * ofx + 6, y + 6, width - 12, 16, 0xFF000000u | (gg << 8), 0, 0);
    }
    r.draw_ptn_sub2(gl, 179, left + i * ofx, y - 2, zoom_x, 85, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  }
}

// Counts digits up to a cap of 6: 99 gives 2, and 100000 or more gives 6. Zero and negative values
// give 1.
int MenuDraw::get_num_keta(GameLib& gl, int64_t data) {
  (void)gl;
  static constexpr std::array<int64_t, 5> kTop{9, 99, 999, 9999, 99999};
  for (size_t i = 0; i < kTop.size(); ++i)
    if (data <= kTop[i]) return static_cast<int>(i) + 1;
  return 6;
}

std::string MenuDraw::get_str_large_numL(GameLib& gl, int64_t data, int zketa) {
  (void)gl;
  const auto& glyphs = g.japan ? Tables::num_str_large : Tables::e_num_str_large;
  // No sign: a negative value is shown by its digits.
  uint64_t d = data < 0 ? 0 - static_cast<uint64_t>(data) : static_cast<uint64_t>(data);
  std::string out;
  for (;;) {
    // Digits come out lowest first, so each goes in at the front. The loop runs on until zketa
    // digits exist: 7 with zketa 3 becomes 007, while 123 with zketa 2 stays 123.
    out.insert(0, glyphs[static_cast<size_t>(d % 10)]);
    if (d < 10 && zketa <= 1) break;
    d /= 10;
    zketa = std::max(zketa - 1, 0);
  }
  return out;
}

// Places the dashes from x leftwards, ofs pixels apart; a num of 0 or less draws none.
void MenuDraw::minus_draw_str(GameLib& gl, int x, int y, int num, int mode, int type, int ofs) {
  const auto& dash = g.japan ? kDash : kDashEn;
  const std::string_view s = dash[mode == 1 ? 1 : 0];
  for (int i = 0; i < num; ++i) g.render.drawString_sub(gl, s, x - i * ofs, y, type);
}

std::string MenuDraw::get_chr_name(GameLib& gl, int chr_no) {
  // Characters 0 to 3 take their names from the game state, not the table. Other names pass
  // through get_pname_chg, and a negative number or an empty table name gives an empty string.
  if (chr_no >= 0 && chr_no <= 3) return gl.ply_name_tbl[static_cast<size_t>(chr_no)];
  if (chr_no < 0) return {};
  const std::string name = g.tables.chr_name(chr_no, g.japan);
  if (name.empty()) return {};
  return g.render.get_pname_chg(gl, name);
}

int MenuDraw::get_item_icon(int item_no) {
  for (const auto& row : kItemIconRanges) {
    // The end item is exclusive, so item 357 still gets icon 86 and item 358 starts the crystal
    // range at row 0.
    if (item_no < row[1] || item_no >= row[2]) continue;
    if (row[0] != kSkillTypeIcon) return row[0];
    const int t = crystal_skill_type(item_no - 358);
    // Types outside 5 to 9 have no icon and would index past the array; type 6 gives icon 70.
    if (t < 5 || t > 9) return -1;
    return kSkillTypeIcons[static_cast<size_t>(t - 5)];
  }
  return -1;
}

// Counts the digits without the sign and without a cap. Zero gives 0, where get_num_keta gives 1.
int MenuDraw::kazu_keta_get(GameLib& gl, int64_t num) {
  (void)gl;
  uint64_t d = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
  int n = 0;
  while (d != 0) {
    d /= 10;
    ++n;
  }
  return n;
}

void MenuDraw::draw_ptn2(GameLib& gl, int ptn, int x, int y) {
  Core& c = g.core;
  const int32_t pos = c.draw_pos_bai_flg, cut = c.draw_cut_bai_flg;
  // Both flags are cleared for this one draw and then put back, so the caller's settings survive.
  c.draw_pos_bai_flg = c.draw_cut_bai_flg = 0;
  g.render.draw_ptn_sub(gl, ptn, x, y, 100, 100, 0);
  c.draw_pos_bai_flg = pos;
  c.draw_cut_bai_flg = cut;
}

void MenuDraw::draw_ptn_center2(GameLib& gl, int ptn, int x, int y) {
  // Only x is centred; y is passed on unchanged.
  draw_ptn2(gl, ptn, x - g.render.get_ptn_width(gl, ptn) / 2, y);
}

void MenuDraw::draw_win_cur_area(GameLib& gl, int x, int y, int wh, int ht, int key_ofsx, int key_ofsy, int mode,
                                 int col, int rgb_alpha, int key_req) {
  g.render.window_draw(gl, x, y, wh, ht, mode, col, rgb_alpha);
  if (key_req == 0) return;
  gl.sys_key_req_hosei_flg = 0;
  // The touch area keeps the window's size but is shifted by key_ofsx and key_ofsy, while the
  // drawn frame stays at x, y.
  g.device.sys_key_req(key_req, x + key_ofsx, y + key_ofsy, wh, ht, 1, 2);
  gl.sys_key_req_hosei_flg = 1;
}
