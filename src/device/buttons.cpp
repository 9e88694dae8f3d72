/*
 * Turns button requests and touches into the key bits the game reads for a frame. Requests fill
 * one row of sys_button_key per slot, and a slot not asked for again between the mark step and the
 * end step is released. The touch handlers find the slot under the finger, run its proc and note
 * the slot's bit in the on, off and up buffers. sys_key_ctrl merges both halves of those buffers
 * for the frame, and sys_key_ctrl_end must follow it, because only then do released keys leave the
 * on buffer. Drag areas use a similar mark and clear cycle.
 */
#include "device/buttons.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

constexpr int kPadSlot = 49;   // the virtual pad
constexpr int kAnaFirst = 50;  // analog areas 50..53
constexpr int kAnaLast = 53;
// Shifted as a 64-bit value, since bit 49 does not fit in an int. sys_key_button_move compares a
// slot's table bit with it to recognise the pad.
constexpr int64_t kKeyDirMove = int64_t{1} << 49;

// A held button is in state ON after the press and in state MOVE once the finger has moved on it,
// so both count as down.
bool pressed(int32_t state) {
  return state == OnScreenButtons::SYS_KEY_BUTTON_ON || state == OnScreenButtons::SYS_KEY_BUTTON_MOVE;
}

// Distance from v to the span [a, a + len] along one axis (0 inside).
int64_t axis_gap(int64_t v, int64_t a, int64_t len) {
  // For the span from 100 with length 64, v = 90 gives 10, v = 170 gives 6, and both ends, 100 and
  // 164, give 0.
  if (v < a) return a - v;
  if (v > a + len) return v - (a + len);
  return 0;
}

}  // namespace

// Guards array indexes that come from callers. The log key contains the caller's name, so one
// noisy caller does not hide the message of another.
bool OnScreenButtons::slot_ok(int slot, const char* where) {
  if (slot >= 0 && slot < KEY_ALL_WORK_IDX) return true;
  plat::log_once(std::string("buttons.slot.") + where,
                 std::string(where) + ": button slot out of range (" + std::to_string(slot) + "), ignored");
  return false;
}

bool OnScreenButtons::drag_ok(int id, const char* where) {
  if (id >= 0 && id < DRAG_MAX) return true;
  plat::log_once(std::string("buttons.drag.") + where,
                 std::string(where) + ": drag area out of range (" + std::to_string(id) + "), ignored");
  return false;
}

int64_t OnScreenButtons::key_idx_flg(int slot) const {
  const auto& t = g.tables.key_idx_flg_tbl;
  if (slot >= 0 && slot < static_cast<int>(t.size())) return t[static_cast<size_t>(slot)];
  // Slots beyond the bit table carry no key; a screen requesting one is wrong.
  plat::log_once("buttons.key_idx_flg", "button slot " + std::to_string(slot) + " has no key bit");
  // With a zero bit, the buffer updates that set or clear this slot's key change nothing.
  return 0;
}

// ---- hit tests ------------------------------------------------------------------

int OnScreenButtons::hit_slot(int32_t x, int32_t y) const {
  // The lowest slot wins where rectangles overlap. Both edges count as inside, so x = 100 with
  // width 64 is hit from 100 to 164.
  for (int s = 0; s < KEY_ALL_WORK_IDX; ++s) {
    const auto& k = sys_button_key[static_cast<size_t>(s)];
    // An x of -1 marks a free slot throughout this class.
    if (k[0] == -1) continue;
    if (x >= k[0] && x <= k[0] + k[2] && y >= k[1] && y <= k[1] + k[3]) return s;
  }
  return -1;
}

int64_t OnScreenButtons::hit_bits(int32_t x, int32_t y) const {
  int64_t bits = 0;
  for (int s = 0; s < KEY_ALL_WORK_IDX; ++s) {
    const auto& k = sys_button_key[static_cast<size_t>(s)];
    if (k[0] == -1) continue;
    // Unlike hit_slot this gathers the keys of all rectangles under the point, so overlapping
    // buttons report together.
    if (x >= k[0] && x <= k[0] + k[2] && y >= k[1] && y <= k[1] + k[3]) bits |= key_idx_flg(s);
  }
  return bits;
}

// ---- requests -------------------------------------------------------------------

void OnScreenButtons::sys_key_req(int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t draw, int32_t proc) {
  if (g.gameLibWork.sys_key_req_hosei_flg != 0) {
    // Small buttons are widened to 64 pixels about the same centre.
    if (w >= 1 && w <= 63) {
      // A width of 40 at x = 100 becomes 64 at x = 88. Sizes of 0 and the -1 of a release fall
      // outside the range and pass unchanged.
      x -= (64 - w) / 2;
      w = 64;
    }
    if (h >= 1 && h <= 63) {
      y -= (64 - h) / 2;
      h = 64;
    }
  }
  sys_key_req_sub(key, x, y, w, h, 0, 0, draw, proc);
}

