// The options and the pad's place over the title, reached as the player
// reaches them (the title's Options row, then "Movement key position"):
// the pages and their rows, the volume steps, the locked difficulty, the
// large pad kept on the screen, the tap and pad kinds remembered, the
// vibration, the square's limits, key moving, the opacity, Redo, Confirm
// and Back; the external keypad's set-up from the options' foot.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "support/screen_tour.h"
#include "tables/feature_tables.h"

namespace {

using O = OptionScreen;
using S = SettingScreen;

// The sign-in service's row, whose both values read "-------" in this
// build, is in neither list of rows; every other row keeps its order.
TEST(OptionRules, TheSignInRowIsLeftOut) {
  auto gl = std::make_unique<GameLib>();
  for (int cleared : {0, 1}) {
    gl->sys_save[sys::kGameCleared] = static_cast<int8_t>(cleared);
    const auto rows = O::rows(*gl);
    const auto all = FeatureTables::opt_dat_idx(cleared);
    EXPECT_EQ(rows.size() + 1, all.size());
    std::vector<int8_t> want;
    for (int8_t v : all)
      if (v != 26) want.push_back(v);
    EXPECT_EQ(std::vector<int8_t>(rows.begin(), rows.end()), want) << cleared;
  }
}

TEST(OptionRules, PagesStepsAndValues) {
  // 17 rows: the first page holds 3 (row 3 is never shown), the last one;
  // 18 rows (after a clear) leave two on the last page.
  EXPECT_EQ(O::page_rows(0, 17), 3);
  EXPECT_EQ(O::page_rows(4, 17), 4);
  EXPECT_EQ(O::page_rows(12, 17), 4);
  EXPECT_EQ(O::page_rows(16, 17), 1);
  EXPECT_EQ(O::page_rows(16, 18), 2);
  EXPECT_EQ(O::last_page(17), 16);
  EXPECT_EQ(O::last_page(16), 12);
  // Held left from 100: steps of 1, 2, 3, 4 give 99, 97, 94, 90; past 0 it stops at 0.
  int v = 100;
  std::vector<int> seen;
  for (int step = 1; step <= 4; ++step) seen.push_back(v = O::volume_step(v, step, true));
  EXPECT_EQ(seen, (std::vector<int>{99, 97, 94, 90}));
  EXPECT_EQ(O::volume_step(3, 5, true), 0);
  EXPECT_EQ(O::volume_step(0, 1, true), 100);    // left at 0 wraps to 100
  EXPECT_EQ(O::volume_step(100, 1, false), 0);   // right at 100 wraps to 0
  EXPECT_EQ(O::volume_step(97, 20, false), 100);
  for (auto [p, want] : {std::pair{-5, 0}, {0, 0}, {252, 49}, {253, 50}, {504, 100}, {600, 100}}) EXPECT_EQ(O::gauge_volume(p), want) << p;
  // Easy -> Tough -> Easy; the stored Normal gives Tough.
  EXPECT_EQ(O::next_value(O::kOptDifficulty, 0, 3), 2);
  EXPECT_EQ(O::next_value(O::kOptDifficulty, 2, 3), 0);
  EXPECT_EQ(O::next_value(O::kOptDifficulty, 1, 3), 2);
  EXPECT_EQ(O::next_value(O::kOptKeyMode, 3, 4), 0);
  EXPECT_EQ(O::next_value(O::kOptVibration, 0, 2), 1);
}

TEST(SettingRules, SquareLimitsAndOpacity) {
  struct Case {
    int x, y, w, want_x, want_y;
  };
  // Past the left edge the corner sits on it (x -14), past the right the
  // pad's right side on x 470 (426 - w); vertically within 170..610.
  for (const Case& c : {Case{-100, 0, 256, -14, 0}, Case{500, 0, 256, 170, 0}, Case{500, 0, 307, 119, -37},
                        Case{0, -300, 256, 0, -170}, Case{0, 400, 256, 0, 14}, Case{0, 400, 307, 0, -37}}) {
    int x = c.x, y = c.y;
    S::clamp(x, y, c.w, c.w);
    EXPECT_EQ(x, c.want_x) << c.x << "," << c.y << " w " << c.w;
    EXPECT_EQ(y, c.want_y) << c.x << "," << c.y << " w " << c.w;
  }
  int v = 100;
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) seen.push_back(v = S::next_opacity(v));
  EXPECT_EQ(seen, (std::vector<int>{10, 20, 30}));  // 100 -> 10, never 0
}

