/*
 * Lists the learned magic of the shown party member and starts a cast from it. build fills the
 * item list in gl; frame moves the focus between tab row, list and member row through gl.selSys
 * and passes a chosen spell to cast, which prepares the target choice and flags it in mnuFlg. The
 * page is stacked on the skill equipment screen, and skill_equ_flg tells leave whether that screen
 * closes too. List, cursor and page start are shared fields of gl, so a change of member has to
 * rebuild and reset them together.
 */
#include "screens/magic_screen.h"

#include <algorithm>
#include <cstdint>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "screens/paged_list.h"
#include "menu/screen_text.h"
#include "party/party.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

// Key numbers here reach 33, so the shift is done in 64 bits.
constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400;
// Up, Down, Right, Left and Decide together: while one of them is held, taps are not read.
constexpr int64_t kHeldBlocksTaps = 0x4C9;
constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kKeyRow0 = 20, kKeyMember0 = 28, kKeySkillEquipTab = 33;
constexpr int kSkillUseBit = mnuf::kSkillUse;
constexpr int kLearnedMagic = 2;   // the list of every learned magic, usable here or not
constexpr int kTargetOne = 0;      // target code of a spell on one member
constexpr int32_t kUnfit = 0x48400;  // status bits that keep a member from casting
constexpr int kEnergyIcon = 263;

using screen_text::lang;

}  // namespace

// show_chr is a place in the party order, not a member number. hand_back and cast check the result
// for a negative value before using it.
int MagicScreen::chr(const GameLib& gl) const {
  return gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp<int>(gl.show_chr, 0, 5))];
}

void MagicScreen::build(GameLib& gl) { g.party.use_skill_list_set(gl, 0, chr(gl), kLearnedMagic); }

void MagicScreen::tab_cursor(GameLib& gl) {
  g.menu.sel_ctrl_sub_init(gl, 1, gl.selGrp < gl.use_zoku_max ? gl.selGrp : 0, gl.use_zoku_max, 1, 0);
}

// The list has two columns, so the left cell of the last visible pair has an even offset: with the
// page at 0, a last visible entry of 4 or 5 gives 4. Needs a list that is not empty.
int MagicScreen::lowest_left(const GameLib& gl) const {
  const int n = gl.have_item_list_max;
  return gl.itemIdxSta + 2 * ((std::min(n - 1, gl.itemIdxSta + kPage - 1) - gl.itemIdxSta) / 2);
}

// ---------------------------------------------------------------- opening

void MagicScreen::enter(GameLib& gl) {
  gl.selPos = 0;
  gl.selSys = kTabRow;
  gl.itemIdx = gl.itemIdxSta = 0;
  gl.selGrp = 0;
  gl.sftKeyChg2 = 0;
  gl.use_zoku_max = 1;
  build(gl);
  gl.menu_title = lang(g.japan, "魔法", "Magic");
  g.menu.menu_flick_init(gl);
  g.menu.page_window_touch_init();
  // Opened by Left or Right the focus stays on the tab row; by a tap it
  // goes into the list.
  if ((gl.joyTrg & (kLeft | kRight)) == 0 && gl.have_item_list_max > 0) gl.selSys = kList;
  tab_cursor(gl);
}

// ------------------------------------------------------------------ input

void MagicScreen::hand_back(GameLib& gl, int focus) {
  // The 2 keeps leave() from closing the skill equipment screen too, which it does for 1.
  gl.skill_equ_flg = 2;
  leave(gl);
  gl.selOptSta = static_cast<int8_t>(focus);
  const int c = chr(gl);
  if (c >= 0) g.menu.skill_soubi_chk(gl, c);
}

// show_chr already names the new member here, so the old one comes in as prev_chr to have its
// model released. The cursor and page start go back to 0 because they belong to the old member's
// list.
void MagicScreen::member_changed(GameLib& gl, int prev_chr, bool by_tap) {
  g.device.snd_req_sub(kSeCursor, 1);
  build(gl);
  gl.selPos = 0;
  gl.itemIdx = gl.itemIdxSta = 0;
  gl.selGrp = 0;
  gl.sftKeyChg2 = 0;
  gl.menu_title = lang(g.japan, "SKILL", "Skill");
  g.menu.menu_flick_init(gl);
  g.menu.page_window_touch_init();
  tab_cursor(gl);
  // A tap moves on into the list, or to the tab row if the list is empty; Left and Right keep the
  // focus on the member row.
  if (by_tap) gl.selSys = gl.have_item_list_max > 0 ? kList : kTabRow;
  // The skill equipment screen shows the new member's model once the
  // player is back there.
  g.screens.skill_soubi.release_model(gl, prev_chr);
  gl.genCnt = SkillEquipScreen::kModelDelay;
}

