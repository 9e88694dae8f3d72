// Viewports and scrolling.
#include "field/viewport.h"

#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/party_actions.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kConveyor = 0x400;  // carried by a direction tile
// The cast does no range check, so a negative index would become a huge one. Indexes go through
// vp(), chr_ok() or a range test first.
constexpr size_t at(int i) { return static_cast<size_t>(i); }
// Viewport and character indexes from saved words stay inside their arrays.
int vp(int i) { return i & 1; }
// Character slots run from 0 to 199; a followed character of -1 means there is nobody to read a
// position from.
bool chr_ok(int c) { return c >= 0 && c < 200; }
// A scr_x with this value makes scroll_step jump straight to its target instead of gliding there.
// Only x is tested for it.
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
// Only the full copies carry these. The drawing pass pair leaves the mini map window of both the
// live view and the record untouched.
#define MH_VIEW_MINI(X) \
  X(mini_scr_x) X(mini_scr_y) X(mini_scr_put_size_x) X(mini_scr_put_size_y) \
  X(mini_scr_put_dot_size_x) X(mini_scr_put_dot_size_y)
// Both copy macros expect gl and the record index k in the scope where they are expanded. The
// field name is pasted after v2_, so every listed field needs a record array of the matching name.
#define MH_TO_LIVE(f) gl.fs().f = gl.fs().v2_##f[k];
#define MH_TO_RECORD(f) gl.fs().v2_##f[k] = gl.fs().f;

// Push loads a record into the live view and v2_scr_pop stores the live view back. Changes made to
// the live fields between the two are lost for that viewport unless the pop follows with the same
// index.
void FieldView::v2_scr_push(GameLib& gl, int i) {
  const size_t k = at(vp(i));
  gl.fs().scr_x = gl.fs().v2_scr_x[k];
  gl.fs().scr_y = gl.fs().v2_scr_y[k];
  MH_VIEW_BOUNDS(MH_TO_LIVE)
  MH_VIEW_MINI(MH_TO_LIVE)
}

// Overwrites the whole record, limits and sizes included, so the live view must still belong to
// viewport i.
void FieldView::v2_scr_pop(GameLib& gl, int i) {
  const size_t k = at(vp(i));
  gl.fs().v2_scr_x[k] = gl.fs().scr_x;
  gl.fs().v2_scr_y[k] = gl.fs().scr_y;
  MH_VIEW_BOUNDS(MH_TO_RECORD)
  MH_VIEW_MINI(MH_TO_RECORD)
}

// The drawing pass keeps the scroll position in scr_now_* and draws with scr_x/y at 0.
void FieldView::gctrl_v2_scr_push(GameLib& gl, int i) {
  const size_t k = at(vp(i));
  gl.fs().scr_now_x = gl.fs().v2_scr_x[k];
  gl.fs().scr_now_y = gl.fs().v2_scr_y[k];
  // Zeroed because the position now lives in scr_now_*. The matching pop saves scr_now_* and does
  // not bring the former scr_x/y back.
  gl.fs().scr_x = gl.fs().scr_y = 0;
  MH_VIEW_BOUNDS(MH_TO_LIVE)
}

void FieldView::gctrl_v2_scr_pop(GameLib& gl, int i) {
  const size_t k = at(vp(i));
  MH_VIEW_BOUNDS(MH_TO_RECORD)
  gl.fs().v2_scr_x[k] = gl.fs().scr_now_x;
  gl.fs().v2_scr_y[k] = gl.fs().scr_now_y;
}

#undef MH_TO_RECORD
#undef MH_TO_LIVE
#undef MH_VIEW_MINI
#undef MH_VIEW_BOUNDS

// ---- set-up ----------------------------------------------------------------------------------

void FieldView::v2_scr_cnt_set(GameLib& gl, int cnt) { gl.scr_hensu[hensu::kViewCount] = static_cast<int16_t>(cnt & 1); }

