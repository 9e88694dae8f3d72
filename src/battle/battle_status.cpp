// Statuses and stat changes: chances, landing, stat words, cures, recovery,
// battle-start statuses, random and combined ailments.
#include "battle/battle_status.h"

#include <array>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_slots.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "battle/damage_queue.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"

namespace {

using bslot::at;

// Rolls run from 0 to 99, so 200 leaves headroom: a party member whose equipment halves it is
// still at 100 and certain to be hit, while a 60 percent cut leaves 80. The monster branch of
// btl_status_rnd_get also tests for exactly this value to skip its reductions.
constexpr int kSure = 200;

bool slot_ok(int x) { return x >= 0 && x < kBattleSlots; }

// The stat-change word of a stat (0 SPD, 1 ATK, 2 DEF, 3 INT) and its counter.
int16_t& stat_word(GameLib& gl, int x, int stat) {
  // Returns a reference, so callers change the battle state in place. Any stat outside 0 to 2
  // falls through to INT.
  switch (stat) {
    case 0: return at(gl.bs().btl_chr_add_agl, x);
    case 1: return at(gl.bs().btl_chr_add_str, x);
    case 2: return at(gl.bs().btl_chr_add_def, x);
    default: return at(gl.bs().btl_chr_add_mnd, x);
  }
}
constexpr std::array<int, 4> kStatCounter{10, 8, 9, 11};

}  // namespace

// Turns a base rate r into the final percentage for status i on slot x. Target-side reductions
// come first, then the outright vetoes, then the acting slot's bonus, so a rate cut to 0 stays 0.
// The result can exceed 100.
int BattleStatus::btl_status_rnd_get(GameLib& gl, int x, int i, int r) {
  if (!slot_ok(x)) return 0;
  auto E = [&](int slot, int code) { return soubi_kouka_chk(gl, slot, code); };
  if (x < gl.bs().btl_ply_max) {
    // Reductions compound on what is left, with integer truncation: 50 with effect 70 at 30 gives
    // 35, and status 10 with effect 142 at 50 then gives 18.
    r -= r * E(x, 70) / 100;
    switch (i) {
      case 8:
      case 16:
        if (E(x, 52) != 0) r = 0;
        break;
      case 9: r -= r * E(x, 140) / 100; break;
      case 10: r -= r * E(x, 142) / 100; break;
      case 11: r -= r * E(x, 141) / 100; break;
      case 13: r -= r * E(x, 143) / 100; break;
      case 15: r -= r * E(x, 144) / 100; break;
      default: break;
    }
  } else {
    const int m = x - gl.bs().btl_ply_max;
    if (r != kSure) {
      // btl_chr_stat_chk remembers statuses that have already landed on this slot, so repeats are
      // capped at 10. Rates of 10 or less are left as they are.
      if (i >= 0 && i < 32 && (at(gl.bs().btl_chr_stat_chk, x) & (int32_t{1} << i)) != 0 && r >= 11) r = 10;
      // Applied after the repeat cap: a 60 rate for status 15 that landed before drops to 10, then
      // to 1.
      if (at(gl.bs().btl_chr_size, x) == 2 || (at(gl.bs().btl_chr_flg2, x) & bcf2::kLarge) != 0) r = r * (i == 15 ? 10 : 50) / 100;
    }
    // Sits outside the kSure test, so even a sure status is zeroed here.
    if (m >= 0 && m < kMonsterSlots && training_no(at(gl.bs().btl_emy_no, m))) r = 0;
  }
  if (E(x, 60) != 0 || (at(gl.bs().btl_chr_flg3, x) & bcf3::kNoStatuses) != 0) return 0;
  // The attacker is not a parameter; it is read from the head of the action queue. If that entry
  // is no valid slot, the bonus is skipped. With effect 49 at 25, a rate of 40 becomes 50.
  const int a = gl.bs().btl_act_que_tbl[0];
  return r + (slot_ok(a) ? r * E(a, 49) / 100 : 0);
}

