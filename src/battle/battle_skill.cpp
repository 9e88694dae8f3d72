// A used skill resolving on one target: gates, immunities, the reflect wait,
// the guard, the class dispatch, weapon options, steals, the cure and heal
// skills, and the common ending.
#include "battle/battle_skill.h"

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
#include "party/party.h"
#include "tables/tables.h"

namespace {

using bslot::at;
using bslot::chr_of;
using BD = BattleDataTables;

// Types 22 and 92 may act on a target without HP; skill_resolve lets them past both of its checks
// for a fallen target.
bool revival_type(int c8) { return c8 == 22 || c8 == 92; }

}  // namespace

// True for classes 1 and 2, and for the ranges whose bit is set in the mask: 6, 8, 11, 13 and 15.
// The bounds test comes first because a shift by a negative count is undefined.
bool BattleSkills::no_damage(int cls, int range) {
  return (range >= 0 && range < 16 && ((0xA940 >> range) & 1) != 0) || cls == 1 || cls == 2;
}

// weapon_options asks this before shrinking or fainting a target, so monsters are open to those
// two only in a battle with btl_esc_flg set.
bool BattleSkills::party_or_fleeable(const GameLib& gl, int t) const { return t < gl.bs().btl_ply_max || gl.bs().btl_esc_flg; }

bool BattleSkills::monster(const GameLib& gl, int t) const { return t >= gl.bs().btl_ply_max && t < kBattleSlots && t != kCannonSlot; }

// Copies the queue head, the current skill and its table columns once. Later steps work from this
// copy, so a passing change of skillIdxSta does not alter the hit.
BattleSkills::Hit BattleSkills::hit_of(GameLib& gl, int target) const {
  Hit h;
  h.t = target;
  h.actor = gl.bs().btl_act_que_tbl[0];
  h.skill = gl.bs().skillIdxSta;
  auto c = [&](int k) { return skill_col(h.skill, k); };
  h.cls = c(BD::SKL_KIND);
  h.range = c(BD::SKL_TARGET);
  h.c7 = c(BD::SKL_POWER);
  h.c8 = c(BD::SKL_EFFECT1);
  h.c9 = c(BD::SKL_EFFECT2);
  h.c11 = c(BD::SKL_PARAM1);
  h.c12 = c(BD::SKL_PARAM2);
  h.c13 = c(BD::SKL_PARAM3);
  return h;
}

void BattleSkills::miss_marker(GameLib& gl, int t, int delay) { g.battle.dam_draw_req(gl, t, 0, dkind::kHp, 10, delay); }
void BattleSkills::resist_marker(GameLib& gl, int t, int delay) { g.battle.dam_draw_req(gl, t, 0, dkind::kHp, 14, delay); }

void BattleSkills::effect_at(GameLib& gl, int efe, int t) {
  Battle& b = g.battle;
  // Comes before the request, which takes its place from the efe_pos values.
  b.efe_pos_set(gl, t, 0);
  const glm::vec3 p = b.tag_pos_vec_get(gl, t);
  b.effect_request2(gl, efe, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], t + 1, 0, static_cast<float>(b.btl_efe_size_get(gl, t)),
                    p, p);
}

// Common ending for a hit that did nothing. A damaging skill, or one of class 9 or 11, shows a
// miss after h.base frames. The rest show no miss, and a second effect of 56 asks for the flash
// instead, except for skills 187 and 207.
void BattleSkills::no_effect_end(GameLib& gl, Hit& h) {
  if (no_damage(h.cls, h.range) && h.cls != 9 && h.cls != 11) {
    if (h.c9 == 56 && h.skill != 187 && h.skill != 207) gl.bs().other_flg |= othf::kHitFlash;
  } else {
    miss_marker(gl, h.t, h.base);
  }
  // A phase already set to show a status is kept; any other moves on to the after-effects.
  if (gl.bs().btl_pha != bpha::kStatusShow) gl.bs().btl_pha = bpha::kAfterEffects;
  gl.bs().attack_hit_flg = false;
  gl.bs().Attack_Target = static_cast<int16_t>(h.t);
}

