// Drum rolls: the list widget as an endless vertical wheel picker on a drag
// area. It turns under the finger, by flicks, by the up and down keys or by
// a tap on a row next to the select row, and always rests with one entry in
// the select row. MenuInput's drum entry points follow at the end.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/list_widget.h"
#include "menu/menu_input.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;
constexpr int kTurnStep = 10;

}  // namespace

// Prepares the wheel and repeats short lists in place until they exceed the rows shown, as long as
// another full copy fits into capacity. With 3 entries, 5 rows and capacity 12 the total becomes
// 6, which is written back to count_out. The arrays must have room for capacity entries.
void ListWidget::drum_init(int mode_, int dram_width_, int dram_height_, int16_t* list, std::string* str_list,
                           int16_t* icon_list, int capacity, int width_, int height_, int16_t& count_out,
                           int dsp_max, int idx_, int select_idx_) {
  const int count = std::max<int>(count_out, 0);
  int total = count;
  // The test for a positive count also ends the loop for an empty list, where total would not
  // grow.
  while (count > 0 && total <= dsp_max && total + count <= capacity) {
    for (int i = 0; i < count; ++i) {
      if (list) list[total + i] = list[i];
      if (str_list) str_list[total + i] = str_list[i];
      if (icon_list) icon_list[total + i] = icon_list[i];
    }
    total += count;
  }
  count_out = static_cast<int16_t>(total);
  init(mode_, width_, height_, total, dsp_max, 1, 0);
  idx = idx_ < 0 ? idx_ + total : idx_;
  if (total > 0) idx = wrap(idx, total);
  select_idx = select_idx_;
  select_roll_cnt = 0;
  // The arrays are kept by pointer and read when drawing, so they must outlive the use of the
  // wheel.
  dram_list = list;
  dram_str_list = str_list;
  dram_icon_list = icon_list;
  dram_width = dram_width_;
  dram_height = dram_height_;
  // A single entry before repeating makes a fixed drum, which takes taps but doesn't turn.
  move_flg = static_cast<int8_t>(count == 1 ? 1 : 0);
}

void ListWidget::drum_area_set(int x, int y, int x2, int y2, int wh2, int ht2) {
  const int W = dram_width, H = dram_height;
  const int w = width, h = height, v = gyo;
  // The rows form one column of key cells, with row v / 2 centred in the window: H 150, h 40 and 5
  // rows give an offset of 75 - 20 - 80 = -25. drum_draw uses the same formula, and both must
  // agree for taps to hit the drawn rows.
  g.device.drag_area_set_sub(id, x, y, W, H, x2, y2, wh2, ht2, (W - w) / 2, H / 2 - h / 2 - h * (v / 2), v, 1, w, h,
                             0, h);
}

// Splits the offset as list_position does, but without clamping, so start + add may lie outside
// the list and is wrapped when drawn. With flight set, the turn is stopped where the list's ends
// meet.
void ListWidget::drum_position(Motion& m, int o, bool flight) {
  m.pos = 0;
  m.add = 0;
  if (o > 0) {
    m.pos = o % m.cell - m.cell;
    m.add = -(o / m.cell + 1);
    if (flight && m.start + m.add < -(m.v / 2)) {
      // Puts the first entry in row v / 2: with 20 entries and 5 rows, start 18 plus 2 wraps to
      // entry 0.
      m.start = wrap(m.n - m.v / 2, m.n);
      m.pos = m.add = 0;
      *m.speed = *m.travel = 0;
      return;
    }
  } else if (o < 0) {
    m.pos = o % m.cell;
    m.add = -o / m.cell;
    // From this start the last entry stands in row v / 2: with 20 entries and 5 rows it is 17, and
    // 17 + 2 is 19.
    const int lim = m.n - (m.v - m.v / 2);
    if (flight && m.start < lim - 1 && m.start + m.add >= lim) {
      m.start = lim;
      m.pos = m.add = 0;
      *m.speed = *m.travel = 0;
      return;
    }
  }
  start_flight(m, o);
}

// Settles the wheel on the nearer entry, or on the next one in the direction of d when forced.
// With h 40, a drag of 90 goes back 2 entries with a snap of 10, and 110 goes back 3 with -10. A
// forced 10 goes back 1 with a snap of -30, so a small push turns a whole entry.
void ListWidget::drum_release(Motion& m, int d, bool forced) {
  const int h = m.cell, q = d / h, r = d % h, half = h / 2;
  if (d > 0) {
    const int top = wrap(m.start - q - (r != 0 ? 1 : 0), m.n);
    if (forced || (h - r) % h <= half) {
      m.start = top;
      *m.snap = (r - h) % h;
      *m.snap_step = kTurnStep;
    } else {
      m.start = wrap(top + 1, m.n);
      *m.snap = r;
      *m.snap_step = -kTurnStep;
    }
  } else if (d < 0) {
    const int top = m.start + (-d) / h;
    // Exactly half a row stays on the earlier entry, as it does for a positive d.
    if (forced || (-d) % h > half) {
      m.start = wrap(top + (r != 0 ? 1 : 0), m.n);
      *m.snap = (r + h) % h;
      *m.snap_step = -kTurnStep;
    } else {
      m.start = wrap(top, m.n);
      *m.snap = r;
      *m.snap_step = kTurnStep;
    }
  }
  if (*m.snap == 0) *m.snap_step = 0;
  drum_position(m, *m.snap, false);
}