void OnScreenButtons::sys_key_reqS(int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t draw,
                                   int32_t proc) {
  // A release keeps its (-1, -1, -1, -1): doubled it would become a real rectangle.
  if (x == -1 && y == -1 && w == -1 && h == -1) {
    sys_key_req(key, x, y, w, h, draw, proc);
    return;
  }
  // Doubling comes before the widening in sys_key_req, so a width of 30 arrives there as 60 and
  // may still be widened to 64.
  sys_key_req(key, x * 2, y * 2, w * 2, h * 2, draw, proc);
}

void OnScreenButtons::sys_key_req_ana(int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ana_x,
                                      int32_t ana_y, int32_t draw, int32_t proc) {
  // Goes past the widening: an analog area keeps the size it was given.
  sys_key_req_sub(key, x, y, w, h, ana_x, ana_y, draw, proc);
}

void OnScreenButtons::sys_key_req_sub(int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ana_x,
                                      int32_t ana_y, int32_t draw, int32_t proc) {
  // This key requests nothing and just forgets the number and tag waiting for the next request.
  if (key == 0x7FFFFFFF) {
    sys_key_req_num = -1;
    sys_key_req_tag = 0;
    return;
  }
  if (key == -2) {  // the frame's mark step
    // Marks the slots as not yet requested in this frame. req_slot takes the mark away again. The
    // early return leaves a waiting number and tag in place.
    for (int s = 0; s < KEY_REQ_CYCLE_SLOTS; ++s) sys_req_release_req[static_cast<size_t>(s)] = 1;
    return;
  }
  if (key == -3) {  // the frame's end step: release what was not requested again
    for (int s = 0; s < KEY_REQ_CYCLE_SLOTS; ++s) {
      // Passing the slot itself as the key, and not -3, makes no difference to the rectangle, but
      // it can never be -5, so the key bits are dropped as well.
      if (sys_req_release_req[static_cast<size_t>(s)] != 0) req_slot(s, s, -1, -1, -1, -1, 0, 0, 0, 0);
    }
  } else if (key < 0) {
    // Any other negative key applies the same request to the whole cycle range, without the draw
    // offset. The key is handed on because req_slot treats -5 in its own way.
    for (int s = 0; s < KEY_REQ_CYCLE_SLOTS; ++s) req_slot(s, key, x, y, w, h, ana_x, ana_y, draw, proc);
  } else if (slot_ok(key, "sys_key_req")) {
    // Tested before the draw offset is added, because a shifted -1 would no longer be recognised
    // as a release.
    const bool release = x == -1 && y == -1 && w == -1 && h == -1;
    if (!release) {
      x += static_cast<int32_t>(g.core.draw_ofx);
      y += static_cast<int32_t>(g.core.draw_ofy);
    }
    req_slot(key, key, x, y, w, h, ana_x, ana_y, draw, proc);
  }
  // Number and tag belong to a single request, so they are used up here and the next button starts
  // without them.
  sys_key_req_num = -1;
  sys_key_req_tag = 0;
}

