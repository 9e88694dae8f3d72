/*
 * Feeds touch events, button requests and drag areas into Device and checks the key words, slot
 * records and directions that come out. Most tests go through InputRig::frame, which handles
 * touches before the requests, so a finger meets the rectangles left by the frame before and a
 * test runs one frame to place its buttons before the first press. The request tests, the drag
 * tests and the tap-key lookups call Device directly. A slot number doubles as a key bit: slot 10
 * sets bit 10 of joy.
 */
#include "device/buttons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/core.h"
#include "device/device.h"
#include "platform/log.h"
#include "support/test_game.h"

namespace {

// Rectangle and handler for one sys_key_req call. The default proc lets ordinary buttons be
// written with five numbers; the virtual pad passes a sixth.
struct Btn {
  int slot, x, y, w, h, proc = OnScreenButtons::KEY_ON_PROC;
};
enum Kind { Down, Move, Up };
struct Ev {
  Kind kind;
  int x, y;
};

// A started game whose frames run only the input half of the game step:
// the touch events fed straight to the buttons, the key word, auto-repeat,
// and the screen's button requests between the frame's mark and release.
class InputRig {
 public:
  explicit InputRig(const char* lang = "ja") : t(lang) {
    t.start();
    // With this flag set, each request is widened by 12 pixels per side, which would move the
    // edges that the tests aim at. The widening test turns it on for itself.
    t.gl().sys_key_req_hosei_flg = 0;
  }
  // Runs one frame. A Down in evs shows in joy at once, while a button missing from `buttons`
  // keeps its bit in joy for this frame, because the key word is built before the release at the
  // end.
  void frame(const std::vector<Ev>& evs = {}) {
    Device& d = t.g().device;
    for (const Ev& e : evs) {
      if (e.kind == Down) d.sys_key_button_on(e.x, e.y, 1);
      if (e.kind == Move) d.sys_key_button_move(e.x, e.y, 1);
      if (e.kind == Up) d.sys_key_button_off(e.x, e.y, 1);
    }
    d.key_ctrl();
    d.key_proc(t.gl());
    // Slot -2 sets the mark and slot -3 below releases what was not requested since. The real
    // requests have to sit between the two, or held buttons would be lost.
    d.sys_key_req(-2, 0, 0, 0, 0, 0, 0);
    d.drag_area_reset();
    for (const Btn& b : buttons) d.sys_key_req(b.slot, b.x, b.y, b.w, b.h, 1, b.proc);
    SHARED_DATA& sd = t.g().shared_data;
    if (sd.key_off_stop_cnt < 1)
      d.sys_key_req(-3, 0, 0, 0, 0, 0, 0);
    else
      --sd.key_off_stop_cnt;
    d.sys_key_ctrl_end();
    d.drag_area_clr();
  }
  Device& dev() { return t.g().device; }
  GameLib& gl() { return t.gl(); }
  SHARED_DATA& sd() { return t.g().shared_data; }

  TestGame t;
  std::vector<Btn> buttons;
};

// Bits 10, 11 and 49, matching the slots used for decide, cancel and the pad.
constexpr int64_t kDecide = 0x400, kCancel = 0x800, kMove = int64_t{1} << 49;

}  // namespace

// ---- taps, slides and releases ---------------------------------------------------

TEST(Buttons, TapTriggersInTheReleaseFrame) {
  InputRig r;
  r.buttons = {{10, 100, 100, 80, 60}};
  r.frame();
  r.frame({{Down, 120, 120}});
  EXPECT_EQ(r.gl().joy, kDecide);
  EXPECT_EQ(r.gl().joyNowTrg, kDecide);
  EXPECT_EQ(r.gl().joyTrg, 0);
  r.frame();
  EXPECT_EQ(r.gl().joy, kDecide);
  EXPECT_EQ(r.gl().joyNowTrg, 0);
  // The finger has drifted from (120, 120) but is still inside the rectangle, which spans x 100 to
  // 180 and y 100 to 160, so the lift counts as a tap.
  r.frame({{Up, 125, 122}});
  EXPECT_EQ(r.gl().joy, kDecide) << "still held in the frame of its release";
  EXPECT_EQ(r.gl().joyTrg, kDecide);
  EXPECT_EQ(r.gl().joyOffTrg, kDecide);
  r.frame();
  EXPECT_EQ(r.gl().joy, 0);
  EXPECT_EQ(r.gl().joyTrg, 0);
}

