#include <gtest/gtest.h>

#include "tables/feature_tables.h"

namespace {

using FT = FeatureTables;

TEST(NameInputTables, GlyphRangesAndSpots) {
  struct Case {
    int idx;
    const char* glyph;
  };
  for (const Case c : {Case{0, "A"},    Case{25, "Z"},   Case{26, "a"},   Case{51, "z"},   Case{52, "1"},
                       Case{61, "0"},   Case{62, "*"},   Case{66, "="},   Case{67, "あ"},  Case{110, "わ"},
                       Case{111, "を"}, Case{112, "ん"}, Case{147, "ー"}, Case{148, "ア"}, Case{228, "ヴ"},
                       Case{229, "Κ"},  Case{240, "Ω"},  Case{241, "α"},  Case{261, "ω"},  Case{306, "目"},
                       Case{307, "目"}, Case{310, "０"}, Case{319, "９"}, Case{320, "一"}, Case{321, "二"}}) {
    SCOPED_TRACE(c.idx);
    EXPECT_EQ(FT::name_str_tbl[static_cast<size_t>(c.idx)], c.glyph);
  }
  // Every glyph is one character, and only 306/307 repeat.
  for (int i = 0; i < FT::kNameGlyphs; ++i) {
    EXPECT_EQ(feature_detail::utf8_count(FT::name_str_tbl[static_cast<size_t>(i)]), 1u) << i;
    const int first = FT::name_glyph_index(FT::name_str_tbl[static_cast<size_t>(i)]);
    EXPECT_EQ(first, i == 307 ? 306 : i) << i;
  }
  EXPECT_EQ(FT::name_glyph_index("€"), -1);
}

TEST(NameInputTables, TextGlyphRoundTrip) {
  struct Case {
    const char* text;
    std::array<int16_t, 10> slots;
  };
  const Case cases[] = {
      {"Ab1=", {0, 27, 52, 66, -1, -1, -1, -1, -1, -1}},
      {"あイ", {67, -1, 149, -1, -1, -1, -1, -1, -1, -1}},
      // a wide glyph in the last place (slots 8 and 9)
      {"ABCDEFGHΩ", {0, 1, 2, 3, 4, 5, 6, 7, 240, -1}},
      {"竜剣光影風", {262, -1, 263, -1, 264, -1, 265, -1, 266, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FT::name_text_to_glyphs(c.text), c.slots);
    EXPECT_EQ(FT::name_glyphs_to_text(c.slots), c.text);
  }
  // Characters without a glyph are dropped; a wide glyph that does not fit ends the name.
  EXPECT_EQ(FT::name_glyphs_to_text(FT::name_text_to_glyphs("A B!C")), "ABC");
  EXPECT_EQ(FT::name_glyphs_to_text(FT::name_text_to_glyphs("ABCDEFGHIあZ")), "ABCDEFGHI");
  // The second of the twin kanji is stored as the first.
  EXPECT_EQ(FT::name_text_to_glyphs("目")[0], 306);
  // An empty slot in the middle is skipped; out-of-table numbers are not drawn.
  const std::array<int16_t, 10> gap{0, -1, 1, 500, -7, 2, -1, -1, -1, -1};
  EXPECT_EQ(FT::name_glyphs_to_text(gap), "ABC");
  // A truncated UTF-8 tail is dropped, not read past the end.
  EXPECT_EQ(FT::name_glyphs_to_text(FT::name_text_to_glyphs(std::string_view("A\xE3\x81", 3))), "A");
}

TEST(NameInputTables, KeypadPagesAndCaptions) {
  const auto& p = FT::name_input_btn_tbl;
  ASSERT_EQ(p.size(), 20u);
  const size_t keys[] = {12, 15, 15, 15, 15, 60};
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(p[i].size(), i < 6 ? keys[i] : 0u) << i;
    EXPECT_EQ(FT::name_input_btn_str_tbl[i].size(), p[i].size()) << i;
    for (const auto& key : p[i])
      for (int16_t gl : key) EXPECT_TRUE(gl >= 0 && gl < FT::kNameGlyphs);
  }
  // Multi-tap: ABC three times gives C, a fourth press A again.
  int gl = p[0][0][0];
  gl = FT::name_input_next_glyph(0, 0, gl);
  gl = FT::name_input_next_glyph(0, 0, gl);
  EXPECT_EQ(FT::name_str_tbl[static_cast<size_t>(gl)], "C");
  EXPECT_EQ(FT::name_input_next_glyph(0, 0, gl), 0);
  EXPECT_EQ(FT::name_input_next_glyph(6, 0, 0), -1);
  EXPECT_EQ(FT::name_input_next_glyph(0, 12, 0), -1);
  // Both kana pages end the wa key with the same long-vowel mark.
  EXPECT_EQ(p[3][9].back(), 147);
  EXPECT_EQ(p[4][9].back(), 147);
  EXPECT_EQ(p[4][0].back(), 228);
  EXPECT_EQ(p[3][0].size(), 10u);
  EXPECT_EQ(p[5].front()[0], 262);
  EXPECT_EQ(p[5].back()[0], 321);
  EXPECT_EQ(FT::name_input_btn_str_tbl[0][11], "ΧΨΩ");
  EXPECT_EQ(FT::name_input_btn_str_tbl[4][14], "パ行");
  EXPECT_EQ(FT::name_input_btn_str_tbl[5][44], "目");
}

}  // namespace
