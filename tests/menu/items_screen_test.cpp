// The items screen driven by keys and taps: opening on the first tab,
// marking weapons (never a favourite), the discard question and the page
// after the discard, and a consumable handed to the use window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/text_probe.h"
#include "screens/screens.h"
#include "support/screen_tour.h"
#include "support/test_game.h"

namespace {

constexpr int64_t kRight = 0x40, kDecide = 0x400;
constexpr int64_t tap(int k) { return int64_t{1} << k; }
constexpr int kWeaponsTabKey = 15, kButtonKey = 27;

class Items : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    gl().scr_hensu.fill(0);
    gl().scr_flg.fill(0);
    gl().dialogFlg = 0;
    gl().mnuFlg = 0x30;
    auto& v = gl().scr_hensu;
    for (int p = 0; p < hensu::kPartyPlaces; ++p) v[static_cast<size_t>(hensu::kPartyOrder + p)] = -1;
    v[hensu::kPartyOrder] = 0;
    p().wep_work_init(gl());
    p().have_item_list_reset(gl());
  }
  GameLib& gl() { return t.gl(); }
  Menu& m() { return t.g().menu; }
  Party& p() { return t.g().party; }
  void press(int64_t keys) {
    gl().joyTrg = keys;
    gl().joyCnt = 0;
    m().menu_item_ctrl(gl());
    m().menu_item_draw(gl());
    gl().joyTrg = 0;
  }
  TestGame t;
};

TEST_F(Items, OpensOnTheConsumablesAndHandsOneToTheUseWindow) {
  m().menu_item_init(gl());
  EXPECT_EQ(gl().selSys, 0) << "no consumables: the focus on the tab row";
  m().kill_menu();
  gl().item_chk_cnt = 2;
  p().item_chk(gl(), 0, 1);  // two Herbs
  m().menu_item_init(gl());
  ASSERT_EQ(gl().have_item_list_max, 1);
  EXPECT_EQ(gl().selSys, 1);
  press(kDecide);
  EXPECT_NE(gl().mnuFlg & 0x80, 0) << "the member window opens";
  EXPECT_EQ(gl().item_use_mode, 1);
  EXPECT_EQ(gl().use_item_num, 0);
}

TEST_F(Items, DiscardingTheOnlyWeaponOfTheLastPageShowsThePageBefore) {
  for (int k = 0; k < 13; ++k) p().add_have_wep_item(gl(), 100 + k, 0, {});
  m().menu_item_init(gl());
  press(tap(kWeaponsTabKey));
  ASSERT_EQ(gl().selGrp, 1);
  ASSERT_EQ(gl().have_item_list_max, 13);
  // A favourite plays the decide sound and stays unmarked.
  const int fav = (p().wep_stock_entry(gl(), gl().shop_item_list[0]) >> 8) & 0xFF;
  p().set_wep_param(gl(), fav, 14, 1);
  press(tap(19));  // the first row takes the cursor
  press(tap(19));  // and a second tap marks it
  EXPECT_EQ(gl().shop_price_list[0], 0);
  gl().itemIdx = gl().itemIdxSta = 12;  // the only entry of page 3
  press(kDecide);
  ASSERT_EQ(gl().shop_price_list[12], 1);
  press(tap(kButtonKey));
  ASSERT_NE(gl().mnuFlg & 0x8000000, 0) << "the question";
  press(kRight);
  press(kDecide);
  EXPECT_EQ(gl().have_item_list_max, 12);
  EXPECT_EQ(gl().itemIdxSta, 6) << "page 2";
  EXPECT_EQ(gl().itemIdx, 11) << "its last entry";
  EXPECT_EQ(p().get_have_wep_num(gl()), 12);
  press(kDecide);  // the result closes
  EXPECT_EQ(gl().mnuFlg & 0x8000000, 0);
}

TEST_F(Items, TheQuestionNeedsAMark) {
  p().add_have_wep_item(gl(), 100, 0, {});
  m().menu_item_init(gl());
  press(tap(kWeaponsTabKey));
  press(tap(kButtonKey));
  EXPECT_EQ(gl().mnuFlg & 0x8000000, 0);
}

