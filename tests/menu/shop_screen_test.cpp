// The shops: the lists a shop kind builds and their prices, and the shop
// frame driven by key words and taps (the quantity drum, the marks of a
// weapon sale, the trade, the page after a sale, closing the shop).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "party/party.h"
#include "screens/screens.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

// These are bits of the key words joyTrg and joyCnt. press() hands Right, Cancel and Decide over
// as newly triggered keys, while drum_to() feeds Down through joyCnt.
constexpr int64_t kDown = 8, kRight = 0x40, kCancel = 0x100, kDecide = 0x400;
// Taps share the 64-bit word with the keys, so tap(10) is the same bit as kDecide. The one is
// widened before the shift so that bits from 31 up stay valid.
constexpr int64_t tap(int k) { return int64_t{1} << k; }
// These are the list numbers given to shop_menu_make, not the values it leaves in shop_mode: 1, 2,
// 7, 8 and 9 give modes 0, 1, 4, 7 and 8.
constexpr int kBuy = 1, kSell = 2, kExchange = 7, kCoinSell = 8, kPointShop = 9;
// Item id 0 is a real item here, so a 0 in shop_item_list does not mean an empty row.
constexpr int kHerb = 0, kStockItem = 531, kCoinItem = 529;

// Runs the shop controller one frame at a time, without the field script. A test sets the
// variables a list depends on, builds the list with shop_menu_make, then sends keys with press().
// Progress shows in shop_sel_flg: 0 is the list, 1, 2 or 8 the drum for buying, selling or points,
// 11 or 12 the question, and 21 or 22 the page after a trade.
class Shop : public ::testing::Test {
 protected:
  // Clears what start() left in the variables and flags, which include the owned item counts, so
  // each test begins with an empty bag and sets only what it needs.
  void SetUp() override {
    t.start();
    gl().scr_hensu.fill(0);
    gl().scr_flg.fill(0);
    gl().dialogFlg = 0;
    gl().kakin_shop_flg = 0;
    p().wep_work_init(gl());
    p().have_item_list_reset(gl());
  }
  GameLib& gl() { return t.gl(); }
  Menu& m() { return t.g().menu; }
  Party& p() { return t.g().party; }
  int16_t& var(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  // Energy goes through sint_set and sint_get because it can exceed one 16-bit variable: a test
  // below stores 9,999,999.
  void energy(int v) { t.g().core.sint_set(gl(), gl().scr_hensu, hensu::kEnergyPool, v); }
  int energy() { return t.g().core.sint_get(gl(), gl().scr_hensu, hensu::kEnergyPool); }
  // item_chk takes its quantity from item_chk_cnt, so the count has to be written before the call.
  void give(int id, int n) {
    gl().item_chk_cnt = n;
    p().item_chk(gl(), id, 1);
  }
  // A weapon instance in the stock; its work record.
  int weapon(int id) {
    // The stock place leads to an entry whose bits 8 to 15 are the record number; an entry of
    // 0x0305 would give 3. set_wep_param takes the record, while the sale lists hold places, so
    // tests convert a place the same way to recognise a weapon.
    const int place = p().add_have_wep_item(gl(), id, 0, {});
    return (p().wep_stock_entry(gl(), place) >> 8) & 0xFF;
  }
  // One shop frame with these keys released this frame.
  void press(int64_t keys) {
    // The trigger is cleared again after the frame, so one call is one key press and the next
    // frame does not see it a second time.
    gl().joyTrg = keys;
    gl().joyCnt = 0;
    frame();
    gl().joyTrg = 0;
  }
  // The shop's frame, then its window, which lays out the drum's area.
  void frame() {
    m().select_shop_item(gl(), 0);
    // The controller decides in its own frame whether the window shows. The frame that closes the
    // shop leaves this bit clear, so nothing is drawn then.
    if (gl().cptDrw & 0x1000) t.g().screens.shop.draw(gl());
  }
  // The quantities the drum offers (it repeats them to fill its rows).
  std::set<int> drum() {
    std::set<int> out;
    // have_item_list is shared: it holds quantities while the drum is open but stock places in a
    // weapon sale list, so this is meaningful only after the drum has opened.
    for (int k = 0; k < gl().have_item_list_max; ++k) out.insert(gl().have_item_list[static_cast<size_t>(k)]);
    return out;
  }
  // Turns the drum with the Down key until the cursor row asks for q.
  bool drum_to(int q) {
    const auto r = static_cast<size_t>(gl().menu_csr);
    // The 200 frames are a bound, so a quantity the drum never reaches ends in false instead of an
    // endless loop.
    for (int f = 0; f < 200 && gl().shop_buy_num_list[r] != q; ++f) {
      gl().joyTrg = 0;
      // Down is set on one frame in eight and released for the other seven, giving separate
      // presses, at most 25 of them.
      gl().joyCnt = f % 8 == 0 ? kDown : 0;
      frame();
    }
    gl().joyCnt = 0;
    return gl().shop_buy_num_list[r] == q;
  }
  std::vector<int> ids() {
    // Only the first mnuMax entries belong to the current list.
    return std::vector<int>(gl().shop_item_list.begin(), gl().shop_item_list.begin() + gl().mnuMax);
  }
  TestGame t;
};

TEST_F(Shop, BuyListsFollowTheShopNumberAndTheClass) {
  var(hensu::kShopKind) = 0;
  m().shop_menu_make(gl(), kBuy, 1);
  const auto shop1 = ids();
  ASSERT_FALSE(shop1.empty());
  EXPECT_EQ(gl().shop_mode, 0);
  EXPECT_EQ(var(hensu::kShopRequest), kBuy) << "the field runs the shop";
  // 33 is 32 + 1, so its low five bits are 1, the same shop as before.
  m().shop_menu_make(gl(), kBuy, 33);
  EXPECT_EQ(ids(), shop1) << "only the low five bits of the shop number count";
  for (int r = 0; r < gl().mnuMax; ++r)
    EXPECT_EQ(gl().shop_price_list[static_cast<size_t>(r)], ItemTables::item_price(shop1[static_cast<size_t>(r)]));
  var(hensu::kShopKind) = 2;
  m().shop_menu_make(gl(), kBuy, 1);
  EXPECT_EQ(gl().mnuMax, 0) << "class 2 offers nothing";
}

TEST_F(Shop, ItemSaleListsHalvePricesAndKeyItemsCannotBeSold) {
  var(hensu::kShopWeaponTab) = 0;  // items
  give(kHerb, 3);
  give(ItemTables::ITEM_KEY_TOP, 1);
  m().shop_menu_make(gl(), kSell, 0);
  EXPECT_EQ(gl().shop_mode, 1);
  EXPECT_NE(gl().shop_sell_type, 0);
  ASSERT_EQ(ids(), (std::vector<int>{kHerb, ItemTables::ITEM_KEY_TOP}));
  EXPECT_EQ(gl().shop_price_list[0], ItemTables::item_price(kHerb) / 2);
  EXPECT_EQ(gl().shop_price_list[1], -1) << "a key item shows price -1";
  // The coin table values no item: every coin sale of an item is refused.
  m().shop_menu_make(gl(), kCoinSell, 0);
  EXPECT_EQ(gl().shop_mode, 7);
  EXPECT_EQ(gl().shop_price_list[0], -1);
}

TEST_F(Shop, WeaponSalePricesCountSlotsAndCoinValues) {
  var(hensu::kShopWeaponTab) = 1;  // weapons
  const int bare = weapon(100), slotted = weapon(100), coin = weapon(101);
  (void)bare;
  for (int k = 0; k < 3; ++k) {
    // Parameters 10 to 13 hold the kinds of the four slots and 2 to 5 their values, so slot k is
    // always written as the pair 10 + k and 2 + k.
    p().set_wep_param(gl(), slotted, 10 + k, 1 + k);
    p().set_wep_param(gl(), slotted, 2 + k, 1);
  }
  // Only kinds 27 and 30 add to the coin price, through their values 4 and 2. Kind 5 adds nothing
  // despite its 9, and kind 42 has the value 0.
  const int kinds[4] = {27, 5, 42, 30}, values[4] = {4, 9, 0, 2};
  p().set_wep_param(gl(), coin, 1, 12);
  for (int k = 0; k < 4; ++k) {
    p().set_wep_param(gl(), coin, 10 + k, kinds[k]);
    p().set_wep_param(gl(), coin, 2 + k, values[k]);
  }
  m().shop_menu_make(gl(), kSell, 0);
  ASSERT_EQ(gl().shop_sell_type, 0);
  ASSERT_EQ(gl().mnuMax, 3);
  // The order of the rows is not assumed, so prices are compared as a collection that keeps
  // duplicates.
  std::multiset<int> energy_prices, coin_prices;
  for (int r = 0; r < 3; ++r) energy_prices.insert(gl().shop_price_list[static_cast<size_t>(r)]);
  const int h = ItemTables::item_price(100) / 2;
  EXPECT_TRUE(energy_prices.count(h) >= 1) << "no slots: half the price";
  // The product is formed before the integer division: a half price of 50 gives 50 + 750 / 100 =
  // 57.
  EXPECT_EQ(energy_prices.count(h + h * 3 * 5 / 100), 1u) << "5 % of the half price per used slot";
  auto coin_of = [&](int rec) {
    for (int r = 0; r < gl().mnuMax; ++r)
      if (((p().wep_stock_entry(gl(), gl().have_item_list[static_cast<size_t>(r)]) >> 8) & 0xFF) == rec)
        return gl().shop_price_list[static_cast<size_t>(r)];
    // Differs from -1, which is the price of a row that cannot be sold, so a missing weapon is not
    // mistaken for a refused one.
    return -2;
  };
  m().shop_menu_make(gl(), kCoinSell, 0);
  EXPECT_EQ(coin_of(coin), 42) << "level 12 + 5 x 4 + 5 x 2";
  give(kCoinItem, 3);
  // Prices are worked out when the list is built, so it is built again after the coin items
  // arrive; 42 then becomes 126, three times as much.
  m().shop_menu_make(gl(), kCoinSell, 0);
  EXPECT_EQ(coin_of(coin), 126);
}

TEST_F(Shop, ExchangeAndPointShopLists) {
  m().shop_menu_make(gl(), kExchange, 0);
  EXPECT_EQ(gl().shop_mode, 4);
  EXPECT_EQ(gl().mnuMax, static_cast<int>(ItemTables::guild_shop_list().size()));
  for (int id : ids()) EXPECT_TRUE(ItemTables::is_item_id(id)) << "pairs naming no item are not offered";
  m().shop_menu_make(gl(), kPointShop, 0);
  EXPECT_EQ(gl().shop_mode, 8);
  EXPECT_EQ(gl().mnuMax, static_cast<int>(ItemTables::kakin_item_para.size()));
  EXPECT_EQ(var(hensu::kShopRequest), 0) << "the point shop's own screen runs the controller";
}

TEST_F(Shop, TheDrumOffersWhatFitsTheWalletAndTheRoom) {
  var(hensu::kShopKind) = 1;
  m().shop_menu_make(gl(), kBuy, 0);
  auto row_of = [&](int id) {
    for (int r = 0; r < gl().mnuMax; ++r)
      if (gl().shop_item_list[static_cast<size_t>(r)] == id) return r;
    return -1;
  };
  const int wep_row = row_of(100);
  ASSERT_GE(wep_row, 0);
  energy(9'999'999);
  give(kStockItem, 5);
  for (int k = 0; k < 150; ++k) weapon(101);
  gl().menu_csr = wep_row;
  press(kDecide);
  EXPECT_EQ(gl().shop_sel_flg, 0) << "a full stock refuses a weapon";
  // Together these two calls free a place in the stock, and the press refused above now opens the
  // drum.
  p().del_have_wep_item_list(gl(), 0, 0);
  p().del_have_wep_item_list(gl(), -1, 1);
  press(kDecide);
  EXPECT_EQ(gl().shop_sel_flg, 1);
  EXPECT_EQ(drum(), (std::set<int>{1}));

  // 97 Herbs owned and energy for 10: one or two.
  var(hensu::kShopKind) = 0;
  m().shop_menu_make(gl(), kBuy, 0);
  give(kHerb, 97);
  // Energy would allow ten, so it is the room that limits the offer: 97 + 2 = 99.
  energy(10 * ItemTables::item_price(kHerb));
  gl().menu_csr = row_of(kHerb);
  press(kDecide);
  EXPECT_EQ(drum(), (std::set<int>{1, 2}));
}

TEST_F(Shop, PointShopSetsStopAtTheOwnedLimit) {
  struct Case {
    int owned;
    std::set<int> offered;  // empty: the row cannot be chosen
  };
  // From 79 owned, two sets end at 99 and are still offered; from 80, two would end at 100, so
  // only one is. At 90 the row does not open.
  for (const Case& c : {Case{79, {10, 20}}, Case{80, {10}}, Case{90, {}}}) {
    SCOPED_TRACE(c.owned);
    gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + 10)] = static_cast<int8_t>(c.owned);
    // 500 points pay for ten sets at 50, so the owned count decides the offer and not the wallet.
    t.g().core.sint_set(gl(), gl().kakin_hensu, 0, 500);
    m().shop_menu_make(gl(), kPointShop, 0);
    gl().menu_csr = 0;  // {50 points, item 10, sets of 10, limit 90}
    press(kDecide);
    if (c.offered.empty()) {
      EXPECT_EQ(gl().shop_sel_flg, 0);
      continue;
    }
    EXPECT_EQ(gl().shop_sel_flg, 8);
    EXPECT_EQ(drum(), c.offered);
  }
  // Twenty cost 100 points.
  gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + 10)] = 79;
  m().shop_menu_make(gl(), kPointShop, 0);
  press(kDecide);
  ASSERT_TRUE(drum_to(20));
  EXPECT_EQ(gl().shop_all_price, 100);
}

