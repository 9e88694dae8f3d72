/*
 * Tests the help screen's line codes, its scrolling arithmetic and the ten help pages in each
 * language. Codes at the start of a line set picture strips, a horizontal position, a colour and a
 * drawing mode, and help_line_parse separates them from the text. The parser is tested first on
 * hand-written lines; check_pages then uses it to sort the real rows into kinds and count them.
 * Both languages must reach the same count for each kind, although their page lengths differ.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tables/feature_tables.h"

namespace {

using FT = FeatureTables;
using Mode = FT::HelpMode;

TEST(HelpPages, LineCodes) {
  struct Case {
    const char* line;
    std::vector<int> strips;
    int x, colour;
    Mode mode;
    const char* text;
  };
  // Without codes a line starts at x 463 with colour -1. A $n$ code adds n to that: $-120$ gives
  // 343 and $33$ gives 496. A star after the colour centres the line at 479 whatever position came
  // before. Strip numbers need exactly three digits, and 059 is accepted where 060 is not. A code
  // that does not parse is left in the text from its first character on.
  const Case cases[] = {
      {"", {}, 463, -1, Mode::Left, ""},
      {" ", {}, 463, -1, Mode::Left, " "},
      {"#012 ", {12}, 463, -1, Mode::Left, " "},
      {"#001#059$-120$ text", {1, 59}, 343, -1, Mode::Left, " text"},
      {"$33$@3▼head", {}, 496, 3, Mode::Left, "▼head"},
      {"$-370$@2*centred", {}, 479, 2, Mode::Centre, "centred"},  // a centre mark ignores the position
      {"@0*■■■ 基本操作 ■■■", {}, 479, 0, Mode::Centre, "■■■ 基本操作 ■■■"},
      {"a#001@2", {}, 463, -1, Mode::Left, "a#001@2"},  // codes only before the text
      {"$10$ 100% sure", {}, 473, -1, Mode::Left, " 100% sure"},
      // Malformed codes begin the text.
      {"#060 strip too high", {}, 463, -1, Mode::Left, "#060 strip too high"},
      {"#12 short", {}, 463, -1, Mode::Left, "#12 short"},
      {"$-120 no close", {}, 463, -1, Mode::Left, "$-120 no close"},
      {"$$ empty", {}, 463, -1, Mode::Left, "$$ empty"},
      {"$-$x", {}, 463, -1, Mode::Left, "$-$x"},
      {"@x text", {}, 463, -1, Mode::Left, "@x text"},
      {"@", {}, 463, -1, Mode::Left, "@"},
      {"#", {}, 463, -1, Mode::Left, "#"},
      {"$12", {}, 463, -1, Mode::Left, "$12"},
      {"$1234567$x", {}, 463, -1, Mode::Left, "$1234567$x"},  // too many digits to be a position
      // A colour above 5 is no code: the line is plain text.
      {"@6 bright", {}, 463, -1, Mode::Left, "@6 bright"},
      {"@9 bright", {}, 463, -1, Mode::Left, "@9 bright"},
      {"@5 last", {}, 463, 5, Mode::Left, " last"},
      {"#000$10$@3 ① Tap controls (normal)", {0}, 473, 3, Mode::Left, " ① Tap controls (normal)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto l = FT::help_line_parse(c.line);
    EXPECT_EQ(l.strips, c.strips);
    EXPECT_EQ(l.x, c.x);
    EXPECT_EQ(l.colour, c.colour);
    EXPECT_EQ(l.mode, c.mode);
    EXPECT_EQ(l.text, c.text);
  }
}

TEST(HelpPages, ColourRuns) {
  // The & after the codes switches to runs. Text before the first %C mark gets colour -1, and each
  // mark starts a run in the colour of its digit, with the blanks around it kept.
  const auto l = FT::help_line_parse("$-270$&red %C2 green%C4 end");
  ASSERT_EQ(l.mode, Mode::Runs);
  ASSERT_EQ(l.runs.size(), 3u);
  EXPECT_EQ(l.runs[0].text, "red ");
  EXPECT_EQ(l.runs[0].col, -1);
  EXPECT_EQ(l.runs[1].text, " green");
  EXPECT_EQ(l.runs[1].col, 2);
  EXPECT_EQ(l.runs[2].text, " end");
  EXPECT_EQ(l.runs[2].col, 4);
  // A "%C" without its digit, and a trailing "%", stay text.
  const auto t = FT::help_runs_parse("a%Cx b%C");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "a%Cx b%C");
  EXPECT_EQ(FT::help_runs_parse("50%").back().text, "50%");
  // A mark at the very end still yields a run with its colour. The digit may be 9 here, unlike the
  // colour after @, which stops at 5.
  EXPECT_EQ(FT::help_runs_parse("%C9").back().col, 9);
}

TEST(HelpPages, Scrolling) {
  // These values fit 30 units a line with 15 lines in view: 29 * 30 - 450 = 420 and 40 * 30 - 450
  // = 750. Ten lines fit entirely, so the result is 0 and not negative.
  EXPECT_EQ(FT::help_scroll_max(29), 420);
  EXPECT_EQ(FT::help_scroll_max(40), 750);
  EXPECT_EQ(FT::help_scroll_max(10), 0);
  EXPECT_EQ(FT::help_line_y(0, 0), 94);
  EXPECT_EQ(FT::help_line_y(3, 0), 184);
  // Equals 94 + 3 * 30 - 45 = 139: scrolling by 45 moves the line up by one and a half rows.
  EXPECT_EQ(FT::help_line_y(3, 45), 94 + 30 * 2 - 15);
  // Page keys stop at an end, and wrap only when starting at it.
  EXPECT_EQ(FT::help_scroll_key(0, 210, 29), 210);
  // 300 + 210 would be 510, so the key stops at 420. Only the next press, starting from 420, wraps
  // to 0.
  EXPECT_EQ(FT::help_scroll_key(300, 210, 29), 420);
  EXPECT_EQ(FT::help_scroll_key(420, 210, 29), 0);
  EXPECT_EQ(FT::help_scroll_key(100, -210, 29), 0);
  EXPECT_EQ(FT::help_scroll_key(0, -210, 29), 420);
  // The selected language's line count drives the range.
  EXPECT_EQ(FT::help_scroll_max(static_cast<int>(FT::help[1].size())), 420);
  EXPECT_EQ(FT::help_scroll_max(static_cast<int>(FT::e_help[1].size())), 750);
}

// The page tables keep the row forms and limits the help screen relies on.
void check_pages(const std::array<std::span<const std::string_view>, 10>& pages, const std::array<int, 10>& counts,
                 const std::map<int, std::vector<size_t>>& empties, size_t longest_line) {
  // Strip numbers each section must use, given as inclusive ranges; a section may have several.
  // Section 8 gets none, so any strip on that page fails the comparison below.
  static const std::array<std::set<int>, 10> strips = [] {
    std::array<std::set<int>, 10> s;
    auto add = [&](int sec, int a, int b) {
      for (int k = a; k <= b; ++k) s[static_cast<size_t>(sec)].insert(k);
    };
    add(0, 0, 18), add(0, 20, 27), add(1, 30, 36), add(2, 44, 57), add(3, 37, 43), add(4, 16, 20), add(4, 26, 29);
    add(4, 37, 53), add(5, 38, 43), add(6, 0, 7), add(7, 9, 17), add(9, 18, 25), add(9, 30, 37);
    return s;
  }();
  const std::string sep = "@0*" + std::string(58, '-');
  int headings = 0, subs = 0, seps = 0, items = 0, down = 0, stars = 0, numbered = 0, intro = 0;
  int total = 0;
  for (size_t s = 0; s < 10; ++s) {
    SCOPED_TRACE(s);
    const auto& page = pages[s];
    // A wrong size leaves check_pages at once, before rows are read, but the calling test goes on
    // to the other language.
    ASSERT_EQ(static_cast<int>(page.size()), counts[s]);
    total += counts[s];
    EXPECT_GE(page.size(), 15u);
    EXPECT_EQ(s == 0, page[0].starts_with("@0*■■■ "));
    if (s != 0) {
      EXPECT_EQ(page[0], " ");
    }
    std::set<int> used;
    std::vector<size_t> empty;
    for (size_t i = 0; i < page.size(); ++i) {
      SCOPED_TRACE(i);
      const std::string_view line = page[i];
      if (line.empty()) {
        // Empty rows are recorded by index and skipped, because line.back() below needs at least
        // one character.
        empty.push_back(i);
        continue;
      }
      EXPECT_LE(feature_detail::utf8_count(line), longest_line);
      EXPECT_NE(line.back(), '%');
      EXPECT_EQ(line.find("%I"), std::string_view::npos);
      EXPECT_EQ(line.find("%P"), std::string_view::npos);
      const auto l = FT::help_line_parse(line);
      // Every code is well formed: the parser consumed all of them.
      EXPECT_FALSE(l.text.starts_with("#") || l.text.starts_with("$") || l.text.starts_with("@")) << line;
      EXPECT_FALSE(l.text.empty()) << line;  // a character after the last code
      EXPECT_NE(l.mode, Mode::Runs);
      for (int k : l.strips) used.insert(k);
      // The order of these branches matters. Headings, sub-headings and separators are centred
      // too, so they must be recognised before the general centre branch, which accepts nothing
      // but row 3 of page 0.
      if (line.starts_with("@0*■■■ ")) {
        ++headings;
        EXPECT_TRUE(line.ends_with(" ■■■"));
        // The length limit also tells the languages apart: 61 is passed for Japanese and 82 for
        // English.
        EXPECT_LE(feature_detail::utf8_count(l.text), longest_line == 61 ? 23u : 47u);
      } else if (line.starts_with("@2* --- ")) {
        ++subs;
        EXPECT_TRUE(line.ends_with("---"));
        EXPECT_TRUE(pages[s][i - 1].starts_with("@0*■■■ "));
      } else if (line == sep) {
        ++seps;
      } else if (l.colour == 3) {
        ++items;
        if (l.text.starts_with("▼"))
          ++down;
        else if (l.text.starts_with("★"))
          ++stars;
        else {
          // A circled digit is three bytes in UTF-8, so the first three bytes are one whole
          // character to look up among the eight allowed.
          const std::string_view first = std::string_view(l.text).substr(0, 3);
          const std::string_view circled = "①②③④⑤⑥⑦⑧";
          EXPECT_NE(circled.find(first), std::string_view::npos) << line;
          EXPECT_EQ(first.size() % 3, 0u);
          ++numbered;
        }
      } else if (l.mode == Mode::Centre) {
        ++intro;
        EXPECT_EQ(s, 0u);
        EXPECT_EQ(i, 3u);
      } else {
        EXPECT_EQ(l.colour, -1) << line;
      }
    }
    // Set equality works both ways: a strip that is no longer used fails just like one from
    // outside the ranges.
    EXPECT_EQ(used, strips[s]);
    const auto e = empties.find(static_cast<int>(s));
    EXPECT_EQ(empty, e == empties.end() ? std::vector<size_t>{} : e->second);
  }
  EXPECT_EQ(headings, 28);
  EXPECT_EQ(subs, 25);
  EXPECT_EQ(seps, 44);
  // Every item falls into one of the three kinds below: 38 + 6 + 25 = 69.
  EXPECT_EQ(items, 69);
  EXPECT_EQ(down, 38);
  EXPECT_EQ(stars, 6);
  EXPECT_EQ(numbered, 25);
  EXPECT_EQ(intro, 1);
  EXPECT_EQ(total, longest_line == 61 ? 771 : 870);
}

TEST(HelpPages, ContentKeepsTheRowForms) {
  {
    SCOPED_TRACE("ja");
    check_pages(FT::help, {54, 29, 137, 44, 108, 114, 84, 32, 36, 133}, {{7, {23}}, {9, {3, 124}}}, 61);
  }
  {
    SCOPED_TRACE("en");
    check_pages(FT::e_help, {57, 40, 153, 50, 125, 131, 96, 39, 38, 141}, {{7, {25}}, {9, {3, 132}}}, 82);
  }
  EXPECT_EQ(FT::help_head[4], "戦闘説明 １");
  EXPECT_EQ(FT::e_help_head[7], "Energy Alchemy Devices");
  EXPECT_EQ(FT::help_sheet(3), 4);
  EXPECT_EQ(FT::help_sheet(4), 12);
  EXPECT_EQ(FT::help_sheet(9), 13);
  // English section 2 stretches one picture over two rows with the same strip.
  int repeats = 0;
  for (size_t i = 1; i < FT::e_help[2].size(); ++i) {
    const auto a = FT::help_line_parse(FT::e_help[2][i - 1]), b = FT::help_line_parse(FT::e_help[2][i]);
    // Rows without strips are left out, since two plain text rows would otherwise compare equal
    // and count as a repeat.
    if (!a.strips.empty() && a.strips == b.strips) ++repeats;
  }
  EXPECT_EQ(repeats, 1);
}

}  // namespace
