// The custom screen's pages: the top page, the base list, the candidate
// list and the dialogs, with their keys, taps and drawing.
#include "screens/custom_screen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "menu/screen_text.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Pad keys and touch areas share one 64-bit word. The pad keys below sit at bits 0, 3, 6, 7 and
// 10, and the taps handled here start at bit 14, so a touch key number passed while drawing must
// match the bit tested in the control methods.
constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400;
// The union of the five pad keys above: 0x400 + 0x80 + 0x40 + 0x8 + 0x1. While one of them is
// held, the control methods ignore taps, so a key and a finger cannot both act in one frame. A new
// pad key must be added here too.
constexpr int64_t kHeldBlocksTaps = 0x4C9;
constexpr int kSeCursor = 22, kSeDecide = 23;
// Entries per page, laid out as three rows of two. The cursor code relies on the two columns
// through its % 2 and += 2 steps, so changing the layout means changing those as well.
constexpr int kPage = 6;
constexpr int kWhite = 0xFFFFFF;
// Dialog states.
enum Dlg { kNone = 0, kAskStrengthen = 1, kAskTransplant = 2, kResult = 3, kNoFree = 4, kNoDelete = 5,
           kWhichSlot = 6, kAskDelete = 7 };

using screen_text::lang;
using screen_text::Pen;

}  // namespace

// ---------------------------------------------------------------- opening

void CustomScreen::enter(GameLib& gl) {
  gl.sftKeyChg2 = 0;
  gl.sftKeyChg = 3;
  gl.show_chr_sel = 1;
  gl.show_chr = 0;
  gl.selEqu = 0;
  gl.selGrp = 0;
  // 1 puts the pad cursor in the lower row of members or weapon types, 0 in the upper row of
  // modes.
  gl.selOptSta = 1;
  gl.selSys = kNone;
  g.menu.sel_ctrl_sub_init(gl, 1, 0, gl.player_max, 1, 0);
  gl.menu_title = lang(g.japan, "CUSTOM", "Custom");
  g.menu.menu_flick_init(gl);
  g.menu.page_window_touch_init();
  gl.sub_cock_draw_cancel_flg = 1;
}

void CustomScreen::rearm_lower_row(GameLib& gl) {
  // The length of the lower row depends on the mode, so this must run after selGrp changes.
  // Favourites offer three weapon types while the event timer is below 30 and four from then on. A
  // show_chr outside the new row starts the control at 0: with three entries, 3 becomes 0 while 2
  // is kept.
  const int max = gl.selGrp == 2 ? (gl.scr_hensu[hensu::kEventTimer] < 30 ? 3 : 4) : gl.player_max;
  g.menu.sel_ctrl_sub_init(gl, 1, gl.show_chr < max ? gl.show_chr : 0, max, 1, 0);
}

// Moves from the top page to the base list. The cursor and page start are zeroed together because
// the list is rebuilt for the chosen member and may be shorter than the last one shown.
void CustomScreen::open_base_list(GameLib& gl) {
  g.device.snd_req_sub(kSeDecide, 1);
  gl.selEqu = 1;
  gl.selSys = kNone;
  gl.genCnt = 0;
  gl.selOpt = 0;
  gl.itemIdx = gl.itemIdxSta = 0;
  gl.lock_ani_wep_idx = -1;
  gl.lock_ani_time = 0;
  g.menu.menu_flick_init(gl);
  wep_list_set(gl, member_chr(gl));
}

void CustomScreen::choose_base(GameLib& gl) {
  g.device.snd_req_sub(kSeDecide, 1);
  // In the favourites mode the choice is the whole action: the mark is toggled and the base list
  // stays open. The other two modes go on to the candidate page.
  if (gl.selGrp == 2) {
    favourite_toggle(gl, base_entry(gl));
    return;
  }
  // The candidate page's cursor, filter, selection count and preview totals are cleared before its
  // list is built, so nothing chosen for an earlier base carries over to this one.
  gl.selEqu = 2;
  gl.selOpt = 0;
  gl.selUse = 0;
  gl.shop_all_price = 0;
  gl.menu_csr = gl.menu_idx_start = 0;
  gl.custom_base_exp = gl.custom_add_exp = gl.custom_sub_exp = 0;
  gl.custom_base_lv = gl.custom_add_lv = 0;
  gl.slot_param_lv.fill(0);
  g.menu.menu_flick_init(gl);
  if (gl.selGrp == 1) wep_list_set2(gl, member_chr(gl), base_entry(gl), 0, 1);
  else prepare_strengthen(gl);
}

// ------------------------------------------------------------------ input

void CustomScreen::frame(GameLib& gl) {
  if (gl.lock_ani_time > 0) --gl.lock_ani_time;
  // selEqu picks the page (0 top, 1 base list, 2 candidates) and selSys the dialog. Dialog input
  // is reached only from the candidate page, so a dialog state set while selEqu is 0 or 1 would be
  // drawn but could not be answered.
  if (gl.selEqu == 0) top_ctrl(gl);
  else if (gl.selEqu == 1) base_ctrl(gl);
  else if (gl.selSys != kNone) dialog_ctrl(gl);
  else cand_ctrl(gl);
}

