/*
 * Decides whether a character may step to a position, and which characters or floors its box
 * meets. Cell codes fall into bands by the upper bounds in atrWlk, and atrWlkCnt tells whether a
 * band is in use, so the order of the comparisons matters. The step test takes the box corner by
 * corner and hands partly solid cells to the shape tests, which answer -1 when the solid part is
 * missed and the code itself when it is hit. Cells are 60 pixels wide, and the grids hold 256 by
 * 256 of them.
 */
#include "field/land_hit.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "tables/tables.h"

namespace {

// Needed before any direct read of the map grids, whose size is fixed whatever the map's own size.
bool in_grid(int mx, int my) { return mx >= 0 && my >= 0 && mx < 256 && my < 256; }

struct Box {
  int x, y, w, h;
};

Box box_of(const GameLib& gl, int c) {
  return {gl.fs().gchr_x[static_cast<size_t>(c)], gl.fs().gchr_y[static_cast<size_t>(c)],
          gl.fs().gchr_atr_size_x[static_cast<size_t>(c)], gl.fs().gchr_atr_size_y[static_cast<size_t>(c)]};
}

// Corner k of a box: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
int corner_x(int x, int w, int k) { return (k & 1) != 0 ? x + w - 1 : x; }
int corner_y(int y, int h, int k) { return (k & 2) != 0 ? y + h - 1 : y; }

bool is_object_type(int type) { return type == 2 || type == 9 || type == 11 || type == 12; }

// What the edge tests of one corner's step share: the strip width s, the
// cell's top-left pixel, the span the corner sweeps from its source (sx, sy)
// to its goal (px, py), and the sides of the box the corner lies on.
struct Sweep {
  int s, cx, cy, xmin, xmax, ymin, ymax;
  bool right, bottom;
};

// Spanning source and goal catches a corner that would jump across a thin strip within one step.
Sweep sweep_of(int s, int corner, int sx, int sy, int px, int py, int mx, int my) {
  return {s,
          mx * 60,
          my * 60,
          std::min(sx, px),
          std::max(sx, px),
          std::min(sy, py),
          std::max(sy, py),
          (corner & 1) != 0,
          (corner & 2) != 0};
}

}  // namespace

// Pixels moved per frame, 15 when the table has no count. The shape tests make strips on a cell's
// top and left one width thick and those on its bottom and right two.
int LandHit::strip_width() const {
  const int cnt = g.tables.cel_move_cnt;
  return cnt > 0 ? 60 / cnt : 15;
}

// The highest code that land_hit_chk still lets through, as it blocks from atrWlk[1] upward.
int LandHit::move_ok_hit_get(const GameLib& gl) { return gl.fs().atrWlk[1] < 1 ? 0 : gl.fs().atrWlk[1] - 1; }

// Answers 0 for blocked, 1 for free and 2 for free with a corner on a cell of height 15. One bad
// corner blocks the whole step, and blocked wins over 2.
int LandHit::land_hit_chk(GameLib& gl, int c, int x, int y) {
  if (c < 0 || c >= 200) return 0;
  Field& f = g.field;
  const Box cur = box_of(gl, c);
  const int w = cur.w, h = cur.h;
  const auto& atr = gl.fs().atrWlk;
  bool blocked = false, stairs = false;
  const auto& order = WorldTables::move_point_tbl2[static_cast<size_t>(gl.fs().gchr_muki[static_cast<size_t>(c)] & 3)];
  for (int k : order) {
    const int dx = corner_x(x, w, k), dy = corner_y(y, h, k);
    const int sx = corner_x(cur.x, w, k), sy = corner_y(cur.y, h, k);
    // Tested before dividing, because -1 / 60 is 0 and would read the first cell.
    if (dx < 0 || dy < 0) {
      blocked = true;
      continue;
    }
    const int mx = dx / 60, my = dy / 60;
    if (map_over_chk(gl, c, mx, my) != 0) {
      blocked = true;
      continue;
    }
    int code = f.map_hit_get(gl, c, mx, my, 0);
    // map_over_chk has already kept both indices below 256. The low four bits are the height, and
    // 15 marks a stairs cell instead of a level.
    const int height = gl.fs().map_dat_height[mx][my] & 0xF;
    if (height == 15) stairs = true;
    const int src_code = f.map_hit_get(gl, c, sx >= 0 ? sx / 60 : -1, sy >= 0 ? sy / 60 : -1, 0);
    // Heights matter only when source and goal codes both reach atr[23]; the goal must then match
    // the height held for this very corner.
    if (src_code >= atr[23] && code >= atr[23] && height != gl.fs().gchr_height[static_cast<size_t>(c)][static_cast<size_t>(k)]) {
      blocked = true;
      continue;
    }
    if (height == 15) {
      if (toti_kaidan_chk(gl, code) == 1) blocked = true;
    } else if (code > atr[22]) {
      // Bands are tried in rising order, so each test sees only codes above the previous bound.
      // The first two shapes follow the corner's path, while the block test takes the whole box at
      // its goal.
      int r = code;
      if (code <= atr[11]) r = hedge_hit_chk(gl, code, k, sx, sy, dx, dy, mx, my);
      else if (code <= atr[15]) r = L_hit_chk(gl, code, k, sx, sy, dx, dy, mx, my);
      else if (code <= atr[19]) r = blk_hit_chk(gl, code, 0, x, y, w - 1, h - 1, mx, my);
      // A missed shape is treated as open floor, so that the bound test below does not block on
      // the cell's original code.
      if (r == -1) code = 0;
    }
    if (code >= atr[1]) blocked = true;
  }
  if (blocked) return 0;
  return stairs ? 2 : 1;
}

