/*
 * Checks the place names, character names and quest texts compiled into WorldTables, in Japanese
 * and English. Size, blank and length rules come first, then fixed samples and links between
 * tables, since several tables must agree entry by entry. The hero names are also passed through
 * the name-input conversion of FeatureTables, and a started TestGame shows where the default names
 * are copied and which of them a new game restores. The quest tests derive the expected row count,
 * length limit and markup from the quest number alone, so moving a quest to another number changes
 * which rules apply to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/core.h"
#include "game/flow.h"
#include "support/test_game.h"
#include "tables/feature_tables.h"
#include "tables/world_tables.h"

namespace {
using W = WorldTables;

// Limits are in UTF-8 characters, not bytes: "フィールド" counts as 5 although it takes 15 bytes.
size_t chars(std::string_view s) { return feature_detail::utf8_count(s); }

// The limits are inclusive. The size assertion comes first because the loop indexes both tables by
// the length of ja; when it fails it leaves only this helper, and the calling test goes on with
// its next table.
template <typename T>
void expect_text_range(const T& ja, const T& en, size_t first_empty, size_t max_ja, size_t max_en) {
  ASSERT_EQ(ja.size(), en.size());
  for (size_t i = 0; i < ja.size(); ++i) {
    SCOPED_TRACE(i);
    // Comparing two truth values checks both directions: a blank entry before first_empty fails,
    // and so does a text at or after it. With first_empty 54, entry 53 must have text and entry
    // 54, if there is one, must be blank.
    EXPECT_EQ(ja[i].empty(), i >= first_empty);
    EXPECT_EQ(en[i].empty(), i >= first_empty);
    EXPECT_LE(chars(ja[i]), max_ja) << ja[i];
    EXPECT_LE(chars(en[i]), max_en) << en[i];
    for (std::string_view s : {ja[i], en[i]}) {
      EXPECT_EQ(s.find('\n'), std::string_view::npos);
      EXPECT_EQ(s.find('%'), std::string_view::npos);
    }
  }
}

TEST(NamesContent, CountsAndLengths) {
  expect_text_range(W::map_str, W::e_map_str, 54, 11, 32);
  expect_text_range(W::quest_map_str, W::e_quest_map_str, 54, 11, 19);
  expect_text_range(W::mini_map_str2, W::e_mini_map_str2, 54, 10, 31);
  expect_text_range(W::mini_map_str, W::e_mini_map_str, 33, 6, 18);
  expect_text_range(W::chr_name_tbl, W::e_chr_name_tbl, 87, 10, 27);
}

TEST(NamesContent, GivenEntriesAndEqualities) {
  EXPECT_EQ(W::map_str[0], "フィールド");
  EXPECT_EQ(W::e_map_str[0], "Field");
  EXPECT_EQ(W::quest_map_str[1], "拠点の島");
  EXPECT_EQ(W::e_quest_map_str[1], "Base Is.");
  EXPECT_EQ(W::e_map_str[1], "Base Island");
  EXPECT_EQ(W::mini_map_str2[0], W::mini_map_str2[1]);
  // From 36 on the three Japanese tables carry the same text, so a change to one of these entries
  // has to be made in all three.
  for (int n = 36; n <= 53; ++n) {
    EXPECT_EQ(W::map_str[n], W::quest_map_str[n]) << n;
    EXPECT_EQ(W::map_str[n], W::mini_map_str2[n]) << n;
  }
  EXPECT_EQ(W::map_str[36], "拠点の島 市街地");  // the base town's streets, the town face's place
  EXPECT_EQ(W::e_map_str[36], "Base Island (town)");
  EXPECT_EQ(W::e_map_str[40], "Equipment shop");
  EXPECT_EQ(W::map_str[52], "－－－－－－－－－");
  EXPECT_EQ(W::e_map_str[52], "---------");
  EXPECT_EQ(W::map_str[53], "はじめから");
  EXPECT_EQ(W::e_map_str[53], "From the beginning");
  EXPECT_EQ(W::map_str[3], W::map_str[4]);
  EXPECT_EQ(W::e_map_str[3], W::e_map_str[4]);
  // Entries 47-51 repeat 25-29 in the same order, for example 49 equals 27. Renaming a place in
  // one group means renaming it in the other.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(W::map_str[47 + k], W::map_str[25 + k]);
    EXPECT_EQ(W::e_quest_map_str[47 + k], W::e_quest_map_str[25 + k]);
  }
  EXPECT_EQ(W::mini_map_str[0], "街");
  EXPECT_EQ(W::mini_map_str[1], "街");
  EXPECT_EQ(W::e_mini_map_str[1], "Town");
  // The world-map label of numbers 2-29 is the island part of the full name.
  for (int n = 2; n <= 29; ++n) {
    // The part before the first space must be the short label. A name without a space is compared
    // whole, because find then gives npos and substr runs to the end.
    const std::string_view full = W::map_str[n];
    EXPECT_EQ(full.substr(0, full.find(' ')), W::mini_map_str[n]) << n;
    // English names are not cut at a space, since the island part may itself contain one. The
    // label's own length decides how much of the full name is compared.
    EXPECT_EQ(W::e_map_str[n].substr(0, W::e_mini_map_str[n].size()), W::e_mini_map_str[n]) << n;
  }
  EXPECT_EQ(W::chr_name_tbl[34], "？？？");
  EXPECT_EQ(W::e_chr_name_tbl[51], "???");
  // A Japanese area name: one half-width space between place and area; an
  // English one: the area in parentheses.
  for (int n : {3, 5, 7, 22, 41}) {
    // Counting bytes is enough here: in UTF-8 the space byte does not occur inside a multi-byte
    // character.
    EXPECT_EQ(std::count(W::map_str[n].begin(), W::map_str[n].end(), ' '), 1) << n;
    EXPECT_EQ(W::e_map_str[n].back(), ')') << n;
  }
}

TEST(NamesContent, HeroNamesSurviveTheNameInput) {
  for (int c = 0; c < 4; ++c)
    for (bool japan : {true, false}) {
      // Gives each combination its own number from 0 to 7; 5, for instance, is hero 2 in Japanese.
      SCOPED_TRACE(c * 2 + japan);
      const std::string name = W{}.chr_name(c, japan);
      ASSERT_FALSE(name.empty());
      // A default name has to come back unchanged from text to glyph slots to text, otherwise
      // opening and confirming the name input would alter it.
      const auto slots = FeatureTables::name_text_to_glyphs(name);
      EXPECT_EQ(FeatureTables::name_glyphs_to_text(slots), name);
      // Steps by whole UTF-8 sequences, so each lookup gets one complete character; stepping by
      // bytes would split the Japanese ones. A negative index means that the character has no
      // glyph.
      for (size_t p = 0; p < name.size(); p += feature_detail::utf8_seq_len(static_cast<unsigned char>(name[p])))
        EXPECT_GE(FeatureTables::name_glyph_index(
                      name.substr(p, feature_detail::utf8_seq_len(static_cast<unsigned char>(name[p])))),
                  0);
    }
  // Numbers outside the table, on either side, give an empty text instead of an out-of-range read.
  EXPECT_EQ(W{}.chr_name(139, true), "");
  EXPECT_EQ(W{}.chr_name(-1, false), "");
  EXPECT_EQ(W{}.chr_name(6, false), std::string(W::e_chr_name_tbl[6]));
}

TEST(NamesContent, StartUpAndNewGameTakeTheDefaultNames) {
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    TestGame t(lang);
    t.start();
    GameLib& gl = t.gl();
    const bool japan = t.g().japan;
    const auto& names = japan ? W::chr_name_tbl : W::e_chr_name_tbl;
    for (int c = 0; c < 7; ++c) EXPECT_EQ(gl.ply_name_tbl[c], std::string(names[c])) << c;
    // Both slots are changed before the reset so that its reach shows: game_data_init puts the
    // default back in slot 0 and leaves slot 5 as it was.
    gl.ply_name_tbl[0] = "Zed";
    gl.ply_name_tbl[5] = "kept";
    t.g().flow.game_data_init(gl);
    EXPECT_EQ(gl.ply_name_tbl[0], std::string(names[0]));
    EXPECT_EQ(gl.ply_name_tbl[5], "kept");
  }
}

// Japanese texts are full-width apart from the markup ("%P" + digit, "{0}",
// "{1}"), a single blank title and the half-width space of place names.
bool japanese_form(std::string_view s) {
  if (s == " ") return true;
  // Works on bytes: those from 0x80 up belong to multi-byte characters and pass, while an ASCII
  // byte outside the markup fails the text. An empty string passes, which the blank rows of some
  // quests rely on.
  for (size_t p = 0; p < s.size(); ++p) {
    const unsigned char ch = static_cast<unsigned char>(s[p]);
    if (ch >= 0x80) continue;
    if (ch == '%' && p + 2 < s.size() + 1 && s[p + 1] == 'P') {
      p += 2;
      continue;
    }
    // The closing brace must stand exactly two bytes on, so only one byte fits between the braces.
    // The skip lands on that brace and the loop's own step moves past it.
    if (ch == '{' && p + 2 < s.size() && s[p + 2] == '}') {
      p += 2;
      continue;
    }
    return false;
  }
  return true;
}

TEST(QuestTextContent, ShapesMarkupAndLengths) {
  for (int q = 0; q < 179; ++q) {
    EXPECT_TRUE(japanese_form(W::quest_name_tbl[q])) << q;
    const auto rows = W::quest_setumei(q, true);
    for (size_t k = 0; k < rows.size(); ++k) {
      // Row 4 of quests 0-29 may hold a place name with a half-width space, which japanese_form
      // would reject, so it is looked up in the name tables instead.
      if (q < 30 && k == 4) {
        // The location is a place name, or the island alone where that is too long.
        const bool place = std::find(W::map_str.begin(), W::map_str.end(), rows[k]) != W::map_str.end() ||
                           std::find(W::mini_map_str.begin(), W::mini_map_str.end(), rows[k]) != W::mini_map_str.end();
        EXPECT_TRUE(place) << q << " " << rows[k];
        continue;
      }
      EXPECT_TRUE(japanese_form(rows[k])) << q << " " << rows[k];
    }
  }
  for (int n = 0; n < 54; ++n)
    for (std::string_view s : {W::map_str[n], W::quest_map_str[n], W::mini_map_str2[n]}) {
      // Only the first space is taken out before the check, so a second one in the same name still
      // fails.
      const size_t sp = s.find(' ');
      const std::string joined =
          sp == std::string_view::npos ? std::string(s) : std::string(s.substr(0, sp)) + std::string(s.substr(sp + 1));
      EXPECT_TRUE(japanese_form(joined)) << s;
    }
  for (bool japan : {true, false}) {
    SCOPED_TRACE(japan);
    const auto& names = japan ? W::quest_name_tbl : W::e_quest_name_tbl;
    const size_t title_max = japan ? 15 : 62, line_max = japan ? 25 : 83, req_max = japan ? 9 : 29,
                 loc_max = japan ? 8 : 21;
    for (int q = 0; q < 179; ++q) {
      SCOPED_TRACE(q);
      // A blank title is one space, not an empty string; the comparison also fails if any other
      // quest has such a title.
      const bool blank = (q >= 30 && q <= 38) || q == 178;
      EXPECT_EQ(names[q] == " ", blank);
      EXPECT_LE(chars(names[q]), title_max);
      EXPECT_FALSE(W::quest_mini_setumei(q, japan).empty());
      if (q == 178) {
        EXPECT_TRUE(W::quest_setumei(q, japan).empty());
        continue;
      }
      const auto rows = W::quest_setumei(q, japan);
      // Quests 0-29 and those from 153 on have 8 rows, the ones between have 3, except 115 with 4.
      // Quest 178 has none and was skipped above. The assertion protects the fixed row indexes
      // used below.
      const size_t want = q < 30 ? 8 : q < 39 ? 3 : q == 115 ? 4 : q < 153 ? 3 : 8;
      ASSERT_EQ(rows.size(), want);
      for (size_t k = 0; k < rows.size(); ++k) {
        const bool hunt = q >= 154;
        // The first matching case wins: row 3 of quests 0-29 and of hunts has the short limit,
        // then the location row, then rows 5-7 with a loose 99; what is left is a normal text
        // line.
        const size_t lim = (q < 30 || hunt) && k == 3 ? req_max
                           : q < 30 && k == 4         ? loc_max
                           : q < 30 && k >= 5         ? 99
                                                      : line_max;
        EXPECT_LE(chars(rows[k]), lim) << k << " " << rows[k];
        const bool format = rows[k].find('{') != std::string_view::npos;
        // Braces are required in the first two rows of a hunt and forbidden in all other rows, so
        // a missing placeholder fails as well as a stray one.
        EXPECT_EQ(format, hunt && k < 2) << k;
        if (q >= 30 && q < 39) {
          EXPECT_TRUE(rows[k].empty());
        }
      }
      if (q < 30) {
        EXPECT_FALSE(rows[3].empty());
      }
      if (q == 115) {
        EXPECT_TRUE(rows[3].empty());
      }
      if (q == 153) {
        for (size_t k = 2; k < 8; ++k) EXPECT_TRUE(rows[k].empty());
      }
      if (q >= 154) {
        EXPECT_NE(rows[0].find("{0}"), std::string_view::npos);
        EXPECT_NE(rows[0].find("{1}"), std::string_view::npos);
        EXPECT_NE(rows[1].find("{0}"), std::string_view::npos);
        for (size_t k = 4; k < 8; ++k) EXPECT_TRUE(rows[k].empty());
      }
      // "%" appears only as a hero code %P0..%P3.
      for (std::string_view s : rows)
        for (size_t p = s.find('%'); p != std::string_view::npos; p = s.find('%', p + 1)) {
          ASSERT_LT(p + 2, s.size() + 1);
          EXPECT_EQ(s[p + 1], 'P');
          EXPECT_TRUE(s[p + 2] >= '0' && s[p + 2] <= '3');
        }
    }
  }
  EXPECT_EQ(W::quest_name_tbl[148], "ギルドへ帰還");
  EXPECT_EQ(W::e_quest_name_tbl[148], "Return To The Guild");
  EXPECT_EQ(W::quest_name_tbl[154], "新米ハンターのために");
  EXPECT_EQ(W::e_quest_name_tbl[154], "For New Hunters");
  EXPECT_EQ(W::quest_setumei_tbl[152][0], "ギルドに戻り、新しい依頼を受ける。");
  EXPECT_EQ(W::e_quest_setumei_tbl[152][0], "Return to the Guild, and take on a new request.");
  EXPECT_EQ(W::quest_setumei_tbl[154][2], "新米ハンターの実施訓練の邪魔なんでね。");
  EXPECT_EQ(W::e_quest_setumei_tbl[154][0], "Location: around {0}, target: {1}.");
  EXPECT_EQ(W::e_quest_setumei_tbl[154][3], "Hunter Training School");
  EXPECT_EQ(W::e_quest_setumei_tbl[27][1], "left there by hunters.");
  EXPECT_EQ(W::e_quest_setumei_tbl[27][3], "Island Clean-Up Club");
  EXPECT_EQ(W::e_quest_setumei_tbl[27][5], "Special Capture Net");
  EXPECT_EQ(W::e_quest_setumei_tbl[27][7], "Restore Potion (L)");
  EXPECT_EQ(W::e_quest_setumei_tbl[1][3], "%P1");
  // Kind labels.
  struct Case {
    int q;
    std::string_view ja, en;
  };
  for (const Case c : {Case{0, "探索クエスト", "Search quest"}, Case{29, "討伐クエスト", "Suppression quest"},
                       Case{23, "捜索クエスト", "Investigation quest"}, Case{178, "捕獲クエスト", "Capture quest"},
                       Case{7, "回収クエスト", "Collection quest"}, Case{22, "錬成クエスト", "Crafting quest"},
                       Case{153, "クエストの詳細", "Quest details"}, Case{165, "討伐クエスト", "Suppression quest"}}) {
    EXPECT_EQ(W::quest_mini_setumei(c.q, true), c.ja) << c.q;
    EXPECT_EQ(W::quest_mini_setumei(c.q, false), c.en) << c.q;
  }
}

}  // namespace
