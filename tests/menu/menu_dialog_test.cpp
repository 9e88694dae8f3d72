// The dialog box (opening, freezing the phase, closing with its resets) and
// the end dialog of the Back key (its states, "No", "Yes" on the title and
// during play).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "device/device.h"
#include "menu/menu.h"
#include "render/render.h"
#include "screens/screens.h"
#include "support/phase_pass.h"
#include "support/test_game.h"

namespace {

using plat::Key;

// ---- the dialog box ----------------------------------------------------------------

class MenuDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    gl().init_flg = 1;  // past the first pass's start image
    gl().gamPha = 13;
  }
  MenuFrame& mf() { return t.g().menu; }
  GameLib& gl() { return t.gl(); }
  // Returns the phases that ran in the pass, so an empty result means the phase was frozen.
  std::vector<int> pass() { return run_dispatch_pass(t.g(), {}); }
  TestGame t;
};

TEST_F(MenuDialogTest, OpeningStoresTheLineBlanksTheSoftKeysAndDrawsNothingYet) {
  // The box counts time in diaTim, which starts from the frame counter.
  gl().sysTim = 77;
  gl().soft_label = {"戻る", "ﾏｯﾌﾟ"};
  gl().c_menu_return = {3, 5};
  const int before = t.g().render.req_cnt;
  mf().dialog(gl(), "You don't have enough EN.");
  EXPECT_EQ(t.g().render.req_cnt, before);
  EXPECT_EQ(gl().dialogFlg, 1) << "no dimming asked: kind 1";
  EXPECT_EQ(gl().diaStr, "You don't have enough EN.");
  EXPECT_EQ(gl().joy_wait, 5);
  EXPECT_EQ(gl().diaTim, 77);
  EXPECT_EQ(gl().soft_label, (std::array<std::string, 2>{"", ""}));
  EXPECT_EQ(gl().c_menu_return, (std::array<int8_t, 2>{0, 0}));

  // A caller picks the dimming by setting dialogFlg before the call; only a 0 is turned into 1.
  // The text is replaced even though the flag was already set.
  gl().dialogFlg = 2;
  mf().dialog(gl(), "Couldn't be used.");
  EXPECT_EQ(gl().dialogFlg, 2) << "the caller's dimming kind stays";
  EXPECT_EQ(gl().diaStr, "Couldn't be used.");
}

TEST_F(MenuDialogTest, TheBoxFreezesThePhaseKeepsTheMenuDrawnAndClosesOnDecideOrATap) {
  for (int64_t trigger : {int64_t{0x400}, int64_t{0x8000}}) {
    SCOPED_TRACE(trigger);
    int ctrl = 0, draws = 0;
    // The handlers added below capture ctrl and draws by reference, and both end with the round,
    // so the menu is set up anew before each trigger is tried.
    mf().menu_work_init(gl());
    ASSERT_TRUE(mf().add_menu([&](GameLib&) { ++ctrl; }, [&](GameLib&) { ++draws; }, [](GameLib&) {}));
    gl().mnuFlg = 0x30;
    // The codes of the labels on show. The box blanks the labels but must not lose these, because
    // closing requests them again.
    gl().sftKeyNum = 3;
    gl().sftKeyNum2 = 5;
    gl().diaSubStr = "second";
    gl().dia_sub_str = {"third", "fourth", "", "", ""};
    // These are set only so that the resets on closing can be seen.
    gl().dlgDrwFlg = 0x1000000;
    gl().dia_sub_str_col_num = 1;
    gl().joyTrg = 0;
    gl().sysTim = 10;
    mf().dialog(gl(), "notice");

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pass().empty()) << "no phase runs behind the box";
    // Only the draw handler runs behind the box; the screen's control handler must not see any
    // input meant for the box.
    EXPECT_EQ(draws, 3) << "the open menu screen is drawn beneath the box every frame";
    EXPECT_EQ(ctrl, 0);
    EXPECT_EQ(gl().diaTim, 13) << "one tick per drawn frame";
    EXPECT_EQ(gl().dialogFlg, 1);

    gl().joyTrg = trigger;
    // The closing press must not reach the phase as well, so the phase stays frozen for this frame
    // too.
    EXPECT_TRUE(pass().empty()) << "nor in the closing frame";
    EXPECT_EQ(gl().dialogFlg, 0);
    EXPECT_EQ(gl().dlgDrwFlg, 0);
    EXPECT_TRUE(gl().diaSubStr.empty());
    EXPECT_TRUE(gl().dia_sub_str[0].empty());
    EXPECT_TRUE(gl().dia_sub_str[1].empty());
    EXPECT_EQ(gl().dia_sub_str_col_num, 0);
    // 10 at opening, three frames with the box up and the closing frame make 14.
    EXPECT_EQ(gl().sysTim, 14) << "the frame counter resumes from the box's own count";
    EXPECT_EQ(gl().map_rewrite_flg, 1);
    EXPECT_EQ(gl().joy_wait, 5);
    // The requests are still pending when the closing pass ends, so the labels themselves return
    // after it.
    EXPECT_EQ(gl().sftKeyChg, 3) << "the soft keys come back";
    EXPECT_EQ(gl().sftKeyChg2, 5);
  }
}

