// The pattern tables: counts, the rectangles the code relies on by number,
// our own layouts packed without overlap, and pattern ranges that sheets on
// screen together do not share.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "tables/tables.h"

namespace {

using T = Tables;
using R = std::array<int16_t, 4>;

// Returns x, y, width and height of pattern i. With a stride of 6 the last two numbers of each
// pattern are left out: pattern 2 starts at index 12 and yields 12-15. The index is not checked,
// so i must lie within the table.
R at(std::span<const int16_t> t, int i, int stride = 4) {
  const size_t k = size_t(i) * size_t(stride);
  return {t[k], t[k + 1], t[k + 2], t[k + 3]};
}

TEST(SheetTables, TheFixedPatternsHaveTheirSizes) {
  // The ten digits stand 28 apart and are 27 wide, which leaves one free pixel between them; digit
  // 9 starts at x 253.
  for (int d = 0; d < 10; ++d) EXPECT_EQ(at(T::sys00_ptn, d), (R{int16_t(1 + 28 * d), 1, 27, 37})) << d;
  // first and last are both included. Only width and height are fixed here, so these patterns may
  // move on the sheet without failing this test.
  struct Size {
    int first, last, w, h;
  } sizes[] = {{32, 48, 138, 124}, {70, 74, 68, 68},   {87, 88, 32, 22},   {210, 241, 32, 22}, {20, 20, 52, 52},
               {29, 29, 52, 52},   {21, 21, 28, 28},   {22, 22, 4, 28},    {24, 24, 28, 4},    {169, 184, 22, 22},
               {195, 196, 948, 4}, {246, 249, 35, 35}, {250, 250, 4, 35},  {251, 251, 35, 4},  {305, 312, 10, 10},
               {120, 126, 10, 10}, {138, 139, 23, 48}};
  for (const Size& s : sizes)
    for (int p = s.first; p <= s.last; ++p) {
      EXPECT_EQ(at(T::sys00_ptn, p)[2], s.w) << p;
      EXPECT_EQ(at(T::sys00_ptn, p)[3], s.h) << p;
    }
  // Field character cuts: 120x156 stepping 124 to the right, drawn 28 above.
  for (int i = 0; i < 4; ++i) {
    // All six numbers are compared here, since at() would drop the last two, the drawing offsets.
    const size_t k = size_t(6 * i);
    EXPECT_EQ((std::array<int16_t, 6>{T::chr_ptn[k], T::chr_ptn[k + 1], T::chr_ptn[k + 2], T::chr_ptn[k + 3],
                                      T::chr_ptn[k + 4], T::chr_ptn[k + 5]}),
              (std::array<int16_t, 6>{int16_t(2 + 124 * i), 2, 120, 156, 0, 28}));
  }
  // Battle backgrounds: the common shape, field 1, and the shared tables.
  EXPECT_EQ(at(T::btbg02_ptn, 0), (R{2, 2, 960, 720}));
  // The strips begin at y 724, two pixels below the 720-high picture that starts at y 2. Each is
  // 88 wide in steps of 90, so two pixels stay free between neighbours.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(at(T::btbg02_ptn, 1 + i), (R{int16_t(2 + 90 * i), 724, 88, 240})) << i;
  // Field 1 needs a list of its own because its steps are uneven: 90, 90, 91, 90, 90.
  const int16_t field1_x[] = {1, 91, 181, 272, 362, 452};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(at(T::btbg01_ptn, 1 + i), (R{field1_x[i], 721, 88, 240})) << i;
  for (auto* t : {&T::btbg03_ptn, &T::btbg04_ptn, &T::btbg05_ptn, &T::btbg06_ptn, &T::btbg08_ptn, &T::btbg12_ptn,
                  &T::btbg14_ptn})
    EXPECT_EQ(*t, T::btbg02_ptn);
  EXPECT_EQ(T::btbg13_ptn, T::btbg15_ptn);
  EXPECT_EQ(T::btbg16_ptn, T::btbg17_ptn);
  EXPECT_EQ(at(T::bup00_ptn, 0), (R{1, 1, 500, 720}));
  EXPECT_EQ(at(T::bup00_ptn, 1), (R{1, 723, 106, 49}));
  EXPECT_EQ(at(T::bup00_ptn, 8), (R{325, 774, 106, 49}));
  EXPECT_EQ(at(T::help_ptn, 59), (R{0, 1770, 450, 30}));
}

TEST(SheetTables, SmallMenuPiecesFitWhereTheyAreDrawn) {
  // The percentage gauge's bars are drawn 3 pixels into its frame: a full
  // bar fills the frame's inside and stops 3 pixels short of its right end.
  // The battle row puts the frame 304 pixels in and its "H" label 397 in.
  const R frame = at(T::sys00_ptn, 161);
  // Leaves the frame at most 93 pixels before it would run into the label.
  EXPECT_LE(304 + frame[2], 397);
  for (int p = 192; p <= 194; ++p) {
    // Three pixels free on each side make the bar 6 narrower than the frame, while the heights are
    // equal.
    EXPECT_EQ(at(T::sys00_ptn, p)[2], frame[2] - 6) << p;
    EXPECT_EQ(at(T::sys00_ptn, p)[3], frame[3]) << p;
  }
  // The money and points icons stand in rows 30 pixels apart, at the left
  // of the numbers.
  for (int p : {263, 264}) {
    EXPECT_LE(at(T::sys00_ptn, p)[2], 30) << p;
    EXPECT_LE(at(T::sys00_ptn, p)[3], 30) << p;
  }
}

TEST(SheetTables, BattleBackgroundCountsByField) {
  const size_t counts[] = {T::btbg00_ptn.size(), T::btbg01_ptn.size(), T::btbg02_ptn.size(), T::btbg03_ptn.size(),
                           T::btbg04_ptn.size(), T::btbg05_ptn.size(), T::btbg06_ptn.size(), T::btbg07_ptn.size(),
                           T::btbg08_ptn.size(), T::btbg09_ptn.size(), T::btbg10_ptn.size(), T::btbg11_ptn.size(),
                           T::btbg12_ptn.size(), T::btbg13_ptn.size(), T::btbg14_ptn.size(), T::btbg15_ptn.size(),
                           T::btbg16_ptn.size(), T::btbg17_ptn.size(), T::btbg18_ptn.size()};
  const size_t want[] = {5, 7, 7, 7, 7, 7, 7, 6, 7, 7, 6, 6, 7, 22, 7, 22, 16, 16, 13};
  // The list counts patterns and the tables count numbers, four to a pattern: field 13 with 22
  // patterns must hold 88 values.
  for (int f = 0; f < 19; ++f) EXPECT_EQ(counts[f], 4 * want[f]) << "field " << f;
}

TEST(SheetTables, OurLayoutsDoNotOverlapAndFitTheirSheets) {
  struct Table {
    const char* name;
    std::span<const int16_t> t;
    int stride;
  } tables[] = {{"sys00", T::sys00_ptn, 4},   {"sys02", T::sys02_ptn, 4},   {"sys07", T::sys07_ptn, 4},
                {"btbg00", T::btbg00_ptn, 4}, {"btbg07", T::btbg07_ptn, 4}, {"btbg09", T::btbg09_ptn, 4},
                {"btbg10", T::btbg10_ptn, 4}, {"btbg11", T::btbg11_ptn, 4}, {"btbg13", T::btbg13_ptn, 4},
                {"btbg16", T::btbg16_ptn, 4}, {"btbg18", T::btbg18_ptn, 4}, {"help", T::help_ptn, 4},
                {"map_ex", T::map_ex_ptn, 4}, {"chr", T::chr_ptn, 6},       {"bup05", T::bup05_ptn, 4}};
  for (const Table& tb : tables) {
    const int n = static_cast<int>(tb.t.size()) / tb.stride;
    for (int i = 0; i < n; ++i) {
      const R a = at(tb.t, i, tb.stride);
      // Each rectangle must have a real area and lie inside a 2048 by 2048 sheet. The first
      // failure ends the whole test, so later tables are not looked at until it is cured.
      ASSERT_TRUE(a[0] >= 0 && a[1] >= 0 && a[2] > 0 && a[3] > 0 && a[0] + a[2] <= 2048 && a[1] + a[3] <= 2048)
          << tb.name << " " << i;
      // Starting at i + 1 compares each pair once and never a pattern with itself.
      for (int k = i + 1; k < n; ++k) {
        const R b = at(tb.t, k, tb.stride);
        // Two rectangles are apart when one ends at or before the start of the other along either
        // axis. Shared edges are allowed: a pattern covering x 1 to 28 may have a neighbour that
        // starts at 28.
        const bool apart = a[0] + a[2] <= b[0] || b[0] + b[2] <= a[0] || a[1] + a[3] <= b[1] || b[1] + b[3] <= a[1];
        ASSERT_TRUE(apart) << tb.name << " patterns " << i << " and " << k;
      }
    }
  }
}

TEST(SheetTables, SheetsOnScreenTogetherUseDisjointPatternRanges) {
  struct Range {
    const char* name;
    int first, count;
  };
  // Each entry is a first number and a count, with the end excluded: sys00 takes 0-357 and sys01
  // starts at 358. The battle background range is 22 long to hold the largest field table.
  std::vector<Range> ranges = {{"sys00", 0, 358},    {"sys01", 358, 10},  {"sys02", 368, 23},   {"sys03", 391, 3},
                               {"sys04", 394, 5},    {"sys05", 399, 1},   {"sys06", 400, 4},    {"sys07", 404, 40},
                               {"world", 444, 6},    {"world2", 450, 6},  {"title", 456, 1},    {"kumo", 457, 3},
                               {"kumo02", 460, 1},   {"kumo03", 461, 1},  {"btbg", 1316, 22},   {"help", 1346, 60},
                               {"map_ex", 1406, 16}};
  // Five blocks of 21 follow one another from 462 and end just before 567.
  for (int c = 0; c < 5; ++c) ranges.push_back({"st_bup", 462 + 21 * c, 21});
  for (int k = 0; k < 10; ++k)
    ranges.push_back({"bup", T::bup_first_ptn[static_cast<size_t>(k)], k < 5 ? 54 : 53});
  for (size_t i = 0; i < ranges.size(); ++i) {
    const Range& a = ranges[i];
    // A range that starts below kPtnStoreEnd must also end by it. One that starts there or later
    // has room for 5 times 53, or 265, further numbers.
    EXPECT_LE(a.first + a.count, a.first < T::kPtnStoreEnd ? T::kPtnStoreEnd : T::kPtnStoreEnd + 5 * 53) << a.name;
    for (size_t k = i + 1; k < ranges.size(); ++k) {
      const Range& b = ranges[k];
      EXPECT_TRUE(a.first + a.count <= b.first || b.first + b.count <= a.first)
          << a.name << " from " << a.first << " and " << b.name << " from " << b.first;
    }
  }
  // 1432 values are 358 patterns of four, the count given to sys00 in the list above; adding a
  // pattern means moving the ranges behind it.
  EXPECT_EQ(T::sys00_ptn.size(), 1432u);
  EXPECT_EQ(T::chr_ptn.size(), 263u * 6);
}

}  // namespace
