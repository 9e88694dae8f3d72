// The list cursor (a cursor and a window start moved by the keys), the page
// flick that slides a paged list by one screen width, the page tabs, the
// slot pager of the save and load screens and the draggable scroll bar.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu_input.h"
#include "render/render.h"

namespace {

using K = KeyWord;
constexpr int kCursorSe = 22;
constexpr int kDecideSe = 23;
constexpr int kFlickWidth = 960;
constexpr int64_t kDirDecideMask = 0x4C9;

// The edges don't count: a point exactly on the border is outside.
bool strictly_in(int px, int py, int x, int y, int w, int h) { return px > x && px < x + w && py > y && py < y + h; }

// One entry back in a window of v entries over n: the window follows the
// cursor up, and before the first entry both wrap to the list's end.
void one_back(int& c, int& st, int n, int v) {
  // With n = 10 and v = 4, going back from entry 0 gives cursor 9 and start 6, the last full
  // window.
  --c;
  if (c >= st) return;
  --st;
  if (st < 0) {
    c = n - 1;
    st = n > v ? n - v : 0;
  }
}

// Up and down of modes 1 and 4 (a grid that scrolls by rows).
void rows_up(int& c, int& st, int n, int x, int P, int C) {
  c -= x;
  if (c >= st) return;
  st -= x;
  if (st < 0) {
    // C is n rounded up to whole rows, so the last row may have holes. With n = 10, x = 3 and P =
    // 6 (C = 12), up from entry 1 lands on 10, which doesn't exist, and drops a row to 7; the
    // start becomes 6.
    st = P < n ? C - P : 0;
    c += C;
    if (c >= n) c -= x;
  }
}

void rows_down(int& c, int& st, int n, int x, int P, int C) {
  c += x;
  // A column that has no entry in a short last row wraps to the top row, keeping its column,
  // instead of moving sideways.
  if (c < st + P) {
    if (c >= n) {
      c %= x;
      st = 0;
    }
    return;
  }
  if (n <= P) {
    if (c >= n) c %= x;
    return;
  }
  st += x;
  if (c >= n || st > C - P) {
    st = 0;
    c %= x;
  }
}

}  // namespace