TEST_F(MenuDialogTest, LinesMoveUpAsTheyAreAddedAndTheMainLineTakesItsColour) {
  struct Case {
    const char* sub;
    const char* sub0;
    const char* sub1;
    std::map<std::string, int> y;  // the text of each line and its y
  };
  // Lines stand 36 apart. The second and third line each raise the block by 16, so A goes from 300
  // to 284 to 268, while the fourth is added below without moving it. Without a second line its
  // place stays empty: C is at 300 + 72 = 372.
  const Case cases[] = {
      {"", "", "", {{"A", 300}}},
      {"B", "", "", {{"A", 284}, {"B", 320}}},
      {"B", "C", "", {{"A", 268}, {"B", 304}, {"C", 340}}},
      {"B", "C", "D", {{"A", 268}, {"B", 304}, {"C", 340}, {"D", 376}}},
      {"", "C", "D", {{"A", 300}, {"C", 372}, {"D", 408}}},  // later lines even without a second one
  };
  auto& r = t.g().render;
  // The offset between the table's y and the drawn y is taken from the first line checked and must
  // hold for all later ones, so the test fixes the lines relative to each other, not to the
  // screen.
  float base = 0;
  bool have_base = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lines " << c.y.size());
    gl().diaSubStr = c.sub;
    gl().dia_sub_str[0] = c.sub0;
    gl().dia_sub_str[1] = c.sub1;
    gl().dia_str_col_num = 0;
    // The first call stores the line. The request lists are then cleared, so only the second
    // call's drawing is examined; it still shows "A", although it is passed another text.
    mf().dialog(gl(), "A");
    r.req_init();
    r.g2d_req_init(1.0f);
    mf().dialog(gl(), "rewrite");
    // Each line's text without its shadow (the shadow sits one pixel right).
    std::map<std::string, float> ys;
    std::map<std::string, plat::Color> cols;
    // A text can be requested more than once. The topmost entry is kept, the first met on a tie,
    // and the colour comes from that same entry.
    for (const auto& q : r.font_str_req_dict) {
      auto it = ys.find(q.pos.str);
      if (it == ys.end() || q.pos.y < it->second) {
        ys[q.pos.str] = q.pos.y;
        cols[q.pos.str] = q.pos.col;
      }
    }
    r.req_flush(1);
    // The equal count also rules out an extra line, such as "rewrite".
    ASSERT_EQ(ys.size(), c.y.size());
    for (const auto& [str, y] : c.y) {
      ASSERT_TRUE(ys.count(str)) << str;
      if (!have_base) {
        base = ys[str] - static_cast<float>(y);
        have_base = true;
      }
      EXPECT_FLOAT_EQ(ys[str] - static_cast<float>(y), base) << str;
    }
    EXPECT_FLOAT_EQ(cols["A"].g, static_cast<float>(0x43) / 255.f) << "a red-orange main line";
  }
}

