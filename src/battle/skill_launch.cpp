// The launch of a stored skill at its actor's next turn: the announcement,
// the checks that it can still be used, its EN, the final target list, the
// damage of group skills in advance and the summons.
#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/banner_flags.h"
#include "battle/battle_command.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/other_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using BD = BattleDataTables;

// The two masks test btl_chr_flg for different purposes: btl_skill_launch passes over a target
// carrying 0x80000 when it settles the final target, while launch_damage also lets the 0x1000000
// bit bring a hit's damage to 0.
constexpr int32_t kOut = 0x80000, kOutOrHidden = 0x1080000;
// Skill numbers up to this one go through the group check, earn skill experience and normally end
// the launch with kSkillWait; a party actor's skill above it does none of these.
constexpr int kLastPartySkill = 150;
constexpr int kAnnounceWait = 30;
constexpr int kTrainingSummonRows = 361;  // the roster rows a training call draws from

// A row of the roster that holds no monster at all (the filler between the
// named ones): a call never brings one of those.
bool roster_gap(int m) {
  // All five compared columns must match at once, so a named monster that shares only some of
  // these values stays available.
  const auto& r = MonsterTables::monster_dat_tbl2[static_cast<size_t>(m)];
  return r[0] == 0 && r[1] == 0 && r[2] == 100 && r[3] == 1 && r[5] == -1;
}

// m indexes the roster directly and must already lie inside it. Kinds 2 and 8 are refused
// outright, the gaps next, and the list is searched last.
bool training_summon_excluded(int m) {
  const int kind = MonsterTables::monster_dat(m, 1);
  if (kind == 2 || kind == 8 || roster_gap(m)) return true;
  return std::find(BD::non_syutugen_mon_no.begin(), BD::non_syutugen_mon_no.end(), m) != BD::non_syutugen_mon_no.end();
}

// Draws the monster a training call brings: any roster row, drawn again
// while it is of a kind that never comes or is on the list of absent ones.
int training_summon_draw(Core& core, GameLib& gl) {
  // The loop has no limit on its tries, so at least one of the 361 rows must stay outside the
  // exclusions. Each refused row also uses up one more random number.
  int m = 0;
  do {
    m = core.srnd(gl) % kTrainingSummonRows;
  } while (training_summon_excluded(m));
  return m;
}

// These ranges have their damage worked out by launch_damage at launch, as do skills of kind 1 or
// 2 whatever their range. The set differs from the one in launch_checks, which leaves out 15 and
// takes 12 for those two kinds.
bool group_range(int r) { return r == 6 || r == 8 || r == 11 || r == 13 || r == 15; }

}  // namespace

// Moves the battle straight to the after-effects phase with the skill marked as both acted and
// missed. It does not stop the launch by itself: the caller has to return right after it, or later
// steps would overwrite the phase.
void BattleCommand::launch_fail(GameLib& gl, std::string_view ja, std::string_view en) {
  gl.bs().attack_hit_flg = false;
  gl.bs().btl_pha = bpha::kAfterEffects;
  gl.bs().skill_act_flg = gl.bs().skill_miss_flg = true;
  g.battle.btl_msg_log_set(gl, g.japan ? ja : en, "", 24);
}

