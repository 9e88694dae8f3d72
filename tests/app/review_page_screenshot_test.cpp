// The title's Review row on the real renderer (offscreen, Mesa's software
// renderer), in Japanese and in English: the player moves the title cursor
// to Review with the arrow keys and decides it; the review page shows its
// question and its two buttons over the menu background, the cursor's
// button lit yellow (kept as review_page_ja.png and review_page_en.png);
// Back then brings the title menu again.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "core/phases.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

// The first tap shows the rows; the first key shows the pad cursor on
// Continue; right, right and down reach Review; "a" decides it.
constexpr const char* kToReview =
    "75 touch down 0 480 320\n76 touch up 0 480 320\n"
    "82 key down down\n83 key up down\n88 key down right\n89 key up right\n"
    "94 key down right\n95 key up right\n100 key down down\n101 key up down\n"
    "106 key down a\n107 key up a\n";

struct ReviewRun {
  Shot shot;
  int phase_on_page = -1, phase_after_back = -1;
};

ReviewRun run_review(const std::string& lang) {
  ReviewRun out;
  int on_page = 0;
  offscreen::GameRun run;
  run.name = "review_page_" + lang;
  run.lang = lang;
  run.max_frames = 400;
  run.input = std::string(kToReview) + "140 key down escape\n141 key up escape\n";
  run.after_update = [&](GSYS& g) {
    GameLib& gl = g.game()->gameLibWork;
    gl.title_bg_use.fill(0);  // the clouds drift by the clock's milliseconds
    if (gl.gamPha == pha::kPointShop && ++on_page == 20) out.phase_on_page = gl.gamPha;
    return on_page >= 20;
  };
  out.shot = offscreen::take(run);
  // The same run again past the Back press.
  offscreen::GameRun back = run;
  back.name = "review_page_back_" + lang;
  back.after_update = [&](GSYS& g) { return g.platform.frames_run() >= 150; };
  back.at_end = [&](GSYS& g) { out.phase_after_back = g.game()->gameLibWork.gamPha; };
  offscreen::take(back);
  return out;
}

void check_page(const ReviewRun& r) {
  const Shot& s = r.shot;
  ASSERT_TRUE(s.img);
  EXPECT_EQ(r.phase_on_page, pha::kPointShop) << "the Review row opens the page over the title";
  // The question window's two lines, and a label in each button (684 x 80
  // at x 138, tops 320 and 410).
  EXPECT_GT(s.bright(100, 136, 860, 186, 600), 150) << "the question";
  EXPECT_GT(s.bright(300, 340, 660, 380, 450), 40) << "Write a review";
  EXPECT_GT(s.bright(300, 430, 660, 470, 600), 20) << "Return";
  // The cursor's button has yellow text; the other has none.
  auto yellow = [&s](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const auto p = s.at(x, y);
        n += p.r > 200 && p.g > 200 && p.b < 90;
      }
    return n;
  };
  EXPECT_GT(yellow(300, 340, 660, 380), 20) << "the lit button";
  EXPECT_EQ(yellow(300, 430, 660, 470), 0) << "the other button";
  EXPECT_EQ(r.phase_after_back, pha::kTitleMenu) << "Back brings the title menu again";
}

TEST(ReviewPageScreenshotTest, JapanesePage) { check_page(run_review("ja")); }
TEST(ReviewPageScreenshotTest, EnglishPage) { check_page(run_review("en")); }

}  // namespace
