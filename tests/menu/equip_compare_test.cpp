// The equipment comparison trial-equips and restores (the party is the same
// afterwards), reports worn and unwearable pieces, and the weapon option
// bonus is capped.
#include "core/saved_index.h"
#include "menu_input_fixture.h"
#include "tables/tables.h"

namespace {

using EquipCompareTest = MenuInputTest;

// Finds the first item in from..to, both included, whose row[3] has the bit of character chr,
// leaving out skip. Rows of three values or fewer are passed over before row[3] is read. The
// result is -1 when none fits.
int wearable(int from, int to, int chr, int skip) {
  for (int i = from; i <= to; ++i) {
    const auto& row = ItemTables::item_dat_tbl[static_cast<size_t>(i)];
    if (i != skip && row.size() > 3 && ((row[3] >> chr) & 1) != 0) return i;
  }
  return -1;
}

TEST_F(EquipCompareTest, TrialEquipLeavesThePartyAsItWas) {
  const int a = wearable(100, 259, 0, -1);
  const int b = wearable(100, 259, 0, a);
  // This covers a as well: if a were -1, the second search would skip nothing and also end at -1.
  ASSERT_GE(b, 0);
  gl().scr_hensu[hensu::kEquipPlace0] = static_cast<int16_t>(a);
  // Whole copies of both arrays, so a trial that left anything behind, even outside the equipment,
  // would fail the comparison.
  const auto before = gl().scr_hensu;
  const auto flags = gl().scr_flg;
  const Menu::EquipDelta e = m().soubi_para_calc(gl(), 0, b, 0);
  EXPECT_FALSE(e.worn);
  EXPECT_FALSE(e.cannot);
  EXPECT_TRUE(e.always_atk) << "the weapon slot always shows ATK";
  EXPECT_EQ(gl().scr_hensu, before) << "the party is unchanged";
  EXPECT_EQ(gl().scr_flg, flags);
  m().soubi_para_draw(gl(), 0, b, 0, 0, 0);
  EXPECT_EQ(gl().scr_hensu, before);

  EXPECT_FALSE(m().soubi_para_calc(gl(), 0, a, 0).worn) << "the same weapon number is compared";
  const int head = wearable(311, 357, 0, -1);
  if (head >= 0) {
    gl().scr_hensu[static_cast<size_t>(ItemTables::soubi_idx_tbl[3])] = static_cast<int16_t>(head);
    EXPECT_TRUE(m().soubi_para_calc(gl(), 0, head, 2).worn) << "head gear worn in accessory slot 3";
  }
  // The opposite search: the first weapon whose bit for character 0 is clear.
  const int no = [] {
    for (int i = 100; i <= 259; ++i) {
      const auto& row = ItemTables::item_dat_tbl[static_cast<size_t>(i)];
      if (row.size() > 3 && (row[3] & 1) == 0) return i;
    }
    return -1;
  }();
  if (no >= 0) {
    EXPECT_TRUE(m().soubi_para_calc(gl(), 0, no, 0).cannot);
  }
}

TEST_F(EquipCompareTest, OptionBonusIsCappedPerKind) {
  // The result is the part of the bonus that still fits under the cap, not the new total. 95 + 10
  // would be 105, so 5 of the 10 count. At kind 22 the cap of 25 leaves 5 above 20.
  EXPECT_EQ(Menu::wep_option_bonus(3, 95, 10), 5);
  EXPECT_EQ(Menu::wep_option_bonus(3, 100, 10), 0);
  EXPECT_EQ(Menu::wep_option_bonus(22, 20, 10), 5) << "kind 22 caps at 25";
  EXPECT_EQ(Menu::wep_option_bonus(3, 50, 0), 0);
  EXPECT_EQ(Menu::wep_option_bonus(3, 50, 7), 7);
}

}  // namespace
