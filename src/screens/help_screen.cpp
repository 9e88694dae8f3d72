// Help: the topic grid, the scrolling pages and the way back.
#include "screens/help_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "render/render.h"
#include "screens/title_screen.h"
#include "tables/tables.h"

namespace {

// Two states share sys_menu_pha: the topic grid and an open page. frame sends input to grid_ctrl
// or page_ctrl, and draw picks the matching picture. open_page parses the chosen topic into page_
// and loads its sheet, and close_page undoes both. The scroll position help_idx_sta counts pixels
// from the top of the text; page_ctrl moves it and draw_page turns it into a first line and an
// offset. Leaving takes one of two routes: over the title, frame raises title_menu_end_flg and a
// later call runs title_leave, while on the menu stack leave does the work.
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kBack = 0x100, kSelect = 0x400;
constexpr int64_t kPageUp = 0x1000, kPageDown = 0x2000;
// The sum of up, down, right, left and select; back and the two page keys are left out on purpose,
// as page_ctrl lets this mask silence the page keys.
constexpr int64_t kDirOrDecide = 0x4C9;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kTopics = 10, kKeyTopic0 = 14;
constexpr int kKeyBar = 52;
// The view holds 450 / 30 = 15 whole lines, the count draw_page relies on.
constexpr int kView = 450, kLineH = 30, kTop = 94;
constexpr int kFirstPicture = 1346;
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;

}  // namespace

// Speeds are pixels per frame times 65535. A speed of 462600 gives 39321000, so 393210, exactly 6
// px; 462599 falls under the limit and ends the glide. The 64-bit product cannot overflow for any
// int.
int HelpScreen::inertia_next(int spd) {
  const int64_t s = int64_t{spd} * 85;
  if (std::llabs(s) <= 39320999) return 0;
  return static_cast<int>(s / 100);
}

// Neighbouring codes within a group differ by 15 px per frame. A positive result lowers the scroll
// position, because page_ctrl subtracts it.
int HelpScreen::flick_speed(int c) {
  if (c >= MenuInput::kFlickUp && c < MenuInput::kFlickUp + 4) return (70 - 15 * c) * 65535;
  if (c >= MenuInput::kFlickDown && c < MenuInput::kFlickDown + 4) return (15 * c - 190) * 65535;
  return 0;
}

void HelpScreen::enter(GameLib& gl) {
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = gl.title_jump != 0 ? 31 : 0;
  gl.help_idx = gl.help_sub_idx = gl.help_idx_sta = 0;
  gl.selGrp = 3;
  g.gsys.res_unload_req_flg = 1;
  if (gl.title_jump != 0) gl.gamPha = pha::kHelp;
  else gl.sub_cock_draw_cancel_flg = 1;
  gl.selMax = kTopics;
  gl.selVec = 2;
  gl.selXlen = 2;
  gl.selLoopMode = 1;
  gl.selNum = gl.help_sub_idx < kTopics ? gl.help_sub_idx : 0;
  gl.sys_menu_pha = kGrid;
  gl.help_idx_ana_spd = 0;
  // -1 means no drag is under way; page_ctrl takes its starting position when it sees this.
  gl.help_idx_ana_y = -1;
  gl.genCnt = 0;
  page_.clear();
}

void HelpScreen::open_page(GameLib& gl) {
  Render& r = g.render;
  g.device.snd_req_sub(kSndDecide, 1);
  gl.sys_menu_pha = kPage;
  gl.help_idx = 0;
  gl.help_idx_sta = 0;
  gl.help_idx_ana_spd = 0;
  // The clamped index picks the sheet and the text alike, so the two cannot come from different
  // topics.
  const int t = std::clamp(gl.help_sub_idx, 0, kTopics - 1);
  r.image_ptn_set_name_png(gl, "set", kSheetSlot, Tables::help_ptn, kFirstPicture, FeatureTables::help_sheet(t), 120);
  const auto src = (g.japan ? FeatureTables::help : FeatureTables::e_help)[static_cast<size_t>(t)];
  page_.clear();
  page_.reserve(src.size());
  for (std::string_view line : src) {
    FeatureTables::HelpLine l = FeatureTables::help_line_parse(line);
    // Names are put in once here, in the whole line and in its coloured runs; draw_line draws
    // these strings as they stand, so a name changed later shows after reopening.
    l.text = r.get_pname_chg(gl, l.text);
    for (auto& run : l.runs) run.text = r.get_pname_chg(gl, run.text);
    page_.push_back(std::move(l));
  }
}

