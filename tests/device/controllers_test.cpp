// The twelve logical pad buttons: the key-code table, the pad map in the
// system record, missed releases, reassignment, and the tilt facility.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "support/test_game.h"

namespace {
using plat::Key;

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    in().begin_frame();
    d().icade_btn_data_init();
    d().icade_joy_data_work_set();
  }
  plat::InputState& in() { return t.platform.input(); }
  Device& d() { return t.g().device; }
  GameLib& gl() { return t.gl(); }
  // Key bits of button b held alone (and whether it asks for Back or Menu).
  int64_t held_alone(int b, int32_t* escape = nullptr, int32_t* menu = nullptr) {
    d().icade_button_selected.fill(false);
    d().icade_button_selected[static_cast<size_t>(b)] = true;
    const int64_t bits = d().icade_joy_data_get(12);
    if (escape) *escape = d().code_escape_on;
    if (menu) *menu = d().code_menu_on;
    d().icade_button_selected.fill(false);
    return bits;
  }
  void frame() {
    d().icade_key_event_chk();
    d().check_dim_key_get();
    d().dim_key_move_ctrl();
    in().begin_frame();
  }
  TestGame t;
};

TEST_F(ControllerTest, TheDefaultMapGivesEachButtonItsFunction) {
  struct Case {
    int button;
    int64_t bits;
    int escape, menu;
    const char* what;
  };
  const Case cases[] = {
      {0, 0x1, 0, 0, "up"},          {1, 0x40, 0, 0, "right"},     {2, 0x8, 0, 0, "down"},
      {3, 0x80, 0, 0, "left"},       {9, 0x400, 0, 0, "decide"},   {11, 0, 1, 0, "cancel"},
      {4, 0, 0, 1, "menu"},          {8, 0, 0, 0, "soft key 2, not requested"},
      {6, 0, 0, 0, "no function"},
  };
  for (const Case& c : cases) {
    int32_t esc = -1, menu = -1;
    EXPECT_EQ(held_alone(c.button, &esc, &menu), c.bits) << c.what;
    EXPECT_EQ(esc, c.escape) << c.what;
    EXPECT_EQ(menu, c.menu) << c.what;
  }
  // The on-request functions give the value a screen asks for this frame.
  d().icase_joy_act_req_set(8, 0);
  EXPECT_EQ(held_alone(8), 0x200);
  d().icase_joy_act_req(106, 1);  // byte 106 holds button 10: tap key 2 or 13
  EXPECT_EQ(held_alone(10), 0x8000000);
  d().icase_joy_act_req_set(7, 0);
  EXPECT_EQ(held_alone(7), 0x4000);
  d().icase_joy_act_req_set(9, 1);  // decide is not on request
  EXPECT_EQ(held_alone(9), 0x400);
  d().icase_joy_act_clr();
  EXPECT_EQ(held_alone(8), 0);

  // Another map: button 4 decides, and the button it replaced does nothing.
  gl().sys_save[102] = 4;
  gl().sys_save[104] = 9;
  d().icade_joy_data_work_set();
  EXPECT_EQ(held_alone(4), 0x400);
  int32_t menu = 0;
  EXPECT_EQ(held_alone(9, nullptr, &menu), 0);
  EXPECT_EQ(menu, 1);
}

TEST_F(ControllerTest, MapCheckAndTableLookups) {
  EXPECT_FALSE(d().icade_btn_data_init_chk());
  gl().sys_save[105] = 0;
  EXPECT_TRUE(d().icade_btn_data_init_chk());
  d().icade_btn_data_init();
  const std::array<int8_t, 7> defaults{9, 11, 4, 8, 10, 7, 5};
  for (int j = 0; j < 7; ++j) EXPECT_EQ(gl().sys_save[static_cast<size_t>(102 + j)], defaults[static_cast<size_t>(j)]);
  EXPECT_EQ(d().icade_key_code_tbl_idx_get(28), 32);
  EXPECT_EQ(d().icade_key_code_tbl_idx_get(34), -1);
  EXPECT_EQ(d().icade_key_code_idx_get(32), 9);
  EXPECT_EQ(d().icade_key_code_idx_get(45), -1);
  EXPECT_EQ(d().icade_key_code_idx_get(-1), -1);
}

