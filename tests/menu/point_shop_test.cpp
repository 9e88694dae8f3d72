// The point shop through the main menu's entry 11 (and message game 8):
// the first-visit notice, the top list, buying for points and keeping or
// undoing the purchase through the save question, closing back to the grid.
#include <array>
#include <cstdint>

#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "menu_input_fixture.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/feature_tables.h"
#include "tools/effect_gen.h"

namespace {

using K = KeyWord;
constexpr int kShopBit = 0x4000000;
constexpr int kPotion = 10;  // catalogue row 0: 50 points, sets of 10, at most 90

class PointShopTest : public MenuInputTest {
 protected:
  void SetUp() override {
    MenuInputTest::SetUp();
    gl().scr_hensu.fill(0);
    gl().scr_flg.fill(0);
    gl().kakin_shop_flg = 0;
    gl().dialogFlg = 0;
    t.g().party.wep_work_init(gl());
    t.g().party.have_item_list_reset(gl());
  }
  // One frame: the menu's control, then the compositor's pass.
  void frame(int64_t trg = 0, int64_t held = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = held;
    m().menu_ctrl(gl());
    t.g().flow.compositor.cock_disp(gl());
    gl().joyTrg = 0;
    gl().joyCnt = 0;
  }
  void points(int v) { t.g().core.sint_set(gl(), gl().kakin_hensu, 0, v); }
  int points() { return t.g().core.sint_get(gl(), gl().kakin_hensu, 0); }
  int8_t& owned(int id) { return gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + id)]; }
  // The grid, then a tap on its point-shop icon.
  void open_shop(bool seen = true) {
    gl().sys_save[sys::kPointShopSeen] = seen ? 1 : 0;
    gl().gamPha = pha::kField;
    m().menu_open(gl());
    for (int i = 0; i < 10; ++i) frame();
    frame(K::_KEY_DIR_0 << 11);
  }
  // Buys q of catalogue row 0 through the shop controller.
  void buy_potions(int q) {
    frame(K::_KEY_DIR_SELECT);  // row 0: the notice before shopping
    frame(K::_KEY_DIR_SELECT);  // into the list
    ASSERT_EQ(gl().fs().selItm, PointShop::kInList);
    frame(K::_KEY_DIR_SELECT);  // row 0's drum
    const auto r = static_cast<size_t>(gl().menu_csr);
    for (int f = 0; f < 200 && gl().shop_buy_num_list[r] != q; ++f) frame(0, f % 8 == 0 ? K::_KEY_DIR_DOWN : 0);
    ASSERT_EQ(gl().shop_buy_num_list[r], q);
    frame(K::_KEY_DIR_SELECT);  // the confirmation
    frame(K::_KEY_DIR_RIGHT);
    frame(K::_KEY_DIR_SELECT);  // bought
    frame(K::_KEY_DIR_SELECT);  // the result closes
    frame(K::_KEY_DIR_SOFT1);   // out of the list
    ASSERT_EQ(gl().fs().selItm, PointShop::kAfterList);
  }
};

TEST_F(PointShopTest, EntryElevenOpensTheTopListAndBackClosesToTheGrid) {
  open_shop();
  EXPECT_EQ(gl().kakin_shop_flg, 1);
  EXPECT_EQ(gl().selMax, 2) << "the top list has two rows";
  EXPECT_NE(gl().cptDrw & kShopBit, 0);
  frame(K::_KEY_DIR_DOWN, K::_KEY_DIR_DOWN);
  EXPECT_EQ(gl().selGrp, PointShop::kRowPot);
  frame(K::_KEY_DIR_0);  // a tap on the other row moves the cursor only
  EXPECT_EQ(gl().selGrp, PointShop::kRowPurchase);
  EXPECT_EQ(gl().selSys, 0);
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(gl().kakin_shop_flg, 0);
  EXPECT_EQ(gl().mnuFlg & 0x10, 0) << "back on the grid";
  EXPECT_EQ(gl().selNum, 11) << "the grid cursor on the point-shop entry";
  EXPECT_EQ(gl().cptDrw & kShopBit, 0) << "the shop is not drawn once closed";
}

