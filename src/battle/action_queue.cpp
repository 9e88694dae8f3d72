// The time gauge and the action queue.
#include "battle/action_queue.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/banner_flags.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/combatant_flags.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {


// There is no range check here, so callers bound i first, mostly through queue_end() or
// kBattleSlots.
template <class A>
auto& at(A& a, int i) {
  return a[static_cast<size_t>(i)];
}

bool alive(const GameLib& gl, int s) { return at(gl.bs().btl_chr_hp, s) > 0; }

// The combatant count bounds the slot loops; the clamp keeps them inside the per-slot arrays.
int queue_end(const GameLib& gl) { return std::clamp(gl.bs().btl_chr_max, 0, kBattleSlots); }

}  // namespace

// btl_chr_add_agl and btl_chr_add_agl2 are percentages of the base agility alone. With agl 40,
// agl2 5 and a sum of 20 the speed is 40 + 5 + 8 = 53.
int BattleQueue::que_tick_speed(const GameLib& gl, int s) const {
  const int agl = at(gl.bs().btl_chr_agl, s);
  int v = agl + at(gl.bs().btl_chr_agl2, s) + agl * (at(gl.bs().btl_chr_add_agl, s) + at(gl.bs().btl_chr_add_agl2, s)) / 100;
  const int32_t f = at(gl.bs().btl_chr_flg, s);
  // This flag wins over kNoFallenPose, so the two never stack: 53 becomes 53 + 31 = 84, not more.
  // The two bonuses below do stack on top of the result.
  if ((f & 0x20000000) != 0) v = v + v * 6 / 10;
  else if ((f & bcf::kNoFallenPose) != 0) v *= 2;
  if (gl.bs().leader_kouka == 8 && s >= gl.bs().btl_ply_max) v = v + v * 15 / 100;
  if ((static_cast<uint32_t>(at(gl.bs().btl_chr_flg2, s)) & 0x80000000u) != 0) v *= 2;
  return v;
}

// Without btl_auto_flg one call counts at most one tick; with it the loop runs on until somebody
// is ready. Nothing moves while act_chr_flg is still set from an earlier turn.
void BattleQueue::que_tbl_move_chk(GameLib& gl) {
  if (gl.bs().act_chr_flg != 0 || gl.bs().kakure_end_flg) return;
  for (int tick = 1;; ++tick) {
    // Somebody already at zero takes the turn before any gauge counts down, so the others lose no
    // time to it.
    const int r = act_que_time_cnt_zero_chk(gl);
    if (r == 0) {
      for (int s = 0; s < queue_end(gl); ++s) {
        if (!alive(gl, s) || (at(gl.bs().btl_chr_flg, s) & bcf::kHidden) != 0) continue;
        auto& t = at(gl.bs().btl_act_que_time_cnt, s);
        // Stopping at zero drops the overshoot: 30 left at speed 53 gives 0, not -23. The check
        // after the loop then reports readiness through act_chr_flg, which is why its result is
        // not needed.
        t = std::max(t - que_tick_speed(gl, s), 0);
      }
      (void)act_que_time_cnt_zero_chk(gl);
    }
    que_tbl_reset(gl);
    if (gl.bs().act_chr_flg != 0 || r == 1 || !gl.bs().btl_auto_flg) return;
    if (tick >= kTickCap) {
      // Nobody got ready: the head of the queue acts anyway.
      gl.bs().act_chr_flg = 1;
      return;
    }
  }
}

// One combatant is picked per call, the lowest living slot whose time is used up. The order is
// rebuilt before the flag is raised, so the queue already reflects the zeroed time.
int BattleQueue::act_que_time_cnt_zero_chk(GameLib& gl) {
  for (int s = 0; s < queue_end(gl); ++s) {
    if (!alive(gl, s) || at(gl.bs().btl_act_que_time_cnt, s) >= 1) continue;
    at(gl.bs().btl_act_que_time_cnt, s) = 0;
    que_tbl_reset(gl);
    gl.bs().act_chr_flg = 1;
    return 1;
  }
  return 0;
}

