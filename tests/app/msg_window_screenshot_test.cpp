// The message window on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set, in Japanese and in English: the
// game starts to its title menu, then the first field's opening scene runs
// its first page with the window drawn by the overlay compositor. Keeps the
// pictures as message_window_ja.png and message_window_en.png in the test's
// working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "screens/screens.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "script/script_state.h"

namespace {
using offscreen::Shot;

constexpr int kTitleMenu = 7, kField = 13;

struct Page {
  Shot shot;
  int wait = -1;
  std::string line0;
  int speaker = 0;
};

// Runs the start-up to the title menu, then switches to the field with the
// first field's script loaded and draws the message over a plain field.
Page take(const std::string& lang) {
  Page page;
  const bool japan = lang == "ja";
  bool started = false;
  int msg_frames = 0;
  offscreen::GameRun run;
  run.name = "message_window_" + lang;
  run.lang = lang;
  run.max_frames = 600;
  run.before_update = [&started, japan](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (started || gl.gamPha != kTitleMenu) return;
    started = true;
    gl.gamPha = kField;
    gl.sys_save[sys::kTextSpeed] = 2;  // whole pages at once
    g.script.txt_spd_chg(gl);
    gl.ply_name_tbl[0] = japan ? "レオン" : "Leon";
    gl.scr_hensu[hensu::kFieldMap] = 2;  // the first field
    g.script.scr_data_load(gl);
    // The field runs the script and draws the overlay once it has a
    // character slot (no map: the view itself stays empty).
    gl.fs().eveChrCnt = 1;
  };
  run.after_update = [&started, &msg_frames](GSYS&) { return started && ++msg_frames >= 20; };
  run.at_end = [&page](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    page.wait = gl.ss().scr_msg_wait;
    page.line0 = gl.ss().a_msg[1];
    page.speaker = gl.ss().name_win_cod;
  };
  page.shot = offscreen::take(run);
  return page;
}

void check(const Page& page, const char* second_line) {
  const Shot& s = page.shot;
  ASSERT_TRUE(s.img);
  EXPECT_EQ(page.wait, 1) << "the first page waits for the decide key";
  EXPECT_EQ(page.line0, second_line);
  EXPECT_EQ(page.speaker, 4);
  // Both lines of the page are drawn in the band: white text at y 496 and
  // 540, from x 25.
  EXPECT_GT(s.bright(25, 496, 700, 530, 600), 150);
  EXPECT_GT(s.bright(25, 540, 700, 574, 600), 150);
  // Nothing is drawn right of the text but the arrow's place.
  EXPECT_LT(s.bright(760, 496, 880, 600, 600), 5);
  // The speaker's name on its plate, in the plate colour of speaker 4.
  EXPECT_GT(s.bright(24, 441, 200, 475, 300), 40);
}

TEST(MessageWindowScreenshotTest, Japanese) { check(take("ja"), "ギルド前の広場で寝込むとは大物だな。"); }
TEST(MessageWindowScreenshotTest, English) { check(take("en"), "Fancy dozing off on the guild's own square."); }

}  // namespace
