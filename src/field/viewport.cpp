// Viewports and scrolling.
#include "field/viewport.h"

#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/party_actions.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kConveyor = 0x400;  // carried by a direction tile
constexpr size_t at(int i) { return static_cast<size_t>(i); }
// Viewport and character indexes from saved words stay inside their arrays.
int vp(int i) { return i & 1; }
bool chr_ok(int c) { return c >= 0 && c < 200; }
constexpr int kUnplaced = -9999;
// Flag 63 lets the view follow past the scroll limits (the field clears it
// when it opens).
constexpr int kScrollLimitsOff = flg::kFieldEntryClear;

}  // namespace

// ---- record copies ------------------------------------------------------------------------

// The fields a viewport record shares with the live view (the bounds, the drawn size and the
// offset); the full copies add the scroll position and the mini map's.
#define MH_VIEW_BOUNDS(X) \
  X(scr_min_x) X(scr_min_y) X(scr_max_x) X(scr_max_y) X(scr_put_size_x) X(scr_put_size_y) \
  X(scr_put_dot_size_x) X(scr_put_dot_size_y) X(scr_ofs_x) X(scr_ofs_y)
#define MH_VIEW_MINI(X) \
  X(mini_scr_x) X(mini_scr_y) X(mini_scr_put_size_x) X(mini_scr_put_size_y) \
  X(mini_scr_put_dot_size_x) X(mini_scr_put_dot_size_y)
#define MH_TO_LIVE(f) gl.f = gl.v2_##f[k];
#define MH_TO_RECORD(f) gl.v2_##f[k] = gl.f;

void FieldView::v2_scr_push(GameLib& gl, int i) {
  const size_t k = at(vp(i));
  gl.scr_x = gl.v2_scr_x[k];
  gl.scr_y = gl.v2_scr_y[k];
  MH_VIEW_BOUNDS(MH_TO_LIVE)
  MH_VIEW_MINI(MH_TO_LIVE)
}

void FieldView::v2_scr_pop(GameLib& gl, int i) {
  const size_t k = at(vp(i));
  gl.v2_scr_x[k] = gl.scr_x;
  gl.v2_scr_y[k] = gl.scr_y;
  MH_VIEW_BOUNDS(MH_TO_RECORD)
  MH_VIEW_MINI(MH_TO_RECORD)
}

// The drawing pass keeps the scroll position in scr_now_* and draws with scr_x/y at 0.
void FieldView::gctrl_v2_scr_push(GameLib& gl, int i) {
  const size_t k = at(vp(i));
  gl.scr_now_x = gl.v2_scr_x[k];
  gl.scr_now_y = gl.v2_scr_y[k];
  gl.scr_x = gl.scr_y = 0;
  MH_VIEW_BOUNDS(MH_TO_LIVE)
}

void FieldView::gctrl_v2_scr_pop(GameLib& gl, int i) {
  const size_t k = at(vp(i));
  MH_VIEW_BOUNDS(MH_TO_RECORD)
  gl.v2_scr_x[k] = gl.scr_now_x;
  gl.v2_scr_y[k] = gl.scr_now_y;
}

#undef MH_TO_RECORD
#undef MH_TO_LIVE
#undef MH_VIEW_MINI
#undef MH_VIEW_BOUNDS

// ---- set-up ----------------------------------------------------------------------------------

void FieldView::v2_scr_cnt_set(GameLib& gl, int cnt) { gl.scr_hensu[hensu::kViewCount] = static_cast<int16_t>(cnt & 1); }

void FieldView::gctrl_v2_scr_data_set(GameLib& gl, int i, int chr, int ofs_x, int ofs_y, int cells_x, int cells_y,
                                      int dots_x, int dots_y) {
  const size_t k = at(vp(i));
  if ((gl.scr_hensu[hensu::kPlayerActions] & pact::kKeepView) == 0 || gl.map_continue_flg != 0) {
    gl.scr_hensu[at(hensu::kViewChars + vp(i))] = static_cast<int16_t>(chr);
    gl.v2_scr_put_size_x[k] = cells_x;
    gl.v2_scr_put_size_y[k] = cells_y;
    gl.v2_scr_put_dot_size_x[k] = dots_x;
    gl.v2_scr_put_dot_size_y[k] = dots_y;
    gl.v2_scr_ofs_x[k] = ofs_x;
    gl.v2_scr_ofs_y[k] = ofs_y;
  }
  if (chr_ok(chr)) {
    gl.v2_scr_x[k] = gl.gchr_x[at(chr)];
    gl.v2_scr_y[k] = gl.gchr_y[at(chr)];
  }
}

