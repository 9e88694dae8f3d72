// The route planner: the grid of the current map, the street and turn-point
// tests, the relay search and the recursive refinement, the distance measure
// and the area exit search.
#include "field/route_planner.h"

#include <algorithm>
#include <cstdlib>

namespace route {

// Plans on a static byte grid that all planners share, over a linked list of points. searchRoute
// refines the leg from a node to its successor, asking searchRelayNode for a point to insert and
// recursing into both halves; the chk_ functions find a way out of a narrow place for the walker.
// Both rest on isStreet, which reads the window st to ed, now and one_time_hit, so the caller must
// set these, goal and chk_start_time before planning.
int RouteSearch::SEARCH_LEVEL = 1;
int RouteSearch::SEARCH_LEVEL_MAX = 60;
std::array<std::array<uint8_t, kGridSize>, kGridSize> RouteSearch::mapInfo{};
int RouteSearch::nodeMax = 0, RouteSearch::retryMax = 0, RouteSearch::goalCount = 0;
Point2D RouteSearch::root_old_pos{0, 0};

namespace {
constexpr int kWall = 1, kDeadEnd = 4;
int sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

// ---- nodes ----------------------------------------------------------------------

Node* NodePool::make(int x, int y) {
  Node* n;
  // Recycled nodes come first. The store is a deque because growing it at the end leaves existing
  // nodes in place, so the raw next pointers stay valid.
  if (!free_.empty()) {
    n = free_.back();
    free_.pop_back();
  } else {
    store_.emplace_back();
    n = &store_.back();
  }
  *n = Node{x, y, nullptr, false};
  return n;
}

// Any node not reachable from head may be handed out again by the next make, so no pointer to one
// may be kept across this call. A null head frees the whole store.
void NodePool::collect(Node* head) {
  for (auto& n : store_) n.mark = false;
  // Stopping at a marked node ends the walk even if the chain loops.
  for (Node* n = head; n && !n->mark; n = n->next) n->mark = true;
  free_.clear();
  for (auto& n : store_)
    if (!n.mark) free_.push_back(&n);
}

// ---- the grid ---------------------------------------------------------------------

RouteSearch::RouteSearch(const CharGrid* grid, int width, int height, int copy, Clock clock)
    : clock_(std::move(clock)) {
  RouteMapChg(grid, width, height, copy);
}

void RouteSearch::RouteMapChg(const CharGrid* grid, int width, int height, int copy) {
  level_over_flg = 0;
  move_add_ofsx = move_add_ofsy = 0;
  big_area_next = {-1, -1};
  // Without a copy the grid keeps its contents, so a new planner can go on using the map loaded
  // before.
  if (copy == 0 || grid == nullptr) return;
  for (auto& col : mapInfo) col.fill(0);
  const int w = std::clamp(width, 0, kGridSize), h = std::clamp(height, 0, kGridSize);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const char16_t c = (*grid)[static_cast<size_t>(x)][static_cast<size_t>(y)];
      // A blank is free, '%' a dead end and every other character a wall.
      mapInfo[static_cast<size_t>(x)][static_cast<size_t>(y)] = c == u' ' ? 0 : (c == u'%' ? kDeadEnd : kWall);
    }
}

uint8_t RouteSearch::cell(int x, int y) const {
  // Outside counts as wall, which lets the block tests read x + 1 and y + 1 at the edge without a
  // check of their own.
  if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return kWall;
  return mapInfo[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

bool RouteSearch::block_free(int x, int y) const {
  return cell(x, y) != kWall && cell(x + 1, y) != kWall && cell(x, y + 1) != kWall && cell(x + 1, y + 1) != kWall;
}

// Stricter than block_free: a dead-end cell fails here but passes there.
bool RouteSearch::block_empty(int x, int y) const {
  return cell(x, y) == 0 && cell(x + 1, y) == 0 && cell(x, y + 1) == 0 && cell(x + 1, y + 1) == 0;
}

// ---- street, straight and turn-point tests -----------------------------------------

bool RouteSearch::isStreet(int x, int y) const {
  // The hit is held in units of two cells, so {10, 7} closes x 20 to 21 and y 14 to 15.
  if (Point2D{x / 2, y / 2} == one_time_hit) return false;
  // The window includes st and excludes ed.
  if (x < st.x || x >= ed.x || y < st.y || y >= ed.y) return false;
  if (!block_free(x, y)) return false;
  if (cell(x, y) != kDeadEnd) return true;
  // A dead end is passable only within two columns or two rows of now.
  return std::abs(x - now.x) <= 2 || std::abs(y - now.y) <= 2;
}

// Both ends are tested too, so a run starting or ending on a blocked cell is not straight. A
// diagonal pair is never straight.
bool RouteSearch::isStraight(int x1, int y1, int x2, int y2) const {
  if (x1 == x2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
      if (!isStreet(x1, y)) return false;
    return true;
  }
  if (y1 == y2) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
      if (!isStreet(x, y1)) return false;
    return true;
  }
  return false;
}

bool RouteSearch::isStraight(const Node* a, const Node* b) const {
  return a && b && isStraight(a->x, a->y, b->x, b->y);
}

bool RouteSearch::isStreetNonTurn(int x, int y) const {
  if (x < st.x || x >= ed.x || y < st.y || y >= ed.y) return false;
  if (Point2D{x / 2, y / 2} == one_time_hit) return false;
  if (!block_free(x, y)) return false;
  // The goal qualifies however few ways lead on from it.
  if (Point2D{x, y} == goal) return true;
  if (cell(x, y) == kDeadEnd && std::abs(x - now.x) >= 3 && std::abs(y - now.y) >= 3) return true;
  // Counts the open blocks two cells away on the four sides; two or more make the point usable as
  // a relay, while a pocket with a single way is passed over.
  int open = 0;
  if (x >= 3 && block_empty(x - 2, y)) ++open;
  if (x <= 507 && block_empty(x + 2, y)) ++open;
  if (y >= 2 && block_empty(x, y - 2)) ++open;
  if (y <= 507 && block_empty(x, y + 2)) ++open;
  return open >= 2;
}

// ---- relay search and refinement -------------------------------------------------------

Node* RouteSearch::searchRelayNode(Node* node) {
  if (!node || !node->next) return nullptr;
  const float elapsed = clock_now() - chk_start_time;
  chk_now_time = elapsed;
  // Time runs from chk_start_time, so a stale start value would end the search at once. Null tells
  // searchRoute to leave the leg as it is.
  if (elapsed >= limit_time) return nullptr;
  if (refine_nodes_ >= kRefineNodeMax) return nullptr;
  const Node& a = *node;
  const Node& b = *node->next;
  int rx = (a.x + b.x) * 2 / 4, ry = (a.y + b.y) * 2 / 4;
  auto found = [&](int x, int y) {
    ++refine_nodes_;
    return pool_.make(x, y);
  };
  if (a.x == b.x) {
    // For a vertical leg the search moves sideways from the middle, nearest first. From (10, 4) to
    // (10, 20) it tries (10, 12), then (11, 12), (9, 12), (12, 12) and so on.
    for (int k = 0; k <= 53; ++k) {
      if (isStreetNonTurn(rx + k, ry)) return found(rx + k, ry);
      if (isStreetNonTurn(rx - k, ry)) return found(rx - k, ry);
    }
    // With nothing found the middle itself is returned, even if blocked; searchRoute then stops at
    // that node unless it is the goal.
    return found(rx, ry);
  }
  if (a.y == b.y) {
    for (int k = 0; k <= 53; ++k) {
      if (isStreetNonTurn(rx, ry + k)) return found(rx, ry + k);
      if (isStreetNonTurn(rx, ry - k)) return found(rx, ry - k);
    }
    return found(rx, ry);
  }
  // A diagonal leg first tries its two corners, since one relay there makes both halves straight.
  if (isStraight(a.x, a.y, a.x, b.y) && isStraight(a.x, b.y, b.x, b.y)) return found(a.x, b.y);
  if (isStraight(a.x, a.y, b.x, a.y) && isStraight(b.x, a.y, b.x, b.y)) return found(b.x, a.y);
  // The sign m makes the steps run across the leg. From (0, 0) to (10, 10) m is 1 and the points
  // are (5 + k, 5 - k) and (5 - k, 5 + k).
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1, m = sx * sy;
  for (int k = 0; k <= 32; ++k) {
    if (isStreetNonTurn(rx + k, ry - k * m)) return found(rx + k, ry - k * m);
    if (isStreetNonTurn(rx - k, ry + k * m)) return found(rx - k, ry + k * m);
  }
  return nullptr;
}

void RouteSearch::searchRoute(Node* node, int level) {
  // The recursion passes higher levels, so only the outermost call restarts the node budget.
  if (level <= SEARCH_LEVEL) refine_nodes_ = 0;
  search_draw_level = level;
  if (!node || !node->next) return;
  Node* n = node->next;
  if (isStreet(n->x, n->y)) {
    if (isStraight(node, n)) return;
    // Tested after the straight check, so a finished leg at the limit does not raise the flag.
    // People::update ends the walk when it is set.
    if (level >= SEARCH_LEVEL_MAX) {
      level_over_flg = 1;
      return;
    }
    Node* r = searchRelayNode(node);
    if (!r) return;
    node->insert(r);
    // If the relay reaches the node after n directly, n is dropped as a detour. This must precede
    // the recursion, which would otherwise refine the leg to n.
    if (n->next && isStraight(r, n->next)) r->removeNext();
    searchRoute(r, level + 1);
    // The first half costs two levels and the second one, so legs near the start reach the depth
    // limit sooner.
    searchRoute(node, level + 2);
    return;
  }
  if (Point2D{n->x, n->y} != goal) return;
  // A blocked goal is replaced by a cell two to its side, across the longer axis of the leg and on
  // the node's side first. From (10, 8) to a goal at (20, 10) it tries (20, 8), then (20, 12).
  // Only the list node moves; the goal field stays.
  const int dx = node->x - n->x, dy = node->y - n->y;
  Point2D c1, c2;
  if (std::abs(dx) > std::abs(dy)) {
    c1 = {n->x, n->y + 2};
    c2 = {n->x, n->y - 2};
    if (dy < 0) std::swap(c1, c2);
  } else {
    c1 = {n->x + 2, n->y};
    c2 = {n->x - 2, n->y};
    if (dx < 0) std::swap(c1, c2);
  }
  for (const Point2D& c : {c1, c2})
    if (isStreet(c.x, c.y)) {
      n->x = c.x;
      n->y = c.y;
      return;
    }
}

// ---- distances and the area exit ---------------------------------------------------------

int RouteSearch::chk_near_dis(int fx, int fy, int tx, int ty) const {
  // Mode 1 measures to first, any other mode to goal. Giving the same point as both ends switches
  // off the direction terms and leaves the plain column plus row distance.
  const Point2D ref = chk_near_dis_mode == 1 ? first : goal;
  int d = std::abs(tx - ref.x) + std::abs(ty - ref.y);
  if (chk_near_dis_mode != 1) {
    if (tx > fx && move_add_ofsx < 0) d += 2;
    else if (tx < fx && move_add_ofsx > 0) d += 20;
    if (ty > fy && move_add_ofsy < 0) d += 2;
    else if (ty < fy && move_add_ofsy > 0) d += 20;
  }
  if (tx != fx && fy == ref.y) d += 1;
  if (ty != fy && fx == ref.x) d += 1;
  return d;
}

int RouteSearch::chk_near_move_dis(int x, int y, int stx, int sty, int px, int py) const {
  for (int i = 0; i <= 25; ++i) {
    const int qx = x + i * stx, qy = y + i * sty;
    // Returns the steps needed to reach three free cells in a row on the side (px, py). Running
    // into a blocked cell first gives 512 and finding no opening gives 26, so a long passage still
    // beats a closed one.
    if (isStreet(qx + px, qy + py) && isStreet(qx + 2 * px, qy + 2 * py) && isStreet(qx + 3 * px, qy + 3 * py))
      return i;
    if (!isStreet(qx, qy)) return 512;
  }
  return 26;
}

Point2D RouteSearch::chk_big_area_sub(int x, int y, int mode, int chk_mode) {
  const Point2D here{x, y};
  chk_near_dis_mode = mode;
  bool l = isStreet(x - 1, y), r = isStreet(x + 1, y), u = isStreet(x, y - 1), d = isStreet(x, y + 1);
  const int open = int{l} + int{r} + int{u} + int{d};
  // In modes 1 and 2 a point with two or more free neighbours needs no exit; returning the point
  // itself tells the caller so.
  if (mode >= 1 && open >= 2) return here;
  // Pass 0 keeps the nearer of two opposite ways and pass 1 the farther, so the two passes can
  // look both ways along a passage. Equal values keep the second, right or down.
  auto keep_first = [&](int g1, int g2) { return chk_mode == 0 ? g1 < g2 : g1 > g2; };
  if (l && r) {
    int gl = chk_near_dis(x - 1, y, x - 1, y), gr = chk_near_dis(x + 1, y, x + 1, y);
    // The distances tie when the reference lies in this same column, so the nearer opening on the
    // goal's side decides.
    if (gl == gr) {
      const int s = goal.y > y ? 1 : -1;
      gl = chk_near_move_dis(x - 1, y, -1, 0, 0, s);
      gr = chk_near_move_dis(x + 1, y, 1, 0, 0, s);
    }
    if (keep_first(gl, gr)) r = false;
    else l = false;
  }
  if (u && d) {
    int gu = chk_near_dis(x, y - 1, x, y - 1), gd = chk_near_dis(x, y + 1, x, y + 1);
    if (gu == gd) {
      const int s = goal.x > x ? 1 : -1;
      gu = chk_near_move_dis(x, y - 1, 0, -1, s, 0);
      gd = chk_near_move_dis(x, y + 1, 0, 1, s, 0);
    }
    if (keep_first(gu, gd)) d = false;
    else u = false;
  }
  int hx = 0, hy = 0;
  // A pair of one horizontal and one vertical way: the nearer wins; a tie
  // goes to the horizontal way when the goal lies on its side.
  auto pick = [&](int sx, int sy) {
    const int a = chk_near_dis(x, y, x + sx, y), b = chk_near_dis(x, y, x, y + sy);
    const bool goal_side = sx < 0 ? goal.x < x : goal.x > x;
    if (a < b || (a == b && goal_side)) hx = sx;
    else hy = sy;
  };
  if (l && u) pick(-1, -1);
  else if (r && u) pick(1, -1);
  else if (l && d) pick(-1, 1);
  else if (r && d) pick(1, 1);
  else if (l) hx = -1;
  else if (r) hx = 1;
  else if (u) hy = -1;
  else if (d) hy = 1;
  else return here;
  // The side looked at faces the goal. If the goal lies on the walking line both are 0, the side
  // cells are w itself and the first free step counts as an opening.
  int px = 0, py = 0;
  if (hx != 0) py = sign(goal.y - y);
  else px = sign(goal.x - x);
  Point2D w = here;
  for (int k = 1; k <= 60; ++k) {
    w = {x + k * hx, y + k * hy};
    if (!isStreet(w.x, w.y)) return w;
    const Point2D p1{w.x + px, w.y + py}, p2{w.x + 2 * px, w.y + 2 * py}, p3{w.x + 3 * px, w.y + 3 * py};
    if (!isStreet(p1.x, p1.y)) continue;
    if (mode != 1 && p1 == goal) {
      big_area_next = p2;
      return w;
    }
    if (mode != 1 && p2 == goal) {
      big_area_next = {w.x + 4 * px, w.y + 4 * py};
      return w;
    }
    if (isStreet(p2.x, p2.y) && isStreet(p3.x, p3.y)) {
      Point2D exit = w;
      const int walk = hx != 0 ? w.x : w.y;
      // An odd coordinate is moved on by one if that cell is free, so the exit falls on an even
      // one. Walking right with w at (13, 8), the exit becomes (14, 8), and with py 1 the next
      // point is (14, 10).
      if (isStreet(w.x + hx, w.y + hy) && (walk & 1) != 0) exit = {w.x + hx, w.y + hy};
      if (mode != 1) big_area_next = {exit.x + 2 * px, exit.y + 2 * py};
      return exit;
    }
  }
  return w;
}

Point2D RouteSearch::chk_big_area(int x, int y, int mode) {
  const Point2D here{x, y};
  const Point2D w1 = chk_big_area_sub(x, y, mode, 0);
  const Point2D w2 = chk_big_area_sub(x, y, mode, 1);
  chk_big_area_w1 = w1;
  chk_big_area_w2 = w2;
  // A pass that did not move yields to the other. If neither moved the result equals the start,
  // which callers read as no exit.
  if (w1 == here) return w2;
  if (w2 == here) return w1;
  return chk_near_dis(w1.x, w1.y, w1.x, w1.y) < chk_near_dis(w2.x, w2.y, w2.x, w2.y) ? w1 : w2;
}

}  // namespace route
