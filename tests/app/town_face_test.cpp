// The base town's face of the destination screen, reached as a player does
// on the real renderer (offscreen, Mesa's software renderer): a new game,
// the HUD's "Map" button, "Yes", two taps on the town's mark and "Move".
// The town's five marks must stand on the town's picture (on its buildings
// and its gate, never on water); two taps on "Go out of the town" return to
// the world list, two taps on "Return home" carry the party to the door
// of home on Base Island. Keeps town_face_ja.png and town_face_en.png.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "live_input.h"
#include "offscreen_shot.h"
#include "tables/world_tables.h"

namespace {

enum class Then { Stay, GoOut, GoHome };

struct Result {
  offscreen::Shot shot;
  bool town_face = false;      // the destination screen showed its town face
  bool back_on_list = false;   // the world list again, after the way out
  int logical = -1, map = -1, cx = -1, cy = -1;
};

Result run_to(const std::string& name, const std::string& lang, Then then) {
  Result res;
  offscreen::FieldRun fr;
  long &frame = fr.frame, &wait = fr.wait;
  int step = 0;
  auto tap = [&](GSYS& gsys, int x, int y) {
    offscreen::tap(gsys, frame, x, y);
    wait = 0;
  };
  const auto& pin = WorldTables::world_point_tbl[1];  // the base town's mark
  offscreen::GameRun run;
  run.name = name;
  run.lang = lang;
  run.max_frames = 2400;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int field = gl.scr_hensu[hensu::kFieldMap];
    switch (step) {
      case 0:  // the town, free: the "Map" button
        if (field != 2 || wait < 40) return false;
        tap(gsys, 900, 135);
        step = 1;
        return false;
      case 1:  // its question: "Yes"
        if (gl.fs().world_map_ret_flg != 1 || wait < 12) return wait > 120;
        tap(gsys, 670, 363);
        step = 2;
        return false;
      case 2:  // the world list: the town's mark, twice
      case 3:
        if (field != 0 || gl.efe_draw_flg != 0 || wait < 20) return wait > 600;
        tap(gsys, pin[0], pin[1] - 8);
        ++step;
        return false;
      case 4:  // the question: "Move"
        if (gl.fs().map_ask_flg != 1 || wait < 10) return wait > 60;
        tap(gsys, 670, 363);
        step = 5;
        return false;
      case 5:  // the town face, faded in
        if (gl.fs().home_flg == 0 || gl.efe_draw_flg != 0 || wait < 30) return wait > 600;
        res.town_face = true;
        if (then == Then::Stay) return true;
        step = 6;
        wait = 0;
        return false;
      case 6:
      case 7: {  // the chosen entry, twice
        if (wait < 12) return false;
        const auto& p = WorldTables::home_point_pos_tbl[then == Then::GoOut ? 4 : 1];
        tap(gsys, p[0], p[1]);
        ++step;
        return false;
      }
      default:
        if (then == Then::GoOut) {
          if (gl.fs().home_flg != 0 || gl.efe_draw_flg != 0 || wait < 20) return wait > 600;
          res.back_on_list = field == 0;
          return true;
        }
        return field != 0 && wait > 60;
    }
  });
  run.at_end = [&res](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    res.logical = gl.scr_hensu[hensu::kLogicalMap];
    res.map = gl.scr_hensu[hensu::kFieldMap];
    res.cx = gl.fs().gchr_x[static_cast<size_t>(gl.fs().plyIdx)] / 60;
    res.cy = gl.fs().gchr_y[static_cast<size_t>(gl.fs().plyIdx)] / 60;
  };
  res.shot = offscreen::take(run);
  return res;
}

// Water in the pictures is blue over green and red.
bool watery(const offscreen::Px& p) { return p.b > p.g + 20 && p.b > p.r + 40; }

class TownFace : public testing::TestWithParam<std::string> {};

TEST_P(TownFace, ItsMarksStandOnTheTownPicture) {
  const Result r = run_to("town_face_" + GetParam(), GetParam(), Then::Stay);
  ASSERT_TRUE(r.shot.img);
  ASSERT_TRUE(r.town_face);
  for (const auto& p : WorldTables::home_point_pos_tbl) {
    // Beside the mark, left and right of it, lies the town, not the sea.
    int water = 0;
    for (int dx : {-60, -45, 45, 60})
      for (int dy : {-20, 0, 20}) water += watery(r.shot.at(p[0] + dx, p[1] + dy)) ? 1 : 0;
    EXPECT_LE(water, 2) << "the mark at " << p[0] << "," << p[1] << " stands in water";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TownFace, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(TownFaceTest, TheWayOutReturnsToTheWorldList) {
  const Result r = run_to("town_face_out", "en", Then::GoOut);
  ASSERT_TRUE(r.town_face);
  EXPECT_TRUE(r.back_on_list);
  EXPECT_EQ(r.logical, 41) << "the way out's logical map";
}

TEST(TownFaceTest, HomeLeadsToItsDoorOnBaseIsland) {
  const Result r = run_to("town_face_home", "en", Then::GoHome);
  ASSERT_TRUE(r.town_face);
  EXPECT_EQ(r.map, 1);
  EXPECT_EQ(r.logical, 38) << "the banner names Home";
  EXPECT_EQ(r.cx, WorldTables::home_map_data_tbl[1][1]);
  EXPECT_EQ(r.cy, WorldTables::home_map_data_tbl[1][2]);
}

}  // namespace
