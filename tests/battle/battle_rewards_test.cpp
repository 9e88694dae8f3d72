// What a falling monster grants: the level factor, experience and energy
// with the overkill bonuses, drops, the steal and the quest notice.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "tables/tables.h"

namespace {

// Lets one monster fall, or be robbed, and compares the totals in the battle state with values
// worked out from its data row. SetUp fills that row with small distinct numbers, so a result
// shows which column it came from: 14 and 15 are the bases for experience and energy, 16 to 18 the
// three items. fall() sets the party's average level and the overkill count before it asks for the
// reward, as both enter the sum.
class RewardsTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    m = gl.bs().btl_ply_max;
    gl.bs().btl_act_que_tbl[0] = 0;
    auto& row = gl.bs().monster_dat_tbl[0];
    row[0] = 0;  // image 0
    row[14] = 40;
    row[15] = 30;
    row[16] = 1, row[17] = 2, row[18] = 3;
    row[21] = 0;
    gl.bs().btl_emy_lv[0] = 10;
  }
  void fall(int lv_ave, int overkill) {
    gl.bs().btl_chr_lv_ave = static_cast<int8_t>(lv_ave);
    gl.bs().over_kill_num[static_cast<size_t>(m)] = static_cast<int16_t>(overkill);
    b.emy_death_reward(gl, m, 0);
  }
  int m = 0;
};

TEST_F(RewardsTest, LevelFactor) {
  struct Case {
    int difficulty, above, want;
  };
  // At difficulty 0 each level the party is above the monster costs 10 percent, down to a floor of
  // 50: +3 gives 70, +5 and +9 both give 50. Being below it earns nothing extra.
  for (const Case& c : {Case{0, 3, 70}, {0, 5, 50}, {0, 9, 50}, {0, 0, 100}, {0, -4, 100}, {3, 1, 230}, {3, 14, 100}}) {
    gl.scr_flg[flg::kDifficulty] = static_cast<int8_t>(c.difficulty);
    gl.bs().btl_chr_lv_ave = static_cast<int8_t>(10 + c.above);
    EXPECT_EQ(b.emy_level_factor(gl, 10), c.want) << "difficulty " << c.difficulty << ", +" << c.above;
  }
}

TEST_F(RewardsTest, ExperienceEnergyAndOverkill) {
  fall(13, 3);
  // Average level 13 against 10 gives factor 70: 40 * 70 / 100 = 28 and 30 * 70 / 100 = 21.
  EXPECT_EQ(gl.bs().btl_get_exp, 28);
  EXPECT_EQ(gl.bs().btl_get_gold, 21);
  // Three overkills add 10 percent of the scaled 28, which is 2.8 and is cut to 2.
  EXPECT_EQ(gl.bs().btl_get_exp_bonus, 2);
  EXPECT_EQ(gl.bs().btl_get_gold_bonus, 1);

  struct Case {
    int overkill, exp_bonus, gold_bonus;
  };
  // A base of 1000 at equal levels makes the percentages readable. Experience gains 5 percent for
  // each overkill after the first, so 11 gives 500, with no cap up to 20; energy stays at 10
  // percent from 12 on.
  for (const Case& c : {Case{2, 50, 50}, {11, 500, 90}, {12, 550, 100}, {20, 950, 100}}) {
    build({1, 2});
    gl.bs().monster_dat_tbl[0] = {};
    gl.bs().monster_dat_tbl[0][14] = gl.bs().monster_dat_tbl[0][15] = 1000;
    gl.bs().monster_dat_tbl[0][16] = gl.bs().monster_dat_tbl[0][17] = gl.bs().monster_dat_tbl[0][18] = -1;
    gl.bs().btl_emy_lv[0] = 10;
    fall(10, c.overkill);
    EXPECT_EQ(gl.bs().btl_get_exp_bonus, c.exp_bonus) << "overkill " << c.overkill;
    EXPECT_EQ(gl.bs().btl_get_gold_bonus, c.gold_bonus) << "overkill " << c.overkill;
  }

  build({1, 2});
  gl.bs().monster_dat_tbl[0] = {};
  gl.bs().monster_dat_tbl[0][16] = gl.bs().monster_dat_tbl[0][17] = gl.bs().monster_dat_tbl[0][18] = -1;
  fall(0, 0);
  EXPECT_EQ(gl.bs().btl_get_exp, 1) << "a base of 0 still gives 1";
  EXPECT_EQ(gl.bs().btl_get_gold, 0);
}

