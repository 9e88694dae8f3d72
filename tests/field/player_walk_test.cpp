// The player's walking: fixed-point motion with the remainder carried into
// chained steps, the three-quarter diagonal, the controller's frames that
// walk, bump into walls and people, decode the keys, save after a walk,
// open the menu and turn the talk key's long press into the action key, and
// the floor tests of a step end (slide keys, the pull into a hole).
#include "field/field_state.h"
#include "step_fixture.h"

#include "core/saved_index.h"
#include "device/device.h"

namespace {

// Each key is one bit of the 64-bit joy mask, so pairs combine with | and a single bit can be
// tested or cleared without touching the rest.
constexpr int64_t kRight = 0x40, kLeft = 0x80, kUp = 0x01, kSoft1 = 0x100;
constexpr int64_t kTalk = 1LL << 26, kAction = 1LL << 24;

class PlayerWalkTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    // Has to follow the base SetUp, because it derives the fixed-point position from the gchr_x
    // and gchr_y that place() stored there.
    set_up_walker();
  }
  // The motion of one step of `speed` px to the right from x = 120.
  std::vector<int> walk_right(int speed, int frames, bool hold) {
    // Only the target, speed and facing are set here. The start position is the caller's job, so a
    // second walk in the same test must first restore both gchr_x and ply_fmov_x.
    auto& m = gl();
    m.fs().gchr_object_x[0] = 135;
    m.fs().gchr_spd[0] = static_cast<int16_t>(speed);
    m.fs().ply_fmov_muki[0] = 0;
    m.joy = hold ? kRight : 0;
    std::vector<int> xs;
    for (int i = 0; i < frames; ++i) {
      f().gctrl_gchr_move_add(m, 0, 1, -1);
      xs.push_back(m.fs().gchr_x[0]);
    }
    return xs;
  }
};

TEST_F(PlayerWalkTest, HeldDirectionChainsStepsAndCarriesTheRemainder) {
  // The third frame passes 135 by 6 px. With the key still down the target moves on to 150 and
  // those 6 px are kept, giving 141; bit 4 of player_walk_end_flg stays clear because the walk
  // goes on.
  const auto xs = walk_right(7, 3, true);
  EXPECT_EQ(xs, (std::vector<int>{127, 134, 141}));
  EXPECT_EQ(gl().fs().gchr_object_x[0], 150) << "the chained step aims at the next grid point";
  EXPECT_EQ(gl().fs().ply_fmov_x[0], 141 * 65536) << "the remainder is kept";
  EXPECT_EQ(gl().fs().player_walk_end_flg & 4, 0);
}

TEST_F(PlayerWalkTest, StepEndsOnTheGridOrWhenTheKeyIsReleased) {
  struct Case {
    int speed;
    bool hold;
    std::vector<int> xs;
  };
  // Speeds 5 and 15 divide the 15 px step exactly, so even a held key ends on 135. Speed 7 without
  // the key would reach 141 and is cut back to 135.
  const Case cases[] = {{5, true, {125, 130, 135}}, {15, true, {135}}, {7, false, {127, 134, 135}}};
  for (const auto& c : cases) {
    place(0, 120, 120);
    // place() resets only the whole-pixel position, so the 16.16 position is restored by hand. The
    // end flag is cleared too, or the previous case's bit would satisfy the check below.
    gl().fs().ply_fmov_x[0] = 120 * 65536;
    gl().fs().player_walk_end_flg = 0;
    EXPECT_EQ(walk_right(c.speed, static_cast<int>(c.xs.size()), c.hold), c.xs) << c.speed;
    EXPECT_EQ(gl().fs().gchr_object_x[0], 135) << c.speed;
    EXPECT_EQ(gl().fs().ply_fmov_x[0], 135 * 65536) << "no remainder after a stop, speed " << c.speed;
    EXPECT_NE(gl().fs().player_walk_end_flg & 4, 0);
  }
}

TEST_F(PlayerWalkTest, DiagonalsMoveThreeQuartersButNeverBelowThreeQuartersOfAPixel) {
  struct Case {
    int speed;
    int64_t chg_key;
    int step;
  };
  // In 16.16 fixed point 0xB4000 is 11.25 px, three quarters of 15, and 0xC000 is 0.75 px. With
  // the 0x400000 bit in chg_key_flg both axes move the full 15 px.
  const Case cases[] = {{15, 0, 0xB4000}, {1, 0, 0xC000}, {15, 0x400000, 15 * 65536}};
  for (const auto& c : cases) {
    place(0, 120, 120);
    auto& m = gl();
    m.fs().ply_fmov_x[0] = 120 * 65536;
    m.fs().ply_fmov_y[0] = 120 * 65536;
    m.fs().gchr_object_x[0] = 135;
    // Up is towards smaller y, which is why the y check subtracts the other way round.
    m.fs().gchr_object_y[0] = 105;
    m.fs().gchr_spd[0] = static_cast<int16_t>(c.speed);
    m.fs().chg_key_flg = c.chg_key;
    f().gctrl_gchr_move_add(m, 0, 1, -1);
    EXPECT_EQ(m.fs().ply_fmov_x[0] - 120 * 65536, c.step) << c.speed;
    EXPECT_EQ(120 * 65536 - m.fs().ply_fmov_y[0], c.step) << c.speed;
  }
}