void OnScreenButtons::req_slot(int s, int32_t key, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ana_x,
                               int32_t ana_y, int32_t draw, int32_t proc) {
  SHARED_DATA& sd = g.shared_data;
  auto& k = sys_button_key[static_cast<size_t>(s)];
  // Requesting or releasing a slot both answer the mark, so the end step leaves this slot alone.
  sys_req_release_req[static_cast<size_t>(s)] = 0;
  if (x == -1 && y == -1 && w == -1 && h == -1) {
    if (s >= kAnaFirst && s <= kAnaLast) {
      sd.analog_gage_x_w[static_cast<size_t>(s - kAnaFirst)] = 0;
      sd.analog_gage_y_w[static_cast<size_t>(s - kAnaFirst)] = 0;
      // This gauge value is shared by the four analog areas, so releasing one of them resets it
      // for the others too.
      g.core.gameWork.analog_gage_x = 0;
      sd.analog_gage_y = 0;
      sys_button_set_move[static_cast<size_t>(s)][2] = {-1, -1};
    }
    if (s == kPadSlot) {
      sd.analog_key_dir_idx_old = 0;
      sd.analog_key_dir_flg = 0;
      sd.analog_key_dir_flg_old = 0;
    }
    // Key -5 removes the rectangle but leaves the key bits as they are. Otherwise the key is taken
    // out of both halves at once, without waiting for sys_key_ctrl_end.
    if (key != -5) {
      const int64_t bit = key_idx_flg(s);
      sys_off_key_buff[0] |= bit;
      sys_off_key_buff[1] |= bit;
      sys_on_key_buff[0] &= ~bit;
      sys_on_key_buff[1] &= ~bit;
    }
    for (int c = 0; c < 8; ++c) k[static_cast<size_t>(c)] = -1;
    k[8] = k[9] = 0;
    // A released button is gone: its select number must not keep it in the
    // pad cursor's grid or in the select-number lookups.
    k[12] = -1;
    k[13] = 0;
    return;
  }
  // Read before the rectangle is written. A button requested again while held must keep its ON or
  // MOVE state, so the state is reset for a newly used slot alone.
  const bool was_free = k[0] == -1;
  // Clip to the visible left and top edges; the cuts let the virtual pad
  // find the true centre again.
  int64_t cut_x = 0, cut_y = 0;
  // Logical x = 0 lies screen_ofx to the right of the visible edge, so the edge itself is at
  // -screen_ofx.
  const int32_t edge_x = -g.core.screen_ofx, edge_y = -g.core.screen_ofy;
  if (x < edge_x) {
    cut_x = int64_t{edge_x} - x;
    // The right edge stays where it was: with the edge at 0, x = -10 and w = 64 become x = 0 and w
    // = 54, with a cut of 10. A button wholly past the edge ends with a negative width and is
    // never hit.
    w = static_cast<int32_t>(w - cut_x);
    x = edge_x;
  }
  if (y < edge_y) {
    cut_y = int64_t{edge_y} - y;
    h = static_cast<int32_t>(h - cut_y);
    y = edge_y;
  }
  // Columns 0 to 3 are the live touch rectangle, which sys_key_resize may grow. Columns 4 to 7
  // keep the clipped request so that growth can start afresh.
  k[0] = k[4] = x;
  k[1] = k[5] = y;
  k[2] = k[6] = w;
  k[3] = k[7] = h;
  k[8] = cut_x;
  k[9] = cut_y;
  sys_key_ana[static_cast<size_t>(s)] = {ana_x, ana_y};
  if (was_free) sys_button_set_idx[static_cast<size_t>(s)] = SYS_KEY_BUTTON_RELEASE;
  sys_key_proc[static_cast<size_t>(s)] = proc;
  sys_key_draw_proc[static_cast<size_t>(s)] = draw;
  k[11] = key;
  k[12] = sys_key_req_num;
  k[13] = sys_key_req_tag;
  // Lifetime of the select number, counted down by sys_key_time_chk and renewed by every request.
  k[14] = 2;
}

void OnScreenButtons::sys_key_req_num_tag(int32_t num, int32_t tag) {
  sys_key_req_num = num;
  sys_key_req_tag = tag;
  if (tag != 0) {
    if (tag > 0 && tag < 32) {
      // Tag 3 sets bit value 8. The unsigned shift keeps tag 31 within the rules of the language,
      // and tag 0 means no tag.
      tag_typ_flg |= int32_t(1u << tag);
    } else {
      plat::log_once("buttons.tag", "button tag out of range (" + std::to_string(tag) + "), no tag bit");
    }
  }
  if (tag == 1) dim_key_flg = 1;
}

// ---- per frame ------------------------------------------------------------------

int64_t OnScreenButtons::sys_key_ctrl(int64_t idx, int64_t& up) {
  (void)idx;  // the halves are read together
  SHARED_DATA& sd = g.shared_data;
  if (g.device.touch_posi_ctrl() == 0) {
    // No finger down in this frame or the previous one.
    sd.analog_key_dir_idx_old = 0;
    sd.analog_key_dir_flg = 0;
    sd.analog_key_dir_flg_old = 0;
    // Clears keys that are still on although no finger holds them, for instance after a lost
    // release.
    sys_on_key_buff = {0, 0};
  }
  const int64_t r = sys_on_key_buff[0] | sys_on_key_buff[1];
  const int64_t f = sys_off_key_buff[0] | sys_off_key_buff[1];
  const int64_t u = up_sys_key_buff[0] | up_sys_key_buff[1];
  // Released keys stay in the returned value for this frame and are removed in sys_key_ctrl_end,
  // so a press and release between two frames is still seen once.
  end_off_key = r & f;
  // The trigger needs the key to be on as well: lifting over a button whose key was never on
  // reports nothing.
  up = r & u;
  sys_off_key_buff = {0, 0};
  up_sys_key_buff = {0, 0};
  // During the wait the result is -1, which as a mask has every bit set, so a caller has to test
  // for it before testing keys. The off and up buffers have been emptied by then, and the touch
  // handlers ignore events in the meantime.
  if (sd.sys_key_req_wait >= 1) {
    --sd.sys_key_req_wait;
    return -1;
  }
  return r;
}

void OnScreenButtons::sys_key_ctrl_end() {
  sys_on_key_buff[0] &= ~end_off_key;
  sys_on_key_buff[1] &= ~end_off_key;
}

// Switches the half that touch events write to and returns the former index. No key is lost by the
// switch, because sys_key_ctrl reads both halves.
int64_t OnScreenButtons::sys_key_buff_idx_chg() {
  const int64_t prev = sys_key_buff_idx;
  sys_key_buff_idx = prev == 0 ? 1 : 0;
  return prev;
}

