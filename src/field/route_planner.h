#pragma once
// The tap-to-move route planner and route walker. The planner works on a
// grid of 30-pixel cells (half a map cell): it starts from the straight
// segment between the walker and the goal and, wherever a segment is not a
// free horizontal or vertical run, inserts a relay near its middle and
// refines both halves, until every segment is straight, the depth limit is
// reached, the time budget runs out or the node budget of one refinement is
// spent. The walker turns the planned route into single straight moves.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/shared_types.h"

namespace route {

inline constexpr int kGridSize = 514;
using CharGrid = std::array<std::array<char16_t, kGridSize>, kGridSize>;  // [x][y]
using Clock = std::function<float()>;  // seconds since application start

// One point of a route, in a singly linked list from the walker to the goal.
struct Node {
  int32_t x = 0, y = 0;
  Node* next = nullptr;
  bool mark = false;
  void insert(Node* n) {
    n->next = next;
    next = n;
  }
  void removeNext() {
    if (next) next = next->next;
  }
};

// The nodes of one route. Nodes left out of the route are recycled by
// collect(), so a long walk keeps a small store.
class NodePool {
 public:
  Node* make(int x, int y);
  // Keeps the chain from head and recycles every other node.
  void collect(Node* head);
  size_t size() const { return store_.size() - free_.size(); }

 private:
  std::deque<Node> store_;
  std::vector<Node*> free_;
};

class RouteSearch {
 public:
  RouteSearch(const CharGrid* grid, int width, int height, int copy, Clock clock = nullptr);

  int search_draw_level = 0;
  int level_over_flg = 0;
  static int SEARCH_LEVEL;
  static int SEARCH_LEVEL_MAX;
  float chk_start_time = 0;
  Point2D st, ed, now, goal, first, route_old_pos, big_area_next, one_time_hit{-1, -1};
  float limit_time = 1.2f;
  float chk_now_time = 0;
  int old_x = 0, old_y = 0;
  static std::array<std::array<uint8_t, kGridSize>, kGridSize> mapInfo;  // [x][y]: 0 free, 1 wall, 4 dead end
  static int nodeMax, retryMax, goalCount;
  int move_add_ofsx = 0, move_add_ofsy = 0;
  static Point2D root_old_pos;
  int chk_near_dis_mode = 0;
  Point2D chk_big_area_w1, chk_big_area_w2;

  // Relays one refinement may create before it gives up; it keeps the
  // recursion bounded when the clock does not move (or moves slowly).
  static constexpr int kRefineNodeMax = 4096;

  void RouteMapChg(const CharGrid* grid, int width, int height, int copy);
  bool isStreet(int x, int y) const;
  bool isStraight(int x1, int y1, int x2, int y2) const;
  bool isStraight(const Node* a, const Node* b) const;
  bool isStreetNonTurn(int x, int y) const;
  void searchRoute(Node* node, int level);
  Node* searchRelayNode(Node* node);
  Point2D chk_big_area(int x, int y, int mode);
  Point2D chk_big_area_sub(int x, int y, int mode, int chk_mode);
  int chk_near_dis(int fx, int fy, int tx, int ty) const;
  int chk_near_move_dis(int x, int y, int stx, int sty, int px, int py) const;

  float clock_now() const { return clock_ ? clock_() : 0.0f; }
  NodePool& pool() { return pool_; }
  int refine_nodes() const { return refine_nodes_; }

 private:
  uint8_t cell(int x, int y) const;
  bool block_free(int x, int y) const;   // no wall in the 2 × 2 block at (x, y)
  bool block_empty(int x, int y) const;  // the 2 × 2 block at (x, y) is all 0
  Clock clock_;
  NodePool pool_;
  int refine_nodes_ = 0;
};

// The route walker of one tap.
class People {
 public:
  People(RouteSearch& rs, int sx, int sy, int ex, int ey, int id);

  RouteSearch& rs;
  int retryMax = 0;
  int finish_flg = 0;
  Node* node = nullptr;
  Point2D one_time_goal{-1, -1}, final_goal, pos, object_pos{-1, -1}, pos_old, next_pos_old{-1, -1},
      next_return{-1, -1};
  int chr_id = -1;
  Point2D goal;
  std::array<Point2D, 40> set_point_buff{};
  int set_point_idx = 0;
  int set_point_st = 0;
  int old_update_cnt = 0;
  int old_update_x = 0, old_update_y = 0;

  Point2D update(int x, int y);
  void old_stop_set(int x, int y);
  void setGoal(int x, int y);
  // Records a route point handed out; a repeat of an older point off the
  // start's row and column ends the walk (loop) with the last point.
  Point2D ring_record(Point2D n);

 private:
  Point2D update_sub(int x, int y);
  Node* make(int x, int y) { return rs.pool().make(x, y); }
  Node* make(Point2D p) { return rs.pool().make(p.x, p.y); }
};

}  // namespace route
