// The mini map's corner key through real touches on the real renderer
// (offscreen, Mesa's software renderer): in the start town a tap in the
// top-left corner switches the mini map between its small and large window,
// writes the system record at once and sets no tap-to-move target. Keeps
// the picture of the large window as minimap_large_ja.png.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "live_input.h"
#include "offscreen_shot.h"

namespace {

TEST(MiniMapKeyTest, ACornerTapSwitchesTheWindowAndWalksNowhere) {
  offscreen::NewGame ng;
  long frame = 0, wait = 0;
  int step = 0, hero_x = -1, hero_y = -1;
  std::array<int, 4> shown{-1, -1, -1, -1};   // system byte 65 before and after each of three taps
  std::array<int, 4> stored{-1, -1, -1, -1};  // the same byte in the written record
  bool target = false, moved = false;
  offscreen::GameRun run;
  run.name = "minimap_large_ja";
  run.lang = "ja";
  run.max_frames = 1500;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    ++wait;
  };
  run.after_update = [&](GSYS& gsys) {
    ++frame;
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!ng.on_field(gl, 2)) {
      wait = 0;
      return false;
    }
    const auto p = static_cast<size_t>(gl.fs().plyIdx);
    auto record = [&] {
      std::array<int8_t, 256> rec{};
      g.device.getRecord(0, rec, 256);
      return static_cast<int>(rec[sys::kMiniMap]);
    };
    if (step > 0) {
      target = target || gl.fs().ply_next_pos_x != -1 || gl.fs().ply_next_pos_y != -1;
      moved = moved || gl.fs().gchr_x[p] != hero_x || gl.fs().gchr_y[p] != hero_y;
    }
    if (wait < 30) return false;
    if (step == 0) {
      hero_x = gl.fs().gchr_x[p];
      hero_y = gl.fs().gchr_y[p];
    }
    shown[static_cast<size_t>(step)] = gl.sys_save[sys::kMiniMap];
    stored[static_cast<size_t>(step)] = record();
    if (step == 3) return true;  // the picture keeps the large window
    offscreen::tap(gsys, frame, 30, 30);
    wait = 0;
    ++step;
    return false;
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_EQ(step, 3);
  EXPECT_EQ(shown, (std::array<int, 4>{1, 2, 1, 2})) << "small by default, then each tap switches";
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(stored[i], shown[i]) << "the record is written at once, tap " << i;
  EXPECT_FALSE(target) << "the corner tap sets no tap-to-move target";
  EXPECT_FALSE(moved) << "and the hero stays where he stood";
}

}  // namespace