TEST_F(Shop, BuyingAndSellingHerbsMovesEnergyAndCounts) {
  energy(300);
  var(hensu::kShopKind) = 0;
  m().shop_menu_make(gl(), kBuy, 0);
  ASSERT_EQ(gl().shop_item_list[0], kHerb);
  press(kDecide);  // the drum
  ASSERT_EQ(gl().shop_sel_flg, 1);
  ASSERT_TRUE(drum_to(3));
  EXPECT_EQ(gl().shop_all_price, 36);
  press(kDecide);
  ASSERT_EQ(gl().shop_sel_flg, 11);
  // The question starts on Cancel, so Right is needed before Decide makes the trade.
  press(kRight);
  press(kDecide);
  EXPECT_EQ(gl().shop_sel_flg, 21);
  EXPECT_EQ(energy(), 300 - 36);
  EXPECT_EQ(p().get_have_item_num(gl(), kHerb, 1, 0), 3);
  press(kDecide);
  EXPECT_EQ(gl().shop_sel_flg, 0);

  var(hensu::kShopWeaponTab) = 0;
  m().shop_menu_make(gl(), kSell, 0);
  press(kDecide);  // the drum of the Herb row: 1 to 3
  EXPECT_EQ(drum(), (std::set<int>{1, 2, 3}));
  ASSERT_TRUE(drum_to(1));
  press(kDecide);
  press(kRight);
  press(kDecide);
  EXPECT_EQ(gl().shop_sel_flg, 22);
  // The Herb costs 36 / 3 = 12 and sells for half, so 264 + 6 = 270.
  EXPECT_EQ(energy(), 270);
  EXPECT_EQ(p().get_have_item_num(gl(), kHerb, 1, 0), 2);
}

