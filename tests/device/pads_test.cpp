// Pad buttons, the stick's eight directions, the left trigger's latch and the
// pad cursor over a grid of numbered buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/core.h"
#include "device/device.h"
#include "support/test_game.h"

namespace {
using plat::Key;

constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80;

class PadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    in().set_pad_connected(true);
    in().begin_frame();
    for (auto& b : d().sys_button_key) {
      b.fill(0);
      b[0] = -1;
      b[12] = -1;
    }
    d().icade_btn_data_init();
    d().icade_joy_data_work_set();
  }
  plat::InputState& in() { return t.platform.input(); }
  Device& d() { return t.g().device; }
  GameLib& gl() { return t.gl(); }

  // A numbered button in slot s (also its key number) with select number num.
  void button(int s, int x, int y, int num, int tag = 1, int w = 60, int h = 40) {
    auto& b = d().sys_button_key[static_cast<size_t>(s)];
    b = {x, y, w, h, x, y, w, h, 0, 0, 0, s, num, tag, 2};
  }
  // One frame of the game step's pad work: the controller key check during
  // sampling, then the grid and the pad step after the key word.
  void frame() {
    gl().joy = gl().joyTrg = gl().joyNowTrg = gl().joyAdd = gl().joyAddTrg = 0;
    d().icade_key_event_chk();
    d().check_dim_key_get();
    d().dim_key_move_ctrl();
    in().begin_frame();
  }
  // Cell (c, r) of the grid as a slot.
  int cell(int c, int r) { return d().dim_cell(c, r); }
  TestGame t;
};

TEST_F(PadTest, StickSectorsAreCentredOnTheirDirections) {
  struct Case {
    float x, y;
    int64_t bits;
    const char* what;
  };
  const float c45 = std::sqrt(0.5f);
  const float pi = 3.14159265f;
  const Case cases[] = {
      {0, 1, kUp, "straight up"},
      {1, 0, kRight, "straight right"},
      {0, -1, kDown, "straight down"},
      {-1, 0, kLeft, "straight left"},
      {c45, c45, kUp | kRight, "exactly 45 degrees up-right"},
      {c45, -c45, kDown | kRight, "45 degrees down-right"},
      {-c45, c45, kUp | kLeft, "45 degrees up-left"},
      {-c45, -c45, kDown | kLeft, "45 degrees down-left"},
      {std::cos(20 * pi / 180), std::sin(20 * pi / 180), kRight, "20 degrees: still right"},
      {std::cos(70 * pi / 180), std::sin(70 * pi / 180), kUp, "70 degrees: up"},
      {std::cos(160 * pi / 180), std::sin(160 * pi / 180), kLeft, "160 degrees: left"},
  };
  for (const Case& c : cases) {
    in().set_axis("AndroidLeftStickX", c.x);
    in().set_axis("AndroidLeftStickY", c.y);
    d().dim_key_move_ctrl();
    EXPECT_EQ(d().real_ana_key, c.bits) << c.what;
  }
  // Inside the dead zone the D-pad is read instead.
  in().set_axis("AndroidLeftStickX", 0.05f);
  in().set_axis("AndroidLeftStickY", -0.05f);
  in().set_axis("AndroidDpadX", 1);
  d().dim_key_move_ctrl();
  EXPECT_EQ(d().real_ana_key, kRight);
  in().set_axis("AndroidDpadX", 0);
  d().dim_key_move_ctrl();
  EXPECT_EQ(d().real_ana_key, 0);
}

TEST_F(PadTest, LeftTriggerReportsOnePressPerPullAndItsRelease) {
  in().set_axis("AndroidLTButton", 1.0f);
  EXPECT_TRUE(d().Input_GetButtonDown(10));
  EXPECT_TRUE(d().Input_GetButtonDown(10)) << "asked twice in the same frame";
  EXPECT_NE(d().l2r2_flg & PadInput::L2_LATCH, 0);
  for (int f = 0; f < 3; ++f) {
    in().begin_frame();
    d().dim_key_move_ctrl();
    EXPECT_FALSE(d().Input_GetButtonDown(10)) << "held, frame " << f;
    EXPECT_TRUE(d().Input_GetButton(10));
    EXPECT_FALSE(d().Input_GetButtonUp(10));
  }
  in().begin_frame();
  in().set_axis("AndroidLTButton", 0.1f);
  d().dim_key_move_ctrl();
  EXPECT_TRUE(d().Input_GetButtonUp(10));
  EXPECT_EQ(d().l2r2_flg & PadInput::L2_LATCH, 0);
  in().begin_frame();
  in().set_axis("AndroidLTButton", 0.2f);  // the threshold
  EXPECT_FALSE(d().Input_GetButtonUp(10));
  EXPECT_TRUE(d().Input_GetButtonDown(10));
  in().begin_frame();
  in().set_axis("AndroidLTButton", 0.19f);
  EXPECT_FALSE(d().Input_GetButton(10));
  EXPECT_FALSE(d().Input_GetButton(11)) << "the right trigger is never read";
}

