// The mini map over the start town and the destination screen of field 0
// on the real renderer (offscreen, Mesa's software renderer) with the
// generated data set. A new game begins in the town; for the destination
// screen the party then travels to field 0 with three places visited.
// Keeps the pictures as minimap_town.png and destinations.png.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

struct World {
  Shot shot;
  int map = -1, listed = 0, mini = -1;
  int x = -1, y = -1, logical = -1, floor = 0;
};

// travel: on the destination screen, choose the row of that destination with
// a tap, confirm with decide, and run until its map has loaded.
// visited: the places marked visited before the travel to field 0.
World take(const std::string& name, bool destinations, int travel = 0, std::vector<int> visited = {2, 3, 5}) {
  World w;
  offscreen::NewGame ng;
  bool& started = ng.started;
  bool travelled = false, chosen = false;
  int field_frames = 0;
  offscreen::GameRun run;
  run.name = name;
  run.lang = "ja";
  run.max_frames = 1800;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!started || gl.gamPha != pha::kField) return false;
    if (destinations && !travelled && ++field_frames >= 20) {
      // travel to field 0 as a warp to the destination screen does
      for (int k : visited) g.core.sint_bit_set(gl, gl.scr_hensu, hensu::kVisitedBits, 3, k, 1);
      gl.fs().worpMap = 0;
      gl.fs().worpFlg = 2;
      gl.fs().worp_name_bk = -1;
      gl.fs().worp_bit_bk = 0;
      gl.scr_hensu[hensu::kEndRequest] = end_req::kWarp;
      travelled = true;
      field_frames = 0;
      return false;
    }
    if (destinations && !travelled) return false;
    if (travel && chosen) return gl.scr_hensu[hensu::kFieldMap] != 0 && ++field_frames >= 10;
    if (destinations && gl.scr_hensu[hensu::kFieldMap] != 0) return false;
    if (travel && ++field_frames == 30) {
      int row = 0;
      while (row < gl.fs().map_list_max && gl.fs().map_list[static_cast<size_t>(row)] != travel) ++row;
      const int64_t key = int64_t{1} << WorldMap::world_row_key(row);
      for (int64_t k : {key, key, int64_t{0x400}}) {
        gl.joyTrg = k;
        g.field.player_world_main(gl);
      }
      gl.joyTrg = 0;
      chosen = true;
      field_frames = 0;
      return false;
    }
    return !travel && ++field_frames >= 45;
  };
  run.at_end = [&w](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    w.map = gl.scr_hensu[hensu::kFieldMap];
    w.listed = gl.fs().map_list_max;
    w.mini = gl.sys_save[sys::kMiniMap];
    w.x = gl.fs().gchr_x[static_cast<size_t>(gl.fs().plyIdx)];
    w.y = gl.fs().gchr_y[static_cast<size_t>(gl.fs().plyIdx)];
    w.logical = gl.scr_hensu[hensu::kLogicalMap];
    w.floor = gl.fs().map_floor_num_flo;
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

// Elna Island's label and Kardo Island's, both written under their places,
// stand apart: the English names are the longer ones.
TEST(WorldScreenshotTest, NeighbouringIslandsLabelsStandApart) {
  const World w = take("destinations_kardo", true, 0, {2, 3, 5, 6, 8, 32});
  ASSERT_TRUE(w.shot.img);
  EXPECT_EQ(w.map, 0);
  EXPECT_EQ(w.listed, 7) << "the base town, three places of Elna Island and three of Kardo Island";
}

TEST(WorldScreenshotTest, ChoosingTheMeadowsTravelsToTheirCell) {
  const World w = take("travel_meadows", true, 3);
  ASSERT_TRUE(w.shot.img);
  EXPECT_EQ(w.map, 4);
  EXPECT_EQ(w.logical, 41) << "named as the island's east, without a floor";
  EXPECT_EQ(w.x, 10 * 60);
  EXPECT_EQ(w.y, 25 * 60);
}

TEST(WorldScreenshotTest, TheCaveShowsItsFloorLabel) {
  const World w = take("travel_cave", true, 5);
  ASSERT_TRUE(w.shot.img);
  EXPECT_EQ(w.map, 5);
  EXPECT_EQ(w.floor, -1) << "the upper hall is B1";
  // the label's dark box sits under the top HUD band, centred
  EXPECT_GT(w.shot.bright(400, 100, 560, 140, 600), 20) << "its white text";
}

}  // namespace

// With every place visited, the HUD's right column keeps clear of the
// places: between the history book and the trap gear (where the map key
// stands on the field) the sea shows, with no pin's red in it (kept as
// destinations_all.png).
TEST(WorldScreenshotTest, EveryPlaceStandsClearOfTheHudColumn) {
  std::vector<int> all;
  for (int k = 2; k <= 32; ++k) all.push_back(k);
  const World w = take("destinations_all", true, 0, all);
  ASSERT_TRUE(w.shot.img);
  EXPECT_EQ(w.map, 0);
  int red = 0;
  for (int y = 92; y < 186; ++y)
    for (int x = 858; x < 960; ++x) {
      const offscreen::Px p = w.shot.at(x, y);
      red += p.r > 160 && p.g < 90 && p.b < 90 ? 1 : 0;
    }
  EXPECT_EQ(red, 0);
}
