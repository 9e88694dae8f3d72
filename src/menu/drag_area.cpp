// Gestures inside the drag areas: taps on key cells, drags past a threshold
// and flicks classified by direction and length.
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu_input.h"

namespace {

using K = KeyWord;

// All four borders are excluded: x 10 with w 5 accepts 11 to 14. A touch exactly on the line
// between two adjoining cells hits neither.
bool inside(int32_t px, int32_t py, int32_t x, int32_t y, int32_t w, int32_t h) {
  return px > x && px < x + w && py > y && py < y + h;
}

// The result, 0 to 3, is added to the first code of a flick direction, so one direction spans four
// codes. A length of 30 gives 0, 31 gives 1, 71 gives 2 and 101 gives 3.
int flick_strength(int len) {
  if (len >= 101) return 3;
  if (len >= 71) return 2;
  if (len > 30) return 1;
  return 0;
}

}  // namespace

void MenuInput::drag_area_set(int id, int x, int y, int wh, int ht, int ofx, int ofy, int max, int xlen, int width,
                              int height, int addx, int addy) {
  g.device.drag_area_set_sub(id, x, y, wh, ht, x, y, wh, ht, ofx, ofy, max, xlen, width, height, addx, addy);
}

// Runs one step of the gesture per call. While a finger is down, its slot, start point and time
// are kept in the device's per-area arrays; the first call without a usable touch classifies the
// gesture from them and then clears them.
int MenuInput::drag_ctrl(GameLib& gl, int id, int& move_add_pos_x, int& move_add_pos_y, int& key_on_area,
                         int& move_ofs_x, int& move_ofs_y, int flick_on, int flick_time, int dist) {
  move_add_pos_x = move_add_pos_y = 0;
  key_on_area = move_ofs_x = move_ofs_y = -1;
  if (!area_ok(id)) return kGestNone;
  Device& d = g.device;
  const auto a = static_cast<size_t>(id);
  if (d.drag_set_flg[a] == 0) return kGestNone;
  if (d.drag_wait[a] > 0) {
    --d.drag_wait[a];
    return kGestNone;
  }
  d.drag_reset_flg[a] = 0;

  // A held direction key cancels the gesture. Start and slot are cleared, so a finger still down
  // is anchored afresh at its current position afterwards.
  if ((gl.joy & (K::_KEY_DIR_UP | K::_KEY_DIR_DOWN | K::_KEY_DIR_RIGHT | K::_KEY_DIR_LEFT)) != 0) {
    d.drag_start_x[a] = d.drag_start_y[a] = -1;
    d.drag_idx[a] = -1;
    d.drag_mode[a] = 0;
    d.drag_time[a] = 0;
    return kGestKey;
  }

  const int32_t ax = d.drag_area_x[a], ay = d.drag_area_y[a];
  const bool tracking = d.drag_idx[a] >= 0;
  int found = -1;
  for (int i = 0; i < 3 && found < 0; ++i) {
    const auto t = static_cast<size_t>(i);
    if (d.touch_pos_x[t] == -1 || d.last_touch_pos_x[t] != -1) continue;
    if (d.drag_idx[a] != -1 && d.drag_idx[a] != i) continue;
    // The press is tested where it began, so a finger that has since left the area is still
    // followed. The second rectangle lets a touch that is already tracked continue.
    const bool down_in = d.first_touch_pos_x[t] != -1 &&
                         inside(d.first_touch_pos_x[t], d.first_touch_pos_y[t], ax, ay, d.drag_area_wh[a], d.drag_area_ht[a]);
    const bool held_in = tracking && inside(d.touch_pos_x[t], d.touch_pos_y[t], d.drag_area_x2[a], d.drag_area_y2[a],
                                            d.drag_area_wh2[a], d.drag_area_ht2[a]);
    if (down_in || held_in) found = i;
  }

  if (found >= 0) {
    const auto t = static_cast<size_t>(found);
    const int32_t px = d.touch_pos_x[t], py = d.touch_pos_y[t];
    d.drag_idx[a] = found;
    if (d.drag_time[a] <= 99) ++d.drag_time[a];
    d.drag_end_x[a] = px;
    d.drag_end_y[a] = py;
    move_ofs_x = px - ax;
    move_ofs_y = py - ay;
    if (d.drag_start_x[a] == -1) {
      d.drag_start_x[a] = px;
      d.drag_start_y[a] = py;
      return d.drag_mode[a];
    }
    move_add_pos_x = px - d.drag_start_x[a];
    move_add_pos_y = py - d.drag_start_y[a];
    if (d.drag_mode[a] == 1) return kGestDrag;
    // With dist 10, a move of 6 and 8 measures 10 and starts the drag; a shorter one is reported
    // as no movement.
    const int64_t dx = d.drag_start_x[a] - px, dy = d.drag_start_y[a] - py;
    if (Core::get_sqrt(dx * dx + dy * dy) < dist) {
      move_add_pos_x = move_add_pos_y = 0;
      return kGestNone;
    }
    d.drag_mode[a] = 1;
    return kGestDrag;
  }

  const int m = d.drag_mode[a];
  const bool anchored = d.drag_start_x[a] != -1;
  int result = kGestNone;
  if (m == 0 && anchored) {
    move_ofs_x = d.drag_end_x[a] - ax;
    move_ofs_y = d.drag_end_y[a] - ay;
    // The column count is a divisor below, so it is at least 1. With 3 columns, cell 4 lies in
    // column 1 of row 1.
    const int xlen = d.drag_key_area_xlen[a] > 0 ? d.drag_key_area_xlen[a] : 1;
    for (int j = 0; j < d.drag_key_area_max[a]; ++j) {
      const int cx = ax + d.drag_key_area_ofx[a] + (j % xlen) * d.drag_key_area_addx[a];
      const int cy = ay + d.drag_key_area_ofy[a] + (j / xlen) * d.drag_key_area_addy[a];
      if (inside(d.drag_end_x[a], d.drag_end_y[a], cx, cy, d.drag_key_area_width[a], d.drag_key_area_height[a])) {
        key_on_area = j;
        result = kGestTap;
        break;
      }
    }
  } else if (flick_on != 0 && d.drag_time[a] < flick_time) {
    if (m == 1 && anchored) {
      const int ti = d.drag_idx[a];
      const auto t = static_cast<size_t>(ti >= 0 ? ti : 0);
      if (ti >= 0 && d.last_touch_pos_x[t] != -1) {
        const int dx = d.drag_start_x[a] - d.last_touch_pos_x[t];
        const int dy = d.drag_start_y[a] - d.last_touch_pos_y[t];
        // Takes off the offset that drag_ctrl_start_pos_set put into the start point. A distance
        // of 60 with 15 recorded leaves 45, which is strength 1.
        const int fx = std::abs(dx) - d.drag_sub_dist_x[a];
        const int fy = std::abs(dy) - d.drag_sub_dist_y[a];
        if (fx > 20 || fy > 20) {
          if (fx < fy)
            result = (dy >= 0 ? kFlickUp : kFlickDown) + flick_strength(fy);
          else
            result = (dx >= 0 ? kFlickLeft : kFlickRight) + flick_strength(fx);
        }
      }
    }
    if (anchored) {
      move_add_pos_x = d.drag_end_x[a] - d.drag_start_x[a];
      move_add_pos_y = d.drag_end_y[a] - d.drag_start_y[a];
    }
  } else if (m == 1 && anchored) {
    // A slow release reports its distance together with kGestNone; drag_button_ctrl takes that
    // pair as the signal to settle the list.
    move_add_pos_x = d.drag_end_x[a] - d.drag_start_x[a];
    move_add_pos_y = d.drag_end_y[a] - d.drag_start_y[a];
    move_ofs_x = d.drag_end_x[a] - ax;
    move_ofs_y = d.drag_end_y[a] - ay;
  }
  d.drag_idx[a] = -1;
  d.drag_time[a] = 0;
  d.drag_start_x[a] = d.drag_start_y[a] = -1;
  d.drag_sub_dist_x[a] = d.drag_sub_dist_y[a] = 0;
  d.drag_mode[a] = 0;
  return result;
}