// Ends a flight on the next entry in the direction of travel, not the nearer one, at the flight's
// last speed but at least 1 pixel per frame. With h 40, b -110 moves start on by 3 and leaves a
// snap of 10.
void ListWidget::drum_stop(Motion& m, int b, int speed) {
  if (b == 0) return;
  const int h = m.cell, q = b / h, r = b % h;
  int s = std::abs(speed / kPixel);
  if (s < 1) s = 1;
  if (b > 0) {
    if (m.start == 0 && add_idx >= 0) return;
    m.start = wrap(m.start - q - (r != 0 ? 1 : 0), m.n);
    *m.snap = (r - h) % h;
    *m.snap_step = s;
  } else {
    m.start = wrap(m.start + (-b) / h + (r != 0 ? 1 : 0), m.n);
    *m.snap = (r + h) % h;
    *m.snap_step = -s;
  }
  if (*m.snap == 0) *m.snap_step = 0;
  drum_position(m, *m.snap, false);
}

// Stores the motion and works out the entry in the select row. Between two rows list_idx keeps the
// caller's value. With 12 entries, start 10 and select row 2 the sum 12 becomes entry 0.
int ListWidget::drum_end(Motion& m, int& list_start, int& list_idx, int ret) {
  idx = m.start;
  stat = m.stat;
  list_start = m.start;
  if (m.pos == 0) {
    list_idx = select_idx + m.start;
    if (list_idx >= m.n) list_idx -= m.n;
  }
  add_idx = m.add;
  add_posy = m.pos;
  return ret;
}

// Returns the chosen row or -1. A turn in progress is advanced first and takes up the whole call;
// keys, releases, taps and drags are handled once it has ended.
int ListWidget::drum_ctrl(GameLib& gl, int& list_start, int& list_idx, int flick_on, int64_t key) {
  Gesture gest;
  if (!read_gesture(gl, flick_on, 6, gest)) return -1;
  Motion m = motion(true);
  const int e = select_idx, k = gest.key, my = gest.my;
  const bool fixed = move_flg != 0;

  if (m.n <= m.v && gest.kind != MenuInput::kGestTap) return -1;
  if (fixed && gest.kind != MenuInput::kGestTap) return -1;
  // Without a select row (-1) a tap on any row counts. A turning drum accepts the select row and
  // its two neighbours, a fixed one the select row alone.
  if (gest.kind == MenuInput::kGestTap) {
    if (e == -1)
      m.stat = MenuInput::kGestTap;
    else if (!fixed)
      m.stat = (k >= e - 1 && k <= e + 1) ? MenuInput::kGestTap : 0;
    else
      m.stat = k == e ? MenuInput::kGestTap : 0;
  } else {
    m.stat = gest.kind == MenuInput::kGestKey ? 0 : gest.kind;
  }

  if (glide(m, gest.anchored)) return drum_end(m, list_start, list_idx, -1);
  // A tap on a neighbouring row set this counter. Now that its turn has ended, the select row is
  // reported once, as if it had been tapped directly.
  if (select_roll_cnt >= 1) {
    select_roll_cnt = 0;
    return drum_end(m, list_start, list_idx, e);
  }
  if (m.stat == 0) {
    // Keys act when there is no release distance to settle; forcing makes one press turn one
    // entry.
    if ((key & (K::_KEY_DIR_UP | K::_KEY_DIR_DOWN)) != 0 && my == 0)
      drum_release(m, (key & K::_KEY_DIR_UP) != 0 ? kTurnStep : -kTurnStep, true);
    else if (my != 0)
      drum_release(m, my, false);
    return drum_end(m, list_start, list_idx, -1);
  }
  if (m.stat == MenuInput::kGestTap) {
    if (e == -1 || k == e) return drum_end(m, list_start, list_idx, k);
    m.stat = 0;
    select_roll_cnt = 1;
    // A tap on the row above turns the wheel down by one entry, bringing that row into the select
    // row.
    drum_release(m, k == e - 1 ? kTurnStep : -kTurnStep, true);
    return drum_end(m, list_start, list_idx, -1);
  }
  if (m.stat >= MenuInput::kGestDrag && m.stat <= 17) drum_position(m, my, false);
  return drum_end(m, list_start, list_idx, -1);
}

int ListWidget::drum_draw_shift(int& x, int& y, int& list_start) const {
  if (draw_shift(x, y, list_start) != 0) return 1;
  list_start = idx;
  return 0;
}

