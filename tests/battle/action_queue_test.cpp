// The time gauge and the action queue.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"

namespace {

// Each test builds a small battle, writes agility, flags and remaining times straight into the
// battle state, makes one queue call and reads back the order and the times. A slot's time counts
// down by its tick speed, and the queue lists slots by least time left. When the head may act,
// act_chr_flg becomes 1. Party members take the slots from 0 and monsters follow from btl_ply_max,
// so the tests find the first monster at that index.
class ActionQueueTest : public BattleTest {
 protected:
  std::vector<int> queue() {
    std::vector<int> q;
    // The table is longer than the battle needs, so the read stops at the number of combatants
    // still alive.
    for (int p = 0; p < gl.bs().btl_chr_max - gl.bs().btl_chr_death; ++p) q.push_back(gl.bs().btl_act_que_tbl[static_cast<size_t>(p)]);
    return q;
  }
};

TEST_F(ActionQueueTest, TickSpeedFromAgilityAndFlags) {
  build({1});
  const int m = gl.bs().btl_ply_max;
  for (int s : {0, m}) gl.bs().btl_chr_agl[static_cast<size_t>(s)] = 100;
  struct Case {
    int32_t flg;
    int member, monster;
  };
  // The last case sets both flags and still expects 160, not 200: 0x20000000 takes precedence over
  // 0x08000000 and the two do not multiply.
  const Case cases[] = {{0, 100, 100}, {0x20000000, 160, 160}, {0x08000000, 200, 200}, {0x28000000, 160, 160}};
  for (const Case& c : cases) {
    gl.bs().btl_chr_flg[0] = gl.bs().btl_chr_flg[static_cast<size_t>(m)] = c.flg;
    EXPECT_EQ(b.que_tick_speed(gl, 0), c.member) << std::hex << c.flg;
    EXPECT_EQ(b.que_tick_speed(gl, m), c.monster);
  }
  gl.bs().btl_chr_flg[0] = gl.bs().btl_chr_flg[static_cast<size_t>(m)] = 0;
  gl.bs().leader_kouka = 8;
  EXPECT_EQ(b.que_tick_speed(gl, 0), 100) << "the leader speeds monsters only";
  EXPECT_EQ(b.que_tick_speed(gl, m), 115);
  // This doubling comes on top of the leader's share: 100 becomes 115, then 230.
  gl.bs().btl_chr_flg2[static_cast<size_t>(m)] = static_cast<int32_t>(0x80000000u);
  EXPECT_EQ(b.que_tick_speed(gl, m), 230);
  gl.bs().btl_chr_add_agl[0] = -100;
  EXPECT_EQ(b.que_tick_speed(gl, 0), 0);
}

TEST_F(ActionQueueTest, EqualTimesOrderByTheLowerSlot) {
  build({1, 2});
  const int m = gl.bs().btl_ply_max;
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = 300;
  gl.bs().btl_act_que_time_cnt[static_cast<size_t>(m)] = 10;
  gl.bs().btl_act_que_time_cnt[0] = 10;
  b.que_tbl_reset(gl);
  EXPECT_EQ(queue(), (std::vector<int>{0, m, 1, m + 1}));
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) gl.bs().btl_chr_agl[static_cast<size_t>(s)] = 50;
  // At agility 50 a single tick uses up both remaining 20s, so the two slots become ready together
  // and the tie has to be broken.
  gl.bs().btl_act_que_time_cnt[0] = gl.bs().btl_act_que_time_cnt[static_cast<size_t>(m)] = 20;
  b.que_tbl_move_chk(gl);
  EXPECT_EQ(gl.bs().act_chr_flg, 1);
  EXPECT_EQ(gl.bs().btl_act_que_tbl[0], 0) << "a member wins a tie against a monster";
}

TEST_F(ActionQueueTest, PreEmptiveStartsThePartyOneIconStepApart) {
  h.party = {{0, 100, 100, 50, 30, 30, 20, 20, 90}, {1, 100, 100, 50, 30, 30, 20, 20, 80}, {2, 100, 100, 50, 30, 30, 20, 20, 70}};
  build({1});
  gl.bs().btl_act_stn_time = 100;
  // Equal times make the result independent of what was left before: the members' times are
  // replaced by steps of 173, while the monster keeps its 5000.
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = 5000;
  b.btl_que_tbl_set(gl, 1);
  EXPECT_EQ(queue(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(gl.bs().btl_act_que_time_cnt[0], 0);
  EXPECT_EQ(gl.bs().btl_act_que_time_cnt[1], 173);
  EXPECT_EQ(gl.bs().btl_act_que_time_cnt[2], 346);
  EXPECT_EQ(gl.bs().btl_act_que_time_cnt[3], 5000) << "the one monster is scaled with k = 0";
  EXPECT_NE(gl.bs().btl_moji_flg & 0x4, 0);
  EXPECT_EQ(gl.bs().btl_chr_vector[3], 1) << "the monsters turn their backs";
  EXPECT_EQ(gl.bs().moji_time, 6);
}

TEST_F(ActionQueueTest, NormalStartScalesByQueueOrderWithRandomParts) {
  h.party = {{0, 100, 100, 50, 30, 30, 20, 20, 95}, {1, 100, 100, 50, 30, 30, 20, 20, 85},
             {2, 100, 100, 50, 30, 30, 20, 20, 75}, {3, 100, 100, 50, 30, 30, 20, 20, 65}};
  build({1, 2, 6});
  gl.bs().btl_act_stn_time = 100;
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) {
    gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = 5000;
    gl.bs().btl_chr_agl[static_cast<size_t>(s)] = static_cast<int16_t>(200 - 10 * s);  // queue order = slot order
  }
  std::vector<int> r;
  // The coming random values are read before the call so that the expected times can be built from
  // them: the first four go to the members, the next three to the monsters.
  for (int i = 0; i < 7; ++i) r.push_back(peek_rnd(i));
  b.btl_que_tbl_set(gl, 0);
  const int members[] = {4450, 4650, 4800, 5000};
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)], members[s] + r[static_cast<size_t>(s)] % 9 * 20) << s;
  // Both sides use the same shares of 5000 by rank (89, 93, 96 percent), but the random part
  // differs. A value of 10 gives the first member 4450 + 1 * 20 = 4470 and the first monster 4450
  // + 10 * 140 + 140 = 5990.
  const int monsters[] = {4450, 4650, 4800};
  for (int m = 0; m < 3; ++m)
    EXPECT_EQ(gl.bs().btl_act_que_time_cnt[static_cast<size_t>(4 + m)], monsters[m] + r[static_cast<size_t>(4 + m)] % 18 * 140 + 140)
        << m;
  EXPECT_EQ(gl.bs().moji_time, 0);
}