// Fills the record of viewport i only; the live view sees it after a push. Unlike v2_scr_data_set
// it takes the pixel size separately from the cell count, so a view can end inside a cell, and it
// leaves the mini map fields alone.
void FieldView::gctrl_v2_scr_data_set(GameLib& gl, int i, int chr, int ofs_x, int ofs_y, int cells_x, int cells_y,
                                      int dots_x, int dots_y) {
  const size_t k = at(vp(i));
  // With the keep bit set and map_continue_flg at 0, the followed character, the sizes and the
  // offset survive. The position below is still taken from chr, even if the kept view follows
  // someone else.
  if ((gl.scr_hensu[hensu::kPlayerActions] & pact::kKeepView) == 0 || gl.fs().map_continue_flg != 0) {
    gl.scr_hensu[at(hensu::kViewChars + vp(i))] = static_cast<int16_t>(chr);
    gl.fs().v2_scr_put_size_x[k] = cells_x;
    gl.fs().v2_scr_put_size_y[k] = cells_y;
    gl.fs().v2_scr_put_dot_size_x[k] = dots_x;
    gl.fs().v2_scr_put_dot_size_y[k] = dots_y;
    gl.fs().v2_scr_ofs_x[k] = ofs_x;
    gl.fs().v2_scr_ofs_y[k] = ofs_y;
  }
  // This is the character's own pixel position, not yet a centred view corner; the follow code
  // works that out later. For an index out of range the old position stays.
  if (chr_ok(chr)) {
    gl.fs().v2_scr_x[k] = gl.fs().gchr_x[at(chr)];
    gl.fs().v2_scr_y[k] = gl.fs().gchr_y[at(chr)];
  }
}

// Writes the record alone, so the live limits stay as they were until the next push of this
// viewport.
void FieldView::gctrl_v2_scr_stop_set(GameLib& gl, int i, int min_x, int min_y, int max_x, int max_y) {
  const size_t k = at(vp(i));
  gl.fs().v2_scr_min_x[k] = min_x;
  gl.fs().v2_scr_min_y[k] = min_y;
  gl.fs().v2_scr_max_x[k] = max_x;
  gl.fs().v2_scr_max_y[k] = max_y;
}

void FieldView::v2_scr_data_set(GameLib& gl, int i, int chr, int ofs_x, int ofs_y, int cells_x, int cells_y) {
  const size_t k = at(vp(i));
  gl.scr_hensu[at(hensu::kViewChars + vp(i))] = static_cast<int16_t>(chr);
  if (chr_ok(chr)) {
    gl.fs().v2_scr_x[k] = gl.fs().v2_mini_scr_x[k] = gl.fs().gchr_x[at(chr)];
    gl.fs().v2_scr_y[k] = gl.fs().v2_mini_scr_y[k] = gl.fs().gchr_y[at(chr)];
  }
  gl.fs().v2_scr_put_size_x[k] = cells_x;
  gl.fs().v2_scr_put_size_y[k] = cells_y;
  // The pixel size is derived from whole cells here: 16 cells of 60 pixels give 960. The mini map
  // window below is sized the same way from its own cell counts.
  gl.fs().v2_scr_put_dot_size_x[k] = cells_x * gl.fs().map_cel_size;
  gl.fs().v2_scr_put_dot_size_y[k] = cells_y * gl.fs().map_cel_size;
  gl.fs().v2_scr_ofs_x[k] = ofs_x;
  gl.fs().v2_scr_ofs_y[k] = ofs_y;
  gl.fs().v2_mini_scr_put_size_x[k] = gl.fs().mini_map_put_size_x;
  gl.fs().v2_mini_scr_put_size_y[k] = gl.fs().mini_map_put_size_y;
  gl.fs().v2_mini_scr_put_dot_size_x[k] = gl.fs().mini_map_put_size_x * gl.fs().map_cel_size;
  gl.fs().v2_mini_scr_put_dot_size_y[k] = gl.fs().mini_map_put_size_y * gl.fs().map_cel_size;
}

void FieldView::v2_scr_stop_set(GameLib& gl, int i, int min_x, int min_y, int max_x, int max_y) {
  gl.fs().map_stop_err_flg = 0;
  gl.fs().map_stop_err_ofx = 0;
  const int full = gl.fs().map_put_size_x * gl.fs().map_cel_size;
  // Four zeros mean that no limits were given, so they are not taken for an area too narrow.
  // Otherwise the area counts as narrow when its width is below that of the drawn map; the height
  // is not tested.
  if ((min_x != 0 || min_y != 0 || max_x != 0 || max_y != 0) && max_x - min_x < full) {
    // The flag tells a narrow area that starts away from the left edge (1) from one that starts at
    // 0 (2).
    gl.fs().map_stop_err_flg = static_cast<int8_t>(min_x != 0 ? 1 : 2);
    gl.fs().map_stop_err_sizex = static_cast<int16_t>((g.core.screen_width + 59) / 60);
    // Half of the missing width, which centres the area. With full 960, min_x 120 and max_x 720 it
    // is (960 + 120 - 720) / 2 = 180.
    gl.fs().map_stop_err_ofx = static_cast<int16_t>((full + min_x - max_x) / 2);
  }
  gctrl_v2_scr_stop_set(gl, i, min_x, min_y, max_x, max_y);
}

