// The field main menu on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set: the game starts to its title menu,
// the menu opens over the field with its slide and the HUD's soft keys, and
// the picture is kept as main_menu_<lang>.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "screens/screens.h"

namespace {
using offscreen::Shot;

using pha::kField;
using pha::kTitleMenu;

Shot take_menu(const std::string& lang, int frames) {
  bool started = false;
  int n = 0;
  offscreen::GameRun run;
  run.name = "main_menu_" + lang;
  run.lang = lang;
  run.max_frames = 700;
  run.before_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (started || gl.gamPha != kTitleMenu) return;
    started = true;
    gl.gamPha = kField;
    gl.fs().eveChrCnt = 1;  // with a character slot the field draws its (empty) view under the menu
    gl.scr_hensu[hensu::kFieldMap] = 1;
    g.menu.menu_open(gl);
    gsys.pass_hook = [&g, &gl, &n, last = -1]() mutable {
      if (n != last) {
        gl.joyTrg = gl.joyCnt = 0;
        g.menu.menu_ctrl(gl);
      }
      last = n;
      const int req = gl.cptDrw;
      gl.cptDrw = 0;
      const int done = g.flow.compositor.cock_wrt(gl, req);
      gl.cptDrw |= req & ~done;
    };
  };
  run.after_update = [&](GSYS&) { return started && ++n >= frames; };
  return offscreen::take(run);
}

TEST(MainMenuScreenshotTest, GridOfTwelveIconsOverTheField) {
  for (const std::string lang : {"ja", "en"}) {
    const Shot s = take_menu(lang, 16);
    if (!s.img) GTEST_SKIP() << "no offscreen window here";
    // Each icon cell (row 0 at y 93, row 1 at y 269; columns 160 apart,
    // columns 1 and 4 lower by 30) shows something brighter than the back.
    for (int e = 0; e < 12; ++e) {
      const int col = e % 6, row = e / 6;
      const int x = 160 * col + 10, y = 176 * row + 93 + (col == 1 || col == 4 ? 30 : 0);
      EXPECT_GT(s.brightest(x, y, x + 120, y + 120), s.darkest(x, y, x + 120, y + 120) + 150)
          << lang << " icon " << e;
    }
  }
}

}  // namespace
