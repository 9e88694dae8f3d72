// Action end: the commit of the pending rows, deaths, counters, pursuit,
// flick-off and revival.
#include "battle/battle_act_end.h"

#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/damage_queue.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using bslot::at;
bool slot_ok(int i) { return bslot::ok(i); }
using bslot::chr_of;

// A slot with this bit counts as down whatever its HP. The bit lies inside the mask that
// jyogai_set keeps, so a flick-off does not erase it.
constexpr int32_t kRemoved = 0x20000;

bool down(const GameLib& gl, int t) { return at(gl.bs().btl_chr_hp, t) < 1 || (at(gl.bs().btl_chr_flg, t) & kRemoved) != 0; }

}  // namespace

// Copies the slot's current HP into the saved low and high pair of its character. Monster slots,
// and characters outside 0 to 7, are skipped because the saved pairs are indexed by a character
// number in that range.
void BattleActEnd::keep_party_hp(GameLib& gl, int i) {
  const int c = chr_of(gl, i);
  if (i >= gl.bs().btl_ply_max || c < 0 || c >= 8) return;
  g.core.sint_set2(gl, gl.scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c, at(gl.bs().btl_chr_hp, i));
}

void BattleActEnd::nor_atk_flg_reset(GameLib& gl) {
  gl.bs().nor_atk_hit_flg.fill(false);
  gl.bs().nor_atk_cri_flg.fill(false);
}

// A fallen copy of the character does not settle the answer: the scan goes on until a living one
// gives 0. A character who is not in the party at all also yields 1.
int BattleActEnd::chr_death_get(GameLib& gl, int chr) {
  for (int i = 0; i < std::min<int>(gl.bs().btl_ply_max, kBattleSlots); ++i)
    if (at(gl.bs().btl_chr_hp, i) > 0 && chr_of(gl, i) == chr) return 0;
  return 1;
}

// Runs once per committed row, with h and s carried from row to row by btl_act_end. State 0 means
// no candidate yet, 1 a picked one, 2 a furious survivor. A furious survivor replaces a picked
// candidate, but nothing replaces state 2, since each pick needs s at 0.
void BattleActEnd::tuigeki_choice(GameLib& gl, int t, int kind, int amount, int& h, int& s) {
  // Kinds 2, 6 and 22 count whatever their amount, kind 0 from an amount of 1 up. nor_atk_heel_flg
  // lets a row of any kind through, and is cleared at the end so that it serves a single row.
  const bool counts = kind == 2 || kind == 6 || kind == 22 || (kind == 0 && amount >= 1) || gl.bs().nor_atk_heel_flg;
  if (!counts) return;
  const int x = gl.bs().btl_act_que_tbl[0];
  // True when exactly one of the two is in the party. With btl_ply_max at 4, actor 1 against
  // target 5 is opposite; actor 1 against target 2 is not, and passes the next test only while
  // atk_tuigeki_flg is set.
  const bool opposite = (x < gl.bs().btl_ply_max) != (t < gl.bs().btl_ply_max);
  if ((gl.bs().btl_com_dat == bcom::kAttack || (at(gl.bs().btl_chr_flg3, t) & bcf3::kCounterStance) != 0) && (opposite || gl.bs().atk_tuigeki_flg)) {
    const int w = g.battle.atk_hani_chg_soubi_chk(gl, x, -1);
    auto pick = [&](int v) {
      h = v;
      s = 1;
      // btl_tuigeki_chk refuses a pursuit while this bit is set, so a newly picked candidate has
      // to clear it first.
      gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kPursuit);
    };
    if (w == 0) {
      if (s == 0) pick(t);
    } else if (s == 0 && gl.bs().atk_tuigeki_flg) {
      // The felled target was remembered by an earlier commit. It takes precedence over the row in
      // hand, and dropping the flag keeps it from being picked a second time.
      pick(gl.bs().keep_tuigeki_idx);
      gl.bs().atk_tuigeki_flg = false;
    } else if (down(gl, t)) {
      if (s == 0) pick(t);
      // With a nonzero w several targets may fall in one commit. The first becomes the candidate,
      // the last is kept for a later commit, and the list gathers them so that btl_tuigeki_chk can
      // fade them out together.
      gl.bs().keep_tuigeki_idx = static_cast<int8_t>(t);
      // The kept list has 12 places; a thirteenth felled row is not kept.
      if (gl.bs().tuigeki_tag_keep_idx >= 0 && gl.bs().tuigeki_tag_keep_idx < static_cast<int>(gl.bs().tuigeki_tag_keep.size()))
        at(gl.bs().tuigeki_tag_keep, gl.bs().tuigeki_tag_keep_idx++) = static_cast<int16_t>(t);
      gl.bs().atk_tuigeki_flg = true;
    } else if (s != 2 && (gl.bs().other_flg & othf::kCounter) == 0 && (at(gl.bs().btl_chr_stat, t) & (bst::kLazy | bst::kCannotAct | bst::kFury)) == bst::kFury) {
      // The masked comparison above demands kFury with both kLazy and kCannotAct clear, so a
      // furious target that cannot move is passed over. A counter already in progress also rules
      // this branch out.
      gl.bs().Attack_Target = static_cast<int16_t>(t);
      gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kPursuit);
      s = 2;
      h = t;
    }
  }
  gl.bs().nor_atk_heel_flg = false;
}

