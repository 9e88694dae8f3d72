// The strategy screen on the real renderer (offscreen) with the generated
// data set, reached as a player does: New Game, the opening talked
// through, the Menu key, the cursor onto entry 7 and decide; then right and
// decide for the tactics tab. Keeps strategy_formation_<lang>.png and
// strategy_tactics_<lang>.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "screens/screens.h"

namespace {
using offscreen::Shot;

struct Strategy {
  Shot shot;
  int depth = 0, tab = -1;
  std::string title;
};

Strategy take(const std::string& lang, bool tactics) {
  Strategy s;
  offscreen::GameRun run;
  run.name = std::string(tactics ? "strategy_tactics_" : "strategy_formation_") + lang;
  run.lang = lang;
  run.max_frames = 900;
  run.input = offscreen::opening_input() +
              "600 key down menu\n602 key up menu\n640 key down down\n641 key up down\n650 key down right\n"
              "651 key up right\n660 key down a\n661 key up a\n" +
              (tactics ? "700 key down right\n701 key up right\n710 key down a\n711 key up a\n"
                         "720 key down down\n721 key up down\n" : "");
  long n = 0;
  run.after_update = [&](GSYS&) { return ++n >= (tactics ? 760 : 700); };
  run.at_end = [&s](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    s.depth = gsys.game()->menu.delegate_idx;
    s.tab = gl.selEqu;
    s.title = gl.menu_title;
  };
  s.shot = offscreen::take(run);
  return s;
}

void check(const std::string& lang, bool tactics) {
  const Strategy s = take(lang, tactics);
  if (!s.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_EQ(s.depth, 1) << lang;
  EXPECT_EQ(s.tab, tactics ? 1 : 0) << lang;
  // the tab bar at the bottom, the page's header at the top
  EXPECT_GT(s.shot.bright(135, 560, 825, 620, 450), 100) << lang;
  EXPECT_GT(s.shot.bright(20, 14, 940, 50, 450), 100) << lang;
  if (tactics) {
    EXPECT_EQ(s.title, lang == "ja" ? "作　戦" : "Strategy");
    EXPECT_GT(s.shot.bright(340, 90, 930, 540, 300), 200) << lang;  // the five tactics, dimmed
  } else {
    EXPECT_EQ(s.title, lang == "ja" ? "陣　形" : "Formation");
    EXPECT_GT(s.shot.bright(40, 205, 320, 320, 450), 100) << lang;  // the Vanguard box
    // the hero stands in the front-row cell of the first position
    EXPECT_GT(s.shot.bright(366, 122, 440, 180, 300), 30) << lang;
  }
}

}  // namespace

TEST(StrategyScreenshotTest, FormationFromTheMainMenuJa) { check("ja", false); }
TEST(StrategyScreenshotTest, FormationFromTheMainMenuEn) { check("en", false); }
TEST(StrategyScreenshotTest, TacticsTabJa) { check("ja", true); }
TEST(StrategyScreenshotTest, TacticsTabEn) { check("en", true); }