TEST_F(ActionQueueTest, ManualFrameTicksOnceAutomaticRunsUntilReady) {
  build({1});
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) {
    gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = 1000;
    gl.bs().btl_chr_agl[static_cast<size_t>(s)] = 10;
  }
  gl.bs().btl_chr_agl[1] = 30;
  b.que_tbl_move_chk(gl);
  EXPECT_EQ(gl.bs().btl_act_que_time_cnt[0], 990);
  EXPECT_EQ(gl.bs().act_chr_flg, 0);
  gl.bs().btl_auto_flg = true;
  // Slot 1 has 970 left after the manual tick and loses 30 per tick, so it needs 33 ticks. The
  // last one would overshoot to -20, and the time is held at 0.
  b.que_tbl_move_chk(gl);
  EXPECT_EQ(gl.bs().act_chr_flg, 1);
  EXPECT_EQ(gl.bs().btl_act_que_tbl[0], 1);
  EXPECT_EQ(gl.bs().btl_act_que_time_cnt[1], 0);
  EXPECT_EQ(gl.bs().btl_act_que_time_cnt[0], 990 - 10 * 33);

  // Nobody can advance: after 201 ticks the head of the queue acts anyway.
  gl.bs().act_chr_flg = 0;
  // The penalty brings every speed to 0, and the rising times put slot 0 at the head. Automatic
  // mode is still on, so without a tick limit this call would never return.
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) {
    gl.bs().btl_chr_add_agl[static_cast<size_t>(s)] = -100;
    gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = 700 + s;
  }
  b.que_tbl_move_chk(gl);
  EXPECT_EQ(gl.bs().act_chr_flg, 1);
  EXPECT_EQ(gl.bs().btl_act_que_tbl[0], 0);
  EXPECT_EQ(gl.bs().btl_act_que_time_cnt[0], 700);
}

TEST_F(ActionQueueTest, KeptCopyCatchesUpAfterSixChecks) {
  build({1, 2});
  b.act_tbl_copy(gl);
  std::swap(gl.bs().btl_act_que_tbl[0], gl.bs().btl_act_que_tbl[1]);
  std::vector<int> answers;
  for (int i = 0; i < 8; ++i) answers.push_back(b.keep_act_tbl_chk(gl, 1));
  EXPECT_EQ(answers, (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0}));
  // The kept copy has taken over the swapped order by now, so swapping back makes the two lists
  // differ again.
  std::swap(gl.bs().btl_act_que_tbl[0], gl.bs().btl_act_que_tbl[1]);
  EXPECT_EQ(b.keep_act_tbl_chk(gl, 0), 1);
  EXPECT_EQ(b.keep_act_tbl_chk(gl, 0), 1) << "mode 0 only tests";
  gl.bs().btl_auto_flg = true;
  EXPECT_EQ(b.keep_act_tbl_chk(gl, 1), 0) << "automatic battle adopts at once";
  // The live head is also first in the kept copy, which shows that the copy was really updated.
  EXPECT_EQ(b.keep_act_tbl_idx_get(gl, gl.bs().btl_act_que_tbl[0]), 0);
}

TEST_F(ActionQueueTest, RemovalMovesLaterEntriesForward) {
  build({1, 2});
  gl.bs().btl_act_que_tbl = {3, 0, 2, 1, -1, -1, -1, -1, -1, -1, -1, -1};
  gl.bs().btl_act_que_tbl_back = gl.bs().btl_act_que_tbl;
  b.btl_que_chr_del(gl, 0);
  // Only the entries behind the removed one shift, so the old last value stays behind as a
  // duplicate. The death count is not touched by the removal, which is why four entries are still
  // read.
  EXPECT_EQ(queue(), (std::vector<int>{3, 2, 1, 1}));
  EXPECT_EQ(b.que_tbl_pos_get2(gl, 2), 1) << "the second list moves in step";
  b.btl_que_chr_del(gl, 1);
  EXPECT_EQ(queue(), (std::vector<int>{3, 2, 1, 1})) << "removing the last entry leaves the array";
  // A slot that is not queued gives 12, the table's length, so the result must be checked before
  // it is used as an index.
  EXPECT_EQ(b.que_tbl_pos_get(gl, 9), 12);
}

}  // namespace
