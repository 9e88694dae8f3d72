// The tap-to-move route planner: one walk from tap to arrival (planner and
// walker built, every point handed out followed) on the largest route grid
// the map format allows (512 × 512 cells of 30 pixels, a 256 × 256 map) and
// on the largest map of our data set. The clock is frozen, so every search
// runs to its node budget or its natural end: the figures are worst cases
// of the search work, not cut short by the time budget.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
#include "core/core.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/route_planner.h"

namespace {

// A 256 × 256 map of long corridors: walls every fourth row with a gap at
// alternating ends, and pillars in the open rows.
std::unique_ptr<route::CharGrid> largest_grid() {
  auto g = std::make_unique<route::CharGrid>();
  for (auto& col : *g) col.fill(u'#');
  for (int my = 1; my < 255; ++my)
    for (int mx = 1; mx < 255; ++mx) {
      bool wall = false;
      if (my % 4 == 0) wall = (my / 4) % 2 == 0 ? mx < 250 : mx > 5;
      else if (mx % 9 == 0 && my % 4 == 2) wall = true;
      const char16_t c = wall ? u'#' : u' ';
      for (int d = 0; d < 4; ++d)
        (*g)[static_cast<size_t>(2 * mx + d % 2)][static_cast<size_t>(2 * my + d / 2)] = c;
    }
  return g;
}

int run_walk(const route::CharGrid& g, Point2D start, Point2D goal) {
  auto rs = std::make_unique<route::RouteSearch>(&g, 512, 512, 1, [] { return 0.0f; });
  rs->goal = goal;
  rs->first = start;
  rs->st = {std::max(start.x - 25, 0), std::max(start.y - 25, 0)};
  rs->ed = {std::min(start.x + 25, 512), std::min(start.y + 25, 512)};
  route::People w(*rs, start.x, start.y, goal.x, goal.y, -1);
  Point2D at = start;
  int steps = 0;
  for (; steps < 400 && w.finish_flg == 0; ++steps) at = w.update(at.x, at.y);
  return steps;
}

void BM_RouteWalkLargestGrid(benchmark::State& state) {
  const auto g = largest_grid();
  // Across a corridor row, then down through its gap to the next one.
  const Point2D start{4, 4}, goal{480, 20};
  int steps = 0;
  for (auto _ : state) benchmark::DoNotOptimize(steps = run_walk(*g, start, goal));
  state.counters["updates"] = steps;
}
BENCHMARK(BM_RouteWalkLargestGrid)->Unit(benchmark::kMillisecond);

void BM_RouteGridLoadLargest(benchmark::State& state) {
  const auto g = largest_grid();
  for (auto _ : state) {
    route::RouteSearch rs(g.get(), 512, 512, 1);
    benchmark::DoNotOptimize(route::RouteSearch::mapInfo[3][3]);
  }
}
BENCHMARK(BM_RouteGridLoadLargest)->Unit(benchmark::kMicrosecond);

// Our largest map (the meadows, field 4): the route grid build and a tap
// from the player's cell to a far free cell through the control.
void BM_RouteOurLargestMap(benchmark::State& state) {
  BenchGame bg;
  gameSystem& g = bg.g();
  GameLib& gl = g.gameLibWork;
  Field& f = g.field;
  gl.scr_hensu[hensu::kFieldMap] = 4;
  gl.scr_hensu[hensu::kFieldPlace] = 0;
  g.core.coroutine_pha = 1;
  f.coroutine_map_res_read_start(gl);
  for (int i = 0; i < 100 && f.coroutine_map_res_read_step(gl); ++i) {
  }
  f.route_clock = [] { return 0.0f; };
  f.route_ctrl_init(gl, 1);
  f.route_key_wait = 0;
  f.root_map_build(gl);
  // The first and the last free map cells in reading order.
  Point2D a{-1, -1}, b{-1, -1};
  for (int y = 0; y < gl.map_size_y; ++y)
    for (int x = 0; x < gl.map_size_x; ++x)
      if ((*f.root_map)[static_cast<size_t>(2 * x)][static_cast<size_t>(2 * y)] == u' ') {
        if (a.x < 0) a = {x, y};
        b = {x, y};
      }
  if (a.x < 0) {
    state.SkipWithError("no free cell on the map");
    return;
  }
  int steps = 0;
  for (auto _ : state) {
    f.route_key_wait = 0;
    f.route_map_num = -1;  // the grid is built with every tap measured
    RouteAnswer r = f.next_map_posi_get(gl, a.x * 60, a.y * 60, b.x * 60, b.y * 60, -1);
    Point2D at{a.x * 60, a.y * 60};
    steps = 0;
    while (!r.none() && steps < 400) {
      r = f.next_map_posi_ctrl(gl, at.x, at.y);
      if (!r.none()) at = r.pos;
      ++steps;
    }
    benchmark::DoNotOptimize(at);
  }
  state.counters["updates"] = steps;
  state.counters["map_w"] = gl.map_size_x;
  state.counters["map_h"] = gl.map_size_y;
}
BENCHMARK(BM_RouteOurLargestMap)->Unit(benchmark::kMillisecond);

}  // namespace
