// The think step of the field characters: the speed step toward the
// target, the shake, turning, spin, jump and height animations, the end of
// a push (dice pictures, the event of what it covers), the gates that let
// characters think while a script runs, the single scripted move request,
// the frame's reset of the cell marks, the small helpers and the
// projectile slot.
#include "core/saved_index.h"
#include "field/field_state.h"
#include "script/script_state.h"
#include "step_fixture.h"

namespace {

class ChrThinkTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    f().move_chr_init(gl());
    gl().fs().eveChrCnt = 3;
    place(1, 240, 240);
    gl().fs().gchr_talk_flg[1] = -1;
    gl().fs().pshChr = -1;
    gl().ss().scr_msg_idx = -1;
  }
  int think(int c = 1) { return f().gchr_think(gl(), c); }
};

TEST_F(ChrThinkTest, StepsTowardTheTargetAndReportsArrival) {
  auto& m = gl();
  m.fs().gchr_object_x[1] = 260;
  m.fs().gchr_object_y[1] = 234;
  m.fs().gchr_spd[1] = 8;
  EXPECT_EQ(think(), 255);
  EXPECT_EQ(m.fs().gchr_x[1], 248);
  EXPECT_EQ(m.fs().gchr_y[1], 234) << "each axis moves by at most the speed";
  EXPECT_EQ(m.fs().gchr_bef_x[1], 240) << "the position at the start of the frame";
  EXPECT_EQ(think(), 255);
  EXPECT_EQ(think(), 2) << "the last step is cut to what is left";
  EXPECT_EQ(m.fs().gchr_x[1], 260);
  EXPECT_EQ(think(), 0) << "at rest";

  // Without speed the character never gets there and never idles.
  m.fs().gchr_object_x[1] = 300;
  m.fs().gchr_spd[1] = 0;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(think(), 255);
  EXPECT_EQ(m.fs().gchr_x[1], 260);
}

// Releasing SELECT on a pad while the player is being moved for it ends the
// automatic movement; touch modes and a player at rest keep it.
TEST_F(ChrThinkTest, SelectOnAPadCancelsAutomaticMovementDuringAMove) {
  auto& m = gl();
  struct Case {
    int mode;
    bool moving;
    int left;
  };
  for (const Case c : {Case{2, true, -1}, Case{3, true, -1}, Case{1, true, 2}, Case{2, false, 2}}) {
    m.sys_save[sys::kAutoMove] = 1;
    m.sys_save[sys::kControlMode] = static_cast<int8_t>(c.mode);
    m.joyTrg = 0x400;
    m.fs().jidou_muki = 2;
    m.fs().gchr_x[0] = 120;
    m.fs().gchr_object_x[0] = c.moving ? 135 : 120;
    m.fs().gchr_spd[0] = 5;
    think(0);
    EXPECT_EQ(m.fs().jidou_muki, c.left) << "mode " << c.mode << (c.moving ? " moving" : " at rest");
  }
}

TEST_F(ChrThinkTest, ShakeIsOnEveryOtherFrameAndTurningWaitsItsFrames) {
  auto& m = gl();
  m.fs().gchr_add_pru_cnt[1] = 2;
  m.fs().gchr_add_pru[1] = 3;
  std::vector<int> shake;
  for (int i = 0; i < 5; ++i) {
    think();
    shake.push_back(m.fs().gchr_add_pru[1]);
  }
  EXPECT_EQ(shake, (std::vector<int>{0, 3, 0, 0, 0}));
  EXPECT_EQ(m.fs().gchr_add_pru_cnt[1], 0);

  // Mode 2 turns +1 on every third frame and stops after one whole turn.
  m.fs().gchr_muki[1] = 0;
  m.fs().gchr_rot_muki[1] = 0;
  m.fs().gchr_rot_add[1] = 2;
  m.fs().gchr_rot_add_frame[1] = 3;
  m.fs().gchr_rot_add_frame_add[1] = 3;  // as a route point starts it: the first turn at once
  m.fs().gchr_talk_flg[1] = 0;
  std::vector<int> facing;
  for (int i = 0; i < 12; ++i) {
    think();
    facing.push_back(m.fs().gchr_muki[1]);
  }
  EXPECT_EQ(facing, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0}));
  EXPECT_EQ(m.fs().gchr_rot_add[1], 0);
  EXPECT_EQ(m.fs().gchr_talk_flg[1], 0) << "the base facing follows the turns";
}

