// The equipment screen on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set, played as a player would: New
// Game, the opening scene talked through, the Menu key, the cursor onto
// entry 1 and the decide key. Keeps equip_top_<lang>.png (the top page) and
// equip_list_<lang>.png (the weapon list with the cursor on the take-off row,
// the figures with the loss, and the member's model) in the test's working
// folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "menu/canvas/equip_canvas.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "screens/screens.h"

namespace {
using offscreen::Shot;


struct Equip {
  Shot shot;
  bool open = false;
  int mode = -1;
};

Equip take(const std::string& lang, bool list) {
  Equip e;
  offscreen::GameRun run;
  run.name = std::string(list ? "equip_list_" : "equip_top_") + lang;
  run.lang = lang;
  run.max_frames = 900;
  run.input = offscreen::opening_input() +
              "600 key down menu\n602 key up menu\n640 key down right\n641 key up right\n650 key down a\n"
              "651 key up a\n" + (list ? "690 key down a\n691 key up a\n" : "");
  long n = 0;
  run.after_update = [&](GSYS&) { return ++n >= (list ? 740 : 690); };
  run.at_end = [&e](GSYS& gsys) {
    auto* c = gsys.game()->screens.soubi.canvas();
    e.open = c != nullptr;
    e.mode = c ? static_cast<int>(c->Mode()) : -1;
  };
  e.shot = offscreen::take(run);
  return e;
}

int count(const Shot& s, int x0, int y0, int x1, int y1, bool (*want)(const offscreen::Px&)) {
  int k = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) k += want(s.at(x, y));
  return k;
}

}  // namespace

// One session a test: each plays the whole opening first.
void check_top(const std::string& lang) {
  const Equip top = take(lang, false);
  if (!top.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_TRUE(top.open) << lang;
  EXPECT_EQ(top.mode, 0) << lang;
  // the five buttons on the right, the figures under them, the description line
  EXPECT_GT(top.shot.bright(520, 80, 930, 420, 450), 200) << lang;
  EXPECT_GT(top.shot.bright(512, 462, 930, 560, 450), 100) << lang;
  EXPECT_GT(top.shot.bright(16, 580, 900, 630, 450), 50) << lang;
}

void check_list(const std::string& lang) {
  const Equip list = take(lang, true);
  if (!list.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_TRUE(list.open) << lang;
  EXPECT_EQ(list.mode, 1) << lang;
  // the take-off row under the cursor: ATK shows its loss in red
  EXPECT_GT(count(list.shot, 512, 462, 940, 570, [](const offscreen::Px& p) { return p.r > 200 && p.g < 110 && p.b < 90; }),
            20)
      << lang;
  // the member's model stands on the left: warm colours (skin, hair,
  // leather) where the back is blue
  EXPECT_GT(count(list.shot, 20, 80, 480, 560, [](const offscreen::Px& p) { return p.r > p.b + 40; }), 500) << lang;
}

TEST(EquipScreenshotTest, TopPageFromTheMainMenuJa) { check_top("ja"); }
TEST(EquipScreenshotTest, TopPageFromTheMainMenuEn) { check_top("en"); }
TEST(EquipScreenshotTest, WeaponListWithFiguresAndModelJa) { check_list("ja"); }
TEST(EquipScreenshotTest, WeaponListWithFiguresAndModelEn) { check_list("en"); }