TEST_F(PlayerWalkTest, PartnerWalksAtTheLeadersSpeedOrHalfAStep) {
  auto& m = gl();
  place(1, 60, 120);
  m.fs().gchr_object_x[1] = 75;
  // An old_speed of -1 stands for a leader who did not move: 15 / 2 is 7 in whole pixels, so 60
  // becomes 67. With 5 the partner follows at that speed, to 72, still short of his target of 75.
  m.fs().old_speed = -1;
  f().gctrl_gchr_move_add(m, 1, 0, -1);
  EXPECT_EQ(m.fs().gchr_x[1], 67) << "half a 15-px step when the leader did not move";
  m.fs().old_speed = 5;
  f().gctrl_gchr_move_add(m, 1, 0, -1);
  EXPECT_EQ(m.fs().gchr_x[1], 72);
}

TEST_F(PlayerWalkTest, ControllerWalksAndWallsAndPeopleStopThePlayer) {
  // The first direction change before any motion only turns.
  frame(kLeft);
  EXPECT_EQ(gl().fs().gchr_muki[0], 2);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 120);
  frame(kLeft);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 105);
  EXPECT_EQ(gl().fs().gchr_x[0], 105);
  // Ten steps would carry him far past the wall. Cell 0 covers pixels 0 to 59, so his 60 px box
  // can get no farther left than x = 60.
  for (int i = 0; i < 10; ++i) frame(kLeft);
  EXPECT_EQ(gl().fs().gchr_x[0], 60) << "the wall ring stops the player at cell 1";
  // After the first motion a change turns and steps in the same frame.
  frame(kUp);
  EXPECT_EQ(gl().fs().gchr_object_y[0], 105);
  for (int i = 0; i < 3; ++i) frame(kUp);
  frame(0);
  EXPECT_EQ(gl().fs().gchr_y[0], 60);
  // A person to the right stops him too.
  place(1, 180, 60);
  gl().fs().eveChrCnt = 2;
  gl().fs().gchr_image_num[1] = 3;
  gl().fs().gchr_char_type[1] = 3;
  gl().fs().ply_sub_num = 5;
  for (int i = 0; i < 20; ++i) frame(kRight);
  EXPECT_EQ(gl().fs().gchr_x[0], 120) << "stopped by the box of the person at 180";
  EXPECT_EQ(gl().fs().gchr_x[1], 180);
}

TEST_F(PlayerWalkTest, KeyDecodingTakesPairsFirstAndKeepsAHeldDirection) {
  auto& m = gl();
  // The decoder compares with the keys of the previous call, so this makes the first up count as a
  // new press.
  m.fs().mov_joy_old = 0;
  m.joy = kUp;
  EXPECT_EQ(f().player_decode_keys(m, 15), 1);
  m.joy = kUp | kLeft;
  EXPECT_EQ(f().player_decode_keys(m, 15), 5) << "left pressed while up is held";
  m.joy = kLeft;
  EXPECT_EQ(f().player_decode_keys(m, 15), 2) << "releasing up keeps left";
  EXPECT_EQ(f().player_decode_keys(m, 15), 2);
  m.joy = 0;
  m.fs().jidou_muki = -1;
  EXPECT_EQ(f().player_decode_keys(m, 15), -1);
}

TEST_F(PlayerWalkTest, ContinueSaveIsWrittenTwoFramesAfterStopping) {
  auto& dev = t.g().device;
  // Walks for one decoded frame, then records the save flag after each of four frames without a
  // direction. A drop from 1 to 0 marks the write.
  auto run = [&](int retry) {
    dev.game_q_save_flg = dev.game_q_save_wait = 0;
    gl().scr_hensu[hensu::kRetryState] = static_cast<int16_t>(retry);
    gl().fs().mov_joy_old = 0;
    gl().joy = kRight;
    f().player_decode_keys(gl(), 15);
    gl().joy = 0;
    std::vector<int> flags;
    for (int i = 0; i < 4; ++i) {
      f().player_decode_keys(gl(), 15);
      flags.push_back(dev.game_q_save_flg);
    }
    return flags;
  };
  EXPECT_EQ(run(0), (std::vector<int>{1, 0, 0, 0})) << "written on the second frame without a direction";
  EXPECT_EQ(run(1), (std::vector<int>{1, 1, 1, 1})) << "not while a battle retry is pending";
}

TEST_F(PlayerWalkTest, MenuKeyOpensTheMainMenu) {
  frame(0, kSoft1);
  EXPECT_EQ(gl().mnuFlg, 0x20);
  EXPECT_EQ(gl().scr_hensu[hensu::kContinueX], 120);
  // Cleared so that a menu opened in spite of the forbidding flag would show up.
  gl().mnuFlg = 0;
  gl().scr_flg[flg::kMenuForbidden] = 1;
  frame(0, kSoft1);
  EXPECT_EQ(gl().mnuFlg, 0);
}

