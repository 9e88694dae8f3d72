#pragma once
// Input tables: what each on-screen button slot and each tap key puts into
// the key word, the names of the pad buttons, the code table of the
// keyboard-style controller and its key values. (The work areas of touch,
// buttons, pads and tilt live with the code that owns them in src/device,
// the frame step's GameWork on the core.)
#include <array>
#include <cstdint>
#include <string_view>

struct InputTables {
  // Touches handled at once.
  static constexpr int32_t TOUCH_CTRL_MAX = 3;

  // Key-word bits of button slot k while it is pressed. The diagonal slots
  // set two direction bits (65, 129, 72, 136); 55..58 set none.
  static constexpr std::array<int64_t, 59> key_idx_flg_tbl = [] {
    std::array<int64_t, 59> t{};
    t[0] = 0x1;
    t[1] = 0x41;
    t[2] = 0x81;
    t[3] = 0x8;
    t[4] = 0x48;
    t[5] = 0x88;
    t[6] = 0x40;
    t[7] = 0x80;
    for (int k = 8; k <= 54; ++k) t[static_cast<size_t>(k)] = int64_t{1} << k;
    return t;
  }();

  // Tap key n (key number 14 + n) -> its bit.
  static constexpr std::array<int64_t, 32> sc_key_tbl = [] {
    std::array<int64_t, 32> t{};
    for (int n = 0; n < 32; ++n) t[static_cast<size_t>(n)] = int64_t{1} << (14 + n);
    return t;
  }();

  // Tap-key bits of the rows of an on-screen list: entry i = 2^(14 + i).
  static constexpr std::array<int64_t, 18> key_def_tbl = [] {
    std::array<int64_t, 18> t{};
    for (int i = 0; i < 18; ++i) t[static_cast<size_t>(i)] = int64_t{1} << (14 + i);
    return t;
  }();

  // Names of pad buttons 0..12 after the platform prefix (0..3 are read
  // from the D-pad axes and never used as names).
  static constexpr std::array<std::string_view, 13> ama_key{
      "_ButtonUp", "_ButtonDown", "_ButtonRight", "_ButtonLeft", "AButton",  "BButton",   "XButton",
      "YButton",   "RBButton",    "LBButton",     "LTButton",    "RTButton", "HomeButton"};

  // Keyboard-controller code table: {input code (-1 ends), 0 press / 1
  // release, controller button (bit 0x1000: the system-record byte value &
  // 0xFFF holds it), 0 on the code's down event / 1 on its up event, source
  // 0 controller letter / 1 game pad}.
  static constexpr std::array<std::array<int16_t, 5>, 45> icade_key_code_tbl = [] {
    std::array<std::array<int16_t, 5>, 45> t{};
    auto row = [&](int r, int code, int state, int btn, int ev, int src) {
      t[static_cast<size_t>(r)] = {static_cast<int16_t>(code), static_cast<int16_t>(state), static_cast<int16_t>(btn),
                                   static_cast<int16_t>(ev), static_cast<int16_t>(src)};
    };
    for (int r = 0; r < 12; ++r) row(r, r, 0, r, 0, 0);
    for (int r = 12; r < 24; ++r) row(r, r, 1, r - 12, 0, 0);
    for (int r = 24; r < 28; ++r) row(r, r, 0, r - 24, 0, 1);
    for (int r = 28; r < 32; ++r) row(r, r - 4, 1, r - 28, 1, 1);
    // The pad buttons follow the user's pad map in system bytes 102..108.
    constexpr int pad_map[6][2] = {{28, 102}, {29, 105}, {30, 104}, {31, 103}, {32, 108}, {33, 106}};
    for (int i = 0; i < 6; ++i) {
      row(32 + 2 * i, pad_map[i][0], 0, 0x1000 | pad_map[i][1], 0, 1);
      row(33 + 2 * i, pad_map[i][0], 1, 0x1000 | pad_map[i][1], 1, 1);
    }
    row(44, -1, 0, 0, 0, 0);
    return t;
  }();

  // What each controller function puts into the key word, by action type
  // (column). -2 raises the escape request and -3 the menu request instead
  // of setting bits.
  static constexpr std::array<std::array<int64_t, 2>, 11> icade_joy_tbl{{
      {0x1, 0},
      {0x40, 0},
      {0x8, 0},
      {0x80, 0},
      {0x400, 0},
      {-2, 0},
      {-3, 0},
      {0x200, 0x200},
      {0x10000, 0x8000000},
      {0x4000, 0x8000000},
      {0x8000, 0},
  }};

  // Frames one 60-pixel cell step takes on a map (set when a map finishes
  // loading; readers move 60 / cel_move_cnt pixels a frame, 0 while it is 0).
  int16_t cel_move_cnt = 0;
};
