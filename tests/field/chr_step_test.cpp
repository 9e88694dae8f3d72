// A character's step: speed and distance on the grid, targets, turns, and
// the reactions to steps the map refuses.
#include "field/field_state.h"
#include "step_fixture.h"

namespace {

using ChrStepTest = StepFixture;

TEST_F(ChrStepTest, SpeedAndDistanceAreRoundedToTheGrid) {
  struct Case {
    int speed, size, flg, dist, spd;
  };
  // Each row gives speed, size and flg, then the expected distance and speed. Without bit 4 the
  // distance comes out as the speed rounded up to a multiple of 15, even with size 60: 7 gives 15,
  // 20 gives 30. Speed 7 with size 60 drops to 5, which covers those 15 in three equal steps. With
  // bit 4 both values stay as passed.
  const Case cases[] = {{7, 60, 0, 15, 5}, {7, 7, 0, 15, 15}, {20, 20, 0, 30, 30}, {15, 60, 0, 15, 15},
                        {7, 60, 4, 60, 7}, {7, 7, 4, 7, 7}};
  for (const auto& c : cases) {
    place(0, 120, 120);
    f().gctrl_gchr_move(gl(), 0, 3, c.size, c.flg, c.speed, 0);
    EXPECT_EQ(gl().fs().gchr_object_y[0] - 120, c.dist) << c.speed << "/" << c.size << " flg " << c.flg;
    EXPECT_EQ(gl().fs().gchr_spd[0], c.spd) << c.speed << "/" << c.size << " flg " << c.flg;
    EXPECT_EQ(gl().fs().gchr_object_x[0], 120);
  }
  // These values come from the last row, a step from 120 to 127, so a row added after it changes
  // them.
  EXPECT_EQ(gl().fs().ply_old_y, 120);
  EXPECT_EQ(gl().fs().ply_now_y, 127);
  EXPECT_EQ(gl().fs().player_move_flg, 1);
}

TEST_F(ChrStepTest, DiagonalStepsMoveBothAxesAndFaceHorizontally) {
  // Code 4 goes right and up, code 6 below goes left and down; the facing takes the horizontal
  // part, 0 or 2.
  f().gctrl_gchr_move(gl(), 0, 4, 15, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 135);
  EXPECT_EQ(gl().fs().gchr_object_y[0], 105);
  EXPECT_EQ(gl().fs().gchr_muki[0], 0);
  EXPECT_EQ(gl().fs().gchr_old_move[0], 0);
  place(0, 120, 120);
  f().gctrl_gchr_move(gl(), 0, 6, 15, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 105);
  EXPECT_EQ(gl().fs().gchr_object_y[0], 135);
  EXPECT_EQ(gl().fs().gchr_muki[0], 2);
}

TEST_F(ChrStepTest, TurnsWithoutAStepAndRepeatCodes) {
  f().gctrl_gchr_move(gl(), 0, 0x10 | 2, 60, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_muki[0], 2);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 120);
  // Speed 0 also turns without a step, here with no 0x10 in the code.
  f().gctrl_gchr_move(gl(), 0, 1, 60, 0, 0, 0);
  EXPECT_EQ(gl().fs().gchr_muki[0], 1);
  EXPECT_EQ(gl().fs().gchr_object_y[0], 120);
  // Keep facing.
  gl().fs().gchr_flg[0] |= 0x80;
  // With 0x80 set on the character the turn to 3 is dropped and the facing stays 1.
  f().gctrl_gchr_move(gl(), 0, 0x10 | 3, 60, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_muki[0], 1);
  gl().fs().gchr_flg[0] &= ~0x80;
  // A repeat code steps along the last accepted move; 0xFE only turns.
  f().gctrl_gchr_move(gl(), 0, 0, 15, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 135);
  place(0, 120, 120);
  // This depends on the accepted step to the right just before: 0x80 repeats its code 0, so x goes
  // from 120 to 135 again.
  f().gctrl_gchr_move(gl(), 0, 0x80, 15, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 135);
  place(0, 120, 120);
  f().gctrl_gchr_move(gl(), 0, 0xFE, 15, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 120);
  // Codes above 7 move nothing.
  f().gctrl_gchr_move(gl(), 0, 9, 15, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 120);
  EXPECT_EQ(gl().fs().gchr_object_y[0], 120);
}

