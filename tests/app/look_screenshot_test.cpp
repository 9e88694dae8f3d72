// The start picture, the logo screen and a dialog box on the real renderer
// (offscreen, Mesa's software renderer) with the generated data set. Keeps
// the pictures as start_image.png, logo_screen.png and dialog_box.png in the
// test's working folder, next to the title and fixture screenshots.
#include <gtest/gtest.h>

#include <functional>

#include "core/game_system.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

// Runs the game until done() says so (checked after every update).
Shot take(const std::string& name, const std::string& lang, const std::string& input,
          std::function<bool(GameLib&)> done) {
  offscreen::GameRun run;
  run.name = name;
  run.lang = lang;
  run.input = input;
  run.after_update = [done = std::move(done)](GSYS& g) { return done(g.game()->gameLibWork); };
  return offscreen::take(run);
}

TEST(LookScreenshotTest, StartPictureShowsTheTitleAndTheLoadingLine) {
  int frames = 0;
  const Shot s = take("start_image", "ja", "", [&](GameLib&) { return ++frames >= 2; });
  ASSERT_TRUE(s.img);
  // A night sky at the top, not the clear colour.
  EXPECT_GT(s.at(40, 20).sum(), 60);
  // The title's gold letters on their dark plate, and the white loading line.
  EXPECT_GT(s.brightest(200, 150, 760, 260), 600);
  EXPECT_LT(s.darkest(200, 150, 760, 260), 150);
  EXPECT_GT(s.brightest(380, 480, 580, 520), 700);
}

TEST(LookScreenshotTest, LogoScreenIsDarkLettersOnWhite) {
  // Phase 4 is the logo; once it has faded in fully the picture is at full strength.
  int held = 0;
  const Shot s = take("logo_screen", "en", "", [&](GameLib& gl) {
    if (gl.gamPha == 4 && gl.fade_cnt == 0) ++held;
    return held >= 3;
  });
  ASSERT_TRUE(s.img);
  EXPECT_GT(s.at(40, 40).sum(), 740) << "white around the emblem";
  EXPECT_LT(s.darkest(200, 400, 760, 500), 250) << "the name in dark letters";
}

TEST(LookScreenshotTest, QuitDialogHasLegibleTextOnItsWindow) {
  // Escape on the title menu asks whether to quit; the dialog stays up.
  int frames = 0;
  const Shot s = take("dialog_box", "en", "600 key down escape\n602 key up escape\n",
                      [&](GameLib&) { return ++frames >= 660; });
  ASSERT_TRUE(s.img);
  // The window's inside is a dark panel; its question and both buttons carry
  // white text much brighter than the panel.
  const int panel = s.darkest(100, 260, 860, 300);
  EXPECT_LT(panel, 300);
  EXPECT_GT(s.brightest(300, 220, 660, 260), panel + 400) << "the question";
  EXPECT_GT(s.brightest(150, 345, 430, 380), panel + 400) << "the left button";
  EXPECT_GT(s.brightest(530, 345, 810, 380), panel + 400) << "the right button";
}

}  // namespace
