/*
 * Checks how the device turns raw key bits into the per-frame fields of `GameLib`: held keys,
 * press and release edges, and auto-repeat beats. The first tests feed key bits straight into the
 * last steps through `pass`; the later ones call `key_ctrl`, so back and menu requests, soft-key
 * labels, touch buttons and adverts go through the whole assembly. State carries over from one
 * call to the next within a test, so the order of passes is part of what each test checks.
 */
#include "device/key_word.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "device/device.h"
#include "support/test_game.h"

namespace {

constexpr int64_t kRight = 0x40, kDecide = 0x400, kSoft1 = 0x100;

// The key word's own passes: this frame's keys straight into the assembly's
// last steps, then the edges and auto-repeat.
class KeyPass : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }
  // Each call stands for one frame. `released` is given separately from `keys`, so a test can
  // release a key that still counts as held.
  void pass(int64_t keys, int64_t released = 0) {
    Device& d = t.g().device;
    d._key_set(t.gl(), keys, released);
    d._key_make(t.gl());
    d.key_proc(t.gl());
  }
  // GoogleTest builds a new fixture for each test, so key counts carry over between the cases of
  // one test but not between tests.
  TestGame t;
};

}  // namespace

TEST_F(KeyPass, EdgesOfAHeldKey) {
  GameLib& gl = t.gl();
  pass(kRight);
  EXPECT_EQ(gl.joy, kRight);
  EXPECT_EQ(gl.joyNowTrg, kRight);
  EXPECT_EQ(gl.joyAddTrg, kRight);
  EXPECT_EQ(gl.joyTrg, 0) << "a held key is no trigger";
  pass(kRight);
  EXPECT_EQ(gl.joyNowTrg, 0);
  pass(0, kRight);
  EXPECT_EQ(gl.joy, 0);
  EXPECT_EQ(gl.joyTrg, 0) << "the release trigger needs the key held in its release frame";
  EXPECT_EQ(gl.joyAdd, kRight) << "held or just released";
  // kRight was let go in the pass before, so both bits are new presses, but only kDecide is also
  // released and becomes a trigger.
  pass(kRight | kDecide, kDecide);
  EXPECT_EQ(gl.joyNowTrg, kRight | kDecide);
  EXPECT_EQ(gl.joyTrg, kDecide);
  EXPECT_EQ(gl.joyJustTrg, kDecide);
}

TEST_F(KeyPass, AutoRepeatTimings) {
  struct Case {
    int64_t keys;
    std::vector<int> beats;  // passes after the press with joyCnt set
  };
  // A direction alone repeats at pass 8, then every 4; with decide in the combination, the slower
  // 33 and then every 3 applies.
  const Case cases[] = {
      {kRight, {0, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}},
      {kDecide, {0, 33, 36, 39, 42, 45}},
      {kDecide | kRight, {0, 33, 36, 39, 42, 45}},
  };
  for (const Case& c : cases) {
    // Empty passes end the previous case's hold, so f = 0 is a fresh press.
    pass(0);
    pass(0);
    std::vector<int> beats;
    for (int f = 0; f <= 45; ++f) {
      pass(c.keys);
      if (t.gl().joyCnt != 0) {
        EXPECT_EQ(t.gl().joyCnt, c.keys);
        beats.push_back(f);
      }
    }
    EXPECT_EQ(beats, c.beats) << std::hex << c.keys;
  }
}

TEST_F(KeyPass, ChangingTheCombinationRestartsTheCount) {
  for (int f = 0; f < 7; ++f) pass(kRight);
  // This is the eighth pass, index 7. Without a restart the next beat would fall at f = 1; instead
  // this pass counts as 0 and the beats come at 8 and 12.
  pass(kRight | 0x8);  // a second key joins: counting starts again
  std::vector<int> beats;
  for (int f = 1; f <= 12; ++f) {
    pass(kRight | 0x8);
    if (t.gl().joyCnt != 0) beats.push_back(f);
  }
  EXPECT_EQ(beats, (std::vector<int>{8, 12}));
}

TEST_F(KeyPass, SilentAfterAHiddenPass) {
  GameLib& gl = t.gl();
  for (int f = 0; f < 3; ++f) pass(kRight);
  gl.not_flip_cnt_w = 1;
  pass(kRight);
  EXPECT_EQ(gl.joy, 0);
  EXPECT_EQ(gl.joy_wait, 7);
  gl.not_flip_cnt_w = 0;
  // A wait of 7 leaves six more silent passes; the seventh, after the loop, shows the key again.
  for (int f = 1; f <= 6; ++f) {
    pass(kRight, kRight);
    EXPECT_EQ(gl.joy, 0) << "pass " << f << " after the hidden one";
    EXPECT_EQ(gl.joyTrg, 0);
    EXPECT_EQ(gl.joyJustTrg, kRight) << "the unsilenced trigger copy";
  }
  pass(kRight);
  EXPECT_EQ(gl.joy, kRight);
  EXPECT_EQ(gl.joyNowTrg, 0) << "held throughout: no new press edge";
  // The count of the held combination survived the silence.
  EXPECT_EQ(gl.joy_mem, kRight);
  EXPECT_GT(gl.joyCnt_cnt, 0);
}

