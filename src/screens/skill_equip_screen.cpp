/*
 * Runs the menu page where a party member's crystals are put into places 3 to 8 or taken out, and
 * where closed slots are bought. enter sets the cursor and notes which battle models already
 * exist, frame turns input into changes of GameLib, draw shows that state, and leave steps back
 * one level per call. The draw methods also register the touch areas whose numbers the input
 * methods test as bits of joyTrg, so both sides must change together. Pad input goes to one level
 * at a time: dialog, crystal list, then slots, tabs and portraits.
 */
#include "screens/kept_model.h"
#include "screens/skill_equip_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/model_preview.h"
#include "menu/screen_text.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "tables/content/menu_notices.h"
#include "tables/tables.h"

namespace {

// Touch area n reports as bit n. The 64-bit operand keeps the shift valid for numbers above 30,
// such as the 33 that the skill list panel registers.
constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400;
// The union of the five pad bits above: 0x1 + 0x8 + 0x40 + 0x80 + 0x400 = 0x4C9. Taps are ignored
// while one of them is held.
constexpr int64_t kHeldBlocksTaps = 0x4C9;
constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kWhite = 0xFFFFFF, kGrey = 0x949494, kYellow = 0xFFFF00;
constexpr float kPreviewScale = kMemberPreviewScale, kBattleScale = 1.495f;
constexpr int kListRows = 6;
// Entry 0 belongs to place 3. Each entry is the first script word of a run indexed by character, 0
// to 7.
constexpr int kPlaceWord[6] = {hensu::kEquipPlace3, hensu::kEquipPlace4, hensu::kEquipPlace5,
                               hensu::kEquipPlace6, hensu::kEquipPlace7, hensu::kEquipPlace8};
constexpr int kFirstSkillItem = 358;  // crystal item i teaches skill i - 358

using screen_text::lang;
using screen_text::Pen;

// Gives -1 for a place outside 3 to 8 or a character outside 0 to 7, so a negative result of chr
// can be passed in directly.
int place_item(const GameLib& gl, int place, int c) {
  if (place < 3 || place > 8 || c < 0 || c > 7) return -1;
  return gl.scr_hensu[static_cast<size_t>(kPlaceWord[place - 3] + c)];
}

}  // namespace

// Turns the shown party position into a character number. Only the position is clamped; the stored
// number is returned as it is and may be negative, so callers test it first.
int SkillEquipScreen::chr(const GameLib& gl) const {
  return gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp<int>(gl.show_chr, 0, 5))];
}

// Fills the three shared equ_ fields that frame hands to the model loader. An out-of-range
// character leaves the previous values in place.
void SkillEquipScreen::take_worn(GameLib& gl, int c) {
  if (c < 0 || c > 7) return;
  gl.equ_wep = gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + c)];
  gl.equ_amr = gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace1 + c)];
  gl.equ_hed = gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace2 + c)];
}

// The character's bit in btl_model_load_flg picks the way out. With a flag of 5, characters 0 and
// 2 are kept ones, as 5 >> 2 & 1 is 1. The bit stays set, so frame loads no second model when that
// member is shown again.
void SkillEquipScreen::release_model(GameLib& gl, int c) {
  Render& r = g.render;
  if (c < 0 || c > 7) return;
  if (btl_model_load_flg >> c & 1) r.g3d_del_req(r.cobj(c));
  else if (r.cobj(c)) r.soubi_chr_img_del(gl, c);
}

// ---------------------------------------------------------------- opening

