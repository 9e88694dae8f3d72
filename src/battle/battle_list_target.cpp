// After a command: the item and skill lists, the choice of a party member
// or a monster as target with the refusals, and the retreat question.
#include <algorithm>

#include "battle/battle.h"
#include "battle/banner_flags.h"
#include "battle/battle_command.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using BD = BattleDataTables;

// kSoft is kBack plus bit 0x200, so it accepts either of two keys where kBack accepts one.
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400, kBack = 0x100, kSoft = 0x300;
// The four directions and decide in one mask: 0x1 + 0x8 + 0x40 + 0x80 + 0x400.
constexpr int64_t kCursorKeys = 0x4c9;
constexpr int32_t kOutOrHidden = 0x1080000;
constexpr int kSndMove = 22, kSndDecide = 23, kSndItem = 31;
// Monster-cell buttons of the two layouts and the cells they name.
constexpr int kCellKeys[2][6] = {{19, 20, 22, 23, 25, 26}, {28, 29, 31, 32, 34, 35}};
// Cells are numbered row by row, three to a row. The buttons name the first two of each row, so
// key 23, fourth in its layout, is cell 4. Cells 2, 5 and 8 have no button and are reached with
// the cursor keys.
constexpr int kCellOf[6] = {0, 1, 3, 4, 6, 7};

// The shift is done in 64 bits because the second layout uses keys up to 35, beyond the width of
// an int.
int64_t bit(int k) { return int64_t{1} << k; }

}  // namespace

// ---- phases 8 and 9

void BattleCommand::btl_list_pha(GameLib& gl) {
  // Runs one frame of an open list. A soft key leaves it and puts back the state of the command
  // menu; otherwise the menu code handles the input and reports a choice by changing btl_pha to
  // one of the target phases.
  Battle& b = g.battle;
  const int a = gl.bs().btl_act_que_tbl[0];
  gl.bs().btl_auto_chg_flg = false;
  gl.sftKeyChg2 = 0;
  gl.cptDrw |= cpt::kBattleList;
  if (gl.menu_act_time != 0) return;
  // While menu_pos_spd_x is not zero a soft key does not close the list, and the frame goes on to
  // the list's own control.
  if ((gl.joyTrg & kSoft) != 0 && gl.menu_pos_spd_x == 0) {
    g.device.snd_req_sub(kSndDecide, 1);
    b.ret_btl_pha_pop(gl);
    gl.sftKeyChg = gl.sftKeyChg2 = 0;
    // The command menu is set up again only once no return phase is left on the stack.
    if (gl.bs().ret_btl_pha_idx == 0) g.menu.sel_ctrl_sub_init(gl, 0, gl.bs().selBtlBk, 4, 1, 1);
    gl.bs().skillIdxSta = 0;
    if (bslot::ok(a)) at(gl.bs().btl_chr_flg, a) &= ~(bcf::kSkillPending | bcf::kUsingItem);
    gl.item_show_mode = 0;
    gl.bs().ply_stat_draw_flg = 1;
    gl.selSys = 0;
    gl.cptDrw &= ~cpt::kBattleList;
    gl.not_flip_cnt = 2;
    // Undoes the scrolling done in the list, so the item cursor is back where it was kept.
    gl.itemIdx = gl.bs().itemIdxKeep;
    gl.itemIdxSta = gl.bs().itemIdxStaKeep;
    return;
  }
  // Kept because the menu call below may replace btl_pha, and the code after it still needs to
  // know which list was open.
  const int before = gl.bs().btl_pha;
  if (before == bpha::kItemList) g.menu.menu_item_ctrl(gl);
  else g.menu.menu_skill_ctrl(gl);
  if (gl.bs().btl_pha == bpha::kTargetAlly || gl.bs().btl_pha == bpha::kTargetEnemy) {
    gl.not_flip_cnt = 2;
    gl.cptDrw &= ~cpt::kBattleList;
    if (gl.bs().btl_pha == bpha::kTargetEnemy) gl.bs().tag_area_draw_wait = 10;
    // Only a choice from the skill list, with a number up to 150 and the skill command active, has
    // its position remembered for the member.
    if (before == bpha::kSkillList && gl.bs().skillIdxSta <= 150 && gl.ss().selBtl == 2)
      g.party.skl_pos_dat_set(gl, a, gl.bs().skillIdxSta, 0);
  }
}