bool OnScreenButtons::chk_key_req_ana() const { return sys_button_key[kPadSlot][0] != -1; }

// ---- touch events ---------------------------------------------------------------

void OnScreenButtons::run_proc(int s, int32_t event) {
  // A slot with no proc, or with an unknown one, still sets its key bits; it just has no extra
  // handling.
  switch (sys_key_proc[static_cast<size_t>(s)]) {
    case KEY_ON_PROC:
      key_on_proc(s, event);
      break;
    case KEY_ON_PROC_ANA:
      key_on_proc_ana(s, event);
      break;
    case KEY_ON_PROC_MENU:
      key_on_proc_menu(s, event);
      break;
    default:
      break;
  }
}

void OnScreenButtons::press_slot(int s, int row, int32_t x, int32_t y) {
  const auto si = static_cast<size_t>(s);
  // Remembers which slot the finger holds, so that a lift outside every button can still find it.
  sys_buton_old_posi[static_cast<size_t>(row)][2] = s;
  sys_button_set_move[si][0] = {x, y};
  sys_button_set_move[si][1] = {-1, -1};
  // Position 2 is the latest point. It must be set before the proc runs, since key_on_proc reads
  // it from there.
  if (!pressed(sys_button_set_idx[si])) sys_button_set_move[si][2] = {x, y};
  run_proc(s, SYS_KEY_BUTTON_ON);
  const int64_t bit = key_idx_flg(s);
  const auto cur = static_cast<size_t>(sys_key_buff_idx & 1);
  // A release noted earlier in the same frame would otherwise make sys_key_ctrl_end drop this new
  // press.
  sys_off_key_buff[0] &= ~bit;
  sys_off_key_buff[1] &= ~bit;
  sys_on_key_buff[cur] |= bit;
  last_sys_key_buff[static_cast<size_t>(row)] = bit;
  sys_button_set_idx[si] = SYS_KEY_BUTTON_ON;
}

void OnScreenButtons::quiet_release(int s, int row, int32_t x, int32_t y) {
  const auto si = static_cast<size_t>(s);
  const auto ri = static_cast<size_t>(row);
  sys_button_set_move[si][1] = {x, y};
  sys_button_set_move[si][2] = {x, y};
  run_proc(s, SYS_KEY_BUTTON_OFF);
  const auto cur = static_cast<size_t>(sys_key_buff_idx & 1);
  // The row's last pressed key goes off too. If a finger presses one button, slides to another and
  // lifts there, the first key does not stay on. The on buffer is untouched here; sys_key_ctrl_end
  // clears it.
  sys_off_key_buff[cur] |= key_idx_flg(s) | last_sys_key_buff[ri];
  last_sys_key_buff[ri] = 0;
  sys_button_set_idx[si] = SYS_KEY_BUTTON_RELEASE;
  sys_buton_old_posi[ri][2] = -1;
}

void OnScreenButtons::sys_key_button_on(int32_t x, int32_t y, int mode) {
  if (mode == 0) {
    // Mode 0 just collects the keys under the point and leaves button states, procs and buffers
    // alone.
    in_key_work |= hit_bits(x, y);
    return;
  }
  if (g.shared_data.sys_key_req_wait != 0) return;
  const int h = hit_slot(x, y);
  // The pad has touch row 0 and everything else, a miss included, has row 1, so a pad finger and a
  // button finger do not overwrite each other's record.
  const int row = h == kPadSlot ? 0 : 1;
  sys_buton_old_posi[static_cast<size_t>(row)] = {x, y, -1};
  // A touch ends pad mode within two frames.
  g.device.icade_btn_on_cnt = std::min(g.device.icade_btn_on_cnt, 2);
  if (h != -1) press_slot(h, row, x, y);
}

void OnScreenButtons::sys_key_button_move(int32_t x, int32_t y, int mode) {
  if (mode == 0) {
    in_key_work |= hit_bits(x, y);
    return;
  }
  if (g.shared_data.sys_key_req_wait != 0) return;
  const int b = hit_slot(x, y);
  const int row = b == kPadSlot ? 0 : 1;
  if (b == -1) {
    // Off every button: the buttons near the finger let go without a trigger.
    for (int s = 0; s < KEY_ALL_WORK_IDX; ++s) {
      const auto& k = sys_button_key[static_cast<size_t>(s)];
      if (k[0] == -1) continue;
      // Both axes must be within 319 pixels, and a gap of 0 on one of them counts as near. Since
      // up_sys_key_buff is not set, sliding off a button cancels it and does not trigger it.
      if (axis_gap(x, k[0], k[2]) <= 319 && axis_gap(y, k[1], k[3]) <= 319) quiet_release(s, row, x, y);
    }
  }
  sys_buton_old_posi[static_cast<size_t>(row)] = {x, y, -1};
  if (b == -1) return;
  const auto bi = static_cast<size_t>(b);
  if (!pressed(sys_button_set_idx[bi])) {
    // A finger may slide onto the virtual pad; other buttons need a press.
    if (key_idx_flg(b) == kKeyDirMove) sys_key_button_on(x, y, 1);
    return;
  }
  const int64_t bit = key_idx_flg(b);
  sys_on_key_buff[static_cast<size_t>(sys_key_buff_idx & 1)] |= bit;
  last_sys_key_buff[static_cast<size_t>(row)] = bit;
  sys_button_set_idx[bi] = SYS_KEY_BUTTON_MOVE;
  // Stored before run_proc, because the procs take the position of a move event from entry 2.
  sys_button_set_move[bi][2] = {x, y};
  run_proc(b, SYS_KEY_BUTTON_MOVE);
  sys_buton_old_posi[static_cast<size_t>(row)][2] = b;
}

