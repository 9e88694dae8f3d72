// Attack and status skills before their damage: the status-only path of the
// skills that deal none, the per-hit effect loop, turn-order delays, the
// cancelling of raised stats; and the knock-outs, revivals, escape blocking
// and captures that skills can cause.
#include <algorithm>
#include <cstdint>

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
#include "tables/tables.h"

namespace {

using bslot::at;
using bslot::chr_of;


}  // namespace

// Runs the skill's two type columns, c8 and then c9, through per_hit_type. A skill that deals no
// damage goes to status_only instead, and neither the gate nor the loop below applies to it. The
// caller can tell how it went from attack_hit_flg, h.delay and h.ended.
void BattleSkills::attack_effects(GameLib& gl, Hit& h) {
  const int t = h.t;
  if (no_damage(h.cls, h.range)) {
    status_only(gl, h);
    return;
  }
  // This gate ends both types at once and leaves h.delay at 8. Type 134 in c8 passes it because
  // its effect sets a battle-wide flag and does nothing to this target; c9 then runs too. Types 74
  // and 79 stop here without a miss marker.
  if (at(gl.bs().btl_chr_def, t) == -1 || (at(gl.bs().btl_chr_flg, t) & 0x40000000) != 0) {
    if (h.c8 != 134) {
      if (h.c8 != 74 && h.c8 != 79) miss_marker(gl, t, h.delay + h.base);
      gl.bs().btl_pha = bpha::kAfterEffects;
      h.delay = 8;
      return;
    }
  }
  Battle& b = g.battle;
  gl.bs().attack_hit_flg = false;
  gl.bs().btl_pha = bpha::kAfterEffects;
  for (int k = 0; k < 2 && !h.ended; ++k) {
    const int type = k == 0 ? h.c8 : h.c9;
    // The flag is cleared again so that c9 is judged on its own. Without this a hit by c8 would
    // replay the reaction below for c9 and keep per_hit_type from showing c9's resist marker.
    // After both passes the flag therefore speaks for c9 alone.
    if (k == 1) {
      gl.bs().attack_hit_flg = false;
      gl.bs().btl_pha = bpha::kAfterEffects;
    }
    const bool stop = h.cls == 9 && type == 16;
    per_hit_type(gl, h, type);
    // A type that ended the resolution, such as a knock-out, must not be followed by a hit
    // reaction or by the second type.
    if (h.ended) return;
    // Only class 9 plays a reaction here. Party slots are animated by character number, while
    // monsters are addressed by their slot minus btl_ply_max.
    if (gl.bs().attack_hit_flg && h.cls == 9 && type != -1) {
      if (t < gl.bs().btl_ply_max) {
        const int c = chr_of(gl, t);
        b.btl_animation_req(gl, c, 2, 0.f, 0);
        b.btl_animation_req2(gl, c, b.cobj_ani_type_get(gl, c), 0.f, 0, 15);
      } else if (monster(gl, t)) {
        b.btl_emy_animation_req(gl, t - gl.bs().btl_ply_max, 4, 0.05f, 1);
      }
    }
    if (stop) return;  // status 16 of a status skill leaves the second type alone
  }
}