void MagicScreen::cast(GameLib& gl) {
  const int c = chr(gl);
  const int n = gl.have_item_list_max;
  if (c < 0 || n <= 0) return;
  Party& p = g.party;
  const int32_t status = gl.scr_hensu[static_cast<size_t>(hensu::kStatus + std::clamp(c, 0, 7))];
  if (p.chr_para_get(gl, c, 6) < 1 || (status & kUnfit) != 0) {
    gl.dialogFlg = 2;
    g.menu.dialog(gl, lang(g.japan, "使用できる状態ではありません！", "Not in a usable state!"));
    return;
  }
  const int s = gl.have_item_list[static_cast<size_t>(std::clamp<int>(gl.itemIdx, 0, n - 1))];
  // Not castable here, or dearer than the pool: refused without a sound
  // (the row is drawn dimmed).
  if (g.menu.skill_use_chk(gl, c, s, p.get_chr_sp(gl, c), 0) != 0) return;
  g.device.snd_req_sub(kSeDecide, 1);
  gl.joy_wait = 3;
  // A spell on one member gets a cursor over the party's members; other target codes get one over
  // two choices.
  if (BattleDataTables::skill_data_tbl[static_cast<size_t>(s)][3] == kTargetOne) {
    gl.item_use_mode = 5;
    g.menu.sel_ctrl_sub_init(gl, 1, 0, gl.player_max, 1, 1);
  } else {
    gl.item_use_mode = 6;
    g.menu.sel_ctrl_sub_init(gl, 1, 0, 2, 1, 0);
  }
  gl.selUse = 0;
  gl.use_item_num = static_cast<int16_t>(s);
  gl.use_item_chr = static_cast<int16_t>(c);
  gl.sftKeyChg2 = 0;
  gl.mnuFlg |= kSkillUseBit;
  gl.show_chr_sel = 0;
  gl.not_flip_cnt = 1;
  gl.use_item_wait_cnt = 0;
  gl.sub_cock_draw_cancel_flg = 1;
}

