// Shops and prices: the shop ladders, buy lists, selling prices, the coin
// exchange list and the point-shop catalogue's purchase rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <type_traits>

#include "tables/item_tables.h"

namespace {

using T = ItemTables;
static_assert(T::item_shop_tbl.size() == 539 && T::item_price_tbl.size() == 538);
static_assert(T::item_shop_jyoken_tbl.size() == 539 && T::item_coin_price_tbl.size() == 1);
static_assert(std::is_same_v<std::remove_cv_t<decltype(T::item_guild_shop_tbl)::value_type>, int16_t>);
static_assert(T::item_guild_shop_tbl.size() == 186);
static_assert(std::is_same_v<std::remove_cv_t<decltype(T::kakin_item_para)::value_type::value_type>, int16_t>);
static_assert(T::kakin_item_para.size() == 15 && T::kakin_item_para[0].size() == 6);

std::vector<int> shops_of(int id) {
  std::vector<int> s;
  for (int n = 0; n < 20; ++n)
    if (T::shop_sells(id, n)) s.push_back(n);
  return s;
}
std::vector<int> range(int a, int b) {
  std::vector<int> v;
  for (int n = a; n <= b; ++n) v.push_back(n);
  return v;
}

TEST(ItemShops, LaddersAndFixedSets) {
  for (int id : {0, 11, 13, 24, 26, 28, 30, 52, 100, 131, 140, 171, 180, 211, 220, 251, 260, 304, 311, 351})
    EXPECT_EQ(T::item_shop_tbl[id], 0xFFFFF) << id;
  for (int k = 1; k <= 7; ++k)
    for (int base : {100, 140, 180, 220, 260, 311}) {
      EXPECT_EQ(shops_of(base + k), range(k, 7)) << base + k;
      EXPECT_EQ(shops_of(base + 18 + k), range(7 + k, 14)) << base + 18 + k;
    }
  for (int id : {126, 166, 206, 246, 286, 337}) EXPECT_EQ(shops_of(id), range(14, 14));
  struct Set {
    std::vector<int> ids;
    int a, b;
  } sets[] = {{{1, 32, 34, 38, 41, 53}, 1, 7}, {{6, 25, 27, 29, 31, 54}, 2, 7}, {{2, 33, 36, 39, 42, 55}, 3, 7},
              {{7, 12, 56}, 4, 7},             {{8, 57}, 5, 7},                 {{3, 58}, 6, 7},
              {{9}, 7, 7},                     {{4}, 9, 9}};
  for (const auto& s : sets)
    for (int id : s.ids) EXPECT_EQ(shops_of(id), range(s.a, s.b)) << id;
  // The trap devices and baits: their own shop 15 and the town's Item shop.
  for (int id = 45; id <= 51; ++id) EXPECT_EQ(shops_of(id), (std::vector<int>{0, 15})) << id;
  EXPECT_EQ(T::item_shop_tbl[538], 0);
  const std::set<int32_t> occurring(T::item_shop_tbl.begin(), T::item_shop_tbl.end());
  EXPECT_EQ(occurring, (std::set<int32_t>{1048575, 254, 252, 248, 240, 224, 192, 128, 512, 32769, 32512, 32256, 31744,
                                          30720, 28672, 24576, 16384, 0}));
  // A step higher on a ladder sells everything of the steps below it.
  for (int s = 1; s < 7; ++s)
    for (int id = 0; id < 538; ++id)
      if (T::shop_sells(id, s) && !T::shop_sells(id, 0)) {
        EXPECT_TRUE(T::shop_sells(id, s + 1)) << id << " at " << s;
      }
  EXPECT_FALSE(T::shop_sells(0, 20));
  EXPECT_FALSE(T::shop_sells(0, -1));
  EXPECT_FALSE(T::shop_sells(538, 0));
}

TEST(ItemShops, PricesAgreeWithTheShops) {
  struct Case {
    int id, price;
  } told[] = {{0, 12}, {5, 5000}, {10, 25000}, {100, 65}, {130, 100000}, {303, 2000}, {536, 20}};
  for (const auto& c : told) EXPECT_EQ(T::item_price_tbl[c.id], c.price) << c.id;
  std::set<int> unsold = {23, 40, 43, 59, 537};
  for (int id = 95; id <= 99; ++id) unsold.insert(id);
  for (int id = 287; id <= 290; ++id) unsold.insert(id);
  for (int id = 352; id <= 357; ++id) unsold.insert(id);
  for (int id = 445; id <= 535; ++id) unsold.insert(id);
  for (int id = 0; id < 538; ++id) {
    EXPECT_EQ(T::item_price_tbl[id] == -1, unsold.count(id) == 1) << id;
    EXPECT_NE(T::item_price_tbl[id], 0) << id;
    if (T::item_shop_tbl[id] != 0) {
      EXPECT_GT(T::item_price_tbl[id], 0) << id;
    }
    EXPECT_EQ(T::item_shop_jyoken_tbl[id], -1);
  }
  // Id 536 is the only id above 464 that money buys back.
  for (int id = 465; id < 538; ++id) EXPECT_EQ(T::item_sell_price(id) >= 0, id == 536) << id;
  // Prices climb with power along each shop ladder.
  for (int base : {100, 140, 180, 220, 260, 311})
    for (int k = 1; k <= 7; ++k) {
      EXPECT_LT(T::item_price_tbl[base + k - 1], T::item_price_tbl[base + k]) << base + k;
      EXPECT_LT(T::item_price_tbl[base + 18 + k], T::item_price_tbl[base + 19 + k]) << base + 19 + k;
    }
}

// A stronger piece of equipment never costs less than a weaker one of its
// kind (the two costumes 303 and 350 are priced as costumes).
TEST(ItemShops, PricesRiseWithPower) {
  struct Block {
    int a, b;
    bool weapon;
  } blocks[] = {{100, 131, true}, {140, 171, true}, {180, 211, true}, {220, 251, true}, {260, 304, false}, {311, 351, false}};
  for (const auto& bl : blocks)
    for (int x = bl.a; x <= bl.b; ++x)
      for (int y = bl.a; y <= bl.b; ++y) {
        if (x == 303 || y == 303 || x == 350 || y == 350) continue;
        const int px = T::item_price_tbl[x], py = T::item_price_tbl[y];
        if (px <= 1 || py <= 1) continue;  // unsold or free
        const int vx = bl.weapon ? T::wep_str(x) : T::amr_def(x), vy = bl.weapon ? T::wep_str(y) : T::amr_def(y);
        if (vx < vy) {
          EXPECT_LT(px, py) << x << " is weaker than " << y;
        }
      }
  // Accessories: within each series the dearer magic is the higher level.
  EXPECT_LT(T::item_price_tbl[358], T::item_price_tbl[362]);
  EXPECT_LT(T::item_price_tbl[400], T::item_price_tbl[404]);
}

TEST(ItemShops, SellingPrices) {
  EXPECT_EQ(T::item_sell_price(100), 32);
  EXPECT_EQ(T::item_sell_price(0), 6);
  EXPECT_EQ(T::item_sell_price(23), -1);
  EXPECT_EQ(T::item_sell_price(538), -1);
  EXPECT_EQ(T::wep_sell_price(65, 0), 32);
  EXPECT_EQ(T::wep_sell_price(65, 2), 35);
  EXPECT_EQ(T::wep_sell_price(100000, 4), 60000);
  EXPECT_EQ(T::wep_sell_price(-1, 3), -1);
}

TEST(ItemShops, BuyLists) {
  // Shops 16-19 list exactly the every-shop items of their class.
  const std::vector<int> every_items = {0, 11, 13, 24, 26, 28, 30, 52};
  const std::vector<int> every_equip = {100, 131, 140, 171, 180, 211, 220, 251, 260, 304, 311, 351};
  for (int s = 16; s < 20; ++s) {
    EXPECT_EQ(T::shop_buy_list(s, 0), every_items) << s;
    EXPECT_EQ(T::shop_buy_list(s, 1), every_equip) << s;
    EXPECT_TRUE(T::shop_buy_list(s, 2).empty());
  }
  // The equipment comes in display order: the special item second.
  const auto l7 = T::shop_buy_list(7, 1);
  ASSERT_GE(l7.size(), 3u);
  EXPECT_EQ(l7[0], 100);
  EXPECT_EQ(l7[1], 131);
  EXPECT_EQ(l7[2], 101);
  const auto t15 = T::shop_buy_list(15, 0);
  for (int id = 45; id <= 51; ++id) EXPECT_NE(std::find(t15.begin(), t15.end(), id), t15.end());
  EXPECT_TRUE(T::shop_buy_list(-1, 0).empty());
  EXPECT_TRUE(T::shop_buy_list(20, 1).empty());
}

TEST(ItemShops, CoinExchangeListsOnlyRealItems) {
  // The table as given: 93 pairs, 82 of them naming ids 603-684.
  std::set<int> far;
  for (int k = 0; k < 93; ++k) {
    const int id = T::item_guild_shop_tbl[2 * k + 1];
    if (k <= 80 || k == 92) far.insert(id);
    const int coins = T::item_guild_shop_tbl[2 * k];
    if (k <= 80) {
      EXPECT_GE(coins, 10);
      EXPECT_LE(coins, 10000);
    }
  }
  EXPECT_EQ(far.size(), 82u);
  EXPECT_EQ(*far.begin(), 603);
  EXPECT_EQ(*far.rbegin(), 684);
  EXPECT_EQ(T::item_guild_shop_tbl[184], 1000);
  EXPECT_EQ(T::item_guild_shop_tbl[185], 682);
  // The list offered holds the eleven consumable pairs only, in order.
  const auto list = T::guild_shop_list();
  const std::vector<std::pair<int, int>> want = {{200, 5},  {250, 11}, {300, 15}, {500, 19}, {1000, 22}, {100, 17},
                                                 {100, 18}, {100, 19}, {100, 20}, {100, 21}, {100, 39}};
  ASSERT_EQ(list.size(), want.size());
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(list[k].coins, want[k].first);
    EXPECT_EQ(list[k].id, want[k].second);
  }
  // Such an id has no count slot, so nothing could be granted for it.
  EXPECT_EQ(T::item_count_index(603), -1);
}

