// Thinking tables, skill sets, auto-battle and battle rule tables, with the
// edges that must stay sound: characters without damage rates, the twelfth buff.
#include <gtest/gtest.h>

#include <vector>

#include "tables/tables.h"

namespace {

using T = Tables;

TEST(BattleDataRulesTest, ThinkingAndActionRows) {
  ASSERT_EQ(T::btl_mon_thk_tbl.size(), 71u);
  ASSERT_EQ(T::btl_mon_act_tbl.size(), 50u);
  ASSERT_EQ(T::btl_mon_tag_thk_tbl.size(), 4u);
  for (int t = 0; t < 71; ++t) {
    SCOPED_TRACE(t);
    const auto r = T::mon_thk_row(t);
    const size_t n = r.size();
    // Lengths are 6k + 2 for one to five entries: a leading 0, k entries of six values and a
    // closing -1.
    EXPECT_TRUE(n == 8 || n == 14 || n == 20 || n == 26 || n == 32);
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[n - 1], -1);
    // n - 7 is where the last entry starts: with n = 14 that is index 7, the second value e takes
    // in the loop below.
    EXPECT_EQ(r[n - 7], 0) << "the last entry holds always";
    // The bound keeps e off the closing -1: with n = 8 only e = 1 runs, since 7 + 1 is not below
    // 8.
    for (size_t e = 1; e + 1 < n; e += 6) {
      EXPECT_EQ(r[e + 3], 0);
      EXPECT_TRUE(r[e + 2] < 50 || r[e + 2] >= 101);
    }
  }
  for (int a = 0; a < 50; ++a) {
    const auto r = T::mon_act_row(a);
    ASSERT_EQ(r.size() % 2, 0u);
    // Rows are pairs of a rising threshold and a slot. The second value from the end is the last
    // threshold, and 100 there leaves no roll from 0 to 99 without a slot.
    EXPECT_EQ(r[r.size() - 2], 100) << a;
  }
  for (int a = 0; a < 4; ++a) EXPECT_EQ(T::mon_tag_thk_row(a)[T::mon_tag_thk_row(a).size() - 2], 100);
  using V = std::vector<int16_t>;
  const auto r22 = T::mon_thk_row(22);
  EXPECT_EQ(V(r22.begin(), r22.begin() + 7), (V{0, 4, 1, 107, 0, 255, 1}));
  const auto r49 = T::mon_thk_row(49), r47 = T::mon_thk_row(47);
  EXPECT_EQ(V(r49.begin(), r49.end()), V(r47.begin(), r47.end()));
  // {34, 3, 50, 4, 100, 5}: slot 0 at 34 %, then 33 % each.
  EXPECT_EQ(T::chance_pick(T::mon_act_row(36), 33), 3);
  // Rolls 33 and 34 fall on either side of the first threshold, so a roll has to be strictly below
  // a threshold to take its slot.
  EXPECT_EQ(T::chance_pick(T::mon_act_row(36), 34), 4);
  EXPECT_EQ(T::chance_pick(T::mon_act_row(36), 99), 5);
  EXPECT_EQ(T::chance_pick({}, 0), -1);
  // 71 is one past the last row and -1 lies before the first; both give an empty row instead of a
  // read outside the table.
  EXPECT_TRUE(T::mon_thk_row(71).empty());
  EXPECT_TRUE(T::mon_act_row(-1).empty());
}

TEST(BattleDataRulesTest, SkillSets) {
  using S5 = std::array<int16_t, 5>;
  // The result is a pointer to five slots, dereferenced here unchecked, so these ids must have a
  // row; 0 and 401 below give null.
  EXPECT_EQ(*T::monster_skill_set(1), (S5{171, 0, 0, 0, 0}));
  EXPECT_EQ(*T::monster_skill_set(4), (S5{175, 176, 224, 0, 0}));
  EXPECT_EQ(*T::monster_skill_set(11), (S5{153, 207, 182, 238, 238}));
  // A zero slot may stand between filled ones, so a reader of a set must not stop at the first
  // zero.
  EXPECT_EQ(*T::monster_skill_set(15), (S5{161, 0, 204, 0, 0}));
  EXPECT_EQ(*T::monster_skill_set(16), (S5{161, 162, 186, 204, 162}));
  EXPECT_EQ(*T::monster_skill_set(43), (S5{155, 156, 215, 216, 217}));
  EXPECT_EQ(T::monster_skill_set(0), nullptr);
  EXPECT_EQ(T::monster_skill_set(401), nullptr);
  int with_skills = 0;
  bool has6 = false, has83 = false;
  for (const auto& s : T::monster_skill_tbl) {
    bool any = false;
    for (int16_t v : s) {
      any |= v != 0;
      // 6 and 83 are the two skills allowed outside 151 to 257, and the last check of this test
      // requires that both really occur.
      EXPECT_TRUE(v == 0 || v == 6 || v == 83 || (v >= 151 && v <= 257)) << v;
      has6 |= v == 6, has83 |= v == 83;
    }
    with_skills += any;
  }
  EXPECT_EQ(with_skills, 251);
  EXPECT_TRUE(has6 && has83);
}

