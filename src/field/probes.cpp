/*
 * Answers whether a character box or a point may occupy a place on the map, and who stands in the
 * way. Pixel positions become cells, the Field object supplies tile codes and character searches,
 * and the thresholds in atrWlk sort free codes from blocking ones. The box probe also carries
 * state: it compares stored corner heights with the target cells and can write new ones for the
 * next probe. Several simpler probes leave the position they looked at in hitX and hitY for the
 * caller.
 */
#include "field/probes.h"

#include <algorithm>

#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

// Bit 0 of k picks the right edge and, in corner_y, bit 1 the bottom edge: 0 is top left, 1 top
// right, 2 bottom left, 3 bottom right. The -1 keeps the point on the box's last pixel. A 60-wide
// box at x 60 ends at 119, still in cell 1, while 120 would probe cell 2.
int corner_x(int x, int w, int k) { return (k & 1) != 0 ? x + w - 1 : x; }
int corner_y(int y, int h, int k) { return (k & 2) != 0 ? y + h - 1 : y; }

// Types 2, 9, 11 and 12 form the object group.
bool object_group(int type) { return type >= 0 && type <= 12 && ((0x1A04 >> type) & 1) != 0; }

// One cell in a straight direction: 0 right, 1 up, 2 left, 3 down.
void step_cells(int muki, int n, int& cx, int& cy) {
  switch (muki) {
    case 0: cx += n; break;
    case 1: cy -= n; break;
    case 2: cx -= n; break;
    case 3: cy += n; break;
    default: break;
  }
}

}  // namespace

// The bound itself blocks too, which is why mov_hit_chk can return atrWlk[1] as its plain
// "blocked" answer.
bool MapProbes::hit_blocks(const GameLib& gl, int r) { return (r & kHitChr) != 0 || r >= gl.fs().atrWlk[1]; }

