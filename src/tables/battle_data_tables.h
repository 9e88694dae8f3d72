#pragma once
// Skills, monster records and skill sets, thinking, auto-battle, battle rules, encounters, bestiary and their texts.
#include <array>
#include <cstdint>
#include <string>

struct BattleDataTables {
  // The base energy cost of a skill, the first value of its skill record
  // (pending: the skill records; 0 until they land).
  int skill_base_cost(int skill) const;
};