void CustomScreen::top_ctrl(GameLib& gl) {
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  if ((cnt & kHeldBlocksTaps) == 0) {
    // Bits 14 to 16 are the three modes. The lower row is rearmed even when the current mode is
    // tapped again; the sound plays only on a change. There is no return, so the rest of the
    // method still runs in the same frame.
    for (int m = 0; m < 3; ++m) {
      if (!(trg & key_bit(14 + m))) continue;
      if (m != gl.selGrp) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selGrp = m;
      }
      rearm_lower_row(gl);
    }
    // Bits 17 to 21 are the lower row. One tap both selects the entry and opens its base list,
    // unlike the lists, where a tap on another entry only moves the cursor.
    for (int n = 0; n < 5 && n < gl.selMax; ++n) {
      if (!(trg & key_bit(17 + n))) continue;
      gl.show_chr = static_cast<int8_t>(n);
      gl.selOptSta = 1;
      open_base_list(gl);
      return;
    }
  }
  // On the mode row, up or down goes back to the lower row, and left or right steps through the
  // modes in a ring. Adding 2 modulo 3 is a step back: left from mode 0 gives 2. Decide has no
  // effect here because the method returns first.
  if (gl.selOptSta == 0) {
    if (trg & (kUp | kDown)) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.selOptSta = 1;
    } else if (trg & (kLeft | kRight)) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.selGrp = (gl.selGrp + ((trg & kRight) ? 1 : 2)) % 3;
      rearm_lower_row(gl);
    }
    return;
  }
  if (trg & kDecide) {
    open_base_list(gl);
    return;
  }
  // sel_ctrl works on selNum, so show_chr is copied in before the call and back after it. If up or
  // down is held and the selection stayed where it was, the cursor has nowhere to go in this row
  // and passes to the mode row.
  gl.selNum = gl.show_chr;
  const int before = gl.selNum;
  g.menu.sel_ctrl(gl);
  gl.show_chr = static_cast<int8_t>(gl.selNum);
  if (gl.selNum == before && (cnt & (kUp | kDown))) {
    g.device.snd_req_sub(kSeCursor, 1);
    gl.selOptSta = 0;
  }
}

bool CustomScreen::paging(GameLib& gl, int& csr, int& start, int n) {
  Menu& m = g.menu;
  // First index of the last page: 14 entries give 6 * (13 / 6) = 12, and 12 entries give 6, not an
  // empty page at 12. An empty list gives 0.
  const int last = n > 0 ? kPage * ((n - 1) / kPage) : 0;
  if (gl.menu_pos_spd_x == 0 && n > kPage) {
    // A new slide starts only when none is running and there is more than one page. Result 3 jumps
    // to the last page and 2 to the first, with the slide direction opposite to the one the page
    // tabs use for the same target, so the list seems to run round its end. The tabs are tried
    // only on result 0.
    const int fr = m.menu_flick_chk(gl, start, last);
    if (fr == 3) {
      gl.menu_flick_jump_idx = last;
      gl.menu_pos_spd_x = 1;
    } else if (fr == 2) {
      gl.menu_flick_jump_idx = 0;
      gl.menu_pos_spd_x = -1;
    } else if (fr == 0) {
      // The tab count rounds up, so 14 entries give (14 + 5) / 6 = 3 tabs. The result is one-based
      // with 0 for no tab: tab 3 leads to index 12. Touching the current page's tab starts no
      // slide but still resets the touch state.
      const int tab = m.page_window_touch_ctrl(480, 174, 28, 36, (n + kPage - 1) / kPage, start / kPage);
      if (tab != 0) {
        if (kPage * (tab - 1) != start) {
          g.device.snd_req_sub(kSeDecide, 1);
          gl.menu_flick_jump_idx = kPage * (tab - 1);
          gl.menu_pos_spd_x = kPage * (tab - 1) > start ? -1 : 1;
        }
        m.page_window_touch_init();
      }
    }
  }
  // False lets the caller go on to its keys and taps. During a slide the caller must stop instead,
  // since cursor and start are being changed here; start is clamped afterwards so that it stays
  // between the first and the last page.
  if (gl.menu_pos_spd_x == 0) return false;
  m.item_csr_flick_finish(gl, csr, start, kPage, n);
  start = std::clamp(start, 0, last);
  return true;
}

// Moves the cursor by pad and reports whether the press was used up, either by a changed cursor or
// by a slide that has begun. The callers need this to tell an ordinary step from a press at the
// edge of the page.
void CustomScreen::list_cursor(GameLib& gl, int& csr, int& start, int n, bool& moved) {
  const int was = csr;
  g.menu.item_csr_ctrl3(gl, 3, n, 2, csr, start);
  moved = csr != was || gl.menu_pos_spd_x != 0;
}

