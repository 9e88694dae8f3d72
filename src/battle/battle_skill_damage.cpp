// The damage of an attack skill with its power modifiers, the critical
// bonus, drains and reward boosts, then the after-hit effects of its second
// effect type.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/battle_skill.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/damage_queue.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "render/render.h"

namespace {

using bslot::at;
using bslot::chr_of;


// Turns one attack hit into queued damage numbers, then applies the second effect type.
// skill_damage takes a base amount from Battle, scales it by the percentage from power_of where
// class and type call for it, adds the critical bonus and queues the result as a plain hit or a
// drain. after_hit follows even for a skill without damage, and ref_dam_set closes the hit. The
// steps communicate through the battle state, chiefly attack_hit_flg and damage_wait, and through
// the shared Hit, so their order matters. Queued losses are negative and gains positive.
bool weapon_art(int skill) { return skill >= 87 && skill <= 150; }

}  // namespace

// Returns the power as a percentage: 150 turns 200 damage into 300. It starts from c7, and a case
// of c8 may replace or adjust that; the work is done in 64 bits so that the products fit.
int BattleSkills::power_of(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  const int a = h.actor;
  int64_t p = h.c7;
  const int hp_w = at(gl.bs().btl_chr_hp_write, a), hp_max = at(gl.bs().btl_chr_hp_max, a);
  const bool party = a < gl.bs().btl_ply_max;
  const int c = party ? chr_of(gl, a) : -1;
  switch (h.c8) {
    case 40: p = hp_w; break;
    case 112:
      // A spread column that is not positive adds nothing (no division by zero).
      if (h.c13 + 1 > 0) p += g.core.srnd(gl) % (h.c13 + 1);
      break;
    case 121:
      if (!party) break;
      // With c7 100, c11 10 and a level entry of 4 the power is 100 + 10 * 5 = 150. A copied form
      // of index 1 adds 125 percent of that, giving 337, and the cap comes last, so c13 of 3
      // leaves 300. A monster skips all of it, the cap included.
      p += int64_t{h.c11} * ((c >= 0 && c < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] : 0) + 1);
      if (h.c9 == 254) {
        static constexpr int kCopy[] = {100, 125, 75};
        const int i = gl.bs().moshasu_chg_idx;
        if (i >= 0 && i < 3) p += p * kCopy[i] / 100;
      }
      p = std::min<int64_t>(p, int64_t{h.c13} * 100);
      break;
    case 132: {
      const int mx = at(gl.bs().btl_chr_sp_max, a);
      // Scales c7 by the share of EN left; a combatant without an EN maximum gets 0 instead of a
      // division by zero.
      p = mx == 0 ? 0 : int64_t{h.c7} * g.party.get_btl_chr_sp_write(gl, a) / mx;
      break;
    }
    case 143:
      if (g.core.srnd(gl) % 100 < h.c12) {
        b.btl_msg_log_set(gl, g.japan ? "ダメージアップ効果発動！！" : "Damage up effect launched!", "", 30);
        p = p * h.c13 / 100;
      }
      break;
    case 168: p = int64_t{gl.bs().btl_keep_bp} * 3; break;
    case 169:
      if (h.t == gl.bs().dam_up_tag_idx) p = h.c13;
      break;
    // Grows with the HP lost: c7 of 200 at 250 of 1000 HP gives 200 * 750 / 1000 = 150, and at
    // full HP 0.
    case 233: p = hp_max == 0 ? 0 : int64_t{h.c7} * (hp_max - hp_w) / hp_max; break;
    case 247:
      if (hp_w % 2 == 0) p *= 2;
      break;
    default: break;
  }
  // Runs after the switch, so with HP and EN both full c13 replaces whatever c8 worked out.
  if (h.c9 == 122 && hp_w == hp_max && g.party.get_btl_chr_sp_write(gl, a) == at(gl.bs().btl_chr_sp_max, a)) p = h.c13;
  const int pi = static_cast<int>(std::clamp<int64_t>(p, INT32_MIN, INT32_MAX));
  return party ? g.party.bskill_pw_get(c, h.skill, pi, 0) : pi;
}

