/*
 * Runs a two-tab party screen: one tab changes the members' order and rows, the other their
 * tactics. frame() handles the tab bar itself or passes input to narabi_ctrl or tactics_ctrl,
 * while draw() paints the shown tab and registers the touch areas whose key bits the control code
 * tests in joyTrg. Most state is in shared GameLib words: selEqu is the tab shown, selOpt the tab
 * marked on the bar, and selOptSta is 1 while the focus is on the page. Results go straight into
 * scr_hensu, where the order is stored by party position but row and tactic by character.
 */
#include "field/field.h"
#include "screens/strategy_screen.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/screen_text.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/content/tactics_text.h"
#include "tables/layout_tables.h"
#include "tables/menu_text_tables.h"
#include "tables/world_tables.h"

namespace {

// The shifted one is 64 bits wide because the tab keys are 34 and 35, further than a 32-bit int
// can be shifted.
constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400;
constexpr int64_t kHeldBlocksTaps = 0x4C9;  // any direction or decide held
constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kTabKey = 34;       // touch keys of the two tabs
constexpr int kCellKey = 14;      // formation cells 14..23, tactics member rows 14..19
constexpr int kMainMenuEntry = 7; // the strategy entry of the main menu
constexpr int kScreenOpen = 17;   // selMnu while the screen is open (+ the tab)
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;
constexpr int kLeaderImage = 49;  // the field sprite image of the party's leader: 49 + character
constexpr int kTextLeft = 8, kTextCentred = 9;
constexpr int kSpriteDrop = 12;

using screen_text::lang;

std::span<const std::string_view> tactic_texts(bool ja) {
  return ja ? std::span<const std::string_view>(tactics_content::ja_tactics)
            : std::span<const std::string_view>(tactics_content::en_tactics);
}

// A character's stored tactic; a value a save holds outside the five
// counts as the first.
int stored_tactic(const GameLib& gl, int chr) {
  // chr is not checked here: the callers pass it only after finding it in 0..7.
  const int t = gl.scr_hensu[static_cast<size_t>(hensu::kTactic + chr)];
  return t >= 0 && t < StrategyScreen::kTacticCount ? t : 0;
}

}  // namespace

// Turns a party position into a character number. A position outside 0..5 gives -1, but the stored
// number comes back unchecked, so it has to be tested before it indexes a table by character.
int StrategyScreen::member(const GameLib& gl, int pos) const {
  if (pos < 0 || pos >= 6) return -1;
  return gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + pos)];
}

// The column a character stands in: 0 front, anything else the back row.
int StrategyScreen::row_of(const GameLib& gl, int chr) const {
  // A character outside 0..7, including the -1 of member(), counts as front row, so the cursor
  // code can pass the result of member() straight in.
  if (chr < 0 || chr >= 8) return 0;
  return gl.scr_hensu[static_cast<size_t>(hensu::kBattleRow + chr)] != 0 ? 1 : 0;
}

// ---------------------------------------------------------------- the screen

void StrategyScreen::enter(GameLib& gl) {
  gl.selGrp = 0;
  gl.sftKeyChg = 3;
  gl.selOpt = 0;
  gl.selOptSta = 0;
  gl.selEqu = 0;
  // leave() spends a cancel on clearing a nonzero genCnt, so a leftover value here would cost the
  // player the first cancel.
  gl.genCnt = 0;
  gl.selMnu = kScreenOpen;
  narabi_init(gl);
  // Opened by touch the focus starts on the grid; with the decide key, on the tab bar.
  if ((gl.joyTrg & kDecide) == 0) gl.selOptSta = 1;
}

void StrategyScreen::switch_tab(GameLib& gl, int t) {
  // Choosing the tab already shown does nothing, not even a sound, so its cursor and a pending
  // pick survive.
  if (t == gl.selEqu) return;
  g.device.snd_req_sub(kSeDecide, 1);
  // Cleared before the init calls, because tactics_init sets it to 1 for its own tab.
  gl.sub_cock_draw_cancel_flg = 0;
  gl.selMnu = kScreenOpen + t;
  gl.selEqu = t;
  if (t == 0) narabi_init(gl);
  else tactics_init(gl);
}