void CustomScreen::base_ctrl(GameLib& gl) {
  const int n = gl.have_item_list_max;
  if (paging(gl, gl.itemIdx, gl.itemIdxSta, n) || n == 0) return;
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  if ((cnt & kHeldBlocksTaps) == 0) {
    for (int k = 0; k < kPage; ++k) {
      // The last page may be partly empty, and taps on its empty cells are skipped: with 14
      // entries and start 12, only k = 0 and 1 count. A tap on another entry moves the cursor
      // there; a tap on the entry under the cursor confirms it.
      if (!(trg & key_bit(14 + k)) || gl.itemIdxSta + k >= n) continue;
      if (gl.itemIdxSta + k == gl.itemIdx) {
        choose_base(gl);
      } else {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.itemIdx = gl.itemIdxSta + k;
      }
      return;
    }
  }
  if (trg & kDecide) {
    choose_base(gl);
    return;
  }
  bool moved = false;
  list_cursor(gl, gl.itemIdx, gl.itemIdxSta, n, moved);
  if (moved) return;
  // Reached only when the cursor did not move, so up or down here was pressed at an edge and wraps
  // within the column. With 11 entries and start 6, up from 6 climbs 6, 8, 10 and stops at 10,
  // while up from 7 stops at 9; down from 10 returns to 6.
  const int col = (gl.itemIdx - gl.itemIdxSta) % 2;
  if (trg & kUp) {
    g.device.snd_req_sub(kSeCursor, 1);
    int last = gl.itemIdxSta + col;
    while (last + 2 < std::min(n, gl.itemIdxSta + kPage)) last += 2;
    gl.itemIdx = std::min(last, n - 1);
  } else if (trg & kDown) {
    g.device.snd_req_sub(kSeCursor, 1);
    gl.itemIdx = std::min(gl.itemIdxSta + col, n - 1);
  }
}

// Input for the candidate page, where selOpt tells whether the pad cursor is in the list (0) or on
// the button (1). Taps and Decide are first reduced to the flags button and row, so both ways of
// input share the same actions below.
void CustomScreen::cand_ctrl(GameLib& gl) {
  const int n = gl.mnuMax;
  const bool transplant = gl.selGrp == 1;
  if (paging(gl, gl.menu_csr, gl.menu_idx_start, n)) return;
  // With no materials there is nothing to select. An empty donor list still takes input, because
  // the current filter may be what empties it and the button must remain usable to change it.
  if (!transplant && n == 0) return;
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  bool button = false, tapped_button = false, row = false;
  if ((cnt & kHeldBlocksTaps) == 0) {
    for (int k = 0; k < kPage; ++k) {
      if (!(trg & key_bit(14 + k)) || gl.menu_idx_start + k >= n) continue;
      gl.selOpt = 0;
      if (gl.menu_idx_start + k == gl.menu_csr) {
        row = true;
      } else {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.menu_csr = gl.menu_idx_start + k;
        return;
      }
    }
    // The filter button ignores a tap when the unfiltered donor list is empty, since narrowing it
    // further could not bring up a weapon.
    if ((trg & key_bit(20)) && (!transplant || gl.selUse != 0 || n > 0)) {
      gl.selOpt = 1;
      button = tapped_button = true;
    }
  }
  if (trg & kDecide) {
    if (gl.selOpt == 1) button = true;
    else row = true;
  }
  if (button) {
    g.device.snd_req_sub(kSeDecide, 1);
    // A tap does not leave the pad cursor on the button, so the next Decide acts on the list
    // again. Decide itself leaves selOpt at 1, which allows repeated presses on the button.
    if (tapped_button) gl.selOpt = 0;
    if (!transplant) {
      // shop_all_price serves as the measure of what is selected. Below 1 the button selects all
      // candidates; otherwise it asks for confirmation with "yes" preselected. draw_list uses the
      // same test for the button's label, so the two must change together.
      if (gl.shop_all_price < 1) {
        select_all(gl);
      } else {
        gl.selSys = kAskStrengthen;
        gl.selAsk = 1;
      }
    } else {
      // The filter runs through 0 for all weapons and then the table's entries, one-based, before
      // returning to 0. With a table of 3 entries the order would be 0, 1, 2, 3, 0. The cursor
      // goes back to the top because the new list may be shorter.
      const int filters = static_cast<int>(ItemTables::wep_para_use_tbl.size());
      gl.selUse = (gl.selUse + 1) % (filters + 1);
      gl.menu_csr = gl.menu_idx_start = 0;
      const int kind = gl.selUse == 0 ? 0 : ItemTables::wep_para_use_tbl[static_cast<size_t>(gl.selUse - 1)];
      wep_list_set2(gl, member_chr(gl), base_entry(gl), kind, 1);
    }
    return;
  }
  if (row && n > 0) {
    const int e = gl.shop_item_list[static_cast<size_t>(std::clamp<int>(gl.menu_csr, 0, n - 1))];
    if (!transplant) {
      // The sound confirms a change; a refused material, such as a favourite, leaves the page
      // silent and unchanged.
      if (toggle_material(gl, gl.menu_csr)) g.device.snd_req_sub(kSeDecide, 1);
      return;
    }
    // A favourite cannot be a donor, because the donor is used up. The delete row is tested first
    // as it stands for no weapon and must not be looked up as one.
    if (e != kDeleteRow && favourite(gl, e)) return;
    g.device.snd_req_sub(kSeDecide, 1);
    // The proposal decides which dialog opens: a question, or a message that there is no slot to
    // use.
    gl.selSys = e == kDeleteRow ? propose_delete(gl) : propose_transplant(gl);
    return;
  }
  if (gl.selOpt == 0) {
    bool moved = false;
    if (n > 0) list_cursor(gl, gl.menu_csr, gl.menu_idx_start, n, moved);
    // The held keys are tested, not just new presses, so holding up or down through the list
    // carries the cursor on to the button once it can move no further.
    if (!moved && (cnt & (kUp | kDown))) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.selOpt = 1;
    }
    return;
  }
  // Leaving the button upwards enters the page at its bottom row, downwards at its top row, in the
  // column the cursor had before. With an empty list n - 1 is -1, and the outer max brings the
  // cursor back to 0.
  const int col = n > 0 ? (gl.menu_csr - gl.menu_idx_start) % 2 : 0;
  if (trg & kUp) {
    g.device.snd_req_sub(kSeCursor, 1);
    int last = gl.menu_idx_start + col;
    while (last + 2 < std::min(n, gl.menu_idx_start + kPage)) last += 2;
    gl.menu_csr = std::max(std::min(last, n - 1), 0);
    gl.selOpt = 0;
  } else if (trg & kDown) {
    g.device.snd_req_sub(kSeCursor, 1);
    gl.menu_csr = std::max(std::min(gl.menu_idx_start + col, n - 1), 0);
    gl.selOpt = 0;
  }
}