void FieldView::gctrl_v2_scr_stop_set(GameLib& gl, int i, int min_x, int min_y, int max_x, int max_y) {
  const size_t k = at(vp(i));
  gl.v2_scr_min_x[k] = min_x;
  gl.v2_scr_min_y[k] = min_y;
  gl.v2_scr_max_x[k] = max_x;
  gl.v2_scr_max_y[k] = max_y;
}

void FieldView::v2_scr_data_set(GameLib& gl, int i, int chr, int ofs_x, int ofs_y, int cells_x, int cells_y) {
  const size_t k = at(vp(i));
  gl.scr_hensu[at(hensu::kViewChars + vp(i))] = static_cast<int16_t>(chr);
  if (chr_ok(chr)) {
    gl.v2_scr_x[k] = gl.v2_mini_scr_x[k] = gl.gchr_x[at(chr)];
    gl.v2_scr_y[k] = gl.v2_mini_scr_y[k] = gl.gchr_y[at(chr)];
  }
  gl.v2_scr_put_size_x[k] = cells_x;
  gl.v2_scr_put_size_y[k] = cells_y;
  gl.v2_scr_put_dot_size_x[k] = cells_x * gl.map_cel_size;
  gl.v2_scr_put_dot_size_y[k] = cells_y * gl.map_cel_size;
  gl.v2_scr_ofs_x[k] = ofs_x;
  gl.v2_scr_ofs_y[k] = ofs_y;
  gl.v2_mini_scr_put_size_x[k] = gl.mini_map_put_size_x;
  gl.v2_mini_scr_put_size_y[k] = gl.mini_map_put_size_y;
  gl.v2_mini_scr_put_dot_size_x[k] = gl.mini_map_put_size_x * gl.map_cel_size;
  gl.v2_mini_scr_put_dot_size_y[k] = gl.mini_map_put_size_y * gl.map_cel_size;
}

void FieldView::v2_scr_stop_set(GameLib& gl, int i, int min_x, int min_y, int max_x, int max_y) {
  gl.map_stop_err_flg = 0;
  gl.map_stop_err_ofx = 0;
  const int full = gl.map_put_size_x * gl.map_cel_size;
  if ((min_x != 0 || min_y != 0 || max_x != 0 || max_y != 0) && max_x - min_x < full) {
    gl.map_stop_err_flg = static_cast<int8_t>(min_x != 0 ? 1 : 2);
    gl.map_stop_err_sizex = static_cast<int16_t>((g.core.screen_width + 59) / 60);
    gl.map_stop_err_ofx = static_cast<int16_t>((full + min_x - max_x) / 2);
  }
  gctrl_v2_scr_stop_set(gl, i, min_x, min_y, max_x, max_y);
}

void FieldView::map_view_setup(GameLib& gl) {
  const int w = g.core.screen_width, h = g.core.screen_height;
  gl.scr_min_x = gl.scr_min_y = 0;
  gl.scr_max_x = gl.map_size_x * 60;
  gl.scr_max_y = gl.map_size_y * 60;
  if (gl.scr_hensu[hensu::kViewCount] != 0) {
    v2_scr_cnt_set(gl, 1);
    const int cx = ((w + 59) / 60 + 1) / 2, cy = (h + 59) / 60;
    gctrl_v2_scr_data_set(gl, 0, 0, 0, 0, cx, cy, w / 2, h);
    gctrl_v2_scr_stop_set(gl, 0, gl.scr_min_x, gl.scr_min_y, gl.scr_max_x, gl.scr_max_y);
    gctrl_v2_scr_data_set(gl, 1, 1, w / 2, 0, cx, cy, w / 2, h);
    gctrl_v2_scr_stop_set(gl, 1, gl.scr_min_x, gl.scr_min_y, gl.scr_max_x, gl.scr_max_y);
  } else {
    gctrl_v2_scr_data_set(gl, 0, gl.scr_hensu[hensu::kControlledMember], 0, 0, (w + 59) / 60, (h + 59) / 60, w, h);
    gctrl_v2_scr_stop_set(gl, 0, gl.scr_min_x, gl.scr_min_y, gl.scr_max_x, gl.scr_max_y);
  }
  gctrl_v2_scr_push(gl, 0);
}

