/*
 * Samples keys and touches into queued events and screen positions, then plays the events to the
 * on-screen buttons. onTouchEvent binds each touch to a track through its finger id or
 * getPointerId, and onTouchEventSub updates the track and queues the event that sys_touch_ctrl
 * later passes to the device. A track is free exactly when its old_mv_x is -1, and binding, move
 * detection and lifting all rest on that. The arrays start out as zeros, so key_old_posi_work_init
 * has to run before the first sampling or every track looks used. flick_chk works from the screen
 * positions, which last for one sampling.
 */
#include "device/touch_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "platform/platform.h"
#include "render/render.h"

namespace {
using plat::TouchPhase;

constexpr size_t kTracks = TouchInput::TOUCH_CTRL_MAX;

// A float as a 32-bit integer, truncated toward zero; out-of-range values
// (and NaN) are held at the nearest end (0 for NaN) instead of overflowing.
int32_t trunc_i32(float v) {
  if (!(v == v)) return 0;
  // 2147483520 is 2^31 - 128, the largest float below 2^31, so the cast below cannot overflow.
  if (v >= 2147483520.f) return 2147483520;
  if (v <= -2147483520.f) return -2147483520;
  return static_cast<int32_t>(v);
}

bool began_or_stationary(TouchPhase p) { return p == TouchPhase::Began || p == TouchPhase::Stationary; }
bool ended(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// Bits of the Back and Menu keys.
constexpr int64_t kSoft1 = 0x100, kSoft2 = 0x200, kSelect = 0x400;
// The four direction bits together: 0x01, 0x08, 0x40 and 0x80.
constexpr int64_t kDirections = 0xC9;
constexpr int kPadSlot = 49;
}  // namespace

// ---- resets ---------------------------------------------------------------------

void TouchInput::key_old_posi_work_init() {
  // Frees all tracks without queuing up events, so the buttons are not told about a finger that
  // was still down.
  old_mv_x.fill(-1);
  old_mv_y.fill(-1);
  old_ev_time = 0;
  sys_key_old_cnt = -1;
  last_mv_x = last_mv_y = -1;
  last_mv_timer = 0;
}

void TouchInput::touch_ctrl_init() {
  for (auto& row : touch_posi_work) row[0] = -1;
  g.core.touch_time = 0;
  g.device.end_off_key = 0;
  g.gameLibWork.next_key_trg = -1;  // the field's kept key trigger: none
  flick_start_x.fill(-1);
  flick_start_y.fill(-1);
  flick_time.fill(0);
  // Mode 0 also switches double tap detection off; a screen that wants it must call
  // double_touch_init with a nonzero mode after this.
  double_touch_init(0);
}

void TouchInput::touch_pos_clr() {
  touch_pos_x.fill(-1);
  touch_pos_y.fill(-1);
  first_touch_pos_x.fill(-1);
  first_touch_pos_y.fill(-1);
  last_touch_pos_x.fill(-1);
  last_touch_pos_y.fill(-1);
}

void TouchInput::touch_posi_idx_free(int row) {
  if (row < 0 || row >= TOUCH_CTRL_MAX) return;
  touch_posi_work[static_cast<size_t>(row)].fill(-1);
}

// ---- screen-facing positions ------------------------------------------------------

void TouchInput::set_touch_pos(int track, int32_t x, int32_t y) {
  if (!track_ok(track)) return;
  // Clamping keeps a real touch apart from the -1 that means none: a touch at -5, in the margin,
  // is stored as 0. The inner max keeps the upper bound from falling below the lower one, which
  // std::clamp does not allow.
  touch_pos_x[static_cast<size_t>(track)] = std::clamp(x, 0, std::max(0, g.render.disp_width));
  touch_pos_y[static_cast<size_t>(track)] = std::clamp(y, 0, std::max(0, g.render.disp_height));
}

void TouchInput::set_first_touch_pos(int track, int32_t x, int32_t y) {
  if (!track_ok(track)) return;
  first_touch_pos_x[static_cast<size_t>(track)] = std::clamp(x, 0, std::max(0, g.render.disp_width));
  first_touch_pos_y[static_cast<size_t>(track)] = std::clamp(y, 0, std::max(0, g.render.disp_height));
}

void TouchInput::set_last_touch_pos(int track, int32_t x, int32_t y) {
  if (!track_ok(track)) return;
  last_touch_pos_x[static_cast<size_t>(track)] = std::clamp(x, 0, std::max(0, g.render.disp_width));
  last_touch_pos_y[static_cast<size_t>(track)] = std::clamp(y, 0, std::max(0, g.render.disp_height));
}

void TouchInput::tap_effect(int32_t x, int32_t y) {
  if (g.gameLibWork.sys_save[sys::kTapEffects] == 0) return;
  // The touch sparkle at the touch point; the count and the point are kept
  // for the screens and tests that read them.
  ++tap_effect_cnt;
  tap_effect_x = x;
  tap_effect_y = y;
  g.render.make_particle(static_cast<float>(x), static_cast<float>(y));
}

// ---- sampling ---------------------------------------------------------------------

int TouchInput::getPointerId(int32_t x, int32_t y, int32_t near_dist, int32_t far_dist) const {
  // The first track within near_dist + far_dist on both axes wins. Failing that, a resting touch
  // (near_dist not 0) takes a free track, and a moving one takes the nearest track in use, never a
  // free one. With track 0 at (100, 100), a touch at (160, 100) is 60 away: beyond the resting
  // reach of 52, so it gets a free track, but within the moving reach of 80, so it stays on track
  // 0.
  if (x == 0 && y == 0) return -1;
  const int64_t r = int64_t{near_dist} + far_dist;
  int first_free = -1, nearest = -1;
  int64_t best = 9999;
  for (int t = 0; t < TOUCH_CTRL_MAX; ++t) {
    const size_t i = static_cast<size_t>(t);
    if (old_mv_x[i] == -1) {
      if (first_free < 0) first_free = t;
      continue;
    }
    const int64_t dx = std::llabs(int64_t{old_mv_x[i]} - x);
    const int64_t dy = std::llabs(int64_t{old_mv_y[i]} - y);
    if (dx <= r && dy <= r) return t;
    if (dx + dy < best) {
      best = dx + dy;
      nearest = t;
    }
  }
  if (near_dist != 0 && first_free >= 0) return first_free;
  return nearest;
}

int TouchInput::release_unbound_tracks(int n) {
  int ups = 0;
  // Reads key_newidx, so all touches of the frame must be bound first. The up event frees the
  // track, so a second call in the same frame does not lift it again. With n = 0 every used track
  // is lifted.
  for (int t = 0; t < TOUCH_CTRL_MAX; ++t) {
    if (!track_used(t)) continue;
    bool bound = false;
    for (int j = 0; j < n; ++j) bound = bound || key_newidx[static_cast<size_t>(j)] == t;
    if (bound) continue;
    onTouchEventSub(t, old_mv_x[static_cast<size_t>(t)], old_mv_y[static_cast<size_t>(t)], 1);
    ++ups;
  }
  return ups;
}

void TouchInput::onTouchEvent() {
  GameLib& gl = g.gameLibWork;
  const plat::InputState& in = g.platform.input();
  Render& r = g.render;

  touch_pos_clr();
  flick_end_flg = 0;
  tap_effect_cnt = 0;

  // Keys: Back, else Menu, else the keyboard-style controller.
  if (in.key_down(plat::Key::Escape))
    onKeyEventBack(0);
  else if (in.key_down(plat::Key::Menu))
    onKeyEventMenu();
  else
    g.device.icade_key_event_chk();

  const auto& touches = in.touches();
  // The key_new arrays have one entry per track, so further touches are ignored.
  const int n = static_cast<int>(std::min(touches.size(), kTracks));
  const float pw = static_cast<float>(g.platform.pixel_width());
  const float ph = static_cast<float>(g.platform.pixel_height());
  const float scale = r.view_scale > 0 ? r.view_scale : 1.0f;

  // View positions and tracks.
  for (int i = 0; i < n; ++i) {
    const plat::Touch& t = touches[static_cast<size_t>(i)];
    const size_t k = static_cast<size_t>(i);
    // The platform counts y upwards and the view downwards, hence the flip; a half turn mirrors
    // both axes again. On a 1000 by 500 display a touch at (100, 50) becomes (100, 450), or (900,
    // 50) when rotated.
    const float vx = g.core.screen_rotate ? pw - t.x : t.x;
    const float vy = g.core.screen_rotate ? t.y : ph - t.y;
    key_newx[k] = trunc_i32((vx - r.view_x) / scale);
    key_newy[k] = trunc_i32((vy - r.view_y) / scale);
    const bool moving = t.phase == TouchPhase::Moved;
    const int32_t near_dist = moving ? 0 : 26, far_dist = moving ? 80 : 26;
    int track;
    if (gl.sys_save[sys::kTouchByPosition] != 0) {
      track = getPointerId(key_newx[k], key_newy[k], near_dist, far_dist);
    } else {
      track = t.finger_id;
      if (!track_ok(track)) {
        track = getPointerId(key_newx[k], key_newy[k], near_dist, far_dist);
        if (track == -1) track = getPointerId(key_newx[k], key_newy[k], 2 * near_dist, 2 * far_dist);
        // Track 2 is the last resort, so this branch always ends with a valid track. The search by
        // position alone may leave -1, which the track checks below filter out.
        if (track == -1) track = 2;
      }
    }
    key_newidx[k] = track;
  }

  // Events by phase.
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const TouchPhase phase = touches[k].phase;
    const int track = key_newidx[k];
    if (began_or_stationary(phase)) {
      if (sys_key_old_cnt < 0) sys_key_old_cnt = 0;
      for (int j = 0; j < n; ++j) {
        const int tj = key_newidx[static_cast<size_t>(j)];
        // One resting touch sends the down events for all bound touches whose track is still free.
        // The track_used test keeps a finger that stays down from sending a second one.
        if (!track_ok(tj) || track_used(tj)) continue;
        onTouchEventSub(tj, key_newx[static_cast<size_t>(j)], key_newy[static_cast<size_t>(j)], 0);
        sys_key_old_cnt += 1;
      }
      if (i < 2) {
        // Kept: the effect goes where the last touch read is, not this one.
        tap_effect(key_newx[static_cast<size_t>(n - 1)], key_newy[static_cast<size_t>(n - 1)]);
        set_touch_pos(track, key_newx[k], key_newy[k]);
        // Set only in the sampling in which the finger lands; touch_pos_clr removes it at the
        // start of the next.
        if (phase == TouchPhase::Began) set_first_touch_pos(track, key_newx[k], key_newy[k]);
      }
    } else if (ended(phase)) {
      if (sys_key_old_cnt < n) {
        // The up event repeats the track's last position, so the buttons see the finger leave from
        // where they last saw it.
        if (track_used(track))
          onTouchEventSub(track, old_mv_x[static_cast<size_t>(track)], old_mv_y[static_cast<size_t>(track)], 1);
        // Can be too high for a moment. With two fingers ending together, the first pass takes the
        // count from 2 to 1, the second finds 1 < 2 and sets it to 2, and the limit against the
        // used tracks below brings it to 0.
        sys_key_old_cnt = n;
      } else {
        int ups = 0;
        if (track_used(track)) {
          onTouchEventSub(track, old_mv_x[static_cast<size_t>(track)], old_mv_y[static_cast<size_t>(track)], 1);
          ++ups;
        }
        // Tracks whose touch is no longer reported are lifted with it.
        ups += release_unbound_tracks(n);
        sys_key_old_cnt = n - ups;
      }
      set_last_touch_pos(track, key_newx[k], key_newy[k]);
    }
    // Moves of the other touches (and of this one when it moves).
    const bool moving = phase == TouchPhase::Moved;
    // This runs once per touch, yet a move is not queued twice: the first event updates old_mv_x
    // and old_mv_y, and onTouchEventSub drops the repeat.
    for (int j = 0; j < n; ++j) {
      const size_t m = static_cast<size_t>(j);
      const int tj = key_newidx[m];
      if (!track_used(tj) || (j == i && !moving)) continue;
      const size_t ti = static_cast<size_t>(tj);
      if (!moving && key_newx[m] == old_mv_x[ti] && key_newy[m] == old_mv_y[ti]) continue;
      onTouchEventSub(tj, key_newx[m], key_newy[m], 2);
      if (j < 2) {
        tap_effect(key_newx[m], key_newy[m]);
        // Renewed even when the shift was too small for an event, because the positions were
        // cleared at the start of the sampling and would otherwise read as no touch.
        set_touch_pos(tj, key_newx[m], key_newy[m]);
      }
    }
  }

