// The field HUD on the real renderer (offscreen, Mesa's software renderer)
// through the player's taps from a new game: the HP shortcut asks its
// question in its window, over which the other buttons are gone; after
// "Cancel" the pad-change button switches to pad control, where the
// on-screen pad and the talk button are drawn. Keeps hud_heal_LANG.png and
// hud_pad_LANG.png in the test's working folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "offscreen_shot.h"

namespace {

struct HudShots {
  std::optional<plat::RgbaImage> heal, pad;
  int heal_phase = -1, control_mode = -1;
  bool point_shop_key_on_question = true;
};

std::string tap(int x, int y) {
  return "touch down 0 " + std::to_string(x) + " " + std::to_string(y);
}
std::string lift(int x, int y) { return "touch up 0 " + std::to_string(x) + " " + std::to_string(y); }

// The window's inside at (8, 205), 944 x 230, over the field: its cells,
// lighter than the dimmed field, fill most of it.
int lit_share(const plat::RgbaImage& img, int x0, int y0, int x1, int y1) {
  int lit = 0, all = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      const uint8_t* q = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
      ++all;
      if (q[0] + q[1] + q[2] > 180) ++lit;
    }
  return all == 0 ? 0 : lit * 100 / all;
}

HudShots take(const std::string& lang) {
  HudShots s;
  offscreen::NewGame ng;
  int stage = 0, wait = 0;
  offscreen::GameRun run;
  run.name = "hud_pad_" + lang;
  run.lang = lang;
  run.max_frames = 1400;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    ++wait;
    switch (stage) {
      case 0:  // stand a while: the HUD shows fully
        if (wait < 40) return false;
        offscreen::press_next(gsys, tap(905, 320));  // the HP shortcut
        stage = 1, wait = 0;
        return false;
      case 1:
        if (wait == 2) offscreen::press_next(gsys, lift(905, 320));
        if (wait < 12) return false;
        s.heal_phase = gl.heal_auto_pha;
        s.point_shop_key_on_question = gsys.game()->device.sys_button_key[15][0] != -1;
        s.heal = offscreen::save_and_read(gsys.platform, "hud_heal_" + lang + ".png");
        stage = 2, wait = 0;
        return false;
      case 2: {
        // "Cancel", the first button (key 19).
        const auto& k = gsys.game()->device.sys_button_key[19];
        const int x = static_cast<int>(k[0] + k[2] / 2), y = static_cast<int>(k[1] + k[3] / 2);
        if (wait == 1) offscreen::press_next(gsys, tap(x, y));
        if (wait == 3) offscreen::press_next(gsys, lift(x, y));
        if (wait < 20) return false;
        offscreen::press_next(gsys, tap(920, 498));  // the pad-change button
        stage = 3, wait = 0;
        return false;
      }
      case 3:
        if (wait == 2) offscreen::press_next(gsys, lift(920, 498));
        if (wait < 50) return false;
        s.control_mode = gl.sys_save[sys::kControlMode];
        return true;
      default:
        return true;
    }
  };
  auto shot = offscreen::take(run);
  if (shot.img) s.pad = *shot.img;
  return s;
}

void check(const std::string& lang) {
  const HudShots s = take(lang);
  ASSERT_TRUE(s.heal.has_value()) << "the run reached the field";
  EXPECT_EQ(s.heal_phase, 1) << "the HP shortcut asks its question";
  EXPECT_FALSE(s.point_shop_key_on_question) << "the other buttons are gone under the question";
  EXPECT_GT(lit_share(*s.heal, 20, 215, 940, 320), 60) << "the question's window is drawn";
  ASSERT_TRUE(s.pad.has_value());
  EXPECT_GE(s.control_mode, 2) << "pad control";
}

TEST(HudButtonsScreenshotTest, HpQuestionWindowAndPadPicturesJa) { check("ja"); }
TEST(HudButtonsScreenshotTest, HpQuestionWindowAndPadPicturesEn) { check("en"); }

}  // namespace
