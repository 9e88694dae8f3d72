// The party's automatic battle: brain rows, the action draw, the decision
// and its fallbacks.
#include "battle/battle_think.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using BD = BattleDataTables;

constexpr int kAttack = 0, kSkill1 = 1, kHealSkill = 2, kSkill2 = 3, kItem = 5, kDefend = 6;
constexpr int kShrunk = 0x2000000;
constexpr int kRevivalEffect = 22;
constexpr int kSealRule = 5;
constexpr int kRevive1 = 63, kRevive2 = 62;
constexpr int kReviveItem1 = 11, kReviveItem2 = 12;
constexpr int kWalksCap = 1000;  // a row of all-zero chances would walk forever

}  // namespace

int32_t BattleThink::think_rnd(GameLib& gl) { return think_draw ? think_draw(gl) : g.core.srnd(gl); }

// The two script values are read as one number in base 3: 1 and 2 give 3 * 1 + 2 = 5, which
// matches the rule.
bool BattleThink::skill_seal_rule(const GameLib& gl) const {
  return gl.scr_flg[flg::kGameOverChoice] == 1 &&
         3 * gl.scr_hensu[hensu::kArenaCourseNameRow] + gl.scr_hensu[hensu::kArenaCourseNameRow + 1] == kSealRule;
}

// Tactic 0 also stands in for a slot without a character in 0..7 and for a stored value outside
// 0..4, so callers can compare the result without checking it.
int BattleThink::tactics_of_slot(const GameLib& gl, int slot) const {
  const int c = bslot::chr_of(gl, slot);
  if (c < 0 || c > 7) return 0;
  const int t = gl.scr_hensu[static_cast<size_t>(hensu::kTactic + c)];
  return t >= 0 && t <= 4 ? t : 0;
}

// Loads each member's row of chances for his tactic. The rows are stored by character, not by
// party place, so they have to be loaded again when a tactic or a place changes.
void BattleThink::btl_brain_set(GameLib& gl) {
  for (int i = 0; i < hensu::kPartyPlaces; ++i) {
    const int c = bslot::chr_of(gl, i);
    if (c < 0 || c >= static_cast<int>(gl.bs().job_brain_tbl.size())) continue;
    int t = gl.scr_hensu[static_cast<size_t>(hensu::kTactic + c)];
    if (t < 0 || t > 4) t = 0;
    // This changes just the row that is loaded; tactics_of_slot still reports the stored tactic to
    // the rest of the decision.
    if (i >= 4 && (t == 2 || t == 4)) t = 1;  // the reserve places never blow-only nor defend-only
    // Each tactic owns three consecutive rows: brain index 2 under tactic 3 is row 2 + 9 = 11.
    const int row = BD::chr_brain_idx(c) + 3 * t;
    at(gl.bs().job_brain_tbl, c) = BD::job_brain_tbl_sub[static_cast<size_t>(row)];
  }
}

// One lookup for every number the tactic influences. Mode 0 is the percent chance of taking
// candidate dat, 1 and 3 the HP percent that calls for healing, 2 how many candidates are tried, 4
// the multiplier on action dat's chance, 5 the percent chance of defending when weak.
int BattleThink::sakusen_num_chg_get(GameLib& gl, int dat, int mode, int chr_idx) {
  const int t = tactics_of_slot(gl, chr_idx);
  switch (mode) {
    case 0: {
      int skill = -1;
      if (dat >= 0 && dat < gl.bs().bh_item_list_max && dat < static_cast<int>(gl.bs().bh_item_list.size())) {
        const int pos = at(gl.bs().bh_item_list, dat);
        if (pos >= 0 && pos < static_cast<int>(gl.have_item_list.size())) skill = at(gl.have_item_list, pos);
      }
      if (skill_col(skill, BD::SKL_PREP) == 10) return 100;
      // On a turn count of 1 a candidate gets weight 0, so it can be taken only through the
      // last-candidate rule in try_skill_action. Skills with a SKL_PREP of 10 have already left
      // with 100.
      if (bslot::ok(chr_idx) && at(gl.bs().btl_chr_turn, chr_idx) == 1) return 0;
      return t == 0 ? 100 : 50;
    }
    case 1:
    case 3: return t == 3 ? 60 : 40;
    case 2: return t == 0 ? gl.bs().bh_item_list_max : std::min(gl.bs().bh_item_list_max, 4);
    case 4:
      if (t == 0) return 1;
      // A count, not a slot: one member at or below 20 % HP, but not at zero, is enough to raise
      // the weight of healing tenfold.
      if (dat == kHealSkill || dat == kItem) return hp_down_chr_get(gl, 20, 0) > 0 ? 10 : 1;
      // The argument is slot + 1, which asks about the acting member alone. The 2 is also used by
      // auto_brain_set as the sign that this member is weak.
      if (dat == kDefend) return hp_down_chr_get(gl, 20, gl.bs().btl_act_que_tbl[0] + 1) != -1 ? 2 : 1;
      return 1;
    case 5: return t == 3 ? 40 : 20;
    default: return 0;
  }
}

