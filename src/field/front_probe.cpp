// What lies in front of a field character: the characters it can talk to
// or touch, the character that blocks its next step, or the tiles it can
// examine (water, and the two kinds of special tiles), one candidate per
// corner of its box, the nearest to its centre chosen.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"

namespace {

constexpr int kChrMax = 200;
constexpr int kWarpResult = 256;
constexpr int kMoveFloor = 5;
constexpr int32_t kFourCorners = 0x8000;

size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }
bool object_kind(int k) { return k == 2 || k == 9 || k == 11 || k == 12; }

// Leading corners of a direction (0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right), and all four by facing.
constexpr std::array<std::array<int, 3>, 8> kLead = {{{1, 3, -1}, {0, 1, -1}, {2, 0, -1}, {3, 2, -1},
                                                      {1, 0, 3}, {0, 2, 1}, {2, 3, 0}, {3, 1, 2}}};
constexpr std::array<std::array<int, 4>, 4> kAll = {{{1, 3, 0, 2}, {0, 1, 2, 3}, {2, 0, 3, 1}, {3, 2, 1, 0}}};
constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int kDy[8] = {0, -1, 0, 1, -1, -1, 1, 1};
// The box edge to snap to by the first two water corners found: 0 right,
// 1 top, 2 left, 3 bottom, 127 none.
constexpr int kVerChk[4][4] = {{127, 1, 2, 127}, {1, 127, 127, 0}, {2, 127, 127, 3}, {127, 0, 3, 127}};

}  // namespace

int Field::talk_chk_sub(GameLib& gl, int num, int x, int y, int vec, int mode, int not_chk, int dist) {
  if (num < 0 || num >= kChrMax) return -1;
  const size_t c = at(num);
  const int t = mode & ~0x100;
  if (t == 3 || t == 99) return talk_chk_tiles(gl, num, x, y, t, dist);
  const int d = std::clamp(vec, 0, 7);
  if (t == 1) {
    x += gl.fs().gchr_spd[c] * kDx[d];
    y += gl.fs().gchr_spd[c] * kDy[d];
  }
  const int w = gl.fs().gchr_atr_size_x[c], h = gl.fs().gchr_atr_size_y[c];
  std::array<int, 4> corners{-1, -1, -1, -1};
  const bool all = (num == 0 && gl.fs().ply_efe_num == 1 && gl.fs().ply_efe_cnt > 0) || (gl.fs().gchr_flg[c] & kFourCorners) != 0;
  if (all) {
    corners = kAll[static_cast<size_t>(gl.fs().gchr_muki[c] & 3)];
  } else {
    const auto& lead = kLead[static_cast<size_t>(d)];
    corners[0] = lead[0];
    corners[1] = lead[1];
    if (d >= 4 && t != 0) corners[2] = lead[2];
  }
  struct Rec { int id, kind; };
  std::array<Rec, 4> recs{};
  int nrec = 0;
  for (int j : corners) {
    if (j < 0) continue;
    const int px = x + ((j & 1) ? w - 1 : 0), py = y + ((j & 2) ? h - 1 : 0);
    if (px < -59 || py < -59 || px / 60 >= gl.fs().map_size_x || py / 60 >= gl.fs().map_size_y) continue;
    gl.fs().worp_ret = -1;
    int cand;
    if (t == 1 || t == 2) {
      cand = chr_hit_chk_sub(gl, num, px, py, 0, 0, not_chk);
      if (cand < 1) continue;
    } else {
      cand = gctrl_chr_idx_search_sub(gl, num, px, py, mode | 0x80, 0);
      if (cand < 0 || cand == kWarpResult || cand >= kChrMax) continue;
      const size_t k = at(cand);
      if (!object_kind(gl.fs().gchr_char_type[k]) || !chk_scr_area(gl, cand, gl.fs().gchr_x[k], gl.fs().gchr_y[k], 0, 0)) continue;
    }
    recs[static_cast<size_t>(nrec++)] = {cand, (gl.fs().worp_ret != -1 && cand == gl.fs().worp_chr_idx) ? 2 : 1};
  }
  if (nrec == 0) return -1;

  // The candidate nearest to the prober's centre.
  const int mx = gl.fs().gchr_x[c] + w / 2, my = gl.fs().gchr_y[c] + h / 2;
  int chosen = -1, chosen_kind = 0;
  for (int r = 0; r < nrec; ++r) {
    const size_t k = at(recs[static_cast<size_t>(r)].id);
    const int cw = gl.fs().gchr_atr_size_x[k], ch = gl.fs().gchr_atr_size_y[k];
    // No distance of its own (-1, or 0 from the six-argument probe, which
    // would accept nothing): it comes from the first candidate's size.
    if (dist <= 0 && r == 0) dist = (std::abs(w / 2 + cw / 2) + std::abs(h / 2 + ch / 2)) / 2;
    const int e = (std::abs(cw / 2 + gl.fs().gchr_object_x[k] - mx) + std::abs(ch / 2 + gl.fs().gchr_object_y[k] - my)) / 2;
    if (e < dist) {
      dist = e;
      chosen = recs[static_cast<size_t>(r)].id;
      chosen_kind = recs[static_cast<size_t>(r)].kind;
    }
  }
  if (chosen < 0) return -1;
  const size_t k = at(chosen);
  const int kind = gl.fs().gchr_char_type[k];
  if (object_kind(kind)) {
    if (gl.fs().gchr_move_type[k] == kMoveFloor) {
      if (num == gl.fs().plyIdx) gl.fs().gchr_flg[c] |= kFourCorners;
      return chosen;
    }
    if (chosen_kind == 2) {
      const int hw = gl.fs().gchr_atr_size_x[k] / 2, hh = gl.fs().gchr_atr_size_y[k] / 2;
      if (std::abs(mx - (gl.fs().gchr_x[k] + hw)) > hw || std::abs(my - (gl.fs().gchr_y[k] + hh)) > hh) return -1;
    }
    return chosen;
  }
  if (kind == 1) return chosen;
  const int e = cel_step(gl) / 2;
  if (dist > gl.fs().gchr_atr_size_x[k] + e && dist > gl.fs().gchr_atr_size_y[k] + e)
    return gl.fs().gchr_weight[k] % 10 != 0 ? chosen : -1;
  return chosen;
}

