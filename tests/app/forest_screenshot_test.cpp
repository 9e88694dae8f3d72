// The hero walks out of the meadows' south edge into the forest of Elna
// Island on the real renderer (offscreen, Mesa's software renderer): a new
// game begins in the town, the party is sent to the meadows three cells
// above the south path and walks down into it; the wipe closes, the forest
// loads and the hero stands below its way back. Keeps forest_en.png and
// forest_ja.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {

struct Seen {
  bool walking = false;
  int forest_frames = 0, arrival_x = -1, arrival_y = -1, area = -1;
};

offscreen::Shot walk_in(const std::string& lang, Seen& seen) {
  offscreen::FieldRun fr;
  bool sent = false;
  int town_frames = 0;
  offscreen::GameRun run;
  run.name = "forest_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (map == 2 && !sent) {
      if (++town_frames < 10) return false;
      offscreen::request_warp(gl, 4, 10, 53, 3);  // facing down, above the south path
      sent = true;
      return false;
    }
    if (map == 4 && !seen.walking) {
      seen.walking = true;
      offscreen::press_next(gsys, "key down down");
      return false;
    }
    if (map != 31) return false;
    if (seen.forest_frames++ == 0) {
      seen.arrival_x = gl.fs().gchr_x[gl.fs().plyIdx];
      seen.arrival_y = gl.fs().gchr_y[gl.fs().plyIdx];
      seen.area = gl.scr_hensu[hensu::kLogicalMap];
      offscreen::press_next(gsys, "key up down");
    }
    return seen.forest_frames >= 90;  // the map-name banner has gone
  });
  return offscreen::take(run);
}

class ForestScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(ForestScreenshot, TheMeadowsSouthPathLeadsIntoTheForest) {
  Seen seen;
  const auto shot = walk_in(GetParam(), seen);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(seen.walking) << "the meadows were reached";
  ASSERT_GE(seen.arrival_x, 0) << "the forest was reached";
  // The forest's way back lies at the top of its path; the hero arrives
  // just below it.
  EXPECT_GE(seen.arrival_x, 9 * 60);
  EXPECT_LE(seen.arrival_x, 12 * 60);
  EXPECT_LE(seen.arrival_y, 3 * 60);
  EXPECT_EQ(seen.area, 31) << "the banner names the forest";
  const int blocks = shot.lit_blocks(40);
  EXPECT_GT(blocks, 100) << "the forest is drawn, not a black screen";
}

INSTANTIATE_TEST_SUITE_P(Languages, ForestScreenshot, ::testing::Values("en", "ja"));

}  // namespace