TEST_F(PadTest, ButtonsReadThePadOrTheKeyboardAndGoQuietAfterAPadDecide) {
  in().set_button("AndroidAButton", true);
  EXPECT_TRUE(d().Input_GetButtonDown(4));
  EXPECT_EQ(d().GetPlatformPrefix(), "Android");
  d().sys_key_clr_time = 2;
  EXPECT_FALSE(d().Input_GetButton(4));
  EXPECT_FALSE(d().Input_GetButtonDown(4));
  EXPECT_TRUE(d().Input_GetButtonUp(4));
  EXPECT_TRUE(d().Input_GetButtonUp(0)) << "every button reads released";
  d().dim_key_move_ctrl();
  d().dim_key_move_ctrl();
  EXPECT_TRUE(d().Input_GetButton(4)) << "after two pad steps";

  // Without a pad the keyboard keys of the table answer.
  in().set_pad_connected(false);
  EXPECT_EQ(d().GetPlatformPrefix(), "");
  EXPECT_FALSE(d().Input_GetButton(4));
  in().set_key(Key::A, true);
  in().set_key(Key::Right, true);
  EXPECT_TRUE(d().Input_GetButton(4));
  EXPECT_TRUE(d().Input_GetButton(2));
  EXPECT_FALSE(d().Input_GetButton(13)) << "no such button";
  EXPECT_FALSE(d().Input_GetButton(-1));
  EXPECT_EQ(d().get_ana_key_x(), 0.f);
}

// Buttons of two rows of four and two, and a decide button below; a soft
// key and a released slot with a stale number are no cursor stops.
class PadGridTest : public PadTest {
 protected:
  void SetUp() override {
    PadTest::SetUp();
    for (int i = 0; i < 4; ++i) button(14 + i, 100 + 100 * i, 100, i);
    button(18, 100, 200, 4);
    button(19, 200, 200, 5);
    button(10, 500, 300, 6);
    button(8, 600, 300, 7);  // soft key 1: not navigable
    button(20, 300, 200, 9);
    d().sys_button_key[20][0] = -1;  // released: gone from the screen
    d().check_dim_key_get();
  }
};

