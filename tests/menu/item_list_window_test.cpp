// The paged list window drawn headless from the state its screens hand it:
// which rows are greyed in the shop, the weapon stock limit, the favourite
// weapon's lock, the cursor styles and the page sliding in.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "screens/screens.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

class ListWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    gl().scr_hensu.fill(0);
    gl().scr_flg.fill(0);
    gl().mnuFlg = 0x30;
    gl().dialogFlg = 0;
    gl().menu_pos_add_x = 0;
    gl().menu_flick_jump_idx = -1;
    t.g().party.wep_work_init(gl());
  }
  GameLib& gl() { return t.gl(); }
  Menu& m() { return t.g().menu; }
  void money(int v) { t.g().core.sint_set(gl(), gl().scr_hensu, hensu::kEnergyPool, v); }
  // A shop page of n goods: list[Y] = item, with prices and chosen counts.
  void shop(const std::vector<int>& items, const std::vector<int>& prices, int mode = 0) {
    list.assign(items.begin(), items.end());
    for (size_t y = 0; y < items.size(); ++y) {
      gl().shop_price_list[y] = prices[y];
      gl().shop_buy_num_list[y] = 0;
      gl().shop_item_list[y] = static_cast<int16_t>(items[y]);
    }
    gl().shop_mode = static_cast<int8_t>(mode);
    gl().shop_sel_flg = 0;
  }
  // One frame of the shop's list (type 6, two columns of four lines).
  void draw(int now_sel = 0, int stop_sel = 0, int first = 0) {
    static const std::array<std::string_view, 8> names{"a", "b", "c", "d", "e", "f", "g", "h"};
    m().item_list_draw2(gl(), 86, 221, 383, 74, 404, 80, list.data(), names, first, 8, static_cast<int>(list.size()), 2,
                        now_sel, stop_sel, 6, 0, 14);
  }
  const Menu::ListCell& cell(int page, int Y) {
    for (const auto& c : m().list_cells())
      if (c.page == page && c.Y == Y) return c;
    static const Menu::ListCell none{-99, -1, false, false, false, 0};
    return none;
  }
  std::vector<int16_t> list;
  TestGame t{"en"};
};

TEST_F(ListWindow, ShopRowsGreyByPriceMoneyAndStack) {
  constexpr int kHerb = 0;
  shop({kHerb, kHerb, kHerb}, {-1, 50, 500});
  money(100);
  gl().scr_flg[flg::kItemsOwned + kHerb] = 90;
  draw();
  EXPECT_TRUE(cell(0, 0).grey) << "no price: grey (five dashes)";
  EXPECT_FALSE(cell(0, 1).grey);
  EXPECT_TRUE(cell(0, 2).grey) << "dearer than the money";
  // Owned plus chosen above 98 stops a stack.
  gl().shop_buy_num_list[1] = 8;
  draw();
  EXPECT_FALSE(cell(0, 1).grey);  // 98
  gl().shop_buy_num_list[1] = 9;
  draw();
  EXPECT_TRUE(cell(0, 1).grey);  // 99
}

TEST_F(ListWindow, WeaponsStopAtTheStockLimit) {
  Party& p = t.g().party;
  constexpr int kSword = 100;
  struct Case {
    int extra;  // item 531 owned
    int limit;
  };
  for (const Case& c : {Case{0, 100}, Case{1, 110}, Case{5, 150}, Case{9, 150}}) {
    gl().scr_flg[135 + 531] = static_cast<int8_t>(c.extra);
    EXPECT_EQ(m().weapon_stock_limit(gl()), c.limit) << c.extra;
  }
  gl().scr_flg[135 + 531] = 1;
  const std::vector<int16_t> none;
  while (p.get_have_wep_num(gl()) < 109) ASSERT_GE(p.add_have_wep_item(gl(), kSword, 2, none), 0);
  shop({kSword}, {10});
  money(1000);
  draw();
  EXPECT_FALSE(cell(0, 0).grey);  // 109 of 110
  gl().shop_buy_num_list[0] = 1;
  draw();
  EXPECT_TRUE(cell(0, 0).grey);  // 110 would fill it
}

TEST_F(ListWindow, AFavouriteWeaponForSaleIsGreyWithItsLock) {
  Party& p = t.g().party;
  const std::vector<int16_t> none;
  const int a = p.add_have_wep_item(gl(), 100, 2, none), b = p.add_have_wep_item(gl(), 101, 2, none);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  int w = 0, inst = 0;
  ASSERT_TRUE(p.wep_list_entry(gl(), b, w, inst));
  p.set_wep_param(gl(), inst, 14, 1);
  shop({100, 101}, {40, 40}, 1);
  gl().shop_sell_type = 0;
  gl().have_item_list[0] = static_cast<int16_t>(a);
  gl().have_item_list[1] = static_cast<int16_t>(b);
  draw();
  EXPECT_FALSE(cell(0, 0).grey);
  EXPECT_TRUE(cell(0, 1).grey);
}

TEST_F(ListWindow, CursorStylesAndKeys) {
  shop({0, 0, 0}, {1, 1, 1});
  money(100);
  struct Case {
    int stop_sel;
    bool lit;
  };
  for (const Case& c : {Case{0, true}, Case{2, true}, Case{1, false}, Case{-1, false}}) {
    draw(1, c.stop_sel);
    EXPECT_EQ(cell(0, 1).lit, c.lit) << c.stop_sel;
    EXPECT_FALSE(cell(0, 0).lit);
  }
  draw(1, 0);
  EXPECT_TRUE(cell(0, 0).key);
  EXPECT_FALSE(cell(0, 3).key) << "an empty cell past the list has no key";
  gl().shop_sel_flg = 1;  // the quantity window is up: no keys
  draw(1, 0);
  EXPECT_FALSE(cell(0, 0).key);
}

TEST_F(ListWindow, ASlideDrawsThePageBesideWithoutKeysOrCursor) {
  std::vector<int> items(20, 0), prices(20, 1);
  shop(items, prices);
  money(100);
  // Sliding right from the second page: the first page comes in.
  gl().menu_pos_add_x = 300;
  draw(9, 0, 8);
  EXPECT_EQ(cell(1, 0).page, 1);
  EXPECT_EQ(cell(1, 7).Y, 7);
  for (const auto& c : m().list_cells()) {
    EXPECT_FALSE(c.key);
    EXPECT_FALSE(c.lit);
  }
  // A backward slide from the first page with no jump target: empty frames.
  draw(0, 0, 0);
  EXPECT_EQ(cell(1, -8).Y, -8);
  EXPECT_FALSE(cell(1, -8).grey);
  // A jump target names the page coming in.
  gl().menu_flick_jump_idx = 16;
  draw(0, 0, 0);
  EXPECT_EQ(cell(1, 16).Y, 16);
}

}  // namespace
