// The ice hall of Norn Island's western cave (field 13) in play, on the
// real renderer (offscreen): from the west edge of the ice the hero is sent
// by taps of the arrow keys. A tap slides him on a few cells, a held key
// until something stops him; a tap that sends him into a boulder leaves him
// where he is, and after it, as after pushing into a wall, the next tap
// sends him off again: a slide that runs into an obstacle never leaves him
// stuck.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "live_input.h"
#include "offscreen_shot.h"

namespace {

struct Slide {
  const char* key;
  int frames;  // how long the key is held
  bool moves;
};

// The first slide ends over cells 21 and 22 of row 33; the boulder at
// (21, 34) stands below it. The long press of right pushes on into the
// boulder at (22, 35) and holds the hero against it.
constexpr Slide kRun[] = {
    {"right", 6, true}, {"down", 6, false}, {"up", 6, true},    {"left", 6, true},
    {"down", 6, true},  {"right", 90, true}, {"up", 6, true},
};
constexpr int kHeldRight = 5;
constexpr int kTaps = sizeof(kRun) / sizeof(kRun[0]);

TEST(IceHallTest, ASlideIntoABoulderLeavesTheHeroFreeToGoOn) {
  offscreen::FieldRun fr;
  fr.ng.map = fr.field = 13;
  long &frame = fr.frame, &wait = fr.wait;
  int step = -1, ends_x[kTaps], ends_y[kTaps];
  bool warped = false;
  offscreen::GameRun run;
  run.name = "ice_hall_en";
  run.lang = "en";
  run.max_frames = 2400;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const auto p = static_cast<size_t>(gl.fs().plyIdx);
    if (!warped) {
      if (wait < 20) return false;
      offscreen::request_warp(gl, 13, 17, 33, 0);
      warped = true;
      wait = 0;
      return false;
    }
    if (step < 0) {
      if (wait < 30 || gl.fs().gchr_x[p] != 17 * 60) return wait > 300;
      offscreen::press(gsys, frame, kRun[0].key, kRun[0].frames);
      step = 0;
      wait = 0;
      return false;
    }
    if (wait < 150) return false;
    ends_x[step] = gl.fs().gchr_x[p];
    ends_y[step] = gl.fs().gchr_y[p];
    if (++step == kTaps) return true;
    offscreen::press(gsys, frame, kRun[step].key, kRun[step].frames);
    wait = 0;
    return false;
  });
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_EQ(step, kTaps) << "the hero reached the ice and every tap was played";
  int x = 17 * 60, y = 33 * 60;
  for (int i = 0; i < kTaps; ++i) {
    const bool moved = ends_x[i] != x || ends_y[i] != y;
    EXPECT_EQ(moved, kRun[i].moves) << "tap " << i << " (" << kRun[i].key << ") from " << x << "," << y;
    x = ends_x[i];
    y = ends_y[i];
  }
  EXPECT_EQ(ends_x[kHeldRight], 21 * 60) << "a held key slides on until the boulder";
}

}  // namespace