TEST_F(ControllerTest, OnlyTheFirstEventOfAFrameIsApplied) {
  frame();  // the key check becomes active
  in().set_key(Key::Y, true);  // cabinet button 4 down
  in().set_key(Key::H, true);  // cabinet button 5 down, same frame
  frame();
  EXPECT_TRUE(d().icade_button_selected[4]);
  EXPECT_FALSE(d().icade_button_selected[5]) << "the second event of the frame is lost";
  EXPECT_EQ(d().icade_btn_num, 4);
  in().set_key(Key::Y, false);
  in().set_key(Key::T, true);  // cabinet button 4 up
  frame();
  EXPECT_FALSE(d().icade_button_selected[4]);
}

// Leaving the keypad set-up with "Use iCade" OFF switches keypad input off,
// and the key check of the next frames must not switch it back on.
TEST_F(ControllerTest, LeavingTheKeypadSetUpWithOffStaysOff) {
  frame();  // the first run turns the keypad on
  ASSERT_TRUE(d().icade_active);
  t.g().menu.icade_config_init(gl());
  gl().sys_save[sys::kPadInUse] = 0;
  gl().joyTrg = 0x100;  // back
  t.g().menu.icade_config_ctrl(gl());
  ASSERT_FALSE(d().icade_active);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_FALSE(d().icade_active);
  in().set_key(Key::Y, true);  // cabinet button 4 down
  frame();
  EXPECT_FALSE(d().icade_button_selected[4]) << "a keypad switched off applies no event";
}

TEST_F(ControllerTest, AMissedPadReleaseIsRepairedWithoutAnEvent) {
  in().set_pad_connected(true);
  frame();
  in().set_button("AndroidXButton", true);  // byte 105: button 8
  frame();
  EXPECT_TRUE(d().icade_button_selected[8]);
  EXPECT_EQ(d().icade_button_type[8], 1 << 1) << "held by the pad";
  // Released in frames the game did not sample.
  in().set_button("AndroidXButton", false);
  in().begin_frame();
  in().begin_frame();
  frame();
  EXPECT_FALSE(d().icade_button_selected[8]);
  EXPECT_EQ(d().icade_button_type[8], 0);
}

TEST_F(ControllerTest, AssigningATakenButtonSwapsTheTwoAndSavesTheRecord) {
  const std::vector<int> counts{8, 8, 8}, bytes{102, 103, 0}, kinds{1, 1, 0};
  PadInput& p = d();
  p.icade_opt_chg_btn = 11;  // pressed on a button of row 0 (decide), 11 is cancel's
  p.icade_opt_chg_num = 3;
  d().icade_opt_chk(counts, bytes, kinds);
  EXPECT_EQ(gl().sys_save[102], 11);
  EXPECT_EQ(gl().sys_save[103], 9);
  std::array<int8_t, 256> saved{};
  ASSERT_EQ(d().getRecord(0, saved, 256), 256);
  EXPECT_EQ(saved[102], 11);
  EXPECT_EQ(saved[103], 9);
  EXPECT_EQ(held_alone(11), 0x400) << "the map was rebuilt";

  // The same button again changes nothing.
  gl().sys_save[103] = 5;
  d().icade_opt_chk(counts, bytes, kinds);
  EXPECT_EQ(gl().sys_save[103], 5);
}