void SkillEquipScreen::enter(GameLib& gl) {
  Render& r = g.render;
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = 0;
  gl.show_chr_sel = 1;
  gl.show_chr = 0;
  gl.selEqu = kFirstPlace;
  gl.selAsk = 0;
  gl.selUse = 0;
  // No model is loaded here: frame counts this down and loads at zero, and until then draw shows
  // the loading text.
  gl.genCnt = kModelDelay;
  // selOptSta names the row with the focus: 0 the portraits, 1 the slots, 2 the tabs.
  gl.selOptSta = 1;
  gl.skill_equ_flg = 0;
  btl_model_load_flg = btl_model_del_flg = 0;
  for (int p = 0; p < 4; ++p) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)];
    // Only models that exist already are marked as kept. For an unmarked member, frame loads one
    // when the member is shown.
    if (c < 0 || !r.cobj(c)) continue;
    take_worn(gl, c);
    rest_kept_model(g, gl, c, kPreviewScale);
    btl_model_load_flg |= 1 << c;
  }
  // The loop leaves the equ_ fields at the last kept member, so they are filled again for the one
  // on show.
  take_worn(gl, chr(gl));
  gl.sub_cock_draw_cancel_flg = 1;
  gl.menu_title = lang(g.japan, "装備", "Equipment");
  gl.itemIdx = gl.itemIdxSta = 0;
  if (chr(gl) >= 0) {
    g.party.soubi_list_set(gl, chr(gl), kFirstPlace);
    g.menu.skill_soubi_chk(gl, chr(gl));
  }
  member_preview_camera(r);
}

// ------------------------------------------------------------------ input

bool SkillEquipScreen::buy_slot(GameLib& gl, int c, int place) {
  // The balance is not checked here; decide_slot compares it with the price before it opens the
  // question. A negative index ends the call with nothing changed.
  const int b = Menu::skill_slot_bought_byte(c, place);
  if (b < 0) return false;
  int8_t& bought = gl.sys_save[static_cast<size_t>(b)];
  const int8_t was = bought;
  // The flag has to be in sys_save before setRecord, which is given that buffer. The old value is
  // kept so that a failed write can be taken back.
  bought = 1;
  // The points are spent only once the slot is stored: a slot paid for but
  // not written would be gone at the next start.
  if (g.device.setRecord(0, gl.sys_save, 256) < 0) {
    bought = was;
    plat::log_error("the system record could not be written: the skill slot stays closed and no points are spent");
    return false;
  }
  g.core.sint_add(gl, gl.kakin_hensu, 0, -Menu::kSlotPrice);
  // State 0 opens the slot at once, without another skill_soubi_chk. Place 7 is entry 7 - 3 = 4.
  gl.shop_item_list[static_cast<size_t>(place - kFirstPlace)] = 0;
  // A failure here does not change the result: the slot is stored and the balance in memory is
  // already reduced.
  if (g.device.data_idx_save_short(gl.kakin_hensu, Device::kPointRecord, 0,
                                   static_cast<int>(gl.kakin_hensu.size())) < 0)
    plat::log_error("the point record could not be written: the balance is stored with the next point change");
  return true;
}

// Works in two steps: selAsk 1 is the question with two answers, selAsk 2 the notice of the
// result. Answer 1 buys and moves on to the notice; answer 0, or a decision on the notice, closes
// the dialog.
void SkillEquipScreen::dialog_ctrl(GameLib& gl) {
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const bool taps = (cnt & kHeldBlocksTaps) == 0;
  bool decide = (trg & kDecide) != 0;
  if (gl.selAsk == 1 && taps) {
    for (int a = 0; a < 2; ++a) {
      if (!(trg & key_bit(22 + a))) continue;
      // With touch_mode set, one tap picks and confirms. Otherwise a tap on the other answer moves
      // the cursor, and a second tap there confirms.
      if (a == gl.selOdr || g.device.touch_mode != 0) {
        gl.selOdr = a;
        decide = true;
      } else {
        gl.selOdr = a;
        g.device.snd_req_sub(kSeCursor, 1);
      }
    }
  } else if (gl.selAsk == 2 && taps && (trg & key_bit(23))) {
    decide = true;
  }
  if (!decide) {
    if (gl.selAsk == 1 && (cnt & (kLeft | kRight))) {
      gl.selOdr ^= 1;
      g.device.snd_req_sub(kSeCursor, 1);
    }
    return;
  }
  g.device.snd_req_sub(kSeDecide, 1);
  if (gl.selAsk == 1 && gl.selOdr == 1) {
    // Kept for draw_dialog, which chooses the notice text by it. The dialog bits stay set, so
    // frame keeps sending input here until the notice is closed.
    slot_not_stored_ = !buy_slot(gl, chr(gl), gl.selEqu);
    gl.selAsk = 2;
    gl.selOdr = 0;
    return;
  }
  gl.selAsk = gl.selOdr = 0;
  gl.mnuFlg &= ~kDialogBits;
}