TEST_F(KeyPass, BackAndMenuArriveAsTriggersOnly) {
  GameLib& gl = t.gl();
  Core& c = t.g().core;
  Device& d = t.g().device;
  c.backKeyTrg = static_cast<int32_t>(kSoft1);
  c.backKeyPadFlg = 1;
  c.menuKeyTrg = 0x200;
  d.key_ctrl();
  EXPECT_EQ(gl.joyTrg, kSoft1 | 0x200);
  EXPECT_EQ(gl.joy, 0);
  EXPECT_EQ(gl.joyNowTrg, 0);
  EXPECT_EQ(c.backKeyOnFlg, 1);
  EXPECT_EQ(c.backKeyTrg, 0);
  EXPECT_EQ(c.menuKeyTrg, 0);
  // The first call used up both requests, so the trigger and backKeyOnFlg last a single frame.
  d.key_ctrl();
  EXPECT_EQ(gl.joyTrg, 0);
  EXPECT_EQ(c.backKeyOnFlg, 0);
}

TEST_F(KeyPass, SoftKeyLabels) {
  struct Case {
    std::string soft1, soft2;
    int8_t ret0, ret1, end0, end1;
  };
  // The slot matters: やめる marks a return as the first label but nothing as the second.
  const Case cases[] = {
      {"戻る", "", 1, 0, 0, 0},     {"やめる", "", 1, 0, 0, 0}, {"BACK", "EXIT", 1, 0, 0, 1},
      {"終了", "戻る", 0, 1, 1, 0}, {"", "やめる", 0, 0, 0, 0}, {"決定", "BACK", 0, 1, 0, 0},
  };
  GameLib& gl = t.gl();
  for (const Case& c : cases) {
    gl.soft_label = {c.soft1, c.soft2};
    // The cases share one game, so the zeros also show that flags set by earlier labels are
    // cleared.
    t.g().device.key_ctrl();
    EXPECT_EQ(gl.menu_return[0], c.ret0) << c.soft1 << " / " << c.soft2;
    EXPECT_EQ(gl.menu_return[1], c.ret1) << c.soft1 << " / " << c.soft2;
    EXPECT_EQ(gl.menu_end[0], c.end0) << c.soft1 << " / " << c.soft2;
    EXPECT_EQ(gl.menu_end[1], c.end1) << c.soft1 << " / " << c.soft2;
  }
}

TEST_F(KeyPass, ClearKeyDataDropsHeldButtons) {
  GameLib& gl = t.gl();
  Device& d = t.g().device;
  // Key number 10 gives bit 1 << 10 = 0x400, kDecide; the touch at 120,120 lies inside the 80 by
  // 60 area starting at 100,100.
  d.sys_key_req(10, 100, 100, 80, 60, 1, 2);
  d.sys_key_button_on(120, 120, 1);
  d.key_ctrl();
  ASSERT_EQ(gl.joy, kDecide);
  gl.joy_wait = 3;
  gl.joyCnt = kDecide;
  d.clearKeyData();
  EXPECT_EQ(gl.joy, 0);
  EXPECT_EQ(gl.joyCnt, 0);
  EXPECT_EQ(gl.joy_wait, 0);
  EXPECT_EQ(gl.joyOld, 0);
  EXPECT_EQ(d.sys_button_key[10][0], -1);
  d.key_ctrl();
  EXPECT_EQ(gl.joy, 0);
  EXPECT_EQ(gl.joyNowTrg, 0);
}

TEST_F(KeyPass, AnAdvertOnScreenTakesTheFramesInput) {
  GameLib& gl = t.gl();
  Device& d = t.g().device;
  d.sys_key_req(10, 100, 100, 80, 60, 1, 2);
  d.sys_key_button_on(120, 120, 1);
  d.key_ctrl();
  ASSERT_EQ(gl.joy, kDecide);
  // The button is still held when an advert comes over the screen.
  d.m_IsEnableAds = d.m_IsShowingAds = true;
  // Requesting the button again doesn't keep it held while both advert flags are set.
  d.sys_key_req(10, 100, 100, 80, 60, 1, 2);
  d.key_ctrl();
  EXPECT_EQ(gl.joy, 0);
  EXPECT_EQ(gl.joyTrg, 0);
  EXPECT_EQ(gl.joyNowTrg, 0);
  EXPECT_EQ(gl.joyCnt, 0);
  EXPECT_EQ(d.sys_button_key[10][0], -1) << "the held button is let go";
}
