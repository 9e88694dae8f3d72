// Normal attack application.
#include "battle/battle_attack.h"

#include <algorithm>
#include <cstdint>
#include <string>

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
#include "party/party.h"
#include "tables/tables.h"

namespace {

using bslot::at;
bool slot_ok(int i) { return bslot::ok(i); }
using bslot::chr_of;

// Upper bound of a single adjusted hit; joined hits are also cut to it before the 64-bit value is
// narrowed to int.
constexpr int kCap = 999'999;

}  // namespace

// The bonuses compound in order, each taken on the value already raised and truncated: 1000 with
// +20 and then +50 percent gives 1200, then 1800, not 1700. If either slot is out of range the
// tables are not read and the damage is only clamped.
int BattleAttack::nor_atk_dam_chk_chk(GameLib& gl, int atk, int tag, int damage) {
  if (!slot_ok(atk) || !slot_ok(tag)) return std::clamp(damage, 1, kCap);
  // 64 bits, because the multipliers below can carry a large damage past int before the final
  // clamp.
  int64_t a = damage;
  auto pct = [&](int v) { a += a * v / 100; };
  if ((at(gl.bs().btl_chr_flg2, atk) & 0x2000) != 0) a *= 4;
  pct(soubi_kouka_chk(gl, atk, 134));
  if ((at(gl.bs().btl_chr_flg2, tag) & bcf2::kFloating) != 0) pct(soubi_kouka_chk(gl, atk, 27));
  if ((at(gl.bs().btl_chr_flg2, atk) & bcf2::kFloating) != 0) pct(soubi_kouka_chk(gl, atk, 46));
  // Turns a battle slot into a monster index. It is negative for a party target, so the range test
  // must come before the monster table is read.
  const int m = tag - gl.bs().btl_ply_max;
  if (m >= 0 && m < kMonsterSlots && (at(gl.bs().monster_dat_tbl, m)[21] & 0x400) != 0) pct(soubi_kouka_chk(gl, atk, 12));
  if ((gl.bs().other_flg & othf::kCounter) != 0) {
    // A non-zero equipment bonus takes the place of the counter stance: the eightfold damage is
    // then not applied and the stance stays set.
    const int v = soubi_kouka_chk(gl, atk, 11);
    if (v != 0) {
      pct(v);
    } else if ((at(gl.bs().btl_chr_flg3, atk) & bcf3::kCounterStance) != 0) {
      a *= 8;
      // The stance is spent by the first adjusted hit, so later hits of the same counter are not
      // multiplied by 8.
      at(gl.bs().btl_chr_flg3, atk) &= ~bcf3::kCounterStance;
    }
  }
  if (soubi_kouka_chk(gl, atk, 96) != 0) {
    // The last digit of the attacker's HP multiplies the damage after all the bonuses: HP 1234
    // gives four times, HP 1230 gives 0, which is raised to 1.
    a *= at(gl.bs().btl_chr_hp_write, atk) % 10;
    if (a == 0) a = 1;
  }
  return static_cast<int>(std::clamp<int64_t>(a, 1, kCap));
}