  // A touch that vanished without an end phase still lifts its track, once.
  if (int ups = release_unbound_tracks(n); ups > 0) sys_key_old_cnt = std::max<int64_t>(0, sys_key_old_cnt - ups);
  // The count never exceeds the tracks in use: two fingers lifted in one
  // frame would otherwise leave it at 2 for good, and the buttons would
  // never learn that every finger is up.
  int64_t in_use = 0;
  for (int t = 0; t < TOUCH_CTRL_MAX; ++t) in_use += track_used(t) ? 1 : 0;
  if (sys_key_old_cnt > in_use) sys_key_old_cnt = in_use;

  // Pinch, measured in device pixels between the first two touches.
  int32_t& pinch_flg = g.core.pinch_flg;
  // pinch_flg is 0 for no pinch, 1 for a pinch at rest, 2 for fingers closing and 3 for fingers
  // parting. It starts once the distance differs from the reference by more than 50; after that
  // the reference follows each sampling. From 200 to 251 starts it with 1, and 256 next gives 3.
  if (n >= 2) {
    const float d = std::hypot(touches[0].x - touches[1].x, touches[0].y - touches[1].y);
    pinch_dist = d;
    if (pinch_old_dist != PINCH_NONE) {
      const float e = d - pinch_old_dist;
      if (pinch_flg != 0) {
        pinch_flg = e > 3 ? 3 : e < -3 ? 2 : 1;
      } else if (std::fabs(e) > 50) {
        pinch_flg = 1;
        touch_pos_clr();
      }
    }
    // Until a pinch starts the reference stays where the fingers first were.
    if (!(pinch_flg == 0 && pinch_old_dist != PINCH_NONE)) pinch_old_dist = d;
  } else {
    // When a pinch ends the remaining finger shows no position for this sampling, and with
    // last_touch_pos_x cleared too, flick_chk cannot take the lift for a flick.
    if (pinch_flg != 0) touch_pos_clr();
    pinch_flg = 0;
    pinch_old_dist = PINCH_NONE;
  }
}