TEST_F(PadGridTest, GridRowsFollowTheButtonsReadingOrder) {
  EXPECT_EQ(d().check_key_dim_y_max, 3);
  EXPECT_EQ(d().check_key_dim_x_max, 4);
  const int expect[3][4] = {{14, 15, 16, 17}, {18, 19, -1, -1}, {10, -1, -1, -1}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(cell(c, r), expect[r][c]) << c << "," << r;
  EXPECT_EQ(cell(4, 0), -1);
  EXPECT_EQ(cell(0, 3), -1);
  EXPECT_EQ(cell(10, 0), -1) << "off the grid";
  EXPECT_EQ(cell(-1, 0), -1);
}

TEST_F(PadGridTest, CursorStepsWrapAndSelectTheButton) {
  struct Case {
    int from_c, from_r, dx, dy, to_c, to_r;
  };
  const Case cases[] = {
      {0, 0, -1, 0, 3, 0},  // left from column 0: the row's last button
      {3, 0, 1, 0, 0, 0},   // right from the last: column 0
      {3, 0, 0, 1, 1, 1},   // down into a shorter row: the nearest button to the left
      {0, 2, 0, 1, 0, 0},   // down from the last row: row 0
      {0, 0, 0, -1, 0, 2},  // up from row 0: the last row
      {1, 1, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    d().check_dim_key_csr_x = c.from_c;
    d().check_dim_key_csr_y = c.from_r;
    d().dim_key_flg = 1;
    d().dim_key_csr_move(c.dx, c.dy);
    EXPECT_EQ(d().check_dim_key_csr_x, c.to_c) << c.from_c << "," << c.from_r << " by " << c.dx << "," << c.dy;
    EXPECT_EQ(d().check_dim_key_csr_y, c.to_r);
    EXPECT_EQ(gl().selNum, d().sys_button_key[static_cast<size_t>(cell(c.to_c, c.to_r))][12]);
  }
}

TEST_F(PadGridTest, SidewaysWrapsTurnPagesWhenTheScreenAsks) {
  // Tag 14: a wrap to the left is a left trigger, tag 13 a right one.
  d().tag_typ_flg = 1 << 14;
  d().dim_key_csr_move(-1, 0);
  EXPECT_EQ(gl().joyTrg & kLeft, kLeft);
  EXPECT_EQ(d().icade_page_over, 1);
  EXPECT_EQ(d().check_dim_key_csr_x, 3);
  // A step down into the shorter row slides left but turns no page.
  gl().joyTrg = 0;
  d().icade_page_over = 0;
  d().dim_key_csr_move(0, 1);
  EXPECT_EQ(d().check_dim_key_csr_x, 1);
  EXPECT_EQ(gl().joyTrg, 0);
  EXPECT_EQ(d().icade_page_over, 0);
  d().tag_typ_flg = 1 << 13;
  d().check_dim_key_csr_y = 0;
  d().check_dim_key_csr_x = 3;
  d().dim_key_csr_move(1, 0);
  EXPECT_EQ(gl().joyTrg & kRight, kRight);
}

TEST_F(PadGridTest, JumpsToASelectNumberOnceTheGridHasButtons) {
  d().check_dem_key_csr_pos_set(5, -1);
  d().check_dim_key_get();
  EXPECT_EQ(d().check_dim_key_csr_x, 1);
  EXPECT_EQ(d().check_dim_key_csr_y, 1);
  EXPECT_EQ(d().check_dim_key_csr_num, -1);

  d().check_dem_key_csr_pos_set(6, 2);  // after two frames
  d().check_dim_key_get();
  EXPECT_EQ(d().check_dim_key_csr_y, 1);
  d().check_dim_key_get();
  EXPECT_EQ(d().check_dim_key_csr_y, 2);

  d().check_dem_key_csr_pos_set(42, -1);  // no such number: home
  d().check_dim_key_get();
  EXPECT_EQ(d().check_dim_key_csr_x, 0);
  EXPECT_EQ(d().check_dim_key_csr_y, 0);
}

TEST_F(PadTest, TheGridHoldsTenRowsOfTenButtons) {
  for (int i = 0; i < 12; ++i) button(14 + i, 10 + 70 * i, 50, i);                 // one row of twelve
  for (int r = 0; r < 11; ++r) button(26 + r, 10, 100 + 40 * r, 100 + r, 1, 30, 20);  // eleven more rows
  d().check_dim_key_get();
  EXPECT_EQ(d().check_key_dim_x_max, 10);
  EXPECT_EQ(d().check_key_dim_y_max, 10);
  EXPECT_EQ(cell(9, 0), 23);
  EXPECT_EQ(cell(0, 9), 34);
}

TEST_F(PadTest, AHeldDpadDirectionStepsAtOnceAfterEightFramesThenEveryFour) {
  for (int i = 0; i < 10; ++i) button(14 + i, 10 + 70 * i, 50, i);
  frame();  // the controller key check starts working
  in().set_axis("AndroidDpadX", 1);
  std::vector<int> steps;
  int last = d().check_dim_key_csr_x;
  for (int f = 0; f < 20; ++f) {
    frame();
    if (d().check_dim_key_csr_x != last) steps.push_back(f);
    last = d().check_dim_key_csr_x;
  }
  // The direction reaches the controller check one frame after it was read.
  EXPECT_EQ(steps, (std::vector<int>{1, 9, 13, 17}));
  in().set_axis("AndroidDpadX", 0);
  frame();
  frame();
  EXPECT_FALSE(d().icade_button_selected[1]);
  EXPECT_EQ(d().sys_key_flg, 0);
}

TEST_F(PadTest, TheFirstDecideAfterTouchOnlySwitchesPadModeOn) {
  d().icade_btn_on_cnt = 0;  // the last touch was long ago
  frame();
  auto press_a = [&] {
    in().set_button("AndroidAButton", true);
    frame();
    const int64_t trg = gl().joyTrg;
    in().set_button("AndroidAButton", false);
    frame();
    frame();
    return trg;
  };
  EXPECT_EQ(press_a() & 0x400, 0);
  EXPECT_EQ(d().icade_btn_on_cnt, 99999);
  EXPECT_EQ(press_a() & 0x400, 0x400);
  // A touch ends pad mode two frames later.
  d().icade_btn_on_cnt = 2;
  frame();
  frame();
  EXPECT_EQ(d().icade_btn_on_cnt, 0);
}

TEST_F(PadTest, ADecideOnTheCursorPressesTheButtonUnderIt) {
  button(14, 100, 100, 0);
  button(15, 200, 100, 1);
  d().icade_btn_on_cnt = 99999;
  frame();
  d().check_dim_key_csr_x = 1;
  d().dim_key_flg = 1;
  in().set_button("AndroidAButton", true);
  frame();
  EXPECT_NE(gl().joyTrg & (int64_t{1} << 15), 0) << "tap key 1, under the cursor";
  EXPECT_EQ(gl().joyTrg & (int64_t{1} << 14), 0);
  EXPECT_EQ(d().sys_key_clr_time, 2);
}

TEST_F(PadTest, CancelButtonAsksForTheBackKey) {
  gl().menu_return = {1, 0};
  t.g().core.backKeyTrg = 0;
  frame();
  in().set_button("AndroidBButton", true);  // cancel in the default map
  frame();
  EXPECT_EQ(t.g().core.backKeyTrg, 0x100);
  EXPECT_EQ(d().menu_ok_wait, 2);
}

TEST_F(PadTest, HeldDecideRepeatsAtOnceAfterSixFramesThenEveryFive) {
  in().set_button("AndroidAButton", true);
  std::vector<int> beats;
  for (int f = 0; f < 17; ++f) {
    d().dim_key_move_ctrl();
    if (gl().joyCntPad == 0x400) beats.push_back(f);
    EXPECT_EQ(gl().joyPad, 0x400);
    in().begin_frame();
  }
  EXPECT_EQ(beats, (std::vector<int>{0, 6, 11, 16}));
}

TEST_F(PadTest, KeyCodesOfTheControllerLetters) {
  in().set_pad_connected(false);
  in().set_key(Key::U, true);  // code 6
  in().set_key(Key::Return, true);
  EXPECT_TRUE(d().key_code_event_down_chk(6));
  EXPECT_TRUE(d().key_code_event_now_chk(6));
  EXPECT_TRUE(d().key_code_event_down_chk(34));
  EXPECT_FALSE(d().key_code_event_down_chk(12)) << "codes 12..15 never fire";
  in().begin_frame();
  in().set_key(Key::U, false);
  EXPECT_TRUE(d().key_code_event_up_chk(6));
  EXPECT_FALSE(d().key_code_event_now_chk(6));
  EXPECT_FALSE(d().key_code_event_down_chk(99));
}

}  // namespace

// The action key (bit 26) of the keyboard and the pad: only in frames after
// the field HUD asked for it, from Space, from the free logical button 6
// while the map gives it no function, and from the pad's X button while its
// own function (soft key 2, on request) is not asked for.
TEST_F(PadTest, TheActionKeyComesFromSpaceXAndTheFreeButtonWhenAskedFor) {
  constexpr int64_t kAction = int64_t{1} << 26, kSoft2 = 0x200;
  struct Case {
    const char* what;
    bool asked, space, pad_x, button6, x_function_asked;
    int8_t function6;  // the button of function 6 in the map
    int64_t expect;
  };
  const Case cases[] = {
      {"Space held", true, true, false, false, false, 5, kAction},
      {"Space held, not asked for", false, true, false, false, false, 5, 0},
      {"pad X, its function idle", true, false, true, false, false, 5, kAction},
      {"pad X, its function asked for", true, false, true, false, true, 5, kSoft2},
      {"pad X, not asked for", false, false, true, false, false, 5, 0},
      {"free button 6", true, false, false, true, false, 5, kAction},
      {"button 6 given function 6", true, false, false, true, false, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gl().sys_save[sys::kPadButtons + 6] = c.function6;
    d().icade_joy_data_work_set();
    in().set_key(Key::Space, c.space);
    in().set_button("AndroidXButton", c.pad_x);
    frame();  // the press
    d().icade_button_selected[6] = c.button6;
    d().act_key_req = c.asked ? 1 : 0;
    if (c.x_function_asked) d().icase_joy_act_req(105, 0);
    gl().joy = 0;
    d().dim_key_move_ctrl();
    EXPECT_EQ(gl().joy & (kAction | kSoft2), c.expect);
    EXPECT_EQ(d().act_key_req, 0) << "the request is used up";
    in().set_key(Key::Space, false);
    in().set_button("AndroidXButton", false);
    d().icade_button_selected[6] = false;
    frame();
  }
}