// Returns 1 outside the limits. When the character belongs to view 0 or 1, that view's pixel
// limits replace the map size; the maximum is exclusive, so 1200 pixels allow cells up to 19.
int LandHit::map_over_chk(GameLib& gl, int c, int x, int y) {
  int min_x = 0, min_y = 0, max_x = gl.fs().map_size_x, max_y = gl.fs().map_size_y;
  const int v = (c >= 0 && c < 200) ? g.field.gctrl_v2_chr_view_idx_area_get(gl, c) : -1;
  if (v >= 0 && v < 2) {
    const auto i = static_cast<size_t>(v);
    min_x = gl.fs().v2_scr_min_x[i] / 60;
    min_y = gl.fs().v2_scr_min_y[i] / 60;
    max_x = gl.fs().v2_scr_max_x[i] / 60;
    max_y = gl.fs().v2_scr_max_y[i] / 60;
  }
  // The grids end at 256 cells whatever the limits say.
  max_x = std::min(max_x, 256);
  max_y = std::min(max_y, 256);
  return (y < min_y || x < min_x || x >= max_x || y >= max_y) ? 1 : 0;
}

// Tests a cell with one solid side: band 8 top, 9 bottom, 10 left, 11 right. The first band in use
// that covers the code settles the answer, and a code that fits none counts as wholly solid.
int LandHit::hedge_hit_chk(const GameLib& gl, int hit, int corner, int sx, int sy, int px, int py, int mx,
                           int my) const {
  const auto [s, cx, cy, xmin, xmax, ymin, ymax, right, bottom] =
      sweep_of(strip_width(), corner, sx, sy, px, py, mx, my);
  const auto& atr = gl.fs().atrWlk;
  const auto& cnt = gl.fs().atrWlkCnt;
  for (int id = 8; id <= 11; ++id) {
    if (cnt[id] < 1 || hit > atr[id]) continue;
    bool b = false;
    switch (id) {
      case 8:
        // With s 15 the strip covers the cell's first 15 pixels: a top corner moving up to offset
        // 15 hits, one stopping at 16 does not. A bottom corner always hits, because its goal is
        // in this cell and a 60 pixel box above it reaches over the top edge.
        b = (ymax >= cy && ymin <= cy + s) || (bottom && ymin - cy - s < 61);
        break;
      case 9:
        // The far strip is twice as thick: with s 15 it starts at offset 30. Here the top corners
        // are the ones that hit through the second condition.
        b = (ymin <= cy + 60 && ymax >= cy + 60 - 2 * s) || (!bottom && cy - ymin - 2 * s + 60 < 61);
        break;
      case 10:
        b = (xmax >= cx && xmin <= cx + s) || (right && xmin - cx - s < 61);
        break;
      default:
        b = (xmin <= cx + 60 && xmax >= cx + 60 - 2 * s) || (!right && cx - xmin - 2 * s + 60 < 61);
        break;
    }
    return b ? hit : -1;
  }
  return hit;
}