TEST(Buttons, SlidesAndReleasesWithoutTrigger) {
  struct Case {
    const char* name;
    std::vector<std::vector<Ev>> frames;
    int64_t joy_before_lift;  // joy in the frame before the lift
  };
  // A decide button and a cancel button side by side.
  const Case cases[] = {
      {"slide off into empty space", {{{Down, 120, 120}}, {{Move, 400, 300}}, {}, {{Up, 400, 300}}}, 0},
      {"slide onto another button keeps the first",
       {{{Down, 120, 120}}, {{Move, 230, 120}}, {{Up, 230, 120}}},
       kDecide},
      {"lift in empty space after holding", {{{Down, 120, 120}}, {}, {{Up, 700, 600}}}, kDecide},
  };
  for (const Case& c : cases) {
    InputRig r;
    // The buttons span x 100 to 180 and 220 to 300. A move to x 230 therefore lands on the second
    // one, and (400, 300) hits neither.
    r.buttons = {{10, 100, 100, 80, 60}, {11, 220, 100, 80, 60}};
    r.frame();
    int64_t trg = 0, joy_before = -1;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      // Read before the last frame runs, so this is the key word left by the frame before the
      // lift.
      if (i + 1 == c.frames.size()) joy_before = r.gl().joy;
      r.frame(c.frames[i]);
      // Collected over the whole gesture, so a trigger in an early frame fails the case too.
      trg |= r.gl().joyTrg;
    }
    EXPECT_EQ(trg, 0) << c.name;
    EXPECT_EQ(joy_before, c.joy_before_lift) << c.name;
    r.frame();
    EXPECT_EQ(r.gl().joy, 0) << c.name;
  }
}

TEST(Buttons, OverlapPressesTheLowerSlot) {
  InputRig r;
  // Slot 20 is requested first, so the press at (170, 170), which lies in both rectangles, shows
  // that the slot number decides and not the request order.
  r.buttons = {{20, 100, 100, 100, 100}, {15, 150, 150, 100, 100}};
  r.frame();
  r.frame({{Down, 170, 170}});
  EXPECT_EQ(r.gl().joy, int64_t{1} << 15);
  // Both edges belong to the rectangle.
  r.frame({{Up, 170, 170}});
  // The top left corner of slot 20. Slot 15 starts at 150, so it can't take this press.
  r.frame({{Down, 100, 100}});
  EXPECT_EQ(r.gl().joy, int64_t{1} << 20);
}

TEST(Buttons, NotRequestedAgainIsReleasedAtTheEndOfTheFrame) {
  InputRig r;
  r.buttons = {{10, 100, 100, 80, 60}};
  r.frame();
  r.frame({{Down, 120, 120}});
  EXPECT_EQ(r.gl().joy, kDecide);
  r.buttons.clear();  // the screen stops drawing it
  r.frame();
  EXPECT_EQ(r.gl().joy, kDecide);
  EXPECT_EQ(r.dev().sys_button_key[10][0], -1);
  r.frame();
  EXPECT_EQ(r.gl().joy, 0);
  // The finger was still down when its button went away; its lift must not count as a tap.
  r.frame({{Up, 120, 120}});
  EXPECT_EQ(r.gl().joyTrg, 0);
}

TEST(Buttons, KeyOffStopCountKeepsButtonsAlive) {
  InputRig r;
  r.buttons = {{10, 100, 100, 80, 60}};
  r.frame();
  r.buttons.clear();
  // Traced through the rig: the first frame lowers 2 to 1, the second 1 to 0, both without a
  // release, and the third releases the slot.
  r.sd().key_off_stop_cnt = 2;
  r.frame();
  r.frame();
  EXPECT_NE(r.dev().sys_button_key[10][0], -1) << "two frames without requests";
  r.frame();
  EXPECT_EQ(r.dev().sys_button_key[10][0], -1);
}