// csr[0] is the cursor and csr[1] the first entry of the window; both are absolute indexes and are
// written back together. A list with max below 1 leaves them untouched. item_csr_mode must be set
// before the call, as it picks the movement rules.
void MenuInput::item_csr_move_sub(GameLib& gl, int* csr, int dsp_max, int max, int retu) {
  if (max < 1 || csr == nullptr) return;
  const int n = max, x = retu < 1 ? 1 : retu, v = dsp_max < 1 ? 1 : dsp_max;
  // P is the number of entries in the window, C the list length rounded up to full rows (n = 10
  // and x = 3 give 12). The clamps to 1 above keep the divisions by x and P valid.
  const int P = x * v, C = (n + x - 1) / x * x;
  int c = csr[0], st = csr[1];
  const int old_c = c;
  const int64_t cnt = gl.joyCnt;
  const int64_t lr = x == 1 ? gl.joyTrg : gl.joyCnt;
  const int mode = gl.item_csr_mode;

  if (mode == 0) {
    if (cnt & K::_KEY_DIR_UP) {
      one_back(c, st, n, v);
    } else if (cnt & K::_KEY_DIR_DOWN) {
      ++c;
      if (c < st + v) {
        if (c >= n) c = st = 0;
      } else if (n <= v) {
        if (c >= n) c = 0;
      } else {
        ++st;
        if (c >= n || st > C - P) c = st = 0;
      }
    } else if ((lr & K::_KEY_DIR_LEFT) && n > v) {
      // Left and right move by a window and put the cursor on its first entry. With n = 10 and v =
      // 4 the starts going right are 0, 4, 6 and going left 6, 2, 0; at either end nothing moves.
      const int ns = std::max(st - v, 0);
      if (ns != st) c = st = ns;
    } else if ((lr & K::_KEY_DIR_RIGHT) && n > v) {
      const int ns = st + 2 * v > n ? n - v : st + v;
      if (ns != st) c = st = ns;
    }
  } else if (mode == 1 || mode == 4) {
    if (cnt & K::_KEY_DIR_UP) {
      rows_up(c, st, n, x, P, C);
    } else if (cnt & K::_KEY_DIR_DOWN) {
      rows_down(c, st, n, x, P, C);
    } else if (lr & K::_KEY_DIR_LEFT) {
      // Mode 4 walks through the entries one by one and scrolls the window by one; mode 1 stays in
      // its row and wraps there, stepping back over the holes of a short last row.
      if (mode == 4) {
        one_back(c, st, n, v);
      } else if (c % x != 0) {
        --c;
      } else {
        c += x - 1;
        while (c >= n) --c;
      }
    } else if (lr & K::_KEY_DIR_RIGHT) {
      if (mode == 4) {
        ++c;
        if (n < v) {
          if (c >= n) c = 0;
        } else if (c >= st + v) {
          ++st;
          if (st + v > n) c = st = 0;
        }
      } else if (c % x == x - 1) {
        c = c + 1 - x;
      } else if (c + 1 < n) {
        ++c;
      } else {
        c = c / x * x;
      }
    }
  } else if (mode == 2) {
    // Mode 2 shows fixed pages of P entries. For n = 14 and P = 6 the last page starts at 12; for
    // n = 12 it starts at 6, not at an empty page 12.
    const int last_start = n % P == 0 ? n - P : n / P * P;
    if (cnt & K::_KEY_DIR_UP) {
      if (c - x >= st) c -= x;
    } else if (cnt & K::_KEY_DIR_DOWN) {
      if (c + x < st + P && c + x < n) c += x;
    } else if (lr & K::_KEY_DIR_LEFT) {
      if (c % x != 0) {
        --c;
      } else if (n <= P) {
        c = std::min(c + x - 1, n - 1);
      } else if (st - P >= 0) {
        st -= P;
        // Same row of the page before, last column: with x = 3 and P = 6, entry 9 goes to 5.
        c = c - P + x - 1;
      } else {
        st = last_start;
        c = std::min(c + st + x - 1, n - 1);
      }
    } else if (lr & K::_KEY_DIR_RIGHT) {
      if (c % x != x - 1 && c + 1 < n) {
        ++c;
      } else if (c % x == x - 1) {
        if (n <= P) {
          c = c + 1 - x;
        } else if (st + P >= n) {
          st = 0;
          c = c % P - x + 1;
        } else {
          st += P;
          c = c + 1 - x + P;
          // The next page may be too short for this row, so the cursor takes the first entry of
          // the last row: n = 14, x = 3, P = 6, from 11 to 15, then 12.
          if (c >= n) c = (n - 1) / x * x;
        }
      } else if (n <= P) {
        c = c / x * x;
      } else {
        st = 0;
        c = c / x * x % P;
      }
    }
  }
  if (c != old_c) g.device.snd_req_sub(kCursorSe, 1);
  csr[0] = c;
  csr[1] = st;
}

namespace {

// The item cursor (itemIdx, itemIdxSta) moved in a list of one column
// (mode 0) or a grid of retu columns in the given mode.
void pair_move(MenuInput& in, GameLib& gl, int32_t& idx, int32_t& sta, int dsp_max, int max, int retu, int grid_mode) {
  // The mover takes an array, so the pair is copied in and out. item_csr_mode is set on each call,
  // because it is shared and may still hold the mode of another list.
  int csr[2] = {idx, sta};
  gl.item_csr_mode = static_cast<int8_t>(retu == 1 ? 0 : grid_mode);
  in.item_csr_move_sub(gl, csr, dsp_max, max, retu);
  idx = csr[0];
  sta = csr[1];
}

void item_pair_move(MenuInput& in, GameLib& gl, int dsp_max, int max, int retu, int grid_mode) {
  pair_move(in, gl, gl.itemIdx, gl.itemIdxSta, dsp_max, max, retu, grid_mode);
}

}  // namespace

void MenuInput::item_csr_ctrl(GameLib& gl, int dsp_max, int max, int retu) {
  item_pair_move(*this, gl, dsp_max, max, retu, 1);
}

void MenuInput::item_csr_ctrl_on(GameLib& gl, int32_t& idx, int32_t& sta, int dsp_max, int max, int retu) {
  pair_move(*this, gl, idx, sta, dsp_max, max, retu, 1);
}

void MenuInput::item_csr_ctrl2(GameLib& gl, int dsp_max, int max, int retu) {
  item_pair_move(*this, gl, dsp_max, max, retu, 2);
}