// Tests a cell with two solid sides: 12 top and left, 13 top and right, 14 bottom and left, 15
// bottom and right. The horizontal arm is tried first, and -1 needs both arms missed.
int LandHit::L_hit_chk(const GameLib& gl, int hit, int corner, int sx, int sy, int px, int py, int mx,
                       int my) const {
  const auto [s, cx, cy, xmin, xmax, ymin, ymax, right, bottom] =
      sweep_of(strip_width(), corner, sx, sy, px, py, mx, my);
  const auto& atr = gl.fs().atrWlk;
  const auto& cnt = gl.fs().atrWlkCnt;
  bool left;
  if (hit <= atr[13] && cnt[13] >= 1) {
    if ((ymax >= cy && ymin <= cy + s) || (bottom && ymin - (cy + s) < 61)) return hit;
    // The horizontal side is known from the pair of bands; the lower band of each pair has its
    // upright arm on the left.
    left = hit <= atr[12];
  } else if (hit <= atr[15] && cnt[15] >= 1) {
    if ((ymin <= cy + 60 && ymax >= cy + 60 - 2 * s) || (!bottom && cy - ymin - 2 * s + 60 < 61)) return hit;
    left = hit <= atr[14];
  } else {
    return hit;
  }
  if (left) {
    if ((xmax >= cx && xmin <= cx + s) || (right && xmin - (cx + s) < 61)) return hit;
  } else {
    if ((xmin <= cx + 60 && xmax >= cx + 60 - 2 * s) || (!right && cx + 60 - xmin - 2 * s < 61)) return hit;
  }
  return -1;
}

// Tests a cell with one solid corner: 16 top-left, 17 top-right, 18 bottom-left, 19 bottom-right.
// w1 and h1 are the size less one, so x + w1 is the last pixel covered.
int LandHit::blk_hit_chk(const GameLib& gl, int hit, int unused, int x, int y, int w1, int h1, int mx,
                         int my) const {
  (void)unused;
  const int s = strip_width();
  const int cx = mx * 60, cy = my * 60;
  const auto& atr = gl.fs().atrWlk;
  const auto& cnt = gl.fs().atrWlkCnt;
  for (int id = 16; id <= 19; ++id) {
    if (cnt[id] < 1 || hit > atr[id]) continue;
    const int l = (id == 16 || id == 18) ? cx : cx + 60 - 2 * s;
    const int r = (id == 16 || id == 18) ? cx + s : cx + 60;
    // For band 19 in a cell starting at 120 with s 15, the solid square runs from 150 to 180: a 60
    // pixel box at 90 ends at 149 and misses, while one at 91 touches it on that axis.
    const int t = id <= 17 ? cy : cy + 60 - 2 * s;
    const int b = id <= 17 ? cy + s : cy + 60;
    const bool overlap = x <= r && x + w1 >= l && y <= b && y + h1 >= t;
    return overlap ? hit : -1;
  }
  return hit;
}

// Answers 1 when either the given code or the shared map_hit_base lies in the band from
// atrWlkStiStart up to, but not including, atrWlk[23].
int LandHit::toti_kaidan_chk(const GameLib& gl, int hit) const {
  const int lo = gl.fs().atrWlkStiStart, hi = gl.fs().atrWlk[23];
  if (lo <= hit && hit < hi) return 1;
  if (gl.fs().map_hit_base != hit && lo <= gl.fs().map_hit_base && gl.fs().map_hit_base < hi) return 1;
  return 0;
}

// The slots may have gaps marked -1, so the loop counts used slots and stops at kotei_flo_cnt
// instead of taking the first ones.
int LandHit::kotei_flo_chk(const GameLib& gl, int x, int y) const {
  int used = 0;
  for (size_t i = 0; i < gl.fs().kotei_flo_num.size() && used < gl.fs().kotei_flo_cnt; ++i) {
    if (gl.fs().kotei_flo_num[i] == -1) continue;
    ++used;
    if (gl.fs().kotei_flo_x[i] <= x && x < gl.fs().kotei_flo_x[i] + gl.fs().kotei_flo_sx[i] && gl.fs().kotei_flo_y[i] <= y &&
        y < gl.fs().kotei_flo_y[i] + gl.fs().kotei_flo_sy[i])
      return 1;
  }
  return 0;
}

// Gives the code for the opposite shape, returned as the upper bound of its band. Codes up to
// atr[22] become the highest passable code, and codes above all these bands stay as they are.
int LandHit::map_toti_hanten(const GameLib& gl, int code) const {
  const auto& atr = gl.fs().atrWlk;
  const auto& cnt = gl.fs().atrWlkCnt;
  if (cnt[22] >= 1 && code <= atr[22]) return move_ok_hit_get(gl);
  // Indexed by band less 8. Top swaps with bottom and left with right, and each two-sided shape
  // swaps with the block in the corner it leaves open: 12, top and left, gives 19, bottom-right.
  static constexpr int kMirror[12] = {9, 8, 11, 10, 19, 18, 17, 16, 15, 14, 13, 12};
  for (int id = 8; id <= 19; ++id)
    if (cnt[id] >= 1 && code <= atr[id]) return atr[kMirror[id - 8]];
  return code;
}