// Returns false after reporting the failure through launch_fail. On success it may still have
// changed Attack_Target, so the caller must read the target afterwards and not keep an earlier
// copy.
bool BattleCommand::launch_checks(GameLib& gl, int a, int skill) {
  Battle& b = g.battle;
  const bool party = a < gl.bs().btl_ply_max;
  const int range = skill_col(skill, BD::SKL_TARGET), kind = skill_col(skill, BD::SKL_KIND);
  int target = gl.bs().Attack_Target;
  const bool at_party = target >= 0 && target < gl.bs().btl_ply_max;
  // Ranges 4 and 6 aimed at the party need at least one living member whose btl_chr_pos is 0. The
  // message depends on the side of the actor, not of the target.
  if (at_party && (range == 4 || range == 6)) {
    bool front = false;
    for (int s = 0; s < gl.bs().btl_ply_max; ++s) front = front || (at(gl.bs().btl_chr_hp, s) >= 1 && at(gl.bs().btl_chr_pos, s) == 0);
    if (!front) {
      party ? launch_fail(gl, "対象が見つかりませんでした…", "No target found...")
            : launch_fail(gl, "前列に対象が居なかった！", "No target in the vanguard!");
      return false;
    }
  }
  const bool group = range == 6 || range == 8 || range == 11 || range == 13 || ((kind == 1 || kind == 2) && range == 12);
  if (skill <= kLastPartySkill && group && kind != 11) {
    // A group skill turned on the actor's own side needs a second living combatant there. With one
    // party member left, a party skill aimed at the party fails, while the same skill aimed at a
    // monster passes.
    const bool ok = party ? !at_party || b.living_chr_get(gl, 0) >= 2 : at_party || b.living_chr_get(gl, 1) > 1;
    if (!ok) {
      launch_fail(gl, "自分だけを対象には出来ない技です", "Can't be used just on yourself.");
      return false;
    }
  }
  const int effect = skill_col(skill, BD::SKL_EFFECT1);
  // Effects 17 to 22 keep a target without HP; for the others a fallen target is replaced here,
  // before the announcement's wait begins.
  if ((effect < 17 || effect > 22) && bslot::ok(target) && at(gl.bs().btl_chr_hp, target) < 1) {
    const int old = target;
    target = b.target_reset(gl, target, 0);
    const bool rows = range == 7 || range == 8, cols = range == 10 || range == 11;
    // For row ranges (7, 8) and column ranges (10, 11) the first living monster in the fallen
    // one's row or column takes precedence over target_reset's choice, so the skill still strikes
    // the line it was aimed at. Areas 5, 8 and 11 share column 0, since (area - 5) % 3 is 0 for
    // each. If the line is empty, target_reset's choice stands.
    if ((rows || cols) && old >= gl.bs().btl_ply_max) {
      for (int s = gl.bs().btl_ply_max; s < std::min(gl.bs().btl_chr_max, kCannonSlot); ++s) {
        if (at(gl.bs().btl_chr_hp, s) < 1) continue;
        const bool same = rows ? at(gl.bs().btl_chr_pos, s) == at(gl.bs().btl_chr_pos, old)
                               : (at(gl.bs().btl_chr_area, s) - 5) % 3 == (at(gl.bs().btl_chr_area, old) - 5) % 3;
        if (same) {
          target = s;
          break;
        }
      }
    }
    gl.bs().Attack_Target = static_cast<int16_t>(target);
    // selUse counts within one side: with four party slots, battle slot 5 becomes monster 1, while
    // a party slot keeps its number.
    gl.selUse = target >= gl.bs().btl_ply_max ? target - gl.bs().btl_ply_max : target;
  }
  return true;
}

// Monsters and repeated launches pay nothing and always pass. For a paying party actor the
// reductions come first, then the EN check, and only then is anything deducted, so a failed launch
// leaves the EN untouched.
bool BattleCommand::launch_pay(GameLib& gl, int a, int skill) {
  Battle& b = g.battle;
  if (a >= gl.bs().btl_ply_max || gl.bs().repeat_flg) return true;
  const bool magic = gl.bs().btl_com_dat == bcom::kMagic;
  int cost = g.party.ace_shouhi_sp_get(gl, a, skill_col(skill, BD::SKL_COST), skill);
  const int cut = soubi_kouka_chk(gl, a, 30);
  // The cut is a percentage whose result is rounded down: a cost of 30 with a cut of 25 loses 7
  // and becomes 23. The lower bound of 0 keeps a cut above 100 from giving EN back.
  if (cut != 0) cost = std::max(0, cost - cost * cut / 100);
  const int free_chance = soubi_kouka_chk(gl, a, magic ? 71 : 125);
  // A chance of 0 short-circuits the test, so no random number is drawn for an actor without the
  // effect.
  if (free_chance != 0 && g.core.srnd(gl) % 100 < free_chance) {
    cost = 0;
    b.item_kouka_msg_set(gl, gl.kouka_hatudou_soubi, 1);
  }
  // This keeps the EN held before payment, which launch_damage later passes to skl_atk_num_get.
  // Reading the EN there instead would give the amount already reduced by this skill.
  gl.bs().btl_keep_sp = g.party.get_btl_chr_sp_write(gl, a);
  if (gl.bs().btl_keep_sp < cost) {
    b.btl_msg_log_clear(gl);
    launch_fail(gl, "しかしＥＮが足らなかった！", "You don't have enough EN!");
    return false;
  }
  // The EN is held in two places, and both must fall by the same cost or they would drift apart.
  b.add_btl_chr_sp_write(gl, a, -cost);
  b.add_btl_chr_sp(gl, a, -cost);
  // The script variable mirrors the EN left after payment. It is 16 bits wide, so the value is
  // clamped before the cast: 40000 is stored as 32767 instead of wrapping to a negative number.
  const int c = bslot::chr_of(gl, a);
  if (c >= 0 && c < 8)
    gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)] =
        static_cast<int16_t>(std::clamp(g.party.get_btl_chr_sp_write(gl, a), -32768, 32767));
  // Reached only once the EN check has passed: a launch refused for lack of EN is not counted and
  // earns no experience, while one whose cost dropped to 0 is and does.
  g.device.Update_Counter(magic ? 1101 : 1085, 1);
  if (skill <= kLastPartySkill) g.party.bskill_exp_add(gl, a, skill);
  return true;
}

