#pragma once
// Keyboard-style controllers and the phone-pad variant.
//
// All pad and arcade-cabinet input reaches the game as twelve logical pad
// buttons: 0 up, 1 right, 2 down, 3 left, 4..11 action buttons. A cabinet
// types keyboard letters (one when a button goes down, another when it goes
// up); a game pad's D-pad, stick and face buttons are read by the pad code.
// A table of key codes turns both into presses and releases of logical
// buttons, and the player's map in system-record bytes 102..108 gives each
// game function (decide, cancel, menu, four screen functions) its button.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/saved_index.h"

class gameSystem;
struct GameLib;

class ExtControllers {
 public:
  explicit ExtControllers(gameSystem& g) : g(g) {}

  static constexpr int ICADE_BUTTONS = 12;
  static constexpr int MAP_BYTES = 7;  // bytes of the pad map in the system record (sys::kPadButtons)
  static constexpr int16_t TYPE_NONE = static_cast<int16_t>(0xFFFF);
  // Rows {code, release, button, up-check, source type}; button 0x1000 | b
  // means the logical button stored in system-record byte b; code -1 ends.
  static constexpr std::array<std::array<int16_t, 5>, 45> icade_key_code_tbl{{
      {0, 0, 0, 0, 0},           {1, 0, 1, 0, 0},           {2, 0, 2, 0, 0},           {3, 0, 3, 0, 0},
      {4, 0, 4, 0, 0},           {5, 0, 5, 0, 0},           {6, 0, 6, 0, 0},           {7, 0, 7, 0, 0},
      {8, 0, 8, 0, 0},           {9, 0, 9, 0, 0},           {10, 0, 10, 0, 0},         {11, 0, 11, 0, 0},
      {12, 1, 0, 0, 0},          {13, 1, 1, 0, 0},          {14, 1, 2, 0, 0},          {15, 1, 3, 0, 0},
      {16, 1, 4, 0, 0},          {17, 1, 5, 0, 0},          {18, 1, 6, 0, 0},          {19, 1, 7, 0, 0},
      {20, 1, 8, 0, 0},          {21, 1, 9, 0, 0},          {22, 1, 10, 0, 0},         {23, 1, 11, 0, 0},
      {24, 0, 0, 0, 1},          {25, 0, 1, 0, 1},          {26, 0, 2, 0, 1},          {27, 0, 3, 0, 1},
      {24, 1, 0, 1, 1},          {25, 1, 1, 1, 1},          {26, 1, 2, 1, 1},          {27, 1, 3, 1, 1},
      {28, 0, 0x1066, 0, 1},     {28, 1, 0x1066, 1, 1},     {29, 0, 0x1069, 0, 1},     {29, 1, 0x1069, 1, 1},
      {30, 0, 0x1068, 0, 1},     {30, 1, 0x1068, 1, 1},     {31, 0, 0x1067, 0, 1},     {31, 1, 0x1067, 1, 1},
      {32, 0, 0x106C, 0, 1},     {32, 1, 0x106C, 1, 1},     {33, 0, 0x106A, 0, 1},     {33, 1, 0x106A, 1, 1},
      {-1, 0, 0, 0, 0},
  }};
  static constexpr std::array<int8_t, MAP_BYTES> icade_btn_default{9, 11, 4, 8, 10, 7, 5};

  // ---- logical buttons
  std::array<bool, ICADE_BUTTONS> icade_button_selected{};   // held
  std::array<int16_t, ICADE_BUTTONS> icade_button_type{};    // bit t: held by a source of type t
  int16_t icade_button_type_now = TYPE_NONE;                 // type of the event being applied
  bool icade_active = false;                                 // events apply once the key check ran
  bool icade_checked = false;                                // the key check has run once
  bool icade_not_flip_flg = false;                           // nothing sets it
  // Derived from the map: the icade_joy_tbl row of each button (-1 none),
  // whether the row is on-request, and this frame's request (0, 1, 2).
  // Until the map is first read the directions have their rows and the
  // action buttons none.
  std::array<int8_t, ICADE_BUTTONS> icade_joy_data_idx{0, 1, 2, 3, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<int8_t, ICADE_BUTTONS> icade_joy_act_chk{}, icade_joy_act{};
  int32_t code_escape_on = 0, code_menu_on = 0;

  // ---- the phone-pad variant
  int32_t xplay_flg = 0, xplay_chk_cnt = 0;

  // ---- events
  void icade_key_event_chk();
  int icade_key_idx_get();
  void icade_key_err_release_chk();
  void icade_setState(int state, int mask);
  void icade_buttonDown(int mask) { icade_setState(1, mask); }
  void icade_buttonUp(int mask) { icade_setState(0, mask); }
  int icade_key_code_tbl_idx_get(int code) const;
  int icade_key_code_idx_get(int row) const;

  // ---- key bits
  int64_t icade_joy_data_get(int n);
  int64_t icase_joy_act_chk(int button) const;
  void icase_joy_act_req_set(int button, int type);
  void icase_joy_act_req(int byte, int type);
  void icase_joy_act_clr();
  void xplay_btn_act_req(int code, int type);

  // ---- the map
  void icade_btn_data_init();
  bool icade_btn_data_init_chk() const;
  void icade_joy_data_work_set();
  void icade_init();

  // ---- cursor helpers
  int icade_pos_num_get(int col, int row) const;
  void icade_csr_move_num_set(int col, int row, bool sound);
  void icade_key_csr_init();
  int icade_key_csr_get(int n);
  void icade_key_csr_set(int n);
  int32_t icade_fnt_col_get() const;
  int32_t icade_csr_zoom_get() const;
  // The pad step of option screens whose grid row r shows the counts[r]
  // values of system-record byte bytes[r]; kinds[r] = 1 marks a pad-button
  // assignment row. kinds may be empty.
  void icade_opt_chk(std::span<const int> counts, std::span<const int> bytes, std::span<const int> kinds);

  // ---- phone pad
  int xplay_chk();
  int xplay_key_chk();
  void xplay_ctrl_init();
  void xplay_ctrl();
  bool xplay_key_down_chk(int code);
  int auto_sign_in_chk();

 private:
  gameSystem& g;
  static bool button_ok(int b) { return b >= 0 && b < ICADE_BUTTONS; }
};