// Applies the pending rows in table order, then hands at most one candidate to btl_tuigeki_chk. If
// that call starts a counter or a pursuit, the phase is back at kAction and the closing block is
// skipped, so the same action goes on.
void BattleActEnd::btl_act_end(GameLib& gl, int mode) {
  Battle& b = g.battle;
  gl.bs().btl_pha = bpha::kActionEnd;
  // While parts of the combo remain, the rows stay pending and dam_req_idx_max keeps its value.
  // The flag clean-up further down still runs for modes other than 1.
  const bool combo = gl.bs().bcombo_num_idx < gl.bs().bcombo_num_max && gl.bs().bcombo_ply_flg != 0;
  if (!combo) {
    int h = -1, s = 0;
    const bool special = training_no(gl.scr_hensu[hensu::kMessageGameParam]);
    for (int r = 0; r < BattleDamageQueue::kRows; ++r) {
      auto& w = at(gl.bs().req_dam_tbl, r);
      const int t = w[0];
      // An empty row is passed over rather than ending the loop, so a gap cannot hide the rows
      // behind it.
      if (t == -1) continue;
      const int u = w[1], k = w[2];
      const int a = at(gl.bs().req_dam_tbl_num, r);
      if (slot_ok(t)) {
        // HP before this row, not before the action: with two rows on one target, the second sees
        // what the first left. The survival rules below depend on this value.
        const int hp0 = at(gl.bs().btl_chr_hp, t);
        bool death_check = false;
        if (hp0 <= 0 || (at(gl.bs().btl_chr_flg, t) & kRemoved) != 0) {
          // A target already down accepts nothing but an energy loss. death_check stays false, so
          // a second row on the same target cannot run btl_death_set again and count the fall
          // twice.
          if (k == dkind::kEnLoss) b.add_btl_chr_sp(gl, t, a), b.set_btl_chr_sp(gl, t, std::max(b.get_btl_chr_sp(gl, t), 0));
        } else if (k == dkind::kEn || k == 29) {
          b.add_btl_chr_sp(gl, t, a);
          // The inner max keeps the upper bound at 0 or more, because std::clamp requires that its
          // bounds are not reversed.
          b.set_btl_chr_sp(gl, t, std::clamp(b.get_btl_chr_sp(gl, t), 0, std::max(at(gl.bs().btl_chr_sp_max, t), 0)));
          b.set_btl_chr_sp_write(gl, t, b.get_btl_chr_sp(gl, t));
          death_check = true;
        } else if (k == dkind::kEnLoss) {
          // Unlike the branch for kEn, this one has no upper clamp and makes no call for the
          // written copy of the energy.
          b.add_btl_chr_sp(gl, t, a);
          b.set_btl_chr_sp(gl, t, std::max(b.get_btl_chr_sp(gl, t), 0));
        } else if (k == dkind::kShownOnly) {
          death_check = true;
        } else if (k != dkind::kSilent) {
          // The sum is made in 64 bits so that a huge amount cannot overflow before the clamp. HP
          // 300 with -450 gives -150 and is stored as 0; HP 480 of 500 with +100 is stored as 500.
          int64_t hp = int64_t{hp0} + a;
          at(gl.bs().btl_chr_hp, t) = static_cast<int32_t>(std::clamp<int64_t>(hp, 0, at(gl.bs().btl_chr_hp_max, t)));
          // Index among the monsters, negative for a party slot. The per-monster tables may be
          // used only after the range check on it.
          const int m = t - gl.bs().btl_ply_max;
          if (t >= gl.bs().btl_ply_max && ((m >= 0 && m < kMonsterSlots && training_no(at(gl.bs().btl_emy_no, m))) || special))
            at(gl.bs().btl_chr_hp, t) = at(gl.bs().btl_chr_hp_max, t);  // damage never sticks to it
          // A hit can disturb sleep and confusion and turn the target back to the front; damage
          // marked kTurnDamage does neither. The test below passes for either ailment, so both
          // calls can run on a target that has just one, each held back by its own flag.
          if (a < 0 && (gl.bs().other_flg & othf::kTurnDamage) == 0) {
            if ((at(gl.bs().btl_chr_stat, t) & (bst::kSleep | bst::kConfusion)) != 0) {
              if ((at(gl.bs().btl_chr_flg, t) & bcf::kSleepHolds) == 0) {
                b.btl_stat_flg_set(gl, t, 0x800, 1);
                b.stat_counter_set(gl, t, 4, 0, 0);
              }
              if ((at(gl.bs().btl_chr_flg, t) & bcf::kConfusionHolds) == 0) {
                b.btl_stat_flg_set(gl, t, 0x2000, 1);
                b.stat_counter_set(gl, t, 37, 0, 0);
              }
            }
            // btl_chr_hp_write has not been updated for this row yet, so a target that this very
            // hit brings to 0 is still turned back.
            if ((at(gl.bs().btl_chr_flg, t) & bcf::kStaysTurned) == 0 && at(gl.bs().btl_chr_hp_write, t) > 0 && at(gl.bs().btl_chr_vector, t) != 0) {
              at(gl.bs().btl_chr_vector, t) = 0;
              const auto& sc = at(gl.bs().btl_chr_scale, t);
              // The renderer numbers its models differently from the battle slots: a party member
              // goes by character number, a monster by its index plus 9.
              g.render.M_postScale(t < gl.bs().btl_ply_max ? chr_of(gl, t) : m + 9, sc[0], sc[1], sc[2]);
            }
          }
          if (a < 0) {
            if (m >= 0 && m < kMonsterSlots) at(gl.bs().emy_req_use_item, m) = -1;
            // Damage breaks a skill in preparation, except for a kNoKill row. Both flags go
            // together, and a party member's waiting effect has to be released with them.
            if (k != dkind::kNoKill && (at(gl.bs().btl_chr_flg2, t) & bcf2::kPendingMark) != 0) {
              at(gl.bs().btl_chr_flg2, t) &= ~bcf2::kPendingMark;
              at(gl.bs().btl_chr_flg, t) &= ~bcf::kSkillPending;
              if (t < gl.bs().btl_ply_max) b.skill_wait_efe_release(gl, t);
            }
          }
          at(gl.bs().btl_chr_hp_write, t) = at(gl.bs().btl_chr_hp, t);
          death_check = true;
        }
        if (death_check && at(gl.bs().btl_chr_hp, t) < 1) {
          // A target that would fall stays at 1 HP if one of these rules holds. Code 116 needs at
          // least 2 HP before the row, so from 2 HP the target survives and from 1 HP it falls.
          if (k == dkind::kNoKill || soubi_kouka_chk(gl, t, 94) != 0 || (hp0 >= 2 && soubi_kouka_chk(gl, t, 116) != 0) ||
              b.hokaku_skill_no_death_chk(gl, gl.bs().skillIdxSta) != 0 || b.zokusei_no_death_chk(gl, u, t, hp0)) {
            at(gl.bs().btl_chr_hp, t) = at(gl.bs().btl_chr_hp_write, t) = 1;
          } else {
            btl_death_set(gl, t, 0);
          }
        }
        // Done after the death rules, so the saved HP is the final 1 or 0 and not a value in
        // between.
        if (death_check) keep_party_hp(gl, t);
        // Must follow the death handling, because the choice asks whether the target is down.
        tuigeki_choice(gl, t, k, a, h, s);
      }
      // The row is emptied even if its slot number was out of range, so the next commit cannot
      // meet it again.
      w[0] = -1;
      w[1] = 0;
      w[2] = 0;
      at(gl.bs().req_dam_tbl_num, r) = 0;
    }
    gl.bs().dam_req_idx_max = 0;
    gl.bs().stan_chk_dam_idx = -1;
    // Waits until the loop is over: a counter or pursuit rewrites the phase, the target and the
    // hit flags, which the remaining rows must not see halfway.
    if (h != -1) btl_tuigeki_chk(gl, h);
    for (int j = 0; j < std::min<int>(gl.bs().btl_ply_max, kBattleSlots); ++j) {
      if (at(gl.bs().btl_chr_hp_write, j) <= 0 || (at(gl.bs().btl_chr_flg, j) & bcf::kHidden) != 0) continue;
      const int c = chr_of(gl, j);
      // The fifth is an integer division: with a maximum of 1,234 the limit is 246, so 245 is weak
      // and 246 is not.
      const bool weak = (at(gl.bs().btl_chr_stat, j) & bst::kAilments) != 0 || at(gl.bs().btl_chr_hp, j) < at(gl.bs().btl_chr_hp_max, j) / 5;
      // Clip 7 replaces clip 0 and the reverse; a character playing another clip is left alone, so
      // no running motion is cut off.
      if (b.cobj_ani_type_get(gl, c) == 0 && weak) b.btl_animation_req(gl, c, 7, 0.f, 0);
      if (b.cobj_ani_type_get(gl, c) == 7 && !weak) b.btl_animation_req(gl, c, 0, 0.f, 0);
    }
  }
  if (mode != 1 && gl.bs().btl_pha == bpha::kActionEnd) {
    const int x = gl.bs().btl_act_que_tbl[0];
    // After the actor's fall btl_death_set has removed it from the queue, so the front may be
    // another combatant whose pending skill must survive.
    if ((gl.bs().other_flg & othf::kActorFell) == 0 && slot_ok(x)) {
      at(gl.bs().btl_chr_flg, x) &= ~bcf::kSkillPending;
      at(gl.bs().btl_chr_flg2, x) &= ~bcf2::kPendingMark;
    }
    for (int i = 0; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
      at(gl.bs().btl_chr_flg, i) &= ~(bcf::kAttacking | bcf::kUsingItem);
      at(gl.bs().btl_chr_flg2, i) &= ~bcf2::kJoinedAttack;
    }
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kCritical);
    nor_atk_flg_reset(gl);
    if (!combo) gl.bs().dam_req_idx_max = 0;
  }
  gl.bs().ply_stat_draw_flg = 1;
}