// Probes up to three corners in the order move_point_tbl gives for vec and stops at the first that
// blocks. When all pass, the result is the tile code of the last corner probed.
int MapProbes::mov_hit_chk(GameLib& gl, int num, int x, int y, int vec, int mod) {
  if (num < 0 || num >= 200) return gl.fs().atrWlk[1];
  const auto n = static_cast<size_t>(num);
  // Tested before vec, so move type 5 gets code 0 even with a direction out of range.
  if (gl.fs().gchr_move_type[n] == 5) return 0;
  if (vec < 0 || vec > 7) {
    plat::log_once("probe-direction", "collision probe asked for direction " + std::to_string(vec) + "; blocked");
    return gl.fs().atrWlk[1];
  }
  Field& f = g.field;
  const auto& atr = gl.fs().atrWlk;
  const int w = gl.fs().gchr_atr_size_x[n], h = gl.fs().gchr_atr_size_y[n];
  const int ox = gl.fs().gchr_object_x[n], oy = gl.fs().gchr_object_y[n];
  const int type = gl.fs().gchr_char_type[n], move_type = gl.fs().gchr_move_type[n];
  const auto pts = WorldTables::move_point_tbl[static_cast<size_t>(vec)];
  const int npts = static_cast<int>(std::min<size_t>(pts.size(), 3));
  const bool diagonal = vec >= 4;
  int hits[3] = {0, 0, 0}, heights[3] = {0, 0, 0};
  int probed = 0;
  int result = 0;

  for (int i = 0; i < npts; ++i) {
    const int k = pts[static_cast<size_t>(i)];
    const int px = corner_x(x, w, k), py = corner_y(y, h, k);
    if (px < 0 || py < 0 || f.map_over_chk(gl, num, px / 60, py / 60) != 0) {
      result = atr[1];
      break;
    }
    const int mx = px / 60, my = py / 60;
    const int sx = corner_x(ox, w, k), sy = corner_y(oy, h, k);
    int N = f.map_hit_get(gl, num, mx, my, 0);
    hits[i] = N;
    heights[i] = gl.fs().gchr_height[n][static_cast<size_t>(k)];
    probed = i + 1;

    if (move_type != 11) {
      const int cell_h = gl.fs().map_dat_height[mx][my] & 0xF;
      int d = gl.fs().gchr_height[n][static_cast<size_t>(k)] - cell_h;
      if (d != 0) {
        // The stairs are looked for on the lower of the two cells. Going up, that is the cell
        // under the old box's corner. With stored height 2 and cell height 3, d is -1, so hits[i]
        // is read again there. Going down, hits[i] already holds the target's code. Only a
        // difference of 1 with stairs is accepted; otherwise the point blocks.
        if (d < 0) {
          hits[i] = f.map_hit_get(gl, num, sx >= 0 ? sx / 60 : -1, sy >= 0 ? sy / 60 : -1, 0);
          d = -d;
        }
        if (d == 1 && f.toti_kaidan_chk(gl, hits[i]) != 0) heights[i] = cell_h;
        else N = atr[1];
      }
    }

    if (type == 4 && (N < atr[23] || gl.fs().map_hit_base < atr[23])) {
      result = N | kHitChr;
      break;
    }

    // These codes cover cells that may be only partly solid, so a shape test decides. A negative
    // answer means the point misses the solid part: N becomes 0 and still has to pass the
    // character and warp checks below.
    if (N > atr[22]) {
      const int hedge_bound = atr[11] != 0 ? atr[11] : (atr[10] != 0 ? atr[10] : (atr[9] != 0 ? atr[9] : 0));
      int r = N;
      if (N <= hedge_bound && gl.fs().atrCnt_hedge_hit >= 1) r = f.hedge_hit_chk(gl, N, k, sx, sy, px, py, mx, my);
      else if (N <= atr[15] && gl.fs().atrCnt_L_hit >= 1) r = f.L_hit_chk(gl, N, k, sx, sy, px, py, mx, my);
      else if (N <= atr[19] && gl.fs().atrCnt_blk_hit >= 1) r = f.blk_hit_chk(gl, N, 0, x, y, w - 1, h - 1, mx, my);
      if (r < 0) N = 0;
    }

    if (N < atr[1]) {
      // A web whose ptn is 255 blocks this probe, but ptn is first set from ptn_mem unless
      // gchr_spc is set. A later probe of the same cell then finds another value and returns
      // atrWlk[23] at once, without storing heights.
      if (type == 1 && move_type != 9 && atr[3] >= 1 && atr[21] <= N && N <= atr[3]) {
        COBWEB_TCB* web = f.pos_cobweb_tcb_get(gl, mx * 60, my * 60);
        if (web == nullptr || static_cast<uint8_t>(web->ptn_mem) == 255) {
          result = atr[1];
          break;
        }
        if (static_cast<uint8_t>(web->ptn) != 255) return atr[23];
        if (gl.fs().gchr_spc[n] == 0) web->ptn = web->ptn_mem;
        result = atr[1];
        break;
      }
      const int r = f.chr_hit_chk_sub(gl, num, px, py, 2, 0, -1);
      if (r >= 0) {
        if (num == gl.fs().plyIdx && r < 200 && gl.fs().gchr_char_type[static_cast<size_t>(r)] == 1) gl.fs().ply_hit_mst = 1;
        result = N | kHitChr;
        break;
      }
      if (f.gctrl_ex_worp_hit_chk(gl, num, px, py) == 0) {
        result = N | kHitChr;
        break;
      }
      result = N;
      continue;
    }

    // A blocked point: a straight move of a type-0 character also looks
    // for a character at the second leading corner.
    if (diagonal || type != 0 || (N & kHitChr) != 0 || i > 0 || npts < 2) {
      result = N;
      break;
    }
    const int k2 = pts[1];
    const int qx = corner_x(x, w, k2), qy = corner_y(y, h, k2);
    const int r = f.chr_hit_chk_sub(gl, num, qx, qy, 0, 0, -1);
    // Index 0 does not count as a hit here, unlike in the search above, where r >= 0 blocks.
    if (r >= 1) {
      gl.fs().ply_hit_mst = 1;
      result = kHitChr;
    } else if (f.gctrl_ex_worp_hit_chk(gl, num, qx, qy) == 0) {
      result = N | kHitChr;
    } else {
      result = N;
    }
    break;
  }

  if ((result & kHitChr) == 0 && result < atr[1]) {
    // Free so far: the points must agree on their height unless stairs
    // lead between them. A mismatch blocks.
    for (int j = 1; j < probed; ++j)
      if (hits[0] >= atr[23] && hits[j] >= atr[23] && heights[0] != heights[j]) return atr[1];
    // Heights are stored only for a free step, so a blocked one leaves the old values for the next
    // comparison. A caller that only tests a step must pass a nonzero mod, or the character keeps
    // the heights of a place it did not enter.
    if (mod == 0)
      for (int i = 0; i < probed; ++i)
        gl.fs().gchr_height[n][static_cast<size_t>(pts[static_cast<size_t>(i)])] = static_cast<int8_t>(heights[i]);
  }
  return result & ~kHitVariant;
}