void OnScreenButtons::sys_key_button_off(int32_t x, int32_t y, int mode) {
  if (mode == 0) {
    out_key_work |= hit_bits(x, y);
    return;
  }
  if (g.shared_data.sys_key_req_wait != 0) return;
  const int b = hit_slot(x, y);
  const int row = b == kPadSlot ? 0 : 1;
  auto& old = sys_buton_old_posi[static_cast<size_t>(row)];
  old[0] = x;
  old[1] = y;
  // The slot under the finger goes first; failing that, the slot held by this row is released.
  int s = b != -1 ? b : old[2];
  if (s < -1 || s >= KEY_ALL_WORK_IDX) {
    plat::log_once("buttons.held_slot", "touch row holds a bad slot (" + std::to_string(s) + "), dropped");
    s = -1;
  }
  if (s == -1) {
    // Lifted off every button: release the buttons diagonally near the point.
    for (int t = 0; t < KEY_ALL_WORK_IDX; ++t) {
      const auto& k = sys_button_key[static_cast<size_t>(t)];
      if (k[0] == -1) continue;
      const int64_t dx = axis_gap(x, k[0], k[2]), dy = axis_gap(y, k[1], k[3]);
      // Both gaps must be above 0, so a point level with a button, straight beside or above it,
      // does not release it here.
      if (dx > 0 && dy > 0 && dx <= 159 && dy <= 159) quiet_release(t, row, x, y);
    }
    return;
  }
  quiet_release(s, row, x, y);
  // Lifted over a button: the release trigger.
  if (b != -1) up_sys_key_buff[static_cast<size_t>(row)] |= key_idx_flg(s);
}

void OnScreenButtons::key_on_proc(int slot, int32_t event) {
  g.core.gameWork.msg = "";
  if (slot >= kAnaFirst && slot <= kAnaLast && (event == SYS_KEY_BUTTON_ON || event == SYS_KEY_BUTTON_MOVE)) {
    const auto& p = sys_button_set_move[static_cast<size_t>(slot)][2];
    // Slot 51 writes entry 1. Other events leave the last position standing; req_slot zeroes it
    // when the area is released.
    g.shared_data.analog_gage_x_w[static_cast<size_t>(slot - kAnaFirst)] = p[0];
    g.shared_data.analog_gage_y_w[static_cast<size_t>(slot - kAnaFirst)] = p[1];
  }
}

void OnScreenButtons::key_on_proc_ana(int slot, int32_t event) {
  SHARED_DATA& sd = g.shared_data;
  if (!slot_ok(slot, "key_on_proc_ana")) return;
  if (event == SYS_KEY_BUTTON_OFF || event == SYS_KEY_BUTTON_MOVE_END) {
    sd.analog_key_dir_idx_old = 0;
    sd.analog_key_dir_flg = 0;
    sd.analog_key_dir_flg_old = 0;
    return;
  }
  if (event != SYS_KEY_BUTTON_ON && event != SYS_KEY_BUTTON_MOVE) return;
  const auto si = static_cast<size_t>(slot);
  const auto& k = sys_button_key[si];
  // A press is measured from its start point, a move from the latest point.
  const auto& p = sys_button_set_move[si][event == SYS_KEY_BUTTON_ON ? 0 : 2];
  // The centre of the rectangle as requested, before the edge clipping.
  const int64_t left = k[4] - k[8], top = k[5] - k[9];
  const int64_t cx = left + (k[6] + k[8]) / 2, cy = top + (k[7] + k[9]) / 2;
  const int64_t dx = p[0] - cx, dy = p[1] - cy;
  const int32_t dist = Core::get_sqrt(dx * dx + dy * dy);
  int64_t& old_key = g.device.old_key;
  // Farther from the centre than the clipped width the pad lets go, and the stored index becomes
  // -1, unlike the 0 of a normal release.
  if (dist > k[6]) {
    old_key = 0;
    sd.analog_key_dir_idx_old = -1;
    sd.analog_key_dir_flg = sd.analog_key_dir_flg_old = 0;
    return;
  }
  if (dist <= (g.japan ? 19 : 21)) {
    // Dead zone: keep the last direction once.
    sd.analog_key_dir_flg = sd.analog_key_dir_flg_old = old_key;
    // The next event inside the dead zone therefore finds 0 and the direction ends.
    old_key = 0;
    return;
  }
  const int32_t a = Core::search_deg4096(static_cast<int32_t>(cx), static_cast<int32_t>(cy), p[0], p[1]);
  sd.key_deg = a;
  // Fixed for every direction: how far the finger is from the centre does not matter past the dead
  // zone.
  g.core.gameWork.key_dis = 1000;
  const int32_t s = (a + E_DIR_4DIR / 2) & 4095;
  int64_t bits;
  // Each quarter of 1024 steps gives 607 to a straight direction and 417 to the diagonal after it,
  // so straight lines are easier to hold. A diagonal joins two bits: s = 700 gives 0x48, which is
  // 0x40 and 0x08.
  if (s < 607)
    bits = 0x40;  // right
  else if (s < 1024)
    bits = 0x48;  // down-right
  else if (s < 1631)
    bits = 0x8;  // down
  else if (s < 2048)
    bits = 0x88;  // down-left
  else if (s < 2655)
    bits = 0x80;  // left
  else if (s < 3072)
    bits = 0x81;  // up-left
  else if (s < 3679)
    bits = 0x1;  // up
  else
    bits = 0x41;  // up-right
  old_key = sd.analog_key_dir_flg = sd.analog_key_dir_flg_old = bits;
  sd.analog_key_dir_idx_old = s;
}

