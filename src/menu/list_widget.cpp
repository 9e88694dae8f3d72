// The list widget's frame, shared by both shapes (the gesture, the flight,
// the snap and the catch), and the drag list's rules: it follows the finger,
// keeps moving with integer inertia after a flick (x 85/100 per frame),
// snaps to whole entries at rest and clamps at both ends. MenuInput's drag
// list entry points (one list per drag area) follow at the end.
#include "menu/list_widget.h"

#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu_input.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;

// Each axis has two bands of codes, one per direction. A flick across the list's axis matches
// neither, so it starts no flight.
bool is_axis_flick(bool vert, int stat) {
  return vert ? (stat >= 6 && stat <= 9) || (stat >= 14 && stat <= 17) : (stat >= 2 && stat <= 5) || (stat >= 10 && stat <= 13);
}

}  // namespace

// ---- the frame of both shapes

int ListWidget::wrap(int i, int n) {
  if (n <= 0) return 0;
  // The remainder of a negative i is negative or zero, so it is lifted by n: -1 of 5 gives 4.
  i %= n;
  return i < 0 ? i + n : i;
}

bool ListWidget::registered() const { return g.device.drag_set_flg[static_cast<size_t>(id)] != 0; }

bool ListWidget::in_motion() const {
  return stat == MenuInput::kGestDrag || spdx != 0 || spdy != 0 || hoseix != 0 || hoseiy != 0;
}

bool ListWidget::read_gesture(GameLib& gl, int flick_on, int dist, Gesture& gest) {
  if (!registered()) return false;
  // Cleared first, so that a ctrl which returns early leaves no gesture of an earlier frame for
  // moving() or resync() to see.
  stat = 0;
  int ox = -1, oy = -1;
  gest.kind = in.drag_ctrl(gl, id, gest.mx, gest.my, gest.key, ox, oy, flick_on, 7, dist);
  gest.anchored = g.device.drag_start_x[static_cast<size_t>(id)] != -1;
  return true;
}

// The pointers lead to the widget's own fields, so speed, travel and snap change at once, while
// start, add, pos and stat are copies that list_end must store.
ListWidget::Motion ListWidget::motion(bool drum) {
  Motion m;
  m.drum = drum;
  m.vert = drum || mode != 0;  // every drum turns vertically
  m.x = m.vert ? retu : 1;
  m.v = gyo;
  m.n = list_all_num;
  m.P = m.vert ? m.x * m.v : m.v;
  m.step = m.vert ? m.x : 1;
  m.cell = m.vert ? height : width;
  if (!drum) {
    // L counts a part-filled last row as full and S does not: 10 entries, 3 per row and 2 rows in
    // view give L = 12 - 6 = 6 and S = 10 - 6 = 4. With one entry per row they are equal.
    m.L = m.vert ? (m.n + m.x - 1) / m.x * m.x - m.P : m.n - m.v;
    m.S = m.vert ? m.n - m.P : m.n - m.v;
  }
  m.start = idx;
  m.speed = m.vert ? &spdy : &spdx;
  m.travel = m.vert ? &addy : &addx;
  m.snap = m.vert ? &hoseiy : &hoseix;
  m.snap_step = m.vert ? &hosei_addy : &hosei_addx;
  return m;
}

void ListWidget::position(Motion& m, int o, bool flight) {
  if (m.drum)
    drum_position(m, o, flight);
  else
    list_position(m, o);
}

void ListWidget::stop(Motion& m, int b, int speed) {
  if (m.drum)
    drum_stop(m, b, speed);
  else
    list_stop(m, b, speed);
}

// A flick along the axis starts the flight from the offset it left.
void ListWidget::start_flight(Motion& m, int o) {
  // The code sets a factor of 2 to 5: vertical 6 gives -20 pixels a frame, towards the end, and 17
  // gives +50, towards the start.
  if (!is_axis_flick(m.vert, m.stat)) return;
  *m.travel = o;
  if (m.vert)
    *m.speed = m.stat <= 9 ? (4 - m.stat) * kFlickSpeed : (m.stat - 12) * kFlickSpeed;
  else
    *m.speed = m.stat >= 10 ? (8 - m.stat) * kFlickSpeed : m.stat * kFlickSpeed;
}

