// Tap-to-move targets: in the touch control modes a tap on the map becomes a
// walk target and a target kind (-1 ground, n a character, 1000 + n a warp
// point, 9999 a cell that cannot be walked on), and the target becomes the
// direction keys of each frame. Mode 0 follows the route control's
// waypoints on the 30-pixel grid; mode 1 walks straight at the tapped cell.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "render/render.h"
#include "script/script_state.h"

namespace {

// kDirKeys is 0xC9, the mask both control modes use to notice a direction the player presses
// directly, which ends the tap walk.
constexpr int64_t kUp = 0x01, kDown = 0x08, kRight = 0x40, kLeft = 0x80;
constexpr int64_t kDirKeys = kUp | kDown | kRight | kLeft;
// In mode 0, -2 and -3 are instructions to ply_next_pos_set and are not stored as a kind: -2 moves
// just the walk position along the route, -3 drops the target.
constexpr int kKindGround = -1, kKindWaypoint = -2, kKindEnd = -3, kKindWarp = 1000, kKindNoWalk = 9999;
// Loaded after an accepted tap; while the wait is above zero, further taps start no route search.
constexpr int kSetWait = 8;
constexpr int kStuckMax = 4;

// Clamps a character number to 0..199, so a negative plyIdx reads character 0 instead of memory
// before the arrays.
size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, 199)); }
int16_t s16(int v) { return static_cast<int16_t>(v); }

}  // namespace


// ---- the target ---------------------------------------------------------------------

// Whether tap-to-move drives party character num cell by cell this step:
// touch control, no raw step (movflg 4), no message wait and a tap target.
bool Field::touch_mov_cel_chk(GameLib& gl, int num, int movflg) {
  if (movflg == 4 || gl.sys_save[sys::kControlMode] != 0 || num > 1 || gl.ss().scr_msg_wait != 0) return false;
  // Both axes must be set here, while the rest of the file treats a target as absent when both are
  // -1.
  return gl.fs().ply_next_pos_x != -1 && gl.fs().ply_next_pos_y != -1;
}

// Mode 1 reset. The snap point, the axis choice and the route stay as they are because the mode 1
// functions read none of them.
void Field::ply_next_pos_init2(GameLib& gl) {
  gl.fs().ply_next_pos_x = gl.fs().ply_next_pos_y = -1;
  gl.fs().ply_next_pos_disp_x = gl.fs().ply_next_pos_disp_y = -1;
  gl.fs().ply_next_talk_id = kKindGround;
  gl.fs().ply_next_pos_key = 0;
  gl.fs().ply_next_move_not_cnt = 0;
}

// Full reset for either mode. In mode 0 the route is reset together with the target, otherwise the
// next waypoint query could continue the old walk. The no-progress counter is left alone;
// ply_next_pos_set zeroes it when the next walk starts.
void Field::ply_next_pos_init(GameLib& gl) {
  if (gl.sys_save[sys::kControlMode] == 1) {
    ply_next_pos_init2(gl);
    return;
  }
  gl.fs().ply_next_pos_x = gl.fs().ply_next_pos_y = -1;
  gl.fs().ply_next_key_dir = -1;
  gl.fs().ply_next_pos_old_x = gl.fs().ply_next_pos_old_y = -1;
  gl.fs().ply_next_pos_start_x = gl.fs().ply_next_pos_start_y = -1;
  gl.fs().ply_next_pos_disp_x = gl.fs().ply_next_pos_disp_y = -1;
  gl.fs().ply_next_talk_id = kKindGround;
  gl.fs().ply_next_pos_key = 0;
  gl.fs().ply_next_hosei_x = gl.fs().ply_next_hosei_y = -1;
  route_ctrl_init(gl, 0);
}

void Field::ply_next_pos_set2(GameLib& gl, int x, int y, int kind) {
  gl.fs().ply_next_pos_x = s16(x);
  gl.fs().ply_next_pos_y = s16(y);
  gl.fs().ply_next_pos_disp_x = x;
  gl.fs().ply_next_pos_disp_y = y;
  gl.fs().ply_next_talk_id = kind;
}