void FieldView::map_view_setup(GameLib& gl) {
  const int w = g.core.screen_width, h = g.core.screen_height;
  // The live limits are set to the whole map first, because the stop_set calls below copy them
  // into the records.
  gl.fs().scr_min_x = gl.fs().scr_min_y = 0;
  gl.fs().scr_max_x = gl.fs().map_size_x * 60;
  gl.fs().scr_max_y = gl.fs().map_size_y * 60;
  if (gl.scr_hensu[hensu::kViewCount] != 0) {
    // Any count other than 0 is brought to 1 here, which stands for two views.
    v2_scr_cnt_set(gl, 1);
    // Cells are rounded up so that a partly covered cell is still drawn. A width of 1280 gives 22
    // cells for the screen and (22 + 1) / 2 = 11 for each half.
    const int cx = ((w + 59) / 60 + 1) / 2, cy = (h + 59) / 60;
    gctrl_v2_scr_data_set(gl, 0, 0, 0, 0, cx, cy, w / 2, h);
    gctrl_v2_scr_stop_set(gl, 0, gl.fs().scr_min_x, gl.fs().scr_min_y, gl.fs().scr_max_x, gl.fs().scr_max_y);
    // The right half follows character 1 and is shifted by half the screen; the left half follows
    // character 0.
    gctrl_v2_scr_data_set(gl, 1, 1, w / 2, 0, cx, cy, w / 2, h);
    gctrl_v2_scr_stop_set(gl, 1, gl.fs().scr_min_x, gl.fs().scr_min_y, gl.fs().scr_max_x, gl.fs().scr_max_y);
  } else {
    gctrl_v2_scr_data_set(gl, 0, gl.scr_hensu[hensu::kControlledMember], 0, 0, (w + 59) / 60, (h + 59) / 60, w, h);
    gctrl_v2_scr_stop_set(gl, 0, gl.fs().scr_min_x, gl.fs().scr_min_y, gl.fs().scr_max_x, gl.fs().scr_max_y);
  }
  // Makes viewport 0 the live view, so its sizes are in place before anything scrolls. This has to
  // come after the records are filled.
  gctrl_v2_scr_push(gl, 0);
}

// ---- following ------------------------------------------------------------------------------

