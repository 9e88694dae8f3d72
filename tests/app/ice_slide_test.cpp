// The cave's ice patch in play, on the real renderer (offscreen, Mesa's
// software renderer): the party stands west of the ice in the upper hall.
// A short press of the right key walks the hero onto the ice, and the
// forced slide key carries him on with no key held, for at most the capped
// slide frames; holding the key on the ice keeps the slide going to the far
// side. Keeps the picture as ice_slide_en.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "live_input.h"
#include "offscreen_shot.h"

namespace {

// The ice of the upper hall: cells 42..51 of rows 29..31; a crate stands
// past its east edge on row 30, so the slide runs along row 29.
constexpr int kIceFirst = 42, kIceLast = 51, kRow = 29;
constexpr int kCapFrames = 36, kStep = 15;  // the slide's frame cap and the walking step on foot

TEST(IceSlideTest, TheForcedKeyCarriesTheHeroOnTheIce) {
  offscreen::FieldRun fr;
  fr.ng.map = fr.field = 5;
  long &frame = fr.frame, &wait = fr.wait;
  int step = 0, released_x = -1, slide_x = -1, end_x = -1, end_y = -1, forced_frames = 0, last_x = 0;
  bool warped = false, backwards = false;
  offscreen::GameRun run;
  run.name = "ice_slide_en";
  run.lang = "en";
  run.max_frames = 1500;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const auto p = static_cast<size_t>(gl.fs().plyIdx);
    if (!warped) {
      if (wait < 20) return false;
      offscreen::request_warp(gl, 5, kIceFirst - 2, kRow, 0);
      warped = true;
      wait = 0;
      return false;
    }
    if (step > 0 && gl.fs().gchr_x[p] < last_x) backwards = true;
    last_x = gl.fs().gchr_x[p];
    switch (step) {
      case 0:  // two cells west of the ice
        if (wait < 30 || gl.fs().gchr_x[p] != (kIceFirst - 2) * 60) return wait > 300;
        offscreen::press(gsys, frame, "right", 12);  // walks the whole box onto the ice
        wait = 0;
        step = 1;
        return false;
      case 1:
        if ((gl.fs().joy_chk & 0xC9) != 0 || wait < 3) return false;
        if (released_x < 0) released_x = gl.fs().gchr_x[p];
        if (gl.fs().gchr_x[p] != gl.fs().gchr_object_x[p]) ++forced_frames;  // moving with no key held
        if (wait < 80) return false;
        slide_x = gl.fs().gchr_x[p];
        offscreen::press(gsys, frame, "right", 30);  // pushing on to the far side
        wait = 0;
        step = 2;
        return false;
      default:
        if (wait < 60) return false;
        end_x = gl.fs().gchr_x[p];
        end_y = gl.fs().gchr_y[p];
        return true;
    }
  });
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_EQ(step, 2) << "the party reached the cell west of the ice";
  EXPECT_GE(released_x, kIceFirst * 60) << "the key was let go with the hero on the ice";
  EXPECT_GE(forced_frames, 10) << "the slide goes on with no key held";
  EXPECT_GT(slide_x, released_x + 4 * 60);
  EXPECT_LE(slide_x, released_x + kCapFrames * kStep) << "for at most the capped frames";
  EXPECT_LE(slide_x, kIceLast * 60);
  EXPECT_GT(end_x, kIceLast * 60) << "pushing on leaves the ice on its far side";
  EXPECT_EQ(end_y, kRow * 60) << "straight along its row";
  EXPECT_FALSE(backwards);
}

}  // namespace
