// The combatant record: the builder's clamps, the cannon, carried statuses,
// anchors, image slots, rows, the per-turn and per-battle resets, and EN.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// The fixture starts each test from an empty battle and adds combatants one at a time through
// btl_chr_make, which appends at btl_chr_max and raises that count. Tests then read the slot
// arrays directly: slot 0 is the first one made, and monsters follow the members. Saved values
// such as status counts and rows are indexed by character number, while the battle arrays are
// indexed by slot.
class CombatantTest : public BattleTest {
 protected:
  void SetUp() override { b.btl_init(gl); }
  // A party member of character c in the next slot.
  void member(int c, int hp, int str, int def, int agl, int stat = 0) {
    // The party order entry must be written first, while btl_chr_max still names the slot about to
    // be filled.
    gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + gl.bs().btl_chr_max)] = static_cast<int16_t>(c);
    // The strength goes in twice, as the first and the second strength. The image code is -1 - c,
    // so character 2 has -3, and the 5 near the end is the level.
    b.btl_chr_make(gl, 0, hp, hp, 999, 500, str, str, def, 10, 10, 10, agl, -1 - c, 691, stat, 1, gl.bs().btl_chr_max, 5, 0);
  }
};

TEST_F(CombatantTest, BuilderClampsHpAndStatistics) {
  struct Case {
    int hp, str, def, agl;
    int want_hp, want_str, want_def, want_agl;
  };
  // The cases sit on both sides of each limit: HP stops at 99,999,999, while strength, defence and
  // agility stop at 32,000. Strength has a floor of 1, so -7 becomes 1, but a defence of -1 passes
  // through.
  const Case cases[] = {{120'000'000, 0, 0, 40'000, 99'999'999, 1, 1, 32'000},
                        {500, -7, -1, 1, 500, 1, -1, 1},
                        {1, 32'001, 40'000, 2, 1, 32'000, 32'000, 2}};
  for (const Case& c : cases) {
    // Without this reset the next member would go to slot 1 and the checks on slot 0 would read
    // the previous case.
    b.btl_init(gl);
    member(0, c.hp, c.str, c.def, c.agl);
    EXPECT_EQ(gl.bs().btl_chr_hp[0], c.want_hp);
    EXPECT_EQ(gl.bs().btl_chr_hp_write[0], c.want_hp);
    EXPECT_EQ(gl.bs().btl_chr_hp_max[0], c.want_hp);
    EXPECT_EQ(gl.bs().btl_chr_str[0], c.want_str);
    EXPECT_EQ(gl.bs().btl_chr_def[0], c.want_def) << "0 becomes 1, a negative defence stays";
    EXPECT_EQ(gl.bs().btl_chr_agl[0], c.want_agl);
    // In the last case btl_chr_str holds 32,000 while this field still holds 32,001.
    EXPECT_EQ(gl.bs().btl_chr_str2[0], static_cast<int16_t>(c.str)) << "the second strength is kept as given";
    EXPECT_EQ(gl.bs().btl_chr_def_keep[0], c.want_def);
  }
}

TEST_F(CombatantTest, CannonTakesSlotElevenUncounted) {
  member(0, 100, 50, 50, 50);
  // The second argument is the kind of combatant: 0 a member, 1 a monster, 2 the cannon. The
  // cannon has a fixed slot, so neither count moves.
  b.btl_chr_make(gl, 2, 9'999'999, 9'999'999, 9'999, 9'999, 300, 300, 1, 1, 1, 1, 30, -1, -1, 0, 1, 0, 99, 0);
  EXPECT_EQ(gl.bs().btl_chr_max, 1);
  EXPECT_EQ(gl.bs().btl_ply_max, 1);
  EXPECT_EQ(gl.bs().btl_chr_hp[11], 9'999'999);
  EXPECT_EQ(gl.bs().btl_chr_lv[11], 99);
  EXPECT_EQ(gl.bs().btl_chr_cen_x[11], 0) << "the cannon has no anchors";
  b.btl_chr_make(gl, 1, 50, 50, 0, 0, 20, 20, 20, 20, 20, 20, 20, -1, 0, 0, 1, 6, 3, 0);
  EXPECT_EQ(gl.bs().btl_chr_max, 2) << "the next monster takes slot btl_chr_max";
  EXPECT_EQ(gl.bs().btl_chr_hp[1], 50);
}

