// Encounter areas and encounter groups.
#include "tables/battle_data_tables.h"
#include "tables/content/encounter_groups.h"

// Finds encounter rows by area or battle number, and decodes battle numbers that name one monster
// directly. Those start at 0x4000, far above the 330 groups, so monster_group_row gives them an
// empty row.
const std::array<std::span<const int16_t>, 70> BattleDataTables::map_monster_group_tbl =
    encounter_rows::map_monster_group_tbl;
const std::array<std::span<const int16_t>, 330> BattleDataTables::monster_group_tbl = encounter_rows::monster_group_tbl;

std::span<const int16_t> BattleDataTables::encounter_area_groups(int area) {
  if (area < 0 || area >= ENCOUNT_AREA_MAX) return {};
  return map_monster_group_tbl[area];
}

std::span<const int16_t> BattleDataTables::monster_group_row(int battle) {
  if (battle < 0 || battle >= MONSTER_GROUP_MAX) return {};
  return monster_group_tbl[battle];
}

int BattleDataTables::single_kind_monster(int battle) {
  // Negative numbers must be turned away here, because their high bits can include 0x4000: -1000
  // would otherwise pass as monster 24.
  if (battle < 0 || (battle & SINGLE_KIND_BIT) == 0) return -1;
  // b & 0x3FF can reach 1023; only 0-400 name a monster record.
  const int m = battle & 0x3FF;
  return m <= 400 ? m : -1;
}
