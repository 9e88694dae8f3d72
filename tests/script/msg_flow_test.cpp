// The message flow: reveal speed, the decide key, choices and their
// entries, cancel, skip and the end of a sequence.
#include "field/field_state.h"
#include "msg_fixture.h"
#include "device/device.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {

using namespace msg_text;

class MsgFlowTest : public MsgFixture {
 protected:
  // Frames until the page is revealed (the reading frame included).
  int frames_to_reveal() {
    int n = 0;
    do {
      step();
      ++n;
    } while (gl().ss().scr_msg_put_cnt < gl().ss().scr_msg_cnt_max && n < 1000);
    return n;
  }
  std::string two_choices(const char* depth = "") {
    return L("Go on?\\K") + L("\\PYes\\P") + L("\\PNo\\P") + "\\U" + depth + L("") + L("\\4000") + L("Said yes\\E") +
           L("\\4001") + L("Said no\\E") + L("\\4010") + L("Deep yes\\E") + L("\\4032") + L("Deep third\\E");
  }
  // Runs frames with the window until the choice windows are measured.
  void until_choice() {
    frame();
    frame(kSelect, kSelect);  // shows the question
    frame(kSelect, kSelect);  // leaves it for the choices
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(gl().ss().scr_msg_wait, 2);
    ASSERT_EQ(gl().ss().uin_cnt, 4);
  }
};

TEST_F(MsgFlowTest, TextSpeedSetsTheRevealTime) {
  const std::pair<int, int> cases[] = {{1, 20}, {0, 40}, {2, 1}};
  for (auto [speed, frames] : cases) {
    SCOPED_TRACE(speed);
    gl().sys_save[sys::kTextSpeed] = static_cast<int8_t>(speed);
    sc().txt_spd_chg(gl());
    start(block(L("0123456789\\K")));
    EXPECT_EQ(frames_to_reveal(), frames);
  }
}

TEST_F(MsgFlowTest, TheDecideKeyFirstShowsThePageThenAdvances) {
  start(block(L("First page\\K") + L("Second\\E")));
  step();  // read
  step();
  ASSERT_LT(gl().ss().scr_msg_put_cnt, gl().ss().scr_msg_cnt_max);
  step(kSelect, kSelect);
  EXPECT_EQ(gl().ss().scr_msg_put_cnt, gl().ss().scr_msg_cnt_max);
  EXPECT_EQ(gl().joy_wait, 3);
  EXPECT_EQ(gl().ss().scr_msg[0], "First page");
  step(kSelect, kSelect);
  step();  // the next page is read
  EXPECT_EQ(gl().ss().scr_msg[0], "Second");
  // Keys wait while the window's archive countdown runs.
  frames_to_reveal();
  gl().ss().scr_msg_draw_chk = 3;
  step(kSelect, kSelect);
  EXPECT_EQ(gl().ss().scr_msg[0], "Second");
  EXPECT_EQ(gl().ss().scr_msg_wait, 1);
}

TEST_F(MsgFlowTest, AChoiceIsConfirmedFifteenFramesAfterTheDecideKey) {
  start(block(two_choices()));
  until_choice();
  frame(0, kDown);
  EXPECT_EQ(gl().ss().sel_idx, 1);
  frame(kSelect);
  EXPECT_EQ(gl().ss().scr_msg_sel_wait, 15);
  for (int i = 0; i < 14; ++i) frame();
  EXPECT_EQ(gl().ss().scr_msg_wait, 2);
  frame();
  EXPECT_EQ(gl().scr_hensu[hensu::kChoiceIndex], 1);
  step();
  EXPECT_EQ(gl().ss().scr_msg[0], "Said no");
}

TEST_F(MsgFlowTest, ATapOnTheLitChoiceDecides) {
  start(block(two_choices()));
  until_choice();
  frame(int64_t{1} << 14);  // touch key 14: choice 0, already under the cursor
  EXPECT_EQ(gl().ss().scr_msg_sel_wait, 15);
}

