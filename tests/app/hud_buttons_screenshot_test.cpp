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
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "platform/input_script.h"

namespace {

struct HudShots {
  std::optional<plat::RgbaImage> heal, pad;
  int heal_phase = -1, control_mode = -1;
  bool point_shop_key_on_question = true;
};

// A tap at (x, y): the finger goes down in the next frame and up two frames later.
void tap(GSYS& gsys, int x, int y) {
  const long f = gsys.platform.frames_run() + 1;
  const std::string at = " 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
  std::string error;
  auto script = plat::InputScript::parse(
      std::to_string(f) + " touch down" + at + std::to_string(f + 2) + " touch up" + at, error);
  EXPECT_TRUE(script) << error;
  if (script) gsys.platform.set_input_script(std::move(*script));
}

// The share (percent) of the box's pixels (every second one) that pass.
template <class Pass>
int share(const plat::RgbaImage& img, int x0, int y0, int x1, int y1, Pass pass) {
  int hit = 0, all = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      const uint8_t* q = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
      ++all;
      if (pass(q[0], q[1], q[2])) ++hit;
    }
  return all == 0 ? 0 : hit * 100 / all;
}
bool blue(int r, int g, int b) { return b > r + 40 && b > g + 20 && b > 60; }
bool dark(int r, int g, int b) { return r + g + b < 200; }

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
        tap(gsys, 905, 320);  // the HP shortcut
        stage = 1, wait = 0;
        return false;
      case 1:
        if (wait == 11) offscreen::draw_this_frame(gsys);  // the frame kept next
        if (wait < 12) return false;
        s.heal_phase = gl.fs().heal_auto_pha;
        s.point_shop_key_on_question = gsys.game()->device.sys_button_key[15][0] != -1;
        s.heal = offscreen::save_and_read(gsys.platform, "hud_heal_" + lang + ".png");
        stage = 2, wait = 0;
        return false;
      case 2: {
        // "Cancel", the first button (key 19).
        const auto& k = gsys.game()->device.sys_button_key[19];
        const int x = static_cast<int>(k[0] + k[2] / 2), y = static_cast<int>(k[1] + k[3] / 2);
        if (wait == 1) tap(gsys, x, y);
        if (wait < 20) return false;
        tap(gsys, 920, 498);  // the pad-change button
        stage = 3, wait = 0;
        return false;
      }
      case 3:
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
  // The two answer buttons of the question's window.
  EXPECT_GT(share(*s.heal, 150, 340, 430, 390, blue), 60) << "the first answer";
  EXPECT_GT(share(*s.heal, 530, 340, 810, 390, blue), 60) << "the second answer";
  // No HP shortcut button under the window's right end.
  EXPECT_LT(share(*s.heal, 890, 290, 940, 330, blue), 30);
  ASSERT_TRUE(s.pad.has_value());
  EXPECT_GE(s.control_mode, 2) << "pad control";
  // The on-screen pad's dark disc left of its cross, and the talk button.
  EXPECT_GT(share(*s.pad, 58, 440, 72, 500, dark), 60) << "the pad picture";
  EXPECT_GT(share(*s.pad, 770, 490, 830, 560, blue), 40) << "the talk button";
}

TEST(HudButtonsScreenshotTest, HpQuestionWindowAndPadPicturesJa) { check("ja"); }
TEST(HudButtonsScreenshotTest, HpQuestionWindowAndPadPicturesEn) { check("en"); }

}  // namespace