std::vector<int8_t> system_record(tour::Player& p) {
  std::ifstream f(p.game.dir.str() + "savedata0", std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  return {bytes.begin(), bytes.end()};
}

// A game the player's route took to a screen over the title.
template <bool (*Route)(tour::Player&)>
class Reached : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Route(p)) << "the player's way did not lead to the screen"; }
  GameLib& gl() { return p.gl(); }
  void key(const char* k, int frames = 6) {
    p.press(k);
    p.frames(frames);
  }
  tour::Player p{tour::build_assets()};
};

class OptionsOverTitle : public Reached<tour::to_options> {
 protected:
  // Waits for a page slide to land.
  void landed() { ASSERT_TRUE(p.until(60, [this] { return gl().menu_pos_spd_x == 0; })); }
};

TEST_F(OptionsOverTitle, FirstPageHasThreeRowsAndPagesWrap) {
  EXPECT_EQ(gl().selOpt, 0);
  key("down");
  key("down");
  EXPECT_EQ(gl().selOpt, 2);
  key("down");
  EXPECT_EQ(gl().selOpt, 0) << "the voice volume (row 3) is never reached";
  key("up");
  EXPECT_EQ(gl().selOpt, 2);
  // Left on the first page slides round to the last page: 16 rows (the
  // sign-in row is left out) leave four there.
  ASSERT_EQ(O::rows(gl()).size(), 16u);
  key("left", 2);
  landed();
  EXPECT_EQ(gl().selOptSta, 12);
  EXPECT_EQ(gl().selOpt, 12);
  key("down");
  EXPECT_EQ(gl().selOpt, 13);
  key("right", 2);
  landed();
  EXPECT_EQ(gl().selOptSta, 0) << "right on the last page comes back to the first";
}

// The big arrows at the sides turn the page with a tap, also while the
// cursor stands on a volume row (where left and right set the volume).
TEST_F(OptionsOverTitle, SideArrowsTurnThePageWithATapFromAVolumeRow) {
  ASSERT_EQ(gl().selOpt, 0) << "the BGM volume row";
  const int8_t volume = gl().sys_save[static_cast<size_t>(FeatureTables::sys_sav_tbl[0])];
  p.tap(920, 320);  // the right arrow
  landed();
  p.frames(2);
  landed();
  EXPECT_EQ(gl().selOptSta, 4) << "the next page";
  EXPECT_EQ(gl().sys_save[static_cast<size_t>(FeatureTables::sys_sav_tbl[0])], volume);
  p.tap(35, 320);  // the left arrow
  p.frames(2);
  landed();
  EXPECT_EQ(gl().selOptSta, 0) << "back to the first page";
  p.tap(35, 320);
  p.frames(2);
  landed();
  EXPECT_EQ(gl().selOptSta, 12) << "from the first page round to the last";
}

TEST_F(OptionsOverTitle, DifficultyIsLockedOverTheTitle) {
  const int8_t before = gl().sys_save[sys::kDifficultyCopy];
  key("down");
  key("down");
  key("right", 2);
  landed();
  key("down");
  key("down");
  ASSERT_EQ(gl().selOpt, 6);
  key("a");
  EXPECT_EQ(gl().sys_save[sys::kDifficultyCopy], before);
  EXPECT_EQ(gl().sub_menu_flg, 0);
}