// Picks effects by fixed priority rather than running c8 and c9 in turn. The first chain looks at
// c8 for 11 or 78; the second then takes just one branch, and the order of its tests decides
// between the columns. With c8 = 4 and c9 = 6 the c9 branch wins and 4 is ignored, but with c8 = 4
// and c9 = 5 the c8 branch wins because it is tested first. Strengths and chances come mostly from
// c12 here, where per_hit_type mostly uses c11.
void BattleSkills::status_only(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  Core& core = g.core;
  const bool jp = g.japan;
  const int t = h.t;
  auto hit = [&] { gl.bs().attack_hit_flg = true; };
  gl.bs().btl_pha = bpha::kAfterEffects;
  if (h.c8 == 11) {
    b.kyoutuu_stat_set(gl, t, 11, 0, h.c12, h.delay, 0);
    hit();
    // The c9 chain still runs after this, so a second effect starts 8 later than the first.
    h.delay += 8;
  } else if (h.c8 == 78) {
    turn_delay(gl, h, true, false);
  }
  if (h.c9 == 4) {
    lower(gl, t, h.c12, h.delay, 4);
    h.delay += 8;
    hit();
  } else if (h.c9 == 6) {
    lower(gl, t, h.c12, h.delay, 6);
    h.delay += 8;
    hit();
  } else if (h.c9 == 10) {
    b.kyoutuu_stat_set(gl, t, 10, 0, h.c12, h.delay, 0);
    if (h.c8 == 6) {
      // The pair c8 = 6 with c9 = 10 lowers by a fixed 25, not by a column. It is not tied to the
      // ailment's success, so it counts as a hit either way.
      lower(gl, t, 25, h.delay + 18, 6);
      h.delay += 8;
      hit();
    }
  } else if (h.c9 == 13) {
    b.kyoutuu_stat_set(gl, t, 13, 0, h.c12, h.delay, 0);
  } else if (h.c9 == 80) {
    b.para_all_down_set(gl, t, h.c13, 100, h.base, h.c12);
    hit();
  } else if (h.c9 == 100 || h.c8 == 100) {
    // A roll below 33 is needed whatever the columns say; c12 is only passed on to rand_ijyou_set.
    // A failed roll is recorded in h.missed for class 9 alone.
    if (core.srnd(gl) % 100 < 33) b.rand_ijyou_set(gl, t, h.c12, h.delay + h.base);
    else if (h.cls == 9) h.missed = true;
  } else if (h.c9 == 7) {
    lower(gl, t, h.c12, h.delay, 7);
    h.delay += 8;
    hit();
  } else if (h.c9 == 9) {
    b.kyoutuu_stat_set(gl, t, 9, 0, h.c12, h.delay, 0);
  } else if (h.c9 == 16) {
    b.kyoutuu_stat_set(gl, t, 16, 0, h.c12, h.delay, 0);
  } else if (h.c9 == 101) {
    b.all_stat_set(gl, t, h.c12, 33, h.delay);
    if (h.cls == 9 && !gl.bs().attack_hit_flg) h.missed = true;
  } else if (h.c8 == 4) {
    lower(gl, t, h.c12, h.delay, 4);
    // A c13 of 99 adds a second lowering of kind 6, set 18 after the first so that the two do not
    // start together, and the running delay grows by 16 instead of 8.
    if (h.c13 == 99) {
      lower(gl, t, h.c12, h.delay + 18, 6);
      h.delay += 16;
    } else {
      h.delay += 8;
    }
    hit();
  } else if (h.c9 == 5) {
    lower(gl, t, h.c12, h.delay + 10, 5);
    h.delay += 8;
    hit();
  } else if (h.c8 == 23) {
    instant_death(gl, h, false);
  } else if (h.c9 == 267) {
    b.kyoutuu_stat_set(gl, t, 13, 0, h.c12, h.delay, 0);
    turn_delay(gl, h, true, true);
  } else if (h.c9 == 159) {
    cancel_raises(gl, t, true);
    b.btl_msg_log_set(gl, jp ? "ステータスアップ効果が解除された！" : ": status up effect canceled!", "", 30);
  } else if (h.c8 == 270) {
    capture(gl, h);
  } else if (h.c8 == 176) {
    gl.bs().get_exp_late = 2;
    gl.bs().get_gold_late = 2;
    hit();
    b.btl_msg_log_set(gl, jp ? "取得経験値と取得ENRGYが増加した。" : "Experience value and Energy gained increased.", "", 30);
  }
}

// Pushes the target's turn back by adding a step to its queue count, up to a ceiling; both scale
// with btl_act_stn_time. status_form is the call from status_only and leaves attack_hit_flg alone,
// while the per-hit form sets it even for an immune target, which then shows no resist marker.
// fixed ignores c11 and c13.
void BattleSkills::turn_delay(GameLib& gl, Hit& h, bool status_form, bool fixed) {
  Battle& b = g.battle;
  const int t = h.t;
  const bool immune = (t < gl.bs().btl_ply_max && soubi_kouka_chk(gl, t, 120) != 0) ||
                      (monster(gl, t) && training_no(at(gl.bs().btl_emy_no, t - gl.bs().btl_ply_max)));
  if (immune) {
    if (status_form) resist_marker(gl, t, h.base + 7);
    else gl.bs().attack_hit_flg = true;
    return;
  }
  // Kept in 64 bits so that the products below and the sum with the count cannot overflow an int
  // before the ceiling is applied.
  const int64_t stn = gl.bs().btl_act_stn_time;
  const bool slow_monster = monster(gl, t) && !gl.bs().btl_esc_flg;
  int64_t full = stn * 50, step = stn * 25;
  // With btl_act_stn_time at 100 the ceiling is 5000 and the step 2500. fixed halves the ceiling
  // to 2500, so one use reaches it from zero. A monster takes a step of only 1250 while
  // btl_esc_flg is clear.
  if (status_form) {
    if (fixed) full = stn * 25;
    if (slow_monster) step = stn * 50 / 4;
  } else {
    gl.bs().attack_hit_flg = true;
    if (fixed) {
      if (slow_monster) step = full / 4;
    } else {
      // The ceiling is 50 times the unit, or 100 times when c13 is 99, and c11 is the number of
      // hits needed to fill it. With a unit of 100 and c11 = 4 the ceiling is 5000 and each hit
      // adds 1250, or 625 on a monster while btl_esc_flg is clear. A c11 of 0 fills it in one hit
      // and avoids a division by zero.
      full = (h.c13 == 99 ? 100 : 50) * stn;
      step = h.c11 != 0 ? full / h.c11 : full;
      if (slow_monster) step /= 2;
    }
  }
  int& cnt = at(gl.bs().btl_act_que_time_cnt, t);
  // A count already at or above the ceiling is left as it is, so a delay never moves a target
  // forward. With a ceiling of 5000 and a step of 2500, 4000 becomes 5000 and 6000 stays. The
  // message below is logged in either case.
  if (cnt < full) cnt = static_cast<int>(std::min<int64_t>(cnt + step, full));
  if (t < gl.bs().btl_ply_max) b.btl_msg_log_set(gl, g.japan ? "行動順番が遅れてしまった…" : "Action order has become slower...", "", 30);
  else b.btl_msg_log_set(gl, g.japan ? "行動順番を遅らせた" : "Action order has been slowed...", "", 30);
}

