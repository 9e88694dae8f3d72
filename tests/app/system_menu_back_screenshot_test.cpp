// The system menu back from the options on the real renderer (offscreen)
// with the generated data set, reached as a player does: New Game, the
// opening talked through, the Menu key, a tap on the System entry, the right
// key three times onto the Option icon, decide and the Back key. The icon row is up again with its
// cursor on Option, where the player left it. Keeps system_back_<lang>.png
// in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "screens/screens.h"

namespace {

std::string tap_at(int f, int x, int y) {
  const std::string at = " 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return std::to_string(f) + " touch down" + at + std::to_string(f + 2) + " touch up" + at;
}

struct Run {
  offscreen::Shot shot;
  int depth = -1, sel_sys = -1, sel_num = -1, sel_before = -1;
  bool options_seen = false;
};

Run take(const std::string& lang) {
  Run out;
  offscreen::GameRun run;
  run.name = "system_back_" + lang;
  run.lang = lang;
  run.max_frames = 900;
  // The keys show the pad's cursor: right onto Option, decide, Back.
  std::string in = offscreen::opening_input() + "600 key down menu\n602 key up menu\n" + tap_at(660, 400, 339);
  for (int f : {720, 730, 740}) in += std::to_string(f) + " key down right\n" + std::to_string(f + 2) + " key up right\n";
  in += "760 key down a\n762 key up a\n820 key down escape\n822 key up escape\n";
  run.input = in;
  long n = 0;
  run.after_update = [&](GSYS& gsys) {
    const gameSystem& g = *gsys.game();
    ++n;
    if (n == 758) out.sel_before = g.gameLibWork.selSys;
    if (n == 800) out.options_seen = g.menu.top_screen() == &g.screens.option;
    return n >= 870;
  };
  run.at_end = [&out](GSYS& gsys) {
    const gameSystem& g = *gsys.game();
    out.depth = g.menu.delegate_idx;
    out.sel_sys = g.gameLibWork.selSys;
    out.sel_num = g.gameLibWork.selNum;
  };
  out.shot = offscreen::take(run);
  return out;
}

void check(const std::string& lang) {
  const Run r = take(lang);
  if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_EQ(r.sel_before, SystemMenu::kOption) << lang << ": the keys moved the cursor onto Option";
  EXPECT_TRUE(r.options_seen) << lang << ": the options were up over the system menu";
  EXPECT_EQ(r.depth, 1) << lang << ": back on the system menu";
  EXPECT_EQ(r.sel_sys, SystemMenu::kOption) << lang;
  EXPECT_EQ(r.sel_num, SystemMenu::kOption) << lang;
  // The five icons are drawn in their row.
  for (int i = 0; i < SystemMenu::kIcons; ++i) {
    const int x = SystemMenu::icon_x(i), y = SystemMenu::icon_y(i);
    EXPECT_GT(r.shot.brightest(x, y, x + 120, y + 120), 300) << lang << ": icon " << i;
  }
}

}  // namespace

TEST(SystemMenuBackScreenshotTest, BackFromTheOptionsKeepsTheCursorOnOptionJa) { check("ja"); }
TEST(SystemMenuBackScreenshotTest, BackFromTheOptionsKeepsTheCursorOnOptionEn) { check("en"); }