// Walks the party slots flagged as joined whose stored target is this one, skipping the actor,
// whose own hits the caller has already queued. Each member found queues one number, even on a
// miss, and takes its hit and critical flags from tables filled beforehand.
int BattleAttack::renkei_dam_set(GameLib& gl, int tag) {
  Battle& b = g.battle;
  gl.bs().dam_draw_position = 1;
  const bool shown = !gl.bs().btl_auto_flg_chg_chk_flg && gl.sys_save[sys::kBattleEffects] == 1 && !gl.bs().btl_auto_flg;
  // With effects shown, three joiners get delays 8, 20 and 32; otherwise they come at 12, 20 and
  // 28.
  int delay = shown ? 8 : 12;
  const int step = shown ? 12 : 8;
  const int actor = gl.bs().btl_act_que_tbl[0];
  int landed = 0;
  for (int p = 0; p < std::min<int>(gl.bs().btl_ply_max, kBattleSlots); ++p) {
    if (p == actor || (at(gl.bs().btl_chr_flg2, p) & bcf2::kJoinedAttack) == 0 || at(gl.bs().renkei_atk_chr_idx, p) != tag) continue;
    int64_t a = b.btl_damage_get(gl, p, tag, 0);
    a += a * soubi_kouka_chk(gl, p, 101) / 100;
    // A joined hit does about three quarters of the damage, with the quarter rounded down: 1001
    // becomes 751. The cap is applied before the cast so that the value fits an int.
    const int bdmg = nor_atk_dam_chk_chk(gl, p, tag, static_cast<int>(std::min<int64_t>(a - a / 4, kCap)));
    const int kind = at(gl.bs().renkei_atk_clr_flg, p) ? dkind::kCriticalHit : dkind::kAttack;
    const bool hit = at(gl.bs().renkei_atk_hit_flg, p);
    // Damage is requested as a negative amount; a miss requests 0.
    const int q = b.dam_draw_req_sub(gl, tag, hit ? -std::max(bdmg, 1) : 0, delay, kind);
    if (q != 0) b.skl_combo_num_add(gl, p);
    if (hit) landed = 1;
    // The drawing position runs from 0 to 6 and then wraps to 0. It moves on for a miss too.
    gl.bs().dam_draw_position = static_cast<int8_t>(gl.bs().dam_draw_position >= 6 ? 0 : gl.bs().dam_draw_position + 1);
    delay += step;
  }
  return landed;
}