void OnScreenButtons::key_on_proc_menu(int slot, int32_t event) {
  (void)slot;
  (void)event;
}

// ---- resets and maintenance -----------------------------------------------------

void OnScreenButtons::sys_key_init(int width, int height) {
  Device& d = g.device;
  d.dim_key_work_init();
  d.icade_init();
  d.touch_ctrl_init();
  // A width of -1 resets everything else and keeps the known screen size.
  if (width != -1) {
    SysScreenSizeX = width;
    SysScreenSizeY = height;
  }
  sys_key_work_init();
  drag_area_init();
  sys_key_spd_x = sys_key_spd_y = 0;
  d.sys_katamuki_init(0, 9);
}

void OnScreenButtons::sys_key_buff_work_clear() {
  sys_on_key_buff = {0, 0};
  last_sys_key_buff = {0, 0};
  up_sys_key_buff = {0, 0};
  // All bits set means that whatever is on gets dropped at the next frame end. press_slot clears
  // its own bit here, so a new press survives.
  sys_off_key_buff = {-1, -1};
  sys_key_buff_idx = 0;
  for (int s = 0; s < KEY_ALL_WORK_IDX; ++s) {
    const auto si = static_cast<size_t>(s);
    auto& k = sys_button_key[si];
    for (int c = 0; c < 8; ++c) k[static_cast<size_t>(c)] = -1;
    // The loop above stops at column 7, so the select number has to be cleared separately.
    k[12] = -1;
    sys_button_set_idx[si] = SYS_KEY_BUTTON_RELEASE;
    for (auto& p : sys_button_set_move[si]) p = {-1, -1};
    sys_key_proc[si] = 0;
    sys_key_draw_proc[si] = 0;
    sys_key_ana[si] = {0, 0};
    sys_req_release_req[si] = 0;
  }
}

void OnScreenButtons::sys_key_work_init() {
  g.device.touch_ctrl_init();
  sys_key_buff_work_clear();
  g.device.check_dim_key_init();
}

void OnScreenButtons::sys_key_req_init() {
  g.device.touch_ctrl_init();
  for (int s = 0; s < KEY_ALL_WORK_IDX; ++s) {
    if (sys_button_key[static_cast<size_t>(s)][0] == -1) continue;
    const int32_t p = sys_key_proc[static_cast<size_t>(s)];
    // Lets the procs undo what they hold, such as the pad direction, before the buffers are
    // emptied. The rectangles stay, unlike in sys_key_buff_work_clear.
    if (p == KEY_ON_PROC || p == KEY_ON_PROC_ANA) run_proc(s, SYS_KEY_BUTTON_OFF);
  }
  sys_on_key_buff = {0, 0};
  last_sys_key_buff = {0, 0};
  up_sys_key_buff = {0, 0};
  sys_off_key_buff = {-1, -1};
  sys_key_buff_idx = 0;
  g.shared_data.sys_key_req_wait = 0;
}

void OnScreenButtons::sys_key_release(int slot) {
  if (!slot_ok(slot, "sys_key_release")) return;
  const auto si = static_cast<size_t>(slot);
  // Frees the rectangle without touching the key buffers or the select number in column 12. That
  // is why sys_key_resize checks column 4 as well.
  for (int c = 0; c < 8; ++c) sys_button_key[si][static_cast<size_t>(c)] = -1;
  for (auto& p : sys_button_set_move[si]) p = {-1, -1};
  sys_key_proc[si] = 0;
}