// After the gates and immunities the class picks the route: 0 to 8 deal damage, 9 applies effects
// without damage, 10 cures or heals, 11 supports. Any other class just records the target.
void BattleSkills::skill_resolve(GameLib& gl, int target) {
  if (!bslot::ok(target)) return;
  Battle& b = g.battle;
  Hit h = hit_of(gl, target);
  const int t = target;
  const bool actor_ok = bslot::ok(h.actor);
  // Gates: the call changes nothing and is repeated next frame.
  if (gl.bs().btlemyTime != 0 && actor_ok && h.actor >= gl.bs().btl_ply_max) return;
  if (at(gl.bs().btl_chr_hp, t) <= 0 && monster(gl, t) && !revival_type(h.c8)) return;
  if (h.c9 == 56 && gl.bs().chr_move_flg) return;
  const int e = gl.bs().battle_efe_idx;
  // Waits while the effect slot last requested is still occupied, then forgets it so that the next
  // call passes.
  if (e != -1) {
    if (e >= 0 && e < BattleEffects::kSlots && at(g.shared_data.efe_buff_data_efe_no, e) != -1) return;
    gl.bs().battle_efe_idx = -1;
  }
  // Fallen monsters have already returned above, so this ends the skill for a fallen party member
  // or the cannon.
  if (at(gl.bs().btl_chr_hp, t) <= 0 && !revival_type(h.c8)) {
    gl.bs().btl_pha = bpha::kAfterEffects;
    gl.bs().Attack_Target = static_cast<int16_t>(t);
    return;
  }
  // Immunities.
  const bool floats = (at(gl.bs().btl_chr_flg2, t) & bcf2::kFloating) != 0;
  // The order matters for the random sequence: the roll is drawn only if no earlier condition
  // holds and the second effect is 81. With h.c12 at 30, rolls 0 to 29 let the hit through, and an
  // actor with flag 0x400000 passes even on a failed roll.
  if ((at(gl.bs().btl_chr_flg, t) & (bcf::kOut | bcf::kHidden)) != 0 || (floats && h.c8 == 140) || (!floats && h.c8 == 126) ||
      ((at(gl.bs().btl_chr_flg2, t) & 0x400) != 0 && h.c8 == 24 && h.c13 == 98) ||
      (h.c9 == 81 && !(g.core.srnd(gl) % 100 < h.c12) && !(actor_ok && (at(gl.bs().btl_chr_flg3, h.actor) & 0x400000) != 0))) {
    b.ref_dam_set(gl, t);
    no_effect_end(gl, h);
    return;
  }
  // A hit reflected back onto its user shows 5 frames after the previous one.
  if (t == h.actor && gl.bs().reflect_cnt != 0 && gl.bs().reflect_cnt >= gl.bs().reflect_cnt_keep) {
    // With a kept value of 10 this hit waits 10 frames and the next one 15. The limit of 127 keeps
    // the sum inside an int8_t.
    h.base = gl.bs().reflect_cnt_keep;
    gl.bs().reflect_cnt_keep = static_cast<int8_t>(std::min(gl.bs().reflect_cnt_keep + 5, 127));
  }
  if (h.c8 != 41 && h.c8 != 135 && b.ace_shade_chk(gl, t, 0) != 0) {
    b.ref_dam_set(gl, t);
    no_effect_end(gl, h);
    return;
  }
  auto clear_actor_marks = [&] {
    if (!actor_ok) return;
    // btl_data_ini reads this mark to tell a continued action from a new turn, so a mark left set
    // would keep the next turn from being counted.
    at(gl.bs().btl_chr_flg, h.actor) &= ~bcf::kSkillPending;
    at(gl.bs().btl_chr_flg2, h.actor) &= ~bcf2::kPendingMark;
  };
  if (h.cls >= 0 && h.cls <= 9) {
    gl.bs().dam_ani_time = 4;
    gl.bs().btlaniTime = 7;
    gl.bs().startbtlaniTime = 7;
    clear_actor_marks();
    h.delay = h.cls == 9 ? 0 : 7;
    attack_effects(gl, h);
    // attack_effects can finish the hit by itself; weapon options, steals and damage are then left
    // out.
    if (h.ended) return;
    weapon_options(gl, h);
    skill_steal_step(gl, h);
    gl.bs().btl_damage_point = 0;
    if (h.cls <= 8) {
      skill_damage(gl, h);
      gl.bs().Attack_Target = static_cast<int16_t>(t);
      return;
    }
    if (h.c9 == 8) b.kyoutuu_stat_set(gl, t, 8, 0, h.c12, h.delay, 1);
    if (h.missed) no_effect_end(gl, h);
    else gl.bs().Attack_Target = static_cast<int16_t>(t);
    return;
  }
  if (h.cls == 10 || h.cls == 11) {
    // Set before the handlers run, so that one of them can still choose another phase.
    gl.bs().btl_pha = bpha::kAfterEffects;
    gl.bs().btlaniTime = 7;
    gl.bs().startbtlaniTime = 7;
    // A one-damage monster, with defence -1, takes no skill of these two classes except types 45
    // and 47.
    if (at(gl.bs().btl_chr_def, t) == -1 && h.c8 != 45 && h.c8 != 47) {
      gl.bs().attack_hit_flg = false;
      b.ref_dam_set(gl, t);
      gl.bs().Attack_Target = static_cast<int16_t>(t);
      return;
    }
    if (h.cls == 10) {
      cure_heal(gl, h);
    } else {
      clear_actor_marks();
      h.delay = 0;
      for (int type : {h.c8, h.c9}) {
        // Cleared for each of the two effects, so the test below tells whether this one took hold.
        // Types 6, 216 and -1 are left out of that test, so an unused second effect does not undo
        // the phase set by the first.
        gl.bs().attack_hit_flg = false;
        support_type(gl, h, type);
        if (!gl.bs().attack_hit_flg && type != 6 && type != 216 && type != -1) gl.bs().btl_pha = bpha::kAfterEffects;
      }
    }
    b.ref_dam_set(gl, t);
    gl.bs().Attack_Target = static_cast<int16_t>(t);
    return;
  }
  gl.bs().Attack_Target = static_cast<int16_t>(t);
}

