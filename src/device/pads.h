#pragma once
// Pads and keyboards, and the pad cursor over the on-screen buttons.
//
// Pad buttons 0..12 are read from the platform under the prefix "Android"
// while a pad is connected ("AndroidAButton", the D-pad and trigger as
// axes), and from the keyboard otherwise. Once per frame check_dim_key_get
// lays the numbered buttons of the previous frame out as a grid of rows and
// columns, and dim_key_move_ctrl moves a cursor over it with the pad's
// directions, presses the button under it with the decide button and adds
// the pad's keys to the key word.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class PadInput {
 public:
  explicit PadInput(gameSystem& g) : g(g) {}

  static constexpr int PAD_BUTTONS = 13;
  static constexpr int DIM_COLS = 10, DIM_ROWS = 10;  // the cursor grid
  static constexpr int L2_LATCH = 0x400;              // l2r2_flg: the left trigger's press was reported
  // Names of the pad buttons after the platform prefix; 0..3 are read as the
  // D-pad axes and never used as names.
  static constexpr std::array<const char*, PAD_BUTTONS> ama_key{
      "_ButtonUp", "_ButtonDown", "_ButtonRight", "_ButtonLeft", "AButton", "BButton",   "XButton",
      "YButton",   "RBButton",    "LBButton",     "LTButton",    "RTButton", "HomeButton"};
  static constexpr std::array<const char*, PAD_BUTTONS> nor_ama_key{"", "", "", "", "A", "B", "X",
                                                                    "Y", "R", "L", "P", "S", "H"};

  // ---- platform prefix
  std::string ama_key_str;       // the prefix last used
  std::string ama_key_str_back;  // the platform's name, remembered once without a prefix

  // ---- cursor grid, [column][row] of button slots (-1 empty)
  std::array<std::array<int32_t, DIM_ROWS>, DIM_COLS> check_key_dim_tbl{};
  int32_t check_key_dim_x = 0, check_key_dim_y = 0;
  int32_t check_key_dim_x_max = 0, check_key_dim_y_max = 0;
  int32_t check_key_dim_min_x = 9999, check_key_dim_min_y = 9999, check_key_dim_min_idx = -1;
  int32_t check_key_dim_sx = 0, check_key_dim_sy = 0;

  // ---- cursor
  int32_t check_dim_key_csr_x = 0, check_dim_key_csr_y = 0;
  int32_t check_dim_key_csr_num = -1;            // select number to jump to, -1 none
  int32_t check_dim_key_csr_num_chg_wait = 0;    // frames before the jump; -1 = once the grid has buttons

  // ---- pad press
  int32_t sys_key_flg = 0;  // 0 idle, 1 new press, 2 held, 3 ended
  int32_t sys_key_wait = 0;
  int32_t sys_move_key_timer = 0;
  int32_t sys_menu_csr_add_x = 0, sys_menu_csr_add_y = 0;          // pending cursor step
  int32_t sys_menu_csr_add_x_old = 0, sys_menu_csr_add_y_old = 0;  // the step repeated while held
  int32_t sys_menu_csr_select = 0;  // 0 none, 1 decide pressed, 2 handled, -1 released
  int32_t sys_menu_csr_select_idx = -1;
  int32_t icade_btn_num = -1;      // logical pad button of the last press
  int32_t icade_btn_num_trg = -1;  // direction of the last cursor step, for screens with tag 11
  int32_t menu_ok_wait = 0;        // frames in which pad cancel and menu are ignored

  // ---- pad mode and this frame's pad keys
  int32_t icade_btn_on_cnt = 0;  // 99999 while the pad is in use, counting down after a touch
  int64_t icade_joy_mem = 0;
  int32_t icade_cur_snd_ok = 1, icade_cur_loop_typ = 0;
  int32_t icade_page_over = 0, icade_page_over_x = 0, icade_page_over_y = 0;
  int32_t icade_opt_chg_btn = -1, icade_opt_chg_num = -1;

  // ---- stick and D-pad direction words
  int64_t real_ana_key = 0, real_ana_key_old = 0, real_ana_key_trg = 0;
  int64_t chk_real_ana_key = 0, chk_real_ana_key_old = 0, chk_real_ana_key_trg = 0;

  int32_t sys_key_clr_time = 0;  // frames in which prefixed pad buttons read as up
  // The field HUD asks for the action key (key bit 26) in each frame in
  // which the player may act; the next pad step reads it and clears it.
  int32_t act_key_req = 0;
  int64_t l2r2_flg = 0;
  // Battle shortcut counters; nothing sets them, the pad step counts them down.
  int32_t battle_auto_wait = 0, battle_auto_trg = 0, battle_semi_auto_trg = 0, battle_waza_trg = 0,
          battle_auto_cancel = 0;

  // ---- pad buttons
  bool Input_GetButton(int n);
  bool Input_GetButtonDown(int n);
  bool Input_GetButtonUp(int n);
  std::string GetPlatformPrefix();
  float get_ana_key_x();
  float get_ana_key_y();
  bool key_code_event_down_chk(int code);
  bool key_code_event_up_chk(int code);
  bool key_code_event_now_chk(int code);
  int iphone_game_controller_ctrl() { return -1; }

  // ---- pad cursor
  void check_dim_key_get();
  void dim_key_move_ctrl();
  void icade_key_ctrl();
  void dim_key_csr_move(int dx, int dy);
  int chk_dim_near_idx(int slot);
  int check_dim_csr_idx();
  int64_t dim_key_tag_joy_get(int tag);
  int64_t dim_key_tag_dir_btn_get(int64_t mask);
  void btntrg_tag_typ_set();
  void check_dim_key_init();
  void check_dim_key_csr_init();
  void dim_key_work_init();
  void dim_key_work_free();
  void dim_key_reset();
  void check_dem_key_csr_pos_set(int num, int wait);
  void selOpt_selOptNum_set(GameLib& gl, int option, int base, std::span<const int8_t> counts,
                            std::span<const int8_t> bytes);

  // The action key's bit while it was asked for: Space on the keyboard, a
  // held logical pad button 6 while the map gives it no function, or the
  // button the pad's X presses while its own function is not asked for.
  int64_t act_key_bits();

  // The slot in grid cell (column, row), -1 for an empty cell or one off the grid.
  int dim_cell(int col, int row) const;

 private:
  gameSystem& g;
  // The left trigger's latch, looked at once per polled frame.
  long l2_seen_frame_ = -1, l2_press_frame_ = -1, l2_release_frame_ = -1;
  void l2_latch_step();
  bool trigger_pressed();
  bool slot_navigable(int slot) const;
  int64_t tag_removals(int64_t keys) const;
  bool tag_requested(int tag) const;
  void add_trigger(int64_t keys);
};
