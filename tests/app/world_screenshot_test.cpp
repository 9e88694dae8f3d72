// The mini map over the start town and the destination screen of field 0
// on the real renderer (offscreen, Mesa's software renderer) with the
// generated data set. A new game begins in the town; for the destination
// screen the party then travels to field 0 with three places visited.
// Keeps the pictures as minimap_town.png and destinations.png.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

struct World {
  Shot shot;
  int map = -1, listed = 0, mini = -1;
};

World take(const std::string& name, bool destinations) {
  World w;
  bool started = false, travelled = false;
  int field_frames = 0;
  offscreen::GameRun run;
  run.name = name;
  run.lang = "ja";
  run.max_frames = 1800;
  run.before_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (started && gl.gamPha == pha::kNewGame && gl.genFlg == 0) gl.genFlg = 1;
    if (started && gl.gamPha == pha::kGameStart) {
      gl.scr_flg[flg::kNoOpeningEffect] = 0;
      gl.scr_flg[flg::kEventDone] = 1;  // the opening scene has played: no message over the field
    }
    if (!started && gl.gamPha == pha::kTitleMenu) {
      started = true;
      gl.gamPha = pha::kNewGame;
    }
  };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!started || gl.gamPha != pha::kField) return false;
    if (destinations && !travelled && ++field_frames >= 20) {
      // travel to field 0 as a warp to the destination screen does
      for (int k : {2, 3, 5}) g.core.sint_bit_set(gl, gl.scr_hensu, hensu::kVisitedBits, 3, k, 1);
      gl.worpMap = 0;
      gl.worpFlg = 2;
      gl.worp_name_bk = -1;
      gl.worp_bit_bk = 0;
      gl.scr_hensu[hensu::kEndRequest] = end_req::kWarp;
      travelled = true;
      field_frames = 0;
      return false;
    }
    if (destinations && !travelled) return false;
    if (destinations && gl.scr_hensu[hensu::kFieldMap] != 0) return false;
    return ++field_frames >= 45;
  };
  run.at_end = [&w](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    w.map = gl.scr_hensu[hensu::kFieldMap];
    w.listed = gl.map_list_max;
    w.mini = gl.sys_save[sys::kMiniMap];
  };
  w.shot = offscreen::take(run);
  return w;
}

TEST(WorldScreenshotTest, MiniMapSitsInTheTownsTopLeftCorner) {
  const World w = take("minimap_town", false);
  ASSERT_TRUE(w.shot.img);
  EXPECT_EQ(w.map, 2);
  EXPECT_EQ(w.mini, 1) << "small window by default";
  // The picture: a 128 x 88 window at the top-left, two screen cells a cell;
  // the town's green and grey show through at 75 % over the field.
  EXPECT_GT(w.shot.bright(0, 0, 128, 88, 250), 500);
}

TEST(WorldScreenshotTest, DestinationScreenListsTheVisitedPlaces) {
  const World w = take("destinations", true);
  ASSERT_TRUE(w.shot.img);
  EXPECT_EQ(w.map, 0);
  EXPECT_EQ(w.listed, 4) << "the base town and three places of the island";
  EXPECT_GT(w.shot.bright(0, 0, 960, 640, 300), 10000) << "the island picture is drawn";
}

}  // namespace
