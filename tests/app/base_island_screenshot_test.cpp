// Base Island, reached as a player does on the real renderer (offscreen,
// Mesa's software renderer): a new game, the HUD's "Map" button, "Yes", two
// taps on the base town's mark, "Move", then two taps on "Go to the Guild"
// on the town face. The party stands at the guild's counter facing the
// receptionist (kept as base_island_ja.png and base_island_en.png). With
// hunter experience to its name, coming ashore draws the generated hunts,
// and the receptionist's board lists them (kept as base_island_board_en.png).
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "live_input.h"
#include "offscreen_shot.h"
#include "party/quest_index.h"
#include "screens/screens.h"
#include "tables/world_tables.h"

namespace {

struct Result {
  offscreen::Shot shot;
  bool ashore = false;  // the party reached Base Island
  int logical = -1, facility = -1, cx = -1, cy = -1;
  int hunts_before = -1, hunts_ashore = -1;  // hunt slots on the board
  bool board_open = false;
  int board_hunts = 0;  // entries of the open board that are hunts
};

int hunts_on_board(const GameLib& gl) {
  int n = 0;
  for (int j = 0; j < hunt::kSlots; ++j) n += gl.scr_hensu[static_cast<size_t>(hunt::kState + j)] == 1 ? 1 : 0;
  return n;
}

Result run_to(const std::string& name, const std::string& lang, bool board) {
  Result res;
  offscreen::FieldRun fr;
  long &frame = fr.frame, &wait = fr.wait;
  int step = 0, ashore_frames = 0, presses = 0;
  auto tap = [&](GSYS& gsys, int x, int y) {
    offscreen::tap(gsys, frame, x, y);
    wait = 0;
  };
  const auto& pin = WorldTables::world_point_tbl[1];   // the base town's mark
  const auto& guild = WorldTables::home_point_pos_tbl[0];
  offscreen::GameRun run;
  run.name = name;
  run.lang = lang;
  run.max_frames = 3000;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int field = gl.scr_hensu[hensu::kFieldMap];
    switch (step) {
      case 0:  // the town, free: the hunter has reported a request before
        if (field != 2 || wait < 40) return false;
        if (board) {  // and has walked the town and the meadows of Elna Island
          gl.scr_hensu[hensu::kHunterExp] = 300;
          for (int d : {2, 3}) gsys.game()->core.sint_bit_set(gl, gl.scr_hensu, hensu::kVisitedBits, 3, d, 1);
        }
        res.hunts_before = hunts_on_board(gl);
        tap(gsys, 900, 135);  // the "Map" button
        step = 1;
        return false;
      case 1:  // its question: "Yes"
        if (gl.fs().world_map_ret_flg != 1 || wait < 12) return wait > 120;
        tap(gsys, 670, 363);
        step = 2;
        return false;
      case 2:  // the world list: the base town's mark, twice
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
      case 5:  // the town face, faded in: "Go to the Guild", twice
      case 6:
        if (gl.fs().home_flg == 0 || gl.efe_draw_flg != 0 || wait < 30) return wait > 600;
        tap(gsys, guild[0], guild[1]);
        ++step;
        return false;
      case 7:  // ashore, once the map-name banner has gone
        if (field != 1) return wait > 600;
        if (++ashore_frames < 100) return false;
        res.ashore = true;
        res.hunts_ashore = hunts_on_board(gl);
        if (!board) return true;
        step = 8;
        wait = 0;
        return false;
      default:  // talk to the receptionist and take "Show me the board"
        if (gl.auto_quest_lock_flg != 0) {
          if (!res.board_open) wait = 0;
          res.board_open = true;
          return wait > 150;
        }
        if (wait >= 25) {
          if (++presses > 12) return true;
          offscreen::press(gsys, frame, "a", 2);
          wait = 0;
        }
        return false;
    }
  });
  run.at_end = [&res](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    res.logical = gl.scr_hensu[hensu::kLogicalMap];
    res.facility = gl.scr_hensu[70];
    res.cx = gl.fs().gchr_x[static_cast<size_t>(gl.fs().plyIdx)] / 60;
    res.cy = gl.fs().gchr_y[static_cast<size_t>(gl.fs().plyIdx)] / 60;
    for (const int16_t r : gsys.game()->screens.quest_board.rows()) res.board_hunts += r >= hunt::kBase ? 1 : 0;
  };
  res.shot = offscreen::take(run);
  return res;
}

class BaseIsland : public testing::TestWithParam<std::string> {};

TEST_P(BaseIsland, TheGuildEntryLandsAtItsCounter) {
  const Result r = run_to("base_island_" + GetParam(), GetParam(), false);
  ASSERT_TRUE(r.shot.img);
  ASSERT_TRUE(r.ashore);
  EXPECT_EQ(r.cx, WorldTables::home_map_data_tbl[0][1]);
  EXPECT_EQ(r.cy, WorldTables::home_map_data_tbl[0][2]);
  EXPECT_EQ(r.logical, 37) << "the banner names the Guild";
  EXPECT_EQ(r.facility, 1) << "the island's script is told the guild was chosen";
  // The guild hall's white wall fills the top of the view, its cobbled
  // forecourt the middle: the island is drawn, not a black screen.
  const int blocks = r.shot.lit_blocks(40);
  EXPECT_GT(blocks, 140);
  EXPECT_GT(r.shot.bright(300, 100, 700, 160, 700), 2000) << "the guild's white wall above the counter";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, BaseIsland, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(BaseIslandHunts, ComingAshoreDrawsHuntsAndTheBoardListsThem) {
  const Result r = run_to("base_island_board_en", "en", true);
  ASSERT_TRUE(r.ashore);
  EXPECT_EQ(r.hunts_before, 0) << "a new game has no hunts yet";
  EXPECT_GT(r.hunts_ashore, 0) << "coming ashore on Base Island draws the hunts";
  EXPECT_TRUE(r.board_open) << "the receptionist opens the board";
  EXPECT_EQ(r.board_hunts, r.hunts_ashore) << "the board lists every hunt drawn";
}

}  // namespace
