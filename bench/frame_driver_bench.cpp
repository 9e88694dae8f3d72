// What the game adds to every display frame: one frame of the driver with
// an empty phase, on the headless back-end with a stepped clock (its sleeps
// cost nothing here).
#include <benchmark/benchmark.h>

#include "bench_game.h"

static void BM_FrameDriverEmptyPhase(benchmark::State& state) {
  BenchGame b;
  b.gsys->update();  // the start image
  for (auto _ : state) {
    b.gsys->update();
    b.gsys->before_render();
    b.gsys->after_render();
  }
}
BENCHMARK(BM_FrameDriverEmptyPhase);