// The one place where a status is rolled and recorded. On failure attack_hit_flg is left
// untouched, so a caller that reads it must clear it beforehand. Counters and effects are left to
// the caller as well.
bool BattleStatus::status_lands(GameLib& gl, int x, int i, int r) {
  if (!slot_ok(x) || i < 0 || i >= 31) return false;
  const int c = btl_status_rnd_get(gl, x, i, r);
  if (g.core.srnd(gl) % 100 >= c) return false;
  btl_stat_flg_set(gl, x, int32_t{1} << i, 0);
  gl.bs().attack_hit_flg = true;
  // Kept apart from btl_chr_stat: btl_statu_reset removes the status but not this record, which
  // feeds the repeat cap.
  at(gl.bs().btl_chr_stat_chk, x) |= int32_t{1} << i;
  return true;
}

void BattleStatus::btl_status_set(GameLib& gl, int x, int i, int r) { status_lands(gl, x, i, r); }

// Mode 0 sets the bits and any other mode clears them. Clearing leaves counters and stat words
// alone; btl_statu_reset handles those.
void BattleStatus::btl_stat_flg_set(GameLib& gl, int x, int32_t bits, int mode) {
  if (!slot_ok(x)) return;
  if (mode != 0) {
    at(gl.bs().btl_chr_stat, x) &= ~bits;
    return;
  }
  at(gl.bs().btl_chr_stat, x) |= bits;
  const int m = x - gl.bs().btl_ply_max;
  if (m >= 0 && m < kMonsterSlots) at(gl.bs().stat_icon_draw_time, m) = 40;
}

void BattleStatus::status_effect(GameLib& gl, int x, int efe_no, int wait, bool second) {
  Battle& b = g.battle;
  b.efe_pos_set(gl, x, 0);
  const glm::vec3 p = b.tag_pos_vec_get(gl, x);
  const int e = b.effect_request_sub(gl, efe_no, gl.bs().efe_pos[0], gl.bs().efe_pos[1], gl.bs().efe_pos[2], x + 1, wait, 1.0f, 0, p, p);
  if (second) b.efe_count_to_second(gl, e);
}

// Statuses 4 to 7 are stat drops: they use n and miss and ignore r. The others roll r and ignore n
// and miss. Numbers with no case return before any roll, with attack_hit_flg false.
void BattleStatus::kyoutuu_stat_set(GameLib& gl, int t, int i, int n, int r, int wait, int miss) {
  gl.bs().attack_hit_flg = false;
  if (!slot_ok(t)) return;
  Battle& b = g.battle;
  const bool turn_start = gl.bs().btl_com_dat == bcom::kTurnStart;
  if (i >= 4 && i <= 7) {
    // For i = 5 this lowers ATK by the negative n, down to -25 at most, with label 16.
    para_chg_dat_set(gl, t, n, wait, i, 5, turn_start ? 5 : 8, i + 11, -25, miss);
    gl.bs().ply_stat_draw_flg = 1;
    return;
  }
  int counter = -1, s = 5, e = 8, efe = 14;
  switch (i) {
    case 8: counter = 3; break;
    case 9: counter = 1, efe = 11; break;
    case 10:
      counter = 2, efe = 12;
      if (turn_start) s = e = 4;
      break;
    case 11: counter = 4, efe = 13; break;
    case 12: counter = 6; break;
    case 13: counter = 37; break;
    case 15:
      counter = 38, efe = 15, s = 1;
      // The condition groups as (party member or btl_esc_flg) ? 3 : 1.
      e = t < gl.bs().btl_ply_max || gl.bs().btl_esc_flg ? 3 : 1;
      break;
    case 16:
      counter = 0;
      if (turn_start) s = e = 4;
      break;
    default: return;
  }
  if (!status_lands(gl, t, i, r)) return;
  // Dispirited and frenzy cancel each other.
  if ((i == 8 && (at(gl.bs().btl_chr_stat, t) & bst::kFury) != 0) || (i == 16 && (at(gl.bs().btl_chr_stat, t) & bst::kLazy) != 0)) {
    // status_lands has already set the new bit, so both bits (8 and 16) are removed. The hit flag
    // stays true, but no counter or effect starts.
    btl_stat_flg_set(gl, t, 0x10100, 1);
    return;
  }
  if (i == 11) at(gl.bs().btl_chr_flg, t) |= bcf::kSleepHolds;
  if (i == 13) at(gl.bs().btl_chr_flg, t) |= bcf::kConfusionHolds;
  b.stat_counter_set(gl, t, counter, s, e);
  status_effect(gl, t, efe, wait, i >= 9 && i <= 15);
}

