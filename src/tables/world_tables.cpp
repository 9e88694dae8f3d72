#include "tables/world_tables.h"

// The group's tables are split by area: world_tables_quest.cpp (quests and
// hunts), world_tables_field.cpp (characters, floor gimmicks, probes, top
// objects), world_tables_box.cpp (boxes, traps), world_tables_map.cpp (map
// files, links, tile animation, world map) and world_tables_names.cpp.

std::string WorldTables::chr_name(int idx, bool japan) const {
  if (idx < 0 || idx >= static_cast<int>(chr_name_tbl.size())) return {};
  return std::string((japan ? chr_name_tbl : e_chr_name_tbl)[static_cast<size_t>(idx)]);
}
