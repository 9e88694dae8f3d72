// The CPU time of one whole display frame on every screen the game has,
// each reached the way a player reaches it (tests/support/screen_tour.h),
// headless with the stepped clock (the frame driver's sleeps cost nothing):
// the game's update, its draw requests and flushes, and the headless
// back-end's record of the frame. Each iteration is one frame; the counters
// give the median and the slowest frame's thread CPU time in microseconds.
//
// A screen added to tour::screens() is measured here as BM_Screen/<name>
// with nothing more to write:
//   ./build/bench/mh_bench --benchmark_filter=BM_Screen
// MH_SCREEN_FRAMES sets the frames measured per screen (600 unless set), so
// that a profiler sees a screen's frames rather than the way to it:
//   MH_SCREEN_FRAMES=300000 perf record ./build/bench/mh_bench --benchmark_filter=BM_Screen/town/
//
// BM_StartUp is the time from an empty process to the title menu's first
// frame: the game object built, its tables, fonts and first pictures loaded.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "tables/tables.h"
#include "render/render.h"
#include "support/screen_tour.h"

namespace {

double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void measure(benchmark::State& state, tour::Player& p) {
  std::vector<double> frames;
  frames.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const double t0 = thread_cpu_us();
    p.frame();
    frames.push_back(thread_cpu_us() - t0);
  }
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end());
  state.counters["median_cpu_us"] = frames[frames.size() / 2];
  state.counters["max_cpu_us"] = frames.back();
  // What the frame holds: the field's characters and the 2D layers drawn,
  // so that an empty screen cannot pass for a fast one.
  state.counters["characters"] = p.gl().fs().eveChrCnt;
  state.counters["layers"] = p.g().render.end_cam_layer;
}

void BM_Screen(benchmark::State& state, tour::Screen screen) {
  tour::Player p(tour::build_assets());
  if (!screen.reach(p)) {
    state.SkipWithError("the way to the screen did not lead there");
    return;
  }
  p.frame();  // its first frame, as the allocation test leaves it out too
  measure(state, p);
}

int screen_frames() {
  const char* n = std::getenv("MH_SCREEN_FRAMES");
  const int v = n != nullptr ? std::atoi(n) : 0;
  return v > 0 ? v : 600;
}

const bool registered = [] {
  for (const tour::Screen& s : tour::screens())
    benchmark::RegisterBenchmark(("BM_Screen/" + std::string(s.name)).c_str(), BM_Screen, s)->Iterations(screen_frames());
  return true;
}();

void BM_StartUp(benchmark::State& state) {
  std::vector<double> to_first, to_title;
  for (auto _ : state) {
    const double t0 = thread_cpu_us();
    auto p = std::make_unique<tour::Player>(tour::build_assets());
    p->frame();
    to_first.push_back(thread_cpu_us() - t0);
    p->until(3000, [&p] { return p->gl().gamPha == pha::kTitleMenu; });
    to_title.push_back(thread_cpu_us() - t0);
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  std::sort(to_first.begin(), to_first.end());
  std::sort(to_title.begin(), to_title.end());
  state.counters["first_frame_cpu_ms"] = to_first[to_first.size() / 2] / 1000;
  // The start screen and the logos play first, frame by frame (2 s of game time).
  state.counters["title_menu_cpu_ms"] = to_title[to_title.size() / 2] / 1000;
}
BENCHMARK(BM_StartUp)->Iterations(5)->Unit(benchmark::kMillisecond);

// A battle in the middle of its turns (set up here until a player can
// reach one: the battle entry is not built yet): two members and three monsters on
// the meadow's stage with their models, the gauges running, two effects
// playing. Nobody gets ready (the monsters' and members' agility is held
// down), so every frame is the same kind of frame.
void BM_ScreenBattle(benchmark::State& state) {
  tour::Player p(tour::build_assets());
  if (!p.until(3000, [&p] { return p.gl().gamPha == pha::kTitleMenu; })) {
    state.SkipWithError("the title menu did not come up");
    return;
  }
  gameSystem& g = p.g();
  GameLib& gl = g.gameLibWork;
  Battle& bt = g.battle;
  bt.btl_init(gl);
  for (int i = 0; i < 6; ++i) gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = static_cast<int16_t>(i < 2 ? i : -1);
  for (int i = 0; i < 2; ++i) bt.btl_chr_make(gl, 0, 500, 500, 999, 500, 50, 50, 30, 30, 30, 30, 40 + i, -1 - i, 691, 0, 1, i, 9, 0);
  for (int m = 0; m < 3; ++m) bt.btl_chr_make(gl, 1, 800, 800, 50, 50, 40, 40, 30, 30, 30, 30, 35 + m, m, 0, 0, 1, 5 + m, 9, 0);
  // The stage places and sizes the battle entry gives them.
  for (auto& sc : gl.bs().btl_chr_scale) sc = {1.f, 1.f, 1.f};
  for (int i = 0; i < 2; ++i) gl.bs().btl_chr_pos_dat[static_cast<size_t>(i)] = FeatureTables::btl_chr_pos_dat_sub[1][static_cast<size_t>(i)];
  bt.btl_chr_pos_set(gl);
  for (int i = 0; i < 2; ++i) bt.btl_chr_fbx_road_idx(gl, 0, i, 2);
  for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) bt.btl_emy_model_set(gl, i, gl.bs().btl_chr_area[static_cast<size_t>(i)], 0);
  for (int s = 0; s < gl.bs().btl_chr_max; ++s) {
    gl.bs().btl_chr_add_agl[static_cast<size_t>(s)] = -100;
    gl.bs().btl_act_que_time_cnt[static_cast<size_t>(s)] = 5000 - s;
  }
  gl.bs().btl_act_stn_time = 100;
  gl.bs().keep_btl_field = 1;
  bt.btl_map_png_set(gl, 1);
  gl.bs().btbg_kousei_tbl_idx = 2;  // the first layout of field 1
  gl.bs().btl_gcam_type = -1;
  bt.set_3d_camera(gl, 0, 0, 0, 0);
  gl.bs().btl_pha = bpha::kTime;
  gl.gamPha = pha::kBattle;
  for (int k = 0; k < 2; ++k) bt.effect_request(gl, 104, 0, 100, 0, 3 + k, 0, 1.f, glm::vec3(0), glm::vec3(0));
  for (int k = 0; k < 10; ++k) p.frame();
  measure(state, p);
  state.counters["combatants"] = gl.bs().btl_chr_max;
}
BENCHMARK(BM_ScreenBattle)->Iterations(600);

}  // namespace
