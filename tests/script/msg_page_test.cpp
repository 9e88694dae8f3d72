// Message pages: the entry search, lines and pages, the escapes, the
// parse-time codes and the code pages.
#include <functional>
#include <map>

#include "msg_fixture.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {

using namespace msg_text;

// Feeds hand-written message bytes to the script's page reader and checks the fields it leaves
// behind. A test puts bytes in the script buffer with block, points the message at them with start
// and parses one page with scr_msg_read; read bundles the three. The results land in the shared
// script state: scr_msg holds the lines with their codes, a_msg the plain text, scr_msg_wait what
// the page waits for. A second page needs next_msg_set before the next scr_msg_read.
class MsgPageTest : public MsgFixture {
 protected:
  // Reads the page that starts at the block's first byte.
  void read(const std::string& bytes) {
    start(block(bytes));
    sc().scr_msg_read(gl());
  }
};

// A line end takes one byte here, so "\4000" and its line end fill offsets 0 to 5 and the text
// begins at 6. In the malformed case, "\40x" takes 5 bytes and the real header 6 more, which gives
// 11.
TEST_F(MsgPageTest, EntrySearchFindsTheNumberOrTheDefaultEntry) {
  struct Case {
    const char* what;
    std::string bytes;
    int num;
    int expect;  // -1, or the offset from kBase of the first byte after the header
  };
  const Case cases[] = {
      {"the entry", L("\\4000") + L("Hi\\E"), 4000, 6},
      {"no such entry", L("\\4000") + L("Hi\\E"), 4001, -1},
      {"a default entry first catches every search", L("\\9999") + L("Any\\E") + L("\\4001") + L("B\\E"), 4001, 6},
      {"digits not closed by a line end are no header", L("\\40x") + L("\\4000") + L("B\\E"), 4000, 11},
      {"a header without digits is number 0", L("\\") + L("A\\E"), 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int p = block(c.bytes);
    EXPECT_EQ(sc().chk_scr_msg(gl(), p, c.num), c.expect < 0 ? -1 : kBase + c.expect);
  }
  // The search stops at the block's end marker.
  block(L("A") + "\xFF\xFC\x05" + L("\\4000") + L("B"));
  // The wanted header does exist, but behind the marker bytes FF FC 05, so finding it would mean
  // running into the next block.
  EXPECT_EQ(sc().chk_scr_msg(gl(), kBase, 4000), -1);
  // ... and with the loaded files: bytes past them (an earlier, longer
  // map's) hold no entry of this map's.
  const int p = block(L("A") + L("\\4000") + L("B\\E"));
  // With the size at p + 1 only the "A" counts as loaded; the header starts at p + 2 and must not
  // be found although its bytes are in the buffer.
  gl().ss().scr_size = p + 1;
  EXPECT_EQ(sc().chk_scr_msg(gl(), p, 4000), -1);
  gl().ss().scr_size = 0;
}

TEST_F(MsgPageTest, APageHoldsThreeLinesAndTheFourthStartsTheNext) {
  read(L("One") + L("Two") + L("Three") + L("") + L("Four\\E"));
  EXPECT_EQ(gl().ss().scr_msg_wait, 1);
  EXPECT_EQ(gl().ss().scr_msg_line, 3);
  EXPECT_EQ(gl().ss().scr_msg[0], "One");
  EXPECT_EQ(gl().ss().scr_msg[2], "Three");
  // The reveal counter runs 20 units per character, and the three lines hold 3 + 3 + 5 = 11
  // characters.
  EXPECT_EQ(gl().ss().scr_msg_cnt_max, 20 * 11);

  // The next page: the line end right after the page break is ignored.
  sc().next_msg_set(gl());
  sc().scr_msg_read(gl());
  EXPECT_EQ(gl().ss().scr_msg[0], "Four");
  // Still 0 because \E ends the text before a line end could move on to the next line.
  EXPECT_EQ(gl().ss().scr_msg_line, 0);
  EXPECT_EQ(gl().ss().scr_msg_idx, -1);  // \E ended the message
  EXPECT_EQ(gl().ss().scr_msg_wait, 1);
}

TEST_F(MsgPageTest, ShiftJisTextDecodesIntoBothLines) {
  // The literal is split because "\xA2A" would be read as one hex escape. The last character's
  // second byte, 0x41, is also the code of "A", so the reader must consume it together with its
  // lead byte 0x83.
  read(L("\x82\xA0\x82\xA2" "A\x83\x41") + L("\\K"));
  EXPECT_EQ(gl().ss().a_msg[0], "あいAア");
  EXPECT_EQ(gl().ss().scr_msg[0], "あいAア");
  // Characters are counted, not bytes: the 7 bytes make 4 characters, and 4 * 20 gives the maximum
  // of 80.
  EXPECT_EQ(gl().ss().scr_msg_cnt[0], 4);
  EXPECT_EQ(gl().ss().scr_msg_cnt_max, 80);
  EXPECT_EQ(gl().ss().msg_null_flg, 0);
}

// Two results are less plain than the rest. The digit after \U is stored plus one, so \U2 gives 3
// and a bare \U gives 1. Each \P turns into the mark "%@", and sel_cnt counts marks, so two
// choices give 4.
TEST_F(MsgPageTest, EscapesSetTheirFields) {
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void(GameLib&)> check;
  };
  const Case cases[] = {
      {"cancel choice", "\\C3" + L("A\\K"), [](GameLib& g) { EXPECT_EQ(g.ss().can_idx, 3); }},
      {"choice layout digit", "\\M2" + L("A\\K"), [](GameLib& g) { EXPECT_EQ(g.ss().uin_cnt_max, 2); }},
      {"first choice", "\\S1" + L("A\\K"), [](GameLib& g) { EXPECT_EQ(g.ss().sel_idx, 1); }},
      {"timed choice: 200 is -56 as a byte, /10 = -5", "\\T200" + L("A\\K"),
       [](GameLib& g) {
         EXPECT_EQ(g.ss().kaiwa_sel_flg, 1);
         EXPECT_EQ(g.ss().kaiwa_time_add, -5);
       }},
      {"choice input with its depth", L("A") + "\\U2",
       [](GameLib& g) {
         EXPECT_EQ(g.ss().uin_sindo, 3);
         EXPECT_EQ(g.ss().scr_msg_wait, 2);
       }},
      {"choice input without a digit", L("A") + "\\U", [](GameLib& g) { EXPECT_EQ(g.ss().uin_sindo, 1); }},
      {"page break", "A\\WB", [](GameLib& g) { EXPECT_EQ(g.ss().scr_msg[0], "A"); }},
      {"an unknown escape keeps its letter", L("A\\xB\\K"), [](GameLib& g) { EXPECT_EQ(g.ss().scr_msg[0], "AxB"); }},
      {"portraits stay", L("A\\B"),
       [](GameLib& g) {
         EXPECT_TRUE(g.ss().bup_not_clr);
         EXPECT_EQ(g.ss().scr_msg_wait, 1);
       }},
      {"choice markers", L("\\PYes\\P") + L("\\PNo\\P") + "\\U",
       [](GameLib& g) {
         EXPECT_EQ(g.ss().scr_msg[0], "%@Yes%@");
         EXPECT_EQ(g.ss().sel_cnt, 4);
         EXPECT_EQ(g.ss().rnd_line_sta, 0);
         EXPECT_EQ(g.ss().rnd_line_end, 1);
       }},
      {"fade-out end", L("A\\F"),
       [](GameLib& g) {
         EXPECT_EQ(g.not_flip_cnt, 3);
         EXPECT_EQ(g.ss().scr_msg_idx, -1);
         // Offset 2 is the letter F itself: "A" is at 0 and the backslash at 1.
         EXPECT_EQ(g.ss().scr_msg_idx_mem, kBase + 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case so that the 3 expected after \F can only come from that page.
    gl().not_flip_cnt = 0;
    read(c.bytes);
    c.check(gl());
  }
}

// Visible text decides first and gives 1. Without it, a page of jump codes alone gives 6, and a
// single other code among them turns that into 4. The name code counts as a code here, even though
// it stands for a name.
TEST_F(MsgPageTest, CodePagesWaitByWhatTheyHold) {
  gl().ply_name_tbl[0] = "Kaito";
  struct Case {
    const char* what;
    std::string bytes;
    int wait;
  };
  const Case cases[] = {
      {"text and a code: a key wait", L("Hi %A(100,5)%\\K"), 1},
      {"only jump codes: chained", L("%j(1)%%j(2)%\\K"), 6},
      {"one other code: the code state", L("%j(1)%%A(100,5)%\\K"), 4},
      {"a name code alone is an empty page with codes", L("%n05%\\K"), 4},
      {"codes then the end of the sequence", L("%A(100,5)%\\E"), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    read(c.bytes);
    EXPECT_EQ(gl().ss().scr_msg_wait, c.wait);
  }
  // Codes stay in the code line without their closing percent sign.
  read(L("Hi %A(100,5)%\\K"));
  EXPECT_EQ(gl().ss().scr_msg[0], "Hi %A(100,5)");
  EXPECT_EQ(gl().ss().a_msg[0], "Hi ");
  // The count follows the plain text "Hi ", so the code adds nothing to the reveal.
  EXPECT_EQ(gl().ss().scr_msg_cnt[0], 3);
}

// In %q the first digit picks the source, 1 for a variable and 0 for a flag, and the second is
// added to the value: (12,123) reads 41 and gives 41 + 2 = 43. In %n23 the 2 is the member and the
// 3 the number of characters. Unreadable numbers yield the error text, while a readable index
// beyond the table yields 0.
TEST_F(MsgPageTest, ParseTimeCodesAreResolvedWhenTheLineIsRead) {
  gl().ply_name_tbl[2] = "Serena";
  constexpr int kVar = 123, kFlag = 12;  // the ones the codes below name
  gl().scr_hensu[kVar] = 41;
  gl().scr_flg[kFlag] = 7;
  gl().code_put_work_str[1] = "%C3Sword%C";
  struct Case {
    const char* what;
    std::string code;
    std::string plain, line;
  };
  const Case cases[] = {
      {"a variable plus an offset", "%q(12,123)%", "43", "43"},
      {"a flag", "%q(00,12)%", "7", "7"},
      {"a number that cannot be read", "%q(1x,12)%", "##エラー##", "##エラー##"},
      {"the first characters of a member's name", "%n23%", "Ser", "Ser"},
      {"a work string cut between its colour codes", "%b1%", "Sword", "%w2"},
      {"a variable beyond the table reads 0", "%q(10,99999)%", "0", "0"},
      {"nine characters that are no number", "%q(10,eeeeeeeee)%", "##エラー##", "##エラー##"},
      {"a number of more than nine digits", "%q(10,9999999999999)%", "##エラー##", "##エラー##"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    read(L("<" + c.code + ">\\K"));
    EXPECT_EQ(gl().ss().a_msg[0], "<" + c.plain + ">");
    EXPECT_EQ(gl().ss().scr_msg[0], "<" + c.line + ">");
    // The 2 stands for the angle brackets. u8_len is needed because the error text has 7
    // characters but more UTF-8 bytes; its line counts 9.
    EXPECT_EQ(gl().ss().scr_msg_cnt[0], 2 + u8_len(c.plain));
  }
}

TEST_F(MsgPageTest, ShuffledChoiceLinesFollowTheTableRows) {
  // Two lines swap or stay; three lines take the orders of the table, 1-2-0
  // and 2-0-1 twice as often as the others.
  std::map<std::string, int> seen2, seen3;
  // The bounds below are statistical. Two lines should come out about 400 times each, well above
  // 300. With two of the six orders weighted double, those expect about 200 of 800 and the others
  // about 100, so a factor of 1.5 separates them.
  for (int i = 0; i < 800; ++i) {
    read(L("\\PA\\P") + L("\\PB\\P") + "\\R\\U");
    seen2[gl().ss().scr_msg[0] + gl().ss().scr_msg[1]]++;
    read(L("\\PA\\P") + L("\\PB\\P") + L("\\PC\\P") + "\\R\\U");
    seen3[gl().ss().scr_msg[0] + gl().ss().scr_msg[1] + gl().ss().scr_msg[2]]++;
  }
  // The sizes are checked before the lookups, since operator[] on a map inserts a missing key and
  // would hide an order that did not occur.
  EXPECT_EQ(seen2.size(), 2u);
  EXPECT_GT(seen2["%@A%@%@B%@"], 300);
  EXPECT_GT(seen2["%@B%@%@A%@"], 300);
  EXPECT_EQ(seen3.size(), 6u);
  EXPECT_GT(seen3["%@B%@%@C%@%@A%@"], seen3["%@A%@%@B%@%@C%@"] * 3 / 2);
  EXPECT_GT(seen3["%@C%@%@A%@%@B%@"], seen3["%@B%@%@A%@%@C%@"] * 3 / 2);
}

TEST_F(MsgPageTest, ResetKeepsThePreviousPageAndPlacesTheWindow) {
  // A page is read first so that the reset has text to move into the bk_ copies.
  read(L("Hello") + L("\\K"));
  gl().scr_hensu[hensu::kMessageStyle] = 1;
  sc().scr_msg_clr(gl());
  EXPECT_EQ(gl().ss().bk_scr_msg[0], "Hello");
  EXPECT_EQ(gl().ss().bk_a_msg[0], "Hello");
  EXPECT_TRUE(gl().ss().scr_msg[0].empty());
  EXPECT_EQ(gl().ss().scr_msg_cnt_max, 0);
  EXPECT_EQ(gl().ss().msg_null_flg, 1);
  // 10 lies beyond the line indexes 0 to 2, so no line is left marked for shuffling.
  EXPECT_EQ(gl().ss().rnd_line_sta, 10);
  EXPECT_EQ(gl().ss().scr_msg_x, 76);
  EXPECT_EQ(gl().ss().scr_msg_y, 191);
  EXPECT_EQ(gl().msgFlg, 0x430);
}

// At 20 units per character, a step of 5 needs four additions to reveal one and a step of 10 needs
// two. Options 1 and 2 share the same step.
TEST_F(MsgPageTest, TextSpeedSetsTheRevealStep) {
  const std::pair<int, int> cases[] = {{0, 5}, {1, 10}, {2, 10}};
  for (auto [opt, step] : cases) {
    gl().sys_save[sys::kTextSpeed] = static_cast<int8_t>(opt);
    sc().txt_spd_chg(gl());
    EXPECT_EQ(gl().ss().scr_msg_cnt_add, step) << opt;
  }
}

TEST_F(MsgPageTest, TextOutsideTheFormatStaysInsideTheLines) {
  // Visible text on a fourth line, a lead byte as the last byte of the
  // buffer, digits that are not digits: nothing is written past the lines.
  read(L("1") + L("2") + L("3") + "4444\\K");
  EXPECT_EQ(gl().ss().scr_msg_wait, 1);
  read("\\Sx\\Cz" + L("A\\K"));
  EXPECT_EQ(gl().ss().sel_idx, 0);
  auto& d = gl().ss().scr_data;
  // 0x82 announces a two-byte character, but the buffer ends here, so the reader has to end the
  // message instead of fetching a second byte.
  d.back() = static_cast<int8_t>(0x82);
  // Sets the position directly, without block, because the text has to begin on the buffer's very
  // last byte.
  start(static_cast<int>(d.size()) - 1);
  sc().scr_msg_read(gl());
  EXPECT_EQ(gl().ss().scr_msg_idx, -1);
  d.back() = 0;
}

}  // namespace
