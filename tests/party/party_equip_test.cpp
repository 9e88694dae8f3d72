// Equipment: counts and the weapon stock across equip and remove, the
// refused removal into a full stock, effect sums, candidate lists, the
// strongest equipment, crystal fit and the slot guard.
#include <vector>

#include "battle/battle_state.h"
#include "party_fixture.h"

namespace {

using Equipment = PartyTest;

TEST_F(Equipment, CrystalExchangeMovesOneCopyEachWay) {
  count(380) = 0;
  count(400) = 2;
  party().item_soubi(gl(), 3, -1, 0, 380, 0);  // put on from outside the inventory
  party().item_soubi(gl(), 3, 400, 0, -1, 0);
  EXPECT_EQ(var(hensu::kEquipPlace3), 400);
  EXPECT_EQ(count(400), 1);
  EXPECT_EQ(count(380), 1);
  party().item_soubi(gl(), 3, 9999, 0, -1, 0);
  EXPECT_EQ(var(hensu::kEquipPlace3), -1);
  EXPECT_EQ(count(400), 2);
}

TEST_F(Equipment, WeaponsMoveBetweenStockAndSlotAndKeepTheirRecords) {
  const int a = stock_weapon(100, 4);
  stock_weapon(101, 2);
  const int inst_a = (party().wep_stock_entry(gl(), a) >> 8) & 0xFF;
  wear_from_stock(0, a);
  EXPECT_EQ(var(hensu::kEquipPlace0), 100);
  EXPECT_EQ(var(hensu::kWornWeaponInstance), inst_a);
  EXPECT_EQ(stock_size(), 1);
  EXPECT_EQ(party().get_have_wep_num(gl()), 2);
  // Exchange: the stocked 101 goes on, 100 returns to the stock.
  wear_from_stock(0, 0);
  EXPECT_EQ(var(hensu::kEquipPlace0), 101);
  EXPECT_EQ(stock_size(), 1);
  EXPECT_EQ(party().wep_stock_entry(gl(), 0), (inst_a << 8) | 0);
  EXPECT_EQ(party().get_wep_param(gl(), inst_a, 1), 4);
  // Plain removal returns the stock place it went to.
  EXPECT_EQ(party().item_soubi(gl(), 0, 9999, 0, -1, 0), 1);
  EXPECT_EQ(var(hensu::kWornWeaponInstance), 0);
  EXPECT_EQ(party().get_have_wep_num(gl()), 2);
  // Destroying: list mode 2 frees the removed weapon's record.
  wear_from_stock(0, 1);
  const int inst = var(hensu::kWornWeaponInstance);
  party().item_soubi_sub(gl(), 0, 9999, 0, -1, 0, 2, false);
  EXPECT_EQ(party().get_wep_param(gl(), inst, 0), -1);
}

TEST_F(Equipment, RemovingAWeaponIntoAFullStockIsRefused) {
  count(531) = 1;  // room for 110
  for (int i = 0; i < 110; ++i) ASSERT_GE(stock_weapon(101), 0);
  wear_from_stock(0, 0);
  count(531) = 0;  // the capacity falls to 100 below the 110 held
  const auto before = gl().scr_hensu;
  EXPECT_EQ(party().item_soubi(gl(), 0, 9999, 0, -1, 0), -1);
  EXPECT_EQ(gl().scr_hensu, before);
  // A fresh weapon put over it is refused too, and its record is not kept.
  EXPECT_EQ(party().item_soubi(gl(), 0, -1, 0, 0x1000 | 102, 0), -1);
  EXPECT_EQ(gl().scr_hensu, before);
  // An exchange would leave the old weapon nowhere too while over the capacity.
  const int e5 = party().wep_stock_entry(gl(), 5);
  EXPECT_EQ(party().item_soubi(gl(), 0, (((e5 >> 8) & 0xFF) << 16) | 101, 0, -1, 0), -1);
  EXPECT_EQ(gl().scr_hensu, before);
  // With room again the weapon comes off into the stock.
  count(531) = 1;
  EXPECT_EQ(party().item_soubi(gl(), 0, 9999, 0, -1, 0), 109);
  EXPECT_EQ(party().get_have_wep_num(gl()), 110);
}

TEST_F(Equipment, CharactersSixAndSevenHaveNoInstanceWord) {
  stock_weapon(100);
  const int e = party().wep_stock_entry(gl(), 0);
  party().item_soubi_sub(gl(), 0, 9999, 6, -1, 1, 1, false);
  party().item_soubi_sub(gl(), 0, (5 << 16) | 100, 7, -1, 1, 1, false);
  EXPECT_EQ(party().wep_stock_entry(gl(), 0), e);
  EXPECT_EQ(party().wep_stock_entry(gl(), 1), 0xFFFF);
}

TEST_F(Equipment, EffectSums) {
  members({0, 1, 2, 3});
  var(hensu::kEquipPlace1 + 0) = 269;  // code 122, 25
  var(hensu::kEquipPlace1 + 1) = 280;  // code 122, 25
  var(hensu::kEquipPlace2 + 2) = 320;    // code 122, 15
  var(hensu::kEquipPlace2 + 3) = 331;    // code 122, 15, but in place 3
  gl().bs().battle_flg = false;
  var(hensu::kPartyOrder + 3) = -1;
  EXPECT_EQ(party().soubi_kouka_chk(gl(), -1, 122), 65);
  EXPECT_EQ(party().soubi_kouka_chk(gl(), 0, 122), 25);
  EXPECT_EQ(gl().kouka_hatudou_soubi, 269);
  EXPECT_EQ(party().soubi_kouka_chk(gl(), 2, 121), 0);
  // In battle only the battle's members count.
  gl().bs().battle_flg = true;
  gl().bs().btl_ply_max = 2;
  EXPECT_EQ(party().soubi_kouka_chk(gl(), -1, 122), 50);
  EXPECT_EQ(party().soubi_kouka_chk(gl(), 2, 122), 0);
  gl().bs().battle_flg = false;
  // A row that matches with value 0 still reads as present.
  var(hensu::kEquipPlace0 + 0) = 100;
  EXPECT_EQ(party().soubi_kouka_chk(gl(), 0, 0), 1);
  EXPECT_EQ(party().fly_down_chk(gl(), 0), 1);
}

TEST_F(Equipment, TheHeadSlotAddsDefenceAndItsEffect) {
  members({0});
  var(hensu::kVitLevel) = 20;
  count(320) = 1;
  party().item_soubi(gl(), 2, 320, 0, -1, 0);
  EXPECT_EQ(party().chr_para_get(gl(), 0, 1), 20 + ItemTables::amr_def(320));
  EXPECT_EQ(party().soubi_kouka_chk(gl(), 0, 122), 15);
  EXPECT_EQ(party().chr_soubi_chk(gl(), 0, 320), 0);  // worn items are counted by the armour slot
  EXPECT_EQ(count(320), 0);
}

TEST_F(Equipment, CandidateListsRespectTheEquipMask) {
  stock_weapon(150);
  stock_weapon(101);
  stock_weapon(100);
  const auto list = [&] {
    return std::vector<int>(gl().have_item_list.begin(), gl().have_item_list.begin() + gl().have_item_list_max);
  };
  party().soubi_list_set(gl(), 0, 0);
  EXPECT_EQ(list(), std::vector<int>({2, 1}));  // weapon 150 belongs to character 1
  party().soubi_list_set(gl(), -1, 0);
  EXPECT_EQ(list(), std::vector<int>({2, 1, 0}));
  wear_from_stock(0, 2);
  party().soubi_list_set(gl(), 0, 0);
  EXPECT_EQ(list(), std::vector<int>({9999, 1}));
  count(400) = 1;
  count(380) = 2;
  count(260) = 1;
  party().soubi_list_set(gl(), 0, 4);
  EXPECT_EQ(list(), std::vector<int>({380, 400}));
  party().soubi_list_set(gl(), 0, 1);
  EXPECT_EQ(list(), std::vector<int>({260}));
}

TEST_F(Equipment, StrongestEquipmentNeedsAStrictlyBetterCandidate) {
  var(hensu::kEquipPlace1) = 287;  // defence 8
  count(288) = 1;               // defence 8 as well
  count(260) = 1;               // defence 5
  party().saikyou_soubi_set(gl(), 0, 1);
  EXPECT_EQ(var(hensu::kEquipPlace1), 287);
  count(261) = 1;  // defence 15
  party().saikyou_soubi_set(gl(), 0, 1);
  EXPECT_EQ(var(hensu::kEquipPlace1), 261);
  EXPECT_EQ(count(287), 1);
  EXPECT_EQ(count(261), 0);
  // Weapons are measured by total attack and the trial leaves no trace.
  stock_weapon(100);
  stock_weapon(105);
  party().saikyou_soubi_set(gl(), 0, 1);
  EXPECT_EQ(var(hensu::kEquipPlace0), 105);
  EXPECT_EQ(stock_size(), 1);
  EXPECT_EQ(party().wep_stock_entry(gl(), 0) & 0xFF, 0);
}

TEST_F(Equipment, CrystalFitByOptionKindAndLevel) {
  members({0});
  const int16_t para[3] = {0, 27 + 2, 1};  // slot 0 takes class-2 crystals at level 1
  wear_from_stock(0, party().add_have_wep_item(gl(), 100, 2, para));
  EXPECT_EQ(party().ring_soubi_ok_chk(gl(), 0, 1, 400), 1);  // class 2, needs level 1
  EXPECT_EQ(party().ring_soubi_ok_chk(gl(), 0, 1, 380), 0);  // class 1
  EXPECT_EQ(party().ring_soubi_ok_chk(gl(), 0, 2, 400), 0);  // slot 1 is open
  party().set_wep_param(gl(), var(hensu::kWornWeaponInstance), 2, 0);
  EXPECT_EQ(party().ring_soubi_ok_chk(gl(), 0, 1, 400), -1);
  EXPECT_EQ(party().ring_soubi_ok_chk(gl(), 0, 1, 9999), 1);
  EXPECT_EQ(party().ring_soubi_ok_chk(gl(), 0, 1, 260), 1);
  EXPECT_EQ(party().ring_soubi_ok_chk(gl(), 0, 5, 400), 0);
}

TEST_F(Equipment, GuardRepairsImpossibleSlotsFromTheSnapshot) {
  gl().bs().keep_data_chk_start = 1;
  var(hensu::kEquipPlace0 + 0) = 120;
  var(hensu::kEquipPlace8 + 1) = 400;
  party().chr_soubi_keep(gl());
  var(hensu::kEquipPlace0 + 0) = 300;
  var(hensu::kEquipPlace0 + 2) = 300;     // its snapshot is empty
  var(hensu::kEquipPlace8 + 1) = 9;
  var(hensu::kEquipPlace2 + 3) = 5;         // the head slot is not guarded
  party().ijyou_soubi_chk(gl());
  EXPECT_EQ(var(hensu::kEquipPlace0 + 0), 120);
  EXPECT_EQ(var(hensu::kEquipPlace0 + 2), -1);
  EXPECT_EQ(var(hensu::kEquipPlace8 + 1), 400);
  EXPECT_EQ(var(hensu::kEquipPlace2 + 3), 5);
}

}  // namespace