// ---- following ------------------------------------------------------------------------------

void FieldView::gctrl_scroll_map(GameLib& gl, int x, int y, int a, int b, int view_w, int view_h, int mode) {
  (void)a, (void)b;
  const bool free_limits = gl.scr_flg[kScrollLimitsOff] != 0;
  const int old_x = gl.scr_now_x, old_y = gl.scr_now_y;
  int tx = old_x, ty = old_y;

  if (mode == 0 && gl.scr_flg[flg::kViewLock] != 0) {
    // The event camera owns the view.
    if (gl.view_x > tx) {
      tx = gl.view_x;
      if (!free_limits) tx = std::min(tx, gl.scr_max_x - gl.scr_put_dot_size_x);
    } else if (gl.view_x < tx) {
      tx = gl.view_x;
      if (!free_limits) tx = std::max(tx, gl.scr_min_x);
    }
    if (gl.view_y > ty) {
      ty = gl.view_y;
      if (!free_limits) ty = std::min(ty, gl.scr_max_y - gl.scr_put_dot_size_y);
    } else if (gl.view_y < ty) {
      ty = gl.view_y;
      if (!free_limits) ty = std::max(ty, gl.scr_min_y);
    }
  } else {
    tx = x + 30 - gl.scr_put_dot_size_x / 2;
    ty = y + 30 - gl.scr_put_dot_size_y / 2;
    if (gl.scr_loop_flg != 0) {
      const int p = gl.plyIdx & 1;
      const int px = gl.gchr_x[at(p)], py = gl.gchr_y[at(p)];
      const int sx = gl.scr_max_x - gl.scr_min_x, sy = gl.scr_max_y - gl.scr_min_y;
      int bits = 0, nx = px, ny = py;
      if (px < gl.scr_min_x + 600) {
        bits |= 1;
        nx = px + sx - 1200;
      } else if (px > gl.scr_max_x - 600) {
        bits |= 4;
        nx = px - sx + 1200;
      }
      if (py < gl.scr_min_y + 600) {
        bits |= 2;
        ny = py + sy - 1200;
      } else if (py > gl.scr_max_y - 600) {
        bits |= 8;
        ny = py - sy + 1200;
      }
      if (bits != 0) {
        const int dx = (bits & 5) != 0 ? nx - px : 0;
        const int dy = (bits & 10) != 0 ? ny - py : 0;
        g.field.map_top_obj_ofs_add(gl, dx, dy);
        const int mode_ctl = gl.sys_save[sys::kControlMode];
        if (mode_ctl == 1 && (gl.ply_next_pos_x & gl.ply_next_pos_y & 0xFFFF) != 0xFFFF) {
          gl.ply_next_pos_x = static_cast<int16_t>(gl.ply_next_pos_x + dx);
          gl.ply_next_pos_y = static_cast<int16_t>(gl.ply_next_pos_y + dy);
          gl.ply_next_pos_disp_x += dx;
          gl.ply_next_pos_disp_y += dy;
        }
        g.field.gctrl_chara_worp(gl, p, nx, ny, gl.gchr_muki[at(p)]);
        if (mode_ctl == 0) g.field.route_search_loop(gl, bits, 600);
      }
    } else if (!free_limits) {
      if (tx < gl.scr_min_x) tx = gl.scr_min_x;
      else if (tx + gl.scr_put_dot_size_x >= gl.scr_max_x) tx = gl.scr_max_x - gl.scr_put_dot_size_x;
      if (ty < gl.scr_min_y) ty = gl.scr_min_y;
      else if (ty + gl.scr_put_dot_size_y >= gl.scr_max_y) ty = gl.scr_max_y - gl.scr_put_dot_size_y;
    }
  }

  // Areas no wider (taller) than the view are centred in it.
  if (gl.scr_max_x - gl.scr_min_x - view_w < 1) tx = gl.scr_min_x + (gl.scr_max_x - gl.scr_min_x - view_w) / 2;
  if (gl.scr_max_y - gl.scr_min_y - view_h < 1) ty = gl.scr_min_y + (gl.scr_max_y - gl.scr_min_y - view_h) / 2;

  gl.scr_now_x = tx;
  gl.scr_now_y = ty;
  if (gl.map_top_obj_wind_flg != 0 && tx != old_x)
    g.field.map_top_obj_wind_set(gl, gl.map_top_obj_wind_flg - 1);
  gl.mini_map_posi = -1;
  gl.map_rewrite_flg = 1;
}

