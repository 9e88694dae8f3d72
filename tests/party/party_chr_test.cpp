// Characters: level values, the caps on every statistic, the equipment
// percentages and their rounding, derived parameters and the party order.
#include <array>
#include <vector>

#include "party_fixture.h"

namespace {

// The helpers hide how HP is stored: the current value is read from the words, while the maximum
// is computed by chr_para_get from levels and equipment.
class Characters : public PartyTest {
 protected:
  // Current HP is one number split over a low and a high word, each in its own per-character
  // block, so c is added to both indexes.
  int32_t hp_now(int c) { return core().sint_get2(gl(), gl().scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c); }
  int32_t hp_max(int c) { return party().chr_para_get(gl(), c, 8); }
  // A weapon on character c whose option slots carry STR (kind 1) levels.
  void wear_str_options(int c, std::vector<int16_t> levels) {
    // The list opens with a single 0 and then holds kind and level pairs, so levels {3, 4} give
    // {0, 1, 3, 1, 4}.
    std::vector<int16_t> para{0};
    for (int16_t lv : levels) {
      para.push_back(1);
      para.push_back(lv);
    }
    // The weapon must be in the stock first, because it is put on by the stock place returned
    // here.
    const int place = party().add_have_wep_item(gl(), 100, 2, para);
    wear_from_stock(c, place);
  }
};

TEST_F(Characters, LevelValuesFollowTheGrowthTableThenGrowFlat) {
  // The tables are indexed by character and then statistic, while lv_base_data_get takes the
  // statistic first: its arguments 2, 1 mean statistic 2 of character 1.
  const int r = PartyTables::lvup_par_tbl[static_cast<size_t>(PartyTables::chr_up_rank[1][2])];
  EXPECT_EQ(party().lv_base_data_get(gl(), 2, 1, 10),
            PartyTables::chr_stat_hosei[1][2] + PartyTables::stat_tbl[10][2] * r / 100);
  // Level 98 is the base for the flat part. Character 0 gains 100 HP over the two levels to 100,
  // and the last case gains 44 over 22 levels, or 2 a level.
  const int hp98 = party().lv_base_data_get(gl(), 0, 0, 98);
  EXPECT_EQ(party().lv_base_data_get(gl(), 0, 0, 100), hp98 + 100);
  EXPECT_EQ(party().lv_base_data_get(gl(), 1, 0, 99), party().lv_base_data_get(gl(), 1, 0, 98) + 7);
  EXPECT_EQ(party().lv_base_data_get(gl(), 4, 3, 120), party().lv_base_data_get(gl(), 4, 3, 98) + 44);
  // A negative level from a bad record reads as level 0.
  EXPECT_EQ(party().lv_base_data_get(gl(), 0, 0, -5), party().lv_base_data_get(gl(), 0, 0, 0));
}

TEST_F(Characters, LevelSetRefillsAndSetsTheExperienceCounter) {
  var(hensu::kLevel + 1) = 10;
  party().lvup_dat_set(gl(), 1, 2);
  EXPECT_EQ(hp_now(1), hp_max(1));
  EXPECT_EQ(var(hensu::kEnergy + 1), party().chr_para_get(gl(), 1, 9));
  // The counter takes two words per character, so character 1 starts at offset 2.
  const int e = hensu::kExpToNext + 2;
  EXPECT_EQ(core().sint_get(gl(), gl().scr_hensu, e), PartyTables::ply_next_lv[10]);
  // After mode 2 the counter holds one table entry; mode 0 adds another on top, and mode 1 below
  // leaves the sum alone.
  party().lvup_dat_set(gl(), 1, 0);
  EXPECT_EQ(core().sint_get(gl(), gl().scr_hensu, e), 2 * PartyTables::ply_next_lv[10]);
  party().lvup_dat_set(gl(), 1, 1);
  EXPECT_EQ(core().sint_get(gl(), gl().scr_hensu, e), 2 * PartyTables::ply_next_lv[10]);
  // From level 98 on there is no next level to count towards, so the counter becomes 0, also for
  // levels beyond 99.
  for (int lv : {98, 99, 140}) {
    var(hensu::kLevel + 1) = static_cast<int16_t>(lv);
    party().lvup_dat_set(gl(), 1, 0);
    EXPECT_EQ(core().sint_get(gl(), gl().scr_hensu, e), 0) << lv;
  }
}

TEST_F(Characters, PermanentBonusLowersTheLevelWordAtTheCap) {
  // 995 + 10 would be 1005, which is 6 over the cap of 999. The bonus is kept whole and the level
  // word gives up the 6, ending at 989.
  var(hensu::kStrLevel + 0) = 995;
  party().stat_add_set(gl(), 0, 2, 10, 1);
  EXPECT_EQ(var(hensu::kStrPerm + 0), 10);
  EXPECT_EQ(var(hensu::kStrLevel + 0), 989);
  EXPECT_EQ(party().get_stat(gl(), 0, 2, 0), 999);

  // The same rule for HP with its cap of 9999: 9990 + 50 is 41 too many, so the level value falls
  // to 9949.
  core().sint_set2(gl(), gl().scr_hensu, hensu::kHpLevelLow + 0, hensu::kHpLevelHigh + 0, 9990);
  party().stat_add_set(gl(), 0, 0, 50, 1);
  EXPECT_EQ(hp_max(0), 9999);
  EXPECT_EQ(core().sint_get2(gl(), gl().scr_hensu, hensu::kHpLevelLow + 0, hensu::kHpLevelHigh + 0), 9949);

  // Comparing the whole array shows that a rejected call changes no word at all, not just the
  // statistic's own.
  const auto before = gl().scr_hensu;
  party().stat_add_set(gl(), 0, 6, 10, 1);  // no such statistic
  party().stat_add_set(gl(), 8, 2, 10, 1);  // no such character
  EXPECT_EQ(gl().scr_hensu, before);
}

TEST_F(Characters, EquipmentPercentRoundsUpAnyRemainder) {
  struct Case {
    std::vector<int16_t> levels;
    int base, want_eq;
  };
  // 5 % of 101 is 5.05 and becomes 6, while -5.05 becomes -4, so rounding goes up for losses too.
  // Two levels of -75 sum to -150 %, but the loss stops at the base of 101. An exact 7 % of 200
  // stays 14.
  for (const Case& c : std::vector<Case>{{{5}, 101, 6}, {{-5}, 101, -4}, {{-75, -75}, 101, -101}, {{3, 4}, 200, 14}}) {
    clear();
    // The base must be set before the weapon goes on, since equipping computes the percentage from
    // it and no recalculation follows.
    var(hensu::kStrLevel + 0) = static_cast<int16_t>(c.base);
    wear_str_options(0, c.levels);
    EXPECT_EQ(var(hensu::kStrEquip + 0), c.want_eq) << c.base << " / " << c.levels[0];
  }
}

TEST_F(Characters, EquipmentWordsKeepTotalsAtTheirCaps) {
  var(hensu::kStrLevel + 0) = 990;
  wear_str_options(0, {10});
  // 10 % of 990 would be 99, but only 9 points are left below 999.
  EXPECT_EQ(var(hensu::kStrEquip + 0), 9);
  EXPECT_EQ(party().chr_para_get(gl(), 0, 2), 999);
}

TEST_F(Characters, LearnedPassiveSkillsOfOneKindTakeTheStrongest) {
  // The changes go into a copy, so the shared skill table keeps its values for other tests.
  std::vector<std::array<int16_t, 14>> rows(BattleDataTables::skill_data_tbl.begin(),
                                            BattleDataTables::skill_data_tbl.end());
  rows[90][2] = 15;  // STR
  rows[90][7] = 10;
  rows[91][2] = 15;
  rows[91][7] = 15;
  party().skill_rows = rows;
  // Skill s is held in bit s + 1.
  for (int s : {90, 91}) core().sint_bit_set(gl(), gl().scr_hensu, hensu::kSkillBits, hensu::kSkillBitWords, s + 1, 1);
  var(hensu::kStrLevel + 0) = 100;
  // Setting skill bits directly updates no statistic, so the equipment words have to be
  // recalculated here.
  party().all_stat_add(gl(), 0, 0);
  // With a base of 100 the percentages read as points: the stronger skill gives 15, where a sum
  // would give 25.
  EXPECT_EQ(var(hensu::kStrEquip + 0), 15);
  party().skill_rows = BattleDataTables::skill_data_tbl;
}

TEST_F(Characters, HpModeOneLeavesCurrentHpAboveANewMaximum) {
  core().sint_set2(gl(), gl().scr_hensu, hensu::kHpLevelLow + 0, hensu::kHpLevelHigh + 0, 1000);
  const int place = stock_weapon(105);  // HP +5 %
  wear_from_stock(0, place);
  ASSERT_EQ(hp_max(0), 1050);
  // Current HP is raised to the full 1050, so that removing the weapon leaves it above the new
  // maximum.
  core().sint_set2(gl(), gl().scr_hensu, hensu::kHpLow, hensu::kHpHigh, 1050);
  // The 1 after the -1 is the HP mode that skips lowering current HP; the same removal with 0
  // further down brings it to 1000.
  party().item_soubi_sub(gl(), 0, 9999, 0, -1, 1, 0, false);
  EXPECT_EQ(hp_max(0), 1000);
  EXPECT_EQ(hp_now(0), 1050);
  // The removed weapon went back to stock place 0, so it can be put on again for the second
  // removal.
  wear_from_stock(0, 0);
  party().item_soubi_sub(gl(), 0, 9999, 0, -1, 0, 0, false);
  EXPECT_EQ(hp_now(0), 1000);
}

TEST_F(Characters, DerivedParameters) {
  var(hensu::kVitLevel + 1) = 30;
  var(hensu::kStrLevel + 1) = 990;
  var(hensu::kEquipPlace2 + 1) = 320;
  var(hensu::kEquipPlace1 + 1) = 261;
  var(hensu::kEquipPlace0 + 1) = 150;
  var(hensu::kEnergy + 1) = 1200;
  // Mode 1 is defence: VIT plus the armour values of both places, read from the slots at the
  // moment of the call.
  EXPECT_EQ(party().chr_para_get(gl(), 1, 1), 30 + ItemTables::amr_def(320) + ItemTables::amr_def(261));
  // Mode 0 is attack, where the weapon's share on top of 990 is cut at 999. With the impossible
  // weapon 511 below, the bare 990 shows.
  EXPECT_EQ(party().chr_para_get(gl(), 1, 0), 999);
  EXPECT_EQ(party().chr_para_get(gl(), 1, 7), 999);
  EXPECT_EQ(party().chr_para_get(gl(), 1, 10), 0);
  // Impossible slot values from a record add nothing.
  var(hensu::kEquipPlace2 + 1) = 30000;
  var(hensu::kEquipPlace0 + 1) = 511;
  EXPECT_EQ(party().chr_para_get(gl(), 1, 1), 30 + ItemTables::amr_def(261));
  EXPECT_EQ(party().chr_para_get(gl(), 1, 0), 990);
  EXPECT_EQ(party().chr_para_get(gl(), 9, 8), 0);
}

TEST_F(Characters, TotalWithoutEquipmentPutsEverythingBack) {
  var(hensu::kVitLevel + 0) = 100;
  count(303) = 1;  // VIT +150 %
  party().item_soubi(gl(), 1, 303, 0, -1, 0);
  const int place = stock_weapon(100, 3);
  wear_from_stock(0, place);
  // The snapshot is taken with both items worn, so a slot or equipment word left changed by
  // get_stat would show up.
  const auto before = gl().scr_hensu;
  // The last argument 2 asks for the total without equipment, 100; with 0 the +150 % counts and
  // gives 250.
  EXPECT_EQ(party().get_stat(gl(), 0, 3, 2), 100);
  EXPECT_EQ(party().get_stat(gl(), 0, 3, 0), 250);
  EXPECT_EQ(gl().scr_hensu, before);
}

TEST_F(Characters, PartyOrder) {
  members({3, 0, 5});
  EXPECT_EQ(party().player_num_get(gl()), 3);
  EXPECT_EQ(party().get_party_idx(gl(), 5), 2);
  EXPECT_EQ(party().get_party_idx(gl(), 1), -1);
  EXPECT_EQ(party().btl_narabi_idx_get(gl(), 0), 1);
  // For a character outside the party this lookup gives 0, the same as for the first place, while
  // btl_narabi_idx_get2 gives -1 and so tells the two apart.
  EXPECT_EQ(party().btl_narabi_idx_get(gl(), 1), 0);
  EXPECT_EQ(party().btl_narabi_idx_get2(gl(), 1), -1);
  members({3, 0, 5, 6, 7});
  EXPECT_EQ(party().btl_narabi_idx_get2(gl(), 7), -1);  // fifth place: not in battle
  var(hensu::kBattleRow + 3) = 5;
  var(hensu::kBattleRow + 7) = 5;
  party().narabi_chk(gl());
  // Row 5 is repaired to 2 for character 3, who is in battle. Character 7 stands in the fifth
  // place and keeps the bad value.
  EXPECT_EQ(var(hensu::kBattleRow + 3), 2);
  EXPECT_EQ(var(hensu::kBattleRow + 7), 5);
  // A character number beyond 0-7 in the order is passed over.
  var(hensu::kPartyOrder + 1) = 4000;
  party().narabi_chk(gl());
  EXPECT_EQ(party().get_have_item_num(gl(), 260, 2, 0), 0);
}

}  // namespace