TEST(Buttons, ReleasedButtonLosesItsSelectNumber) {
  InputRig r;
  Device& d = r.dev();
  // The number and tag apply to the next request only: after it, the pending number is back at -1
  // and the tag at 0.
  d.sys_key_req_num_tag(3, 1);
  d.sys_key_req(14, 100, 100, 80, 60, 1, 2);
  EXPECT_EQ(d.sys_button_key_idx_get(12, 3), 14);
  EXPECT_EQ(d.sys_key_req_num, -1);
  EXPECT_EQ(d.sys_key_req_tag, 0);
  r.frame();  // not requested again
  EXPECT_EQ(d.sys_button_key_idx_get(12, 3), -1);
  // Growing the numbered buttons must not bring the freed slot back.
  d.sys_key_resize();
  EXPECT_EQ(d.sys_button_key[14][0], -1);
}

TEST(Buttons, TouchWaitDropsEventsAndKeys) {
  InputRig r;
  r.buttons = {{10, 100, 100, 80, 60}};
  r.frame();
  r.sd().sys_key_req_wait = 2;
  r.frame({{Down, 120, 120}});
  EXPECT_EQ(r.gl().joy, 0);
  EXPECT_EQ(r.dev().sys_button_set_idx[10], OnScreenButtons::SYS_KEY_BUTTON_RELEASE);
  r.frame();
  EXPECT_EQ(r.sd().sys_key_req_wait, 0);
  // The press made during the wait was dropped, not postponed, so a new Down is needed once the
  // count is at 0.
  r.frame({{Down, 120, 120}});
  EXPECT_EQ(r.gl().joy, kDecide);
}

// ---- requests ---------------------------------------------------------------------

TEST(Buttons, RequestWideningAndClipping) {
  InputRig r;
  Device& d = r.dev();
  r.gl().sys_key_req_hosei_flg = 1;
  // Growth of 12 on each side: x 300 - 12 = 288, y 200 - 12 = 188, and both sizes 40 + 24 = 64.
  d.sys_key_req(12, 300, 200, 40, 40, 1, 2);
  const auto& a = d.sys_button_key[12];
  EXPECT_EQ(a[0], 288);
  EXPECT_EQ(a[1], 188);
  EXPECT_EQ(a[2], 64);
  EXPECT_EQ(a[3], 64);
  r.gl().sys_key_req_hosei_flg = 0;
  d.sys_key_req(13, 300, 200, 40, 40, 1, 2);
  EXPECT_EQ(d.sys_button_key[13][2], 40);

  // Left of the visible area: the hit rectangle starts at the edge and the
  // cut is kept.
  d.sys_key_req(11, -30, -10, 100, 50, 1, 2);
  const auto& c = d.sys_button_key[11];
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[2], 70);
  EXPECT_EQ(c[8], 30);
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[3], 40);
  EXPECT_EQ(c[9], 10);

  // (-1, -1, -1, -1) releases, also through the doubling request.
  d.sys_key_reqS(12, -1, -1, -1, -1, 1, 2);
  EXPECT_EQ(d.sys_button_key[12][0], -1);
  EXPECT_EQ(d.sys_button_key[12][4], -1);
}

TEST(Buttons, BadSlotsAndTagsDoNothingAndAreLoggedOnce) {
  InputRig r;
  Device& d = r.dev();
  const auto before = d.sys_button_key;
  const int w0 = plat::warning_count();
  d.sys_key_req(120, 10, 10, 20, 20, 1, 2);
  const int w1 = plat::warning_count();
  // At most one, so the test also holds when the message was already logged earlier in the same
  // process.
  EXPECT_LE(w1 - w0, 1);
  d.sys_key_req(500, 10, 10, 20, 20, 1, 2);
  d.sys_key_req(120, 10, 10, 20, 20, 1, 2);
  EXPECT_EQ(plat::warning_count(), w1) << "logged once";
  d.sys_key_release(-1);
  d.sys_key_release(120);
  EXPECT_EQ(d.sys_button_key, before);
  EXPECT_EQ(d.sys_button_key_idx_get(15, 0), -1);
  const int32_t tags = d.tag_typ_flg;
  // Tag 40 lies past the 32 bits compared here, so no flag may change.
  d.sys_key_req_num_tag(0, 40);
  EXPECT_EQ(d.tag_typ_flg, tags);

  // A slot beyond the key-bit table can be requested and pressed but sets no key.
  r.buttons = {{70, 100, 100, 50, 50}};
  r.frame();
  r.frame({{Down, 110, 110}});
  EXPECT_EQ(d.sys_button_set_idx[70], OnScreenButtons::SYS_KEY_BUTTON_ON);
  EXPECT_EQ(r.gl().joy, 0);
}