// Has two outcomes that exclude each other: the living h strikes back at the actor, or the actor
// goes on against a felled h. If neither set of conditions holds, the phase is left alone and
// btl_act_end closes the action.
void BattleActEnd::btl_tuigeki_chk(GameLib& gl, int h) {
  if (!slot_ok(h)) return;
  Battle& b = g.battle;
  const int x = gl.bs().btl_act_que_tbl[0];
  const bool stance = (at(gl.bs().btl_chr_flg, h) & bcf::kCounterStance) != 0 || soubi_kouka_chk(gl, h, 77) != 0 ||
                      (at(gl.bs().btl_chr_stat, h) & bst::kFury) != 0 || (at(gl.bs().btl_chr_flg, h) & bcf::kParryStance) != 0 ||
                      (at(gl.bs().btl_chr_flg3, h) & bcf3::kCounterStance) != 0;
  // kCounter stops a counter from being answered by another. The candidate must also face front
  // and be able to act, and the actor must still be standing.
  if (at(gl.bs().btl_chr_hp, h) > 0 && (gl.bs().other_flg & othf::kActorFell) == 0 && stance && (gl.bs().other_flg & othf::kCounter) == 0 &&
      at(gl.bs().btl_chr_vector, h) == 0 && (at(gl.bs().btl_chr_stat, h) & (bst::kLazy | bst::kCannotAct)) == 0) {
    gl.bs().skl_combo_num = gl.bs().skl_combo_draw_num = gl.bs().skl_combo_draw_num_sub = 0;
    gl.bs().btl_total_dam2 = 0;
    gl.bs().btl_pha = bpha::kAction;
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kCounter);
    gl.bs().btl_com_dat = bcom::kAttack;
    gl.bs().keep_Target = gl.bs().btl_act_chr_idx = gl.bs().Attack_Target;
    gl.bs().moji_time = 6;
    // atk_hit_chk reports through the shared attack_hit_flg, which the next roll overwrites, so
    // the result is copied to the slot at once.
    auto roll = [&](int i) {
      b.atk_hit_chk(gl, h, i, 1);
      at(gl.bs().nor_atk_hit_flg, i) = gl.bs().attack_hit_flg;
    };
    const bool e4 = soubi_kouka_chk(gl, h, 4) != 0, e5 = soubi_kouka_chk(gl, h, 5) != 0, e6 = soubi_kouka_chk(gl, h, 6) != 0;
    if (h < gl.bs().btl_ply_max && (e4 || e5 || e6)) {
      for (int i = gl.bs().btl_ply_max; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
        at(gl.bs().nor_atk_hit_flg, i) = false;
        if (b.zen_tag_chk(gl, i) == 0) continue;
        // Code 4 takes in each monster that passed the check above and wins over 5, which wins
        // over 6. For code 5, areas 6 and 9 match, as 1 % 3 and 4 % 3 are both 1; for code 6 the
        // positions must be equal.
        const bool in = e4 || (e5 ? (at(gl.bs().btl_chr_area, i) - 5) % 3 == (at(gl.bs().btl_chr_area, x) - 5) % 3
                                  : at(gl.bs().btl_chr_pos, i) == at(gl.bs().btl_chr_pos, x));
        if (in) roll(i);
      }
    } else if (slot_ok(x)) {
      roll(x);
    }
    gl.bs().btlaniTime = gl.bs().startbtlaniTime = 8;
    gl.bs().atk_btl_wait = 10;
    if (gl.bs().btl_auto_flg) {
      gl.bs().btlaniTime = 4;
      gl.bs().atk_btl_wait = 0;
    }
    std::string name;
    if (h < gl.bs().btl_ply_max) {
      const int c = chr_of(gl, h);
      at(gl.bs().btl_chr_flg, h) |= bcf::kAttacking;
      gl.bs().btl_effect = bcom::kPlayPartyAttack;
      // With a changed range there is one effect per monster hit, and battle_efe_idx keeps the
      // last. Otherwise the effect is requested on the actor even if the roll missed.
      if (b.atk_hani_chg_soubi_chk(gl, h, -1) != 0) {
        for (int i = gl.bs().btl_ply_max; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i)
          if (at(gl.bs().nor_atk_hit_flg, i)) gl.bs().battle_efe_idx = b.btl_nor_atk_efe_set(gl, h, i + 1, 0);
      } else {
        if ((at(gl.bs().btl_chr_flg3, h) & bcf3::kCounterStance) != 0) b.counter_actor_model_set(gl, h);
        gl.bs().battle_efe_idx = b.btl_nor_atk_efe_set(gl, h, x + 1, 0);
      }
      gl.bs().btl_keep_sp = g.party.get_btl_chr_sp_write(gl, h);
      const std::string n = g.menu.get_chr_name(gl, c);
      name = g.japan ? n + "の" : n + ": ";
      gl.bs().act_chr_idx = static_cast<int16_t>(h);
      gl.bs().non_pos_reset_flg = false;
      if ((at(gl.bs().btl_chr_flg3, h) & bcf3::kCounterStance) == 0) {
        // Read before the requests below, so that the last of them can return the character to the
        // clip that was playing.
        const int before = b.cobj_ani_type_get(gl, c);
        b.btl_animation_req2(gl, c, 11, 0.f, 0, 0);
        b.btl_animation_req2(gl, c, 12, 0.f, 0, 3);
        b.btl_animation_req2(gl, c, before, 0.f, 0, 10);
      }
    } else {
      gl.bs().btl_effect = bcom::kPlayMonsterAttack;
      if (slot_ok(x)) at(gl.bs().btl_chr_flg, x) &= ~bcf::kAttacking;
      gl.bs().btlemyTime = gl.bs().btl_auto_flg ? 2 : 4;
      gl.bs().battle_efe_idx = b.btl_nor_atk_efe_set(gl, h, x + 1, 0);
      const int m = h - gl.bs().btl_ply_max;
      const std::string n = m >= 0 && m < kMonsterSlots ? at(gl.bs().btl_mon_name, m) : std::string();
      name = g.japan ? n + "の" : n + ": ";
      gl.bs().act_chr_idx = static_cast<int16_t>(h);
    }
    b.btl_msg_log_set(gl, name, g.japan ? "カウンター！" : "Counter!", 20);
    gl.bs().btl_counter_use_idx = static_cast<int16_t>(h);
    return;
  }
  if (!down(gl, h) || (gl.bs().other_flg & (othf::kActorFell | othf::kPursuit)) != 0) return;
  const int r = g.core.srnd(gl) % 100;  // drawn in every case
  // The draw is below 100, so a chance of 100 passes each time, while a chance of 0 is refused by
  // any draw from 0 up.
  const int chance = slot_ok(x) && soubi_kouka_chk(gl, x, 72) != 0 ? 100 : 0;
  if (r >= chance || b.living_chr_get(gl, 1) <= 0) return;
  for (int k = 0; k < std::min<int>(gl.bs().tuigeki_tag_keep_idx, static_cast<int>(gl.bs().tuigeki_tag_keep.size())); ++k) {
    const int t = at(gl.bs().tuigeki_tag_keep, k);
    if (!slot_ok(t)) continue;
    b.btl_chr_alpha_req_set(gl, t, 0, 21, 0);
    const auto& sc = at(gl.bs().btl_chr_scale, t);
    b.btl_chr_scale_req_set2(gl, t, 0.f, 2.f * sc[1], sc[2], 21, 0);
  }
  // Emptied once the fades are requested; otherwise the next pursuit would fade the same slots
  // again.
  gl.bs().tuigeki_tag_keep_idx = 0;
  at(gl.bs().btl_chr_flg3, h) |= bcf3::kPursuitTarget;
  for (int i = 0; i < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++i) {
    at(gl.bs().dam_keep_tbl, i) = 0;
    at(gl.bs().over_kill_num, i) = 0;
    at(gl.bs().renkei_atk_chr_idx, i) = 0;
    at(gl.bs().btl_chr_flg2, i) &= ~bcf2::kJoinedAttack;
  }
  // This call sets its own attack wait, so the zero below has to come after it, and before
  // nor_atk_tag_set, which hands the wait on to the movement requests.
  b.btl_attack_dat_set(gl);
  gl.bs().atk_tuigeki_flg = false;
  gl.bs().atk_btl_wait = 0;
  gl.bs().damage_wait = 0;
  gl.bs().other_flg = static_cast<int16_t>((gl.bs().other_flg & ~othf::kCounter) | othf::kPursuit);
  // A target kept by an earlier counter comes before h, and is used once.
  int t = gl.bs().keep_Target != -1 ? gl.bs().keep_Target : h;
  gl.bs().keep_Target = -1;
  gl.bs().Attack_Target = static_cast<int16_t>(t);
  // A target that is already down is replaced by the one fast_tag_set leaves in selUse. For
  // monsters that is an index among monsters: with btl_ply_max at 4, selUse 2 means slot 6.
  if (slot_ok(t) && down(gl, t)) {
    if (t < gl.bs().btl_ply_max) {
      b.fast_tag_set(gl, 0);
      gl.bs().Attack_Target = static_cast<int16_t>(gl.selUse);
    } else {
      b.fast_tag_set(gl, 1);
      gl.bs().Attack_Target = static_cast<int16_t>(gl.bs().btl_ply_max + gl.selUse);
    }
  }
  if (slot_ok(x)) at(gl.bs().btl_chr_flg, x) |= bcf::kAttacking;
  gl.bs().Attack_Target = static_cast<int16_t>(b.nor_atk_tag_set(gl, x, gl.bs().Attack_Target));
}

