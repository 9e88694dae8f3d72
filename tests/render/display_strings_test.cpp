// Numbers and strings for display: digit strings, numbers drawn digit by
// digit, the party-name codes and the play-time box.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/core.h"
#include "render/render.h"
#include "render/text_probe.h"
#include "support/test_game.h"
#include "text_fixture.h"

namespace {

class DisplayStringsTest : public TextFixture {
 protected:
  // Characters and pens of the glyphs drawn in colour col.
  std::vector<std::pair<std::string, float>> drawn_in(plat::Color col) {
    // Keeps the queue order and the pen x. Choosing by colour separates a text from its shadow,
    // which is queued as glyphs of another colour.
    std::vector<std::pair<std::string, float>> out;
    for (const auto& d : queued_glyphs(r()))
      if (d.col == col) out.emplace_back(d.ch, d.x);
    return out;
  }
  using Drawn = std::vector<std::pair<std::string, float>>;
  const plat::Color white{1, 1, 1, 1};
};

TEST_F(DisplayStringsTest, LargeNumberStrings) {
  struct Case {
    bool japan;
    int64_t data;
    int zketa;
    // The digit count is a minimum: 1234 with 2 keeps its four digits. The sign is not counted, so
    // -5 with 2 gives a sign and two digits. The smallest int64_t has no positive counterpart, so
    // plain negation would overflow on it.
    std::string text;
  } cases[] = {
      {true, 7, 3, "００７"},
      {false, -45, 0, "-45"},
      {true, 0, 0, "０"},
      {false, 0, 3, "000"},
      {true, -5, 2, "－０５"},
      {true, 1234, 2, "１２３４"},
      {false, 12, -3, "12"},  // a negative digit count counts as none
      {false, std::numeric_limits<int64_t>::min(), 0, "-9223372036854775808"},
  };
  for (const Case& k : cases) {
    t.g().japan = k.japan;
    EXPECT_EQ(r().get_str_large_num(t.gl(), k.data, k.zketa), k.text) << k.data << " " << k.zketa;
  }
}

TEST_F(DisplayStringsTest, NumbersDrawnDigitByDigitLeftwards) {
  struct Case {
    bool japan;
    int64_t data;
    int zketa, mode, type, ofs;
    // Glyphs are expected in drawing order, last digit first, each pen one step further left. Mode
    // 1 takes full-width digits, but only with japan set. Type 0 puts the last digit at x; type 1
    // centres the number, halving the total width in whole numbers: 57 / 2 is 28, so the last
    // digit goes to 300 + 28 - 19 = 309.
    Drawn drawn;
  } cases[] = {
      {true, 105, 0, 0, 0, 19, {{"5", 300}, {"0", 281}, {"1", 262}}},
      {true, -105, 0, 1, 0, 19, {{"５", 300}, {"０", 281}, {"１", 262}, {"－", 243}}},
      {true, -7, 0, 0, 0, 19, {{"7", 300}, {"-", 281}}},  // ASCII digits take the ASCII sign
      {false, -7, 0, 1, 0, 19, {{"7", 300}, {"-", 281}}},
      {true, 5, 3, 0, 0, 19, {{"5", 300}, {"0", 281}, {"0", 262}}},
      {true, 105, 0, 0, 0, -1, {{"5", 300}, {"0", 284}, {"1", 268}}},     // advance: the width of "1"
      {true, 105, 0, 1, 0, -1, {{"５", 300}, {"０", 269}, {"１", 238}}},  // advance: each digit's width
      {true, 105, 0, 0, 1, 19, {{"5", 309}, {"0", 290}, {"1", 271}}},     // centred: 300 + 57 / 2 - 19
      {true, 105, 0, 1, 1, -1, {{"５", 315}, {"０", 284}, {"１", 253}}},  // centred: 300 + 93 / 2 - 31
  };
  for (const Case& k : cases) {
    t.g().japan = k.japan;
    r().draw_kazu_str_sub(t.gl(), k.data, k.zketa, 300, 40, k.mode, k.type, k.ofs);
    EXPECT_EQ(drawn_in(white), k.drawn) << k.data << " mode " << k.mode << " type " << k.type << " ofs " << k.ofs;
    // Starts a new pass, so that the next case is compared with its own glyphs alone.
    next_pass();
  }
  r().draw_kazu_str_sub(t.gl(), std::numeric_limits<int64_t>::min(), 0, 300, 40, 0, 0, 19);
  const Drawn d = drawn_in(white);
  ASSERT_EQ(d.size(), 20u) << "19 digits and the sign";
  EXPECT_EQ(d.front(), (std::pair<std::string, float>{"8", 300}));
  // The sign follows 19 digits of 19 units each and lands at 300 - 361 = -61, left of the screen's
  // edge; nothing is dropped for that.
  EXPECT_EQ(d.back(), (std::pair<std::string, float>{"-", 300 - 19 * 19}));
}

TEST_F(DisplayStringsTest, PartyNameCodes) {
  GameLib& gl = t.gl();
  gl.player_max = 2;
  gl.scr_hensu[269] = 2;
  gl.scr_hensu[270] = 0;
  gl.ply_name_tbl[0] = "Ryo";
  gl.ply_name_tbl[1] = "Mina";
  gl.ply_name_tbl[2] = "Kai";
  gl.ply_name_tbl[3] = "Sora";
  struct Case {
    const char* name;
    // A code whose number is out of range loses its letter and digit but keeps the percent sign. A
    // code without a digit, or with an unknown letter, stays as written, also at the very end of
    // the text.
    const char* text;
  } cases[] = {
      {"%P1 %I0", "Mina Kai"},
      {"%I1です", "Ryoです"},
      {"%I2", "%"},  // no party member at position 2
      {"%P4x", "%x"},
      {"%Q1", "%Q1"},
      {"%P%P2", "%PKai"},
      {"50%", "50%"},
      {"%I", "%I"},
      {"", ""},
  };
  for (const Case& k : cases) EXPECT_EQ(r().get_pname_chg(gl, k.name), k.text) << k.name;
  // The position is valid here and the character is not, so the code becomes empty text; an
  // invalid position leaves "%".
  gl.scr_hensu[270] = 99;  // a character number outside the name table
  EXPECT_EQ(r().get_pname_chg(gl, "<%I1>"), "<>");
}

TEST_F(DisplayStringsTest, QuestDescriptionNamesAreReplaced) {
  GameLib& gl = t.gl();
  gl.ply_name_tbl[2] = "Mio";
  EXPECT_EQ(r().get_quest_setumei_chg(gl, "Ask %P2 now"), "Ask Mio now");
  EXPECT_EQ(r().get_quest_setumei_chg(gl, "Ask %P5 now"), "Ask % now");
  EXPECT_EQ(r().get_quest_setumei_chg(gl, ""), "");
}

TEST_F(DisplayStringsTest, PlayTimeBox) {
  GameLib& gl = t.gl();
  gl.shadow_col = 0x202020;
  const plat::Color shadow(0x20 / 255.f, 0x20 / 255.f, 0x20 / 255.f, 1);
  struct Case {
    bool japan;
    int mode, hour, minute, second;
    // Hours end at pen 186, minutes at 243 and seconds at 300, in steps of 19. A negative hour
    // turns hours and minutes into dashes, a negative second leaves the seconds out, and mode 0
    // stands 170 further right. Minutes and seconds are padded to two digits, hours are not.
    // Without japan the colon brings a space of its own, hence the pens at 220.5 and 277.5.
    Drawn drawn;
  } cases[] = {
      {true, 1, -1, 0, -1, {{"－", 186}, {"－", 167}, {"－", 148}, {"：", 205}, {"－", 243}, {"－", 224}}},
      {false,
       1,
       12,
       34,
       56,
       {{"2", 186}, {"1", 167}, {":", 205}, {" ", 220.5f}, {"4", 243}, {"3", 224}, {":", 262}, {" ", 277.5f},
        {"6", 300}, {"5", 281}}},
      {true, 1, 3, 7, 9, {{"３", 186}, {"：", 205}, {"０", 224}, {"７", 243}, {"：", 262}, {"０", 281}, {"９", 300}}},
      {true, 0, -1, 0, -1, {{"－", 356}, {"－", 337}, {"－", 318}, {"：", 375}, {"－", 413}, {"－", 394}}},
  };
  for (const Case& k : cases) {
    t.g().japan = k.japan;
    // Sets a colour that the box must not use. The glyphs still come out white, and the current
    // colour is white afterwards, so a caller has to set its own again.
    r().__setColor(gl, 0x123456);
    r().time_draw(gl, 300, 100, k.mode, k.hour, k.minute, k.second);
    Drawn main = drawn_in(white);
    // Both lists are sorted by pen, which leaves the drawing order of the parts free. The pens
    // within a case are distinct, so the sorted order is unambiguous.
    std::sort(main.begin(), main.end(), [](auto& a, auto& b) { return a.second < b.second; });
    Drawn want = k.drawn;
    std::sort(want.begin(), want.end(), [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_EQ(main, want) << "hour " << k.hour << " mode " << k.mode;
    EXPECT_EQ(drawn_in(shadow).size(), want.size()) << "every text has its shadow";
    for (const auto& d : queued_glyphs(r())) {
      if (d.col == white) {
        EXPECT_FLOAT_EQ(d.y, 114);
      }
    }
    EXPECT_EQ(t.g().shared_data.now_col, 0xFFFFFF);
    next_pass();
  }
}

}  // namespace
