#pragma once
// Quests, field character and gimmick tables, boxes, traps, map files and links, world-map points, place and character names.
#include <array>
#include <cstdint>
#include <string>

struct WorldTables {
  // The first seven character names of the given language (pending: the
  // static name tables; empty until they land).
  std::string chr_name(int idx, bool japan) const;
};
