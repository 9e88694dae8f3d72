// Hunter ranks, the small constant tables and the shared work queues.
#include <gtest/gtest.h>

#include "tables/item_tables.h"

namespace {

using T = ItemTables;

TEST(ItemWork, ConstantTables) {
  EXPECT_EQ(T::hunter_rank_str[0], " E");
  EXPECT_EQ(T::hunter_rank_str[7], " SSS");
  EXPECT_EQ(T::quest_up_tbl[8], 99999);
  EXPECT_EQ(T::quest_exp[3], 200);
  EXPECT_EQ(T::change_ms_tbl[0], (std::array<int32_t, 5>{97, 122, 20, 49, 42}));
  // Two materials of attribute 1 and one of attribute 4.
  EXPECT_EQ(2 * T::item_make_point_tbl[1] + T::item_make_point_tbl[4], 2001);
}

TEST(ItemWork, RankShownAndRankReached) {
  struct Case {
    int exp, rank, next;
  } cases[] = {{0, 0, 100}, {99, 0, 1}, {100, 1, 200}, {2999, 3, 1}, {29999, 6, 1}, {30000, 7, -1}, {32767, 7, -1}};
  for (const auto& c : cases) {
    int rank = -1;
    int32_t next = 0;
    T::hunter_rank_of(c.exp, rank, next);
    EXPECT_EQ(rank, c.rank) << c.exp;
    EXPECT_EQ(next, c.next) << c.exp;
    EXPECT_EQ(T::hunter_rank_after(c.exp), c.rank) << c.exp;
  }
}

TEST(ItemWork, StoryNoticesBeyondFiveAreDropped) {
  ItemTables t;
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(t.story_notify_req("t" + std::to_string(k), "m"));
  EXPECT_FALSE(t.story_notify_req("t5", "m"));
  EXPECT_EQ(t.story_notify_cnt, 5);
  EXPECT_EQ(t.story_notify_titile[4], "t4");
}

void apply_all(ItemTables& t, void* ctx) {
  auto& applied = *static_cast<std::vector<std::pair<int, int>>*>(ctx);
  for (int k = 0; k < t.monster_info_req_work_cnt; ++k)
    applied.emplace_back(t.monster_info_req_work[k], t.monster_info_req_dat[k]);
}

TEST(ItemWork, BestiaryQueueKeepsLevelsAndNeverOverruns) {
  ItemTables t;
  EXPECT_TRUE(t.monster_info_req_push(7, 2));
  EXPECT_TRUE(t.monster_info_req_push(7, 1));  // defeated, then captured: stays at 2
  EXPECT_EQ(t.monster_info_req_work_cnt, 1);
  EXPECT_EQ(t.monster_info_req_dat[0], 2);
  EXPECT_TRUE(t.monster_info_req_push(7, 2));
  for (int m = 1; m < 10; ++m) EXPECT_TRUE(t.monster_info_req_push(100 + m, 1));
  EXPECT_EQ(t.monster_info_req_work_cnt, 10);
  // An eleventh monster: without a flush it is refused, and nothing is overwritten.
  EXPECT_FALSE(t.monster_info_req_push(200, 2));
  EXPECT_EQ(t.monster_info_req_work_cnt, 10);
  // A queued monster still updates in place when the queue is full.
  EXPECT_TRUE(t.monster_info_req_push(105, 2));
  EXPECT_EQ(t.monster_info_req_dat[5], 2);
  // With a flush the waiting entries are applied first, levels kept.
  std::vector<std::pair<int, int>> applied;
  EXPECT_TRUE(t.monster_info_req_push(200, 2, apply_all, &applied));
  ASSERT_EQ(applied.size(), 10u);
  EXPECT_EQ(applied[0], std::make_pair(7, 2));
  EXPECT_EQ(applied[5], std::make_pair(105, 2));
  EXPECT_EQ(t.monster_info_req_work_cnt, 1);
  EXPECT_EQ(t.monster_info_req_work[0], 200);
  EXPECT_EQ(t.monster_info_req_dat[0], 2);
}

}  // namespace