TEST_F(ChrStepTest, PlayerAgainstAWallTestsForAJumpEveryThirdStep) {
  place(0, 60, 120);
  for (int expect : {1, 2, 0, 1}) {
    f().gctrl_gchr_move(gl(), 0, 2, 15, 0, 15, 0);
    EXPECT_EQ(gl().fs().ply_jmp_cnt, expect);
    EXPECT_EQ(gl().fs().gchr_object_x[0], 60);
  }
  // This count does not wrap: four refusals make it 4 while ply_jmp_cnt has gone back to 0 and on
  // to 1.
  EXPECT_EQ(gl().fs().gchr_stp_cnt[0], 4);
  // While a walk into a warp runs, the refusal ends it instead.
  gl().fs().worpWalk = 3;
  f().gctrl_gchr_move(gl(), 0, 2, 15, 0, 15, 0);
  EXPECT_EQ(gl().fs().worpWalk, 1);
  EXPECT_EQ(gl().fs().worpWalkOld, 1);
  EXPECT_NE(gl().fs().player_walk_end_flg & 4, 0);
  // Still the 1 left by the loop, since this refusal does not count towards a jump.
  EXPECT_EQ(gl().fs().ply_jmp_cnt, 1);
}

TEST_F(ChrStepTest, AHeightStepRefusesWhereTheFloorIsLevelAccepts) {
  // The column comes first: [3][2] is the cell at x 180, y 120, directly right of the character at
  // 120, 120.
  gl().fs().map_dat_height[3][2] = 2;  // two levels up to the right
  f().gctrl_gchr_move(gl(), 0, 0, 15, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 120);
  EXPECT_EQ(gl().fs().ply_jmp_cnt, 1);
  f().gctrl_gchr_move(gl(), 0, 3, 15, 0, 15, 0);  // level floor below
  EXPECT_EQ(gl().fs().gchr_object_y[0], 135);
}

TEST_F(ChrStepTest, ForcedStepsPassTheMap) {
  place(0, 60, 120);
  f().gctrl_gchr_move(gl(), 0, 2, 15, 3, 15, 0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 45);
  place(0, 60, 120);
  // The character's own flag 0x40000 passes the wall just as flg 3 did, here with flg 0.
  gl().fs().gchr_flg[0] |= 0x40000;
  f().gctrl_gchr_move(gl(), 0, 2, 15, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 45);
}

TEST_F(ChrStepTest, ProjectilesReactToWalls) {
  // 11 reverses, 12 vanishes, 13 turns inert.
  place(5, 60, 120);
  gl().fs().gchr_hp[5] = 3;
  gl().fs().gchr_move_type[5] = 11;
  f().gctrl_gchr_move(gl(), 5, 2, 60, 1, 15, 0);
  EXPECT_EQ(gl().fs().gchr_move_muki[5], 0);
  gl().fs().gchr_move_type[5] = 12;
  gl().map_rewrite_flg = 0;
  f().gctrl_gchr_move(gl(), 5, 2, 60, 1, 15, 0);
  EXPECT_NE(gl().fs().gchr_flg[5] & 0x10, 0);
  EXPECT_EQ(gl().map_rewrite_flg, 1);
  gl().fs().gchr_move_type[5] = 13;
  // Setting the flags afresh also drops the 0x10 left by type 12; of these three bits only 1
  // outlasts the refusal.
  gl().fs().gchr_flg[5] = 1 | 0x80 | 0x2000000;
  f().gctrl_gchr_move(gl(), 5, 2, 60, 1, 15, 0);
  EXPECT_EQ(gl().fs().gchr_move_type[5], 1);
  EXPECT_EQ(gl().fs().gchr_hp[5], 0);
  EXPECT_EQ(gl().fs().gchr_atr_type[5], 2);
  EXPECT_EQ(gl().fs().gchr_flg[5], 1);
  // 10 walks back from its target to the map's edge.
  place(6, 60, 300);
  gl().fs().gchr_move_type[6] = 10;
  // Heading left from 60, it ends at 540 on the far side. Position and target change together
  // within the call, so no walk is left over.
  f().gctrl_gchr_move(gl(), 6, 2, 60, 1, 15, 0);
  EXPECT_EQ(gl().fs().gchr_x[6], 540);
  EXPECT_EQ(gl().fs().gchr_object_x[6], 540);
}

TEST_F(ChrStepTest, ARefusalEndsASpecialMove) {
  place(7, 60, 120);
  gl().fs().gchr_hp[7] = 2;
  // The refusal clears 0x40 and 0x1000000 and keeps bit 1.
  gl().fs().gchr_flg[7] = 1 | 0x40 | 0x1000000;
  gl().fs().gchr_dam_acm[7] = 9;
  f().gctrl_gchr_move(gl(), 7, 2, 60, 0, 15, 0);
  EXPECT_EQ(gl().fs().gchr_flg[7], 1);
  EXPECT_EQ(gl().fs().gchr_out_cnt[7], 16);
  EXPECT_EQ(gl().fs().gchr_dam_acm[7], 0);
  EXPECT_EQ(gl().fs().gchr_stp_cnt[7], 1);
  f().gctrl_gchr_move(gl(), 250, 2, 60, 0, 15, 0);  // no such character: nothing
}

}  // namespace