void HelpScreen::close_page(GameLib& gl) {
  g.render.image_delete(gl, kSheetSlot);
  gl.sys_menu_pha = kGrid;
  page_.clear();
}

void HelpScreen::grid_ctrl(GameLib& gl) {
  Device& d = g.device;
  // A tap counts only while no direction or decide key is active, so one frame cannot both tap and
  // move the cursor.
  const int tap = (gl.joyCnt & kDirOrDecide) == 0 ? d.get_sc_key_idx(gl.joyTrg) : -1;
  if (tap >= 0 && tap < kTopics) {
    // The first tap on a topic selects it and a second one opens it.
    if (tap == gl.help_sub_idx) {
      open_page(gl);
    } else {
      gl.help_sub_idx = tap;
      gl.selNum = tap;
      d.snd_req_sub(kSndCursor, 1);
    }
    return;
  }
  if (gl.joyTrg & kSelect) {
    open_page(gl);
    return;
  }
  g.menu.sel_ctrl(gl);
  // sel_ctrl works on selNum; the copy keeps the drawn highlight and open_page on the same topic.
  gl.help_sub_idx = std::clamp(gl.selNum, 0, kTopics - 1);
}

void HelpScreen::page_ctrl(GameLib& gl) {
  Device& d = g.device;
  Menu& m = g.menu;
  const int L = lines();
  const int M = FeatureTables::help_scroll_max(L);
  // The page-up and page-down keys step a line, unless a direction or decide key acts.
  const bool keys = (gl.joyCnt & kDirOrDecide) != 0;
  const bool key_up = !keys && (gl.joyCnt & kPageUp) != 0;
  const bool key_down = !keys && (gl.joyCnt & kPageDown) != 0;
  int ax = 0, ay = 0, key = -1, ox = -1, oy = -1;
  const int c = m.drag_ctrl(gl, 0, ax, ay, key, ox, oy, 1, 15, 6);
  bool moved = false;
  // A drag's first frame just stores the start position. Later frames measure from that start, not
  // from the previous frame, so rounding never builds up, and the gesture code may start a glide.
  if (ay != 0 && gl.help_idx_ana_spd == 0) {
    moved = true;
    if (gl.help_idx_ana_y == -1) {
      gl.help_idx_ana_y = 0;
      gl.help_idx_sta_bk = gl.help_idx_sta;
    } else {
      gl.help_idx_sta = gl.help_idx_sta_bk - ay;  // the text follows the finger
      gl.help_idx_ana_spd = flick_speed(c);
    }
  } else if (gl.help_idx_ana_spd != 0) {
    moved = true;
    if (d.drag_start_x[0] != -1) {
      // A finger on the text stops it at once.
      gl.help_idx_ana_y = 0;
      gl.help_idx_ana_spd = 0;
      gl.help_idx_sta_bk = gl.help_idx_sta;
    } else {
      // A speed of 1310700 moves the text 20 px this frame and leaves 1114095, or 17 px, for the
      // next.
      gl.help_idx_sta += -gl.help_idx_ana_spd / 65535;
      gl.help_idx_ana_spd = inertia_next(gl.help_idx_ana_spd);
    }
  }
  if (moved) {
    // Hitting either end stops the glide and restarts the drag from here, so turning back responds
    // at once instead of first using up the overshoot.
    if (gl.help_idx_sta < 0 || gl.help_idx_sta > M) {
      gl.help_idx_sta = std::clamp(gl.help_idx_sta, 0, M);
      gl.help_idx_sta_bk = gl.help_idx_sta;
      gl.help_idx_ana_spd = 0;
      m.drag_ctrl_start_pos_set(0, 0, 0);
    }
    return;
  }
  gl.help_idx_ana_y = -1;
  if (gl.joy & (int64_t{1} << kKeyBar)) {
    const int p = m.get_analog_item_bar_cur_pos(gl, 0, 160, 322);
    // Bar position 322 gives exactly M. Both divisions round down: with M = 900, position 161
    // gives 449. The 64-bit product keeps long pages from overflowing.
    gl.help_idx_sta = static_cast<int>((int64_t{M} * ((int64_t{p} * 65535) / 322)) / 65535);
  }
  const bool up = (gl.joyCnt & kUp) != 0 || key_up;
  const bool down = (gl.joyCnt & kDown) != 0 || key_down;
  if (up || down) {
    // Holding the key speeds up the scroll: the steps passed on are 12, 24, 36 and so on up to
    // 168. Up wins if both directions are active.
    gl.genCnt = std::min(gl.genCnt + 2, 28);
    gl.help_idx_sta = FeatureTables::help_scroll_key(gl.help_idx_sta, (up ? -6 : 6) * gl.genCnt, L);
  } else if (gl.joyCnt & kLeft) {
    // Left and right jump 210 px, seven lines, without the build-up.
    gl.help_idx_sta = FeatureTables::help_scroll_key(gl.help_idx_sta, -210, L);
  } else if (gl.joyCnt & kRight) {
    gl.help_idx_sta = FeatureTables::help_scroll_key(gl.help_idx_sta, 210, L);
  }
  if ((gl.joy & (kUp | kDown | kPageUp | kPageDown)) == 0) gl.genCnt = 0;
}

