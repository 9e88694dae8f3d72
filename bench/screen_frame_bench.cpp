// The CPU time of one whole display frame on each screen the game has,
// headless with the stepped clock (the frame driver's sleeps cost nothing):
// the game's update, its draw requests and flushes, and the headless render
// record. Each iteration is one frame; the counters give the median and the
// slowest frame's thread CPU time in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include "battle/battle.h"
#include "bench_game.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "tables/tables.h"
#include "menu/menu.h"
#include "render/render.h"

namespace {

double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Runs the start-up until the title menu is up (at most 2,000 frames).
bool to_title(BenchGame& b) {
  for (int i = 0; i < 2000; ++i) {
    b.frame();
    if (b.g().gameLibWork.gamPha == pha::kTitleMenu) return true;
  }
  return false;
}

void measure(benchmark::State& state, BenchGame& b) {
  std::vector<double> frames;
  for (auto _ : state) {
    const double t0 = thread_cpu_us();
    b.frame();
    frames.push_back(thread_cpu_us() - t0);
  }
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end());
  state.counters["median_cpu_us"] = frames[frames.size() / 2];
  // What the frame holds: the field's characters and the 2D requests of its
  // last layer, so that an empty screen cannot pass for a fast one.
  state.counters["characters"] = b.g().gameLibWork.eveChrCnt;
  state.counters["layers"] = b.g().render.cam_layer;
  state.counters["max_cpu_us"] = frames.back();
}

// The title menu with its rows revealed, the background drifting.
void BM_ScreenTitle(benchmark::State& state) {
  BenchGame b;
  if (!to_title(b)) {
    state.SkipWithError("the title menu did not come up");
    return;
  }
  b.g().gameLibWork.logo_cnt = -1;
  measure(state, b);
}
BENCHMARK(BM_ScreenTitle)->Iterations(600);

// New Game into the start town as the title menu starts it: the map loads,
// then `frames` frames run. With the opening scene left to play, its first
// message page is up over the town; with it marked done, the town alone.
bool to_town(BenchGame& b, bool opening) {
  if (!to_title(b)) return false;
  GameLib& gl = b.g().gameLibWork;
  gl.gamPha = pha::kNewGame;
  for (int i = 0; i < 3000; ++i) {
    if (gl.gamPha == pha::kNewGame && gl.genFlg == 0) gl.genFlg = 1;  // the mode is chosen
    if (!opening && gl.gamPha == pha::kGameStart) gl.scr_flg[flg::kEventDone] = 1;
    b.frame();
    if (gl.gamPha == pha::kField) {
      for (int k = 0; k < 60; ++k) b.frame();
      return true;
    }
  }
  return false;
}

// The start town scrolled to the hero, its people standing about.
void BM_ScreenTown(benchmark::State& state) {
  BenchGame b;
  if (!to_town(b, false)) {
    state.SkipWithError("the start town did not come up");
    return;
  }
  measure(state, b);
}
BENCHMARK(BM_ScreenTown)->Iterations(600);

// The opening scene's first message page over the town, with its speaker's
// name window, waiting for the decide key.
void BM_ScreenMessage(benchmark::State& state) {
  BenchGame b;
  if (!to_town(b, true)) {
    state.SkipWithError("the start town did not come up");
    return;
  }
  measure(state, b);
}
BENCHMARK(BM_ScreenMessage)->Iterations(600);

// The field main menu open over the town, its grid of screens settled.
void BM_ScreenMainMenu(benchmark::State& state) {
  BenchGame b;
  if (!to_town(b, false)) {
    state.SkipWithError("the start town did not come up");
    return;
  }
  b.g().menu.menu_open(b.g().gameLibWork);
  for (int k = 0; k < 30; ++k) b.frame();  // the opening slide is over
  measure(state, b);
}
BENCHMARK(BM_ScreenMainMenu)->Iterations(600);

// A battle in the middle of its turns: two members and three monsters on
// the meadow's stage with their models, the gauges running, two effects
// playing. Nobody gets ready (the monsters' and members' agility is held
// down), so every frame is the same kind of frame.
void BM_ScreenBattle(benchmark::State& state) {
  BenchGame b;
  if (!to_title(b)) {
    state.SkipWithError("the title menu did not come up");
    return;
  }
  gameSystem& g = b.g();
  GameLib& gl = g.gameLibWork;
  Battle& bt = g.battle;
  bt.btl_init(gl);
  for (int i = 0; i < 6; ++i) gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = static_cast<int16_t>(i < 2 ? i : -1);
  for (int i = 0; i < 2; ++i) bt.btl_chr_make(gl, 0, 500, 500, 999, 500, 50, 50, 30, 30, 30, 30, 40 + i, -1 - i, 691, 0, 1, i, 9, 0);
  for (int m = 0; m < 3; ++m) bt.btl_chr_make(gl, 1, 800, 800, 50, 50, 40, 40, 30, 30, 30, 30, 35 + m, m, 0, 0, 1, 5 + m, 9, 0);
  // The stage places and sizes the battle entry gives them.
  for (auto& sc : gl.btl_chr_scale) sc = {1.f, 1.f, 1.f};
  for (int i = 0; i < 2; ++i) gl.btl_chr_pos_dat[static_cast<size_t>(i)] = FeatureTables::btl_chr_pos_dat_sub[1][static_cast<size_t>(i)];
  bt.btl_chr_pos_set(gl);
  for (int i = 0; i < 2; ++i) bt.btl_chr_fbx_road_idx(gl, 0, i, 2);
  for (int i = gl.btl_ply_max; i < gl.btl_chr_max; ++i) bt.btl_emy_model_set(gl, i, gl.btl_chr_area[static_cast<size_t>(i)], 0);
  for (int s = 0; s < gl.btl_chr_max; ++s) {
    gl.btl_chr_add_agl[static_cast<size_t>(s)] = -100;
    gl.btl_act_que_time_cnt[static_cast<size_t>(s)] = 5000 - s;
  }
  gl.btl_act_stn_time = 100;
  gl.keep_btl_field = 1;
  bt.btl_map_png_set(gl, 1);
  gl.btbg_kousei_tbl_idx = 2;  // the first layout of field 1
  gl.btl_gcam_type = -1;
  bt.set_3d_camera(gl, 0, 0, 0, 0);
  gl.btl_pha = bpha::kTime;
  gl.gamPha = pha::kBattle;
  for (int k = 0; k < 2; ++k) bt.effect_request(gl, 104, 0, 100, 0, 3 + k, 0, 1.f, glm::vec3(0), glm::vec3(0));
  for (int k = 0; k < 10; ++k) b.frame();
  measure(state, b);
  state.counters["combatants"] = gl.btl_chr_max;
}
BENCHMARK(BM_ScreenBattle)->Iterations(600);

}  // namespace
