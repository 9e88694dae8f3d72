// Drag lists: a list that follows the finger, keeps moving with integer
// inertia after a flick (x 85/100 per frame), snaps to whole entries at rest
// and clamps at both ends. One list per drag area.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu_input.h"
#include "menu/menu_input_motion.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;
// Speeds are fixed-point numbers with this value as one pixel; dividing by it gives whole pixels.
constexpr int32_t kPixel = 65535;         // one pixel per frame
constexpr int32_t kFlightMin = 5 * kPixel;  // a flight stops under 5 pixels per frame
constexpr int32_t kFlickSpeed = 655350;   // 10 pixels per frame
constexpr int kReleaseStep = 10;

// Flicks across the list's axis fail this test, so they start no flight.
bool is_axis_flick(bool vert, int stat) {
  return vert ? (stat >= 6 && stat <= 9) || (stat >= 14 && stat <= 17) : (stat >= 2 && stat <= 5) || (stat >= 10 && stat <= 13);
}

// The sign is the direction of travel and the size grows with the flick strength. Vertical codes 6
// to 9 give -20 to -50 pixels per frame and 14 to 17 give 20 to 50; horizontal codes 2 to 5 give
// 20 to 50 and 10 to 13 give -20 to -50.
int32_t flick_speed(bool vert, int stat) {
  if (vert) return stat <= 9 ? (4 - stat) * kFlickSpeed : (stat - 12) * kFlickSpeed;
  return stat >= 10 ? (8 - stat) * kFlickSpeed : stat * kFlickSpeed;
}

}  // namespace

void MenuInput::drag_button_init(int id, int mode, int width, int height, int list_all_num, int dsp_max, int retu,
                                 int idx) {
  if (id < 0 || id >= kDragMax) return;
  const auto a = static_cast<size_t>(id);
  // The cell sizes and the column count are raised to at least 1 because the motion code divides
  // by them.
  drag_btn_mode[a] = mode;
  drag_btn_width[a] = std::max(width, 1);
  drag_btn_height[a] = std::max(height, 1);
  drag_btn_list_all_num[a] = list_all_num;
  drag_btn_retu[a] = std::max(retu, 1);
  drag_btn_gyo[a] = std::max(dsp_max, 1);
  drag_btn_idx[a] = idx;
  drag_btn_stat[a] = drag_btn_add_idx[a] = 0;
  drag_btn_spdx[a] = drag_btn_spdy[a] = drag_btn_addx[a] = drag_btn_addy[a] = 0;
  drag_btn_hoseix[a] = drag_btn_hoseiy[a] = drag_btn_hosei_addx[a] = drag_btn_hosei_addy[a] = 0;
  drag_btn_add_posx[a] = drag_btn_add_posy[a] = 0;
}

// Splits the pixel offset o into whole entries (add) and a shift of zero or less (pos), leaving
// start alone unless an end is hit. With cell 50 and step 1, -130 gives add 2 and pos -30; 130
// gives add -3 and pos -20, since the list is drawn from one entry earlier and pushed back.
void MenuInput::list_position(Motion& m, int o) {
  if (o < 0) {
    m.pos = o % m.cell;
    m.add = (-o / m.cell) * m.step;
    if (m.start + m.add >= m.L) {
      m.pos = 0;
      m.add = 0;
      m.start = m.L;
      *m.speed = *m.travel = 0;
      // The finger is anchored again at the end of the list. Otherwise it would have to travel
      // back over the whole overshoot before the list followed it.
      if (m.stat == kGestDrag) drag_ctrl_start_pos_set(m.id, 0, 0);
      return;
    }
  } else if (o > 0) {
    m.pos = o % m.cell - m.cell;
    m.add = -(o / m.cell + 1) * m.step;
    if (m.start + m.add < 0) {
      m.pos = 0;
      m.add = 0;
      m.start = 0;
      *m.speed = *m.travel = 0;
      if (m.stat == kGestDrag) drag_ctrl_start_pos_set(m.id, 0, 0);
      return;
    }
  } else {
    m.pos = 0;
    m.add = 0;
  }
  // The returns above skip this, so a flick against an end starts no flight.
  if (is_axis_flick(m.vert, m.stat)) {
    *m.travel = o;
    *m.speed = flick_speed(m.vert, m.stat);
  }
}