TEST_F(ControllerTest, OptionRowsDoNotWrapSideways) {
  PadInput& p = d();
  for (auto& b : d().sys_button_key) {
    b.fill(0);
    b[0] = -1;
    b[12] = -1;
  }
  for (int i = 0; i < 3; ++i) {
    auto& b = d().sys_button_key[static_cast<size_t>(14 + i)];
    b = {100 + 100 * i, 100, 60, 40, 100 + 100 * i, 100, 60, 40, 0, 0, 0, 14 + i, i, 1, 2};
  }
  p.check_dim_key_get();
  const std::vector<int> counts{3}, bytes{40}, kinds{};
  gl().sys_save[40] = 1;
  // Left from column 0 wrapped onto the last value: back to column 0.
  p.check_dim_key_csr_x = 2;
  p.icade_btn_num_trg = 3;
  d().icade_opt_chk(counts, bytes, kinds);
  EXPECT_EQ(p.check_dim_key_csr_x, 0);
  EXPECT_EQ(p.icade_btn_num_trg, -1);
  // A vertical step lands on the row's setting.
  p.icade_btn_num_trg = 2;
  d().icade_opt_chk(counts, bytes, kinds);
  EXPECT_EQ(p.check_dim_key_csr_x, 1);
  EXPECT_EQ(gl().selNum, 1);
}

TEST_F(ControllerTest, PadCursorFlagFollowsPadMode) {
  d().xplay_ctrl_init();
  EXPECT_EQ(d().xplay_flg, 0);
  d().icade_btn_on_cnt = 5;
  d().xplay_ctrl();
  EXPECT_EQ(gl().sys_save[31], 1);
  d().icade_btn_on_cnt = 0;
  d().xplay_ctrl();
  EXPECT_EQ(gl().sys_save[31], 0);
}

// ---- tilt ----------------------------------------------------------------------------------

class TiltTest : public ControllerTest {};

TEST_F(TiltTest, OffItOnlyClearsTheTiltKey) {
  d().sys_katamuki_init(0, 9);
  in().set_acceleration({0.5f, 0, -1}, true);
  d()._katamuki_key_work._katamuki_key = 0x40;
  d().sys_katamui_sensor_ctrl();
  EXPECT_EQ(d()._katamuki_key_work._katamuki_key, 0);
  EXPECT_EQ(d()._sys_katamuki.x, TiltSensor::NO_SAMPLE);
  EXPECT_EQ(d()._sys_katamuki.init_wait, 10);
}

TEST_F(TiltTest, CalibratesForTenFramesThenReportsTiltBeyondTheDeadZones) {
  d().sys_katamuki_init(0, 9);
  d().sensor_data_in = 1;
  in().set_acceleration({0, 0, -1}, true);  // lying flat
  for (int f = 0; f < 10; ++f) {
    d().sys_katamui_sensor_ctrl();
    EXPECT_EQ(d()._katamuki_key_work._katamuki_key, 0) << "calibrating, frame " << f;
  }
  // A zero left-right dead zone always passes; up and down need 9 degrees.
  d().sys_katamui_sensor_ctrl();
  EXPECT_EQ(d()._katamuki_key_work._katamuki_key, 0x40);
  in().set_acceleration({0, 0.2f, -1}, true);  // tipped by about 12 degrees
  d().sys_katamui_sensor_ctrl();
  EXPECT_EQ(d()._katamuki_key_work._katamuki_key, 0x1 | 0x40);
  EXPECT_EQ(d()._katamuki_key_work._katamuki_power_up_down, 12);
  in().set_acceleration({0, -0.2f, -1}, true);
  d().sys_katamui_sensor_ctrl();
  EXPECT_EQ(d()._katamuki_key_work._katamuki_key & 0x9, 0x8);
}

TEST(TiltAngles, ShortestTurnsAndConversions) {
  const int turns[][3] = {{10, 20, 10}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180}, {90, 89, -1}};
  for (const auto& c : turns) {
    EXPECT_EQ(TiltSensor::deg_ofs_calc(c[0], c[1]), c[2]) << c[0] << " -> " << c[1];
    EXPECT_EQ(TiltSensor::abs_deg_ofs_calc(c[0], c[1]), std::abs(c[2]));
  }
  TiltSensor::Angles a{};
  KATAMUKI flat;
  flat.x = 0;
  flat.y = 0;
  flat.z = -1;
  TiltSensor::sys_katamuki_deg_calc(flat, a);
  EXPECT_EQ(a, (TiltSensor::Angles{180, 0, 90}));
  EXPECT_TRUE(TiltSensor::chk_sensor_deg(0, 0, 50));
  EXPECT_FALSE(TiltSensor::chk_sensor_deg(180, 0, 50));
}

}  // namespace