// The tile probe: t 3 examines the tiles in front of the character (and
// sets the examined position), t 99 asks for the tile code at (x, y).
int Field::talk_chk_tiles(GameLib& gl, int num, int x, int y, int t, int dist) {
  const size_t c = at(num);
  const auto& atr = gl.fs().atrWlk;
  const int w = gl.fs().gchr_atr_size_x[c], h = gl.fs().gchr_atr_size_y[c];
  const int facing = gl.fs().gchr_muki[c] & 3;
  const auto& corners = kAll[static_cast<size_t>(facing)];
  const int m = mov_flo_dis_chk(gl, num, 0, 0);
  const int top = atr[7] != 0 ? atr[7] : atr[5];
  const int bx = t == 99 ? x : gl.fs().gchr_x[c], by = t == 99 ? y : gl.fs().gchr_y[c];
  const int s = cel_step(gl);
  struct Rec { int code, cx, cy, band; };
  enum { kWater = 0, kSlide = 1, kStep = 2 };
  std::array<Rec, 4> recs{};
  int nrec = 0, water_cnt = 0, slide_cnt = 0, nwater = 0;
  std::array<int, 4> water_corner{};
  bool water_rec = false, slide_rec = false, water_counted = false;
  for (int j = 0; j < 4; ++j) {
    const int corner = corners[static_cast<size_t>(j)];
    const int px = x + ((corner & 1) ? w - 1 : 0), py = y + ((corner & 2) ? h - 1 : 0);
    if (px < -59 || py < -59 || px / 60 >= gl.fs().map_size_x || py / 60 >= gl.fs().map_size_y) continue;
    const int mx = px / 60, my = py / 60;
    const int e = map_hit_get(gl, num, mx, my, 0);
    if (e < 1 || e < atr[21] || e > top) continue;
    if (e <= atr[3] && cobweb_over(gl, mx, my)) continue;  // a web spans the hole
    const int G = std::abs(bx + w / 2 - (60 * mx + 30));
    const int H = std::abs((60 * my + 30) - (by + h / 2 + h / 4));
    if (e <= atr[3]) {
      gl.fs().worp_on_flg = 1;
      if (slide_rec && j == 1 && nrec > 0 && recs[0].band == kSlide) {
        for (int r = 1; r < nrec; ++r) recs[static_cast<size_t>(r - 1)] = recs[static_cast<size_t>(r)];
        --nrec;
      }
      if (m > 0) break;
      const int L = (num < 2 && gl.fs().now_mov_flg >= 1) ? 30 - s : 30;
      if (water_rec || (G <= L && H <= L)) {
        recs[static_cast<size_t>(nrec++)] = {e, 60 * mx, 60 * my, kWater};
        water_rec = true;
      }
      water_corner[static_cast<size_t>(nwater++)] = corner;
      water_cnt += (num == gl.fs().plyIdx && j >= 1 && !water_counted) ? 2 : 1;
      water_counted = true;
    } else if (e <= atr[5]) {
      if (j == 0 || slide_rec) {
        recs[static_cast<size_t>(nrec++)] = {e, 60 * mx, 60 * my, kSlide};
        slide_rec = true;
        ++slide_cnt;
      }
    } else {
      // A step cell counts within 16 px of its centre; nothing in the game
      // turns on the warp check's wider reach, so it is not kept.
      if (H <= 16 && G <= 16) {
        recs[static_cast<size_t>(nrec++)] = {e, 60 * mx, 60 * my, kStep};
        break;
      }
    }
  }
  if (nrec == 0) return -1;

  const int cx0 = gl.fs().gchr_x[c] + w / 2, cy0 = gl.fs().gchr_y[c] + h / 2;
  // No distance of its own (-1, or 0 from the six-argument probe, which would
  // accept nothing): it comes from the cell size.
  if (dist <= 0) dist = (std::abs(w / 2 + 30) + std::abs(h / 2 + 30)) / 2;
  int chosen = -1;
  for (int r = 0; r < nrec; ++r) {
    const Rec& rc = recs[static_cast<size_t>(r)];
    const int e = (std::abs(30 + rc.cx - cx0) + std::abs(30 + rc.cy - cy0)) / 2;
    if (e < dist) {
      dist = e;
      chosen = r;
      if (t == 3) {
        gl.fs().chr_eve_pos_x = static_cast<int16_t>(rc.cx);
        gl.fs().chr_eve_pos_y = static_cast<int16_t>(rc.cy);
      }
    }
  }
  if (chosen < 0) return -1;
  const Rec& rc = recs[static_cast<size_t>(chosen)];
  if (rc.band == kSlide) return slide_cnt >= ((facing == 0 || facing == 2) ? 4 : 2) ? rc.code : -1;
  if (rc.band == kStep || t == 99) return rc.code;
  // The examined position of a water tile.
  const int gx = gl.fs().gchr_x[c], gy = gl.fs().gchr_y[c];
  if (water_cnt >= 4) {
    gl.fs().chr_eve_pos_x = static_cast<int16_t>(gx);
    gl.fs().chr_eve_pos_y = static_cast<int16_t>(gy);
  } else if (water_cnt >= 2 && nwater >= 2) {
    int ex = gx, ey = gy;
    switch (kVerChk[water_corner[0]][water_corner[1]]) {
      case 0: ex = (gx + w - 1) / 60 * 60; break;
      case 1: ey = gy / 60 * 60; break;
      case 2: ex = gx / 60 * 60; break;
      case 3: ey = (gy + h - 1) / 60 * 60; break;
      default: break;
    }
    gl.fs().chr_eve_pos_x = static_cast<int16_t>(ex);
    gl.fs().chr_eve_pos_y = static_cast<int16_t>(ey);
  }
  return rc.code;
}