void SkillEquipScreen::decide_slot(GameLib& gl) {
  const int c = chr(gl);
  // State 0 is open, 1 locked by level, 2 for sale. The clamp keeps the index in 0 to 5, as selEqu
  // can be 0 while the tabs have the focus.
  const int state = gl.shop_item_list[static_cast<size_t>(std::clamp(gl.selEqu - kFirstPlace, 0, 5))];
  if (state == 1 || c < 0) return;  // locked by level: nothing, no sound
  g.device.snd_req_sub(kSeDecide, 1);
  if (state == 0) {
    gl.selUse = 1;
    gl.itemIdx = gl.itemIdxSta = 0;
    g.party.soubi_list_set(gl, c, gl.selEqu);
    return;
  }
  // A balance equal to the price is enough and leaves 0. The points are taken only when answer 1
  // is confirmed in dialog_ctrl.
  if (g.core.sint_get(gl, gl.kakin_hensu, 0) >= Menu::kSlotPrice) {
    gl.selAsk = 1;
    gl.selOdr = 0;
    gl.mnuFlg |= kAskBit;
  } else {
    gl.dialogFlg = 4;
    g.menu.dialog(gl, lang(g.japan, "所持しているＭＲＰが足りません！", "You don't have enough MRP!"));
  }
}

void SkillEquipScreen::list_ctrl(GameLib& gl) {
  const int n = gl.have_item_list_max;
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  bool decide = false;
  if ((cnt & kHeldBlocksTaps) == 0) {
    for (int k = 0; k < kListRows; ++k) {
      // Row k shows entry itemIdxSta + k: with the list scrolled by 2, a tap on row 3 (bit 17)
      // means entry 5. Rows past the end of the list are skipped.
      if (!(trg & key_bit(14 + k)) || gl.itemIdxSta + k >= n) continue;
      if (gl.itemIdxSta + k == gl.itemIdx) {
        decide = true;
      } else {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.itemIdx = gl.itemIdxSta + k;
        return;
      }
    }
  }
  if (trg & kDecide) decide = true;
  if (decide && n > 0) {
    // The entry may be 9999, the remove row, which is passed to item_soubi_sub just like an item
    // number. A negative entry ends the call with the list still open.
    const int e = gl.have_item_list[static_cast<size_t>(std::clamp<int>(gl.itemIdx, 0, n - 1))];
    if (e < 0) return;
    const int c = chr(gl);
    g.device.snd_req_sub(kSeDecide, 1);
    gl.selUse = 0;
    g.party.item_soubi_sub(gl, gl.selEqu, e, c, -1, 0, 0, false);
    g.party.ace_skill_reset(gl, c);
    return;
  }
  // In an empty list neither the cursor nor a decision does anything; leave, the tab or a portrait
  // tap closes it.
  if (n > 0) g.menu.item_csr_ctrl(gl, kListRows, n, 1);
}

