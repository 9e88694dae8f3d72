// The normal attack on one target: misses, the one-damage target, the
// monsters' later rows, a joiner's three quarters, and no amount carried
// from one attack into the next.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "battle/damage_queue.h"
#include "core/saved_index.h"

namespace {

// Lands normal attacks and reads the damage rows they queue, without committing them. hit() sets
// the state for one btl_efe_draw call and forces the outcome through nor_atk_hit_flg, while a
// joiner's share goes through renkei_dam_set. Tests that depend on particular random numbers
// bracket their draws with srnd_push and srnd_pop, which put the stream back where it was.
class AttackTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    m = gl.bs().btl_ply_max;
    gl.sys_save[sys::kBattleEffects] = 1;
  }
  // One landing moment of slot a's normal attack on t.
  void hit(int a, int t, bool lands) {
    gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(a);
    gl.bs().btl_com_dat = bcom::kAttack;
    gl.bs().btl_effect = a < gl.bs().btl_ply_max ? bcom::kPlayPartyAttack : bcom::kPlayMonsterAttack;
    // With both waits at 0 the blow lands within the single call below.
    gl.bs().btlaniTime = 0;
    gl.bs().keep_atk_wait = 0;
    gl.bs().nor_atk_hit_flg[static_cast<size_t>(t)] = lands;
    gl.bs().btl_pha = bpha::kAction;
    b.btl_efe_draw(gl, t);
  }
  int m = 0;
};

TEST_F(AttackTest, AMissQueuesAnEmptyRow) {
  hit(0, m, false);
  EXPECT_EQ(rows(), (std::vector<std::array<int, 4>>{{m, dkind::kAttack, 0, 0}}));
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAfterEffects);
  EXPECT_EQ(gl.bs().all_damage_point, 0);
}

TEST_F(AttackTest, AHardenedTargetTakesOne) {
  gl.bs().btl_chr_def[static_cast<size_t>(m)] = -1;
  hit(0, m, true);
  int hits = 0;
  for (const auto& r : rows())
    if (r[1] == dkind::kAttack || r[1] == dkind::kCriticalHit) {
      // A critical may be drawn too, and it must not raise the amount above 1.
      EXPECT_EQ(r[2], -1);
      ++hits;
    }
  EXPECT_EQ(hits, 1);
}

TEST_F(AttackTest, MonsterRowsComeFifteenFramesLater) {
  hit(m, 0, true);
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0][3], 15);
  EXPECT_LT(rows()[0][2], 0);
}

TEST_F(AttackTest, AJoinerDealsThreeQuarters) {
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_com_dat = bcom::kAttack;
  gl.bs().btl_chr_flg2[1] |= 0x80000;
  gl.bs().renkei_atk_chr_idx[1] = static_cast<int8_t>(m);
  gl.bs().renkei_atk_hit_flg[1] = true;
  // The joiner's full damage is worked out first; the pop then rewinds the stream, so
  // renkei_dam_set draws the same numbers for the real row.
  core.srnd_push(gl);
  const int a = b.btl_damage_get(gl, 1, m, 0);
  core.srnd_pop(gl);
  // Below 4 the quarter would round to 0 and the cut could not be seen. With 10 the row is -(10 -
  // 2) = -8.
  ASSERT_GT(a, 3);
  EXPECT_EQ(b.renkei_dam_set(gl, m), 1);
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0][2], -(a - a / 4));
  gl.bs().renkei_atk_hit_flg[1] = false;
  EXPECT_EQ(b.renkei_dam_set(gl, m), 0);
  EXPECT_EQ(rows().back()[2], 0) << "a joiner's miss still queues its row";
}

TEST_F(AttackTest, NoAmountIsCarriedIntoTheNextAttack) {
  gl.bs().all_damage_point = 77;
  gl.bs().btl_act_que_tbl[0] = 0;
  b.btl_attack_dat_set(gl);
  EXPECT_EQ(gl.bs().all_damage_point, 0);
}

}  // namespace

namespace {

// Three strikes whose second check fails: the first lands, the second
// queues the miss row (0, kind 2) and the third still strikes.
TEST_F(AttackTest, AFailedSecondCheckLeavesTheThirdStrike) {
  gl.bs().nor_atk_num = 3;
  bool found = false;
  for (int k = 0; k < 400 && !found; ++k) {
    // Each try starts from the same stream position and skips k numbers, so up to 400 openings are
    // searched for a miss on the second strike alone.
    core.srnd_push(gl);
    for (int i = 0; i < k; ++i) core.srnd(gl);
    clear_rows();
    hit(0, m, true);
    std::vector<std::array<int, 4>> strikes;
    for (const auto& r : rows())
      if (r[0] == m && (r[1] == dkind::kAttack || r[1] == dkind::kCriticalHit)) strikes.push_back(r);
    // Popped before the assertion and the continue, so neither way out of the pass leaves a saved
    // state behind.
    core.srnd_pop(gl);
    ASSERT_EQ(strikes.size(), 3u);
    if (strikes[1][2] != 0) continue;
    EXPECT_EQ(strikes[1][1], dkind::kAttack);
    if (strikes[0][2] < 0 && strikes[2][2] < 0) found = true;
  }
  EXPECT_TRUE(found) << "a landed strike, a miss row and a landed third strike";
}

}  // namespace
