#pragma once
// Party tables: the start-of-game record of each character, the weapon type
// each one wields, base statistics by level and the experience curve.
#include <array>
#include <cstdint>

#include "tables/content/growth_rows.h"

struct PartyTables {
  // Per character 0-7: [0] starting level index, [1..3] the first three slot
  // words, [4] weapon (slot 0), [5] body armour (slot 1), [6] slot 3,
  // [7] slot 4, [8..16] starting skills; -1 = none. A weapon code with any
  // bit of 0xF000 set names a fresh weapon of item (code & 0xFFF).
  static constexpr std::array<std::array<int16_t, 17>, 8> ini_ply_data{{
      {0, -1, -1, -1, 4196, 287, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
      {0, -1, -1, -1, 4236, 288, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
      {0, -1, -1, -1, 4276, 289, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
      {0, -1, -1, -1, 4316, 290, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
      {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
      {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
      {1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
      {1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}}};
  // Starting element levels, per character, elements 0-4.
  static constexpr std::array<std::array<int8_t, 5>, 8> ini_zoku_data{{
      {0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0}}};
  // Weapon types wielded (0 sword, 1 spear, 2 gun, 3 claw); column 0 counts.
  static constexpr std::array<std::array<int8_t, 3>, 8> chr_soubi_wep_tbl{{
      {0, 0, 0},
      {1, 1, 1},
      {2, 2, 2},
      {3, 3, 3},
      {0, 0, 0},
      {0, 0, 0},
      {0, 0, 0},
      {0, 0, 0}}};
  // Base statistic per level index, before growth rank and offset.
  static constexpr std::array<std::array<int16_t, 6>, 99> stat_tbl = growth_rows::stat_tbl;
  // Growth percentage by rank 0-5.
  static constexpr std::array<int32_t, 6> lvup_par_tbl{100, 94, 88, 82, 76, 70};
  // Growth rank per character and statistic (row 8 is never read).
  static constexpr std::array<std::array<int32_t, 6>, 9> chr_up_rank{{
      {1, 0, 1, 1, 3, 1},
      {2, 0, 2, 2, 1, 2},
      {0, 0, 3, 2, 0, 2},
      {0, 0, 0, 1, 3, 0},
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0}}};
  // Flat offset per character and statistic.
  static constexpr std::array<std::array<int32_t, 6>, 8> chr_stat_hosei{{
      {5, 0, 1, -1, 3, 1},
      {6, 0, 2, 3, 2, 6},
      {3, 0, 3, 3, 0, 1},
      {-3, 0, -2, 4, 2, -4},
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0}}};
  // Experience from level index d to d + 1.
  static constexpr std::array<int32_t, 99> ply_next_lv{
      12, 22, 37, 59, 88, 123, 167, 217, 271, 337, 419, 519,
      640, 787, 965, 1179, 1436, 1744, 2110, 2544, 3058, 3664, 4375, 5206,
      6174, 7298, 8597, 10092, 11808, 13768, 15999, 18527, 21380, 24587, 28176, 32177,
      36618, 41525, 46923, 52835, 59281, 66276, 73832, 81953, 90640, 99886, 109674, 119984,
      130782, 142030, 153676, 165663, 177922, 190376, 202941, 215524, 228024, 240337, 252354, 264972,
      278221, 292132, 306738, 322075, 338179, 355088, 372842, 391484, 399314, 407300, 415446, 423755,
      432230, 440875, 449692, 458686, 467860, 477217, 486761, 496497, 506427, 516555, 526886, 537424,
      548172, 559136, 570319, 581725, 593360, 605227, 617331, 629678, 642271, 655117, 668219, 681584,
      695215, 709120, 723302};
  // Experience to next level at the top level index (entry 0 is the one used).
  static constexpr std::array<int32_t, 9> ply_next_lv2{
      480000, 744000, 943200, 1080000, 1392000, 1536000, 1680000, 1920000, 2100000};
};