TEST_F(ChrThinkTest, JumpsHopOnTheirTableRow) {
  struct Case {
    int code, hops;
  };
  for (const Case c : {Case{11, 1}, Case{13, 3}}) {
    auto& m = gl();
    m.fs().gchr_old_z[1] = static_cast<int8_t>(c.code);
    m.fs().gchr_make_z[1] = m.fs().gchr_object_z[1] = 0x12000;
    m.fs().gchr_rot_add_frame[1] = 1;
    m.fs().gchr_rot_add_frame_add[1] = 0;
    m.fs().gchr_z[1] = 0;
    int steps = 0, peak = 0, landings = 0;
    while (m.fs().gchr_old_z[1] != 0 && steps < 100) {
      think();
      ++steps;
      peak = std::max(peak, m.fs().gchr_z[1]);
      if (m.fs().gchr_z[1] == 0) ++landings;
    }
    EXPECT_EQ(steps, 4 * c.hops) << "code " << c.code << ": four steps a hop";
    EXPECT_EQ(landings, c.hops);
    EXPECT_EQ(peak, 12 * 4096) << "highest point 12 px";
  }
}

TEST_F(ChrThinkTest, HeightChangeAppliesExactlyTheRestOrNeverEnds) {
  auto& m = gl();
  m.fs().gchr_z[1] = 0;
  m.fs().gchr_add_z[1] = 10;
  m.fs().gchr_add_zspd[1] = 4;
  for (int i = 0; i < 3; ++i) think();
  EXPECT_EQ(m.fs().gchr_z[1], 10);
  EXPECT_EQ(m.fs().gchr_add_z[1], 0);
  EXPECT_EQ(think(), 0);

  m.fs().gchr_add_z[1] = -8;
  m.fs().gchr_add_zspd[1] = -3;
  for (int i = 0; i < 3; ++i) think();
  EXPECT_EQ(m.fs().gchr_z[1], 2);

  m.fs().gchr_add_z[1] = 5;
  m.fs().gchr_add_zspd[1] = 0;
  for (int i = 0; i < 10; ++i) think();
  EXPECT_EQ(m.fs().gchr_add_z[1], 5) << "a step of 0 never ends";
  EXPECT_EQ(m.fs().gchr_z[1], 2);

  // Extreme script values neither wrap nor overflow.
  m.fs().gchr_z[1] = 100;
  m.fs().gchr_add_z[1] = INT32_MAX;
  m.fs().gchr_add_zspd[1] = -1;
  think();
  EXPECT_EQ(m.fs().gchr_z[1], INT32_MAX);
  EXPECT_EQ(m.fs().gchr_add_z[1], 0);
}

TEST_F(ChrThinkTest, SpinCountsWholeTurns) {
  auto& m = gl();
  m.fs().gchr_ang_idx[1] = 2;
  m.fs().gchr_ang_cnt[1] = 1;
  m.fs().gchr_ang[1] = 0;
  std::vector<int> ang;
  for (int i = 0; i < 5; ++i) {
    think();
    ang.push_back(m.fs().gchr_ang[1]);
  }
  EXPECT_EQ(ang, (std::vector<int>{3, 2, 1, 0, 0}));
  EXPECT_EQ(m.fs().gchr_ang_idx[1], 0);
}