// Shifts the walk position and the shown target together. It expects a target on both axes, since
// the -1 of an empty axis would be shifted like a coordinate.
void Field::ply_next_pos_add(GameLib& gl, int dx, int dy) {
  gl.fs().ply_next_pos_x = s16(gl.fs().ply_next_pos_x + dx);
  gl.fs().ply_next_pos_y = s16(gl.fs().ply_next_pos_y + dy);
  gl.fs().ply_next_pos_disp_x += dx;
  gl.fs().ply_next_pos_disp_y += dy;
}

// A real kind stores the walk position, the shown target and the kind; a waypoint replaces the
// walk position alone. The snap point and the first axis are worked out just at the change from no
// target to a target, so later waypoints of one walk don't disturb them.
void Field::ply_next_pos_set(GameLib& gl, int x, int y, int kind) {
  if (gl.sys_save[sys::kControlMode] == 1) {
    ply_next_pos_set2(gl, x, y, kind);
    return;
  }
  if (kind == kKindEnd) {
    gl.fs().ply_next_pos_x = gl.fs().ply_next_pos_y = -1;
    gl.fs().ply_next_pos_old_x = gl.fs().ply_next_pos_old_y = -1;
    gl.fs().ply_next_key_dir = -1;
    gl.fs().ply_next_hosei_x = gl.fs().ply_next_hosei_y = -1;
    gl.fs().ply_next_pos_start_x = gl.fs().ply_next_pos_start_y = -1;
    gl.fs().ply_next_pos_disp_x = gl.fs().ply_next_pos_disp_y = -1;
    // flick_as_tap copies the last touch point back into the current one, so leaving it set could
    // bring the finished target back on a later frame.
    g.device.last_touch_pos_x[0] = g.device.last_touch_pos_y[0] = -1;
    route_ctrl_init(gl, 0);
    return;
  }
  const size_t p = at(gl.fs().plyIdx);
  if (gl.fs().ply_next_pos_x == -1 && gl.fs().ply_next_pos_y == -1) {
    // Rounds to the nearest 30-pixel grid point: x 44 gives 59 / 30 * 30 = 30, x 45 gives 60.
    gl.fs().ply_next_hosei_x = s16((gl.fs().gchr_x[p] + 15) / 30 * 30);
    gl.fs().ply_next_hosei_y = s16((gl.fs().gchr_y[p] + 15) / 30 * 30);
    gl.fs().ply_next_pos_start_x = s16(x - gl.fs().ply_next_hosei_x);
    gl.fs().ply_next_pos_start_y = s16(y - gl.fs().ply_next_hosei_y);
    // The longer axis goes first and a tie goes to vertical: an offset of (60, -90) gives 1,
    // vertical.
    gl.fs().ply_next_key_dir = std::abs(gl.fs().ply_next_pos_start_y) >= std::abs(gl.fs().ply_next_pos_start_x) ? 1 : 0;
    gl.fs().ply_next_key_dir_cnt = 0;
  }
  if (x == gl.fs().ply_next_pos_x && y == gl.fs().ply_next_pos_y) {
    // Repeating the current position asks the route for its next waypoint and leaves kind and
    // shown target alone. With the shown target hidden, as after a blocked route, nothing changes.
    if (gl.fs().ply_next_pos_disp_x != -1) {
      const RouteAnswer w = next_map_posi_ctrl(gl, gl.fs().gchr_x[p], gl.fs().gchr_y[p]);
      if (!w.none()) {
        gl.fs().ply_next_pos_x = s16(w.pos.x);
        gl.fs().ply_next_pos_y = s16(w.pos.y);
      }
    }
    return;
  }
  gl.fs().ply_next_pos_x = s16(x);
  gl.fs().ply_next_pos_y = s16(y);
  // Stopping here keeps the shown target and the kind on the tapped cell while the walk position
  // moves from waypoint to waypoint.
  if (kind == kKindWaypoint) return;
  gl.fs().ply_next_pos_disp_x = x;
  gl.fs().ply_next_pos_disp_y = y;
  gl.fs().ply_next_talk_id = kind;
}

