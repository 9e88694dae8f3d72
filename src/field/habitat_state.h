#pragma once
// The habitat tables: where every monster lives, built once per run from
// the encounter layers of every map by the habitat scan, and the monsters
// of one map that the battle's lists ask for.
#include <array>
#include <cstdint>

struct FieldHabitatLib {
  static constexpr int kHabitatMonsters = 401;  // one entry per monster record
  // Set once the scan has built the two per-monster tables; until then the
  // tables do not exist (readers see no habitat and no grade).
  bool monster_life_made = false;
  std::array<int16_t, kHabitatMonsters> monster_life_tbl{};      // scenario number of the habitat, -1 none
  std::array<int16_t, kHabitatMonsters> monster_life_cnt_tbl{};  // abundance grade 10, 20 or 30
  int32_t monster_life_all_cnt = 0;                              // cells counted
  std::array<int16_t, kHabitatMonsters> map_set_monster_tbl{};   // distinct monsters of one map
  int32_t map_set_monster_tbl_cnt = 0;
  std::array<int16_t, kHabitatMonsters> map_not_set_monster_tbl{};  // of those, the ones whose home it is
  int32_t map_not_set_monster_tbl_cnt = 0;
};