TEST_F(PlayerWalkTest, TalkKeyActsOnReleaseAndAHoldGivesTheActionKeyOnce) {
  auto& m = gl();
  int actions = 0;
  for (int i = 0; i < 25; ++i) {
    // Set again on each pass because player_talk_keys rewrites joy: it removes the talk bit and
    // may add the action bit.
    m.joy = kTalk;
    m.joyTrg = 0;
    f().player_talk_keys(m, -1);
    if ((m.joy & kAction) != 0) ++actions;
    EXPECT_EQ(m.joy & kTalk, 0) << "a held talk key does nothing itself";
  }
  EXPECT_EQ(actions, 1) << "the 20th frame of the hold is the action key, once";
  EXPECT_EQ(m.fs().ply_up_cnt, 20);
  // The release puts the counter back to 0. Left at 20, it would already be past the long press
  // and the riding check below would prove nothing.
  m.joy = m.joyTrg = 0;
  f().player_talk_keys(m, -1);
  EXPECT_EQ(m.fs().ply_up_cnt, 0);
  // Riding, a long press gives no action key.
  m.scr_flg[flg::kVehicle] = 1;
  actions = 0;
  for (int i = 0; i < 25; ++i) {
    m.joy = kTalk;
    f().player_talk_keys(m, -1);
    if ((m.joy & kAction) != 0) ++actions;
  }
  EXPECT_EQ(actions, 0);
}

TEST_F(PlayerWalkTest, HopJiggleAndSpinAnimate) {
  auto& m = gl();
  // The height changes by 320, 64 and -192, each 256 less than the one before. The next change,
  // -448, would end below the ground, so the hop stops at 0.
  m.fs().gchr_old_z[0] = 1;
  m.fs().gchr_object_z[0] = m.fs().gchr_make_z[0] = 576;
  std::vector<int> z;
  for (int i = 0; i < 4; ++i) {
    f().chr_anim_step(m, 0);
    z.push_back(m.fs().gchr_z[0]);
  }
  EXPECT_EQ(z, (std::vector<int>{320, 384, 192, 0}));
  EXPECT_EQ(m.fs().gchr_old_z[0], 0);
  // The offset alternates between 0 and 3 while the count lasts, then rests at 0.
  m.fs().gchr_add_pru_cnt[0] = 2;
  m.fs().gchr_add_pru[0] = 3;
  std::vector<int> pru;
  for (int i = 0; i < 4; ++i) {
    f().chr_anim_step(m, 0);
    pru.push_back(m.fs().gchr_add_pru[0]);
  }
  EXPECT_EQ(pru, (std::vector<int>{0, 3, 0, 0}));
  m.fs().gchr_muki[0] = m.fs().gchr_rot_muki[0] = 0;
  m.fs().gchr_rot_add[0] = 12;
  m.fs().gchr_rot_cnt[0] = 0;
  int frames = 0;
  // The limit of 100 turns a spin that never ends into a failed check instead of a hanging test.
  while (m.fs().gchr_rot_add[0] != 0 && frames < 100) {
    f().chr_anim_step(m, 0);
    ++frames;
  }
  EXPECT_EQ(frames, 12) << "a full turn, one quarter every three frames";
}

}  // namespace

// The floor tests of a step end: a slippery cell forces the held direction
// as the slide key, five step ends off it empty the forced keys again, and
// a no-floor cell under the box pulls the player in.
TEST_F(PlayerWalkTest, StepEndsForceTheSlideKeyOnSlipperyFloorsAndPullOnHoles) {
  auto& m = gl();
  constexpr int kHole = 3, kSlip = 4;
  // These entries are limits of code ranges: no floor runs from atrWlk[21] to atrWlk[3], and
  // slippery codes follow up to atrWlk[5]. Here each range holds one code, and kFloor (1) lies
  // outside both.
  m.fs().atrWlk[21] = kHole;
  m.fs().atrWlk[3] = kHole;
  m.fs().atrWlk[5] = kSlip;
  m.fs().ply_act_flg = -1;
  m.fs().gchr_muki[0] = 0;
  // Paints the player's cell and its neighbours to the right and below, then ends a step there
  // with right as the held direction.
  auto step_end_on = [&](int code) {
    for (int x = 2; x <= 3; ++x)
      for (int y = 2; y <= 3; ++y) m.fs().map_data[x][y] = code;
    m.fs().joy_chk = kRight;
    f().player_step_end(m);
  };
  step_end_on(kSlip);
  EXPECT_EQ(f().spc_key_chk(m), kRight) << "the slide key is forced";
  EXPECT_EQ(m.fs().not_srip_cnt, 1);
  // The slippery step end already left the count at 1, so four plain ones make five; the count
  // then returns to 0 and the forced keys go.
  for (int i = 0; i < 4; ++i) step_end_on(kFloor);
  EXPECT_EQ(m.fs().not_srip_cnt, 0);
  EXPECT_LT(f().spc_key_chk(m), 0) << "emptied on the fifth step end";
  step_end_on(kHole);
  EXPECT_EQ(m.fs().ply_act_flg, 11) << "the pull";
}