void StrategyScreen::frame(GameLib& gl) {
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  if ((cnt & kHeldBlocksTaps) == 0 && (trg & (key_bit(kTabKey) | key_bit(kTabKey + 1))) != 0) {
    const int t = (trg & key_bit(kTabKey)) != 0 ? 0 : 1;
    if (t != gl.selOpt) {
      gl.selOpt = t;
      // A touch also moves the focus onto the page. Decide on the bar, further down, changes the
      // page but leaves the focus on the bar.
      gl.selOptSta = 1;
      switch_tab(gl, t);
      return;
    }
  }
  if (gl.selOptSta == 1) {
    if (gl.selEqu == 1) tactics_ctrl(gl);
    else narabi_ctrl(gl);
    return;
  }
  // the focus is on the tab bar
  const int n = gl.player_max;
  // Left and right only mark a tab in selOpt; the page changes when decide passes that mark to
  // switch_tab.
  if ((trg & kDecide) != 0) {
    switch_tab(gl, gl.selOpt);
  } else if ((cnt & (kLeft | kRight)) != 0) {
    g.device.snd_req_sub(kSeCursor, 1);
    gl.selOpt ^= 1;
  } else if ((cnt & (kUp | kDown)) != 0) {
    // onto the page: up to its last row, down to its first
    const bool up = (cnt & kUp) != 0;
    gl.selOptSta = 1;
    if (gl.selEqu == 0) {
      gl.selPos = up ? n - 1 : 0;
      gl.selSubPos = static_cast<int16_t>(row_of(gl, member(gl, gl.selPos)));
      g.menu.sel_ctrl_sub_init(gl, 2, gl.selPos, n, 1, 0);
    } else {
      // The tactics page has n + 1 rows, row 0 being the whole party, so its last row is n and not
      // n - 1: four members give rows 0 to 4.
      gl.selSys = up ? n : 0;
      member_rows_cursor(gl, gl.selSys);
      tactics_cur_init(gl);
    }
  }
}

void StrategyScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const auto& pos = LayoutTables::sel_btn_pos_tbl[1];
  const auto labels = ja ? MenuTextTables::menu_sel_ans_str_tbl[21] : MenuTextTables::e_menu_sel_ans_str_tbl[21];
  for (int i = 0; i < kTabs; ++i) {
    const int x = pos[0] + pos[2] * i + 8;
    int32_t col = kWhite;
    int mode = 0x10, set = 0;
    // Yellow marks selOpt while the focus is on the bar; the extra frame further down marks
    // selEqu. The two can be on different tabs.
    if (i == gl.selOpt && gl.sys_save[sys::kPadCursorShown] != 0 && gl.selOptSta == 0) {
      col = kYellow;
      mode = 0x4010;
      set = 4;
    }
    r.window_draw(gl, x, 556, pos[1], 70, mode, set, 100);
    r.__setColor(gl, col);
    if (static_cast<size_t>(i) < labels.size()) r.drawString_sub(gl, labels[static_cast<size_t>(i)], x + 155, 580, kTextCentred);
    // The frame is the tab's box grown by 6 on each side: 556 - 6 = 550 and 70 + 12 = 82.
    if (i == gl.selEqu) r.window_draw(gl, x - 6, 550, pos[1] + 12, 82, 0x100, 11, 100);
    g.device.sys_key_req(kTabKey + i, x, 556, pos[1], 70, 1, 2);
  }
  r.__setColor(gl, kWhite);
  if (gl.selEqu == 1) tactics_draw(gl);
  else narabi_draw(gl);
  (void)m;
}

void StrategyScreen::leave(GameLib& gl) {
  if (gl.efe_draw_flg != 0) {  // a cancel during a transition is swallowed without a sound
    gl.menu_ret_snd_cancel_flg = 1;
    return;
  }
  if (gl.genCnt != 0) {
    gl.genCnt = 0;
    return;
  }
  Menu& m = g.menu;
  // The tab's handler either drops a pending pick or choice, or closes the screen through close().
  // The menu depth tells the two apart: the clean-up below resets the cursor words and the title,
  // so it must not run while the screen stays open.
  const int depth = m.delegate_idx;
  if (gl.selEqu == 1) tactics_ret(gl);
  else narabi_ret(gl);
  if (m.delegate_idx == depth) return;
  // left: the new leader walks the field, the grid's cursor is back on the entry
  gl.image_ptn[1] = static_cast<int16_t>(kLeaderImage + gl.scr_hensu[hensu::kPartyOrder]);
  gl.selMnu = kMainMenuEntry;
  m.sel_ctrl_sub_init(gl, 2, kMainMenuEntry, 12, 6, 1);
  gl.sftKeyChg2 = 0;
  gl.selSys = 0;
  gl.selGrp = 0;
  gl.selOpt = 0;
  gl.menu_title = lang(g.japan, "MENU", "Menu");
}