// Returns 1 when the point can be landed on. The special check settles it with 0 (yes) or 2 (no);
// otherwise the tile group's quarter pattern decides, and a tile without a group is refused.
int MapProbes::land_hit_chk4_sub(GameLib& gl, int idx, int x, int y) {
  (void)idx;
  if (x < 0 || y < 0) return 0;
  Field& f = g.field;
  const int a = f.spc_land_hit_chk(gl, 0, x / 60, y / 60);
  if (a == 0) return 1;
  if (a == 2) return 0;
  const int grp = MapTiles::map_hit_grp_chk(gl, f.map_data_get(gl, x / 60, y / 60));
  if (grp < 0) return 0;
  // Quarters count left to right, then down. For x 95, y 40 the remainders 35 and 40 give 1 + 2 *
  // 1 = 3, the bottom right quarter.
  const int q = (x % 60) / 30 + 2 * ((y % 60) / 30);
  return RouteSearch::char_map_hit_tbl[static_cast<size_t>(grp)][static_cast<size_t>(q)] == u'#' ? 0 : 1;
}

int MapProbes::land_hit_chk4(GameLib& gl, int idx, int x, int y) {
  for (const auto& [dx, dy] : {std::pair{0, 0}, {30, 0}, {0, 30}, {30, 30}})
    if (land_hit_chk4_sub(gl, idx, x + dx, y + dy) == 0) return 0;
  return 1;
}

// Counts whole cells only: from x 130 going right with chrDis 120, cell 2 becomes 4 and hitX 240,
// while a chrDis below 60 stays in the starting cell. hitX and hitY are written even when the
// answer is 256, outside the map.
int MapProbes::hit_chk(GameLib& gl, int x, int y, int muki, int chrDis) {
  int cx = x / 60, cy = y / 60;
  step_cells(muki, chrDis / 60, cx, cy);
  gl.fs().hitX = static_cast<int16_t>(cx * 60);
  gl.fs().hitY = static_cast<int16_t>(cy * 60);
  // Bounded by the map itself, so that a caller walking with it never
  // reads a cell past the loaded map.
  return (cx < 0 || cy < 0 || cx >= gl.fs().map_size_x || cy >= gl.fs().map_size_y) ? 256 : 0;
}

// Same walk as hit_chk, but in cells of map_cel_size and returning the cell's map data. 255 stands
// for outside, so a cell holding 255 looks the same to the caller.
int MapProbes::hit_chk2(GameLib& gl, int x, int y, int muki, int chrDis) {
  const int cel = gl.fs().map_cel_size > 0 ? gl.fs().map_cel_size : 60;
  int cx = x / cel, cy = y / cel;
  step_cells(muki, chrDis / cel, cx, cy);
  gl.fs().hitX = static_cast<int16_t>(cx * cel);
  gl.fs().hitY = static_cast<int16_t>(cy * cel);
  if (cx < 0 || cy < 0 || cx >= gl.fs().map_size_x || cy >= gl.fs().map_size_y || cx >= 256 || cy >= 256) return 255;
  return gl.fs().map_data[cx][cy];
}

// Packs the four bits of one edge into bits 0 to 3. Up and down are whole nibbles; right joins
// bits 0-1 with 4-5, left joins bits 2-3 with 6-7. For hit 0xB1, right gives 0xD and left gives
// 0x8.
int MapProbes::get_muki_atr(int hit, int muki) {
  switch (muki) {
    case 0: return (hit & 0x3) | ((hit >> 2) & 0xC);
    case 1: return (hit >> 4) & 0xF;
    case 2: return ((hit >> 2) & 0x3) | ((hit >> 4) & 0xC);
    case 3: return hit & 0xF;
    default: return 0;
  }
}

