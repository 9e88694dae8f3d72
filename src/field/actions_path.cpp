// The two path tests of the player's actions: where the controlled
// character lands when it jumps off a ledge, and where a thrown character
// or object comes down (step by step through the tile codes, the partial
// cells, the characters and the cell heights).
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "tables/tables.h"

namespace {

constexpr int kChrMax = 200;
size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }
int16_t s16(int v) { return static_cast<int16_t>(v); }

// Corner k (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) of a
// w × h box at (x, y).
int corner_x(int corner, int x, int w) { return x + ((corner & 1) != 0 ? w - 1 : 0); }
// The last pixel inside the box counts, hence the minus one: a height of 60 at y 120 gives 179,
// which still lies in cell 2 and not in cell 3.
int corner_y(int corner, int y, int h) { return y + ((corner & 2) != 0 ? h - 1 : 0); }
// Step of direction d (0 right, 1 up, 2 left, 3 down) by `dist` pixels.
int step_x(int d, int dist) { return d == 0 ? dist : d == 2 ? -dist : 0; }
int step_y(int d, int dist) { return d == 3 ? dist : d == 1 ? -dist : 0; }
// The nearest multiple of 30, an exact half going up.
int snap30(int v) {
  // C++ division rounds towards zero, so negative values are shifted by 29 to round down: -20
  // becomes -5, then -34 / 30 = -1, giving -30. For positive values 44 gives 30 and 45 gives 60.
  const int q = v + 15;
  return (q >= 0 ? q / 30 : (q - 29) / 30) * 30;
}

}  // namespace

// Tests both leading corners in direction `d`. Results 1 and 2 are possible jumps; 0 and the
// negative values are not, with -2 for blocked ground and -3 for a character in the way. Mode 0
// accepts only direction 3, and mode 1 only asks, without storing a target.
int Field::ply_jump_chk_sub(GameLib& gl, int x, int y, int d, int mode) {
  const int c = gl.fs().plyIdx;
  const size_t ci = at(c);
  if (mode == 0 && d != 3) return -1;
  if (c == 0 && gl.fs().ply_efe_num >= 0) return -1;
  if (d < 0 || d > 3) return -1;
  const auto& atr = gl.fs().atrWlk;
  const int w = gl.fs().gchr_atr_size_x[ci], h = gl.fs().gchr_atr_size_y[ci];
  const int s = cel_step(gl);
  int result = -1, o = 0, gcells = 1;
  int hc_of[2] = {-1, -2};
  const auto& corners = WorldTables::move_point_tbl[static_cast<size_t>(d)];
  for (size_t kk = 0; kk < 2 && kk < corners.size(); ++kk) {
    const int corner = corners[kk];
    const int l = corner_x(corner, x, w), m = corner_y(corner, y, h);
    if (l < 0 || m < 0 || map_over_chk(gl, c, l / 60, m / 60) != 0) break;
    const int u = gl.fs().map_data[static_cast<size_t>(l / 60)][static_cast<size_t>(m / 60)] & 0xFFF;
    const bool horizontal = (d & 1) == 0;
    if (atr[20] == 1499 || u > atr[20] || (horizontal && u >= atr[1])) return -2;
    const int ch = gl.fs().map_dat_height[static_cast<size_t>(l / 60)][static_cast<size_t>(m / 60)] & 0xF;
    const int hc = gl.fs().gchr_height[ci][static_cast<size_t>(corner & 3)];
    hc_of[kk] = hc;
    int lx = l, ly = m;
    if (hc > ch) {
      const int before = o;
      // `o` counts in two digits: tens for corners above a lower cell, ones for corners that meet
      // a higher cell with lower ground behind it. Two lower corners reach 20 and give result 2;
      // two higher ones reach 2 and give result 1. One of each ends at 11, which is no jump.
      o += 10;
      if (before >= 10 && before <= 19) result = 2;
    } else if (hc < ch) {
      if (horizontal || u < atr[1]) return -1;
      const auto& hosei = WorldTables::jmp_chk_hosei_tbl[static_cast<size_t>(d)];
      const int bx = gl.fs().gchr_object_x[ci] + (kk == 1 ? hosei[0] : 0);
      const int by = gl.fs().gchr_object_y[ci] + (kk == 1 ? hosei[1] : 0);
      int found = 0;
      // Looks one and two cells ahead for walkable ground, which must lie lower than the
      // character's corner. Codes between the two limits are passed over, and a code above atr[20]
      // blocks the jump.
      for (int dist = 60; dist <= 120 && found == 0; dist += 60) {
        const int px = bx + step_x(d, dist), py = by + step_y(d, dist);
        if (px < 0 || py < 0 || map_over_chk(gl, c, px / 60, py / 60) != 0) return -2;
        const int code = map_data_get(gl, px / 60, py / 60);
        if (code < atr[1]) {
          found = dist;
          if ((gl.fs().map_dat_height[static_cast<size_t>(px / 60)][static_cast<size_t>(py / 60)] & 0xF) >= hc) return -1;
        } else if (code > atr[20]) {
          return -2;
        }
      }
      if (found == 0) return -2;
      o += 1;
      // Moves the character test to the last cell before the landing, so its steps lead into the
      // landing cell.
      lx += step_x(d, found - 60);
      ly += step_y(d, found - 60);
      gcells = o % 10 == 2 ? found / 60 : 1;
      result = o % 10 == 2 ? 1 : 0;
    }
    for (int j = 0; j < g.tables.cel_move_cnt; ++j)
      if (chr_hit_chk_sub(gl, c, lx + step_x(d, j * s), ly + step_y(d, j * s), 0, 0, -1) >= 0) return -3;
  }
  // Both corners must start from the same height, or the box would be leaving two different levels
  // at once.
  if (result == 2 && hc_of[0] != hc_of[1]) result = -1;
  if (result < 1 || mode == 1) return result;
  const size_t k = static_cast<size_t>(2 * (c & 1) + 2);
  gl.fs().ply_act_mov_pos[k] = s16(gl.fs().gchr_object_x[ci] + step_x(d, gcells * 60));
  gl.fs().ply_act_mov_pos[k + 1] = s16(gl.fs().gchr_object_y[ci] + step_y(d, gcells * 60));
  return result;
}

