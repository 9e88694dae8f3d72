// The title screen on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set, in Japanese and in English: the
// whole start-up runs to the title menu, the menu rows carry their labels and
// the logo sheet is drawn. Keeps the pictures as title_screen_ja.png and
// title_screen_en.png in the test's working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/game_system.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Px;
using offscreen::Shot;

struct Title {
  Shot shot;
  int phase = 0;
};

// Runs the game; once the title menu is up it reveals the rows at once (as
// the first tap does) and stops when the title's fade-in is over.
Title take_title(const std::string& lang) {
  Title t;
  int title_frames = 0;
  offscreen::GameRun run;
  run.name = "title_screen_" + lang;
  run.lang = lang;
  run.max_frames = 400;
  run.after_update = [&title_frames](GSYS& g) {
    GameLib& gl = g.game()->gameLibWork;
    if (gl.gamPha != 7) return false;
    gl.logo_cnt = -1;
    // The drifting clouds start where the clock's milliseconds put them;
    // they are left out of the picture so the empty space between the rows
    // is the same on every run.
    gl.title_bg_use.fill(0);
    return ++title_frames >= 10;
  };
  run.at_end = [&t](GSYS& g) { t.phase = g.game()->gameLibWork.gamPha; };
  t.shot = offscreen::take(run);
  return t;
}

// The colour of a pixel of the generated logo sheet.
Px sheet_pixel(const std::string& name, int x, int y) {
  auto img = offscreen::read_png_file(std::string(MH_DEFAULT_ASSETS) + "/" + name);
  if (!img) return {-1, -1, -1};
  const uint8_t* q = &img->pixels[(static_cast<size_t>(y) * img->width + x) * 4];
  return Px{q[0], q[1], q[2]};
}

bool near(const Px& a, const Px& b, int tol) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Pixels in the box much brighter than the box's darkest pixel: the label.
int bright_pixels(const Shot& s, int x0, int y0, int x1, int y1) {
  return s.bright(x0, y0, x1, y1, s.darkest(x0, y0, x1, y1) + 250);
}

void check_title(const Title& t) {
  const Shot& s = t.shot;
  ASSERT_TRUE(s.img);
  EXPECT_EQ(t.phase, 7) << "the run ends on the title menu";
  // The logo sheet: its pixel (450, 200) shows at (30 + 450, 10 + 200).
  const Px logo = sheet_pixel("set_000.png", 450, 200);
  EXPECT_TRUE(near(s.at(480, 210), logo, 12))
      << s.at(480, 210).r << "," << s.at(480, 210).g << "," << s.at(480, 210).b;
  // Each of the six rows (266 x 78) has its label in the middle.
  const int xs[] = {32, 347, 662};
  const int ys[] = {395, 514};
  for (int y : ys)
    for (int x : xs)
      EXPECT_GT(bright_pixels(s, x + 40, y + 22, x + 226, y + 58), 40) << "row at " << x << "," << y;
  // No label between the rows.
  EXPECT_LT(bright_pixels(s, 300, 480, 345, 510), 5);
}

TEST(TitleScreenshotTest, JapaneseTitle) { check_title(take_title("ja")); }
TEST(TitleScreenshotTest, EnglishTitle) { check_title(take_title("en")); }

}  // namespace
