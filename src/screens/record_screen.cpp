// The record screen: thirteen play statistics on two pages that slide by
// flick, page tab, arrow or key, wrapping both ways.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "menu/menu.h"
#include "screens/system_menu.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Shows play counters read from gl.scr_hensu, one sliding page at a time. enter resets the paging
// state and stores the box total in gl.genCnt; frame turns flicks, tabs and keys into a pending
// target through slide_to and moves it into selGrp once menu_flick_ctrl reports a page change.
// draw reads the same fields to place the current page and its neighbour, and leave hands the
// shared fields back to the system menu.
constexpr int64_t kLeft = 0x80, kRight = 0x40, kPrevPage = 0x1000, kNextPage = 0x2000;
// The page keys are also the arrows' touch keys 12 and 13.
constexpr int64_t kPrevKeys = kLeft | kPrevPage;
constexpr int64_t kNextKeys = kRight | kNextPage;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kTabX = 480, kTabY = 43, kTabW = 28, kTabStep = 36, kPage = 960;
constexpr int kLabelX = 156, kRowY = 110, kRowStep = 38, kValueX = 787, kCountX = 715, kSlashX = 735;
constexpr int kDigitStep = 15;
// Zero-based positions in kRowData; reordering that table means changing these too.
constexpr int kBoxesRow = 8, kSkillsRow = 9;
constexpr int64_t kSkillsCap = 99'999'999;

struct Row {
  int index;
  bool wide;  // two elements, the low word first
};
// The order is the display order and must match the label tables, which draw_page indexes with the
// same row number.
constexpr std::array<Row, RecordScreen::kRows> kRowData{{
    {hensu::kStatPaces, true},
    {hensu::kStatDefeated, true},
    {hensu::kStatCaptures, false},
    {hensu::kStatQuests, false},
    {hensu::kStatRefines, false},
    {hensu::kStatHarvests, false},
    {hensu::kStatEnergyGained, true},
    {hensu::kStatEnergySpent, true},
    {hensu::kStatBoxes, false},
    {hensu::kStatSkills, true},
    {hensu::kStatTopDamage, true},
    {hensu::kStatHits, false},
    {hensu::kStatOverkills, false},
}};

// Counters are never negative: one element reads 0..65535, two 0..2^32 - 1.
int64_t read(const GameLib& gl, int index, bool wide) {
  // The unsigned cast keeps the upper half of the range: an element holding -1 reads as 65535.
  const auto lo = static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(index)]);
  if (!wide) return lo;
  const auto hi = static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(index + 1)]);
  // With 5 in the low word and 1 in the next element, this gives 65536 + 5 = 65541.
  return static_cast<int64_t>((uint32_t{hi} << 16) | lo);
}

}  // namespace

// A row outside the table yields 0. The skills sum is made in 64 bits, so two full 32-bit counters
// cannot overflow before the cap applies.
int64_t RecordScreen::row_value(const GameLib& gl, int r) {
  if (r < 0 || r >= kRows) return 0;
  const Row& row = kRowData[static_cast<size_t>(r)];
  int64_t v = read(gl, row.index, row.wide);
  // Skills used counts the items used with them.
  if (r == kSkillsRow) v = std::min(v + read(gl, hensu::kStatItems, true), kSkillsCap);
  return v;
}

void RecordScreen::enter(GameLib& gl) {
  gl.menu_title = g.japan ? "レコード" : "Record";
  gl.sub_cock_draw_cancel_flg = 1;
  gl.selGrp = 0;
  gl.genCnt = g.field.get_box_data_cnt(gl);
  gl.menu_pos_add_x = 0;
  gl.menu_pos_spd_x = 0;
  // -1 means no jump is pending; 0 is a real target page.
  gl.menu_flick_jump_idx = -1;
  g.menu.page_window_touch_init();
}

// dir is the sign of the slide: 1 brings the target in from the left, -1 from the right. selGrp
// stays on the old page until frame commits the target.
void RecordScreen::slide_to(GameLib& gl, int page, int dir) {
  gl.menu_flick_jump_idx = page;
  gl.menu_pos_add_x = 0;
  gl.menu_pos_spd_x = dir;
}