// ---- target to keys ---------------------------------------------------------------------

int64_t Field::ply_next_pos_key_get(GameLib& gl) {
  // Returns a single direction key or 0, so mode 0 walks one axis at a time. Besides reading the
  // target it updates the old position and the stuck counter, so one call per frame is expected.
  const size_t p = at(gl.fs().plyIdx);
  // s is one step, and a distance shorter than that counts as reached. The minimum of 1 matters:
  // with speed 0, dx <= -s would hold at dx 0 and press left on the spot.
  const int px = gl.fs().gchr_x[p], py = gl.fs().gchr_y[p], s = std::max<int>(1, gl.fs().gchr_spd[p]);
  // Onto the grid point first.
  if (gl.fs().ply_next_hosei_x != -1 || gl.fs().ply_next_hosei_y != -1) {
    const int dx = gl.fs().ply_next_hosei_x - px, dy = gl.fs().ply_next_hosei_y - py;
    if (dx <= -s) return kLeft;
    if (dx >= s) return kRight;
    if (dy <= -s) return kUp;
    if (dy >= s) return kDown;
    // The snap point goes away on an exact hit of both axes, and the same call then steers for the
    // target. Until then an offset of a step or more has priority over the target, x before y.
    if (dx == 0 && dy == 0) gl.fs().ply_next_hosei_x = gl.fs().ply_next_hosei_y = -1;
  }
  if (gl.fs().ply_next_pos_x == -1 && gl.fs().ply_next_pos_y == -1) return 0;
  // No progress since the last computation: try the other axis, give up
  // after five times.
  const bool at_target = px == gl.fs().ply_next_pos_x && py == gl.fs().ply_next_pos_y;
  // The old position is the one seen by the previous call, so equality means the last key moved
  // nothing. Standing on the target is excluded because waiting there is no obstruction.
  if (!at_target && px == gl.fs().ply_next_pos_old_x && py == gl.fs().ply_next_pos_old_y) {
    gl.fs().ply_next_key_dir = gl.fs().ply_next_key_dir == 1 ? 0 : 1;
    // The fifth call in a row without movement makes the counter 5, which exceeds 4 and drops
    // target and route.
    if (++gl.fs().ply_next_key_dir_cnt > kStuckMax) {
      ply_next_pos_init(gl);
      return 0;
    }
  } else if (px != gl.fs().ply_next_pos_old_x || py != gl.fs().ply_next_pos_old_y) {
    gl.fs().ply_next_key_dir_cnt = 0;
  }
  gl.fs().ply_next_pos_old_x = s16(px);
  gl.fs().ply_next_pos_old_y = s16(py);
  int64_t h = 0, v = 0;
  // The axes are judged separately. With target x 120 and speed 6, a player at 100 gets right,
  // while one at 117 is 3 pixels off and gets nothing.
  if (gl.fs().ply_next_pos_x != -1 && std::abs(gl.fs().ply_next_pos_x - px) >= s) h = gl.fs().ply_next_pos_x < px ? kLeft : kRight;
  if (gl.fs().ply_next_pos_y != -1 && std::abs(gl.fs().ply_next_pos_y - py) >= s) v = gl.fs().ply_next_pos_y < py ? kUp : kDown;
  const bool on_grid = px % 30 == 0 && py % 30 == 0;
  // The map is tested at grid points alone; between them the step under way is finished. An answer
  // of 0 removes that direction. If neither remains, because both are barred or the target is
  // reached, the walk ends at once.
  if (on_grid) {
    if (h != 0 && easy_map_chk(gl, px, py, h == kLeft ? -1 : 1, 0) == 0) h = 0;
    if (v != 0 && easy_map_chk(gl, px, py, 0, v == kUp ? -1 : 1) == 0) v = 0;
    if (h == 0 && v == 0) {
      ply_next_pos_init(gl);
      return 0;
    }
  }
  // The preferred axis wins and the other is the fallback. A key_dir of -1 counts as horizontal.
  if (gl.fs().ply_next_key_dir == 1) return v != 0 ? v : h;
  return h != 0 ? h : v;
}