void MagicScreen::frame(GameLib& gl) {
  if (gl.dialogFlg != 0) return;
  Menu& m = g.menu;
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const int members = std::max<int>(gl.player_max, 1);
  // The place and the member are both kept from before the taps, which may change show_chr, so
  // that a change can be noticed and the old model released.
  const int prev = gl.show_chr;
  const int prev_chr = chr(gl);
  bool decide = false, by_member_key = false;
  // 2. taps
  if ((cnt & kHeldBlocksTaps) == 0 && gl.menu_pos_add_x == 0 && gl.menu_pos_spd_x == 0) {
    for (int k = 0; k < kPage; ++k) {
      const int row = gl.itemIdxSta + k;
      if (!(trg & key_bit(kKeyRow0 + k)) || row >= gl.have_item_list_max) continue;
      // The first tap on a row moves the cursor to it; a tap on the row already under the cursor
      // counts as Decide.
      if (row == gl.itemIdx) {
        decide = true;
      } else {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.itemIdx = row;
      }
      gl.selSys = kList;
      break;
    }
    for (int p = 0; p < std::min(members, 5); ++p) {
      if (!(trg & key_bit(kKeyMember0 + p)) || p == gl.show_chr) continue;
      gl.show_chr = static_cast<int8_t>(p);
      by_member_key = true;
      gl.selSys = kList;
      break;
    }
    if ((trg & key_bit(kKeySkillEquipTab)) && gl.skill_equ_flg != 0) {
      hand_back(gl, 1);
      return;
    }
  }
  // The tab and member rows are skipped during a slide, so a slide in progress still reaches its
  // step at the end of the function.
  const bool sliding = gl.menu_pos_spd_x != 0;
  const int n = gl.have_item_list_max;
  // 3. the tab row
  if (gl.selSys == kTabRow && !sliding && !by_member_key) {
    if (cnt & (kLeft | kRight)) {
      hand_back(gl, 2);
      return;
    }
    if (trg & kDown) {
      g.device.snd_req_sub(kSeCursor, 1);
      if (n > 0) gl.selSys = kList, gl.itemIdx = gl.itemIdxSta;
      else gl.selSys = kMemberRow;
    } else if (trg & kUp) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.selSys = kMemberRow;
    }
    return;
  }
  // 4. the member row
  if ((gl.selSys == kMemberRow || by_member_key) && !sliding) {
    if (!by_member_key) {
      if (trg & kLeft) {
        // Adding members - 1 keeps the remainder from going negative: with four members, place 0
        // steps to 3.
        gl.show_chr = static_cast<int8_t>((gl.show_chr + members - 1) % members);
      } else if (trg & kRight) {
        gl.show_chr = static_cast<int8_t>((gl.show_chr + 1) % members);
      } else if (trg & kUp) {
        g.device.snd_req_sub(kSeCursor, 1);
        if (n > 0) gl.selSys = kList, gl.itemIdx = lowest_left(gl);
        else gl.selSys = kTabRow;
      } else if (trg & kDown) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selSys = kTabRow;
      }
    }
    if (gl.show_chr != prev) member_changed(gl, prev_chr, by_member_key);
    return;
  }
  // 5.-7. the list: page turns, decide, the cursor
  if (paged_list::turn(g, gl, gl.itemIdxSta, kPage, n, 184, 28, 36)) {
    if ((decide || (trg & kDecide)) && n > 0) {
      cast(gl);
    } else if (n > 0) {
      // Up or Down held with cursor, page start and slide speed all unchanged means the cursor had
      // nowhere to go, so the focus leaves the list.
      const int csr = gl.itemIdx, sta = gl.itemIdxSta, spd = gl.menu_pos_spd_x;
      m.item_csr_ctrl3(gl, kPage / 2, n, 2, gl.itemIdx, gl.itemIdxSta);
      if (csr == gl.itemIdx && sta == gl.itemIdxSta && spd == gl.menu_pos_spd_x && (cnt & (kUp | kDown))) {
        g.device.snd_req_sub(kSeCursor, 1);
        gl.selSys = (cnt & kUp) ? kTabRow : kMemberRow;
      }
    } else if (cnt & (kUp | kDown)) {
      g.device.snd_req_sub(kSeCursor, 1);
      gl.selSys = (cnt & kUp) ? kTabRow : kMemberRow;
    }
  }
  // 8. the slide step
  m.item_csr_flick_finish(gl, gl.itemIdx, gl.itemIdxSta, kPage, n);
  if (gl.itemIdx < 0) gl.itemIdx = 0;
}

// ----------------------------------------------------------------- return

void MagicScreen::leave(GameLib& gl) {
  // Kept before the flag is cleared, for the test at the end. This screen is closed before the one
  // under it.
  const int was = gl.skill_equ_flg;
  gl.selSys = 0;
  gl.sftKeyChg2 = 0;
  gl.sub_cock_draw_cancel_flg = 1;
  gl.skill_equ_flg = 0;
  g.menu.kill_menu();
  // Back on this tab leaves the skill equipment screen as well.
  if (was == 1) g.screens.skill_soubi.leave(gl);
}

// ---------------------------------------------------------------- drawing

void MagicScreen::draw(GameLib& gl) {
  Render& r = g.render;
  g.menu.chr_skill_draw(gl, 0);
  // The energy window is left out while the use step that cast opened is flagged.
  if (gl.mnuFlg & kSkillUseBit) return;
  r.window_draw(gl, 733, 0, 227, 60, 1, 2, 100);
  r.set_font_type2(24);
  gl.shadow_col = 0;
  r.__setColor(gl, 0xFFFFFF);
  r.draw_kazu_str_sub(gl, g.core.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool), 1, 918, 16, 1, 8, 19);
  r.draw_ptn_sub(gl, kEnergyIcon, 755, 14, 100, 100, 0);
}