// A pushed object waits one frame, slides, changes its picture and fires the
// event of the character it now lies on.
TEST_F(ChrThinkTest, PushEndsWithTheDicePictureAndTheEventUnderIt) {
  auto& m = gl();
  place(2, 300, 240);  // an event character one cell to the right
  m.fs().gchr_char_type[2] = 3;
  m.fs().gchr_spc[1] = 6;
  m.fs().gchr_image_num[1] = 87;
  m.fs().gchr_muki[1] = 1;
  m.fs().pshChr = 1;
  m.fs().gchr_object_x[1] = 300;
  m.fs().gchr_spd[1] = 30;
  m.fs().gchr_think_cnt[1] = 1;
  EXPECT_EQ(think(), 255) << "the object waits while the pusher starts";
  EXPECT_EQ(m.fs().gchr_x[1], 240);
  EXPECT_EQ(think(), 255);
  const int r = think();
  EXPECT_EQ(m.fs().gchr_x[1], 300);
  EXPECT_EQ(m.fs().pshChr, -1);
  EXPECT_EQ(m.fs().gchr_muki[1], 0) << "facing up becomes facing right";
  EXPECT_EQ(m.fs().gchr_image_num[1], 88);
  EXPECT_EQ(m.scr_hensu[hensu::kDiceFace], 6) << "picture 88 is face 6";
  EXPECT_EQ(m.scr_hensu[hensu::kCauseChr], 1);
  EXPECT_EQ(m.scr_flg[flg::kEventBitNumber], 2);
  EXPECT_EQ(r, m.scr_hensu[hensu::kEventChr] == 2 ? 2 : 0);

  // The dice rows: kind 6 cycles 87, 88, 89; kind 5 swaps 87 and 89.
  m.fs().gchr_spc[1] = 6;
  std::vector<int> pics;
  for (int i = 0; i < 3; ++i) {
    f().sai_change_set(m, 1);
    pics.push_back(m.fs().gchr_image_num[1]);
  }
  EXPECT_EQ(pics, (std::vector<int>{89, 87, 88}));
  m.fs().gchr_spc[1] = 5;
  f().sai_change_set(m, 1);
  EXPECT_EQ(m.fs().gchr_image_num[1], -1) << "a kind-5 object on 88";
  f().sai_change_set(m, 1);
  EXPECT_EQ(m.fs().gchr_image_num[1], 89) << "outside 87..89 counts as 87";
}

TEST_F(ChrThinkTest, GatesLetOnlyScriptedMovesRunWhileAScriptIsActive) {
  auto& m = gl();
  struct Case {
    int wait, next, act;
    bool slot1;
    int play0, char0, char1;
  };
  const Case cases[] = {
      {0, 0, 0, false, 0, 0, 0},                            // no script move: the controller moves the player
      {3, 0, 0, false, 1, 0, 0},                            // moves may run, no route move: the player thinks here
      {0, 1, 1, true, 0, 1, 1},                             // a route move: every character is let through
      {3, 0, 1, true, 0, 1, 1},  {3, 0, 0, true, 1, 0, 1},  // a character with a route thinks
  };
  for (const Case& c : cases) {
    f().move_chr_init(m);
    m.ss().scr_msg_wait = c.wait;
    m.mov_next_flg = c.next;
    m.fs().move_act_flg = c.act;
    if (c.slot1) m.fs().MoveChr[3] = 1;
    EXPECT_EQ(f().move_play_chk(m, 0), c.play0) << c.wait << c.next << c.act;
    EXPECT_EQ(f().move_char_chk(m, 0), c.char0) << c.wait << c.next << c.act;
    EXPECT_EQ(f().move_char_chk(m, 1), c.char1) << c.wait << c.next << c.act;
  }
  // The player with a route of its own passes while a route move runs.
  f().move_chr_init(m);
  m.ss().scr_msg_wait = 3;
  m.fs().move_act_flg = 1;
  m.fs().MoveChr[0] = 0;
  EXPECT_EQ(f().move_play_chk(m, 0), 1);
}