// Called once for each queued hit with a non-zero total. wait is a reference, so the time used
// here also pushes back the caller's later hits, while l only offsets the recovery numbers. It
// relies on all_damage_point holding the result of the hit just queued.
void BattleAttack::on_hit_effects(GameLib& gl, int atk, int tag, int& wait, int l, bool fainted) {
  Battle& b = g.battle;
  Core& core = g.core;
  auto E = [&](int code) { return soubi_kouka_chk(gl, atk, code); };
  const bool party_atk = atk < gl.bs().btl_ply_max;
  const std::string item = std::string(ItemTables::item_name(gl.kouka_hatudou_soubi, g.japan));
  if (E(47) != 0) {
    // A value of 1 adds 10 to 20 hits, any other non-zero value 5 to 50. Both counters stop at
    // 999.
    const int n = E(47) == 1 ? 10 + core.srnd(gl) % 11 : 5 + core.srnd(gl) % 46;
    gl.bs().skl_combo_draw_num_sub = static_cast<int16_t>(std::min(gl.bs().skl_combo_draw_num_sub + n, 999));
    gl.bs().skl_combo_num = static_cast<int16_t>(std::min(gl.bs().skl_combo_num + n, 999));
    b.btl_msg_log_set2(gl, item + (g.japan ? "の効果でヒット数が増加！" : ": from this effect, Hit Count increased!"), 25);
    gl.bs().attack_hit_flg = gl.bs().skl_combo_num_flg = true;
  }
  const int m = tag - gl.bs().btl_ply_max;
  if (at(gl.bs().btl_chr_def, tag) != -1) {
    // Callers pass a positive amount and the mode gives the direction: with 10, mode 1 sends 10
    // and 25, while mode 4 sends -10 and -25.
    auto chg = [&](int who, int v, int delay, int mode) {
      b.para_chg_dat_set(gl, who, mode >= 4 ? -v : v, delay, mode, 5, 8, mode + 11, mode >= 4 ? -25 : 25, 1);
    };
    if (E(95) != 0) {
      b.para_all_down_set(gl, tag, E(95), 100, wait + 1, 0);
      wait += 24;
    }
    if (E(36) != 0 && m >= 0 && m < kMonsterSlots && at(gl.bs().btl_mst_zoku, m) == 0) {
      chg(tag, E(36), wait + 1, 4);
      chg(tag, E(36), wait + 8, 6);
      wait += 16;
    }
    if (E(38) != 0) {
      chg(tag, E(38), wait + 1, 5);
      chg(tag, E(38), wait + 8, 7);
      wait += 16;
    }
    if (E(45) != 0) {
      chg(tag, E(45), wait + 1, 6);
      wait += 8;
    }
    if (E(41) != 0) {
      chg(atk, E(41), wait + 1, 1);
      chg(atk, E(41), wait + 8, 2);
      wait += 16;
    }
    if (party_atk) {
      const int c = chr_of(gl, atk);
      const int wep = c >= 0 && c < hensu::kWornWeaponChars ? gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + c)] : -1;
      auto opt = [&](int kind) { return g.party.get_wep_param_chk(gl, wep, kind); };
      for (auto [kind, status] : {std::pair{12, 9}, {13, 10}, {14, 11}, {15, 12}}) {
        const int p = opt(kind);
        // -1 means the weapon lacks the option, so 0 is a real value; the added 1 keeps it from
        // being passed as 0.
        if (p != -1) b.kyoutuu_stat_set(gl, tag, status, 0, p + 1, 0, 0);
      }
      // A party member can always be shrunk or made to faint by these options, a monster only
      // while btl_esc_flg is set.
      const bool may = gl.bs().btl_esc_flg || tag < gl.bs().btl_ply_max;
      const int p19 = opt(19);
      if (p19 != -1 && may && (at(gl.bs().btl_chr_flg2, tag) & bcf2::kSmall) == 0 &&
          core.srnd(gl) % 100 < b.btl_status_rnd_get(gl, tag, 26, p19) && (at(gl.bs().btl_chr_flg2, tag) & bcf2::kShrunk) == 0) {
        gl.bs().attack_hit_flg = true;
        b.efe_pos_set(gl, tag, 0);
        const glm::vec3 pos = b.tag_pos_vec_get(gl, tag);
        b.effect_request_sub(gl, 12, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], tag + 1, 0, 1.f, 0, pos, pos);
        b.btl_mini_dat_set(gl, tag);
      }
      const int p20 = opt(20);
      // The option value is a percent chance, and the count that is set is 3 to 5.
      if (p20 != -1 && may && (at(gl.bs().btl_chr_flg, tag) & bcf::kFainting) == 0 && core.srnd(gl) % 100 < p20)
        b.dcount_dat_set(gl, tag, 3 + core.srnd(gl) % 3, 0);
      const int p32 = opt(32);
      if (p32 != -1) b.kyoutuu_stat_set(gl, tag, 15, 0, p32 + 1, 0, 0);
    }
    // Outside the party test above, so these equipment effects also work for a monster attacker.
    for (auto [code, status] : {std::pair{147, 9}, {148, 11}, {149, 10}, {150, 13}, {151, 15}})
      if (E(code) != 0) b.kyoutuu_stat_set(gl, tag, status, 0, E(code), 0, 0);
  }
  const int64_t all = gl.bs().all_damage_point;
  if (E(3) != 0) {
    const int64_t pr = all * E(3);
    // A percentage of the damage dealt, at least 1: 10 percent of 250 gives 25, and 10 percent of
    // 5 gives 1. A negative total also ends as 1.
    b.dam_draw_req(gl, atk, pr < 100 ? 1 : static_cast<int>(pr / 100), dkind::kHp, 14, wait + l);
    wait += 9;
  }
  if (E(9) != 0) {
    const int64_t pr = all * E(9);
    b.dam_draw_req(gl, atk, pr < 100 ? 1 : static_cast<int>(pr / 100), dkind::kEn, 14, wait + l);
    wait += 9;
  }
  if (party_atk && tag >= gl.bs().btl_ply_max) {
    const int e = b.energy_drain_chk(gl, tag, static_cast<int>(all));
    if (e != 0) {
      b.dam_draw_req(gl, atk, std::max(e, 1), dkind::kEn, 14, wait + l);
      wait += 9;
    }
  }
  // This and the next recovery are shares of the attacker's own maximum, not of the damage.
  // Neither advances wait, so both appear at the same delay.
  if (E(25) != 0) b.dam_draw_req(gl, atk, static_cast<int>(int64_t{at(gl.bs().btl_chr_hp_max, atk)} * E(25) / 100), dkind::kHp, 14, wait + l);
  if (E(97) != 0) b.dam_draw_req(gl, atk, static_cast<int>(int64_t{at(gl.bs().btl_chr_sp_max, atk)} * E(97) / 100), dkind::kEn, 14, wait + l);
  if (E(14) != 0 && (tag < gl.bs().btl_ply_max || (m >= 0 && m < kMonsterSlots && !training_no(at(gl.bs().btl_emy_no, m))))) {
    const int64_t full = int64_t{gl.bs().btl_act_stn_time} * 50;
    // A monster is held back half as much unless btl_esc_flg is set. With a btl_act_stn_time of
    // 100 and an effect of 30, the gain is 750 for it and 1500 otherwise, and the counter stops at
    // 5000.
    const int64_t gain = tag >= gl.bs().btl_ply_max && !gl.bs().btl_esc_flg ? gl.bs().btl_act_stn_time * int64_t{E(14)} * 50 / 200
                                                                 : gl.bs().btl_act_stn_time * int64_t{E(14)} * 50 / 100;
    auto& t = at(gl.bs().btl_act_que_time_cnt, tag);
    t = static_cast<int32_t>(std::min<int64_t>(t + gain, full));
    b.btl_msg_log_set(gl, tag < gl.bs().btl_ply_max ? (g.japan ? "行動順番が遅れてしまった…" : "Action order has become slower...")
                                               : (g.japan ? "行動順番を遅らせた" : "Action order has been slowed..."),
                      "", 30);
  }
  const int r = core.srnd(gl) % 100;
  // A chance of 33 in 100, dropped to 0 once the weapon's fainting effect has struck in this
  // attack.
  if (r < (fainted ? 0 : 33) && (gl.bs().btl_esc_flg || tag < gl.bs().btl_ply_max) && (at(gl.bs().btl_chr_flg, tag) & bcf::kFainting) == 0 && E(40) != 0)
    b.dcount_dat_set(gl, tag, E(40), 0);
}