void FieldView::gctrl_scroll_map(GameLib& gl, int x, int y, int a, int b, int view_w, int view_h, int mode) {
  (void)a, (void)b;
  // This method works out the target position in scr_now_*, which scroll_step then approaches with
  // the drawn scr_x/y. It reads the live limits and sizes, so the wanted viewport must have been
  // pushed.
  const bool free_limits = gl.scr_flg[kScrollLimitsOff] != 0;
  const int old_x = gl.fs().scr_now_x, old_y = gl.fs().scr_now_y;
  int tx = old_x, ty = old_y;

  if (mode == 0 && gl.scr_flg[flg::kViewLock] != 0) {
    // The event camera owns the view.
    if (gl.fs().view_x > tx) {
      // The target takes the camera's position in one go. Only the limit on the side it moves
      // towards is applied; when the camera has not moved on an axis, that axis is left as it is.
      tx = gl.fs().view_x;
      if (!free_limits) tx = std::min(tx, gl.fs().scr_max_x - gl.fs().scr_put_dot_size_x);
    } else if (gl.fs().view_x < tx) {
      tx = gl.fs().view_x;
      if (!free_limits) tx = std::max(tx, gl.fs().scr_min_x);
    }
    if (gl.fs().view_y > ty) {
      ty = gl.fs().view_y;
      if (!free_limits) ty = std::min(ty, gl.fs().scr_max_y - gl.fs().scr_put_dot_size_y);
    } else if (gl.fs().view_y < ty) {
      ty = gl.fs().view_y;
      if (!free_limits) ty = std::max(ty, gl.fs().scr_min_y);
    }
  } else {
    // x is the left edge of a 60 pixel cell, so 30 leads to its middle. For x = 600 and a view 960
    // wide the corner is 630 - 480 = 150.
    tx = x + 30 - gl.fs().scr_put_dot_size_x / 2;
    ty = y + 30 - gl.fs().scr_put_dot_size_y / 2;
    if (gl.fs().scr_loop_flg != 0) {
      const int p = gl.fs().plyIdx & 1;
      const int px = gl.fs().gchr_x[at(p)], py = gl.fs().gchr_y[at(p)];
      const int sx = gl.fs().scr_max_x - gl.fs().scr_min_x, sy = gl.fs().scr_max_y - gl.fs().scr_min_y;
      int bits = 0, nx = px, ny = py;
      // On a looping map the outer 600 pixels on each side trigger a jump by the map size less
      // 1200. On a map from 0 to 6000, x = 590 becomes 5390 and x = 5410 becomes 610. Both land
      // outside the trigger bands, so the jump does not bounce back.
      if (px < gl.fs().scr_min_x + 600) {
        bits |= 1;
        nx = px + sx - 1200;
      } else if (px > gl.fs().scr_max_x - 600) {
        bits |= 4;
        nx = px - sx + 1200;
      }
      if (py < gl.fs().scr_min_y + 600) {
        bits |= 2;
        ny = py + sy - 1200;
      } else if (py > gl.fs().scr_max_y - 600) {
        bits |= 8;
        ny = py - sy + 1200;
      }
      if (bits != 0) {
        // Bits 1 and 4 are the left and right bands, 2 and 8 the top and bottom ones. The masks 5
        // and 10 therefore pick the axis that jumped, and a corner can move both.
        const int dx = (bits & 5) != 0 ? nx - px : 0;
        const int dy = (bits & 10) != 0 ? ny - py : 0;
        // Whatever is placed relative to the player has to move by the same distance as the jump,
        // or it would be torn away from the player on the screen.
        g.field.map_top_obj_ofs_add(gl, dx, dy);
        const int mode_ctl = gl.sys_save[sys::kControlMode];
        // The AND gives 0xFFFF only when both words are -1, the mark for no pending position. A
        // pending one is shifted along with the player.
        if (mode_ctl == 1 && (gl.fs().ply_next_pos_x & gl.fs().ply_next_pos_y & 0xFFFF) != 0xFFFF) {
          gl.fs().ply_next_pos_x = static_cast<int16_t>(gl.fs().ply_next_pos_x + dx);
          gl.fs().ply_next_pos_y = static_cast<int16_t>(gl.fs().ply_next_pos_y + dy);
          gl.fs().ply_next_pos_disp_x += dx;
          gl.fs().ply_next_pos_disp_y += dy;
        }
        g.field.gctrl_chara_worp(gl, p, nx, ny, gl.fs().gchr_muki[at(p)]);
        if (mode_ctl == 0) g.field.route_search_loop(gl, bits, 600);
      }
    } else if (!free_limits) {
      // Not reached on looping maps, where the view may run past the edge. If the view is wider
      // than the area, the result is replaced by the centring below.
      if (tx < gl.fs().scr_min_x) tx = gl.fs().scr_min_x;
      else if (tx + gl.fs().scr_put_dot_size_x >= gl.fs().scr_max_x) tx = gl.fs().scr_max_x - gl.fs().scr_put_dot_size_x;
      if (ty < gl.fs().scr_min_y) ty = gl.fs().scr_min_y;
      else if (ty + gl.fs().scr_put_dot_size_y >= gl.fs().scr_max_y) ty = gl.fs().scr_max_y - gl.fs().scr_put_dot_size_y;
    }
  }

  // Areas no wider (taller) than the view are centred in it.
  if (gl.fs().scr_max_x - gl.fs().scr_min_x - view_w < 1) tx = gl.fs().scr_min_x + (gl.fs().scr_max_x - gl.fs().scr_min_x - view_w) / 2;
  // An area 480 high in a view of 640 gives an offset of -80, so the border is shared evenly. This
  // comes last and so also overrides the event camera and the switched-off limits.
  if (gl.fs().scr_max_y - gl.fs().scr_min_y - view_h < 1) ty = gl.fs().scr_min_y + (gl.fs().scr_max_y - gl.fs().scr_min_y - view_h) / 2;

  gl.fs().scr_now_x = tx;
  gl.fs().scr_now_y = ty;
  // The flag holds the wind setting plus one, with 0 for no wind, hence the subtraction. It is
  // refreshed only when the view moved sideways.
  if (gl.fs().map_top_obj_wind_flg != 0 && tx != old_x)
    g.field.map_top_obj_wind_set(gl, gl.fs().map_top_obj_wind_flg - 1);
  gl.fs().mini_map_posi = -1;
  // Asks for a redraw; without it scroll_step would skip the calls where cptDrw is even.
  gl.map_rewrite_flg = 1;
}

// Any one of the three sources is enough for the fast pace. scroll_step doubles its step by it so
// that the view keeps up with the player.
int FieldView::speed_max_chk(GameLib& gl) {
  if (gl.sys_save[sys::kSpeedUp] != 0) return 1;
  if (g.field.boots_chk(gl)) return 1;
  if (g.field.bos_war_item_spc_chk(gl, 2) > 0) return 1;
  return 0;
}