TEST_F(MsgFlowTest, ChoicesRouteByTheirDepth) {
  struct Case {
    const char* depth;
    int choice;
    const char* text;
  };
  const Case cases[] = {{"", 0, "Said yes"}, {"1", 0, "Deep yes"}, {"9", 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    start(block(two_choices(c.depth)));
    until_choice();
    gl().ss().can_idx = 0;  // as \C0 sets it
    gl().mnuFlg = 0x10;  // a menu is open: cancel takes the cancel choice
    frame(kSoft1);
    gl().mnuFlg = 0;
    EXPECT_EQ(gl().ss().scr_msg_wait, 0);
    if (*c.text == '\0') {
      EXPECT_EQ(gl().ss().scr_msg_idx, -1);  // no such entry ends the message
      continue;
    }
    step();
    EXPECT_EQ(gl().ss().scr_msg[0], c.text);
  }
}

TEST_F(MsgFlowTest, CancelInAMenuWithFourMarkersTakesChoiceOne) {
  // Two choices, four markers, no \C: the cancel choice is 4 / 2 - 1 = 1.
  start(block(two_choices()));
  until_choice();
  gl().mnuFlg = 0x10;
  frame(kSoft1);
  EXPECT_EQ(gl().scr_hensu[hensu::kChoiceIndex], 1);
  EXPECT_EQ(gl().sftKeyChg, 3);
}

TEST_F(MsgFlowTest, ThirdChoiceUnderDepthThreeContinuesAt4032) {
  const std::string b = L("\\PA\\P") + L("\\PB\\P") + L("\\PC\\P") + "\\U3" + L("") + L("\\4032") +
                        L("Third\\E");
  start(block(b));
  for (int i = 0; i < 5; ++i) frame();
  ASSERT_EQ(gl().ss().uin_cnt, 6);
  frame(0, kUp);  // wraps to the last choice
  EXPECT_EQ(gl().ss().sel_idx, 2);
  gl().scr_hensu[hensu::kEventKind] = 23;  // cancel in such an event takes choice 2 at once
  frame(kSoft1);
  step();
  EXPECT_EQ(gl().ss().scr_msg[0], "Third");
}

TEST_F(MsgFlowTest, TheLastPageEndsTheSequence) {
  gl().ss().name_win_cod = 3;
  gl().scr_hensu[hensu::kEventChr] = 5;
  gl().scr_flg[flg::kViewLock] = 1;
  start(block(L("Bye\\E")));
  step();
  step(kSelect, kSelect);
  step(kSelect, kSelect);
  EXPECT_EQ(gl().ss().scr_msg_idx, -1);
  EXPECT_EQ(gl().ss().scr_msg_wait, 0);
  EXPECT_EQ(gl().ss().name_win_cod, 999);
  EXPECT_EQ(gl().scr_hensu[hensu::kEventChr], -1);
  EXPECT_EQ(gl().scr_flg[flg::kViewLock], 0);
  EXPECT_EQ(gl().ss().scr_msg_idx_mem, kBase + 4);
}

// Leaving a page carries out a warp only when a code of the page asked for
// one: a plain page leaves the party where it stands, whatever the last
// warp's target was.
TEST_F(MsgFlowTest, LeavingAPageWarpsOnlyWhenACodeAskedForIt) {
  gl().fs().mapNum = 2;
  for (int target : {0, 5}) {
    SCOPED_TRACE(target);
    gl().fs().worpMap = target;
    gl().scr_hensu[hensu::kEndRequest] = 0;
    start(block(L("Hello\\K") + L("Again\\E")));
    step();
    step(kSelect, kSelect);
    step(kSelect, kSelect);
    step();
    EXPECT_EQ(gl().ss().scr_msg[0], "Again");
    EXPECT_EQ(gl().scr_hensu[hensu::kEndRequest], 0);
  }
  // A page with a warp code to another map asks for the warp when it is left.
  gl().fs().worpMap = 0;
  start(block(L("Off you go%t(X3,Y4,D,0x14)%\\K") + L("Again\\E")));
  step();
  sc().scr_msg_code_set(gl());
  step(kSelect, kSelect);
  step(kSelect, kSelect);
  EXPECT_EQ(gl().scr_hensu[hensu::kEndRequest], 6);
  EXPECT_EQ(gl().fs().worpMap, 0x14);
}

TEST_F(MsgFlowTest, SkipEndsAnEventOfTheSkippableKinds) {
  const std::string b = L("One\\K") + L("Two\\K") + L("Three\\E");
  struct Case {
    int kind;
    bool double_touch;  // else the back key
  };
  for (const Case c : {Case{22, false}, Case{4, true}, Case{0, false}}) {
    const int kind = c.kind;
    SCOPED_TRACE(kind);
    gl().scr_flg[flg::kMessageSkip] = 0;
    gl().scr_hensu[hensu::kEventKind] = static_cast<int16_t>(kind);
    gl().ss().name_win_cod = 3;
    start(block(b));
    step();
    if (c.double_touch) {
      ASSERT_TRUE(t.g().device.double_touch_chk_flg);  // the skip label switched it on
      t.g().device.double_touch_stat[1] = 2;
      step();
    } else {
      step(kSoft1);
    }
    if (kind == 0) {
      EXPECT_NE(gl().ss().scr_msg_idx, -1);
      EXPECT_EQ(gl().sftKeyChg, 0);
      continue;
    }
    EXPECT_EQ(gl().scr_flg[flg::kMessageSkip], 2);
    EXPECT_EQ(gl().ss().scr_msg_idx, -1);
    EXPECT_EQ(gl().ss().scr_msg_wait, 0);
    EXPECT_EQ(gl().ss().name_win_cod, 999);  // the end-of-sequence steps ran
  }
}

TEST_F(MsgFlowTest, ACodePageRunsItsCodesAndMovesOn) {
  start(block(L("%A(100,5)%\\K") + L("After\\E")));
  step();  // read as a page of codes, which run at once
  EXPECT_EQ(gl().ss().scr_msg_wait, 3);
  EXPECT_TRUE(gl().ss().scr_msg[0].empty());
  step();  // no effects or moves pending: the next page
  step();
  EXPECT_EQ(gl().ss().scr_msg[0], "After");
}

TEST_F(MsgFlowTest, TheWindowHidesForAFewFramesAfterACodePage) {
  start(block(L("%A(1,1)%\\K") + L("Text\\K") + L("More\\E")));
  step();  // code page: the delay is armed
  step();
  step();  // the text page starts the delay
  EXPECT_EQ(sc().cntTimeHideScrWindow, 10);
  EXPECT_EQ(gl().cptDrw & kReqPage, 0);
  int hidden = 0;
  while (sc().cntTimeHideScrWindow > 0 && hidden < 20) {
    step();
    ++hidden;
  }
  EXPECT_EQ(hidden, 10);
  step();
  EXPECT_NE(gl().cptDrw & kReqPage, 0);
}

}  // namespace