TEST_F(PointShopTest, TheNoticeIsConfirmedOnceAndStored) {
  open_shop(false);
  frame(K::_KEY_DIR_DOWN);
  EXPECT_EQ(gl().selGrp, 0) << "the notice has no list to move on";
  frame(K::_KEY_DIR_0);
  EXPECT_EQ(gl().sys_save[sys::kPointShopSeen], 1);
  std::array<int8_t, 256> stored{};
  ASSERT_GE(t.g().device.getRecord(0, stored, 256), 0);
  EXPECT_EQ(stored[sys::kPointShopSeen], 1) << "written to the system record at once";
  EXPECT_EQ(gl().selSys, 0) << "the top list follows";
}

TEST_F(PointShopTest, DecliningTheSaveGivesBackThePointsAndEveryFlag) {
  points(500);
  owned(kPotion) = 79;
  gl().scr_flg[1999] = 5;  // not an item: the whole array comes back
  open_shop();
  buy_potions(20);
  EXPECT_EQ(points(), 400);
  EXPECT_EQ(owned(kPotion), 99);
  const auto snapshot = gl().mem_flg_btl;
  EXPECT_EQ(snapshot[static_cast<size_t>(flg::kItemsOwned + kPotion)], 79);
  gl().scr_flg[1999] = 6;
  EXPECT_EQ(gl().selAsk, 1) << "back from the list on \"Finish shopping\"";
  frame(K::_KEY_DIR_SELECT);
  ASSERT_EQ(gl().fs().selItm, PointShop::kSaveAsk);
  EXPECT_EQ(gl().selAsk, 1) << "the question starts on No";
  frame(K::_KEY_DIR_SOFT1);  // back answers No
  EXPECT_EQ(gl().fs().selItm, PointShop::kCancelled);
  EXPECT_EQ(points(), 500);
  EXPECT_EQ(gl().scr_flg, snapshot);
  EXPECT_EQ(gl().scr_flg[1999], 5);
  EXPECT_EQ(t.g().party.get_have_item_num(gl(), kPotion, 0, 1), 79) << "the owned list is rebuilt";
  frame(K::_KEY_DIR_SELECT);
  EXPECT_EQ(gl().selSys, 0);
  EXPECT_EQ(gl().sftKeyChg, 4);
}

TEST_F(PointShopTest, FinishingWithoutBuyingSkipsTheQuestion) {
  points(500);
  open_shop();
  frame(K::_KEY_DIR_SELECT);
  frame(K::_KEY_DIR_SELECT);
  frame(K::_KEY_DIR_SOFT1);  // out of the list at once
  ASSERT_EQ(gl().fs().selItm, PointShop::kAfterList);
  frame(K::_KEY_DIR_SOFT1);  // back on this page is "Finish shopping"
  EXPECT_EQ(gl().selSys, 0) << "straight to the top list";
  EXPECT_EQ(gl().selGrp, PointShop::kRowPurchase);
}

TEST_F(PointShopTest, ASavedPurchaseReturnsToTheTopListAndLeavingAsksAgain) {
  points(500);
  owned(kPotion) = 79;
  open_shop();
  buy_potions(10);
  frame(K::_KEY_DIR_SELECT);  // "Finish shopping"
  frame(K::_KEY_DIR_UP);  // "Yes"
  frame(K::_KEY_DIR_SELECT);
  EXPECT_EQ(gl().kakin_shop_flg, 2) << "the save screen over the shop";
  EXPECT_EQ(gl().kakin_jump_flg, 3);
  // Leaving the save screen without saving brings the question back.
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(gl().kakin_shop_flg, 1);
  EXPECT_EQ(gl().selSys, 1);
  EXPECT_EQ(gl().fs().selItm, PointShop::kSaveAsk);
  EXPECT_EQ(points(), 450) << "still bought, still unsaved";
  EXPECT_EQ(gl().selAsk, 0) << "the answer cursor as it was";
  // Saved this time: the top list comes back.
  frame(K::_KEY_DIR_SELECT);
  ASSERT_EQ(gl().kakin_shop_flg, 2);
  for (int f = 0; f < 10; ++f) frame();
  frame(K::_KEY_DIR_SELECT);  // the first slot
  for (int f = 0; f < 5; ++f) frame();
  frame(K::_KEY_DIR_SELECT);  // "Save"
  EXPECT_EQ(gl().kakin_shop_flg, 3);
  frame(K::_KEY_DIR_SELECT);  // the result closes
  EXPECT_EQ(gl().kakin_shop_flg, 1);
  EXPECT_EQ(gl().selSys, 0);
  EXPECT_EQ(gl().selGrp, 0);
  EXPECT_EQ(points(), 450);
}