// Follows the path of `t`, thrown `n` cells in the facing of `p`, and stores the landing point.
// Returns 1 on success, -1 if it leaves the map, -4 if it is stopped after a rise of one level and
// -5 if it gets nowhere.
int Field::chr_throw_chk_sub(GameLib& gl, int t, int n, int oy, int p) {
  const size_t ti = at(t), pi = at(p);
  const int f = gl.fs().gchr_muki[pi] & 3;
  const bool vertical = (f & 1) != 0;
  const int tw = gl.fs().gchr_atr_size_x[ti], th = gl.fs().gchr_atr_size_y[ti];
  const int s = cel_step(gl);
  const auto& atr = gl.fs().atrWlk;
  const int x0 = snap30(gl.fs().gchr_object_x[pi]), y0 = snap30(gl.fs().gchr_object_y[pi] + oy);
  int count;
  if (n <= 0) {
    if (t < 2 || t == gl.fs().bomb_chr_idx) {
      gl.fs().throw_chk_pos[0] = gl.fs().gchr_x[pi];
      gl.fs().throw_chk_pos[1] = gl.fs().gchr_y[pi];
      return 1;
    }
    n = 0;
    count = 2;
  } else {
    // With a cel_step of 10, one cell is 6 steps. Two cells give 14 steps, of which the last ones
    // stay at the 120 px cap.
    count = 6 * n + 2;
  }
  int extra = 0, lower_steps = 0;
  bool rise = false, stopped = false;
  int good_x = x0, good_y = y0, land_x = x0, land_y = y0;
  const auto& corners = WorldTables::move_point_tbl[static_cast<size_t>(f)];
  auto is_stairs = [&](int code) { return code < atr[23]; };
  for (int i = 0; i < count; ++i) {
    const int F = std::min(s * (i + extra), 60 * n);
    const int px = x0 + (vertical ? 0 : (f == 0 ? F : -F));
    const int py = y0 + (vertical ? (f == 1 ? -F : F) : 0);
    land_x = px;
    land_y = py;
    int mark[2] = {0, 0}, H[2] = {0, 0}, code[2] = {0, 0};
    for (size_t kk = 0; kk < 2 && kk < corners.size(); ++kk) {
      const int corner = corners[kk];
      const int cx = corner_x(corner, px, tw), cy = corner_y(corner, py, th);
      const int sx = corner_x(corner, x0, tw), sy = corner_y(corner, y0, th);
      if (cx < 0 || cy < 0 || map_over_chk(gl, t, cx / 60, cy / 60) != 0) {
        // Leaving the map fails the throw unless a higher cell has already been flown over; then
        // it merely stops the path.
        if (extra == 0) return -1;
        count = i;
        stopped = true;
        continue;
      }
      const int mx = cx / 60, my = cy / 60;
      const size_t ux = static_cast<size_t>(mx), uy = static_cast<size_t>(my);
      const int hit = gl.fs().map_data[ux][uy] & 0xFFF;
      code[kk] = hit;
      if (hit > atr[20]) mark[kk] = -2;
      if (hit > atr[22]) {
        int r = -2;
        if (hit <= atr[11])
          r = hedge_hit_chk(gl, hit, corner, sx, sy, cx, cy, mx, my);
        else if (hit <= atr[15])
          r = L_hit_chk(gl, hit, corner, sx, sy, cx, cy, mx, my);
        else if (hit <= atr[19])
          r = blk_hit_chk(gl, hit, 0, px, py, tw, th, mx, my);
        // For partial cells the shape test overrules the plain tile code: -1 means the path misses
        // the solid part and the corner is free.
        mark[kk] = r == -1 ? 0 : -2;
      }
      if (mark[kk] < 0) {
        count = i;
        stopped = true;
      }
      // The starting step ignores characters. Characters 0 and 1 are stopped by anyone; other
      // thrown things pass the thrower, the partner and type 1 characters.
      if (i > 0 && !stopped) {
        const int o = chr_hit_chk_sub(gl, t, cx, cy, 1, 1, -1);
        if (o >= 0 && (t < 2 || (o != p && o != gl.fs().ply_sub_num && gl.fs().gchr_char_type[at(o)] != 1))) {
          count = i;
          stopped = true;
        }
      }
      H[kk] = gl.fs().map_dat_height[ux][uy] & 0xF;
      const int P = gl.fs().gchr_height[pi][static_cast<size_t>(corner & 3)];
      // Heights are compared with the thrower's corner, not with the previous step. After a
      // one-level rise they are no longer compared.
      if (rise || H[kk] == P || mark[kk] < 0 || stopped) continue;
      const int diff = H[kk] - P;
      if (diff < 0) {
        const size_t ox = static_cast<size_t>(std::clamp(gl.fs().oldMapX[kk], 0, 255));
        const size_t oyc = static_cast<size_t>(std::clamp(gl.fs().oldMapY[kk], 0, 255));
        if (mx != gl.fs().oldMapX[kk] || my != gl.fs().oldMapY[kk]) {
          // Entering a cell of another height with fewer than 6 steps left ends the path, as too
          // little distance remains to cross it.
          if (H[kk] != (gl.fs().map_dat_height[ox][oyc] & 0xF) && count - i < 6) {
            count = i;
            stopped = true;
          }
          gl.fs().oldMapX[kk] = mx;
          gl.fs().oldMapY[kk] = my;
          lower_steps = 0;
        }
        mark[kk] = 999;
      } else {
        if (hit < atr[1] || hit > atr[20]) {
          if (!(i <= 1 && diff == 1)) {
            count = i;
            stopped = true;
          }
        } else if (vertical && count - i > 5) {
          // A higher cell may be flown over only in a vertical throw with more than 5 steps left;
          // otherwise it stops the throw.
          mark[kk] = 99;
        } else {
          count = i;
          stopped = true;
        }
        if (diff == 1) {
          mark[kk] = 888;
          rise = true;
        }
      }
    }
    if (mark[0] == 999 || mark[1] == 999) ++lower_steps;
    const bool passed_over = mark[0] == 99 || mark[1] == 99;
    if (H[0] != H[1] && (count - i < 6 || (is_stairs(code[0]) && is_stairs(code[1])))) {
      // Corners at different heights cannot hold the landing, so the path falls back to the last
      // good position. A path with stair codes may go on.
      if (stopped || !(is_stairs(code[0]) || is_stairs(code[1])) || rise) {
        land_x = good_x;
        land_y = good_y;
        if (rise) return -4;
        stopped = true;
        break;
      }
    } else if (stopped) {
      land_x = good_x;
      land_y = good_y;
      if (rise) return -4;
      break;
    } else if (H[0] == H[1] && !passed_over) {
      // The first five steps over lower ground are not accepted as a place to fall back to; from
      // the sixth the position counts.
      if (!(lower_steps >= 1 && lower_steps <= 5)) {
        good_x = px;
        good_y = py;
      }
    }
    if (passed_over && vertical) {
      // Each step over a higher cell moves the path two steps on and takes one off the count, so
      // that stretch is crossed faster and the total reach stays the same.
      ++extra;
      --count;
    }
    if (rise) count = std::min(count, 7);
  }
  // Fewer than 60 px of path, or a landing on the thrower's own position, is no throw.
  if (count * s < 60 || (land_x == gl.fs().gchr_object_x[pi] && land_y == gl.fs().gchr_object_y[pi])) return -5;
  gl.fs().throw_chk_pos[0] = s16(land_x);
  gl.fs().throw_chk_pos[1] = s16(land_y);
  return 1;
}