void StrategyScreen::close(GameLib& gl) {
  gl.sftKeyChg2 = 0;
  gl.sub_cock_draw_cancel_flg = 0;
  gl.selMnu = kMainMenuEntry;
  g.menu.kill_menu();
}

// ---------------------------------------------------------------- the formation tab

void StrategyScreen::narabi_init(GameLib& gl) {
  gl.sftKeyChg = 3;
  // -1 means that no member is picked. A pick left pending when the tab was changed ends here.
  gl.selCurPos = -1;
  gl.selPos = 0;
  g.party.narabi_chk(gl);
  g.menu.sel_ctrl_sub_init(gl, 2, 0, gl.player_max, 1, 0);
  gl.selSubPos = static_cast<int16_t>(row_of(gl, member(gl, 0)));
  gl.menu_title = lang(g.japan, "陣　形", "Formation");
}

// A move takes two decides: the first stores the member under the cursor in selCurPos, the second
// applies the move to the cell under the cursor. A touch is turned into a cursor move plus a
// decide, so both kinds of input share the code at the end.
void StrategyScreen::narabi_ctrl(GameLib& gl) {
  Device& d = g.device;
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const int n = gl.player_max;
  bool decide = false;
  // A touch on a cell moves the cursor there and decides at once.
  if ((cnt & kHeldBlocksTaps) == 0) {
    for (int k = kCellKey; k < kCellKey + 10; ++k) {
      if ((trg & key_bit(k)) == 0) continue;
      // Each position has two keys, front then back: key 19 gives b = 5, so position 2, column 1.
      const int b = k - kCellKey, i = b / 2, j = b & 1;
      if (i >= n) break;  // no such party position: the touch is ignored
      // Before a pick, the cursor goes to the member's own column whichever cell was touched. With
      // a pick pending the touched column counts, since the cell is a destination.
      if (gl.selCurPos < 0) {
        if (i != gl.selPos) {
          gl.selPos = i;
          gl.selSubPos = static_cast<int16_t>(row_of(gl, member(gl, i)));
        }
      } else if (b != 2 * gl.selPos + gl.selSubPos) {
        gl.selPos = i;
        gl.selSubPos = static_cast<int16_t>(j);
      }
      decide = true;
      break;
    }
  }
  if (!decide && (trg & kDecide) != 0) decide = true;
  if (!decide) {
    const bool picked = gl.selCurPos >= 0;
    if ((cnt & (kUp | kDown)) != 0) {
      d.snd_req_sub(kSeCursor, 1);
      const bool up = (cnt & kUp) != 0;
      // Leaving over either edge keeps selCurPos, so a pending pick is still there if the focus
      // comes back without a change of tab.
      if (up ? gl.selPos == 0 : gl.selPos + 1 >= n) {
        gl.selOpt = 1;  // off the grid: the tab bar, on the other tab
        gl.selOptSta = 0;
        return;
      }
      gl.selPos += up ? -1 : 1;
      // With a pick pending, the column stays where the player put it while the position changes.
      if (!picked) gl.selSubPos = static_cast<int16_t>(row_of(gl, member(gl, gl.selPos)));
    } else if ((cnt & (kLeft | kRight)) != 0 && picked) {
      gl.selSubPos ^= 1;
      d.snd_req_sub(kSeCursor, 1);
    }
    return;
  }
  d.snd_req_sub(kSeDecide, 1);
  if (gl.selCurPos < 0) {
    // The cell the member came from is kept apart from the cursor, so that narabi_draw can mark it
    // and narabi_ret can put the cursor back.
    gl.selCurPos = static_cast<int16_t>(gl.selPos);
    gl.selCurSubPos = static_cast<int16_t>(row_of(gl, member(gl, gl.selPos)));
    return;
  }
  const int a = member(gl, gl.selCurPos), t = member(gl, gl.selPos), j = gl.selSubPos;
  auto& h = gl.scr_hensu;
  // If either number is not a character 0..7 nothing is exchanged, yet the pick still ends below.
  if (a >= 0 && a < 8 && t >= 0 && t < 8) {
    auto& ra = h[static_cast<size_t>(hensu::kBattleRow + a)];
    auto& rt = h[static_cast<size_t>(hensu::kBattleRow + t)];
    // Say A is at position 0 in front and T at position 2 in the back. Choosing T's cell swaps
    // rows and positions, so each stands where the other did. Choosing the front cell of position
    // 2 keeps A in front, and T keeps the back row at position 0. If A and T are the same member,
    // the order swap changes nothing, and the empty cell simply moves the member to the other row.
    if (j == row_of(gl, t)) std::swap(ra, rt);  // onto T's cell: the two change rows
    else ra = static_cast<int16_t>(j);          // onto the empty cell: A takes that column
    std::swap(h[static_cast<size_t>(hensu::kPartyOrder + gl.selCurPos)], h[static_cast<size_t>(hensu::kPartyOrder + gl.selPos)]);
  }
  gl.selCurPos = -1;
}

