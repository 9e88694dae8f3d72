/*
 * Supplies the prologue texts, reads staff roll colour codes and advances the roll.
 */
#include "tables/content/staff_roll.h"

#include <algorithm>
#include "tables/feature_tables.h"

const std::array<std::array<std::string_view, 2>, 135> FeatureTables::prologue2_str = staff_content::prologue2_str;
const std::array<std::array<std::string_view, 2>, 142> FeatureTables::e_prologue2_str = staff_content::e_prologue2_str;
const std::array<std::string_view, 13> FeatureTables::prologue_str = staff_content::prologue_str;
const std::array<std::string_view, 13> FeatureTables::e_prologue_str = staff_content::e_prologue_str;

int FeatureTables::staff_roll_colour(std::string_view code) {
  if (code.empty()) return 0;
  int n = 0;
  for (char c : code) {
    if (c < '0' || c > '9') return 0;
    // Capping at 1000 prevents overflow on long codes and still ends as 19.
    n = std::min(n * 10 + (c - '0'), 1000);
  }
  return n > 19 ? 19 : n;
}

bool FeatureTables::StaffRollScroll::step(bool key_held, int rows) {
  genCnt += key_held ? 16 : 1;
  // One test per step keeps up, since a step of at most 16 cannot cross two thresholds 26 apart.
  if (genCnt >= pro_str_idx * 26 + 260) ++pro_str_idx;
  return genCnt > rows * 26 + 238;
}