// Commits a finished drag and leaves the remainder as a snap that shrinks by 10 pixels per frame.
// A partly passed entry is completed in the direction of the drag: with cell 50, -130 moves start
// on by 3 steps with a snap of 20, and 130 moves it back by 3 with a snap of -20.
void MenuInput::list_release(Motion& m, int d) {
  const int c = m.cell;
  if (d < 0) {
    if (m.start >= m.S) return;
    const int t = m.start + (-d / c) * m.step;
    if (t > m.S) {
      m.start = m.S;
      return;
    }
    if (d % c == 0) {
      m.start = t;
      return;
    }
    m.start = t + m.step;
    *m.snap = d % c + c;
    *m.snap_step = -kReleaseStep;
  } else if (d > 0) {
    if (m.start < 1) return;
    const int t = m.start - (d / c + 1) * m.step;
    if (t < 0) {
      m.start = 0;
      return;
    }
    if (d % c == 0) {
      m.start -= (d / c) * m.step;
      return;
    }
    m.start = t;
    *m.snap = d % c - c;
    *m.snap_step = kReleaseStep;
  } else {
    return;
  }
  // The picture doesn't jump: a snap of 20 with cell 50 becomes add -1 step and pos -30, which is
  // where the drag of -130 had left the list.
  list_position(m, *m.snap);
}

// Ends a flight of b pixels. A vertical list goes on to the next entry in the direction of travel,
// while a horizontal one settles on the nearer entry.
void MenuInput::list_stop(Motion& m, int b, int speed) {
  const int c = m.cell;
  const int q = b / c;
  if (b == 0) return;
  if (m.vert) {
    // The snap keeps the flight's last speed in whole pixels. drag_button_ctrl calls this below 5
    // pixels per frame, so the step is 1 to 4; the minimum of 1 keeps the snap moving.
    int s = std::abs(speed / kPixel);
    if (s < 1) s = 1;
    if (b < 0) {
      if (m.start >= m.S) return;
      const int t = m.start + (-b / c) * m.step;
      if (t > m.S) {
        m.start = m.S;
        list_position(m, 0);
        return;
      }
      if (b % c == 0) {
        m.start = t;
        return;
      }
      m.start = t + m.step;
      *m.snap = b % c + c;
      *m.snap_step = -s;
    } else {
      if (m.start < 1) return;
      const int t = m.start - (q + 1) * m.step;
      if (t < 0) {
        m.start = 0;
        list_position(m, 0);
        return;
      }
      if (b % c == 0) {
        m.start -= q * m.step;
        return;
      }
      m.start = t;
      *m.snap = b % c - c;
      *m.snap_step = s;
    }
  } else {
    const int half = c / 2;
    if (b > 0) {
      if (m.start < 1) return;
      const int t = m.start - q - 1;
      if (t < 0) {
        m.start = 0;
        return;
      }
      if (b % c == 0) {
        m.start -= q;
        return;
      }
      const int r = b % c - c;
      // With cell 50, b 130 is 20 short of the third entry, so start goes back by 3 with a snap of
      // -20. With b 110 it is 40 short, so start goes back by 2 and the snap is 10.
      if ((-r) % c <= half) {
        m.start = t;
        *m.snap = r;
        *m.snap_step = kReleaseStep;
      } else {
        m.start = t + 1;
        *m.snap = r + c;
        *m.snap_step = -kReleaseStep;
      }
    } else {
      if (m.start >= m.S) return;
      const int t = m.start + (-b / c);
      if (t > m.S) {
        m.start = m.S;
        return;
      }
      if (b % c == 0) {
        m.start = t;
        return;
      }
      // The mirrored case: b -110 is 10 past the second entry and returns to it with a snap of
      // -10, while -130 goes on to the third with a snap of 20.
      if ((-b) % c <= half) {
        m.start = t;
        *m.snap = b % c;
        *m.snap_step = kReleaseStep;
      } else {
        m.start = t + 1;
        *m.snap = b % c + c;
        *m.snap_step = -kReleaseStep;
      }
    }
  }
  list_position(m, *m.snap);
}

