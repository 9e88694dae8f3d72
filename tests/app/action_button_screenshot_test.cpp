// The HUD's action button on the real renderer (offscreen, Mesa's software
// renderer): shown, with its touch key, while the hero stands at the cave's
// pot, and gone once nothing is in reach. Keeps the pictures as
// action_button_en.png (at the pot) and action_button_away_en.png in the
// test's working folder.
#include <gtest/gtest.h>

#include <optional>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {

constexpr int kCave = 5, kActionSlot = 26;
// The button's picture and its key box on the 960 x 640 screen.
constexpr int kBtnX = 610, kBtnY = 490, kBtnSize = 100;

void place(GameLib& gl, Field& f, int c, int cx, int cy, int muki) {
  const size_t n = static_cast<size_t>(c);
  gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = static_cast<int16_t>(cx * 60);
  gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = static_cast<int16_t>(cy * 60);
  gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * 65536;
  gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * 65536;
  gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = static_cast<int8_t>(muki);
  f.chr_height_set(gl, c);
}

// Pixels of the button's box that are clearly blue.
int blue_pixels(const plat::RgbaImage& img) {
  int n = 0;
  for (int y = kBtnY; y < kBtnY + kBtnSize; ++y)
    for (int x = kBtnX; x < kBtnX + kBtnSize; ++x) {
      const uint8_t* q = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
      if (q[2] > q[0] + 40 && q[2] > 60) ++n;
    }
  return n;
}

TEST(ActionButtonScreenshotTest, ShowsAtThePotAndGoesWhenNothingIsInReach) {
  offscreen::NewGame ng;
  ng.map = kCave;
  int stage = 0, wait = 0, field_frames = 0;
  bool at_pot = false, away = true;
  int64_t key_box_x = -1, key_box_w = -1;
  std::optional<plat::RgbaImage> pot_shot;
  offscreen::GameRun run;
  run.name = "action_button_away_en";
  run.lang = "en";
  run.max_frames = 1200;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    Field& f = gsys.game()->field;
    const auto& key = gsys.game()->device.sys_button_key[kActionSlot];
    if (!ng.started || gl.gamPha != pha::kField || gl.scr_hensu[hensu::kFieldMap] != kCave) return false;
    if (++field_frames < 10) return false;
    switch (stage) {
      case 0:
        // Above the door, facing the pot; the partner far off in the room.
        place(gl, f, 0, 28, 10, 3);
        place(gl, f, 1, 25, 4, 3);
        gl.scr_hensu[hensu::kPlayerActions] |= 0x02;  // waiting there, apart from the hero
        stage = 1;
        return false;
      case 1:
        if (++wait < 45) {  // the HUD fades back in while he stands
          if (wait == 44) offscreen::draw_this_frame(gsys);  // the frame kept below
          return false;
        }
        at_pot = key[0] != -1;
        key_box_x = key[0];
        key_box_w = key[2];
        pot_shot = offscreen::save_and_read(gsys.platform, "action_button_en.png");
        // Into the open room, facing nothing, the partner still far.
        place(gl, f, 0, 31, 4, 3);
        stage = 2;
        wait = 0;
        return false;
      default:
        if (++wait < 10) return false;
        away = key[0] != -1;
        return true;
    }
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_EQ(stage, 2) << "the run reached the cave";
  EXPECT_TRUE(at_pot) << "the action key is requested at the pot";
  EXPECT_FALSE(away) << "and not with nothing in reach";
  // The key box stays left of the talk button's (which starts at x 726).
  EXPECT_LE(key_box_x + key_box_w, 726);
  ASSERT_TRUE(pot_shot.has_value());
  ASSERT_EQ(pot_shot->width, 960);
  // The badge's deep blue fills the button's box at the pot, not after.
  EXPECT_GT(blue_pixels(*pot_shot), kBtnSize * kBtnSize / 3);
  EXPECT_LT(blue_pixels(*shot.img), kBtnSize * kBtnSize / 20);
}

}  // namespace