void MenuInput::item_csr_ctrl4(GameLib& gl, int dsp_max, int max, int retu) {
  item_pair_move(*this, gl, dsp_max, max, retu, 4);
}

// Moves within a page at once, but turns a page by starting a flick. The move is tried on a copy:
// if its start is unchanged the copy is taken over, otherwise only the direction and the landing
// place are noted and item_csr_flick_finish completes the turn. A call during a slide could
// restart it, so finish the flick first.
void MenuInput::item_csr_ctrl3(GameLib& gl, int dsp_max, int max, int retu, int& csr_idx, int& csr_start) {
  const int x = retu < 1 ? 1 : retu;
  const int P = x * std::max(dsp_max, 1);
  int csr[2] = {csr_idx, csr_start};
  gl.item_csr_mode = static_cast<int8_t>(x == 1 ? 0 : 2);
  item_csr_move_sub(gl, csr, dsp_max, max, retu);
  const int last_page = max > 0 ? (max - 1) / P : 0;
  const int last_start = last_page * P;
  const int page = csr_start / P;
  if (csr[1] == csr_start) {
    if (gl.joyTrg & K::_KEY_DIR_SC_UP) {
      g.device.snd_req_sub(kCursorSe, 1);
      gl.menu_pos_add_x = 0;
      if (page >= 1) {
        gl.menu_pos_spd_x = 1;
      } else {
        // Wraps from the first page to the last. menu_flick_jump_csr isn't set here, so it must
        // already be -1 for the cursor to land on the page's first entry.
        gl.menu_flick_jump_idx = last_start;
        gl.menu_pos_spd_x = last_start > csr_idx ? 1 : -1;
      }
    } else if (gl.joyTrg & K::_KEY_DIR_SC_DN) {
      g.device.snd_req_sub(kCursorSe, 1);
      gl.menu_pos_add_x = 0;
      if (page < last_page) {
        gl.menu_pos_spd_x = -1;
      } else {
        gl.menu_flick_jump_idx = 0;
        gl.menu_pos_spd_x = csr_idx < 0 ? 1 : -1;
      }
    } else {
      csr_idx = csr[0];
      csr_start = csr[1];
    }
    return;
  }
  // A page edge was crossed: the flick turns the page, the pair stays.
  if (gl.joyCnt & K::_KEY_DIR_LEFT) {
    gl.menu_pos_add_x = 0;
    if (page >= 1) {
      gl.menu_pos_spd_x = 1;
      // The flick later shifts the cursor by a page, so only the step to the other column is made
      // now. With two columns and P = 6, entry 6 becomes 7 and lands on 1; going right, 5 becomes
      // 4 and lands on 10.
      csr_idx += 1;
    } else {
      gl.menu_flick_jump_idx = last_start;
      // May point past the list: with n = 14, P = 6 and the cursor on 2 this gives 15, which
      // item_csr_flick_finish cuts to 13.
      gl.menu_flick_jump_csr = last_start + csr_idx + 1;
      gl.menu_pos_spd_x = last_start > csr_idx ? 1 : -1;
    }
  } else if (gl.joyCnt & K::_KEY_DIR_RIGHT) {
    gl.menu_pos_add_x = 0;
    if (page < last_page) {
      gl.menu_pos_spd_x = -1;
      csr_idx -= 1;
    } else {
      gl.menu_flick_jump_idx = 0;
      gl.menu_flick_jump_csr = (csr_idx - csr_start) / x * x;
      gl.menu_pos_spd_x = csr_idx < 0 ? 1 : -1;
    }
  }
}

// Call once per frame while a page slides; it returns 1 only in the frame the slide lands. Without
// a jump the cursor moves by as much as the start did, so it keeps its place on the page. A
// pending jump replaces both values and is then cleared, or the next ordinary flick would jump
// too.
int MenuInput::item_csr_flick_finish(GameLib& gl, int& csr_idx, int& csr_start, int page, int max) {
  const int old_start = csr_start;
  if (menu_flick_ctrl(gl, csr_start, page) != 1) return 0;
  if (gl.menu_flick_jump_idx == -1) {
    csr_idx += csr_start - old_start;
  } else {
    csr_start = gl.menu_flick_jump_idx;
    csr_idx = gl.menu_flick_jump_csr >= 0 ? gl.menu_flick_jump_csr : gl.menu_flick_jump_idx;
    gl.menu_flick_jump_idx = gl.menu_flick_jump_csr = -1;
  }
  if (csr_idx > max - 1) csr_idx = std::max(max - 1, 0);
  return 1;
}

