// The route planner and walker on fixture mazes with a frozen clock.
#include <gtest/gtest.h>

#include <vector>

#include "route_fixture.h"
#include "field/route_planner.h"

namespace {

using routetest::grid_of;
using routetest::leg_free;
using routetest::planner;

route::Clock frozen() {
  return [] { return 0.0f; };
}

// An S-shaped maze: east along the top, down at the east end, west along the
// middle, down at the west end, east along the bottom.
const std::vector<std::string> kMaze = {
    "##########",
    "#        #",
    "####### ##",
    "#        #",
    "# ########",
    "#        #",
    "##########",
};

// Follows the walker: the player stands on each point handed out.
std::vector<Point2D> walk(route::People& w, Point2D start, int max_steps = 200) {
  std::vector<Point2D> pts;
  Point2D at = start;
  for (int i = 0; i < max_steps && w.finish_flg == 0; ++i) {
    const Point2D p = w.update(at.x, at.y);
    if (p != at) pts.push_back(p);
    at = p;
  }
  return pts;
}

TEST(RouteWalker, HandsOutStraightLegsThroughTheMaze) {
  auto g = grid_of(kMaze);
  auto rs = planner(*g, {2, 2}, {12, 10}, frozen());
  route::People w(*rs, 2, 2, 12, 10, -1);
  const auto pts = walk(w, {2, 2});
  const std::vector<Point2D> want = {{14, 2}, {14, 4}, {14, 6}, {2, 6}, {2, 10}, {12, 10}};
  EXPECT_EQ(pts, want);
  Point2D at{2, 2};
  for (Point2D p : pts) {
    EXPECT_TRUE(leg_free(*g, at, p)) << at.x << "," << at.y << " -> " << p.x << "," << p.y;
    at = p;
  }
  EXPECT_EQ(w.finish_flg, 1);
}

TEST(RouteWalker, TheDepthLimitEndsTheWalkWithTheFinalGoal) {
  // One cell farther east the refinement wanders until the depth limit:
  // the walk ends by handing out the final goal itself.
  auto g = grid_of(kMaze);
  auto rs = planner(*g, {2, 2}, {14, 10}, frozen());
  route::People w(*rs, 2, 2, 14, 10, -1);
  const auto pts = walk(w, {2, 2});
  ASSERT_FALSE(pts.empty());
  EXPECT_EQ(pts.back(), (Point2D{14, 10}));
  EXPECT_EQ(w.finish_flg, 1);
  EXPECT_EQ(rs->level_over_flg, 1);
}

TEST(RouteWalker, AWalkerBuiltAtItsGoalFinishesOnTheFirstUpdate) {
  auto g = grid_of(kMaze);
  auto rs = planner(*g, {4, 2}, {4, 2}, frozen());
  route::People w(*rs, 4, 2, 4, 2, -1);
  EXPECT_EQ(w.update(4, 2), (Point2D{4, 2}));
  EXPECT_EQ(w.finish_flg, 1);
}

TEST(RouteWalker, FiveUpdatesInPlaceGiveUpWhereThePlayerStands) {
  // The goal lies just below, across a wall; the only way round is at the
  // far east end, more than ten cells farther from it.
  auto g = grid_of({
      "####################",
      "#                  #",
      "################## #",
      "#                  #",
      "####################",
  });
  auto rs = planner(*g, {3, 2}, {2, 6}, frozen());
  route::People w(*rs, 3, 2, 2, 6, -1);
  w.old_update_x = w.old_update_y = -1;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.update(3, 2), (Point2D{5, 2})) << "update " << i;
    EXPECT_EQ(w.finish_flg, 0);
  }
  EXPECT_EQ(w.update(3, 2), (Point2D{3, 2}));
  EXPECT_EQ(w.finish_flg, 1);
}

TEST(RouteWalker, TheRingEndsALoopButNotARepeatOrTheStartLines) {
  auto g = grid_of(kMaze);
  auto rs = planner(*g, {2, 2}, {12, 10}, frozen());
  route::People w(*rs, 2, 2, 12, 10, -1);
  w.finish_flg = 0;
  w.set_point_idx = 0;
  const Point2D a{6, 6}, b{8, 6}, c{8, 10}, on_row{10, 2};
  EXPECT_EQ(w.ring_record(a), a);
  EXPECT_EQ(w.ring_record(a), a);  // the entry just written: not recorded again
  EXPECT_EQ(w.set_point_idx, 1);
  EXPECT_EQ(w.ring_record(on_row), on_row);
  EXPECT_EQ(w.ring_record(b), b);
  EXPECT_EQ(w.ring_record(on_row), on_row);  // on the start's row: no loop
  EXPECT_EQ(w.finish_flg, 0);
  EXPECT_EQ(w.ring_record(c), c);
  EXPECT_EQ(w.ring_record(a), c);  // an older entry: the walk has looped
  EXPECT_EQ(w.finish_flg, 1);
  // After the ring wraps, the entries before it are no longer compared.
  w.finish_flg = 0;
  w.set_point_idx = 0;
  w.set_point_buff.fill({0, 0});
  w.ring_record(a);
  for (int i = 0; i < 39; ++i) w.ring_record({20 + i, 8});
  EXPECT_EQ(w.set_point_idx, 0);
  w.ring_record({30, 30});
  EXPECT_EQ(w.ring_record(a), a);
  EXPECT_EQ(w.finish_flg, 0);
}

// A small room: a ring corridor round a wall block.
const std::vector<std::string> kRing = {
    "#######",
    "#     #",
    "# ### #",
    "#     #",
    "#######",
};