// ---- the virtual pad --------------------------------------------------------------

class ButtonPad : public ::testing::Test {
 protected:
  // A pad of 200 x 200 at (200, 300): centre (300, 400).
  void SetUp() override {
    rig.buttons = {{49, 200, 300, 200, 200, OnScreenButtons::KEY_ON_PROC_ANA}};
    rig.frame();
  }
  // Direction bits for a finger put down at distance dist and angle deg
  // (0 right, clockwise on the screen).
  int64_t dir_at(double deg, double dist) {
    // Screen y grows downwards, so a positive sine points down: 90 degrees at distance 80 gives
    // (300, 480).
    const double a = deg * std::numbers::pi / 180.0;
    const int x = 300 + static_cast<int>(std::lround(std::cos(a) * dist));
    const int y = 400 + static_cast<int>(std::lround(std::sin(a) * dist));
    rig.frame({{Down, x, y}});
    const int64_t bits = rig.sd().analog_key_dir_flg;
    rig.frame({{Up, x, y}});
    // A lifted button is still held in the frame of its release. This extra frame ends the hold,
    // so the next call starts with no finger down.
    rig.frame();
    return bits;
  }
  InputRig rig;
};

TEST_F(ButtonPad, EightSectors) {
  // Diagonals are two direction bits together, such as 0x48 = 0x40 | 0x8. The uneven angles
  // bracket the sector borders: 25 is still plain right and 28 is diagonal, 62 is still diagonal
  // and 65 is plain down.
  const std::pair<double, int64_t> cases[] = {
      {0, 0x40},   {45, 0x48}, {90, 0x8},  {135, 0x88}, {180, 0x80}, {225, 0x81}, {270, 0x1},
      {315, 0x41}, {25, 0x40}, {28, 0x48}, {62, 0x48},  {65, 0x8},   {-25, 0x40}, {-28, 0x41},
  };
  for (auto [deg, want] : cases) EXPECT_EQ(dir_at(deg, 80), want) << deg << " degrees";
}

TEST_F(ButtonPad, DirectionReachesTheKeyWordWithThePadBit) {
  rig.frame({{Down, 380, 400}});
  EXPECT_EQ(rig.gl().joy, kMove | 0x40);
  rig.frame({{Move, 300, 480}});
  EXPECT_EQ(rig.gl().joy, kMove | 0x8);
  rig.frame({{Up, 300, 480}});
  rig.frame();
  EXPECT_EQ(rig.gl().joy, 0);
}

TEST_F(ButtonPad, DeadZoneAndOutside) {
  // Japanese: within 19 pixels no new direction (the last one is kept once).
  rig.frame({{Down, 380, 400}});
  rig.frame({{Move, 319, 400}});
  EXPECT_EQ(rig.sd().analog_key_dir_flg, 0) << "old_key was cleared by the held direction";
  rig.frame({{Move, 300, 480}});
  EXPECT_EQ(rig.sd().analog_key_dir_flg, 0x8);
  rig.frame({{Move, 320, 400}});
  EXPECT_EQ(rig.sd().analog_key_dir_flg, 0x40) << "20 pixels is outside the dead zone";
  rig.frame({{Up, 320, 400}});
  rig.frame();
  // A tall pad: farther from the centre than the pad is wide gives no direction.
  rig.buttons = {{49, 250, 200, 100, 400, OnScreenButtons::KEY_ON_PROC_ANA}};
  rig.frame();
  // 160 pixels below the centre (300, 400): inside the rectangle, which reaches down to y 600, but
  // farther than the pad's width of 100.
  rig.frame({{Down, 300, 560}});
  EXPECT_EQ(rig.sd().analog_key_dir_flg, 0);
  EXPECT_EQ(rig.sd().analog_key_dir_idx_old, -1);
  rig.frame({{Move, 300, 480}});
  EXPECT_EQ(rig.sd().analog_key_dir_flg, 0x8);
}