int FieldView::speed_max_chk(GameLib& gl) {
  if (gl.sys_save[sys::kSpeedUp] != 0) return 1;
  if (g.field.boots_chk(gl)) return 1;
  if (g.field.bos_war_item_spc_chk(gl, 2) > 0) return 1;
  return 0;
}

bool FieldView::scroll_step(GameLib& gl, int pass) {
  if (gl.map_size_x == 0) return false;
  if (pass != 999 && gl.map_rewrite_flg == 0 && (gl.cptDrw & 1) == 0) return false;
  if (pass != 0 && pass != 999) return true;  // layers 1..3 only draw
  const int tx = gl.scr_now_x, ty = gl.scr_now_y;
  if (gl.next_sroll_init != 0) {
    gl.scr_x = tx;
    gl.scr_y = ty;
    if (gl.next_sroll_init > 0) --gl.next_sroll_init;
  } else if (gl.scr_x == kUnplaced || std::abs(tx - gl.scr_x) > 300 || std::abs(ty - gl.scr_y) > 300) {
    gl.scr_x = tx;
    gl.scr_y = ty;
  } else {
    int e;
    if (pass == 0 && gl.scr_flg[flg::kViewLock] != 0) {
      e = 600;
    } else {
      const int cel = g.tables.cel_move_cnt;
      e = cel > 0 ? 60 / cel : 15;
      const int p = gl.plyIdx & 1;
      if (gl.worpWalk == 0 && g.core.Scr_lock_chk(gl) == 0 && gl.pshChr == -1 &&
          (speed_max_chk(gl) != 0 || gl.scr_flg[flg::kVehicle] != 0 || (gl.gchr_flg[at(p)] & kConveyor) != 0))
        e *= 2;
    }
    auto toward = [e](int32_t& c, int t) {
      if (std::abs(t - c) <= e) c = t;
      else c += t > c ? e : -e;
    };
    toward(gl.scr_x, tx);
    toward(gl.scr_y, ty);
  }
  return true;
}

void FieldView::view_scrl_ctrl(GameLib& gl) {
  if (gl.scr_msg_wait != 3 && gl.mov_next_flg == 0) return;
  int n = 201;
  int s = g.field.move_chr_chk(gl, 201);
  if (s < 0) {
    n = 200;
    s = g.field.move_chr_chk(gl, 200);
  }
  if (s < 0 || s >= 16) return;
  const size_t k = at(s);
  if (gl.view_x != gl.view_object_x || gl.view_y != gl.view_object_y) {
    auto toward = [&gl](int32_t& c, int t) {
      const int d = t - c;
      const int spd = std::max<int>(gl.view_spd, 0);
      c += std::clamp(d, -spd, spd);
    };
    toward(gl.view_x, gl.view_object_x);
    toward(gl.view_y, gl.view_object_y);
    return;
  }
  if (gl.move_wait_time[k] >= 1) {
    if (gl.scr_flg[flg::kMessageSkip] == 2) gl.move_wait_time[k] = 0;
    else --gl.move_wait_time[k];
    return;
  }
  if (gl.move_pos_idx[k] < gl.move_pos_cnt[k]) {
    const int p = gl.move_pos_idx[k];
    if (p < 0 || p >= 20) {
      g.field.move_chr_kill(gl, n);
      return;
    }
    int qx = gl.move_pos_x[k][at(p)], qy = gl.move_pos_y[k][at(p)];
    if (n == 201) {
      qx = scroll_base_x_get(gl, qx, 60);
      qy = scroll_base_y_get(gl, qy, 60);
    }
    gl.view_object_x = qx;
    gl.view_object_y = qy;
    if (gl.move_jmp[k][at(p)] != 0) {
      gl.view_x = qx;
      gl.view_y = qy;
    }
    gl.view_spd = gl.move_spd[k][at(p)];
    gl.move_wait_time[k] = gl.move_wait[k][at(p)];
    gl.move_pos_idx[k] += 1;
    if (gl.move_lop_flg[k] == 0 && gl.move_wait_time[k] == 0 && gl.move_pos_idx[k] >= gl.move_pos_cnt[k] &&
        gl.view_x == qx && gl.view_y == qy)
      g.field.move_chr_kill(gl, n);
    return;
  }
  if (gl.move_lop_flg[k] != 0) gl.move_pos_idx[k] = 0;
  else g.field.move_chr_kill(gl, n);
}

