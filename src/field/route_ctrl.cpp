// The tap-to-move route control: the route grid of the current map (one
// character per 30-pixel cell: '#' wall, ' ' free, '&' a character stands
// there, '%' a dead end), the check of the tapped cell, the planner and
// walker of each accepted tap, the next point to walk to, the one-step
// test, the stop record, the tap wait and the reset.
#include <algorithm>
#include <cstdlib>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/platform.h"

namespace {

constexpr int kRouteGrid = route::kGridSize;  // half-cells per side of the route grid
// Two half-cells make one map cell, so at most 256 by 256 map cells enter the grid.
constexpr int kRouteCells = 512;
// Number of route_ctrl_exec calls after a full reset during which next_map_posi_get turns taps
// away.
constexpr int kResetWait = 8;
constexpr int kHeightWall = 14;
constexpr int kNeverCollides = 14;
constexpr int32_t kHidden = 0x20;
// The jump test's directions (the field's move codes).
constexpr int kDirRight = 0, kDirUp = 1, kDirLeft = 2, kDirDown = 3;

bool object_kind(int k) { return k == 2 || k == 9 || k == 11 || k == 12; }

RouteAnswer walk(int x, int y) { return {RouteAnswer::Status::kWalk, {x, y}}; }
RouteAnswer none() { return {}; }

}  // namespace

// Returns the highest-indexed visible, living character whose 60-pixel box overlaps the one at (x,
// y), or -1. c, the two party characters, objects and type 14 are skipped, so they leave no '&' in
// the route grid.
int Field::chr_hit_chk3(GameLib& gl, int c, int x, int y) {
  const int count = std::clamp<int>(gl.fs().eveChrCnt, 0, kChrMax);
  for (int i = count - 1; i >= 0; --i) {
    const size_t k = static_cast<size_t>(i);
    if (i == c || i == gl.fs().ply_act_num || i == gl.fs().ply_sub_num) continue;
    if (gl.fs().gchr_char_type[k] == kNeverCollides || object_kind(gl.fs().gchr_char_type[k])) continue;
    if (!gchr_chk_life(gl, i) || (gl.fs().gchr_flg[k] & kHidden) != 0) continue;
    const int gx = gl.fs().gchr_x[k], gy = gl.fs().gchr_y[k];
    if (gx < x + 60 && x < gx + 60 && gy < y + 60 && y < gy + 60) return i;
  }
  return -1;
}

void Field::root_map_build(GameLib& gl) {
  if (!root_map) root_map = std::make_unique<route::CharGrid>();
  auto& m = *root_map;
  // The whole grid starts as wall, so whatever lies beyond the loaded map stays closed to the
  // planner.
  for (auto& col : m) col.fill(u'#');
  const bool riding = map_ride_mode_old != 0;
  // While riding, solid cells are entered as free; cells with a known tile group still take their
  // quarter pattern.
  const char16_t wall = riding ? u' ' : u'#';
  const int w = std::clamp<int>(gl.fs().map_size_x, 0, kRouteCells / 2);
  const int h = std::clamp<int>(gl.fs().map_size_y, 0, kRouteCells / 2);
  // The order is top left, top right, bottom left, bottom right, the same as the quarters of
  // char_map_hit_tbl.
  auto put = [&](int mx, int my, char16_t a, char16_t b, char16_t c, char16_t d) {
    const size_t x = static_cast<size_t>(2 * mx), y = static_cast<size_t>(2 * my);
    m[x][y] = a;
    m[x + 1][y] = b;
    m[x][y + 1] = c;
    m[x + 1][y + 1] = d;
  };
  for (int mx = 0; mx < w; ++mx)
    for (int my = 0; my < h; ++my) {
      const int u = map_hit_get(gl, 0, mx, my, 0);
      // Tested before the tile code, so a cell of this height is a wall even where the code alone
      // would be free.
      if ((gl.fs().map_dat_height[static_cast<size_t>(mx)][static_cast<size_t>(my)] & 0xF) == kHeightWall) {
        put(mx, my, wall, wall, wall, wall);
      } else if (u < gl.fs().atrWlk[1]) {
        const char16_t f = !riding && chr_hit_chk3(gl, 0, 60 * mx, 60 * my) >= 0 ? u'&' : u' ';
        put(mx, my, f, f, f, f);
      } else {
        const int grp = map_hit_grp_chk(gl, map_data_get(gl, mx, my));
        if (grp < 0 || grp >= static_cast<int>(char_map_hit_tbl.size())) {
          put(mx, my, wall, wall, wall, wall);
        } else {
          const auto& r = char_map_hit_tbl[static_cast<size_t>(grp)];
          put(mx, my, r[0], r[1], r[2], r[3]);
        }
      }
    }
  // Dead ends: a free cell with exactly one free neighbour. Marks made
  // earlier in the pass count, so a one-wide corridor leading right or down
  // from a dead end is marked along its length.
  auto free_at = [&](int x, int y) { return m[static_cast<size_t>(x)][static_cast<size_t>(y)] == u' '; };
  for (int mx = 0; mx < w; ++mx)
    for (int my = 0; my < h; ++my) {
      int n = 0;
      if (mx > 0 && free_at(2 * mx - 2, 2 * my)) ++n;
      if (my > 0 && free_at(2 * mx, 2 * my - 2)) ++n;
      // For the last possible cell, mx 255, the right neighbour is column 512, so the grid side
      // has to be larger than kRouteCells.
      if (mx <= 256 && free_at(2 * mx + 2, 2 * my)) ++n;
      if (my <= 256 && free_at(2 * mx, 2 * my + 2)) ++n;
      // Only the top left quarter of a cell is tested and marked. A dead-end cell therefore fails
      // all_free but still passes standable, so it can be a goal though it is not picked as a
      // substitute for one.
      if (n == 1 && free_at(2 * mx, 2 * my)) m[static_cast<size_t>(2 * mx)][static_cast<size_t>(2 * my)] = u'%';
    }
}

