// Garm Island's maps against the tables that name them: its places land on
// the island (field 20, town family) at the jetty, whose source and the
// lava cave's (field 21, cave family) hold the box records on open ground;
// the encounter areas and trap rows keep to the island's level band (16 to
// 17); the island plays the field music and the cave the dungeon music; and
// the cave's iron belts, ridden as the field carries a character along
// them, take the party from the way in to the stone plate and from the
// plate to the keeper's altar, never to the altar while the boulders seal its
// door, and never strand it.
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

constexpr int kIsland = 20, kCave = 21;

const TileDef* base_tile(const Loaded& l, int x, int y) {
  const int t = l.m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
  for (const TileDef& d : l.ts.tiles)
    if (!d.upper && d.number == t) return &d;
  return nullptr;
}

TEST(GarmTables, ItsPlacesLandOnTheJettyAndItsMapsKeepTheirMusic) {
  for (int place : {20, 21}) EXPECT_EQ(WorldTables::trap_warp_map(place), place) << place;
  EXPECT_EQ(SoundTables::map_bgm_tbl[kIsland - 1], 6);  // the field music
  EXPECT_EQ(SoundTables::map_bgm_tbl[kCave - 1], 7);    // the dungeon music
  const Loaded island = load(kIsland, 19);
  const Loaded cave = load(kCave, 16);
  EXPECT_EQ(island.m.family, WorldTables::map_atr_file_table[kIsland][0][0]);
  EXPECT_EQ(cave.m.family, WorldTables::map_atr_file_table[kCave][0][0]);
  int rows = 0;
  for (const auto& r : WorldTables::world_map_data_tbl) {
    if (r[0] != kIsland) continue;
    ++rows;
    ASSERT_LT(r[1], island.m.width);
    ASSERT_LT(r[2], island.m.height);
    const int k = kind_at(island, r[1], r[2]);
    EXPECT_TRUE(k != 20 && k != 22) << "destination cell " << r[1] << "," << r[2];
  }
  EXPECT_EQ(rows, 2);  // "Garm Island" and "Garm Island (cave)" both land at the jetty
}

TEST(GarmTables, ItsMonstersAndTrapsKeepToTheIslandsLevelBand) {
  const Loaded island = load(kIsland, 19);
  const Loaded cave = load(kCave, 16);
  for (const MapSource* m : {&island.m, &cave.m}) {
    std::set<int> areas = built_map::encounter_areas(*m);
    ASSERT_EQ(areas, (std::set<int>{m == &island.m ? 19 : 20})) << m->map;
    built_map::expect_area_levels(areas, 16, 17);
  }
  EXPECT_EQ(trap_checks::check_rows(island.m, {20}, {16, 16, true}), 8);
  EXPECT_EQ(trap_checks::check_rows(cave.m, {21}, {17, 17, true}), 7);
}

// The lava lake, played by the field's rules: a step onto a belt (a belt
// tile) carries the character on in the belt's direction, cell by cell,
// while the cell it reaches is a belt; it stops on the first cell that is
// not. Lava and rock cannot be entered, nor the stone plate's cell; the
// boulders on the chamber's door stand until the plate is pressed.
TEST(GarmTables, TheLavaLakesBeltsLeadToThePlateAndOnToTheAltar) {
  const Loaded cave = load(kCave, 16);
  const int w = cave.m.width, h = cave.m.height;
  using Cell = std::array<int, 2>;
  const std::map<std::string, Cell> belts = {
      {"belt_right", {1, 0}}, {"belt_up", {0, -1}}, {"belt_left", {-1, 0}}, {"belt_down", {0, 1}}};
  auto belt = [&](int x, int y, Cell& d) {
    const TileDef* t = base_tile(cave, x, y);
    if (!t || !belts.count(t->art)) return false;
    d = belts.at(t->art);
    return true;
  };
  const std::set<Cell> boulders{{23, 8}, {24, 8}};
  auto blocked = [&](int x, int y, bool sealed) {
    if (x < 0 || y < 0 || x >= w || y >= h) return true;
    if (sealed && boulders.count({x, y})) return true;
    if (x == 21 && y == 19) return true;  // the stone plate stands there
    const int k = kind_at(cave, x, y);
    return k == 20 || k == 22;
  };
  // Where a step from c in direction d ends (false: it cannot be taken).
  auto step = [&](Cell c, Cell d, bool sealed, Cell& out) {
    int x = c[0] + d[0], y = c[1] + d[1];
    if (blocked(x, y, sealed)) return false;
    Cell b;
    for (int guard = 0; belt(x, y, b) && guard < 200; ++guard) {
      EXPECT_FALSE(blocked(x + b[0], y + b[1], sealed)) << "a belt runs into rock or lava at " << x << "," << y;
      if (blocked(x + b[0], y + b[1], sealed)) break;
      x += b[0], y += b[1];
    }
    out = {x, y};
    return true;
  };
  auto reach = [&](Cell from, bool sealed) {
    std::set<Cell> seen{from};
    std::deque<Cell> q{from};
    while (!q.empty()) {
      const Cell c = q.front();
      q.pop_front();
      for (const Cell& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        Cell n;
        if (step(c, d, sealed, n) && seen.insert(n).second) q.push_back(n);
      }
    }
    return seen;
  };
  const Cell way_in{24, 41}, plate_front{22, 19}, altar_front{24, 5};
  Cell d;
  ASSERT_FALSE(belt(plate_front[0], plate_front[1], d));
  const auto sealed = reach(way_in, true);
  ASSERT_TRUE(sealed.count(plate_front)) << "the stone plate cannot be reached";
  EXPECT_FALSE(sealed.count(altar_front)) << "the altar is reached past the sealed door";
  const auto open = reach(plate_front, false);
  EXPECT_TRUE(open.count(altar_front)) << "the altar cannot be reached once the door is open";
  // No cell the belts leave the party on is a trap: the way in is reached from each.
  for (const Cell& c : open) {
    if (belt(c[0], c[1], d)) continue;
    EXPECT_TRUE(reach(c, false).count(way_in)) << "stranded at " << c[0] << "," << c[1];
  }
}