// Mode 1 counterpart that changes no state and combines both axes, so diagonals are possible: a
// target up and to the right gives 0x01 | 0x40 = 0x41. An axis at -1 adds no key.
int64_t Field::ply_next_pos_key_get2(GameLib& gl) const {
  const size_t p = at(gl.fs().plyIdx);
  const int s = std::max<int>(1, gl.fs().gchr_spd[p]);
  int64_t k = 0;
  if (gl.fs().ply_next_pos_x != -1) {
    const int d = gl.fs().ply_next_pos_x - gl.fs().gchr_x[p];
    if (d <= -s) k |= kLeft;
    else if (d >= s) k |= kRight;
  }
  if (gl.fs().ply_next_pos_y != -1) {
    const int d = gl.fs().ply_next_pos_y - gl.fs().gchr_y[p];
    if (d <= -s) k |= kUp;
    else if (d >= s) k |= kDown;
  }
  return k;
}

// ---- taps ------------------------------------------------------------------------------------

namespace {

// A finished flick counts as a tap at its last point.
void flick_as_tap(Device& d) {
  // A touch still in progress takes precedence. This has to run before tap_down, which looks at
  // the current touch point alone.
  if (d.flick_end_flg != 0 && d.touch_pos_x[0] == -1 && d.last_touch_pos_x[0] != -1) {
    d.touch_pos_x[0] = d.last_touch_pos_x[0];
    d.touch_pos_y[0] = d.last_touch_pos_y[0];
  }
}

bool tap_down(const Device& d) { return d.touch_pos_x[0] != -1 && d.flick_start_x[0] == -1; }

// The last point is cleared too, or flick_as_tap could restore the discarded tap.
void forget_tap(Device& d) {
  d.touch_pos_x[0] = d.touch_pos_y[0] = -1;
  d.last_touch_pos_x[0] = d.last_touch_pos_y[0] = -1;
}

}  // namespace