TEST(ItemShops, PointShopCatalogue) {
  const int rows[15][4] = {{50, 10, 10, 90}, {300, 531, 1, 5},  {600, 527, 1, 1},  {200, 530, 1, 1}, {10, 59, 1, 99},
                           {500, 537, 1, 1}, {50, 533, 10, 90}, {10, 21, 3, 97},   {10, 18, 3, 97},  {10, 19, 3, 97},
                           {10, 20, 3, 97},  {10, 17, 3, 97},   {100, 480, 1, 4},  {100, 60, 5, 95}, {20, 532, 1, 99}};
  for (int r = 0; r < 15; ++r) {
    const auto& k = T::kakin_item_para[r];
    EXPECT_EQ(k[0], rows[r][0]);
    EXPECT_EQ(k[1], -1);
    EXPECT_EQ(k[2], rows[r][1]);
    EXPECT_EQ(k[3], rows[r][2]);
    EXPECT_EQ(k[4], rows[r][3]);
    EXPECT_EQ(k[5], -1);
  }
}

TEST(ItemShops, PointShopQuantities) {
  using V = std::vector<int>;
  struct Case {
    int row, balance, held, bought;
    V want;
  } cases[] = {
      {7, 10000, 90, 0, {3, 6, 9}},  // seeds: limit 97
      {7, 10000, 96, 0, {3}},
      {7, 10000, 97, 0, {}},
      {0, 10000, 0, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {0, 10000, 90, 0, {}},       // 9 more would fit under 99, but the limit is 90
      {4, 25, 0, 0, {1, 2}},       // 10 points a pack
      {4, 9, 0, 0, {}},            // a single pack costs more than the balance
      {12, 10000, 0, 0, {1, 2, 3, 4}},  // keys: counted by purchases ever made
      {12, 10000, 0, 4, {}},
      {12, 10000, 0, 3, {1}},
      {2, 10000, 1, 0, {}},        // one-off rows
      {3, 10000, 1, 0, {}},
      {5, 10000, 0, 0, {1}},
      {1, 10000, 5, 0, {}},        // the stock extension caps at five
      {1, 10000, 3, 0, {1, 2}},
      {-1, 10000, 0, 0, {}},
      {15, 10000, 0, 0, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(T::kakin_quantity_choices(c.row, c.balance, c.held, c.bought), c.want)
        << "row " << c.row << " balance " << c.balance << " held " << c.held;
  EXPECT_TRUE(T::kakin_row_can_buy(12, 100, 50, 0)) << "keys held do not count";
  EXPECT_FALSE(T::kakin_row_can_buy(0, 49, 0, 0));
}

}  // namespace
