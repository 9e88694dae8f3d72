// The mini map over a script's tint, on the real renderer (offscreen) with
// the generated data set: in the start town a script tint darkens the whole
// field to black; the map's own pass leaves the mini map out under the
// tint, and the overlay pass draws it again above it. Kept as
// mini_map_tint_en.png.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"

namespace {

TEST(MiniMapTintTest, TheMiniMapStaysDrawnAboveTheTint) {
  offscreen::NewGame ng;
  int frames = 0;
  offscreen::GameRun run;
  run.name = "mini_map_tint_en";
  run.lang = "en";
  run.max_frames = 2000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    if (++frames == 10) {
      gl.scr_flg[flg::kTint] = 1;  // an opaque black tint, normal blending
      gl.scr_flg[flg::kTintAlpha] = 100;
      gl.scr_hensu[hensu::kTintColour] = gl.scr_hensu[hensu::kTintColour + 1] = 0;
    }
    return frames >= 20;
  };
  const offscreen::Shot shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  EXPECT_LT(shot.brightest(200, 150, 800, 600), 60) << "the field lies under the tint";
  EXPECT_GT(shot.bright(0, 0, 130, 90, 200), 500) << "the mini map in the top-left corner";
}

}  // namespace