TEST_F(Shop, TheDrumAndTheConfirmationGoBackOneStep) {
  energy(300);
  m().shop_menu_make(gl(), kBuy, 0);
  press(kDecide);
  ASSERT_EQ(gl().shop_sel_flg, 1);
  press(kDecide);  // the drum has the focus: on to the question
  ASSERT_EQ(gl().shop_sel_flg, 11);
  EXPECT_EQ(gl().selAsk, 0) << "the answer starts on Cancel";
  // Deciding on Cancel returns to the drum; leaving the drum for the list takes a step of its own.
  press(kDecide);
  EXPECT_EQ(gl().shop_sel_flg, 1);
  press(kCancel);
  EXPECT_EQ(gl().shop_sel_flg, 0);
  EXPECT_EQ(gl().shop_buy_num_list[0], 0);
  EXPECT_EQ(gl().shop_all_price, 0);
  EXPECT_EQ(energy(), 300) << "nothing is paid before the trade";
  // A tap on the drum's Cancel button only moves the focus without touch mode.
  press(kDecide);
  t.g().device.touch_mode = 0;
  press(tap(14));
  EXPECT_EQ(gl().shop_sel_flg, 1);
  EXPECT_EQ(gl().selMnu, 0);
  press(tap(14));
  EXPECT_EQ(gl().shop_sel_flg, 0);
}

