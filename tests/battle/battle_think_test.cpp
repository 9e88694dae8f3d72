// The party's automatic battle: brain rows by tactics, the thresholds of
// the action draw, the fallbacks with their draw counts, the pickers and
// the candidate checks. The thinking's draws are scripted and counted.
#include <gtest/gtest.h>

#include <deque>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "tables/tables.h"

namespace {

using BD = BattleDataTables;

class BattleThinkTest : public ScriptedThinkTest {
 protected:
  void SetUp() override {
    ScriptedThinkTest::SetUp();
    gl.bs().btl_act_que_tbl[0] = 0;
  }
  void tactics(int slot, int t) { gl.scr_hensu[static_cast<size_t>(hensu::kTactic + gl.scr_hensu[hensu::kPartyOrder + slot])] = static_cast<int16_t>(t); }
  // Character of slot 0 gets row {p:a, 100:0, 0:4 ...}.
  void row(int p, int a) {
    auto& r = gl.bs().job_brain_tbl[static_cast<size_t>(gl.scr_hensu[hensu::kPartyOrder])];
    r = {static_cast<int8_t>(p), static_cast<int8_t>(a), 100, 0, 0, 4, 0, 4, 0, 4, 0, 4, 0, 4};
  }
  void hp_share(int slot, int pct) {
    gl.bs().btl_chr_hp[static_cast<size_t>(slot)] = gl.bs().btl_chr_hp_write[static_cast<size_t>(slot)] =
        gl.bs().btl_chr_hp_max[static_cast<size_t>(slot)] * pct / 100;
  }
};

// threshold = p + m * ((p + 9) / 10): a draw of threshold - 2 (r = threshold - 1)
// takes the pair, a draw of threshold - 1 does not (the next pair, 100:0, is taken).
TEST_F(BattleThinkTest, PairThresholdsFollowTacticsAndWounds) {
  struct Case {
    int t, wounded_slot, wounded_pct, p, a, threshold;
  };
  const Case cases[] = {
      {0, -1, 0, 50, 1, 55},  // m = 1
      {1, 1, 15, 40, 2, 80},  // a heal pair, a member at 15 %: m = 10
      {1, 1, 15, 20, 2, 40},  {2, 1, 15, 25, 5, 55}, {4, 1, 15, 20, 2, 40},
      {0, 1, 15, 20, 2, 22},  {0, 1, 15, 25, 5, 28},  // tactics 0 keeps the thresholds
      {1, -1, 0, 20, 2, 22},                           // nobody wounded
      {1, 1, 0, 20, 2, 22},                            // a fallen member is not "wounded"
      {1, 0, 15, 20, 6, 24},                           // the actor itself at 15 %: defence m = 2
      {1, 1, 15, 20, 6, 22},                           // another member wounded: defence m = 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << " p " << c.p << " a " << c.a);
    build({1, 2});
    gl.bs().btl_act_que_tbl[0] = 0;
    tactics(0, c.t);
    if (c.wounded_slot >= 0) hp_share(c.wounded_slot, c.wounded_pct);
    row(c.p, c.a);
    script = {c.threshold - 2};
    drawn = 0;
    EXPECT_EQ(b.brain_action_get(gl, 0), c.a);
    EXPECT_EQ(drawn, 1);
    script = {c.threshold - 1, 0};
    drawn = 0;
    EXPECT_EQ(b.brain_action_get(gl, 0), 0);
    EXPECT_EQ(drawn, 2);
  }
}

TEST_F(BattleThinkTest, RowsFollowBrainTypeAndTactics) {
  // Characters 0..5 in places 0..5; place 4 and 5 with tactics 4 get the tactics-1 row.
  for (int i = 0; i < 6; ++i) {
    gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = static_cast<int16_t>(i);
    gl.scr_hensu[static_cast<size_t>(hensu::kTactic + i)] = 4;
  }
  gl.scr_hensu[hensu::kTactic + 1] = 0;
  gl.scr_hensu[hensu::kTactic + 0] = 0;
  b.btl_brain_set(gl);
  EXPECT_EQ(gl.bs().job_brain_tbl[0], BD::job_brain_tbl_sub[1]);   // brain type 1, tactics 0
  EXPECT_EQ(gl.bs().job_brain_tbl[0][1], 3);                       // favourite: second-group skill
  EXPECT_EQ(gl.bs().job_brain_tbl[1][1], 1);                       // brain type 0: first-group skill
  EXPECT_EQ(gl.bs().job_brain_tbl[2], BD::job_brain_tbl_sub[1 + 12]);
  EXPECT_EQ(gl.bs().job_brain_tbl[4], BD::job_brain_tbl_sub[2 + 3]);  // place 4: tactics 4 -> 1
  EXPECT_EQ(gl.bs().job_brain_tbl[5], BD::job_brain_tbl_sub[0 + 3]);
  // An empty place is skipped; its row stays.
  gl.scr_hensu[hensu::kPartyOrder + 5] = -1;
  gl.bs().job_brain_tbl[5].fill(7);
  b.btl_brain_set(gl);
  EXPECT_EQ(gl.bs().job_brain_tbl[5][0], 7);
}

// A drawn heal-skill action of a member without skills ends in the
// fallback: r < 90 attacks; otherwise 5 % x 50 % defends; otherwise redraw.
TEST_F(BattleThinkTest, FallbackAttacksDefendsOrRedraws) {
  struct Case {
    int t;
    std::deque<int> draws;
    bool defends;
    int count;
  };
  const Case cases[] = {
      {1, {0, 89}, false, 2},                // brain draw, r = 89: attack
      {1, {0, 90, 4, 49}, true, 4},          // r2 <= 4, r3 <= 49: defence
      {1, {0, 90, 4, 50, 0, 0}, false, 6},   // r3 = 50: a new brain draw, then an attack
      {1, {0, 90, 5, 0, 10}, false, 5},      // r2 = 5: a new brain draw
      {4, {0, 0}, true, 2},                  // tactics 4: the fallback attack becomes a defence
  };
  for (const Case& c : cases) {
    build({1, 2});
    gl.bs().btl_act_que_tbl[0] = 0;
    tactics(0, c.t);
    row(100, 2);
    script = c.draws;
    drawn = 0;
    b.auto_brain_set(gl, 0);
    EXPECT_EQ(drawn, c.count);
    EXPECT_EQ(gl.bs().btl_pha == bpha::kActionEnd, c.defends);
    if (!c.defends) {
      EXPECT_EQ(gl.bs().btl_com_dat, bcom::kAttack);
    }
    EXPECT_TRUE(script.empty());
  }
}

// The default target is the monster on the first occupied front area, the
// first monster (index btl_ply_max) included.
TEST_F(BattleThinkTest, DefaultTargetIsTheFirstFrontMonsterEvenMonsterZero) {
  // The first monster on area 5, the second on area 6.
  gl.bs().area_emy_idx_tbl.fill(-1);
  for (int m = 0; m < 2; ++m) {
    gl.bs().area_emy_idx_tbl[static_cast<size_t>(m)] = static_cast<int8_t>(gl.bs().btl_ply_max + m);
    gl.bs().btl_chr_area[static_cast<size_t>(gl.bs().btl_ply_max + m)] = static_cast<int16_t>(5 + m);
  }
  tactics(0, 4);
  row(100, 2);
  script = {0, 0};  // an attack drawn, turned into a defence by tactics 4
  b.auto_brain_set(gl, 0);
  ASSERT_EQ(gl.bs().btl_pha, bpha::kActionEnd);
  EXPECT_EQ(gl.bs().Attack_Target, gl.bs().btl_ply_max);
}

TEST_F(BattleThinkTest, WoundedActorMayDefendAfterAFailure) {
  tactics(0, 3);
  hp_share(0, 15);
  row(100, 2);
  script = {0, 0, 39};  // brain, r < 90 (attack), then the wounded defence below 40
  b.auto_brain_set(gl, 0);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kActionEnd);
  EXPECT_EQ(drawn, 3);  // the defence comes from P, without a new brain draw
}