// Whole cells go into the start and the remainder stays as the drag's offset: with 40 pixel cells,
// off = -95 advances two rows and leaves r = -15. Speed and travel are cleared before position(),
// because a flick in the same frame may start a new flight there.
void ListWidget::catch_at(Motion& m, int off) {
  m.start += (-off / m.cell) * m.step;
  if (m.drum) m.start = wrap(m.start, m.n);
  const int r = off % m.cell;
  *m.speed = *m.travel = 0;
  if (m.vert)
    in.drag_ctrl_start_pos_set(id, 0, -r);
  else
    in.drag_ctrl_start_pos_set(id, -r, 0);
  m.stat = g.device.drag_mode[static_cast<size_t>(id)];
  if (m.drum) select_roll_cnt = 0;
  position(m, r, false);
}

bool ListWidget::glide(Motion& m, bool anchored) {
  if (spdx != 0 || spdy != 0) {
    if (anchored) {
      catch_at(m, *m.travel);
    } else {
      *m.travel += *m.speed / kPixel;
      *m.speed = static_cast<int32_t>(int64_t{*m.speed} * 85 / 100);
      // A 20 pixel flick slows to 17, then 14.45, and drops below 5 in its ninth frame, where
      // stop() replaces the flight by a snap.
      if (std::abs(*m.speed) >= kFlightMin) {
        position(m, *m.travel, true);
      } else {
        const int b = *m.travel, sp = *m.speed;
        *m.speed = *m.travel = 0;
        stop(m, b, sp);
      }
    }
    return true;
  }
  if (hoseix == 0 && hoseiy == 0) return false;
  if (anchored) {
    // Read before the next line clears the field that m.snap points to.
    const int off = *m.snap;
    hoseix = hoseiy = hosei_addx = hosei_addy = 0;
    catch_at(m, off);
    return true;
  }
  if (m.drum) {
    // The last step shorter than a whole one is not drawn: the drum rests.
    if (std::abs(*m.snap) < std::abs(*m.snap_step)) {
      *m.snap = 0;
    } else {
      *m.snap += *m.snap_step;
      if (std::abs(*m.snap) >= m.cell) *m.snap = 0;
    }
    if (*m.snap == 0) *m.snap_step = 0;
  } else {
    if (hoseix != 0) {
      hoseix += hosei_addx;
      const int s = std::abs(hoseix);
      if (s < kSnapStep || s >= width) hoseix = hosei_addx = 0;
    }
    // A vertical snap may run at the slower step from list_stop, so its own step is the limit: 25
    // at -4 passes 21, 17, 13, 9 and 5, then rests instead of showing 1.
    if (hoseiy != 0) {
      hoseiy += hosei_addy;
      const int s = std::abs(hoseiy);
      if (s < std::abs(hosei_addy) || s >= height) hoseiy = hosei_addy = 0;
    }
  }
  position(m, *m.snap, false);
  return true;
}

// The offset is added to the caller's coordinate and belongs to the returned list_start, which
// includes entries not yet committed; use both or neither.
int ListWidget::draw_shift(int& x, int& y, int& list_start) const {
  if (!in_motion()) return 0;
  if (mode == 0)
    x += add_posx;
  else
    y += add_posy;
  list_start = idx + add_idx;
  return 1;
}

bool ListWidget::moving() const {
  if (!registered()) return false;
  return (stat != 0 && stat != MenuInput::kGestTap) || spdx != 0 || spdy != 0 || hoseix != 0 || hoseiy != 0;
}

void ListWidget::resync(int list_start) {
  // While a gesture or a motion runs, the list owns its start; replacing idx then would make the
  // rows jump.
  if (!registered() || stat != 0) return;
  if (spdx || spdy || hoseix || hoseiy) return;
  idx = list_start;
}

void ListWidget::resync_wrapped(int list_start) {
  if (!registered() || (stat != 0 && stat != MenuInput::kGestTap)) return;
  if (spdx || spdy || hoseix || hoseiy) return;
  // The total is added once, so -1 of 12 becomes 11, but a start below -12 stays negative.
  if (list_start < 0) list_start += list_all_num;
  idx = list_start;
}