// Moves the drawn position one step towards scr_now_* and returns whether the layer is to be
// drawn. Pass 999 skips the redraw test and also moves the view; of the normal passes only 0 moves
// it, so that the other layers are drawn at the same position.
bool FieldView::scroll_step(GameLib& gl, int pass) {
  if (gl.fs().map_size_x == 0) return false;
  if (pass != 999 && gl.map_rewrite_flg == 0 && (gl.cptDrw & 1) == 0) return false;
  if (pass != 0 && pass != 999) return true;  // layers 1..3 only draw
  const int tx = gl.fs().scr_now_x, ty = gl.fs().scr_now_y;
  // While this counter is not 0 the view jumps to its target. A positive value runs out by one per
  // call; a negative one is not counted and keeps the jumps on.
  if (gl.fs().next_sroll_init != 0) {
    gl.fs().scr_x = tx;
    gl.fs().scr_y = ty;
    if (gl.fs().next_sroll_init > 0) --gl.fs().next_sroll_init;
  } else if (gl.fs().scr_x == kUnplaced || std::abs(tx - gl.fs().scr_x) > 300 || std::abs(ty - gl.fs().scr_y) > 300) {
    gl.fs().scr_x = tx;
    gl.fs().scr_y = ty;
  } else {
    int e;
    if (pass == 0 && gl.scr_flg[flg::kViewLock] != 0) {
      // Gaps above 300 were already jumped, so a step of 600 reaches the target in this same call
      // and the camera's own speed decides the pace.
      e = 600;
    } else {
      const int cel = g.tables.cel_move_cnt;
      // One cell of 60 pixels is spread over the frames a step takes: 6 frames give 10 pixels, 4
      // give 15. The test for 0 avoids a division by zero.
      e = cel > 0 ? 60 / cel : 15;
      const int p = gl.fs().plyIdx & 1;
      // The view goes at double pace, for example 30 instead of 15, but not during a warp walk, a
      // scroll lock or while a character is being pushed.
      if (gl.fs().worpWalk == 0 && g.core.Scr_lock_chk(gl) == 0 && gl.fs().pshChr == -1 &&
          (speed_max_chk(gl) != 0 || gl.scr_flg[flg::kVehicle] != 0 || (gl.fs().gchr_flg[at(p)] & kConveyor) != 0))
        e *= 2;
    }
    // The last step is cut to the remaining gap, so the view stops exactly on the target and does
    // not swing around it. A gap of 25 with step 15 closes as 15, then 10.
    auto toward = [e](int32_t& c, int t) {
      if (std::abs(t - c) <= e) c = t;
      else c += t > c ? e : -e;
    };
    toward(gl.fs().scr_x, tx);
    toward(gl.fs().scr_y, ty);
  }
  return true;
}

// Plays the event camera's route, one stage per call: move to the current goal, wait there, then
// fetch the next point. The result in view_x/y is what the scroll methods read while the view lock
// is set.
void FieldView::view_scrl_ctrl(GameLib& gl) {
  if (gl.ss().scr_msg_wait != 3 && gl.mov_next_flg == 0) return;
  int n = 201;
  // The camera's route is stored in the character move lists under the pseudo numbers 201 and 200,
  // with 201 taking precedence. Real characters end at 199, so the numbers cannot clash.
  int s = g.field.move_chr_chk(gl, 201);
  if (s < 0) {
    n = 200;
    s = g.field.move_chr_chk(gl, 200);
  }
  if (s < 0 || s >= 16) return;
  const size_t k = at(s);
  if (gl.fs().view_x != gl.fs().view_object_x || gl.fs().view_y != gl.fs().view_object_y) {
    auto toward = [&gl](int32_t& c, int t) {
      const int d = t - c;
      // A negative speed is raised to 0 because std::clamp needs its lower bound not to exceed the
      // upper one.
      const int spd = std::max<int>(gl.fs().view_spd, 0);
      c += std::clamp(d, -spd, spd);
    };
    toward(gl.fs().view_x, gl.fs().view_object_x);
    toward(gl.fs().view_y, gl.fs().view_object_y);
    return;
  }
  if (gl.fs().move_wait_time[k] >= 1) {
    // Skipping drops the rest of the wait, but the next point is still fetched only on the
    // following call.
    if (gl.scr_flg[flg::kMessageSkip] == 2) gl.fs().move_wait_time[k] = 0;
    else --gl.fs().move_wait_time[k];
    return;
  }
  if (gl.fs().move_pos_idx[k] < gl.fs().move_pos_cnt[k]) {
    const int p = gl.fs().move_pos_idx[k];
    // A route has room for 20 points. An index outside that ends the route before the arrays are
    // read.
    if (p < 0 || p >= 20) {
      g.field.move_chr_kill(gl, n);
      return;
    }
    int qx = gl.fs().move_pos_x[k][at(p)], qy = gl.fs().move_pos_y[k][at(p)];
    // Points of route 201 name a place to be centred, so they are turned into a view corner within
    // the limits. Points of route 200 are used as view corners directly.
    if (n == 201) {
      qx = scroll_base_x_get(gl, qx, 60);
      qy = scroll_base_y_get(gl, qy, 60);
    }
    gl.fs().view_object_x = qx;
    gl.fs().view_object_y = qy;
    // A jump point puts the view on the goal at once, so the next call finds it arrived and goes
    // on to the wait.
    if (gl.fs().move_jmp[k][at(p)] != 0) {
      gl.fs().view_x = qx;
      gl.fs().view_y = qy;
    }
    gl.fs().view_spd = gl.fs().move_spd[k][at(p)];
    gl.fs().move_wait_time[k] = gl.fs().move_wait[k][at(p)];
    gl.fs().move_pos_idx[k] += 1;
    // Ends the route in this call when the last point needs neither travel nor waiting; otherwise
    // a later call ends it after both are done.
    if (gl.fs().move_lop_flg[k] == 0 && gl.fs().move_wait_time[k] == 0 && gl.fs().move_pos_idx[k] >= gl.fs().move_pos_cnt[k] &&
        gl.fs().view_x == qx && gl.fs().view_y == qy)
      g.field.move_chr_kill(gl, n);
    return;
  }
  if (gl.fs().move_lop_flg[k] != 0) gl.fs().move_pos_idx[k] = 0;
  else g.field.move_chr_kill(gl, n);
}