void BattleActEnd::madmaddo_release(GameLib& gl, int i) {
  for (int j = 0; j < std::min<int>(gl.bs().btl_chr_max, kBattleSlots); ++j)
    if ((at(gl.bs().btl_chr_flg3, j) & bcf3::kMudLinked) != 0 && at(gl.bs().madmaddo_idx, j) == i) {
      // The flag has to be tested along with the index: 0 is the cleared index but also a real
      // slot, so the index alone would match slots without a link.
      at(gl.bs().btl_chr_flg3, j) &= ~bcf3::kMudLinked;
      at(gl.bs().madmaddo_idx, j) = 0;
    }
}

// Takes slot i out of the fight: HP, queue, counters, then the party or monster side. It does not
// check whether i has already fallen, so a second call would count the death twice; btl_act_end
// guards against that.
void BattleActEnd::btl_death_set(GameLib& gl, int i, int mode) {
  if (!slot_ok(i)) return;
  Battle& b = g.battle;
  // Copied before btl_chr_clear; the tests below use the copies, and the revival bits are put back
  // from them at the end.
  const int32_t f1 = at(gl.bs().btl_chr_flg, i), f2 = at(gl.bs().btl_chr_flg2, i), f3 = at(gl.bs().btl_chr_flg3, i);
  const bool party = i < gl.bs().btl_ply_max;
  const int m = i - gl.bs().btl_ply_max;
  const bool monster = !party && m >= 0 && m < kMonsterSlots;
  if (monster) {
    // Queued: the field writes it into the bestiary after the battle.
    g.party.monster_zukan_info_set_req(gl, at(gl.bs().btl_emy_no, m), 2);
    // A trap battle turns an ordinary fall into a capture. The reward and the quest count below
    // then receive mode 4 instead of the caller's value.
    if (mode != 3 && gl.bs().trap_btl_flg) {
      b.mon_hokaku_set(gl, i);
      mode = 4;
    }
  }
  const bool floating = (f2 & 0x4) != 0;
  if (floating && party) b.btl_fuyuu_pos_reset(gl, i);
  // Has to be asked before the slot leaves the queue. kActorFell then keeps btl_tuigeki_chk from
  // starting a counter or a pursuit.
  if (i == gl.bs().btl_act_que_tbl[0]) {
    gl.bs().bcombo_ply_flg = 0;
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kActorFell);
  }
  if ((f2 & 0x100) != 0 || (f1 & 0x800000) != 0) {
    const int v = (f2 & 0x1000000) != 0 ? 102 : 255;
    b.btl_chr_color_req_set(gl, i, v, v, 255, 30, 0, 0);
  }
  if (monster) at(gl.bs().keep_death_hp, m) = at(gl.bs().btl_chr_hp, i);
  at(gl.bs().btl_chr_hp, i) = at(gl.bs().btl_chr_hp_write, i) = 0;
  b.btl_chr_clear(gl, i);
  b.btl_que_chr_del(gl, i);
  ++gl.bs().btl_chr_death;
  if (party) {
    const int c = chr_of(gl, i);
    ++gl.bs().btl_ply_death;
    if (c >= 0 && c < 8) gl.scr_hensu[static_cast<size_t>(hensu::kSkillGauge + c)] = 0;
    at(gl.bs().btl_chr_bp_write, i) = 0;
    for (auto& lock : gl.bs().tag_lock_idx)
      if (lock == i) lock = -1;
    b.btl_obj_animation_req_clear(gl, c);
    b.btl_animation_req(gl, c, 8, 0.f, 0);
    b.btl_chr_efe_obj_release(gl, i);
    at(gl.bs().btl_ply_zoku, std::min(i, 3)) = -1;
    if (c >= 0 && c < 8) {
      const int own = g.party.chr_para_get(gl, c, 8);
      // A maximum raised during the battle is lost with the fall, a lower one is not lifted: with
      // own at 4,000, 5,000 becomes 4,000 and 3,500 stays.
      if (at(gl.bs().btl_chr_hp_max, i) > own) at(gl.bs().btl_chr_hp_max, i) = own;
    }
    // The written copy is capped first, since the current energy is then taken from it.
    if (g.party.get_btl_chr_sp_write(gl, i) > at(gl.bs().btl_chr_sp_max, i)) b.set_btl_chr_sp_write(gl, i, at(gl.bs().btl_chr_sp_max, i));
    b.set_btl_chr_sp(gl, i, g.party.get_btl_chr_sp_write(gl, i));
    if ((f2 & 0x2000000) != 0)
      b.btl_chr_scale_req_set(gl, i, static_cast<int>(at(gl.bs().btl_chr_scale_kp, i)[0] * 100.f), 30, 10);
  } else if (monster) {
    if (gl.bs().com_set_selUse == m) gl.bs().com_set_selUse = gl.bs().com_set_area_check = -1;
    const int no = at(gl.bs().btl_emy_no, m);
    if (b.non_jaaku_mon_chk(gl, i) == 0 && !(no >= 999 && no <= 1004)) {
      b.efe_pos_set(gl, i, 0);
      b.effect_request_sub(gl, 7, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], i + 1, 0, 1.f, 0, glm::vec3(0), glm::vec3(0));
    }
    --gl.bs().btl_mst_max;
    b.area_data_del(gl, i);
    if (!gl.bs().hoshoku_flg) b.emy_death_reward(gl, i, mode);
    at(gl.bs().btl_chr_flg, i) |= bcf::kFalling;
    gl.bs().btldeathTime = training_no(no) ? 42 : 21;
    if (training_no(gl.scr_hensu[hensu::kMessageGameParam]) && gl.bs().btl_ply_max + 1 < kBattleSlots)
      at(gl.bs().btl_act_que_time_cnt, gl.bs().btl_ply_max + 1) = 0;
    b.emy_death_quest_count(gl, i, mode);
    b.btl_emy_animation_req(gl, m, 5, 0.05f, 1);
    b.btl_emy_efe_obj_release(gl, m);
    for (auto& v : at(at(gl.bs().emy_chk_think_target, m), 0)) v = 0;
    at(at(gl.bs().emy_chk_think_skill, m), 0) = -1;
  }
  keep_party_hp(gl, i);
  madmaddo_release(gl, i);
  at(gl.bs().btl_chr_flg, i) |= f1 & bcf::kRevival;
  at(gl.bs().btl_chr_flg3, i) |= f3 & (bcf3::kRevivedRestored | bcf3::kHalfRevivalMarker | bcf3::kFullRevivalMarker);
  // A floating monster keeps both marks while it falls. A party member does not need them, as its
  // position was reset above.
  if (floating && monster) {
    at(gl.bs().btl_chr_flg2, i) |= bcf2::kFloating;
    at(gl.bs().btl_chr_stat, i) |= bst::kFloating;
  }
  // The first overkill is not counted: a tally of 3 adds 2. The tally is then zeroed so that it
  // cannot be added again.
  if (monster && at(gl.bs().over_kill_num, i) >= 2) g.device.Update_Counter(1009, at(gl.bs().over_kill_num, i) - 1);
  at(gl.bs().over_kill_num, i) = 0;
}

