/*
 * Gives a base cost of 0 whatever skill number is passed.
 */
#include "tables/battle_data_tables.h"

int BattleDataTables::skill_base_cost(int skill) const {
  (void)skill;
  return 0;
}
