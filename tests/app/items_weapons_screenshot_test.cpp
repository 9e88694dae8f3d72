// The field item screen's weapons tab on the real renderer (offscreen,
// Mesa's software renderer) with the generated data set, played as a player
// would: New Game, the opening talked through, two weapons put in the stock,
// the Menu key, a tap on the Items icon, Right to the weapons tab, Down into
// the list and decide on the first weapon to mark it. Keeps
// items_weapons_<lang>.png in the test's working folder.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/game_system.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "screens/screens.h"

namespace {

struct WeaponsRun {
  offscreen::Shot shot;
  int tab = -1, rows = -1, marked = -1;
  std::array<int, 2> slots{-1, -1};
};

WeaponsRun take(const std::string& lang) {
  WeaponsRun out;
  offscreen::GameRun run;
  run.name = "items_weapons_" + lang;
  run.lang = lang;
  run.max_frames = 900;
  const std::string icon = " 0 80 163\n";  // the Items icon's centre
  run.input = offscreen::opening_input() + "600 key down menu\n602 key up menu\n660 touch down" + icon +
              "662 touch up" + icon + "700 key down right\n702 key up right\n720 key down down\n722 key up down\n" +
              "740 key down a\n742 key up a\n";
  long n = 0;
  run.after_update = [&](GSYS& gsys) {
    if (++n == 560) {
      gameSystem& g = *gsys.game();
      const std::array<int16_t, 9> para{};
      for (int w : {101, 120}) g.party.add_have_wep_item(g.gameLibWork, w, 0, para);
    }
    return n >= 780;
  };
  run.at_end = [&out](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    out.tab = gl.selGrp;
    out.rows = gl.have_item_list_max;
    out.marked = gl.shop_price_list[0];
    out.slots = {gl.shop_item_list[0], gl.shop_item_list[1]};
  };
  out.shot = offscreen::take(run);
  return out;
}

TEST(ItemsWeaponsScreenshot, TheWeaponsTabListsTheStockWithTheirMarks) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const WeaponsRun r = take(lang);
    if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
    EXPECT_EQ(r.tab, 1) << "the weapons tab";
    ASSERT_GE(r.rows, 2);
    EXPECT_GE(r.slots[0], 0) << "rows hold stock slots";
    EXPECT_NE(r.marked, 0) << "decide marked the first weapon";
    // The first two rows carry their names, options and attack.
    EXPECT_GT(r.shot.bright(100, 225, 460, 310, 500), 40);
    EXPECT_GT(r.shot.bright(550, 225, 910, 310, 500), 40);
  }
}

}  // namespace