// Walks the row's seven pairs of chance and action, over and over, until one is drawn. Earlier
// pairs are tested first, so the order of a row matters as much as its numbers.
int BattleThink::brain_action_get(GameLib& gl, int i) {
  const int c = bslot::chr_of(gl, i);
  if (c < 0 || c >= static_cast<int>(gl.bs().job_brain_tbl.size())) return kAttack;
  const auto& row = at(gl.bs().job_brain_tbl, c);
  const bool sealed = skill_seal_rule(gl);
  for (int walk = 0; walk < kWalksCap; ++walk) {
    for (int k = 0; k < 7; ++k) {
      const int p = row[static_cast<size_t>(2 * k)], a = row[static_cast<size_t>(2 * k + 1)];
      const int m = sakusen_num_chg_get(gl, a, 4, i);
      // The bonus is a tenth of the chance, rounded up, times the multiplier: p = 25 gives 25 + 1
      // * 3 = 28, or 25 + 10 * 3 = 55 when healing is urgent. With p = 0 the threshold stays 0 and
      // the action cannot be drawn.
      const int threshold = p + m * ((p + 9) / 10);
      // Drawn even for empty pairs and sealed skills, so each pair uses exactly one random number.
      // Since r starts at 1 and the test is strict, a threshold of 28 means 27 %.
      const int r = think_rnd(gl) % 100 + 1;
      if (r < threshold && !(sealed && a >= kSkill1 && a <= kSkill2)) return a;
    }
  }
  plat::log_once("brain-row-empty", "a brain row gave no action: the member attacks");
  return kAttack;
}

int BattleThink::list_pos(GameLib& gl, int no) { return g.party.have_item_list_idx_get(gl, no); }

