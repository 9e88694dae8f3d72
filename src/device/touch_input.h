#pragma once
// Touches turned into the game's touch events, the Back and Menu keys, double taps, pinches and flicks.
//
// Once per shown frame onTouchEvent reads up to three touches from the
// platform, converts them into view positions, binds each to one of three
// touch tracks and writes down, move and up events into one half of a
// double-buffered event ring; sys_touch_ctrl then hands the half written in
// this frame to the on-screen buttons.
//
// Positions: a touch arrives in device pixels, origin bottom left. Its view
// position is ((x - view_x) / view_scale, (H - y - view_y) / view_scale),
// truncated: logical pixels of the whole display (side margins included),
// y downwards. Tracks also keep a logical position for the buttons (the view
// position less the touch offset, divided by canvas_scale).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class TouchInput {
 public:
  explicit TouchInput(gameSystem& g) : g(g) {}

  static constexpr int TOUCH_CTRL_MAX = 3;  // touches handled at once
  // Touch operation (1); nothing changes it, so readers always take the
  // touch behaviour (0 would mean keys only).
  uint8_t touch_mode = 1;
  static constexpr int SYS_TOUCH_MAX = 150;  // events per ring half
  static constexpr float DOUBLE_TOUCH_TIME = 0.3f;  // seconds between the taps of a double tap
  static constexpr float PINCH_NONE = 9999.f;

  // ---- touch tracks (-1 = free)
  std::array<int32_t, TOUCH_CTRL_MAX> old_mv_x{}, old_mv_y{};    // last view position
  std::array<int32_t, TOUCH_CTRL_MAX> old_mv_x2{}, old_mv_y2{};  // the same in logical coordinates

  // ---- this frame's touches, by the platform's order
  std::array<int32_t, TOUCH_CTRL_MAX> key_newx{}, key_newy{};  // view position
  std::array<int32_t, TOUCH_CTRL_MAX> key_newidx{};            // track, -1 none
  std::array<int32_t, TOUCH_CTRL_MAX> key_flgp{};
  int64_t sys_key_old_cnt = 0;    // tracks counted as down; -1 before the first touch
  int64_t sys_key_old_cnt_w = 0;  // its value in the previous frame

  // ---- event ring: two halves of {kind 0 down / 1 move / 2 up, x, y} (logical)
  std::array<std::array<std::array<int32_t, 3>, SYS_TOUCH_MAX>, 2> sys_touch_on_buff{};
  std::array<int32_t, 2> sys_touch_on_cnt{};
  std::array<std::array<std::array<int32_t, 3>, SYS_TOUCH_MAX>, 2> sys_touch_off_buff{};
  std::array<int32_t, 2> sys_touch_off_cnt{};
  int32_t sys_touch_swap = 0;     // the half being written
  int32_t sys_touch_now_idx = 0;  // the half being consumed

  // ---- touch area (the rest lives on the core: touch_offwidth ... canvas_rotate)
  int32_t sys_width = 0, sys_height = 0;
  int32_t calac_key_x = -9999, calac_key_y = -9999;  // computed on first use (rotated canvas)

  // ---- positions the screens read (view positions, -1 none), by track
  std::array<int32_t, TOUCH_CTRL_MAX> touch_pos_x{}, touch_pos_y{};
  std::array<int32_t, TOUCH_CTRL_MAX> first_touch_pos_x{}, first_touch_pos_y{};
  std::array<int32_t, TOUCH_CTRL_MAX> last_touch_pos_x{}, last_touch_pos_y{};

  // ---- double tap, by finger id
  bool double_touch_chk_flg = false;
  std::array<uint8_t, TOUCH_CTRL_MAX> double_touch_stat{};  // 0 idle, 1 first tap, 2 double tap now
  std::array<float, TOUCH_CTRL_MAX> double_touch_chk_time{};

  // ---- pinch (pinch_flg itself is on the core, where the field reads it)
  float pinch_dist = 0;
  float pinch_old_dist = PINCH_NONE;  // device pixels; 9999 = no reference
  std::array<int32_t, 2> pinch_start_x{}, pinch_start_y{};

  // ---- flick, by analog area 0..3
  std::array<int32_t, 4> flick_start_x{}, flick_start_y{}, flick_time{};
  int16_t flick_end_flg = 0;

  // ---- frame counters and scratch
  int64_t old_ev_time = 0;
  int64_t key_up_down_flg = 0, key_reset_buff_idx = 0;
  int32_t last_mv_x = 0, last_mv_y = 0, last_mv_timer = 0;
  int32_t key_ctrl_move_flg = 0;  // 1 while the ring is consumed
  std::array<std::array<int64_t, 5>, TOUCH_CTRL_MAX> touch_posi_work{};

  // The Back key may open the exit dialog (the title sets it).
  int32_t back_enable_flg = 0;

  // Tap effect requests: how many were asked for in the last sampling and
  // where the last one goes (view position). The particle itself is the
  // effect code's.
  int32_t tap_effect_cnt = 0;
  int32_t tap_effect_x = -1, tap_effect_y = -1;

  // ---- operations
  // Samples this frame's keys and touches (shown passes only).
  void onTouchEvent();
  int getPointerId(int32_t x, int32_t y, int32_t near_dist, int32_t far_dist) const;
  // ev: 0 down, 1 up, 2 move.
  void onTouchEventSub(int track, int32_t x, int32_t y, int ev);
  void set_touch_pos(int track, int32_t x, int32_t y);
  void set_first_touch_pos(int track, int32_t x, int32_t y);
  void set_last_touch_pos(int track, int32_t x, int32_t y);
  void touch_pos_clr();
  void touch_ctrl_init();
  void key_old_posi_work_init();
  // Hands this frame's events to the on-screen buttons (every pass).
  void sys_touch_ctrl();
  int touch_posi_key_chk(int32_t x, int32_t y) const;
  int touch_posi_idx_chk(int32_t x, int32_t y, int mode) const;
  void touch_posi_idx_free(int row);
  int64_t touch_posi_ctrl();
  void double_touch_ctrl();
  void double_touch_init(int mode);
  int double_touch_chk(int tid) const;
  void onKeyEventBack(int mode);
  void onKeyEventMenu();
  // Flick over analog area slot (50..53) starting in the logical rectangle:
  // 0 right, 1 up, 2 left, 3 down, -1 none.
  int flick_chk(int slot, int32_t x, int32_t y, int32_t w, int32_t h);

 private:
  gameSystem& g;
  static bool track_ok(int track) { return track >= 0 && track < TOUCH_CTRL_MAX; }
  bool track_used(int track) const { return track_ok(track) && old_mv_x[static_cast<size_t>(track)] != -1; }
  void tap_effect(int32_t x, int32_t y);
  // Gives an up event to every track in use that no touch of this frame is bound to.
  int release_unbound_tracks(int n);
};
