/*
 * Pins down the option lists, script rules, shop greetings and character profiles in
 * FeatureTables, mostly by comparing the Japanese tables with their English twins. Option numbers
 * link several tables: a list gives the number, which then indexes the value count, the name, the
 * explanation and the save slot. Profile texts keep their name marks in the tables, and the last
 * test runs them through expand_name_marks with a stand-alone name lookup.
 */
#include "tables/feature_tables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using FT = FeatureTables;

TEST(FeatureTables, OptionLists) {
  EXPECT_EQ(FT::opt_dat_idx(0).size(), 17u);
  ASSERT_EQ(FT::opt_dat_idx(1).size(), 18u);
  EXPECT_EQ(FT::opt_dat_idx(1).back(), 29);
  EXPECT_EQ(FT::opt_dat_idx(0).back(), 27);
  // Positions the options code treats by number.
  const auto nor = FT::opt_dat_idx(0);
  EXPECT_EQ(nor[6], 11);  // difficulty
  EXPECT_EQ(nor[7], 4);   // movement key mode
  EXPECT_EQ(nor[8], 5);   // key position screen
  EXPECT_EQ(nor[13], 8);  // vibration
  // A position in the list is first turned into an option number, and only that number indexes the
  // count table.
  for (int p : {0, 1}) EXPECT_EQ(FT::opt_idx_cnt[static_cast<size_t>(nor[static_cast<size_t>(p)])], 101);
  // Every listed option has a name and an explanation in both languages; the
  // others have neither.
  std::set<int> listed(FT::opt_dat_idx_clr.begin(), FT::opt_dat_idx_clr.end());
  for (int o = 0; o < 31; ++o) {
    SCOPED_TRACE(o);
    const bool shown = listed.count(o) != 0;
    EXPECT_EQ(FT::opt_idx_str[static_cast<size_t>(o)].empty(), !shown);
    EXPECT_EQ(FT::e_opt_idx_str[static_cast<size_t>(o)].empty(), !shown);
    for (int l = 0; l < 3; ++l) {
      // Explanations lie flat, three lines to an option, so option 26 owns indices 78 to 80. Both
      // languages must leave the same lines empty, and a listed option must fill at least its
      // first line.
      const size_t i = static_cast<size_t>(o * 3 + l);
      EXPECT_EQ(FT::opt_setumei_tbl[i].empty(), FT::e_opt_setumei_tbl[i].empty());
    }
    EXPECT_EQ(FT::e_opt_setumei_tbl[static_cast<size_t>(o * 3)].empty(), !shown);
    // An action entry stores nothing.
    if (FT::opt_idx_cnt[static_cast<size_t>(o)] == 1) {
      EXPECT_EQ(FT::sys_sav_tbl[static_cast<size_t>(o)], -1);
    }
  }
  // Option 26: two lines of one blank, not empty lines.
  EXPECT_EQ(FT::opt_setumei_tbl[79], " ");
  EXPECT_EQ(FT::e_opt_setumei_tbl[80], " ");
  EXPECT_EQ(FT::opt_setumei_tbl[30], "言語設定を変更します。");
  // Index 24 is 8 * 3, the first line of option 8, which position 13 of the list above holds.
  EXPECT_EQ(FT::e_opt_setumei_tbl[24], "Set whether to use vibration. ");
  EXPECT_EQ(FT::sys_sav_tbl[10], 41);
  EXPECT_EQ(FT::icade_opt_syssave_idx[0], 101);
}

TEST(FeatureTables, ScriptRules) {
  // Two choices: only the identity and the swapped order.
  EXPECT_EQ(FT::rnd_sel_tbl[0][0], 0);
  EXPECT_EQ(FT::rnd_sel_tbl[1][0], 1);
  // Four different values with 3 at the end: the last choice stays in place, and only the first
  // three entries change between rows.
  for (const auto& row : FT::rnd_sel_tbl) {
    EXPECT_EQ(row[3], 3);
    EXPECT_EQ(std::set<int>(row.begin(), row.end()).size(), 4u);
  }
  for (int e : {13, 147, 150, 170, 200, -1}) EXPECT_FALSE(FT::flg_eve_sys_set_chk(e)) << e;
  for (int e : {0, 12, 146, 151, 169}) EXPECT_TRUE(FT::flg_eve_sys_set_chk(e)) << e;
  // The limits depend on the first argument: 40 holds the value within 0 to 100, while 43 lets 150
  // through unchanged.
  EXPECT_EQ(FT::hensu_min_max_chk(40, 150), 100);
  EXPECT_EQ(FT::hensu_min_max_chk(40, -5), 0);
  EXPECT_EQ(FT::hensu_min_max_chk(39, 55), 55);
  EXPECT_EQ(FT::hensu_min_max_chk(43, 150), 150);
  EXPECT_EQ(FT::top_msg_col_tbl[5], 0xFF0000);
}