TEST_F(CombatantTest, FloatingCarriedInArmsItsCounterFromTheSavedCount) {
  gl.scr_hensu[static_cast<size_t>(hensu::kFloatCount + 2)] = 4;
  gl.scr_hensu[static_cast<size_t>(hensu::kPoisonCount + 2)] = 3;
  // Two statuses come in together as one mask, 0x4200. Their saved counts were stored under
  // character 2, but the counters are filled in slot 0, where the member stands.
  member(2, 100, 50, 50, 50, 0x4000 | 0x200);
  EXPECT_NE(gl.bs().btl_chr_flg2[0] & 0x4, 0);
  EXPECT_EQ(gl.bs().btl_chr_stat_counter[0][31], 4);
  // Floating gets the bounds 5 and 5 and poison 5 and 8, while the running counts go on from the
  // saved 4 and 3.
  EXPECT_EQ(gl.bs().btl_stat_chk_start_cnt[0][31], 5);
  EXPECT_EQ(gl.bs().btl_stat_chk_max_cnt[0][31], 5);
  EXPECT_EQ(gl.bs().btl_chr_stat_counter[0][1], 3) << "poison: counter 1 (5, 8)";
  EXPECT_EQ(gl.bs().btl_stat_chk_max_cnt[0][1], 8);
  EXPECT_EQ(gl.bs().btl_chr_stat[0], 0x4200);
}

TEST_F(CombatantTest, MonsterAnchorRowFollowsTheImageSizeClass) {
  const auto& sizes = FeatureTables::btl_mon_model_size;
  const auto& cen = FeatureTables::btl_chr_cen_pos_tbl;
  for (int cls : {8, 1, 0}) {
    // Takes the first image of each size class from the table, so the test is not tied to a
    // particular monster.
    const auto it = std::find(sizes.begin(), sizes.end(), cls);
    ASSERT_NE(it, sizes.end());
    const int img = static_cast<int>(it - sizes.begin());
    b.btl_init(gl);
    // The low byte of the image code is the image and the next byte the colour: img | 0x100 is
    // colour 1, checked below through btl_chr_col_no.
    b.btl_chr_make(gl, 1, 50, 50, 0, 0, 20, 20, 20, 20, 20, 20, 20, img | 0x100, 0, 0, 1, 6, 3, 0);
    // The monster stands at place 6, and its class moves the anchor row on: 6 + 36 = 42 for class
    // 8, 6 + 9 = 15 for class 1, and 6 for class 0.
    const int row = 6 + (cls == 8 ? 36 : cls == 1 ? 9 : 0);
    EXPECT_EQ(gl.bs().btl_chr_cen_x[0], cen[static_cast<size_t>(row)][0]) << "class " << cls;
    EXPECT_EQ(gl.bs().btl_chr_cen_y[0], cen[static_cast<size_t>(row)][1]);
    EXPECT_EQ(gl.bs().btl_chr_down_y[0], cen[static_cast<size_t>(row)][1] + 87);
    EXPECT_EQ(gl.bs().btl_chr_col_no[0], 1);
  }
  // An image code past the size table (its low byte 200) takes no offset.
  b.btl_init(gl);
  b.btl_chr_make(gl, 1, 50, 50, 0, 0, 20, 20, 20, 20, 20, 20, 20, 200, 0, 0, 1, 6, 3, 0);
  EXPECT_EQ(gl.bs().btl_chr_cen_x[0], cen[6][0]);
}

TEST_F(CombatantTest, ImageSlotsKeyOnTheWholeCode) {
  // Monster codes share four slots, 23 to 26, handed out in order of first use. A member's
  // negative code goes elsewhere, as -3 does to 17.
  b.btl_chr_img_init(gl);
  EXPECT_EQ(b.btl_chr_img_set(gl, 0x005, 0), 23);
  EXPECT_EQ(b.btl_chr_img_set(gl, 0x105, 0), 24) << "another colour of the same image";
  EXPECT_EQ(b.btl_chr_img_set(gl, 0x005, 0), 23) << "the same code shares its slot";
  EXPECT_EQ(b.btl_chr_img_set(gl, 7, 0), 25);
  EXPECT_EQ(b.btl_chr_img_set(gl, 8, 0), 26);
  EXPECT_EQ(b.btl_chr_img_set(gl, -3, 0), 17);
  // The codes 0x005, 0x105, 7 and 8 already hold all four slots, so the builder falls back to
  // image slot -1 and pattern 549.
  b.btl_chr_make(gl, 1, 50, 50, 0, 0, 20, 20, 20, 20, 20, 20, 20, 9, 0, 0, 1, 5, 3, 0);
  EXPECT_EQ(gl.bs().btl_chr_img_idx[0], -1) << "a fifth code finds no slot";
  EXPECT_EQ(gl.bs().btl_chr_ptn[0], 549);
}

TEST_F(CombatantTest, RowsOfPartyAndMonsters) {
  // The stored row is 2, not 1, to show that the value is reduced to front or rear and not copied.
  gl.scr_hensu[static_cast<size_t>(hensu::kBattleRow + 3)] = 2;
  member(3, 100, 50, 50, 50);
  for (int area : {5, 7, 8, 10, 11, 13})
    b.btl_chr_make(gl, 1, 50, 50, 0, 0, 20, 20, 20, 20, 20, 20, 20, -1, 0, 0, 1, area, 3, 0);
  for (int s = 1; s <= 6; ++s) gl.bs().btl_chr_ptn[static_cast<size_t>(s)] = 0;
  b.btl_chr_pos_set(gl);
  EXPECT_EQ(gl.bs().btl_chr_pos[0], 1) << "a non-zero stored row stands at the rear";
  // Each row spans three areas, and the test takes both ends: 5 and 7 give row 0, 8 and 10 row 1,
  // 11 and 13 row 2. In numbers this is (area - 5) / 3, rounded down.
  const int want[] = {0, 0, 1, 1, 2, 2};
  for (int m = 0; m < 6; ++m) EXPECT_EQ(gl.bs().btl_chr_pos[static_cast<size_t>(1 + m)], want[m]) << "monster " << m;
}

