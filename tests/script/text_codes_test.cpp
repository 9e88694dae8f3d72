// Text codes that change the game: the number readers, the once masks of a
// page shown for many frames, the codes without a mask, jumps, warps, coins,
// named commands and conditional jumps, and texts that end inside a code.
#include "../render/text_probe.h"
#include "field/field_state.h"
#include "msg_fixture.h"
#include "core/core.h"
#include "core/phases.h"
#include "script/script_state.h"
#include "tables/tables.h"
#include "party/party.h"
#include "script/script.h"
#include "tools/script_asm.h"

#include <regex>

namespace {

using namespace msg_text;

std::string drawn_text(Render& r) {
  std::string s;
  for (const auto& d : queued_glyphs(r)) s += d.ch;
  return s;
}

class TextCodeTest : public MsgFixture {
 protected:
  // One executing pass over a code line.
  int exec(const std::string& s, int cnt = kExecOnly) { return sc()._code_drawString(gl(), s, 0, 0, 0, 0, 0, cnt); }
  // A new page: masks and page flags cleared as the message engine does.
  void new_page() {
    sc().clear_page_masks(gl());
    sc().scr_msg_clr(gl());
    gl().ss().mes_gold_flg = gl().ss().mes_medal_flg = gl().ss().mes_vib_flg = 0;
    gl().ss().mes_kakin_point_flg = gl().ss().mes_quest_count_flg = gl().ss().mes_clear_save_flg = 0;
    gl().ss().msg_jmp_flg = 0;
    gl().ss().msg_if_jyoken = -1;
  }
  // One frame of the page's execute-only pass (counters restart first).
  void page_pass(const std::string& line) {
    gl().ss().scr_msg[0] = line;
    gl().ss().scr_msg_line = 0;
    sc().scr_msg_code_set(gl());
  }
  int energy() { return g().core.sint_get(gl(), gl().scr_hensu, hensu::kEnergyPool); }
  int16_t& var(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  int8_t& flag(int i) { return gl().scr_flg[static_cast<size_t>(i)]; }
  gameSystem& g() { return t.g(); }
  void party(std::initializer_list<int> members) {
    int k = 0;
    for (int c : members) var(hensu::kPartyOrder + k++) = static_cast<int16_t>(c);
    for (; k < hensu::kPartyPlaces; ++k) var(hensu::kPartyOrder + k) = -1;
  }
};

TEST_F(TextCodeTest, NumberReaderReadsDecimalHexadecimalAndFractions) {
  struct Case {
    const char* text;
    const char* end;
    int value, dec, car;
    char term;
  } cases[] = {
      {"12.25,", ",)", 12, 25, 100, ','}, {"'1F)", ",)", 31, 0, 16, ')'}, {"0x1F)", ",)", 31, 0, 10, ')'},
      {"+7,", ",)", 7, 0, 10, ','},       {"-3)", ",)", -3, 0, 10, ')'},  {"ab,", ",)", -1, 0, 10, ','},
      {"12", ",)", -1, 0, 10, '\0'},      {"5(", "(", 5, 0, 10, '('},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(sc().str_num_get(gl(), c.text, 0, c.end, -1), c.value);
    EXPECT_EQ(gl().ss().str_num_dec, c.dec);
    EXPECT_EQ(gl().ss().str_num_car, c.car);
    EXPECT_EQ(gl().ss().str_end_cod, c.term);
  }
}

TEST_F(TextCodeTest, CommandReaderStopsAtTheNextNameAndKeepsTheLastName) {
  const std::string s = "YAD=1,2,QUEST_SET=5)";
  sc().msg_cmd_get(gl(), s, 0, ",)");
  EXPECT_EQ(gl().ss().msg_cmd_str, "YAD");
  EXPECT_EQ(gl().ss().msg_num_cnt, 2);
  EXPECT_EQ(gl().ss().msg_num[1], 2);
  sc().msg_cmd_get(gl(), s, gl().ss().str_num_idx, ",)");
  EXPECT_EQ(gl().ss().msg_cmd_str, "QUEST_SET");
  EXPECT_EQ(gl().ss().msg_num[0], 5);
  EXPECT_EQ(gl().ss().str_end_cod, ')');
  // Without "=" the name stays: FON=5&6 tests flag 5 and then flag 6.
  const std::string f = "FON=5&6:";
  sc().msg_cmd_get(gl(), f, 0, "&:,)");
  sc().msg_cmd_get(gl(), f, gl().ss().str_num_idx, "&:,)");
  EXPECT_EQ(gl().ss().msg_cmd_str, "FON");
  EXPECT_EQ(gl().ss().msg_num[0], 6);
  EXPECT_EQ(gl().ss().str_end_cod, ':');
}

TEST_F(TextCodeTest, APageShownForManyFramesActsOncePerCode) {
  new_page();
  const int e0 = energy();
  const std::string line = "Hi %A(100,5)%A(100,5)%F(150,3)%U(151)%i(0,1,2)%i(0,2)%y(40)%y(7)";
  for (int frame = 0; frame < 30; ++frame) page_pass(line);
  EXPECT_EQ(var(100), 10);  // two codes of a kind both act, once each
  EXPECT_EQ(flag(150), 3);
  EXPECT_EQ(flag(151), 1);
  EXPECT_EQ(flag(flg::kItemsOwned + 1), 2);
  EXPECT_EQ(flag(flg::kItemsOwned + 2), 1);  // the count defaults to 1
  EXPECT_EQ(energy(), e0 + 40);              // one energy code per page
  EXPECT_TRUE(gl().chrMakChk);
  // The next page acts again.
  new_page();
  page_pass(line);
  EXPECT_EQ(var(100), 20);
  EXPECT_EQ(flag(flg::kItemsOwned + 1), 4);
}

TEST_F(TextCodeTest, RevealAndDrawPassesChangeNothing) {
  new_page();
  for (int cnt : {0, 3, kDrawOnly}) exec("AB%A(100,5)%F(150,1)%J(7)CD", cnt);
  EXPECT_EQ(var(100), 0);
  EXPECT_EQ(flag(150), 0);
  EXPECT_EQ(gl().ss().msg_jmp_flg, 0);
}

TEST_F(TextCodeTest, CodesWithoutAMaskActInEveryPass) {
  new_page();
  // The effect code starts an effect once, then steps it in each further pass.
  EXPECT_EQ(exec("%E(1,10,0,0,0)"), 1);
  ASSERT_NE(gl().efe_draw_flg, 0);
  const auto t0 = gl().efe_draw_time;
  exec("%E(1,10,0,0,0)");
  exec("%E(1,10,0,0,0)");
  EXPECT_LT(gl().efe_draw_time, t0);
  // %d returns to the title screen.
  exec("%d0");
  EXPECT_EQ(gl().gamPha, pha::kTitleSetup);
  // EQU_SET acts once per page, so the equipped copy is not returned and
  // equipped again each frame.
  party({0});
  gl().gamPha = 13;
  for (int frame = 0; frame < 5; ++frame) page_pass("%c(EQU_SET=0,2,3)");
  EXPECT_EQ(var(hensu::kEquipPlace1), ItemTables::item_base_tbl[2] + 3);
  EXPECT_EQ(flag(flg::kItemsOwned + ItemTables::item_base_tbl[2] + 3), 0);
}

TEST_F(TextCodeTest, TheFirstJumpOfAPageWins) {
  new_page();
  var(hensu::kFieldMap) = 4;
  exec("%J(12)%R(3,5,6,1,20)%Z(1,7)");
  EXPECT_EQ(gl().ss().msg_jmp_flg, 1);
  EXPECT_EQ(gl().ss().msg_jmp_lavel, 12);
  EXPECT_EQ(gl().ss().msg_jmp_map, 4);
  EXPECT_EQ(gl().ss().msg_jmp_x, -1);
  new_page();
  exec("%R(3,5,6,1,20)");
  EXPECT_EQ(gl().ss().msg_jmp_flg, 2);
  EXPECT_EQ(gl().ss().msg_jmp_map, 3);
  EXPECT_EQ(gl().ss().msg_jmp_lavel, 20);
  new_page();
  exec("%J('1A)");
  EXPECT_EQ(gl().ss().msg_jmp_flg, 3);
  EXPECT_EQ(gl().ss().msg_jmp_lavel, 26);
  // %Z picks the route character and holds the page's jumps.
  new_page();
  exec("%Z(0,7)%J(5)");
  EXPECT_EQ(gl().ss().wk_scr_gosub_chr, 7);
  EXPECT_EQ(gl().ss().msg_jmp_flg, 4);
}

TEST_F(TextCodeTest, CoinsClampAtZeroAndCountWhatWasSpent) {
  new_page();
  var(hensu::kCoinsLow) = 3;
  exec("%K(-5)");
  EXPECT_EQ(var(hensu::kCoinsLow), 0);
  EXPECT_EQ(var(hensu::kStatUnused1007), 5);
  // The coin charm adds the gain once more per charm owned.
  new_page();
  flag(flg::kKeyItemsOwned + Script::kCoinCharm - 465) = 2;
  exec("%K(10)");
  EXPECT_EQ(var(hensu::kCoinsLow), 30);
}

TEST_F(TextCodeTest, WarpListsReadInAnyOrder) {
  for (const char* code : {"%t(X3,Y4,D)after", "%t(D,X3,Y4)after"}) {
    SCOPED_TRACE(code);
    new_page();
    gl().ss().mes_worp_flg = 0;
    flag(flg::kWarpFade) = flag(flg::kAirshipArrival) = flag(flg::kReturnByScript) = 0;
    var(hensu::kMapEvent) = 9999;
    begin();
    exec(code, kDrawExec);
    EXPECT_EQ(gl().fs().worpPosX, 180);
    EXPECT_EQ(gl().fs().worpPosY, 240);
    EXPECT_EQ(gl().fs().worpMuki, 3);
    EXPECT_EQ(gl().fs().worpMap, 207);
    EXPECT_EQ(gl().fs().worpFlg, 2);
    EXPECT_NE(drawn_text(r()).find("after"), std::string::npos);
  }
}

TEST_F(TextCodeTest, ConditionalJumpChoosesItsTarget) {
  struct Case {
    const char* code;
    int flag10;
    int chosen;  // -1 none
    int label;
  } cases[] = {
      {"%j(FON=10:100:200)", 1, 0, 100},  {"%j(FON=10:100:200)", 2, 1, 200},
      {"%j(FON=10:100#FOF=10:200)", 3, 0, 100}, {"%j(FON=10:100#FOF=10:200)", 4, 0, 200},
      {"%j(FON=10:100)", 2, -1, 0},       {"%j(FON=10&FEQ=11,0:100:200)", 1, 0, 100},
      {"%j(HEQ=100,9:4,1,2,3,77)", 0, 0, 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " flag " + std::to_string(c.flag10));
    new_page();
    flag(10) = static_cast<int8_t>(c.flag10);
    var(100) = 9;
    exec(c.code);
    EXPECT_EQ(gl().ss().msg_if_jyoken, c.chosen);
    if (c.chosen >= 0) {
      EXPECT_EQ(gl().ss().msg_if_jmp_lavel[static_cast<size_t>(c.chosen)], c.label);
    }
  }
  // The five-number target keeps its map and cell.
  EXPECT_EQ(gl().ss().msg_if_jmp_map[0], 4);
  EXPECT_EQ(gl().ss().msg_if_jmp_x[0], 1);
  // A page that decided ignores a second %j.
  new_page();
  flag(10) = 1;
  exec("%j(FON=10:100:200)%j(FOF=10:300:400)");
  EXPECT_EQ(gl().ss().msg_if_jmp_lavel[0], 100);
}

TEST_F(TextCodeTest, InnRestHealsThePartyOrTheNamedMembers) {
  party({0, 2});
  for (int c : {0, 1, 2}) {
    var(hensu::kHpLevelLow + c) = 120;
    g().party.lvup_dat_set(gl(), c, 2);
    var(hensu::kHpLow + c) = 1;
    var(hensu::kStatus + c) = 4;
  }
  new_page();
  exec("%c(YAD=0,2)");
  EXPECT_EQ(var(hensu::kHpLow + 0), 1);
  EXPECT_GT(var(hensu::kHpLow + 2), 1);
  EXPECT_EQ(var(hensu::kStatus + 2), 0);
  EXPECT_EQ(var(hensu::kStatus + 1), 4);  // not in the party
  exec("%c(YAD=1)");                      // once per page
  EXPECT_EQ(var(hensu::kHpLow + 0), 1);
  new_page();
  exec("%c(YAD=1)");
  EXPECT_GT(var(hensu::kHpLow + 0), 1);
  EXPECT_EQ(var(hensu::kStatus + 1), 4);
}

TEST_F(TextCodeTest, ProgressGuardLetsTheFirstGuardedCommandAct) {
  new_page();
  const int p0 = g().core.sint_get(gl(), gl().kakin_hensu, 0);
  exec("%c(QUEST_SET=5,KP_ADD=10)");
  EXPECT_EQ(g().core.sint_get(gl(), gl().kakin_hensu, 0), p0);
  new_page();
  exec("%c(KP_ADD=10)");
  EXPECT_EQ(g().core.sint_get(gl(), gl().kakin_hensu, 0), p0 + 10);
}

TEST_F(TextCodeTest, LevelSetFollowsTheParty) {
  struct Case {
    int own, party_top, want;
  } cases[] = {{5, 12, 14}, {11, 12, 14}, {12, 12, 12}, {13, 12, 13}, {97, 98, 98}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own);
    party({0, 1});
    var(hensu::kLevel + 0) = 10;
    var(hensu::kLevel + 1) = static_cast<int16_t>(c.party_top);
    var(hensu::kLevel + 3) = static_cast<int16_t>(c.own);
    exec("%c(LSET=3,0,2)");
    EXPECT_EQ(var(hensu::kLevel + 3), c.want);
  }
}

TEST_F(TextCodeTest, PartyMembersLeaveAndJoin) {
  party({0, 1, 2});
  for (int c : {0, 2}) var(hensu::kHpLow + c) = 0;
  var(hensu::kHpLow + 1) = 50;
  exec("%c(COF=1)");
  EXPECT_EQ(var(hensu::kPartyOrder + 0), 0);
  EXPECT_EQ(var(hensu::kPartyOrder + 1), 2);
  EXPECT_EQ(var(hensu::kPartyOrder + 2), -1);
  EXPECT_EQ(var(hensu::kHpLow + 0), 1);  // the first member is revived
  exec("%c(COF=0,COF=2)");               // the last member leaves: nothing to revive
  EXPECT_EQ(var(hensu::kPartyOrder), -1);
  exec("%c(CON=3,CON=3)");
  EXPECT_EQ(var(hensu::kPartyOrder), 3);
  EXPECT_EQ(var(hensu::kPartyOrder + 1), -1);
}

TEST_F(TextCodeTest, TintStartsAndFades) {
  new_page();
  exec("%c(HALF=1,255)");
  EXPECT_EQ(flag(flg::kTint), 1);
  EXPECT_EQ(var(hensu::kTintColour), 255);
  EXPECT_EQ(flag(flg::kTintAlpha), 50);
  exec("%c(HALF=0,30)");
  EXPECT_EQ(gl().data_FlgHalfDrawAlphaWait, 30);
  EXPECT_EQ(gl().data_FlgHalfDrawAlphaWork, 50 * 4096);
  EXPECT_EQ(gl().data_FlgHalfDrawAlphaAdd, -(50 * 4096 / 30));
  EXPECT_EQ(flag(flg::kTint), 1);  // until the fade ends
  exec("%c(HALF=2,0x123,150,20,10)");
  EXPECT_EQ(flag(flg::kTintAlpha), 100);
  EXPECT_EQ(gl().data_FlgHalfDrawAlphaObj, 20);
  EXPECT_EQ(gl().data_FlgHalfDrawAlphaAdd, (20 - 100) * 4096 / 10);
}

TEST_F(TextCodeTest, TextsEndingInsideACodeStopAtTheirEnd) {
  // Each would leave a reader without progress; each walk ends.
  for (const char* s : {"%c(YAD=1", "%c(A=B=1)x", "%j(FON=1:", "%j(FON=1", "%A(100,", "%t(X3", "%m5(R2",
                        "%m5(R2)+x(L1)", "%c(=)", "%Z(", "%"}) {
    SCOPED_TRACE(s);
    new_page();
    EXPECT_NE(exec(s), 0) << "the walk stopped before the end";
  }
  // A random write with nothing left to draw writes nothing and returns.
  flag(160) = 0;
  sc().flg_hen_rnd_set(gl(), 0, 160, 1, -2);
  EXPECT_EQ(flag(160), 0);
}

TEST_F(TextCodeTest, IndexesOutsideTheirTablesAreIgnored) {
  new_page();
  exec("%F(5000,1)%H(9000,1)%e(1,0,0,0,201)%i(99,1)%c(YAD=0,99,LSET=40,0,1,FUKI=900,1,1)");
  exec("%j(HEQ=9000,1:5:6)%j(IEQ=99,1,1:5:6)");
  gl().ss().top_msg_tbl[0][0] = 0;
  exec("%T(1,2,3,4,5,6,7)");
  EXPECT_EQ(gl().ss().tefe_lock_cnt, 0);
  EXPECT_EQ(gl().scr_flg[1999], 0);
}

}  // namespace

