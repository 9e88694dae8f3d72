// Experience into counted levels, the cannon's level, and the arts a level
// unlocks with the list of arts learned in a battle.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/saved_index.h"

namespace {

// Feeds experience to exp_dat_set and checks what reaches the saved arrays and the battle state.
// Party levels take two steps: exp_dat_set only counts them in lvup_cnt, and btl_lvup_apply later
// raises the stored level and masters the arts. The cannon skips the counting. SetUp builds the
// battle, and start() puts a character at a chosen level and distance to the next.
class ExpTest : public BattleTest {
 protected:
  void SetUp() override { build({1, 2}); }
  // Both experience values are ints spread over two int16_t entries per character, hence 2 * c;
  // the level takes one entry.
  void start(int c, int lv, int next) {
    gl.scr_hensu[static_cast<size_t>(hensu::kLevel + c)] = static_cast<int16_t>(lv);
    core.sint_set(gl, gl.scr_hensu, hensu::kExpToNext + 2 * c, next);
    core.sint_set(gl, gl.scr_hensu, hensu::kTotalExp + 2 * c, 0);
  }
  int next(int c) { return core.sint_get(gl, gl.scr_hensu, hensu::kExpToNext + 2 * c); }
  int total(int c) { return core.sint_get(gl, gl.scr_hensu, hensu::kTotalExp + 2 * c); }
  // Arts count from 1, in 15 words of 16 bits per character: art 105 of character 1 is word 15 +
  // 6, bit 8.
  bool mastered(int c, int n) {
    return (gl.scr_hensu[static_cast<size_t>(hensu::kSkillBits + 15 * c + (n - 1) / 16)] & (1 << ((n - 1) % 16))) != 0;
  }
};

TEST_F(ExpTest, LevelsAreCountedNotApplied) {
  struct Case {
    int gain, levels, to_next;
  };
  // The levels cost 12, 22, 37 and 59. A gain of 50 pays 12 and 22, and the 16 left over bring 37
  // down to 21; 71 pays the first three exactly.
  for (const Case& c : {Case{50, 2, 21}, {71, 3, 59}, {11, 0, 1}, {12, 1, 22}}) {
    build({1, 2});
    start(0, 0, 12);
    EXPECT_EQ(b.exp_dat_set(gl, 0, c.gain), c.levels) << c.gain;
    EXPECT_EQ(gl.bs().lvup_cnt[0][0], c.levels);
    EXPECT_EQ(next(0), c.to_next) << c.gain;
    EXPECT_EQ(gl.scr_hensu[hensu::kLevel], 0) << "the level waits for its banner";
    EXPECT_EQ(total(0), c.gain);
  }
  start(1, 98, 0);
  EXPECT_EQ(b.exp_dat_set(gl, 1, 5000), 0);
  EXPECT_EQ(next(1), 0) << "the top level keeps 0 to next";
  EXPECT_EQ(total(1), 5000);
}

TEST_F(ExpTest, TheFallenAndTheRemovedGainNothing) {
  start(0, 0, 12);
  core.sint_set2(gl, gl.scr_hensu, hensu::kHpLow, hensu::kHpHigh, 0);
  EXPECT_EQ(b.exp_dat_set(gl, 0, 50), 0);
  EXPECT_EQ(next(0), 12);
  start(1, 0, 12);
  gl.bs().btl_chr_flg[1] |= 0x80000;
  EXPECT_EQ(b.exp_dat_set(gl, 1, 50), 0);
  EXPECT_EQ(total(1), 0);
}

TEST_F(ExpTest, TheCannonLevelsAtOnce) {
  start(BattleExp::kCannonChr, 0, 12);
  // With 0 hit points the cannon could count as fallen and gain nothing.
  core.sint_set2(gl, gl.scr_hensu, hensu::kHpLow + 5, hensu::kHpHigh + 5, 1);
  EXPECT_EQ(b.exp_dat_set(gl, kCannonSlot, 50), 2);
  EXPECT_EQ(gl.scr_hensu[static_cast<size_t>(hensu::kLevel + 5)], 2);
  EXPECT_EQ(next(5), 21);
}

TEST_F(ExpTest, AppliedLevelsUnlockTheArtsOfTheWeaponClass) {
  // Character 0 (class 0) at shown level 7, character 1 (class 1) at shown level 6.
  gl.scr_hensu[hensu::kLevel + 0] = 6;
  gl.scr_hensu[hensu::kLevel + 1] = 5;
  b.bskill_master_chk(gl, 0, 1);
  b.bskill_master_chk(gl, 1, 1);
  EXPECT_FALSE(mastered(0, 89));
  EXPECT_FALSE(mastered(1, 105));
  // The pending level is set by hand here, in place of exp_dat_set.
  gl.bs().lvup_cnt[0][0] = gl.bs().lvup_cnt[0][1] = 1;
  b.btl_lvup_apply(gl, 0);
  b.btl_lvup_apply(gl, 1);
  EXPECT_TRUE(mastered(0, 89)) << "shown level 8";
  EXPECT_TRUE(mastered(1, 105)) << "shown level 7";
  EXPECT_EQ(gl.bs().btl_get_skill[0][0], 89);
  EXPECT_EQ(gl.bs().btl_get_skill[1][0], 105);
  EXPECT_EQ(b.now_get_skill_max(gl, 0), 1);
  EXPECT_EQ(gl.bs().lvup_cnt[0][0], 0);
  EXPECT_NE(gl.bs().btl_chr_flg[0] & 0x40, 0);
  EXPECT_EQ(b.party_skill_get_chk(gl, 0), 1);
}

TEST_F(ExpTest, AFullListStillMasters) {
  // All 30 places are taken, so the art can only go to the mastery bits.
  for (int k = 0; k < 30; ++k) gl.bs().btl_get_skill[0][static_cast<size_t>(k)] = 1;
  gl.scr_hensu[hensu::kLevel + 0] = 20;
  b.bskill_master_chk(gl, 0, 0);
  EXPECT_TRUE(mastered(0, 89));
  EXPECT_EQ(b.now_get_skill_max(gl, 0), 30);
  for (int k = 0; k < 30; ++k) EXPECT_EQ(gl.bs().btl_get_skill[0][static_cast<size_t>(k)], 1);
}

}  // namespace