TEST_F(Shop, SelectAllSkipsFavouritesAndUnsellableRows) {
  var(hensu::kShopWeaponTab) = 1;
  const int fav = weapon(100);
  weapon(101);
  weapon(102);
  // Parameter 14 set to 1 marks the weapon as a favourite.
  p().set_wep_param(gl(), fav, 14, 1);
  m().shop_menu_make(gl(), kSell, 0);
  ASSERT_EQ(gl().mnuMax, 3);
  int unsellable = -1, fav_row = -1;
  for (int r = 0; r < 3; ++r) {
    const int rec = (p().wep_stock_entry(gl(), gl().have_item_list[static_cast<size_t>(r)]) >> 8) & 0xFF;
    if (rec == fav) fav_row = r;
    else if (unsellable < 0) unsellable = r;
  }
  // The price is overwritten after the list is built, since building it would fill the price in
  // again.
  gl().shop_price_list[static_cast<size_t>(unsellable)] = -1;
  press(tap(24));  // "Select all"
  int32_t sum = 0;
  for (int r = 0; r < 3; ++r) {
    const bool marked = gl().shop_buy_num_list[static_cast<size_t>(r)] != 0;
    EXPECT_EQ(marked, r != fav_row && r != unsellable) << r;
    if (marked) sum += gl().shop_price_list[static_cast<size_t>(r)];
  }
  EXPECT_EQ(gl().shop_all_price, sum);
  press(tap(24));
  EXPECT_EQ(gl().shop_all_price, sum) << "selecting all again unmarks nothing";
  press(tap(25));  // the sale button
  EXPECT_EQ(gl().shop_sel_flg, 12);
  gl().selAsk = 1;
  press(kDecide);
  EXPECT_EQ(gl().shop_sel_flg, 22);
  EXPECT_EQ(gl().mnuMax, 2);
  EXPECT_EQ(p().get_have_wep_num(gl()), 2);
}