// Runs one frame in a fixed order: take a tap and search its route, advance to the next waypoint,
// then turn the position into a key. In mode 0 the result replaces the whole of key, and speed is
// not used because ply_next_pos_key_get takes the character's own.
void Field::touch_pos_chg_key(GameLib& gl, int64_t& key, int speed) {
  if (gl.sys_save[sys::kControlMode] == 1) {
    touch_pos_chg_key2(gl, key, speed);
    return;
  }
  Device& dev = g.device;
  const size_t p = at(gl.fs().plyIdx);
  const int px = gl.fs().gchr_x[p], py = gl.fs().gchr_y[p];
  if (px % 30 == 0 && py % 30 == 0) next_map_posi_set_old(gl, px / 30, py / 30);
  gl.fs().ply_next_pos_key = 0;
  flick_as_tap(dev);

  const float z = g.render.layer_zoom[1];
  // A tap made while the layer is zoomed waits in zoom_tx and zoom_ty until the zoom is back at 1.
  // Both -1 and 0 mean that nothing waits.
  const bool pending = gl.zoom_tx != -1 && gl.zoom_tx != 0;
  bool tapped = false;
  int tx = 0, ty = 0;
  if (z == 1.0f && pending) {
    tx = gl.zoom_tx;
    ty = gl.zoom_ty;
    gl.zoom_tx = gl.zoom_ty = -1;
    // Without clearing this wait, a held-back tap could be dropped by the test further down, as
    // its stored copy is already gone.
    gl.fs().ply_next_pos_set_wait = 0;
    route_key_wait = 0;
    tapped = true;
  } else if (tap_down(dev)) {
    gl.zoom_tx = gl.zoom_ty = -1;
    const float zz = z == 0.0f ? 1.0f : z;
    // Undoes the zoom around the screen centre (480, 320), then rounds down to the 60-pixel cell.
    // Touch x 610 at zoom 0.5 with scr_x 300 gives 130 / 0.5 + 480 + 300 = 1040, so tx is 1020.
    tx = (gl.fs().scr_x + static_cast<int>((dev.touch_pos_x[0] - 480) / zz + 480)) / 60 * 60;
    ty = (gl.fs().scr_y + static_cast<int>((dev.touch_pos_y[0] - 320) / zz + 320)) / 60 * 60;
    if (z != 1.0f) {
      gl.zoom_tx = tx;
      gl.zoom_ty = ty;
    } else {
      tapped = true;
    }
  }
  if (tapped) {
    const int mx = tx / 60, my = ty / 60;
    const bool walkable = map_hit_get(gl, gl.fs().plyIdx, mx, my, 0) < gl.fs().atrWlk[1];
    int kind;
    if (gl.scr_flg[flg::kVehicle] != 0) {
      kind = walkable ? kKindGround : kKindNoWalk;
    } else {
      // The first test that answers 0 or more decides: box, character, then warp point on a
      // walkable cell. Warp 3 becomes kind 1003.
      kind = chr_box_hit_chk(gl, gl.fs().plyIdx, tx, ty);
      if (kind < 0) kind = chr_hit_chk_sub(gl, gl.fs().plyIdx, tx, ty, 0, 0, -1);
      if (kind < 0) {
        const int w = walkable ? gctrl_worp_idx_search(gl, gl.fs().plyIdx, tx, ty) : -1;
        kind = w >= 0 ? kKindWarp + w : kKindGround;
      }
      if (kind == 1 && gl.scr_hensu[hensu::kFieldMap] < 1) kind = kKindGround;
    }
    next_map_old_set(gl, px, py);
    if (gl.fs().ply_next_pos_set_wait <= 0) {
      const RouteAnswer a = next_map_posi_get(gl, px, py, tx, ty, kind);
      if (a.none() || gl.fs().ply_next_pos_wait != 0) {
        forget_tap(dev);
        if (gl.fs().ply_next_pos_wait != 0) route_ctrl_init(gl, 0);
      } else {
        ply_next_pos_set(gl, a.pos.x, a.pos.y, kind);
        // A blocked route is still walked to the position it returned, but without a shown target.
        if (a.status == RouteAnswer::Status::kBlocked) gl.fs().ply_next_pos_disp_x = gl.fs().ply_next_pos_disp_y = -1;
        // Replaces the position just set with the first waypoint, so the key of this same frame
        // already follows the route.
        const RouteAnswer w = next_map_posi_ctrl(gl, px, py);
        if (!w.none()) ply_next_pos_set(gl, w.pos.x, w.pos.y, kKindWaypoint);
        gl.fs().ply_next_pos_set_wait = kSetWait;
        gl.fs().ply_next_pos_wait = 0;
      }
    }
  }

  // Waypoints.
  const bool no_target = gl.fs().ply_next_pos_x == -1 && gl.fs().ply_next_pos_y == -1;
  if ((no_target && px % 30 == 0 && py % 30 == 0) || (px == gl.fs().ply_next_pos_x && py == gl.fs().ply_next_pos_y)) {
    const RouteAnswer w = next_map_posi_ctrl(gl, px, py);
    // No answer ends the walk. A waypoint in the player's own 30-pixel square is ignored, since
    // setting it would give no direction to walk.
    if (w.none()) ply_next_pos_set(gl, -1, -1, kKindEnd);
    else if (w.pos.x / 30 * 30 != px / 30 * 30 || w.pos.y / 30 * 30 != py / 30 * 30)
      ply_next_pos_set(gl, w.pos.x, w.pos.y, kKindWaypoint);
  }
  // Keys: a pressed direction (or a hold) ends the walk.
  if ((key & kDirKeys) != 0 || gl.fs().ply_next_pos_wait != 0) {
    // The pressed key itself stays untouched and moves the player as usual; just the tap target
    // and its route are discarded.
    if (gl.fs().ply_next_pos_x != -1 || gl.fs().ply_next_pos_y != -1) {
      ply_next_pos_init(gl);
      route_ctrl_init(gl, 1);
    }
  } else {
    key = ply_next_pos_key_get(gl);
  }
  // Any branch above may have dropped the target, so marker and kind are brought into line here,
  // in one place.
  if (gl.fs().ply_next_pos_x == -1 && gl.fs().ply_next_pos_y == -1) {
    gl.fs().ply_next_pos_disp_x = gl.fs().ply_next_pos_disp_y = -1;
    gl.fs().ply_next_talk_id = kKindGround;
  } else {
    gl.fs().ply_next_pos_key = static_cast<int32_t>(key);
  }
}