void TouchInput::onTouchEventSub(int track, int32_t x, int32_t y, int ev) {
  if (!track_ok(track)) return;
  const size_t t = static_cast<size_t>(track);
  // The comparison is with the last accepted position, so slow drift still adds up: from 100, a
  // move to 102 is dropped but 103 goes through.
  if (ev == 2 && std::llabs(int64_t{x} - old_mv_x[t]) <= 2 && std::llabs(int64_t{y} - old_mv_y[t]) <= 2) return;
  old_mv_x[t] = x;
  old_mv_y[t] = y;

  Core& c = g.core;
  const float scale = c.canvas_scale > 0 ? c.canvas_scale : 1.0f;
  float lx, ly;
  if (c.canvas_rotate != 180) {
    lx = static_cast<float>(int64_t{x} - c.touch_offwidth);
    ly = static_cast<float>(int64_t{y} - c.touch_offheight);
  } else {
    // The margins on the opposite side are computed once and kept. A later change of the sizes
    // takes effect only after calac_key_x is put back to -9999.
    if (calac_key_x == -9999) {
      calac_key_x = sys_width - c.touch_offwidth - c.touch_screen_width;
      calac_key_y = sys_height - c.touch_offheight - c.touch_screen_height;
    }
    lx = static_cast<float>(int64_t{c.touch_screen_width} + calac_key_x - x);
    ly = static_cast<float>(int64_t{c.touch_screen_height} + calac_key_y - y);
  }
  old_mv_x2[t] = trunc_i32(lx / scale);
  old_mv_y2[t] = trunc_i32(ly / scale);

  const size_t half = static_cast<size_t>(sys_touch_swap & 1);
  int32_t& cnt = sys_touch_on_cnt[half];
  const size_t k = static_cast<size_t>(std::clamp(cnt, 0, SYS_TOUCH_MAX - 1));
  // The 150th event sets the count back to 0, so the index stays in range and the half is filled
  // from its start again.
  cnt = static_cast<int32_t>((k + 1) % SYS_TOUCH_MAX);
  auto& e = sys_touch_on_buff[half][k];
  e[1] = old_mv_x2[t];
  e[2] = old_mv_y2[t];
  if (ev == 0) {
    e[0] = 0;
    g.shared_data.touch_sensor_flg = 1;
  } else if (ev == 2) {
    // The codes swap here: ev uses 1 for up and 2 for move, while the ring stores 1 for move and 2
    // for up.
    e[0] = 1;
  } else {
    e[0] = 2;
    // Freed only after the logical position has been copied into the event.
    old_mv_x[t] = old_mv_y[t] = old_mv_x2[t] = old_mv_y2[t] = -1;
  }
}

