// The party growth tables and the monster statistic and difficulty tables.
#include <gtest/gtest.h>

#include <type_traits>

#include "tables/tables.h"

namespace {

using T = Tables;

// Widths and signedness of the rows.
static_assert(std::is_same_v<std::remove_cv_t<decltype(T::ini_ply_data)::value_type::value_type>, int16_t>);
// Sizes and element types are checked at compile time, so a row added or a type widened stops the
// build before any test runs. The element types are signed because the rows hold negative values
// such as the -1 entries below.
static_assert(T::ini_ply_data.size() == 8 && T::ini_ply_data[0].size() == 17);
static_assert(std::is_same_v<std::remove_cv_t<decltype(T::ini_zoku_data)::value_type::value_type>, int8_t>);
static_assert(T::ini_zoku_data.size() == 8 && T::ini_zoku_data[0].size() == 5);
static_assert(std::is_same_v<std::remove_cv_t<decltype(T::stat_tbl)::value_type::value_type>, int16_t>);
static_assert(T::stat_tbl.size() == 99 && T::stat_tbl[0].size() == 6);
static_assert(T::chr_up_rank.size() == 9 && T::chr_stat_hosei.size() == 8);
// The level tables have 99 rows indexed from 0, so the last valid row is 98.
static_assert(T::ply_next_lv.size() == 99 && T::ply_next_lv2.size() == 9 && T::lvup_par_tbl.size() == 6);
static_assert(std::is_same_v<std::remove_cv_t<decltype(T::monster_stat_tbl)::value_type::value_type>, int16_t>);
static_assert(T::monster_stat_tbl.size() == 99 && T::monster_stat_tbl[0].size() == 9);
// The indexes are monster, then difficulty, then one of eight percentages.
static_assert(T::emy_nanido_per_tbl.size() == 41 && T::emy_nanido_per_tbl[0].size() == 4 &&
              T::emy_nanido_per_tbl[0][0].size() == 8);
static_assert(T::map_monster_lv_tbl.size() == 72);

TEST(PartyTablesTest, StartRecords) {
  const int weapon_items[4] = {100, 140, 180, 220};
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE(c);
    const auto& r = T::ini_ply_data[c];
    EXPECT_EQ(r[0], c >= 6 ? 1 : 0);
    for (int k : {1, 2, 3, 6, 7}) EXPECT_EQ(r[k], -1);
    for (int k = 8; k <= 16; ++k) EXPECT_EQ(r[k], -1);
    if (c < 4) {
      // The entry packs two things: the low 12 bits are the item number and the top four bits must
      // not all be zero. For character 0, 4196 is 0x1064, which is 0x1000 plus item 100; for
      // character 3, 4316 is 4096 plus 220.
      EXPECT_NE(r[4] & 0xF000, 0);
      EXPECT_EQ(r[4] & 0xFFF, weapon_items[c]);
      EXPECT_EQ(r[5], 287 + c);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(T::chr_soubi_wep_tbl[c][k], c);
    } else {
      // Characters 4-7 start without these two items: -1 marks an empty place, whereas their
      // chr_soubi_wep_tbl entries are 0, the same value character 0 has.
      EXPECT_EQ(r[4], -1);
      EXPECT_EQ(r[5], -1);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(T::chr_soubi_wep_tbl[c][k], 0);
    }
    for (int e = 0; e < 5; ++e) EXPECT_EQ(T::ini_zoku_data[c][e], 0);
  }
  EXPECT_EQ(T::ini_ply_data[0][4], 4196);
  EXPECT_EQ(T::ini_ply_data[3][4], 4316);
}

// The base statistic formula over the growth tables, as the statistics code
// applies it.
int base_stat(int c, int s, int lv) {
  // The rank selects a percentage of the curve, and the character's own offset is added after
  // that. The product is formed before the division, so only the final fraction is dropped;
  // dividing first would turn every percentage below 100 into 0. lv is the zero-based row.
  return T::chr_stat_hosei[c][s] + T::stat_tbl[lv][s] * T::lvup_par_tbl[T::chr_up_rank[c][s]] / 100;
}