// The order is taps, pad, member change, model countdown. The early returns for the magic page and
// the dialog also pause the countdown.
void SkillEquipScreen::frame(GameLib& gl) {
  if (gl.skill_equ_flg == 1) return;  // the magic page is on top
  if (gl.skill_equ_flg == 2) gl.skill_equ_flg = 0;
  if (gl.mnuFlg & kDialogBits) {
    dialog_ctrl(gl);
    return;
  }
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  // At least 1, because it is the divisor when the pad cycles through the portraits.
  const int members = std::max<int>(gl.player_max, 1);
  const int before = gl.show_chr;
  bool slot_touched = false, decided = false, tab_touched = false, member_touched = false;
  if ((cnt & kHeldBlocksTaps) == 0) {
    // Areas 14 to 19 are shared with the rows of the crystal list, so they mean slots only while
    // the list is closed.
    for (int k = 0; k < 6 && gl.selUse == 0; ++k) {
      if (!(trg & key_bit(14 + k))) continue;
      if (gl.selEqu == k + kFirstPlace && gl.selOptSta == 1) {
        decided = true;
      } else {
        gl.selEqu = k + kFirstPlace;
        g.device.snd_req_sub(kSeCursor, 1);
        slot_touched = true;
      }
      gl.selOptSta = 1;
    }
    if (trg & key_bit(29)) {
      gl.selUse = 0;
      tab_touched = true;
    }
    // Five portraits use areas 24 to 28; the next number, 29, is the tab. Tapping the member
    // already shown still closes an open list.
    for (int p = 0; p < std::min(members, 5); ++p) {
      if (!(trg & key_bit(24 + p))) continue;
      if (p != gl.show_chr) {
        gl.show_chr = static_cast<int8_t>(p);
        member_touched = true;
      }
      gl.selOptSta = 1;
      gl.selUse = 0;
    }
  }
  if (gl.selUse == 1) {
    list_ctrl(gl);
  } else if (!slot_touched && gl.dialogFlg == 0) {
    // A tapped tab opens the magic page from whichever row has the focus, while the pad has to
    // reach the tab row first.
    if (tab_touched || gl.selOptSta == 2) {
      if (!tab_touched && (cnt & kUp)) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selOptSta = 0;
      } else if (!tab_touched && (cnt & kDown)) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selOptSta = 1;
        gl.selEqu = kFirstPlace;
      } else if (tab_touched || (cnt & (kLeft | kRight))) {
        g.device.snd_req_sub(kSeCursor, 1);
        // The magic page goes on top, showing the same member.
        gl.skill_equ_flg = 1;
        gl.sub_cock_draw_cancel_flg = 0;
        g.menu.menu_skill_init(gl);
        return;
      }
    } else if (gl.selOptSta == 0 || member_touched) {
      // A portrait tap has already moved the focus to the slots. Catching it here keeps the slot
      // branch from also using this frame's pad input.
      if (!member_touched) {
        // Adding members - 1 avoids a negative remainder: with 4 members, position 0 becomes (0 +
        // 3) % 4 = 3.
        if (trg & kLeft) gl.show_chr = static_cast<int8_t>((gl.show_chr + members - 1) % members);
        else if (trg & kRight) gl.show_chr = static_cast<int8_t>((gl.show_chr + 1) % members);
        else if (trg & kUp) {
          g.device.snd_req_sub(kSeCursor, 1);
          gl.selOptSta = 1;
          gl.selEqu = kLastPlace;
        } else if (trg & kDown) {
          g.device.snd_req_sub(kSeCursor, 1);
          gl.selOptSta = 2;
          gl.selEqu = 0;
        }
      }
    } else if (gl.selOptSta == 1) {
      if (decided || (trg & kDecide)) {
        decide_slot(gl);
      } else if (cnt & kUp) {
        g.device.snd_req_sub(kSeCursor, 1);
        // The rows form a ring: up from the first slot leads to the tabs, then the portraits, then
        // the last slot. Down runs the other way.
        if (gl.selEqu <= kFirstPlace) {
          gl.selOptSta = 2;
          gl.selEqu = kLastPlace;
        } else {
          --gl.selEqu;
        }
      } else if (cnt & kDown) {
        g.device.snd_req_sub(kSeCursor, 1);
        if (gl.selEqu >= kLastPlace) {
          gl.selOptSta = 0;
          gl.selEqu = kFirstPlace;
        } else {
          ++gl.selEqu;
        }
      }
    }
  }
  // the member change
  if (gl.show_chr != before) {
    g.device.snd_req_sub(kSeCursor, 1);
    // show_chr already names the new member, so the one to release is looked up through the
    // position saved before the input.
    const int prev = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp(before, 0, 5))];
    release_model(gl, prev);
    if (chr(gl) >= 0) g.menu.skill_soubi_chk(gl, chr(gl));
    // Each change restarts the delay, so flipping quickly through the members loads only the last
    // one. The countdown below still runs in this frame, taking 5 to 4.
    gl.genCnt = kModelDelay;
    take_worn(gl, chr(gl));
  }
  // the model countdown
  if (gl.genCnt != 0 && --gl.genCnt == 0) {
    const int c = chr(gl);
    take_worn(gl, c);
    if (c >= 0) {
      Render& r = g.render;
      // A kept battle model is reused instead of loaded; SetTexture runs in both cases.
      if ((btl_model_load_flg >> c & 1) == 0)
        r.soubi_chr_img_get(gl, c, kPreviewScale, kPreviewScale, kPreviewScale, gl.equ_wep, gl.equ_amr, -1, gl.equ_hed);
      r.SetTexture(gl, c);
    }
  }
}