// ---- the drag list

void ListWidget::init(int mode_, int width_, int height_, int list_all_num_, int dsp_max, int retu_, int idx_) {
  mode = mode_;
  // Cell sizes and entries per row are divisors later on, so they are kept at 1 or more.
  width = std::max(width_, 1);
  height = std::max(height_, 1);
  list_all_num = list_all_num_;
  retu = std::max(retu_, 1);
  gyo = std::max(dsp_max, 1);
  idx = idx_;
  stat = add_idx = 0;
  spdx = spdy = addx = addy = 0;
  hoseix = hoseiy = hosei_addx = hosei_addy = 0;
  add_posx = add_posy = 0;
}

// Turns offset o from the committed start into a first row and a pos that is never positive. With
// 40 pixel cells, o = -95 gives two rows on and pos -15; o = 15 gives one row back and pos -25.
void ListWidget::list_position(Motion& m, int o) {
  if (o < 0) {
    m.pos = o % m.cell;
    m.add = (-o / m.cell) * m.step;
    // At either end the motion is dropped, and the return skips start_flight, so a flick against
    // the end launches nothing.
    if (m.start + m.add >= m.L) {
      m.pos = 0;
      m.add = 0;
      m.start = m.L;
      *m.speed = *m.travel = 0;
      if (m.stat == MenuInput::kGestDrag) in.drag_ctrl_start_pos_set(id, 0, 0);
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
      if (m.stat == MenuInput::kGestDrag) in.drag_ctrl_start_pos_set(id, 0, 0);
      return;
    }
  } else {
    m.pos = 0;
    m.add = 0;
  }
  start_flight(m, o);
}

// Finishes the movement in the drag's direction, however short. The target is committed at once
// and the snap holds the distance still to show: d = -55 with 40 pixel cells moves the start two
// rows on with snap 25, shrinking by 10 a frame.
void ListWidget::list_release(Motion& m, int d) {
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
    *m.snap_step = -kSnapStep;
  } else if (d > 0) {
    if (m.start < 1) return;
    // t lies one row beyond the whole cells dragged; an exact multiple is therefore recomputed
    // without the extra row below.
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
    *m.snap_step = kSnapStep;
  } else {
    return;
  }
  list_position(m, *m.snap);
}

void ListWidget::list_stop(Motion& m, int b, int speed) {
  const int c = m.cell;
  const int q = b / c;
  if (b == 0) return;
  if (m.vert) {
    // The snap carries on at the flight's last speed in whole pixels, so the list does not jerk;
    // glide stops flights between 4.25 and 5 pixels, which gives 4.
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
    // A horizontal list settles on the nearer cell, even if that means going back: with 40 pixel
    // cells, b = -55 is 15 past a cell and returns to it, while b = -70 is 30 past and goes on to
    // the next.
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
      if ((-r) % c <= half) {
        m.start = t;
        *m.snap = r;
        *m.snap_step = kSnapStep;
      } else {
        m.start = t + 1;
        *m.snap = r + c;
        *m.snap_step = -kSnapStep;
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
      if ((-b) % c <= half) {
        m.start = t;
        *m.snap = b % c;
        *m.snap_step = kSnapStep;
      } else {
        m.start = t + 1;
        *m.snap = b % c + c;
        *m.snap_step = -kSnapStep;
      }
    }
  }
  list_position(m, *m.snap);
}

// The common tail of a drag list's frame: the cursor kept in view and the
// motion stored.
int ListWidget::list_end(Motion& m, int& list_start, int& list_idx, int ret) {
  idx = m.start;
  stat = m.stat;
  list_start = m.start;
  const int posx = m.vert ? 0 : m.pos, posy = m.vert ? m.pos : 0;
  // The cursor is moved only when rows sit exactly on cells, and by whole rows so that it keeps
  // its column: with 3 per row, 6 in view and base 6, cursor 4 becomes 7 and 14 becomes 11.
  if (posx == 0 && posy == 0) {
    const int base = m.start + m.add;
    if (list_idx < base) {
      list_idx = list_idx % m.x + base;
    } else if (list_idx >= base + m.P) {
      list_idx -= ((list_idx - (base + m.P)) / m.x + 1) * m.x;
    }
  }
  add_idx = m.add;
  add_posx = posx;
  add_posy = posy;
  return ret;
}

