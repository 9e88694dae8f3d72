// The monsters' thinking: action tables, the random skill slot, target
// modes, the think-row-42 example turn by turn, the short skill lists and
// the preview. The thinking's draws are scripted and counted.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "tables/tables.h"

namespace {

class EnemyAiTest : public ScriptedThinkTest {
 protected:
  void SetUp() override {
    ScriptedThinkTest::SetUp();
    m0 = gl.bs().btl_ply_max;
  }
  int m0 = 0;  // the first monster
};

TEST_F(EnemyAiTest, ActionTablesRollEachPairInTurn) {
  // Row 13: (80, 0), (50, 3), (100, 4): over every pair of draws, 80/10/10.
  std::map<int, int> seen;
  for (int r1 = 0; r1 < 100; ++r1)
    for (int r2 = 0; r2 < 100; ++r2) {
      script = {r1, r2, 0};
      drawn = 0;
      ++seen[b.emy_act_code(gl, 13)];
      EXPECT_EQ(drawn, r1 < 80 ? 1 : r2 < 50 ? 2 : 3);
    }
  EXPECT_EQ(seen[0], 8000);
  EXPECT_EQ(seen[3], 1000);
  EXPECT_EQ(seen[4], 1000);
}

TEST_F(EnemyAiTest, RandomSkillSlotFollowsTheListLength) {
  const auto shares = [](int n) {
    std::map<int, int> s;
    for (int r = 0; r < 10; ++r) ++s[BattleEnemyAi::random_skill_slot(r, n)];
    return s;
  };
  EXPECT_EQ(shares(5), (std::map<int, int>{{0, 4}, {1, 2}, {2, 2}, {3, 1}, {4, 1}}));
  EXPECT_EQ(shares(3), (std::map<int, int>{{0, 6}, {1, 2}, {2, 2}}));
}

TEST_F(EnemyAiTest, TargetModesAndTheFivePercentOnMemberZero) {
  gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(m0);
  gl.bs().btl_mst_thk[0] = 0;  // always action table 0: a normal attack
  gl.bs().btl_mst_tag_thk[0] = 2;
  gl.bs().btl_chr_def[0] = 40, gl.bs().btl_chr_def[1] = 30;
  script = {5, 0};  // no aim at member 0; action table 0
  b.emy_action_chk(gl, m0, 0);
  EXPECT_EQ(gl.bs().Attack_Target, 1) << "mode 2: the lowest defence";
  EXPECT_EQ(gl.bs().btl_effect, bcom::kPlayMonsterAttack);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kAction);
  EXPECT_EQ(drawn, 2);
  script = {4, 0};
  b.emy_action_chk(gl, m0, 0);
  EXPECT_EQ(gl.bs().Attack_Target, 0) << "4 < 5: member 0 whatever the mode";
  gl.bs().btl_chr_def[0] = 30;
  script = {5, 0};
  b.emy_action_chk(gl, m0, 0);
  EXPECT_EQ(gl.bs().Attack_Target, 0) << "a tie goes to the lower index";
  // Member 0 down: no draw for the five percent.
  gl.bs().btl_chr_hp[0] = 0;
  gl.bs().btl_mst_tag_thk[0] = 7;
  drawn = 0;
  script = {0};
  b.emy_action_chk(gl, m0, 0);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(gl.bs().Attack_Target, 1) << "mode 7 names member 0, who is down: the first living member";
}

TEST_F(EnemyAiTest, ThinkRowFortyTwoTurnByTurn) {
  const int m = 0, a = m0;
  gl.bs().btl_mst_thk[m] = 42;
  gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(a);
  gl.bs().btl_chr_hp[a] = gl.bs().btl_chr_hp_max[a] / 4;  // 25 %
  auto think = [&]() { return b.emy_think_chk(gl, gl.bs().btl_ply_max, gl.bs().btl_emy_max, -1, a); };
  // Own turn 1: entry 0 (HP at most 30 %) forces skill 225.
  gl.bs().btl_chr_turn[a] = 1;
  int ev = think();
  ASSERT_EQ(ev & 0xFF, m);
  EXPECT_EQ(ev >> 8, 0);
  b.emy_event_chk(gl, m, 1, 0);
  EXPECT_EQ(gl.bs().btl_chr_skill[a], 225);
  EXPECT_NE(gl.bs().btl_chr_flg[a] & 0x4, 0);
  EXPECT_EQ(gl.bs().btl_pha, bpha::kTurnStart);
  // With the skill stored the monster is skipped by the scan.
  EXPECT_EQ(think() & 0xFF, gl.bs().btl_emy_max);
  // Own turn 2: entry 1 (HP at most 60 %) fires, skill 225 again.
  gl.bs().btl_chr_flg[a] &= ~0x4;
  gl.bs().btl_chr_turn[a] = 2;
  ev = think();
  EXPECT_EQ(ev >> 8, 1);
  b.emy_event_chk(gl, m, 7, 0);
  EXPECT_EQ(gl.bs().btl_chr_skill[a], 225);
  gl.bs().btl_chr_flg[a] &= ~0x4;
  // From then on no event; the action scan skips the event entries.
  for (int turn : {3, 4, 5, 6, 8, 9}) {
    gl.bs().btl_chr_turn[a] = static_cast<int16_t>(turn);
    EXPECT_EQ(think() & 0xFF, gl.bs().btl_emy_max) << turn;
    const int want = turn % 3 == 0 ? 2 : turn % 2 == 0 ? 3 : 4;
    EXPECT_EQ(b.think_entry(gl, m, a), want) << turn;
  }
  // Not on its own turn, kind 9 does not hold in the event scan.
  gl.bs().btl_mon_ev_chk[m].fill(false);
  EXPECT_EQ(b.emy_think_chk(gl, gl.bs().btl_ply_max, gl.bs().btl_emy_max, -1, 0) & 0xFF, gl.bs().btl_emy_max);
  EXPECT_EQ(think() & 0xFF, m) << "on its own turn it holds again";
}