// cod 0 is the x axis and 1 the y axis. A direction along the other axis returns pos unchanged, so
// a caller can pass both coordinates through with the same muki.
int MapProbes::muki_pos_get(int cod, int pos, int muki, int size) {
  if (cod == 0) {
    if (muki == 0) return pos + size;
    if (muki == 2) return pos - size;
  } else if (cod == 1) {
    if (muki == 1) return pos - size;
    if (muki == 3) return pos + size;
  }
  return pos;
}

// Modes 0 and 3 search at the given point and accept only the object group; mode 5 searches one
// cell ahead and accepts only the rest. Other modes just record the cell ahead and return -1.
int MapProbes::talk_chk(GameLib& gl, int x, int y, int muki, int mode) {
  if (mode != 0 && mode != 3) {
    x = muki_pos_get(0, x, muki, 60);
    y = muki_pos_get(1, y, muki, 60);
  }
  // Negative values are kept unsnapped because division truncates toward zero: -10 would become 0
  // and pass for the first cell.
  gl.fs().hitX = static_cast<int16_t>(x >= 0 ? x / 60 * 60 : x);
  gl.fs().hitY = static_cast<int16_t>(y >= 0 ? y / 60 * 60 : y);
  if (mode != 0 && mode != 3 && mode != 5) return -1;
  const int r = g.field.chr_idx_search(gl, gl.fs().plyIdx, x, y, mode);
  if (r < 0 || r >= 200) return -1;
  const bool obj = object_group(gl.fs().gchr_char_type[static_cast<size_t>(r)]);
  if (mode == 5) return obj ? -1 : r;
  return obj ? r : -1;
}

int MapProbes::talk_chk(GameLib& gl, int num, int x, int y, int vec, int mode) {
  const int r = g.field.talk_chk_sub(gl, num, x, y, vec, mode, -1, 0);
  if ((num == 0 || num == 1) && mode != 99 && r > 0) {
    gl.fs().chr_eve_pos_fall_x[static_cast<size_t>(num)] = gl.fs().chr_eve_pos_x;
    gl.fs().chr_eve_pos_fall_y[static_cast<size_t>(num)] = gl.fs().chr_eve_pos_y;
  }
  return r;
}

// Runs from the highest index down, so where several boxes overlap the highest one is returned.
// The strict comparisons let boxes that merely touch edges pass.
int MapProbes::chr_box_hit_chk(GameLib& gl, int num, int x, int y) {
  Field& f = g.field;
  for (int i = std::min<int>(gl.fs().eveChrCnt, 200) - 1; i >= 0; --i) {
    const auto u = static_cast<size_t>(i);
    if (i == num || i == gl.fs().ply_act_num || i == gl.fs().ply_sub_num || gl.fs().gchr_char_type[u] == 14) continue;
    if (!f.gchr_chk_life(gl, i)) continue;
    const int img = gl.fs().gchr_image_num[u];
    if (img < 62 || img > 67) continue;
    const int ox = gl.fs().gchr_x[u], oy = gl.fs().gchr_y[u];
    if (x < ox + 60 && ox < x + 60 && y < oy + 60 && oy < y + 60) return i;
  }
  return -1;
}

int MapProbes::chr_hit_chk(GameLib& gl, int num, int x, int y, int mod) {
  return g.field.chr_hit_chk_sub(gl, num, x, y, mod, 0, -1);
}

void MapProbes::gctrl_play_pos_set(GameLib& gl, int num) {
  if (num != 0 && num != 1) return;
  const auto n = static_cast<size_t>(num);
  // 16.16 fixed point: x 150 is stored as 9830400. The product fits 32 bits for coordinates from
  // -32768 to 32767.
  gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * 65536;
  gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * 65536;
  g.field.gchr_hig_get(gl, num, gl.fs().gchr_x[n], gl.fs().gchr_y[n]);
}

void MapProbes::gctrl_play_muki_set(GameLib& gl, int num) {
  if (num != 0 && num != 1) return;
  gl.fs().ply_fmov_muki[static_cast<size_t>(num)] = gl.fs().gchr_muki[static_cast<size_t>(num)];
}
