// The hero walks into the cave mouth of the meadows on the real renderer
// (offscreen, Mesa's software renderer): the wipe closes, the cave loads
// and the hero stands below its way out. Keeps the picture as warp_en.png
// in the test's working folder. The town's east gate leads to the meadows.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "platform/input_script.h"
#include "tables/world_tables.h"

namespace {

TEST(WarpScreenshotTest, CaveMouthLeadsIntoTheCave) {
  offscreen::NewGame ng;
  bool& started = ng.started;
  bool sent = false, walking = false;
  int town_frames = 0, cave_frames = 0, arrival_x = -1, arrival_y = -1, cave_area = -1, cave_floor = 0;
  bool wiped = false;
  offscreen::GameRun run;
  run.name = "warp_en";
  run.lang = "en";
  run.max_frames = 3000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!started) return false;
    if (gl.efe_wait_pha == 1 && walking) wiped = true;
    if (gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (map == 2 && !sent) {
      if (++town_frames < 10) return false;
      // A warp to the meadows, three cells below the cave mouth, facing up.
      offscreen::request_warp(gl, 4, 50, 3, 1);
      sent = true;
      return false;
    }
    if (map == 4 && !walking) {
      walking = true;
      std::string error;
      auto script = plat::InputScript::parse(std::to_string(gsys.platform.frames_run() + 1) + " key down up\n", error);
      if (script) gsys.platform.set_input_script(std::move(*script));
      return false;
    }
    if (map != 5) return false;
    if (cave_frames++ == 0) {
      arrival_x = gl.fs().gchr_x[gl.fs().plyIdx];
      arrival_y = gl.fs().gchr_y[gl.fs().plyIdx];
      cave_area = gl.scr_hensu[hensu::kLogicalMap];
      cave_floor = gl.fs().map_floor_num_flo;
      std::string error;
      auto script = plat::InputScript::parse(std::to_string(gsys.platform.frames_run() + 1) + " key up up\n", error);
      if (script) gsys.platform.set_input_script(std::move(*script));
    }
    return cave_frames >= 60;
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(walking) << "the meadows were reached";
  EXPECT_TRUE(wiped) << "the wipe closed before the map changed";
  ASSERT_GE(arrival_x, 0) << "the cave was reached";
  // The cave's way out sends the hero in just below it.
  EXPECT_GE(arrival_x, 27 * 60);
  EXPECT_LE(arrival_x, 30 * 60);
  EXPECT_LE(arrival_y, 4 * 60);
  EXPECT_EQ(cave_area, 5) << "the cave's banner names the cave";
  EXPECT_EQ(cave_floor, -1) << "and its upper hall shows B1";
  const int blocks = shot.lit_blocks(40);
  EXPECT_GT(blocks, 60) << "the cave is drawn, not a black screen";
}

TEST(WarpScreenshotTest, TownEastGateLeadsToTheMeadows) {
  offscreen::NewGame ng;
  bool& started = ng.started;
  bool placed = false;
  int town_frames = 0, meadow_frames = 0, meadow_area = -1;
  offscreen::GameRun run;
  run.name = "gate_en";
  run.lang = "en";
  run.max_frames = 2000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (map == 2 && !placed) {
      if (++town_frames < 10) return false;
      // The hero stands one cell west of the gate and walks east into it.
      const size_t p = static_cast<size_t>(gl.fs().plyIdx);
      gl.fs().gchr_x[p] = gl.fs().gchr_object_x[p] = gl.fs().gchr_old_x[p] = 60 * 60;
      gl.fs().gchr_y[p] = gl.fs().gchr_object_y[p] = gl.fs().gchr_old_y[p] = 24 * 60;
      gl.fs().ply_fmov_x[p] = gl.fs().gchr_x[p] * 65536;
      gl.fs().ply_fmov_y[p] = gl.fs().gchr_y[p] * 65536;
      placed = true;
      std::string error;
      auto script = plat::InputScript::parse(std::to_string(gsys.platform.frames_run() + 1) + " key down right\n", error);
      if (script) gsys.platform.set_input_script(std::move(*script));
      return false;
    }
    if (map == 4) meadow_area = gl.scr_hensu[hensu::kLogicalMap];
    return map == 4 && ++meadow_frames >= 10;
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  EXPECT_TRUE(placed);
  EXPECT_GE(meadow_frames, 10) << "walking into the east gate reaches the meadows";
  // The meadows are named as the island's east part, as the world map's
  // travel names them, not as the town.
  EXPECT_EQ(meadow_area, 41);
  EXPECT_EQ(meadow_area, WorldTables::world_map_data_tbl[3][6]);
}

}  // namespace
