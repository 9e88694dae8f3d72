#pragma once
// The trap rows of a built map's places, read against the map: a row's
// rectangle of cells (width 0: the whole map) lies inside it, its tile range
// names ground the map is made of, and the monsters it catches keep to the
// map's level band (groups too, where the map's groups are checked).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "tables/content/encounter_groups.h"
#include "tables/monster_tables.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"

namespace trap_checks {

// The highest base level of the monsters met in the given encounter areas.
inline int top_level(const std::set<int>& areas) {
  int top = 0;
  for (int a : areas)
    for (int g : encounter_rows::map_monster_group_tbl[static_cast<size_t>(a)])
      for (int k = 0; k < 4; ++k) {
        const int mon = encounter_rows::monster_group_tbl[static_cast<size_t>(g)][static_cast<size_t>(k)];
        if (mon >= 0) top = std::max<int>(top, MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3]);
      }
  return top;
}

struct Band {
  int lo = 0, hi = 0;
  bool groups = false;  // a group row's monsters are held to the band too
};

// Checks the rows of `places` on map `m`; the count of rows checked.
inline int check_rows(const mhtools::MapSource& m, std::initializer_list<int> places, Band band) {
  std::set<int> tiles;
  for (const auto& r : m.base)
    for (int v : r) tiles.insert(v);
  const std::set<int> of(places);
  int rows = 0;
  for (const auto& row : WorldTables::trap_monster_tbl) {
    if (row.size() < 9 || !of.count(row[1])) continue;
    ++rows;
    SCOPED_TRACE(rows);
    if (row[4] > 0) {
      EXPECT_LE(row[2] + row[4], m.width);
      EXPECT_LE(row[3] + row[5], m.height);
    }
    if (row.size() == 12) {
      bool found = false;
      for (int t = row[9]; t <= row[10]; ++t) found |= tiles.count(t) > 0;
      EXPECT_TRUE(found) << "tiles " << row[9] << ".." << row[10];
    }
    std::vector<int> mons;
    if (row[0] >= 0x4000) {
      mons.push_back(row[0] - 0x4000);
    } else if (row[0] >= 0 && band.groups) {
      for (size_t k = 0; k < 4; ++k) mons.push_back(encounter_rows::monster_group_tbl[static_cast<size_t>(row[0])][k]);
    }
    for (int mon : mons) {
      if (mon < 0) continue;
      EXPECT_LT(mon, MonsterTables::MONSTER_MAX);
      if (mon >= MonsterTables::MONSTER_MAX) continue;
      const int lv = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3];
      EXPECT_GE(lv, band.lo) << "monster " << mon;
      EXPECT_LE(lv, band.hi) << "monster " << mon;
    }
  }
  return rows;
}

}  // namespace trap_checks