// Zeroes the added stat behind each raise bit that is set, then updates that bit and its counter.
// It counts as a hit even when nothing was raised. mdef has no bit of its own here: it goes with
// bit 0x8, and only if mdef_too is set.
void BattleSkills::cancel_raises(GameLib& gl, int t, bool mdef_too) {
  Battle& b = g.battle;
  struct Up {
    int32_t bit;
    int counter;
  };
  // The bits are read once before the loop, so the flag changes made inside it cannot alter which
  // raises are handled.
  const int32_t st = at(gl.bs().btl_chr_stat, t);
  for (auto [bit, counter] : {Up{0x2, 8}, Up{0x1, 10}, Up{0x4, 9}, Up{0x8, 11}}) {
    if ((st & bit) == 0) continue;
    if (bit == 0x2) at(gl.bs().btl_chr_add_str, t) = 0;
    if (bit == 0x1) at(gl.bs().btl_chr_add_agl, t) = 0;
    if (bit == 0x4) at(gl.bs().btl_chr_add_def, t) = 0;
    if (bit == 0x8) {
      at(gl.bs().btl_chr_add_mnd, t) = 0;
      if (mdef_too) at(gl.bs().btl_chr_add_mdef, t) = 0;
    }
    b.btl_stat_flg_set(gl, t, bit, 1);
    b.stat_counter_set(gl, t, counter, 0, 0);
  }
  gl.bs().attack_hit_flg = true;
}

// Works from the written-ahead HP and EN rather than the displayed ones, and requests the
// difference as a damage number. The modes show no message and do not touch attack_hit_flg; that
// is left to the caller.
void BattleSkills::hp_en_change(GameLib& gl, Hit& h, int mode) {
  Battle& b = g.battle;
  const int t = h.t;
  const int hp = at(gl.bs().btl_chr_hp_write, t);
  const int en = g.party.get_btl_chr_sp_write(gl, t);
  switch (mode) {
    case 0:  // HP to 1
      if (hp > 1) b.dam_draw_req_sub(gl, t, 1 - hp, h.base, 25);
      break;
    case 1:  // EN to 1
      if (en > 1) b.dam_draw_req_sub(gl, t, 1 - en, h.base, 29);
      else if (en == 0) b.dam_draw_req_sub(gl, t, 1, h.base, 29);
      break;
    case 2:  // HP and EN halved
      // The loss is rounded down, so 51 loses 25 and keeps 26, and a value of 1 is left alone.
      if (hp > 1) b.dam_draw_req_sub(gl, t, -(hp / 2), h.base, 25);
      if (en > 1) b.dam_draw_req_sub(gl, t, en / -2, h.base, 29);
      break;
    default:  // EN to 0: for the party the one shared pool
      b.set_btl_chr_sp(gl, t, 0);
      // The written-ahead value and the script variable are copied from the EN read back after the
      // change, which keeps all three in step. The range check keeps the index within the eight
      // energy variables.
      b.set_btl_chr_sp_write(gl, t, b.get_btl_chr_sp(gl, t));
      if (t < gl.bs().btl_ply_max) {
        const int c = chr_of(gl, t);
        if (c >= 0 && c < 8) gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)] = b.get_btl_chr_sp(gl, t);
      }
      break;
  }
}