TEST(FeatureTables, GreetingsAndProfiles) {
  for (const auto* t : {&FT::shop_sel_msg_tbl, &FT::e_shop_sel_msg_tbl})
    for (const auto& row : *t)
      for (std::string_view s : row) EXPECT_FALSE(s.empty());
  for (int r = 0; r <= 10; ++r) {
    EXPECT_EQ(FT::shop_sel_msg_tbl[static_cast<size_t>(r)][3], "どうしますか？");
    EXPECT_EQ(FT::e_shop_sel_msg_tbl[static_cast<size_t>(r)][3], "What do you wanna do?");
  }
  for (int c = 0; c < 3; ++c) EXPECT_EQ(FT::e_shop_sel_msg_tbl[10][static_cast<size_t>(c)], "What do you want to do?");
  // These cells hold one blank and not an empty string, which is why row 11 still passes the check
  // for non-empty texts above.
  for (int c = 1; c < 4; ++c) EXPECT_EQ(FT::shop_sel_msg_tbl[11][static_cast<size_t>(c)], " ");
  EXPECT_EQ(FT::e_shop_sel_msg_tbl[3][2], "If you're traveling, you need weapons, yeah?");
  EXPECT_EQ(FT::e_shop_sel_msg_tbl[5][0], "Do you want to stay?");
  // True gives column 0 here although the second argument is 1. With false, the arguments 0, 1 and
  // 7 give columns 1, 2 and 3, and column 3 is the one with the common question checked above.
  EXPECT_EQ(FT::shop_sel_msg_column(true, 1), 0);
  EXPECT_EQ(FT::shop_sel_msg_column(false, 0), 1);
  EXPECT_EQ(FT::shop_sel_msg_column(false, 1), 2);
  EXPECT_EQ(FT::shop_sel_msg_column(false, 7), 3);
  // Heights: full-width digits in Japanese, a blank and digits in English.
  for (size_t c = 0; c < 5; ++c) {
    std::string_view en = FT::e_personal_data[c][3];
    // Needed before en[0] is read, and it also leaves at least one digit for the loop, which would
    // pass without checking anything on an empty rest.
    ASSERT_GE(en.size(), 2u);
    EXPECT_EQ(en[0], ' ');
    for (char d : en.substr(1)) EXPECT_TRUE(d >= '0' && d <= '9');
    EXPECT_EQ(FT::e_personal_data[c][4][0], ' ');
    // Full-width digits take three bytes each in UTF-8, so three of them have a size() of 9; the
    // check counts characters instead.
    EXPECT_EQ(feature_detail::utf8_count(FT::personal_data[c][3]), 3u);
  }
  EXPECT_EQ(FT::e_personal_data[3][0], "Master... And cake too");
  EXPECT_EQ(FT::personal_data[4][0], "%P0の従者");
  EXPECT_EQ(FT::e_personal_data[4][2], "%P0 and the Kingdom");
}

}  // namespace

namespace {

TEST(FeatureTables, NameMarks) {
  // The return type is spelled out because the branches return different types, a string and
  // nullopt. A nullopt means there is no such name, and the mark then stays as written, as the %P9
  // case expects.
  const auto names = [](char kind, int d) -> std::optional<std::string> {
    if (kind == 'P' && d <= 3) return std::string("Hero") + std::to_string(d);
    if (kind == 'I' && d <= 4) return std::string("Slot") + std::to_string(d);
    return std::nullopt;
  };
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case c : {Case{"%P0's attendant", "Hero0's attendant"}, Case{"%P0様と王国", "Hero0様と王国"},
                       Case{"%I2 and %P3", "Slot2 and Hero3"}, Case{"100% sure", "100% sure"}, Case{"50%", "50%"},
                       Case{"end %P", "end %P"}, Case{"%Px", "%Px"}, Case{"%P9", "%P9"}, Case{"%", "%"}, Case{"", ""}})
    EXPECT_EQ(FeatureTables::expand_name_marks(c.in, names), c.out) << c.in;
  // Every profile text expands without leaving a mark behind.
  for (const auto* t : {&FeatureTables::personal_data, &FeatureTables::e_personal_data})
    for (const auto& row : *t)
      for (std::string_view s : row)
        EXPECT_EQ(FeatureTables::expand_name_marks(s, names).find("%P"), std::string::npos);
}

}  // namespace
