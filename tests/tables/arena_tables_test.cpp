#include <gtest/gtest.h>

#include "tables/feature_tables.h"
#include "tables/title_tables.h"

namespace {

using FT = FeatureTables;

TEST(ArenaTables, PoolsAndStages) {
  const auto& g = FT::btl_guild_tbl;
  ASSERT_EQ(g.size(), 4u);
  const size_t stages[] = {2, 3, 4, 3};
  for (size_t d = 0; d < 4; ++d) EXPECT_EQ(g[d].size(), stages[d]);
  EXPECT_EQ(g[0][0].size(), 13u);
  EXPECT_EQ(g[0][1].size(), 11u);
  EXPECT_EQ(g[3][2], (std::vector<int16_t>{290, 291, 292, 293, 294}));
  EXPECT_EQ(g[2][3].front(), 91);
  EXPECT_EQ(g[2][3].back(), 106);
  // Every battle of a run draws from a stage that exists; difficulty 3 takes
  // battles 1-5 from stage 0, 6-9 from stage 1 and the tenth from stage 2.
  for (int d = 0; d < 4; ++d)
    for (int c = 0; c < FT::tougijyou_btl_cnt_tbl[static_cast<size_t>(d)]; ++c)
      EXPECT_LT(FT::tougijyou_stage(d, c), static_cast<int>(g[static_cast<size_t>(d)].size())) << d << " " << c;
  EXPECT_EQ(FT::tougijyou_stage(3, 4), 0);
  EXPECT_EQ(FT::tougijyou_stage(3, 5), 1);
  EXPECT_EQ(FT::tougijyou_stage(3, 8), 1);
  EXPECT_EQ(FT::tougijyou_stage(3, 9), 2);
  EXPECT_EQ(FT::tougijyou_stage(0, 9), 1);
  // The enemy-group name table is empty: any index names nothing.
  for (int i : {-1, 0, 5, 47, 1000}) EXPECT_EQ(TitleTables::tougijyou_emy_grp_name_at(i), "");
}

TEST(ArenaTables, SeedGrowthHours) {
  struct Case {
    int seed, hours;
  };
  for (const Case c : {Case{17, 1}, Case{21, 1}, Case{22, 4}, Case{24, 4}, Case{25, 12}, Case{26, 12}})
    EXPECT_EQ(FT::ueki_syuukaku_time[static_cast<size_t>(c.seed - 17)], c.hours) << c.seed;
}

}  // namespace