TEST(PartyTablesTest, GrowthValuesAndTheirCombination) {
  EXPECT_EQ(T::stat_tbl[0], (std::array<int16_t, 6>{27, 29, 27, 33, 15, 53}));
  EXPECT_EQ(T::stat_tbl[49], (std::array<int16_t, 6>{1155, 407, 143, 179, 143, 157}));
  EXPECT_EQ(T::stat_tbl[98], (std::array<int16_t, 6>{6563, 719, 351, 439, 311, 262}));
  EXPECT_EQ(T::lvup_par_tbl, (std::array<int32_t, 6>{100, 94, 88, 82, 76, 70}));
  EXPECT_EQ(T::chr_up_rank[2], (std::array<int32_t, 6>{0, 0, 3, 2, 0, 2}));
  EXPECT_EQ(T::chr_stat_hosei[3], (std::array<int32_t, 6>{-3, 0, -2, 4, 2, -4}));
  // Rank 0 stands for 100 percent, so with zero offsets characters 4-7 follow stat_tbl unchanged.
  // chr_up_rank has a ninth row that chr_stat_hosei lacks, hence the two different loop ends.
  for (int c = 4; c < 9; ++c) EXPECT_EQ(T::chr_up_rank[c], (std::array<int32_t, 6>{}));
  for (int c = 4; c < 8; ++c) EXPECT_EQ(T::chr_stat_hosei[c], (std::array<int32_t, 6>{}));

  const int c0_lv0[6] = {30, 29, 26, 30, 15, 50};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(base_stat(0, s, 0), c0_lv0[s]) << s;
  // The last row gives 6563 at 100 percent, and the offset of -3 makes 6560.
  EXPECT_EQ(base_stat(3, 0, 98), 6560);
  // Max EN grows the same for everyone.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(base_stat(c, 1, 40), T::stat_tbl[40][1]);

  EXPECT_EQ(T::ply_next_lv[0], 12);
  EXPECT_EQ(T::ply_next_lv[67], 391484);
  EXPECT_EQ(T::ply_next_lv[98], 723302);
  // Thresholds must rise strictly; two equal neighbours would already fail. The bound d + 1 keeps
  // the second index inside the table.
  for (size_t d = 0; d + 1 < T::ply_next_lv.size(); ++d) EXPECT_LT(T::ply_next_lv[d], T::ply_next_lv[d + 1]) << d;
  EXPECT_EQ(T::ply_next_lv2[0], 480000);
  EXPECT_EQ(T::ply_next_lv2[8], 2100000);
}

TEST(PartyTablesTest, AuthoredStatRowsKeepTheCurve) {
  // These are the first and last rows of the table. No value may leave that span, and no column
  // may fall from one row to the next, though it may stay level.
  const std::array<int16_t, 6> lo{27, 29, 27, 33, 15, 53}, hi{6563, 719, 351, 439, 311, 262};
  for (size_t r = 0; r < T::stat_tbl.size(); ++r) {
    for (int s = 0; s < 6; ++s) {
      EXPECT_GE(T::stat_tbl[r][s], lo[s]) << r;
      EXPECT_LE(T::stat_tbl[r][s], hi[s]) << r;
      if (r > 0) {
        EXPECT_LE(T::stat_tbl[r - 1][s], T::stat_tbl[r][s]) << r << " " << s;
      }
    }
  }
  EXPECT_EQ(T::stat_tbl[1], (std::array<int16_t, 6>{29, 33, 28, 34, 16, 55}));
  EXPECT_EQ(T::stat_tbl[9], (std::array<int16_t, 6>{53, 76, 36, 45, 25, 72}));
  EXPECT_EQ(T::stat_tbl[89], (std::array<int16_t, 6>{5030, 680, 313, 391, 292, 243}));
}

TEST(MonsterTablesTest, FixedLevelsAndAuthoredRowRules) {
  using Row = std::array<int16_t, 9>;
  EXPECT_EQ(T::monster_stat_tbl[0], (Row{8, 500, 12, 100, 4, 100, 50, 2, 10}));
  EXPECT_EQ(T::monster_stat_tbl[1], (Row{9, 500, 13, 102, 4, 102, 52, 3, 11}));
  EXPECT_EQ(T::monster_stat_tbl[49], (Row{376, 500, 277, 217, 94, 217, 148, 4619, 430}));
  EXPECT_EQ(T::monster_stat_tbl[89], (Row{1067, 500, 848, 348, 284, 348, 228, 13525, 950}));
  EXPECT_EQ(T::monster_stat_tbl[98], (Row{1128, 500, 1015, 380, 336, 380, 246, 15100, 1135}));

  // Columns 1 and 4 may repeat from row to row: column 1 is 500 throughout, and column 4 is 4 in
  // both of the first two rows. The others must grow at every level.
  const bool strict[9] = {true, false, true, true, false, true, true, true, true};
  for (size_t r = 0; r < T::monster_stat_tbl.size(); ++r) {
    const auto& row = T::monster_stat_tbl[r];
    EXPECT_EQ(row[1], 500) << r;
    EXPECT_EQ(row[5], row[3]) << r;
    // A straight line in the row number: row 49 gives 50 + 98 = 148 and row 98 gives 50 + 196 =
    // 246, matching the fixed rows above.
    EXPECT_EQ(row[6], 50 + 2 * static_cast<int>(r)) << r;
    // Row 0 has no row before it, so it gets only the checks within a row.
    if (r == 0) continue;
    const auto& prev = T::monster_stat_tbl[r - 1];
    for (int c = 0; c < 9; ++c) {
      if (strict[c]) EXPECT_LT(prev[c], row[c]) << r << " " << c;
      else EXPECT_LE(prev[c], row[c]) << r << " " << c;
    }
  }
}

