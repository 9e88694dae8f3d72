// Pressure switches: a party character presses a switch closer than it may
// stay away to release it, the partner standing apart holds it down, the
// event fires once on press and once on release, nothing happens between
// pixels; the think of a character standing without a route runs switches
// and vanishing boxes; and the two pictures of one switch count as one
// target.
#include "field/field_state.h"
#include "script/script_state.h"
#include "step_fixture.h"

#include "core/saved_index.h"

namespace {

class SwitchTest : public StepFixture {
 protected:
  static constexpr int kSwitch = 3;
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    m.fs().eveChrCnt = 4;
    m.fs().ply_sub_num = 1;
    m.scr_hensu[hensu::kPartyOrder] = 0;
    m.scr_hensu[hensu::kPartyOrder + 1] = 1;
    place(1, 480, 480);
    place(kSwitch, 300, 300);
    m.fs().gchr_char_type[kSwitch] = 5;
    m.fs().gchr_move_type[kSwitch] = 17;
  }
  // Puts party character k at (x, y) on whole pixels; runs the switch;
  // answers whether it fired.
  bool step(int k, int x, int y) {
    auto& m = gl();
    place(k, x, y);
    m.fs().ply_fmov_x[static_cast<size_t>(k)] = x * 65536;
    m.fs().ply_fmov_y[static_cast<size_t>(k)] = y * 65536;
    m.scr_hensu[hensu::kDiceFace] = 0;
    f().switch_on_chr_chk(m, kSwitch);
    return m.scr_hensu[hensu::kDiceFace] == 1;
  }
  int state() { return gl().scr_flg[flg::kEventBitFlags] & 0x06; }
  // A field with no routes, no push and no message: characters think.
  void quiet_field() {
    f().move_chr_init(gl());
    gl().fs().pshChr = -1;
    gl().ss().scr_msg_idx = -1;
  }
};

TEST_F(SwitchTest, PressesWithinThirtyAndReleasesBeyondFortyEight) {
  // Half Manhattan distances of the centres: 32 does not press, 30 does.
  EXPECT_FALSE(step(0, 300 + 64, 300));
  EXPECT_EQ(state(), 0);
  EXPECT_TRUE(step(0, 300 + 60, 300));
  EXPECT_EQ(state(), 0x02);
  // Staying on (even at 48) fires nothing more; beyond 48 releases once.
  EXPECT_FALSE(step(0, 300, 300));
  EXPECT_FALSE(step(0, 300 + 96, 300));
  EXPECT_EQ(state(), 0x02);
  EXPECT_TRUE(step(0, 300 + 98, 300));
  EXPECT_EQ(state(), 0);
  EXPECT_FALSE(step(0, 420, 420));
}

TEST_F(SwitchTest, PartnerStandingApartHoldsItDown) {
  auto& m = gl();
  m.scr_hensu[hensu::kPlayerActions] = 0x02;
  place(1, 300, 300);
  EXPECT_TRUE(step(0, 300, 300));
  EXPECT_EQ(state(), 0x06);
  // The player walks away: the partner still presses, no event.
  EXPECT_FALSE(step(0, 480, 480));
  EXPECT_EQ(state(), 0x04);
  // The partner rejoins the party: the last presser is gone, released.
  m.scr_hensu[hensu::kPlayerActions] = 0;
  EXPECT_TRUE(step(0, 480, 480));
  EXPECT_EQ(state(), 0);
}

TEST_F(SwitchTest, OnlyThePartyPressesIt) {
  // A thrown pot (any character past the two party slots) lying on the
  // switch presses nothing.
  auto& m = gl();
  place(2, 300, 300);
  m.fs().gchr_char_type[2] = 3;
  EXPECT_FALSE(step(0, 480, 480));
  EXPECT_EQ(state(), 0);
}

