// The main menu and the plant pots the way a player reaches them, on the
// real renderer (offscreen) with the generated data set: a new game in the
// start town, the Menu key opens the grid (kept as menu_grid_<lang>.png),
// and a tap on the plant-pot icon opens the pots (kept as
// menu_farm_<lang>.png).
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"
#include "platform/input_script.h"

namespace {

constexpr int kGridOpen = 0x20, kGridScreen = 0x10;

struct Menus {
  offscreen::Shot shot;
  int mnu = -1, pot_locked[3] = {-1, -1, -1};
};

// Plays `events` (frames counted from the moment the town is free) and stops
// `frames` after that moment.
Menus play(const std::string& name, const std::string& lang, const std::string& events, int frames) {
  Menus out;
  offscreen::NewGame ng;
  int free = -1;
  offscreen::GameRun run;
  run.name = name + "_" + lang;
  run.lang = lang;
  run.max_frames = 2000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    if (free < 0) {
      free = 0;
      const long f0 = gsys.platform.frames_run();
      std::string script, error;
      for (size_t at = 0; at < events.size();) {
        const size_t nl = events.find('\n', at);
        const std::string line = events.substr(at, nl - at);
        at = nl == std::string::npos ? events.size() : nl + 1;
        const size_t sp = line.find(' ');
        script += std::to_string(f0 + std::stol(line.substr(0, sp))) + line.substr(sp) + "\n";
      }
      auto parsed = plat::InputScript::parse(script, error);
      EXPECT_TRUE(parsed) << error;
      if (parsed) gsys.platform.set_input_script(std::move(*parsed));
    }
    out.mnu = gl.mnuFlg;
    for (int p = 0; p < 3; ++p) out.pot_locked[p] = gl.sys_save[static_cast<size_t>(sys::kPotLocked + p)];
    return ++free >= frames;
  };
  out.shot = offscreen::take(run);
  return out;
}

// The Menu key, then the cursor one step right with the arrow key.
const char* kOpenGrid = "5 key down menu\n7 key up menu\n30 key down right\n32 key up right";

TEST(MenuPathScreenshotTest, TheGridNamesEveryEntry) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const Menus m = play("menu_grid", lang, kOpenGrid, 50);
    ASSERT_TRUE(m.shot.img);
    EXPECT_EQ(m.mnu & kGridOpen, kGridOpen) << "the grid is open";
    // Each icon carries its name on a dark band along its foot: white
    // letters there, in every one of the twelve (the cursor's, entry 1,
    // pulses down to half its brightness).
    for (int e = 0; e < 12; ++e) {
      const int col = e % 6, row = e / 6;
      const int x = 160 * col + 10, y = 176 * row + 93 + (col == 1 || col == 4 ? 30 : 0);
      EXPECT_GT(m.shot.bright(x + 14, y + 94, x + 124, y + 118, e == 1 ? 330 : 690), 12) << "icon " << e;
    }
  }
}

TEST(MenuPathScreenshotTest, ThePlantPotsStandApart) {
  // The plant-pot icon: row 1, column 4 (at 650, 299).
  const std::string events = std::string(kOpenGrid) + "\n60 touch down 0 715 360\n62 touch up 0 715 360";
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const Menus m = play("menu_farm", lang, events, 90);
    ASSERT_TRUE(m.shot.img);
    ASSERT_EQ(m.mnu & kGridScreen, kGridScreen) << "a screen opened from the grid";
    ASSERT_EQ(m.pot_locked[0], 0);
    ASSERT_NE(m.pot_locked[1], 0);
    ASSERT_NE(m.pot_locked[2], 0);
    // Between the pots' plates (x 304..373 and 584..653) and under them the
    // menu's background shows: nothing runs across from one pot to the next.
    for (int gap : {314, 594}) {
      int warm = 0;
      for (int y = 440; y < 630; y += 2)
        for (int x = gap; x < gap + 50; x += 2) {
          const offscreen::Px p = m.shot.at(x, y);
          if (p.r > p.b + 40) ++warm;
        }
      EXPECT_EQ(warm, 0) << "gap at " << gap;
    }
    // Each locked pot shows its gold padlock once, at the middle of the pot.
    for (int p = 1; p < 3; ++p) {
      const int cx = 280 * p + 194, cy = 398;
      int gold = 0;
      for (int y = cy - 10; y < cy + 20; ++y)
        for (int x = cx - 20; x < cx + 20; ++x) {
          const offscreen::Px q = m.shot.at(x, y);
          if (q.r > 180 && q.g > 120 && q.b < 110) ++gold;
        }
      EXPECT_GT(gold, 100) << "pot " << p;
    }
    // Nothing is cut by the bottom edge: the last rows show the background.
    int warm_bottom = 0;
    for (int x = 0; x < 860; x += 2) {
      const offscreen::Px p = m.shot.at(x, 636);
      if (p.r > p.b + 40) ++warm_bottom;
    }
    EXPECT_EQ(warm_bottom, 0);
  }
}

}  // namespace
