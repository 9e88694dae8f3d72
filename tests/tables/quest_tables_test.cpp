#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "tables/world_tables.h"

namespace {
using W = WorldTables;

TEST(QuestTables, CatalogueShapeAndExperienceRule) {
  // Experience of quests 0..29 as the catalogue states it.
  constexpr std::array<int32_t, 30> kExp{105, 60,  60,   120,  120,  120,  240, 240, 240, 240, 300, 300, 480, 480, 750,
                                         750, 750, 1120, 1120, 1120, 1120, 36,  240, 480, 480, 36,  120, 300, 60,  240};
  for (int q = 0; q < 30; ++q) {
    SCOPED_TRACE(q);
    ASSERT_EQ(W::quest_data_tbl[q].size(), 3u);
    EXPECT_EQ(W::quest_table_exp(q), kExp[q]);
  }
  EXPECT_EQ(W::quest_data_tbl[30][0], 1);
  EXPECT_EQ(W::quest_data_tbl[31][1], 0);
  for (int q = 32; q < 281; ++q) {
    ASSERT_EQ(W::quest_data_tbl[q].size(), 2u);
    EXPECT_EQ(W::quest_data_tbl[q][1], 1);
    EXPECT_EQ(W::quest_table_exp(q), 50);  // rank D without a percentage
  }
  EXPECT_EQ(W::quest_table_exp(-1), 0);
  EXPECT_EQ(W::quest_table_exp(281), 0);
  // Hunt templates need rank D.
  for (int q = 154; q <= 177; ++q) EXPECT_EQ(W::quest_data_tbl[q][0], 1);
}

TEST(QuestTables, DisplayOrdersAndKinds) {
  const auto story = W::quest_narabi_tbl[0];
  const auto guild = W::quest_narabi_tbl[1];
  ASSERT_EQ(story.size(), 91u);
  ASSERT_EQ(guild.size(), 26u);
  EXPECT_EQ(story.front(), 39);
  EXPECT_EQ(story.back(), 140);
  EXPECT_TRUE(std::is_sorted(story.begin(), story.end()));
  EXPECT_EQ(W::quest_narabi_pos(0, 51), 12);  // the first chapter's report to the guild
  for (int q : {62, 73, 82, 88, 94, 105, 123, 125, 127, 129, 134, 141, 153})
    EXPECT_EQ(W::quest_narabi_pos(0, q), -1) << q;
  for (int q = 17; q <= 20; ++q) EXPECT_EQ(W::quest_narabi_pos(1, q), -1);
  EXPECT_EQ(W::quest_narabi_pos(1, 16), 16);
  EXPECT_EQ(W::quest_narabi_pos(1, 21), 17);
  EXPECT_EQ(W::quest_narabi_pos(2, 0), -1);
  EXPECT_EQ(W::quest_kind[W::quest_kind_idx(13)], "<S>");
  EXPECT_EQ(W::quest_kind[W::quest_kind_idx(14)], "<M>");
  EXPECT_EQ(W::quest_kind[W::quest_kind_idx(9004)], "<A>");
  // Quest-target rows watch the quest's own state flag.
  for (const auto& r : W::sub_quest_mon_cnt) EXPECT_EQ(r[1], 400 + r[0]);
  EXPECT_EQ(W::home_map_data_tbl[4][0], -1);
  // The town face's four facilities lead to Base Island (field 1) and tell
  // its script the one chosen in variable 70.
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(W::home_map_data_tbl[e][0], 1) << e;
    EXPECT_EQ(W::home_map_data_tbl[e][4], 70) << e;
    EXPECT_EQ(W::home_map_data_tbl[e][5], e + 1) << e;
  }
}

TEST(QuestTables, RewardUpgradeEdges) {
  struct Case {
    int item, exp, want;
  };
  for (const Case c : {Case{1, 120, 1}, Case{1, 121, 6}, Case{1, 500, 6}, Case{1, 501, 8}, Case{52, 600, 57},
                       Case{39, 200, 12}, Case{2, 900, 2}}) {
    SCOPED_TRACE(c.item * 10000 + c.exp);
    EXPECT_EQ(W::housyu_chg(c.item, c.exp), c.want);
  }
  EXPECT_EQ(W::quest_housyu_tbl[14].size(), 10u);
  for (int q = 30; q < 39; ++q)
    EXPECT_EQ(std::vector<int32_t>(W::quest_housyu_tbl[q].begin(), W::quest_housyu_tbl[q].end()),
              (std::vector<int32_t>{6, 10}));
}

TEST(QuestTables, SpecialRewardListsSkipUndefinedItems) {
  EXPECT_EQ(W::getSetumeiWinTbl(-1, true), nullptr);
  EXPECT_EQ(W::getSetumeiWinTbl(4, false), nullptr);
  const SetumeiWinTbl* ja = W::getSetumeiWinTbl(3, true);
  const SetumeiWinTbl* en = W::getSetumeiWinTbl(3, false);
  ASSERT_NE(ja, nullptr);
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(ja->title[1], "入手できる特別報酬\t");
  EXPECT_EQ(en->title[1], "Hell is cleared");
  EXPECT_EQ(ja->item, en->item);
  EXPECT_EQ(en->item[6], -1);
  // Every listed number lies past the item table: nothing is offered or named.
  for (int n = 0; n < 4; ++n)
    for (int i = 0; i < 8; ++i) {
      const auto* t = W::getSetumeiWinTbl(n, true);
      EXPECT_FALSE(W::setumei_win_entry_shown(t->item[i], t->rnd[i]));
    }
  EXPECT_TRUE(W::setumei_win_entry_shown(537, 1));
  EXPECT_FALSE(W::setumei_win_entry_shown(537, 0));
  EXPECT_FALSE(W::setumei_win_entry_shown(538, 100));
}