void OnScreenButtons::sys_key_resize() {
  // Numbered buttons in use (a requested rectangle) take part; a freed slot
  // must not grow back into a touchable rectangle.
  auto numbered = [&](int s) {
    const auto& k = sys_button_key[static_cast<size_t>(s)];
    return k[12] != -1 && k[4] != -1;
  };
  for (int s = 0; s < KEY_ALL_WORK_IDX; ++s) {
    if (!numbered(s)) continue;
    auto& k = sys_button_key[static_cast<size_t>(s)];
    // Starting from the requested size keeps repeated calls from adding growth upon growth.
    for (int c = 0; c < 4; ++c) k[static_cast<size_t>(c)] = k[static_cast<size_t>(c + 4)];
  }
  auto overlaps = [&](int j, int64_t x, int64_t y, int64_t w, int64_t h) {
    for (int o = 0; o < KEY_ALL_WORK_IDX; ++o) {
      if (o == j || !numbered(o)) continue;
      const auto& k = sys_button_key[static_cast<size_t>(o)];
      // Buttons with tag 5 are no obstacle to others, though they still avoid the others when they
      // grow themselves.
      if (k[13] == 5) continue;
      // The strict comparisons let rectangles touch: one ending at 64 and one starting at 64 do
      // not overlap.
      if (x < k[0] + k[2] && k[0] < x + w && y < k[1] + k[3] && k[1] < y + h) return true;
    }
    return false;
  };
  // Growing one pixel per side and pass, up to 15, shares the space fairly. Two buttons 10 pixels
  // apart meet after five passes with 5 pixels each, while a single large step would give it all
  // to the lower slot.
  for (int pass = 0; pass < 15; ++pass) {
    for (int j = 0; j < KEY_ALL_WORK_IDX; ++j) {
      if (!numbered(j)) continue;
      auto& k = sys_button_key[static_cast<size_t>(j)];
      if (!overlaps(j, k[0] - 1, k[1], k[2] + 1, k[3])) {
        k[0] -= 1;
        k[2] += 1;
      }
      if (!overlaps(j, k[0], k[1] - 1, k[2], k[3] + 1)) {
        k[1] -= 1;
        k[3] += 1;
      }
      if (!overlaps(j, k[0], k[1], k[2] + 1, k[3])) k[2] += 1;
      if (!overlaps(j, k[0], k[1], k[2], k[3] + 1)) k[3] += 1;
    }
  }
}

void OnScreenButtons::sys_key_time_chk() {
  for (auto& k : sys_button_key) {
    if (k[12] == -1) continue;
    k[14] -= 1;
    // A request sets the count to 2, so the number survives one call without a new request and is
    // lost at the second. The rectangle itself is not released here.
    if (k[14] <= 0) k[12] = -1;
  }
}

void OnScreenButtons::sys_key_all_draw_proc() {}

// ---- lookups --------------------------------------------------------------------

int OnScreenButtons::sys_button_key_idx_get(int column, int64_t value) const {
  if (column < 0 || column >= 15) {
    plat::log_once("buttons.key_idx_get",
                   "sys_button_key_idx_get: column out of range (" + std::to_string(column) + ")");
    return -1;
  }
  for (int s = 0; s < KEY_ALL_WORK_IDX; ++s) {
    const auto& k = sys_button_key[static_cast<size_t>(s)];
    // Looks through slots with a live select number and returns the lowest match, so a button
    // requested without a number is not found by any column.
    if (k[12] != -1 && k[static_cast<size_t>(column)] == value) return s;
  }
  return -1;
}

int64_t OnScreenButtons::tap_key_get(int first_slot, int count) const {
  const auto& t = g.tables.sc_key_tbl;
  int64_t bits = 0;
  for (int i = 0; i < count; ++i) {
    // Slot 14 is entry 0 of the table: a run of 3 from slot 16 reads entries 2, 3 and 4. Entries
    // outside the table are skipped and the rest still count.
    const int n = first_slot - 14 + i;
    if (n < 0 || n >= static_cast<int>(t.size())) {
      plat::log_once("buttons.tap_key_get", "tap_key_get: run " + std::to_string(first_slot) + "+" +
                                                std::to_string(count) + " leaves the tap keys");
      continue;
    }
    bits |= t[static_cast<size_t>(n)];
  }
  return bits;
}

int OnScreenButtons::get_sc_key_idx(int64_t bits) const {
  const auto& t = g.tables.sc_key_tbl;
  // With several keys set, the earliest in table order is returned, whichever was pressed first.
  for (size_t n = 0; n < t.size(); ++n)
    if ((bits & t[n]) != 0) return static_cast<int>(n);
  return -1;
}