TEST_F(ChrThinkTest, SingleMoveRequestIsGivenOnceOrRenewedUntilThere) {
  auto& m = gl();
  m.fs().chr_mov_flg = 1;
  m.ss().chr_mov_num = 1;
  m.fs().chr_mov_x = m.fs().chr_mov_y = -1;
  EXPECT_FALSE(f().chr_mov_code_get(m, 2)) << "another character";
  EXPECT_TRUE(f().chr_mov_code_get(m, 1));
  EXPECT_EQ(m.fs().chr_mov_flg, 2) << "a direction request is given once";
  EXPECT_FALSE(f().chr_mov_code_get(m, 1));

  m.fs().chr_mov_flg = 1;
  m.fs().chr_mov_x = 300;
  m.fs().chr_mov_y = 240;
  EXPECT_TRUE(f().chr_mov_code_get(m, 1));
  EXPECT_EQ(m.fs().chr_mov_flg, 1) << "a point request stays while on the way";
  m.fs().gchr_x[1] = 300;
  EXPECT_TRUE(f().chr_mov_code_get(m, 1));
  EXPECT_EQ(m.fs().chr_mov_flg, 2);
}

TEST_F(ChrThinkTest, FrameResetKeepsACellMarkOneFrameAfterItWasRenewed) {
  auto& m = gl();
  f().run_scr_work_clr(m);  // what the map load left is swept once
  f().map_cell_mark(m, 3, 4);
  EXPECT_EQ(m.fs().map_atr_cnt[3][4], 1);
  m.fs().scr_move_flg = 2;
  m.fs().move_add_lock = 0;
  f().run_scr_work_clr(m);
  EXPECT_NE(m.fs().map_data[3][4] & 0x2000, 0) << "renewed in the last frame";
  EXPECT_EQ(m.fs().map_atr_cnt[3][4], 0);
  f().run_scr_work_clr(m);
  EXPECT_EQ(m.fs().map_data[3][4] & 0x2000, 0) << "gone when nobody renewed it";
  EXPECT_EQ(m.fs().map_data[3][4], kFloor);
  EXPECT_EQ(m.fs().scr_move_flg, 0);
  EXPECT_EQ(m.fs().move_add_lock, 0) << "counters stop at 0";
}

// The reset visits the cells marked since it last ran, unless a map load or
// more marks than it lists ask for a sweep of the whole map.
TEST_F(ChrThinkTest, FrameResetClearsEveryStaleMarkWhereverItCameFrom) {
  auto& m = gl();
  m.fs().map_size_x = m.fs().map_size_y = 40;
  f().run_scr_work_clr(m);
  auto marked = [&m](int x, int y) { return (m.fs().map_data[static_cast<size_t>(x)][static_cast<size_t>(y)] & 0x2000) != 0; };

  // Renewed every frame, a mark stays; two resets after the last renewal it is gone.
  for (int frame = 0; frame < 5; ++frame) {
    f().map_cell_mark(m, 7, 2);
    f().run_scr_work_clr(m);
    ASSERT_TRUE(marked(7, 2)) << frame;
  }
  f().run_scr_work_clr(m);
  EXPECT_FALSE(marked(7, 2));

  // More cells than the list holds: the reset sweeps, nothing is left behind.
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) f().map_cell_mark(m, x, y);
  f().run_scr_work_clr(m);
  EXPECT_TRUE(marked(29, 29));
  f().run_scr_work_clr(m);
  int left = 0;
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) left += marked(x, y);
  EXPECT_EQ(left, 0);

  // A mark someone else cleared and that is made again lasts its frame.
  f().map_cell_mark(m, 5, 5);
  f().run_scr_work_clr(m);
  m.fs().map_data[5][5] &= ~0x2000;
  f().map_cell_mark(m, 5, 5);
  f().run_scr_work_clr(m);
  EXPECT_TRUE(marked(5, 5)) << "listed twice, kept once";
  f().run_scr_work_clr(m);
  EXPECT_FALSE(marked(5, 5));

  // A mark in the cells of a new map (no renewal) goes at the first reset.
  m.fs().map_data[9][9] |= 0x2000;
  m.fs().map_mark_sweep = true;  // as a map load asks (map_files_test)
  f().run_scr_work_clr(m);
  EXPECT_FALSE(marked(9, 9));
  f().map_cell_mark(m, -1, 300);  // off the grid: nothing
}

