#pragma once
// A built map of the data set read from its sources the way the asset build
// reads it: the map, its tileset, its boxes from the box records (their
// count checked) and its script, validated together.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"

namespace built_map {

inline std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct Loaded {
  mhtools::MapSource m;
  mhtools::Tileset ts;
};

inline Loaded load(int field, size_t boxes_expected) {
  using namespace mhtools;
  const std::filesystem::path dir(map_source_dir());
  char name[32];
  std::snprintf(name, sizeof name, "field_%03d.mhm", field);
  std::vector<MapMessage> e;
  Loaded l;
  l.m = parse_map(read(dir / name), name, e);
  const std::string tiles = std::string("tiles_") + l.m.family + ".mht";
  l.ts = parse_tileset(read(dir / tiles), tiles, e);
  std::vector<std::array<int, 2>> boxes;
  for (size_t r = 0; WorldTables::tbox_data[r] != -1; r += WorldTables::TBOX_RECORD)
    if (WorldTables::tbox_data[r] == field) boxes.push_back({WorldTables::tbox_data[r + 1], WorldTables::tbox_data[r + 2]});
  EXPECT_EQ(boxes.size(), boxes_expected);
  validate_map(l.m, l.ts, boxes, read(std::filesystem::path(script_source_dir()) / l.m.script_file), e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  return l;
}

// The raw kind of the base tile at a cell (20 a wall, 22 solid, 5 ice).
inline int kind_at(const Loaded& l, int x, int y) {
  const int t = l.m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
  for (const mhtools::TileDef& d : l.ts.tiles)
    if (!d.upper && d.number == t) return d.raw;
  return 20;
}

}  // namespace built_map
