#pragma once
// Where each monster lives for the generated hunts, by monster number 0-400:
// the habitat map (0xFFFF none), taken from the home map of the monster
// record, and a count class, how common the monster is there (0 none; 1-10
// common, 11-20 scarcer, above 20 rare), rising with its standard level.
#include <array>
#include <cstdint>

#include "tables/content/monster_records.h"

namespace monster_life {
inline constexpr uint16_t kNone = 0xFFFF;
inline constexpr std::array<uint16_t, 401> monster_life_tbl = [] {
  std::array<uint16_t, 401> t{};
  for (size_t m = 0; m < t.size(); ++m) {
    const int home = monster_rows::monster_dat_tbl2[m][5];
    t[m] = home < 0 ? kNone : static_cast<uint16_t>(home);
  }
  return t;
}();
inline constexpr std::array<int16_t, 401> monster_life_cnt_tbl = [] {
  std::array<int16_t, 401> t{};
  for (size_t m = 0; m < t.size(); ++m) {
    const int home = monster_rows::monster_dat_tbl2[m][5];
    const int level = monster_rows::monster_dat_tbl2[m][3];
    t[m] = home < 0 ? 0 : static_cast<int16_t>(level / 3 + 1);
  }
  return t;
}();
}  // namespace monster_life
