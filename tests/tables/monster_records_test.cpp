// Monster records, the generated monster data file and its safe reading.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/battle_state.h"
#include "core/core.h"
#include "party/party.h"
#include "support/test_game.h"
#include "tables/content/monster_file_rows.h"
#include "tables/tables.h"
#include "tools/monster_data_gen.h"
#include "support/param_names.h"

namespace {

using T = Tables;
using Row6 = std::array<int16_t, 6>;

std::set<int> filler_rows() {
  std::set<int> f{131, 143, 155, 167, 179, 187, 195, 196, 197, 198, 199, 242, 342};
  for (int m = 249; m <= 299; ++m) f.insert(m);
  for (int m = 349; m <= 400; ++m) f.insert(m);
  return f;
}

// Primal Murok (248) stands at level 24: the last battle is won in 60-95 %
// of the seeds by the party of level 40 the road brings (docs/balance.md),
// and no boss the story fights before it stands higher. The Galaxy Roc
// (223), an optional boss of the Umbra Domain, stands at 18 for the party
// of 30 the road brings there.
TEST(MonsterRecordsTest, TellingAndFillerRows) {
  const std::map<int, Row6> tell{{0, {0, 0, 90, 8, 17, 7}},          {1, {256, 0, 90, 10, 17, 9}},
                                 {120, {1536, 1, 110, 30, 17, 47}},  {200, {2305, 1, 220, 7, 17, 5}},
                                 {223, {2317, 3, 300, 18, 17, 23}},  {225, {27, 2, 160, 18, 17, 24}},
                                 {248, {36, 0, 160, 24, 17, -1}},    {300, {2305, 1, 220, 8, 17, 41}},
                                 {348, {36, 7, 160, 25, 17, -1}}};
  for (const auto& [m, r] : tell) EXPECT_EQ(T::monster_dat_tbl2[m], r) << m;
  // The bosses of the last chapters, in the order the story meets them.
  for (int m : {222, 215, 216, 217, 225, 227, 228, 230, 231, 233, 243, 244, 245, 246, 247})
    EXPECT_LT(T::monster_dat_tbl2[m][3], T::monster_dat_tbl2[248][3]) << m << " stands above the last battle";
  const auto filler = filler_rows();
  ASSERT_EQ(filler.size(), 116u);
  for (int m = 0; m < 401; ++m) {
    SCOPED_TRACE(m);
    const auto& r = T::monster_dat_tbl2[m];
    if (filler.count(m)) {
      EXPECT_EQ(r, (Row6{0, 0, 100, 1, 17, -1}));
      continue;
    }
    const int model = r[0] & 0xFF, colour = r[0] >> 8;
    EXPECT_TRUE(model <= 19 || (model >= 26 && model <= 36)) << model;
    EXPECT_LE(colour, 12);
    EXPECT_TRUE(r[1] == 0 || r[1] == 1 || r[1] == 2 || r[1] == 3 || r[1] == 7);
    EXPECT_EQ(r[1] == 7, m == 325 || m == 326 || m == 348);
    EXPECT_GE(r[2], 60);
    EXPECT_LE(r[2], 300);
    EXPECT_GE(r[3], 1);
    EXPECT_LE(r[3], 125);
    EXPECT_EQ(r[4], 17);
    EXPECT_TRUE(r[5] == -1 || (r[5] >= 2 && r[5] <= 51));
  }
}

TEST(MonsterRecordsTest, DifficultyTwoRows) {
  int other_home = 0;
  for (int n = 200; n <= 248; ++n) {
    SCOPED_TRACE(n);
    const auto& a = T::monster_dat_tbl2[n];
    const auto& b = T::monster_dat_tbl2[n + 100];
    if (n == 242) continue;
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(a[2], b[2]);
    // The tough record is its normal one a level above, and its data-file
    // row the normal row (skill set, thinking, element, rewards and flags)
    // with the tough items; only Max HP, str and mnd may be tuned apart,
    // the tough rows' own lever against the models' tough rates. The Mummy
    // King's tough record (338, an optional bounty after the road's end)
    // stays the one above level 99, for the level rule past 99.
    if (n == 238) continue;
    EXPECT_EQ(b[3], a[3] + 1);
    const auto& fa = monster_rows::monster_file_rows[static_cast<size_t>(n)];
    const auto& fb = monster_rows::monster_file_rows[static_cast<size_t>(n + 100)];
    for (size_t c = 0; c < fa.size(); ++c) {
      const bool tuned = c == 0 || c == 2 || c == 4, items = c >= 10 && c <= 12;
      if (!tuned && !items) { EXPECT_EQ(fa[c], fb[c]) << "data-file value " << c; }
    }
    if (n == 225 || n == 226 || n == 248) EXPECT_EQ(b[1], 7);
    else EXPECT_EQ(a[1], b[1]);
    other_home += a[5] != b[5];
  }
  EXPECT_EQ(other_home, 30);
  EXPECT_EQ(T::monster_row_for(248, 2), 348);
  EXPECT_EQ(T::monster_row_for(248, 3), 248);
  EXPECT_EQ(T::monster_row_for(199, 2), 199);
  EXPECT_EQ(T::monster_dat(248, 1), 0);
  EXPECT_EQ(T::monster_dat(T::monster_row_for(248, 2), 1), 7) << "class 7: one cell, large";
  EXPECT_EQ(T::capture_size(7), 2);
  EXPECT_EQ(T::monster_dat(1023, 1, -9), -9) << "0x4000 | 1023 must not read past the table";
  for (int i = 0; i < 82; ++i) EXPECT_EQ(T::monster_image_size[i], 64);
  EXPECT_EQ(T::get_mon_image_size(40, 1), 64);
  EXPECT_EQ(T::get_mon_image_size(41, 0), 0);
}

// The generated file holds exactly the authored records in the layout the
// game reads: value 7 is the element (0-4) the bestiary and the material
// lists read alone.
TEST(MonsterRecordsTest, GeneratedDataFile) {
  const auto b = mhtools::monster_data_bytes();
  const std::span<const uint8_t> d(b);
  ASSERT_EQ(T::monster_file_values(d), 16);
  ASSERT_EQ(T::monster_file_records(d), 401);
  ASSERT_EQ(b.size(), 4u + 401u * 16u * 4u);
  for (int m = 0; m < 401; ++m)
    for (int k = 0; k < 16; ++k) {
      int32_t v = 0;
      ASSERT_TRUE(T::monster_file_value(d, m, k, v));
      ASSERT_EQ(v, monster_rows::monster_file_rows[m][k]) << m << " " << k;
    }
  for (int m = 0; m < 401; ++m) {
    const auto& r = monster_rows::monster_file_rows[m];
    EXPECT_GE(r[7], 0);
    EXPECT_LE(r[7], 4);
    EXPECT_TRUE(r[3] == -1 || r[3] >= 0);
    EXPECT_GE(r[13], 0);
    EXPECT_LT(r[13], 71);
    EXPECT_GE(r[14], 0);
    EXPECT_LE(r[14], 400);
  }
  // The material list reads the element at byte 32 + s * 4 * R.
  const int s = 9;
  const size_t at = 32 + s * 4 * 16;
  EXPECT_EQ(b[at], monster_rows::monster_file_rows[s][7]);
}

TEST(MonsterRecordsTest, ShortFileIsNoData) {
  const auto full = mhtools::monster_data_bytes();
  int32_t v = 123;
  EXPECT_FALSE(T::monster_file_value({}, 0, 0, v));
  const std::vector<uint8_t> head(full.begin(), full.begin() + 3);
  EXPECT_EQ(T::monster_file_records(head), 0);
  EXPECT_FALSE(T::monster_file_value(head, 0, 0, v));
  // A file cut inside record 2 gives records 0 and 1 only.
  const std::vector<uint8_t> cut(full.begin(), full.begin() + 4 + 64 * 2 + 10);
  EXPECT_EQ(T::monster_file_records(cut), 2);
  EXPECT_TRUE(T::monster_file_value(cut, 1, 15, v));
  EXPECT_FALSE(T::monster_file_value(cut, 2, 3, v));
  EXPECT_FALSE(T::monster_file_value(cut, 0, 16, v)) << "value index beyond N";
  EXPECT_FALSE(T::monster_file_value(cut, -1, 0, v));
  std::vector<uint8_t> zero_n{0, 0, 0, 0, 1, 2, 3, 4};
  EXPECT_EQ(T::monster_file_records(zero_n), 0);
  EXPECT_FALSE(T::monster_file_value(zero_n, 0, 0, v));
  EXPECT_EQ(v, monster_rows::monster_file_rows[1][15]) << "failed reads leave the value alone";
}

// The game reads the generated file through its own loader, in both
// languages (English tries "eset1_022" first).
class MonsterDataFileGame : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_EQ(mhtools::write_monster_data(assets.str()), 2);
    t.platform.resources().set_root(assets.str());
    t.start();
  }
  TempDir assets;
  TestGame t{GetParam()};
};

TEST_P(MonsterDataFileGame, LoaderReadsTheAuthoredRecords) {
  GameLib& gl = t.gl();
  t.g().party.monster_data_all_read(gl);
  ASSERT_EQ(gl.bs().monster_all_data.size(), mhtools::monster_data_bytes().size());
  int32_t v = -99;
  ASSERT_TRUE(t.g().party.monster_data_value(gl, 9, 7, v));
  EXPECT_EQ(v, monster_rows::monster_file_rows[9][7]) << "value 7: the element";
  gl.scr_flg[140] = 2;
  ASSERT_TRUE(t.g().party.monster_data_value(gl, 248, 12, v));
  ASSERT_NE(monster_rows::monster_file_rows[348][12], monster_rows::monster_file_rows[248][12]);
  EXPECT_EQ(v, monster_rows::monster_file_rows[348][12]) << "difficulty 2 reads the harder record (its very rare item)";
  EXPECT_FALSE(t.g().party.monster_data_value(gl, 401, 0, v));
}

INSTANTIATE_TEST_SUITE_P(Languages, MonsterDataFileGame, ::testing::Values("ja", "en"), NameFromLanguage());

}  // namespace