// A touch catches a moving list: the motion a is committed in whole entries
// and the rest stays under the finger.
void MenuInput::list_catch(Motion& m, int a) {
  m.start += (-a / m.cell) * m.step;
  // The start point is set off by minus the remainder, so the next drag distance begins at r and
  // the list doesn't jump under the finger.
  const int r = a % m.cell;
  *m.speed = *m.travel = 0;
  if (m.vert)
    drag_ctrl_start_pos_set(m.id, 0, -r);
  else
    drag_ctrl_start_pos_set(m.id, -r, 0);
  // Read again because the call above may have switched the area to drag mode.
  m.stat = g.device.drag_mode[static_cast<size_t>(m.id)];
  list_position(m, r);
}

// Writes the motion back to the list's fields; until this call a changed start exists in m alone.
// The cursor is pulled into the visible page when no pixel shift is left, and so stays put while
// entries are partly scrolled.
int MenuInput::list_end(Motion& m, int& list_start, int& list_idx, int ret) {
  const auto a = static_cast<size_t>(m.id);
  drag_btn_idx[a] = m.start;
  drag_btn_stat[a] = m.stat;
  list_start = m.start;
  const int posx = m.vert ? 0 : m.pos, posy = m.vert ? m.pos : 0;
  if (posx == 0 && posy == 0) {
    const int base = m.start + m.add;
    if (list_idx < base) {
      // Moves the cursor to the first visible row in its own column: with 3 columns and base 6,
      // entry 1 becomes 7.
      list_idx = list_idx % m.x + base;
    } else if (list_idx >= base + m.P) {
      // Moves it up by whole rows to the last visible one: with 3 columns, base 6 and 6 shown,
      // entry 13 becomes 10.
      list_idx -= ((list_idx - (base + m.P)) / m.x + 1) * m.x;
    }
  }
  drag_btn_add_idx[a] = m.add;
  drag_btn_add_posx[a] = posx;
  drag_btn_add_posy[a] = posy;
  return ret;
}

