// Help over the title, reached through the title's Help row: taps on the
// grid, a topic's page with its picture sheet, the key scroll with its
// wrap at both ends and its growing step, the flick's inertia, and Back
// from the page (the sheet freed) and from the grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/game_system.h"
#include "core/phases.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "support/screen_tour.h"
#include "tables/feature_tables.h"

namespace {

using H = HelpScreen;

TEST(HelpRules, FlickInertia) {
  EXPECT_EQ(H::flick_speed(MenuInput::kFlickUp), -20 * 65535);
  EXPECT_EQ(H::flick_speed(MenuInput::kFlickUp + 3), -65 * 65535);
  EXPECT_EQ(H::flick_speed(MenuInput::kFlickDown), 20 * 65535);
  EXPECT_EQ(H::flick_speed(MenuInput::kFlickDown + 3), 65 * 65535);
  EXPECT_EQ(H::flick_speed(MenuInput::kFlickLeft), 0);
  // The strongest flick: 65 px, then 85 % a frame, stopping at 6 px or less.
  std::vector<int> moves;
  for (int spd = H::flick_speed(MenuInput::kFlickUp + 3); spd != 0; spd = H::inertia_next(spd))
    moves.push_back(-spd / 65535);
  ASSERT_GE(moves.size(), 3u);
  EXPECT_EQ(moves[0], 65);
  EXPECT_EQ(moves[1], 55);
  EXPECT_EQ(moves.back(), 6);  // from 6.4 px a frame the next would be 5.4: it stops
  EXPECT_EQ(H::inertia_next(7 * 65535), 0);
  EXPECT_NE(H::inertia_next(8 * 65535), 0);
}

class HelpOverTitle : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tour::to_help(p)) << "the title's Help row did not open help"; }
  GameLib& gl() { return p.gl(); }
  void key(const char* k, int frames = 6) {
    p.press(k);
    p.frames(frames);
  }
  tour::Player p{tour::build_assets()};
};

TEST_F(HelpOverTitle, TapsSelectThenOpen) {
  EXPECT_EQ(gl().help_sub_idx, 0);
  p.tap(671, 150);  // topic 1, right of the first row
  p.frames(6);
  EXPECT_EQ(gl().help_sub_idx, 1);
  EXPECT_EQ(gl().sys_menu_pha, H::kGrid) << "a tap on another topic only selects it";
  p.tap(671, 150);
  p.frames(6);
  EXPECT_EQ(gl().sys_menu_pha, H::kPage);
}

TEST(HelpTopicOverTitle, PageScrollsWrapsAndBackFreesTheSheet) {
  tour::Player p{tour::build_assets()};
  ASSERT_TRUE(tour::to_help_topic(p)) << "the grid's decide key did not open the first topic";
  auto gl = [&p]() -> GameLib& { return p.gl(); };
  auto key = [&p](const char* k) {
    p.press(k);
    p.frames(6);
  };
  Menu& m = p.g().menu;
  EXPECT_TRUE(m.ptn_sheet_loaded(gl(), 1346)) << "the page's picture sheet is in slot 40";
  const int M = FeatureTables::help_scroll_max(p.g().screens.help.lines());
  ASSERT_GT(M, 210);
  // Up at the top jumps to the end, down at the end back to the top.
  key("up");
  EXPECT_EQ(gl().help_idx_sta, M);
  key("down");
  EXPECT_EQ(gl().help_idx_sta, 0);
  key("left");
  EXPECT_EQ(gl().help_idx_sta, M);
  key("right");
  EXPECT_EQ(gl().help_idx_sta, 0);
  key("right");
  EXPECT_EQ(gl().help_idx_sta, 210);
  key("up");
  EXPECT_EQ(gl().help_idx_sta, 198);  // one line step: 12 px
  key("left");
  EXPECT_EQ(gl().help_idx_sta, 0);    // a page up stops at the top
  // Held down: 12, 24, 36 ... px a press or repeat.
  p.press("down", 120);
  std::vector<int> steps;
  int last = 0;
  for (int i = 0; i < 120; ++i) {
    p.frame();
    if (gl().help_idx_sta != last && gl().help_idx_sta > last) steps.push_back(gl().help_idx_sta - last);
    last = gl().help_idx_sta;
  }
  ASSERT_GE(steps.size(), 4u);
  EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 4), (std::vector<int>{12, 24, 36, 48}));
  for (int s : steps) EXPECT_LE(s, 168);
  p.frames(10);
  EXPECT_EQ(gl().genCnt, 0) << "letting go restarts the step";
  // Back on the page: the grid, and the sheet freed.
  key("escape");
  EXPECT_EQ(gl().sys_menu_pha, H::kGrid);
  EXPECT_FALSE(m.ptn_sheet_loaded(gl(), 1346));
  EXPECT_EQ(gl().gamPha, pha::kHelp);
  key("escape");
  ASSERT_TRUE(p.until(60, [&] { return gl().gamPha == pha::kTitleMenu; }));
  EXPECT_EQ(gl().title_jump, 0);
}

}  // namespace