void CustomScreen::answer(GameLib& gl, bool act) {
  g.device.snd_req_sub(kSeDecide, 1);
  // Agreeing only shows the result message; the change itself is made by dismiss when that message
  // is closed. Until then the candidate list still stands, and draw_dialog reads its current row
  // to choose the wording. Declining a deletion returns to the slot question, while the other
  // questions close.
  if (act) gl.selSys = kResult;
  else gl.selSys = gl.selSys == kAskDelete ? kWhichSlot : kNone;
}

void CustomScreen::dismiss(GameLib& gl) {
  // Carries out the agreed change. Strengthening stays on the candidate page, whereas transplant
  // and deletion step back to the base list before custom_end runs. The "no slot" messages reach
  // this method too and are simply closed.
  if (gl.selSys == kResult) {
    if (gl.selGrp == 0) {
      custom_end(gl, 0);
    } else {
      gl.selEqu = 1;
      gl.selOpt = 0;
      custom_end(gl, 1);
    }
  }
  gl.selSys = kNone;
}

void CustomScreen::dialog_ctrl(GameLib& gl) {
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const bool taps = (cnt & kHeldBlocksTaps) == 0;
  switch (gl.selSys) {
    case kAskStrengthen:
    case kAskTransplant:
    case kAskDelete:
      // Answer 0 is no and 1 is yes. A tap on either answers at once, without the first tap that
      // merely moves the cursor in the slot question.
      for (int a = 0; a < 2; ++a) {
        if (taps && (trg & key_bit(14 + a))) {
          gl.selAsk = a;
          answer(gl, a == 1);
          return;
        }
      }
      if (trg & kDecide) {
        answer(gl, gl.selAsk == 1);
      } else if (trg & (kLeft | kRight)) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selAsk ^= 1;
      }
      return;
    case kWhichSlot: {
      // At least one choice is assumed so that the modulo below never divides by zero. Left adds n
      // - 1, which is a step back in the ring: with three slots, left from 0 gives (0 + 2) % 3 =
      // 2.
      const int n = std::max(gl.selPos, 1);
      bool choose = (trg & kDecide) != 0;
      for (int a = 0; a < n && taps; ++a) {
        if (!(trg & key_bit(14 + a))) continue;
        if (a == gl.fs().selItm) {
          choose = true;
        } else {
          g.device.snd_req_sub(kSeCursor, 1);
          gl.fs().selItm = a;
        }
      }
      if (!choose && (trg & (kLeft | kRight))) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.fs().selItm = (gl.fs().selItm + ((trg & kRight) ? 1 : n - 1)) % n;
      }
      // Copied in each frame of this question, not just on confirming, because draw_effect_panels
      // takes its slots from slot_param_lv and the preview has to follow the cursor.
      gl.slot_param_lv[0] = static_cast<int16_t>(gl.fs().selItm);
      gl.shop_all_price = gl.fs().selItm;
      if (choose) {
        g.device.snd_req_sub(kSeDecide, 1);
        gl.selSys = kAskDelete;
        gl.selAsk = 1;
      }
      return;
    }
    default:
      if ((trg & kDecide) || (taps && (trg & key_bit(14)))) {
        g.device.snd_req_sub(kSeDecide, 1);
        dismiss(gl);
      }
      return;
  }
}

