// Skill names and descriptions: the rules the texts keep, checked over the
// content, and the Japanese lines measured with the game's own font.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "platform/font.h"
#include "render/render.h"
#include "support/test_game.h"
#include "support/text.h"
#include "tables/tables.h"

namespace {

using T = Tables;

// Half-width cells: ASCII counts one, everything else (the ideographic
// space and the marks included) two.
int cells(std::string_view s) {
  int n = 0;
  // Works on code points, not bytes: a letter followed by an ideographic space is 1 + 2 = 3 cells.
  // Half-width katakana lie above 0x80 and so count two as well.
  for (char32_t c : code_points(s)) n += c < 0x80 ? 1 : 2;
  return n;
}
std::string fmt(const char* f, int v) {
  // The format must take exactly one int. Output longer than 63 bytes would be cut, which the
  // short labels used here stay well below.
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}
std::string fw_spaces(int n) {
  std::string s;
  // U+3000 takes three bytes in UTF-8, so n spaces make a string of 3 * n bytes; byte offsets into
  // the Japanese lines depend on this.
  for (int i = 0; i < n; ++i) s += "\u3000";
  return s;
}
bool in(std::initializer_list<int> l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }

const std::set<int> kSpare{97, 102, 113, 118, 129, 134, 145, 150};

TEST(SkillTextsTest, Names) {
  static_assert(T::skill_name_tbl.size() == 259 && T::e_skill_name_tbl.size() == 259);
  // Descriptions exist for the 151 grouped skills only, two lines each: 2 * 151 = 302. Names cover
  // all 259 records.
  static_assert(T::skill_setumei_tbl.size() == 302 && T::e_skill_setumei_tbl.size() == 302);
  for (int s = 0; s < 259; ++s) {
    SCOPED_TRACE(s);
    const auto ja = T::skill_name_tbl[s], en = T::e_skill_name_tbl[s];
    ASSERT_FALSE(ja.empty());
    ASSERT_FALSE(en.empty());
    const auto j = code_points(ja);
    // Japanese limits are in code points. The English limit is in bytes, which equals characters
    // because the check below admits only ASCII.
    const size_t jmax = s < 87 ? 9 : s < 151 ? 10 : 12;
    EXPECT_LE(j.size(), jmax);
    EXPECT_LE(en.size(), s < 87 ? 14u : 21u);
    for (size_t i = 0; i < j.size(); ++i) {
      // Skills 198-202 end in an ASCII digit from 1 to 5, the one exception to the full-width
      // rule: skill 200 must end in '1' + 2 = '3'.
      const bool digit_end = s >= 198 && s <= 202 && i + 1 == j.size();
      if (digit_end) EXPECT_EQ(j[i], static_cast<char32_t>('1' + (s - 198)));
      else EXPECT_GE(j[i], 0x80u) << "half-width character in a Japanese name";
    }
    // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
    for (char c : en) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::string_view(" !'():?-").find(c) != std::string_view::npos) << en;
    for (auto name : {ja, en}) {
      EXPECT_EQ(name.find('%'), std::string_view::npos);
      EXPECT_EQ(name.find('&'), std::string_view::npos);
      EXPECT_EQ(name.find('\n'), std::string_view::npos);
    }
  }
  for (int s : kSpare) {
    EXPECT_EQ(T::skill_name_tbl[s], "予備");
    EXPECT_EQ(T::e_skill_name_tbl[s], "Spare");
  }
  for (int s : {69, 70}) {
    EXPECT_EQ(T::skill_name_tbl[s], "土予備");
    EXPECT_EQ(T::e_skill_name_tbl[s], "Earth spare");
  }
  // Each key is a later record that must share both names with the skill it maps to, so renaming
  // skill 21 means renaming 223 too.
  const std::map<int, int> copies{{223, 21}, {224, 24}, {225, 25}, {226, 38}, {229, 53}, {232, 76}, {233, 77}, {234, 80},
                                  {241, 119}, {242, 122}, {243, 125}, {244, 87}, {245, 89}, {246, 90}, {247, 91},
                                  {249, 103}, {250, 104}, {251, 105}, {252, 95}, {253, 135}, {254, 136}, {255, 138}, {256, 140}};
  for (const auto& [m, p] : copies) {
    EXPECT_EQ(T::skill_name_tbl[m], T::skill_name_tbl[p]) << m;
    EXPECT_EQ(T::e_skill_name_tbl[m], T::e_skill_name_tbl[p]) << m;
  }
  EXPECT_EQ(T::skill_name_tbl[205], T::skill_name_tbl[206]);
  EXPECT_EQ(T::e_skill_name_tbl[205], T::e_skill_name_tbl[206]);
  // Idle actions follow the monster's name in the log.
  for (int s : {207, 240, 248}) {
    EXPECT_EQ(T::e_skill_name_tbl[s].substr(0, 2), ": ") << s;
    EXPECT_NE(T::e_skill_name_tbl[s][2], ' ');
    // One kana is three bytes, so this looks at the first character of the name.
    EXPECT_NE(T::skill_name_tbl[s].substr(0, 3), "は");
  }
  // Apart from the pairs above, the names are distinct.
  std::map<std::string_view, int> seen;
  for (int s = 0; s < 259; ++s) {
    // Only one of each permitted pair is entered: 205 and 69 stay in, 206 and 70 are skipped.
    if (copies.count(s) || kSpare.count(s) || s == 206 || s == 70) continue;
    // emplace leaves an existing entry alone, so on a repeat the message can name the earlier id.
    EXPECT_TRUE(seen.emplace(T::e_skill_name_tbl[s], s).second) << s << " repeats " << seen[T::e_skill_name_tbl[s]];
  }
  EXPECT_EQ(T::skill_name(258, true), T::skill_name_tbl[258]);
  EXPECT_EQ(T::skill_name(259, true), "");
  EXPECT_EQ(T::skill_setumei(151, 0, false), "");
  // Skill 150 is a spare and has empty texts, so an empty result covers both a spare and an id out
  // of range.
  EXPECT_EQ(T::skill_setumei(150, 1, true), "");
}