namespace {

TEST_F(TextCodeTest, MenuStringsDropTheClosingPercentOfEachCode) {
  struct Case {
    const char* text;
    const char* visible;
    const char* codes;
  } cases[] = {{"A%C7%B", "AB", "A%C7B"}, {"%F(1,2)%x", "x", "%F(1,2)x"}, {"end%C2", "end", "end%C2"}};
  for (const auto& c : cases) {
    std::string v, k;
    Script::del_com_str(v, k, c.text);
    EXPECT_EQ(v, c.visible);
    EXPECT_EQ(k, c.codes);
  }
  // A menu string draws its text and acts on its codes.
  new_page();
  begin();
  sc()._code_drawString2(gl(), "Got %F(150,4)%it", 100, 100, 0, 0, 0);
  EXPECT_EQ(drawn_text(r()), "Got it");
  EXPECT_EQ(flag(150), 4);
}

TEST_F(TextCodeTest, ViewLockKeepsTheScrollPosition) {
  gl().fs().scr_x = 300;
  gl().fs().scr_y = 120;
  flag(flg::kViewLock) = 0;
  exec("%c(VLOCK=1)");
  EXPECT_EQ(flag(flg::kViewLock), 1);
  EXPECT_EQ(gl().fs().view_object_x, 300);
  EXPECT_EQ(gl().fs().view_y, 120);
  exec("%c(VLOCK=1)");  // already locked: nothing
  EXPECT_EQ(flag(flg::kViewLock), 1);
  exec("%c(VLOCK=0)");
  EXPECT_EQ(flag(flg::kViewLock), 0);
  // %X0 on a map already split between characters 0 and 1 changes nothing.
  var(hensu::kViewCount) = 1;
  var(hensu::kViewChars) = 0;
  var(hensu::kViewChars + 1) = 1;
  flag(flg::kViewLock) = 1;
  exec("%X0");
  EXPECT_EQ(flag(flg::kViewLock), 1);
}

}  // namespace