int OnScreenButtons::get_tap_key_idx(int64_t bits, int first_slot, int count) const {
  const int n = get_sc_key_idx(bits & tap_key_get(first_slot, count));
  // None is -1 whatever the run: the plain formula would turn "none" into a
  // position for a run starting below key 14.
  if (n < 0) return -1;
  // Converts the table index to a position within the run: with first_slot 16, entry 3 is slot 17
  // and gives 1.
  return n - first_slot + 14;
}

// ---- virtual pad offset ---------------------------------------------------------

void OnScreenButtons::key_pos_chg(int32_t dx, int32_t dy) {
  KeyOfs& o = g.shared_data.key_disp_ofs[0];
  // 9999 leaves that axis as it is, so one axis can be changed alone and 9999 itself cannot be
  // set.
  if (dx != 9999) o.ofsX = static_cast<int16_t>(dx);
  if (dy != 9999) o.ofsY = static_cast<int16_t>(dy);
}

void OnScreenButtons::key_pos_save(GameLib& gl, int32_t x, int32_t y) {
  // Each value is stored as 16 bits, low byte first: 300 becomes 44 and 1. Higher bits are lost,
  // so offsets must fit in a signed 16-bit number.
  gl.sys_save[sys::kPadPosition] = static_cast<int8_t>(x & 0xFF);
  gl.sys_save[sys::kPadPosition + 1] = static_cast<int8_t>((x >> 8) & 0xFF);
  gl.sys_save[sys::kPadPosition + 2] = static_cast<int8_t>(y & 0xFF);
  gl.sys_save[sys::kPadPosition + 3] = static_cast<int8_t>((y >> 8) & 0xFF);
  g.device.setRecord(0, gl.sys_save, 256);
}

// ---- drag areas -----------------------------------------------------------------

void OnScreenButtons::drag_area_set_sub(int id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t x2, int32_t y2,
                                        int32_t w2, int32_t h2, int32_t ofx, int32_t ofy, int32_t max, int32_t xlen,
                                        int32_t width, int32_t height, int32_t addx, int32_t addy) {
  if (!drag_ok(id, "drag_area_set_sub")) return;
  const auto i = static_cast<size_t>(id);
  const int32_t sx = g.core.screen_ofx, sy = g.core.screen_ofy;
  drag_set_flg[i] = 1;
  // Clearing the mark tells drag_area_clr that the area is still wanted. Start point, mode and
  // time are not touched, so a running drag survives a repeated request.
  drag_reset_flg[i] = 0;
  // Both rectangles are moved by the screen offset, whereas button requests are moved by the draw
  // offset.
  drag_area_x[i] = x + sx;
  drag_area_y[i] = y + sy;
  drag_area_wh[i] = w;
  drag_area_ht[i] = h;
  drag_area_x2[i] = x2 + sx;
  drag_area_y2[i] = y2 + sy;
  drag_area_wh2[i] = w2;
  drag_area_ht2[i] = h2;
  drag_key_area_ofx[i] = ofx;
  drag_key_area_ofy[i] = ofy;
  drag_key_area_max[i] = max;
  drag_key_area_xlen[i] = xlen;
  drag_key_area_width[i] = width;
  drag_key_area_height[i] = height;
  drag_key_area_addx[i] = addx;
  drag_key_area_addy[i] = addy;
}

// Does no range check, so the id must already be valid. The rectangles keep their old numbers;
// drag_set_flg 0 is what marks the area as unused.
void OnScreenButtons::drag_area_clear_one(int id) {
  const auto i = static_cast<size_t>(id);
  drag_set_flg[i] = 0;
  drag_reset_flg[i] = 0;
  drag_start_x[i] = drag_start_y[i] = -1;
  drag_end_x[i] = drag_end_y[i] = -1;
  drag_idx[i] = -1;
  drag_mode[i] = 0;
  drag_time[i] = 0;
  drag_key_area_max[i] = 0;
  drag_sub_dist_x[i] = drag_sub_dist_y[i] = 0;
  drag_wait[i] = 5;
}

void OnScreenButtons::drag_area_init() {
  for (int id = 0; id < DRAG_MAX; ++id) drag_area_clear_one(id);
}

// First step of the cycle: mark all areas, let the screen set the ones it needs, then call
// drag_area_clr to free those still marked.
void OnScreenButtons::drag_area_reset() { drag_reset_flg.fill(1); }

void OnScreenButtons::drag_area_clr() {
  for (int id = 0; id < DRAG_MAX; ++id) {
    const auto i = static_cast<size_t>(id);
    if (drag_set_flg[i] != 0 && drag_reset_flg[i] == 1) drag_area_clear_one(id);
  }
}

void OnScreenButtons::drag_ctrl_wait_set(int id, int32_t wait) {
  if (!drag_ok(id, "drag_ctrl_wait_set")) return;
  // Replaces the wait of 5 that clearing an area puts in, so it has to be called after the clear
  // to have an effect.
  drag_wait[static_cast<size_t>(id)] = wait;
}