TEST_F(ChrThinkTest, ActionGateAdjacencyDirectionsAndSpeeds) {
  auto& m = gl();
  m.fs().gchr_flg[1] = 1;
  m.fs().gchr_act_cnt[1] = 2;
  EXPECT_FALSE(f().tnk_act_chk(m, 1));
  EXPECT_TRUE(f().tnk_act_chk(m, 1)) << "acts when the countdown has run out";
  m.fs().gchr_flg[1] = 1 | 0x4000;
  m.fs().gchr_hp[1] = 0;
  EXPECT_FALSE(f().tnk_act_chk(m, 1));
  m.fs().gchr_flg[1] = 1 | 0x2000;
  m.fs().gchr_act_cnt[1] = 5;
  EXPECT_TRUE(f().tnk_act_chk(m, 1));

  place(2, 120 + 60, 120 - 60);
  EXPECT_EQ(f().rinsetu_chk(m, 2, 60), 2);
  EXPECT_EQ(f().rinsetu_chk(m, 2, 59), 0);
  EXPECT_EQ(f().rinsetu_chk(m, 0, 60), 0) << "character 0 answers 0 even when adjacent";

  EXPECT_EQ(Field::muki_pos_get2(0, 100, 6, 15), 85);
  EXPECT_EQ(Field::muki_pos_get2(1, 100, 6, 15), 115);
  EXPECT_EQ(Field::muki_pos_get2(0, 100, 1, 15), 100);
  EXPECT_EQ(Field::sub_dis_get2(0, 0, -3, 4), 7);

  f().chr_spd_set(m, 1, 90, 64);
  EXPECT_EQ(m.fs().gchr_spd_x[1], 0);
  EXPECT_EQ(m.fs().gchr_spd_y[1], -64);
  f().chr_spd_set(m, 1, 0, 64);
  EXPECT_EQ(m.fs().gchr_spd_x[1], 64);
  EXPECT_EQ(m.fs().gchr_spd_y[1], 0);
  f().chr_spd_set(m, 1, 180, 64);
  EXPECT_EQ(m.fs().gchr_spd_x[1], -64);
}

TEST_F(ChrThinkTest, ProjectileSlotIsTakenOnceAndFreedByTheMapReset) {
  auto& m = gl();
  m.fs().map_dat_height[2][1] = 0x5A;
  ASSERT_EQ(f().time_tama_make(m, 150, 70, 20, 10, 3, 45, 0x100), 0);
  EXPECT_EQ(m.fs().tama_x[0], 150 * 32);
  EXPECT_EQ(m.fs().tama_y[0], 70 * 32);
  EXPECT_EQ(m.fs().tama_height[0], 0xA) << "the low nibble of its cell's height";
  EXPECT_EQ(m.fs().tama_flg[0], 1 | 0x100 | 0x32);
  EXPECT_EQ(m.fs().tama_tim[0], 45);
  EXPECT_EQ(m.fs().tama_img[0], 77);
  EXPECT_EQ(m.fs().tama_near_search_cnt[0], 1);
  EXPECT_EQ(f().tama_make(m), -1) << "one slot";
  EXPECT_EQ(f().time_tama_make(m, 0, 0, 1, 1, 1, 1, 0), -1);
  f().tama_spd_set(m, 0, 90, 32);
  EXPECT_EQ(m.fs().tama_spd_y[0], -32);
  f().gctrl_gchr_init(m);
  EXPECT_EQ(m.fs().tama_flg[0], 0);
  EXPECT_EQ(f().tama_make(m), 0);
}

}  // namespace
