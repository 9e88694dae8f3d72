// A screen opened over another, reached as a player reaches it: the one
// below is suspended while the other is up and comes back with its own
// cursor and list rows when the player goes back to it.
#include <gtest/gtest.h>

#include "battle/battle_phase_state.h"
#include "battle/battle_state.h"
#include "core/saved_index.h"
#include "menu/canvas/equip_canvas.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "tables/tables.h"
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


// The battle's command screens stand on their own stack. The cockpit's Item
// opens the item list over it; a consumable chosen opens the target choice
// over the list; Back closes one at a time and each one below comes back
// with its own cursor (and the list with its rows) as it was.
TEST(ScreenOverScreen, TheItemListOverTheCockpitAndTheTargetChoiceOverTheListGiveBackTheirCursors) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_battle(p));
  // The party carries three kinds of battle items (what the town's shop
  // would have sold).
  int kinds = 0;
  for (int item = 0; item < 100 && kinds < 3; ++item) {
    const int kind = ItemTables::item_dat(item, 2, -1);
    if ((ItemTables::item_dat(item, 0, 0) & 0x80) == 0 || kind == 33 || kind == 34 || kind == 35) continue;
    p.gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + item)] = 2;
    ++kinds;
  }
  ASSERT_EQ(kinds, 3);
  BattleScreens& bs = p.g().screens.battle;
  ASSERT_TRUE(tour::cockpit_entry(p, 1));
  EXPECT_EQ(bs.stack.top_screen(), &bs.cockpit);
  EXPECT_EQ(bs.stack.delegate_idx, 1);
  const ScreenCursor cockpit = words(p.gl());

  ASSERT_TRUE(tour::decide_to(p, bpha::kItemList));
  ASSERT_EQ(bs.stack.delegate_idx, 2);
  EXPECT_EQ(bs.stack.top_screen(), &bs.item_list);
  EXPECT_TRUE(bs.cockpit.suspended());
  EXPECT_EQ(bs.cockpit.kept().selNum, cockpit.selNum);
  EXPECT_EQ(bs.cockpit.kept().selMax, cockpit.selMax);
  ASSERT_EQ(p.gl().have_item_list_max, 3) << "the list shows the three kinds";
  p.press("right");
  p.frames(10);
  ASSERT_EQ(p.gl().itemIdx, 1) << "the list's cursor on its second entry";
  const ScreenCursor list = words(p.gl());

  ASSERT_TRUE(tour::decide_to(p, bpha::kTargetAlly));
  EXPECT_EQ(bs.stack.delegate_idx, 3);
  EXPECT_EQ(bs.stack.top_screen(), &bs.target);
  EXPECT_TRUE(bs.item_list.suspended());
  EXPECT_EQ(bs.item_list.kept(), list);

  p.press("escape");
  ASSERT_TRUE(p.until(30, [&] { return p.gl().bs().btl_pha == bpha::kItemList; }));
  p.frames(5);
  EXPECT_EQ(bs.stack.delegate_idx, 2);
  EXPECT_FALSE(bs.item_list.suspended());
  EXPECT_EQ(p.gl().itemIdx, list.itemIdx);
  EXPECT_EQ(p.gl().itemIdxSta, list.itemIdxSta);
  EXPECT_EQ(p.gl().have_item_list_max, list.rows_max);
  EXPECT_EQ(p.gl().have_item_list, list.rows);

  p.press("escape");
  ASSERT_TRUE(p.until(30, [&] { return p.gl().bs().btl_pha == bpha::kTurn; }));
  p.frames(5);
  EXPECT_EQ(bs.stack.delegate_idx, 1);
  EXPECT_EQ(bs.stack.top_screen(), &bs.cockpit);
  EXPECT_FALSE(bs.cockpit.suspended());
  EXPECT_EQ(p.gl().selNum, cockpit.selNum) << "the cockpit's cursor is back on Item";
  EXPECT_EQ(p.gl().selMax, cockpit.selMax);
  EXPECT_EQ(p.gl().selVec, cockpit.selVec);
}

// The equipment screen's "whole party strongest" asks first. Its confirm
// dialog is a screen over the equipment screen, which waits suspended with
// its cursor and rows: Back ("No") brings it back as it was, and "Yes"
// brings it back to dress the party.
TEST(ScreenOverScreen, TheConfirmDialogOverTheEquipmentScreenGivesItBackAsItWas) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_equipment(p));
  Menu& m = p.g().menu;
  EquipScreen& equip = p.g().screens.soubi;
  ASSERT_NE(equip.canvas(), nullptr);
  const int hat = 311, worn_head = hensu::kEquipPlace2;  // the hero's head slot
  p.gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + hat)] = 1;  // a hat in the bag
  ASSERT_EQ(p.gl().scr_hensu[worn_head], -1);
  for (int k = 0; k < 4; ++k) {  // Weapon, head gear, body armour, strongest, whole party
    p.press("down");
    p.frames(10);
  }
  const ScreenCursor before = words(p.gl());

  auto ask = [&] {
    p.press("a");
    return p.until(30, [&] { return m.delegate_idx == 2; });
  };
  ASSERT_TRUE(ask());
  EXPECT_EQ(m.top_screen(), &p.g().screens.canvas_dialog);
  EXPECT_NE(equip.canvas()->dialogNode, plat::ui::kNoNode);
  EXPECT_TRUE(equip.suspended());
  EXPECT_EQ(equip.kept(), before);

  p.press("escape");
  ASSERT_TRUE(p.until(30, [&] { return m.delegate_idx == 1; }));
  p.frames(5);
  EXPECT_EQ(m.top_screen(), &equip) << "Back closes the dialog, not the screen";
  EXPECT_FALSE(equip.suspended());
  EXPECT_EQ(equip.canvas()->dialogNode, plat::ui::kNoNode);
  EXPECT_EQ(words(p.gl()), before);
  EXPECT_EQ(p.gl().scr_hensu[worn_head], -1) << "No changes nothing";

  ASSERT_TRUE(ask());
  p.frames(10);
  p.press("a");  // "Yes", where the dialog's cursor starts
  ASSERT_TRUE(p.until(30, [&] { return m.delegate_idx == 1; }));
  p.frames(5);
  EXPECT_EQ(m.top_screen(), &equip);
  EXPECT_FALSE(equip.suspended());
  EXPECT_EQ(p.gl().scr_hensu[worn_head], hat) << "the answer reaches the screen below";
}

}  // namespace
