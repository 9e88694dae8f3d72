// The destination screen with every place visited, reached the player's
// way (the HUD's "Map" button in the start town, "Yes"), on the real
// renderer (offscreen, Mesa's software renderer): a tap on each place's pin
// moves the cursor to that place, and for each place a second tap and
// "Yes" carry the party there. Keeps the picture of the full screen
// (destinations_all_visited_ja.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "live_input.h"
#include "offscreen_shot.h"
#include "tables/tables.h"

namespace {

// The places with a pin on the screen (the data set builds each one's map).
// Point 31's row stands below the picture's bottom edge; no way in the game
// marks it visited, so it is left out.
std::vector<int> pinned_places() {
  std::vector<int> v;
  for (int k = 1; k < WorldMap::kPoints; ++k) {
    const auto& p = WorldTables::world_point_tbl[static_cast<size_t>(k)];
    if (p[0] >= 0 && p[0] < 960 && p[1] >= 0 && p[1] < 640 && p[2] >= 0 && p[4] == 0) v.push_back(k);
  }
  return v;
}

struct Pin {
  int place = 0;
  int x = 0, y = 0;  // the pin's centre on the screen
  int cursor_at = -1;  // the place the cursor stood on after the tap
};

struct Result {
  offscreen::Shot shot;
  bool on_list = false;
  std::vector<int> listed;  // the screen's list, in order
  std::vector<Pin> pins;    // the sweep: one tap on each pin
  bool asked = false;       // the travel question opened on the place chosen
  int asked_for = -1;       // the place the question's "Yes" travels to
  int map = -1, logical = -1, home = -1;  // where the travel led
};

// A new game with every place visited goes to the destination screen; then
// either every pin takes one tap (travel 0), or place `travel` is chosen
// with two taps on its pin and "Yes".
Result run(const std::string& name, int travel) {
  Result res;
  offscreen::FieldRun fr;
  int step = 0;
  size_t next = 0;  // the next pin of the sweep
  auto tap = [&](GSYS& gsys, int x, int y) {
    offscreen::tap(gsys, fr.frame, x, y);
    fr.wait = 0;
  };
  auto pin_of = [](int place) {
    const auto& p = WorldTables::world_point_tbl[static_cast<size_t>(place)];
    return Pin{place, p[0], p[1], -1};
  };
  auto cursor_place = [](const GameLib& gl) {
    const int j = gl.selUse;
    return j >= 0 && j < gl.fs().map_list_max ? gl.fs().map_list[static_cast<size_t>(j)] : -1;
  };
  offscreen::GameRun gr;
  gr.name = name;
  gr.lang = "ja";
  gr.max_frames = 3600;
  fr.attach(gr, [&](GSYS& gsys, GameLib& gl) {
    gameSystem& g = *gsys.game();
    const int field = gl.scr_hensu[hensu::kFieldMap];
    switch (step) {
      case 0:  // the start town: every place visited, then the "Map" button
        if (field != 2 || fr.wait < 40) return false;
        for (int k : pinned_places()) g.core.sint_bit_set(gl, gl.scr_hensu, hensu::kVisitedBits, 3, k, 1);
        tap(gsys, 900, 135);
        step = 1;
        return false;
      case 1:  // the question whether to return to the map: "Yes"
        if (gl.fs().world_map_ret_flg != 1) return fr.wait > 60;
        if (fr.wait < 12) return false;
        tap(gsys, 670, 363);
        step = 2;
        return false;
      case 2:  // the fade, then field 0 with its world list
        if (field != 0 || gl.fs().home_flg != 0 || gl.efe_draw_flg != 0 || fr.wait < 30) return fr.wait > 600;
        res.on_list = true;
        for (int j = 0; j < gl.fs().map_list_max; ++j) res.listed.push_back(gl.fs().map_list[static_cast<size_t>(j)]);
        if (travel != 0) {
          const Pin p = pin_of(travel);
          // The first tap moves the cursor (the base town's row has it already).
          tap(gsys, p.x, p.y);
          step = cursor_place(gl) == travel ? 6 : 5;
          return false;
        }
        step = 3;
        return false;
      case 3:  // the sweep: the pins after the first, then the first again
        if (fr.wait < 10) return false;
        if (next > 0) res.pins.back().cursor_at = cursor_place(gl);
        if (next == res.listed.size()) return true;
        {
          const size_t j = next < res.listed.size() - 1 ? next + 1 : 0;
          res.pins.push_back(pin_of(res.listed[j]));
          ++next;
          tap(gsys, res.pins.back().x, res.pins.back().y);
        }
        return false;
      case 5:  // the cursor on the place: the second tap asks
        if (fr.wait < 10) return false;
        {
          const Pin p = pin_of(travel);
          tap(gsys, p.x, p.y);
        }
        step = 6;
        return false;
      case 6:  // the question: "Yes"
        if (fr.wait < 10) return false;
        res.asked = gl.fs().map_ask_flg == 1;
        if (!res.asked) return true;
        res.asked_for = cursor_place(gl);
        tap(gsys, 670, 363);
        step = 7;
        return false;
      default:  // the arrival: a field map, or the base town's own face
        if (field != 0) {
          if (res.map < 0) {
            res.map = field;
            res.logical = gl.scr_hensu[hensu::kLogicalMap];
          }
          return fr.wait >= 10;
        }
        if (gl.fs().home_flg != 0 && gl.efe_draw_flg == 0) {
          res.map = 0;
          res.home = 1;
          return fr.wait >= 10;
        }
        return fr.wait > 600;
    }
  });
  res.shot = offscreen::take(gr);
  return res;
}

TEST(DestinationPinsTest, EveryVisitedPlaceTakesATapOnItsPin) {
  const Result r = run("destinations_all_visited_ja", 0);
  ASSERT_TRUE(r.shot.img);
  ASSERT_TRUE(r.on_list);
  EXPECT_EQ(r.listed, pinned_places()) << "every place with a pin is listed";
  ASSERT_EQ(r.pins.size(), r.listed.size());
  for (const Pin& p : r.pins) {
    EXPECT_EQ(p.cursor_at, p.place) << "a tap on the pin of place " << p.place << " at (" << p.x << ", " << p.y << ")";
  }
}

class DestinationTravelTest : public testing::TestWithParam<int> {};

TEST_P(DestinationTravelTest, APlaceChosenByItsPinIsReached) {
  const int place = GetParam();
  const Result r = run("destination_travel_" + std::to_string(place), place);
  ASSERT_TRUE(r.on_list);
  ASSERT_TRUE(r.asked) << "the travel question opened";
  EXPECT_EQ(r.asked_for, place);
  if (place == 1) {
    EXPECT_EQ(r.home, 1) << "the base town opens its own face";
    EXPECT_EQ(r.map, 0);
    return;
  }
  const auto& row = WorldTables::world_map_data_tbl[static_cast<size_t>(place)];
  EXPECT_EQ(r.map, row[0]);
  EXPECT_EQ(r.logical, row[6] != -1 ? row[6] : row[0]);
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, DestinationTravelTest, testing::ValuesIn(pinned_places()));

}  // namespace