// Finds a character under c's box placed at (x, y), from the highest index down. Mode 0 leaves out
// objects; mode 2 scans to the end, counts the hits in squ_hit_cnt and returns the first, while
// other modes stop at the first and leave the count at 0.
int LandHit::squ_hit_chk(GameLib& gl, int c, int x, int y, int mode) {
  Field& f = g.field;
  gl.fs().squ_hit_cnt = 0;
  if (c < 0 || c >= 200) return -1;
  const int w = gl.fs().gchr_atr_size_x[static_cast<size_t>(c)], h = gl.fs().gchr_atr_size_y[static_cast<size_t>(c)];
  int first = -1;
  for (int i = std::min<int>(gl.fs().eveChrCnt, 200) - 1; i >= 0; --i) {
    const auto u = static_cast<size_t>(i);
    const int type = gl.fs().gchr_char_type[u];
    if (i == c || i == gl.fs().ply_act_num || i == gl.fs().ply_sub_num || type == 14) continue;
    if (!f.chk_scr_area(gl, i, 0) || !f.gchr_chk_life(gl, i) || (gl.fs().gchr_flg[u] & chrf::kHidden) != 0) continue;
    if (mode == 0 && is_object_type(type)) continue;
    // Objects take part as one full cell, whatever size they have set.
    const int ow = is_object_type(type) ? 60 : gl.fs().gchr_atr_size_x[u];
    const int oh = is_object_type(type) ? 60 : gl.fs().gchr_atr_size_y[u];
    const int ox = gl.fs().gchr_x[u], oy = gl.fs().gchr_y[u];
    // c's box is shrunk by a pixel on each side, so slight contact passes: beside a 60 pixel box
    // at 0, c at 59 misses and c at 58 hits.
    if (y + h - 2 >= oy && oy + oh - 1 >= y + 1 && x + w - 2 >= ox && ox + ow - 1 >= x + 1) {
      if (mode != 2) return i;
      if (first < 0) first = i;
      ++gl.fs().squ_hit_cnt;
    }
  }
  return first;
}

// Unlike squ_hit_chk it uses the full boxes, always leaves out objects and does not ask whether
// the other is in the screen area. Sharing one column of pixels is a hit; merely adjoining is not.
int LandHit::chr_hit_chk2(GameLib& gl, int c, int x, int y) {
  Field& f = g.field;
  if (c < 0 || c >= 200) return -1;
  const int w = gl.fs().gchr_atr_size_x[static_cast<size_t>(c)], h = gl.fs().gchr_atr_size_y[static_cast<size_t>(c)];
  for (int i = std::min<int>(gl.fs().eveChrCnt, 200) - 1; i >= 0; --i) {
    const auto u = static_cast<size_t>(i);
    const int type = gl.fs().gchr_char_type[u];
    if (i == c || i == gl.fs().ply_act_num || i == gl.fs().ply_sub_num || type == 14 || is_object_type(type)) continue;
    if (!f.gchr_chk_life(gl, i) || (gl.fs().gchr_flg[u] & chrf::kHidden) != 0) continue;
    const int ox = gl.fs().gchr_x[u], oy = gl.fs().gchr_y[u], ow = gl.fs().gchr_atr_size_x[u], oh = gl.fs().gchr_atr_size_y[u];
    if (x < ox + ow && oy < y + h && ox < x + w && y < oy + oh) return i;
  }
  return -1;
}

// Mode 1 asks whether the two boxes overlap and needs i alive and not hidden. Other modes compare
// the centres alone: offsets of 20 and 13 add up to 33 and count, 20 and 14 do not.
int LandHit::chr_succes_chk(GameLib& gl, int c, int i, int mode) {
  if (c < 0 || c >= 200 || i < 0 || i >= 200) return 0;
  const Box a = box_of(gl, c), b = box_of(gl, i);
  if (mode == 1) {
    if (!g.field.gchr_chk_life(gl, i) || (gl.fs().gchr_flg[static_cast<size_t>(i)] & chrf::kHidden) != 0) return 0;
    return (a.x + a.w - 1 >= b.x && b.x + b.w - 1 >= a.x && a.y + a.h - 1 >= b.y && b.y + b.h - 1 >= a.y) ? 1 : 0;
  }
  // A size below 1 is taken as a half of 30, close to the 29 that a 60 pixel box gives.
  auto half = [](int s) { return s < 1 ? 30 : (s - 1) / 2; };
  const int dx = (a.x + half(a.w)) - (b.x + half(b.w));
  const int dy = (a.y + half(a.h)) - (b.y + half(b.h));
  return std::abs(dx) + std::abs(dy) < 34 ? 1 : 0;
}