TEST_F(Shop, SellingTheOnlyRowOfTheLastPageGoesBackAPage) {
  var(hensu::kShopWeaponTab) = 0;
  for (int id = 0; id < 13; ++id) give(id, 1);
  m().shop_menu_make(gl(), kSell, 0);
  ASSERT_EQ(gl().mnuMax, 13);
  // Pages hold six rows, so row 12 stands alone on the third page. Once it is sold, the page
  // starting at 6 shows and the cursor takes its last row, 11.
  gl().menu_csr = gl().menu_idx_start = 12;
  press(kDecide);
  ASSERT_EQ(gl().shop_sel_flg, 2);
  press(kDecide);
  ASSERT_EQ(gl().shop_sel_flg, 12);
  press(kRight);
  ASSERT_EQ(gl().selAsk, 1);
  press(kDecide);
  EXPECT_EQ(gl().mnuMax, 12);
  EXPECT_EQ(gl().menu_idx_start, 6);
  EXPECT_EQ(gl().menu_csr, 11);
}

TEST_F(Shop, ClosingAFieldShopHandsBackToTheScript) {
  struct Case {
    int list;
    int event;
    int flag26;
  };
  for (const Case& c : {Case{kBuy, 25, 0}, Case{kSell, 25, 1}, Case{kExchange, 32, 0}, Case{kCoinSell, 32, 1}}) {
    SCOPED_TRACE(c.list);
    energy(300);
    // 7 is neither expected result, so a 0 or 1 afterwards was written by the closing shop.
    gl().scr_flg[flg::kScriptFlag26] = 7;
    m().shop_menu_make(gl(), c.list, 0);
    if (c.list == kBuy) {  // a purchase first does not make it the selling shop
      press(kDecide);
      press(kDecide);
      press(kRight);
      press(kDecide);
      ASSERT_EQ(gl().shop_sel_flg, 21);
      press(kDecide);
    }
    press(kCancel);
    EXPECT_EQ(var(hensu::kScriptState), 1);
    EXPECT_EQ(var(hensu::kEventKind), c.event);
    EXPECT_EQ(gl().scr_flg[flg::kScriptFlag26], c.flag26);
    EXPECT_EQ(var(hensu::kShopRequest), c.list) << "the script closes the shop";
    EXPECT_EQ(gl().cptDrw & 0x1000, 0) << "the window is not drawn in the closing frame";
  }
  // From a message game, the message game ends instead.
  var(hensu::kEventKind) = 0;
  m().shop_menu_make(gl(), kBuy, 0);
  var(hensu::kMessageGameState) = 3;
  press(kCancel);
  EXPECT_EQ(var(hensu::kMessageGameState), 1);
  EXPECT_EQ(var(hensu::kShopRequest), 0);
  EXPECT_EQ(var(hensu::kEventKind), 0);
}

}  // namespace