TEST_F(RewardsTest, ANegativeImageTakesFullRates) {
  gl.bs().monster_dat_tbl[0][0] = -5;
  gl.scr_flg[flg::kDifficulty] = 3;
  fall(10, 0);
  // Difficulty 3 would raise the factor well above 100 for a monster near the party's level, so
  // the plain bases 40 and 30 show that it is not applied.
  EXPECT_EQ(gl.bs().btl_get_exp, 40);
  EXPECT_EQ(gl.bs().btl_get_gold, 30);
}

TEST_F(RewardsTest, EventBattleDropsTheRareItem) {
  gl.bs().btl_esc_flg = false;
  for (int run = 0; run < 5; ++run) {
    gl.bs().get_item_cnt = 0;
    fall(10, 0);
    ASSERT_EQ(gl.bs().get_item_cnt, 1);
    // Item 2 stands in column 17, one past the first item column, which matches rare level 1. Five
    // runs with the same result show that no roll decides it.
    EXPECT_EQ(gl.bs().getItem[0], 2);
    EXPECT_EQ(gl.bs().getItemRareLv[0], 1);
  }
}

TEST_F(RewardsTest, WeaponStealChancesByRoll) {
  gl.bs().skillIdxSta = 32;
  ASSERT_EQ(BattleDataTables::skill_data_tbl[32][12], -1) << "the weapon steal's row";
  int seen[3] = {0, 0, 0};
  for (int run = 0; run < 200; ++run) {
    gl.bs().steal_end_chk[0] = {false, false, false};
    gl.bs().steal_msg_idx = 0;
    // Both rolls are peeked before the call, because the steal itself draws them. The first
    // decides success, below 80, and the second the item: rolls of 40 and 90 give item 2, while a
    // first roll of 85 gives nothing.
    const int roll = peek_rnd(0) % 100, hh = peek_rnd(1) % 100;
    b.skill_steal_set(gl, m, 1);
    const int got = gl.bs().steal_item_no[0];
    if (roll >= 80) {
      EXPECT_EQ(gl.bs().steal_msg_idx, 1);
      EXPECT_EQ(gl.bs().steal_end_chk[0][0] || gl.bs().steal_end_chk[0][1] || gl.bs().steal_end_chk[0][2], false) << "roll " << roll;
      continue;
    }
    const int want = hh < 80 ? 1 : hh < 95 ? 2 : 3;
    EXPECT_EQ(got, want) << "h " << hh;
    ++seen[want - 1];
  }
  // Items 1, 2 and 3 come up in about 64, 12 and 4 percent of the tries; the rarest is not
  // required to appear.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST_F(RewardsTest, QuestNoticeOncePerFall) {
  const auto& row = WorldTables::sub_quest_mon_cnt[0];
  gl.scr_flg[static_cast<size_t>(row[1])] = 1;
  gl.bs().btl_emy_no[0] = row[4];
  gl.scr_hensu[hensu::kLogicalMap] = row[7];
  gl.scr_hensu[hensu::kAcceptedQuests] = 9001;
  gl.scr_hensu[hensu::kHunts + 10] = row[4];
  gl.scr_hensu[hensu::kHunts + 15] = 5;
  gl.scr_hensu[hensu::kHunts + 95] = row[7];
  const int before = h.g().device.notify_req_cnt;
  b.emy_death_quest_count(gl, m, 0);
  // The same fall matches a fixed quest row and an accepted hunt, and each keeps its own counter.
  EXPECT_EQ(gl.scr_hensu[static_cast<size_t>(row[3])], 1);
  EXPECT_EQ(gl.scr_hensu[hensu::kHunts + 80], 1);
  EXPECT_EQ(h.g().device.notify_req_cnt, before + 1) << "two counts, one notice";
}

}  // namespace
