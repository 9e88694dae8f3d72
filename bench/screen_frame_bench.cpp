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

#include "bench_game.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "script/script.h"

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

// A message page of the first field's opening scene over the field, drawn by
// the overlay compositor, the script stepping every frame.
void BM_ScreenMessage(benchmark::State& state) {
  BenchGame b;
  if (!to_title(b)) {
    state.SkipWithError("the title menu did not come up");
    return;
  }
  gameSystem& g = b.g();
  GameLib& gl = g.gameLibWork;
  gl.gamPha = pha::kField;
  gl.ply_name_tbl[0] = "Leon";
  gl.scr_hensu[hensu::kFieldMap] = 2;
  g.script.scr_data_load(gl);
  b.gsys->pass_hook = [&g, &gl] {
    g.script.scr_go(gl, 0);
    const int req = gl.cptDrw;
    gl.cptDrw = 0;
    const int done = g.menu.cock_wrt(gl, req);
    gl.cptDrw |= req & ~done;
  };
  for (int i = 0; i < 30; ++i) b.frame();  // the page is up
  measure(state, b);
}
BENCHMARK(BM_ScreenMessage)->Iterations(600);

}  // namespace