void RecordScreen::frame(GameLib& gl) {
  Menu& m = g.menu;
  Device& d = g.device;
  const int last = kPages - 1;
  // Tabs and keys are read only on a result of 0, so they cannot replace a slide the flick has
  // just started.
  const int f = m.menu_flick_chk(gl, gl.selGrp, last);
  if (f == 2) {
    slide_to(gl, 0, -1);  // past the last page: round to the first, as toward a next page
  } else if (f == 3) {
    slide_to(gl, last, 1);  // before the first: round to the last, as toward a previous page
  } else if (f == 0) {
    const int t = m.page_window_touch_ctrl(kTabX, kTabY, kTabW, kTabStep, kPages, gl.selGrp);
    // Tab results count from 1: on page 0, t = 2 slides to page 1 with dir -1. The current page's
    // own tab starts no slide and falls to the reset below.
    if (t >= 1 && t <= kPages && t - 1 != gl.selGrp) {
      d.snd_req_sub(kSndDecide, 1);
      slide_to(gl, t - 1, t - 1 < gl.selGrp ? 1 : -1);
    } else if (t != 0) {
      m.page_window_touch_init();
    } else if ((gl.joyCnt & kPrevKeys) != 0 || (gl.joyTrg & kPrevKeys) != 0) {
      d.snd_req_sub(kSndCursor, 1);
      if (gl.selGrp == 0) slide_to(gl, last, 1);
      else slide_to(gl, gl.selGrp - 1, 1);
    } else if ((gl.joyCnt & kNextKeys) != 0 || (gl.joyTrg & kNextKeys) != 0) {
      d.snd_req_sub(kSndCursor, 1);
      if (gl.selGrp == last) slide_to(gl, 0, -1);
      else slide_to(gl, gl.selGrp + 1, -1);
    }
  }
  int page = gl.selGrp;
  if (m.menu_flick_ctrl(gl, page, 1) != 0) {
    // A pending jump overrides the page and is cleared here, otherwise the next page change would
    // go to the old target again.
    if (gl.menu_flick_jump_idx >= 0) {
      page = gl.menu_flick_jump_idx;
      gl.menu_flick_jump_idx = -1;
    }
    gl.selGrp = std::clamp(page, 0, last);
  }
}

void RecordScreen::draw_page(GameLib& gl, int page, int ofx) {
  Render& r = g.render;
  const bool ja = g.japan;
  const auto& labels = ja ? TitleTables::rireki_str_tbl : TitleTables::e_rireki_str_tbl;
  const int first = page_first(page), rows = page_rows(page);
  for (int j = 0; j < rows; ++j) {
    const int row = first + j;
    const int y = kRowY + kRowStep * j;
    r.__setColor(gl, 0xFFFFFF);
    r.get_pname_chg(gl, labels[static_cast<size_t>(row)], label_);
    r.drawString_sub(gl, label_, kLabelX + ofx, y, 8);
    // The box row reads as count, slash, total, so its count moves left to kCountX and the total
    // takes the usual value column.
    if (row == kBoxesRow) {
      r.draw_kazu_str_sub(gl, row_value(gl, row), 1, kCountX + ofx, y + 3, 1, 8, kDigitStep);
      r.drawString_sub(gl, ja ? "／" : "/", kSlashX + ofx, y + 3, 8);
      r.draw_kazu_str_sub(gl, std::max<int64_t>(gl.genCnt, 0), 1, kValueX + ofx, y + 3, 1, 8, kDigitStep);
    } else {
      r.draw_kazu_str_sub(gl, row_value(gl, row), 1, kValueX + ofx, y + 3, 1, 8, kDigitStep);
    }
  }
}

void RecordScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;
  Menu& m = g.menu;
  // During a jump the tabs already mark the target at rest; without one they follow the offset of
  // the drag.
  if (gl.menu_flick_jump_idx >= 0)
    m.page_window_draw(gl, kTabX, kTabY, kTabW, kTabStep, kPages, gl.menu_flick_jump_idx, 0, kPage);
  else
    m.page_window_draw(gl, kTabX, kTabY, kTabW, kTabStep, kPages, gl.selGrp, gl.menu_pos_add_x, kPage);
  r.window_draw(gl, 6, 84, 948, 460, 4, 1, 100);
  m.drag_area_set(0, 0, 0, 960, 640, 0, 0, 1, 1, 960, 640, 0, 0);
  gl.shadow_col = 0;
  const int cur = std::clamp(gl.selGrp, 0, kPages - 1);
  if (gl.menu_pos_add_x == 0) {
    draw_page(gl, cur, 0);
  } else {
    const float z = m.page_slide_begin(gl);
    // With no jump pending the neighbour is 1 - cur, which holds for two pages only.
    const int other = gl.menu_flick_jump_idx >= 0 ? gl.menu_flick_jump_idx : 1 - cur;
    const int ofx = gl.menu_pos_add_x - c.screen_ofx;
    draw_page(gl, cur, ofx);
    // The neighbour sits one page width away on the side being uncovered: with ofx -200 it is
    // drawn at 760.
    draw_page(gl, std::clamp(other, 0, kPages - 1), ofx + (gl.menu_pos_add_x > 0 ? -kPage : kPage));
    m.page_slide_end(gl, z);
  }
  m.page_arrows_draw(gl);
}

// genCnt held the box total while this screen was open, so it is cleared before the menu closes.
void RecordScreen::leave(GameLib& gl) {
  gl.sub_cock_draw_cancel_flg = 0;
  gl.genCnt = 0;
  gl.menu_title = g.japan ? "SYSTEM" : "System";
  gl.selMnu = 8;
  g.menu.kill_menu();
}