void MenuInput::opt_csr_ctrl(GameLib& gl, int dsp_max, int max) {
  int csr[2] = {gl.selOpt - gl.selOptSta, 0};
  gl.item_csr_mode = 0;
  item_csr_move_sub(gl, csr, dsp_max, max, 1);
  // Uses the old selOptSta, so this must come before the next line; the other way round the scroll
  // would be counted twice.
  gl.selOpt = csr[0] + gl.selOptSta;
  gl.selOptSta += csr[1];
}

// Stops a slide and forgets its target. -1 means no jump, since 0 is a valid target (the first
// page).
void MenuInput::menu_flick_init(GameLib& gl) {
  gl.menu_pos_add_x = 0;
  gl.menu_pos_spd_x = 0;
  gl.menu_flick_jump_idx = -1;
  gl.menu_flick_jump_csr = -1;
}

// Returns 1 while a slide runs or has just begun, 2 for a left flick on the last page, 3 for a
// right flick on the first, else 0. For 2 and 3 no slide is started, so the caller decides what
// happens at the ends. max is the index of the last page, not the count.
int MenuInput::menu_flick_chk(GameLib& gl, int sel, int max) {
  if (gl.menu_pos_spd_x != 0) return 1;
  int ax = 0, ay = 0, key = -1, ox = -1, oy = -1;
  const int gest = drag_ctrl(gl, 0, ax, ay, key, ox, oy, 1, 15, 6);
  if (gest == kGestNone || gest == kGestKey) {
    gl.menu_pos_add_x = 0;
    return 0;
  }
  if (max < 1) return 0;
  if (gest >= kFlickLeft && gest < kFlickLeft + 4) {
    if (sel == max) return 2;
    gl.menu_pos_add_x = 0;
    gl.menu_pos_spd_x = -1;
    return 1;
  }
  if (gest >= kFlickRight && gest < kFlickRight + 4) {
    if (sel == 0) return 3;
    gl.menu_pos_add_x = 0;
    gl.menu_pos_spd_x = 1;
    return 1;
  }
  return 0;
}

// Advances the slide by one frame: 85 percent of the remaining way, at most 100 pixels. From 0 to
// 960 that is nine steps of 100, one of 51, and the eleventh call lands and returns 1. A positive
// direction lowers sel by add, a negative one raises it.
int MenuInput::menu_flick_ctrl(GameLib& gl, int& sel, int add) {
  const int d = gl.menu_pos_spd_x;
  if (d == 0) return 0;
  const int r = d * kFlickWidth - gl.menu_pos_add_x;
  const int step = std::clamp(static_cast<int>(int64_t{r} * 85 / 100), -100, 100);
  gl.menu_pos_add_x += step;
  // The tolerance of 9 pixels ends the slide: the step is cut to whole pixels, so with 1 pixel
  // left it would be 0 and the target never reached.
  if ((d > 0 && r <= 9) || (d < 0 && r >= -9)) {
    sel -= add * d;
    gl.menu_pos_add_x = 0;
    gl.menu_pos_spd_x = 0;
    return 1;
  }
  return 0;
}

void MenuInput::menu_flick_set(GameLib& gl, int jump_idx, int idx_start, int disp_max, int loop) {
  gl.menu_flick_jump_idx = jump_idx * disp_max;
  gl.menu_pos_add_x = 0;
  // Slides left to a later page and right to an earlier one; loop turns this round, so that a wrap
  // from the last page to the first still looks like going forward.
  int d = gl.menu_flick_jump_idx > idx_start ? -1 : 1;
  if (loop != 0) d = -d;
  gl.menu_pos_spd_x = d;
}

void MenuInput::page_window_touch_init() { page_window_touch_id = page_window_touch_idx = -1; }

