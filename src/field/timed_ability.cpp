// Services of the player controller on field maps: the countdown of the
// party's timed abilities, the boots speed test, the alignment of a
// position to the step size, and the reading side of the forced-key queue.
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr int kChrMax = 200;
constexpr int kAbilities = 9;
constexpr int kFix = 65536;
constexpr int kQueue = 8;
size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }

}  // namespace

// Timers are interleaved by party slot: ability 3 of slot 1 sits at offset 2 * 3 + 1 = 7. Each
// call takes one off, so they count calls of this method. The timers of an empty slot stand still.
void Field::chk_ply_spc_ctrl(GameLib& gl) {
  auto& v = gl.scr_hensu;
  for (int p = 0; p < 2; ++p) {
    const int m = v[hensu::kPartyOrder + p];
    if (m < 0) continue;
    // Saved HP is consulted for members 0 and 1 alone; at HP below 1 their timers drop straight to
    // zero.
    const bool down = m <= 1 && v[hensu::kSavedHp + m] < 1;
    for (int a = 0; a < kAbilities; ++a) {
      auto& t = v[hensu::kAbilityTimers + 2 * a + p];
      if (down)
        t = 0;
      else if (t > 0)
        --t;
    }
  }
}

bool Field::boots_chk(GameLib& gl) {
  const int m = gl.scr_hensu[hensu::kPartyOrder + (gl.fs().plyIdx & 1)];
  if (m < 0 || m >= 8 || gl.scr_hensu[hensu::kBootsWorn + m] <= 0) return false;
  // Cleared as soon as boots are worn, even when a later condition makes the answer false.
  gl.fs().boots_time = 0;
  return chk_ply_spc(gl, gl.fs().plyIdx, 8) != 0 && gl.ss().scr_msg_wait != 3 && g.core.Scr_lock_chk(gl) == 0;
}

void Field::ply_pos_correct(GameLib& gl, int c, int s) {
  const size_t n = at(c);
  s = std::min(s, cel_step(gl));
  if (s <= 0) return;
  // Rounds down to a multiple of the step: x 47 with step 10 has remainder 7 and becomes 40.
  if (const int r = gl.fs().gchr_x[n] % s; r != 0) {
    gl.fs().gchr_object_x[n] = static_cast<int16_t>(gl.fs().gchr_object_x[n] - r);
    gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n];
    // Characters 0 and 1 also keep a fixed-point position, which has to follow or it would
    // disagree with the pixel position.
    if (c <= 1) gl.fs().ply_fmov_x[n] = gl.fs().gchr_object_x[n] * kFix;
  }
  if (const int r = gl.fs().gchr_y[n] % s; r != 0) {
    gl.fs().gchr_object_y[n] = static_cast<int16_t>(gl.fs().gchr_object_y[n] - r);
    gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n];
    if (c <= 1) gl.fs().ply_fmov_y[n] = gl.fs().gchr_object_y[n] * kFix;
  }
}

int Field::spc_key_info(GameLib& gl) {
  (void)gl;
  // Equal indices mean an empty ring of eight entries.
  if (spc_key_st == spc_key_ed) return 0;
  return g.device.spc_key_buff[static_cast<size_t>(spc_key_st & (kQueue - 1))][1] > 0 ? 1 : 0;
}

int64_t Field::spc_key_chk(GameLib& gl) {
  (void)gl;
  if (spc_key_st == spc_key_ed) return -1;
  auto& e = g.device.spc_key_buff[static_cast<size_t>(spc_key_st & (kQueue - 1))];
  if (e[1] < 1) return -1;
  --e[1];
  int64_t key = e[0];
  if (e[1] == 0) {
    e[1] = 0;
    spc_key_st = (spc_key_st + 1) % kQueue;
    // The final repeat of the last entry returns -2 instead of its key: a sole entry with count 3
    // yields key, key, -2, and then -1 for empty.
    if (spc_key_st == spc_key_ed) key = -2;
  }
  return key;
}

void Field::spc_key_init(GameLib& gl) {
  spc_key_st = spc_key_ed = 0;
  spc_key_on = false;
  gl.fs().ply_spd_chg.fill(0);
  gl.fs().chr_ptn_lock.fill(0);
  gl.fs().suberi_key.fill(0);
}

void Field::spc_key_vect_get(GameLib& gl, int64_t key, int64_t count, int64_t* vec) {
  const int d = key_vect_get(gl, key);
  if (d < 0 || d > 7) return;
  // Adds to vec without clearing it, so the caller sets the starting value and can sum several
  // keys.
  vec[0] += count * WorldTables::vect_spd_tbl[static_cast<size_t>(d)][0];
  vec[1] += count * WorldTables::vect_spd_tbl[static_cast<size_t>(d)][1];
}