// ----------------------------------------------------------------- return

void CustomScreen::leave(GameLib& gl) {
  // Goes back one step at a time: from the delete question to the slot question, from a dialog to
  // its page, then page by page to the top, and last out of the screen. The order of the tests
  // matters, as an open dialog must be closed before selEqu is lowered.
  if (gl.selSys == kAskDelete) {
    gl.selSys = kWhichSlot;
  } else if (gl.selSys == kResult) {
    // The result message cannot be used to back out. Returning from it goes through dismiss and
    // carries out the change just as Decide does.
    dismiss(gl);
  } else if (gl.selSys != kNone) {
    gl.selSys = kNone;
  } else if (gl.selEqu > 0) {
    --gl.selEqu;
    gl.selOpt = 0;
    g.menu.menu_flick_init(gl);
  } else {
    // Leaving from the top page undoes what enter set up for this screen: the character selection
    // display, the title and the drawing flag. The menu is closed last.
    gl.sftKeyChg2 = 0;
    gl.genCnt = 0;
    gl.show_chr_sel = 0;
    g.menu.main_menu_cursor(gl);
    gl.menu_title = lang(g.japan, "MENU", "Menu");
    gl.sub_cock_draw_cancel_flg = 0;
    g.menu.kill_menu();
  }
}

// ---------------------------------------------------------------- drawing

void CustomScreen::draw(GameLib& gl) {
  g.menu.draw_menu_back(gl);
  if (gl.selEqu == 0) draw_top(gl);
  else draw_list(gl, gl.selEqu == 1);
  if (gl.selSys != kNone) draw_dialog(gl);
}

void CustomScreen::draw_top(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const bool pad = gl.sys_save[sys::kPadCursorShown] != 0;
  static constexpr const char* kJa[3] = {"武器の強化", "付与効果の移植", "お気に入り設定"};
  static constexpr const char* kEn[3] = {"Weapon strengthening", "Transplant applied effect", "Favorite settings"};
  for (int k = 0; k < 3; ++k) {
    // The highlight needs both the cursor on this row and the pad cursor setting. The frame drawn
    // below marks the chosen mode regardless, so it stays visible for touch play and while the
    // cursor is in the lower row.
    const bool lit = k == gl.selGrp && gl.selOptSta == 0 && pad;
    m.draw_win_cur_area(gl, 44 + 300 * k, 100, 274, 70, lit ? 16400 : 16, lit ? 4 : 0, 100, 14 + k);
    if (k == gl.selGrp) r.window_draw(gl, 38 + 300 * k, 94, 286, 82, 256, 11, 100);
    pen.text(ja ? kJa[k] : kEn[k], 181 + 300 * k, 124, 24, lit ? 0xFFFF00 : kWhite, true);
  }
  static constexpr int kRow[3] = {33, 34, 49};
  const int row = kRow[std::clamp(gl.selGrp, 0, 2)];
  const std::string_view q[2] = {MenuTextTables::menu_sel_str(ja, row, 0), MenuTextTables::menu_sel_str(ja, row, 1)};
  const int cur = gl.selOptSta == 1 ? gl.show_chr : -1;
  // The answers are the party's bust-ups (the weapon types' icons in the
  // favourites mode, three of them until the story opens the fourth), one
  // touch key each from 17.
  m.sel_window_draw_sub(gl, 8, 205, q, MenuTextTables::menu_sel_ans(ja, row), {}, gl.selGrp == 2 ? 4 : gl.selMax, cur,
                        17, 0, 1, gl.selGrp == 2 ? 1 : 0);
}