// An insertion sort of the living by remaining time. Equal times keep slot order because the
// comparison is strict: times 300, 100, 100 for slots 0 to 2 give 1, 2, 0. Places past the living
// keep their old values, and with nobody alive the head is -1.
void BattleQueue::que_tbl_reset(GameLib& gl) {
  if (gl.ss().scr_btl_wait_idx != -1 && gl.fs().btl_tut_flg != 0) return;  // a scripted wait holds the order
  auto& q = gl.bs().btl_act_que_tbl;
  q[0] = -1;
  int n = 0;
  for (int s = 0; s < queue_end(gl); ++s) {
    if (!alive(gl, s)) continue;
    const int t = at(gl.bs().btl_act_que_time_cnt, s);
    int j = n;
    while (j > 0 && at(gl.bs().btl_act_que_time_cnt, at(q, j - 1)) > t) {
      at(q, j) = at(q, j - 1);
      --j;
    }
    at(q, j) = static_cast<int16_t>(s);
    ++n;
  }
}

// Sorts one block of the queue by falling base agility, ties in slot order. The caller must
// already have put `first` at place `start`; the loop begins at 1 and compares against that entry.
void BattleQueue::que_tbl_fset(GameLib& gl, int start, int first, int count) {
  auto& q = gl.bs().btl_act_que_tbl;
  for (int i = 1; i < count; ++i) {
    const int s = first + i;
    int j = start + i;
    if (s >= kBattleSlots || j >= kBattleSlots) break;
    while (j > start && at(gl.bs().btl_chr_agl, at(q, j - 1)) < at(gl.bs().btl_chr_agl, s)) {
      at(q, j) = at(q, j - 1);
      --j;
    }
    at(q, j) = static_cast<int16_t>(s);
  }
}

// The order has to be complete before act_time_ini runs, since that walks the queue to hand out
// the times.
void BattleQueue::btl_que_tbl_set(GameLib& gl, int mode) {
  auto& q = gl.bs().btl_act_que_tbl;
  gl.bs().moji_time = 6;
  if (mode == 1) {
    gl.bs().btl_moji_flg |= mojf::kPreemptive;
    q[0] = 0;
    que_tbl_fset(gl, 0, 0, gl.bs().btl_ply_max);
    // Seeds the second block with the first monster, as que_tbl_fset expects.
    if (gl.bs().btl_ply_max < kBattleSlots) at(q, gl.bs().btl_ply_max) = gl.bs().btl_ply_max;
    que_tbl_fset(gl, gl.bs().btl_ply_max, gl.bs().btl_ply_max, gl.bs().btl_emy_max);
    act_time_ini(gl, 2, 0);
    if (!training_no(gl.scr_hensu[hensu::kMessageGameParam])) {
      for (int m = 0; m < gl.bs().btl_emy_max && m < kMonsterSlots; ++m) {
        const int s = gl.bs().btl_ply_max + m;
        if (training_no(at(gl.bs().btl_emy_no, m)) || s >= kCannonSlot) continue;
        at(gl.bs().btl_chr_vector, s) = 1;
        const auto& sc = at(gl.bs().btl_chr_scale, s);
        // The negative x scale mirrors the model, to go with the changed btl_chr_vector.
        g.render.M_postScale(m + 9, -sc[0], sc[1], sc[2]);
      }
    }
  } else if (mode == 2) {
    gl.bs().btl_moji_flg |= mojf::kSurprise;
    q[0] = gl.bs().btl_ply_max;
    que_tbl_fset(gl, 0, gl.bs().btl_ply_max, gl.bs().btl_emy_max);
    if (gl.bs().btl_emy_max < kBattleSlots) at(q, gl.bs().btl_emy_max) = 0;
    que_tbl_fset(gl, gl.bs().btl_emy_max, 0, gl.bs().btl_ply_max);
    for (int s = 0; s < gl.bs().btl_ply_max && s < kMonsterSlots; ++s) {
      at(gl.bs().btl_chr_vector, s) = 1;
      auto& row = at(gl.bs().btl_chr_pos, s);
      // Front and back rows trade places: 0 becomes 1, and anything else becomes 0.
      row = row == 0 ? 1 : 0;
      g.battle.btl_chr_pos_reset(gl, s, row == 1 ? -0.35f : 0.f, 1.495f, 1.495f, 1.495f);
      const auto& sc = at(gl.bs().btl_chr_scale, s);
      g.render.M_postScale(gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + s)], -sc[0], sc[1], sc[2]);
    }
    act_time_ini(gl, 3, 0);
  } else {
    gl.bs().btlaniTime = 0;
    gl.bs().moji_time = 0;
    q[0] = 0;
    que_tbl_fset(gl, 0, 0, gl.bs().btl_chr_max);
    act_time_ini(gl, 0, 1);
    act_time_ini(gl, 1, 1);
  }
}

