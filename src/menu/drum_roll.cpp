// Drum rolls: an endless vertical wheel picker on a drag area. It turns
// under the finger, by flicks, by the up and down keys or by a tap on a row
// next to the select row, and always rests with one entry in the select row.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu_input.h"
#include "menu/menu_input_motion.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;
constexpr int32_t kPixel = 65535;
constexpr int32_t kFlightMin = 5 * kPixel;
constexpr int32_t kFlickSpeed = 655350;
constexpr int kTurnStep = 10;

int wrap(int i, int n) {
  if (n <= 0) return 0;
  i %= n;
  return i < 0 ? i + n : i;
}

bool vertical_flick(int stat) { return (stat >= 6 && stat <= 9) || (stat >= 14 && stat <= 17); }

}  // namespace

void MenuInput::dram_roll_init(int id, int mode, int dram_width, int dram_height, int16_t* dram_list,
                               std::string* dram_str_list, int16_t* dram_icon_list, int capacity, int width,
                               int height, int16_t& list_all_num, int dsp_max, int idx, int select_idx) {
  if (id < 0 || id >= kDragMax) return;
  const auto a = static_cast<size_t>(id);
  const int count = std::max<int>(list_all_num, 0);
  int total = count;
  while (count > 0 && total <= dsp_max && total + count <= capacity) {
    for (int i = 0; i < count; ++i) {
      if (dram_list) dram_list[total + i] = dram_list[i];
      if (dram_str_list) dram_str_list[total + i] = dram_str_list[i];
      if (dram_icon_list) dram_icon_list[total + i] = dram_icon_list[i];
    }
    total += count;
  }
  list_all_num = static_cast<int16_t>(total);
  drag_button_init(id, mode, width, height, total, dsp_max, 1, 0);
  drag_btn_idx[a] = idx < 0 ? idx + total : idx;
  if (total > 0) drag_btn_idx[a] = wrap(drag_btn_idx[a], total);
  drag_btn_select_idx[a] = select_idx;
  drag_btn_select_roll_cnt[a] = 0;
  dram_roll_list[a] = dram_list;
  dram_roll_str_list[a] = dram_str_list;
  dram_roll_icon_list[a] = dram_icon_list;
  dram_roll_width[a] = dram_width;
  dram_roll_height[a] = dram_height;
  dram_roll_move_flg[a] = static_cast<int8_t>(count == 1 ? 1 : 0);
}

void MenuInput::dram_area_set(int id, int x, int y, int x2, int y2, int wh2, int ht2) {
  if (id < 0 || id >= kDragMax) return;
  const auto a = static_cast<size_t>(id);
  const int W = dram_roll_width[a], H = dram_roll_height[a];
  const int w = drag_btn_width[a], h = drag_btn_height[a], v = drag_btn_gyo[a];
  g.device.drag_area_set_sub(id, x, y, W, H, x2, y2, wh2, ht2, (W - w) / 2, H / 2 - h / 2 - h * (v / 2), v, 1, w, h,
                             0, h);
}

void MenuInput::drum_position(Motion& m, int o, bool flight) {
  m.pos = 0;
  m.add = 0;
  if (o > 0) {
    m.pos = o % m.cell - m.cell;
    m.add = -(o / m.cell + 1);
    if (flight && m.start + m.add < -(m.v / 2)) {
      m.start = wrap(m.n - m.v / 2, m.n);
      m.pos = m.add = 0;
      *m.speed = *m.travel = 0;
      return;
    }
  } else if (o < 0) {
    m.pos = o % m.cell;
    m.add = -o / m.cell;
    const int lim = m.n - (m.v - m.v / 2);
    if (flight && m.start < lim - 1 && m.start + m.add >= lim) {
      m.start = lim;
      m.pos = m.add = 0;
      *m.speed = *m.travel = 0;
      return;
    }
  }
  if (vertical_flick(m.stat)) {
    *m.travel = o;
    *m.speed = m.stat <= 9 ? (4 - m.stat) * kFlickSpeed : (m.stat - 12) * kFlickSpeed;
  }
}