// Returns the tapped cell, counted from the first visible one, or -1. One call handles one kind of
// motion, in this order: a running flight, a running snap, then the new gesture.
int MenuInput::drag_button_ctrl(GameLib& gl, int id, int& list_start, int& list_idx, int flick_on, int dist) {
  if (id < 0 || id >= kDragMax) return -1;
  const auto a = static_cast<size_t>(id);
  Device& d = g.device;
  if (d.drag_set_flg[a] == 0) return -1;
  drag_btn_stat[a] = 0;
  int mx = 0, my = 0, k = -1, ox = -1, oy = -1;
  const int gest = drag_ctrl(gl, id, mx, my, k, ox, oy, flick_on, 7, dist);

  Motion m;
  m.id = id;
  m.vert = drag_btn_mode[a] != 0;
  m.x = m.vert ? drag_btn_retu[a] : 1;
  m.v = drag_btn_gyo[a];
  m.n = drag_btn_list_all_num[a];
  m.P = m.vert ? m.x * m.v : m.v;
  m.step = m.vert ? m.x : 1;
  m.cell = m.vert ? drag_btn_height[a] : drag_btn_width[a];
  // L rounds the list up to full rows, S doesn't: 11 entries in 3 columns with 2 rows shown give 6
  // and 5. list_position clamps against L, list_release and list_stop against S.
  m.L = m.vert ? (m.n + m.x - 1) / m.x * m.x - m.P : m.n - m.v;
  m.S = m.vert ? m.n - m.P : m.n - m.v;
  m.start = drag_btn_idx[a];
  // These pointers pick the fields of the list's own axis, so the helpers change the stored motion
  // directly. start is a copy, and a return before list_end leaves drag_btn_idx as it was.
  m.speed = m.vert ? &drag_btn_spdy[a] : &drag_btn_spdx[a];
  m.travel = m.vert ? &drag_btn_addy[a] : &drag_btn_addx[a];
  m.snap = m.vert ? &drag_btn_hoseiy[a] : &drag_btn_hoseix[a];
  m.snap_step = m.vert ? &drag_btn_hosei_addy[a] : &drag_btn_hosei_addx[a];
  const bool snapping = drag_btn_hoseix[a] != 0 || drag_btn_hoseiy[a] != 0;

  if (gest == kGestKey && !snapping) return -1;
  // A list that fits its window doesn't scroll, but its cells can still be tapped.
  if (m.n <= m.P && gest != kGestTap) return -1;
  // Rejects a tap on an empty cell after the last entry.
  if (gest == kGestTap && m.start + k >= m.n) return -1;
  m.stat = gest == kGestKey ? 0 : gest;
  const int D = m.vert ? my : mx;
  const bool anchored = d.drag_start_x[a] != -1;

  if (drag_btn_spdx[a] != 0 || drag_btn_spdy[a] != 0) {
    if (anchored) {
      list_catch(m, *m.travel);
    } else {
      *m.travel += *m.speed / kPixel;
      *m.speed = static_cast<int32_t>(int64_t{*m.speed} * 85 / 100);
      // A flight of 20 pixels per frame drops below 5 after nine of these steps.
      if (std::abs(*m.speed) >= kFlightMin) {
        list_position(m, *m.travel);
      } else {
        // Both values are copied before they are cleared: list_stop needs them, and a speed left
        // in place would bring the next call back here instead of to the snap.
        const int b = *m.travel, sp = *m.speed;
        *m.speed = *m.travel = 0;
        list_stop(m, b, sp);
      }
    }
    return list_end(m, list_start, list_idx, -1);
  }
  if (snapping) {
    if (anchored) {
      const int off = *m.snap;
      drag_btn_hoseix[a] = drag_btn_hoseiy[a] = drag_btn_hosei_addx[a] = drag_btn_hosei_addy[a] = 0;
      list_catch(m, off);
    } else {
      if (drag_btn_hoseix[a] != 0) {
        drag_btn_hoseix[a] += drag_btn_hosei_addx[a];
        const int s = std::abs(drag_btn_hoseix[a]);
        // A rest smaller than one step counts as arrived, so the snap can't swing past zero: 25
        // goes to 15, then 5, which becomes 0.
        if (s < kReleaseStep || s >= drag_btn_width[a]) drag_btn_hoseix[a] = drag_btn_hosei_addx[a] = 0;
      }
      if (drag_btn_hoseiy[a] != 0) {
        drag_btn_hoseiy[a] += drag_btn_hosei_addy[a];
        const int s = std::abs(drag_btn_hoseiy[a]);
        // Vertical snaps may run at the slower step set by list_stop, so the limit is their own
        // step.
        if (s < std::abs(drag_btn_hosei_addy[a]) || s >= drag_btn_height[a])
          drag_btn_hoseiy[a] = drag_btn_hosei_addy[a] = 0;
      }
      list_position(m, *m.snap);
    }
    return list_end(m, list_start, list_idx, -1);
  }
  if (m.stat == kGestNone) {
    // A distance without a gesture means the finger was just lifted from a drag.
    if (D != 0) list_release(m, D);
    return list_end(m, list_start, list_idx, -1);
  }
  if (m.stat == kGestTap) return list_end(m, list_start, list_idx, k);
  // D is measured from the start point of the drag, and start isn't moved until the release, so
  // each frame is worked out from the same base.
  list_position(m, D);
  return list_end(m, list_start, list_idx, -1);
}

// While the list moves, shifts the drawing position and gives the first entry to draw; at rest it
// returns 0 and leaves the arguments alone.
int MenuInput::drag_button_draw_ctrl(int id, int& x, int& y, int& list_start) const {
  if (id < 0 || id >= kDragMax) return 0;
  const auto a = static_cast<size_t>(id);
  const bool moving = drag_btn_stat[a] == kGestDrag || drag_btn_spdx[a] != 0 || drag_btn_spdy[a] != 0 ||
                      drag_btn_hoseix[a] != 0 || drag_btn_hoseiy[a] != 0;
  if (!moving) return 0;
  if (drag_btn_mode[a] == 0)
    x += drag_btn_add_posx[a];
  else
    y += drag_btn_add_posy[a];
  list_start = drag_btn_idx[a] + drag_btn_add_idx[a];
  return 1;
}

