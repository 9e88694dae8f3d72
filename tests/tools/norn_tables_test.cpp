// Norn Island's maps against the tables that name them: its places lead to
// the island (field 12, town family) and its western cave (field 13, deep
// cave family), whose sources hold the destinations' cells and the box
// records on open ground; the encounter areas and trap rows keep to the
// island's level band (14 to 17); the island plays the field music and the
// cave the dungeon music; and the cave's hall of ice lets the party slide
// to the switch in its niche, but not in one straight run, and never
// strands it on the ice.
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

constexpr int kIsland = 12, kCave = 13;

TEST(NornTables, ItsPlacesAndDestinationsLandOnItsMaps) {
  for (int place : {12, 44}) EXPECT_EQ(WorldTables::trap_warp_map(place), kIsland) << place;
  EXPECT_EQ(WorldTables::trap_warp_map(13), kCave);
  EXPECT_EQ(SoundTables::map_bgm_tbl[kIsland - 1], 6);  // the field music
  EXPECT_EQ(SoundTables::map_bgm_tbl[kCave - 1], 7);    // the dungeon music
  const Loaded island = load(kIsland, 22);
  const Loaded cave = load(kCave, 16);
  EXPECT_EQ(island.m.family, WorldTables::map_atr_file_table[kIsland][0][0]);
  EXPECT_EQ(cave.m.family, WorldTables::map_atr_file_table[kCave][0][0]);
  // The destinations "Norn Island" (the town's square) and "(west)" (the
  // west landing) arrive on cells that can be stood on.
  int rows = 0;
  for (const auto& r : WorldTables::world_map_data_tbl) {
    if (r[0] != kIsland) continue;
    ++rows;
    ASSERT_LT(r[1], island.m.width);
    ASSERT_LT(r[2], island.m.height);
    const int k = kind_at(island, r[1], r[2]);
    EXPECT_TRUE(k != 20 && k != 22) << "destination cell " << r[1] << "," << r[2];
  }
  EXPECT_EQ(rows, 2);
}

TEST(NornTables, ItsMonstersAndTrapsKeepToTheIslandsLevelBand) {
  const Loaded island = load(kIsland, 22);
  const Loaded cave = load(kCave, 16);
  for (const MapSource* m : {&island.m, &cave.m}) {
    std::set<int> areas = built_map::encounter_areas(*m);
    // One area each, 11 outside the town and 12 in the cave, and on the
    // island the wren meadow (51), whose strays from the south are of the
    // meadows' band: the rare birds of the researcher's request.
    ASSERT_EQ(areas, m == &island.m ? (std::set<int>{11, 51}) : std::set<int>{12}) << m->map;
    areas.erase(51);
    built_map::expect_area_levels(areas, 14, 17);
  }
  EXPECT_EQ(trap_checks::check_rows(island.m, {12, 44}, {14, 17, true}), 10);
  EXPECT_EQ(trap_checks::check_rows(cave.m, {13}, {14, 17, true}), 5);
}

// The hall of ice, played by its rules: a step onto ice slides on until
// the next cell is a wall, a boulder or water; it ends on the first cell
// that is not ice.
TEST(NornTables, TheIceHallsSwitchIsReachedBySlidingRoundItsBoulders) {
  const Loaded cave = load(kCave, 16);
  const int w = cave.m.width, h = cave.m.height;
  auto blocked = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return true;
    const int k = kind_at(cave, x, y);
    return k == 20 || k == 22;
  };
  auto ice = [&](int x, int y) { return kind_at(cave, x, y) == 5; };
  using Cell = std::array<int, 2>;
  auto slide = [&](Cell c, int dx, int dy, Cell& out) {
    int x = c[0] + dx, y = c[1] + dy;
    if (blocked(x, y)) return false;
    while (ice(x, y) && !blocked(x + dx, y + dy)) x += dx, y += dy;
    out = {x, y};
    return true;
  };
  // Moves from `from`, over the ice hall (cells 8..37, 30..40) only.
  auto reach = [&](Cell from) {
    std::map<Cell, int> seen{{from, 0}};
    std::deque<Cell> q{from};
    while (!q.empty()) {
      const Cell c = q.front();
      q.pop_front();
      for (const auto& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        Cell n;
        if (!slide(c, d[0], d[1], n) || n[0] < 8 || n[0] > 37 || n[1] < 30 || n[1] > 40 || seen.count(n)) continue;
        seen[n] = seen[c] + 1;
        q.push_back(n);
      }
    }
    return seen;
  };
  const Cell west{17, 35}, niche{37, 35};
  ASSERT_FALSE(ice(west[0], west[1]));
  ASSERT_FALSE(ice(niche[0], niche[1]));
  const auto from_west = reach(west);
  ASSERT_TRUE(from_west.count(niche)) << "the switch cannot be reached";
  EXPECT_GE(from_west.at(niche), 4) << "the switch is too easy to reach";
  // No resting place on the ice is a trap: the west floor is reached from each.
  for (const auto& [c, n] : from_west) {
    bool out = false;
    for (const auto& [d, m] : reach(c)) out |= d[0] <= 17 && !ice(d[0], d[1]);
    EXPECT_TRUE(out) << "stranded at " << c[0] << "," << c[1];
  }
}

// The cave is walked, not warped through: from the way in, the floor leads
// up the passage to the marker stone at the lake's shore and down the
// shore's east stairs to the pedestal in the grotto. A step never crosses
// from one stop area into another (the field stops a walk there), and it
// keeps off the ice.
TEST(NornTables, TheShoreAndTheGrottoAreReachedOnFootFromTheWayIn) {
  const Loaded cave = load(kCave, 16);
  const int w = cave.m.width, h = cave.m.height;
  auto stop_of = [&](int x, int y) { return built_map::stop_of(cave.m, x, y); };
  auto open = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const int k = kind_at(cave, x, y);
    return k != 20 && k != 22 && k != 5;
  };
  using Cell = std::array<int, 2>;
  const Cell way_in{16, 60}, shore{36, 21}, pedestal{56, 39};
  std::set<Cell> seen{way_in};
  std::deque<Cell> q{way_in};
  while (!q.empty()) {
    const Cell c = q.front();
    q.pop_front();
    for (const auto& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      const Cell n{c[0] + d[0], c[1] + d[1]};
      if (!open(n[0], n[1]) || stop_of(n[0], n[1]) != stop_of(c[0], c[1]) || seen.count(n)) continue;
      seen.insert(n);
      q.push_back(n);
    }
  }
  EXPECT_TRUE(seen.count(shore)) << "the marker stone cannot be walked to";
  EXPECT_TRUE(seen.count(pedestal)) << "the pedestal cannot be walked to";
}

}  // namespace
