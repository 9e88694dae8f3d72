// A screen opened over another, reached as a player reaches it: the one
// below is suspended while the other is up and comes back with its own
// cursor and list rows when the player goes back to it.
#include <gtest/gtest.h>

#include "menu/menu.h"
#include "screens/screens.h"
#include "support/screen_tour.h"

namespace {

ScreenCursor words(const GameLib& gl) {
  ScreenCursor c;
  c.copy_out(gl);
  return c;
}

// The system menu's Option icon opens the options, which take the shared
// cursor for their rows; Back puts the system menu's cursor back on Option.
TEST(ScreenOverScreen, TheSystemMenuComesBackFromTheOptionsOnTheOptionIcon) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_system_menu(p));
  Menu& m = p.g().menu;
  SystemMenu& sys = p.g().screens.sys;
  p.tap(SystemMenu::icon_x(SystemMenu::kOption) + 60, SystemMenu::icon_y(SystemMenu::kOption) + 60);
  ASSERT_TRUE(p.until(60, [&] { return m.delegate_idx == 2; }));
  EXPECT_EQ(m.top_screen(), &p.g().screens.option);
  EXPECT_TRUE(sys.suspended());
  EXPECT_EQ(sys.kept().selNum, SystemMenu::kOption);
  EXPECT_EQ(sys.kept().selMax, SystemMenu::kIcons);
  p.frames(20);
  EXPECT_NE(p.gl().selMax, SystemMenu::kIcons) << "the options move a cursor of their own";

  p.press("escape");
  ASSERT_TRUE(p.until(30, [&] { return m.delegate_idx == 1; }));
  p.frames(5);
  EXPECT_FALSE(sys.suspended());
  EXPECT_EQ(p.gl().selNum, SystemMenu::kOption);
  EXPECT_EQ(p.gl().selMax, SystemMenu::kIcons);
  EXPECT_EQ(p.gl().selSys, SystemMenu::kOption) << "the cursor stays on the icon the player left";
}

// The skill equipment screen's magic tab lists the member's magic in the
// shared rows; its skill-equipment tab goes back to the equipment slots,
// whose candidate rows and cursor are as they were.
TEST(ScreenOverScreen, TheSkillEquipmentScreenComesBackFromItsMagicTabWithItsRows) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_skill_equip(p));
  Menu& m = p.g().menu;
  SkillEquipScreen& equip = p.g().screens.skill_soubi;
  const ScreenCursor before = words(p.gl());

  ASSERT_TRUE(tour::open_magic_tab(p));
  EXPECT_TRUE(equip.suspended());
  EXPECT_EQ(equip.kept(), before);
  p.press("down");
  p.frames(10);
  EXPECT_NE(words(p.gl()), before) << "the magic tab fills the rows with the member's magic";

  p.tap(428, 54);  // the skill equipment tab
  ASSERT_TRUE(p.until(30, [&] { return m.delegate_idx == 1; }));
  p.frames(5);
  EXPECT_FALSE(equip.suspended());
  const ScreenCursor after = words(p.gl());
  EXPECT_EQ(after.itemIdx, before.itemIdx);
  EXPECT_EQ(after.itemIdxSta, before.itemIdxSta);
  EXPECT_EQ(after.rows_max, before.rows_max);
  EXPECT_EQ(after.rows, before.rows);
}

}  // namespace