// ---- phases 6 and 7

void BattleCommand::target_cancel(GameLib& gl, int a) {
  Battle& b = g.battle;
  // Read before ret_btl_pha_pop, which can change the phase; the flags and cursors restored below
  // depend on which side was being chosen.
  const bool ally = gl.bs().btl_pha == bpha::kTargetAlly;
  g.device.snd_req_sub(kSndDecide, 1);
  b.ret_btl_pha_pop(gl);
  if (gl.bs().ret_btl_pha_idx == 0) g.menu.sel_ctrl_sub_init(gl, 0, gl.bs().selBtlBk, 4, 1, 1);
  gl.selUse = 0;
  gl.bs().skillIdxSta = 0;
  // Only the bits tied to this choice are dropped: the pending skill on both sides, the item in
  // use on the ally side and the attack on the monster side.
  if (bslot::ok(a)) at(gl.bs().btl_chr_flg, a) &= ally ? ~(bcf::kSkillPending | bcf::kUsingItem) : ~(bcf::kAttacking | bcf::kSkillPending);
  gl.bs().btl_tag_set_tbl[0] = -1;
  gl.bs().semi_auto_flg = false;
  b.btl_chr_icade_reset(gl);
  if (ally) {
    b.btl_cha_alpha_reset(gl, 1);
    gl.bs().moji_time = 0;
    gl.itemIdx = gl.bs().itemIdxKeep;
  } else {
    gl.bs().tap_key_select = false;
  }
  gl.not_flip_cnt = 2;
}

// The range code and the choice's needs for the command being chosen.
namespace {
// What the target rules need to know about the command, in one form for items and skills. Fields
// that do not apply stay 0, so an item has no kind or effect and a skill no item_kind.
struct Choice {
  bool item;
  int range, kind, effect, rule, item_kind;
};
Choice choice_of(const BattlePart& p, GameLib& gl) {
  Choice c{};
  c.item = gl.ss().selBtl == 1;
  if (c.item) {
    // An index outside the held items gives -1, which then yields range 0 instead of reading past
    // the effect rows.
    const int no = gl.itemIdx >= 0 && gl.itemIdx < gl.have_item_list_max ? at(gl.have_item_list, gl.itemIdx) : -1;
    const auto& eff = ItemTables::item_effect_no_tbl;
    c.range = no >= 0 && no < static_cast<int>(eff.size()) && eff[static_cast<size_t>(no)].size() > 1 ? eff[static_cast<size_t>(no)][1] : 0;
    c.item_kind = ItemTables::item_dat(no, 2, -1);
    c.rule = 0;
  } else {
    const int s = gl.bs().skillIdxSta;
    c.range = p.skill_col(s, BD::SKL_TARGET);
    c.kind = p.skill_col(s, BD::SKL_KIND);
    c.effect = p.skill_col(s, BD::SKL_EFFECT1);
    c.rule = p.skill_col(s, BD::SKL_PARAM1);
  }
  return c;
}
// Choices that need no pointing. btl_target_pha replaces the target with the acting member for
// them, and the ally cursor ignores the direction keys. An item's rule is always 0, so the -2 test
// concerns skills alone.
bool no_cursor(const Choice& c) {
  return c.item ? (c.range == 2 || c.range == 12) : (c.rule == -2 || c.range == 2 || c.range == 12);
}
// On the monster side these ranges accept only targets that pass btl_atk_chk, both for taps and
// for the cursor.
bool single(const Choice& c) { return c.range == 1 || c.range == 5; }
// Lets the ally cursor stop on a member with no HP, which it otherwise skips.
bool may_revive(const Choice& c) {
  return c.item ? (c.item_kind == 33 || c.item_kind == 34 || c.item_kind == 45 || c.item_kind == 79)
                : (c.effect == 22 || c.effect == 92);
}
}  // namespace

