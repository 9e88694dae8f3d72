// Vaska Island's maps against the tables that name them: its places lead to
// the island (field 14, town family), its shrine (field 15, cave family)
// and its western cave (field 16, town family), whose sources hold the
// destinations' cells and the box records on open ground; the encounter
// areas keep to the island's level band (13 to 18: the woods' and the
// cave's own monsters stand at 13, the shrine's, shared with Peto Island's
// pasture, at 18) and its trap rows to 13 to 21; the
// island plays the field music, the shrine and the cave the dungeon music;
// and the shrine's hall of ice lets the party slide to the switch in its
// niche, but not in a few straight runs, never strands it on the ice, and
// once the switch has lowered the north gate's stone, leads on to the gate.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "tables/content/encounter_groups.h"
#include "tables/monster_tables.h"
#include "tables/sound_tables.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"
#include "built_map.h"
#include "trap_row_checks.h"

namespace {

using namespace mhtools;
using built_map::kind_at;
using built_map::load;
using built_map::Loaded;
using built_map::read;

constexpr int kIsland = 14, kShrine = 15, kCave = 16;

TEST(VaskaTables, ItsPlacesAndDestinationsLandOnItsMaps) {
  for (int place : {14, 45}) EXPECT_EQ(WorldTables::trap_warp_map(place), kIsland) << place;
  EXPECT_EQ(WorldTables::trap_warp_map(15), kShrine);
  EXPECT_EQ(WorldTables::trap_warp_map(16), kCave);
  EXPECT_EQ(SoundTables::map_bgm_tbl[kIsland - 1], 6);  // the field music
  EXPECT_EQ(SoundTables::map_bgm_tbl[kShrine - 1], 7);  // the dungeon music
  EXPECT_EQ(SoundTables::map_bgm_tbl[kCave - 1], 7);
  const Loaded island = load(kIsland, 11);
  const Loaded shrine = load(kShrine, 16);
  const Loaded cave = load(kCave, 4);
  EXPECT_EQ(island.m.family, WorldTables::map_atr_file_table[kIsland][0][0]);
  EXPECT_EQ(shrine.m.family, WorldTables::map_atr_file_table[kShrine][0][0]);
  EXPECT_EQ(cave.m.family, WorldTables::map_atr_file_table[kCave][0][0]);
  // The destinations "Vaska Island" (the west jetty), "(east)" (the east
  // jetty) and the shrine's yard arrive on cells that can be stood on.
  int rows = 0;
  for (const auto& r : WorldTables::world_map_data_tbl) {
    if (r[0] != kIsland) continue;
    ++rows;
    ASSERT_LT(r[1], island.m.width);
    ASSERT_LT(r[2], island.m.height);
    const int k = kind_at(island, r[1], r[2]);
    EXPECT_TRUE(k != 20 && k != 22) << "destination cell " << r[1] << "," << r[2];
  }
  EXPECT_EQ(rows, 3);
}

TEST(VaskaTables, ItsMonstersAndTrapsKeepToTheIslandsLevelBand) {
  const Loaded island = load(kIsland, 11);
  const Loaded shrine = load(kShrine, 16);
  const Loaded cave = load(kCave, 4);
  for (const MapSource* m : {&island.m, &shrine.m, &cave.m}) {
    std::set<int> areas = built_map::encounter_areas(*m);
    ASSERT_EQ(areas.size(), 1u) << m->map;  // one area each: 13 the island, 14 the shrine, 15 the cave
    EXPECT_EQ(*areas.begin(), m->map - 1) << m->map;
    built_map::expect_area_levels(areas, 13, 18);
  }
  EXPECT_EQ(trap_checks::check_rows(island.m, {14, 45}, {13, 21, true}), 13);
  EXPECT_EQ(trap_checks::check_rows(shrine.m, {15}, {13, 21, true}), 8);
}

// The hall of ice, played by its rules: a step onto ice slides on until
// the next cell is a wall, a boulder or the gate's stone; it ends on the
// first cell that is not ice.
TEST(VaskaTables, TheIceHallsSwitchIsReachedBySlidingRoundItsBoulders) {
  const Loaded shrine = load(kShrine, 16);
  const int w = shrine.m.width, h = shrine.m.height;
  using Cell = std::array<int, 2>;
  const Cell landing{24, 32}, niche{43, 25}, gate{24, 19};
  auto ice = [&](int x, int y) { return kind_at(shrine, x, y) == 5; };
  auto reach = [&](Cell from, bool gate_open) {
    auto blocked = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= w || y >= h) return true;
      if (!gate_open && x == gate[0] && y == gate[1]) return true;
      const int k = kind_at(shrine, x, y);
      return k == 20 || k == 22;
    };
    auto slide = [&](Cell c, int dx, int dy, Cell& out) {
      int x = c[0] + dx, y = c[1] + dy;
      if (blocked(x, y)) return false;
      while (ice(x, y) && !blocked(x + dx, y + dy)) x += dx, y += dy;
      out = {x, y};
      return true;
    };
    // Moves from `from`, over the hall (cells 6..43, 19..33) only.
    std::map<Cell, int> seen{{from, 0}};
    std::deque<Cell> q{from};
    while (!q.empty()) {
      const Cell c = q.front();
      q.pop_front();
      for (const auto& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        Cell n;
        if (!slide(c, d[0], d[1], n) || n[0] < 6 || n[0] > 43 || n[1] < 19 || n[1] > 33 || seen.count(n)) continue;
        seen[n] = seen[c] + 1;
        q.push_back(n);
      }
    }
    return seen;
  };
  ASSERT_FALSE(ice(landing[0], landing[1]));
  ASSERT_FALSE(ice(niche[0], niche[1]));
  const auto shut = reach(landing, false);
  ASSERT_TRUE(shut.count(niche)) << "the switch cannot be reached";
  EXPECT_GE(shut.at(niche), 5) << "the switch is too easy to reach";
  EXPECT_FALSE(shut.count(gate)) << "the gate is passed before its stone is lowered";
  // No resting place on the ice is a trap: the landing is reached from each.
  for (const auto& [c, n] : shut) {
    bool out = false;
    for (const auto& [d, m] : reach(c, false)) out |= d[1] >= 32 && !ice(d[0], d[1]);
    EXPECT_TRUE(out) << "stranded at " << c[0] << "," << c[1];
  }
  // With the stone lowered, the gate is reached, and the way back from it.
  const auto open = reach(landing, true);
  EXPECT_TRUE(open.count(gate));
  EXPECT_TRUE(reach(gate, true).count(landing));
}

}  // namespace