// Three monsters carried, five at home: setting two of the home ones free
// empties exactly their slots, and the carried slots are refilled from
// home; the list shows each monster's element and number in slot order.
TEST_F(Items, SettingHomeMonstersFreeEmptiesTheirSlotsAndRefillsTheCarriedOnes) {
  auto& v = gl().scr_hensu;
  const int carried[3] = {3, 5, 7}, home[5] = {11, 12, 13, 14, 15};
  for (int k = 0; k < 3; ++k) v[static_cast<size_t>(hensu::kCarriedMaterials + k)] = static_cast<int16_t>(carried[k] | (4 << 9));
  for (int k = 0; k < 5; ++k) v[static_cast<size_t>(hensu::kHomeMaterials + k)] = static_cast<int16_t>(home[k] | (k << 9));
  m().menu_item_init(gl());
  press(tap(28));  // the monsters' tab
  ASSERT_EQ(gl().selGrp, 5);
  ASSERT_EQ(gl().have_item_list_max, 8);
  const int order[8] = {3, 5, 7, 11, 12, 13, 14, 15};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(gl().shop_item_list[static_cast<size_t>(k)], order[k]) << k;
    EXPECT_EQ(gl().have_item_list[static_cast<size_t>(k)], p().monster_element(gl(), order[k])) << k;
  }
  // Mark home slots 1 and 3 (list places 4 and 6) with taps on their rows.
  for (int row : {4, 6}) {
    press(tap(19 + row));
    press(tap(19 + row));
  }
  ASSERT_EQ(gl().shop_price_list[4], 1);
  ASSERT_EQ(gl().shop_price_list[6], 1);
  press(tap(kButtonKey));
  ASSERT_NE(gl().mnuFlg & 0x8000000, 0) << "the release question";
  press(tap(15));  // "Set free"
  press(tap(15));
  ASSERT_EQ(gl().genCnt, 1) << "the result is shown";
  const int want_carried[6] = {3, 5, 7, 11, 13, 15};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(v[static_cast<size_t>(hensu::kCarriedMaterials + k)] & 0x1FF, want_carried[k]) << k;
  EXPECT_EQ(v[hensu::kCarriedMaterials + 4] >> 9, 2) << "a monster keeps its level";
  for (int k = 0; k < 100; ++k) EXPECT_EQ(v[static_cast<size_t>(hensu::kHomeMaterials + k)], 0) << k;
  EXPECT_EQ(gl().have_item_list_max, 6) << "the list is rebuilt, with no marks";
  for (int k = 0; k < 6; ++k) EXPECT_EQ(gl().shop_price_list[static_cast<size_t>(k)], 0);
}

}  // namespace

namespace {

// A new game's items screen, opened from the main menu: the consumables'
// tab is empty and says so in place of a page of empty cells.
TEST(ItemsPlayed, AnEmptyTabSaysSoInsteadOfEmptyCells) {
  for (const char* lang : {"en", "ja"}) {
    tour::Player p(tour::build_assets(), lang);
    ASSERT_TRUE(tour::to_menu_entry(p, 0, [&p] {
      return p.g().menu.delegate_idx == 1 && p.gl().menu_title == (p.g().japan ? "アイテム" : "Items");
    }));
    ASSERT_EQ(p.gl().have_item_list_max, 0) << "a new game carries no consumables";
    Render& r = p.g().render;
    r.req_init();
    r.g2d_req_init(1.0f);
    r.font_str_req_dict.clear();
    p.g().menu.menu_item_draw(p.gl());
    std::string drawn;
    for (const DrawnGlyph& d : queued_glyphs(r)) drawn += d.ch;
    EXPECT_NE(drawn.find(p.g().japan ? "この種類のアイテムは持っていません。" : "You have nothing of this kind."),
              std::string::npos)
        << drawn;
  }
}

}  // namespace
