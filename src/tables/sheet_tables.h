#pragma once
// Image sheet and pattern tables: for each sheet the game loads with
// patterns, the rectangles of its patterns (x, y, width, height in sheet
// pixels, four values per pattern), the field character cuts, and the names
// of the system textures. Tables whose rectangles the game fixes are written
// out; the others come from the layout descriptions of
// tables/content/sheet_layout.h, which the asset generator draws from.
#include <array>
#include <cstdint>
#include <string_view>

#include "tables/content/sheet_layout.h"

struct SheetTables {
  // ---- system sheets
  static constexpr std::array<int16_t, 1432> sys00_ptn =
      sheet_layout::shelf(sheet_layout::sys00_sizes(), 1, 1, 2, 1024, 12);
  static constexpr std::array<int16_t, 40> sys01_ptn{267, 1,   120, 120, 267, 123, 120, 120, 389, 1,
                                                     120, 120, 389, 123, 120, 120, 24,  151, 86,  78,
                                                     150, 151, 86,  78,  150, 280, 86,  78,  150, 22,
                                                     86,  78,  20,  280, 86,  78,  365, 267, 67,  67};
  static constexpr std::array<int16_t, 92> sys02_ptn =
      sheet_layout::shelf(sheet_layout::sys02_sizes(), 2, 2, 2, 1024);
  static constexpr std::array<int16_t, 12> sys03_ptn{2, 2, 712, 286, 2, 291, 712, 286, 2, 580, 712, 286};
  static constexpr std::array<int16_t, 20> sys04_ptn{2, 2,   616, 100, 2, 105, 616, 100, 2, 207,
                                                     616, 100, 2, 310, 616, 100, 2, 414, 616, 100};
  static constexpr std::array<int16_t, 4> sys05_ptn{0, 0, 135, 67};
  static constexpr std::array<int16_t, 16> sys06_ptn{0, 0, 173, 255, 175, 1, 80, 29, 175, 32, 80, 29, 175, 63, 80, 29};
  static constexpr std::array<int16_t, 160> sys07_ptn =
      sheet_layout::shelf(sheet_layout::sys07_sizes(), 2, 2, 2, 1024);

  // ---- world map, title and clouds
  static constexpr std::array<int16_t, 24> worldmap_ptn{0, 0,   969, 689, 32, 20,  920, 669, 1, 1,   960, 720,
                                                        1, 16,  960, 640, 1,  723, 720, 88,  1, 813, 720, 88};
  static constexpr std::array<int16_t, 4> title_new_ptn{0, 0, 900, 350};
  static constexpr std::array<int16_t, 12> kumo00_ptn{4, 63, 302, 225, 9, 353, 163, 128, 311, 69, 173, 185};
  static constexpr std::array<int16_t, 12> kumo01_ptn{2, 1, 301, 276, 305, 2, 176, 249, 16, 277, 169, 201};
  static constexpr std::array<int16_t, 4> kumo02_ptn{0, 0, 512, 512};
  static constexpr std::array<int16_t, 4> kumo03_ptn{0, 0, 512, 512};

  // ---- status portraits (21 patterns each) and message portraits
  static constexpr std::array<int16_t, 84> st_bup00_ptn = sheet_layout::st_bup_table(0);
  static constexpr std::array<int16_t, 84> st_bup01_ptn = sheet_layout::st_bup_table(1);
  static constexpr std::array<int16_t, 84> st_bup02_ptn = sheet_layout::st_bup_table(2);
  static constexpr std::array<int16_t, 84> st_bup03_ptn = sheet_layout::st_bup_table(3);
  static constexpr std::array<int16_t, 84> st_bup04_ptn = sheet_layout::st_bup_table(4);
  static constexpr std::array<int16_t, 216> bup00_ptn = sheet_layout::bup_table<54>();
  static constexpr std::array<int16_t, 216> bup01_ptn = sheet_layout::bup_table<54>();
  static constexpr std::array<int16_t, 216> bup02_ptn = sheet_layout::bup_table<54>();
  static constexpr std::array<int16_t, 216> bup03_ptn = sheet_layout::bup_table<54>();
  static constexpr std::array<int16_t, 216> bup04_ptn = sheet_layout::bup_table<54>();
  static constexpr std::array<int16_t, 212> bup05_ptn = sheet_layout::bup_table<53>();
  static constexpr std::array<int16_t, 212> bup06_ptn = sheet_layout::bup_table<53>();
  static constexpr std::array<int16_t, 212> bup07_ptn = sheet_layout::bup_table<53>();
  static constexpr std::array<int16_t, 212> bup08_ptn = sheet_layout::bup_table<53>();
  static constexpr std::array<int16_t, 212> bup09_ptn = sheet_layout::bup_table<53>();