// ---- change of followed character ---------------------------------------------------------

void FieldView::gctrl_char_view_change(GameLib& gl, int num) {
  if (!chr_ok(num)) return;
  const int x = gl.gchr_x[at(num)], y = gl.gchr_y[at(num)];
  g.field.gctrl_map_stop_set(gl, x, y);
  int i = 0;
  if (gl.scr_hensu[hensu::kViewCount] != 0) {
    i = -1;
    for (int k = 0; k < 2; ++k)
      if (gl.scr_hensu[at(hensu::kViewChars + k)] == num) {
        i = k;
        break;
      }
    if (i < 0) {
      gl.next_sroll_init += 5;
      return;
    }
    gctrl_scroll_base_pos_get(gl, x, y);
    gl.v2_scr_x[at(i)] = gl.scr_now_x;
    gl.v2_scr_y[at(i)] = gl.scr_now_y;
  } else {
    gctrl_scroll_base_pos_get(gl, x, y);
    gl.v2_scr_x[0] = gl.scr_now_x;
    gl.v2_scr_y[0] = gl.scr_now_y;
    gl.scr_hensu[hensu::kViewChars] = static_cast<int16_t>(num);
  }
  gctrl_v2_scr_stop_set(gl, i, gl.scr_min_x, gl.scr_min_y, gl.scr_max_x, gl.scr_max_y);
  gl.next_sroll_init += 5;
}

void FieldView::gctrl_scroll_base_pos_get(GameLib& gl, int x, int y) {
  const int half = gl.map_cel_size / 2;
  int d = x - (gl.scr_now_x + gl.scr_put_dot_size_x / 2);
  if (d > half) gl.scr_now_x = std::min(gl.scr_now_x + d - half, gl.scr_max_x - gl.scr_put_dot_size_x);
  else if (d < -half) gl.scr_now_x = std::max(gl.scr_now_x + d + half, gl.scr_min_x);
  d = y - (gl.scr_now_y + gl.scr_put_dot_size_y / 2);
  if (d > half) gl.scr_now_y = std::min(gl.scr_now_y + d - half, gl.scr_max_y - gl.scr_put_dot_size_y);
  else if (d < -half) gl.scr_now_y = std::max(gl.scr_now_y + d + half, gl.scr_min_y);
}

namespace {

// One axis of the drawn view's dead-zone move and of the mini-map window.
void dead_zone_axis(int p, int cel, int32_t& pos, int size, int lo, int hi, int32_t& mini, int32_t& mini_size) {
  const int half = cel / 2;
  const int d = p - pos - size / 2;
  if (d > half) pos = std::min(pos + d - half, hi - size);
  else if (d < -half) pos = std::clamp(pos + d + half, lo, std::max(lo, hi - size));
  const int s = mini_size;
  const int f = p - mini - s / 2;
  if (f > half || f < -cel) {
    if (f > half) mini = p - s / 2 - half;
    else mini = std::max(mini + f + cel, lo);
    if (hi - s < 0) {
      mini = lo;
      mini_size = hi;
    } else if (mini > hi - s) {
      mini = hi - s;
    }
  }
}

}  // namespace

void FieldView::scroll_base_pos_get(GameLib& gl, int x, int y) {
  dead_zone_axis(x, gl.map_cel_size, gl.scr_x, gl.scr_put_dot_size_x, gl.scr_min_x, gl.scr_max_x, gl.mini_scr_x,
                 gl.mini_scr_put_dot_size_x);
  dead_zone_axis(y, gl.map_cel_size, gl.scr_y, gl.scr_put_dot_size_y, gl.scr_min_y, gl.scr_max_y, gl.mini_scr_y,
                 gl.mini_scr_put_dot_size_y);
}

