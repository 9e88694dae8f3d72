// Move routes written as text codes: step defaults, sub-commands, route
// settings and the hand-over to a route slot.
#include "field/field_state.h"
#include "msg_fixture.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {

using namespace msg_text;

// Each test feeds a %m text code to _code_drawString and reads back the route it leaves in the
// field state. A started route takes a slot in MoveChr, and the step arrays are then indexed by
// slot and step, so tests look the slot up by its mover first. Positions are in pixels with 60 to
// a cell. The fixture frees all slots and zeroes the script offsets before each test, since both
// carry over from one run to the next.
class MoveRouteTest : public MsgFixture {
 protected:
  void SetUp() override {
    MsgFixture::SetUp();
    gl().fs().MoveChr.fill(-1);
    gl().fs().move_chr_cnt = 0;
    gl().ss().wk_scr_ofs_x = gl().ss().wk_scr_ofs_y = gl().ss().wk_scr_ofs_chr = 0;
    // A route is handed only to a character that exists: all of them do here.
    for (auto& f : gl().fs().gchr_flg) f |= 1;
    place(5, 300, 600, 2);
  }
  // The speed given here is the mover's own; 0 lets a test see the default speed.
  void place(int c, int x, int y, int spd) {
    const auto k = static_cast<size_t>(c);
    gl().fs().gchr_x[k] = static_cast<int16_t>(x);
    gl().fs().gchr_y[k] = static_cast<int16_t>(y);
    gl().fs().gchr_bas_spd[k] = static_cast<int16_t>(spd);
  }
  // cnt selects the pass. The default is the one that starts routes; the other passes tried here
  // leave the slots alone.
  int run(const std::string& s, int cnt = kExecOnly) { return sc()._code_drawString(gl(), s, 0, 0, 0, 0, 0, cnt); }
  // The route slot of mover c, -1 when none.
  int slot(int c) {
    for (size_t r = 0; r < gl().fs().MoveChr.size(); ++r)
      if (gl().fs().MoveChr[r] == c) return static_cast<int>(r);
    return -1;
  }
};

TEST_F(MoveRouteTest, StepsMoveFromThePreviousTargetAndKeepTheSpeed) {
  run("%m5(R2,S4)+(U1.5)");
  const int r = slot(5);
  ASSERT_GE(r, 0);
  const auto k = static_cast<size_t>(r);
  EXPECT_EQ(gl().fs().move_pos_cnt[k], 2);
  // Two cells right of 300 is 420. The second step counts from that target, not from where the
  // character stands: x stays 420 and y is 600 - 90 = 510. S4 replaces the mover's own speed 2 and
  // carries on to the second step.
  EXPECT_EQ(gl().fs().move_pos_x[k][0], 420);
  EXPECT_EQ(gl().fs().move_pos_y[k][0], 600);
  EXPECT_EQ(gl().fs().move_spd[k][0], 4);
  EXPECT_EQ(gl().fs().move_pos_x[k][1], 420);
  EXPECT_EQ(gl().fs().move_pos_y[k][1], 510);
  EXPECT_EQ(gl().fs().move_spd[k][1], 4);
  EXPECT_EQ(gl().fs().move_muki[k][0], 127);  // facing kept
  EXPECT_EQ(gl().fs().move_ptn_num[k][0], -1);
  EXPECT_EQ(gl().fs().move_snd_para[k][0][0], 99);
  EXPECT_EQ(gl().fs().move_zspd[k][0], 1);
}

TEST_F(MoveRouteTest, AFacingAloneOnlyTurns) {
  place(5, 300, 600, 0);
  run("%m5(L)");
  const auto k = static_cast<size_t>(slot(5));
  EXPECT_EQ(gl().fs().move_muki[k][0], 2);
  EXPECT_EQ(gl().fs().move_pos_x[k][0], 300);
  EXPECT_EQ(gl().fs().move_spd[k][0], 0);  // no move, so no default speed
  // A move with no speed takes 12.
  place(6, 0, 0, 0);
  run("%m6(D1)");
  EXPECT_EQ(gl().fs().move_spd[static_cast<size_t>(slot(6))][0], 12);
}

