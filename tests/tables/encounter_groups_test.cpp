// Encounter areas and groups, their telling rows, range checks, and the
// balance of the authored bestiary over them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tables/content/monster_file_rows.h"
#include "tables/tables.h"

namespace {

using T = Tables;
using V = std::vector<int16_t>;
V vec(std::span<const int16_t> s) { return V(s.begin(), s.end()); }

TEST(EncounterGroupsTest, AreasTable) {
  const std::map<int, V> rows{{1, {1, 1, 1, 1, 2}},
                              {22, {48, 48, 48, 48, 49, 49, 50, 51}},
                              {33, {92, 92, 92, 92, 93, 93, 94, 94, 140}},
                              {44, {160, 161, 162, 163, 164, 165, 166, 167, 168}},
                              {46, {3, 3, 4, 6}}};
  for (const auto& [a, r] : rows) EXPECT_EQ(vec(T::encounter_area_groups(a)), r) << a;
  EXPECT_EQ(vec(T::encounter_area_groups(0)), V{0});
  // Milo Island's outer caves: the bats' groups of Kardo's shrine; its
  // phantom's hollow: the lone Megalith; Peto Island's pasture: the toads;
  // Norn Island's wren meadow.
  EXPECT_EQ(vec(T::encounter_area_groups(48)), (V{13, 13, 13, 12}));
  EXPECT_EQ(vec(T::encounter_area_groups(49)), V{139});
  EXPECT_EQ(vec(T::encounter_area_groups(50)), (V{158, 158, 159}));
  EXPECT_EQ(vec(T::encounter_area_groups(51)), V{3});
  // Selim's tide pools, Sora's warren (with the plateau's group 62) and
  // Sora's ogre crags.
  EXPECT_EQ(vec(T::encounter_area_groups(52)), (V{150, 150, 151}));
  EXPECT_EQ(vec(T::encounter_area_groups(53)), (V{62, 62, 152}));
  EXPECT_EQ(vec(T::encounter_area_groups(54)), (V{153, 153, 154}));
  for (int a = 47; a < 70; ++a) {
    if (a >= 48 && a <= 54) continue;
    EXPECT_EQ(vec(T::encounter_area_groups(a)), V{0}) << a;
  }
  for (int a = 0; a < 70; ++a) {
    EXPECT_GE(T::map_monster_group_tbl[a].size(), 1u);
    EXPECT_LE(T::map_monster_group_tbl[a].size(), 9u);
  }
  EXPECT_TRUE(T::encounter_area_groups(70).empty());
  EXPECT_TRUE(T::encounter_area_groups(255).empty()) << "255 is no area";
  EXPECT_TRUE(T::encounter_area_groups(-1).empty());
  // Groups named by no area (33, Vaska's cave's old group, the arena's only:
  // the sea's areas name rows of their own, 160-177).
  std::set<int> named;
  for (const auto& r : T::map_monster_group_tbl) named.insert(r.begin(), r.end());
  for (int g = 0; g < 330; ++g) {
    const bool unnamed = g == 33 || (g >= 70 && g <= 82) || (g >= 115 && g <= 137) || g == 138 || g == 157 || g >= 178;
    EXPECT_EQ(named.count(g) == 0, unnamed) << g;
  }
}

TEST(EncounterGroupsTest, GroupRows) {
  const std::map<int, V> tell{{0, {6, 24, 30, -1, 1, 2, -1, -1}}, {2, {7, 6, -1, -1, 1, 3, 7, 1}},
                              {12, {0, 60, 49, 97, 1, 4, 60, 2}}, {50, {14, -1, -1, -1, 2, 2, -1, -1}},
                              {139, {232, -1, -1, -1, 1, 1, -1, -1}}, {252, {-1, 202, -1, -1}},
                              {258, {214, 214, 214, 214}},        {260, {-1, 216, 217, 217}},
                              {265, {-1, 225, -1, -1}}};
  for (const auto& [g, r] : tell) EXPECT_EQ(vec(T::monster_group_row(g)), r) << g;
  std::set<int> random_monsters;
  for (int g = 0; g < 330; ++g) {
    SCOPED_TRACE(g);
    const auto r = T::monster_group_row(g);
    ASSERT_EQ(r.size(), g < 250 ? 8u : 4u);
    // Rows 150-249 are empty but Selim's and Sora's (150-154), Vaska's cave
    // (155, 156), Peto's pasture toads (158, 159) and the sea's (160-177).
    if ((g == 157 || g >= 178) && g < 250) { EXPECT_EQ(vec(r), (V{-1, -1, -1, -1, 1, 4, -1, -1})); }
    if (g >= 297) { EXPECT_EQ(vec(r), (V{-1, 0, -1, -1})); }
    if (g < 250) {
      EXPECT_GE(r[4], 1);
      EXPECT_LE(r[4], 3);
      EXPECT_GE(r[5], r[4]);
      EXPECT_LE(r[5], 4);
      EXPECT_TRUE(r[7] == -1 || r[7] == 1 || r[7] == 2);
      if (g != 46 && g != 138 && r[6] >= 0) {
        bool candidate = false;
        for (int k = 0; k < 4; ++k) candidate |= r[k] == r[6];
        EXPECT_TRUE(candidate);
      }
      for (int k = 0; k < 4; ++k)
        if (r[k] >= 0) random_monsters.insert(r[k]);
    }
  }
  // Group 138 caps a monster it never draws; group 46 names a limit without a cap.
  const auto g138 = T::monster_group_row(138);
  EXPECT_EQ(g138[6], 26);
  for (int k = 0; k < 4; ++k) EXPECT_NE(g138[k], 26);
  EXPECT_GE(T::monster_group_row(46)[6], 0);
  EXPECT_EQ(T::monster_group_row(46)[7], -1);
  EXPECT_EQ(random_monsters.size(), 159u);
  EXPECT_LE(*random_monsters.rbegin(), 241);
  EXPECT_TRUE(T::monster_group_row(330).empty());
  EXPECT_TRUE(T::monster_group_row(-1).empty());
}

TEST(EncounterGroupsTest, SingleKindNumbersAreRangeChecked) {
  EXPECT_EQ(T::single_kind_monster(0x4000 | 14), 14);
  EXPECT_EQ(T::single_kind_monster(0x4000 | 400), 400);
  EXPECT_EQ(T::single_kind_monster(0x4000 | 401), -1);
  EXPECT_EQ(T::single_kind_monster(0x4000 | 1023), -1);
  EXPECT_EQ(T::single_kind_monster(14), -1);
  EXPECT_EQ(T::single_kind_monster(-1), -1);
}

// Every monster a group or a formation names has a name, a model, a skill
// set and a thinking pattern that uses only the slots its set fills.
TEST(EncounterGroupsTest, EveryPlacedMonsterIsComplete) {
  std::set<int> placed;
  for (int g = 0; g < 330; ++g) {
    const auto r = T::monster_group_row(g);
    for (size_t k = 0; k < 4; ++k)
      if (r[k] >= 0) placed.insert(r[k]);
  }
  for (int m : placed) {
    SCOPED_TRACE(m);
    EXPECT_LE(m, 248);
    for (bool ja : {true, false}) {
      const auto n = T::monster_name(m, ja);
      EXPECT_FALSE(n.empty());
      EXPECT_NE(n, "boss");
    }
    EXPECT_GE(T::monster_model(m), 0);
    const auto& f = monster_rows::monster_file_rows[m];
    const auto* set = T::monster_skill_set(f[14]);
    ASSERT_NE(set, nullptr);
    std::set<int> filled;
    for (int k = 0; k < 5; ++k) {
      if ((*set)[k] != 0) filled.insert(k);
      EXPECT_LT((*set)[k], 258);
    }
    EXPECT_FALSE(filled.empty());
    const auto thk = T::mon_thk_row(f[13]);
    ASSERT_FALSE(thk.empty());
    for (size_t e = 1; e + 1 < thk.size(); e += 6) {
      const int act = thk[e + 2];
      if (act >= 101) continue;
      const auto pairs = T::mon_act_row(act);
      for (size_t p = 1; p < pairs.size(); p += 2) {
        const int v = pairs[p];
        if (v >= 3 && v <= 7) { EXPECT_TRUE(filled.count(v - 3)) << "pattern " << f[13] << " act " << act; }
      }
    }
    if (m >= 200) {
      EXPECT_EQ(T::monster_dat(m + 100, 0), T::monster_dat(m, 0)) << "difficulty-2 record";
      EXPECT_EQ(monster_rows::monster_file_rows[m + 100][14] != 0, true);
    }
  }
}

// Statistics grow with the level band and the encounter area: a monster is
// met at about its own level, and an area far deeper than another fields
// stronger monsters.
TEST(EncounterGroupsTest, BalanceGrowsWithTheAreas) {
  const std::map<int, int> lv{{1, 2},   {2, 3},   {3, 5},   {4, 6},   {5, 7},   {6, 8},   {7, 10},  {8, 11},
                              {10, 13}, {11, 15}, {12, 16}, {13, 17}, {14, 18}, {15, 20}, {16, 21}, {17, 22},
                              {18, 23}, {19, 24}, {20, 26}, {21, 30}, {22, 32}, {23, 34}, {24, 26}, {25, 26},
                              {26, 27}, {27, 28}, {28, 29}, {29, 38}, {30, 40}, {31, 30}, {32, 45}, {33, 46},
                              {34, 30}, {35, 50}, {36, 58}, {37, 59}, {38, 60}, {39, 68}, {40, 73}, {41, 78},
                              {42, 82}, {43, 86}, {52, 11}, {53, 27}, {54, 27}};
  // Reference levels of the areas agree with the levels they are built for,
  // but for the fixed levels of areas 30-41: the Aether Domain's sky (31)
  // and ground (34) keep theirs (41 and 49) and are built for the level the
  // party reaches them at (30: it does not grow in the domains).
  for (const auto& [a, l] : lv)
    if (a < 30 || a > 41) {
      EXPECT_EQ(T::map_monster_lv_tbl[a], l) << "area " << a;
    }
  auto scaled = [](int m, int col, int fcol) {
    const int L = T::monster_dat(m, 3);
    const int v = monster_rows::monster_file_rows[m][fcol] * ((monster_rows::monster_file_rows[m][15] & 1) ? 10 : 1);
    const int t = T::monster_stat_tbl[std::min(L - 1, 98)][col] * v + 50;
    return t > 99 ? t / 100 : 1;
  };
  std::map<int, double> hp, str;
  for (const auto& [a, l] : lv) {
    double h = 0, s = 0;
    int n = 0;
    for (int16_t g : T::encounter_area_groups(a)) {
      if (g >= 140 && g < 150) continue;  // the rare ninth entries are field bosses
      const auto r = T::monster_group_row(g);
      for (int k = 0; k < 4; ++k) {
        const int m = r[k];
        if (m < 0) continue;
        EXPECT_LE(std::abs(T::monster_dat(m, 3) - l), 12) << "monster " << m << " in area " << a;
        h += scaled(m, 0, 0), s += scaled(m, 2, 2), ++n;
      }
    }
    ASSERT_GT(n, 0) << a;
    hp[a] = h / n, str[a] = s / n;
  }
  for (const auto& [a, la] : lv)
    for (const auto& [b, lb] : lv)
      if (lb >= la + 10) {
        EXPECT_LT(hp[a], hp[b]) << "areas " << a << " " << b;
        EXPECT_LT(str[a], str[b]) << "areas " << a << " " << b;
      }
}

}  // namespace