// Returns the tapped tab plus 1, or 0. The tab is noted when a finger goes down on it and counts
// only if the finger also leaves the screen on the same tab, so the call must be made in each
// frame to see both.
int MenuInput::page_window_touch_ctrl(int x, int y, int width, int ofx, int max, int sel) {
  (void)sel;
  const Device& d = g.device;
  // Centres the row on x: with width 40, ofx 60 and three tabs around 480, they start at 400, 460
  // and 520.
  const int L = x + g.core.screen_ofx - width / 2 - (max - 1) * (ofx / 2);
  const int T = y + g.core.screen_ofy;
  auto tab_at = [&](int px, int py) {
    for (int t = 0; t < max; ++t)
      if (strictly_in(px, py, L + t * ofx, T, width, 28)) return t;
    return -1;
  };
  const bool tracked = page_window_touch_id >= 0;
  for (int i = 0; i < 3; ++i) {
    const auto p = static_cast<size_t>(i);
    if (d.touch_pos_x[p] == -1 || d.last_touch_pos_x[p] != -1) continue;
    if (tracked && i != page_window_touch_id) continue;
    int tab = d.first_touch_pos_x[p] != -1 ? tab_at(d.first_touch_pos_x[p], d.first_touch_pos_y[p]) : -1;
    if (tab < 0 && tracked) tab = tab_at(d.touch_pos_x[p], d.touch_pos_y[p]);
    if (tab < 0) continue;
    if (!tracked) {
      page_window_touch_id = i;
      page_window_touch_idx = tab;
    } else if (tab != page_window_touch_idx) {
      // The id stays set, so this finger is still followed but can no longer give a result.
      page_window_touch_idx = -1;
    }
    return 0;
  }
  int result = 0;
  if (page_window_touch_idx >= 0 && page_window_touch_id >= 0) {
    const auto p = static_cast<size_t>(page_window_touch_id);
    if (d.last_touch_pos_x[p] != -1 && tab_at(d.last_touch_pos_x[p], d.last_touch_pos_y[p]) == page_window_touch_idx)
      result = page_window_touch_idx + 1;
  }
  page_window_touch_init();
  return result;
}

void MenuInput::menu_page_up(int& menu_start, int& menu_csr, int menu_max, int menu_show_max) {
  const int show = std::max(menu_show_max, 1);
  if (menu_start - show >= 0) {
    menu_start -= show;
    menu_csr -= show;
    return;
  }
  // Wraps to the last page, which may be short: with 14 entries, 6 per page, the start becomes 12
  // and cursor 4 becomes 16, then 13. An empty list would give a negative start, caught by the
  // next line.
  menu_start = menu_max % show == 0 ? menu_max - show : menu_max / show * show;
  if (menu_start < 0) menu_start = 0;
  menu_csr += menu_start;
  if (menu_csr > menu_max - 1) menu_csr = std::max(menu_max - 1, 0);
}

void MenuInput::menu_page_down(int& menu_start, int& menu_csr, int menu_max, int menu_show_max, int menu_xlen) {
  const int show = std::max(menu_show_max, 1), xlen = std::max(menu_xlen, 1);
  if (menu_start + show < menu_max) {
    menu_start += show;
    menu_csr += show;
    // On a short last page the cursor goes to the first column of the last row: 14 entries in two
    // columns turn 15 into 12.
    if (menu_csr > menu_max - 1) menu_csr = (menu_max - 1) / xlen * xlen;
    return;
  }
  menu_start = 0;
  menu_csr %= show;
}

// Returns the chosen slot, or -1. The background is drawn before the checks, so it stays visible
// while a dialog or a slide blocks the input. Turning a slot only starts the flick; menu_csr
// changes when menu_proc_flick lands it.
int MenuInput::menu_proc(GameLib& gl, int x, int y, int sizex, int sizey, int bcol, int max) {
  if (bcol != -1) {
    g.render.__setColor(gl, bcol);
    g.render._fillRect(x, y, sizex, sizey);
  }
  if (max < 1 || gl.dialogFlg != 0 || gl.menu_pos_spd_x != 0) return -1;
  constexpr int64_t kSlotKeys = 0x3C0000;
  // Slot keys count only while none of the masked low keys is down. The key of the current slot
  // decides; another one just moves the cursor there.
  if ((gl.joyCnt & 0xFFFF & kDirDecideMask) == 0 && (gl.joyTrg & kSlotKeys) != 0) {
    const int n = g.device.get_sc_key_idx(gl.joyTrg & kSlotKeys) + 14;
    const int c = gl.menu_idx_start + n - 18;
    if (c == gl.menu_csr) {
      g.device.snd_req_sub(kDecideSe, 1);
      return gl.menu_csr;
    }
    gl.menu_csr = c;
    g.device.snd_req_sub(kCursorSe, 1);
  }
  if (gl.joyTrg & K::_KEY_DIR_SELECT) {
    g.device.snd_req_sub(kDecideSe, 1);
    return gl.menu_csr;
  }
  if ((gl.joyTrg & K::_KEY_DIR_SC_UP) || (gl.joyCnt & K::_KEY_DIR_LEFT)) {
    g.device.snd_req_sub(kCursorSe, 1);
    if (gl.menu_csr == 0) gl.menu_flick_jump_idx = 4;
    gl.menu_pos_add_x = 0;
    gl.menu_pos_spd_x = 1;
  } else if ((gl.joyCnt & K::_KEY_DIR_RIGHT) || (gl.joyTrg & K::_KEY_DIR_SC_DN)) {
    g.device.snd_req_sub(kCursorSe, 1);
    if (gl.menu_csr == 4) gl.menu_flick_jump_idx = 0;
    gl.menu_pos_add_x = 0;
    gl.menu_pos_spd_x = -1;
  }
  return -1;
}