TEST_F(CombatantTest, TurnResetKeepsCountersForAStoredActionOfTheSameActor) {
  member(0, 100, 50, 50, 50);
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().skl_combo_num = 7;
  gl.bs().doubling_flg = true;
  // The first call opens a new action: the turn counts go from 0 to 1 and the combo count of 7 is
  // cleared.
  b.btl_data_ini(gl);
  EXPECT_EQ(gl.bs().btl_chr_turn[0], 1);
  EXPECT_EQ(gl.bs().btl_all_trun, 1);
  EXPECT_EQ(gl.bs().skl_combo_num, 0);
  EXPECT_FALSE(gl.bs().doubling_flg) << "a doubled hit may be queued again in the next action";
  EXPECT_EQ(gl.bs().battle_efe_idx, -1);
  EXPECT_EQ(gl.ss().selBtl, 3);

  gl.bs().btl_chr_flg[0] |= 0x4;  // a skill is pending, and the actor acted last
  gl.bs().skl_combo_num = 7;
  // With the pending bit set and the same actor in the queue, the call counts as a continuation:
  // the turn stays 1, not 2, and the combo of 7 survives.
  b.btl_data_ini(gl);
  EXPECT_EQ(gl.bs().btl_chr_turn[0], 1);
  EXPECT_EQ(gl.bs().btl_all_trun, 1);
  EXPECT_EQ(gl.bs().skl_combo_num, 7);
}

TEST_F(CombatantTest, BattleResetKeepsTheOpeningOnlyOnARetry) {
  gl.bs().sensei_flg = true;
  gl.bs().btl_retry_flg = true;
  b.btl_init(gl);
  EXPECT_TRUE(gl.bs().sensei_flg);
  EXPECT_TRUE(gl.bs().battle_flg);
  EXPECT_EQ(gl.bs().btl_act_stn_time, 1);
  // sensei_flg is still true at this point, so it is the second btl_init, without the retry flag,
  // that clears it.
  gl.bs().btl_retry_flg = false;
  b.btl_init(gl);
  EXPECT_FALSE(gl.bs().sensei_flg);
  EXPECT_EQ(gl.bs().area_emy_idx_tbl[4], -1);
  // Free entries hold -1 because 0 is a real target, the first member's slot.
  EXPECT_EQ(gl.bs().req_dam_tbl[0][0], -1);
  EXPECT_EQ(gl.bs().btl_emy_skill[2][4], -120);
}

// The pool's cap is the hunter rank's: 1,000 at rank 0.
TEST_F(CombatantTest, PartyEnIsTheSharedPoolClampedAndCounted) {
  member(0, 100, 50, 50, 50);
  b.btl_chr_make(gl, 1, 50, 50, 40, 30, 20, 20, 20, 20, 20, 20, 20, -1, 0, 0, 1, 5, 3, 0);
  const int cap = h.g().party.get_energy_max(gl);
  ASSERT_EQ(cap, 1000);
  auto stat = [&](int at) { return core.sint_get(gl, gl.scr_hensu, at); };
  // From 950 a gain of 80 stops at 1,000, and the statistic counts the 50 that went in, not the 80
  // asked for.
  core.sint_set(gl, gl.scr_hensu, hensu::kEnergyPool, cap - 50);
  b.add_btl_chr_sp(gl, 0, 80);
  EXPECT_EQ(b.get_btl_chr_sp(gl, 0), cap);
  EXPECT_EQ(stat(hensu::kStatEnergyGained), 50);
  core.sint_set(gl, gl.scr_hensu, hensu::kEnergyPool, 100);
  // The same holds downwards: a cost of 130 against 100 empties the pool and counts 100 as spent.
  b.add_btl_chr_sp(gl, 0, -130);
  EXPECT_EQ(b.get_btl_chr_sp(gl, 0), 0);
  EXPECT_EQ(stat(hensu::kStatEnergySpent), 100);
  // The monster was built with 40 and 30 as its SP figures: 30 + 25 = 55 goes past the 40 and is
  // kept.
  b.add_btl_chr_sp(gl, 1, 25);
  EXPECT_EQ(gl.bs().btl_chr_sp[1], 55) << "a monster's own SP, unclamped";
  // The shown EN has the same cap as the pool: 5,000 is cut to 1,000.
  b.set_btl_chr_sp_write(gl, 0, 5000);
  EXPECT_EQ(gl.btl_energy_write, cap);
}

}  // namespace
