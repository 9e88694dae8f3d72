// The quest board screen driven by keys and taps: opening, the details,
// taking on through the question or at once, refusals, giving up, the
// result message and closing the board.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game_system.h"
#include "menu/menu.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "render/text_probe.h"
#include "screens/screens.h"
#include "support/screen_tour.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kUp = 1, kDown = 8, kRight = 64, kLeft = 128, kBack = 0x100, kSelect = 0x400;
constexpr int64_t tap(int k) { return int64_t{1} << k; }
using Q = QuestBoardScreen;

class BoardScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    gl().scr_hensu.fill(0);
    gl().scr_flg.fill(0);
    gl().item_chk_cnt = 1;
    gl().dialogFlg = 0;
  }
  GameLib& gl() { return t.gl(); }
  Menu& menu() { return t.g().menu; }
  Screens& sc() { return t.g().screens; }
  int16_t& var(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  int8_t& state(int q) { return gl().scr_flg[static_cast<size_t>(flg::kQuestState + q)]; }
  // One frame with the keys released this frame.
  void press(int64_t keys) {
    gl().joyTrg = keys;
    gl().joyCnt = keys & 0xC9;  // a direction also repeats in the held word, which the list cursor reads
    menu().menu_mission_ctrl(gl());
    menu().menu_mission_draw(gl());
    gl().joyTrg = 0;
  }
  void open() {
    menu().menu_mission_init(gl());
    press(0);
  }
  // Quests 0, 25 and 26 offered; one hunt on the board in slot 1.
  void offer() {
    var(hensu::kQuestBoard + 0) = 1;
    var(hensu::kQuestBoard + 25) = 1;
    var(hensu::kQuestBoard + 26) = 1;
    var(hunt::kState + 1) = 1;
    var(hunt::kTitle + 1) = 155;
    var(hunt::kCount + 1) = 3;
    var(hunt::kMonster + 1) = 54;
    var(hunt::kHabitat + 1) = 2;
    var(hunt::kItemCount + 1) = 3;
    var(hunt::kItems + 10) = 1;
    var(hunt::kItems + 11) = 1;
    var(hunt::kItems + 12) = 41;
  }
  TestGame t{"en"};
};

TEST_F(BoardScreen, OpensOnTheListAndLocksTheHunts) {
  offer();
  open();
  EXPECT_EQ(sc().quest_board.rows().size(), 4u);
  EXPECT_EQ(sc().quest_board.rows()[0], 0);
  EXPECT_EQ(sc().quest_board.rows()[3], 9001);
  EXPECT_EQ(gl().auto_quest_lock_flg, 1);
  EXPECT_EQ(gl().selUse, Q::kList);
  press(kBack);  // back on the list closes the board
  EXPECT_TRUE(sc().quest_board.closed());
  EXPECT_EQ(var(hensu::kEventKind), 44);
  EXPECT_EQ(var(hensu::kScriptState), 1);
  EXPECT_EQ(var(hensu::kChoiceIndex), 1);
  EXPECT_EQ(gl().not_flip_cnt, 3);
  EXPECT_EQ(gl().auto_quest_lock_flg, 0);
}

TEST_F(BoardScreen, MainQuestGoesThroughTheQuestion) {
  offer();
  open();
  press(kSelect);  // quest 0
  ASSERT_EQ(gl().selUse, Q::kDetails);
  EXPECT_EQ(gl().selAsk, 1);
  press(kSelect);  // "Take on"
  ASSERT_EQ(gl().selUse, Q::kTakeOnAsk);
  EXPECT_EQ(gl().selOpt, 0);
  press(kSelect);  // "No"
  EXPECT_EQ(gl().selUse, Q::kDetails);
  EXPECT_EQ(state(0), 0);
  press(kSelect);
  press(kRight);  // to "Yes"
  press(tap(15));
  EXPECT_EQ(gl().selUse, Q::kResult);
  EXPECT_EQ(sc().quest_board.result_text(), "Quest taken on.");
  EXPECT_EQ(state(0), 1);
  EXPECT_EQ(var(hensu::kAcceptedQuests), 1);
  press(tap(14));  // the whole screen closes the message
  EXPECT_EQ(gl().selUse, Q::kList);
  // Now taken on: the details offer giving up, which quest 0 refuses.
  press(kSelect);
  EXPECT_EQ(gl().selOptSta, 1);
  EXPECT_EQ(gl().selAsk, 0);
  press(kRight);
  press(kSelect);
  EXPECT_EQ(gl().dialogFlg, 5);
  EXPECT_EQ(gl().diaStr, "You can't give up on this quest!");
  EXPECT_EQ(gl().selUse, Q::kDetails);
}

