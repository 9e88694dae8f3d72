// What lies in front of a field character: the characters it can talk to
// or touch and the character that blocks its next step, one candidate per
// leading corner of its box, the nearest to its centre chosen.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"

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

}  // namespace

int Field::talk_chk_sub(GameLib& gl, int num, int x, int y, int vec, int mode, int not_chk, int dist) {
  if (num < 0 || num >= kChrMax) return -1;
  const size_t c = at(num);
  const int t = mode & ~0x100;
  if (t == 3 || t == 99) {
    // pending: the tile examination (water, slide and no-floor codes in front).
    return -1;
  }
  const int d = std::clamp(vec, 0, 7);
  if (t == 1) {
    x += gl.gchr_spd[c] * kDx[d];
    y += gl.gchr_spd[c] * kDy[d];
  }
  const int w = gl.gchr_atr_size_x[c], h = gl.gchr_atr_size_y[c];
  std::array<int, 4> corners{-1, -1, -1, -1};
  const bool all = (num == 0 && gl.ply_efe_num == 1 && gl.ply_efe_cnt > 0) || (gl.gchr_flg[c] & kFourCorners) != 0;
  if (all) {
    corners = kAll[static_cast<size_t>(gl.gchr_muki[c] & 3)];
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
    if (px < -59 || py < -59 || px / 60 >= gl.map_size_x || py / 60 >= gl.map_size_y) continue;
    gl.worp_ret = -1;
    int cand;
    if (t == 1 || t == 2) {
      cand = chr_hit_chk_sub(gl, num, px, py, 0, 0, not_chk);
      if (cand < 1) continue;
    } else {
      cand = gctrl_chr_idx_search_sub(gl, num, px, py, mode | 0x80, 0);
      if (cand < 0 || cand == kWarpResult || cand >= kChrMax) continue;
      const size_t k = at(cand);
      if (!object_kind(gl.gchr_char_type[k]) || !chk_scr_area(gl, cand, gl.gchr_x[k], gl.gchr_y[k], 0, 0)) continue;
    }
    recs[static_cast<size_t>(nrec++)] = {cand, (gl.worp_ret != -1 && cand == gl.worp_chr_idx) ? 2 : 1};
  }
  if (nrec == 0) return -1;

  // The candidate nearest to the prober's centre.
  const int mx = gl.gchr_x[c] + w / 2, my = gl.gchr_y[c] + h / 2;
  int chosen = -1, chosen_kind = 0;
  for (int r = 0; r < nrec; ++r) {
    const size_t k = at(recs[static_cast<size_t>(r)].id);
    const int cw = gl.gchr_atr_size_x[k], ch = gl.gchr_atr_size_y[k];
    // No distance of its own (-1, or 0 from the six-argument probe, which
    // would accept nothing): it comes from the first candidate's size.
    if (dist <= 0 && r == 0) dist = (std::abs(w / 2 + cw / 2) + std::abs(h / 2 + ch / 2)) / 2;
    const int e = (std::abs(cw / 2 + gl.gchr_object_x[k] - mx) + std::abs(ch / 2 + gl.gchr_object_y[k] - my)) / 2;
    if (e < dist) {
      dist = e;
      chosen = recs[static_cast<size_t>(r)].id;
      chosen_kind = recs[static_cast<size_t>(r)].kind;
    }
  }
  if (chosen < 0) return -1;
  const size_t k = at(chosen);
  const int kind = gl.gchr_char_type[k];
  if (object_kind(kind)) {
    if (gl.gchr_move_type[k] == kMoveFloor) {
      if (num == gl.plyIdx) gl.gchr_flg[c] |= kFourCorners;
      return chosen;
    }
    if (chosen_kind == 2) {
      const int hw = gl.gchr_atr_size_x[k] / 2, hh = gl.gchr_atr_size_y[k] / 2;
      if (std::abs(mx - (gl.gchr_x[k] + hw)) > hw || std::abs(my - (gl.gchr_y[k] + hh)) > hh) return -1;
    }
    return chosen;
  }
  if (kind == 1) return chosen;
  const int e = cel_step(gl) / 2;
  if (dist > gl.gchr_atr_size_x[k] + e && dist > gl.gchr_atr_size_y[k] + e)
    return gl.gchr_weight[k] % 10 != 0 ? chosen : -1;
  return chosen;
}