// The event run after a forced skill: the event is counted once, and the
// turn goes on with the stored skill instead of back to the think.
TEST_F(EnemyAiTest, AForcedSkillEventIsCountedOnceAndTheTurnGoesOn) {
  const int m = 0, a = m0;
  gl.bs().btl_mst_thk[m] = 42;
  gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(a);
  gl.bs().btl_chr_hp[a] = gl.bs().btl_chr_hp_max[a] / 4;
  gl.bs().btl_chr_turn[a] = 1;
  gl.bs().btl_pha = bpha::kEventCheck;
  b.btl_event_chk_pha(gl);
  EXPECT_EQ(gl.bs().btl_chr_skill[a], 225);
  EXPECT_TRUE(gl.bs().btl_mon_ev_chk[m][0]);
  EXPECT_EQ(gl.bs().btl_mon_ev_cnt[m][0], 1);
  EXPECT_NE(gl.bs().btl_pha, bpha::kEventCheck) << "the turn is handed on, not thought over again";
}

TEST_F(EnemyAiTest, ShortSkillListsUseSlotZeroOrAttack) {
  const int m = 0, a = m0;
  gl.bs().btl_act_que_tbl[0] = static_cast<int16_t>(a);
  gl.bs().monster_dat_tbl[m][20] = 1;  // it has a skill set
  gl.bs().btl_mst_tag_thk[m] = 7;
  gl.bs().btl_chr_sp_write[a] = 9999;
  gl.bs().btl_mst_thk[m] = 16;  // at full HP on turn 0: entry 3, action table 5, code 7 (slot 4)
  gl.bs().btl_chr_hp[a] = gl.bs().btl_chr_hp_max[a];
  gl.bs().btl_emy_skill[m] = {3, -120, -120, -120, -120};
  script = {50, 0, 9};
  b.emy_action_chk(gl, a, 0);
  EXPECT_EQ(gl.bs().btl_chr_skill[a], 3) << "slot 4 of a one-skill list: slot 0";
  EXPECT_EQ(gl.bs().btl_effect != bcom::kPlayMonsterAttack, true);
  gl.bs().btl_emy_skill[m] = {-120, -120, -120, -120, -120};
  script = {50, 0, 9};
  b.emy_action_chk(gl, a, 0);
  EXPECT_EQ(gl.bs().btl_effect, bcom::kPlayMonsterAttack) << "an empty list: a normal attack";
  EXPECT_EQ(gl.bs().btl_com_dat, bcom::kAttack);
}

TEST_F(EnemyAiTest, PreviewLeavesTheLaneAndTheBattleAlone) {
  b.think_draw = nullptr;
  const int a = m0;
  gl.bs().btl_mst_thk[0] = 16;
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_pha = bpha::kTime;
  const auto lane = std::array<int64_t, 4>{gl.srnd_x[0], gl.srnd_y[0], gl.srnd_z[0], gl.srnd_w[0]};
  const auto flg = gl.bs().btl_chr_flg;
  const auto turn = gl.bs().btl_chr_turn;
  const int16_t target = gl.bs().Attack_Target;
  b.pre_think_chk(gl, a);
  EXPECT_EQ(lane, (std::array<int64_t, 4>{gl.srnd_x[0], gl.srnd_y[0], gl.srnd_z[0], gl.srnd_w[0]}));
  EXPECT_EQ(gl.bs().btl_pha, bpha::kTime);
  EXPECT_EQ(gl.bs().btl_act_que_tbl[0], 0);
  EXPECT_EQ(gl.bs().btl_chr_flg, flg);
  EXPECT_EQ(gl.bs().btl_chr_turn, turn);
  EXPECT_EQ(gl.bs().Attack_Target, target);
  EXPECT_EQ(gl.bs().tag_set_idx_max, 0);
  int counted = 0;
  for (int p = 0; p < 4; ++p) counted += gl.bs().emy_chk_think_target[0][0][static_cast<size_t>(p)];
  EXPECT_GE(counted, 1) << "the predicted target is counted";
}

}  // namespace