// Applies one type to the target. attack_effects clears attack_hit_flg beforehand, and each case
// raises it to report a hold, directly or through a helper. Several cases act for class 9 only and
// do nothing for other classes. An effect with its own duration moves h.delay on, so that the next
// one starts after it.
void BattleSkills::per_hit_type(GameLib& gl, Hit& h, int type) {
  Battle& b = g.battle;
  Core& core = g.core;
  const bool jp = g.japan;
  const int t = h.t, a = h.actor, v = h.c11;
  auto hit = [&] { gl.bs().attack_hit_flg = true; };
  // Has to be called after the case has had its chance to call hit(), since it reads the flag to
  // decide. On a failure it shows the marker at the current delay and restarts h.delay at 8.
  auto resisted = [&] {  // (R): the column took no hold
    if (gl.bs().attack_hit_flg || type == 74 || type == -1) return;
    gl.bs().btl_pha = bpha::kAfterEffects;
    resist_marker(gl, t, h.base + h.delay);
    h.delay = 8;
  };
  auto ail = [&](int kind, int chance) { b.kyoutuu_stat_set(gl, t, kind, 0, chance, h.delay, 0); };
  switch (type) {
    case 1:
    case 2:
      b.para_chg_dat_set(gl, t, v, h.base + h.delay, type, 3, 3, type + 11, 25, 1);
      hit();
      break;
    case 4:
      lower(gl, t, v, h.delay, 4);
      if (h.c13 == 99) {
        lower(gl, t, v, h.delay + 18, 6);
        h.delay += 16;
      } else {
        h.delay += 8;
      }
      hit();
      break;
    case 5:
      lower(gl, t, v, h.delay, 5);
      if (h.c13 == 97 || h.c13 == 98) {
        lower(gl, t, v, h.delay + 18, h.c13 == 97 ? 7 : 6);
        h.delay += 16;
      } else {
        h.delay += 8;
      }
      hit();
      break;
    case 6:
    case 7:
      if (h.cls != 9) break;
      lower(gl, t, v, h.delay, type);
      h.delay += 8;
      hit();
      break;
    case 9: ail(9, v); break;
    case 10: ail(10, h.c13 == 99 ? h.c12 : v); break;
    case 11:
      ail(11, v);
      // The flag was clear on entry, so it is set here only if the ailment just took hold. The
      // extra ailment 8 follows 10 later and is tried only then.
      if (gl.bs().attack_hit_flg && h.c13 == 98) b.kyoutuu_stat_set(gl, t, 8, 0, 200, h.delay + 10, 0);
      break;
    case 12: ail(12, v); break;
    case 13: ail(13, v); break;
    case 15: ail(15, v); break;
    case 16:
      if (h.cls != 9) break;
      ail(16, v);
      // Set whether or not the ailment itself took, so the class 9 reaction in attack_effects
      // plays for this type every time.
      hit();
      break;
    case 23: instant_death(gl, h, true); break;
    case 26:
      if (h.cls != 9 || (monster(gl, t) && !gl.bs().btl_esc_flg)) break;
      // The roll is drawn before the shrunk bit is tested but not at all for a small target.
      // Reordering these conditions would change how many random numbers are used.
      if ((at(gl.bs().btl_chr_flg2, t) & bcf2::kSmall) == 0 && core.srnd(gl) % 100 < b.btl_status_rnd_get(gl, t, 26, v) &&
          (at(gl.bs().btl_chr_flg2, t) & bcf2::kShrunk) == 0) {
        hit();
        b.btl_mini_dat_set(gl, t);
      }
      break;
    case 37:
      if (bslot::ok(a)) at(gl.bs().btl_chr_flg, a) &= ~bcf::kHidden;
      break;
    case 41:
      if (at(gl.bs().btl_chr_hp, t) > 0) {
        gl.bs().btl_pha = bpha::kStatusShow;
        cancel_raises(gl, t, false);
        // Done apart from cancel_raises, which is told to leave mdef alone, so that only a
        // positive addition is removed and a lowered mdef stays lowered.
        if (at(gl.bs().btl_chr_add_mdef, t) > 0) at(gl.bs().btl_chr_add_mdef, t) = 0;
        b.btl_msg_log_set(gl, jp ? "ステータスUP効果が解除された！" : ": status up effect canceled!", "", 45);
      }
      break;
    case 42:
      if (gl.bs().jyogai_flg && party_or_fleeable(gl, t)) {
        b.jyogai_set(gl, t);
        // Ending the resolution here keeps the second type from acting on a target that has just
        // been passed to jyogai_set.
        h.ended = true;
      }
      break;
    case 55: hp_to_one_drain(gl, h); break;
    case 78: turn_delay(gl, h, false, false); break;
    case 80:
      if (h.cls != 9) break;
      b.para_all_down_set(gl, t, v, 100, h.base, h.c12);
      hit();
      break;
    case 85:
      if (monster(gl, t)) {
        // Only the low byte of c11 is stored, in a signed field, so 255 is kept as -1.
        at(gl.bs().btl_mst_zoku, t - gl.bs().btl_ply_max) = static_cast<int8_t>(v & 0xFF);
        b.stat_counter_set(gl, t, 34, 5, 8);
        b.btl_chr_flg_set3(gl, t, 0x20000);
        hit();
      }
      resisted();
      break;
    case 87: {
      // A monster gets a fifth of the chance while btl_esc_flg is clear: 60 becomes 12, and
      // anything below 5 becomes 0.
      const int chance = monster(gl, t) && !gl.bs().btl_esc_flg ? v / 5 : v;
      if (core.srnd(gl) % 100 < chance && bslot::ok(a)) {
        hit();
        // The link is kept on the target as the actor's slot, and the two sides get different
        // flags: 0x40000 on the target, 0x200000 on the actor.
        at(gl.bs().madmaddo_idx, t) = static_cast<int8_t>(a);
        b.btl_chr_flg_set3(gl, t, 0x40000);
        b.btl_chr_flg_set3(gl, a, 0x200000);
      }
      resisted();
      break;
    }
    case 96:
      lower(gl, t, h.c13, h.delay, 7);
      lower(gl, t, h.c13, h.delay + 8, 4);
      h.delay += 16;
      hit();
      break;
    case 99: faint_count_start(gl, h, true); break;
    case 100:
      if (core.srnd(gl) % 100 < v) b.rand_ijyou_set(gl, t, h.c12, h.base + h.delay);
      break;
    case 101: b.all_stat_set(gl, t, v, h.c12, h.base + h.delay); break;
    case 103: faint_count_change(gl, h, false); break;
    case 116:
      if (party_or_fleeable(gl, t)) {
        hit();
        // A c7 other than 0 or 1 counts as a hit but changes nothing and logs nothing.
        if (h.c7 == 1) {
          hp_en_change(gl, h, 0);
          hp_en_change(gl, h, 1);
          b.btl_msg_log_set2(gl, jp ? "ＨＰ･ＥＮが１になった…" : "HP and EN down to 1...", 30);
        } else if (h.c7 == 0) {
          hp_en_change(gl, h, 2);
          b.btl_msg_log_set(gl, jp ? "ＨＰ･ＥＮが半減した…" : "HP and EN halved...", "", 30);
        }
      }
      resisted();
      break;
    case 134:
      gl.bs().non_escape_flg = true;
      hit();
      b.btl_msg_log_set(gl, jp ? "敵は逃走できなくなった！" : "Enemy no longer able to retreat!", "", 30);
      break;
    case 159:
      cancel_raises(gl, t, true);
      b.btl_msg_log_set(gl, jp ? "ステータスアップ効果が解除された！" : ": status up effect canceled!", "", 30);
      break;
    case 195:
      if (party_or_fleeable(gl, t)) {
        hit();
        if (core.srnd(gl) % 100 < 50) {
          hp_en_change(gl, h, 0);
          b.btl_msg_log_set(gl, jp ? "ＨＰが１になった…" : ": HP down to 1...", "", 30);
        } else {
          hp_en_change(gl, h, 1);
          b.btl_msg_log_set2(gl, jp ? "ＥＮが１になった…" : ": EN down to 1...", 30);
        }
      }
      resisted();
      break;
    case 200:
      if (party_or_fleeable(gl, t)) {
        hit();
        hp_en_change(gl, h, 3);
        b.btl_msg_log_set(gl, jp ? "ＥＮが０になった" : ": EN dropped to 0...", "", 30);
      }
      resisted();
      break;
    case 240:
      at(gl.bs().skl_count, t) = 0;
      hit();
      break;
    case 242:
      // inferno_flg lets the scaling happen once, and only a monster actor is scaled. The size is
      // a percentage: a scale of 1.5 gives 150, or 45 when the actor is shrunk.
      if (!gl.bs().inferno_flg && bslot::ok(a) && a >= gl.bs().btl_ply_max) {
        const bool shrunk = (at(gl.bs().btl_chr_flg2, a) & bcf2::kShrunk) != 0;
        const float kp = at(gl.bs().btl_chr_scale_kp, a)[0];
        b.btl_chr_scale_req_set(gl, a, static_cast<int>(kp * (shrunk ? 30.f : 100.f)), 30, shrunk ? 0 : 10);
        gl.bs().inferno_flg = true;
      }
      hit();
      break;
    case 267:
      ail(13, v);
      // turn_delay raises attack_hit_flg itself, so this type counts as a hit even if ailment 13
      // did not take.
      turn_delay(gl, h, false, true);
      break;
    case 268:
      lower(gl, t, v, h.delay, 5);
      lower(gl, t, v, h.delay + 8, 6);
      h.delay += 16;
      ail(15, h.c12);
      hit();
      break;
    case 270: capture(gl, h); break;
    case 271: capture_boost(gl, h); break;
    default: break;
  }
}