int MenuInput::menu_proc_flick(GameLib& gl) {
  // At the ends this step leaves menu_csr at -1 or 5 for a moment; the jump target set by
  // menu_proc then replaces it with 4 or 0.
  if (menu_flick_ctrl(gl, gl.menu_csr, 1) != 1) return 0;
  if (gl.menu_flick_jump_idx >= 0) {
    gl.menu_csr = gl.menu_flick_jump_idx;
    gl.menu_flick_jump_idx = -1;
  }
  gl.menu_idx_start = gl.menu_csr;
  return 1;
}

int MenuInput::get_analog_item_bar_cur_pos(GameLib& gl, int mode, int start, int dist) {
  (void)gl;
  const auto& sd = g.shared_data;
  const int held = mode != 0 ? sd.analog_gage_x_w[2] - g.core.screen_ofx : sd.analog_gage_y_w[2] - g.core.screen_ofy;
  // A finger beyond either end of the track gives that end, and a negative dist counts as 0.
  return std::clamp(held - start, 0, std::max(dist, 0));
}

// Turns a position on the track into the first entry shown, a multiple of retu until the end
// clamp. With 20 entries, 6 shown, 2 columns, dist 100 and next_dist 10, p = 50 gives 6; p = 100
// gives 16, cut to 14 so that the window ends with the list. The 64-bit values keep the products
// from overflowing.
int MenuInput::analog_item_start_idx_move(int p, int dist, int list_max, int disp_max, int retu, int next_dist) {
  if (dist < 1 || retu < 1 || next_dist < 1) return 0;
  const int64_t a = int64_t{p} * 65535 / dist;
  const int64_t rows = std::max(list_max - disp_max + retu, 0) / retu;
  int64_t idx = retu * ((a * next_dist * rows / 65535) / next_dist);
  if (idx + disp_max > list_max) idx = std::max((list_max + retu - 1) / retu * retu - disp_max, 0);
  return static_cast<int>(idx);
}

void MenuInput::draw_item_bar_analog(GameLib& gl, int x, int y, int all_ht, int base_ht, int disp_ht, int now_pos) {
  Render& r = g.render;
  r.draw_ptn_sub2(gl, 291, x, y, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  const int h292 = r.get_ptn_height(gl, 292);
  if (h292 > 0) r.draw_ptn_sub2(gl, 292, x, y + 5, 100, (all_ht - 10) * 100 / h292, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  r.draw_ptn_sub2(gl, 293, x, y + all_ht - 5, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  if (base_ht > disp_ht) {
    const int64_t f = int64_t{now_pos} * 65535 / (base_ht - disp_ht);
    // all_ht - 57 is the knob's travel: with all_ht 357, base_ht 1000, disp_ht 400 and now_pos 300
    // it stands at y + 149. The touch key is requested only in this branch, so a list that fits
    // can't be dragged.
    const int ky = y + static_cast<int>(f * (all_ht - 57) / 65535);
    r.draw_ptn_sub2(gl, 30, x - 21, ky, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
    g.device.sys_key_req(K::KEY_DIR_ANA_ALL3, x - 17, y - 45, 63, all_ht + 90, OnScreenButtons::KEY_DRAW_PROC,
                         OnScreenButtons::KEY_ON_PROC);
  } else {
    r.setColor(255, 67, 46, 255);
    r._fillRect(x + 4, y + 4, 6, all_ht - 8);
  }
}
