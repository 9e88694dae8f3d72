// The route walker: keeps the route of one tap as a list of nodes from the
// point the player last reached to the goal and hands out the next point to
// walk to, re-planning legs that stopped being straight, splitting diagonal
// moves into two straight ones and ending the walk at the goal, when stuck,
// at the planner's depth limit or when the walk starts to loop.
#include <cstdlib>

#include "field/route_planner.h"

namespace route {

People::People(RouteSearch& planner, int sx, int sy, int ex, int ey, int id) : rs(planner) {
  const Point2D s{sx, sy}, e{ex, ey};
  chr_id = id;
  pos = pos_old = s;
  final_goal = e;
  rs.now = s;
  rs.move_add_ofsx = rs.move_add_ofsy = 0;
  rs.limit_time = 0.42f;

  // The leg's goal: straight at the goal along a shared row or column, or
  // one or two cells short of it when the last cells are blocked.
  Point2D g = e;
  bool chosen = false;
  const bool same_col = s.x == e.x, same_row = s.y == e.y;
  if (same_col || same_row) {
    // Along y for a shared column (and for a goal on the start itself, as
    // for a goal straight above), else along x.
    const bool vertical = same_col;
    const int dist = vertical ? e.y - s.y : e.x - s.x;
    const int dir = dist > 0 ? 1 : -1;
    if (std::abs(dist) == 1) {
      chosen = true;
    } else {
      auto step = [&](Point2D p, int k) { return vertical ? Point2D{p.x, p.y + k} : Point2D{p.x + k, p.y}; };
      const Point2D i = step(s, dir), e1 = step(e, -dir), e2 = step(e, -2 * dir);
      if (rs.isStraight(i.x, i.y, e1.x, e1.y)) {
        chosen = true;
      } else if (rs.isStreet(e1.x, e1.y)) {
        g = e1;
        one_time_goal = e;
        chosen = true;
      } else if (rs.isStreet(e2.x, e2.y) && rs.isStraight(i.x, i.y, e2.x, e2.y)) {
        g = e2;
        one_time_goal = e;
        chosen = true;
      }
    }
  }
  if (!chosen && !rs.isStraight(s.x, s.y, e.x, e.y)) {
    const Point2D x = rs.chk_big_area(e.x, e.y, 1);
    if (x != e) {
      one_time_goal = x;
      g = x;
    }
  }
  setGoal(g.x, g.y);

  const Point2D x = rs.chk_big_area(s.x, s.y, 2);
  if (x == s) {
    rs.searchRoute(node, 1);
  } else {
    Node* n = make(x);
    node->insert(n);
    old_update_cnt = 0;
    old_update_x = x.x;
    old_update_y = x.y;
    rs.searchRoute(n, 1);
  }
}

void People::setGoal(int x, int y) {
  goal = {x, y};
  node = make(pos);
  node->next = make(x, y);
  retryMax = 0;
}

Point2D People::ring_record(Point2D n) {
  const int k = set_point_idx;
  const bool off_start_lines = n.x != rs.first.x && n.y != rs.first.y;
  if (k > 0 && n == set_point_buff[static_cast<size_t>(k - 1)]) return n;
  if (off_start_lines)
    for (int i = 0; i + 1 < k; ++i)
      if (set_point_buff[static_cast<size_t>(i)] == n) {
        finish_flg = 1;
        return set_point_buff[static_cast<size_t>(k - 1)];
      }
  set_point_buff[static_cast<size_t>(k)] = n;
  set_point_idx = k + 1 == static_cast<int>(set_point_buff.size()) ? 0 : k + 1;
  return n;
}

Point2D People::update_sub(int x, int y) {
  const Point2D here{x, y};
  Point2D result{node->x, node->y};
  rs.chk_start_time = rs.clock_now();
  rs.one_time_hit = {next_pos_old.x / 2, next_pos_old.y / 2};

  if (final_goal.x == -1 || here == final_goal) {
    finish_flg = 1;
    return here;
  }
  if (one_time_goal.x != -1 && here == one_time_goal) {
    pos = here;
    setGoal(final_goal.x, final_goal.y);
    rs.searchRoute(node, 1);
    return final_goal;
  }
  auto give_up = [&]() {
    node->x = x;
    node->y = y;
    finish_flg = 1;
    old_update_x = x;
    old_update_y = y;
    return here;
  };
  auto move_node = [&](Point2D c) {
    node->x = c.x;
    node->y = c.y;
    old_update_cnt = 0;
    old_update_x = c.x;
    old_update_y = c.y;
    node->next = make(goal);
  };
  if (x == old_update_x && y == old_update_y) {
    if (++old_update_cnt >= 5) {
      const Point2D c = rs.chk_big_area(x, y, 0);
      pos = c;
      if (c != here) {
        if (std::abs(c.x - goal.x) > std::abs(x - goal.x) + 10 || std::abs(c.y - goal.y) > std::abs(y - goal.y) + 10)
          return give_up();
        move_node(c);
        rs.searchRoute(node, 1);
        if (node->next && node->next->x == x && node->next->y == y) return give_up();
        old_update_x = c.x;
        old_update_y = c.y;
        return c;
      }
    }
  } else {
    old_update_cnt = 0;
  }
  old_update_x = x;
  old_update_y = y;
  pos_old = pos;
  pos = here;
  if (node->x != x || node->y != y) return result;

  if (rs.big_area_next.x != -1 || rs.big_area_next.y != -1) {
    const Point2D c = rs.big_area_next;
    rs.big_area_next = {-1, -1};
    move_node(c);
    return ring_record(c);
  }
  Node* m = node->next;
  if (!m || finish_flg != 0) {
    const Point2D fin = final_goal;
    node->x = fin.x;
    node->y = fin.y;
    old_update_cnt = 0;
    old_update_x = fin.x;
    old_update_y = fin.y;
    node->next = make(fin);
    rs.searchRoute(node, 1);
    final_goal.x = -1;
    return fin;
  }
  if (!rs.isStraight(x, y, m->x, m->y)) {
    if (++retryMax <= 10) {
      node->next = make(goal);
      rs.searchRoute(node, 1);
    } else {
      const Point2D c = rs.chk_big_area(x, y, 0);
      pos = c;
      if (c == here) {
        finish_flg = 1;
        return result;
      }
      move_node(c);
      return ring_record(c);
    }
  }
  // Advance to the next node.
  Node* old = node;
  if (!node->next) {
    finish_flg = 1;
    return {old->x, old->y};
  }
  node = node->next;
  return ring_record({node->x, node->y});
}

Point2D People::update(int x, int y) {
  rs.level_over_flg = 0;
  rs.now = pos;
  rs.st = {std::max(x - 25, 0), std::max(y - 25, 0)};
  rs.ed = {std::min(x + 25, 512), std::min(y + 25, 512)};
  if (next_return.x != -1 || next_return.y != -1) {
    const Point2D p = next_return;
    next_return = {-1, -1};
    object_pos = p;
    return p;
  }
  rs.pool().collect(node);
  rs.search_draw_level = 0;
  Point2D p = update_sub(x, y);
  if (p.x != x || p.y != y) {
    next_pos_old = {x, y};
    if (p.x != x && p.y != y && rs.level_over_flg == 0 && finish_flg == 0) {
      if (rs.isStraight(x, y, p.x, y) && rs.isStraight(p.x, y, p.x, p.y)) {
        next_return = p;
        p = {p.x, y};
      } else if (rs.isStraight(x, y, x, p.y) && rs.isStraight(x, p.y, p.x, p.y)) {
        next_return = p;
        p = {x, p.y};
      }
    }
  }
  rs.route_old_pos = {-1, -1};
  if (rs.level_over_flg != 0) {
    // The depth limit ends the walk at the final goal; once the final goal
    // has been handed out the point already chosen stands.
    if (final_goal.x != -1) p = final_goal;
    finish_flg = 1;
  }
  object_pos = p;
  return p;
}

void People::old_stop_set(int x, int y) {
  if (Point2D{x, y} == object_pos) return;
  if (x >= object_pos.x - 2 && y >= object_pos.y - 2) return;
  next_pos_old = {x, y};
}

}  // namespace route