TEST_F(MoveRouteTest, SettingsChangeLaterRoutesAndStartNothing) {
  run("%m0(B3)");
  // B3 stores 3 * 60 = 180 as an offset and takes no slot. The later X2 is an absolute cell, so
  // its target is 2 * 60 plus that 180.
  EXPECT_EQ(gl().ss().wk_scr_ofs_x, 180);
  EXPECT_EQ(gl().fs().move_chr_cnt, 0);
  run("%m5(X2)");
  const auto k = static_cast<size_t>(slot(5));
  EXPECT_EQ(gl().fs().move_pos_x[k][0], 120 + 180);
}

TEST_F(MoveRouteTest, TheRouteCharacterAndThePassDecideWhatStarts) {
  // In a route, 255 stands for the character held here, so the slot goes to 7.
  gl().ss().wk_scr_gosub_chr = 7;
  place(7, 60, 60, 3);
  run("%m255(R1)", 3);  // a reveal pass starts nothing
  run("%m255(R1)", kDrawOnly);
  EXPECT_EQ(gl().fs().move_chr_cnt, 0);
  run("%m255(R1)");
  EXPECT_GE(slot(7), 0);
  // While the mover holds a slot, the route is not started again.
  run("%m255(R1)");
  EXPECT_EQ(gl().fs().move_chr_cnt, 1);
}

TEST_F(MoveRouteTest, OptionsAndReturnSteps) {
  run("%m5(PCN,W3)+L00+E00 rest");
  const auto k = static_cast<size_t>(slot(5));
  // Only one step is written in brackets, yet two are counted.
  EXPECT_EQ(gl().fs().move_pos_cnt[k], 2);  // the return step follows
  EXPECT_EQ(gl().fs().move_wait[k][0], 3);
  EXPECT_EQ(gl().fs().move_pos_x[k][1], 0);
  EXPECT_EQ(gl().fs().move_jmp[k][1], 1);
  EXPECT_EQ(gl().fs().move_lop_flg[k], 1);
  EXPECT_EQ(gl().fs().move_aft_eve, 5);
  EXPECT_NE(gl().fs().move_act_flg, 0);
}

TEST_F(MoveRouteTest, StepFieldsAndLists) {
  run("%m5(Q1,C0,*F(30,2),*M105,AL150,GL4,za1.5)");
  const auto k = static_cast<size_t>(slot(5));
  EXPECT_EQ(gl().fs().move_flg_set[k][0], 0x40);
  EXPECT_EQ(gl().fs().move_flg_clr[k][0], 0x20);
  EXPECT_EQ(gl().fs().move_fset_para[k][0][0][0], 30);
  EXPECT_EQ(gl().fs().move_fset_para[k][0][0][1], 2);
  // 105 is split into 1 and 5, its hundreds and the remainder.
  EXPECT_EQ(gl().fs().move_snd_para[k][0][0], 1);
  EXPECT_EQ(gl().fs().move_snd_para[k][0][1], 5);
  // An alpha of 150 is capped at 100.
  EXPECT_EQ(gl().fs().move_alpha[k][0], 100);
  EXPECT_EQ(gl().fs().move_ang[k][0], 3);
  EXPECT_EQ(gl().fs().move_ang_cnt[k][0], 4);
  // Heights are fixed point with 4096 to the unit, so 1.5 becomes 6144.
  EXPECT_EQ(gl().fs().move_pos_z[k][0], 4096 + 2048);
}

TEST_F(MoveRouteTest, LongRoutesKeepTwentySteps) {
  std::string s = "%m5(R1)";
  // This makes 26 steps in all. Those past the twentieth are dropped, so the last kept target is
  // 300 + 1200 = 1500.
  for (int i = 0; i < 25; ++i) s += "+(R1)";
  EXPECT_EQ(run(s), -1);
  const auto k = static_cast<size_t>(slot(5));
  EXPECT_EQ(gl().fs().move_pos_cnt[k], 20);
  EXPECT_EQ(gl().fs().move_pos_x[k][19], 300 + 20 * 60);
}

}  // namespace