TEST(ButtonPadLanguage, EnglishDeadZoneIs21) {
  InputRig r("en");
  ASSERT_FALSE(r.t.g().japan);
  r.buttons = {{49, 200, 300, 200, 200, OnScreenButtons::KEY_ON_PROC_ANA}};
  r.frame();
  r.frame({{Down, 321, 400}});
  EXPECT_EQ(r.sd().analog_key_dir_flg, 0);
  r.frame({{Up, 321, 400}});
  r.frame();
  // 22 pixels from the centre, one more than the press above, which was on the last pixel of the
  // dead zone.
  r.frame({{Down, 322, 400}});
  EXPECT_EQ(r.sd().analog_key_dir_flg, 0x40);
}

TEST_F(ButtonPad, SlidingOntoThePadPressesIt) {
  rig.frame({{Down, 600, 400}});  // empty space
  EXPECT_EQ(rig.gl().joy, 0);
  rig.frame({{Move, 300, 330}});
  EXPECT_EQ(rig.gl().joy, kMove | 0x1);
  EXPECT_EQ(rig.dev().sys_buton_old_posi[0][2], 49);
}

TEST(ButtonPadClip, ClippedPadUsesTheUnclippedCentre) {
  InputRig r;
  // Requested at x -50: centre x 50 although the hit rectangle starts at 0.
  r.buttons = {{49, -50, 300, 200, 200, OnScreenButtons::KEY_ON_PROC_ANA}};
  r.frame();
  EXPECT_EQ(r.dev().sys_button_key[49][0], 0);
  // 30 pixels straight above the true centre (50, 400). Measured from the middle of the clipped
  // rectangle, x 75, the same finger would lie up and left and give a diagonal.
  r.frame({{Down, 50, 370}});
  EXPECT_EQ(r.sd().analog_key_dir_flg, 0x1);
}

// ---- analog areas and hit growth --------------------------------------------------

TEST(Buttons, AnalogAreaRecordsTheFinger) {
  InputRig r;
  r.buttons = {{51, 0, 0, 400, 300}};
  r.frame();
  r.frame({{Down, 50, 60}});
  r.frame({{Move, 70, 90}});
  // Slot 51 writes to index 1 of the gauge arrays, and the values follow the move rather than the
  // first touch.
  EXPECT_EQ(r.sd().analog_gage_x_w[1], 70);
  EXPECT_EQ(r.sd().analog_gage_y_w[1], 90);
  EXPECT_EQ(r.gl().joy, int64_t{1} << 51);
  r.buttons.clear();
  r.frame();  // released: the area's position is cleared
  EXPECT_EQ(r.sd().analog_gage_x_w[1], 0);
  EXPECT_EQ(r.sd().analog_gage_y_w[1], 0);
}

TEST(Buttons, NumberedButtonsGrowIntoFreeSpaceOnly) {
  InputRig r;
  Device& d = r.dev();
  d.sys_key_req_num_tag(0, 1);
  d.sys_key_req(14, 100, 100, 50, 50, 1, 2);
  d.sys_key_req_num_tag(1, 1);
  d.sys_key_req(15, 160, 100, 50, 50, 1, 2);
  d.sys_key_req(16, 400, 400, 50, 50, 1, 2);  // no select number: left alone
  // Each free side grows by 15: slot 14 starts at 100 - 15 = 85 and is 50 + 30 = 80 high, and slot
  // 15 ends at 210 + 15 = 225. The gap between them is only 10 pixels, so both can't have the full
  // growth there.
  d.sys_key_resize();
  const auto& a = d.sys_button_key[14];
  const auto& b = d.sys_button_key[15];
  EXPECT_EQ(a[0], 85);
  EXPECT_EQ(a[1], 85);
  EXPECT_EQ(a[3], 80);
  EXPECT_LE(a[0] + a[2], b[0]) << "never into each other";
  EXPECT_EQ(b[0] + b[2], 225);
  EXPECT_EQ(d.sys_button_key[16][2], 50);
  EXPECT_EQ(d.sys_button_key[14][6], 50) << "the requested rectangle stays";
}

