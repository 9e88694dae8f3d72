/*
 * Three lookups that ignore their arguments and return an empty string or zero.
 */
#include "tables/tables.h"

std::string Tables::chr_name(int idx, bool japan) const {
  (void)idx;
  (void)japan;
  return {};
}

std::string Tables::soft_key_label(int n) const {
  (void)n;
  return {};
}

int Tables::skill_base_cost(int skill) const {
  (void)skill;
  return 0;
}