// ---- knock-outs, revival, escape blocking and capture -------------------------------------------

void BattleSkills::instant_death(GameLib& gl, Hit& h, bool per_hit) {
  // Knocks the target out on one roll. per_hit takes the chance from c11 and shows a resist marker
  // on failure; the status-only call takes it from c12 and fails without a marker. Success sets
  // h.ended, so no further type runs on a fallen target.
  Battle& b = g.battle;
  const int t = h.t;
  int chance = per_hit ? h.c11 : h.c12;
  if (t < gl.bs().btl_ply_max) {
    const int e = soubi_kouka_chk(gl, t, 155);
    // Equipment effect 155 scales the chance as a percentage: 40 with a value of 50 becomes 20. A
    // value of 0 means no effect and leaves the chance whole.
    if (e != 0) chance = chance * e / 100;
  }
  const bool immune = monster(gl, t) && !gl.bs().btl_esc_flg;
  // The roll is drawn only for a target that can fall.
  if (immune || !(g.core.srnd(gl) % 100 < chance)) {
    if (per_hit) {
      gl.bs().btl_pha = bpha::kAfterEffects;
      resist_marker(gl, t, h.base + h.delay);
      h.delay = 8;
    }
    return;
  }
  gl.bs().attack_hit_flg = true;
  gl.bs().btlaniTime = 0;
  gl.bs().dam_ani_time = 0;
  b.btl_death_set(gl, t, 0);
  if (per_hit) effect_at(gl, 4, t);
  gl.bs().btl_pha = bpha::kAfterEffects;
  b.btl_msg_log_clear(gl);
  b.btl_msg_log_set(gl, g.japan ? "気絶効果が発動した" : "Fainting effect launched!", "", 30);
  gl.bs().skl_death_set_flg = true;
  h.ended = true;
}

