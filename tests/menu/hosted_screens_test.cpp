// The screens their hosts run a frame at a time (the shop, the quest
// board, the name input, the crafting bench, the trap menu, the Creation
// Pot, the review page)
// stand on a stack of their own: the one a host runs is on top, and a
// screen that closes leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "field/field_state.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "support/screen_tour.h"
#include "support/test_game.h"

namespace {

// A screen that only counts its calls.
class Counting final : public MenuScreen {
 public:
  int entered = 0, frames = 0;
  void enter(GameLib&) override { ++entered; }
  void frame(GameLib&) override { ++frames; }
  void draw(GameLib&) override {}
  void leave(GameLib&) override {}
};

TEST(HostedScreenStack, TheScreenAHostRunsComesUpWithItsOwnCursor) {
  TestGame t;
  t.start();
  GameLib& gl = t.gl();
  ScreenStack s{"test stack"};
  Counting below, over, stray;

  ASSERT_TRUE(s.push(gl, below));
  gl.itemIdx = 4, gl.itemIdxSta = 2, gl.have_item_list_max = 5;
  ASSERT_TRUE(s.push(gl, over));
  EXPECT_TRUE(below.suspended());
  gl.itemIdx = 0, gl.itemIdxSta = 0, gl.have_item_list_max = 1;  // the one over it moves the shared words

  // Its host runs the screen below again: the one over it closes and the
  // one below is back with its own cursor and rows.
  EXPECT_EQ(s.bring_up(gl, below), &below);
  EXPECT_EQ(s.delegate_idx, 1);
  EXPECT_FALSE(below.suspended());
  EXPECT_EQ(gl.itemIdx, 4);
  EXPECT_EQ(gl.itemIdxSta, 2);
  EXPECT_EQ(gl.have_item_list_max, 5);

  // A screen its host set up without opening it goes on top as it is.
  EXPECT_EQ(s.bring_up(gl, stray), &stray);
  EXPECT_EQ(stray.entered, 0);
  EXPECT_EQ(s.level_of(stray), 1);
  EXPECT_EQ(s.bring_up(gl, stray), &stray) << "brought up twice, it stands once";
  EXPECT_EQ(s.delegate_idx, 2);

  // Closing a screen takes the ones over it; one not on the stack changes nothing.
  s.close_screen(over);
  EXPECT_EQ(s.delegate_idx, 2);
  s.close_screen(below);
  EXPECT_EQ(s.delegate_idx, 0);
  EXPECT_EQ(s.level_of(stray), -1);
}

// Each screen reached as a player reaches it is the top of the hosted stack.
TEST(HostedScreens, EachScreenAPlayerOpensIsOnTopOfTheHostedStack) {
  struct Case {
    const char* name;
    std::function<bool(tour::Player&)> to;
    std::function<MenuScreen&(Screens&)> screen;
  };
  const Case cases[] = {
      {"trap menu", tour::to_trap_menu, [](Screens& s) -> MenuScreen& { return s.trap; }},
      {"name input", tour::to_name_input, [](Screens& s) -> MenuScreen& { return s.name_input; }},
      {"crafting bench", tour::to_crafting, [](Screens& s) -> MenuScreen& { return s.gousei; }},
      {"quest board", tour::to_quest_board, [](Screens& s) -> MenuScreen& { return s.quest_board; }},
      {"point list", tour::to_point_purchase, [](Screens& s) -> MenuScreen& { return s.shop; }},
      {"creation pot", tour::to_creation_pot, [](Screens& s) -> MenuScreen& { return s.point_shop.pot; }},
  };
  const auto assets = tour::build_assets();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tour::Player p(assets, "en");
    ASSERT_TRUE(c.to(p));
    Screens& s = p.g().screens;
    EXPECT_EQ(s.hosted.top_screen(), &c.screen(s));
    EXPECT_EQ(s.hosted.delegate_idx, 1);
  }
}

// Back closes the trap menu from its list, and the shop's point list from
// its rows: each leaves the stack with the state that ran it.
TEST(HostedScreens, BackClosesTheScreenAndItLeavesTheStack) {
  const auto assets = tour::build_assets();
  {
    tour::Player p(assets, "en");
    ASSERT_TRUE(tour::to_trap_menu(p));
    p.press("escape");
    ASSERT_TRUE(p.until(30, [&] { return p.gl().fs().map_trap_menu_flg == 0; }));
    EXPECT_EQ(p.g().screens.hosted.delegate_idx, 0);
    p.frames(10);
    EXPECT_EQ(p.g().screens.hosted.delegate_idx, 0) << "the HUD no longer draws it";
  }
  {
    tour::Player p(assets, "en");
    ASSERT_TRUE(tour::to_point_purchase(p));
    p.press("escape");
    ASSERT_TRUE(p.until(30, [&] { return p.gl().fs().selItm == PointShop::kAfterList; }));
    p.frames(10);
    EXPECT_EQ(p.g().screens.hosted.delegate_idx, 0);
    EXPECT_EQ(p.g().menu.top_screen(), &p.g().screens.point_shop) << "the point shop's page after the list";
  }
}

}  // namespace