TEST(BattleDataRulesTest, AutoBattleTables) {
  for (int r = 6; r <= 8; ++r) {
    EXPECT_EQ(T::job_brain_tbl_sub[r][0], 100);
    EXPECT_EQ(T::job_brain_tbl_sub[r][1], 0) << "tactic 2 attacks only";
  }
  using B = std::array<int8_t, 14>;
  // Seven pairs of chance and action. The chances are shares, not rising thresholds: 34 + 11 + 10
  // + 10 + 10 + 25 + 0 = 100.
  EXPECT_EQ(T::job_brain_tbl_sub[9], (B{34, 2, 11, 0, 10, 3, 10, 1, 10, 6, 25, 5, 0, 4}));
  // Action 4 may be listed, but only with a share of 0, as in the last pair of row 9.
  for (const auto& r : T::job_brain_tbl_sub)
    for (int p = 0; p < 7; ++p)
      if (r[2 * p + 1] == 4) { EXPECT_EQ(r[2 * p], 0); }
  // The twelfth buff (skill 29) sorts and tests like every other buff.
  for (int b = 0; b < 12; ++b) {
    EXPECT_EQ(T::sort_mode(b), 0) << b;
    EXPECT_EQ(T::chk_flg(b), 2) << b;
  }
  EXPECT_EQ(T::sup_skill_tbl[11], 29);
  EXPECT_EQ(T::heel_skill_tbl[5], -1);
  EXPECT_EQ(T::chr_brain_idx(3), 2);
  EXPECT_EQ(T::chr_brain_idx(7), 0);
  // The buff list names support skills of the right status bits.
  for (int b = 0; b < 12; ++b) EXPECT_EQ(T::skill_data(T::sup_skill_tbl[b], T::SKL_KIND), 11);
}

TEST(BattleDataRulesTest, RuleTables) {
  EXPECT_EQ(T::dam_rate(2, false), 115);
  EXPECT_EQ(T::dam_rate(3, true), 90);
  // Characters 5 to 7 and the out-of-range -1 and 8 all get 100, with either flag.
  for (int c : {5, 6, 7, -1, 8}) {
    EXPECT_EQ(T::dam_rate(c, false), 100) << c;
    EXPECT_EQ(T::dam_rate(c, true), 100) << c;
  }
  // 265 and 266 lie between 250 and 294, which both give 2, so a plain range test would get these
  // two wrong.
  EXPECT_EQ(T::btl_bgm_no(265), 3);
  EXPECT_EQ(T::btl_bgm_no(266), 3);
  EXPECT_EQ(T::btl_bgm_no(250), 2);
  EXPECT_EQ(T::btl_bgm_no(294), 2);
  EXPECT_EQ(T::btl_bgm_no(295), 1);
  EXPECT_EQ(T::btl_bgm_no(12), 1);
  EXPECT_EQ(T::b_key_tbl[0].size(), 4u);
  EXPECT_EQ(T::b_key_tbl[1].size(), 3u);
  EXPECT_EQ(T::b_key_tbl[1][0], 20);
  // Random weapon options: 17 kinds share the roll 0-109.
  T t;
  int drawn = 0, last = 0;
  for (int k = 0; k < 41; ++k) {
    EXPECT_EQ(t.slot_param_mode_rnd_tbl[2 * k + 1], 0);
    const int th = t.slot_param_mode_rnd_tbl[2 * k];
    // A negative threshold takes a kind out of the draw. The others must rise strictly, so each
    // drawn kind keeps at least one roll of its own.
    if (th < 0) continue;
    ++drawn;
    EXPECT_GT(th, last);
    last = th;
  }
  EXPECT_EQ(drawn, 17);
  EXPECT_EQ(last, 110);
  EXPECT_EQ(t.slot_param_mode_rnd_tbl[2 * 5], -1) << "kind 6 is never drawn";
  // Cannon strengths.
  const int16_t first16[] = {129, 155, 144, 168, 226, 179, 116, 136, 142, 195, 154, 175, 179, 207, 238, 235};
  for (int m = 0; m < 16; ++m) EXPECT_EQ(T::taihou_str(m), first16[m]);
  for (int m = 16; m <= 23; ++m) EXPECT_EQ(T::taihou_str(m), 100);
  const int16_t late[] = {695, 695, 100, 747, 755, 733, 719, 761, 726};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(T::taihou_str(240 + k), late[k]);
  int hundreds = 0, top = 0, top_at = -1;
  for (int m = 0; m < 401; ++m) {
    hundreds += T::taihou_str_tbl[m] == 100;
    // Only the first 300 entries compete for the maximum, and on a tie the strict comparison keeps
    // the lower index.
    if (m < 300 && T::taihou_str_tbl[m] > top) top = T::taihou_str_tbl[m], top_at = m;
    // These two spans supply 51 + 52 = 103 of the 164 hundreds expected below.
    if ((m >= 249 && m <= 299) || m >= 349) { EXPECT_EQ(T::taihou_str_tbl[m], 100); }
  }
  EXPECT_EQ(hundreds, 164);
  EXPECT_EQ(top, 761);
  EXPECT_EQ(top_at, 247);
  EXPECT_EQ(T::taihou_str(401), 100);
  EXPECT_EQ(T::y_mon_called(204), 205);
  EXPECT_EQ(T::y_mon_called(326), 330);
  EXPECT_EQ(T::y_mon_called(12), 30);
  // The trailing space is part of the stored name.
  EXPECT_EQ(T::monster_zoku_name(2, false), "Wa ");
  EXPECT_EQ(T::monster_zoku_name(0, true), "無");
  EXPECT_EQ(T::party_zoku_name(4, false), "Time element");
  EXPECT_EQ(T::monster_zoku_name(5, true), "");
  for (int n = 999; n <= 1004; ++n) {
    EXPECT_FALSE(T::hako_name(n, true).empty());
    EXPECT_FALSE(T::hako_name(n, false).empty());
  }
  EXPECT_EQ(T::hako_name(1005, true), "");
}

}  // namespace
