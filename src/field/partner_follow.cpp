// The partner walks behind the controlled member while the party keeps
// together: the controlled member's step targets go into a short trail
// (ply_pos_buf, newest first), and the partner aims at the point a whole
// cell back along that way, so that it walks the member's way one cell
// behind (also back over its own steps when the member turns round) and
// stops there when the member stops.
// A warp or a new map puts a partner that was left far behind on the
// member's cell; while the partner waits apart, is carried, jumps, is
// pulled or walks a scripted route, the trail only restarts.
#include <algorithm>
#include <cstdlib>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"

namespace {

constexpr int kCell = 60;
constexpr int kJump = 2 * kCell;  // a move of the member this long in one frame is a warp
// Apart, carried, jumping, pulled, repeating the member's steps.
constexpr int32_t kNoFollowBits = 0x02 | 0x04 | 0x10 | 0x20 | 0x80;
constexpr int kTrailLen = 12;

int cheb(int ax, int ay, int bx, int by) { return std::max(std::abs(ax - bx), std::abs(ay - by)); }

}  // namespace

void Field::ply_sub_follow(GameLib& gl) {
  const int p = gl.fs().plyIdx, s = gl.fs().ply_sub_num;
  if ((p != 0 && p != 1) || (s != 0 && s != 1) || p == s) return;
  const auto ps = static_cast<size_t>(p), ss = static_cast<size_t>(s);
  const int tx = gl.fs().gchr_object_x[ps], ty = gl.fs().gchr_object_y[ps];
  auto& buf = gl.fs().ply_pos_buf;
  // The trail starts where the member stands (it may be walking in).
  const int hx = gl.fs().gchr_x[ps], hy = gl.fs().gchr_y[ps];
  auto seed = [&] {
    buf[0] = {static_cast<int16_t>(hx), static_cast<int16_t>(hy)};
    gl.fs().ply_pos_buf_cnt = 1;
  };
  const bool own_way = (gl.scr_hensu[hensu::kPlayerActions] & kNoFollowBits) != 0 || move_chr_chk(gl, s) != -1 ||
                       (gl.fs().ply_act_flg >= 1 && gl.fs().ply_act_num == s) || !gchr_chk_life(gl, s) ||
                       (gl.fs().gchr_flg[ss] & chrf::kHidden) != 0;
  if (own_way) {
    if (gl.fs().ply_pos_buf_cnt > 0) gl.fs().ply_pos_buf_cnt = 0;  // restart the trail, but do not place the partner
    return;
  }
  if (gl.fs().ply_pos_buf_cnt > 0 && cheb(tx, ty, buf[0][0], buf[0][1]) > kJump) gl.fs().ply_pos_buf_cnt = -1;
  if (gl.fs().ply_pos_buf_cnt <= 0) {
    const bool rejoin = gl.fs().ply_pos_buf_cnt < 0;
    seed();
    // A new map or a warp: a partner left more than a cell away joins the
    // member, on the cell behind it when the partner can stand there, else
    // on the member's own cell.
    if (!rejoin || cheb(hx, hy, gl.fs().gchr_x[ss], gl.fs().gchr_y[ss]) <= kCell) return;
    static constexpr int kBack[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};  // behind a member facing right, up, left, down
    const int f = gl.fs().gchr_muki[ps] & 3;
    int px = hx + kBack[f][0] * kCell, py = hy + kBack[f][1] * kCell;
    const int away = (f + 2) & 3;  // the way from the member to that cell
    const bool inside = px >= 0 && py >= 0 && px < gl.fs().map_size_x * kCell && py < gl.fs().map_size_y * kCell;
    const int probe = inside ? mov_hit_chk(gl, s, px, py, away, 1) : gl.fs().atrWlk[1];
    if (probe >= gl.fs().atrWlk[1] || (probe & 0x2000) != 0) {
      px = hx;
      py = hy;
    }
    gl.fs().gchr_x[ss] = gl.fs().gchr_object_x[ss] = gl.fs().gchr_old_x[ss] = static_cast<int16_t>(px);
    gl.fs().gchr_y[ss] = gl.fs().gchr_object_y[ss] = gl.fs().gchr_old_y[ss] = static_cast<int16_t>(py);
    gl.fs().gchr_muki[ss] = gl.fs().gchr_move_muki[ss] = gl.fs().gchr_muki[ps];
    gl.fs().ply_fmov_x[ss] = px * 65536;
    gl.fs().ply_fmov_y[ss] = py * 65536;
    chr_height_set(gl, s);
    if (px != hx || py != hy) {
      // The trail runs from that cell to the member.
      buf[1] = {static_cast<int16_t>(px), static_cast<int16_t>(py)};
      gl.fs().ply_pos_buf_cnt = 2;
    }
    return;
  }
  if (buf[0][0] != tx || buf[0][1] != ty) {
    std::copy_backward(buf.begin(), buf.end() - 1, buf.end());
    buf[0] = {static_cast<int16_t>(tx), static_cast<int16_t>(ty)};
    gl.fs().ply_pos_buf_cnt = static_cast<int8_t>(std::min(gl.fs().ply_pos_buf_cnt + 1, kTrailLen));
  }
  // The trail point a whole cell back along the member's way.
  int way = 0;
  for (int i = 1; i < gl.fs().ply_pos_buf_cnt; ++i) {
    const auto& a = buf[static_cast<size_t>(i - 1)];
    const auto& b = buf[static_cast<size_t>(i)];
    way += cheb(a[0], a[1], b[0], b[1]);
    if (way < kCell) continue;
    const int bx = b[0], by = b[1];
    if (bx == gl.fs().gchr_object_x[ss] && by == gl.fs().gchr_object_y[ss]) return;
    const int dx = bx - gl.fs().gchr_x[ss], dy = by - gl.fs().gchr_y[ss];
    gl.fs().gchr_object_x[ss] = static_cast<int16_t>(bx);
    gl.fs().gchr_object_y[ss] = static_cast<int16_t>(by);
    if (dx != 0 || dy != 0) {
      const int m = std::abs(dx) >= std::abs(dy) ? (dx > 0 ? 0 : 2) : (dy > 0 ? 3 : 1);
      gl.fs().gchr_muki[ss] = gl.fs().gchr_move_muki[ss] = static_cast<int8_t>(m);
    }
    // As fast as the member walks this frame (a dash too), at least one grid step.
    const int moved = cheb(gl.fs().gchr_x[ps], gl.fs().gchr_y[ps], gl.fs().gchr_bef_x[ps], gl.fs().gchr_bef_y[ps]);
    gl.fs().gchr_spd[ss] = static_cast<int16_t>(std::clamp(moved, cel_step(gl), kCell));
    return;
  }
}
