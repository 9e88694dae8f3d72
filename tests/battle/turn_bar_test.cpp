// The turn-order bar: where the icons stand and when the highlight shows.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"

namespace {

using TurnBarTest = BattleTest;

TEST_F(TurnBarTest, IconsStandByTheirCounterUpToTheEndOfTheBar) {
  build();
  // The bar runs from 107 to 482 when the counter reaches this value. Half of it gives 107 + 187 =
  // 294, and larger counters stay at the right end, which moves by screen_ofx: 482 + 53 = 535.
  const int full = gl.bs().btl_act_stn_time * 50;
  struct Case {
    int ofx, cnt, x;
  };
  for (const Case c : {Case{0, 0, 107}, Case{0, full, 482}, Case{0, full * 3, 482}, Case{0, full / 2, 107 + 375 / 2},
                       Case{53, full, 535}, Case{88, full + 1, 570}}) {
    SCOPED_TRACE(testing::Message() << c.ofx << " " << c.cnt);
    core.screen_ofx = c.ofx;
    gl.bs().btl_act_que_time_cnt[0] = c.cnt;
    EXPECT_EQ(b.que_icon_x(gl, 0), c.x);
  }
  // A zero here would make the full count zero. screen_ofx is still 88 from the last case, yet the
  // left end stays at 107.
  gl.bs().btl_act_stn_time = 0;
  EXPECT_EQ(b.que_icon_x(gl, 0), 107) << "no standard time: the left end";
}

TEST_F(TurnBarTest, TheHighlightBlinksSixFramesOnAndSixOff) {
  std::string seen;
  for (int t = 0; t < 24; ++t) {
    gl.sysTim = t;
    seen += BattleTurnBar::que_highlight_on(gl) ? '#' : '.';
  }
  EXPECT_EQ(seen, "######......######......");
}

TEST_F(TurnBarTest, MonsterIconsFollowTheModelTableAndOutOfRangeModelsGetTheFirst) {
  struct Case {
    int model, icon;
  };
  // The cases sit at the edges of the runs: 25 gives 210 + 25, while 26 to 35 count from 206, so
  // 26 gives 232.
  for (const Case c : {Case{0, 210}, Case{25, 235}, Case{26, 232}, Case{30, 236}, Case{35, 241}, Case{36, 87},
                       Case{40, 88}, Case{41, 210}, Case{-1, 210}})
    EXPECT_EQ(BattleTurnBar::mon_icon(c.model), c.icon) << c.model;
}

}  // namespace