// Starts a countdown on the target. The hit flag is raised before the checks, so a target they
// turn away still counts as hit and shows no resist marker. A count that is already running is not
// restarted. With c13 at 99 only a floating target is affected.
void BattleSkills::faint_count_start(GameLib& gl, Hit& h, bool per_hit) {
  Battle& b = g.battle;
  const int t = h.t;
  gl.bs().attack_hit_flg = true;
  if (!party_or_fleeable(gl, t) || (at(gl.bs().btl_chr_flg, t) & bcf::kFainting) != 0) return;
  if (per_hit && soubi_kouka_chk(gl, t, 154) != 0) return;
  if (h.c13 == 99 && (at(gl.bs().btl_chr_flg2, t) & bcf2::kFloating) == 0) return;
  int n = h.c11;
  // A spread column that is not positive adds nothing (no division by zero).
  if (h.c13 != 0 && h.c13 != 99 && h.c13 + 1 > 0) n += g.core.srnd(gl) % (h.c13 + 1);
  b.dcount_dat_set(gl, t, n, h.base + h.delay);
  b.efe_pos_set(gl, t, 0);
}

// Replaces a running countdown with c7 and does nothing for a target that has none. As in
// faint_count_start, the hit flag is set before the checks.
void BattleSkills::faint_count_change(GameLib& gl, Hit& h, bool support) {
  Battle& b = g.battle;
  const int t = h.t;
  gl.bs().attack_hit_flg = true;
  if ((at(gl.bs().btl_chr_flg, t) & bcf::kFainting) == 0 || (support && !party_or_fleeable(gl, t))) return;
  b.dcount_dat_set(gl, t, h.c7, h.base + h.delay);
  b.btl_msg_log_set(gl, g.japan ? "気絶カウントの時間が変わった"
                                : (support ? "Fainting Count time has changed." : "Fainting Count time changed."),
                    "", 30);
}

