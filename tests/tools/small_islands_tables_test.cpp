// Peto and Yuno Islands against the tables that name them. Each island's
// places (the island and its landing) lead to its field, whose source holds
// the destination's cell on the pier and the island's box records on open
// ground; its wild part meets the island's own monsters and its quiet part
// the monsters the guild's sweep counts; its trap rows keep to its cells and
// each part's band. The flags the scripts keep for the islands are free of
// every engine rule and readable by the character list. On each of the five
// small islands the chapter's treasure is walked to from the landing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "core/saved_index.h"
#include "tables/content/encounter_groups.h"
#include "tables/monster_tables.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"
#include "built_map.h"
#include "trap_row_checks.h"

namespace {

using namespace mhtools;

constexpr int kPetoField = 28, kYunoField = 29;

MapSource peto(Tileset* out = nullptr) { return built_map::island(kPetoField, 15, out); }
MapSource yuno(Tileset* out = nullptr) { return built_map::island(kYunoField, 12, out); }

// The destination row k lands on a walkable cell of the field's pier (art
// `pier_art`) and names the landing's place.
void lands_on_pier(int k, int field, int place, const MapSource& m, const Tileset& ts, const char* pier_art) {
  const auto& r = WorldTables::world_map_data_tbl[static_cast<size_t>(k)];
  EXPECT_EQ(r[0], field);
  EXPECT_EQ(r[6], place);
  ASSERT_LT(r[1], m.width);
  ASSERT_LT(r[2], m.height);
  const int t = m.base[static_cast<size_t>(r[2])][static_cast<size_t>(r[1])];
  bool pier = false;
  for (const TileDef& d : ts.tiles)
    if (!d.upper && d.number == t) pier = d.art == pier_art;
  EXPECT_TRUE(pier) << "destination cell " << r[1] << "," << r[2];
}

std::set<int> areas_of(const MapSource& m) {
  std::set<int> out;
  for (const auto& row : m.encounter)
    for (int v : row)
      if (v >= 0) out.insert(v);
  return out;
}

std::set<int> area_monsters(int a) {
  std::set<int> out;
  for (int g : encounter_rows::map_monster_group_tbl[static_cast<size_t>(a)])
    for (int k = 0; k < 4; ++k) {
      const int mon = encounter_rows::monster_group_tbl[static_cast<size_t>(g)][static_cast<size_t>(k)];
      if (mon >= 0) out.insert(mon);
    }
  return out;
}

std::set<int> area_levels(int a) {
  std::set<int> out;
  for (int mon : area_monsters(a)) out.insert(MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3]);
  return out;
}

TEST(PetoTables, ItsPlacesAndItsDestinationLandOnItsPier) {
  for (int place : {28, 50}) EXPECT_EQ(WorldTables::trap_warp_map(place), kPetoField) << place;
  Tileset ts;
  const MapSource m = peto(&ts);
  EXPECT_EQ(m.family, WorldTables::map_atr_file_table[kPetoField][0][0]);
  lands_on_pier(28, kPetoField, 50, m, ts, "bridge");
  EXPECT_EQ(WorldTables::quest_map_data_tbl[29][0], 28) << "Sweeping Peto Island";
  EXPECT_EQ(WorldTables::quest_map_data_tbl[18][0], 28) << "The Rampager of Peto Island";
  // The sweep counts its Venom Toads on the landing's place, where the
  // destination screen sets the party down.
  bool counted = false;
  for (const auto& row : WorldTables::sub_quest_mon_cnt)
    if (row[0] == 29) counted = row[7] == 50 && row[4] == 56;
  EXPECT_TRUE(counted);
}

TEST(PetoTables, ItsPastureMeetsTheToadsAndItsWoodsTheIslandsOwn) {
  const MapSource m = peto();
  EXPECT_EQ(areas_of(m), (std::set<int>{27, 50}));
  EXPECT_TRUE(area_monsters(50).count(56)) << "the Venom Toads the sweep counts";
  EXPECT_EQ(area_levels(50), (std::set<int>{18}));
  EXPECT_EQ(area_levels(27), (std::set<int>{19, 20}));
  // The lane, the houses, the landing yard and the pier are quiet.
  for (size_t y = 24; y < m.encounter.size(); ++y)
    for (int v : m.encounter[y]) EXPECT_EQ(v, -1) << "row " << y;
}

TEST(PetoTables, ItsTrapRowsFitItsCellsAndTheirPartsBands) {
  const MapSource m = peto();
  EXPECT_EQ(trap_checks::check_rows(m, {50}, {18, 18, true}), 7);
  EXPECT_EQ(trap_checks::check_rows(m, {28}, {19, 20, true}), 4);
}

