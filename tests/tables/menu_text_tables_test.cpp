// Menu prompts and answers, option labels, soft-key identities and answer
// pairs: the two languages keep one shape, our Japanese wording keeps the
// fixed rows and the button rule, and the readers stay inside the tables.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/text.h"
#include "tables/tables.h"

namespace {

using T = MenuTextTables;


// Covers the basic CJK block only, so kana such as る and the full-width blank U+3000 do not count
// as ideographs.
bool is_ideograph(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

TEST(MenuTextTablesTest, PromptRowsHaveOneShapeInBothLanguages) {
  for (int row = 0; row < 72; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const auto ja_q = T::menu_sel_str_tbl[static_cast<size_t>(row)];
    const auto en_q = T::e_menu_sel_str_tbl[static_cast<size_t>(row)];
    // The sizes must agree before the loop below uses one index for both languages; ASSERT ends
    // the test here rather than reading past the shorter row.
    ASSERT_EQ(ja_q.size(), en_q.size());
    ASSERT_TRUE(ja_q.empty() || ja_q.size() == 2) << "two prompt lines, or no prompt row";
    for (size_t l = 0; l < ja_q.size(); ++l) {
      EXPECT_EQ(ja_q[l].empty(), en_q[l].empty()) << "line " << l;
      // A line that takes an argument in one language must take it in the other. Only the presence
      // of the slot is compared, not its position.
      EXPECT_EQ(ja_q[l].find("{0}") != std::string_view::npos, en_q[l].find("{0}") != std::string_view::npos);
    }
    const auto ja_a = T::menu_sel_ans_str_tbl[static_cast<size_t>(row)];
    const auto en_a = T::e_menu_sel_ans_str_tbl[static_cast<size_t>(row)];
    ASSERT_EQ(ja_a.size(), en_a.size());
    ASSERT_GE(ja_a.size(), 1u);
    ASSERT_LE(ja_a.size(), 4u);
    for (size_t k = 0; k < ja_a.size(); ++k) {
      EXPECT_EQ(ja_a[k].empty(), en_a[k].empty()) << "answer " << k;
      // rfind from position 0 can match only at the start, so this is a prefix test.
      if (en_a[k].rfind("%P", 0) == 0) {
        EXPECT_EQ(ja_a[k], en_a[k]) << "party markers are the same in both";
      }
      // A two-kanji label alone in a button has a full-width blank between.
      const std::u32string cp = code_points(ja_a[k]);
      EXPECT_FALSE(cp.size() == 2 && is_ideograph(cp[0]) && is_ideograph(cp[1])) << ja_a[k];
    }
  }
}

TEST(MenuTextTablesTest, RowsWithTheirOwnShape) {
  for (bool ja : {true, false}) {
    EXPECT_TRUE(T::menu_sel_str(ja, 6, 0).empty()) << "the save and load rows have no prompt row";
    EXPECT_TRUE((ja ? T::menu_sel_str_tbl : T::e_menu_sel_str_tbl)[7].empty());
    EXPECT_EQ(T::menu_sel_ans(ja, 17).size(), 1u) << "a single Cancel";
    ASSERT_EQ(T::menu_sel_ans(ja, 52).size(), 3u);
    EXPECT_TRUE(T::menu_sel_ans(ja, 52)[2].empty()) << "the seed row ends with an empty label";
    for (int row : {68, 69}) {
      EXPECT_TRUE(T::menu_sel_str(ja, row, 0).empty());
      EXPECT_FALSE(T::menu_sel_str(ja, row, 1).empty());
    }
    // Rows without a prompt can still have answers: row 39 is listed here, and its third answer is
    // checked in the next test.
    for (int row : {25, 26, 27, 39, 40, 43, 44, 45, 47, 48, 50, 60, 61, 66, 67})
      EXPECT_TRUE(T::menu_sel_str(ja, row, 0).empty() && T::menu_sel_str(ja, row, 1).empty()) << row;
  }
}

TEST(MenuTextTablesTest, FixedJapaneseWordingIsKept) {
  struct Case {
    int row;
    int line;  // prompt line, or -1 - answer index
    std::string_view text;
  };
  const Case cases[] = {
      {4, 1, "注意：現在のプレイ状況は失われます！"},
      {16, 0, "{0}にワープしますか？"},
      {22, -4, "タイトル"},
      {23, 0, "戦　略"},
      {23, -1, "作　戦"},
      {39, -3, "１１回挑戦する"},
      {57, 0, "を装備しますか？"},
      {63, 0, "魔法釜を{0}ＭＲＰでレベルアップしますか？"},
      {71, -2, "引き受ける"},
  };
  for (const Case& c : cases) {
    // A negative line selects an answer: -4 gives -1 - (-4) = 3, the fourth label, so row 22 must
    // hold at least four answers.
    const std::string_view got = c.line >= 0 ? T::menu_sel_str(true, c.row, c.line)
                                             : T::menu_sel_ans(true, c.row)[static_cast<size_t>(-1 - c.line)];
    EXPECT_EQ(got, c.text) << c.row;
  }
  EXPECT_EQ(T::menu_sel_str(false, 57, 0), "Equip?");
}

TEST(MenuTextTablesTest, ReadersStayInsideTheTables) {
  const Tables tb{};
  // Two key numbers share one label, so a label alone does not tell which key it came from.
  EXPECT_EQ(tb.soft_key_label(9), tb.soft_key_label(3));
  EXPECT_EQ(tb.soft_key_label(3), "戻る");
  for (int n : {-1, 0, 1, 42, 1000}) EXPECT_TRUE(tb.soft_key_label(n).empty()) << n;
  // Rows run from 0 to 71, so these are the nearest numbers outside on either side.
  for (int row : {-1, 72}) {
    EXPECT_TRUE(T::menu_sel_str(true, row, 0).empty());
    EXPECT_TRUE(T::menu_sel_ans(false, row).empty());
  }
  EXPECT_TRUE(T::menu_sel_str(true, 0, 2).empty());
  EXPECT_TRUE(T::opt_dat(true, 3, 50).empty()) << "the voice volume row has a label for 0 only";
  EXPECT_TRUE(T::opt_dat(false, 30, 0).empty());
  EXPECT_TRUE(T::opt_dat(false, 4, -1).empty());
  EXPECT_EQ(T::opt_dat(false, 10, 0), "日本語");
  EXPECT_EQ(T::opt_dat(false, 10, 1), "English");
  EXPECT_EQ(T::opt_dat(true, 25, 5), "");
  EXPECT_EQ(T::opt_dat(true, 12, 4), "高速化４") << "five labels for a count of four";
  // The escape spells out the full-width blank, which is hard to tell from an ordinary space in
  // the source.
  EXPECT_EQ(T::ask(true)[1], "は\u3000い");
  EXPECT_EQ(T::esc_ask(false)[1], "Retreat");
  EXPECT_EQ(T::ask2(false)[0], "Yes");
}

}  // namespace