// Takes a tap at (ox, oy) for a walker at (px, py). It refreshes the grid when needed, then heads
// straight for the point, reports it blocked, or sets up a planner and walker that
// next_map_posi_ctrl advances. A tap on the current position, or during the wait after a reset,
// changes nothing.
RouteAnswer Field::next_map_posi_get(GameLib& gl, int px, int py, int ox, int oy, int id) {
  if ((px == ox && py == oy) || route_key_wait > 0) return none();
  map_goal_hit_place = 0;
  next_goal_pos_init = 0;
  goal_pos = {-1, -1};
  const int ex = ox / 30, ey = oy / 30;
  const int ride = gl.scr_flg[flg::kVehicle];
  if (ride != map_ride_mode_old) {
    map_ride_mode_old = ride;
    // Riding changes which cells are walls, so a grid built for the other state must be built
    // again even on the same map.
    route_map_num = -1;
  }
  const int map = gl.scr_hensu[hensu::kFieldMap];
  // Decided before route_map_num is overwritten below; afterwards the two numbers would always
  // match.
  const bool rebuild = map != route_map_num || route_map_num == -1;
  route_map_num = map;
  goal_pos = {ex, ey};
  if (rebuild || !root_map) {
    root_map_set_flg = 1;
    root_map_build(gl);
  }
  // A tap beyond the left or top edge of a looping map, or while riding:
  // straight at the (wrapped) tapped point.
  if (ex < 0 || ey < 0 || ride != 0) {
    int wx = 30 * ex, wy = 30 * ey;
    // On a map 20 cells wide, a tap at x -60 gives -60 + 1200 = 1140, half-cell 38. The route is
    // dropped first, so next_map_posi_ctrl has no walker and hands out this goal directly.
    if (wx < 0) wx += gl.fs().map_size_x * 60;
    if (wy < 0) wy += gl.fs().map_size_y * 60;
    route_ctrl_init(gl, 0);
    goal_pos = {wx / 30, wy / 30};
    return walk(wx, wy);
  }
  const auto& m = *root_map;
  auto at = [&](int x, int y) -> char16_t {
    if (x < 0 || y < 0 || x >= kRouteGrid || y >= kRouteGrid) return u'#';
    return m[static_cast<size_t>(x)][static_cast<size_t>(y)];
  };
  auto all_free = [&](int x, int y) { return at(x, y) == u' ' && at(x + 1, y) == u' ' && at(x, y + 1) == u' ' && at(x + 1, y + 1) == u' '; };
  auto standable = [&](char16_t c) { return c == u' ' || c == u'%'; };
  int cx = ex, cy = ey;
  if (id == -1) {
    if (!all_free(ex, ey)) {
      // The first candidate with four free quarters wins: right, left, up, then down, one
      // half-cell before two. Only the planner's goal (cx, cy) moves; goal_pos and the returned
      // point stay at the tap. If none fits, the tapped cell itself is judged below.
      const Point2D cands[] = {{ex + 1, ey}, {ex + 2, ey}, {ex - 1, ey}, {ex - 2, ey},
                               {ex, ey - 1}, {ex, ey - 2}, {ex, ey + 1}, {ex, ey + 2}};
      for (const Point2D& c : cands) {
        if (c.x < 0 || c.y < 0) continue;
        if (all_free(c.x, c.y)) {
          cx = c.x;
          cy = c.y;
          break;
        }
      }
    }
    if (!standable(at(cx, cy))) {
      map_goal_hit_place = 1;
      return {RouteAnswer::Status::kBlocked, {30 * ex, 30 * ey}};
    }
  }
  // The walker covers two by two half-cells, so the other three quarters must be standable as
  // well. With an id other than -1 the top left quarter is not tested.
  if (!standable(at(cx + 1, cy)) || !standable(at(cx, cy + 1)) || !standable(at(cx + 1, cy + 1))) {
    map_goal_hit_place = 1;
    return {RouteAnswer::Status::kBlocked, {30 * ex, 30 * ey}};
  }
  // Begin the walk.
  route_drop();
  route::Clock clock = route_clock;
  if (!clock) clock = [this] { return g.platform.realtime_since_startup(); };
  // The search gets a raw pointer to the grid. root_map_build refills the existing grid instead of
  // allocating a new one, so a rebuild leaves that pointer valid.
  route_ctrl = std::make_unique<route::RouteSearch>(root_map.get(), kRouteCells, kRouteCells, root_map_set_flg, clock);
  route::RouteSearch& rs = *route_ctrl;
  const Point2D first{px / 30, py / 30};
  rs.goal = {cx, cy};
  rs.first = first;
  const int half = route_chk_size_half;
  // Limits the search to a square around the start, clipped to the grid. With a half size of 40
  // and a start at column 10, it spans columns 0 to 50.
  rs.st = {std::max(first.x - half, 0), std::max(first.y - half, 0)};
  rs.ed = {std::min(first.x + half, kRouteCells), std::min(first.y + half, kRouteCells)};
  people = std::make_unique<route::People>(rs, first.x, first.y, cx, cy, id);
  people->old_update_x = people->old_update_y = -1;
  people->final_goal = {cx, cy};
  return walk(30 * ex, 30 * ey);
}