TEST_F(SwitchTest, NothingWhileThePlayerIsBetweenPixels) {
  auto& m = gl();
  place(0, 300, 300);
  m.fs().ply_fmov_x[0] = 300 * 65536 + 0x8000;
  m.fs().ply_fmov_y[0] = 300 * 65536;
  f().switch_on_chr_chk(m, kSwitch);
  EXPECT_EQ(state(), 0);
}

TEST_F(SwitchTest, TheThinkOfAStandingSwitchPressesAndReleases) {
  auto& m = gl();
  quiet_field();
  // One field frame of the switch with the hero at (x, y), any event it
  // started being over: whether it fired.
  const auto frame = [&](int x, int y) {
    m.scr_hensu[hensu::kEventKind] = 0;
    m.scr_flg[flg::kEventRunning] = 0;
    place(0, x, y);
    m.fs().ply_fmov_x[0] = x * 65536;
    m.fs().ply_fmov_y[0] = y * 65536;
    m.scr_hensu[hensu::kDiceFace] = 0;
    EXPECT_EQ(f().gchr_think(m, kSwitch), 0);
    return m.scr_hensu[hensu::kDiceFace] == 1;
  };
  EXPECT_FALSE(frame(120, 120));
  EXPECT_TRUE(frame(300, 300));
  EXPECT_EQ(state(), 0x02);
  EXPECT_FALSE(frame(300, 300));
  EXPECT_TRUE(frame(120, 120));
  EXPECT_EQ(state(), 0);

  // It waits out its act and turn counters: two frames, then one more.
  m.fs().gchr_act_cnt[kSwitch] = 2;
  m.fs().gchr_muki_chg[kSwitch] = 1;
  EXPECT_FALSE(frame(300, 300));
  EXPECT_FALSE(frame(300, 300));
  EXPECT_TRUE(frame(300, 300));
  EXPECT_EQ(state(), 0x02);

  // A switch that runs a route takes its route's step instead.
  m.fs().MoveChr[0] = kSwitch;
  m.fs().move_wait_time[0] = 5;
  EXPECT_FALSE(frame(120, 120));
  EXPECT_EQ(state(), 0x02);
  EXPECT_EQ(m.fs().move_wait_time[0], 4);
}

TEST_F(SwitchTest, TheThinkOfAStandingBoxCountsItDown) {
  auto& m = gl();
  quiet_field();
  m.fs().gchr_move_type[kSwitch] = 19;
  m.fs().gchr_think_cnt[kSwitch] = 2;
  f().gchr_think(m, kSwitch);
  EXPECT_EQ(m.fs().gchr_flg[kSwitch] & 0x10, 0);
  f().gchr_think(m, kSwitch);
  EXPECT_NE(m.fs().gchr_flg[kSwitch] & 0x10, 0) << "removed";
  // Other standing characters keep their counters.
  m.fs().gchr_flg[kSwitch] = 1;
  m.fs().gchr_move_type[kSwitch] = 1;
  m.fs().gchr_act_cnt[kSwitch] = 3;
  f().gchr_think(m, kSwitch);
  EXPECT_EQ(m.fs().gchr_act_cnt[kSwitch], 3);
}

TEST_F(SwitchTest, TwoPicturesOfOneSwitch) {
  auto& m = gl();
  place(2, 300, 300);
  m.fs().gchr_image_num[2] = 66;
  m.fs().gchr_image_num[kSwitch] = 67;
  EXPECT_EQ(f().swt_on_off_chr_chk(m, 2, kSwitch), 1);
  EXPECT_EQ(f().swt_on_off_chr_chk(m, kSwitch, 2), 1);
  EXPECT_EQ(f().swt_on_off_chr_chk(m, -1, 2), 0);
  m.fs().gchr_x[2] = 360;
  EXPECT_EQ(f().swt_on_off_chr_chk(m, 2, kSwitch), 0);
  m.fs().gchr_x[2] = 300;
  m.fs().gchr_image_num[2] = 67;
  EXPECT_EQ(f().swt_on_off_chr_chk(m, 2, kSwitch), 0);
}

}  // namespace