// Applies the status options of a party member's worn weapon. The flag set at the end limits this
// to once per target until btl_data_ini clears it for the next actor.
void BattleSkills::weapon_options(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  Core& core = g.core;
  const int t = h.t;
  if (at(gl.bs().btl_chr_def, t) == -1 || (at(gl.bs().btl_chr_flg, t) & 0x40000000) != 0 || !bslot::ok(h.actor) ||
      h.actor >= gl.bs().btl_ply_max || at(gl.bs().buki_kouka_chk_flg, t) != 0)
    return;
  // The calls below may change the phase, so it is put back at the end and the options do not
  // redirect the skill.
  const int keep = gl.bs().btl_pha;
  b.efe_pos_set(gl, t, 0);
  const int c = chr_of(gl, h.actor);
  const int wep = c >= 0 && c < hensu::kWornWeaponChars ? gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + c)] : -1;
  auto opt = [&](int kind) { return g.party.get_wep_param_chk(gl, wep, kind); };
  // Pairs weapon option kinds 12 to 15 with statuses 9 to 12. An option the weapon lacks comes
  // back as -1 and is skipped.
  for (auto [kind, status] : {std::pair{12, 9}, {13, 10}, {14, 11}, {15, 12}}) {
    const int v = opt(kind);
    if (v != -1) b.kyoutuu_stat_set(gl, t, status, 0, v + 1, 0, 0);
  }
  const int shrink = opt(19);
  if (shrink != -1 && party_or_fleeable(gl, t) && (at(gl.bs().btl_chr_flg2, t) & bcf2::kSmall) == 0 &&
      core.srnd(gl) % 100 < b.btl_status_rnd_get(gl, t, 26, shrink) && (at(gl.bs().btl_chr_flg2, t) & bcf2::kShrunk) == 0) {
    gl.bs().attack_hit_flg = true;
    effect_at(gl, 12, t);
    b.btl_mini_dat_set(gl, t);
  }
  // The option value is the percent chance itself, with no resistance call as for shrinking. The
  // countdown starts at 3 to 5.
  const int faint = opt(20);
  if (faint != -1 && party_or_fleeable(gl, t) && (at(gl.bs().btl_chr_flg, t) & bcf::kFainting) == 0 && core.srnd(gl) % 100 < faint)
    b.dcount_dat_set(gl, t, 3 + core.srnd(gl) % 3, 0);
  at(gl.bs().buki_kouka_chk_flg, t) = 1;
  gl.bs().btl_pha = static_cast<int16_t>(keep);
}