// Builds the member's skill list, narrows it to support or attack skills and tries the candidates
// in order. The result travels through Attack_Target, selUse and the two skill index fields as
// well as the return value.
bool BattleThink::try_skill_action(GameLib& gl, int i, int f, int& default_target, bool& force_attack) {
  Battle& b = g.battle;
  const int c = bslot::chr_of(gl, i);
  const int t = tactics_of_slot(gl, i);
  (void)default_target;
  g.party.use_skill_list_set(gl, -1, c, f == kSkill1 ? 16 : 17);
  force_attack = t != 3;  // the no-skill fallback attacks, except when checking strength
  if (gl.have_item_list_max <= 0) return false;
  bool support = t == 4;
  // After more than five skill or item actions, or on a turn count of 1, a support skill is tried
  // 60 % of the time. The draw is made only if the conditions before it hold.
  if ((at(gl.bs().brain_action_time, i) > 5 || at(gl.bs().btl_chr_turn, i) == 1) && !gl.bs().btl_esc_flg && think_rnd(gl) % 100 < 60)
    support = true;
  if (support) {
    have_skill_list_data_get(gl, 11, 11);
    at(gl.bs().brain_action_time, i) = 0;
  } else {
    have_skill_list_data_get(gl, 0, 8);
    // Strongest first, so the cut to four candidates under the other tactics drops the weakest.
    bh_item_list_sort(gl, i);
  }
  if (gl.bs().bh_item_list_max <= 0) return false;
  force_attack = false;  // from here a failure is the skill fallback
  gl.bs().k_skl_idx = gl.bs().skillIdxSta = -1;
  const int n = sakusen_num_chg_get(gl, 0, 2, i);
  for (int d = 0; d < n; ++d) {
    const int w = sakusen_num_chg_get(gl, d, 0, i);
    const int r = think_rnd(gl) % 100;
    // The last candidate of the full list is taken whatever the draw says. When the list is longer
    // than n it is not reached: with six candidates, four tries and a weight of 50, all are passed
    // over one time in sixteen.
    if (!(r < w || d == gl.bs().bh_item_list_max - 1)) continue;
    const int pos = at(gl.bs().bh_item_list, d);
    const int skill = pos >= 0 && pos < gl.have_item_list_max ? at(gl.have_item_list, pos) : -1;
    // Both indices must be set before koudou_ply_chk, which reads the skill from them and not from
    // its arguments.
    gl.bs().k_skl_idx = gl.bs().skillIdxSta = skill;
    if (gl.bs().Attack_Target != -1 && koudou_ply_chk(gl, f, gl.bs().Attack_Target, i) == 1 &&
        skill_col(skill, BD::SKL_EFFECT1) != kRevivalEffect) {
      if (support) {
        gl.bs().Attack_Target = static_cast<int16_t>(i);
        gl.selUse = i;
        b.btl_skill_use_dat_set(gl, pos, i);
      } else {
        // Attack_Target is read again here because the check may have moved it to another monster.
        // selUse counts monsters from 0, the target field counts battle slots.
        gl.selUse = gl.bs().Attack_Target - gl.bs().btl_ply_max;
        b.btl_skill_use_dat_set(gl, pos, gl.bs().Attack_Target);
      }
      return true;
    }
    gl.bs().k_skl_idx = gl.bs().skillIdxSta = -1;
  }
  return false;
}

// Looks for a need in falling order of urgency: HP at 30 % or less, a member at zero HP, an
// ailment, HP below the tactic's own limit, then a missing strengthening. A need without a usable
// skill passes on to the next one.
bool BattleThink::try_heal_skill(GameLib& gl, int i, int& default_target) {
  Battle& b = g.battle;
  g.party.use_skill_list_set(gl, -1, bslot::chr_of(gl, i), 16);
  if (gl.have_item_list_max <= 0) return false;
  have_skill_list_data_get(gl, 10, 11);
  if (gl.bs().bh_item_list_max <= 0) return false;
  gl.bs().skillIdxSta = gl.bs().k_skl_idx = -1;
  int s = -1, g_idx = -1;
  auto take = [&](int who, int pos) {
    if (who < 0 || pos < 0) return false;
    g_idx = who, s = pos;
    return true;
  };
  bool found = false;
  int who = hp_down_chr_get(gl, 30, -1);
  if (who != -1 && take(who, best_heel_skill_get(gl, who, 0, i))) found = true;
  if (!found) {
    // Zero percent selects exactly the members at zero HP, whom every other percentage leaves out.
    who = hp_down_chr_get(gl, 0, -1);
    if (who != -1) {
      int pos = list_pos(gl, kRevive1);
      if (pos < 0) pos = list_pos(gl, kRevive2);
      found = take(who, pos);
    }
  }
  bool keep_default = false;
  // This picker reports through Attack_Target and itemIdx. It clears Attack_Target even when it
  // finds nothing, so the steps below must set it again before use.
  if (!found && stat_abnormal_chr_get(gl, 1) == 1) {
    if (gl.itemIdx == -1) return false;
    g_idx = gl.bs().Attack_Target, s = gl.itemIdx;
    found = keep_default = true;
  }
  if (!found) {
    who = hp_down_chr_get(gl, sakusen_num_chg_get(gl, 0, 1, i), -1);
    if (who != -1) found = take(who, best_heel_skill_get(gl, who, 0, i));
  }
  if (!found) {
    who = skill_all_up_kouka_tag_chk(gl);
    if (who != -1) {
      if (gl.itemIdx == -1) return false;
      found = take(who, gl.itemIdx);
    }
  }
  if (!found) return false;
  if (!keep_default) {
    gl.bs().Attack_Target = static_cast<int16_t>(g_idx);
    default_target = g_idx;
  }
  gl.bs().k_skl_idx = gl.bs().skillIdxSta = at(gl.have_item_list, s);
  if (koudou_ply_chk(gl, kHealSkill, gl.bs().Attack_Target, i) != 1) return false;
  gl.selUse = gl.bs().Attack_Target;
  b.btl_target_set_sub(gl, gl.bs().Attack_Target, 0);
  b.btl_skill_use_dat_set(gl, s, gl.bs().Attack_Target);
  return true;
}