void HelpScreen::title_leave(GameLib& gl) {
  gl.gamPha = gl.bk_gamPha;
  g.device.bgm_req(gl.bk_bgm);
  gl.sftKeyChg = 3;
  // title_jump must be read before it is cleared below, since it decides whether the title's
  // cursor and keys are restored.
  if (gl.title_jump != 0) {
    gl.sftKeyChg2 = 7;
    gl.not_flip_cnt = 1;
    TitleScreen::menu_cursor_back(gl);
  }
  gl.title_jump = 0;
  gl.sys_menu_pha = 0;
  gl.title_menu_end_flg = 0;
  g.gsys.res_unload_req_flg = 1;
}

void HelpScreen::frame(GameLib& gl) {
  const bool input = gl.menu_act_time == 0 && gl.title_menu_end_flg == 0 && (gl.selGrp != 0 || gl.title_jump != 0);
  if (gl.title_jump != 0 && gl.menu_act_time == 0 && gl.title_menu_end_flg == 0 && (gl.joyTrg & kBack) != 0) {
    g.device.snd_req_sub(kSndDecide, 1);
    if (gl.sys_menu_pha == kPage) {
      close_page(gl);
    } else {
      // The grid is not left at once: the flag blocks further input, and title_leave runs on a
      // later frame when menu_act_time is 0.
      gl.title_menu_end_flg = 1;
      gl.sftKeyChg = 0;
    }
    return;
  }
  if (gl.title_jump != 0 && gl.menu_act_time == 0 && gl.title_menu_end_flg != 0) {
    title_leave(gl);
    return;
  }
  if (!input) return;
  if (gl.sys_menu_pha == kGrid) grid_ctrl(gl);
  else page_ctrl(gl);
}

void HelpScreen::leave(GameLib& gl) {
  // With a page open this call only returns to the grid; the next one restores the twelve-entry
  // main menu and removes the screen.
  if (gl.sys_menu_pha == kPage) {
    close_page(gl);
    return;
  }
  gl.selVec = 2;
  gl.selMax = 12;
  gl.selXlen = 6;
  gl.selLoopMode = 1;
  gl.selNum = gl.selMnu < 12 ? gl.selMnu : 0;
  gl.sub_cock_draw_cancel_flg = 0;
  g.menu.kill_menu();
}