bool BattleCommand::target_refused(GameLib& gl, int a, int target) {
  Battle& b = g.battle;
  const Choice c = choice_of(*this, gl);
  const bool ally = gl.bs().btl_pha == bpha::kTargetAlly;
  // A non-zero mask limits the choice to the combatants whose bits are set: 0x5 allows 0 and 2.
  // The bound of 31 keeps the shift inside a positive int.
  if (gl.ss().btl_menu_sel_chr != 0 && target >= 0 && target < 31 && (gl.ss().btl_menu_sel_chr & (1 << target)) == 0) {
    refuse(gl, "今は選択出来ません", "Can't be selected now.");
    return true;
  }
  // The remaining refusals concern skills aimed at the party. Items, plain attacks and monster
  // targets pass from here on.
  if (!ally || c.item || gl.ss().selBtl != 2) return false;
  const int living = b.living_chr_get(gl, 0);
  if (target == a) {
    // Effects 84 and 36 are refused on oneself for range 0 or when no other member lives; 39 and
    // 166 are refused on oneself regardless, and 42 only with rule -1.
    const bool self_banned = c.effect == 39 || c.effect == 166 ||
                             ((c.effect == 84 || c.effect == 36) && (c.range == 0 || living <= 1)) ||
                             (c.effect == 42 && c.rule == -1);
    if (self_banned) {
      refuse(gl, "自分に使用することは出来ない", "Cannot be used on yourself.");
      return true;
    }
  }
  // Range 12 counts as a group only for kinds 1 and 2. Group skills need at least two living
  // members, except those of kind 11.
  const bool group = c.range == 6 || c.range == 8 || c.range == 11 || c.range == 13 ||
                     ((c.kind == 1 || c.kind == 2) && c.range == 12);
  if (group && c.kind != 11 && living < 2) {
    refuse(gl, "自分のみを対象に出来ません", "Cannot be used just on yourself.");
    return true;
  }
  return false;
}

void BattleCommand::target_decide(GameLib& gl, int a, int target) {
  // Commits the choice. The item is put to use now, while a skill is only noted on the member as
  // pending and the attack is prepared by btl_attack_dat_set. The choice is also stored for
  // semi-auto in each case.
  Battle& b = g.battle;
  const bool ally = gl.bs().btl_pha == bpha::kTargetAlly;
  gl.bs().btl_auto_chg_flg = false;
  gl.bs().semi_auto_flg = false;
  gl.joy_wait = 2;
  gl.bs().btl_damage_point = 0;
  gl.sftKeyChg = 0;
  gl.bs().b_menu_act_time = gl.bs().b_menu_act_time_now = 0;
  const int c = bslot::chr_of(gl, a);
  switch (gl.ss().selBtl) {
    case 1: {
      gl.sftKeyChg2 = 0;
      gl.bs().Attack_Target = static_cast<int16_t>(target);
      // A confused member may have the target replaced. The target list is then rebuilt around the
      // new one before the item's data is set.
      if ((at(gl.bs().btl_chr_stat, a) & bst::kConfusion) != 0) {
        target = b.konran_skl_tag_chk(gl, a, target, 0);
        b.btl_target_reset(gl);
        b.btl_target_set(gl, target);
      }
      const int no = gl.itemIdx >= 0 && gl.itemIdx < gl.have_item_list_max ? at(gl.have_item_list, gl.itemIdx) : -1;
      b.btl_item_use_dat_set(gl, gl.itemIdx, ItemTables::item_dat(no, 2, -1) != 35 ? 1 : 0, target);
      g.party.semi_auto_dat_set(gl, a, 1, no);
      g.device.snd_req_sub(kSndItem, 1);
      // The member takes the item out, then uses it: on an ally, or on the monsters.
      if (c >= 0) {
        b.btl_animation_req(gl, c, ally ? 5 : 22, 0.f, 0);
        b.btl_animation_req(gl, c, ally ? 6 : 23, 0.f, 2);
      }
      if (!ally && gl.sys_save[sys::kBattleEffects] == 0) {
        b.set_3d_camera(gl, 0, 0, 0, 0);  // the default preset: without effects the camera stays put
        gl.not_flip_cnt = 2;
      }
      break;
    }
    case 2: {
      const int skill = gl.bs().skillIdxSta;
      at(gl.bs().btl_chr_skill_tag, a) = static_cast<int8_t>(target);
      at(gl.bs().btl_chr_skill, a) = static_cast<int16_t>(skill);
      at(gl.bs().btl_chr_flg, a) |= bcf::kSkillPending;
      gl.bs().btl_pha = bpha::kActionEnd;
      gl.sftKeyChg = gl.sftKeyChg2 = 0;
      g.party.semi_auto_dat_set(gl, a, gl.ss().selBtl, skill);
      if (skill_col(skill, BD::SKL_EFFECT1) == 146) at(gl.bs().btl_chr_flg2, a) |= bcf2::kPendingMark;
      // A preparation value of 10 skips the casting pose and the waiting effect, and asks for no
      // position reset.
      if (skill_col(skill, BD::SKL_PREP) == 10) {
        gl.bs().non_pos_reset_flg = true;
        if (!ally) gl.not_flip_cnt = 4;
      } else if (ally || (at(gl.bs().btl_chr_flg, a) & kOutOrHidden) == 0) {
        b.skill_wait_efe_start(gl, a);
        b.btl_animation_req(gl, c, 4, 0.f, 0);  // the casting pose
      }
      break;
    }
    default:  // the attack, also on an ally
      g.party.semi_auto_dat_set(gl, a, 3, 0);
      b.btl_attack_dat_set(gl);
      // The chosen target is only a proposal: nor_atk_tag_set returns the one the attack will use.
      gl.bs().Attack_Target = static_cast<int16_t>(b.nor_atk_tag_set(gl, a, target));
      break;
  }
  if (ally) gl.bs().nakama_kougeki_flg = true;
  b.btl_chr_icade_reset(gl);
  gl.not_flip_cnt = 2;
  if (b.get_chr_zoku(gl, a, 0) != -1 && soubi_kouka_chk(gl, a, 146) != 0) b.taihou_ply_charge(gl, a, 1);
  gl.bs().btl_keep_sp = g.party.get_btl_chr_sp_write(gl, a);
  (void)c;
}

