// Weapon instances: the stock and its records, capacity, compaction, the
// orphan repair, option slots, and the attack, experience and name queries.
#include <string>
#include <vector>

#include "party_fixture.h"

namespace {

using WeaponStock = PartyTest;

// Each copy of item 531 adds 10 to the base of 100. Seven copies would give 170 and are held to
// 150.
TEST_F(WeaponStock, CapacityRisesTenPerCapacityItemUpTo150) {
  for (auto [copies, cap] : std::vector<std::pair<int, int>>{{0, 100}, {1, 110}, {5, 150}, {7, 150}}) {
    count(531) = static_cast<int8_t>(copies);
    EXPECT_EQ(party().get_now_wep_have_max(gl()), cap) << copies;
  }
}

// Worn weapons use up capacity as well: 4 worn + 96 in stock = 100.
TEST_F(WeaponStock, CreationFailsOnceWornAndStockedWeaponsReachTheCapacity) {
  members({0, 1, 2, 3});
  for (int c = 0; c < 4; ++c) party().item_soubi_sub(gl(), 0, -1, c, 0x1000 | (100 + 40 * c), 0, 0, false);
  // Checks on the way that a new weapon goes to the first free place, 0 to 95 in turn.
  for (int i = 0; i < 96; ++i) ASSERT_EQ(stock_weapon(101), i);
  EXPECT_EQ(party().get_have_wep_num(gl()), 100);
  // A refused creation must leave no trace, such as a record taken without a stock entry.
  const auto before = gl().scr_hensu;
  EXPECT_EQ(stock_weapon(102), -1);
  EXPECT_EQ(gl().scr_hensu, before);
  EXPECT_EQ(party().get_have_wep_num(gl(), 101, 0), 96);
  // Mode 0 counts worn and stocked weapons together, mode 1 the stock only, so the worn 100
  // disappears in the next check.
  EXPECT_EQ(party().get_have_wep_num(gl(), 100, 0), 1);  // the worn one
  EXPECT_EQ(party().get_have_wep_num(gl(), 100, 1), 0);
}

// Stock places are not stable: after a deletion the later entries move down by one. Anything that
// must follow a weapon has to keep its record number instead.
TEST_F(WeaponStock, DeletingCompactsTheStockAndFreesTheRecord) {
  const int a = stock_weapon(100), b = stock_weapon(101), c = stock_weapon(102);
  ASSERT_EQ(std::vector<int>({a, b, c}), std::vector<int>({0, 1, 2}));
  // Read before the deletion, since place 0 belongs to another weapon afterwards.
  const int first_inst = (party().wep_stock_entry(gl(), 0) >> 8) & 0xFF;
  const int e1 = party().wep_stock_entry(gl(), 1), e2 = party().wep_stock_entry(gl(), 2);
  party().del_have_wep_item(gl(), 0, 0);
  EXPECT_EQ(party().wep_stock_entry(gl(), 0), e1);
  EXPECT_EQ(party().wep_stock_entry(gl(), 1), e2);
  // An empty place reads as -1 in 16 unsigned bits.
  EXPECT_EQ(party().wep_stock_entry(gl(), 2), 0xFFFF);
  EXPECT_EQ(party().get_wep_param(gl(), first_inst, 0), -1);  // record free
  party().del_have_wep_item(gl(), 5, 0);                     // an empty place: nothing
  EXPECT_EQ(stock_size(), 2);
}

// A record that neither the stock nor a member refers to would stay occupied for good. Creation
// frees such records before it looks for a free one.
TEST_F(WeaponStock, AnOrphanedRecordIsFreedByTheNextCreation) {
  stock_weapon(100);
  const int orphan = (party().wep_stock_entry(gl(), 0) >> 8) & 0xFF;
  party().del_have_wep_item(gl(), 0, 1);  // the entry goes, the record stays
  // Field 0 is -1 only for a free record, so another value shows that this one is still taken.
  EXPECT_NE(party().get_wep_param(gl(), orphan, 0), -1);
  ASSERT_EQ(stock_weapon(101, 7), 0);
  // The orphan was freed first, so the new weapon takes its record.
  EXPECT_EQ((party().wep_stock_entry(gl(), 0) >> 8) & 0xFF, orphan);
  EXPECT_EQ(party().get_wep_param(gl(), orphan, 1), 7);
}

// Two weapons 100 exist, level 1 in the stock and level 2 worn. The worn one is removed and its
// place set to -1, so the stock keeps its 2 entries and the total falls from 3 to 2.
TEST_F(WeaponStock, RemovingAWeaponByNumberTakesItOffFirst) {
  members({0});
  stock_weapon(101);
  stock_weapon(100, 1);
  wear_from_stock(0, party().add_have_wep_item(gl(), 100, 2, std::vector<int16_t>{2}));
  ASSERT_EQ(party().get_have_wep_num(gl()), 3);
  party().del_have_wep_item2(gl(), 100);
  EXPECT_EQ(var(hensu::kEquipPlace0), -1);
  EXPECT_EQ(party().get_have_wep_num(gl()), 2);
  EXPECT_EQ(party().get_have_wep_num(gl(), 100, 0), 1);
  EXPECT_EQ(stock_size(), 2);
  party().del_have_wep_item2(gl(), 140);  // none held: nothing changes
  EXPECT_EQ(party().get_have_wep_num(gl()), 2);
}

// The parameters are level 5, then the pair kind 33, level 3. In the record slot k keeps its kind
// in field 10 + k and its level in field 2 + k.
TEST_F(WeaponStock, CreationParametersFillLevelAndOptionSlots) {
  const int16_t para[3] = {5, 33, 3};
  const int place = party().add_have_wep_item(gl(), 120, 2, para);
  const int n = (party().wep_stock_entry(gl(), place) >> 8) & 0xFF;
  EXPECT_EQ(party().get_wep_param(gl(), n, 1), 5);
  EXPECT_EQ(party().get_wep_param(gl(), n, 10), 33);
  EXPECT_EQ(party().get_wep_param(gl(), n, 2), 3);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(party().get_wep_param(gl(), n, 10 + k), 0) << k;
  EXPECT_EQ(party().get_wep_slot_num(gl(), n), 1);
  // Kind 0 marks an open slot, so three of the four are still free.
  EXPECT_EQ(party().get_wep_slot_num_empty(gl(), n), 3);
  EXPECT_EQ(party().chk_have_wep_slot_pos2(gl(), place, 0), 14);
  EXPECT_EQ(party().chk_have_wep_slot_pos(gl(), place, 33), 0);
  EXPECT_EQ(party().chk_have_wep_slot(gl(), place, 33), 1);
  EXPECT_EQ(party().get_wep_param_chk(gl(), n, 33), 3);
  // A kind the weapon lacks gives -1, which cannot be mistaken for a level of 0.
  EXPECT_EQ(party().get_wep_param_chk(gl(), n, 5), -1);
}

TEST_F(WeaponStock, RecordFieldsAndTheirBounds) {
  stock_weapon(100);
  const int n = (party().wep_stock_entry(gl(), 0) >> 8) & 0xFF;
  // The lock is set before the level on purpose: writing 998 afterwards must not wipe it.
  party().set_wep_param(gl(), n, 14, 1);    // lock
  party().set_wep_param(gl(), n, 1, 998);   // level keeps the lock
  party().set_wep_param(gl(), n, 11, 42);   // slot 1: no slot here
  party().set_wep_param(gl(), n, 12, 0);
  party().set_wep_param(gl(), n, 13, 42);
  party().set_wep_param(gl(), n, 10, 33);
  // The option level is kept in one signed byte, so 200 comes back as -56.
  party().set_wep_param(gl(), n, 3, 200);   // a level byte reads signed
  EXPECT_EQ(party().get_wep_param(gl(), n, 14), 1);
  EXPECT_EQ(party().get_wep_param(gl(), n, 1), 998);
  EXPECT_EQ(party().get_wep_param(gl(), n, 3), 200 - 256);
  // kinds {33, 42, 0, 42}: one option, one open slot
  EXPECT_EQ(party().get_wep_slot_num(gl(), n), 1);
  EXPECT_EQ(party().get_wep_slot_num_empty(gl(), n), 1);
  EXPECT_EQ(party().chk_wep_lv_max(gl(), 0, 1), 0);
  // 999 is the highest level. The check still said no at 998.
  party().set_wep_param(gl(), n, 1, 999);
  EXPECT_EQ(party().chk_wep_lv_max(gl(), 0, 1), 1);
  EXPECT_EQ(party().chk_wep_lv_max(gl(), 0, 0), 0);
  // Valid records are 1 to 150 and valid fields 0 to 14; one step beyond either end reads -1.
  for (auto [rec, mode] : std::vector<std::pair<int, int>>{{0, 1}, {151, 1}, {n, 15}, {n, -1}})
    EXPECT_EQ(party().get_wep_param(gl(), rec, mode), -1) << rec << "/" << mode;
  // Writes and clears with a bad record number must be dropped, as they would otherwise land in
  // neighbouring script variables.
  const auto before = gl().scr_hensu;
  party().set_wep_param(gl(), 151, 0, 5);
  party().set_wep_param(gl(), 0, 0, 5);
  party().wep_work_clr(gl(), 0);
  party().wep_work_clr(gl(), 151);
  EXPECT_EQ(gl().scr_hensu, before);
}

// Answers 1 or 0. Kind 0 accepts every kind, lv is the lowest level wanted, and duplicate 0
// refuses a kind the target weapon already has.
TEST_F(WeaponStock, SlotLevelOfferTakesTheFirstQualifyingSlot) {
  const int16_t offer[5] = {0, 33, 4, 5, 2};   // slot 0: kind 33 level 4, slot 1: kind 5 level 2
  const int16_t target[3] = {0, 33, 1};        // already has kind 33
  const int from = party().add_have_wep_item(gl(), 100, 2, offer);
  const int to = party().add_have_wep_item(gl(), 101, 2, target);
  struct Case {
    int kind, lv, duplicate, want;
  };
  // Kind 0 with level 3 fails: slot 0 has level 4 but its kind 33 is on the target, and slot 1 has
  // only level 2. With level 1 the search goes on past slot 0 and slot 1 qualifies.
  for (const Case& c : std::vector<Case>{{33, 4, 0, 0}, {33, 4, 1, 1}, {33, 5, 1, 0}, {5, 1, 0, 1},
                                         {0, 3, 0, 0}, {0, 1, 0, 1}, {0, 5, 1, 0}})
    EXPECT_EQ(party().chk_wep_slot_lv(gl(), from, c.kind, c.lv, to, c.duplicate), c.want)
        << c.kind << " lv " << c.lv << " dup " << c.duplicate;
}

// Weapon 103's option 33 is put in front of the four pairs. The data has room for only four, so
// the last pair, 10 and 4, drops out.
TEST_F(WeaponStock, PreferredOptionMovesTheGivenPairsBack) {
  std::vector<int16_t> data{7, 1, 8, 2, 9, 3, 10, 4};
  ASSERT_EQ(party().wep_yusen_option_set(gl(), 103, data, 0), 1);
  EXPECT_EQ(data[0], 33);
  // The level is rolled, so only its range can be checked.
  EXPECT_GE(data[1], 1);
  EXPECT_LE(data[1], 5);
  EXPECT_EQ(std::vector<int16_t>(data.begin() + 2, data.end()), std::vector<int16_t>({7, 1, 8, 2, 9, 3}));
  EXPECT_EQ(party().wep_yusen_option_set(gl(), 100, data, 0), 0);  // no preferred option
  EXPECT_EQ(party().wep_yusen_option_set(gl(), 99, data, 0), 0);   // not a weapon
}

using WeaponInfo = PartyTest;

// The values fit atk * (atk + 100) / 200 with the fraction dropped: 50 * 150 / 200 = 37.5 gives
// 37. For 400 this would be 1000, and the result is held to 999.
TEST_F(WeaponInfo, NextExperienceCurve) {
  for (auto [atk, next] : std::vector<std::pair<int, int>>{{100, 100}, {50, 37}, {200, 300}, {400, 999}, {0, 0}})
    EXPECT_EQ(Party::wep_next_exp(atk), next) << atk;
}

// Mode 1 gives the table value alone and mode 3 adds the weapon's level. Mode 2 adds the level to
// the base passed as the last argument instead, 3 + 4 = 7.
TEST_F(WeaponInfo, AttackByMode) {
  const int place = stock_weapon(105, 4);
  const int n = (party().wep_stock_entry(gl(), place) >> 8) & 0xFF;
  const int t5 = ItemTables::wep_str_tbl[5];
  EXPECT_EQ(party().get_wep_atk(gl(), 105, 0, 0, 0), t5);  // no record
  EXPECT_EQ(party().get_wep_atk(gl(), 105, n, 2, 3), 3 + 4);
  EXPECT_EQ(party().get_wep_atk(gl(), 105, n, 1, 3), t5);
  EXPECT_EQ(party().get_wep_atk(gl(), 105, n, 3, 0), t5 + 4);
  EXPECT_EQ(party().get_wep_atk(gl(), 99, n, 3, 0), 0);
  EXPECT_EQ(party().get_have_wep_atk(gl(), place, 3), t5 + 4);
  EXPECT_EQ(party().get_have_wep_next_exp(gl(), place), Party::wep_next_exp(t5 + 4));

  // A member without a weapon: STR total plus the ATK bonus.
  var(hensu::kStrLevel + 2) = 40;
  var(hensu::kStrPerm + 2) = 3;
  var(hensu::kStrEquip + 2) = 2;
  var(hensu::kAtkBonus + 2) = 6;
  // 40 + 3 + 2 + 6 = 51. Mode 3 looks at the weapon alone and so gives 0 while none is worn.
  EXPECT_EQ(party().get_equ_wep_atk(gl(), 2, 0), 51);
  EXPECT_EQ(party().get_equ_wep_atk(gl(), 2, 3), 0);
  // Takes the weapon out of the stock, so place no longer refers to it from here on.
  wear_from_stock(2, place);
  // The passed base of 1 plus level 4.
  EXPECT_EQ(party().get_equ_wep_atk(gl(), 2, 2, 1), 5);
  EXPECT_EQ(party().get_equ_wep_atk(gl(), 2, 3), t5 + 4);
}

// The number of options picks the colour code: 0 to 4 give %C0, %C6, %C5, %C2 and %C8. The level
// is appended only when above 0. A last argument of 0 closes each colour code with a further
// percent sign.
TEST_F(WeaponInfo, NameCodesByOptionsAndLevel) {
  Party& p = party();
  // The language is read at each call, so one test can switch it midway. The Japanese form writes
  // the plus sign and the digits in full width.
  t.g().japan = false;
  const std::string en(ItemTables::e_item_nam_tbl[110]);
  EXPECT_EQ(p.get_wep_name_code(gl(), 110, 12, 2, 1), "%C5" + en + "+12%C0");
  EXPECT_EQ(p.get_wep_name_code(gl(), 110, 0, 4, 1), "%C8" + en + "%C0");
  EXPECT_EQ(p.get_wep_name_code(gl(), 110, 3, 1, 0), "%C6%" + en + "+3%C0%");
  t.g().japan = true;
  const std::string ja(ItemTables::item_nam_tbl[110]);
  EXPECT_EQ(p.get_wep_name_code(gl(), 110, 12, 0, 1), "%C0" + ja + "＋１２%C0");
  EXPECT_EQ(p.get_wep_name_code(gl(), 110, -1, 3, 0), "%C2%" + ja + "%C0%");
  // A member without a weapon names item 0 plainly.
  EXPECT_EQ(p.get_have_wep_name_code(gl(), 150 + 1, 1), "%C0" + std::string(ItemTables::item_nam_tbl[0]) + "%C0");
}

TEST_F(WeaponInfo, WeaponFamilies) {
  EXPECT_EQ(party().get_wep_type(gl(), 2, 0), 2);
  EXPECT_EQ(party().get_wep_type_tbl_idx(gl(), 3, -1), 0);
  EXPECT_EQ(party().get_wep_type_tbl_idx(gl(), 3, 3), 0);
  EXPECT_EQ(party().get_wep_type_tbl_idx(gl(), 3, 1), 0);
  // A character number out of range falls back to 0.
  EXPECT_EQ(party().get_wep_type(gl(), 9, 0), 0);  // no such character
}

}  // namespace