// Gives the next point to walk to from (x, y) and mirrors it in next_pos. next_goal_pos_init marks
// that the last point has been handed out: the following call clears goal_pos and answers with
// none().
RouteAnswer Field::next_map_posi_ctrl(GameLib& gl, int x, int y) {
  if (next_goal_pos_init != 0) goal_pos = {-1, -1};
  next_pos = {x, y};
  const int c = x / 30, b = y / 30;
  auto answer = [&](RouteAnswer a) {
    next_pos = a.pos;
    return a;
  };
  // A character stands on the goal and the walker is within two half-cells on both axes: head
  // straight for it once and end the route, as the planner cannot enter that cell.
  if (next_goal_pos_init == 0 && goal_pos.x != -1 && goal_pos.y != -1 && std::abs(goal_pos.x - c) <= 2 &&
      std::abs(goal_pos.y - b) <= 2 && root_map && goal_pos.x >= 0 && goal_pos.y >= 0 && goal_pos.x < kRouteGrid &&
      goal_pos.y < kRouteGrid && (*root_map)[static_cast<size_t>(goal_pos.x)][static_cast<size_t>(goal_pos.y)] == u'&') {
    next_goal_pos_init = 1;
    return answer(walk(goal_pos.x * 30, goal_pos.y * 30));
  }
  if (next_goal_pos_init != 0) return answer(none());
  if (route_ctrl && people) {
    // No planning while riding or after a blocked tap: each call points straight at goal_pos until
    // that is cleared.
    if (gl.scr_flg[flg::kVehicle] != 0 || map_goal_hit_place != 0) {
      if (goal_pos.x == -1) {
        route_ctrl_init(gl, 0);
        return answer(none());
      }
      return answer(walk(goal_pos.x * 30, goal_pos.y * 30));
    }
    // The update that reports the end still returns its own point and sets finish_flg to 2. The
    // call after it lands here, drops the walker and gives the final goal.
    if (people->finish_flg == 2) {
      const Point2D f = people->final_goal.x == -1 ? Point2D{c, b} : people->final_goal;
      route_drop();
      return answer(walk(f.x * 30, f.y * 30));
    }
    const Point2D p = people->update(c, b);
    // An axis that did not move keeps its earlier offset. Going from column 10 to 11 in the same
    // row sets ofsx to 1 and leaves ofsy alone.
    if (p.x != c) route_ctrl->move_add_ofsx = p.x - c;
    if (p.y != b) route_ctrl->move_add_ofsy = p.y - b;
    if (people->finish_flg != 0) people->finish_flg = 2;
    return answer(walk(p.x * 30, p.y * 30));
  }
  if (goal_pos.x == -1) return answer(none());
  next_goal_pos_init = 1;
  return answer(walk(goal_pos.x * 30, goal_pos.y * 30));
}