// ----------------------------------------------------------------- return

void SkillEquipScreen::leave(GameLib& gl) {
  // Each call undoes one level: the dialog, then the list, then the screen itself. Closing the
  // notice does not take back a purchase.
  if (gl.mnuFlg & kDialogBits) {
    gl.mnuFlg &= ~kDialogBits;
    gl.selAsk = gl.selOdr = 0;
    return;
  }
  if (gl.selUse == 1) {
    gl.selUse = 0;
    if (gl.selEqu == kFirstPlace) take_worn(gl, chr(gl));
    return;
  }
  Render& r = g.render;
  gl.sftKeyChg2 = 0;
  gl.selUse = 0;
  gl.genCnt = 0;
  r.image_delete(gl, 4);
  gl.sub_cock_draw_cancel_flg = 0;
  // Has to come before btl_model_load_flg is cleared, since the flag decides how the model is let
  // go.
  release_model(gl, chr(gl));
  gl.menu_title = lang(g.japan, "MENU", "Menu");
  gl.show_chr_sel = 0;
  g.menu.main_menu_cursor(gl);
  // enter passed the kept models the preview scale; here those of characters 0 to 3 get the battle
  // scale back while their bits are still known.
  for (int c = 0; c < 4; ++c)
    if (btl_model_load_flg >> c & 1) r.M_postScale(c, kBattleScale, kBattleScale, kBattleScale);
  btl_model_load_flg = btl_model_del_flg = 0;
  g.menu.kill_menu();
}

// ---------------------------------------------------------------- drawing

void SkillEquipScreen::describe(GameLib& gl, int item, int y0) {
  Render& r = g.render;
  Pen pen{r, gl};
  for (int k = 0; k < 2; ++k) {
    // line_buf_ is overwritten for each line, so it has to be drawn before the next one is
    // fetched.
    r.get_pname_chg(gl, ItemTables::item_setumei(item, k, g.japan), line_buf_);
    pen.text(line_buf_, 480, y0 + 32 * k, 24, kWhite, true);
  }
}

void SkillEquipScreen::draw(GameLib& gl) {
  if (gl.skill_equ_flg == 1) return;
  Render& r = g.render;
  Menu& m = g.menu;
  Pen pen{r, gl};
  const int c = chr(gl);
  const bool dlg = (gl.mnuFlg & kDialogBits) != 0;
  const bool pad = gl.sys_save[sys::kPadCursorShown] != 0;
  m.draw_menu_back(gl);
  // the model, behind the panels
  if (gl.genCnt == 0 && c >= 0 && r.cobj(c)) {
    draw_model_preview(r, r.cobj(c), r._cam, r._rot, r.field_of_view);
  }
  r.window_draw(gl, 10, 96, 938, 78, 4, 1, 100);
  // tabs
  r.window_draw(gl, 388, 14, 80, 80, 256, 11, 100);
  const int tab_bright = pad && gl.selOptSta == 2 ? r.icade_col_par_get() : 100;
  r.draw_ptn_sub2(gl, 85, 394, 20, 100, 100, 0, 100, tab_bright, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2(gl, 271, 498, 20, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  if (!dlg && gl.dialogFlg == 0) g.device.sys_key_req(29, 498, 20, 68, 68, 1, 2);
  // portraits
  const int n = gl.player_max;
  for (int p = 0; p < n && p < 5; ++p) {
    // The row stays centred on x = 557 for up to five members: one portrait starts at 512, four at
    // 308, 444, 580 and 716, each 90 wide.
    const int x = 580 + 136 * p - 68 * n, y = 559;
    const bool shown = p == gl.show_chr;
    const int grey = shown && gl.selOptSta == 0 && pad ? 2 : 0;
    r.menu_bup_draw_sub(gl, x, y, gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)], 3, 0, grey, 0, -1);
    g.device.sys_key_req(24 + p, x, y, 90, 66, 1, 2);
    if (shown) r.window_draw(gl, x, y, 90, 66, 256, 11, 100);
  }
  if (gl.selUse == 1) draw_list(gl);
  else draw_slots(gl);
  if (gl.genCnt > 0) pen.text("Now Loading...", 248, 377, 24, kWhite, true);
  // points
  r.window_draw(gl, 733, 0, 227, 60, 1, 2, 100);
  r.draw_ptn_sub(gl, 264, 755, 14, 100, 100, 0);
  r.set_font_type2(24);
  r.__setColor(gl, kWhite);
  r.draw_kazu_str_sub(gl, g.core.sint_get(gl, gl.kakin_hensu, 0), 1, 918, 16, 1, 8, 19);
  // Drawn last so that its dimming covers the whole page.
  if (dlg) draw_dialog(gl);
}

