// The field HUD and the main menu opened from it, on the real renderer
// (offscreen, Mesa's software renderer) with the generated data set, played
// as a player would: New Game, the opening scene talked through with the
// decide key, then the town with its HUD, then the Menu key. Keeps the
// pictures as field_hud_<lang>.png and field_menu_<lang>.png in the test's
// working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;


struct Field {
  Shot shot;
  int phase = -1, menu = -1, members = 0;
};

// with_menu: the Menu key at frame 600 and the picture once the slide is over.
Field take(const std::string& lang, bool with_menu) {
  Field f;
  offscreen::GameRun run;
  run.name = (with_menu ? "field_menu_" : "field_hud_") + lang;
  run.lang = lang;
  run.max_frames = 900;
  run.input = offscreen::opening_input() + (with_menu ? "600 key down menu\n602 key up menu\n" : "");
  long n = 0;
  int settled = 0;
  run.after_update = [&](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    if (++n < 600 || gl.gamPha != pha::kField) return false;
    if (with_menu && (gl.mnuFlg != 0x20 || gl.menu_act_time != 0)) return false;
    return ++settled >= 10;
  };
  run.at_end = [&f](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    f.phase = gl.gamPha;
    f.menu = gl.mnuFlg;
    for (int p = 0; p < 4; ++p) f.members += gl.scr_hensu[hensu::kPartyOrder + static_cast<size_t>(p)] >= 0 ? 1 : 0;
  };
  f.shot = offscreen::take(run);
  return f;
}

// A button whose picture has a light symbol on a dark badge.
bool button_at(const Shot& s, int x, int y, int w, int h) {
  return s.brightest(x, y, x + w, y + h) > s.darkest(x, y, x + w, y + h) + 200;
}

TEST(FieldMenuScreenshotTest, HudOverTheTown) {
  for (const std::string lang : {"ja", "en"}) {
    const Field f = take(lang, false);
    if (!f.shot.img) GTEST_SKIP() << "no offscreen window here";
    EXPECT_EQ(f.phase, pha::kField);
    EXPECT_EQ(f.menu, 0);
    EXPECT_TRUE(button_at(f.shot, 885, 375, 68, 68)) << lang << ": the menu button";
    EXPECT_TRUE(button_at(f.shot, 715, 25, 135, 67)) << lang << ": the point-shop button";
    EXPECT_TRUE(button_at(f.shot, 885, 195, 68, 68)) << lang << ": the trap button";
  }
}

TEST(FieldMenuScreenshotTest, MenuKeyOpensTheGridWithThePartyPanels) {
  for (const std::string lang : {"ja", "en"}) {
    const Field f = take(lang, true);
    if (!f.shot.img) GTEST_SKIP() << "no offscreen window here";
    EXPECT_EQ(f.menu, 0x20) << lang << ": the menu is open";
    ASSERT_GE(f.members, 1);
    // The background tiles reach the bottom right of the screen: blue, not black.
    EXPECT_GT(f.shot.darkest(640, 400, 780, 450), 40) << lang << ": background between the icons and panels";
    EXPECT_GT(f.shot.darkest(880, 0, 950, 60), 40) << lang << ": background at the top right";
    // One 158 x 92 panel per member from the row's start, each with its HP gauge and numbers.
    static constexpr int kStart[4] = {396, 318, 238, 160};
    for (int p = 0; p < f.members; ++p) {
      const int x = kStart[f.members - 1] + 158 * p;
      EXPECT_GT(f.shot.bright(x + 10, 538 + 50, x + 150, 538 + 88, 450), 40) << lang << ": panel " << p;
    }
  }
}

}  // namespace