// Same idea as try_heal_skill, with another order: energy at 50 % or less is also looked after,
// and revival comes last, after the cures and both HP steps. have_item_list holds items here, so
// itemIdx is a position in the item list.
bool BattleThink::try_item(GameLib& gl, int i, int& default_target) {
  (void)i;
  Battle& b = g.battle;
  btl_item_list_set(gl, 100, 1, 33);
  gl.itemIdx = -1;
  if (gl.have_item_list_max <= 0) return false;
  int who = hp_down_chr_get(gl, 30, -1);
  if (who != -1) gl.itemIdx = best_heel_item_get(gl, who, 0);
  bool set_default = true;
  if (gl.itemIdx == -1 && stat_abnormal_chr_get(gl, 0) == 1) {
    if (gl.itemIdx == -1) return false;
    who = gl.bs().Attack_Target;
    set_default = false;
  }
  if (gl.itemIdx == -1) {
    who = sp_down_chr_get(gl, 50, -1);
    if (who != -1) gl.itemIdx = best_heel_item_get(gl, who, 1);
  }
  if (gl.itemIdx == -1) {
    who = hp_down_chr_get(gl, sakusen_num_chg_get(gl, 0, 1, i), -1);
    if (who != -1) gl.itemIdx = best_heel_item_get(gl, who, 0);
  }
  if (gl.itemIdx == -1) {
    who = hp_down_chr_get(gl, 0, -1);
    if (who != -1) {
      gl.itemIdx = list_pos(gl, kReviveItem1);
      if (gl.itemIdx < 0) gl.itemIdx = list_pos(gl, kReviveItem2);
    }
  }
  if (gl.itemIdx == -1 || who < 0) return false;
  if (set_default) {
    gl.bs().Attack_Target = static_cast<int16_t>(who);
    default_target = who;
  }
  gl.selUse = who;
  b.btl_target_set_sub(gl, who, 0);
  b.btl_item_use_dat_set(gl, gl.itemIdx, 1, who);
  gl.bs().itemIdxKeep = gl.itemIdx;
  return true;
}

