// The message history view under a finger, on the generated data set: the
// guild clerk's talks fill the history with more lines than its view shows,
// the history key opens it at her waiting page, and a finger fed to the
// device input frame by frame drags it, flicks it, stops a flick and sets it
// by the scroll bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/input_script.h"
#include "script/script.h"
#include "script/script_state.h"
#include "support/screen_tour.h"

namespace {

constexpr int kLineH = 32, kView = 544;

class HistoryByTouch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tour::to_quest_board(p)) << "the clerk's talk did not open the board";
    // Her talk again and again (the board opens at its end and is left with
    // Back) until the history holds 30 lines and her page waits.
    bool ready = false;
    for (int i = 0; i < 80 && !ready; ++i) {
      ready = p.until(30, [&] { return p.page_waits() && gl().ss().scr_keep_msg_idx >= 30; });
      if (!ready) p.press(gl().scr_hensu[hensu::kShopRequest] != 0 ? "escape" : "a");
    }
    ASSERT_TRUE(ready) << "the history holds " << gl().ss().scr_keep_msg_idx << " lines";
    // Flag 177 keeps the history shut; a new game sets it and the data set's
    // story never clears it yet, so the test clears it as the story would.
    gl().scr_flg[flg::kHistoryFlag] = 0;
    p.frames(10);
    p.press("l");  // the history key (the pad's L button)
    ASSERT_TRUE(p.until(60, [&] { return gl().ss().rireki_disp_flg == 1 && gl().genFlg == 0; }));
    p.frames(8);  // past the short wait before a new screen takes a finger
  }
  GameLib& gl() { return p.gl(); }
  int max() const { return lines * kLineH - kView; }

  // Finger events "FRAME touch ..." from the next frame on.
  void touch(const std::vector<std::string>& lines_in) {
    std::string text;
    for (const std::string& l : lines_in) {
      const size_t sp = l.find(' ');
      text += std::to_string(p.game.frames_run + std::stol(l.substr(0, sp))) + " touch " + l.substr(sp + 1) + "\n";
    }
    std::string error;
    auto script = plat::InputScript::parse(text, error);
    ASSERT_TRUE(script) << error;
    const Core& c = p.g().core;
    script->set_logical_screen({c.screen_width, c.screen_height, c.screen_ofx, c.screen_ofy});
    p.game.platform.set_input_script(std::move(*script));
  }

  tour::Player p{tour::build_assets()};
  int lines = 0;
};

}  // namespace

TEST_F(HistoryByTouch, TheFingerDragsFlicksAndSetsTheView) {
  lines = gl().ss().scr_keep_msg_idx;
  ASSERT_EQ(gl().itemIdxSta, max()) << "the view opens on the newest lines";
  const int top = max();

  // A slow drag 150 px down, held still past the flick time: the lines follow
  // the finger, and letting go keeps them there.
  std::vector<std::string> drag{"0 down 0 400 250"};
  for (int k = 1; k <= 10; ++k) drag.push_back(std::to_string(k) + " move 0 400 " + std::to_string(250 + 15 * k));
  drag.push_back("30 up 0 400 400");
  touch(drag);
  p.frames(20);
  EXPECT_EQ(gl().itemIdx, -150);
  EXPECT_EQ(gl().itemIdxSta, top) << "the position moves only when the finger lifts";
  p.frames(14);
  EXPECT_EQ(gl().itemIdx, 0);
  EXPECT_EQ(gl().itemIdxSta, top - 150);

  // A quick swipe down: after the finger lifts the view keeps moving towards
  // the top, slower each frame, and stops.
  touch({"0 down 0 400 200", "1 move 0 400 240", "2 move 0 400 280", "3 up 0 400 280"});
  p.frames(5);
  const int after_swipe = gl().itemIdxSta;
  EXPECT_LT(after_swipe, top - 150 - 60) << "the swipe's own way and the first flick frame";
  std::vector<int> steps;
  int last = after_swipe;
  for (int f = 0; f < 30; ++f) {
    p.frame();
    if (gl().itemIdxSta != last) steps.push_back(last - gl().itemIdxSta);
    last = gl().itemIdxSta;
  }
  ASSERT_GE(steps.size(), 3u) << "the flick goes on after the finger lifted";
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1]) << "it slows down";
  EXPECT_EQ(p.g().script.rireki_flick_spd, 0) << "and ends";
  EXPECT_GE(gl().itemIdxSta, 0);

  // A quick swipe up from there, then a finger put down: the flick stops.
  touch({"0 down 0 400 300", "1 move 0 400 260", "2 move 0 400 220", "3 up 0 400 220", "6 down 0 400 300",
         "14 up 0 400 300"});
  p.frames(5);
  EXPECT_NE(p.g().script.rireki_flick_spd, 0) << "the flick runs";
  p.frames(3);
  EXPECT_EQ(p.g().script.rireki_flick_spd, 0) << "a touch stops it";
  const int held = gl().itemIdxSta;
  p.frames(5);
  EXPECT_EQ(gl().itemIdxSta, held);
  p.frames(4);

  // A finger on the scroll bar, half way down it: the view goes half way.
  touch({"0 down 0 900 280", "6 up 0 900 280"});
  p.frames(5);
  EXPECT_EQ(gl().itemIdxSta, max() * (280 - 122) / 317);
  p.frames(4);
  EXPECT_EQ(gl().ss().rireki_disp_flg, 1);
}
