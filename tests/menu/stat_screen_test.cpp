// The status screen: its figures (capped sums, HP colour, the dashes at the
// top level), reached as a player reaches it through the main menu: the
// bust-up's loading frames, the page turn, the skill tab and back.
#include <gtest/gtest.h>

#include "../party/party_fixture.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "support/screen_tour.h"

namespace {

class StatusFiguresTest : public PartyTest {};

TEST_F(StatusFiguresTest, CappedSumsHpColourAndNextLevel) {
  StatusScreen& s = t.g().screens.stat;
  var(hensu::kStrLevel + 1) = 400;
  var(hensu::kStrPerm + 1) = 400;
  var(hensu::kStrEquip + 1) = 400;
  var(hensu::kVitLevel + 1) = 700;
  var(hensu::kVitPerm + 1) = 600;
  var(hensu::kLevel + 1) = 97;  // shown 98
  var(hensu::kExpToNext + 2) = 0x1234;
  var(hensu::kExpToNext + 3) = 1;
  auto f = s.figures(gl(), 1);
  EXPECT_EQ(f.f[0], 999) << "STR 1,200 shows 999";
  EXPECT_EQ(f.f[1], 999);
  EXPECT_EQ(f.f[5], 1300) << "DEF adds to the uncapped VIT sum";
  EXPECT_EQ(f.level, 98);
  EXPECT_EQ(f.next, 0x11234);
  var(hensu::kLevel + 1) = 98;
  EXPECT_EQ(s.figures(gl(), 1).next, -1) << "shown level 99: dashes";
  EXPECT_EQ(StatusScreen::hp_colour(19, 100), 0xFF432E);
  EXPECT_EQ(StatusScreen::hp_colour(20, 100), 0xFFFFFF);
  EXPECT_EQ(StatusSkillTab::last_page_start(8), 0);
  EXPECT_EQ(StatusSkillTab::last_page_start(9), 8);
  EXPECT_EQ(StatusSkillTab::last_page_start(16), 8);
}

// One session: the main menu's status entry, the pages, the skill tab.
TEST(StatusScreenPath, LoadingFramesPageTurnAndSkillTab) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_main_menu(p));
  Menu& m = p.g().menu;
  p.tap(400, 163);  // the status icon
  ASSERT_TRUE(p.until(120, [&] { return m.delegate_idx == 1; }));
  EXPECT_EQ(p.gl().menu_title, "Status");
  // The bust-up is asked for in the opening frame and shown 10 frames later.
  int loading = 1;
  while (m.menu_stat_img_set_flg != 0 && loading < 40) {
    p.frame();
    if (m.menu_stat_img_set_flg != 0) ++loading;
  }
  EXPECT_EQ(loading, 10) << "the switch frame and 9 more";
  // Right turns to page 1, right again wraps to page 0.
  p.press("right");
  p.frames(30);
  EXPECT_EQ(p.gl().selGrp, 1);
  p.press("right");
  p.frames(30);
  EXPECT_EQ(p.gl().selGrp, 0);
  // Decide opens the skill tab; Back shows the status page again.
  p.press("a");
  ASSERT_TRUE(p.until(30, [&] { return m.delegate_idx == 2; }));
  EXPECT_EQ(p.gl().menu_title, "Magic/Skills");
  p.press("escape");
  ASSERT_TRUE(p.until(30, [&] { return m.delegate_idx == 1; }));
  EXPECT_EQ(p.gl().menu_title, "Statuses");
  p.frames(10);
  p.press("escape");
  ASSERT_TRUE(p.until(30, [&] { return m.delegate_idx == 0; }));
  EXPECT_EQ(p.gl().sub_cock_draw_cancel_flg, 0);
}

}  // namespace