TEST(MonsterTablesTest, DifficultyPercentagesAndAreaLevels) {
  using P = std::array<int16_t, 8>;
  const P all100{100, 100, 100, 100, 100, 100, 100, 100};
  // Difficulties 0 and 1 leave each monster's values as they are; only 2 and 3 may scale them.
  for (int m = 0; m < 41; ++m) {
    EXPECT_EQ(T::emy_nanido_per_tbl[m][0], all100) << m;
    EXPECT_EQ(T::emy_nanido_per_tbl[m][1], all100) << m;
  }
  EXPECT_EQ(T::emy_nanido_per_tbl[0][2], (P{140, 130, 125, 110, 90, 103, 150, 150}));
  EXPECT_EQ(T::emy_nanido_per_tbl[0][3], (P{200, 125, 132, 125, 105, 130, 260, 260}));
  EXPECT_EQ(T::emy_nanido_per_tbl[19][3], (P{210, 131, 121, 131, 121, 130, 260, 260}));
  // These monsters stay unscaled at difficulty 2 as well. For 19 and 40 the change comes only at
  // difficulty 3.
  for (int m : {3, 7, 11, 15, 19, 26, 40}) EXPECT_EQ(T::emy_nanido_per_tbl[m][2], all100) << m;
  for (int m : {20, 25}) {
    EXPECT_EQ(T::emy_nanido_per_tbl[m][2], (P{172, 157, 165, 157, 165, 150, 195, 195})) << m;
    EXPECT_EQ(T::emy_nanido_per_tbl[m][3], (P{230, 210, 220, 210, 220, 200, 260, 260})) << m;
  }
  EXPECT_EQ(T::emy_nanido_per_tbl[40][3], (P{140, 140, 120, 120, 120, 130, 260, 260}));

  const int areas[14] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 46, 47};
  const int levels[14] = {40, 41, 45, 46, 49, 50, 58, 59, 60, 68, 73, 78, 37, 54};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(T::map_monster_lv_tbl[areas[i]], levels[i]) << "area " << areas[i];
  // Our areas 0-29, 42 and 43 have a level of their own, rising with the
  // area along the road (the Umbra Domain's 21-23, reached after the
  // southern islands' 24-28, follow 28 and rise among themselves); Milo Island's outer caves (48) the level of their bats;
  // Selim's tide pools (52) that of Selim's wilds, Sora's warren and crags (53, 54) that of its plateau; the mixed
  // areas 44, 45 and the empty 49-51 and 55-71 have none.
  for (int a = 0; a <= 43; ++a) {
    if (a >= 30 && a <= 41) continue;
    // 999 is the mark for an area without a level of its own, so a real level has to stay below
    // it.
    EXPECT_LT(T::map_monster_lv_tbl[a], 999) << "area " << a;
    if (a > 0 && a != 42) {
      // Picks the area that comes before this one on the road, which is not always a - 1. The
      // order runs 20, 24 to 28, 21 to 23, 29, so area 21 is compared with 28 and area 29 with 23.
      // Area 42 is left out because the area numbered before it, 41, belongs to the fixed list.
      const int before = a == 21 ? 28 : a == 24 ? 20 : a == 29 ? 23 : a - 1;
      EXPECT_GE(T::map_monster_lv_tbl[a], T::map_monster_lv_tbl[before]) << "area " << a;
    }
  }
  for (int a : {44, 45}) EXPECT_EQ(T::map_monster_lv_tbl[a], 999) << "area " << a;
  EXPECT_EQ(T::map_monster_lv_tbl[48], 9);
  EXPECT_EQ(T::map_monster_lv_tbl[52], T::map_monster_lv_tbl[8]);
  for (int a : {53, 54}) EXPECT_EQ(T::map_monster_lv_tbl[a], T::map_monster_lv_tbl[26]) << "area " << a;
  for (int a = 49; a < 72; ++a) {
    // 52-54 are skipped because they borrow the level of another area and were compared just
    // above.
    if (a < 52 || a > 54) { EXPECT_EQ(T::map_monster_lv_tbl[a], 999) << "area " << a; }
  }
}

}  // namespace
