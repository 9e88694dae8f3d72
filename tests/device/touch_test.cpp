// Touch sampling: tracks, the event ring, the Back and Menu keys, double
// taps, pinches, flicks and the conversion from device pixels.
#include <gtest/gtest.h>

#include <vector>

#include "core/core.h"
#include "device/device.h"
#include "platform/input_script.h"
#include "render/render.h"
#include "support/test_game.h"

namespace {
using plat::Key;

// One ring entry in the order the ring stores it. The kinds the tests expect are 0 for a finger
// going down, 1 for a move and 2 for a lift; x and y are view pixels.
struct Ev {
  int kind, x, y;
  bool operator==(const Ev&) const = default;
};
// Lets a failed comparison print readable events. It has to stay in the namespace of Ev, or
// gtest's printer does not find it.
std::ostream& operator<<(std::ostream& os, const Ev& e) { return os << "{" << e.kind << "," << e.x << "," << e.y << "}"; }

class TouchTest : public ::testing::Test {
 protected:
  explicit TouchTest(int pw = 960, int ph = 640) : t("ja", pw, ph) {}
  // The game must be started first. Opening an input frame here lets a test queue touches straight
  // away, since sample() opens the next frame only at its end.
  void SetUp() override {
    t.start();
    in().begin_frame();
  }
  plat::InputState& in() { return t.platform.input(); }
  Device& d() { return t.g().device; }
  GameLib& gl() { return t.gl(); }
  // Device pixels of a view position on the 960 x 640 display (no letterbox).
  static float dx(int vx) { return static_cast<float>(vx) + 0.5f; }
  // Device y runs the other way from view y, so view 200 becomes 640 - 200.5 = 439.5. The half
  // pixel aims at the middle of the pixel, away from its edges.
  static float dy(int vy) { return 640.f - (static_cast<float>(vy) + 0.5f); }
  void down(int f, int vx, int vy) { in().touch_down(f, dx(vx), dy(vy)); }
  void move(int f, int vx, int vy) { in().touch_move(f, dx(vx), dy(vy)); }
  void up(int f, int vx, int vy) { in().touch_up(f, dx(vx), dy(vy)); }
  // Samples this frame and returns the events it wrote; the ring is then
  // consumed as the game step does, and the next frame begins.
  std::vector<Ev> sample() {
    d().onTouchEvent();
    std::vector<Ev> out;
    // The index of the half and its events are read before sys_touch_ctrl(), which consumes them.
    // Tests that look at state between those two calls therefore run the steps by hand instead of
    // calling sample().
    const auto half = static_cast<size_t>(d().sys_touch_swap);
    for (int i = 0; i < d().sys_touch_on_cnt[half]; ++i) {
      const auto& e = d().sys_touch_on_buff[half][static_cast<size_t>(i)];
      out.push_back({e[0], e[1], e[2]});
    }
    d().sys_touch_ctrl();
    active = d().touch_posi_ctrl();  // as the button step asks in every frame
    in().begin_frame();
    return out;
  }
  TestGame t;
  // What touch_posi_ctrl() gave in the last sampled frame; -1 until sample() has run once.
  int64_t active = -1;
};

TEST_F(TouchTest, ATrackGoesDownMovesPastTwoPixelsAndLiftsAtItsLastPosition) {
  EXPECT_EQ(sample(), std::vector<Ev>{});
  EXPECT_EQ(d().sys_key_old_cnt, -1) << "no touch seen yet";

  down(0, 100, 200);
  EXPECT_EQ(sample(), (std::vector<Ev>{{0, 100, 200}}));
  EXPECT_EQ(d().old_mv_x[0], 100);
  EXPECT_EQ(d().sys_key_old_cnt, 1);
  EXPECT_EQ(t.g().shared_data.touch_sensor_flg, 1);

  // 102 - 100 = 2 and 198 - 200 = -2, so both axes sit exactly on the limit. The next move, to x
  // 110, is well past it on one axis, which is enough for an event carrying both coordinates.
  move(0, 102, 198);  // within 2 pixels on both axes: dropped
  EXPECT_EQ(sample(), std::vector<Ev>{});
  move(0, 110, 198);
  EXPECT_EQ(sample(), (std::vector<Ev>{{1, 110, 198}}));

  // Stationary: no event.
  EXPECT_EQ(sample(), std::vector<Ev>{});
  EXPECT_EQ(d().touch_pos_x[0], 110);

  up(0, 130, 190);  // the up event is given where the track was last seen
  EXPECT_EQ(sample(), (std::vector<Ev>{{2, 110, 198}}));
  EXPECT_EQ(d().old_mv_x[0], -1);
  EXPECT_EQ(d().old_mv_x2[0], -1);
  EXPECT_EQ(d().sys_key_old_cnt, 0);
  // The real lift position is kept here, although the up event itself carried x 110.
  EXPECT_EQ(d().last_touch_pos_x[0], 130);
  EXPECT_EQ(sample(), std::vector<Ev>{});
}

TEST_F(TouchTest, AFourthFingerIsIgnoredAndHighFingerIdsFindAFreeTrack) {
  down(0, 100, 100);
  down(1, 300, 100);
  down(2, 500, 100);
  down(3, 700, 100);
  EXPECT_EQ(sample().size(), 3u);
  EXPECT_EQ(d().sys_key_old_cnt, 3);
  // Finger 3 never got a track, yet its lift is sent too: the count must come back to 0 and not
  // drop below it.
  for (int f : {0, 1, 2, 3}) up(f, 0, 0);
  sample();
  EXPECT_EQ(d().sys_key_old_cnt, 0);
  sample();

  down(7, 400, 400);  // no such track: the first free one
  EXPECT_EQ(sample(), (std::vector<Ev>{{0, 400, 400}}));
  EXPECT_EQ(d().old_mv_x[0], 400);
}

TEST_F(TouchTest, TwoFingersLiftedTogetherLeaveNoFingerCounted) {
  down(0, 100, 100);
  down(1, 500, 300);
  sample();
  EXPECT_EQ(d().sys_key_old_cnt, 2);
  up(0, 100, 100);
  up(1, 500, 300);
  const auto ev = sample();
  // Each lift writes its own event, in track order, even when both fall in the same frame.
  EXPECT_EQ(ev, (std::vector<Ev>{{2, 100, 100}, {2, 500, 300}}));
  EXPECT_EQ(d().sys_key_old_cnt, 0);
  // The buttons learn that no finger is down once two frames pass without one.
  EXPECT_NE(active, 0);
  sample();
  EXPECT_EQ(active, 0);
}

TEST_F(TouchTest, PointerMatchingGivesNoTrackAtTheOrigin) {
  gl().sys_save[18] = 1;
  down(0, 0, 0);
  EXPECT_EQ(sample(), std::vector<Ev>{});
  EXPECT_EQ(d().key_newidx[0], -1);
  up(0, 0, 0);
  sample();
  // The lift of a finger that had no track must leave nothing behind, so an ordinary touch
  // afterwards still takes track 0.
  down(0, 300, 300);
  EXPECT_EQ(sample(), (std::vector<Ev>{{0, 300, 300}}));
}

TEST_F(TouchTest, TapEffectOncePerFrameForAStillFingerOnlyWhenSwitchedOn) {
  for (int on : {1, 0}) {
    gl().sys_save[46] = static_cast<int8_t>(on);
    down(0, 200, 200);
    sample();
    for (int i = 0; i < 3; ++i) {
      d().onTouchEvent();
      // The count is read after sampling and before sys_touch_ctrl(). It has to be 1 in each of
      // the three frames, not 1, 2, 3, though the finger does not move.
      EXPECT_EQ(d().tap_effect_cnt, on) << "frame " << i;
      d().sys_touch_ctrl();
      in().begin_frame();
    }
    EXPECT_EQ(d().tap_effect_x, on ? 200 : -1);
    up(0, 200, 200);
    sample();
    // Put back to -1 so that the round with the switch off shows that nothing wrote a position,
    // rather than finding the 200 of the round before.
    d().tap_effect_x = -1;
  }
}

TEST_F(TouchTest, BackKeyByScreenState) {
  struct Case {
    const char* what;
    // The state set before the key press. The fields from trg on are the values expected after it.
    int menu_return0, menu_return1, dialog, back_chk, back_enable, end_flg;
    int64_t trg;
    int end_after;
    int64_t joy_wait;
  };
  const Case cases[] = {
      {"soft key 1 is a back key", 1, 0, 0, 0, 1, 0, 0x100, 0, 0},
      {"soft key 2 is a back key", 0, 1, 0, 0, 1, 0, 0x200, 0, 0},
      {"a dialog is open", 0, 0, 1, 0, 1, 0, 0x400, 0, 0},
      {"a screen armed a key", 0, 0, 0, 0x4000, 1, 0, 0x4000, 0, 0},
      {"nothing: the exit dialog opens", 0, 0, 0, 0, 1, 0, 0, 1, 3},
      {"nothing, exit not allowed", 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"exit dialog already open", 0, 0, 0, 0, 1, 2, 0, 2, 0},
      {"exit dialog in another state", 0, 0, 0, 0, 1, 3, 0, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one game, so every input and every result field is written again here;
    // otherwise a trigger or wait left by one case would show up in the next.
    gl().menu_return = {static_cast<int8_t>(c.menu_return0), static_cast<int8_t>(c.menu_return1)};
    gl().dialogFlg = c.dialog;
    t.g().core.backKeyChk = c.back_chk;
    d().back_enable_flg = c.back_enable;
    gl().game_end_flg = static_cast<uint8_t>(c.end_flg);
    gl().joy_wait = 0;
    t.g().core.backKeyTrg = 0;
    t.g().core.backKeyPadFlg = 0;
    in().set_key(Key::Escape, true);
    sample();
    in().set_key(Key::Escape, false);
    EXPECT_EQ(t.g().core.backKeyTrg, c.trg);
    // Zero in every case, including the one that armed 0x4000: an armed key is used up by one
    // press.
    EXPECT_EQ(t.g().core.backKeyChk, 0);
    EXPECT_EQ(gl().game_end_flg, c.end_after);
    EXPECT_EQ(gl().joy_wait, c.joy_wait);
    EXPECT_EQ(t.g().core.backKeyPadFlg, 1);
    sample();  // the key goes up
  }
}

TEST_F(TouchTest, MenuKeyInjectsWhatAScreenArmedOnce) {
  t.g().shared_data.menuKeyChk = 0x100;
  t.g().core.menuKeyTrg = 0;
  in().set_key(Key::Menu, true);
  sample();
  EXPECT_EQ(t.g().core.menuKeyTrg, 0x100);
  EXPECT_EQ(t.g().shared_data.menuKeyChk, 0);
  t.g().core.menuKeyTrg = 0;
  // The release gets a frame of its own so that the following press counts as a new one. With the
  // trigger cleared above, a 0 at the end can only mean that the second press injected nothing.
  in().set_key(Key::Menu, false);
  sample();
  in().set_key(Key::Menu, true);
  sample();
  EXPECT_EQ(t.g().core.menuKeyTrg, 0) << "disarmed until a screen arms it again";
}

TEST_F(TouchTest, DoubleTapNeedsTheSecondTapWithinThreeTenthsOfASecond) {
  for (double gap_ms : {200.0, 400.0}) {
    SCOPED_TRACE(gap_ms);
    d().double_touch_init(1);
    down(0, 300, 300);
    // double_touch_ctrl() has to run before sample(), because sample() closes the input frame in
    // which the touch was queued.
    d().double_touch_ctrl();
    sample();
    EXPECT_EQ(d().double_touch_stat[0], 1);
    up(0, 300, 300);
    d().double_touch_ctrl();
    sample();
    t.platform.advance_ms(gap_ms);
    down(0, 300, 300);
    d().double_touch_ctrl();
    // The 200 ms gap is a double tap and the 400 ms gap is not; the finger and the position are
    // the same in both rounds.
    const bool twice = gap_ms < 300;
    EXPECT_EQ(d().double_touch_chk(0), twice ? 1 : 0);
    EXPECT_EQ(d().double_touch_chk(9), twice ? 1 : 0) << "any finger";
    sample();
    d().double_touch_ctrl();  // the double tap lasts one frame
    EXPECT_EQ(d().double_touch_chk(0), 0);
    up(0, 300, 300);
    sample();
  }
  d().double_touch_init(0);
  EXPECT_EQ(d().double_touch_chk(0), 0);
}

TEST_F(TouchTest, PinchStartsBeyondFiftyPixelsThenReportsOpeningClosingSteady) {
  down(0, 400, 300);
  down(1, 500, 300);
  sample();
  EXPECT_EQ(t.g().core.pinch_flg, 0);
  move(1, 540, 300);  // +40 from where the fingers first were: not yet
  sample();
  EXPECT_EQ(t.g().core.pinch_flg, 0);
  // The reference stays at the first distance, 500 - 400 = 100, and does not follow the 140 of
  // this frame. The next move to 560 gives 160, which is 60 over the reference and starts the
  // pinch, though it is only 20 more than the frame before.
  EXPECT_FLOAT_EQ(d().pinch_old_dist, 100.f);
  move(1, 560, 300);  // +60: a pinch
  d().onTouchEvent();
  EXPECT_EQ(t.g().core.pinch_flg, 1);
  EXPECT_EQ(d().touch_pos_x[0], -1) << "positions cleared when the pinch starts";
  d().sys_touch_ctrl();
  in().begin_frame();
  // Once a pinch runs, each distance is compared with the frame before: 160 to 165 is opening (3),
  // 165 to 161 closing (2), and 161 to 162 is too small a change and counts as steady (1).
  const std::pair<int, int> steps[] = {{565, 3}, {561, 2}, {562, 1}};
  for (auto [x, flg] : steps) {
    move(1, x, 300);
    sample();
    EXPECT_EQ(t.g().core.pinch_flg, flg) << x;
  }
  up(1, 562, 300);
  sample();
  sample();
  EXPECT_EQ(t.g().core.pinch_flg, 0);
  EXPECT_FLOAT_EQ(d().pinch_old_dist, TouchInput::PINCH_NONE);
}

TEST_F(TouchTest, FlickDirectionFromWhereTheFingerStartedToWhereItLifted) {
  struct Case {
    int ex, ey, frames, dir;
  };
  // The start rectangle is (100, 100)-(300, 300); a finger still inside it
  // keeps the flick alive, one outside it counts frames up to 10.
  const Case cases[] = {
      {150, 260, 3, 3}, {150, 40, 3, 1}, {260, 150, 3, 0}, {40, 150, 3, 2},
      {160, 160, 3, -1},  // too short
      {150, 40, 12, -1},  // too slow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ex << "," << c.ey << " in " << c.frames);
    down(0, 150, 150);
    sample();
    EXPECT_EQ(d().flick_chk(50, 100, 100, 200, 200), -1);
    for (int f = 0; f < c.frames; ++f) {
      // The finger moves once and then rests. flick_chk() still has to be called in every frame,
      // since that is how the frames outside are counted.
      if (f == 0) move(0, c.ex, c.ey);
      sample();
      d().flick_chk(50, 100, 100, 200, 200);
    }
    up(0, c.ex, c.ey);
    d().onTouchEvent();
    // The result is asked for in the frame of the lift, before sys_touch_ctrl() consumes it.
    EXPECT_EQ(d().flick_chk(50, 100, 100, 200, 200), c.dir);
    EXPECT_EQ(d().flick_end_flg, c.dir >= 0 ? 1 : 0);
    d().sys_touch_ctrl();
    in().begin_frame();
  }
  EXPECT_EQ(d().flick_chk(49, 0, 0, 10, 10), -1) << "not an analog area";
}

TEST_F(TouchTest, EventsPressTheButtonsAndThePadLetsGoWhenTheFingerLeavesIt) {
  Device& dv = d();
  dv.sys_key_req(10, 100, 100, 80, 80, 1, 2);
  down(0, 120, 120);
  sample();
  // 0x400 is bit 10, the number the button was requested with. Both halves are joined so that the
  // check does not depend on which one is current.
  EXPECT_NE((dv.sys_on_key_buff[0] | dv.sys_on_key_buff[1]) & 0x400, 0);

  // The virtual pad: a finger right of its centre gives right; dragged far
  // away (still holding the pad) the direction is dropped.
  dv.sys_key_req(49, 100, 300, 200, 200, 1, 3);
  // The pad spans (100, 300) to (300, 500), so its centre is (200, 400) and this touch lies 60
  // pixels to the right. Finger 0 is still holding the button.
  down(1, 260, 400);
  sample();
  EXPECT_EQ(t.g().shared_data.analog_key_dir_flg, 0x40);
  move(1, 800, 400);
  sample();
  EXPECT_EQ(t.g().shared_data.analog_key_dir_flg, 0);
}

TEST(TouchRing, WrapsAfterOneHundredFiftyEventsInAFrame) {
  TestGame t;
  t.start();
  Device& d = t.g().device;
  const auto half = static_cast<size_t>(d.sys_touch_swap);
  // Steps of 3 pixels keep each move past the two-pixel limit, so every call writes an event and
  // the count reaches exactly 150.
  for (int i = 0; i < TouchInput::SYS_TOUCH_MAX; ++i) d.onTouchEventSub(0, 10 + 3 * i, 10, i == 0 ? 0 : 2);
  EXPECT_EQ(d.sys_touch_on_cnt[half], 0) << "exactly 150: the consumer sees none";
  d.onTouchEventSub(0, 5, 5, 1);
  EXPECT_EQ(d.sys_touch_on_cnt[half], 1);
  // The last argument is not the stored kind: the call above passed 1 and the ring holds 2, a
  // lift.
  EXPECT_EQ(d.sys_touch_on_buff[half][0][0], 2) << "the 151st overwrote the first";
  d.onTouchEventSub(7, 5, 5, 0);  // no such track
  EXPECT_EQ(d.sys_touch_on_cnt[half], 1);
}

// Script positions (logical game area) land on their own logical pixel
// through the game's letterbox, on wide, tall and 3:2 drawables.
TEST(TouchLetterbox, ScriptPositionsReachTheGameAsTheirLogicalPixel) {
  for (auto [pw, ph] : {std::pair{2400, 1080}, std::pair{1024, 768}, std::pair{960, 640}, std::pair{1280, 800}}) {
    SCOPED_TRACE(testing::Message() << pw << "x" << ph);
    TestGame t("en", pw, ph);
    t.start();
    Render& r = t.g().render;
    r.req_init();
    r.g2d_req_init(1.0f);  // works out the letterbox
    const Core& c = t.g().core;
    // Read only after g2d_req_init(), so that the screen size and offsets belong to the letterbox
    // it worked out.
    const plat::LogicalScreen screen{c.screen_width, c.screen_height, c.screen_ofx, c.screen_ofy};
    EXPECT_EQ(plat::logical_screen_for(pw, ph), screen) << "the script's guess matches the game";
    const plat::Letterbox b = plat::letterbox_for(pw, ph, screen);
    EXPECT_FLOAT_EQ(b.scale, r.view_scale);
    EXPECT_FLOAT_EQ(b.bar_x, r.view_x);
    EXPECT_FLOAT_EQ(b.bar_y, r.view_y);
    plat::InputState& in = t.platform.input();
    // Both extreme corners of the 960 x 640 area are included, where an error in rounding or in
    // the bars would move the touch off its pixel.
    for (auto [gx, gy] : {std::pair{0, 0}, std::pair{480, 320}, std::pair{959, 639}, std::pair{123, 457}}) {
      in.begin_frame();
      float x = 0, y = 0;
      plat::logical_to_device(static_cast<float>(gx), static_cast<float>(gy), pw, ph, screen, x, y);
      in.touch_down(0, x, y);
      t.g().device.onTouchEvent();
      // The game keeps positions in view pixels, so the offset of the logical area within the
      // screen is added to the script's position.
      EXPECT_EQ(t.g().device.key_newx[0], gx + c.screen_ofx) << gx;
      EXPECT_EQ(t.g().device.key_newy[0], gy + c.screen_ofy) << gy;
      in.touch_up(0, x, y);
      in.begin_frame();
      t.g().device.onTouchEvent();
    }
  }
}

}  // namespace