void MenuInput::drum_release(Motion& m, int d, bool forced) {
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

void MenuInput::drum_stop(Motion& m, int b, int speed) {
  if (b == 0) return;
  const int h = m.cell, q = b / h, r = b % h;
  int s = std::abs(speed / kPixel);
  if (s < 1) s = 1;
  if (b > 0) {
    if (m.start == 0 && drag_btn_add_idx[static_cast<size_t>(m.id)] >= 0) return;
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

int MenuInput::drum_end(Motion& m, int& list_start, int& list_idx, int ret) {
  const auto a = static_cast<size_t>(m.id);
  drag_btn_idx[a] = m.start;
  drag_btn_stat[a] = m.stat;
  list_start = m.start;
  if (m.pos == 0) {
    list_idx = drag_btn_select_idx[a] + m.start;
    if (list_idx >= m.n) list_idx -= m.n;
  }
  drag_btn_add_idx[a] = m.add;
  drag_btn_add_posy[a] = m.pos;
  return ret;
}

int MenuInput::dram_button_ctrl(GameLib& gl, int id, int& list_start, int& list_idx, int flick_on, int64_t key) {
  if (id < 0 || id >= kDragMax) return -1;
  const auto a = static_cast<size_t>(id);
  Device& d = g.device;
  if (d.drag_set_flg[a] == 0) return -1;
  drag_btn_stat[a] = 0;
  int mx = 0, my = 0, k = -1, ox = -1, oy = -1;
  const int gest = drag_ctrl(gl, id, mx, my, k, ox, oy, flick_on, 7, 6);
  (void)mx;

  Motion m;
  m.id = id;
  m.vert = true;
  m.cell = drag_btn_height[a];
  m.n = drag_btn_list_all_num[a];
  m.v = drag_btn_gyo[a];
  m.x = m.step = 1;
  m.P = m.v;
  m.start = drag_btn_idx[a];
  m.speed = &drag_btn_spdy[a];
  m.travel = &drag_btn_addy[a];
  m.snap = &drag_btn_hoseiy[a];
  m.snap_step = &drag_btn_hosei_addy[a];
  const int e = drag_btn_select_idx[a];
  const bool fixed = dram_roll_move_flg[a] != 0;

  if (m.n <= m.v && gest != kGestTap) return -1;
  if (fixed && gest != kGestTap) return -1;
  if (gest == kGestTap) {
    if (e == -1)
      m.stat = kGestTap;
    else if (!fixed)
      m.stat = (k >= e - 1 && k <= e + 1) ? kGestTap : 0;
    else
      m.stat = k == e ? kGestTap : 0;
  } else {
    m.stat = gest == kGestKey ? 0 : gest;
  }
  const bool anchored = d.drag_start_x[a] != -1;

  // A touch on a moving drum takes it over where it is.
  auto catch_at = [&](int off) {
    m.start = wrap(m.start + (-off / m.cell), m.n);
    const int r = off % m.cell;
    *m.speed = *m.travel = 0;
    drag_ctrl_start_pos_set(id, 0, -r);
    m.stat = d.drag_mode[a];
    drag_btn_select_roll_cnt[a] = 0;
    drum_position(m, r, false);
  };

  if (drag_btn_spdy[a] != 0) {
    if (anchored) {
      catch_at(*m.travel);
    } else {
      *m.travel += *m.speed / kPixel;
      *m.speed = static_cast<int32_t>(int64_t{*m.speed} * 85 / 100);
      if (std::abs(*m.speed) >= kFlightMin) {
        drum_position(m, *m.travel, true);
      } else {
        const int b = *m.travel, sp = *m.speed;
        *m.speed = *m.travel = 0;
        drum_stop(m, b, sp);
      }
    }
    return drum_end(m, list_start, list_idx, -1);
  }
  if (drag_btn_hoseiy[a] != 0) {
    if (anchored) {
      const int off = *m.snap;
      *m.snap = *m.snap_step = 0;
      catch_at(off);
    } else {
      // The last step shorter than a whole one is not drawn: the drum rests.
      if (std::abs(*m.snap) < std::abs(*m.snap_step)) {
        *m.snap = 0;
      } else {
        *m.snap += *m.snap_step;
        if (std::abs(*m.snap) >= m.cell) *m.snap = 0;
      }
      if (*m.snap == 0) *m.snap_step = 0;
      drum_position(m, *m.snap, false);
    }
    return drum_end(m, list_start, list_idx, -1);
  }
  if (drag_btn_select_roll_cnt[a] >= 1) {
    drag_btn_select_roll_cnt[a] = 0;
    return drum_end(m, list_start, list_idx, e);
  }
  if (m.stat == 0) {
    if ((key & (K::_KEY_DIR_UP | K::_KEY_DIR_DOWN)) != 0 && my == 0)
      drum_release(m, (key & K::_KEY_DIR_UP) != 0 ? kTurnStep : -kTurnStep, true);
    else if (my != 0)
      drum_release(m, my, false);
    return drum_end(m, list_start, list_idx, -1);
  }
  if (m.stat == kGestTap) {
    if (e == -1 || k == e) return drum_end(m, list_start, list_idx, k);
    m.stat = 0;
    drag_btn_select_roll_cnt[a] = 1;
    drum_release(m, k == e - 1 ? kTurnStep : -kTurnStep, true);
    return drum_end(m, list_start, list_idx, -1);
  }
  if (m.stat >= kGestDrag && m.stat <= 17) drum_position(m, my, false);
  return drum_end(m, list_start, list_idx, -1);
}

int MenuInput::dram_button_draw_ctrl(int id, int& x, int& y, int& list_start) const {
  if (id < 0 || id >= kDragMax) return 0;
  if (drag_button_draw_ctrl(id, x, y, list_start) != 0) return 1;
  list_start = drag_btn_idx[static_cast<size_t>(id)];
  return 0;
}

int MenuInput::dram_item_list_ctrl(GameLib& gl, int id, int64_t key) {
  int start = 0, idx = 0;
  const int r = dram_button_ctrl(gl, id, start, idx, 1, key);
  if (r >= 0) {
    gl.joyTrg |= K::_KEY_DIR_SELECT;
    const int n = drag_btn_list_all_num[static_cast<size_t>(id)];
    int sel = r + start;
    if (sel >= n) sel -= n;
    return sel;
  }
  return idx;
}

void MenuInput::dram_roll_item_draw(GameLib& gl, int id, int x, int y, int& draw_idx_sta, int stop_sel, int draw_type) {
  if (id < 0 || id >= kDragMax) return;
  const auto a = static_cast<size_t>(id);
  Render& r = g.render;
  const int W = dram_roll_width[a], H = dram_roll_height[a];
  const int w = drag_btn_width[a], h = drag_btn_height[a], v = drag_btn_gyo[a], n = drag_btn_list_all_num[a];
  const int e = drag_btn_select_idx[a];
  const bool fixed = dram_roll_move_flg[a] != 0;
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
  const bool moving = dram_button_draw_ctrl(id, rx, ry, draw_idx_sta) != 0;
  const int rows = v + (moving ? 1 : 0);
  (void)w;
  // Rows are drawn in window coordinates inside a layer clipped to the window.
  r.req_flush(1);
  r.g2d_req_init(1.0f, static_cast<float>(g.core.screen_ofx + x), static_cast<float>(y - g.core.screen_ofy + 1),
                 static_cast<float>(W), static_cast<float>(H - 2), static_cast<float>(W / 2),
                 static_cast<float>((H - 2) / 2));
  r.clip_enable_flg = false;
  for (int i = 0; i < rows && n > 0; ++i) {
    if (fixed && i != e) continue;
    const int entry = wrap(draw_idx_sta + i, n);
    const bool lit = !moving && stop_sel != -2 && (e == -1 || i == e);
    const int32_t col = lit ? 0xFFFF00 : 0xFFFFFF;
    r.setColor(col, 255);
    const int cx = rx - x + W / 2;
    const int cy = ry - y + i * h + h / 2 - 13;
    if (draw_type == 4) {
      const int16_t val = dram_roll_list[a] ? dram_roll_list[a][entry] : 0;
      r.draw_kazu_str_sub(gl, val, 1, cx, cy, 1, 9, 19);
    } else {
      const std::string* s = dram_roll_str_list[a];
      r.drawString_sub(gl, s ? s[entry] : std::string{}, cx, cy, 9);
    }
  }
  r.req_flush(1);
  r.g2d_req_init(1.0f);
  r.clip_enable_flg = true;

  if (!fixed) {
    const int b = H * 30 / 100;
    r.fillRectGradationRGB(x + 2, y + 2, W - 4, b, 0x28170D, 0x28170D, 100, 0, 0);
    r.fillRectGradationRGB(x + 2, y + H - b - 2, W - 4, b, 0x28170D, 0x28170D, 0, 100, 0);
    r.window_draw(gl, x, y, W, H, 16, 11, 100);
  } else {
    r.window_draw(gl, x, y + key_ofy + e * h, W, h, 16, 11, 100);
  }
  const int my = y + key_ofy + e * h + 3;
  const int zoom = static_cast<int>(((int64_t{W} * 65535 + 131070) / 8 * 100 + 58982) / 65535);
  const int alpha = r.icade_col_par_get_sub(2, gl.sysTim);
  r.draw_ptn_sub2(gl, 242, x - 1, my, zoom, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2(gl, 138, x - 12, my, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2(gl, 139, x + W - 13, my, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  r.set_font_type2(24);
}
