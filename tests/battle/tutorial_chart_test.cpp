// The tutorial charts: each shows once per save, the two-monster chart
// waits for a battle with two, and the zoom frames take no input.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "tables/tables.h"

namespace {

TEST(TutorialChart, EachChartShowsOnceAndReturnsToItsPhase) {
  for (int no = 0; no < 6; ++no) {
    BattleHarness h;
    h.build({1, 2});
    GameLib& gl = h.gl();
    Battle& b = h.b();
    const int flag = FeatureTables::chart_chk_tbl[static_cast<size_t>(no)][0];
    gl.scr_flg[static_cast<size_t>(flag)] = 0;  // not seen yet in this save
    gl.bs().btl_pha = bpha::kTurn;
    ASSERT_EQ(b.btl_chart_draw_chk(gl, no), 1) << no;
    EXPECT_EQ(gl.bs().btl_pha, bpha::kChart);
    EXPECT_EQ(gl.scr_flg[static_cast<size_t>(flag)], 1) << "shown: kept with the save";
    // The five zoom frames ignore the decide key; the sixth takes it.
    for (int f = 0; f < 5; ++f) {
      gl.joyTrg = 0x400;
      b.btl_chart_draw(gl);
      EXPECT_EQ(gl.bs().btl_pha, bpha::kChart) << no << " zoom frame " << f;
    }
    gl.joyTrg = 0x4000;  // a tap on the screen
    b.btl_chart_draw(gl);
    EXPECT_EQ(gl.bs().btl_pha, bpha::kTurn) << no;
    EXPECT_EQ(gl.not_flip_cnt, 1);
    EXPECT_EQ(b.btl_chart_draw_chk(gl, no), 0) << no << ": not a second time";
    EXPECT_EQ(gl.bs().btl_pha, bpha::kTurn);
  }
}

TEST(TutorialChart, TheTargetChartWaitsForTwoMonstersAndBadNumbersShowNothing) {
  BattleHarness h;
  h.build({1});
  GameLib& gl = h.gl();
  Battle& b = h.b();
  const int flag = FeatureTables::chart_chk_tbl[4][0];
  gl.scr_flg[static_cast<size_t>(flag)] = 0;  // not seen yet in this save
  gl.bs().btl_pha = bpha::kTurn;
  EXPECT_EQ(b.btl_chart_draw_chk(gl, 4), 0);
  EXPECT_EQ(gl.scr_flg[static_cast<size_t>(flag)], 0) << "still due in a later battle";
  EXPECT_EQ(gl.bs().btl_pha, bpha::kTurn);
  for (int no : {-1, 6, 99}) EXPECT_EQ(b.btl_chart_draw_chk(gl, no), 0) << no;
  h.build({1, 2});
  gl.scr_flg[static_cast<size_t>(flag)] = 0;
  gl.bs().btl_pha = bpha::kTurn;
  EXPECT_EQ(b.btl_chart_draw_chk(gl, 4), 1);
}

// At a member's command the skill chart (chart 1) is asked for while the
// chart counter stands at its goal, after the introduction charts.
TEST(TutorialChart, TheSkillChartIsAskedAtTheCommandWhileTheCounterIsAtItsGoal) {
  for (const bool due : {true, false}) {
    BattleHarness h;
    h.build({1, 2});
    GameLib& gl = h.gl();
    Battle& b = h.b();
    for (int no : {0, 4}) gl.scr_flg[static_cast<size_t>(FeatureTables::chart_chk_tbl[static_cast<size_t>(no)][0])] = 1;
    const int flag = FeatureTables::chart_chk_tbl[1][0];
    gl.scr_flg[static_cast<size_t>(flag)] = 0;
    gl.scr_hensu[hensu::kChartGoal] = 111;
    gl.scr_hensu[hensu::kChartCount] = static_cast<int16_t>(due ? 111 : 0);
    gl.bs().btl_act_que_tbl[0] = 0;
    gl.bs().btl_pha = bpha::kTurn;
    b.btl_command_pha(gl);
    EXPECT_EQ(gl.bs().btl_pha == bpha::kChart, due) << due;
    EXPECT_EQ(gl.scr_flg[static_cast<size_t>(flag)], due ? 1 : 0);
  }
}

}  // namespace
