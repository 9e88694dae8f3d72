/*
 * Checks the crafting data in FeatureTables: a recipe grid, a material group table and two orders
 * that list the recipes. The grid is the reference, since its items are gathered into a set that
 * both orders must match exactly. Expected totals are fixed numbers, so adding or removing a
 * recipe means changing the counts here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "tables/feature_tables.h"

namespace {

using FT = FeatureTables;

int digit_sum(int key) {
  int s = 0;
  for (; key > 0; key /= 10) s += key % 10;
  return s;
}

// Keys are judged by their decimal digits: 30000 adds up to 3 and the key 2 to 2. Spreading 2 over
// five digits can be done in 15 ways and spreading 3 in 35, together the 50 distinct keys
// expected.
TEST(CraftTables, RecipeGridKeysAndItems) {
  std::set<int> keys, items;
  int two = 0, three = 0;
  std::vector<std::pair<int, int>> none;
  for (size_t r = 0; r < FT::gouse_make_tbl.size(); ++r) {
    const auto& row = FT::gouse_make_tbl[r];
    keys.insert(row[0]);
    for (int k = row[0]; k > 0; k /= 10) EXPECT_LE(k % 10, 3) << r;
    (digit_sum(row[0]) == 2 ? two : three) += 1;
    for (int g = 0; g < 15; ++g) {
      const int item = row[static_cast<size_t>(g) + 1];
      if (item < 0) {
        EXPECT_EQ(item, -1);
        none.emplace_back(static_cast<int>(r), g);
      } else {
        EXPECT_LT(item, 538);
        items.insert(item);
      }
    }
  }
  EXPECT_EQ(keys.size(), 50u);
  EXPECT_EQ(two, 15);
  EXPECT_EQ(three, 35);
  EXPECT_EQ(items.size(), 242u);
  // Each pair is a zero-based row and column, not counting the key. Vector equality also compares
  // order, so a new empty cell belongs where the loops reach it: by row, then by column.
  const std::vector<std::pair<int, int>> stated{{5, 5},  {9, 6},  {12, 5}, {14, 5}, {14, 8}, {24, 5},
                                                {34, 6}, {44, 5}, {46, 5}, {49, 5}, {49, 8}};
  EXPECT_EQ(none, stated);
  // Spot values.
  EXPECT_EQ(FT::gouse_make_tbl[0][0], 2);
  EXPECT_EQ(FT::gouse_make_tbl[0][1], 13);
  EXPECT_EQ(FT::gouse_make_tbl[49][0], 30000);
  EXPECT_EQ(FT::gouse_make_tbl[49][15], 277);
  EXPECT_EQ(FT::gouse_make_tbl[27][10], 315);
}

TEST(CraftTables, MaterialGroups) {
  for (int16_t g : FT::gousei_group_tbl) EXPECT_TRUE(g >= 0 && g <= 14);
  for (int m = 300; m < 350; ++m) EXPECT_EQ(FT::gousei_group_tbl[m], FT::gousei_group_tbl[m - 100]) << m;
  EXPECT_EQ(FT::gousei_group_tbl[1], 6);
  EXPECT_EQ(FT::gousei_group_tbl[87], 14);
  EXPECT_EQ(FT::gousei_group_tbl[400], 0);
}

// Both recipe orders hold the grid's items once each, with their headings
// at the heading positions, in order from -3.
TEST(CraftTables, RecipeOrders) {
  std::set<int> grid;
  for (const auto& row : FT::gouse_make_tbl)
    for (size_t g = 1; g < row.size(); ++g)
      if (row[g] >= 0) grid.insert(row[g]);
  auto check = [&](std::span<const int16_t> list, std::span<const int16_t> heads, int last_heading) {
    // A multiset keeps repeats, so an item listed twice makes seen larger than grid; the set
    // comparison alone would miss it.
    std::multiset<int> seen;
    std::vector<int16_t> positions;
    int next = -3;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] < 0) {
        EXPECT_EQ(list[i], next--);
        positions.push_back(static_cast<int16_t>(i));
      } else {
        seen.insert(list[i]);
      }
    }
    // next has already stepped past the last heading: after -12 it is -13, and adding 1 gives -12
    // back.
    EXPECT_EQ(next + 1, last_heading);
    EXPECT_EQ(std::vector<int16_t>(heads.begin(), heads.end()), positions);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), grid);
    EXPECT_EQ(seen.size(), grid.size());
  };
  // 252 is the grid's 242 items plus the 10 headings from -3 to -12; 265 is the same items plus
  // the 23 headings from -3 to -25.
  ASSERT_EQ(FT::recipe_narabi_tbl.size(), 252u);
  ASSERT_EQ(FT::e_recipe_narabi_tbl.size(), 265u);
  check(FT::recipe_narabi_tbl, FT::recipe_atama_tbl, -12);
  check(FT::e_recipe_narabi_tbl, FT::e_recipe_atama_tbl, -25);
  // The last Japanese section holds a single item.
  EXPECT_GE(FT::recipe_narabi_tbl[251], 0);
}

TEST(CraftTables, CachesStartEmpty) {
  const FT t;
  EXPECT_EQ(t.sozai1_cash, -1);
  EXPECT_EQ(t.sozai3_cash_data, -1);
  EXPECT_EQ(t.soze_cash_tbl_cnt, 0);
  EXPECT_EQ(t.soze_cash_tbl_cnt_idx, 0);
  for (int64_t k : t.soze_cash_tbl) EXPECT_EQ(k, 0);
}

}  // namespace