// Takes all but 1 of the target's HP and gives it to the actor's side. If the target is not
// eligible or the roll against c11 fails, a damage of 0 is shown and the hit flag is left alone.
void BattleSkills::hp_to_one_drain(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  const int t = h.t, a = h.actor;
  const int d = h.base + h.delay;
  if (!party_or_fleeable(gl, t) || !(g.core.srnd(gl) % 100 < h.c11)) {
    b.dam_draw_req_sub(gl, t, 0, d, dkind::kHp);
    return;
  }
  gl.bs().attack_hit_flg = true;
  gl.bs().btlaniTime = 0;
  gl.bs().dam_ani_time = 0;
  // What the healing shares out is the amount dam_draw_req_sub returns, with its sign turned, not
  // the amount asked for.
  const int taken = -b.dam_draw_req_sub(gl, t, -(at(gl.bs().btl_chr_hp_write, t) - 1), d, dkind::kHp);
  const int w = d + gl.bs().reflect_cnt_keep;
  // A c12 other than 0 gives everything to the actor. Otherwise the living on the actor's side
  // share it equally and the remainder is lost: 79 among three gives 26 each.
  if (h.c12 != 0) {
    if (bslot::ok(a)) b.dam_draw_req_sub(gl, a, taken, w, dkind::kHp);
  } else if (bslot::ok(a)) {
    const bool monsters = a >= gl.bs().btl_ply_max;
    const auto [first, end] = b.side_slots(gl, monsters);
    const int n = b.living_chr_get(gl, monsters ? 1 : 0);
    for (int i = first; i < end; ++i)
      if (at(gl.bs().btl_chr_hp, i) > 0) b.dam_draw_req_sub(gl, i, n != 0 ? taken / n : 0, w, dkind::kHp);
  }
  // Each successful drain shows its healing 8 later than the one before, so several targets do not
  // pile up at the same moment. The cap of 127 keeps the sum within the signed byte.
  gl.bs().reflect_cnt_keep = static_cast<int8_t>(std::min(gl.bs().reflect_cnt_keep + 8, 127));
}

// Revives a fallen target with c7. It does nothing, and leaves attack_hit_flg as it was, for a
// target that still has HP, is barred from healing, or is the actor.
void BattleSkills::revive(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  const int t = h.t;
  if (at(gl.bs().btl_chr_hp, t) >= 1 || (at(gl.bs().btl_chr_flg3, t) & bcf3::kNoHealing) != 0 || t == h.actor) return;
  auto revived = [&] {
    b.revival_set(gl, t, h.c7);
    gl.bs().btl_pha = bpha::kAfterEffects;
    // The log is kept during auto battle or when the battle effects setting is 0.
    if (!gl.bs().btl_auto_flg && gl.sys_save[sys::kBattleEffects] != 0) b.btl_msg_log_clear(gl);
    gl.bs().btlaniTime = 0;
    gl.bs().attack_hit_flg = true;
  };
  if (monster(gl, t)) {
    const int m = t - gl.bs().btl_ply_max;
    revived();
    // A monster must also be entered in its area again, under the area recorded for its slot and
    // with its size.
    b.area_emy_idx_set(gl, at(gl.bs().mon_set_area_tbl, m), t, at(gl.bs().btl_chr_size, t));
  } else if (t < gl.bs().btl_ply_max && (at(gl.bs().btl_chr_flg, t) & bcf::kOut) == 0) {
    revived();
    // A c13 of 99 also refills EN. The current value, the written-ahead value and the script
    // variable are all updated so that they agree.
    if (h.c13 == 99) {
      b.set_btl_chr_sp(gl, t, at(gl.bs().btl_chr_sp_max, t));
      b.set_btl_chr_sp_write(gl, t, at(gl.bs().btl_chr_sp_max, t));
      const int c = chr_of(gl, t);
      if (c >= 0 && c < 8) gl.scr_hensu[static_cast<size_t>(hensu::kEnergy + c)] = at(gl.bs().btl_chr_sp, t);
    }
  }
}

// Revives a fallen target or clears the ailments of a living one, then gives both the same full
// HP, full EN and stat raise. These start at 0, 10 and 20 after the common delay, so they appear
// one after another. It counts as a hit in every case.
void BattleSkills::revive_or_restore(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  const int t = h.t, d = h.base + h.delay;
  gl.bs().attack_hit_flg = true;
  if (at(gl.bs().btl_chr_hp, t) < 1) {
    b.revival_set(gl, t, h.c7);
    gl.bs().btl_pha = bpha::kAfterEffects;
    b.btl_msg_log_clear(gl);
    gl.bs().btlaniTime = 0;
  } else {
    b.bad_stat_del(gl, t);
    // kLazy is held back from the reset call and cleared directly on the next line together with
    // kFury.
    b.btl_statu_reset(gl, t, bst::kAilments & ~bst::kLazy);
    at(gl.bs().btl_chr_stat, t) &= ~(bst::kLazy | bst::kFury);
    if (h.c11 != 0 && (at(gl.bs().btl_chr_flg, t) & bcf::kFainting) != 0) {
      at(gl.bs().btl_chr_flg, t) &= ~bcf::kFainting;
      b.stat_counter_set(gl, t, 16, 0, 0);
    }
    b.mini_restore(gl, t);
  }
  b.dam_draw_req_sub(gl, t, at(gl.bs().btl_chr_hp_max, t), d, dkind::kHp);
  b.dam_draw_req(gl, t, at(gl.bs().btl_chr_sp_max, t), dkind::kEn, 20, d + 10);
  b.para_all_up_set(gl, t, h.c12, d + 20);
  // A c11 of 1 also zeroes the queue count that turn_delay raises, which removes any delay built
  // up. Other nonzero values only stop a running faint count, above.
  if (h.c11 == 1) at(gl.bs().btl_act_que_time_cnt, t) = 0;
}

