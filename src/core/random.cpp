// The game's random numbers: xorshift128 on unsigned 32-bit words, in three
// lanes. Lane 0 is the general generator and restarts from the same state at
// every start; lane 1 is mirrored into the system record (bytes 110..125) so
// its sequence carries on from one run to the next; lane 2 serves the battle
// presentation, so that no rule draw depends on it. Each word is an unsigned
// 32-bit value kept in a signed 64-bit slot; only its low 32 bits take part.
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/log.h"

namespace {

constexpr int kLanes = 3;

bool lane_ok(const char* op, int idx) {
  if (idx >= 0) return true;
  plat::log_once(std::string("packed-index:") + op,
                 std::string(op) + ": random lane " + std::to_string(idx) + " does not exist; call ignored");
  return false;
}

int64_t as_slot(uint32_t v) { return static_cast<int64_t>(v); }

// One step of the lane; returns the new w.
uint32_t step(GameLib& gl, int lane) {
  const auto i = static_cast<size_t>(lane);
  const auto x = static_cast<uint32_t>(gl.srnd_x[i]);
  const auto y = static_cast<uint32_t>(gl.srnd_y[i]);
  const auto z = static_cast<uint32_t>(gl.srnd_z[i]);
  auto w = static_cast<uint32_t>(gl.srnd_w[i]);
  const uint32_t t = x ^ (x << 11);
  gl.srnd_x[i] = as_slot(y);
  gl.srnd_y[i] = as_slot(z);
  gl.srnd_z[i] = as_slot(w);
  w = w ^ (w >> 19) ^ t ^ (t >> 8);
  gl.srnd_w[i] = as_slot(w);
  return w;
}

int64_t reduce(const char* op, uint32_t w, int64_t max) {
  if (max == 0) {
    plat::log_once(std::string("srnd-range:") + op, std::string(op) + ": range 0 asked for; gave 0");
    return 0;
  }
  // w is non-negative, so the remainder takes no sign from a negative max.
  return static_cast<int64_t>(w) % max;
}

}  // namespace

int32_t Core::srnd(GameLib& gl) { return static_cast<int32_t>(step(gl, 0) & 0x7FFFFFFFu); }

// The whole unsigned w is reduced here, so a result can differ from
// srnd() % max when w's top bit is set. Kept as is; nothing calls this form.
int64_t Core::srnd_i(GameLib& gl, int64_t max) { return reduce("srnd_i", step(gl, 0), max); }

int64_t Core::srnd_i(GameLib& gl, int idx, int64_t max) {
  if (!lane_ok("srnd_i", idx) || idx >= kLanes) return 0;
  const uint32_t w = step(gl, idx);
  if (idx == 1) {
    // Only the record's bytes change here; the record file is written by its owner.
    const auto i = static_cast<size_t>(idx);
    bdat_set(gl.sys_save, sys::kRandomLane1 + 0, static_cast<int32_t>(gl.srnd_x[i]), 4);
    bdat_set(gl.sys_save, sys::kRandomLane1 + 4, static_cast<int32_t>(gl.srnd_y[i]), 4);
    bdat_set(gl.sys_save, sys::kRandomLane1 + 8, static_cast<int32_t>(gl.srnd_z[i]), 4);
    bdat_set(gl.sys_save, sys::kRandomLane1 + 12, static_cast<int32_t>(gl.srnd_w[i]), 4);
  }
  return reduce("srnd_i", w, max);
}

// Seeds a lane from one number, each word from the one before as in the
// Mersenne Twister's initialisation. The first shift is arithmetic on the
// signed seed; the others are logical on the unsigned words.
void Core::set_seed(GameLib& gl, int idx, int32_t seed) {
  if (!lane_ok("set_seed", idx) || idx >= kLanes) return;
  constexpr uint32_t k = 1812433253u;
  const uint32_t x = k * static_cast<uint32_t>(seed ^ (seed >> 30));
  const uint32_t y = k * (x ^ (x >> 30)) + 1;
  const uint32_t z = k * (y ^ (y >> 30)) + 2;
  const uint32_t w = k * (z ^ (z >> 30)) + 3;
  const auto i = static_cast<size_t>(idx);
  gl.srnd_x[i] = as_slot(x);
  gl.srnd_y[i] = as_slot(y);
  gl.srnd_z[i] = as_slot(z);
  gl.srnd_w[i] = as_slot(w);
}

void Core::set_seed(GameLib& gl, int idx, int64_t seed_x, int64_t seed_y, int64_t seed_z, int64_t seed_w) {
  if (!lane_ok("set_seed", idx) || idx >= kLanes) return;
  const auto i = static_cast<size_t>(idx);
  gl.srnd_x[i] = seed_x;
  gl.srnd_y[i] = seed_y;
  gl.srnd_z[i] = seed_z;
  gl.srnd_w[i] = seed_w;
}

void Core::get_seed(GameLib& gl, std::span<int64_t> ret) {
  if (ret.size() < 4) {
    plat::log_once("packed-index:get_seed", "get_seed: result array shorter than 4; call ignored");
    return;
  }
  ret[0] = gl.srnd_x[0];
  ret[1] = gl.srnd_y[0];
  ret[2] = gl.srnd_z[0];
  ret[3] = gl.srnd_w[0];
}

// One saved copy of lane 0, so a trial run (the enemy's pre-think) can leave
// the sequence where it was. A push while the copy is taken is ignored.
void Core::srnd_push(GameLib& gl) {
  if (gl.srnd_push_idx != 0) return;
  gl.push_srnd_x[0] = gl.srnd_x[0];
  gl.push_srnd_y[0] = gl.srnd_y[0];
  gl.push_srnd_z[0] = gl.srnd_z[0];
  gl.push_srnd_w[0] = gl.srnd_w[0];
  gl.srnd_push_idx = 1;
}

void Core::srnd_pop(GameLib& gl) {
  if (gl.srnd_push_idx < 1) return;
  --gl.srnd_push_idx;
  gl.srnd_x[0] = gl.push_srnd_x[0];
  gl.srnd_y[0] = gl.push_srnd_y[0];
  gl.srnd_z[0] = gl.push_srnd_z[0];
  gl.srnd_w[0] = gl.push_srnd_w[0];
}