void BattleCommand::target_cursor(GameLib& gl) {
  Battle& b = g.battle;
  const Choice c = choice_of(*this, gl);
  const int64_t k = gl.joyTrg;
  if (gl.bs().btl_pha == bpha::kTargetAlly) {
    if ((k & (kUp | kLeft | kDown | kRight)) == 0 || no_cursor(c)) return;
    const int step = (k & (kUp | kLeft)) != 0 ? -1 : 1;
    // At least 1, since the wrap below divides by it.
    const int n = std::max<int>(gl.bs().btl_ply_max, 1);
    int s = gl.selUse;
    for (int i = 0; i < 100; ++i) {
      // The extra addition keeps the index positive when stepping back: with four members, 0 goes
      // to -1 and then to 3.
      s = ((s + step) % n + n) % n;
      if (!bslot::ok(s) || (at(gl.bs().btl_chr_flg, s) & kOutOrHidden) != 0) continue;
      if (at(gl.bs().btl_chr_hp, s) < 1 && !may_revive(c)) continue;
      // Ranges 4 and 6 accept only members whose btl_chr_pos is 0.
      if ((c.range == 4 || c.range == 6) && at(gl.bs().btl_chr_pos, s) != 0) continue;
      break;
    }
    if (s != gl.selUse) {
      gl.selUse = s;
      gl.bs().area_check = at(gl.bs().btl_chr_area, s);
      g.device.snd_req_sub(kSndMove, 1);
    }
    return;
  }
  if ((k & (kUp | kLeft | kDown | kRight)) == 0) return;
  const bool lanes = (k & (kLeft | kRight)) != 0;
  const int step = (k & (kUp | kLeft)) != 0 ? -1 : 1;
  // Clamped so that the row and column taken from it stay within the three by three grid.
  int cell = std::clamp(gl.bs().area_check, 0, 8);
  for (int i = 0; i < 100; ++i) {
    int row = cell / 3, col = cell % 3;
    // Left and right wrap within a row, so 2 goes to 0, and up and down wrap within a column, so 1
    // goes up to 7. Unfit cells are passed over, because each try steps on from the last one.
    if (lanes) col = (col + step + 3) % 3;
    else row = (row + step + 3) % 3;
    if (lanes && col == cell % 3) row = (row + 1) % 3;
    cell = row * 3 + col;
    // Monster cells begin at area 5, after the areas below it.
    const int e = b.area_emy_idx_get(gl, 5 + cell);
    // The first test also rejects a negative result for an empty cell, before the index is used to
    // read HP.
    if (e < gl.bs().btl_ply_max || !bslot::ok(e) || at(gl.bs().btl_chr_hp, e) < 1) continue;
    if (gl.ss().selBtl != 1 && gl.ss().selBtl != 2 && b.btl_atk_chk(gl, e) == 0) continue;
    if (single(c) && b.btl_atk_chk(gl, e) == 0) continue;
    // Both values are compared because one monster may answer for several cells: the cell can move
    // on while the monster stays the same.
    if (e - gl.bs().btl_ply_max != gl.selUse || cell != gl.bs().area_check) {
      gl.selUse = e - gl.bs().btl_ply_max;
      gl.bs().area_check = cell;
      g.device.snd_req_sub(kSndMove, 1);
    }
    return;
  }
}