// Mode 1 searches no route: the tapped cell is the target itself. Keys are added to key instead of
// replacing it, so other bits in it survive.
void Field::touch_pos_chg_key2(GameLib& gl, int64_t& key, int speed) {
  Device& dev = g.device;
  const size_t p = at(gl.fs().plyIdx);
  gl.fs().ply_next_pos_key = 0;
  flick_as_tap(dev);
  if (tap_down(dev)) {
    const int cx = (dev.touch_pos_x[0] + gl.fs().scr_x) / 60, cy = (dev.touch_pos_y[0] + gl.fs().scr_y) / 60;
    const bool walkable = map_hit_get(gl, gl.fs().plyIdx, cx, cy, 0) < gl.fs().atrWlk[1];
    const int riding_kind = walkable ? kKindGround : kKindNoWalk;
    int kind;
    if (gl.scr_flg[flg::kVehicle] != 0) {
      kind = riding_kind;
    } else {
      kind = chr_hit_chk_sub(gl, gl.fs().plyIdx, cx * 60, cy * 60, 0, 0, -1);
      // Character 1 is no target while the field map variable is below 1; the cell then counts as
      // plain ground or as not walkable, without a warp search.
      if (kind == 1 && gl.scr_hensu[hensu::kFieldMap] < 1) {
        kind = riding_kind;
      } else if (kind < 0) {
        const int w = walkable ? gctrl_worp_idx_search(gl, gl.fs().plyIdx, cx * 60, cy * 60) : -1;
        kind = w >= 0 ? kKindWarp + w : (walkable ? kKindGround : kKindNoWalk);
      }
    }
    if (gl.fs().ply_next_pos_wait != 0) forget_tap(dev);
    else ply_next_pos_set(gl, cx * 60, cy * 60, kind);
  }
  if ((key & kDirKeys) != 0) {
    if (gl.fs().ply_next_pos_x != -1 || gl.fs().ply_next_pos_y != -1) ply_next_pos_init2(gl);
    return;
  }
  const int s = std::max(1, speed);
  int64_t k = 0;
  // Each axis finishes by itself: target 420, player 417 and speed 6 leave 3 pixels, so x becomes
  // -1 while y may go on. The walk is over when both are -1.
  if (gl.fs().ply_next_pos_x != -1) {
    const int d = gl.fs().ply_next_pos_x - gl.fs().gchr_x[p];
    if (d <= -s) k |= kLeft;
    else if (d >= s) k |= kRight;
    else gl.fs().ply_next_pos_x = -1;
  }
  if (gl.fs().ply_next_pos_y != -1) {
    const int d = gl.fs().ply_next_pos_y - gl.fs().gchr_y[p];
    if (d <= -s) k |= kUp;
    else if (d >= s) k |= kDown;
    else gl.fs().ply_next_pos_y = -1;
  }
  if (gl.fs().ply_next_pos_x != -1 || gl.fs().ply_next_pos_y != -1) {
    gl.fs().ply_next_pos_key = static_cast<int32_t>(k);
    key |= k;
  } else {
    gl.fs().ply_next_pos_disp_x = gl.fs().ply_next_pos_disp_y = -1;
    gl.fs().ply_next_talk_id = kKindGround;
  }
}

