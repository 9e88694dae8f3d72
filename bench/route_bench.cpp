// The tap-to-move route planner: one walk from tap to arrival (planner and
// walker built, every point handed out followed) on the largest route grid
// the map format allows (512 × 512 cells of 30 pixels, a 256 × 256 map) and
// on the largest map of our data set. The clock is frozen, so every search
// runs to its node budget or its natural end: the figures are worst cases
// of the search work, not cut short by the time budget.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench_game.h"
#include "core/core.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/route_planner.h"

namespace {

// A 256 × 256 map of corridors: a wall every fourth row with a gap every
// twelve cells, the gaps of neighbouring walls six cells apart, and pillars
// in the open rows.
std::unique_ptr<route::CharGrid> largest_grid() {
  auto g = std::make_unique<route::CharGrid>();
  for (auto& col : *g) col.fill(u'#');
  for (int my = 1; my < 255; ++my)
    for (int mx = 1; mx < 255; ++mx) {
      bool wall = false;
      if (my % 4 == 0) wall = (mx + ((my / 4) % 2) * 6) % 12 != 0;
      else if (mx % 9 == 0 && my % 4 == 2) wall = true;
      const char16_t c = wall ? u'#' : u' ';
      for (int d = 0; d < 4; ++d)
        (*g)[static_cast<size_t>(2 * mx + d % 2)][static_cast<size_t>(2 * my + d / 2)] = c;
    }
  return g;
}

// Updates until the walk ended, negative when it ended away from the goal.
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
  return at == goal ? steps : -steps;
}

void BM_RouteWalkLargestGrid(benchmark::State& state) {
  const auto g = largest_grid();
  // In the far corner of the grid: 20 cells east and 16 south, through the
  // gaps of four walls (an on-screen tap from the walker).
  const Point2D start{480, 482}, goal{500, 498};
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

// The worst refinement: a floor strewn with pillars (a third of the cells,
// from a fixed seed) has turn points everywhere and few straight runs, so
// one refinement across the window runs into its node budget or its depth
// limit.
void BM_RouteRefineWorstCase(benchmark::State& state) {
  auto g = std::make_unique<route::CharGrid>();
  for (auto& col : *g) col.fill(u'#');
  uint32_t seed = 12345;
  for (int my = 1; my < 255; ++my)
    for (int mx = 1; mx < 255; ++mx) {
      seed = seed * 1664525u + 1013904223u;
      const bool ends = (mx == 101 && my == 101) || (mx == 125 && my == 125);
      const char16_t c = !ends && (seed >> 16) % 3 == 0 ? u'#' : u' ';
      for (int d = 0; d < 4; ++d) (*g)[static_cast<size_t>(2 * mx + d % 2)][static_cast<size_t>(2 * my + d / 2)] = c;
    }
  route::RouteSearch rs(g.get(), 512, 512, 1, [] { return 0.0f; });
  rs.goal = {250, 250};
  rs.first = rs.now = {202, 202};
  rs.st = {177, 177};
  rs.ed = {227 + 25, 227 + 25};
  int nodes = 0, over = 0;
  for (auto _ : state) {
    route::Node* a = rs.pool().make(202, 202);
    a->next = rs.pool().make(250, 250);
    rs.level_over_flg = 0;
    rs.searchRoute(a, 1);
    nodes = rs.refine_nodes();
    over = rs.level_over_flg;
    rs.pool().collect(nullptr);
  }
  state.counters["relays"] = nodes;
  state.counters["depth_limit"] = over;
}
BENCHMARK(BM_RouteRefineWorstCase)->Unit(benchmark::kMillisecond);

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
  // A free map cell near the centre, and the free cell nearest to one
  // screen's width to the east and half a screen to the south of it.
  auto free_cell = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < gl.fs().map_size_x && y < gl.fs().map_size_y &&
           (*f.root_map)[static_cast<size_t>(2 * x)][static_cast<size_t>(2 * y)] == u' ';
  };
  auto nearest_free = [&](int cx, int cy) {
    for (int r = 0; r < 64; ++r)
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if ((std::abs(dx) == r || std::abs(dy) == r) && free_cell(cx + dx, cy + dy)) return Point2D{cx + dx, cy + dy};
    return Point2D{-1, -1};
  };
  const Point2D a = nearest_free(gl.fs().map_size_x / 2 - 6, gl.fs().map_size_y / 2 - 3);
  const Point2D b = a.x < 0 ? a : nearest_free(a.x + 12, a.y + 6);
  if (a.x < 0 || b.x < 0) {
    state.SkipWithError("no free cell on the map");
    return;
  }
  int steps = 0;
  bool arrived = false;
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
    arrived = at == Point2D{b.x * 60, b.y * 60};
    benchmark::DoNotOptimize(at);
  }
  state.counters["arrived"] = arrived ? 1 : 0;
  state.counters["updates"] = steps;
  state.counters["from_x"] = a.x;
  state.counters["from_y"] = a.y;
  state.counters["to_x"] = b.x;
  state.counters["to_y"] = b.y;
  state.counters["map_w"] = gl.fs().map_size_x;
  state.counters["map_h"] = gl.fs().map_size_y;
}
BENCHMARK(BM_RouteOurLargestMap)->Unit(benchmark::kMillisecond);

}  // namespace