// Removes a combatant without the consequences of btl_death_set: no reward, no quest count, no
// bestiary request, and the saved HP of a party member is not written.
void BattleActEnd::jyogai_set(GameLib& gl, int i) {
  if (!slot_ok(i)) return;
  Battle& b = g.battle;
  at(gl.bs().btl_chr_hp_write, i) = at(gl.bs().btl_chr_hp, i) = 0;
  b.btl_que_chr_del(gl, i);
  ++gl.bs().btl_chr_death;
  const bool party = i < gl.bs().btl_ply_max;
  if (party) {
    ++gl.bs().btl_ply_death;
  } else {
    b.area_data_del(gl, i);
    --gl.bs().btl_mst_max;
  }
  madmaddo_release(gl, i);
  at(gl.bs().btl_chr_flg, i) = (at(gl.bs().btl_chr_flg, i) & 0x2D9A0000) | bcf::kOut;
  // Clears the four bits 0x100, 0x800, 0x4000 and 0x100000 and leaves the others.
  at(gl.bs().btl_chr_flg2, i) &= static_cast<int32_t>(0xFFEFB6FF);
  gl.bs().bcombo_ply_flg = 0;
  const bool party_actor = gl.bs().btl_act_que_tbl[0] >= 0 && gl.bs().btl_act_que_tbl[0] < gl.bs().btl_ply_max;
  b.btl_msg_log_set2(gl, g.japan ? (party_actor ? "弾き飛ばした！" : "弾き飛ばされた！") : "Flicked off!", 30);
  const auto& sc = at(gl.bs().btl_chr_scale, i);
  // A width of 0 hides the model. The stored scale is not changed.
  g.render.M_postScale(party ? chr_of(gl, i) : i - gl.bs().btl_ply_max + 9, 0.f, sc[1], sc[2]);
}

