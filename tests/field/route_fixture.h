#pragma once
// Route grids drawn as text, one character per 60-pixel map cell ('#' wall,
// anything else free), and a walk that follows every point the walker hands
// out.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "field/route_planner.h"

namespace routetest {

inline std::unique_ptr<route::CharGrid> grid_of(const std::vector<std::string>& rows) {
  auto g = std::make_unique<route::CharGrid>();
  for (auto& col : *g) col.fill(u'#');
  for (size_t my = 0; my < rows.size(); ++my)
    for (size_t mx = 0; mx < rows[my].size(); ++mx) {
      const char16_t c = rows[my][mx] == '#' ? u'#' : u' ';
      for (size_t dx = 0; dx < 2; ++dx)
        for (size_t dy = 0; dy < 2; ++dy) (*g)[2 * mx + dx][2 * my + dy] = c;
    }
  return g;
}

// True when every 2 × 2 block along the leg a → b is free of walls.
inline bool leg_free(const route::CharGrid& g, Point2D a, Point2D b) {
  if (a.x != b.x && a.y != b.y) return false;
  const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y)
      for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy)
          if (g[static_cast<size_t>(x + dx)][static_cast<size_t>(y + dy)] == u'#') return false;
  return true;
}

// A planner over the grid with the window the tap-to-move control gives it.
inline std::unique_ptr<route::RouteSearch> planner(const route::CharGrid& g, Point2D start, Point2D goal,
                                                   route::Clock clock) {
  auto rs = std::make_unique<route::RouteSearch>(&g, 512, 512, 1, std::move(clock));
  rs->goal = goal;
  rs->first = start;
  rs->st = {std::max(start.x - 25, 0), std::max(start.y - 25, 0)};
  rs->ed = {std::min(start.x + 25, 512), std::min(start.y + 25, 512)};
  return rs;
}

}  // namespace routetest
