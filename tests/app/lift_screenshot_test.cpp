// The hero lifts the pot that blocks the cave's entrance door, carries it
// over his head and throws it over the pool, on the real renderer
// (offscreen, Mesa's software renderer). Keeps the picture of the carry as
// lift_carry_en.png and the one after the throw as lift_throw_en.png in the
// test's working folder.
#include <gtest/gtest.h>

#include <optional>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {

constexpr int kCave = 5, kPot = 2;

TEST(LiftScreenshotTest, HeroLiftsCarriesAndThrowsThePot) {
  offscreen::NewGame ng;
  bool& started = ng.started;

  int stage = 0, wait = 0, field_frames = 0;
  int carried_x = -1, carried_y = -1, landed_x = -1, landed_y = -1;
  bool door_free = false;
  std::optional<plat::RgbaImage> carry_shot;
  offscreen::GameRun run;
  run.name = "lift_throw_en";
  run.lang = "en";
  run.max_frames = 1500;
  ng.map = kCave;  // start in the cave
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    Field& f = gsys.game()->field;
    if (!started || gl.gamPha != pha::kField || gl.fs().eveChrCnt <= kPot) return false;
    if (gl.scr_hensu[hensu::kFieldMap] != kCave) return false;
    if (++field_frames < 10) return false;
    switch (stage) {
      case 0: {
        // The hero stands above the door, facing the pot.
        gl.fs().gchr_x[0] = gl.fs().gchr_object_x[0] = 28 * 60;
        gl.fs().gchr_y[0] = gl.fs().gchr_object_y[0] = 10 * 60;
        gl.fs().ply_fmov_x[0] = gl.fs().gchr_x[0] * 65536;
        gl.fs().ply_fmov_y[0] = gl.fs().gchr_y[0] * 65536;
        gl.fs().gchr_muki[0] = gl.fs().gchr_move_muki[0] = 3;
        f.chr_height_set(gl, 0);
        // The action button on the pot in front.
        const int a = f.ply_act_chk(gl, kPot);
        if (a != 3) return true;
        f.ply_act_init(gl, kPot, a);
        stage = 1;
        return false;
      }
      case 1:
        if (gl.fs().ply_act_flg != -1 && ++wait < 60) return false;
        carried_x = gl.fs().gchr_x[kPot];
        carried_y = gl.fs().gchr_y[kPot];
        stage = 2;
        wait = 0;
        return false;
      case 2:
        if (++wait < 8) {  // shown over his head for a moment
          if (wait == 7) offscreen::draw_this_frame(gsys);  // the frame kept below
          return false;
        }
        carry_shot = offscreen::save_and_read(gsys.platform, "lift_carry_en.png");
        // Turn right and throw it over the pool.
        gl.fs().gchr_muki[0] = gl.fs().gchr_move_muki[0] = 0;
        if (f.ply_act_chk(gl, kPot) != 5) return true;
        f.ply_act_init(gl, kPot, 5);
        stage = 3;
        wait = 0;
        return false;
      default:
        if (gl.fs().ply_act_flg != -1 && ++wait < 60) return false;
        landed_x = gl.fs().gchr_x[kPot];
        landed_y = gl.fs().gchr_y[kPot];
        door_free = f.chr_hit_chk_sub(gl, 0, 28 * 60 + 30, 11 * 60 + 30, 0, 0, -1) == -1;
        return true;
    }
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_EQ(stage, 3) << "the pot was lifted and thrown";
  EXPECT_EQ(carried_x, 28 * 60) << "carried over the hero's head";
  EXPECT_EQ(carried_y, 10 * 60 + 8 - 60 + 1);
  EXPECT_EQ(landed_x, 32 * 60) << "thrown four cells right, over the pool";
  EXPECT_EQ(landed_y, 10 * 60);
  EXPECT_TRUE(door_free) << "the door is open";
  EXPECT_TRUE(carry_shot.has_value()) << "the carry was pictured";
}

}  // namespace