void ListWidget::drum_draw(GameLib& gl, int x, int y, int& draw_idx_sta, int stop_sel, int draw_type) {
  Render& r = g.render;
  const int W = dram_width, H = dram_height;
  const int h = height, v = gyo, n = list_all_num;
  const int e = select_idx;
  const bool fixed = move_flg != 0;
  const int key_ofy = H / 2 - h / 2 - h * (v / 2);
  r.old_font_size = 24;
  r.set_font_type2(26);

  const int32_t back = g.tables.win_col_tbl[4][0];
  r.setColor(back, gl.sys_save[sys::kMenuTransparency] != 0 ? 255 : 0xBF);
  if (fixed)
    r._fillRect(x + 1, y + key_ofy + e * h + 1, W - 2, h - 2);
  else
    r._fillRect(x + 1, y + 1, W - 2, H - 2);

  int rx = x, ry = y + key_ofy;
  const bool moving = drum_draw_shift(rx, ry, draw_idx_sta) != 0;
  // A moving wheel shows part of a row at both edges, so one more row is needed to fill the
  // window.
  const int rows = v + (moving ? 1 : 0);
  // Rows are drawn in window coordinates inside a layer clipped to the window.
  r.req_flush(1);
  r.g2d_req_init(1.0f, static_cast<float>(g.core.screen_ofx + x), static_cast<float>(y - g.core.screen_ofy + 1),
                 static_cast<float>(W), static_cast<float>(H - 2), static_cast<float>(W / 2),
                 static_cast<float>((H - 2) / 2));
  r.clip_enable_flg = false;
  for (int i = 0; i < rows && n > 0; ++i) {
    if (fixed && i != e) continue;
    // The first row may lie before entry 0 or past the end while turning, so the index is wrapped
    // for each row.
    const int entry = wrap(draw_idx_sta + i, n);
    // Highlights the select row, or all rows when there is none, but not while moving or when
    // stop_sel is -2.
    const bool lit = !moving && stop_sel != -2 && (e == -1 || i == e);
    const int32_t col = lit ? 0xFFFF00 : 0xFFFFFF;
    r.setColor(col, 255);
    const int cx = rx - x + W / 2;
    const int cy = ry - y + i * h + h / 2 - 13;
    if (draw_type == 4) {
      const int16_t val = dram_list ? dram_list[entry] : 0;
      r.draw_kazu_str_sub(gl, val, 1, cx, cy, 1, 9, 19);
    } else {
      r.drawString_sub(gl, dram_str_list ? dram_str_list[entry] : std::string{}, cx, cy, 9);
    }
  }
  r.req_flush(1);
  r.g2d_req_init(1.0f);
  // Clipping was turned off for the rows and must be on again for what is drawn afterwards.
  r.clip_enable_flg = true;

  if (!fixed) {
    // The shades at top and bottom cover 30 percent of the height each, 60 pixels for H 200. A
    // fixed drum gets a frame around its one row instead.
    const int b = H * 30 / 100;
    r.fillRectGradationRGB(x + 2, y + 2, W - 4, b, 0x28170D, 0x28170D, 100, 0, 0);
    r.fillRectGradationRGB(x + 2, y + H - b - 2, W - 4, b, 0x28170D, 0x28170D, 0, 100, 0);
    r.window_draw(gl, x, y, W, H, 16, 11, 100);
  } else {
    r.window_draw(gl, x, y + key_ofy + e * h, W, h, 16, 11, 100);
  }
  const int my = y + key_ofy + e * h + 3;
  // The select bar spans the window and a pixel either side: W + 2 wide,
  // stretched from the bar pattern's own width (8 pixels in the layout the
  // formula was written for; the generated sheet's is wider).
  const int bar_w = std::max(r.get_ptn_width(gl, 242), 1);
  // Zoom in percent, rounded to the nearest: W 158 with a pattern 8 wide gives 16004 / 8 = 2000.
  const int zoom = static_cast<int>(((int64_t{W} + 2) * 100 + bar_w / 2) / bar_w);
  const int alpha = r.icade_col_par_get_sub(2, gl.sysTim);
  r.draw_ptn_sub2(gl, 242, x - 1, my, zoom, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2(gl, 138, x - 12, my, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2(gl, 139, x + W - 13, my, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  r.set_font_type2(24);
}

// ---- MenuInput's drum rolls

int MenuInput::dram_item_list_ctrl(GameLib& gl, int id, int64_t key) {
  int start = 0, idx = 0;
  const int r = dram_button_ctrl(gl, id, start, idx, 1, key);
  if (r >= 0) {
    gl.joyTrg |= K::_KEY_DIR_SELECT;
    // This count includes the repeated copies, so the result may point into one of them. With 12
    // entries, start 11 and row 2 give 13, which wraps to 1.
    const int n = drag_lists[static_cast<size_t>(id)].list_all_num;
    int sel = r + start;
    if (sel >= n) sel -= n;
    return sel;
  }
  return idx;
}