// Modes 0 to 3 raise and 4 to 7 lower the stat mode % 4. Both n and limit are signed, so lowering
// needs negative values.
void BattleStatus::para_chg_dat_set(GameLib& gl, int x, int n, int wait, int mode, int s, int e, int label, int limit,
                                    int miss) {
  gl.bs().attack_hit_flg = false;
  if (!slot_ok(x) || mode < 0 || mode > 7) return;
  Battle& b = g.battle;
  const bool lower = mode >= 4;
  // Effect 55 and a btl_chr_def of -1 block raises as well as drops; effect 60 and kNoLowering
  // matter only for negative n, and the 0x28000000 flags only for SPD drops.
  const bool blocked = soubi_kouka_chk(gl, x, 55) != 0 ||
                       (n < 0 && (soubi_kouka_chk(gl, x, 60) != 0 || (at(gl.bs().btl_chr_flg3, x) & bcf3::kNoLowering) != 0)) ||
                       (mode == 4 && (at(gl.bs().btl_chr_flg, x) & 0x28000000) != 0) || at(gl.bs().btl_chr_def, x) == -1;
  if (blocked) {
    if (lower && miss != 0) b.dam_draw_req(gl, x, 0, 0, 10, wait);
    return;
  }
  const int stat = mode % 4;
  int16_t& w = stat_word(gl, x, stat);
  // n is trimmed so the word stops at the limit: 20 + 10 with limit 25 makes n 5. A word already
  // past the limit flips the sign of n, and the test below then leaves it alone.
  if (!lower) {
    if (w + n > limit) n = limit - w;
  } else if (w + n < limit) {
    n = limit - w;
  }
  if (lower ? n < 0 : n >= 1) {
    w = static_cast<int16_t>(w + n);
    const int32_t up = int32_t{1} << stat, down = int32_t{1} << (stat + 4);
    int32_t& st = at(gl.bs().btl_chr_stat, x);
    // Both bits are rebuilt from the sign of the total. ATK at 10 lowered by 25 ends at -15, so
    // 0x2 gives way to 0x20; a total of 0 leaves neither.
    st &= ~(up | down);
    if (w > 0) st |= up;
    if (w < 0) st |= down;
  }
  gl.bs().attack_hit_flg = true;  // a change at its limit still counts as landed
  const int k = kStatCounter[static_cast<size_t>(stat)];
  b.stat_counter_set(gl, x, k, s, e);
  // Shortens the window for drops, 5 to 8 becoming 2 to 3. It edits the stored values, so it has
  // to follow stat_counter_set.
  if (lower && !gl.bs().btl_esc_flg) {
    auto& cs = at(at(gl.bs().btl_stat_chk_start_cnt, x), k);
    auto& ce = at(at(gl.bs().btl_stat_chk_max_cnt, x), k);
    cs = static_cast<int8_t>(cs / 3 + 1);
    ce = static_cast<int8_t>(ce / 3 + 1);
  }
  if (stat == 3) at(gl.bs().btl_chr_add_mdef, x) = w;
  b.dam_draw_req(gl, x, 0, label, 10, wait);
  const int m = x - gl.bs().btl_ply_max;
  if (m >= 0 && m < kMonsterSlots) at(gl.bs().stat_icon_draw_time, m) = 50;
}

void BattleStatus::para_all_up_set(GameLib& gl, int x, int n, int wait) {
  for (int mode = 0; mode < 4; ++mode) para_chg_dat_set(gl, x, n, wait + 6 * mode, mode, 5, 8, 11 + mode, 25, 1);
}

// One roll decides the whole set. n is a positive amount, negated here. Mode 1 spares DEF, mode 2
// spares INT, and other modes lower all four.
void BattleStatus::para_all_down_set(GameLib& gl, int x, int n, int r, int wait, int mode) {
  if (g.core.srnd(gl) % 100 >= r) return;
  auto down = [&](int m, int w) { para_chg_dat_set(gl, x, -n, w, m, 5, 8, m + 11, -25, 1); };
  down(4, wait);
  down(5, wait + 6);
  if (mode == 2) {
    down(6, wait + 12);
  } else if (mode == 1) {
    down(7, wait + 12);
  } else {
    down(7, wait + 12);
    down(6, wait + 18);
  }
  // Each para_chg_dat_set call clears the flag and a blocked one leaves it false, so it is set
  // again once the roll has passed.
  gl.bs().attack_hit_flg = true;
}