// Mode 3 only reports whether a route exists. Mode 0 drops the route but keeps the goal and the
// grid's map number. Any other mode also forgets both, so the next accepted tap rebuilds the grid,
// and starts the tap wait.
int Field::route_ctrl_init(GameLib& gl, int mode) {
  (void)gl;
  if (mode == 3) return route_ctrl ? 1 : 0;
  route_drop();
  map_goal_hit_place = 0;
  if (mode != 0) {
    route_map_num = -1;
    goal_pos = {-1, -1};
    root_map_set_flg = 1;
    next_goal_pos_init = 0;
    route_key_wait = kResetWait;
  }
  return 0;
}

void Field::route_ctrl_exec(GameLib& gl) {
  (void)gl;
  if (route_key_wait > 0) --route_key_wait;
}

// Returns 1 when a step of (dx, dy) half-cells is possible, and also when there is no grid to ask,
// while riding or at a negative position. '&' and '%' do not count as walls here.
int Field::easy_map_chk(GameLib& gl, int x, int y, int dx, int dy) {
  if (x < 0 || y < 0 || map_ride_mode_old != 0 || !root_map) return 1;
  const int cx = x / 30 + dx, cy = y / 30 + dy;
  auto wall = [&](int px, int py) {
    if (px < 0 || py < 0 || px >= kRouteGrid || py >= kRouteGrid) return true;
    return (*root_map)[static_cast<size_t>(px)][static_cast<size_t>(py)] == u'#';
  };
  if (!wall(cx, cy) && !wall(cx + 1, cy) && !wall(cx, cy + 1) && !wall(cx + 1, cy + 1)) return 1;
  // The grid shows a wall, but a jump may still cross it, so the field's jump test has the last
  // word. dy takes precedence over dx, and a step of (0, 0) is tested to the right.
  int r;
  if (dy >= 1) r = ply_jump_chk_sub(gl, x, y + 1, kDirDown, 1);
  else if (dy < 0) r = ply_jump_chk_sub(gl, x, y, kDirUp, 1);
  else if (dx < 0) r = ply_jump_chk_sub(gl, x, y, kDirLeft, 1);
  else r = ply_jump_chk_sub(gl, x, y, kDirRight, 1);
  return r == -1 ? 0 : 1;
}

void Field::next_map_old_set(GameLib& gl, int x, int y) {
  (void)gl;
  // Only positions exactly on a half-cell corner are recorded; a walker between two cells would
  // otherwise be rounded to one it has not reached.
  if (x % 30 == 0 && y % 30 == 0 && route_ctrl && people) people->old_stop_set(x / 30, y / 30);
}

void Field::next_map_posi_set_old(GameLib& gl, int x, int y) {
  (void)gl;
  if (route_ctrl) route_ctrl->route_old_pos = {x, y};
}