void BattleCommand::btl_target_pha(GameLib& gl) {
  // One frame of the choice, in strict order: a shown refusal, the window's movement, cancel,
  // taps, decide, cursor. Each of the early stages can end the frame, so a key is not acted on
  // twice.
  Battle& b = g.battle;
  const int a = gl.bs().btl_act_que_tbl[0];
  const bool ally = gl.bs().btl_pha == bpha::kTargetAlly;
  gl.bs().btl_auto_chg_flg = false;
  gl.cptDrw |= cpt::kCockpit;
  // 2. a refusal shows until a key or its time ends it
  if ((gl.bs().btl_moji_flg & mojf::kAnyKeyEnds) != 0) {
    if (gl.joyTrg != 0 || gl.bs().btlaniTime <= 0) {
      gl.bs().btlaniTime = 0;
      // The key that dismisses the message is used up here, so it cannot also confirm or cancel.
      gl.joyTrg = 0;
      gl.bs().moji_time = 1;
      b.btl_msg_log_clear(gl);
      gl.not_flip_cnt = 1;
      gl.bs().btl_moji_flg &= ~mojf::kAnyKeyEnds;
    } else {
      --gl.bs().btlaniTime;
    }
    return;
  }
  // 3. the window opening
  if (gl.not_flip_cnt == 0 && gl.bs().b_menu_act_time_now != gl.bs().b_menu_act_time) {
    // The counter moves one step a frame towards its goal. When it was closing and arrives, a back
    // key is added, so the closed window leads straight into the cancel below.
    const bool down = gl.bs().b_menu_act_time_now > gl.bs().b_menu_act_time;
    gl.bs().b_menu_act_time_now = static_cast<uint8_t>(gl.bs().b_menu_act_time_now + (down ? -1 : 1));
    if (down && gl.bs().b_menu_act_time_now == gl.bs().b_menu_act_time) gl.joyTrg |= kBack;
  }
  // Input waits until the menu and the window have come to rest.
  if (gl.menu_act_time != 0 || gl.bs().b_menu_act_time_now != gl.bs().b_menu_act_time) return;
  // 4. cancel
  if ((gl.joyTrg & kBack) != 0) {
    target_cancel(gl, a);
    return;
  }
  const Choice c = choice_of(*this, gl);
  // 5. taps
  bool confirm = false;
  if (ally) {
    if ((gl.joyTrg & (0x1F * KeyWord::_KEY_DIR_0)) != 0) {  // tap keys 0..4, one a member
      int k = 14;
      while (k < 19 && (gl.joyTrg & bit(k)) == 0) ++k;
      const int s = k - 14;
      // A tap key beyond the party's size is ignored. The first tap on a member selects, and a tap
      // on the one already selected confirms if tag_sel_chk agrees.
      if (s < gl.bs().btl_ply_max) {
        if (b.tag_sel_chk(gl, s) == 1 && s == gl.selUse) confirm = true;
        else gl.selUse = s, gl.bs().area_check = at(gl.bs().btl_chr_area, s);
      }
    }
  } else {
    for (const auto& layout : kCellKeys)
      for (int i = 0; i < 6; ++i) {
        if ((gl.joyTrg & bit(layout[i])) == 0) continue;
        const int e = b.area_emy_idx_get(gl, 5 + kCellOf[i]);
        if (e < gl.bs().btl_ply_max || !bslot::ok(e) || at(gl.bs().btl_chr_hp, e) < 1) continue;
        if (single(c) && b.btl_atk_chk(gl, e) == 0) continue;
        // A result of 1 turns the tap into a confirmation; otherwise the tap only moves the
        // selection to that monster and cell.
        if (b.tag_sel_chk(gl, e) == 1) {
          confirm = true;
        } else {
          if (kCellOf[i] != gl.bs().area_check) g.device.snd_req_sub(kSndMove, 1);
          gl.selUse = e - gl.bs().btl_ply_max;
          gl.bs().area_check = kCellOf[i];
        }
      }
  }
  // 6. decide
  bool decide = confirm || (gl.joyTrg & kDecide) != 0;
  if (!ally) {
    // With enemy selection switched off, and no choice by tap under way, the current target is
    // taken without waiting for a key.
    if (gl.sys_save[sys::kEnemySelection] == 0 && !gl.bs().tap_key_select) decide = true;  // the first target at once
    else decide = confirm || ((gl.joyTrg & (KeyWord::_KEY_DIR_SELECT | KeyWord::_KEY_DIR_0 << 16)) != 0 && gl.bs().tag_set_flg);
  }
  if (decide) {
    // selUse counts monsters from 0, while combatant numbers start with the party: with
    // btl_ply_max 5, monster 2 is combatant 7.
    int target = ally ? gl.selUse : gl.selUse + gl.bs().btl_ply_max;
    if (no_cursor(c)) target = a;
    else if (confirm || (gl.joyTrg & kDecide) != 0) g.device.snd_req_sub(kSndDecide, 1);
    // A refused target leaves the phase alone, so the choice goes on afterwards.
    if (!target_refused(gl, a, target)) {
      target_decide(gl, a, target);
      return;
    }
    return;
  }
  // 7. cursor keys
  target_cursor(gl);
}