  // First pattern of each message portrait. Portraits 5-9 hold 53 patterns
  // each; at first patterns only 47 apart (1081, 1128, ...) two of them on
  // screen together would overwrite each other's last six patterns, and
  // portrait 9 would overwrite the battle background from 1316. They get
  // ranges of their own past the end of the pattern store instead (the
  // sheet store keeps those five ranges, see render/sheets.h).
  static constexpr int kPtnStoreEnd = 1471;
  static constexpr std::array<int16_t, 10> bup_first_ptn{811, 865, 919, 973, 1027, 1471, 1524, 1577, 1630, 1683};

  // ---- battle backgrounds, by battle field 0-18 (5-22 patterns from 1316)
  // The common shape: the main picture and six side strips of 88x240.
  static constexpr std::array<int16_t, 28> btbg_common{2,   2,   960, 720, 2,   724, 88,  240, 92,  724,
                                                       88,  240, 182, 724, 88,  240, 272, 724, 88,  240,
                                                       362, 724, 88,  240, 452, 724, 88,  240};
  static constexpr std::array<int16_t, 20> btbg00_ptn = sheet_layout::btbg_pack(sheet_layout::btbg_field0);
  static constexpr std::array<int16_t, 28> btbg01_ptn{0,   0,   960, 720, 1,   721, 88,  240, 91,  721,
                                                      88,  240, 181, 721, 88,  240, 272, 721, 88,  240,
                                                      362, 721, 88,  240, 452, 721, 88,  240};
  static constexpr std::array<int16_t, 28> btbg02_ptn = btbg_common;
  static constexpr std::array<int16_t, 28> btbg03_ptn = btbg_common;
  static constexpr std::array<int16_t, 28> btbg04_ptn = btbg_common;
  static constexpr std::array<int16_t, 28> btbg05_ptn = btbg_common;
  static constexpr std::array<int16_t, 28> btbg06_ptn = btbg_common;
  static constexpr std::array<int16_t, 24> btbg07_ptn = sheet_layout::btbg_pack(sheet_layout::btbg_field7);
  static constexpr std::array<int16_t, 28> btbg08_ptn = btbg_common;
  static constexpr std::array<int16_t, 28> btbg09_ptn = sheet_layout::btbg_pack(sheet_layout::btbg_field9);
  static constexpr std::array<int16_t, 24> btbg10_ptn = sheet_layout::btbg_pack(sheet_layout::btbg_field10);
  static constexpr std::array<int16_t, 24> btbg11_ptn = sheet_layout::btbg_pack(sheet_layout::btbg_field11);
  static constexpr std::array<int16_t, 28> btbg12_ptn = btbg_common;
  static constexpr std::array<int16_t, 88> btbg13_ptn = sheet_layout::btbg_pack(sheet_layout::btbg_field13);
  static constexpr std::array<int16_t, 28> btbg14_ptn = btbg_common;
  static constexpr std::array<int16_t, 88> btbg15_ptn = btbg13_ptn;
  static constexpr std::array<int16_t, 64> btbg16_ptn = sheet_layout::btbg_pack(sheet_layout::btbg_field16);
  static constexpr std::array<int16_t, 64> btbg17_ptn = btbg16_ptn;
  static constexpr std::array<int16_t, 52> btbg18_ptn = sheet_layout::btbg_pack(sheet_layout::btbg_field18);

  // ---- help pictures, map extras, field character cuts
  static constexpr std::array<int16_t, 240> help_ptn = sheet_layout::help_table();
  static constexpr std::array<int16_t, 64> map_ex_ptn = sheet_layout::map_ex_table();
  // Six values per cut: x, y, width, height, anchor x, anchor y.
  static constexpr std::array<int16_t, 263 * 6> chr_ptn = sheet_layout::chr_table();

  // ---- system textures (texture slots 77 + index)
  static constexpr std::array<std::string_view, 15> texture_tbl{
      "sousa_button",  "sousa_button_push", "sousa_key",     "key_right",
      "key_up",        "key_left",          "key_down",      "key_right_up",
      "key_left_up",   "key_left_down",     "key_right_down", "Red-signin_Medium_base_32dp",
      "games_controller_green", "lp_achievements", "default_"};
  static constexpr std::array<std::string_view, 15> e_texture_tbl{
      "sousa_button",  "sousa_button_push", "sousa_key",     "key_right",
      "key_up",        "key_left",          "key_down",      "key_right_up",
      "key_left_up",   "key_left_down",     "key_right_down", "eRed-signin_Medium_base_32dp",
      "games_controller_green", "lp_achievements", "default_"};
};