TEST_F(OptionsOverTitle, LargePadStaysOnScreenAndKindsAreRemembered) {
  KeyOfs& o = p.g().shared_data.key_disp_ofs[0];
  o.ofsX = 300;  // a place stored far right and low
  o.ofsY = 200;
  gl().sys_save[sys::kControlMode] = 0;
  key("down");
  key("down");
  key("right", 2);
  landed();
  key("down");
  key("down");
  key("down");
  ASSERT_EQ(gl().selOpt, 7);
  key("a");  // tap (simple)
  EXPECT_EQ(gl().sys_save[sys::kControlMode], 1);
  EXPECT_EQ(gl().sys_save[sys::kPadLayout], 1);
  key("a");  // pad
  EXPECT_EQ(gl().sys_save[sys::kPadSize], 0);
  EXPECT_EQ(o.ofsX, 300);
  key("a");  // large pad: 307 x 307 within 426 and 270
  EXPECT_EQ(gl().sys_save[sys::kControlMode], 3);
  EXPECT_EQ(gl().sys_save[sys::kPadSize], 1);
  EXPECT_EQ(o.ofsX, 426 - 307);
  EXPECT_EQ(o.ofsY, 270 - 307);
  const auto rec = system_record(p);
  ASSERT_EQ(rec.size(), 256u);
  EXPECT_EQ(static_cast<uint8_t>(rec[200]) | (rec[201] << 8), 119);
  EXPECT_EQ(static_cast<int16_t>(static_cast<uint8_t>(rec[202]) | (rec[203] << 8)), -37);
  EXPECT_EQ(rec[sys::kControlMode], 3) << "every change is stored at once";
}

TEST_F(OptionsOverTitle, VibrationOnVibratesOnce) {
  gl().sys_save[sys::kVibration] = 0;
  key("down");
  key("down");
  for (int i = 0; i < 3; ++i) {
    key("right", 2);
    landed();
  }
  ASSERT_EQ(gl().selOptSta, 12);
  key("down");
  ASSERT_EQ(gl().selOpt, 13);
  const size_t before = p.game.platform.vibrations().size();
  key("a", 12);
  EXPECT_EQ(gl().sys_save[sys::kVibration], 1);
  EXPECT_EQ(p.game.platform.vibrations().size(), before + 1);
  key("a", 12);
  EXPECT_EQ(gl().sys_save[sys::kVibration], 0);
  EXPECT_EQ(p.game.platform.vibrations().size(), before + 1) << "turning it off does not vibrate";
}

TEST_F(OptionsOverTitle, BackStoresTheVolumesAndReturnsToTheTitle) {
  key("down");
  ASSERT_EQ(gl().selOpt, 1);
  key("left");
  key("left");
  EXPECT_EQ(gl().sys_save[sys::kEffectVolume], 58);
  key("escape");
  ASSERT_TRUE(p.until(60, [this] { return gl().gamPha == pha::kTitleMenu; }));
  EXPECT_EQ(system_record(p)[sys::kEffectVolume], 58);
  EXPECT_EQ(gl().title_jump, 0);
}

using PadSetting = Reached<tour::to_pad_setting>;

