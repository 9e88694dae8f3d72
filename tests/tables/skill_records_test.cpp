// Skill records, groups, icons, capture data and the balance of the party's
// attack skills.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

#include "tables/tables.h"

namespace {

using T = Tables;
using Row = std::array<int16_t, 14>;

// The loops and row literals below rely on these shapes as plain numbers: 259 records of 14
// int16_t columns, 151 skills in groups. A table that is resized or retyped stops the build here
// instead of letting a test read past its end.
static_assert(std::is_same_v<decltype(T::skill_data_tbl)::value_type::value_type, int16_t>);
static_assert(T::skill_data_tbl.size() == 259 && T::skill_data_tbl[0].size() == 14);
static_assert(T::skl_hatudou_motion_type.size() == 259 && T::skill_type_tbl.size() == 151);
static_assert(T::hokaku_skill_data_tbl.size() == 16 && T::hokaku_skill_data_tbl[0].size() == 8);

TEST(SkillRecordsTest, TellingRows) {
  const std::map<int, Row> tell{
      {0, {5, 1, 0, 0, 10, 10, 1, 160, -1, -1, 59, 0, -1, 0}},
      {1, {10, 1, 0, 10, 10, 10, 2, 240, -1, -1, 60, 0, -1, 0}},
      {4, {300, 1, 0, 12, 10, 10, 5, 410, -1, -1, -63, 0, -1, 0}},
      {9, {400, 1, 0, 13, 10, 10, 10, 84, -1, -1, -89, 9, -1, 0}},
      {10, {8, 1, 11, 0, 10, 10, 11, 0, 261, -1, 84, 0, -1, 0}},
      {26, {3, 2, 11, 0, 10, 10, 11, 25, 1, -1, 69, 0, -1, 0}},
      {30, {12, 2, 11, 0, 10, 10, 15, 25, 1, 3, 71, 0, -1, 0}},
      {42, {3, 4, 10, 0, 10, 10, 11, 200, -1, -1, 72, 100, 1, 0}},
      {62, {30, 8, 11, 0, 10, 10, 11, 25, 22, -1, 77, 0, -1, 0}},
      {65, {4, 8, 10, 0, 10, 10, 14, 0, 19, -1, 79, 0, -1, 0}},
      {87, {5, 0, 4, 0, 10, 10, 1, 160, -1, -1, 5100, 0, -1, 0}},
      {91, {30, 0, 11, 2, 12, 10, 29, 0, 265, 376, 132, 25, -1, 0}},
      {98, {1, 0, 9, 0, 10, 10, 100, 0, 270, -1, 5108, 0, 0, 0}},
      {104, {9, 0, 2, 0, 10, 10, 7, 115, -1, -1, 5113, 2, -1, 0}},
      {105, {14, 0, 4, 0, 10, 10, 14, 300, 10, -1, 5114, 33, -1, 0}},
      {143, {280, 0, 4, 0, 10, 20, 100, 1360, -1, -1, 5134, 0, -1, 0}},
      {169, {10, 0, 4, 0, 10, 10, 2, 0, 38, -1, 312, 50, -1, 0}},
      {182, {10, 0, 10, 12, 10, 10, 2, 5000, -1, -1, 321, -1, -1, 0}},
      {198, {10, 0, 4, 13, 10, 10, 2, 0, 120, 100, -333, 1, 2, 2}},
      {258, {0, 0, 11, 12, 10, 10, 2, 0, 275, -1, -247, 0, -1, 0}},
  };
  // Array equality compares all 14 columns, so one changed value fails its row. A deliberate
  // change to a pinned record has to be made here as well.
  for (const auto& [id, row] : tell) EXPECT_EQ(T::skill_data_tbl[id], row) << "skill " << id;
}

TEST(SkillRecordsTest, GroupsChainAndBound) {
  // Running total of the group sizes: a group must start where the one before it ends, with no gap
  // or overlap, and the icon index must hold the same range with an exclusive end.
  int next = 0;
  for (int g = 0; g < 9; ++g) {
    EXPECT_EQ(T::skl_start_tbl[g], next) << g;
    next += T::skl_max_tbl[g];
    EXPECT_EQ(T::skill_icon_idx_tbl[g][1], T::skl_start_tbl[g]);
    EXPECT_EQ(T::skill_icon_idx_tbl[g][2], next);
  }
  EXPECT_EQ(next, 151);
  EXPECT_EQ(T::skill_icon(0), 74);
  EXPECT_EQ(T::skill_icon(150), 85);
  EXPECT_EQ(T::skill_icon(151), -1);
  EXPECT_EQ(T::skill_icon(-1), -1);
  // Ids on both sides of several group borders. From 87 on the answer is 0, the same as for skills
  // 0 and 15, so a 0 does not by itself place a skill in the first group.
  const std::map<int, int> zoku{{0, 0}, {15, 0}, {16, 1}, {51, 2}, {52, 3}, {70, 3}, {71, 4}, {86, 4}, {87, 0}, {200, 0}};
  for (const auto& [s, z] : zoku) EXPECT_EQ(T::skill_zoku_get(s), z) << s;
  for (int s = 0; s < 259; ++s) EXPECT_EQ(T::skl_hatudou_motion_type[s], s < 87 ? 1 : 0);
  EXPECT_EQ(T::skill_base_cost(4), 300);
  // Ids off either end give 0. Record 258 costs 0 too, so a zero cost does not prove a bad id.
  EXPECT_EQ(T::skill_base_cost(259), 0);
  EXPECT_EQ(T::skill_base_cost(-3), 0);
}

TEST(SkillRecordsTest, ColumnBoundsAndGroupContents) {
  const int elem_of_group[5] = {1, 2, 4, 8, 16};
  for (int s = 0; s < 259; ++s) {
    SCOPED_TRACE(s);
    const auto& r = T::skill_data_tbl[s];
    EXPECT_GE(r[0], 0);
    EXPECT_LE(r[0], 1000);
    // Comparing two bools checks both directions: 258 must cost nothing, and each other skill must
    // cost something. Columns 5 and 6 are checked in the same way.
    EXPECT_EQ(r[0] == 0, s == 258) << "only skill 258 costs nothing";
    EXPECT_EQ(r[5] > 10, s == 143) << "only skill 143 has a longer recovery";
    EXPECT_GE(r[7], 0);
    EXPECT_LE(r[7], 5000);
    EXPECT_GE(r[10], -375);
    EXPECT_LE(r[10], 5173);
    // Groups 0-4 each have their own value in column 1 and groups 5-8 have 0; a negative group
    // means the id is in no group and falls to the last branch.
    const int g = T::skill_group(s);
    if (g >= 0 && g < 5) {
      EXPECT_EQ(r[1], elem_of_group[g]);
      EXPECT_GE(r[6], 1);
      EXPECT_LE(r[6], 20);
    } else if (g >= 5) {
      EXPECT_EQ(r[1], 0);
      const int pos = s - T::skl_start_tbl[g];
      EXPECT_EQ(r[6] == 100, pos >= 8) << "positions 8-15 come with unlock items";
      // The learn levels of the first eight arts of each weapon class.
      static constexpr std::array<std::array<int, 8>, 4> kLearn{{{1, 8, 15, 22, 29, 36, 43, 54},
                                                                 {1, 7, 14, 21, 28, 35, 42, 53},
                                                                 {1, 6, 13, 20, 27, 34, 41, 52},
                                                                 {1, 7, 14, 21, 28, 35, 42, 53}}};
      if (pos < 8) {
        // Skill 91 is in group 5 at position 91 - 87 = 4, so its column 6 must be kLearn[0][4] =
        // 29.
        EXPECT_EQ(r[6], kLearn[static_cast<size_t>(g - 5)][static_cast<size_t>(pos)]) << "skill " << s;
      }
    } else {
      EXPECT_EQ(r[6], 2);
    }
  }
  // Spare rows fill the art groups; the capture arts number 0-14 in order.
  int capture = 0;
  // Positions 10 and 15 of each art group of sixteen, for example 87 + 10 = 97 and 87 + 15 = 102.
  for (int s : {97, 102, 113, 118, 129, 134, 145, 150}) {
    const auto& r = T::skill_data_tbl[s];
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[6], 100);
    EXPECT_EQ(r[7], 0);
    EXPECT_EQ(r[8], -1);
  }
  for (int s = 87; s < 151; ++s) {
    const auto& r = T::skill_data_tbl[s];
    if (r[2] == 9 && r[8] == 270) {
      // The post-increment ties column 12 to id order: skill 98 is the first match and holds 0.
      // Inserting or moving such a row shifts the numbers expected of the rows after it.
      EXPECT_EQ(r[12], capture++) << s;
      EXPECT_EQ(r[11], 0) << s;
    }
  }
  // Without this total the loop would pass even if no row met its condition.
  EXPECT_EQ(capture, 15);
  EXPECT_EQ(T::skill_data_tbl[130][4], 1) << "skill 130 moves the user's count backwards";
}