void BattleQueue::act_time_ini(GameLib& gl, int mode, int rnd_flg) {
  const int W = kBarBase + g.core.screen_ofx;
  const int T = gl.bs().btl_act_stn_time;
  // A larger k leaves a smaller share of the time. If W were 600 and kIconStep 60, k = 2 would
  // leave 80 percent, so 500 becomes 400; k = 0 keeps it all.
  auto scaled = [W](int k, int time) {
    const int per = W == 0 ? 0 : (W - kIconStep * k) * 100 / W;
    return static_cast<int>(int64_t{per} * time / 100);
  };
  // The 64-bit product keeps n * T * 650 from overflowing. With T 100 and W 1300, one step is 50.
  auto step = [W, T](int n) { return W == 0 ? 0 : static_cast<int>(int64_t{n} * T * 650 / W); };
  const int end = queue_end(gl);
  auto party = [&gl](int s) { return s >= 0 && s < gl.bs().btl_ply_max; };
  auto monster = [&gl](int s) { return s >= gl.bs().btl_ply_max && s < gl.bs().btl_chr_max; };
  Core& core = g.core;
  auto& time = gl.bs().btl_act_que_time_cnt;
  const auto& q = gl.bs().btl_act_que_tbl;
  if (mode == 0 || mode == 1) {
    // Both sides count down from the larger side's size, so equal ranks get equal shares. With 2
    // members and 3 monsters, the members use k = 2, 1 and the monsters 2, 1, 0.
    int k = std::max<int>(gl.bs().btl_ply_max, gl.bs().btl_emy_max) - 1;
    for (int p = 0; p < end; ++p) {
      const int s = at(q, p);
      if (mode == 0 ? !party(s) : !monster(s)) continue;
      at(time, s) = scaled(k--, at(time, s));
      // For a non-negative srnd the party gains 0 to 160 and the monsters 140 to 2520.
      if (rnd_flg != 0)
        at(time, s) += mode == 0 ? core.srnd(gl) % 9 * 20 : core.srnd(gl) % 18 * 140 + 140;
    }
    return;
  }
  // The side that strikes first stands one icon step apart from the start.
  const bool party_first = mode == 2;
  // The first striker gets step(0), which is zero, and is therefore ready at once.
  int n = 0;
  int k = (party_first ? gl.bs().btl_emy_max : gl.bs().btl_ply_max) - 1;
  for (int p = 0; p < end; ++p) {
    const int s = at(q, p);
    if (party_first ? party(s) : monster(s)) at(time, s) = step(n++);
  }
  for (int p = 0; p < end; ++p) {
    const int s = at(q, p);
    if (party_first ? monster(s) : party(s)) at(time, s) = scaled(k--, at(time, s));
  }
}

// A slot that is not queued gives place 12, and the closing loop then does nothing.
void BattleQueue::btl_que_chr_del(GameLib& gl, int slot) {
  const int n = std::clamp(gl.bs().btl_chr_max - gl.bs().btl_chr_death, 0, kBattleSlots);
  // The later entries move forward; the last place keeps its old value.
  auto close = [n](std::array<int16_t, 12>& list, int p) {
    for (int i = p; i + 1 < n; ++i) at(list, i) = at(list, i + 1);
  };
  close(gl.bs().btl_act_que_tbl, que_tbl_pos_get(gl, slot));
  close(gl.bs().btl_act_que_tbl_back, que_tbl_pos_get2(gl, slot));
}

