/*
 * Checks that the lottery tables fit one another, since a rarity drawn from one table indexes
 * several others. The first test takes the weights by group, rank and rarity, requires each list
 * to total 100, and compares the lists that depend on them. The second covers prices, armour
 * prizes and the texts in both languages. Both read static tables only, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "tables/feature_tables.h"

namespace {

using FT = FeatureTables;

TEST(LotteryTables, WeightsSumTo100AndRanksAgree) {
  ASSERT_EQ(FT::gatya_rare_tbl.size(), 4u);
  for (size_t g = 0; g < 4; ++g) {
    // The last group has two ranks, not four, which is why the rank comparison below skips it:
    // reading its rank 2 would run past the end.
    ASSERT_EQ(FT::gatya_rare_tbl[g].size(), g < 3 ? 4u : 2u) << g;
    for (const auto& list : FT::gatya_rare_tbl[g]) EXPECT_EQ(std::accumulate(list.begin(), list.end(), 0), 100) << g;
    if (g < 3) {
      for (size_t r = 2; r < 4; ++r) EXPECT_EQ(FT::gatya_rare_tbl[g][r], FT::gatya_rare_tbl[g][1]);
    }
  }
  // Ranks 2 and 3 repeat rank 1 in every table here, so an edit to rank 1 has to be made in all
  // three.
  for (size_t r = 2; r < 4; ++r) {
    EXPECT_EQ(FT::gatya_atk_tbl[r], FT::gatya_atk_tbl[1]);
    EXPECT_EQ(FT::gatya_op_num_tbl[r], FT::gatya_op_num_tbl[1]);
    EXPECT_EQ(FT::gatya_op_tbl[r], FT::gatya_op_tbl[1]);
    EXPECT_EQ(FT::gatya_op_lv_tbl[r], FT::gatya_op_lv_tbl[1]);
    EXPECT_EQ(FT::gatya_item_tbl[r], FT::gatya_item_tbl[1]);
  }
  // Rank 0: no option at rarity 0, one at rarity 1; two level weights, so level 2 is never drawn.
  EXPECT_EQ(FT::gatya_op_num_tbl[0], (std::vector<int16_t>{0, 1}));
  EXPECT_EQ(FT::gatya_rare_tbl[2][0].size(), 2u);
  EXPECT_EQ(FT::gatya_op_lv_tbl[0][2], 15);
  // Every rarity has a weapon list of its rank and an option count.
  for (size_t r = 0; r < 4; ++r) {
    // One weapon list and one attack entry per rarity weight; with fewer, a drawn rarity could
    // index past the end.
    EXPECT_EQ(FT::gatya_item_tbl[r][0].size(), FT::gatya_rare_tbl[0][r].size());
    EXPECT_EQ(FT::gatya_atk_tbl[r].size(), FT::gatya_rare_tbl[0][r].size());
    for (const auto& list : FT::gatya_item_tbl[r][0])
      for (int16_t w : list) EXPECT_TRUE(w >= 100 && w <= 259);
  }
  // Rank 0 has the weapon entry alone, so the loop over entries 1 to 3 must use rank 1.
  EXPECT_EQ(FT::gatya_item_tbl[0].size(), 1u);
  for (size_t t = 1; t < 4; ++t)
    for (const auto& list : FT::gatya_item_tbl[1][t]) EXPECT_TRUE(list.empty());
}

TEST(LotteryTables, PricesPrizesAndTexts) {
  // Eleven draws cost ten single ones.
  EXPECT_EQ(FT::gatya_10_price_tbl[1], 10 * FT::gatya_price_tbl[0]);
  // The two price tables are not parallel: entry 2 here belongs to entry 3 of the single prices.
  EXPECT_EQ(FT::gatya_10_price_tbl[2], 10 * FT::gatya_price_tbl[3]);
  EXPECT_EQ(FT::gatya_10_price_tbl[0], 10);
  EXPECT_EQ(FT::gatya_category_tbl[1], (std::array<int32_t, 3>{0, 1, 2}));
  // Armour rank 0 holds empty prizes only; rank 1 armour ids with count 1.
  const size_t empty_sizes[] = {2, 2, 3, 3}, sizes[] = {4, 6, 8, 8};
  // The asserted sizes also stop an empty list from passing the loops below unchecked.
  for (size_t r = 0; r < 4; ++r) {
    ASSERT_EQ(FT::gatya_seed_item_tbl[0][r].size(), empty_sizes[r]);
    for (const auto& e : FT::gatya_seed_item_tbl[0][r]) EXPECT_EQ(e[0], 0);
    ASSERT_EQ(FT::gatya_seed_item_tbl[1][r].size(), sizes[r]);
    for (const auto& e : FT::gatya_seed_item_tbl[1][r]) {
      EXPECT_TRUE(e[0] >= 260 && e[0] <= 357);
      EXPECT_EQ(e[1], 1);
    }
  }
  EXPECT_EQ(FT::gatya_rare_str_tbl[4], "ＵＬＴＲＡ ＲＡＲＥ");
  EXPECT_EQ(FT::e_gatya_rare_str_tbl[0], "Normal ");
  // Help pages open with their titles and hold the price line.
  EXPECT_EQ(FT::gatya_help[0], "【武器生成】とは？");
  EXPECT_EQ(FT::e_gatya_help[0], "What is Weapon Creation?");
  EXPECT_EQ(FT::e_gatya_free_help[0], "What is the Creation Lottery?");
  EXPECT_EQ(FT::e_gatya_ace_help[0], "What is Armor Creation?");
  EXPECT_EQ(FT::gatya_free_help[0], "【ふくびき生成】とは？");
  EXPECT_EQ(FT::gatya_help[5], "１００ＭＲＰで１回、１０００ＭＲＰで１１回挑戦でき、");
  EXPECT_EQ(FT::gatya_ace_help[7], "１００ＭＲＰで１回、１０００ＭＲＰで１１回挑戦できます。");
  // The English price line is searched for rather than indexed, so it may move within its page.
  for (auto page :
       {std::span<const std::string_view>(FT::e_gatya_help), std::span<const std::string_view>(FT::e_gatya_ace_help)})
    EXPECT_NE(std::find(page.begin(), page.end(), "You can try once for 100 MRP, and 11 times for 1000 MRP."),
              page.end());
}

}  // namespace