TEST_F(PointShopTest, MessageGameEightEndsItsGameOnBack) {
  auto& h = gl().scr_hensu;
  gl().sys_save[sys::kPointShopSeen] = 1;
  h[hensu::kMessageGameState] = 3;
  h[hensu::kMessageGameKind] = 8;
  gl().selSys = gl().selGrp = 0;
  gl().joyTrg = K::_KEY_DIR_SOFT1;
  m().kakin_chk_ctrl(gl());
  EXPECT_EQ(h[hensu::kMessageGameState], 1);
  EXPECT_EQ(h[hensu::kMessageGameKind], 0);
  EXPECT_EQ(gl().kakin_shop_flg, 0);
}

// A shop of message game 8 saves over a prepared main menu: the hero's
// place is the continue position and the message game comes back after.
TEST_F(PointShopTest, AnEventShopSavesOverTheMainMenuAndGetsItsGameBack) {
  auto& h = gl().scr_hensu;
  gl().sys_save[sys::kPointShopSeen] = 1;
  gl().fs().gchr_object_x[0] = 7, gl().fs().gchr_object_y[0] = 9, gl().fs().gchr_muki[0] = 2;
  h[hensu::kMessageGameState] = 3;
  h[hensu::kMessageGameKind] = 8;
  h[hensu::kMessageStyle] = 5;
  gl().selSys = 1, gl().selGrp = 0, gl().fs().selItm = PointShop::kSaveAsk, gl().selAsk = 0;
  auto shop = [&](int64_t trg = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = 0;
    m().kakin_chk_ctrl(gl());
    t.g().flow.compositor.cock_disp(gl());
    gl().joyTrg = 0;
  };
  shop(K::_KEY_DIR_SELECT);  // "Yes"
  EXPECT_EQ(gl().mnuFlg, 0x30);
  EXPECT_EQ(m().delegate_idx, 1) << "the save screen";
  EXPECT_EQ(h[hensu::kContinueX], 7);
  EXPECT_EQ(h[hensu::kContinueY], 9);
  EXPECT_EQ(h[hensu::kContinueFacing], 2);
  EXPECT_EQ(gl().ss().keep_msg_game[1], 8);
  for (int f = 0; f < 10; ++f) shop();  // its frames go to the main menu's control
  shop(K::_KEY_DIR_SELECT);             // the first slot
  for (int f = 0; f < 5; ++f) shop();
  shop(K::_KEY_DIR_SELECT);  // "Save"
  EXPECT_EQ(h[hensu::kMessageGameState], 3) << "the message game is back";
  EXPECT_EQ(h[hensu::kMessageGameKind], 8);
  shop(K::_KEY_DIR_SELECT);  // the result closes
  EXPECT_EQ(gl().mnuFlg, 0);
  EXPECT_EQ(m().delegate_idx, 0);
  EXPECT_EQ(gl().selSys, 0) << "the top list again";
}

TEST_F(PointShopTest, TheShopWindowBitHidesTheShop) {
  open_shop();
  Render& r = t.g().render;
  r.req_init();
  r.g2d_req_init(1.0f);
  m().kakin_menu_draw(gl(), 0x1000);
  EXPECT_EQ(r.req_cnt, 0) << "nothing under the purchase list's shop window";
  m().kakin_menu_draw(gl(), 0);
  EXPECT_GT(r.req_cnt, 0);
}

// ---- the Creation Pot ----------------------------------------------------------------------

constexpr int kCapacityItem = 531, kTicket = 536;