void HelpScreen::draw_grid(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const auto& heads = ja ? FeatureTables::help_head : FeatureTables::e_help_head;
  r.setFont(0, 24);
  for (int t = 0; t < kTopics; ++t) {
    const bool lit = t == gl.help_sub_idx;
    const int x = t % 2 == 0 ? 89 : 483, row = t / 2;
    m.draw_win_cur_area(gl, x, 115 + 105 * row, 376, 70, lit ? 0x4010 : 16, lit ? 4 : 0, 100, kKeyTopic0 + t);
    r.__setColor(gl, lit ? kYellow : kWhite);
    r.get_pname_chg(gl, heads[static_cast<size_t>(t)], name_buf_);
    r.drawString_sub(gl, name_buf_, x + 188, 138 + 105 * row, 9);
  }
  r.window_draw(gl, 6, 8, 948, 74, 4, 1, 100);
  r.__setColor(gl, kWhite);
  const auto& lines = ja ? Tables::help_head_setumei : Tables::e_help_head_setumei;
  const int t = std::clamp(gl.help_sub_idx, 0, kTopics - 1);
  for (int i = 0; i < 2; ++i) {
    // Each topic owns two neighbouring description lines: topic 3 uses entries 6 and 7.
    r.get_pname_chg(gl, lines[static_cast<size_t>(2 * t + i)], name_buf_);
    r.drawString_sub(gl, name_buf_, 480, 16 + 30 * i, 9);
  }
}

void HelpScreen::draw_line(GameLib& gl, const FeatureTables::HelpLine& l, int y) {
  Render& r = g.render;
  for (int s : l.strips) {
    const auto& p = Tables::help_ptn_tbl[static_cast<size_t>(s)];
    if (p[0] >= 0) r.draw_ptn_sub2(gl, p[0], p[1], y + p[2], 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  }
  const int32_t base = l.colour >= 0 ? FeatureTables::help_col_tbl[static_cast<size_t>(l.colour)] & 0xFFFFFF : kWhite;
  r.__setColor(gl, base);
  switch (l.mode) {
    case FeatureTables::HelpMode::Centre:
      r.drawString_sub(gl, l.text, l.x, y, 1);
      break;
    case FeatureTables::HelpMode::Runs: {
      int x = l.x;
      for (const auto& run : l.runs) {
        // A run without its own colour falls back to the line's, and each run starts where the
        // measured width of the last one ends.
        r.__setColor(gl, run.col >= 0 ? Tables::col_tbl[static_cast<size_t>(run.col)] : base);
        r.drawString_sub(gl, run.text, x, y, 0);
        x += r.text_width(run.text);
      }
      break;
    }
    default:
      if (!l.text.empty()) r.drawString_sub(gl, l.text, l.x, y, 0);
      break;
  }
}

void HelpScreen::draw_page(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  Menu& m = g.menu;
  d.drag_area_set_sub(0, 4, 70, 863, 516, 4, 70, 863, 516, 0, 0, 0, 1, 0, 0, 0, 0);
  const int L = lines();
  const int o = gl.help_idx_sta;
  const float zoom = r.layer_zoom[static_cast<size_t>(std::clamp(r.cam_layer, 0, 7))];
  const float z = zoom > 0 ? zoom : 1.0f;
  // The text inside its clipped layer, in the layer's own coordinates.
  r.req_flush(1);
  r.g2d_req_init(z, static_cast<float>(g.core.screen_ofx), static_cast<float>(kTop - g.core.screen_ofy), 960,
                 static_cast<float>(kView), 480, static_cast<float>(kView / 2));
  r.clip_enable_flg = false;
  const int shown = o % kLineH == 0 ? 15 : 16;
  r.setFont(0, 24);
  for (int i = 0; i < shown; ++i) {
    const int line = i + o / kLineH;
    if (line >= L) break;
    draw_line(gl, page_[static_cast<size_t>(line)], kLineH * i - o % kLineH - g.core.screen_ofy);
  }
  r.req_flush(1);
  // Undoes the clipped layer set up above; without this the scroll bar would be drawn in the
  // text's coordinates.
  r.g2d_req_init(z);
  r.clip_enable_flg = true;
  r.__setColor(gl, kWhite);
  m.draw_item_bar_analog(gl, 910, 130, 382, L * kLineH, kView, o);
}

void HelpScreen::draw(GameLib& gl) {
  if (gl.title_jump == 0) g.menu.draw_menu_back(gl);
  if (gl.sys_menu_pha == kPage && !page_.empty()) draw_page(gl);
  else draw_grid(gl);
  g.render.__setColor(gl, kWhite);
}