void SkillEquipScreen::draw_slots(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const int c = chr(gl);
  // Under a dialog or message the slots register no touch areas.
  const bool keys = (gl.mnuFlg & kDialogBits) == 0 && gl.dialogFlg == 0;
  for (int k = 0; k < 6; ++k) {
    const int place = k + kFirstPlace;
    const int y = 209 + 62 * k;
    const int state = gl.shop_item_list[static_cast<size_t>(k)];
    const bool chosen = gl.selEqu == place && gl.selOptSta == 1;
    const int alpha = state == 1 ? 50 : 100;
    r.window_draw(gl, 496, y - 27, 382, 54, chosen ? 16400 : 16, chosen ? 4 : 0, alpha);
    const int32_t col = state == 1 ? kGrey : chosen ? kYellow : kWhite;
    if (keys) g.device.sys_key_req(14 + k, 496, y - 27, 382, 54, 1, 2);
    const int item = place_item(gl, place, c);
    // Numbers below 100, including the -1 of place_item, count as an empty place, and the slot's
    // state then picks the text.
    if (item >= 100) {
      const int icon = m.get_item_icon(item);
      if (icon >= 0) r.draw_ptn_sub(gl, icon, 514, y - 18, 60, 60, 0);
      pen.text(ItemTables::item_name(item, ja), 560, y - 13, 24, col, false);
      pen.text(lang(ja, "ＥＮ", "EN"), 785, y - 18, 16, col, false);
      const int s = item - kFirstSkillItem;
      // Item 360 gives skill 2. Items that fall outside the skill table keep their name but show
      // no cost.
      if (s >= 0 && s < static_cast<int>(BattleDataTables::skill_data_tbl.size())) {
        const int cost = g.party.ace_shouhi_sp_get(gl, gl.show_chr, BattleDataTables::skill_data_tbl[static_cast<size_t>(s)][0], s);
        r.__setColor(gl, col);
        r.draw_kazu_str_sub(gl, cost, 1, 844, y, 1, 8, 15);
      }
      r.set_font_type2(24);
    } else if (state == 0) {
      pen.text(lang(ja, "未装備", "Not equipped"), 548, y - 11, 24, col, false);
    } else if (state == 2) {
      // Built in the kept buffer: the rows are drawn every frame.
      line_buf_.assign(ja ? "" : "Release with ");
      line_buf_ += ja ? m.get_str_large_numL(gl, Menu::kSlotPrice, 0) : std::to_string(Menu::kSlotPrice);
      line_buf_ += ja ? "Ｐで開放" : "P.";
      pen.text(line_buf_, 687, y - 13, 24, col, true);
      // The text is centred on 687, so its left edge is 687 - w / 2 and the icon starts 30 to the
      // left of that.
      const int w = r.get_str_width(line_buf_);
      r.draw_ptn_sub(gl, 264, 657 - w / 2, y - 15, 100, 100, 0);
    } else {
      const int lv = Menu::kSlotLevel[k];
      line_buf_.assign(ja ? "Ｌｖ．" : "Release at level ");
      line_buf_ += ja ? m.get_str_large_numL(gl, lv, 0) : std::to_string(lv);
      line_buf_ += ja ? "で開放" : ".";
      pen.text(line_buf_, 687, y - 13, 24, col, true);
    }
  }
  // The lower bound on selEqu keeps the index below from going negative.
  if (gl.selOptSta == 1 && gl.selEqu >= kFirstPlace) {
    const int item = place_item(gl, gl.selEqu, c);
    const int state = gl.shop_item_list[static_cast<size_t>(gl.selEqu - kFirstPlace)];
    if (item >= 100) describe(gl, item, 106);
    else
      pen.text(state == 0 ? lang(ja, "何も装備されていません。", "Nothing equipped.") : lang(ja, "開放されていません。", "Not released."),
               480, 122, 24, kWhite, true);
  }
}