TEST_F(BattleThinkTest, ShrunkMemberAttacksEvenUnderTactics4) {
  tactics(0, 4);
  row(100, 6);
  gl.bs().btl_chr_flg2[0] |= 0x2000000;
  script = {0};
  b.auto_brain_set(gl, 0);
  EXPECT_EQ(gl.bs().btl_com_dat, bcom::kAttack);
  EXPECT_EQ(drawn, 1);
}

TEST_F(BattleThinkTest, TacticsZeroForcesTheFavouriteAfterAnotherAction) {
  tactics(0, 0);
  auto& r = gl.bs().job_brain_tbl[static_cast<size_t>(gl.scr_hensu[hensu::kPartyOrder])];
  r = {50, 6, 100, 0, 0, 4, 0, 4, 0, 4, 0, 4, 0, 4};  // favourite: defend
  script = {99, 0};  // pair 0 missed, the attack taken
  b.auto_brain_set(gl, 0);
  EXPECT_EQ(gl.bs().btl_com_dat, bcom::kAttack);
  EXPECT_EQ(gl.bs().auto_brain_hosei_chk[0], 1);
  drawn = 0;
  b.auto_brain_set(gl, 0);  // no draw: the favourite is due
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kActionEnd);
  EXPECT_EQ(gl.bs().auto_brain_hosei_chk[0], 0);
}

TEST_F(BattleThinkTest, ItemActionHealsTheMostWoundedMember) {
  hp_share(1, 25);
  gl.scr_hensu[hensu::kHaveItemCount] = 1;
  gl.scr_hensu[hensu::kHaveItemList] = 0;  // a small HP heal
  gl.scr_flg[flg::kItemsOwned + 0] = 3;
  tactics(0, 1);
  row(100, 5);
  b.auto_brain_set(gl, 0);
  EXPECT_EQ(gl.bs().Attack_Target, 1);
  EXPECT_EQ(gl.bs().btl_com_dat, bcom::kItem);
  EXPECT_EQ(gl.bs().itemIdxKeep, 0);
  EXPECT_EQ(drawn, 1);
}

