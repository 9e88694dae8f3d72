#include <gtest/gtest.h>

#include <algorithm>

#include "tables/feature_tables.h"

namespace {

using FT = FeatureTables;
using Row = std::array<std::string_view, 2>;

bool is_blank(const Row& r) { return r[1] == "　" || r[1] == " "; }
bool is_heading(const Row& r) { return r[1].starts_with("― ") && r[1].ends_with(" ―"); }

struct Expect {
  size_t rows;
  int headings2, headings4, names, pairs, blanks, half_blanks, longest;
};

void check_roll(std::span<const Row> roll, const Expect& e) {
  ASSERT_EQ(roll.size(), e.rows);
  int h2 = 0, h4 = 0, names = 0, pairs = 0, blanks = 0, half = 0;
  size_t longest = 0;
  for (size_t m = 0; m < roll.size(); ++m) {
    const Row& r = roll[m];
    SCOPED_TRACE(m);
    EXPECT_TRUE(r[0] == "0" || r[0] == "2" || r[0] == "4");
    EXPECT_EQ(r[1].find('\n'), std::string_view::npos);
    EXPECT_EQ(r[1].find('%'), std::string_view::npos);
    longest = std::max(longest, feature_detail::utf8_count(r[1]));
    if (m == 0 || m == 3 || m == 80) {  // title, studio, publisher
      EXPECT_FALSE(is_blank(r) || is_heading(r));
      EXPECT_EQ(r[0], m == 80 ? "4" : "2");
    } else if (is_heading(r)) {
      EXPECT_EQ(r[0], m < 78 ? "2" : "4");
      (m < 78 ? h2 : h4) += 1;
      if (m >= 5 && m < 78) {
        EXPECT_LE(m, 72u);
      }
      // A heading is followed by a blank row, except the last, by the rights notice.
      EXPECT_TRUE(is_blank(roll[m + 1]) || m + 6 == roll.size());
    } else if (is_blank(r)) {
      EXPECT_EQ(r[0], "0");
      ++blanks;
      if (r[1] == " ") ++half;
    } else if (m + 5 != roll.size()) {
      EXPECT_EQ(r[0], "0");
      ++names;
      if (r[1].find("　　") != std::string_view::npos) ++pairs;
    }
  }
  EXPECT_TRUE(is_heading(roll[1]));
  EXPECT_TRUE(is_heading(roll[5]));
  EXPECT_TRUE(is_heading(roll[72]));
  EXPECT_TRUE(is_heading(roll[78]));
  EXPECT_TRUE(is_blank(roll[2]) && is_blank(roll[4]) && is_blank(roll[79]));
  // The rights notice stands below the last heading; four blank rows close the roll.
  EXPECT_TRUE(is_heading(roll[roll.size() - 6]));
  EXPECT_EQ(roll[roll.size() - 5][0], "0");
  for (size_t k = 1; k <= 4; ++k) EXPECT_TRUE(is_blank(roll[roll.size() - k]));
  EXPECT_EQ(h2, e.headings2);
  EXPECT_EQ(h4, e.headings4);
  EXPECT_EQ(names, e.names);
  EXPECT_EQ(pairs, e.pairs);
  EXPECT_EQ(blanks, e.blanks);
  EXPECT_EQ(half, e.half_blanks);
  EXPECT_EQ(static_cast<int>(longest), e.longest);
}

TEST(StaffRoll, RowsFollowTheFormat) {
  {
    SCOPED_TRACE("ja");
    check_roll(FT::prologue2_str, {135, 13, 8, 41, 6, 69, 0, 29});
  }
  {
    SCOPED_TRACE("en");
    check_roll(FT::e_prologue2_str, {142, 13, 9, 44, 6, 72, 3, 34});
  }
  // The developer's block has the same 13 headings in both languages.
  for (size_t m = 0; m < 78; ++m) EXPECT_EQ(is_heading(FT::prologue2_str[m]), is_heading(FT::e_prologue2_str[m])) << m;
  // Credits name the libraries the game is built with, and the font.
  auto credits = [](std::span<const Row> roll, std::string_view what) {
    return std::any_of(roll.begin(), roll.end(),
                       [&](const Row& r) { return r[1].find(what) != std::string_view::npos; });
  };
  for (std::string_view lib : {"SDL2_mixer", "libepoxy", "FreeType", "fontconfig", "libpng", "tinygltf",
                               "nlohmann-json", "stb", "GoogleTest", "Google Benchmark", "zlib", "MIT", "IPA"}) {
    EXPECT_TRUE(credits(FT::prologue2_str, lib)) << lib;
    EXPECT_TRUE(credits(FT::e_prologue2_str, lib)) << lib;
  }
  // Prologue: paragraphs of 2, 3 and 2 lines between single blanks.
  for (const auto* p : {&FT::prologue_str, &FT::e_prologue_str})
    for (size_t i = 0; i < 13; ++i) {
      const bool text = i <= 1 || (i >= 4 && i <= 6) || i == 9 || i == 10;
      EXPECT_EQ((*p)[i] == " ", !text) << i;
    }
}

TEST(StaffRoll, ScrollMatchesClosedForm) {
  for (const int rows : {135, 142, 0}) {
    SCOPED_TRACE(rows);
    FT::StaffRollScroll s;
    bool ended = false;
    int frames = 0;
    while (!ended && frames < 10000) {
      // Hold the key on some frames, as a player would.
      ended = s.step(frames % 50 < 3, rows);
      ++frames;
      // The visible window always shows the row the closed form puts at each slot.
      for (int i = 0; i < 9; ++i) {
        const int m = s.pro_str_idx + i;
        EXPECT_EQ(s.slot_y(i), FT::staff_roll_row_y(m, s.genCnt)) << s.genCnt;
      }
      // No row below the first visible one is still inside the clip (y < 115 + 429).
      EXPECT_GE(FT::staff_roll_row_y(s.pro_str_idx + 9, s.genCnt), 544 - 52 + 1);
    }
    ASSERT_TRUE(ended);
    EXPECT_GE(s.genCnt, FT::staff_roll_end_steps(rows));
  }
  // At one step a frame the roll ends exactly at the stated step.
  FT::StaffRollScroll s;
  int steps = 0;
  while (!s.step(false, 135)) ++steps;
  EXPECT_EQ(steps + 1, 3749);
  EXPECT_EQ(FT::staff_roll_end_steps(142), 3931);
  EXPECT_EQ(FT::staff_roll_row_y(0, 0), 596);
  EXPECT_EQ(FT::staff_roll_row_y(134, 3749), 66);
}

TEST(StaffRoll, ColourCodes) {
  struct Case {
    const char* code;
    int col;
  };
  for (const Case c : {Case{"0", 0}, Case{"2", 2}, Case{"4", 4}, Case{"19", 19}, Case{"20", 19}, Case{"99999999999", 19},
                       Case{"", 0}, Case{"-1", 0}, Case{"x", 0}, Case{"3a", 0}})
    EXPECT_EQ(FT::staff_roll_colour(c.code), c.col) << c.code;
}

}  // namespace