// Expects h.t and h.actor as battle slots. An actor outside the slots ends the hit before any
// effect, after_hit included.
void BattleSkills::skill_damage(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  Core& core = g.core;
  const int t = h.t, a = h.actor;
  if (!bslot::ok(a)) return;
  if (!no_damage(h.cls, h.range)) {
    // Raised before the calculation and read back after it: if a call in between lowers the flag,
    // the damage becomes 0.
    gl.bs().attack_hit_flg = true;
    if (h.c8 != 70) b.skl_critical_chk(gl, a, t);
    const bool element_drain = a < gl.bs().btl_ply_max && weapon_art(h.skill) && b.get_chr_zoku(gl, a, 0) == 2;
    int64_t dmg = 0;
    // These classes and types take the amount as calculated, without power_of.
    if ((h.cls != 0 && h.cls != 4 && h.c8 != 57) || h.c8 == 38 || h.c8 == 79 || h.c8 == 136) {
      dmg = b.btl_damage_get(gl, a, t, 1);
    } else {
      const int mode = h.cls == 0 || h.c9 == 118 || h.c12 == -9 ? 1 : 0;
      dmg = b.btl_damage_get(gl, a, t, mode);
      // Amounts of 0 and 1 are not scaled, so 1 stays 1 even at 300 percent. power_of is not
      // called for them either, which also skips its random rolls and its message.
      if (dmg >= 2) {
        const int p = power_of(gl, h);
        if (!(h.c8 == 70 && gl.bs().hinshi_hit_flg))
          dmg = b.damage_counter_stop(static_cast<int>(std::clamp<int64_t>(dmg * p / 100, INT32_MIN, INT32_MAX)), 0);
      }
    }
    if (!gl.bs().attack_hit_flg) dmg = 0;
    int kind = dkind::kHp, c = 0;
    // Type 70 made no critical roll above, so the flag says nothing about this hit and is ignored.
    // Otherwise half is added, rounded down: 101 becomes 151, and the number appears 8 later to
    // follow the marker.
    if (h.c8 != 70 && gl.bs().atk_critical_flg) {
      b.dam_draw_req(gl, t, 0, dkind::kCritical, 4, 0);
      dmg += dmg / 2;
      kind = dkind::kCriticalHit;
      c = 8;
    }
    gl.bs().btlaniTime = 8;
    // The cap comes after the critical bonus, so the bonus cannot push the amount past it, and the
    // value fits an int before it is negated.
    const int damage = static_cast<int>(std::min<int64_t>(dmg, BattleDamageQueue::kAmountCap));
    const int at_t = h.base + c;
    // Gives the drained amount to the actor, or queues a 0 in its place when ace_shade_chk answers
    // nonzero.
    auto drain_back = [&](int amount, int wait) {
      if (b.ace_shade_chk(gl, a, 0) != 0) b.dam_draw_req(gl, a, 0, dkind::kHp, 20, wait);
      else b.dam_draw_req_sub(gl, a, amount, wait, dkind::kHp);
    };
    // Tested before type 24, so such an art drains this way whatever its c8 is.
    if (element_drain) {
      gl.bs().attack_hit_flg = true;
      if (t != a) {
        const int applied = b.dam_draw_req_sub(gl, t, -damage, at_t, kind);
        // applied is negative for a loss, so the negative divisor makes a gain: -400 * 5 / -100 =
        // 20. The wait is read before damage_wait grows by 14 below.
        b.dam_draw_req_sub(gl, a, applied * 5 / -100, gl.bs().damage_wait + 24, dkind::kHp);
      }
      gl.bs().damage_wait = static_cast<int16_t>(gl.bs().damage_wait + 14);
    } else if (h.c8 == 24) {
      int applied = 0;
      if (h.c11 == 1 && h.c13 != 97) {
        gl.bs().attack_hit_flg = true;
        applied = b.dam_draw_req(gl, t, -damage, dkind::kEn, 14, at_t);
        const int wait = gl.bs().damage_wait + 34;
        // Each unit of c12 returns 5 percent of the EN taken: 100 taken with c12 of 10 gives back
        // 50.
        if (b.ace_shade_chk(gl, a, 0) != 0) b.dam_draw_req(gl, a, 0, dkind::kHp, 20, wait);
        else b.dam_draw_req(gl, a, static_cast<int>(int64_t{applied} * h.c12 / -20), dkind::kEn, 20, wait);
        gl.bs().damage_wait = static_cast<int16_t>(gl.bs().damage_wait + 14);
      } else if (h.c11 == 0 || h.c11 == 3 || h.c13 == 97) {
        gl.bs().attack_hit_flg = true;
        if (t != a) {
          applied = b.dam_draw_req_sub(gl, t, -damage, at_t, kind);
          // c13 of 97 fixes the rate at 10, which is half of the loss, and c12 is then ignored.
          const int r = h.c13 == 97 ? 10 : h.c12;
          drain_back(static_cast<int>(int64_t{applied} * r / -20), gl.bs().damage_wait + 24);
          if (h.c11 == 3) {
            // The EN part is a fraction of the HP loss: -300 with c13 of 10 takes 30 EN and hands
            // over 30. A quotient of 0, or c13 of 0, still moves 1.
            int e = h.c13 != 0 ? applied / h.c13 : 0;
            e = e == 0 ? 1 : -e;
            b.dam_draw_req(gl, t, -e, dkind::kEn, 14, at_t + 14);
            if (b.ace_shade_chk(gl, a, 0) != 0) b.dam_draw_req(gl, a, 0, dkind::kHp, 20, gl.bs().damage_wait + 39);
            else b.dam_draw_req(gl, a, e, dkind::kEn, 20, gl.bs().damage_wait + 39);
          }
        }
        gl.bs().damage_wait = static_cast<int16_t>(gl.bs().damage_wait + 14);
      } else {
        applied = b.dam_draw_req_sub(gl, t, -damage, at_t, kind);
        // The actor gains nothing here; the result is stored under the target's slot.
        at(gl.bs().btl_chr_drain_damage, t) = applied;
      }
      gl.bs().btl_damage_point = applied;
      // An EN drain does not count towards the combo, nor does a hit that changed nothing.
      if (applied != 0 && !(h.c11 == 1 && h.c13 != 97)) b.skl_combo_num_add(gl, a);
    } else {
      int amount = -damage;
      // Rolls of 0 to 32 flip the sign, a 33 percent chance.
      if (h.c9 == 73 && core.srnd(gl) % 100 <= 32) amount = damage;  // the hit heals
      const int applied = b.dam_draw_req_sub(gl, t, amount, at_t, kind);
      if (applied != 0) {
        b.skl_combo_num_add(gl, a);
        // Losses pay the bonus, so a healing hit gives none. A loss of 1234 adds 1234 experience
        // or gold, but 12 skill points; the sums stop at their caps.
        if (h.c9 == 34 && applied < 0) {
          if (h.c11 == 0) {
            gl.bs().btl_get_exp_bonus = static_cast<int32_t>(std::min<int64_t>(int64_t{gl.bs().btl_get_exp_bonus} - applied, 9'999'999));
          } else if (h.c11 == 1) {
            gl.bs().btl_get_skill_point_bonus = std::min(gl.bs().btl_get_skill_point_bonus + applied / -100, 9'999);
          } else if (h.c11 == 2) {
            gl.bs().btl_get_gold_bonus = static_cast<int32_t>(
                std::min<int64_t>(int64_t{gl.bs().btl_get_gold_bonus} - applied, g.party.get_energy_max(gl)));
          }
        } else if (h.c9 == 225) {
          const int n = h.c11;
          gl.bs().skl_combo_draw_num_sub = static_cast<int16_t>(std::min(gl.bs().skl_combo_draw_num_sub + n, 999));
          gl.bs().skl_combo_num = static_cast<int16_t>(std::min(gl.bs().skl_combo_num + n, 999));
          const std::string num = std::to_string(n);
          b.btl_msg_log_set2(gl, g.japan ? num + "回ヒット数が増加！！" : "Hit Count increased by " + num + "!", 30);
          gl.bs().attack_hit_flg = true;
          gl.bs().skl_combo_num_flg = true;
        }
      }
      gl.bs().btl_damage_point = 0;
    }
    // Replaces the time of 8 set earlier.
    if (h.c8 == 24) {
      gl.bs().btl_pha = bpha::kStatusShow;
      gl.bs().btlaniTime = 6;
      gl.bs().startbtlaniTime = 6;
    }
  }
  after_hit(gl, h, !no_damage(h.cls, h.range));
  b.ref_dam_set(gl, t);
}

// The switch on c9 runs for any hit, while the stat losses below it need damaging. h.delay changes
// in the caller's Hit.
void BattleSkills::after_hit(GameLib& gl, Hit& h, bool damaging) {
  Battle& b = g.battle;
  Core& core = g.core;
  const int t = h.t;
  if (at(gl.bs().btl_chr_def, t) == -1) return;
  switch (h.c9) {
    case 8: b.kyoutuu_stat_set(gl, t, 8, 0, h.c12, h.delay, 1); break;
    case 16: b.kyoutuu_stat_set(gl, t, 16, 0, h.c12, h.delay, 1); break;
    case 26: {
      const int chance = b.btl_status_rnd_get(gl, t, 26, h.c13 == 99 ? h.c12 : h.c11);
      // Evaluated from left to right: a target refused by the first two tests draws no random
      // number, but one already shrunk does. Moving a test changes which hits consume a roll.
      if (party_or_fleeable(gl, t) && (at(gl.bs().btl_chr_flg2, t) & bcf2::kSmall) == 0 && core.srnd(gl) % 100 < chance &&
          (at(gl.bs().btl_chr_flg2, t) & bcf2::kShrunk) == 0) {
        gl.bs().attack_hit_flg = true;
        b.btl_mini_dat_set(gl, t);
      } else {
        resist_marker(gl, t, h.base + 7);
      }
      break;
    }
    case 62:
      b.kyoutuu_stat_set(gl, t, 12, 0, h.c11, h.delay, 1);
      // Tried after the first status and 16 later, provided attack_hit_flg is up at that point.
      if (gl.bs().attack_hit_flg) b.kyoutuu_stat_set(gl, t, 8, 0, 200, h.delay + 16, 1);
      break;
    case 133: float_toggle(gl, h, false); break;
    case 144:
      if (t < gl.bs().btl_ply_max || (monster(gl, t) && gl.bs().btl_esc_flg && !training_no(at(gl.bs().btl_emy_no, t - gl.bs().btl_ply_max)))) {
        gl.bs().attack_hit_flg = true;
        if (at(gl.bs().btl_chr_vector, t) == 0) {
          at(gl.bs().btl_chr_vector, t) = 1;
          const auto& sc = at(gl.bs().btl_chr_scale, t);
          // Render slots differ from battle slots: a party member uses its character number, a
          // monster 9 plus its index. With 4 party members, battle slot 5 becomes render slot 10.
          const int slot = t < gl.bs().btl_ply_max ? chr_of(gl, t) : t - gl.bs().btl_ply_max + 9;
          g.render.M_postScale(slot, -sc[0], sc[1], sc[2]);
        }
        at(gl.bs().btl_chr_flg, t) |= bcf::kStaysTurned;
      } else {
        resist_marker(gl, t, h.base + 7);
      }
      break;
    case 254:
      if (h.c12 != 0) {
        static constexpr int kKind[] = {6, 7, 4};
        const int i = gl.bs().moshasu_chg_idx;
        if (i >= 0 && i < 3) lower(gl, t, h.c12 * 25, h.delay, kKind[i]);
      }
      break;
    default: break;
  }
  if (!damaging) return;
  if (h.c8 == 80 || h.c9 == 80) b.para_all_down_set(gl, t, h.c11, 100, h.base, h.c12);
  if (h.c8 == 6 || h.c9 == 6) {
    lower(gl, t, h.c11, h.delay, 6);
    // A skill may carry 6 in one effect type and 7 in the other, so the second loss starts 8
    // later.
    h.delay += 8;
  }
  if (h.c8 == 7 || h.c9 == 7) lower(gl, t, h.c11, h.delay, 7);
}
