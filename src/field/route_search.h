#pragma once
// Tap-to-move: the state of the route search, with its 514 × 514 route map.
#include <array>
#include <cstdint>
#include <memory>

#include "core/shared_types.h"

class RouteSearch {
 public:
  int32_t route_map_num = -1, map_ride_mode_old = -1;
  Point2D next_pos, before_end_pos, goal_pos;
  int32_t map_goal_hit_place = 0, next_goal_pos_init = 0, route_key_wait = 0, root_map_set_flg = 0;
  std::unique_ptr<std::array<std::array<char16_t, 514>, 514>> root_map;
  static constexpr std::array<std::array<char16_t, 4>, 12> char_map_hit_tbl{{
      {u'#', u'#', u' ', u' '}, {u' ', u' ', u'#', u'#'}, {u'#', u' ', u'#', u' '}, {u' ', u'#', u' ', u'#'},
      {u'#', u'#', u'#', u' '}, {u'#', u'#', u' ', u'#'}, {u'#', u' ', u'#', u'#'}, {u' ', u'#', u'#', u'#'},
      {u'#', u' ', u' ', u' '}, {u' ', u'#', u' ', u' '}, {u' ', u' ', u'#', u' '}, {u' ', u' ', u' ', u'#'},
  }};
  int32_t route_chk_size_half = 25;
};