void BattleActEnd::revival_set(GameLib& gl, int i, int percent) {
  if (!slot_ok(i)) return;
  Battle& b = g.battle;
  const int mx = at(gl.bs().btl_chr_hp_max, i);
  // A maximum of 1,250 at 30 percent gives 375. Without a percentage, 15,000 gives 12,000 and
  // 9,000 gives 9,000.
  const int hp = percent >= 1 ? static_cast<int>(int64_t{mx} * percent / 100) : std::min(mx, kReviveCap);
  at(gl.bs().btl_chr_hp, i) = at(gl.bs().btl_chr_hp_write, i) = hp;
  at(gl.bs().btl_chr_flg, i) &= bcf::kRevival;
  at(gl.bs().btl_chr_flg2, i) &= 0x0D400400;
  at(gl.bs().btl_chr_flg3, i) &= (bcf3::kFullRevivalMarker | bcf3::kHalfRevivalMarker | bcf3::kRevivedRestored | bcf3::kNoHealing);
  at(gl.bs().btl_chr_stat, i) = 0;
  at(gl.bs().btl_act_que_time_cnt, i) = gl.bs().btl_act_stn_time * 50;
  const int d = gl.bs().btl_chr_death;
  gl.bs().btl_chr_death = d - 1;
  // The first place behind the living, worked out from the death count before this revival: with 8
  // combatants and 3 down, places 0 to 4 are taken and the slot goes to 5.
  const int pos = gl.bs().btl_chr_max - d;
  if (pos >= 0 && pos < kBattleSlots) at(gl.bs().btl_act_que_tbl, pos) = static_cast<int16_t>(i);
  if (i < gl.bs().btl_ply_max) {
    const int c = chr_of(gl, i);
    if (at(gl.bs().btl_chr_vector, i) != 0) {
      at(gl.bs().btl_chr_vector, i) = 0;
      const auto& sc = at(gl.bs().btl_chr_scale, i);
      g.render.M_postScale(c, sc[0], sc[1], sc[2]);
    }
    keep_party_hp(gl, i);
    b.btl_animation_req(gl, c, 0, 0.f, 0);
    b.obj_ani_end_set(gl, 8, c, 5);
    --gl.bs().btl_ply_death;
    const int v = soubi_kouka_chk(gl, i, 111);
    if (v != 0) b.para_all_up_set(gl, i, v, 0);
  } else {
    const int m = i - gl.bs().btl_ply_max;
    if (m >= 0 && m < kMonsterSlots) {
      at(gl.bs().btl_chr_vector, i) = 0;
      auto& sc = at(gl.bs().btl_chr_scale, i);
      const auto& row = at(gl.bs().monster_dat_tbl, m);
      // The size is rebuilt from the monster's table row: an entry of 80 gives 1.2. A mirrored
      // image then gets a negative width.
      sc[0] = sc[1] = static_cast<float>(row[2] * 1.5 / 100);
      const int image = row[0] < 0 ? -1 : row[0] & 0xFF;
      if (g.render.hanten_emy_chk(image) != 0) sc[0] = -sc[0];
      g.render.M_postScale(m + 9, sc[0], sc[1], sc[2]);
      ++gl.bs().btl_mst_max;
      at(gl.bs().btl_chr_death_turn, m) = 0;
      at(gl.bs().btl_mst_zoku, m) = static_cast<int8_t>(row[13]);
      // The fall or flick-off took the monster out of its area, so it has to be entered again.
      b.area_emy_idx_set(gl, at(gl.bs().btl_chr_area, i), i, at(gl.bs().btl_chr_size, i));
      at(gl.bs().btl_mon_ev_cnt, m).fill(0);
      at(gl.bs().btl_mon_ev_chk, m).fill(false);
    }
  }
  b.act_tbl_copy(gl);
  // The death count is already one lower here, so this is the same place as above: 8 - 1 - 2 = 5.
  const int back = gl.bs().btl_chr_max - 1 - gl.bs().btl_chr_death;
  if (back >= 0 && back < kBattleSlots) at(gl.bs().btl_act_que_tbl_back, back) = static_cast<int16_t>(i);
  b.jskill_chk(gl, i);
}