void StrategyScreen::narabi_draw(GameLib& gl) {
  Render& r = g.render;
  Device& d = g.device;
  const bool ja = g.japan;
  r.window_draw(gl, 6, 12, 948, 43, 4, 1, 100);
  r.window_draw(gl, 40, 203, 285, 120, 4, 4, 100);
  r.window_draw(gl, 630, 203, 285, 120, 4, 4, 100);
  r.__setColor(gl, kWhite);
  const bool picked = gl.selCurPos >= 0;
  r.drawString_sub(gl,
                   picked ? lang(ja, "移動させたい場所を選んでください。", "Please choose the location to move the character to.")
                          : lang(ja, "移動させたいキャラを選んでください。", "Please choose the character you want to move."),
                   480, 20, kTextCentred);
  r.drawString_sub(gl, lang(ja, "前　列", "Vanguard"), 185, 215, kTextCentred);
  r.drawString_sub(gl, lang(ja, "与えるダメージ１００％", "Inflicted damage 100%"), 185, 251, kTextCentred);
  r.drawString_sub(gl, lang(ja, "受けるダメージ１００％", "Sustained damage 100%"), 185, 287, kTextCentred);
  r.drawString_sub(gl, lang(ja, "後　列", "Rearguard"), 775, 215, kTextCentred);
  r.drawString_sub(gl, lang(ja, "与えるダメージ６６％", "Inflicted damage 66%"), 775, 251, kTextCentred);
  r.drawString_sub(gl, lang(ja, "受けるダメージ６６％", "Sustained damage 66%"), 775, 287, kTextCentred);
  const bool cursor = gl.sys_save[sys::kPadCursorShown] != 0 && gl.selOptSta == 1;
  for (int i = 0; i < gl.player_max && i < 6; ++i) {
    const int chr = member(gl, i);
    const int row = row_of(gl, chr);
    for (int j = 0; j < 2; ++j) {
      int mode = 0x10, set = 0;
      if (cursor && i == gl.selPos && j == gl.selSubPos) {
        mode = 0x4010;
        set = 4;
      } else if (i == gl.selCurPos && j == gl.selCurSubPos) {
        mode = 0x14010;  // the cell the picked member came from
        set = 4;
      }
      // Each position lies 6 right of and 76 below the one before, which slants the grid: position
      // 2 in the back row is at x = 364 + 12 + 130 = 506, y = 120 + 152 = 272.
      const int x = 364 + 6 * i + 130 * j, y = 120 + 76 * i;
      r.window_draw(gl, x, y, 78, 62, mode, set, 100);
      // Without a pick, only the cell a member stands in takes touches; with one, both columns do.
      // Keys 14..23 cover five positions, hence i < 5.
      if (i < 5 && (picked || j == row)) d.sys_key_req(kCellKey + 2 * i + j, x, y, 78, 62, 1, 2);
    }
    if (chr < 0) continue;
    // the member's field sprite, at half size, turned the other way while picked
    const int image = chr + 2;
    const int pat = g.field.chr_pat_get(gl, image, i == gl.selCurPos ? 3 : 2, gl.sysTim % 24);
    // The flag belongs to the shared renderer, so its old value is put back after the sprite;
    // otherwise later drawing would inherit the half-size setting.
    const int8_t half = r.chr_draw_scale_half_flg;
    r.chr_draw_scale_half_flg = 1;
    const int sheet = WorldTables::chr_ptn_idx_tbl[static_cast<size_t>(image)][1];  // the picture the image is cut from
    // Our sprites keep their full size here (the half-size flag scales only
    // the blended path), so they stand kSpriteDrop lower to fit the cell.
    g.field.gchr_draw_chr(gl, sheet, 376 + 6 * i + 130 * row, 120 + 76 * i + kSpriteDrop, pat, 100, 100,
                                         false, 0);
    r.chr_draw_scale_half_flg = half;
  }
}