// ---- change of followed character ---------------------------------------------------------

void FieldView::gctrl_char_view_change(GameLib& gl, int num) {
  if (!chr_ok(num)) return;
  const int x = gl.fs().gchr_x[at(num)], y = gl.fs().gchr_y[at(num)];
  g.field.gctrl_map_stop_set(gl, x, y);
  int i = 0;
  // With two views the followed characters stay as they are, and only the view that already
  // follows num is repositioned. A single view is switched over to num.
  if (gl.scr_hensu[hensu::kViewCount] != 0) {
    i = -1;
    for (int k = 0; k < 2; ++k)
      if (gl.scr_hensu[at(hensu::kViewChars + k)] == num) {
        i = k;
        break;
      }
    // Neither view follows num, so no record changes; the views are only told to jump for five
    // more steps.
    if (i < 0) {
      gl.fs().next_sroll_init += 5;
      return;
    }
    gctrl_scroll_base_pos_get(gl, x, y);
    gl.fs().v2_scr_x[at(i)] = gl.fs().scr_now_x;
    gl.fs().v2_scr_y[at(i)] = gl.fs().scr_now_y;
  } else {
    gctrl_scroll_base_pos_get(gl, x, y);
    gl.fs().v2_scr_x[0] = gl.fs().scr_now_x;
    gl.fs().v2_scr_y[0] = gl.fs().scr_now_y;
    gl.scr_hensu[hensu::kViewChars] = static_cast<int16_t>(num);
  }
  gctrl_v2_scr_stop_set(gl, i, gl.fs().scr_min_x, gl.fs().scr_min_y, gl.fs().scr_max_x, gl.fs().scr_max_y);
  // Five is added to the counter rather than set, so several changes in a row add up. It makes the
  // views jump to the new character instead of gliding across the map.
  gl.fs().next_sroll_init += 5;
}

void FieldView::gctrl_scroll_base_pos_get(GameLib& gl, int x, int y) {
  const int half = gl.fs().map_cel_size / 2;
  // d is the distance from the middle of the view. Within half a cell nothing moves, beyond that
  // only the excess is scrolled: with cell 60, width 960, position 0 and x = 600, d is 120 and the
  // view moves to 90.
  int d = x - (gl.fs().scr_now_x + gl.fs().scr_put_dot_size_x / 2);
  if (d > half) gl.fs().scr_now_x = std::min(gl.fs().scr_now_x + d - half, gl.fs().scr_max_x - gl.fs().scr_put_dot_size_x);
  else if (d < -half) gl.fs().scr_now_x = std::max(gl.fs().scr_now_x + d + half, gl.fs().scr_min_x);
  d = y - (gl.fs().scr_now_y + gl.fs().scr_put_dot_size_y / 2);
  if (d > half) gl.fs().scr_now_y = std::min(gl.fs().scr_now_y + d - half, gl.fs().scr_max_y - gl.fs().scr_put_dot_size_y);
  else if (d < -half) gl.fs().scr_now_y = std::max(gl.fs().scr_now_y + d + half, gl.fs().scr_min_y);
}