void BattleStatus::btl_statu_reset(GameLib& gl, int x, int32_t bits) {
  if (!slot_ok(x)) return;
  Battle& b = g.battle;
  at(gl.bs().btl_chr_stat, x) &= ~bits;
  // Pairs of status bit and counter; these must match the counters that kyoutuu_stat_set starts.
  static constexpr std::array<std::array<int32_t, 2>, 6> kCounters{
      {{0x200, 1}, {0x400, 2}, {0x800, 4}, {0x1000, 6}, {0x8000, 38}, {0x2000, 37}}};
  for (const auto& [bit, k] : kCounters)
    if ((bits & bit) != 0) b.stat_counter_set(gl, x, k, 0, 0);
  // Each mask joins a stat's raised and lowered bits, such as 0x22 for ATK. Either bit zeroes the
  // shared word.
  static constexpr std::array<int32_t, 4> kWords{0x11, 0x22, 0x44, 0x88};
  for (int s = 0; s < 4; ++s)
    if ((bits & kWords[static_cast<size_t>(s)]) != 0) stat_word(gl, x, s) = 0;
}

// Only negative words are reset, so raises survive.
void BattleStatus::bad_stat_del(GameLib& gl, int x) {
  if (!slot_ok(x)) return;
  for (int s = 0; s < 4; ++s) {
    int16_t& w = stat_word(gl, x, s);
    if (w < 0) w = 0;
  }
  at(gl.bs().btl_chr_stat, x) &= ~bst::kLowered;
}

// Advances counter k by one and rolls for its expiry, returning 1 only when it ends.
int BattleStatus::stat_counter_reset(GameLib& gl, int x, int k, int32_t bits, int mode) {
  if (!slot_ok(x) || k < 0 || k >= 48) return 0;
  auto& c = at(at(gl.bs().btl_chr_stat_counter, x), k);
  const int s = at(at(gl.bs().btl_stat_chk_start_cnt, x), k);
  const int mx = at(at(gl.bs().btl_stat_chk_max_cnt, x), k);
  // A maximum of 99 freezes the counter, which is how floating(99) in jskill_chk lasts.
  if (mx != 99) c = static_cast<int8_t>(c + 1);
  if (c < s) return 0;
  const int span = mx - s + 1;
  // The chance climbs in equal steps across the window: 5 to 8 gives 25, 50, 75 and 100 percent,
  // and 5 to 5 gives 100 at once. The zero check avoids a division by zero.
  const int p = (c - s + 1) * (span == 0 ? 0 : 100 / span);
  if (p < 6) {
    // The draw still advances the random sequence, so removing it would shift later results.
    g.core.srnd(gl);  // drawn and thrown away
    return 0;
  }
  if (p == 101) return 0;
  if (g.core.srnd(gl) % 100 < 100 - p) return 0;
  // Mode picks the word that bits refers to. Mode 0 goes through btl_statu_reset, so an expiring
  // stat change also zeroes its stat word.
  switch (mode) {
    case 0: btl_statu_reset(gl, x, bits); break;
    case 1: at(gl.bs().btl_chr_flg, x) &= ~bits; break;
    case 2: at(gl.bs().btl_chr_flg2, x) &= ~bits; break;
    case 3: at(gl.bs().btl_chr_flg3, x) &= ~bits; break;
    default: break;
  }
  g.battle.stat_counter_set(gl, x, k, 0, 0);
  return 1;
}