// Moves the start point so that the next move reads as minus the offset: with ofy 12 and the
// finger still, drag_ctrl measures -12. list_catch uses this to go on from the list's present
// shift.
void MenuInput::drag_ctrl_start_pos_set(int id, int ofx, int ofy) {
  if (!area_ok(id)) return;
  Device& d = g.device;
  const auto a = static_cast<size_t>(id);
  const int ti = d.drag_idx[a];
  if (d.drag_start_x[a] == -1 || ti < 0 || ti > 2) return;
  const auto t = static_cast<size_t>(ti);
  if (d.touch_pos_x[t] == -1 || d.last_touch_pos_x[t] != -1) return;
  if (!inside(d.touch_pos_x[t], d.touch_pos_y[t], d.drag_area_x[a], d.drag_area_y[a], d.drag_area_wh[a],
              d.drag_area_ht[a]))
    return;
  d.drag_start_x[a] = d.touch_pos_x[t] + ofx;
  d.drag_start_y[a] = d.touch_pos_y[t] + ofy;
  d.drag_sub_dist_x[a] = d.drag_sub_dist_y[a] = 0;
  // From 5 pixels on, the area switches straight to drag mode, so the list doesn't wait for the
  // threshold again.
  if ((ofx != 0 || ofy != 0) && Core::get_sqrt(int64_t{ofx} * ofx + int64_t{ofy} * ofy) >= 5) {
    d.drag_mode[a] = 1;
    d.drag_sub_dist_x[a] = std::abs(ofx);
    d.drag_sub_dist_y[a] = std::abs(ofy);
  }
}