namespace {

// One axis of the drawn view's dead-zone move and of the mini-map window.
void dead_zone_axis(int p, int cel, int32_t& pos, int size, int lo, int hi, int32_t& mini, int32_t& mini_size) {
  const int half = cel / 2;
  const int d = p - pos - size / 2;
  // The inner std::max keeps the clamp's bounds in order when the area is smaller than the view;
  // the position then falls back to lo.
  if (d > half) pos = std::min(pos + d - half, hi - size);
  else if (d < -half) pos = std::clamp(pos + d + half, lo, std::max(lo, hi - size));
  const int s = mini_size;
  const int f = p - mini - s / 2;
  // The mini map window tolerates half a cell towards the high side but a full cell towards the
  // low side. With cell 60, size 300 and start 0, p = 240 gives f = 90 and a new start of 60.
  if (f > half || f < -cel) {
    if (f > half) mini = p - s / 2 - half;
    else mini = std::max(mini + f + cel, lo);
    // An area too small for the window shrinks the stored window size itself, not just the
    // position, so later calls start from the smaller size.
    if (hi - s < 0) {
      mini = lo;
      mini_size = hi;
    } else if (mini > hi - s) {
      mini = hi - s;
    }
  }
}

}  // namespace

// Moves the drawn position scr_x/y itself, while gctrl_scroll_base_pos_get moves the target
// scr_now_*. Each axis has its own dead zone, so a walk along one does not shift the other.
void FieldView::scroll_base_pos_get(GameLib& gl, int x, int y) {
  dead_zone_axis(x, gl.fs().map_cel_size, gl.fs().scr_x, gl.fs().scr_put_dot_size_x, gl.fs().scr_min_x, gl.fs().scr_max_x, gl.fs().mini_scr_x,
                 gl.fs().mini_scr_put_dot_size_x);
  dead_zone_axis(y, gl.fs().map_cel_size, gl.fs().scr_y, gl.fs().scr_put_dot_size_y, gl.fs().scr_min_y, gl.fs().scr_max_y, gl.fs().mini_scr_y,
                 gl.fs().mini_scr_put_dot_size_y);
}

void FieldView::scroll_map(GameLib& gl, int x, int y) {
  gl.fs().map_write_ofx = gl.fs().map_write_ofy = 0;
  if (gl.scr_flg[flg::kViewLock] != 0) {
    const bool free_limits = gl.scr_flg[kScrollLimitsOff] != 0;
    gl.fs().scr_x = gl.fs().view_x;
    gl.fs().scr_y = gl.fs().view_y;
    if (!free_limits) {
      // For an area smaller than the view the upper bound is raised to the lower one, which pins
      // the view to the start of the area.
      gl.fs().scr_x = std::clamp(gl.fs().scr_x, gl.fs().scr_min_x, std::max(gl.fs().scr_min_x, gl.fs().scr_max_x - gl.fs().scr_put_dot_size_x));
      gl.fs().scr_y = std::clamp(gl.fs().scr_y, gl.fs().scr_min_y, std::max(gl.fs().scr_min_y, gl.fs().scr_max_y - gl.fs().scr_put_dot_size_y));
    }
    // The mini map takes the camera's position without the limits applied above.
    gl.fs().mini_scr_x = gl.fs().view_x;
    gl.fs().mini_scr_y = gl.fs().view_y;
    gl.map_rewrite_flg = 1;
    return;
  }
  // Taken before the view moves, since the offset below depends on how far x was from the old
  // middle.
  const int cx = gl.fs().scr_x + gl.fs().scr_put_dot_size_x / 2;
  scroll_base_pos_get(gl, x, y);
  if (gl.fs().scr_loop_flg == 0) {
    // At a limit the view cannot follow, so the picture is shifted instead once x is more than 180
    // pixels off the middle. At the right limit d = 200 gives -20 and d = 300 is held at -60; the
    // left side mirrors this up to 60.
    const int d = x - cx;
    if (gl.fs().scr_x >= gl.fs().scr_max_x - gl.fs().scr_put_dot_size_x && d > 180 && gl.scr_hensu[hensu::kFieldMap] != 0)
      gl.fs().map_write_ofx = static_cast<int16_t>(std::max(180 - d, -60));
    else if (gl.fs().scr_x <= gl.fs().scr_min_x && d < -180)
      gl.fs().map_write_ofx = static_cast<int16_t>(std::min(-d - 180, 60));
  }
  gl.map_rewrite_flg = 1;
}