class CreationPotTest : public PointShopTest {
 protected:
  void SetUp() override {
    PointShopTest::SetUp();
    t.g().japan = false;
  }
  // The weapon pot's page of a shop opened from the main menu, after its save.
  void on_pot_page(int page = 0) {
    gl().sys_save[sys::kPointShopSeen] = 1;
    gl().kakin_shop_flg = 1;
    sc().point_shop.pot.enter(gl());
    m().kill_menu_all();  // the save screen the pot opened: saved
    gl().mnuFlg = 0;
    gl().selSys = gl().selGrp = 1;
    gl().itemIdxSta = page;
    m().menu_flick_init(gl());
  }
  // One frame of the shop's control and its drawing.
  void step(int64_t trg = 0, int64_t held = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = held;
    m().kakin_chk_ctrl(gl());
    t.g().flow.compositor.cock_disp(gl());
    gl().joyTrg = gl().joyCnt = 0;
  }
  void weapons(int n) {
    for (int i = 0; i < n; ++i) t.g().party.add_have_wep_item(gl(), 100, 0, {});
  }
  void give(int id, int n) {
    gl().item_chk_cnt = n;
    t.g().party.item_chk(gl(), id, 1);
    gl().item_chk_cnt = 1;
  }
  // The rarity animation runs its course: the result.
  void created() {
    for (int f = 0; f < 300 && gl().fs().selItm == CreationPot::kCreating && gl().genCnt == 0; ++f) step();
  }
  void refused(const char* main, const char* sub) {
    EXPECT_EQ(gl().dialogFlg, 4);
    EXPECT_EQ(gl().diaStr, main);
    EXPECT_EQ(gl().diaSubStr, sub);
    EXPECT_EQ(gl().fs().selItm, CreationPot::kPage) << "the page stays";
    gl().dialogFlg = 0;
    gl().diaStr.clear();
    gl().diaSubStr.clear();
  }
};

TEST_F(CreationPotTest, TheTopListEntersThePotThroughTheSaveScreen) {
  open_shop();
  frame(K::_KEY_DIR_DOWN, K::_KEY_DIR_DOWN);
  frame(K::_KEY_DIR_SELECT);
  EXPECT_EQ(gl().kakin_gatya_flg, 1);
  EXPECT_EQ(m().delegate_idx, 2) << "the save screen over the shop";
  // Backing out of it leaves the pot unentered, the cursor on its row.
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(gl().kakin_gatya_flg, 0);
  EXPECT_EQ(gl().selSys, 0);
  EXPECT_EQ(gl().selGrp, PointShop::kRowPot);
  // Saved: the weapon pot's page.
  frame(K::_KEY_DIR_SELECT);
  for (int f = 0; f < 10; ++f) frame();
  frame(K::_KEY_DIR_SELECT);  // the first slot
  for (int f = 0; f < 5; ++f) frame();
  frame(K::_KEY_DIR_SELECT);  // "Save"
  frame(K::_KEY_DIR_SELECT);  // the result
  EXPECT_EQ(m().delegate_idx, 1);
  EXPECT_EQ(gl().selSys, 1);
  EXPECT_EQ(gl().selGrp, PointShop::kRowPot);
  EXPECT_EQ(gl().itemIdxSta, 0);
  EXPECT_EQ(gl().kakin_gatya_flg, 1);
}