// Runs at every hit moment of the attack. The damage loop runs at the last moment, when btlaniTime
// is 0, or earlier if atk_hit_draw_flg2 is set; other moments only refresh the flash and the hit
// result. The battle phase moves on at the last moment alone.
void BattleAttack::btl_nor_atk_draw(GameLib& gl, int target) {
  Battle& b = g.battle;
  Core& core = g.core;
  int atk = gl.bs().btl_act_que_tbl[0];
  int tag = target;
  if (!slot_ok(atk) || !slot_ok(tag)) return;
  if (gl.bs().btlemyTime != 0 && atk >= gl.bs().btl_ply_max && tag >= gl.bs().btl_ply_max && at(gl.bs().btl_chr_hp, tag) <= 0 && !gl.bs().btl_auto_flg &&
      gl.sys_save[sys::kBattleEffects] != 0)
    return;
  if ((gl.bs().other_flg & othf::kCounter) != 0) {
    if (gl.bs().act_chr_idx != gl.bs().btl_counter_use_idx) return;
    // In a counter the roles are swapped: the head of the action queue is the one being struck
    // back. Both slots are new, so they are checked again.
    atk = gl.bs().act_chr_idx;
    tag = gl.bs().btl_act_que_tbl[0];
    if (!slot_ok(atk) || !slot_ok(tag)) return;
  }
  const bool party_atk = atk < gl.bs().btl_ply_max;
  gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg & ~othf::kHitFlash);
  if ((gl.bs().atk_hit_draw_flg || gl.bs().atk_hit_draw_flg2 || (!party_atk && gl.bs().btlaniTime == 6)) &&
      ((gl.bs().other_flg & othf::kCritical) != 0 || at(gl.bs().nor_atk_cri_flg, tag))) {
    gl.bs().other_flg = static_cast<int16_t>(gl.bs().other_flg | othf::kHitFlash);
    if (party_atk) gl.bs().atk_critical_flg = false;
  }
  bool landed_any = false;
  if (gl.bs().btlaniTime == 0 || gl.bs().atk_hit_draw_flg2) {
    // Equipment effect 7 replaces the stored number of hits with 2 rather than adding to it. The
    // extra-hit flags then add to either, and the lowest flag set wins: one hit with only
    // kExtraHit3 becomes 4.
    int count = soubi_kouka_chk(gl, atk, 7) != 0 ? 2 : gl.bs().nor_atk_num;
    const int32_t f3 = at(gl.bs().btl_chr_flg3, atk);
    count += (f3 & bcf3::kExtraHit1) != 0 ? 1 : (f3 & bcf3::kExtraHit2) != 0 ? 2 : (f3 & bcf3::kExtraHit3) != 0 ? 3 : 0;
    int wait = gl.bs().keep_atk_wait, l = 1;
    const int c = chr_of(gl, atk);
    const int wep = party_atk && c >= 0 && c < hensu::kWornWeaponChars
                        ? gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + c)]
                        : -1;
    int faint = -1;
    bool fainted = false;
    for (int i = 0; i < count; ++i) {
      if (i > 0) {
        // The first hit uses the result already stored for the target; each later one is rolled
        // afresh and must be copied to the table that the miss test reads.
        b.atk_hit_chk(gl, atk, tag, 1);
        at(gl.bs().nor_atk_hit_flg, tag) = gl.bs().attack_hit_flg;
      }
      int d = b.btl_damage_get(gl, atk, tag, 0);
      gl.bs().btl_damage_point = d;
      gl.bs().atk_dam_late = 1;
      const bool miss = !at(gl.bs().nor_atk_hit_flg, tag) || (at(gl.bs().btl_chr_flg, tag) & (bcf::kOut | bcf::kHidden)) != 0;
      bool landed = false;
      // ace_shade_chk is asked only when the hit has not already missed.
      if (miss || b.ace_shade_chk(gl, tag, 0) != 0) {
        d = 0;
      } else {
        landed = true;
        if (d < 1) d = 1;
      }
      // Must be tested before the adjustment below, which clears the stance.
      if ((gl.bs().other_flg & othf::kCounter) != 0 && (at(gl.bs().btl_chr_flg3, atk) & bcf3::kCounterStance) != 0) wait += 40;
      // A hit of exactly 1 is left at 1 and does not spend the counter stance.
      if (landed && d > 1) d = nor_atk_dam_chk_chk(gl, atk, tag, d);
      gl.bs().dam_non_hendou = false;
      if (d >= 1) {
        if (at(gl.bs().btl_chr_def, tag) != -1 && soubi_kouka_chk(gl, atk, 93) != 0) {
          const int u = core.srnd(gl) % 100, t = core.srnd(gl) % 100, v = core.srnd(gl);
          // Two independent rolls pick the range: 1.25 percent of hits reach up to 999,999, 3.75
          // percent up to 499,999, 23.75 percent up to 99,999 and the rest up to 9,999. The draw
          // then gives 1 to R.
          const int R = u < 5 && t < 25 ? 999'999 : u < 5 ? 499'999 : t < 25 ? 99'999 : 9'999;
          d = v % R + 1;
          gl.bs().dam_non_hendou = true;
        }
        const int fixed = soubi_kouka_chk(gl, atk, 10);
        if (fixed != 0) {
          // A fixed damage overrides both the normal and the rolled one, and drops the rolled mark
          // that is tested again further down.
          d = fixed;
          gl.bs().dam_non_hendou = false;
        }
      }
      if (d >= 1) {
        const std::string item = std::string(ItemTables::item_name(gl.kouka_hatudou_soubi, g.japan));
        // The attacker's chance is tried first and the target's effect only if it fails, so the
        // sign is never turned twice.
        if (core.srnd(gl) % 100 < soubi_kouka_chk(gl, atk, 39)) {
          d = -d;
          b.btl_msg_log_set2(gl, item + (g.japan ? "の効果でダメージが回復になってしまった…" : ": damage recovered from this effect..."), 28);
        } else if (soubi_kouka_chk(gl, tag, 53) != 0) {
          d = -d;
          b.btl_msg_log_set2(gl, item + (g.japan ? "の効果でダメージが回復になった" : ": damage recovered from this effect!"), 28);
        }
      }
      int kind = dkind::kAttack;
      if ((gl.bs().other_flg & othf::kCritical) != 0 || at(gl.bs().renkei_atk_clr_flg, atk) || at(gl.bs().nor_atk_cri_flg, tag)) {
        g.device.vib_time_set(3);
        wait += 8;
        kind = dkind::kCriticalHit;
      }
      const int delay = party_atk ? wait : wait + 15;
      bool queued = false;
      // Takes both misses, which request 0, and hits turned to healing, whose negative d becomes a
      // positive amount. Neither sets landed_any.
      if (d <= 0) {
        const int q = b.dam_draw_req_sub(gl, tag, -d, delay, kind);
        gl.bs().btl_damage_point = gl.bs().all_damage_point = -q;
        queued = q != 0;
        wait += 5;
      } else {
        landed_any = true;
        bool knocked = false;
        if (i == 0 && party_atk) {
          const int steal = g.party.get_wep_param_chk(gl, wep, 23);
          if (steal != -1 && core.srnd(gl) % 100 < steal) {
            gl.bs().skillIdxSta = 32;  // left so until the next turn's set-up
            b.skill_steal_set(gl, tag, 1);
            b.btl_msg_log_set2(gl, g.japan ? "武器の盗む効果が発動した！" : "Weapon Steal effect launched!", 28);
          }
          // Read on the first hit only; -1 can never beat the roll, so a weapon without the option
          // does not knock out.
          faint = g.party.get_wep_param_chk(gl, wep, 22);
          const int mm = tag - gl.bs().btl_ply_max;
          // Sets the chance to 50 even when the weapon's own is higher.
          if (mm >= 0 && mm < kMonsterSlots && at(gl.bs().btl_mst_zoku, mm) == 1 && soubi_kouka_chk(gl, atk, 105) != 0) faint = 50;
        }
        if (party_atk) {
          const int r = core.srnd(gl) % 100;
          if (i == 0 && r < faint && (gl.bs().btl_esc_flg || tag < gl.bs().btl_ply_max) && at(gl.bs().btl_chr_def, tag) != -1) {
            b.btl_death_set(gl, tag, 0);
            b.btl_msg_log_set2(gl, g.japan ? "武器の気絶効果が発動した！" : "Weapon Fainting effect launched!", 28);
            // A knock-out queues no damage for this hit, so queued stays false and the on-hit
            // effects are skipped.
            knocked = fainted = true;
          }
        }
        if (!knocked) {
          const int w = soubi_kouka_chk(gl, atk, 81);
          if (w != 0) {
            int hand = d;
            // When the damage does not exceed the effect value, 0 is handed over: 400 against 500
            // becomes 0. Rolled damage is exempt.
            if (d <= w && !gl.bs().dam_non_hendou) gl.bs().btl_damage_point = hand = 0;
            b.plu_hit_dam_set(gl, tag, hand, wait, w, 1, atk, kind);
            queued = gl.bs().all_damage_point != 0;
          } else {
            const int q = b.dam_draw_req_sub(gl, tag, -d, delay, kind);
            gl.bs().btl_damage_point = gl.bs().all_damage_point = -q;
            if (q != 0) b.skl_combo_num_add(gl, atk);
            queued = q != 0;
            wait += 5;
          }
        }
        gl.bs().dam_draw_position = static_cast<int8_t>(gl.bs().dam_draw_position >= 6 ? 0 : gl.bs().dam_draw_position + 1);
      }
      // Nothing queued (a miss, or a knock-out by fainting): no on-hit effects.
      if (gl.bs().btl_com_dat == bcom::kAttack && queued && gl.bs().all_damage_point != 0) on_hit_effects(gl, atk, tag, wait, l, fainted);
      l += 9;
    }
    if (at(gl.bs().btl_chr_hp, tag) >= 1) {
      if (landed_any && at(gl.bs().btl_chr_def, tag) != -1 && party_atk) gl.bs().attack_hit_flg = false;
      gl.bs().dam_draw_position = 0;
    }
    // More hit moments follow, so the hit is rolled again for the next one. Joined members wait
    // for the last moment.
    if (gl.bs().btlaniTime != 0) {
      gl.bs().dam_draw_position = 1;
      b.atk_hit_chk(gl, atk, tag, 1);
      at(gl.bs().nor_atk_hit_flg, tag) = gl.bs().attack_hit_flg;
    } else if ((at(gl.bs().btl_chr_flg2, atk) & bcf2::kJoinedAttack) != 0) {
      renkei_dam_set(gl, tag);
    }
  }
  gl.bs().Attack_Target = static_cast<int16_t>(tag);
  if (tag >= gl.bs().btl_ply_max) gl.selUse = tag - gl.bs().btl_ply_max;
  if (gl.bs().btlaniTime != 0) return;
  if (gl.bs().btl_effect == bcom::kPlayMonsterAttack) {
    if (landed_any) gl.bs().dam_ani_time = 4;
    else g.device.snd_req_sub(39, 1);
  }
  gl.bs().btl_pha = bpha::kAfterEffects;
}