// Works out every hit now and queues its damage with a delay, so that the numbers appear in step
// with the effect. It reads btl_tag_set_tbl, so the final target list must have been built before
// the call.
void BattleCommand::launch_damage(GameLib& gl, int a, int skill) {
  Battle& b = g.battle;
  Core& core = g.core;
  const int kind = skill_col(skill, BD::SKL_KIND), effect = skill_col(skill, BD::SKL_EFFECT1);
  const bool magic = gl.bs().btl_com_dat == bcom::kMagic;
  gl.bs().dam_keep_tbl.fill(0);
  const int n = b.skl_atk_num_get(gl, skill, at(gl.bs().btl_chr_hp_write, a), gl.bs().btl_keep_sp, 0, a);
  // The display position moves on by one per hit, modulo 7. Two-hit skills use positions 5 and 6;
  // other counts start from 0.
  gl.bs().dam_draw_position = static_cast<int8_t>(n == 2 ? 5 : 0);
  std::array<bool, kBattleSlots> critical{};
  std::array<int, kTargetListCap> listed{};
  int count = 0;
  // Criticals are settled once per target, before the first hit. Each check reports through the
  // one shared atk_critical_flg, so the answer is copied out before the next target overwrites it.
  // Invalid slots are dropped here, leaving listed densely filled up to count.
  for (int i = 0; i < gl.bs().tag_set_idx_max && count < kTargetListCap; ++i) {
    const int t = gl.bs().btl_tag_set_tbl[static_cast<size_t>(i)];
    if (!bslot::ok(t)) continue;
    listed[static_cast<size_t>(count++)] = t;
    b.skl_critical_chk(gl, a, t);
    at(critical, t) = gl.bs().atk_critical_flg;
  }
  for (int h = 0; h < n; ++h) {
    const int delay = b.skill_draw_dam_wait_get(gl, skill, h, n);
    std::array<int, kTargetListCap> hit{};
    int hits = 0;
    // Kinds 1 and 2 strike each listed target with every hit. Other kinds send each hit to one
    // random target, and the candidates are gathered anew for each hit, so a target whose HP is
    // below 1 by then is no longer drawn. With nobody standing, the hit is passed over.
    if (kind == 1 || kind == 2) {
      hit = listed, hits = count;
    } else {
      std::array<int, kTargetListCap> standing{};
      int k = 0;
      for (int i = 0; i < count; ++i)
        if (at(gl.bs().btl_chr_hp, listed[static_cast<size_t>(i)]) >= 1) standing[static_cast<size_t>(k++)] = listed[static_cast<size_t>(i)];
      if (k > 0) hit[0] = standing[static_cast<size_t>(core.srnd(gl) % k)], hits = 1;
    }
    for (int i = 0; i < hits; ++i) {
      const int t = hit[static_cast<size_t>(i)];
      if (b.target_set_chk(gl, t) == 0) b.btl_target_set(gl, t);
      gl.bs().attack_hit_flg = true;
      gl.bs().other_flg &= ~othf::kCritical;
      at(gl.bs().renkei_atk_clr_flg, t) = false;
      b.nor_atk_flg_reset(gl);
      if (b.reflect_chk(gl, t)) at(gl.bs().btl_ref_draw_time, t) = 3;
      int64_t d = 0;
      // Kinds 9 to 11 skip the damage formula and keep d at 0, yet still go through the request
      // and effect steps below.
      if (kind < 9 || kind > 11) {
        d = b.btl_damage_get(gl, a, t, magic ? 1 : 0);
        // Only a base damage of 2 or more is scaled by power; a result of 0 or 1 passes through
        // unchanged.
        if (d >= 2 && kind != 9) {
          const int c7 = skill_col(skill, BD::SKL_POWER), c12 = skill_col(skill, BD::SKL_PARAM2),
                    c13 = skill_col(skill, BD::SKL_PARAM3);
          // PARAM2 is the percent chance that PARAM3 multiplies the damage as well. With d 200,
          // power 150 and PARAM3 2, a successful draw gives 600 and a failed one 300. Effects 143
          // and 112 are tested before the actor's side, so a party actor's bskill_pw_get value
          // plays no part in them.
          if (effect == 143) {
            if (core.srnd(gl) % 100 < c12) {
              d = d * c13 * c7 / 100;
              b.btl_msg_log_set(gl, g.japan ? "ダメージアップ効果発動！！" : "Damage up effect launched!", "", 30);
            } else {
              d = d * c7 / 100;
            }
          } else if (effect == 112) {
            // A divisor of 0 or less adds nothing to the power.
            const int extra = c13 + 1 > 0 ? static_cast<int>(core.srnd(gl) % (c13 + 1)) : 0;
            // The power is drawn from c7 to c7 + c13 inclusive: 100 and 50 give anything from 100
            // to 150 percent.
            d = d * (extra + c7) / 100;
          } else if (a < gl.bs().btl_ply_max) {
            d = d * Party::bskill_pw_get(bslot::chr_of(gl, a), skill, c7, 0) / 100;
          } else {
            d = d * c7 / 100;
          }
          // Integer division can bring a small hit down to nothing: 3 at 30 percent is 0. It is
          // raised to 1, so that scaling alone never cancels a hit.
          if (d == 0) d = 1;
        }
        if (kind == 9 || d >= 2) gl.bs().ran_dam_flg = true;
      }
      // These cancellations must follow the raise to 1 above, otherwise a cancelled hit would
      // still do 1 damage. The zero is still sent on as a request.
      if (b.ace_shade_chk(gl, t, 0) != 0 || (at(gl.bs().btl_chr_flg, t) & kOutOrHidden) != 0) d = 0;
      if (effect == 145 && !(core.srnd(gl) % 100 <= skill_col(skill, BD::SKL_PARAM2) || (at(gl.bs().btl_chr_flg3, a) & 0x400000) != 0))
        d = 0;
      // The critical display belongs to the first hit only, though the flag was settled for the
      // whole skill.
      if (h == 0 && at(critical, t)) {
        b.ran_critical_flash_req(gl, std::max(delay, 1));  // the flash lands with the hit (0 would cancel it)
        b.dam_draw_req(gl, t, 0, 3, 4, delay);
      }
      gl.bs().rand_dam_req_flg = true;
      // Damage is passed as a negative change of HP. It is capped in 64 bits before the cast, so
      // 1,500,000 goes out as -999,999 and cannot overflow int. rand_dam_req_flg is raised for
      // this call alone.
      gl.bs().btl_damage_point = b.dam_draw_req_sub(gl, t, static_cast<int>(-std::min<int64_t>(d, 999'999)), delay, kind);
      gl.bs().rand_dam_req_flg = false;
      b.skl_combo_num_add(gl, a);
      if (effect == 13 && at(gl.bs().btl_chr_def, t) != 0) b.kyoutuu_stat_set(gl, t, 13, 0, skill_col(skill, BD::SKL_PARAM2), delay + 3, 1);
      b.skl_ran_efe_req(gl, delay, t, h, n);
    }
    gl.bs().dam_draw_position = static_cast<int8_t>((gl.bs().dam_draw_position + 1) % 7);
  }
  gl.bs().dam_draw_position = 0;
}

// An area is free only when neither record claims it: no living combatant has it as its area, and
// its cell in area_emy_idx_tbl names no living slot. Size 4 also takes the area one row further
// back, so area 5 needs 8 free as well.
bool BattleCommand::summon_area_free(GameLib& gl, int area, int size) {
  auto free = [&](int ar) {
    for (int s = 0; s < std::min(gl.bs().btl_chr_max, kCannonSlot); ++s)
      if (at(gl.bs().btl_chr_hp, s) >= 1 && at(gl.bs().btl_chr_area, s) == ar) return false;
    // Areas 5 to 13 map to cells 0 to 8; anything outside counts as occupied, which also rejects a
    // second area that would run past the last row.
    const int cell = ar - 5;
    if (cell < 0 || cell >= 9) return false;
    const int e = at(gl.bs().area_emy_idx_tbl, cell);
    return e < 0 || !bslot::ok(e) || at(gl.bs().btl_chr_hp, e) < 1;
  };
  return free(area) && (size != 4 || free(area + 3));
}

void BattleCommand::launch_summon(GameLib& gl, int a, int skill) {
  Battle& b = g.battle;
  const int effect = skill_col(skill, BD::SKL_EFFECT1), c7 = skill_col(skill, BD::SKL_POWER);
  // For these skills the summon is the whole action, so a failure ends the launch with the
  // after-effects phase, which btl_skill_launch checks on return. Other summoning skills only show
  // the message and carry on.
  const bool hard_fail = effect == 45 || (effect == 47 && c7 == 2);
  auto nobody = [&]() {
    gl.bs().btl_moji_flg |= mojf::kCallFailed;
    b.btl_msg_log_set(gl, g.japan ? "だが､来てくれなかった…" : "However, it didn't come...", "", 30);
    if (hard_fail) {
      gl.bs().attack_hit_flg = false;
      gl.bs().btl_pha = bpha::kAfterEffects;
      gl.bs().btl_moji_flg &= ~mojf::kCallFailed;
      b.btl_msg_log_set(gl, g.japan ? "だがうまくいかなかった…" : "However, it didn't go well...", "", 30);
    }
    gl.bs().moji_time = 30;
  };
  // Room: the large monsters count extra.
  int big = 0;
  // A living monster of size 2, 4 or 6 takes one extra place out of four. With one such monster, 4
  // - 1 leaves three places, so a call succeeds with two monsters present and fails with three.
  for (int s = gl.bs().btl_ply_max; s < std::min(gl.bs().btl_chr_max, kCannonSlot); ++s) {
    const int sz = at(gl.bs().btl_chr_size, s);
    if (at(gl.bs().btl_chr_hp, s) >= 1 && (sz == 2 || sz == 4 || sz == 6)) ++big;
  }
  if (4 - big <= gl.bs().btl_mst_max || gl.bs().btl_emy_max < 2) return nobody();
  const int am = a - gl.bs().btl_ply_max;
  int number = -1, size = 0;
  if (c7 == 2) {
    if (training_no(gl.scr_hensu[hensu::kMessageGameParam])) {
      // The training ground's caller brings anyone at all, and each call
      // raises the training level the summoned monster's strength follows.
      gl.bs().btl_toppa_klv += soubi_kouka_chk(gl, -1, 64) != 0 ? 10 : 1;
      number = training_summon_draw(g.core, gl);
    } else {
      const int own = am >= 0 && am < kMonsterSlots ? at(gl.bs().btl_emy_no, am) : -1;
      // 30 is the fallback when the caller's number has no pair in the table. The loop does not
      // stop at a match, so a later pair for the same number would win.
      number = 30;
      for (const auto& p : BD::y_mon_idx_tbl)
        if (p[0] == own) number = p[1];
    }
    b.shoukan_mon_set(gl, number);
    // The size has to be read after shoukan_mon_set has been given the number; summon_make takes
    // its figures from the same monster_dat_tbl_uni record.
    size = gl.bs().monster_dat_tbl_uni[1];
  } else if (am >= 0 && am < kMonsterSlots) {
    number = at(gl.bs().btl_emy_no, am);
    size = at(gl.bs().btl_chr_size, a);
  }
  // The areas are tried in this order, and a call with power 2 starts at 6 instead of 5. These
  // four are the areas that enemy_window_place spreads over four different cells.
  static constexpr int kAreas[] = {5, 6, 8, 9};
  int area = -1;
  for (int k = c7 == 2 ? 1 : 0; k < 4; ++k)
    if (summon_area_free(gl, kAreas[k], size)) {
      area = kAreas[k];
      break;
    }
  // number is still -1 when the caller holds no monster slot and the power is not 2, so there is
  // nothing to copy.
  if (area < 0 || number < 0) return nobody();
  summon_make(gl, a, skill, number, size, area);
}

// Reuses the first monster slot without HP. Power 0 makes a copy of the caller from its own data
// row, and any other power builds from monster_dat_tbl_uni. Returns without a message if no slot
// is left or the caller is not a monster.
void BattleCommand::summon_make(GameLib& gl, int a, int skill, int number, int size, int area) {
  Battle& b = g.battle;
  const int c7 = skill_col(skill, BD::SKL_POWER);
  const int am = a - gl.bs().btl_ply_max;
  int slot = -1;
  for (int k = 0; k < kMonsterSlots; ++k)
    if (at(gl.bs().btl_chr_hp, gl.bs().btl_ply_max + k) < 1) {
      slot = gl.bs().btl_ply_max + k;
      break;
    }
  if (slot < 0 || am < 0 || am >= kMonsterSlots) return;
  const int m = slot - gl.bs().btl_ply_max;
  gl.bs().btl_mst_max = static_cast<int16_t>(gl.bs().btl_mst_max + 1);
  // More deaths than the party's own means a fallen monster is still in the totals. The newcomer
  // takes its place, so the totals give it up first; last_max must be read after this.
  if (gl.bs().btl_chr_death > gl.bs().btl_ply_death) {
    --gl.bs().btl_chr_death;
    --gl.bs().btl_emy_max;
    --gl.bs().btl_chr_max;
  }
  const int last_max = gl.bs().btl_chr_max;
  // btl_chr_max stands at the chosen slot while the combatant is made, and is restored further
  // down. With a last_max of 6, slot 4 brings it back to 6 and slot 6 raises it to 7.
  gl.bs().btl_chr_max = slot;
  gl.bs().ncall_flg = true;
  std::array<int32_t, 22> R = c7 != 0 ? gl.bs().monster_dat_tbl_uni : at(gl.bs().monster_dat_tbl, am);
  const int difficulty = std::clamp<int>(gl.scr_flg[flg::kDifficulty], 0, 3);
  const int model = std::clamp(R[0] & 0xFF, 0, static_cast<int>(MonsterTables::emy_nanido_per_tbl.size()) - 1);
  const auto& row = MonsterTables::emy_nanido_per_tbl[static_cast<size_t>(model)][static_cast<size_t>(difficulty)];
  int64_t E[6] = {row[0], row[1], row[2], row[3], row[4], row[5]};
  const int K = BD::game_lv_late[static_cast<size_t>(difficulty)];
  int64_t hp_base = R[6], en_base = R[7];
  // The scale factors stack: a record with bit 0x1 and a number of 29 or less has its HP and EN
  // multiplied by 1000 in all, hence the 64-bit bases.
  if ((R[21] & 0x1) != 0) hp_base *= 10, en_base *= 10;
  if (c7 != 0 && number <= 29) hp_base *= 100, en_base *= 100;
  int f = 100;
  int32_t marks = 0;
  if (c7 == 0) {
    // A copy inherits the caller's size marks, and its percentages are adjusted to match. With
    // 0x400000, columns 1 and 3 double, 2 and 4 gain 35 percent, 5 drops to 75 percent, and f
    // doubles the HP and EN.
    marks = at(gl.bs().btl_chr_flg2, a) & (bcf2::kLarge | bcf2::kSmall | 0x8000000);
    if ((marks & 0x400000) != 0) {
      E[1] *= 2, E[3] *= 2, E[2] = E[2] * 135 / 100, E[4] = E[4] * 135 / 100, E[5] = E[5] * 75 / 100;
      if (size == 0) size = 1;
      f = 200;
    } else if ((marks & 0x1000000) != 0) {
      E[5] *= 2, E[2] = E[2] * 75 / 100, E[4] = E[4] * 75 / 100;
    }
  }
  int64_t h = int64_t{f} * K / 100, e = h;
  // h and e are percentages for HP and EN. This line replaces the values from the difficulty, so
  // it must come before the training levels are added: level 3 then raises 150 to 180.
  if (gl.scr_flg[flg::kGameOverChoice] == 1 || training_no(gl.scr_hensu[hensu::kMessageGameParam])) h = 150, e = 100;
  if (c7 == 2) h += 10 * gl.bs().btl_toppa_klv, e += 10 * gl.bs().btl_toppa_klv;
  // A -1 in column 9 has to survive the scaling: at 75 percent, -1 * 75 / 100 would truncate to 0.
  if (R[9] == -1) E[2] = E[4] = 100;
  // The product is compared before the division: 50,000,000 at 300 percent exceeds the limit and
  // becomes 99,999,999, which still fits the int parameter.
  const int64_t hp = hp_base * h >= 9'999'999'900LL ? 99'999'999 : hp_base * h / 100;
  const int64_t en = en_base * e / 100;
  b.btl_chr_make(gl, 1, static_cast<int>(hp), static_cast<int>(hp), static_cast<int>(en), static_cast<int>(en),
                 static_cast<int>(R[8] * E[1] / 100), static_cast<int>(R[8] * E[1] / 100), static_cast<int>(R[9] * E[2] / 100), 0,
                 static_cast<int>(R[10] * E[3] / 100), static_cast<int>(R[11] * E[4] / 100), static_cast<int>(R[12] * E[5] / 100),
                 R[0], 0, 0, size, area, 0, R[21]);
  // The three marks are replaced and the other bits kept. For a summon that is not a copy, marks
  // is 0 and the bits are cleared.
  at(gl.bs().btl_chr_flg2, slot) = (at(gl.bs().btl_chr_flg2, slot) & ~(bcf2::kLarge | bcf2::kSmall | 0x8000000)) | marks;
  summon_factor = f;
  b.area_emy_idx_set(gl, area, slot, size);
  at(gl.bs().btl_emy_no, m) = static_cast<int16_t>(number);
  g.party.mon_zukan_set(gl, number, 1);
  at(gl.bs().btl_chr_turn, slot) = 0;
  at(gl.bs().btl_act_que_time_cnt, slot) = gl.bs().btl_act_stn_time * 50;
  // The slot may have belonged to a fallen monster, so its event checks and counters are wiped
  // before the newcomer acts.
  at(gl.bs().btl_mon_ev_chk, m).fill(false);
  at(gl.bs().btl_mon_ev_cnt, m).fill(0);
  at(gl.bs().btl_mst_zoku, m) = static_cast<int8_t>(R[13]);
  b.monster_skill_tbl_set(gl, m, R[20] - 1, 5);
  b.monster_data_copy(gl, m, c7 == 0 ? am : -1, c7 == 0 ? 0 : 1);
  b.jskill_chk(gl, slot);
  b.btl_mon_name_get(gl);
  gl.bs().btl_pha = bpha::kAction;
  gl.bs().btl_chr_max = std::max(last_max, slot + 1);
  gl.bs().btl_moji_flg |= mojf::kAppeared;
  gl.bs().btlaniTime = 60;
  const std::string& name = at(gl.bs().btl_mon_name, m);
  if (skill == 241) b.btl_msg_log_set(gl, g.japan ? name + "としてよみがえった" : "Reborn as " + name, "", 60);
  else b.btl_msg_log_set(gl, name, g.japan ? "が現れた" : " appeared.", 60);
  const int effect = skill_col(skill, BD::SKL_EFFECT1);
  // For the skills that only summon, the appearance notice moves from btl_moji_flg to other_flg
  // and gets its own timers.
  if (effect == 45 || (effect == 47 && c7 == 2)) {
    gl.bs().btlaniTime = 60;
    gl.bs().btl_moji_flg &= ~mojf::kAppeared;
    gl.bs().other_flg |= othf::kAppeared;
    gl.bs().startbtlaniTime = 60;
    gl.bs().moji_time = 60;
  }
  b.summon_show(gl, a, slot, c7 == 0, R[2]);
  b.act_tbl_copy(gl);
}

// Called again until the announcement has run out, so the skill, target and timer live in the
// battle state, not in locals. The dropped random draw happens on each call, waiting ones
// included; removing it would shift the results of later draws.
void Battle::btl_skill_launch(GameLib& gl) {
  const int a = gl.bs().btl_act_que_tbl[0];
  if (!bslot::ok(a)) return;
  (void)g.core.srnd(gl);  // drawn and dropped
  const bool manual_effects = !gl.bs().btl_auto_flg && gl.sys_save[sys::kBattleEffects] != 0;
  // The announcement's wait runs over 30 calls; the log clears the message
  // word (and its 0x80) when a held line's short timer runs out, so a call
  // in the middle of the wait is never a first call again.
  const bool waiting = manual_effects && gl.bs().btlaniTime > 0 && gl.bs().btlaniTime < kAnnounceWait;
  const bool first = (gl.bs().btl_moji_flg & mojf::kSkillWait) == 0 && !waiting;
  if (first) {
    gl.bs().skillIdxSta = at(gl.bs().btl_chr_skill, a);
    if (gl.bs().skillIdxSta >= 87 && gl.bs().skillIdxSta <= kLastPartySkill) gl.bs().skill_use_flg = true;
    gl.bs().Attack_Target = at(gl.bs().btl_chr_skill_tag, a);
    gl.bs().btl_com_dat = static_cast<int16_t>(btl_com_dat_get(gl.bs().skillIdxSta));
    if ((at(gl.bs().btl_chr_stat, a) & bst::kConfusion) != 0) {
      gl.ss().selBtl = 2;
      gl.bs().Attack_Target = static_cast<int16_t>(konran_skl_tag_chk(gl, a, gl.bs().Attack_Target, gl.bs().skillIdxSta));
    }
    // Comes after the confusion step on purpose: a skill of range 2 always lands on its actor,
    // even a confused one.
    if (skill_col(gl.bs().skillIdxSta, BD::SKL_TARGET) == 2) gl.bs().Attack_Target = static_cast<int16_t>(a);
    const std::string_view sname = BD::skill_name(gl.bs().skillIdxSta, g.japan);
    skill_cast_start(gl, a, gl.bs().skillIdxSta);
    if (a >= gl.bs().btl_ply_max && a != kCannonSlot) {
      const int m = a - gl.bs().btl_ply_max;
      const std::string& name = at(gl.bs().btl_mon_name, m);
      const bool shown = manual_effects;
      if (skill_col(gl.bs().skillIdxSta, BD::SKL_EFFECT2) == 63) {
        btl_msg_log_set(gl, g.japan ? name + "は" : name, sname, shown ? 60 : 20);
      } else {
        const char* head = gl.bs().btl_com_dat == bcom::kMagic ? (g.japan ? "魔法スキル：" : "Magic Skill: ")
                                                          : (g.japan ? "物理スキル：" : "Physical Skill: ");
        btl_msg_log_set(gl, head, sname, shown ? -1 : 20);
      }
    } else {
      btl_msg_log_set(gl, sname, "", 60);
    }
  }
  const int skill = gl.bs().skillIdxSta;
  gl.bs().btl_effect = bcom::kPlaySkill;
  gl.bs().btl_com_dat = static_cast<int16_t>(btl_com_dat_get(skill));
  if (gl.bs().btl_com_dat == bcom::kMagic) gl.bs().btl_skl_msg_flg = true;
  if (first && !launch_checks(gl, a, skill)) return;
  // The announcement stays for 30 calls in manual battle with the effects shown.
  if (manual_effects) {
    gl.bs().btl_moji_flg |= mojf::kSkillWait;
    if (first) gl.bs().btlaniTime = kAnnounceWait;
    // The first call already counts: it sets 30, lowers it to 29 and returns. The thirtieth call
    // reaches 0 and goes on.
    if (gl.bs().btlaniTime > 0 && --gl.bs().btlaniTime > 0) return;
  }
  gl.bs().btlaniTime = 0;
  gl.not_flip_cnt = 2;
  if (manual_effects) btl_msg_log_clear(gl);
  // Clearing the word drops kSkillWait, and with btlaniTime at 0 the next launch is recognised as
  // a first call again.
  gl.bs().btl_moji_flg = 0;
  gl.bs().moji_time = 0;
  gl.bs().btl_pha = bpha::kAction;
  // Blocked by the actor's state.
  const int32_t st = at(gl.bs().btl_chr_stat, a), f2 = at(gl.bs().btl_chr_flg2, a);
  // Tested after the wait and before payment, so a blocked actor loses no EN.
  if ((st & 0x48000) != 0 || (f2 & 0x40000900) != 0 || ((f2 & 0x2000000) != 0 && gl.bs().btl_com_dat == bcom::kArt)) {
    launch_fail(gl, "発動出来る状態ではなかった", "Not in a state where launch is possible!");
    return;
  }
  if (!launch_pay(gl, a, skill)) return;
  const int effect = skill_col(skill, BD::SKL_EFFECT1);
  if (effect == 117) {
    gl.bs().btl_pha = bpha::kEscape;
    gl.bs().other_flg |= othf::kSkillWait;
    return;
  }
  if (effect == 192 && a >= gl.bs().btl_ply_max) {
    const int no = at(gl.bs().btl_emy_no, a - gl.bs().btl_ply_max);
    int n = 0;
    for (int k = 0; k < kMonsterSlots; ++k) {
      const int s = gl.bs().btl_ply_max + k;
      // The actor counts towards the required number too, provided it is able to act.
      if (at(gl.bs().btl_emy_no, k) == no && bslot::ok(s) && at(gl.bs().btl_chr_hp, s) >= 1 && (at(gl.bs().btl_chr_stat, s) & bst::kCannotAct) == 0) ++n;
    }
    if (n < skill_col(skill, BD::SKL_PARAM1)) {
      launch_fail(gl, "技の発動に必要な体数が足らない！", "There are not enough people to launch this skill!");
      return;
    }
  }
  const int target = gl.bs().Attack_Target;
  // This reads dam_keep_tbl, so it has to stay ahead of launch_damage, which clears that table.
  if (effect == 42 && skill_col(skill, BD::SKL_EFFECT2) == 56 && gl.bs().btl_esc_flg && bslot::ok(target) &&
      g.core.srnd(gl) % 100 <= 19 && at(gl.bs().dam_keep_tbl, target) < at(gl.bs().btl_chr_hp, target))
    gl.bs().jyogai_flg = true;
  // The final target list.
  const int range = skill_col(skill, BD::SKL_TARGET), kind = skill_col(skill, BD::SKL_KIND);
  btl_target_reset(gl);
  skl_target_set_sub(gl, target, range, 1);
  gl.bs().Attack_Target = -1;
  for (int i = 0; i < gl.bs().tag_set_idx_max; ++i) {
    const int t = gl.bs().btl_tag_set_tbl[static_cast<size_t>(i)];
    if (!bslot::ok(t) || (at(gl.bs().btl_chr_flg, t) & kOut) != 0) continue;
    // Effects 22 and 92 may settle on a target without HP; any other effect needs a living one.
    if (at(gl.bs().btl_chr_hp, t) >= 1 || effect == 22 || effect == 92) {
      gl.bs().Attack_Target = static_cast<int16_t>(t);
      break;
    }
  }
  if (gl.bs().Attack_Target == -1) {
    launch_fail(gl, "対象が見つかりませんでした…", "Target not found...");
    return;
  }
  if (!group_range(range) && kind != 1 && kind != 2) tag_req_wait_set(gl, gl.bs().Attack_Target);
  gl.bs().battle_efe_idx = -1;
  skill_effect_req(gl, a, skill);
  if (group_range(range) || kind == 1 || kind == 2) launch_damage(gl, a, skill);
  if (effect == 45 || effect == 47) {
    launch_summon(gl, a, skill);
    // Only a summon whose failure ends the action leaves this phase; a successful one sets kAction
    // and goes on to the closing steps.
    if (gl.bs().btl_pha == bpha::kAfterEffects) return;
  }
  // Closing.
  Core& core = g.core;
  if (effect == 169 && gl.bs().tag_set_idx_max > 0) gl.bs().dam_up_tag_idx = static_cast<int8_t>(gl.bs().btl_tag_set_tbl[static_cast<size_t>(core.srnd(gl) % gl.bs().tag_set_idx_max)]);
  if (effect == 180) {
    const int n = living_chr_get(gl, 0);
    if (n > 0) {
      int pick = static_cast<int>(core.srnd(gl) % n);
      // pick counts down over living members only. With slots 0, 2 and 3 alive and pick at 1, slot
      // 0 lowers it to 0 and slot 2 is taken; after that it is negative and matches nobody else.
      for (int s = 0; s < gl.bs().btl_ply_max; ++s)
        if (at(gl.bs().btl_chr_hp, s) >= 1 && pick-- == 0) gl.bs().kp_tag_lock_idx = static_cast<int8_t>(s);
    }
  }
  gl.bs().skill_act_flg = true;
  bool wait = true;
  if (a >= gl.bs().btl_ply_max) {
    const int m = a - gl.bs().btl_ply_max;
    wait = !(m >= 0 && m < kMonsterSlots && (at(gl.bs().monster_dat_tbl, m)[21] & 0x2) != 0);
  } else {
    wait = !(soubi_kouka_chk(gl, a, 61) != 0 || skill > kLastPartySkill ||
             (gl.bs().btl_com_dat == bcom::kMagic && soubi_kouka_chk(gl, a, 62) != 0));
  }
  if (wait) gl.bs().other_flg |= othf::kSkillWait;
}