void BattleStatus::jskill_chk(GameLib& gl, int x) {
  if (!slot_ok(x)) return;
  Battle& b = g.battle;
  // Stays raised until the last line, so a return added in between must clear it too.
  gl.bs().jskl_set_flg = 1;
  auto floating = [&](int turns) {
    at(gl.bs().btl_chr_flg2, x) |= bcf2::kFloating;
    btl_stat_flg_set(gl, x, 0x4000, 0);
    b.stat_counter_set(gl, x, 31, turns, turns);
  };
  if (x < gl.bs().btl_ply_max) {
    if (soubi_kouka_chk(gl, x, 69) != 0) floating(5);
    if (soubi_kouka_chk(gl, x, 84) != 0) b.dcount_dat_set(gl, x, 3 + g.core.srnd(gl) % 3, 0);
    if (gl.scr_flg[flg::kGameOverChoice] == 1) {
      // Reads the two variables as base-3 digits: 2 and 2 make rule 8.
      const int rule = gl.scr_hensu[hensu::kArenaCourseNameRow] * 3 + gl.scr_hensu[hensu::kArenaCourseNameRow + 1];
      if (rule == 8) b.dcount_dat_set(gl, x, 5, 0);
      else if (rule == 7) b.dcount_dat_set(gl, x, 7, 0);
      else if (rule == 6) b.dcount_dat_set(gl, x, 9, 0);
    }
  } else {
    const int m = x - gl.bs().btl_ply_max;
    if (m >= 0 && m < kMonsterSlots) {
      const int32_t kind = at(gl.bs().monster_dat_tbl, m)[21];
      if ((kind & 0x10) != 0) at(gl.bs().btl_chr_flg2, x) |= bcf2::kTwoActions;
      if ((kind & 0x1000) != 0) floating(99);
      if ((kind & 0x20) != 0) {
        at(gl.bs().btl_chr_flg, x) |= bcf::kReflectMagic;
        b.stat_counter_set(gl, x, 7, 5, 5);
      }
    }
  }
  gl.bs().jskl_set_flg = 0;
}

void BattleStatus::rand_ijyou_set(GameLib& gl, int x, int mode, int wait) {
  if (!slot_ok(x)) return;
  Battle& b = g.battle;
  // Outcomes 4 and 5 inflict nothing, so mode 3 has one blank in five and the default mode two in
  // six.
  const int outcomes = mode == 1 ? 3 : mode == 2 ? 4 : mode == 3 ? 5 : 6;
  const int draws = mode == 3 ? 2 : 1;
  b.efe_pos_set(gl, x, 0);
  std::array<bool, 6> drawn{};
  for (int d = 0; d < draws; ++d) {
    int o = 0;
    // Redraws until the outcome is new. This ends because at most two are drawn from five.
    do {
      o = g.core.srnd(gl) % outcomes;
    } while (drawn[static_cast<size_t>(o)]);
    // Cleared for each draw, so after two draws the flag tells only of the second.
    gl.bs().attack_hit_flg = false;
    struct Try {
      int status, counter, efe;
    };
    static constexpr std::array<Try, 4> kTries{{{10, 2, 12}, {11, 4, 13}, {9, 1, 11}, {15, 38, 15}}};
    if (o < 4) {
      const Try& t = kTries[static_cast<size_t>(o)];
      if (status_lands(gl, x, t.status, 100)) {
        if (t.status == 11) at(gl.bs().btl_chr_flg, x) |= bcf::kSleepHolds;
        b.stat_counter_set(gl, x, t.counter, 5, 5);
        status_effect(gl, x, t.efe, wait, true);
      }
    }
    drawn[static_cast<size_t>(o)] = true;
  }
}

// Status 10 is the gate: if it fails to land at rate r, nothing else is tried.
void BattleStatus::all_stat_set(GameLib& gl, int x, int mode, int r, int wait) {
  gl.bs().attack_hit_flg = false;
  if (!slot_ok(x) || mode < 0 || mode > 2) return;
  Battle& b = g.battle;
  if (!status_lands(gl, x, 10, r)) return;
  b.stat_counter_set(gl, x, 2, 5, 5);
  // Each follow-up makes its own roll, and resistances can still stop it; a failure does not stop
  // the next.
  auto sure = [&](int status, int counter) {
    if (!status_lands(gl, x, status, kSure)) return;
    if (status == 11) at(gl.bs().btl_chr_flg, x) |= bcf::kSleepHolds;
    b.stat_counter_set(gl, x, counter, 5, 5);
  };
  sure(9, 1);
  if (mode == 0) {
    b.btl_mini_dat_set(gl, x);
  } else if (mode == 1) {
    sure(11, 4);
    sure(15, 38);
  } else {
    sure(12, 6);
    sure(11, 4);
    para_all_down_set(gl, x, 25, kSure, wait + 24, 0);
  }
  b.efe_pos_set(gl, x, 0);
  // The stat drops in mode 2 may have left the flag false, though the gate status landed.
  gl.bs().attack_hit_flg = true;
}

// Either flag bit of 0x900 is enough, as is equipment effect 22.
int BattleStatus::berserker_chk(GameLib& gl, int x) {
  if (!slot_ok(x)) return 0;
  return (at(gl.bs().btl_chr_flg2, x) & 0x900) != 0 || soubi_kouka_chk(gl, x, 22) != 0 ? 1 : 0;
}