int MenuInput::drag_button_stat_chk(int id) const {
  if (id < 0 || id >= kDragMax) return 0;
  const auto a = static_cast<size_t>(id);
  if (g.device.drag_set_flg[a] == 0) return 0;
  const int st = drag_btn_stat[a];
  return (st != 0 && st != kGestTap) || drag_btn_spdx[a] != 0 || drag_btn_spdy[a] != 0 || drag_btn_hoseix[a] != 0 ||
                 drag_btn_hoseiy[a] != 0
             ? 1
             : 0;
}

// Removes the select key from all four key words while one of the lists 0 to 2 is moving, so an
// entry can't be decided while it scrolls.
void MenuInput::drag_list_decide_hold(GameLib& gl) const {
  constexpr int64_t kDecide = KeyWord::_KEY_DIR_SELECT;
  if (drag_button_stat_chk(0) != 0 || drag_button_stat_chk(1) != 0 || drag_button_stat_chk(2) != 0) {
    gl.joyCnt &= ~kDecide;
    gl.joy &= ~kDecide;
    gl.joyTrg &= ~kDecide;
    gl.joyNowTrg &= ~kDecide;
  }
}

// Takes over a start chosen elsewhere, such as by keys, but not during a motion, which works from
// drag_btn_idx.
void MenuInput::drag_button_idx_chk(int id, int list_start) {
  if (id < 0 || id >= kDragMax) return;
  const auto a = static_cast<size_t>(id);
  if (g.device.drag_set_flg[a] == 0 || drag_btn_stat[a] != 0) return;
  if (drag_btn_spdx[a] || drag_btn_spdy[a] || drag_btn_hoseix[a] || drag_btn_hoseiy[a]) return;
  drag_btn_idx[a] = list_start;
}

void MenuInput::drag_button_idx_chk2(int id, int list_start) {
  if (id < 0 || id >= kDragMax) return;
  const auto a = static_cast<size_t>(id);
  if (g.device.drag_set_flg[a] == 0 || (drag_btn_stat[a] != 0 && drag_btn_stat[a] != kGestTap)) return;
  if (drag_btn_spdx[a] || drag_btn_spdy[a] || drag_btn_hoseix[a] || drag_btn_hoseiy[a]) return;
  // A negative start counts from the end: -2 in a list of 10 becomes 8.
  if (list_start < 0) list_start += drag_btn_list_all_num[a];
  drag_btn_idx[a] = list_start;
}

int MenuInput::item_list_ctrl(GameLib& gl, int now_sel, int sel_sta, int chk_key_str, int chk_key_max, int sel_mode) {
  int start = gl.itemIdxSta, idx = gl.itemIdx;
  const int r = drag_button_ctrl(gl, 0, start, idx, 1, 10);
  gl.itemIdxSta = start;
  gl.itemIdx = idx;
  if (r >= 0) {
    const int sel = r + sel_sta;
    // The select key is raised for the caller when one tap is enough or the tapped entry was
    // already selected. Otherwise the tap just moves the selection, with a sound.
    if (sel_mode != 0 || sel == now_sel)
      gl.joyTrg |= K::_KEY_DIR_SELECT;
    else
      g.device.snd_req_sub(22, 1);
    return sel;
  }
  if (chk_key_max >= 1 && (gl.joyCnt & 0x4C9) == 0) {
    const auto& tbl = g.tables.key_def_tbl;
    for (int i = 0; i < chk_key_max; ++i) {
      const int key = chk_key_str + i;
      if (key < 0 || key >= static_cast<int>(tbl.size())) continue;
      if ((gl.joyTrg & tbl[static_cast<size_t>(key)]) == 0) continue;
      // The 14 added here is taken off again below, so sel is the key's index counted from
      // chk_key_str, plus sel_sta.
      const int n = g.device.get_sc_key_idx(tbl[static_cast<size_t>(key)]) + 14;
      const int sel = n - 14 - chk_key_str + sel_sta;
      if (sel == gl.itemIdx) {
        gl.joyTrg |= K::_KEY_DIR_SELECT;
      } else {
        g.device.snd_req_sub(22, 1);
      }
      return sel;
    }
  }
  // With no tap or key this is the cursor, which list_end may have moved to keep it on the page.
  return gl.itemIdx;
}