// ---- consumption ------------------------------------------------------------------

void TouchInput::sys_touch_ctrl() {
  Device& d = g.device;
  key_up_down_flg = 0;
  old_ev_time += 1;
  key_ctrl_move_flg = 1;

  // The half just written is now read, and the other one is emptied for writing. A further call
  // without a sampling in between therefore finds an empty half, and no event is handed out twice.
  sys_touch_now_idx = sys_touch_swap & 1;
  sys_touch_swap = sys_touch_now_idx ^ 1;
  sys_touch_on_cnt[static_cast<size_t>(sys_touch_swap)] = 0;
  sys_touch_off_cnt[static_cast<size_t>(sys_touch_swap)] = 0;
  key_reset_buff_idx = 0;
  d.in_key_work = d.out_key_work = 0;

  const size_t half = static_cast<size_t>(sys_touch_now_idx);
  const int cnt = std::clamp(sys_touch_on_cnt[half], 0, SYS_TOUCH_MAX);
  for (int i = 0; i < cnt; ++i) {
    const auto& e = sys_touch_on_buff[half][static_cast<size_t>(i)];
    switch (e[0]) {
      case 0: d.sys_key_button_on(e[1], e[2], 1); break;
      case 1: d.sys_key_button_move(e[1], e[2], 1); break;
      case 2: d.sys_key_button_off(e[1], e[2], 1); break;
      default: break;
    }
  }

  // The virtual pad loses its direction once no finger remains on it.
  if (d.chk_key_req_ana()) {
    const auto& b = d.sys_button_key[kPadSlot];
    const bool on_pad = d.last_move_chk(static_cast<int32_t>(b[4]), static_cast<int32_t>(b[5]),
                                        static_cast<int32_t>(b[4] + b[6]), static_cast<int32_t>(b[5] + b[7])) != 0;
    SHARED_DATA& sd = g.shared_data;
    if (!on_pad && sd.analog_key_dir_flg != 0) {
      sd.analog_key_dir_idx_old = 0;
      sd.analog_key_dir_flg = sd.analog_key_dir_flg_old = 0;
      d.sys_on_key_buff.fill(0);
    }
  }
  key_ctrl_move_flg = 0;
}

