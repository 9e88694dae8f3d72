#include "tables/world_tables.h"

std::string WorldTables::chr_name(int idx, bool japan) const {
  (void)idx;
  (void)japan;
  return {};
}
