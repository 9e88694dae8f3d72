#pragma once
// Tap-to-move: the state of the route control, with its 514 × 514 route map
// (one character per 30-pixel cell, indexed [x][y]), the current planner and
// walker, and the answer a route request gives.
#include <array>
#include <cstdint>
#include <memory>

#include "core/shared_types.h"
#include "field/route_planner.h"

// The answer of a route request. kNone: nothing to walk to (the point is
// (-1, -1)); kWalk: walk to the point, in pixels; kBlocked: the tapped cell
// cannot be stood on, the point being that cell in pixels (also at (0, 0)).
struct RouteAnswer {
  enum class Status : uint8_t { kNone, kWalk, kBlocked };
  Status status = Status::kNone;
  Point2D pos{-1, -1};
  bool none() const { return status == Status::kNone; }
};

class RouteSearch {
 public:
  int32_t route_map_num = -1, map_ride_mode_old = -1;
  // goal_pos starts as none: an idle player asking for a waypoint before the
  // first reset is not sent to the map's corner.
  Point2D next_pos, before_end_pos, goal_pos{-1, -1};
  int32_t map_goal_hit_place = 0, next_goal_pos_init = 0, route_key_wait = 0, root_map_set_flg = 0;
  std::unique_ptr<route::CharGrid> root_map;
  static constexpr std::array<std::array<char16_t, 4>, 12> char_map_hit_tbl{{
      {u'#', u'#', u' ', u' '}, {u' ', u' ', u'#', u'#'}, {u'#', u' ', u'#', u' '}, {u' ', u'#', u' ', u'#'},
      {u'#', u'#', u'#', u' '}, {u'#', u'#', u' ', u'#'}, {u'#', u' ', u'#', u'#'}, {u' ', u'#', u'#', u'#'},
      {u'#', u' ', u' ', u' '}, {u' ', u'#', u' ', u' '}, {u' ', u' ', u'#', u' '}, {u' ', u' ', u' ', u'#'},
  }};
  int32_t route_chk_size_half = 25;
  // The current planner and walker (one route at a time); the walker is
  // dropped before its planner.
  std::unique_ptr<route::RouteSearch> route_ctrl;
  std::unique_ptr<route::People> people;
  // Seconds since start-up for the planner's time budget; unset, the
  // platform's real-time clock is read. Tests set their own.
  route::Clock route_clock;

  void route_drop() {
    people.reset();
    route_ctrl.reset();
  }
};