// Settles one party member's whole action. Each pass picks an action code, filters it and tries to
// set it up; a failed try leaves a fallback in P, or -1 for a fresh draw, and the loop goes round
// again. T keeps the target to restore after a failure.
void BattleThink::auto_brain_set(GameLib& gl, int i) {
  Battle& b = g.battle;
  if (i < 0 || i >= gl.bs().btl_ply_max || i >= kMonsterSlots) return;
  const int c = bslot::chr_of(gl, i);
  const int t = tactics_of_slot(gl, i);
  const int fav = c >= 0 && c < static_cast<int>(gl.bs().job_brain_tbl.size()) ? at(gl.bs().job_brain_tbl, c)[1] : kAttack;
  const bool shrunk = (at(gl.bs().btl_chr_flg2, i) & kShrunk) != 0;
  // 1. the default target: the first monster of the front areas
  gl.bs().skillIdxSta = gl.bs().k_skl_idx = 0;
  b.btl_target_reset(gl);
  g.party.use_zoku_set(gl, c, 0);
  // The first monster slot is the answer when none of the four areas holds anyone.
  int first = gl.bs().btl_ply_max;
  for (int area = 5; area <= 8; ++area) {
    const int m = b.area_emy_idx_get(gl, area);
    if (m >= 0) {
      first = m;
      break;
    }
  }
  int T = b.target_reset(gl, first, 0);
  gl.bs().Attack_Target = static_cast<int16_t>(T);
  int P = -1;
  int f = kAttack;
  for (int guard = 0;; ++guard) {
    if (guard > kWalksCap) {  // every fallback attacks 90 % of the time; this only stops a broken set-up
      plat::log_once("auto-brain-loop", "the automatic battle found no action: the member attacks");
      P = kAttack;
    }
    // 2. choose f
    if (t == 0 && at(gl.bs().auto_brain_hosei_chk, i) >= 1) {
      f = fav;
      at(gl.bs().auto_brain_hosei_chk, i) = 0;
      // The favourite did not come through brain_action_get, so the seal has to be tested here as
      // well.
      if ((f == kSkill1 || f == kHealSkill || f == kSkill2) && (shrunk || skill_seal_rule(gl))) f = kAttack;
    } else {
      f = P != -1 ? P : brain_action_get(gl, i);
    }
    // 3. filters
    if (shrunk) f = kAttack;
    else if (t == 4 && f == kAttack) f = kDefend;
    P = -1;
    // 4. dispatch
    gl.have_item_list_max = 0;
    gl.itemIdx = gl.itemIdxSta = 0;
    bool done = false, force_attack = false;
    if (f == kSkill1 || f == kSkill2) {
      done = try_skill_action(gl, i, f, T, force_attack);
    } else if (f == kHealSkill) {
      done = try_heal_skill(gl, i, T);
    } else if (f == kItem) {
      done = try_item(gl, i, T);
    } else if (f == kDefend) {
      b.def_action_set(gl);
      b.ply_charge(gl, i, 10);
      gl.bs().btl_pha = bpha::kActionEnd;
      done = true;
    } else {
      // Codes without a branch of their own, such as 4, end here. Setting f to kAttack keeps the
      // bookkeeping below right for them.
      f = kAttack;
      b.btl_attack_dat_set(gl);
      b.btl_target_reset(gl);
      b.fast_tag_set(gl, 1);
      gl.bs().Attack_Target = static_cast<int16_t>(b.target_reset(gl, gl.selUse + gl.bs().btl_ply_max, 0));
      gl.bs().Attack_Target = static_cast<int16_t>(b.nor_atk_tag_set(gl, i, gl.bs().Attack_Target));
      done = true;
    }
    if (done) break;
    // 11/12: the skill fallbacks; 13: the fallback
    if (f != kItem) gl.bs().k_skl_idx = gl.bs().skillIdxSta = 0;
    gl.bs().Attack_Target = static_cast<int16_t>(T);
    // Drawn even when the attack is already forced, which keeps the number of random draws the
    // same on both paths.
    const int r = think_rnd(gl) % 100;
    if (force_attack || r < 90) {
      P = kAttack;
    } else if (think_rnd(gl) % 100 <= 4) {
      if (think_rnd(gl) % 100 <= 49) P = kDefend;
    }
    // Can replace the attack just chosen: a member at 20 % HP or less defends 20 % of the time, 40
    // % under tactic 3. Tactic 0 yields a multiplier of 1 and skips the draw.
    if (sakusen_num_chg_get(gl, 6, 4, i) == 2 && think_rnd(gl) % 100 < sakusen_num_chg_get(gl, 0, 5, i)) P = kDefend;
  }
  // 10. end
  if (f != kAttack && f != kDefend) at(gl.bs().brain_action_time, i) = static_cast<int8_t>(at(gl.bs().brain_action_time, i) + 1);
  if (t == 0 && f != fav) at(gl.bs().auto_brain_hosei_chk, i) = static_cast<int8_t>(at(gl.bs().auto_brain_hosei_chk, i) + 1);
}
