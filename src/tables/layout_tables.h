#pragma once
// Screen layouts: message and menu portraits, speaker, window and weapon
// colours, menu icons, the button rows of choice windows, help pictures and
// the digits of drawn numbers. Built once with the game object; read-only.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "tables/sheet_tables.h"

struct LayoutTables {
  // ---- message portraits
  // Row = portrait number - 1 (rows 0..9); row 10 serves every number above
  // 10 (a whole picture). {first pattern, unused, face row, x offset}.
  static constexpr std::array<std::array<int16_t, 4>, 11> bup_num_tbl{{
      {811, 0, 0, 0},
      {865, 0, 1, 0},
      {919, 0, 2, 0},
      {973, 0, 3, 0},
      {1027, 0, 4, 0},
      {SheetTables::bup_first_ptn[5], 0, 5, 0},
      {SheetTables::bup_first_ptn[6], 0, 6, 0},
      {SheetTables::bup_first_ptn[7], 0, 7, 0},
      {SheetTables::bup_first_ptn[8], 0, 8, 0},
      {SheetTables::bup_first_ptn[9], 0, 9, 0},
      {1316, 0, 12, 0},
  }};
  // Centre x of the three portrait positions: middle, left, right.
  static constexpr std::array<int32_t, 3> bup_pos_tbl{480, 176, 785};
  // Pattern offsets of the eye, mouth and blush patches from a portrait's
  // first pattern: i + 1 for i = 0..35, then 35..50.
  static constexpr std::array<int16_t, 52> face_ptn_ofs_tbl = [] {
    std::array<int16_t, 52> t{};
    for (int i = 0; i < 52; ++i) t[static_cast<size_t>(i)] = static_cast<int16_t>(i < 36 ? i + 1 : i - 1);
    return t;
  }();
  // {eyes x, eyes y, mouth x, mouth y} from the figure's top left, by face
  // row: the top left of the 106 x 49 eye and mouth patches. Rows 0-9 are
  // the portraits of the data set, whose art places each face by its row.
  static constexpr std::array<std::array<int16_t, 4>, 12> face_pos_tbl{{
      {197, 248, 197, 312},
      {177, 268, 177, 332},
      {212, 233, 212, 297},
      {187, 278, 187, 342},
      {222, 243, 222, 307},
      {167, 258, 167, 322},
      {207, 273, 207, 337},
      {197, 228, 197, 292},
      {182, 253, 182, 317},
      {217, 263, 217, 327},
      {162, 163, 210, 232},
      {163, 204, 185, 275},
  }};

  // ---- status portraits (characters 0..4)
  static constexpr std::array<int32_t, 5> stat_bup_start_tbl{462, 483, 504, 525, 546};
  static constexpr std::array<int32_t, 5> stat_hyoujyou_start_tbl{464, 485, 506, 527, 548};
  // {eyes x, eyes y, mouth x, mouth y} in sheet pixels.
  static constexpr std::array<std::array<int32_t, 4>, 5> stat_hyoujyou_ofs_tbl = sheet_layout::kStatusPatchPlaces;
  // First pattern of the small portrait of characters 0..6.
  static constexpr std::array<int16_t, 7> menu_bup_start_tbl{462, 483, 504, 525, 546, 567, 570};

  // ---- colours (0xRRGGBB)
  // Speaker name colour by speaker 0..9; entry 10 for anyone else.
  static constexpr std::array<int32_t, 11> chr_name_col{0xFF836E, 0x00FFFF, 0xFFE71F, 0x62FF52, 0xFF96FE, 0xBBF236,
                                                        0xFDD859, 0xE0ADDC, 0xC8FFFE, 0xE0ADDC, 0xFFFFFF};
  // Window colour sets: {panel gradient top, bottom, plain gradient top, bottom}.
  static constexpr std::array<std::array<int32_t, 4>, 8> win_col_tbl{{
      {0x4CCDFF, 0x0072CD, 0x266780, 0x013967},
      {0x09341C, 0x09341C, 0x00301B, 0x00301B},
      {0x8F1D1E, 0x511011, 0x260E36, 0x260E36},
      {0x5B3824, 0x5B3824, 0x2E1C12, 0x2E1C12},
      {0x442818, 0x442818, 0x22140C, 0x22140C},
      {0x000000, 0x000000, 0x000000, 0x000000},
      {0x410039, 0x410039, 0x410039, 0x410039},
      {0x000E61, 0x000E61, 0x000E61, 0x000E61},
  }};
  // Fill pattern of window colour sets 0..9 (set 11 has none).
  static constexpr std::array<int32_t, 10> win_col_ptn_tbl{120, 121, 123, 124, 125, 126, 197, 123, 122, 329};
  // Text colour number of a weapon's name by its count of filled option slots.
  static constexpr std::array<int32_t, 5> col_idx_tbl{0, 6, 5, 2, 8};

  // ---- menus and buttons
  // Icons of the 12 main-menu entries, then of the 5 system-menu entries.
  static constexpr std::array<int16_t, 17> fld_menu_idx_tbl{32, 34, 40, 35, 37, 39, 33, 36, 42,
                                                            43, 41, 38, 44, 45, 46, 48, 47};
  // Choice-window button rows {first x, width, step}: rows 0..4 text
  // buttons for 1..5 choices, rows 5..9 party buttons for 1..5 members.
  static constexpr std::array<std::array<int16_t, 3>, 10> sel_btn_pos_tbl{{
      {127, 310, 380},
      {127, 310, 380},
      {90, 220, 280},
      {72, 170, 220},
      {35, 150, 160},
      {430, 100, 188},
      {336, 100, 188},
      {246, 100, 184},
      {148, 100, 188},
      {62, 100, 184},
  }};

  // ---- help pictures: row i = {help strip pattern, x, y offset}
  static constexpr std::array<std::array<int32_t, 3>, 60> help_ptn_tbl = [] {
    std::array<std::array<int32_t, 3>, 60> t{};
    for (int i = 0; i < 60; ++i) t[static_cast<size_t>(i)] = {1346 + i, 22, 0};
    return t;
  }();

  // ---- digits
  static constexpr std::array<std::string_view, 10> num_str_large{"０", "１", "２", "３", "４",
                                                                  "５", "６", "７", "８", "９"};
  static constexpr std::array<std::string_view, 10> e_num_str_large{"0", "1", "2", "3", "4",
                                                                    "5", "6", "7", "8", "9"};
  // {scale in percent, advance in pixels} by picture-digit style 0..4.
  static constexpr std::array<std::array<int32_t, 2>, 5> num_size_tbl{{
      {46, 14},
      {42, 12},
      {51, 16},
      {33, 10},
      {100, 28},
  }};
  // First digit pattern by digit colour: every colour uses patterns 0..9.
  static constexpr std::array<int32_t, 6> ptn_top_tbl{0, 0, 0, 0, 0, 0};

  // Replies of the two-line box of the status-raise window: no rows, so the
  // box has nothing to offer and is never shown.
  static constexpr std::array<std::span<const std::string_view>, 0> pre_response_tbl{};
};