TEST_F(CreationPotTest, TheChecksBeforeADraw) {
  give(kCapacityItem, 5);  // room for 150
  weapons(140);
  points(10000);
  on_pot_page();
  step((K::_KEY_DIR_0 << 1));  // eleven draws: 151 would not fit
  refused("You can't carry all the weapons!", "");
  step(K::_KEY_DIR_0);  // one draw fits
  EXPECT_EQ(gl().fs().selItm, CreationPot::kPointAsk);
  step(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(gl().fs().selItm, CreationPot::kPage);
  struct Case {
    int balance;
    bool allowed;
  };
  for (const Case c : {Case{100, true}, Case{99, false}}) {
    SCOPED_TRACE(c.balance);
    points(c.balance);
    step(K::_KEY_DIR_0);
    if (c.allowed) {
      EXPECT_EQ(gl().fs().selItm, CreationPot::kPointAsk);
      step(K::_KEY_DIR_SOFT1);
    } else {
      refused("You don't have enough MRP!", "(Weapon Creation) 100 MRP needed for 1 time.");
    }
  }
  // The lottery checks the stock first, then its tickets.
  on_pot_page(2);
  step((K::_KEY_DIR_0 << 1));
  refused("You can't carry all the weapons!", "");
  step(K::_KEY_DIR_0);
  refused("You don't have enough Creation Tickets!", "");
}

TEST_F(CreationPotTest, ElevenResultsOneByOneWithOneSkipForTheSeries) {
  points(1000);
  on_pot_page();
  step((K::_KEY_DIR_0 << 1));
  step(K::_KEY_DIR_SELECT);  // "Try" is under the cursor
  ASSERT_EQ(gl().fs().selItm, CreationPot::kDraw);
  // The draw, with the rarity animation running.
  gl().draw_2d_req_efe_tbl[0] = {5164, 480, 320, 100};
  step();
  ASSERT_EQ(gl().fs().selItm, CreationPot::kCreating);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(t.g().party.get_have_wep_num(gl()), 11);
  gl().draw_2d_req_efe_tbl[0] = {5164, 480, 320, 100};
  step();
  EXPECT_EQ(gl().genCnt, 0) << "creating while the animation runs";
  step(K::_KEY_DIR_SOFT1);  // skip
  EXPECT_EQ(gl().gatya_skip_flg, 1);
  int shown = 0;
  for (int k = 0; k < 11; ++k) {
    if (gl().genCnt == 0) step();
    ASSERT_EQ(gl().genCnt, 1) << k;
    EXPECT_FALSE(sc().point_shop.pot.result_lines()[0].empty());
    ++shown;
    EXPECT_EQ(gl().gatya_skip_flg, 1) << "the skip holds for the series";
    step(K::_KEY_DIR_SELECT);
  }
  EXPECT_EQ(shown, 11);
  EXPECT_EQ(gl().genCnt, 2) << "then the continue question";
  // "Try" with too few points for eleven more: refused, the question stays.
  step((K::_KEY_DIR_0 << 1));
  EXPECT_EQ(gl().diaSubStr, "(Weapon Creation) 1000 MRP needed for 11 times.");
  EXPECT_EQ(gl().genCnt, 2);
}

TEST_F(CreationPotTest, TryDrawsAgainAtOnceAndAFullStockEndsTheSeries) {
  give(kCapacityItem, 5);
  weapons(148);
  points(300);
  on_pot_page();
  step(K::_KEY_DIR_0);
  step(K::_KEY_DIR_SELECT);
  step();  // drawn: 149
  created();
  ASSERT_EQ(gl().genCnt, 1);
  step(K::_KEY_DIR_SELECT);
  ASSERT_EQ(gl().genCnt, 2);
  EXPECT_EQ(gl().selPos, 1) << "on \"Try\"";
  step(K::_KEY_DIR_SELECT);  // no confirmation window
  EXPECT_EQ(gl().fs().selItm, CreationPot::kCreating);
  EXPECT_EQ(points(), 100);
  EXPECT_EQ(gl().gatya_skip_flg, 0);
  created();
  step(K::_KEY_DIR_SELECT);  // 150 of 150: the full message instead of the question
  EXPECT_EQ(gl().fs().selItm, CreationPot::kFull);
  for (int f = 0; f < 5; ++f) step(K::_KEY_DIR_SELECT);
  EXPECT_EQ(gl().fs().selItm, CreationPot::kFull) << "five frames' lock";
  step(K::_KEY_DIR_SELECT);
  EXPECT_EQ(gl().fs().selItm, CreationPot::kPage);
  EXPECT_EQ(gl().kakin_gatya_flg, 1);
}

TEST(CreationPotHeading, TheResultsRarityStandsInItsBracketsWithoutASpace) {
  std::string out;
  for (size_t k = 0; k < FeatureTables::e_gatya_rare_str_tbl.size(); ++k) {
    CreationPot::rarity_heading(out, FeatureTables::e_gatya_rare_str_tbl[k]);
    EXPECT_EQ(out.find(" 】"), std::string::npos) << out;
    CreationPot::rarity_heading(out, FeatureTables::gatya_rare_str_tbl[k]);
    EXPECT_EQ(out, "【" + std::string(FeatureTables::gatya_rare_str_tbl[k]) + "】");
  }
  CreationPot::rarity_heading(out, "High rare ");
  EXPECT_EQ(out, "【High rare】");
}

TEST_F(CreationPotTest, PagesWrapBothWaysAndTheListComesBackToItsPage) {
  on_pot_page();
  auto settle = [&] {
    for (int f = 0; f < 40 && (gl().menu_pos_spd_x != 0 || gl().menu_flick_jump_idx >= 0); ++f) step();
  };
  step(K::_KEY_DIR_LEFT);
  settle();
  EXPECT_EQ(gl().itemIdxSta, 2) << "before the first page, the last";
  step(K::_KEY_DIR_SC_DN);
  settle();
  EXPECT_EQ(gl().itemIdxSta, 0) << "past the last page, the first";
  // A flick to the left from the first page goes on to the second.
  area(0, 0, 0, 960, 640);
  down(480, 300);
  step();
  hold(440, 300);
  step();
  up(400, 300);
  step();
  none();
  settle();
  EXPECT_EQ(gl().itemIdxSta, 1);
  // The armour pot's list: one page; back shows the same pot page.
  gl().selCurSubPos = 2;
  gl().ss().selBtl = 1;
  step(K::_KEY_DIR_SELECT);
  ASSERT_EQ(gl().fs().selItm, CreationPot::kLists);
  EXPECT_EQ(gl().mnuMax, 1);
  const auto& pct = FeatureTables::gatya_rare_tbl[3][1];
  for (size_t g = 0; g < pct.size() && g < 16; ++g)
    if (pct[g] <= 0) {
      EXPECT_EQ(gl().shop_price_list[g], 0) << "a group that never comes is hidden";
    }
  step(K::_KEY_DIR_SC_DN);
  EXPECT_EQ(gl().itemIdxSta, 0) << "one page: nothing to turn";
  step(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(gl().fs().selItm, CreationPot::kPage);
  EXPECT_EQ(gl().itemIdxSta, 1);
}

TEST_F(CreationPotTest, TheEventDrawIsFreeUnsavedAndEndsItsMessageGame) {
  auto& h = gl().scr_hensu;
  points(0);
  gl().sys_save[sys::kLastSlot] = 0;
  h[hensu::kMessageGameState] = 2;
  h[hensu::kMessageGameKind] = 10;
  h[hensu::kMessageGameParam] = 0;  // the weapon pot
  t.g().script.msg_game_ctrl(gl());
  ASSERT_EQ(gl().ss().gatya_event_flg, 1);
  auto run = [&](int64_t trg = 0) {
    gl().joyTrg = trg;
    t.g().script.msg_game_ctrl(gl());
    t.g().flow.compositor.cock_disp(gl());
    gl().joyTrg = 0;
  };
  run(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(gl().selSys, 1) << "back does nothing";
  run((K::_KEY_DIR_0 << 1));
  EXPECT_EQ(gl().fs().selItm, CreationPot::kPage) << "no eleven draws";
  run(K::_KEY_DIR_0);
  ASSERT_EQ(gl().fs().selItm, CreationPot::kPointAsk);
  run(K::_KEY_DIR_SELECT);
  run();
  for (int f = 0; f < 300 && gl().genCnt == 0; ++f) run();
  ASSERT_EQ(gl().genCnt, 1);
  EXPECT_EQ(points(), 0) << "free";
  EXPECT_EQ(t.g().party.get_have_wep_num(gl()), 1);
  std::array<int8_t, 14000> slot{};
  for (int rec : {2, 3, 4, 5, 7, 8}) EXPECT_LT(t.g().device.getRecord(rec, slot, 14000), 1) << "nothing saved";
  run(K::_KEY_DIR_SELECT);
  EXPECT_EQ(h[hensu::kMessageGameState], 1);
  EXPECT_EQ(h[hensu::kMessageGameKind], 0);
  EXPECT_EQ(gl().kakin_shop_flg, 0);
  EXPECT_EQ(gl().cptDrw & kShopBit, 0);
}

// ---- the rarity animation ---------------------------------------------------------------------

// The pot with the data set's rarity animations: a draw starts the two
// effects of its rarity level, the creating page waits for them, and "Skip"
// ends them at once.
class RarityAnimationTest : public CreationPotTest {
 protected:
  void SetUp() override {
    CreationPotTest::SetUp();
    for (int n = 256; n <= 265; ++n)
      ASSERT_TRUE(mhtools::write_effect_template(assets.str(), mhtools::effect_name(n), mhtools::battle_effect_json(n)));
    give(kTicket, 5);
    points(1000);
  }
  // One frame of the shop and of the running effects.
  void tick(int64_t trg = 0) {
    step(trg);
    t.g().render.efe_obj_frame(1.f / 30.f);
  }
  // One draw from page's pot, up to the creating page.
  void draw_one(int page) {
    on_pot_page(page);
    step(K::_KEY_DIR_0);
    for (int f = 0; f < 5 && gl().fs().selItm != CreationPot::kCreating; ++f)
      step(gl().fs().selItm == CreationPot::kDraw ? 0 : K::_KEY_DIR_SELECT);
    ASSERT_EQ(gl().fs().selItm, CreationPot::kCreating);
  }
  plat::SceneObject* running(int no) {
    for (plat::SceneObject* o : t.g().render.efe_obj_list())
      if (o->name == "ef" + std::to_string(no)) return o;
    return nullptr;
  }
};

TEST_F(RarityAnimationTest, ADrawPlaysItsLevelsGlowThenBloomAndTheResultFollows) {
  // The point pots show rarity r as level r + 1, the lottery as level r.
  for (const int page : {0, 1, 2}) {
    SCOPED_TRACE(page);
    draw_one(page);
    const int level = gl().gatya_rare + (page == 2 ? 0 : 1);
    ASSERT_GE(level, 0);
    ASSERT_LE(level, 4);
    for (int other = 256; other <= 265; ++other)
      if (other != 256 + level) {
        EXPECT_EQ(running(other), nullptr) << other;
      }
    plat::SceneObject* rise = running(256 + level);
    ASSERT_NE(rise, nullptr) << "the glow starts with the draw";
    EXPECT_EQ(rise->layer, 2);
    EXPECT_FLOAT_EQ(rise->transform.position.x, 480.f) << "over the screen's middle";
    int frames = 0, bloom_at = -1;
    for (; frames < 400 && gl().genCnt == 0; ++frames) {
      tick();
      if (bloom_at < 0 && running(261 + level)) bloom_at = frames;
    }
    EXPECT_GE(bloom_at, 98) << "the bloom comes a moment later";
    EXPECT_LE(bloom_at, 101);
    EXPECT_EQ(gl().genCnt, 1) << "the result once both have ended";
    EXPECT_GT(frames, bloom_at + 10) << "the page waited for the bloom to end";
    EXPECT_TRUE(t.g().render.efe_obj_list().empty());
    EXPECT_EQ(t.g().render.req_efe_idx, 0);
    EXPECT_FALSE(sc().point_shop.pot.result_lines()[0].empty());
    step(K::_KEY_DIR_SELECT);  // the continue question
    step(K::_KEY_DIR_SOFT1);   // "Cancel": back to the page
  }
}

TEST_F(RarityAnimationTest, SkipEndsBothEffectsAtOnce) {
  draw_one(0);
  const int level = gl().gatya_rare + 1;
  for (int f = 0; f < 105; ++f) tick();
  ASSERT_NE(running(261 + level), nullptr);
  ASSERT_EQ(gl().genCnt, 0);
  tick(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(gl().genCnt, 1) << "the result at once";
  EXPECT_EQ(gl().gatya_skip_flg, 1);
  EXPECT_EQ(running(256 + level), nullptr);
  EXPECT_EQ(running(261 + level), nullptr);
  EXPECT_EQ(t.g().render.req_efe_idx, 0);
  // Skipped before the bloom: nothing is left to start later.
  step(K::_KEY_DIR_SELECT);
  step(K::_KEY_DIR_SELECT);  // "Try" again: a new animation
  ASSERT_EQ(gl().fs().selItm, CreationPot::kCreating);
  const int again = gl().gatya_rare + 1;
  ASSERT_NE(running(256 + again), nullptr);
  tick(K::_KEY_DIR_SELECT);
  EXPECT_EQ(gl().genCnt, 1);
  for (int f = 0; f < 110; ++f) tick();
  EXPECT_TRUE(t.g().render.efe_obj_list().empty()) << "no bloom after a skip";
}

}  // namespace