void SkillEquipScreen::draw_list(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const int n = gl.have_item_list_max;
  for (int k = 0; k < kListRows && gl.itemIdxSta + k < n; ++k) {
    const int i = gl.itemIdxSta + k;
    const int y = 182 + 62 * k;
    const bool cur = i == gl.itemIdx;
    r.window_draw(gl, 496, y, 382, 54, cur ? 16400 : 16, cur ? 4 : 0, 100);
    g.device.sys_key_req(14 + k, 496, y, 382, 54, 1, 2);
    const int item = gl.have_item_list[static_cast<size_t>(i)];
    // The remove row is no real item, so it is handled before the icon, name and count lookups.
    if (item == 9999) {
      pen.text(lang(ja, "外す", "Remove"), 548, y + 14, 24, cur ? kYellow : kWhite, false);
      continue;
    }
    const int icon = m.get_item_icon(item);
    if (icon >= 0) r.draw_ptn_sub(gl, icon, 514, y + 9, 60, 60, 0);
    pen.text(ItemTables::item_name(item, ja), 560, y + 14, 24, cur ? kYellow : kWhite, false);
    r.__setColor(gl, kWhite);
    r.draw_kazu_str_sub(gl, g.party.get_have_item_num(gl, item, 0, 0), 1, 860, y + 14, 1, 8, 15);
  }
  // Sizes are in pixels at 62 per row: 10 entries scrolled by 2 give a length of 620, a visible
  // part of 372 and an offset of 124.
  if (n > kListRows) m.draw_item_bar_analog(gl, 910, 238, 280, n * 62, kListRows * 62, gl.itemIdxSta * 62);
  if (n > 0) {
    const int item = gl.have_item_list[static_cast<size_t>(std::clamp<int>(gl.itemIdx, 0, n - 1))];
    if (item == 9999) pen.text(lang(ja, "装備を外します。", "Remove equipment"), 480, 122, 24, kWhite, true);
    else describe(gl, item, 106);
  }
}

void SkillEquipScreen::draw_dialog(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  Pen pen{r, gl};
  const bool ja = g.japan;
  r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
  if (gl.selAsk == 2) {
    r.window_draw(gl, 8, 205, 944, 230, 1, 5, 100);
    if (slot_not_stored_) pen.text(menu_notice_content::kSlotNotStored.in(ja), 480, 307, 24, kWhite, true);
    else pen.text(lang(ja, "装備枠を開放しました。", "Equipment slot released."), 480, 307, 24, kWhite, true);
    // The mark moves down one pixel every 4 ticks, from 355 to 359, then jumps back.
    r.draw_ptn_sub(gl, 204, 902, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
    const Core& c = g.core;
    // Area 23 covers the whole screen, offsets included, so a tap anywhere closes the notice.
    // During the question the same number stands for answer 1.
    g.device.sys_key_req(23, -c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, 1, 2);
  } else {
    const std::string_view q[2] = {MenuTextTables::menu_sel_str(ja, 55, 0), MenuTextTables::menu_sel_str(ja, 55, 1)};
    m.sel_window_draw_sub(gl, 8, 205, q, MenuTextTables::menu_sel_ans(ja, 55), {}, 2, gl.selOdr, 22, 1, 1, 0);
  }
  gl.clrDrw |= kAskBit;
}
