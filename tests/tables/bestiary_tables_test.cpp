// Bestiary orders, headings, numbers, preview cameras and habitat names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "platform/font.h"
#include "tables/tables.h"

namespace {

using T = Tables;

// Lowers byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values other than EOF, which UTF-8 bytes become where char is signed.
std::string lower(std::string_view s) {
  std::string o(s);
  for (auto& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return o;
}

TEST(BestiaryTablesTest, OrdersAndNumbers) {
  // Each order mixes monsters and headings in one list: 187 + 9 = 196 entries in Japanese, 187 +
  // 22 = 209 in English.
  static_assert(T::mon_zukan_narabi_tbl.size() == 196 && T::e_mon_zukan_narabi_tbl.size() == 209);
  static_assert(T::zukan_kasira_str.size() == 12 && T::e_zukan_kasira_str.size() == 28);
  for (bool ja : {true, false}) {
    std::set<int> seen;
    int headings = 0;
    for (int16_t e : T::zukan_order(ja)) {
      // Negative entries are headings, numbered from -3 downwards; entries from 0 up are monster
      // numbers.
      if (e < 0) {
        EXPECT_LE(e, -3);
        ++headings;
        EXPECT_FALSE(T::zukan_heading(e, ja).empty());
      } else {
        // insert reports false for a monster already seen, so a duplicate fails here and not just
        // in the total.
        EXPECT_TRUE(seen.insert(e).second) << e;
        EXPECT_LE(e, 241);
        EXPECT_FALSE(T::monster_name(e, ja).empty());
      }
    }
    EXPECT_EQ(seen.size(), 187u);
    EXPECT_EQ(headings, ja ? 9 : 22);
    EXPECT_EQ(T::zukan_monster_count(ja), 187);
  }
  EXPECT_EQ(T::zukan_no_get2(0, true), 51);
  EXPECT_EQ(T::zukan_no_get2(0, false), 69);
  // Numbers start at 1 and skip headings: monster 27 opens the English order and is tenth in the
  // Japanese one.
  EXPECT_EQ(T::zukan_no_get2(27, true), 10);
  EXPECT_EQ(T::zukan_no_get2(27, false), 1);
  int same = 0;
  // The listing check matters: an unlisted monster gets a number past the end, and would count as
  // a match if both orders gave it the same one.
  for (int m = 0; m < 242; ++m)
    if (T::mon_zukan_narabi_tbl_chk(m, true) && T::zukan_no_get2(m, true) == T::zukan_no_get2(m, false)) ++same;
  EXPECT_EQ(same, 2);
  EXPECT_EQ(T::zukan_no_get2(30, true), 185);
  EXPECT_EQ(T::zukan_no_get2(146, false), 186);
  EXPECT_EQ(T::zukan_no_get2(16, true), 188) << "an unlisted monster comes after all";
  EXPECT_EQ(T::mon_zukan_narabi_tbl_chk(226, true), 1);
  EXPECT_EQ(T::mon_zukan_narabi_tbl_chk(228, false), 0);
  // The accepted entries fit an index of -2 - e: -3 reads slot 1, -29 the last of 28 English slots
  // and -13 the last of 12 Japanese ones.
  EXPECT_EQ(T::zukan_heading(-3, false), "A");
  EXPECT_EQ(T::zukan_heading(-2, false), "");
  EXPECT_EQ(T::zukan_heading(-13, true), "追加ダンジョン");
  EXPECT_EQ(T::zukan_heading(-29, false), "Extra dungeon");
}

// The English order is alphabetical under one heading per initial letter
// (monster 150 closes "V"); the Japanese one groups by kana row.
TEST(BestiaryTablesTest, OrdersFollowTheNames) {
  std::string_view heading;
  std::string prev;
  for (int16_t e : T::e_mon_zukan_narabi_tbl) {
    if (e < 0) {
      heading = T::zukan_heading(e, false);
      // Alphabetical order restarts under each heading; the empty string sorts before any name, so
      // the first one passes.
      prev.clear();
      continue;
    }
    const auto name = T::monster_name(e, false);
    // This monster is excused from the initial and order checks, and prev keeps the name before
    // it.
    if (e == 150) {
      EXPECT_EQ(heading, "V");
      continue;
    }
    EXPECT_EQ(name.substr(0, 1), heading) << name;
    // Compared in lower case so that capitals inside a name do not affect the order; being strict,
    // it also fails on two equal names.
    EXPECT_LT(prev, lower(name)) << name;
    prev = lower(name);
  }
  // First kana of each Japanese name by row (voiced marks belong to their row).
  const std::u32string rows[] = {U"アイウエオァィゥェォヴ", U"カキクケコガギグゲゴ", U"サシスセソザジズゼゾ",
                                 U"タチツテトダヂヅデド", U"ナニヌネノ", U"ハヒフヘホバビブベボパピプペポ",
                                 U"マミムメモ", U"ヤユヨ", U"ラリルレロ", U"ワヲン"};
  const std::u32string heads[] = {U"あ", U"か", U"さ", U"た", U"な", U"は", U"ま", U"や", U"ら", U"わ"};
  // Decodes just the first code point; comparing bytes would not work, as a kana takes three of
  // them in UTF-8.
  auto first = [](std::string_view s) {
    size_t p = 0;
    return plat::utf8_next(s, p);
  };
  // No row is known until a heading matches, and the ASSERT_GE below stops the test before -1
  // could index rows. A heading that starts with none of the ten kana leaves the row unchanged.
  int row = -1;
  for (int16_t e : T::mon_zukan_narabi_tbl) {
    if (e < 0) {
      const auto h = T::zukan_heading(e, true);
      for (int r = 0; r < 10; ++r)
        if (first(h) == heads[r][0]) row = r;
      continue;
    }
    char32_t c = first(T::monster_name(e, true));
    if (c == U'番') c = U'バ';  // the one name that starts with a kanji (read "ban")
    ASSERT_GE(row, 0);
    EXPECT_NE(rows[row].find(c), std::u32string::npos) << T::monster_name(e, true);
  }
}

TEST(BestiaryTablesTest, CamerasAndHabitats) {
  EXPECT_FLOAT_EQ(T::zukan_cam_tbl[0][0], -2.8f);
  EXPECT_FLOAT_EQ(T::zukan_cam_tbl[1][0], 2.95f);
  EXPECT_FLOAT_EQ(T::zukan_mon_cam_tbl[0][0], -2.05f);
  EXPECT_FLOAT_EQ(T::zukan_mon_cam_tbl[13][1], 0.65f);
  EXPECT_FLOAT_EQ(T::zukan_mon_cam_tbl[36][0], -1.75f);
  EXPECT_FLOAT_EQ(T::zukan_mon_cam_tbl[40][0], -1.9000001f);
  for (const auto& r : T::seisoku_point_tbl) EXPECT_EQ(r[2], 0);
  const std::pair<int, std::pair<std::string_view, std::string_view>> fixed[] = {
      {0, {"フィールド", "Field"}},   {4, {"エルナ島（草原）", "Elna Island (Meadows)"}},   {36, {"拠点の島（市街地）", "Base Island (Town)"}},       {37, {"ギルド", "The Guild"}},
      {38, {"自宅", "Home"}},         {39, {"酒場", "Tavern"}},           {40, {"装備屋", "Equipment shop"}},
      {52, {"－－－－－－－－－", "---------"}}, {53, {"はじめから", "From the beginning"}}};
  for (const auto& [m, n] : fixed) {
    EXPECT_EQ(T::seisoku_name(m, true), n.first);
    EXPECT_EQ(T::seisoku_name(m, false), n.second);
  }
  // Different map numbers can share one name: 35 repeats 32, and 47 to 51 repeat 25 to 29.
  for (auto [a, b] : {std::pair{35, 32}, {47, 25}, {48, 26}, {49, 27}, {50, 28}, {51, 29}})
    for (bool ja : {true, false}) EXPECT_EQ(T::seisoku_name(a, ja), T::seisoku_name(b, ja));
  size_t longest = 0;
  int abbreviated = 0;
  for (int m = 1; m < 52; ++m) {
    // These five are checked by exact text above; names such as "Home" and "Tavern" lack the
    // bracketed part required here.
    if (m >= 36 && m <= 40) continue;
    const auto e = T::seisoku_name(m, false);
    EXPECT_TRUE(e.find(" Island (") != std::string_view::npos || e.find(" Is. (") != std::string_view::npos ||
                e.find(" Domain (") != std::string_view::npos)
        << e;
    abbreviated += e.find(" Is. (") != std::string_view::npos;
    // size counts bytes, which equals characters only while the English names stay plain ASCII.
    longest = std::max(longest, e.size());
  }
  EXPECT_EQ(longest, 32u);
  EXPECT_EQ(abbreviated, 2);
  EXPECT_EQ(T::seisoku_name(54, true), "");
  // Every home map is a place with a proper name.
  for (int m = 0; m < 401; ++m) {
    // Column 5 holds the home map. A negative value means there is none and is skipped; 36 to 40,
    // the town and its buildings, are refused.
    const int home = T::monster_dat(m, 5);
    if (home >= 0) { EXPECT_FALSE(home >= 36 && home <= 40) << m; }
  }
}

}  // namespace