// Stretches c's box by reach towards muki and asks whether t's box meets it. Diagonals 4 to 7
// stretch two sides, and a muki outside 0 to 7 stretches all four.
int LandHit::chr_wid_range_chk(const GameLib& gl, int c, int t, int muki, int reach) const {
  if (c < 0 || c >= 200 || t < 0 || t >= 200) return 0;
  const Box a = box_of(gl, c), b = box_of(gl, t);
  int l = a.x, r = a.x + a.w - 1, top = a.y, bot = a.y + a.h - 1;
  const bool all = muki < 0 || muki > 7;
  if (all || muki == 0 || muki == 4 || muki == 7) r += reach;
  if (all || muki == 1 || muki == 4 || muki == 5) top -= reach;
  if (all || muki == 2 || muki == 5 || muki == 6) l -= reach;
  if (all || muki == 3 || muki == 6 || muki == 7) bot += reach;
  // The comparisons are strict, so sharing only the edge pixel fails: c at 0, 60 wide, facing
  // right with reach 60 ends at 119, which meets a target at 118 but not one at 119.
  return (l < b.x + b.w - 1 && b.x < r && top < b.y + b.h - 1 && b.y < bot) ? 1 : 0;
}

// Answers 1 when the character should fall. It never does while the event kind is 46 or
// ply_ent_flg is set.
int LandHit::map_fal_chk(GameLib& gl, int c) {
  if (gl.scr_hensu[hensu::kEventKind] == 46 || gl.fs().ply_ent_flg != 0) return 0;
  if (c < 0 || c >= 200) return 0;
  const Box b = box_of(gl, c);
  if (b.x + b.w / 2 < 0 || b.y + b.h / 2 < 0) return 0;
  Field& f = g.field;
  const int mx = (b.x + b.w / 2) / 60;
  const int code1 = f.map_hit_get(gl, c, mx, (b.y + b.h / 2) / 60, 0);
  // A second point three quarters down must be over the hole too: with y 20 and height 60 the
  // points are 50 and 65, in two different rows, so both cells have to be holes.
  const int code2 = f.map_hit_get(gl, c, mx, (b.y + b.h * 3 / 4) / 60, 0);
  const auto& atr = gl.fs().atrWlk;
  auto water = [&](int code) { return atr[21] <= code && code <= atr[3]; };
  if (!water(code1) || !water(code2)) return 0;
  // a shown web over the centre's cell carries the character
  return f.cobweb_over(gl, mx, (b.y + b.h / 2) / 60) ? 0 : 1;
}

// Mode 1 wants all four corners on codes above atr[3] and up to atr[5]; mode 2 is content with one
// corner above atr[5] and up to atr[7]. A corner off the grid is skipped, which alone makes mode 1
// answer 0.
int LandHit::map_floor_chk(const GameLib& gl, int c, int x, int y, int muki, int mode) const {
  (void)muki;
  if (c < 0 || c >= 200) return 0;
  const int w = gl.fs().gchr_atr_size_x[static_cast<size_t>(c)], h = gl.fs().gchr_atr_size_y[static_cast<size_t>(c)];
  const auto& atr = gl.fs().atrWlk;
  int count = 0;
  for (int k = 0; k < 4; ++k) {
    const int px = corner_x(x, w, k), py = corner_y(y, h, k);
    if (px < 0 || py < 0) continue;
    const int mx = px / 60, my = py / 60;
    if (!in_grid(mx, my)) continue;
    const int code = gl.fs().map_data[mx][my] & 0xFFF;
    if (code < atr[21] || code > atr[7] || code <= atr[3]) continue;
    if (code <= atr[5]) {
      if (mode == 1 && ++count >= 4) return 1;
    } else if (mode == 2 && (atr[7] & 0xFF) != 0xFF) {
      return 1;
    }
  }
  return 0;
}

// Answers 0 only on a code from atrWlk[21] to atrWlk[3]; any other cell, and any point off the
// grid, gives 1.
int LandHit::nul_floor_chk(const GameLib& gl, int x, int y) const {
  if (x < 0 || y < 0) return 1;
  const int mx = x / 60, my = y / 60;
  if (!in_grid(mx, my)) return 1;
  const int code = gl.fs().map_data[mx][my] & 0xFFF;
  return (code < gl.fs().atrWlk[21] || code > gl.fs().atrWlk[3]) ? 1 : 0;
}