TEST_F(BattleThinkTest, PickersFindWoundedFallenAndAiling) {
  gl.bs().btl_ply_max = 3;
  for (int j = 0; j < 3; ++j) gl.bs().btl_chr_hp_max[static_cast<size_t>(j)] = 100;
  const auto set_hp = [&](int a, int b2, int c) {
    gl.bs().btl_chr_hp_write = {};
    gl.bs().btl_chr_hp_write[0] = a, gl.bs().btl_chr_hp_write[1] = b2, gl.bs().btl_chr_hp_write[2] = c;
  };
  set_hp(25, 10, 100);
  EXPECT_EQ(b.hp_down_chr_get(gl, 30, -1), 1);
  set_hp(10, 10, 100);
  EXPECT_EQ(b.hp_down_chr_get(gl, 30, -1), 0);
  EXPECT_EQ(b.hp_down_chr_get(gl, 30, 0), 2);
  set_hp(100, 0, 0);
  EXPECT_EQ(b.hp_down_chr_get(gl, 30, -1), -1);  // the fallen are not wounded
  EXPECT_EQ(b.hp_down_chr_get(gl, 0, -1), 1);
  gl.bs().btl_chr_flg3[1] |= 0x10000;
  EXPECT_EQ(b.hp_down_chr_get(gl, 0, -1), 2);
  EXPECT_EQ(b.hp_down_chr_get(gl, 0, 2), -1);

  // Cures: 65 for ailment 0x400, but 66 when the member has a later ailment too.
  gl.have_item_list_max = 2;
  gl.have_item_list[0] = 65, gl.have_item_list[1] = 66;
  gl.bs().btl_chr_stat = {};
  gl.bs().btl_chr_stat[2] = 0x800;
  gl.bs().btl_chr_stat[1] = 0x400;
  EXPECT_EQ(b.stat_abnormal_chr_get(gl, 1), 1);
  EXPECT_EQ(gl.bs().Attack_Target, 1);  // 0x400 is treated before 0x800
  EXPECT_EQ(gl.itemIdx, 0);
  gl.bs().btl_chr_stat[1] = 0x400 | 0x1000;
  EXPECT_EQ(b.stat_abnormal_chr_get(gl, 1), 1);
  EXPECT_EQ(gl.itemIdx, 1);
  // Only 0x1000, which no single skill cures: never treated by skills.
  gl.bs().btl_chr_stat = {};
  gl.bs().btl_chr_stat[0] = 0x1000;
  EXPECT_EQ(b.stat_abnormal_chr_get(gl, 1), -1);
  EXPECT_EQ(gl.bs().Attack_Target, -1);
}

TEST_F(BattleThinkTest, SupportListAndStatusChecks) {
  // A class-11 skill outside the support table never enters the sub-list.
  std::array<std::array<int16_t, 14>, 259> table = BD::skill_data_tbl;
  table[200] = {0, 1, 11, 1, 0, 0, 0, 100, 22, 0, 0, 0, 0, 0};
  table[26][2] = 11;
  table[201] = {0, 1, 3, 1, 0, 0, 0, 100, 9, 0, 0, 0, 0, 0};  // an ailment (0x200) on one monster
  b.skill_rows = table;
  gl.have_item_list_max = 2;
  gl.have_item_list[0] = 200, gl.have_item_list[1] = 26;
  b.have_skill_list_data_get(gl, 11, 11);
  ASSERT_EQ(gl.bs().bh_item_list_max, 1);
  EXPECT_EQ(gl.bs().bh_item_list[0], 1);

  const int m0 = gl.bs().btl_ply_max, m1 = gl.bs().btl_ply_max + 1;
  tactics(0, 1);
  gl.bs().btl_chr_stat[static_cast<size_t>(m0)] |= 0x200;
  gl.bs().Attack_Target = static_cast<int16_t>(m0);
  EXPECT_EQ(b.skill_kouka_tag_chk(gl, 201, m0, 0), 0);  // redirected to the monster without it
  EXPECT_EQ(gl.bs().Attack_Target, m1);
  gl.bs().btl_chr_stat[static_cast<size_t>(m1)] |= 0x200;
  EXPECT_EQ(b.skill_kouka_tag_chk(gl, 201, m0, 0), 1);  // every monster has it: pointless
  // Plain damage in column 8 is never refused, whatever column 9 holds.
  table[202] = {0, 1, 3, 1, 0, 0, 0, 100, 0, 9, 0, 0, 0, 0};
  b.skill_rows = table;
  EXPECT_EQ(b.skill_kouka_tag_chk(gl, 202, m0, 0), 0);
  EXPECT_EQ(b.koudou_ply_chk(gl, 6, m0, 0), 1);
  EXPECT_EQ(b.koudou_ply_chk(gl, -1, m0, 0), 0);
  b.skill_rows = BD::skill_data_tbl;
}

}  // namespace