// ---- the end dialog ---------------------------------------------------------------

// Runs one display frame with `input` applied after the frame's input starts.
void frame_with(TestGame& t, const std::function<void(plat::InputState&)>& input) {
  // begin_frame comes before the input so that the change counts as new in this very frame; update
  // then sees it before the frame is drawn.
  t.platform.input().begin_frame();
  input(t.platform.input());
  t.gsys->update();
  t.gsys->before_render();
  t.platform.render();
  t.gsys->after_render();
  ++t.frames_run;
}

// Press and release take a frame each. On a closed dialog this takes game_end_flg to 2 and then 3,
// and on an open one it brings it back to 0.
void press_back(TestGame& t) {
  frame_with(t, [](plat::InputState& in) { in.set_key(Key::Escape, true); });
  frame_with(t, [](plat::InputState& in) { in.set_key(Key::Escape, false); });
}

// A tap at a point of the 960 x 640 screen: down in one frame, up in the next.
void tap(TestGame& t, int x, int y) {
  // Touch y counts up from the bottom while screen y counts down from the top, and the half pixel
  // aims at the pixel's centre: y 363 becomes 640 - 363.5 = 276.5.
  const float dx = static_cast<float>(x) + 0.5f, dy = 640.f - (static_cast<float>(y) + 0.5f);
  frame_with(t, [&](plat::InputState& in) { in.touch_down(0, dx, dy); });
  frame_with(t, [&](plat::InputState& in) { in.touch_up(0, dx, dy); });
}

// The centres of the choice window's two buttons, 310 x 70 each: "Yes" at (670, 363) and "No" at
// (290, 363).
constexpr int kYesX = 515 + 155, kNoX = 135 + 155, kButtonY = 328 + 35;

// Runs the game from its start with whole frames and real input. The wait for phase 7 is bounded,
// so a start that never reaches the title fails in SetUp instead of hanging.
class EndDialogTitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    for (int i = 0; i < 400 && t.gl().gamPha != 7; ++i) t.frame();
    ASSERT_EQ(t.gl().gamPha, 7) << "the title menu is up";
    t.frames(3);
  }
  TestGame t;
};

TEST_F(EndDialogTitleTest, BackOpensItNoReturnsAndYesQuits) {
  GameLib& gl = t.gl();
  std::vector<int> states;
  frame_with(t, [](plat::InputState& in) { in.set_key(Key::Escape, true); });
  states.push_back(gl.game_end_flg);
  frame_with(t, [](plat::InputState& in) { in.set_key(Key::Escape, false); });
  states.push_back(gl.game_end_flg);
  t.frame();
  states.push_back(gl.game_end_flg);
  EXPECT_EQ(states, (std::vector<int>{2, 3, 3})) << "requested and shown darkened, armed, then up";
  EXPECT_EQ(gl.end_idx, 1) << "\"No\" is preselected";

  tap(t, kNoX, kButtonY);
  // 4 is the closing state; it takes one more frame to reach 0.
  EXPECT_EQ(gl.game_end_flg, 4);
  t.frame();
  EXPECT_EQ(gl.game_end_flg, 0);
  EXPECT_EQ(gl.gamPha, 7) << "back on the title menu";
  EXPECT_FALSE(t.platform.quit_requested());

  // Back again on the open dialog closes it too.
  press_back(t);
  t.frame();
  ASSERT_EQ(gl.game_end_flg, 3);
  press_back(t);
  EXPECT_EQ(gl.game_end_flg, 0);

  press_back(t);
  t.frame();
  ASSERT_EQ(gl.game_end_flg, 3);
  tap(t, kYesX, kButtonY);
  EXPECT_NE(t.gsys->Wk.system_kill_flg, 0) << "the quit countdown started";
  // Quitting is a countdown over several frames, so the request is awaited with a limit of 12.
  for (int i = 0; i < 12 && !t.platform.quit_requested(); ++i) t.frame();
  EXPECT_TRUE(t.platform.quit_requested()) << "the application ends";
}