// ---- drag areas -------------------------------------------------------------------

TEST(DragAreas, RegisteredPerFrame) {
  InputRig r;
  Device& d = r.dev();
  d.drag_area_set_sub(1, 10, 20, 300, 400, 15, 25, 290, 390, 1, 2, 30, 4, 60, 70, 5, 6);
  EXPECT_EQ(d.drag_set_flg[1], 1);
  EXPECT_EQ(d.drag_area_x[1], 10 + r.t.g().core.screen_ofx);
  EXPECT_EQ(d.drag_area_ht2[1], 390);
  EXPECT_EQ(d.drag_key_area_max[1], 30);
  // The wait and the index get values other than their reset values, 5 and -1, so the checks below
  // can tell a kept area from a reset one.
  d.drag_ctrl_wait_set(1, 0);
  d.drag_idx[1] = 7;

  // Registered again during the next frame: kept.
  d.drag_area_reset();
  d.drag_area_set_sub(1, 10, 20, 300, 400, 15, 25, 290, 390, 1, 2, 30, 4, 60, 70, 5, 6);
  d.drag_area_clr();
  EXPECT_EQ(d.drag_set_flg[1], 1);
  EXPECT_EQ(d.drag_idx[1], 7);

  // Not registered again: dropped and reset.
  d.drag_area_reset();
  // Nothing was registered between the reset and this call, which is what drops the area.
  d.drag_area_clr();
  EXPECT_EQ(d.drag_set_flg[1], 0);
  EXPECT_EQ(d.drag_idx[1], -1);
  EXPECT_EQ(d.drag_wait[1], 5);
  EXPECT_EQ(d.drag_key_area_max[1], 0);
}

TEST(DragAreas, BadIdDoesNothing) {
  InputRig r;
  Device& d = r.dev();
  // Whole arrays are compared, so a write that lands on a valid neighbour is caught as well.
  const auto flags = d.drag_set_flg;
  const auto waits = d.drag_wait;
  d.drag_area_set_sub(3, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  d.drag_area_set_sub(-1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  d.drag_ctrl_wait_set(3, 9);
  EXPECT_EQ(d.drag_set_flg, flags);
  EXPECT_EQ(d.drag_wait, waits);
}

// ---- tap-key lookups --------------------------------------------------------------

TEST(KeyTables, TapKeyLookups) {
  InputRig r;
  const Device& d = r.dev();
  EXPECT_EQ(d.get_sc_key_idx(0), -1);
  // With several tap keys down the lowest counts, as a position from key 14: bit 14 gives 0. Bits
  // 13 and 46 below lie just outside the range of 14 to 45.
  EXPECT_EQ(d.get_sc_key_idx((int64_t{1} << 14) | (int64_t{1} << 20)), 0);
  EXPECT_EQ(d.get_sc_key_idx(int64_t{1} << 13), -1);
  EXPECT_EQ(d.get_sc_key_idx(int64_t{1} << 46), -1);
  // Three keys from 20 are bits 20, 21 and 22, together 0x700000.
  EXPECT_EQ(d.tap_key_get(20, 3), 0x700000);
  EXPECT_EQ(d.tap_key_get(20, 0), 0);
  // The result is relative to the start of the run: 22 - 20 = 2. Key 26 is past the run's last
  // key, 24, and gives a negative result.
  EXPECT_EQ(d.get_tap_key_idx(int64_t{1} << 22, 20, 5), 2);
  EXPECT_LT(d.get_tap_key_idx(int64_t{1} << 26, 20, 5), 0);
  // A run reaching past the tap keys keeps the part inside them.
  EXPECT_EQ(d.tap_key_get(44, 4), (int64_t{1} << 44) | (int64_t{1} << 45));
  // A run starting below key 14 never reports a position it does not hold.
  EXPECT_EQ(d.get_tap_key_idx(kCancel, 0, 4), -1);
}
