#pragma once
// A built map of the data set read from its sources the way the asset build
// reads it: the map, its tileset, its boxes from the box records (their
// count checked) and its script, validated together.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tables/battle_data_tables.h"
#include "tables/content/encounter_groups.h"
#include "tables/monster_tables.h"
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

// With boxes_expected below 0 the box count is not checked.
inline Loaded load(int field, long boxes_expected = -1) {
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
  if (boxes_expected >= 0) {
    EXPECT_EQ(boxes.size(), static_cast<size_t>(boxes_expected));
  }
  validate_map(l.m, l.ts, boxes, read(std::filesystem::path(script_source_dir()) / l.m.script_file), e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  return l;
}

// The map alone, its tileset handed out when asked for.
inline mhtools::MapSource island(int field, size_t boxes_expected, mhtools::Tileset* out = nullptr) {
  Loaded l = load(field, boxes_expected);
  if (out) *out = l.ts;
  return l.m;
}

// The raw kind of the base tile at a cell (20 a wall, 22 solid, 5 ice).
inline int kind_at(const Loaded& l, int x, int y) {
  const int t = l.m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
  for (const mhtools::TileDef& d : l.ts.tiles)
    if (!d.upper && d.number == t) return d.raw;
  return 20;
}

// The stop area a cell lies in (-1 none): the field stops a walk where one
// area meets another.
inline int stop_of(const mhtools::MapSource& m, int x, int y) {
  for (size_t i = 0; i < m.stops.size(); ++i) {
    const auto& a = m.stops[i];
    if (x >= a.left && x < a.right && y >= a.top && y < a.bottom) return static_cast<int>(i);
  }
  return -1;
}

// The encounter areas the map's encounter layer names.
inline std::set<int> encounter_areas(const mhtools::MapSource& m) {
  std::set<int> areas;
  for (const auto& r : m.encounter)
    for (int v : r)
      if (v >= 0) areas.insert(v);
  return areas;
}

// Every monster of every group the areas bring stands in the level band
// [lo, hi].
inline void expect_area_levels(const std::set<int>& areas, int lo, int hi) {
  for (int a : areas)
    for (int g : encounter_rows::map_monster_group_tbl[static_cast<size_t>(a)])
      for (size_t k = 0; k < 4; ++k) {
        const int mon = encounter_rows::monster_group_tbl[static_cast<size_t>(g)][k];
        if (mon < 0) continue;
        const int lv = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3];
        EXPECT_GE(lv, lo) << "area " << a << " monster " << mon;
        EXPECT_LE(lv, hi) << "area " << a << " monster " << mon;
      }
}

// The bestiary shows each of the monsters living on map `home`: their
// records name it, and its habitat text names the island in both languages.
inline void expect_habitat(const std::set<int>& monsters, int home, std::string_view ja, std::string_view en) {
  for (int mon : monsters)
    EXPECT_EQ(MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][5], home) << "monster " << mon;
  const auto h = static_cast<size_t>(home);
  EXPECT_NE(BattleDataTables::seisoku_point_name[h].find(ja), std::string_view::npos) << home;
  EXPECT_NE(BattleDataTables::e_seisoku_point_name[h].find(en), std::string_view::npos) << home;
}

}  // namespace built_map