// ---- end dialog steps, called as the frame does ---------------------------------

class EndDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }
  GameLib& gl() { return t.gl(); }
  // draw_end_dialog both draws the dialog and advances its state, so one call is one step. The
  // trigger defaults to 0, which makes a tap last for a single call.
  void call(int64_t trg = 0) {
    auto& r = t.g().render;
    r.req_init();
    r.g2d_req_init(1.0f);
    gl().joyTrg = trg;
    t.g().menu.draw_end_dialog(gl());
    r.req_flush(1);
  }
  // Starts from the requested state, 2, and needs one call to arm the dialog. A failed ASSERT here
  // leaves only this helper, not the test that called it.
  void open() {
    gl().game_end_flg = 2;
    call();
    ASSERT_EQ(gl().game_end_flg, 3);
  }
  TestGame t;
};

TEST_F(EndDialogTest, WithKeysATapOnTheOtherButtonMovesTheCursorFirst) {
  gl().gamPha = 7;
  // This mode makes the difference: in the title test, which does not set it, a single tap on
  // "Yes" is enough.
  t.g().device.touch_mode = 0;
  open();
  call();
  EXPECT_EQ(gl().end_idx, 1);
  call(int64_t{1} << 14);
  EXPECT_EQ(gl().end_idx, 0) << "the cursor moved to \"Yes\"";
  EXPECT_EQ(gl().game_end_flg, 3);
  EXPECT_EQ(t.gsys->Wk.system_kill_flg, 0);
  call(int64_t{1} << 14);
  EXPECT_NE(t.gsys->Wk.system_kill_flg, 0) << "the second tap confirms";
}

TEST_F(EndDialogTest, YesDuringABattleBanksThePointsAndFadesToTheTitle) {
  gl().gamPha = 34;
  gl().bs().battle_flg = true;
  gl().btl_shouhi_agp_num = 25;
  // The total is split over two 16-bit words, and the low one must be read back as unsigned. 65520
  // + 25 = 65545, which is 1 in the high word and 9 in the low one.
  gl().kakin_hensu[0] = static_cast<int16_t>(0xFFF0);  // 65520, a carry into the high word
  gl().kakin_hensu[1] = 0;
  gl().mnuFlg = 0x30;
  ASSERT_TRUE(t.g().menu.add_menu([](GameLib&) {}, [](GameLib&) {}, [](GameLib&) {}));
  open();
  call(int64_t{1} << 14);
  EXPECT_EQ(gl().game_end_flg, 5);
  // Clearing the spent points once they are banked keeps them from being added twice.
  EXPECT_EQ(gl().btl_shouhi_agp_num, 0);
  EXPECT_EQ(t.g().core.sint_get(gl(), gl().kakin_hensu, 0), 65545);
  EXPECT_TRUE(std::filesystem::exists(t.dir.str() + "savedata6")) << "the point record is written";
  EXPECT_EQ(gl().efe_draw_flg, 14);
  EXPECT_EQ(gl().efe_draw_time, 10);
  EXPECT_EQ(t.gsys->Wk.system_kill_flg, 0) << "play does not quit";

  int calls = 0;
  // The limit of 40 keeps a transition that never ends from hanging the test.
  while (gl().game_end_flg == 5 && calls < 40) {
    call();
    ++calls;
  }
  // The same ten as efe_draw_time above.
  EXPECT_EQ(calls, 10) << "the transition runs its ten frames";
  EXPECT_EQ(gl().gamPha, 5) << "the title is set up";
  // The dialog leaves through the closing state 4, as it does after "No", and not straight to 0.
  EXPECT_EQ(gl().game_end_flg, 4);
  EXPECT_EQ(gl().efe_draw_flg, 0);
  EXPECT_EQ(t.g().menu.delegate_idx, 0) << "the open menu was emptied";
}

}  // namespace