// ---- queries ------------------------------------------------------------------------------------

int FieldView::v2_chr_view_chk(const GameLib& gl, int chr) const {
  if (gl.scr_hensu[hensu::kViewChars] == chr) return 0;
  if (gl.scr_hensu[hensu::kViewCount] != 0 && gl.scr_hensu[hensu::kViewChars + 1] == chr) return 1;
  return -1;
}

// Returns 0 both for the first view and for a character no view follows, and does not look at the
// view count. Use v2_chr_view_chk where those cases must be told apart.
int FieldView::gctrl_v2_chr_view_idx_get(const GameLib& gl, int chr) const {
  return (gl.scr_hensu[hensu::kViewChars + 1] == chr && gl.scr_hensu[hensu::kViewChars] != chr) ? 1 : 0;
}

int FieldView::view_area_get(const GameLib& gl, int chr, int reach) const {
  if (!chr_ok(chr)) return -1;
  const size_t c = at(chr);
  const int x = gl.fs().gchr_x[c], y = gl.fs().gchr_y[c], w = gl.fs().gchr_atr_size_x[c], h = gl.fs().gchr_atr_size_y[c];
  const int n = gl.scr_hensu[hensu::kViewCount] != 0 ? 2 : 1;
  for (int i = 0; i < n; ++i) {
    const int vx = gl.fs().v2_scr_x[at(i)], vy = gl.fs().v2_scr_y[at(i)];
    // An overlap test of two rectangles, with reach widening the view only to the left and the
    // top. With vx = 600, reach 60 and a width of 60, a character at x = 490 counts and one at 480
    // does not. If both views match, the first one wins.
    if (vx - reach < x + w && x < vx + gl.fs().v2_scr_put_dot_size_x[at(i)] && vy - reach < y + h &&
        y < vy + gl.fs().v2_scr_put_dot_size_y[at(i)])
      return i;
  }
  return -1;
}

int FieldView::gctrl_v2_chr_view_idx_area_get(const GameLib& gl, int chr) const { return view_area_get(gl, chr, 60); }
int FieldView::v2_chr_view_idx_area_get(const GameLib& gl, int chr) const {
  return view_area_get(gl, chr, gl.fs().map_cel_size);
}

namespace {
// The lower bound is applied last and so wins when hi is below lo: 100 with bounds 0 and -360
// gives 0. std::clamp does not allow such bounds.
int clamp_hi_first(int v, int lo, int hi) {
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  return v;
}
}  // namespace

// Returns the view corner that centres something siz wide at x, without changing the view: x = 600
// and siz 60 in a view of 960 give 600 - 450 = 150.
int FieldView::scroll_base_x_get(const GameLib& gl, int x, int siz) const {
  const int r = x - (gl.fs().scr_put_dot_size_x - siz) / 2;
  if (gl.scr_flg[kScrollLimitsOff] != 0) return r;
  return clamp_hi_first(r, gl.fs().scr_min_x, gl.fs().scr_max_x - gl.fs().scr_put_dot_size_x);
}
int FieldView::scroll_base_y_get(const GameLib& gl, int y, int siz) const {
  const int r = y - (gl.fs().scr_put_dot_size_y - siz) / 2;
  if (gl.scr_flg[kScrollLimitsOff] != 0) return r;
  return clamp_hi_first(r, gl.fs().scr_min_y, gl.fs().scr_max_y - gl.fs().scr_put_dot_size_y);
}
// Keeps to the limits even when flag 63 lifts them for scroll_base_x_get.
int FieldView::gctrl_scroll_base_x_get(const GameLib& gl, int x, int siz) const {
  return clamp_hi_first(x - (gl.fs().scr_put_dot_size_x - siz) / 2, gl.fs().scr_min_x, gl.fs().scr_max_x - gl.fs().scr_put_dot_size_x);
}
int FieldView::gctrl_scroll_base_y_get(const GameLib& gl, int y, int siz) const {
  return clamp_hi_first(y - (gl.fs().scr_put_dot_size_y - siz) / 2, gl.fs().scr_min_y, gl.fs().scr_max_y - gl.fs().scr_put_dot_size_y);
}
// The upper limits are exclusive, so a point at scr_max_x already lies outside.
bool FieldView::scroll_area_chk(const GameLib& gl, int x, int y) const {
  return gl.fs().scr_min_x <= x && x < gl.fs().scr_max_x && gl.fs().scr_min_y <= y && y < gl.fs().scr_max_y;
}