namespace {

TEST_F(TextCodeTest, PortraitCodesSetTheSlotsExpression) {
  new_page();
  gl().ss().face_type[0] = 5;
  exec("%h401");
  EXPECT_EQ(gl().ss().face_type[0], 0);
  EXPECT_EQ(gl().ss().tere_type[0], 1);
  // Two-digit expressions: tens to the second byte, units kept.
  exec("%l7012345");
  EXPECT_EQ(gl().ss().tere_type[0], 2);
  EXPECT_EQ(gl().ss().face_sub_type[0], 2);
  EXPECT_EQ(gl().ss().face_type[0], 3);
  EXPECT_EQ(gl().ss().mouth_sub_type[0], 4);
  EXPECT_EQ(gl().ss().mouth_type[0], 5);
  // Reveal passes leave the portraits alone.
  exec("%h401", 3);
  EXPECT_EQ(gl().ss().tere_type[0], 2);
}

// A flag or variable write inside a line takes no letters from it: the
// line is read, revealed and drawn whole, and the write acts once.
TEST_F(TextCodeTest, AWriteInsideALineKeepsEveryLetterOfIt) {
  struct Case {
    const char* line;
    const char* shown;
    int letters;
  };
  const Case cases[] = {{"AB%F(150,1)%CDEF", "ABCDEF", 6},
                        {"ABCDEF%F(150,1)%", "ABCDEF", 6},
                        {"%A(100,5)%ABCDEF", "ABCDEF", 6},
                        {"%F(59,0)%%N004%Awake at last", "Awake at last", 13},
                        {"\x82\xa0\x82\xa2%U(151)%\x83\x41\x98\x62", "あいア話", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    new_page();
    start(block(L(c.line) + L("\\K")));
    // Frames as the field draws them: the page's codes run, then the window.
    for (int f = 0; f < 200 && gl().ss().scr_msg_put_cnt < std::max(gl().ss().scr_msg_cnt_max, 1); ++f) {
      step();
      begin();
      sc().scr_msg_code_set(gl());
      sc().scr_msg_draw(gl());
    }
    EXPECT_EQ(gl().ss().scr_msg_cnt[0], c.letters);
    EXPECT_EQ(gl().ss().scr_msg_put_cnt, gl().ss().scr_msg_cnt_max);
    EXPECT_EQ(drawn_text(r()), c.shown);
    EXPECT_EQ(gl().ss().now_scr_msg[1], c.shown);  // the line the history receives
  }
  EXPECT_EQ(flag(150), 1);
  EXPECT_EQ(var(100), 5);
  EXPECT_EQ(flag(151), 1);
}

// The number code %n8 reads the battle's records or the level figures by
// the flags its page set (201..204, 221, 222); no script of the data set
// writes those flags for a story of its own. With every flag the world's
// scripts write written (Kardo Island's mine and beach among them), a page
// that asks for the best level still shows it, not a damage record.
TEST_F(TextCodeTest, TheScriptsStoryFlagsLeaveTheNumberCodeItsSource) {
  const std::regex code(R"(%F\((\d+),(-?\d+)\)%)"), op(R"((?:^|\n)\s*flag (\d+) (-?\d+))");
  int writes = 0;
  for (const auto& src : mhtools::script_sources()) {
    for (const std::regex* re : {&code, &op})
      for (std::sregex_iterator m(src.source.begin(), src.source.end(), *re), end; m != end; ++m) {
        const int f = std::stoi((*m)[1]);
        if (f < 0 || f >= flg::kCount) continue;
        EXPECT_TRUE(f < flg::kDamageRecords || (f > flg::kDamageRecords + 3 && f != flg::kTextDamage &&
                                                f != flg::kTextDamage + 1))
            << src.name << " writes flag " << f;
        flag(f) = static_cast<int8_t>(std::stoi((*m)[2]));
        ++writes;
      }
  }
  ASSERT_GT(writes, 100) << "the scripts were read";
  flag(flg::kTextDamage) = 1;
  flag(flg::kTextDamage + 1) = 0;
  var(hensu::kBestLevel) = 41;
  gl().scr_flg[flg::kEventRunning] = 0;
  new_page();
  start(block(L("Best level %n8") + L("\\K")));
  for (int f = 0; f < 200 && gl().ss().scr_msg_put_cnt < std::max(gl().ss().scr_msg_cnt_max, 1); ++f) {
    step();
    begin();
    sc().scr_msg_code_set(gl());
    sc().scr_msg_draw(gl());
  }
  EXPECT_EQ(drawn_text(r()), "Best level 42");
}

}  // namespace

namespace {

TEST_F(TextCodeTest, APenCarriedToTheEndsOfTheIntRangeStaysThere) {
  // %p puts the pen where its numbers say, however far off the screen; a
  // wide run after it, a new line or the next run must not wrap the pen
  // round to the other end (onto the screen, or into undefined arithmetic).
  struct Case {
    const char* line;
    bool right;  // the second run's pen is past the first's, on the right
  } cases[] = {{"%p(0x7FFFFC00,100)WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW%C2BB", true},
               {"%p(-0x7FFFFC00,100)AB%C2CD", false},
               {"%p(100,0x7FFFFF00)AB\nCD", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    new_page();
    begin();
    sc()._code_drawString(gl(), c.line, 0, 0, 0, 0, 0, kDrawExec);
    const auto glyphs = queued_glyphs(r());
    ASSERT_GE(glyphs.size(), 2u);
    const auto& last = glyphs.back();
    if (c.right) {
      EXPECT_GT(last.x + last.y, 1.0e9f) << "the pen wrapped round";
    } else {
      EXPECT_LT(last.x, -1.0e9f) << "the pen wrapped round";
    }
  }
}

TEST_F(TextCodeTest, SizeCodesKeepTheSizeInItsRange) {
  // %O's number may be anything a text holds; shrinking twice by nearly the
  // whole int range, or a number of nine hexadecimal digits, must leave a
  // size between nothing and the largest, and the next codes still act.
  struct Case {
    const char* line;
    int size;
  } cases[] = {{"%O(-0x7FFFFC00)%O(-0x7FFFFC00)AB", 0},
               {"%O(-0x80000000)AB", 0},
               {"%O(0xFFFFFFFFF)AB", FontText::kMaxFontSize},
               {"%O(40)%O(-8)AB", 32},
               {"%O(40)%O(999)AB", 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    new_page();
    begin();
    r().old_font_size = 24;
    sc()._code_drawString(gl(), c.line, 0, 0, 0, 0, 0, kDrawExec);
    EXPECT_EQ(r().old_font_size, c.size);
    EXPECT_GE(r().font_size, 0);
    EXPECT_EQ(queued_glyphs(r()).size(), 2u);
  }
}

}  // namespace