int BattleQueue::que_tbl_pos_get(GameLib& gl, int slot) {
  for (int i = 0; i < kBattleSlots; ++i)
    if (at(gl.bs().btl_act_que_tbl, i) == slot) return i;
  return 12;
}

int BattleQueue::que_tbl_pos_get2(GameLib& gl, int slot) {
  for (int i = 0; i < kBattleSlots; ++i)
    if (at(gl.bs().btl_act_que_tbl_back, i) == slot) return i;
  return 12;
}

int BattleQueue::btl_skl_act_cha_get(GameLib& gl) { return gl.bs().btl_act_que_tbl[0]; }

void BattleQueue::act_tbl_copy(GameLib& gl) {
  for (int p = 0; p < kBattleSlots; ++p) at(gl.bs().keep_act_que_tbl, p) = {at(gl.bs().btl_act_que_tbl, p), 0};
}

// Returns 1 while the kept order differs from the real one. Only mode 1 ages the differences: a
// place takes over its new slot after kKeepFrames such calls. Other modes just ask.
int BattleQueue::keep_act_tbl_chk(GameLib& gl, int mode) {
  if (gl.bs().btl_auto_flg) {
    act_tbl_copy(gl);
    return 0;
  }
  int res = 0;
  for (int p = 0; p < kBattleSlots; ++p) {
    auto& k = at(gl.bs().keep_act_que_tbl, p);
    if (k[0] == at(gl.bs().btl_act_que_tbl, p)) continue;
    res = 1;
    if (mode != 1) continue;
    if (++k[1] >= kKeepFrames) {
      k[0] = at(gl.bs().btl_act_que_tbl, p);
      k[1] = 0;
    }
  }
  return res;
}

void BattleQueue::btl_que_chr_pos_ini_init(GameLib& gl) { gl.fs().btl_que_chr_pos_ini.fill(-1); }

void BattleQueue::btl_que_chr_pos_ini_chk(GameLib& gl) {
  for (int p = 0; p < kBattleSlots; ++p) {
    const int s = at(gl.fs().btl_que_chr_pos_ini, p);
    if (s != -1) btl_que_chr_pos_set(gl, s, p);
  }
}

// Takes the slot out, then opens a gap at pos. Moving slot 0 to place 1 in 3, 1, 4, 0 gives 3, 0,
// 1, 4.
void BattleQueue::btl_que_chr_pos_set(GameLib& gl, int slot, int pos) {
  if (slot < 0 || slot >= 12 || pos < 0 || pos >= 12) return;
  if (gl.bs().btl_chr_hp[static_cast<size_t>(slot)] < 0) return;
  if (que_tbl_pos_get(gl, slot) >= 12) return;  // it stands in no place of the queue
  btl_que_chr_del(gl, slot);
  const int last = std::clamp(gl.bs().btl_chr_max - gl.bs().btl_chr_death - 1, 0, 11);
  // Runs from the back so that no entry is overwritten before it is copied.
  for (int k = last; k > pos; --k)
    gl.bs().btl_act_que_tbl[static_cast<size_t>(k)] = gl.bs().btl_act_que_tbl[static_cast<size_t>(k - 1)];
  gl.bs().btl_act_que_tbl[static_cast<size_t>(pos)] = static_cast<int16_t>(slot);
  if (gl.fs().btl_tut_flg != 0) gl.bs().btl_act_que_time_cnt.fill(0);
}

// Searches the kept order, which can lag behind the real queue; 12 means not found.
int BattleQueue::keep_act_tbl_idx_get(GameLib& gl, int slot) {
  for (int p = 0; p < kBattleSlots; ++p)
    if (at(gl.bs().keep_act_que_tbl, p)[0] == slot) return p;
  return 12;
}