void BattleSkills::skill_steal_step(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  if (h.c8 == 74 || h.c9 == 74) b.skill_steal_set(gl, h.t, 0);
  // This variant of the steal skill ends here and gets no extra attempt from the weapon.
  if (h.c8 == 74 && h.c12 == 4) return;
  if (!bslot::ok(h.actor) || h.actor >= gl.bs().btl_ply_max || !monster(gl, h.t)) return;
  const int c = chr_of(gl, h.actor);
  const int wep = c >= 0 && c < hensu::kWornWeaponChars ? gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + c)] : -1;
  const int v = g.party.get_wep_param_chk(gl, wep, 23);
  if (v == -1 || g.core.srnd(gl) % 100 >= v) return;
  const int keep = gl.bs().skillIdxSta;
  // The weapon's steal runs as skill 32, and the used skill is put back right after it.
  gl.bs().skillIdxSta = 32;
  b.skill_steal_set(gl, h.t, 1);
  gl.bs().skillIdxSta = static_cast<int16_t>(keep);
  b.btl_msg_log_set2(gl, g.japan ? "武器の盗む効果が発動した！" : "Weapon Steal effect launched!", 28);
}

void BattleSkills::cure_heal(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  const bool jp = g.japan;
  const int t = h.t;
  struct Cure {
    // type is compared with the skill's first effect, and bits are the ailments passed to
    // btl_statu_reset.
    int type;
    int32_t bits;
    const char* ja;
    const char* en;
  };
  // The general cure 19 covers the bits of the five single cures but leaves out 0x4000, the float
  // bit that btl_chr_make carries in from the field.
  static constexpr Cure kCures[] = {
      {17, 0x200, "毒の治癒を行った", "Poison treated."},
      {18, 0x400, "麻痺の治癒を行った", "Paralysis treated."},
      {19, 0xBF00, "状態異常の治癒を行った", "Abnormal states healed."},
      {257, 0x800, "眠りから目覚めた", "Awoke from Sleep."},
      {258, 0x2000, "正気に戻した", "Returned to sanity."},
      {259, 0x8000, "呪縛の治癒を行った", "Spellbinding treated."},
  };
  gl.bs().btl_pha = bpha::kAfterEffects;
  for (const auto& c : kCures) {
    if (c.type != h.c8) continue;
    b.btl_statu_reset(gl, t, c.bits);
    b.btl_msg_log_set(gl, jp ? c.ja : c.en, "", 30);
    return;
  }
  // A skill without power heals nothing and leaves attack_hit_flg as it was.
  if (h.c7 == 0) return;
  gl.bs().attack_hit_flg = true;
  // 64 bits are needed because maximum HP times a percentage can pass the 32-bit range: 99,999,999
  // times 100 is about ten billion.
  int64_t amount = 0;
  const int user = b.btl_skl_act_cha_get(gl);
  switch (h.c8) {
    // Type 59 heals a percentage of the target's maximum HP, 221 of the actor's, and 72 a fixed
    // amount. With 8000 maximum HP and power 25, type 59 gives 2000.
    case 59: amount = int64_t{at(gl.bs().btl_chr_hp_max, t)} * h.c7 / 100; break;
    case 221: amount = bslot::ok(h.actor) ? int64_t{at(gl.bs().btl_chr_hp_max, h.actor)} * h.c7 / 100 : 0; break;
    case 72: amount = h.c7; break;
    default:
      amount = bslot::ok(user) ? g.party.heel_hp_damage_get(gl, at(gl.bs().btl_chr_mnd, user) + at(gl.bs().btl_chr_mnd2, user), h.skill, h.actor)
                               : 0;
      break;
  }
  // Type 30 heals at once through the default formula and also starts the regeneration with its
  // counter.
  if (h.c8 == 30) {
    at(gl.bs().btl_chr_flg3, t) |= bcf3::kRegenHp;
    b.stat_counter_set(gl, t, 12, 5, 8);
  }
  // The cap is applied before the cast, so the 64-bit amount is cut down first and then narrowed.
  b.dam_draw_req_sub(gl, t, static_cast<int>(std::min<int64_t>(amount, BattleDamageQueue::kAmountCap)), h.base, dkind::kHp);
}