TEST_F(PadSetting, DragKeysRedoAndBack) {
  EXPECT_EQ(gl().menu_title, p.g().japan ? "位置設定" : "Set position");
  const KeyOfs before = p.g().shared_data.key_disp_ofs[0];
  p.tap(31, 400);  // at the square's left edge: the pad would stick out
  p.frames(6);
  EXPECT_EQ(gl().selEqu, -14);
  EXPECT_EQ(gl().genCnt, 400 - 128 - 340);
  p.tap(465, 605);  // at the bottom right
  p.frames(6);
  EXPECT_EQ(gl().selEqu, 426 - 256);
  EXPECT_EQ(gl().genCnt, 270 - 256);
  // Key moving: 10 px in the first frame, then one more each frame up to 20.
  key("left");
  ASSERT_EQ(gl().fs().selItm, 1);
  gl().selEqu = -14;
  p.press("up", 14);
  std::vector<int> steps;
  int last = gl().genCnt;
  for (int i = 0; i < 14; ++i) {
    p.frame();
    if (gl().genCnt != last) steps.push_back(last - gl().genCnt);
    last = gl().genCnt;
  }
  // From y 14 up to the square's top (-170): the eleventh move would pass it.
  ASSERT_GE(steps.size(), 11u);
  EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 10),
            (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(gl().genCnt, -170);
  key("escape");  // ends key moving only
  EXPECT_EQ(gl().fs().selItm, 0);
  EXPECT_EQ(gl().sub_menu_flg, 1);
  // Redo with the large pad puts it on the square's bottom edge.
  gl().sys_save[sys::kControlMode] = 3;
  key("down");
  ASSERT_EQ(gl().selAsk, S::kRedo);
  key("a");
  EXPECT_EQ(gl().selEqu, 0);
  EXPECT_EQ(gl().genCnt, -37);
  // Back drops the edited place.
  key("escape");
  EXPECT_EQ(gl().sub_menu_flg, 0);
  EXPECT_EQ(p.g().shared_data.key_disp_ofs[0].ofsX, before.ofsX);
  EXPECT_EQ(p.g().shared_data.key_disp_ofs[0].ofsY, before.ofsY);
  EXPECT_EQ(gl().selOpt, 8) << "the options come back on the same row";
}

TEST_F(PadSetting, OpacityAndConfirmAreStored) {
  gl().sys_save[sys::kButtonOpacity] = 100;
  key("up");
  ASSERT_EQ(gl().selAsk, S::kOpacity);
  key("a");
  EXPECT_EQ(gl().sys_save[sys::kButtonOpacity], 10);
  EXPECT_EQ(system_record(p)[sys::kButtonOpacity], 10);
  p.tap(200, 420);
  p.frames(6);
  const int x = gl().selEqu, y = gl().genCnt;
  key("down");
  ASSERT_EQ(gl().selAsk, S::kConfirm);
  key("a");
  EXPECT_EQ(gl().sub_menu_flg, 0);
  EXPECT_EQ(p.g().shared_data.key_disp_ofs[0].ofsX, x);
  EXPECT_EQ(p.g().shared_data.key_disp_ofs[0].ofsY, y);
  const auto rec = system_record(p);
  EXPECT_EQ(static_cast<int16_t>(static_cast<uint8_t>(rec[200]) | (rec[201] << 8)), x);
  EXPECT_EQ(static_cast<int16_t>(static_cast<uint8_t>(rec[202]) | (rec[203] << 8)), y);
}

using KeypadSetup = Reached<tour::to_keypad>;

TEST_F(KeypadSetup, OnActsAtOnceAndBackReturnsToTheOptions) {
  ASSERT_EQ(gl().sys_save[sys::kPadInUse], 0);
  p.tap(686, 120);  // "ON"
  p.frames(6);
  EXPECT_EQ(gl().sys_save[sys::kPadInUse], 1);
  EXPECT_EQ(system_record(p)[sys::kPadInUse], 1) << "stored at once";
  p.tap(558, 120);  // "OFF"
  p.frames(6);
  EXPECT_EQ(gl().sys_save[sys::kPadInUse], 0);
  key("escape");
  ASSERT_TRUE(p.until(60, [this] { return gl().gamPha == pha::kOptions; })) << "back to the options";
  EXPECT_EQ(system_record(p)[sys::kPadInUse], 0);
}

TEST(KeypadRules, ButtonNames) {
  for (auto [n, named] : {std::pair{3, false}, {4, true}, {11, true}, {12, false}, {-1, false}})
    EXPECT_EQ(KeypadScreen::button_named(n), named) << n;
}

}  // namespace