int TouchInput::touch_posi_key_chk(int32_t x, int32_t y) const {
  const Device& d = g.device;
  for (size_t s = 0; s < d.sys_button_key.size(); ++s) {
    const auto& b = d.sys_button_key[s];
    if (b[0] == -1) continue;
    // Both edges belong to the button: x = 10 with width 20 is hit from 10 to 30. Where buttons
    // overlap, the lowest slot wins.
    if (x >= b[0] && x <= b[0] + b[2] && y >= b[1] && y <= b[1] + b[3]) return static_cast<int>(s);
  }
  return -1;
}

int TouchInput::touch_posi_idx_chk(int32_t x, int32_t y, int mode) const {
  (void)mode;
  // A point on no button gives -1, which also differs from the pad and returns 1.
  return touch_posi_key_chk(x, y) != kPadSlot ? 1 : 0;
}

int64_t TouchInput::touch_posi_ctrl() {
  // The previous count is included, so the call after the last finger lifts still reports 1 and
  // the next one 0.
  const int64_t active = (sys_key_old_cnt != 0 || sys_key_old_cnt_w != 0) ? 1 : 0;
  sys_key_old_cnt_w = sys_key_old_cnt;
  g.core.touch_time += 1;
  return active;
}

// ---- double tap ---------------------------------------------------------------------

void TouchInput::double_touch_init(int mode) {
  double_touch_chk_flg = mode != 0;
  double_touch_stat.fill(0);
  double_touch_chk_time.fill(0);
}

int TouchInput::double_touch_chk(int tid) const {
  if (!double_touch_chk_flg) return 0;
  // A valid finger id asks about that finger; any other value asks whether some finger has just
  // double tapped.
  if (track_ok(tid)) return double_touch_stat[static_cast<size_t>(tid)] == 2 ? 1 : 0;
  for (uint8_t s : double_touch_stat)
    if (s == 2) return 1;
  return 0;
}

void TouchInput::double_touch_ctrl() {
  if (!double_touch_chk_flg) return;
  // A double tap is visible until the next call only.
  for (auto& s : double_touch_stat)
    if (s == 2) s = 0;
  const float now = g.platform.realtime_since_startup();
  for (const plat::Touch& t : g.platform.input().touches()) {
    if (!track_ok(t.finger_id)) continue;
    const size_t f = static_cast<size_t>(t.finger_id);
    const bool began = t.phase == TouchPhase::Began;
    // Taps at 1.0 and 1.2 seconds make a double tap. With the second at 1.4 the limit has passed,
    // and it counts as a new first tap.
    if (double_touch_stat[f] == 1 && now - double_touch_chk_time[f] < DOUBLE_TOUCH_TIME) {
      if (began) {
        double_touch_stat[f] = 2;
        double_touch_chk_time[f] = 0;
      }
    } else if (began) {
      double_touch_stat[f] = 1;
      double_touch_chk_time[f] = now;
    }
  }
}