// ---- phase 49 and 12

void BattleCommand::btl_retreat_pha(GameLib& gl) {
  Battle& b = g.battle;
  Device& d = g.device;
  const int a = gl.bs().btl_act_que_tbl[0];
  // -1 is no answer yet, 0 is stay and 1 is retreat.
  int answer = -1;
  // The two answer keys count only while no direction or decide key is held. If both arrive
  // together, 19 wins and the answer is 1.
  if ((gl.joyCnt & kCursorKeys) == 0 && (gl.joyTrg & (bit(18) | bit(19))) != 0) {
    gl.genFlg = (gl.joyTrg & bit(19)) != 0 ? 1 : 0;
    if (d.touch_mode == 0) d.snd_req_sub(kSndMove, 1);
    answer = gl.genFlg;
  }
  if ((gl.joyTrg & kDecide) != 0) answer = gl.genFlg;
  // Tested before the retreat, so a soft key in the same frame overrides a yes. Staying returns to
  // the command menu at its first entry.
  if (answer == 0 || (gl.joyTrg & kSoft) != 0) {
    d.snd_req_sub(kSndDecide, 1);
    if (g.core.backKeyOnFlg == 0) gl.selSys = 0;
    b.ret_btl_pha_pop(gl);
    gl.sftKeyChg = gl.sftKeyChg2 = 0;
    gl.bs().ply_stat_draw_flg = 1;
    gl.not_flip_cnt = 2;
    gl.bs().btl_com_pha = 1;
    gl.bs().selBtlBk = 0;
    g.menu.sel_ctrl_sub_init(gl, 0, 0, 3, 1, 1);
    return;
  }
  if (answer == 1) {
    d.snd_req_sub(kSndDecide, 1);
    gl.bs().btl_pha = bpha::kEscape;
    g.party.semi_auto_dat_set(gl, a, gl.ss().selBtl, 0);
    return;
  }
  if ((gl.joyTrg & (kLeft | kRight)) != 0) {
    // Swaps the highlighted answer between 0 and 1; nothing is decided until a later key.
    gl.genFlg = static_cast<int8_t>(1 - gl.genFlg);
    d.snd_req_sub(kSndMove, 1);
  }
}
