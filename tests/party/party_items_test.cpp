// The item inventory: item_chk's counts, caps and result codes, weapons
// through item_chk, the have-item list and the menu lists.
#include <string>
#include <vector>

#include "party_fixture.h"

namespace {

using Inventory = PartyTest;

// Reads the code item_chk leaves in the kItemResult flag, which is separate from its return value.
// In the cases below 0 means the removal left none, 2 means the cap stands in the way, and 1
// covers the other outcomes, even a failed ownership test.
int result(GameLib& gl) { return gl.scr_flg[static_cast<size_t>(flg::kItemResult)]; }

// The rows run on one inventory without a clear() between them, so each one writes its own
// starting count before the call.
TEST_F(Inventory, AddsAndRemovesWithinTheCap) {
  struct Case {
    const char* what;
    // cnt reaches item_chk through gl().item_chk_cnt, not as an argument. flg picks the operation:
    // 0 removes, 1 adds, 2 tests whether cnt pieces are owned, 3 tests whether cnt more would fit.
    int item, owned, cnt, flg, want_count, want_code, want_ret;
  };
  // Adding 5 to 97 would give 102, so the count stops at 99 with code 2. Removing 9 from 2 stops
  // at 0. For the fit test 95 + 4 = 99 still fits, while 96 + 4 = 100 does not; it reports this by
  // code 2 and still returns 1.
  const std::vector<Case> cases{
      {"add past the cap", 5, 97, 5, 1, 99, 2, 1},
      {"add within the cap", 5, 10, 5, 4, 15, 1, 1},
      {"remove all", 5, 3, 3, 0, 0, 0, 0},
      {"remove more than owned", 5, 2, 9, 0, 0, 0, 0},
      {"remove some", 470, 9, 4, 0, 5, 1, 1},
      {"test enough owned", 5, 4, 4, 2, 4, 1, 1},
      {"test too few owned", 5, 3, 4, 2, 3, 1, 0},
      {"test a fit", 5, 95, 4, 3, 95, 1, 1},
      {"test a misfit", 5, 96, 4, 3, 96, 2, 1},
      {"add nothing", 5, 3, 0, 1, 3, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    count(c.item) = static_cast<int8_t>(c.owned);
    // Has to be set anew before each call, because item_chk puts it back to 1.
    gl().item_chk_cnt = c.cnt;
    EXPECT_EQ(party().item_chk(gl(), c.item, c.flg), c.want_ret);
    EXPECT_EQ(count(c.item), c.want_count);
    EXPECT_EQ(result(gl()), c.want_code);
    // The reset also follows the pure tests and the add of 0 pieces. A caller that sets no amount
    // therefore handles one piece.
    EXPECT_EQ(gl().item_chk_cnt, 1);
  }
}

// The third argument of get_have_item_num picks what is counted: 0 gives stock plus worn (97 + 2 =
// 99), 1 the stock alone, 2 the worn copies alone.
TEST_F(Inventory, WornCopiesLowerTheCapOfArmourAndCrystals) {
  members({0, 1});
  // Written straight into the equipment variables, so the stock count is not lowered and the two
  // worn copies come on top of the 97.
  var(hensu::kEquipPlace3 + 0) = 380;
  var(hensu::kEquipPlace6 + 1) = 380;
  count(380) = 97;
  EXPECT_EQ(party().get_have_item_num(gl(), 380, 0, 0), 99);
  EXPECT_EQ(party().get_have_item_num(gl(), 380, 1, 0), 97);
  EXPECT_EQ(party().get_have_item_num(gl(), 380, 2, 0), 2);
  // The amount is still 1 from clear(): 97 + 2 worn + 1 = 100, so not even one more fits.
  party().item_chk(gl(), 380, 3);
  EXPECT_EQ(result(gl()), 2);
  // Two worn copies leave room for 99 - 2 = 97 in the stock. These are already there, so none of
  // the 5 is added.
  gl().item_chk_cnt = 5;
  party().item_chk(gl(), 380, 1);
  EXPECT_EQ(count(380), 97);
  // A member after the first empty place does not count.
  var(hensu::kPartyOrder + 1) = -1;
  // Character 1 still wears its copy but now stands behind the gap at place 1. The walk through
  // the party ends at that gap, which leaves only the copy on character 0.
  var(hensu::kPartyOrder + 2) = 1;
  EXPECT_EQ(party().get_have_item_num(gl(), 380, 2, 0), 1);
}

// With item 0, the add flag makes item_chk take the number from kPendingItem and then zero that
// variable, so the same item cannot be handed out twice. Count 0 stays untouched.
TEST_F(Inventory, AddOfItemZeroTakesThePendingItem) {
  var(hensu::kPendingItem) = 12;
  gl().item_chk_cnt = 2;
  party().item_chk(gl(), 0, 1);
  EXPECT_EQ(count(12), 2);
  EXPECT_EQ(count(0), 0);
  EXPECT_EQ(var(hensu::kPendingItem), 0);
  EXPECT_EQ(gl().code_put_work_str[0], std::string(ItemTables::item_nam_tbl[12]));
  EXPECT_EQ(var(hensu::kLastItemRef), 12);
  EXPECT_TRUE(gl().chrMakChk);
  party().item_chk(gl(), 470, 1);
  // The reference is not the plain item number for every item: 12 is stored as 12, but 470 as 4 in
  // the upper byte and 5 in the lower, 4 * 256 + 5 = 1029.
  EXPECT_EQ(var(hensu::kLastItemRef), (4 << 8) | 5);
}

TEST_F(Inventory, ItemsOutsideTheTableAreIgnored) {
  // Full copies of both arrays, compared at the end, so a stray write anywhere in them shows up,
  // including a changed result code.
  const auto flags = gl().scr_flg;
  const auto vars = gl().scr_hensu;
  for (int item : {538, 700, 20000, -3}) {
    EXPECT_EQ(party().item_chk(gl(), item, 1), 0) << item;
    EXPECT_EQ(party().get_have_item_num(gl(), item, 0, 0), 0) << item;
  }
  EXPECT_EQ(gl().scr_flg, flags);
  EXPECT_EQ(gl().scr_hensu, vars);
}

// The fourth argument chooses the source: 1 reads the kPointKeyBought flag, 0 the ordinary count.
// The two hold different values here so that a mix-up would show.
TEST_F(Inventory, PointShopCounterReplacesTheCountOfItem480) {
  count(480) = 3;
  gl().scr_flg[flg::kPointKeyBought] = 7;
  EXPECT_EQ(party().get_have_item_num(gl(), 480, 0, 1), 7);
  EXPECT_EQ(party().get_have_item_num(gl(), 480, 0, 0), 3);
}

// The second 30 only raises its count to 2; an item is entered in the list on its first
// acquisition and keeps that position.
TEST_F(Inventory, HaveItemListKeepsTheOrderOfFirstAcquisitionOnce) {
  for (int item : {30, 470, 2, 30}) party().item_chk(gl(), item, 1);
  party().item_chk(gl(), 300, 1);  // armour never enters it
  const auto list = [&] {
    std::vector<int> out;
    for (int i = 0; i < var(hensu::kHaveItemCount); ++i) out.push_back(var(hensu::kHaveItemList + i));
    return out;
  };
  EXPECT_EQ(list(), std::vector<int>({30, 470, 2}));
  // Item 30 was added twice, so both pieces must go before its count is 0 and its entry leaves the
  // list. The later entries then close up.
  gl().item_chk_cnt = 2;
  party().item_chk(gl(), 30, 0);
  EXPECT_EQ(list(), std::vector<int>({470, 2}));
  // A count cleared behind the list's back does not let the item in twice.
  count(2) = 0;
  // The count rises from 0 to 1 as on a first acquisition, yet 2 is still listed. A check of the
  // count alone would enter it again.
  party().item_chk(gl(), 2, 1);
  EXPECT_EQ(list(), std::vector<int>({470, 2}));

  EXPECT_EQ(party().have_item_list_err_chk(gl()), 0);
  // Index 200 lies far behind the two entries in use, so the check also has to look past
  // kHaveItemCount.
  var(hensu::kHaveItemList + 200) = 538;
  EXPECT_EQ(party().have_item_list_err_chk(gl()), 1);
  count(99) = 1;
  // The rebuild works from the counts in ascending item number, so the order of acquisition is
  // lost. Armour 300 has a count too but stays out, and the stray 538 is gone.
  party().have_item_list_init(gl());
  EXPECT_EQ(list(), std::vector<int>({2, 99, 470}));
  EXPECT_EQ(party().have_item_list_err_chk(gl()), 0);
}

// Each added weapon gets its own record and stock place, and the per-item count stays 0. The name
// put into the text slot is the one of the last place filled, here 2.
TEST_F(Inventory, WeaponsBecomeInstancesUpToTheCapacity) {
  gl().item_chk_cnt = 3;
  EXPECT_EQ(party().item_chk(gl(), 100, 1), 1);
  EXPECT_EQ(stock_size(), 3);
  EXPECT_EQ(gl().tbox_wep_idx, 3);
  EXPECT_EQ(gl().code_put_work_str[0], party().get_have_wep_name_code(gl(), 2, 1));
  EXPECT_EQ(count(100), 0);
  EXPECT_EQ(result(gl()), 1);
  // Weapon tests count every weapon held.
  gl().item_chk_cnt = 3;
  // No weapon 150 is held. The three weapons 100 satisfy the test for 3 all the same.
  EXPECT_EQ(party().item_chk(gl(), 150, 2), 1);
  // Removing through item_chk leaves weapons alone.
  party().item_chk(gl(), 100, 0);
  EXPECT_EQ(stock_size(), 3);

  // Brings the stock from 3 to 100, the capacity while no item 531 is owned.
  for (int i = 3; i < 100; ++i) stock_weapon(101);
  gl().code_put_work_str[0] = "kept";
  // The return value is 1 even though nothing was added. Only result code 2 and tbox_wep_idx 0
  // tell the refusal, and the earlier text stays in place.
  EXPECT_EQ(party().item_chk(gl(), 100, 1), 1);
  EXPECT_EQ(result(gl()), 2);
  EXPECT_EQ(gl().tbox_wep_idx, 0);
  EXPECT_EQ(gl().code_put_work_str[0], "kept");
  EXPECT_EQ(stock_size(), 100);
}

// The preset starts with 1, then level 6, then the pair kind 5, level 2. Option 33 takes slot 0
// and pushes the pair to slot 1, which is read as fields 11 (kind) and 3 (level).
TEST_F(Inventory, APresetGivesEveryAddedWeaponItsParametersAndIsThenCleared) {
  gl().tbox_wep_param = {1, 6, 5, 2, 0, 0, 0, 0, 0, 0};
  gl().item_chk_cnt = 2;
  party().item_chk(gl(), 103, 1);  // weapon 103 always rolls option 33 into slot 0
  for (int p = 0; p < 2; ++p) {
    // A stock entry carries the record number in its upper byte and the item number minus 100 in
    // its lower byte.
    const int n = (party().wep_stock_entry(gl(), p) >> 8) & 0xFF;
    EXPECT_EQ(party().get_wep_param(gl(), n, 1), 6) << p;
    EXPECT_EQ(party().get_wep_param(gl(), n, 10), 33) << p;
    EXPECT_EQ(party().get_wep_param(gl(), n, 11), 5) << p;  // the preset pair moved back
    EXPECT_EQ(party().get_wep_param(gl(), n, 3), 2) << p;
  }
  // Cleared only after the whole add, so both weapons got the parameters and a later weapon does
  // not inherit them.
  EXPECT_EQ(gl().tbox_wep_param[0], 0);
}

TEST_F(Inventory, MenuListsByGroup) {
  count(7) = 2;
  count(3) = 1;
  count(261) = 1;
  count(260) = 1;
  count(470) = 4;
  count(400) = 1;
  const auto list = [&](int grp) {
    // Each call overwrites the shared have_item_list. Only its first have_item_list_max entries
    // belong to the group, so the lambda copies just those.
    party().item_list_make(gl(), grp);
    return std::vector<int>(gl().have_item_list.begin(), gl().have_item_list.begin() + gl().have_item_list_max);
  };
  EXPECT_EQ(list(0), std::vector<int>({3, 7}));
  EXPECT_EQ(list(2), std::vector<int>({260, 261}));
  EXPECT_EQ(list(4), std::vector<int>({400}));
  EXPECT_EQ(list(5), std::vector<int>({470}));
  EXPECT_EQ(list(8), std::vector<int>({3, 7}));
  EXPECT_TRUE(list(6).empty());
  EXPECT_TRUE(list(12).empty());
  stock_weapon(101);
  stock_weapon(131);
  stock_weapon(100);
  // Weapons come in display order, neither by number nor by stock place: 131 stands before 101.
  EXPECT_EQ(list(1), std::vector<int>({100, 131, 101}));
}

// Eight items fill indexes 0 to 7, while page start and cursor point at index 8, a ninth item that
// no longer exists. With a page of 4 * 2 = 8 the start drops to 0 and the cursor lands on the last
// item, 7.
TEST_F(Inventory, ItemResetPullsThePageBackAfterTheLastItemWasUsedUp) {
  for (int i = 0; i < 8; ++i) count(i + 1) = 1;
  gl().selGrp = 0;
  gl().itemIdxSta = 8;
  gl().itemIdx = 8;
  party().item_reset(gl(), 4, 2, 1);
  EXPECT_EQ(gl().itemIdxSta, 0);
  EXPECT_EQ(gl().itemIdx, 7);
  party().item_reset(gl(), 0, 0, 0);  // no page, no columns: no division by zero
  party().item_reset(gl(), 0, 2, 1);
}

}  // namespace