// The actor consumes a monster: it gains the monster's remaining HP and a fifth of five stats,
// rounded down, so a str of 52 adds 10. These must be read before btl_death_set is called on the
// target. Party targets, the actor itself and an invalid actor slot get the resist marker instead.
void BattleSkills::devour(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  const int t = h.t, a = h.actor;
  if (t == a || t < gl.bs().btl_ply_max || !bslot::ok(a)) {
    resist_marker(gl, t, h.base + h.delay);
    b.btl_msg_log_set(gl, g.japan ? "うまく捕らえられなかった…" : "Couldn't be captured...", "", 30);
    return;
  }
  if (at(gl.bs().btl_chr_hp, a) > 0) {
    if (at(gl.bs().btl_chr_hp, t) > 0) {
      b.dam_draw_req_sub(gl, a, at(gl.bs().btl_chr_hp, t), h.base + h.delay, dkind::kHp);
      h.delay += 4;
    }
    at(gl.bs().btl_chr_atk2, a) += at(gl.bs().btl_chr_str, t) / 5;
    at(gl.bs().btl_chr_def2, a) += at(gl.bs().btl_chr_def, t) / 5;
    at(gl.bs().btl_chr_agl2, a) += at(gl.bs().btl_chr_agl, t) / 5;
    at(gl.bs().btl_chr_mnd2, a) += at(gl.bs().btl_chr_mnd, t) / 5;
    at(gl.bs().btl_chr_mdef2, a) += at(gl.bs().btl_chr_mdef, t) / 5;
  }
  // Raised only around the knock-out call, so that btl_death_set can tell this from an ordinary
  // one; left set, it would mark later knock-outs too.
  gl.bs().hoshoku_flg = true;
  b.btl_death_set(gl, t, 0);
  gl.bs().hoshoku_flg = false;
  b.btl_msg_log_set(gl, g.japan ? "美味しくいただいたのでステータスＵＰ！" : "Very tasty! Status up!", "", 30);
}

// Tries to catch a monster for a party actor. c11 is the row of the capture table, so it is
// checked against the table size before get_hokaku_per uses it.
void BattleSkills::capture(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  const int t = h.t;
  if (!monster(gl, t)) return;
  if (b.hokaku_emy_chk(gl, t - gl.bs().btl_ply_max) == 0) {
    b.btl_msg_log_set2(gl, g.japan ? "この敵は捕獲できない！" : "This enemy can't be captured!", 28);
    return;
  }
  const int k = h.c11;
  if (k < 0 || !bslot::ok(h.actor) || h.actor >= gl.bs().btl_ply_max ||
      k >= static_cast<int>(BattleDataTables::hokaku_skill_data_tbl.size()))
    return;
  const int chance = b.get_hokaku_per(gl, k, t, h.actor);
  // Weak means strictly below 20 percent of maximum HP: with a maximum of 250, 49 is weak and 50
  // is not. The product is taken in 64 bits because a maximum above about 107 million times 20
  // would overflow an int.
  const bool weak = int64_t{at(gl.bs().btl_chr_hp, t)} < int64_t{at(gl.bs().btl_chr_hp_max, t)} * 20 / 100;
  // The roll alone is not enough: the monster must also be weak, unless trap_btl_flg or
  // btl_esc_flg is set. The roll is drawn first, so a random number is used even when the monster
  // is too healthy.
  if (g.core.srnd(gl) % 100 < chance && (gl.bs().trap_btl_flg || gl.bs().btl_esc_flg || weak)) {
    b.mon_hokaku_set(gl, t);
    gl.bs().attack_hit_flg = true;
  } else {
    gl.bs().attack_hit_flg = false;
    miss_marker(gl, t, 0);
  }
}

// Marks a monster as easier to capture, once per monster. A repeated use returns without a message
// and without raising attack_hit_flg.
void BattleSkills::capture_boost(GameLib& gl, Hit& h) {
  Battle& b = g.battle;
  const int t = h.t;
  if (!monster(gl, t)) return;
  const int m = t - gl.bs().btl_ply_max;
  if (b.hokaku_emy_chk(gl, m) == 0) {
    b.btl_msg_log_set2(gl, g.japan ? "この敵には効果が無かった" : "No effect on this enemy!", 28);
    return;
  }
  if (at(gl.bs().btl_emy_hokaku_per_hosei, m) != 0) return;
  at(gl.bs().btl_emy_hokaku_per_hosei, m) = 1;
  gl.bs().attack_hit_flg = true;
  b.btl_msg_log_set(gl, g.japan ? "捕獲成功率がアップした" : "Capture success rate up!", "", 30);
}