void FieldView::scroll_map(GameLib& gl, int x, int y) {
  gl.map_write_ofx = gl.map_write_ofy = 0;
  if (gl.scr_flg[flg::kViewLock] != 0) {
    const bool free_limits = gl.scr_flg[kScrollLimitsOff] != 0;
    gl.scr_x = gl.view_x;
    gl.scr_y = gl.view_y;
    if (!free_limits) {
      gl.scr_x = std::clamp(gl.scr_x, gl.scr_min_x, std::max(gl.scr_min_x, gl.scr_max_x - gl.scr_put_dot_size_x));
      gl.scr_y = std::clamp(gl.scr_y, gl.scr_min_y, std::max(gl.scr_min_y, gl.scr_max_y - gl.scr_put_dot_size_y));
    }
    gl.mini_scr_x = gl.view_x;
    gl.mini_scr_y = gl.view_y;
    gl.map_rewrite_flg = 1;
    return;
  }
  const int cx = gl.scr_x + gl.scr_put_dot_size_x / 2;
  scroll_base_pos_get(gl, x, y);
  if (gl.scr_loop_flg == 0) {
    const int d = x - cx;
    if (gl.scr_x >= gl.scr_max_x - gl.scr_put_dot_size_x && d > 180 && gl.scr_hensu[hensu::kFieldMap] != 0)
      gl.map_write_ofx = static_cast<int16_t>(std::max(180 - d, -60));
    else if (gl.scr_x <= gl.scr_min_x && d < -180)
      gl.map_write_ofx = static_cast<int16_t>(std::min(-d - 180, 60));
  }
  gl.map_rewrite_flg = 1;
}

// ---- queries ------------------------------------------------------------------------------------

int FieldView::v2_chr_view_chk(const GameLib& gl, int chr) const {
  if (gl.scr_hensu[hensu::kViewChars] == chr) return 0;
  if (gl.scr_hensu[hensu::kViewCount] != 0 && gl.scr_hensu[hensu::kViewChars + 1] == chr) return 1;
  return -1;
}

int FieldView::gctrl_v2_chr_view_idx_get(const GameLib& gl, int chr) const {
  return (gl.scr_hensu[hensu::kViewChars + 1] == chr && gl.scr_hensu[hensu::kViewChars] != chr) ? 1 : 0;
}

int FieldView::view_area_get(const GameLib& gl, int chr, int reach) const {
  if (!chr_ok(chr)) return -1;
  const size_t c = at(chr);
  const int x = gl.gchr_x[c], y = gl.gchr_y[c], w = gl.gchr_atr_size_x[c], h = gl.gchr_atr_size_y[c];
  const int n = gl.scr_hensu[hensu::kViewCount] != 0 ? 2 : 1;
  for (int i = 0; i < n; ++i) {
    const int vx = gl.v2_scr_x[at(i)], vy = gl.v2_scr_y[at(i)];
    if (vx - reach < x + w && x < vx + gl.v2_scr_put_dot_size_x[at(i)] && vy - reach < y + h &&
        y < vy + gl.v2_scr_put_dot_size_y[at(i)])
      return i;
  }
  return -1;
}

int FieldView::gctrl_v2_chr_view_idx_area_get(const GameLib& gl, int chr) const { return view_area_get(gl, chr, 60); }
int FieldView::v2_chr_view_idx_area_get(const GameLib& gl, int chr) const {
  return view_area_get(gl, chr, gl.map_cel_size);
}

namespace {
int clamp_hi_first(int v, int lo, int hi) {
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  return v;
}
}  // namespace

int FieldView::scroll_base_x_get(const GameLib& gl, int x, int siz) const {
  const int r = x - (gl.scr_put_dot_size_x - siz) / 2;
  if (gl.scr_flg[kScrollLimitsOff] != 0) return r;
  return clamp_hi_first(r, gl.scr_min_x, gl.scr_max_x - gl.scr_put_dot_size_x);
}
int FieldView::scroll_base_y_get(const GameLib& gl, int y, int siz) const {
  const int r = y - (gl.scr_put_dot_size_y - siz) / 2;
  if (gl.scr_flg[kScrollLimitsOff] != 0) return r;
  return clamp_hi_first(r, gl.scr_min_y, gl.scr_max_y - gl.scr_put_dot_size_y);
}
int FieldView::gctrl_scroll_base_x_get(const GameLib& gl, int x, int siz) const {
  return clamp_hi_first(x - (gl.scr_put_dot_size_x - siz) / 2, gl.scr_min_x, gl.scr_max_x - gl.scr_put_dot_size_x);
}
int FieldView::gctrl_scroll_base_y_get(const GameLib& gl, int y, int siz) const {
  return clamp_hi_first(y - (gl.scr_put_dot_size_y - siz) / 2, gl.scr_min_y, gl.scr_max_y - gl.scr_put_dot_size_y);
}
bool FieldView::scroll_area_chk(const GameLib& gl, int x, int y) const {
  return gl.scr_min_x <= x && x < gl.scr_max_x && gl.scr_min_y <= y && y < gl.scr_max_y;
}
