// Leaving a field for the destination screen through real touches on the
// real renderer (offscreen, Mesa's software renderer): a new game begins in
// the start town, the HUD's "Map" button asks whether to return to the map,
// "No" closes the question, "Yes" fades out to field 0, and on its list a tap on the meadows, a second
// tap and "Yes" carry the party there. Keeps the pictures of the question
// (map_return_ask_ja.png) and of the destination screen reached from the
// town (destinations_from_town_ja.png).
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "live_input.h"
#include "offscreen_shot.h"

namespace {

constexpr int kMeadows = 3;  // destination number of the meadows

// Where the run stops.
enum class Until { Question, Declined, Destinations, Arrival };

struct Result {
  offscreen::Shot shot;
  int map_label = -1;      // the right soft key's label code when the field was free
  bool asked = false;      // the question was open
  bool on_list = false;    // the destination screen showed its world list
  int listed = 0, map = -1, x = -1, y = -1;
  bool gate_marks_meadows = false;
  bool tap_target_on_map_key = false;
  int label_after_no = -1;  // the right soft key's label once "No" closed the question
};

Result run_to(const std::string& name, Until until) {
  Result res;
  offscreen::NewGame ng;
  long frame = 0;   // the display frame being updated
  long wait = 0;    // frames of the current step
  int step = 0;
  auto tap = [&](GSYS& gsys, int x, int y) {
    offscreen::tap(gsys, frame, x, y);
    wait = 0;
  };
  offscreen::GameRun run;
  run.name = name;
  run.lang = "ja";
  run.max_frames = 2400;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    ++wait;
  };
  run.after_update = [&](GSYS& gsys) {
    ++frame;
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!ng.on_field(gl)) {
      wait = 0;
      return false;
    }
    const int field = gl.scr_hensu[hensu::kFieldMap];
    switch (step) {
      case 0:  // the town, free to walk
        if (field != 2 || wait < 40) return false;
        res.map_label = gl.c_menu_return[1];
        for (int w = 0; w < 120; ++w)
          if (gl.fs().worp_flg[static_cast<size_t>(w)] != 0 && gl.fs().worp_bit_num[static_cast<size_t>(w)] == kMeadows)
            res.gate_marks_meadows = true;
        // The party has been to the meadows before.
        g.core.sint_bit_set(gl, gl.scr_hensu, hensu::kVisitedBits, 3, kMeadows, 1);
        tap(gsys, 900, 135);  // the "Map" button under the save shortcut
        step = 1;
        return false;
      case 1:  // the question
        if (wait == 3) res.tap_target_on_map_key = gl.fs().ply_next_pos_x != -1;
        if (gl.fs().world_map_ret_flg != 1) return wait > 60;
        res.asked = true;
        if (wait < 12) return false;
        if (until == Until::Question) return true;
        if (until == Until::Declined) {
          tap(gsys, 290, 363);  // "No"
          step = 9;
          return false;
        }
        tap(gsys, 670, 363);  // "Yes"
        step = 2;
        return false;
      case 9:
        if (wait < 20) return false;
        res.asked = gl.fs().world_map_ret_flg != 0;
        res.label_after_no = gl.c_menu_return[1];
        return true;
      case 2:  // the fade, then field 0 with its world list
        if (field != 0 || gl.fs().home_flg != 0 || gl.efe_draw_flg != 0 || wait < 30) return wait > 600;
        res.on_list = true;
        res.listed = gl.fs().map_list_max;
        if (until == Until::Destinations) return wait >= 60;
        tap(gsys, 650, 520);  // the meadows: the first tap moves the cursor
        step = 3;
        return false;
      case 3:
        if (wait < 10) return false;
        tap(gsys, 650, 520);  // the second opens the confirmation
        step = 4;
        return false;
      case 4:
        if (wait < 10) return false;
        if (gl.fs().map_ask_flg != 1) return true;
        tap(gsys, 670, 363);  // "Yes"
        step = 5;
        return false;
      default:
        if (field == 0) return wait > 600;
        return wait >= 30;
    }
  };
  run.at_end = [&res](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    res.map = gl.scr_hensu[hensu::kFieldMap];
    res.x = gl.fs().gchr_x[static_cast<size_t>(gl.fs().plyIdx)];
    res.y = gl.fs().gchr_y[static_cast<size_t>(gl.fs().plyIdx)];
  };
  res.shot = offscreen::take(run);
  return res;
}

TEST(MapKeyTravelTest, TheMapButtonAsksWhetherToReturnToTheMap) {
  const Result r = run_to("map_return_ask_ja", Until::Question);
  ASSERT_TRUE(r.shot.img);
  EXPECT_EQ(r.map_label, 5) << "the right soft key reads \"Map\" in the town";
  EXPECT_TRUE(r.gate_marks_meadows) << "walking out of the east gate marks the meadows visited";
  EXPECT_FALSE(r.tap_target_on_map_key) << "the tap on the button sets no walking target";
  ASSERT_TRUE(r.asked);
  EXPECT_EQ(r.map, 2);
  // The question window spans the middle of the screen; its two buttons
  // carry white text.
  EXPECT_GT(r.shot.bright(135, 328, 445, 398, 600), 30) << "the No button's text";
  EXPECT_GT(r.shot.bright(515, 328, 825, 398, 600), 30) << "the Yes button's text";
  EXPECT_GT(r.shot.bright(100, 220, 860, 270, 600), 60) << "the question's text";
}

TEST(MapKeyTravelTest, NoClosesTheQuestionAndTheTownStays) {
  const Result r = run_to("map_return_no_ja", Until::Declined);
  EXPECT_FALSE(r.asked) << "the question closed";
  EXPECT_EQ(r.map, 2);
  EXPECT_EQ(r.label_after_no, 5) << "the \"Map\" label is back";
}

TEST(MapKeyTravelTest, YesLeavesTheTownForTheDestinationScreen) {
  const Result r = run_to("destinations_from_town_ja", Until::Destinations);
  ASSERT_TRUE(r.shot.img);
  ASSERT_TRUE(r.on_list);
  EXPECT_EQ(r.map, 0);
  EXPECT_EQ(r.listed, 2) << "the base town and the meadows";
  EXPECT_GT(r.shot.bright(0, 0, 960, 640, 300), 10000) << "the island picture is drawn";
}

TEST(MapKeyTravelTest, AVisitedPlaceChosenOnTheListIsReached) {
  const Result r = run_to("map_key_arrival_ja", Until::Arrival);
  ASSERT_TRUE(r.on_list);
  EXPECT_EQ(r.map, 4) << "the meadows";
  EXPECT_EQ(r.x, 10 * 60);
  EXPECT_EQ(r.y, 25 * 60);
}

}  // namespace