// ---- looping maps ------------------------------------------------------------------------------

void Field::route_search_loop(GameLib& gl, int bits, int m) {
  // Moves the target data along when a looping map wraps, by the map size less both margins:
  // scr_max_x 3000 and m 60 give 2880, added for bit 1 and subtracted for bit 4. Bits 2 and 8 do
  // the same for y.
  if (gl.sys_save[sys::kControlMode] == 1) return;
  if (gl.fs().ply_next_pos_x == -1 && gl.fs().ply_next_pos_y == -1) return;
  int dx = 0, dy = 0;
  if (bits & 1) dx = gl.fs().scr_max_x - 2 * m;
  else if (bits & 4) dx = -gl.fs().scr_max_x + 2 * m;
  if (bits & 2) dy = gl.fs().scr_max_y - 2 * m;
  else if (bits & 8) dy = -gl.fs().scr_max_y + 2 * m;
  gl.fs().ply_next_pos_x = s16(gl.fs().ply_next_pos_x + dx);
  gl.fs().ply_next_pos_y = s16(gl.fs().ply_next_pos_y + dy);
  gl.fs().ply_next_pos_start_x = s16(gl.fs().ply_next_pos_start_x + dx);
  gl.fs().ply_next_pos_start_y = s16(gl.fs().ply_next_pos_start_y + dy);
  if (gl.fs().ply_next_pos_disp_x != -1) gl.fs().ply_next_pos_disp_x += dx;
  if (gl.fs().ply_next_pos_disp_y != -1) gl.fs().ply_next_pos_disp_y += dy;
  // The old position is shifted as well so that the no-progress test keeps comparing like with
  // like; an empty axis stays -1.
  if (gl.fs().ply_next_pos_old_x != -1) gl.fs().ply_next_pos_old_x = s16(gl.fs().ply_next_pos_old_x + dx);
  if (gl.fs().ply_next_pos_old_y != -1) gl.fs().ply_next_pos_old_y = s16(gl.fs().ply_next_pos_old_y + dy);
  if (gl.fs().ply_next_hosei_x != -1) gl.fs().ply_next_hosei_x = s16(gl.fs().ply_next_hosei_x + dx);
  if (gl.fs().ply_next_hosei_y != -1) gl.fs().ply_next_hosei_y = s16(gl.fs().ply_next_hosei_y + dy);
  const size_t p = at(gl.fs().plyIdx);
  const int px = gl.fs().gchr_x[p], py = gl.fs().gchr_y[p];
  // The search aims at the shown target, not at the current waypoint, which is just one stage of
  // the route.
  const RouteAnswer a = next_map_posi_get(gl, px, py, gl.fs().ply_next_pos_disp_x, gl.fs().ply_next_pos_disp_y, gl.fs().ply_next_talk_id);
  if (a.status == RouteAnswer::Status::kBlocked) {
    // Emptying the position first makes ply_next_pos_set treat this as a new start, with a fresh
    // snap point and axis choice.
    gl.fs().ply_next_pos_x = gl.fs().ply_next_pos_y = -1;
    ply_next_pos_set(gl, a.pos.x, a.pos.y, kKindWaypoint);
    gl.fs().ply_next_pos_disp_x = gl.fs().ply_next_pos_disp_y = -1;
    return;
  }
  const RouteAnswer w = next_map_posi_ctrl(gl, px, py);
  gl.fs().ply_next_pos_x = s16(w.none() ? -1 : w.pos.x);
  gl.fs().ply_next_pos_y = s16(w.none() ? -1 : w.pos.y);
}
