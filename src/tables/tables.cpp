#include "tables/tables.h"

std::string Tables::chr_name(int idx, bool japan) const {
  (void)idx;
  (void)japan;
  return {};
}