TEST(YunoTables, ItsPlacesAndItsDestinationLandOnItsPier) {
  for (int place : {29, 51}) EXPECT_EQ(WorldTables::trap_warp_map(place), kYunoField) << place;
  Tileset ts;
  const MapSource m = yuno(&ts);
  EXPECT_EQ(m.family, WorldTables::map_atr_file_table[kYunoField][0][0]);
  lands_on_pier(29, kYunoField, 51, m, ts, "pier");
  EXPECT_EQ(WorldTables::quest_map_data_tbl[27][0], 29) << "Cleaning Up Yuno Island";
  EXPECT_EQ(WorldTables::quest_map_data_tbl[19][0], 29) << "The Guardian of Yuno Island";
}

TEST(YunoTables, ItsGrottoesMeetTheIslandsOwnAndItsShelfIsQuiet) {
  const MapSource m = yuno();
  EXPECT_EQ(areas_of(m), (std::set<int>{28}));
  EXPECT_EQ(area_levels(28), (std::set<int>{19, 20}));
  for (size_t y = 30; y < m.encounter.size(); ++y)
    for (int v : m.encounter[y]) EXPECT_EQ(v, -1) << "row " << y;
}

TEST(YunoTables, ItsTrapRowsFitItsCellsAndItsBand) {
  const MapSource m = yuno();
  EXPECT_EQ(trap_checks::check_rows(m, {29, 51}, {19, 20, true}), 15);
}

// The islands' flags (135 the mantis beaten, 146 the seed taken, 141 the
// guardian calmed, 144, 145, 147 and 174 the rubbish bags gathered) belong
// to no engine rule, and the character list reads them (below 228).
TEST(SmallIslandsTables, TheIslandFlagsAreFreeForTheScripts) {
  for (int f : {135, 141, 144, 145, 146, 147, 174}) {
    EXPECT_LT(f, 228);
    for (const saved_index::Entry& e : saved_index::kFlg)
      EXPECT_TRUE(e.first + e.count <= f || e.first > f) << f << " is " << e.name << "'s";
  }
}

// The small islands' treasures are walked to: from the hero's landing cell,
// over base cells a walk crosses that no upper tile or other character
// blocks and within one stop area, to a cell beside Luka's keeper, Milo's
// spring stone, Sora's pedestal, Peto's shoot and Yuno's shrine (Yuno's
// climb to the guardian's hall once ended on solid rock above the passage
// between the grottoes).
TEST(SmallIslandsTables, TheTreasuresAreReachedOnFootFromTheLanding) {
  struct Treasure {
    int field;
    size_t boxes, who;
  };
  for (const Treasure& t : {Treasure{25, 15, 5}, Treasure{26, 13, 5}, Treasure{27, 22, 6}, Treasure{28, 15, 6}, Treasure{29, 12, 5}}) {
    const built_map::Loaded l = built_map::load(t.field, t.boxes);
    const MapSource& m = l.m;
    const auto upper_kind = [&l](int tile) {
      for (const TileDef& d : l.ts.tiles)
        if (d.upper && d.number == tile) return d.raw;
      return 20;
    };
    const auto walked = [](int kind) { return kind == 0 || kind == 2 || kind == 23; };
    const auto stop_of = [&m](int x, int y) { return built_map::stop_of(m, x, y); };
    std::set<std::array<int, 2>> held;  // cells other characters stand on
    for (size_t i = 2; i < m.people.size(); ++i)
      if (!m.people[i].warp) held.insert({m.people[i].h[4], m.people[i].h[5]});
    const auto open = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= m.width || y >= m.height || held.count({x, y})) return false;
      if (!walked(built_map::kind_at(l, x, y))) return false;
      for (const auto* layer : {&m.upper1, &m.upper2}) {
        const size_t Y = static_cast<size_t>(y), X = static_cast<size_t>(x);
        if (Y < layer->size() && X < (*layer)[Y].size() && (*layer)[Y][X] >= 0 && !walked(upper_kind((*layer)[Y][X])))
          return false;
      }
      return true;
    };
    ASSERT_GT(m.people.size(), t.who) << m.file;
    const std::array<int, 2> from{m.people[0].h[4], m.people[0].h[5]}, to{m.people[t.who].h[4], m.people[t.who].h[5]};
    std::set<std::array<int, 2>> seen{from};
    std::vector<std::array<int, 2>> todo{from};
    bool beside = false;
    while (!todo.empty()) {
      const auto c = todo.back();
      todo.pop_back();
      for (const auto& d : {std::array<int, 2>{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const std::array<int, 2> n{c[0] + d[0], c[1] + d[1]};
        beside = beside || n == to;
        if (!open(n[0], n[1]) || stop_of(n[0], n[1]) != stop_of(c[0], c[1]) || !seen.insert(n).second) continue;
        todo.push_back(n);
      }
    }
    EXPECT_TRUE(beside) << m.file << ": character " << t.who << " at " << to[0] << "," << to[1];
  }
}

}  // namespace