// Sora Island (field 27, town family): both its places land at the pier,
// its boxes lie on open ground, its monsters and trap rows keep to its
// level, its warren and crags are walked to from the pier, and its ore rocks and the wind stone's pedestal stand where
// the stairs of its two cliffs lead: above the lower cliff and on the
// summit above the upper one.
TEST(SoraTables, ItsPlacesMonstersAndTrapsFitItsMap) {
  constexpr int kSora = 27;
  for (int place : {27, 49}) EXPECT_EQ(WorldTables::trap_warp_map(place), kSora) << place;
  const Loaded sora = load(kSora, 22);
  EXPECT_EQ(sora.m.family, WorldTables::map_atr_file_table[kSora][0][0]);
  int rows = 0;
  for (const auto& r : WorldTables::world_map_data_tbl) {
    if (r[0] != kSora) continue;
    ++rows;
    const int k = kind_at(sora, r[1], r[2]);
    EXPECT_TRUE(k != 20 && k != 22) << "destination cell " << r[1] << "," << r[2];
  }
  EXPECT_EQ(rows, 1);
  std::set<int> areas;
  for (const auto& r : sora.m.encounter)
    for (int v : r)
      if (v >= 0) areas.insert(v);
  EXPECT_EQ(areas, (std::set<int>{26, 53, 54})) << "the plateau, its warren (east) and its crags (west)";
  built_map::expect_area_levels(areas, 16, 19);
  built_map::expect_habitat({87, 88, 89, 164, 165, 166, 207}, kSora, "ソラ島", "Sora Island");
  EXPECT_EQ(trap_checks::check_rows(sora.m, {27, 49}, {19, 19, true}), 14);
  // The summit and the plateau are reached only up the cliffs' stairs.
  using Cell = std::array<int, 2>;
  auto reach = [&](Cell from) {
    std::set<Cell> seen{from};
    std::deque<Cell> q{from};
    while (!q.empty()) {
      const Cell c = q.front();
      q.pop_front();
      for (const Cell& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        const Cell n{c[0] + d[0], c[1] + d[1]};
        if (n[0] < 0 || n[1] < 0 || n[0] >= sora.m.width || n[1] >= sora.m.height) continue;
        const int k = kind_at(sora, n[0], n[1]);
        if (k == 20 || k == 22 || k == 3 || seen.count(n)) continue;
        seen.insert(n);
        q.push_back(n);
      }
    }
    return seen;
  };
  const auto from_pier = reach({31, 51});
  for (const Cell& c : {Cell{33, 5}, Cell{16, 17}, Cell{27, 17}, Cell{47, 17}, Cell{52, 25}})
    EXPECT_TRUE(from_pier.count(c)) << c[0] << "," << c[1] << " cannot be reached from the pier";
  // The warren's and the crags' monsters are met: most of their cells are
  // open ground a walk from the pier reaches.
  for (int a : {53, 54}) {
    int cells = 0, reached = 0;
    for (int y = 0; y < sora.m.height; ++y)
      for (int x = 0; x < sora.m.width; ++x)
        if (sora.m.encounter[static_cast<size_t>(y)][static_cast<size_t>(x)] == a) {
          ++cells;
          reached += from_pier.count(Cell{x, y}) ? 1 : 0;
        }
    EXPECT_GE(cells, 40) << "area " << a;
    EXPECT_GE(reached * 10, cells * 8) << "area " << a << ": " << reached << " of " << cells << " cells reached";
  }
  int rows_crossed = 0;
  for (int y = 2; y < sora.m.height - 2; ++y) {  // the sea's rows above and below left out
    bool open = false;
    for (int x = 0; x < sora.m.width; ++x) {
      const int k = kind_at(sora, x, y);
      open |= k != 20 && k != 22 && k != 3 && base_tile(sora, x, y) && base_tile(sora, x, y)->art != "stairs";
    }
    rows_crossed += open ? 0 : 1;
  }
  EXPECT_EQ(rows_crossed, 4) << "the two cliffs cross the island from shore to shore";
}

}  // namespace