int ListWidget::ctrl(GameLib& gl, int& list_start, int& list_idx, int flick_on, int dist) {
  Gesture gest;
  if (!read_gesture(gl, flick_on, dist, gest)) return -1;
  Motion m = motion(false);
  const bool snapping = hoseix != 0 || hoseiy != 0;
  const int k = gest.key;

  // A held key ends the frame here, except during a snap, which must still run to its end.
  if (gest.kind == MenuInput::kGestKey && !snapping) return -1;
  // A list that fits its view never scrolls but still takes taps.
  if (m.n <= m.P && gest.kind != MenuInput::kGestTap) return -1;
  // A tap on an empty cell behind the last entry is no choice: start 6 and cell 4 of 10 entries
  // gives -1.
  if (gest.kind == MenuInput::kGestTap && m.start + k >= m.n) return -1;
  m.stat = gest.kind == MenuInput::kGestKey ? 0 : gest.kind;
  const int D = m.vert ? gest.my : gest.mx;

  // Runs before the tap is looked at, so a tap that lands on a moving list catches it and chooses
  // nothing.
  if (glide(m, gest.anchored)) return list_end(m, list_start, list_idx, -1);
  if (m.stat == MenuInput::kGestNone) {
    if (D != 0) list_release(m, D);
    return list_end(m, list_start, list_idx, -1);
  }
  if (m.stat == MenuInput::kGestTap) return list_end(m, list_start, list_idx, k);
  list_position(m, D);
  return list_end(m, list_start, list_idx, -1);
}

// ---- MenuInput's drag lists

void MenuInput::drag_list_decide_hold(GameLib& gl) const {
  // As a 64-bit value its complement keeps the upper key bits when the words are masked.
  constexpr int64_t kDecide = KeyWord::_KEY_DIR_SELECT;
  if (drag_button_stat_chk(0) != 0 || drag_button_stat_chk(1) != 0 || drag_button_stat_chk(2) != 0) {
    gl.joyCnt &= ~kDecide;
    gl.joy &= ~kDecide;
    gl.joyTrg &= ~kDecide;
    gl.joyNowTrg &= ~kDecide;
  }
}

int MenuInput::item_list_ctrl(GameLib& gl, int now_sel, int sel_sta, int chk_key_str, int chk_key_max, int sel_mode) {
  return list_ctrl(gl, gl.itemIdx, gl.itemIdxSta, now_sel, sel_sta, chk_key_str, chk_key_max, sel_mode);
}

int MenuInput::item_list_ctrl_on(GameLib& gl, int32_t& idx, int32_t& sta, int chk_key_str, int chk_key_max, int sel_mode) {
  // The last idx and sta are passed by value, so list_ctrl compares a tap with the cursor and
  // start from before this frame's scrolling.
  return list_ctrl(gl, idx, sta, idx, sta, chk_key_str, chk_key_max, sel_mode);
}

int MenuInput::list_ctrl(GameLib& gl, int32_t& cur, int32_t& first, int now_sel, int sel_sta, int chk_key_str,
                         int chk_key_max, int sel_mode) {
  int start = first, idx = cur;
  const int r = drag_button_ctrl(gl, 0, start, idx, 1, 10);
  first = start;
  cur = idx;
  if (r >= 0) {
    // With sel_sta 6, a tap on cell 2 chooses entry 8. Unless sel_mode is set, it decides only if
    // 8 was already selected; otherwise it just selects, with a sound.
    const int sel = r + sel_sta;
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
      // The 14 is taken off again in the next line, so sel is the key's index less chk_key_str
      // plus sel_sta.
      const int n = g.device.get_sc_key_idx(tbl[static_cast<size_t>(key)]) + 14;
      const int sel = n - 14 - chk_key_str + sel_sta;
      // Compared with the cursor as scrolling left it, and without regard to sel_mode.
      if (sel == cur) {
        gl.joyTrg |= K::_KEY_DIR_SELECT;
      } else {
        g.device.snd_req_sub(22, 1);
      }
      return sel;
    }
  }
  return cur;
}