void StrategyScreen::narabi_ret(GameLib& gl) {
  if (gl.selCurPos >= 0) {  // the pick is dropped, the cursor goes back to that member
    gl.selPos = gl.selCurPos;
    gl.selSubPos = static_cast<int16_t>(row_of(gl, member(gl, gl.selPos)));
    gl.selCurPos = -1;
    return;
  }
  gl.image_ptn[1] = static_cast<int16_t>(kLeaderImage + gl.scr_hensu[hensu::kPartyOrder]);
  gl.selSys = 0;
  gl.genCnt = 0;
  gl.menu_title = lang(g.japan, "MENU", "Menu");
  close(gl);
}

// ---------------------------------------------------------------- the tactics tab

void StrategyScreen::member_rows_cursor(GameLib& gl, int sel) {
  // The count is player_max + 1 because row 0 is the whole party. A row beyond the party falls
  // back to 0.
  g.menu.sel_ctrl_sub_init(gl, 0, sel > gl.player_max ? 0 : sel, gl.player_max + 1, 1, 1);
}

void StrategyScreen::tactics_init(GameLib& gl) {
  gl.selSys = 0;
  gl.selGrp = 0;
  gl.sftKeyChg = 3;
  gl.sub_cock_draw_cancel_flg = 1;
  member_rows_cursor(gl, 0);
  gl.list_camera_cancel = 0;
  gl.menu_title = lang(g.japan, "作　戦", "Strategy");
  // The five tactics are shown from the first.
  tactic_sta_ = 0;
  // Has to follow the resets of selSys and tactic_sta_, since it reads both.
  tactics_cur_init(gl);
}

void StrategyScreen::tactics_cur_init(GameLib& gl) {
  int t = 0;
  // Row 0 stands for the whole party and has no single stored tactic, so its list cursor starts on
  // the first one. Row r belongs to position r - 1.
  if (gl.selSys >= 1) {
    const int chr = member(gl, gl.selSys - 1);
    if (chr >= 0 && chr < 8) t = stored_tactic(gl, chr);
  }
  tactic_idx_ = t;
  // Scrolls by the least that brings the cursor into view. With five tactics in a window of five,
  // index 4 fails 4 >= 0 + 5, so the first row stays 0.
  if (tactic_idx_ >= tactic_sta_ + 5) tactic_sta_ = tactic_idx_ - 4;
  if (tactic_idx_ < tactic_sta_) tactic_sta_ = tactic_idx_;
  g.menu.drag_button_init(0, 1, 524, 100, kTacticCount, 5, 1, tactic_sta_);
}

// selGrp tells which list has the input: 0 the member rows, 1 the tactics for the row in selSys.
// Member touches are read first, in both states.
void StrategyScreen::tactics_ctrl(GameLib& gl) {
  Menu& m = g.menu;
  Device& d = g.device;
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const int n = gl.player_max;
  bool switched = false, tap_current = false;
  if ((cnt & kHeldBlocksTaps) == 0) {
    for (int k = kCellKey; k < kCellKey + 6; ++k) {
      if ((trg & key_bit(k)) == 0) continue;
      const int r = k - kCellKey;
      // Rows run up to n inclusive, so r == n is still valid and means the last member.
      if (r > n) break;  // no such row
      if (r != gl.selSys) {
        gl.selSys = r;
        member_rows_cursor(gl, r);
        d.snd_req_sub(kSeCursor, 1);
        tactics_cur_init(gl);
        switched = true;
      } else {
        tap_current = true;
      }
      break;
    }
  }
  if (gl.selGrp == 1) {
    // A touch on another member moves the choice to that member.
    if (switched || tap_current) return;
    tactic_idx_ = m.item_list_ctrl_on(gl, tactic_idx_, tactic_sta_, 0, kTacticCount, 0);
    // Read from gl.joyTrg again and not from trg, because trg was copied before the list call
    // could add the decide bit.
    if ((gl.joyTrg & kDecide) == 0) {  // a second tap on the row under the cursor adds decide
      m.item_csr_ctrl_on(gl, tactic_idx_, tactic_sta_, 5, kTacticCount, 1);
      m.drag_button_idx_chk(0, tactic_sta_);
      return;
    }
    d.snd_req_sub(kSeDecide, 1);
    const int16_t t = static_cast<int16_t>(std::clamp(tactic_idx_, 0, kTacticCount - 1));
    auto store = [&](int pos) {
      const int chr = member(gl, pos);
      if (chr >= 0 && chr < 8) gl.scr_hensu[static_cast<size_t>(hensu::kTactic + chr)] = t;
    };
    // Row 3 writes to the character at position 2, while row 0 writes the same tactic to each
    // position of the party.
    if (gl.selSys >= 1) store(gl.selSys - 1);
    else
      for (int i = 0; i < n; ++i) store(i);
    gl.selGrp = 0;
    return;
  }
  if (switched) return;
  // Touching the row already selected counts as decide, so opening another member's tactics by
  // touch takes two taps: one to select, one to open.
  if (tap_current || (trg & kDecide) != 0) {
    d.snd_req_sub(kSeDecide, 1);
    gl.selGrp = 1;
    tactics_cur_init(gl);
    return;
  }
  const int old = gl.selSys;
  gl.selSys = m.sel_ctrl(gl);
  if (gl.selSys == old) return;
  // Wrapping past either end leads to the tab bar only when the direction is in joyTrg. A wrap
  // without that bit is kept as an ordinary move to the other end.
  if ((old == 0 && gl.selSys == n && (trg & kUp) != 0) || (old == n && gl.selSys == 0 && (trg & kDown) != 0)) {
    gl.selOpt = 0;  // wrapped off the rows: the tab bar, on the formation tab
    gl.selOptSta = 0;
    return;
  }
  tactics_cur_init(gl);
}