// Among the party's attack skills of one series, a dearer skill never hits
// for less (power times hits).
TEST(SkillRecordsTest, CostsGrowWithPower) {
  auto hits = [](const Row& r) {
    const int t = r[3];
    // Column 11 is a hit count only for these kinds. Skill 9 has 13 in column 3, so it counts 84 *
    // 9 = 756; skill 105 has 33 in column 11 but matches no case, so it counts once, 300. The max
    // turns a 0 or -1 into one hit.
    return (r[2] == 2 || t == 6 || t == 8 || t == 11 || t == 13) ? std::max<int>(1, r[11]) : 1;
  };
  std::vector<std::vector<int>> series;
  for (int a : {0, 16, 32, 52, 71}) {
    series.push_back({a, a + 1, a + 2, a + 3, a + 4});
    series.push_back({a + 5, a + 6, a + 7, a + 8, a + 9});
  }
  for (int b : {87, 103, 119, 135}) {
    std::vector<int> arts;
    // Arts with power 0, such as 91, are left out below: their product would be 0 whatever they
    // cost.
    for (int s = b; s < b + 10; ++s)
      if (T::skill_data_tbl[s][7] > 0) arts.push_back(s);
    series.push_back(arts);
  }
  for (auto s : series) {
    // Ids need not be in cost order, so neighbours are formed by sorting on column 0. The loop
    // variable is a copy, which leaves the series itself untouched.
    std::sort(s.begin(), s.end(), [](int a, int b) { return T::skill_data_tbl[a][0] < T::skill_data_tbl[b][0]; });
    for (size_t i = 1; i < s.size(); ++i) {
      const auto& lo = T::skill_data_tbl[s[i - 1]];
      const auto& hi = T::skill_data_tbl[s[i]];
      // Strict, so two skills of equal cost in one series fail, as do equal products in the next
      // check. A series with fewer than two skills compares nothing.
      EXPECT_LT(lo[0], hi[0]) << s[i - 1] << " " << s[i];
      EXPECT_LT(lo[7] * hits(lo), hi[7] * hits(hi)) << s[i - 1] << " " << s[i];
    }
  }
  // Heals: dearer heals heal more and reach further.
  for (int a : {42, 47})
    for (int s = a + 1; s < a + 5; ++s) {
      // No sort here: the ids themselves must already rise in cost, power and column 11 within
      // each run of five.
      EXPECT_LT(T::skill_data_tbl[s - 1][0], T::skill_data_tbl[s][0]);
      EXPECT_LT(T::skill_data_tbl[s - 1][7], T::skill_data_tbl[s][7]);
      EXPECT_LT(T::skill_data_tbl[s - 1][11], T::skill_data_tbl[s][11]);
    }
}

TEST(SkillRecordsTest, CaptureGrid) {
  using R8 = std::array<int16_t, 8>;
  // The parentheses keep the preprocessor from splitting the braced list at its commas into extra
  // macro arguments.
  EXPECT_EQ(T::hokaku_skill_data_tbl[0], (R8{2, 2, 2, 2, 1, 0, -1, -1}));
  EXPECT_EQ(T::hokaku_skill_data_tbl[6], (R8{0, 2, 2, 0, 1, 0, -1, 1}));
  EXPECT_EQ(T::hokaku_skill_data_tbl[15], (R8{0, 0, 0, 0, 0, 0, -1, -1}));
  for (const auto& r : T::hokaku_skill_data_tbl) EXPECT_EQ(r[6], -1);
}

}  // namespace