TEST(QuestTables, ConditionWords) {
  std::vector<int16_t> v(6000, 0);
  std::vector<int8_t> f(2000, 0);
  v[10] = -1;  // compared as unsigned value against a signed variable
  v[20] = static_cast<int16_t>(0x0004);
  f[5] = 3;
  struct Case {
    int32_t w;
    bool want;
  };
  for (const Case c : {Case{W::quest_word(1, 10, 0), false}, Case{W::quest_word(3, 10, 0), true},
                       Case{W::quest_word(2, 10, 0xFFFF), false}, Case{W::quest_word(4, 5, 3), true},
                       Case{W::quest_word(5, 5, 3), true}, Case{W::quest_word(6, 5, 2), false},
                       Case{W::quest_word(7, 20, (1 << 12) | 2), true},    // bit 2 of a one-word set
                       Case{W::quest_word(7, 20, (1 << 12) | 16), false},  // beyond the set: clear
                       Case{W::quest_word(7, 20, (0 << 12) | 2), false},   // empty set
                       Case{W::quest_word(0, 0, 0), true}, Case{W::quest_word(9, 4095, 7), true},
                       Case{W::quest_word(4, 4095, 0), false},  // flag index past 2,000 flags
                       Case{W::quest_word(1, 4095, 0), true},   // 4095 is still a variable
                       Case{W::quest_word(7, 4095, (2 << 12) | 17), false}}) {
    SCOPED_TRACE(c.w);
    EXPECT_EQ(W::quest_word_holds(c.w, v, f), c.want);
  }
  // A short variable array: an index past its end never holds.
  std::vector<int16_t> small(100, 5);
  EXPECT_FALSE(W::quest_word_holds(W::quest_word(1, 4095, 0), small, f));
  // Board availability: rows 0..29 wait for scr_hensu[120 + q] >= 1, 30..38 never.
  EXPECT_FALSE(W::quest_conditions_hold(3, v, f));
  v[123] = 1;
  EXPECT_TRUE(W::quest_conditions_hold(3, v, f));
  for (int q : {30, 38, 39, 178, -1}) {
    v[120 + (q > 0 ? q : 0)] = 1;
    EXPECT_FALSE(W::quest_conditions_hold(q, v, f)) << q;
  }
}

TEST(QuestTables, AcceptAndGiveUpLists) {
  std::vector<int16_t> v(6000, 0);
  std::vector<int8_t> f(2000, 0);
  auto run = [&](int q, int list) {
    for (int32_t w : W::quest_chg_set[q][list]) W::quest_word_apply(w, list == 0, v, f);
  };
  // Every opening word sets the bit of the quest's own map.
  for (int q = 0; q < 39; ++q)
    for (int32_t w : W::quest_chg_set[q][0])
      if (W::quest_word_op(w) == 1) {
        EXPECT_EQ(W::quest_word_value(w) + 1, W::quest_map_data_tbl[q][0]) << q;
      }
  run(2, 0);
  EXPECT_TRUE(W::visited_bit_get(v, 8));
  EXPECT_EQ(v[70], 1);
  EXPECT_EQ(v[122], 0);  // quests 0-2 keep the 2 written on acceptance
  run(8, 0);
  EXPECT_EQ(v[128], 5);
  EXPECT_EQ(v[20], 105);
  EXPECT_TRUE(W::visited_bit_get(v, 14));
  run(28, 1);
  EXPECT_EQ(v[148], 0);
  run(21, 1);
  EXPECT_EQ(v[141], 1);
  EXPECT_TRUE(W::quest_chg_set[14][1].empty());
  // Opening destination 2 sets bit 3; a give-up list never opens.
  std::vector<int16_t> v2(6000, 0);
  W::quest_word_apply(W::quest_word(1, 0, 2), true, v2, f);
  EXPECT_EQ(v2[312], 1 << 2);
  W::quest_word_apply(W::quest_word(1, 0, 5), false, v2, f);
  EXPECT_EQ(v2[312], 1 << 2);
  // Writes beyond the arrays and bits beyond the string are dropped.
  W::quest_word_apply(W::quest_word(3, 4095, 0x1FF), true, v2, f);
  W::quest_word_apply(W::quest_word(1, 0, 0xFFFF), true, v2, f);
  W::quest_word_apply(W::quest_word(3, 7, 0x1FF), true, v2, f);
  EXPECT_EQ(f[7], -1);
  EXPECT_EQ(v2[315], 0);
}

TEST(QuestTables, HuntTables) {
  for (const auto& r : W::hunt_auto_tbl) {
    EXPECT_EQ(r[4], 1);
    EXPECT_EQ(r[8], 3);
    EXPECT_EQ(r[2], 30);
  }
  EXPECT_EQ(W::hunt_auto_tbl[1][7], 23);
  EXPECT_EQ(W::hunt_auto_tbl[25][0], 17);
  for (int h = 0; h < 52; ++h) {
    ASSERT_FALSE(W::auto_quest_use_map[h].empty()) << h;
    for (int16_t t : W::auto_quest_use_map[h]) {
      EXPECT_GE(t, 154);
      EXPECT_LE(t, 177);
    }
  }
  EXPECT_EQ(W::auto_quest_use_map[20].size(), 6u);
  EXPECT_EQ(std::vector<int16_t>(W::auto_quest_use_map[40].begin(), W::auto_quest_use_map[40].end()),
            (std::vector<int16_t>{166, 154}));
  WorldTables work;
  for (int32_t i : work.hunt_ev_item) EXPECT_EQ(i, 0);
}

}  // namespace