TEST_F(BoardScreen, LaterQuestsAndHuntsAreTakenAtOnceAndCanBeGivenUp) {
  offer();
  var(hensu::kHunterRank) = 2;
  var(hensu::kHunterExp) = 300;  // the panel keeps the rank in step with it
  open();
  press(kDown);  // quest 25
  press(tap(14 + 1));  // tapping the row under the cursor opens it
  ASSERT_EQ(gl().selUse, Q::kDetails);
  press(tap(15));  // "Take on"
  EXPECT_EQ(gl().selUse, Q::kResult);
  EXPECT_EQ(state(25), 1);
  press(kSelect);
  press(kSelect);  // details again: now "Give up"
  ASSERT_EQ(gl().selOptSta, 1);
  press(tap(15));
  ASSERT_EQ(gl().selUse, Q::kGiveUpAsk);
  press(kLeft);
  press(kSelect);
  EXPECT_EQ(sc().quest_board.result_text(), "Quest given up.");
  EXPECT_EQ(state(25), 0);
  EXPECT_EQ(var(hensu::kAcceptedQuests), 0);
  EXPECT_EQ(var(hensu::kQuestBoard + 25), 1);  // the give-up list
  press(kBack);
  // The hunt, last in the list (the cursor wraps): taken at once.
  press(kUp);
  press(kUp);
  ASSERT_EQ(sc().quest_board.cursor(), 3);
  press(kSelect);
  press(kSelect);
  EXPECT_EQ(var(hensu::kAcceptedQuests), 9002);
  EXPECT_EQ(var(hunt::kState + 1), 2);
}

TEST_F(BoardScreen, Refusals) {
  offer();
  open();
  press(kUp);  // the hunt; rank 0 is too low for its title
  press(kSelect);
  press(kSelect);
  EXPECT_EQ(gl().diaStr, "Your hunter rank isn't high enough!");
  EXPECT_EQ(gl().selUse, Q::kDetails);
  gl().dialogFlg = 0;
  for (int s = 0; s < 6; ++s) var(hensu::kAcceptedQuests + s) = static_cast<int16_t>(30 + s);
  press(kSelect);
  EXPECT_EQ(gl().diaStr, "You can't take on any more requests!");
}

TEST_F(BoardScreen, DetailTabsAndBackSteps) {
  offer();
  open();
  press(kSelect);
  press(kUp);  // to the tab row
  EXPECT_EQ(gl().genCnt, 1);
  press(kRight);
  EXPECT_EQ(gl().genFlg, 1);
  press(kRight);  // not taken on: the two tabs toggle
  EXPECT_EQ(gl().genFlg, 0);
  press(tap(25));
  EXPECT_EQ(gl().genFlg, 1);
  press(kBack);
  EXPECT_EQ(gl().selUse, Q::kList);
  // An empty board opens nothing on decide.
  gl().scr_hensu.fill(0);
  open();
  EXPECT_TRUE(sc().quest_board.rows().empty());
  press(kSelect);
  EXPECT_EQ(gl().selUse, Q::kList);
}

}  // namespace

namespace {

// In a new game: the clerk's board, the first quest taken on with the keys
// (details, "Take on", "Yes", the message closed). The details then offer
// giving up, and the memo's quest log lists the quest.
TEST(BoardPlayed, AQuestTakenOnShowsAsTakenOnTheBoardAndInTheLog) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_quest_board(p));
  GameLib& gl = p.gl();
  const int first = p.g().screens.quest_board.rows()[0];
  auto key = [&p](const char* k) {
    p.press(k);
    p.frames(8);
  };
  key("a");  // the details
  ASSERT_EQ(gl.selUse, Q::kDetails);
  ASSERT_EQ(gl.selOptSta, 0) << "not taken on yet";
  key("a");  // "Take on"
  if (gl.selUse == Q::kTakeOnAsk) {
    key("right");  // "Yes"
    key("a");
  }
  ASSERT_EQ(gl.selUse, Q::kResult);
  key("a");  // the message closes
  ASSERT_EQ(gl.selUse, Q::kList);
  EXPECT_GE(p.g().party.quest_hen_idx_get(gl, first), 0);
  key("a");  // the same quest's details again
  ASSERT_EQ(gl.selUse, Q::kDetails);
  EXPECT_EQ(gl.selOptSta, 1) << "the details offer giving up, not taking on";
  // Its row on the list says the quest is taken.
  p.press("escape");  // back to the list
  p.frames(8);
  ASSERT_EQ(gl.selUse, Q::kList);
  Render& r = p.g().render;
  gl.list_camera_cancel = 1;  // the rows' text stays in the queue (no clip layer of its own)
  r.req_init();
  r.g2d_req_init(1.0f);
  r.font_str_req_dict.clear();
  p.g().menu.menu_mission_draw(gl);
  std::string drawn;
  for (const DrawnGlyph& d : queued_glyphs(r)) drawn += d.ch;
  EXPECT_NE(drawn.find("Taken"), std::string::npos) << drawn;
}

}  // namespace