TEST(RoutePlanner, StreetAndTurnPointTests) {
  auto g = grid_of(kRing);
  (*g)[8][2] = u'%';  // a dead-end cell on the top corridor
  auto rs = planner(*g, {2, 2}, {2, 5}, frozen());
  rs->st = {0, 0};
  rs->ed = {14, 10};
  rs->now = {2, 2};
  struct Case {
    const char* what;
    Point2D one_time, now, ed, at;
    bool street, turn;
  } cases[] = {
      {"corridor", {-1, -1}, {2, 2}, {14, 10}, {4, 2}, true, true},
      {"block over a wall", {-1, -1}, {2, 2}, {14, 10}, {4, 4}, false, false},
      {"one-time blocked map cell", {2, 1}, {2, 2}, {14, 10}, {4, 2}, false, false},
      {"its neighbour cell", {2, 1}, {2, 2}, {14, 10}, {5, 3}, false, false},
      {"outside the window", {-1, -1}, {2, 2}, {4, 10}, {4, 2}, false, false},
      {"dead end near the walker", {-1, -1}, {2, 2}, {14, 10}, {8, 2}, true, true},
      {"dead end far from the walker", {-1, -1}, {2, 6}, {14, 10}, {8, 2}, false, true},
      {"the goal, in a corridor", {-1, -1}, {2, 2}, {14, 10}, {2, 5}, true, true},
      {"beside the goal, same corridor", {-1, -1}, {2, 2}, {14, 10}, {10, 5}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs->one_time_hit = c.one_time;
    rs->now = c.now;
    rs->ed = c.ed;
    EXPECT_EQ(rs->isStreet(c.at.x, c.at.y), c.street);
    EXPECT_EQ(rs->isStreetNonTurn(c.at.x, c.at.y), c.turn);
  }
}

TEST(RoutePlanner, TheDistanceMeasurePenalisesReversalsUnevenly) {
  auto g = grid_of(kRing);
  auto rs = planner(*g, {2, 2}, {10, 2}, frozen());
  rs->chk_near_dis_mode = 0;
  struct Case {
    int ofsx, ofsy;
    Point2D from, to;
    int dis;
  } cases[] = {
      {0, 0, {5, 5}, {5, 5}, 8},     // the plain distance to the goal
      {-1, 0, {5, 5}, {6, 5}, 9},    // right after a left step: +2
      {1, 0, {5, 5}, {4, 5}, 29},    // left after a right step: +20
      {0, -1, {5, 5}, {5, 6}, 11},   // down after up: +2
      {0, 1, {5, 5}, {5, 4}, 27},    // up after down: +20
      {0, 0, {5, 2}, {6, 2}, 5},     // along the goal's row: +1
  };
  for (const Case& c : cases) {
    rs->move_add_ofsx = c.ofsx;
    rs->move_add_ofsy = c.ofsy;
    EXPECT_EQ(rs->chk_near_dis(c.from.x, c.from.y, c.to.x, c.to.y), c.dis) << c.to.x << "," << c.to.y;
  }
  rs->chk_near_dis_mode = 1;  // measured to the walk's start, no penalty
  rs->move_add_ofsx = 1;
  EXPECT_EQ(rs->chk_near_dis(5, 5, 4, 5), 5);
}

TEST(RoutePlanner, RelaysWithoutATurnPoint) {
  // Two free cells far apart in solid rock.
  auto g = grid_of({"#######", "# #####", "#######", "#######", "#######", "### ###", "#######"});
  auto rs = planner(*g, {2, 2}, {6, 10}, frozen());
  route::NodePool& pool = rs->pool();
  route::Node* a = pool.make(2, 2);
  a->next = pool.make(2, 10);
  const route::Node* r = rs->searchRelayNode(a);
  ASSERT_NE(r, nullptr);  // a straight segment gets its midpoint anyway
  EXPECT_EQ(r->x, 2);
  EXPECT_EQ(r->y, 6);
  a->next = pool.make(6, 10);
  EXPECT_EQ(rs->searchRelayNode(a), nullptr);  // a diagonal one gets none
}

TEST(RoutePlanner, RefinementIsBoundedByTimeAndNodes) {
  // An open floor with pillars everywhere: many turn points, few straight runs.
  std::vector<std::string> rows(30, std::string(30, ' '));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (x == 0 || y == 0 || x == 29 || y == 29 || (x % 2 == 0 && y % 2 == 0)) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
  auto g = grid_of(rows);
  auto rs = planner(*g, {2, 2}, {55, 55}, frozen());
  rs->st = {0, 0};
  rs->ed = {60, 60};
  route::Node* a = rs->pool().make(2, 2);
  a->next = rs->pool().make(55, 55);
  rs->searchRoute(a, 1);  // returns, with the frozen clock
  EXPECT_LE(rs->refine_nodes(), route::RouteSearch::kRefineNodeMax);
  int len = 0;
  for (route::Node* n = a; n; n = n->next) ++len;
  EXPECT_LE(len, route::RouteSearch::kRefineNodeMax + 2);

  // A search that starts past its time budget finds nothing.
  auto late = planner(*g, {2, 2}, {55, 55}, [] { return 10.0f; });
  late->limit_time = 0.42f;
  route::Node* b = late->pool().make(2, 2);
  b->next = late->pool().make(3, 10);
  EXPECT_EQ(late->searchRelayNode(b), nullptr);
  EXPECT_FLOAT_EQ(late->chk_now_time, 10.0f);
}

}  // namespace