TEST(SkillTextsTest, DescriptionLayout) {
  for (int s = 0; s < 151; ++s) {
    SCOPED_TRACE(s);
    const auto& r = T::skill_data_tbl[s];
    // Lines of skill s sit at 2s and 2s + 1; skill 150 uses entries 300 and 301, the last two.
    const std::string_view j1 = T::skill_setumei_tbl[2 * s], j2 = T::skill_setumei_tbl[2 * s + 1];
    const std::string_view e1 = T::e_skill_setumei_tbl[2 * s], e2 = T::e_skill_setumei_tbl[2 * s + 1];
    if (kSpare.count(s)) {
      EXPECT_TRUE(j1.empty() && j2.empty() && e1.empty() && e2.empty());
      continue;
    }
    EXPECT_EQ(cells(j1), 66);
    EXPECT_EQ(cells(j2), 66);
    EXPECT_FALSE(e1.empty());
    EXPECT_LE(e1.size(), 80u);
    EXPECT_LE(e2.size(), 59u);
    for (auto line : {j1, j2, e1, e2}) {
      EXPECT_EQ(line.find('&'), std::string_view::npos);
      EXPECT_EQ(line.find('\n'), std::string_view::npos);
      for (size_t p = line.find('%'); p != std::string_view::npos; p = line.find('%', p + 1)) {
        // This assertion guards the read of line[p + 1] below, which would otherwise go past the
        // view. A doubled percent sign fails too, since the second one is not a permitted
        // follower.
        ASSERT_LT(p + 1, line.size()) << "a line must not end with %";
        EXPECT_TRUE(line[p + 1] == '.' || line[p + 1] == ' ' || line.substr(p + 1, 3) == "の");
      }
    }
    const int power = r[7];
    // These kinds are fixed by id and not derived from the record, so a skill that changes kind
    // must be moved between the lists by hand.
    const bool heal = s >= 42 && s <= 51;
    const bool capture = (s >= 98 && s <= 101) || (s >= 114 && s <= 117) || (s >= 130 && s <= 133) || (s >= 146 && s <= 149);
    const bool none = (s >= 10 && s <= 15) || (s >= 62 && s <= 70) || in({88, 106, 110, 120, 141}, s);
    const bool addition = (s >= 26 && s <= 31) || (s >= 81 && s <= 86) || s == 91;
    const bool note = s == 124;
    const std::string jp = fmt("威力%5d", power), ep = fmt("Power: %3d", power);
    if (heal) {
      // The parts add up to the full width: 9 cells for the maximum, 8 for the words after it, 40
      // for twenty spaces and 9 for the power make 66.
      EXPECT_EQ(j2, fmt("最大%5d", r[11]) + "まで回復" + fw_spaces(20) + jp);
      EXPECT_EQ(e2, fmt("Max restore: to %4d", r[11]) + "    " + ep);
    } else if (capture) {
      EXPECT_EQ(j2.substr(0, 19 * 3), fw_spaces(19));
      EXPECT_EQ(e2.substr(0, 3), "NTL");
    } else if (none) {
      // A skill with nothing to show still has a full line of spaces, not an empty string, so it
      // meets the 66-cell rule.
      EXPECT_EQ(j2, fw_spaces(33));
    } else if (addition) {
      EXPECT_EQ(j2.substr(0, 9), "追加：");
      EXPECT_NE(e2.find("Extra: "), std::string_view::npos);
    } else if (note) {
      EXPECT_EQ(j2.substr(0, 3), "（");
    } else {
      // Every other party skill shows its power flush right.
      EXPECT_TRUE(j2.ends_with(jp)) << j2;
      EXPECT_TRUE(e2.ends_with(ep)) << e2;
      // A skill with power 0 that is in none of the lists above fails here.
      EXPECT_GT(power, 0);
    }
  }
}

// The game lines the Japanese descriptions up with the font's own advances:
// every non-empty line is exactly as wide as 33 ideographic spaces.
class SkillTextsFontTest : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }
  TestGame t{"ja"};
};

TEST_F(SkillTextsFontTest, JapaneseLinesMeasureWithTheFont) {
  Render& r = t.g().render;
  // Stop if the font did not load, since the widths below would say nothing about the real layout.
  ASSERT_NE(r.tex_font_res[0], nullptr) << "IPA Gothic (fonts-ipafont-gothic) is expected on this machine";
  // Set before the reference width is taken, so that it and the lines are measured under the same
  // size.
  r.font_size = 31;
  const int full = r.text_width(fw_spaces(33));
  // If measuring gave 0 for everything, the comparisons below would all pass.
  ASSERT_GT(full, 0);
  for (int i = 0; i < 302; ++i) {
    const auto line = T::skill_setumei_tbl[i];
    if (line.empty()) continue;
    EXPECT_EQ(r.text_width(line), full) << "entry " << i << ": " << line;
  }
}

}  // namespace
