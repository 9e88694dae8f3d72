// A map change to a field the data set has no map for, on the real renderer
// (offscreen, Mesa's software renderer): a new game free in the start town
// is sent to the Umbra Domain's entrance (field 22), in a data set with
// that map taken out, as a script or an older record could send it to a
// field without a map; the change is refused, the town stays drawn around the party and
// the notice "The way is closed." shows over it. Keeps the pictures as
// way_closed_en.png and way_closed_ja.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "support/assets_without_map.h"

namespace {

constexpr int kTown = 2, kMissing = 22;  // field 22: the Umbra Domain's entrance, its map taken out

struct Seen {
  int field = -1, cell_x = -1, cell_y = -1, cell_x_before = -2, cell_y_before = -2, phase = -1;
  bool refused = false;
};

offscreen::Shot run(const std::string& lang, Seen& seen) {
  const TempDir dir;
  offscreen::NewGame ng;
  int free_frames = 0, after = 0;
  offscreen::GameRun r;
  r.name = "way_closed_" + lang;
  r.lang = lang;
  r.max_frames = 1500;
  r.assets = assets_without_map(dir, MH_DEFAULT_ASSETS, kMissing);
  EXPECT_FALSE(r.assets.empty());
  r.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  r.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl, kTown)) return false;
    const int p = gl.fs().plyIdx;
    if (!seen.refused) {
      if (++free_frames < 20) return false;
      seen.cell_x_before = gl.fs().gchr_x[p] / 60;
      seen.cell_y_before = gl.fs().gchr_y[p] / 60;
      offscreen::request_warp(gl, kMissing, 4, 81, 3);
      seen.refused = true;
      return false;
    }
    if (++after < 20) return false;
    seen.field = gl.scr_hensu[hensu::kFieldMap];
    seen.phase = gl.gamPha;
    seen.cell_x = gl.fs().gchr_x[p] / 60;
    seen.cell_y = gl.fs().gchr_y[p] / 60;
    return true;
  };
  return offscreen::take(r);
}

class WayClosedShot : public ::testing::TestWithParam<const char*> {};

TEST_P(WayClosedShot, TheRefusedWayLeavesThePartyInTheTownWithTheNotice) {
  Seen seen;
  const offscreen::Shot shot = run(GetParam(), seen);
  ASSERT_TRUE(shot.img);
  EXPECT_EQ(seen.field, kTown);
  EXPECT_EQ(seen.phase, pha::kField);
  EXPECT_EQ(seen.cell_x, seen.cell_x_before);
  EXPECT_EQ(seen.cell_y, seen.cell_y_before);
  // The notice: white letters in its box in the middle of the screen.
  EXPECT_GT(shot.bright(330, 300, 630, 340, 700), 40);
  // The town is drawn around it (no black screen).
  EXPECT_GT(shot.bright(0, 400, 960, 640, 200), 960 * 240 / 2);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WayClosedShot, ::testing::Values("en", "ja"));

}  // namespace