void StrategyScreen::tactics_draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const auto texts = tactic_texts(ja);
  r.window_draw(gl, 6, 8, 948, 74, 4, 1, 100);
  // The limit of six rows matches the touch keys 14..19 that tactics_ctrl tests.
  for (int row = 0; row <= gl.player_max && row < 6; ++row) {
    int32_t col = kWhite;
    int mode = 0x10, set = 0;
    if (row == gl.selSys && gl.selOptSta == 1) {
      col = kYellow;
      set = 4;
      mode = gl.selGrp == 0 ? 0x4010 : 0x10;
    }
    const int y = 87 + 92 * row;
    m.draw_win_cur_area(gl, 25, y, 280, 86, mode, set, 100, kCellKey + row);
    r.__setColor(gl, col);
    if (row == 0) {
      r.drawString_sub(gl, lang(ja, "一括設定", "Bulk settings"), 45, y + 14, kTextLeft);
      continue;
    }
    const int chr = member(gl, row - 1);
    if (chr < 0) continue;
    r.drawString_sub(gl, m.get_chr_name(gl, chr), 45, y + 14, kTextLeft);
    const int t = chr < 8 ? stored_tactic(gl, chr) : 0;
    // The text table is stepped by three entries per tactic, and this row shows the first of them:
    // tactic 2 reads entry 6.
    r.drawString_sub(gl, texts[static_cast<size_t>(3 * t)], 45, y + 44, kTextLeft);
  }
  r.__setColor(gl, kWhite);
  r.drawString_sub(gl,
                   lang(ja, "作戦を練るキャラを選んでください。", "Please choose the character whose tactics you want to change."),
                   480, 16, kTextCentred);
  r.drawString_sub(gl, lang(ja, "行動率　◎高い　〇普通　△低い　×しない", "Action rate:　◎ High 〇 Normal △ Low × None"), 480,
                   46, kTextCentred);
  g.device.drag_area_set_sub(0, 335, 37, 600, 530, 335, 37, 600, 530, 0, 50, 5, 1, 600, 86, 0, 92);
  m.item_list_draw(gl, 335, 87, 600, 86, 0, 92, tactic_rows_.data(), texts, tactic_sta_, 5, kTacticCount, 1,
                   tactic_idx_, gl.selGrp == 1 ? -1 : -2, 0, -1);
  // The tactics list is covered while the member rows have the input, and uncovered once selGrp is
  // 1.
  if (gl.selGrp == 0) r.fillRectRGB(335, 87, 600, 458, 0x7F000000u, 0, 0);
}

void StrategyScreen::tactics_ret(GameLib& gl) {
  if (gl.selGrp == 1) {  // back to the member rows, nothing stored
    gl.selGrp = 0;
    // selSys is unchanged, so the rebuilt cursor stands on the member whose list was open.
    member_rows_cursor(gl, gl.selSys);
    return;
  }
  close(gl);
}