void CustomScreen::draw_list(GameLib& gl, bool base) {
  Render& r = g.render;
  Menu& m = g.menu;
  Party& p = g.party;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const bool fav_mode = gl.selGrp == 2;
  const int n = base ? gl.have_item_list_max : gl.mnuMax;
  const int csr = base ? gl.itemIdx : gl.menu_csr;
  const int start = base ? gl.itemIdxSta : gl.menu_idx_start;
  r.window_draw(gl, 6, 8, 948, 41, 4, 1, 100);
  if (base || gl.selSys != kNone) {
    pen.text(fav_mode ? lang(ja, "お気に入り武器", "Favorite weapon") : lang(ja, "ベース武器", "Base weapon"), 55, 16, 24,
             kWhite, false);
  }
  // the page dots
  if (gl.menu_flick_jump_idx >= 0)
    m.page_window_draw(gl, 480, 174, 28, 36, (n + kPage - 1) / kPage, gl.menu_flick_jump_idx / kPage, 0, 960);
  else
    m.page_window_draw(gl, 480, 174, 28, 36, (n + kPage - 1) / kPage, start / kPage, gl.menu_pos_add_x, 960);
  const int style = base ? (fav_mode ? 17 : 14) : (gl.selGrp == 0 ? 15 : 16);
  // Stops the list's own cursor while a dialog is open or the pad cursor is on the button, so that
  // only one place appears active.
  const int stop = gl.selSys != kNone || (!base && gl.selOpt == 1) ? 1 : 0;
  m.item_list_draw2(gl, 39, 211, 430, 102, 451, 111, base ? gl.have_item_list.data() : gl.shop_item_list.data(), {},
                    start, kPage, n, 2, csr, stop, style, 0, 14);
  if (n > kPage && gl.selSys == kNone) {
    // The arrows swing outwards by 0 to 3 pixels, one step per four ticks: at sysTim 9, b is 2 and
    // they stand at 8 and 902. Their touch areas stay fixed.
    const int b = (gl.sysTim / 4) % 4;
    r.draw_ptn_sub2(gl, 244, 10 - b, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    r.draw_ptn_sub2(gl, 245, 900 + b, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    g.device.sys_key_req(12, 10, 290, 50, 60, 1, 2);
    g.device.sys_key_req(13, 895, 290, 50, 60, 1, 2);
  }
  const Core& c = g.core;
  g.device.drag_area_set_sub(0, -c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, -c.screen_ofx,
                             -c.screen_ofy, c.screen_width, c.screen_height, 0, 0, 0, 0, 0, 0, 0, 0);
  if (base) {
    if (n > 0) {
      r.window_draw(gl, 6, 61, 948, 86, 4, 4, 100);
      // w starts at -1 so that an entry which yields no weapon draws no description lines.
      int w = -1, rec = 0;
      p.wep_list_entry(gl, gl.have_item_list[static_cast<size_t>(std::clamp(csr, 0, n - 1))], w, rec);
      for (int k = 0; k < 2 && w >= 0; ++k) {
        r.get_pname_chg(gl, ItemTables::item_setumei(w, k, ja), line_);
        pen.text(line_, 480, 70 + 32 * k, 24, kWhite, true);
      }
    }
    if (fav_mode) r.window_draw(gl, 206, 569, 548, 43, 4, 1, 100);
    else r.window_draw(gl, 236, 569, 488, 43, 4, 1, 100);
    pen.text(fav_mode ? lang(ja, "お気に入り登録する武器を選択してください。",
                             "Please choose the weapon to register as a favorite.")
                      : lang(ja, "ベースとなる武器を選択してください。", "Please choose the base weapon."),
             480, 578, 24, kWhite, true);
    return;
  }
  const int be = base_entry(gl);
  const int rec = record_of(gl, be);
  r.set_font_type2(24);
  r.__setColor(gl, kWhite);
  p.wep_name_draw(gl, be, 480, 16, 0, 9);
  if (gl.selGrp == 0) {
    r.window_draw(gl, 6, 61, 948, 86, 4, 4, 100);
    const int icon = m.get_item_icon(weapon_of(gl, be));
    if (icon >= 0) r.draw_ptn_sub(gl, icon, 27, 66, 60, 60, 0);
    r.draw_ptn_sub(gl, 254, 22, 118, 100, 100, 0);
    const int lv = gl.custom_base_lv;
    // Shifts the gained level to the right of the present one. For a base at +3 gaining 2, the
    // second plus sign stands at 75 + 80 = 155; without a present level it takes the first place
    // at 75.
    int x = 0;
    if (lv > 0) {
      pen.text(lang(ja, "＋", "+"), 71, 76, 24, kWhite, false);
      r.draw_kazu_str_sub(gl, lv, 1, 135, 76, 1, 8, 22);
      x = 80;
    }
    if (gl.custom_add_lv > 0) {
      pen.text(lang(ja, "＋", "+"), 75 + x, 76, 24, 0x00FFFF, false);
      r.__setColor(gl, 0x00FFFF);
      r.draw_kazu_str_sub(gl, gl.custom_add_lv, 1, 135 + x, 76, 1, 8, 22);
    }
    r.__setColor(gl, kWhite);
    // From a combined level of 999 both experience figures become dashes. Below that, the left
    // figure is base plus added minus subtracted experience, for example 40 + 100 - 120 = 20, and
    // the right one is asked for with the previewed level gain included.
    if (lv + gl.custom_add_lv >= 999) {
      m.minus_draw_str(gl, 137, 113, 3, 1, 8, 14);
      m.minus_draw_str(gl, 209, 113, 3, 1, 8, 14);
    } else {
      r.draw_kazu_str_sub(gl, gl.custom_base_exp + gl.custom_add_exp - gl.custom_sub_exp, 1, 137, 113, 1, 8, 14);
      r.draw_kazu_str_sub(gl, p.get_have_wep_next_exp(gl, be, gl.custom_add_lv), 1, 209, 113, 1, 8, 14);
    }
    pen.text(lang(ja, "／", "/"), 157, 113, 20, kWhite, false);
    if (rec > 0) m.wep_option_draw(gl, 257, 61, rec, 1);
    r.window_draw(gl, 206, 569, 548, 43, 4, 4, 100);
    pen.text(lang(ja, "素材となる武器を選択してください。（複数可）", "Please select the material weapon(s)."), 480, 578,
             24, kWhite, true);
    const bool lit = gl.selOpt == 1 && gl.sys_save[sys::kPadCursorShown] != 0;
    // Touch key 20 is the bit cand_ctrl tests for the button. It is given up while a dialog is
    // open, so the button behind the dialog cannot be pressed.
    m.draw_win_cur_area(gl, 39, 555, 140, 70, lit ? 16400 : 16, lit ? 4 : 0, 100, gl.selSys == kNone ? 20 : 0);
    const bool none = gl.shop_all_price < 1;
    pen.text(none ? lang(ja, "全選択", "Select all") : lang(ja, "決　定", "Confirm"), 109, 577, 24,
             none ? 0x00FFFF : (lit ? 0xFFFF00 : kWhite), true);
    return;
  }
  r.window_draw(gl, 6, 61, 747, 86, 4, 4, 100);
  if (rec > 0) m.wep_option_draw(gl, 6, 61, rec, 2);
  r.window_draw(gl, 236, 569, 488, 43, 4, 4, 100);
  pen.text(lang(ja, "素材となる武器を選択してください。", "Please select the Material Weapon(s)."), 480, 578, 24, kWhite,
           true);
  const bool dlg = gl.selSys != kNone;
  const bool lit = gl.selOpt == 1 && (dlg || gl.sys_save[sys::kPadCursorShown] != 0);
  m.draw_win_cur_area(gl, 760, 61, 188, 86, lit && !dlg ? 16400 : 16, lit ? 4 : 0, 100, dlg ? 0 : 20);
  const int col = lit ? 0xFFFF00 : kWhite;
  if (gl.selUse == 0) {
    pen.text(lang(ja, "移植可能な", "Transplantable "), 854, 81, 18, col, true);
    pen.text(lang(ja, "全ての武器", "weapons (all)"), 854, 113, 18, col, true);
  } else {
    // selUse is one-based because 0 means all weapons, and kinds are one-based as well, hence the
    // two subtractions before the table lookups.
    const int kind = ItemTables::wep_para_use_tbl[static_cast<size_t>(std::clamp(gl.selUse - 1, 0, 18))];
    pen.text((ja ? ItemTables::add_para_name : ItemTables::e_add_para_name)[static_cast<size_t>(kind - 1)], 853, 81, 18,
             col, true);
    pen.text(lang(ja, "含む武器", "weapons"), 854, 113, 18, col, true);
  }
  r.set_font_type2(24);
}

void CustomScreen::draw_dialog(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  Pen pen{r, gl};
  const bool ja = g.japan;
  r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
  const int s = gl.selSys;
  if (s == kResult || s == kNoFree || s == kNoDelete) {
    r.window_draw(gl, 8, 205, 944, 230, 8, 5, 100);
    // Transplant and deletion share the result state, so selSys no longer tells them apart. The
    // candidate row under the cursor does, which is why that list has to stay unchanged until the
    // message is closed.
    const bool del = gl.selGrp == 1 && gl.mnuMax > 0 &&
                     gl.shop_item_list[static_cast<size_t>(std::clamp<int>(gl.menu_csr, 0, gl.mnuMax - 1))] == kDeleteRow;
    const char* msg = s == kNoFree     ? lang(ja, "空きスロットがありません。", "No free slots.")
                      : s == kNoDelete ? lang(ja, "削除するスロットがありません。", "No slots to delete.")
                      : gl.selGrp == 0 ? lang(ja, "合成しました。", "Amalgamated.")
                      : del            ? lang(ja, "削除しました。", "Deleted.")
                                       : lang(ja, "移植しました。", "Transplanted.");
    pen.text(msg, 480, 307, 24, kWhite, true);
    r.draw_ptn_sub(gl, 204, 902, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
    const Core& c = g.core;
    // Key 14 covers the whole screen here, margins included, so a tap anywhere closes the message
    // through the default case of dialog_ctrl.
    g.device.sys_key_req(14, -c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, 1, 2);
    return;
  }
  if (s == kAskStrengthen) {
    const std::string_view q[2] = {MenuTextTables::menu_sel_str(ja, 35, 0), ""};
    m.sel_window_draw_sub(gl, 8, 205, q, MenuTextTables::menu_sel_ans(ja, 35), {}, 2, gl.selAsk, 14, 1, 1, 0);
    pen.text(lang(ja, "（素材武器は合成してしまうと消えてしまいます。）",
                  "(When material weapons are amalgamated, they disappear.)"),
             480, 267, 22, 0xFF4040, true);
    return;
  }
  // transplant, deletion and the slot question
  const bool del = s == kWhichSlot || s == kAskDelete ||
                   (gl.mnuMax > 0 &&
                    gl.shop_item_list[static_cast<size_t>(std::clamp<int>(gl.menu_csr, 0, gl.mnuMax - 1))] == kDeleteRow);
  // The base's name and effects are drawn again because the dimming has just covered the page's
  // own copy.
  r.window_draw(gl, 6, 8, 948, 41, 4, 1, 100);
  pen.text(lang(ja, "ベース武器", "Base weapon"), 55, 16, 24, kWhite, false);
  r.set_font_type2(24);
  r.__setColor(gl, kWhite);
  g.party.wep_name_draw(gl, base_entry(gl), 480, 16, 0, 9);
  r.window_draw(gl, 106, 61, 747, 86, 4, 4, 100);
  const int rec = record_of(gl, base_entry(gl));
  if (rec > 0) m.wep_option_draw(gl, 106, 61, rec, 2);
  r.window_draw(gl, 236, 569, 488, 43, 4, 1, 100);
  if (s == kWhichSlot) {
    const std::string_view q[2] = {MenuTextTables::menu_sel_str(ja, 46, 0), ""};
    const auto ans = MenuTextTables::menu_sel_ans(ja, 46);
    // Limited to the answers the table holds, since taking a longer prefix of the span than its
    // size is undefined.
    const int count = std::clamp(gl.selPos, 1, static_cast<int>(ans.size()));
    m.sel_window_draw_sub(gl, 8, 205, q, ans.first(static_cast<size_t>(count)), {}, count, gl.fs().selItm, 14, 1, 0, 0);
  } else {
    const int row = del ? 37 : 36;
    const std::string_view q[2] = {MenuTextTables::menu_sel_str(ja, row, 0), ""};
    m.sel_window_draw_sub(gl, 8, 205, q, MenuTextTables::menu_sel_ans(ja, row), {}, 2, gl.selAsk, 14, 1, 1, 0);
  }
  pen.text(del ? lang(ja, "（効果の削除を行うと、やり直す事はできません。）", "(If you delete the effect, you cannot redo it.)")
               : lang(ja, "（素材武器は移植してしまうと消えてしまいます。）",
                      "(If the material weapon is transplanted, it will disappear.)"),
           480, 267, 22, 0xFF4040, true);
  pen.text(del ? lang(ja, "今回削除される効果", "Effect to be deleted this time")
               : lang(ja, "今回追加される効果", "Effect to be added this time"),
           480, 578, 24, kWhite, true);
  draw_effect_panels(gl);
}

void CustomScreen::draw_effect_panels(GameLib& gl) {
  Render& r = g.render;
  Party& p = g.party;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const bool del = gl.selSys == kWhichSlot || gl.selSys == kAskDelete ||
                   (gl.mnuMax > 0 &&
                    gl.shop_item_list[static_cast<size_t>(std::clamp<int>(gl.menu_csr, 0, gl.mnuMax - 1))] == kDeleteRow);
  // A deletion shows the base's own effects, a transplant those of the donor weapon under the
  // cursor.
  const int src = del ? record_of(gl, base_entry(gl))
                      : record_of(gl, gl.shop_item_list[static_cast<size_t>(std::clamp<int>(gl.menu_csr, 0, 699))]);
  std::array<int, 4> free{};
  free_slots(gl, free);
  int count = 0;
  // Negative entries of slot_param_lv are unused places. The others are counted first because the
  // row of panels is centred on their number.
  for (int j : gl.slot_param_lv) count += j >= 0 ? 1 : 0;
  static constexpr const char* kSlot[2][4] = {{"スロット１", "スロット２", "スロット３", "スロット４"},
                                              {"Slot 1", "Slot 2", "Slot 3", "Slot 4"}};
  int q = 0;
  for (int j : gl.slot_param_lv) {
    if (j < 0 || j > 3) continue;
    // Centres the row on x = 480 with a pitch of 160: two panels start at 321 and 481 and, being
    // 158 wide, end at 479 and 639.
    const int x = 481 + 160 * q - 80 * count;
    r.window_draw(gl, x, 479, 158, 86, 4, 4, 100);
    // A deletion names the slot being emptied. A transplant names the base's slot that receives
    // the effect, so the q-th effect shown is paired with the q-th free slot: with slots 2 and 4
    // free, the first two panels are labelled 2 and 4, wherever the donor held them.
    const int slot = del ? j : std::max(free[static_cast<size_t>(q)], 0);
    pen.text(kSlot[ja ? 0 : 1][slot], x + 79, 494, 22, kWhite, true);
    // An effect's kind is read from parameter 10 + j and its amount from 2 + j, so slot index 1
    // uses 11 and 3. Kinds outside 1 to 41 get no icon, which keeps the icon tables from being
    // indexed out of that range.
    const int kind = p.get_wep_param(gl, src, 10 + j);
    if (kind >= 1 && kind <= 41) {
      const int sc = ItemTables::getPtnScale_para_icon_tbl(kind - 1, 100);
      r.draw_ptn_sub(gl, ItemTables::getPtnNum_para_icon_tbl(kind - 1), x + 24, 521, sc, sc, 0);
    }
    r.__setColor(gl, kWhite);
    r.draw_kazu_str_sub(gl, p.get_wep_param(gl, src, 2 + j), 1, x + 97, 532, 1, 8, 16);
    pen.text(lang(ja, "％", "%"), x + 117, 532, 20, kWhite, false);
    ++q;
  }
}