// ---- Back and Menu keys -----------------------------------------------------------------

void TouchInput::onKeyEventBack(int mode) {
  GameLib& gl = g.gameLibWork;
  Core& c = g.core;
  // The first match takes the key: open menus come before dialogs, then the bits a screen asked
  // for in backKeyChk, and only then the exit handling.
  if (gl.menu_return[0] != 0) {
    c.backKeyTrg |= kSoft1;
  } else if (gl.menu_return[1] != 0) {
    c.backKeyTrg |= kSoft2;
  } else if (gl.dialogFlg != 0 || gl.ret_sel_flg != 0) {
    c.backKeyTrg |= kSelect;
  } else if (c.backKeyChk != 0) {
    c.backKeyTrg |= c.backKeyChk;
    // Taken once; the screen has to set it again for the next press.
    c.backKeyChk = 0;
  } else if (mode == 0) {
    switch (gl.game_end_flg) {
      case 0:
        if (back_enable_flg != 0) {
          gl.game_end_flg = 1;  // the exit dialog opens
          gl.joy_wait = 3;
        }
        break;
      case 1:
      case 2:
      case 5:
        break;
      default:
        gl.game_end_flg = 4;
        if (gl.gamPha == pha::kTitleMenu) {
          g.device.sys_key_work_init();
          g.device.check_dim_key_csr_num = gl.selNum;
          g.device.check_dim_key_csr_num_chg_wait = -1;
        }
        break;
    }
  }
  // Reached on every path, even when the key had no other effect.
  c.backKeyPadFlg = 1;
}

void TouchInput::onKeyEventMenu() {
  SHARED_DATA& sd = g.shared_data;
  if (sd.menuKeyChk == 0) return;
  g.core.menuKeyTrg |= static_cast<int32_t>(sd.menuKeyChk);
  // Cleared once used, so one request in menuKeyChk answers a single Menu press.
  sd.menuKeyChk = 0;
}

// ---- flick ----------------------------------------------------------------------------------

int TouchInput::flick_chk(int slot, int32_t x, int32_t y, int32_t w, int32_t h) {
  const int a = slot - 50;
  if (a < 0 || a >= static_cast<int>(flick_start_x.size())) return -1;
  const size_t i = static_cast<size_t>(a);
  auto reset = [&] {
    flick_start_x[i] = flick_start_y[i] = -1;
    flick_time[i] = 0;
  };
  // A held direction key cancels a flick in progress.
  if ((g.gameLibWork.joy & kDirections) != 0) {
    reset();
    return -1;
  }
  if (touch_pos_x[0] == -1) {
    int result = -1;
    // flick_time is 1 while the finger is inside the area and grows by one per call outside it, so
    // a flick may end up to eight calls after leaving.
    if (flick_start_x[i] != -1 && flick_time[i] <= 9 && last_touch_pos_x[0] != -1) {
      const int32_t dx = flick_start_x[i] - last_touch_pos_x[0];
      const int32_t dy = flick_start_y[i] - last_touch_pos_y[0];
      if (std::abs(dx) > 20 || std::abs(dy) > 20) {
        // The differences are start minus end, so a negative dx means a move to the right: from
        // (100, 100) to (160, 90) gives dx = -60 and dy = 10, hence 0. Equal distances count as
        // horizontal.
        if (std::abs(dx) < std::abs(dy))
          result = dy < 0 ? 3 : 1;
        else
          result = dx < 0 ? 0 : 2;
        flick_end_flg = 1;
      }
    }
    reset();
    return result;
  }
  // The screen offset brings the area into the coordinates of touch_pos_x. Unlike the buttons, its
  // edges do not count as inside.
  const int64_t left = int64_t{x} + g.core.screen_ofx, top = int64_t{y} + g.core.screen_ofy;
  if (touch_pos_x[0] > left && touch_pos_x[0] < left + w && touch_pos_y[0] > top && touch_pos_y[0] < top + h) {
    // The start is the first point seen inside, so a finger that slides in from outside starts
    // there and not where it landed.
    if (flick_start_x[i] == -1) {
      flick_start_x[i] = touch_pos_x[0];
      flick_start_y[i] = touch_pos_y[0];
    }
    flick_time[i] = 1;
    return -1;
  }
  if (flick_time[i] < 10) ++flick_time[i];
  return -1;
}
