// The field HUD: the fade of the upper buttons scaled by the opacity
// setting, the fade restart, the keys each button requests and the
// action-button type.
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "menu_input_fixture.h"

namespace {

using K = KeyWord;

class FieldHudTest : public MenuInputTest {
 protected:
  void SetUp() override {
    MenuInputTest::SetUp();
    gl().gamPha = pha::kWorldMap;  // a phase over the field that is not the field itself
    t.g().shared_data.key_spr_not_draw = 0;
    t.g().shared_data.sys_window_flg = 0;
    gl().scr_hensu[hensu::kFieldMap] = 1;
    gl().sys_save[44] = 100;
    gl().sys_save[29] = 1;
    gl().fs().heal_auto_pha = 0;
  }
  // The touch keys requested since the slots were last freed, as key bits.
  int64_t keys() {
    int64_t k = 0;
    for (int key = 0; key < 59; ++key)
      if (d().sys_button_key[static_cast<size_t>(key)][0] != -1) k |= int64_t{1} << key;
    return k;
  }
  void draw() {
    d().sys_key_buff_work_clear();
    t.g().shared_data.sys_window_flg = 0;
    m().cock_waku_draw(gl(), 0);
  }
};

TEST_F(FieldHudTest, FadesWhileWalkingAndComesBackAtRest) {
  gl().cock_draw_alpha = 100;
  gl().cock_half_wait = 0;  // the player just moved
  std::vector<int> seen;
  for (int i = 0; i < 8; ++i) {
    draw();
    seen.push_back(gl().cock_draw_alpha);
  }
  EXPECT_EQ(seen, (std::vector<int>{90, 80, 70, 60, 50, 40, 40, 40}));
  gl().cock_half_wait = 40;
  seen.clear();
  for (int i = 0; i < 7; ++i) {
    draw();
    seen.push_back(gl().cock_draw_alpha);
  }
  EXPECT_EQ(seen, (std::vector<int>{50, 60, 70, 80, 90, 100, 100}));
}

TEST_F(FieldHudTest, OpacitySettingScalesTheFadeButNotTheWorldMap) {
  gl().sys_save[44] = 10;
  gl().cock_draw_alpha = 40;
  gl().cock_half_wait = 0;
  EXPECT_EQ(m().cock_hud_alpha_step(gl()), 4);
  gl().cock_half_wait = 40;
  gl().cock_draw_alpha = 100;
  EXPECT_EQ(m().cock_hud_alpha_step(gl()), 10);
  gl().scr_hensu[hensu::kFieldMap] = 0;
  gl().cock_draw_alpha = 40;
  EXPECT_EQ(m().cock_hud_alpha_step(gl()), 100);
  EXPECT_EQ(gl().cock_draw_alpha, 40) << "no step on the world map";
}

TEST_F(FieldHudTest, FadeRestartKeepsTheOpacityWhileThePadIsPushed) {
  gl().cock_draw_alpha = 50;
  gl().cock_half_wait = 12;
  t.g().shared_data.key_deg = 90;
  m().cock_half_wait_init(gl());
  EXPECT_EQ(gl().cock_half_wait, 0);
  EXPECT_EQ(gl().cock_draw_alpha, 50);
  t.g().shared_data.key_deg = -1;
  m().cock_half_wait_init(gl());
  EXPECT_EQ(gl().cock_half_wait, 40);
  EXPECT_EQ(gl().cock_draw_alpha, 100);
  // A direction held on an external keypad counts as a pushed pad; its
  // other buttons do not.
  for (const auto& [button, walking] : {std::pair{2, true}, std::pair{5, false}}) {
    t.g().device.icade_button_selected.fill(false);
    t.g().device.icade_button_selected[static_cast<size_t>(button)] = true;
    gl().cock_draw_alpha = 50;
    gl().cock_half_wait = 12;
    m().cock_half_wait_init(gl());
    EXPECT_EQ(gl().cock_half_wait, walking ? 0 : 40) << "button " << button;
    EXPECT_EQ(gl().cock_draw_alpha, walking ? 50 : 100) << "button " << button;
  }
  t.g().device.icade_button_selected.fill(false);
}

TEST_F(FieldHudTest, UpperButtonsAndSoftKeysRequestTheirKeys) {
  gl().sys_save[55] = 1;
  gl().c_menu_return[0] = 2;  // menu
  gl().c_menu_return[1] = 6;  // auto: an empty box
  gl().key_pad_chg_draw = 1;
  gl().pad_chg_wait = 0;
  draw();
  const int64_t k = keys();
  for (int key : {8, 9, 15, 16, 17, 18, 35}) EXPECT_NE(k & (int64_t{1} << key), 0) << "key " << key;

  gl().scr_hensu[hensu::kRetryState] = 1;  // a battle retry pending
  gl().pad_chg_wait = 3;
  gl().soft_key_ret_hide = 1;
  gl().c_menu_return[0] = 3;  // return
  draw();
  const int64_t k2 = keys();
  EXPECT_EQ(k2 & (int64_t{1} << 16), 0) << "the save shortcut cannot be pressed";
  EXPECT_EQ(k2 & (int64_t{1} << 35), 0) << "the pad-change button waits";
  EXPECT_EQ(k2 & (int64_t{1} << 8), 0) << "the hidden return button has no key";
  EXPECT_NE(k2 & (int64_t{1} << 9), 0);
}

TEST_F(FieldHudTest, ActionButtonTypeFollowsTheVehicle) {
  struct Case {
    int mode, vehicle, ship, want;
  } cases[] = {{0, 0, 0, 0}, {2, 0, 0, 1}, {2, 0, 2, 2}, {0, 0, 3, 6}, {0, 1, 1, 7}, {2, 5, 0, 1}, {0, 2, 1, 5}};
  for (const auto& c : cases) {
    gl().sys_save[28] = static_cast<int8_t>(c.mode);
    gl().sys_save[31] = 0;
    gl().scr_flg[flg::kVehicle] = static_cast<int16_t>(c.vehicle);
    gl().fs().ship_btn_ctrl_typ = c.ship;
    EXPECT_EQ(m().select_btn_typ_get(gl()), c.want) << c.mode << "/" << c.vehicle << "/" << c.ship;
  }
}

}  // namespace
