// A town person walks a route on the real renderer (offscreen, Mesa's
// software renderer): a new game begins in the start town, one of the
// people nearest the hero is given a two-point route, and the picture is
// kept while the person is on the way, as route_walk_en.png in the test's
// working folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "script/script.h"

namespace {

TEST(RouteScreenshotTest, TownPersonWalksARoute) {
  offscreen::NewGame ng;
  bool& started = ng.started;

  int person = -1, field_frames = 0, start_x = 0, start_y = 0, mid_x = 0, mid_y = 0, target_x = 0;
  offscreen::GameRun run;
  run.name = "route_walk_en";
  run.lang = "en";
  run.max_frames = 1500;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    if (++field_frames < 10) return false;
    if (person < 0) {
      // The live person nearest the hero.
      int best = 1 << 30;
      for (int c = 1; c < gl.fs().eveChrCnt && c < 200; ++c) {
        const auto k = static_cast<size_t>(c);
        if ((gl.fs().gchr_flg[k] & 0x31) != 1 || c == gl.fs().ply_sub_num || gl.fs().gchr_char_type[k] != 0) continue;
        const int d = std::abs(gl.fs().gchr_x[k] - gl.fs().gchr_x[0]) + std::abs(gl.fs().gchr_y[k] - gl.fs().gchr_y[0]);
        if (d < best) best = d, person = c;
      }
      if (person < 0) return true;
      const auto k = static_cast<size_t>(person);
      start_x = gl.fs().gchr_x[k];
      start_y = gl.fs().gchr_y[k];
      // A route of two points: one cell to the right, then back.
      const int s = gsys.game()->script.move_chr_make_idx_get(gl, person);
      if (s < 0) return true;
      const auto q = static_cast<size_t>(s);
      gl.fs().move_pos_idx[q] = 0;
      gl.fs().move_pos_cnt[q] = 2;
      gl.fs().move_lop_flg[q] = 0;
      gl.fs().move_wait_time[q] = 0;
      gl.fs().move_chr_spd_mem[q] = gl.fs().gchr_spd[k];
      target_x = start_x + 60;
      const int xs[2] = {target_x, start_x};
      for (size_t i = 0; i < 2; ++i) {
        gl.fs().move_pos_x[q][i] = static_cast<int16_t>(xs[i]);
        gl.fs().move_pos_y[q][i] = static_cast<int16_t>(start_y);
        gl.fs().move_spd[q][i] = 3;
        gl.fs().move_muki[q][i] = 127;
        gl.fs().move_alpha[q][i] = gl.fs().move_blend_add[q][i] = -1;
        gl.fs().move_snd_para[q][i] = {99, 0};
        gl.fs().move_fset_para[q][i][0] = {-1, 0};
        gl.fs().move_hset_para[q][i][0] = {-1, 0};
      }
      return false;
    }
    const auto k = static_cast<size_t>(person);
    mid_x = gl.fs().gchr_x[k];
    mid_y = gl.fs().gchr_y[k];
    return mid_x >= start_x + 30;  // halfway along the first cell
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_GE(person, 1) << "the town has a person to move";
  EXPECT_GT(mid_x, start_x) << "the person walked toward the first point";
  EXPECT_LT(mid_x, target_x) << "and is still on the way";
  EXPECT_EQ(mid_y, start_y);
}

}  // namespace
