// The party's timed abilities, the boots test, the alignment to the step
// size and the forced-key queue: its reads, its last frame, the key vector
// and the ice slide's forced keys.
#include "field/field_state.h"
#include "script/script_state.h"
#include "step_fixture.h"

#include "core/saved_index.h"
#include "device/device.h"

namespace {

// Sets the saved script words and field state by hand, calls a field routine and reads the same
// state back, with no game loop in between. SetUp puts characters 0 and 1 in the party with 10 HP
// each, because a member at 0 HP would lose the timers. The forced-key queue is emptied there too,
// so a test begins with nothing queued.
class TimedTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    m.scr_hensu[hensu::kPartyOrder] = 0;
    m.scr_hensu[hensu::kPartyOrder + 1] = 1;
    m.scr_hensu[hensu::kSavedHp] = m.scr_hensu[hensu::kSavedHp + 1] = 10;
    m.fs().jidou_muki = -1;
    m.fs().npc_eve_req = -1;  // no script holds the field
    m.ss().scr_msg_idx = -1;
    f().spc_key_init(m);
  }
  // The timers lie as two words per ability, one for each member p: ability(6, 0) is word 12 and
  // ability(2, 1) is word 5. The reference lets a test set a timer and read it back.
  int16_t& ability(int a, int p) { return gl().scr_hensu[hensu::kAbilityTimers + 2 * a + p]; }
};

TEST_F(TimedTest, AbilitiesCountDownAndADownMemberLosesThemAll) {
  auto& m = gl();
  ability(6, 0) = 3;
  ability(8, 0) = 1;
  ability(2, 1) = 5;
  ability(4, 1) = 7;
  f().chk_ply_spc_ctrl(m);
  EXPECT_EQ(ability(6, 0), 2);
  EXPECT_EQ(ability(8, 0), 0);
  EXPECT_EQ(ability(2, 1), 4);
  // With 0 HP the second call clears member 1's timers outright, 4 and 6 by now, while member 0's
  // goes on from 2 to 1.
  m.scr_hensu[hensu::kSavedHp + 1] = 0;
  f().chk_ply_spc_ctrl(m);
  EXPECT_EQ(ability(6, 0), 1);
  EXPECT_EQ(ability(2, 1), 0);
  EXPECT_EQ(ability(4, 1), 0);
  // The anti-slide ability keeps the player off the ice slide.
  EXPECT_TRUE(f().spike_chk(m));
  ability(6, 0) = 0;
  EXPECT_FALSE(f().spike_chk(m));
  // A running spike_time is enough by itself, even with the timer of ability 6 at 0.
  m.fs().spike_time = 4;
  EXPECT_TRUE(f().spike_chk(m));
}

TEST_F(TimedTest, BootsResetTheBootsTimerEvenWithoutTheAbility) {
  auto& m = gl();
  m.fs().boots_time = 9;
  EXPECT_FALSE(f().boots_chk(m));
  EXPECT_EQ(m.fs().boots_time, 9);  // no boots worn
  m.scr_hensu[hensu::kBootsWorn + 0] = 1;
  EXPECT_FALSE(f().boots_chk(m));
  EXPECT_EQ(m.fs().boots_time, 0);
  ability(8, 0) = 30;
  EXPECT_TRUE(f().boots_chk(m));
}

TEST_F(TimedTest, PositionAlignsToTheStep) {
  auto& m = gl();
  place(0, 127, 90);
  // The y value proves the step: 90 is a multiple of 15 and stays, but is none of 60. 127 drops to
  // 120.
  f().ply_pos_correct(m, 0, 60);  // lowered to the walking step 15
  EXPECT_EQ(m.fs().gchr_x[0], 120);
  EXPECT_EQ(m.fs().gchr_object_x[0], 120);
  EXPECT_EQ(m.fs().ply_fmov_x[0], 120 * 65536);
  EXPECT_EQ(m.fs().gchr_y[0], 90);
}

TEST_F(TimedTest, QueuedKeyIsReadItsFramesAndTheLastReadSaysItRanOut) {
  auto& m = gl();
  EXPECT_EQ(f().spc_key_chk(m), -1);
  f().spc_key_set(m, 0x40, 3, 1);
  EXPECT_EQ(f().spc_key_info(m), 1);
  EXPECT_EQ(f().spc_key_chk(m), 0x40);
  EXPECT_EQ(f().spc_key_chk(m), 0x40);
  // Three frames give the key on two reads; the third returns -2 for the end, and -1 then means an
  // empty queue.
  EXPECT_EQ(f().spc_key_chk(m), -2);
  EXPECT_EQ(f().spc_key_info(m), 0);
  EXPECT_EQ(f().spc_key_chk(m), -1);
}

TEST_F(TimedTest, KeyVectorAddsAThreeQuarterStepOnDiagonals) {
  auto& m = gl();
  struct Case {
    int64_t key;
    int64_t x, y;
  };
  // Steps are 16.16 fixed point, so 0xC000 is three quarters. Of opposite keys one wins: 0xC0 goes
  // left, 0x09 goes up.
  const Case cases[] = {{0x40, 0x10000, 0},        {0x01, 0, -0x10000},       {0x41, 0xC000, -0xC000},
                        {0xC0, -0x10000, 0},       {0x09, 0, -0x10000},       {0x88, -0xC000, 0xC000}};
  for (const auto& c : cases) {
    int64_t v[2] = {0, 0};
    f().spc_key_vect_get(m, c.key, 2, v);
    EXPECT_EQ(v[0], 2 * c.x) << c.key;
    EXPECT_EQ(v[1], 2 * c.y) << c.key;
  }
  int64_t v[2] = {5, 5};
  f().spc_key_vect_get(m, 0, 2, v);  // no direction: unchanged
  EXPECT_EQ(v[0], 5);
}

TEST_F(TimedTest, IceForcesTheHeldOrTheSlidingKey) {
  auto& m = gl();
  m.fs().gchr_move_muki[0] = 3;  // sliding down
  struct Case {
    const char* what;
    int64_t memo, held, latched;
    int64_t forced;  // -1: nothing queued
  };
  const Case cases[] = {{"remembered keys", 0x80, 0x40, 0, 0x80},
                        {"held keys", 0, 0x40, 0, 0x40},
                        {"latched slide", 0, 0, 0x01, 0x08},
                        {"no key", 0, 0, 0, -1},
                        {"nothing remembered", -1, 0x40, 0x01, -1}};
  for (const auto& c : cases) {
    // The previous case reads just one of its 8 frames, and the rest would spoil this one.
    f().spc_key_init(m);
    m.fs().joy_memo = c.memo;
    m.fs().joy_chk = c.held;
    m.fs().joySripKey = c.latched;
    m.fs().not_srip_cnt = 5;
    f().srip_spc_key_set(m);
    EXPECT_EQ(m.fs().not_srip_cnt, 0) << c.what;
    if (c.forced == -1) {
      EXPECT_EQ(f().spc_key_info(m), 0) << c.what;
      continue;
    }
    ASSERT_EQ(f().spc_key_info(m), 1) << c.what;
    EXPECT_EQ(t.g().device.spc_key_buff[0][1], 120 / 15) << c.what;
    EXPECT_EQ(f().spc_key_chk(m), c.forced) << c.what;
    if (c.memo != -1) {
      EXPECT_EQ(m.fs().joySripKey, 0) << c.what;
    }
  }
}

}  // namespace
