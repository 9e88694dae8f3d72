// The Umbra Domain's maps against the tables that name them: its three
// places land on their maps (the entrance, field 22, town family; the
// depths, 23, and the deepest place, 24, field family) and the entrance's
// destination on its landing; the sources hold the box records on open
// ground; the domain plays the dungeon music; its encounter areas keep to
// the domain's own monsters (levels 20 to 30) and its trap rows to levels
// 16 to 30 (the southern islands' among them); and the
// Corridor of Confusion in the depths, played by its glyph pads, lets the
// party through only by the pads its crystals mark, while every other pad
// throws it back to the corridor's head.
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
#include "trap_row_checks.h"

namespace {

using namespace mhtools;

constexpr int kEntrance = 22, kDepths = 23, kDeepest = 24;

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct Loaded {
  MapSource m;
  Tileset ts;
};

Loaded load(int field, size_t boxes_expected) {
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

// The art of the base tile at a cell.
std::string art_at(const Loaded& l, int x, int y) {
  const int t = l.m.base[static_cast<size_t>(y)][static_cast<size_t>(x)];
  for (const TileDef& d : l.ts.tiles)
    if (!d.upper && d.number == t) return d.art;
  return "";
}

TEST(UmbraTables, ItsPlacesLandOnItsMapsAndPlayTheDungeonMusic) {
  const Loaded entrance = load(kEntrance, 27);
  const Loaded depths = load(kDepths, 16);
  const Loaded deepest = load(kDeepest, 12);
  for (const Loaded* l : {&entrance, &depths, &deepest}) {
    EXPECT_EQ(WorldTables::trap_warp_map(l->m.map), l->m.map);
    EXPECT_EQ(l->m.family, WorldTables::map_atr_file_table[static_cast<size_t>(l->m.map)][0][0]) << l->m.map;
    EXPECT_EQ(SoundTables::map_bgm_tbl[static_cast<size_t>(l->m.map - 1)], 7) << l->m.map;
  }
  // The destination "Umbra Domain" arrives on the entrance's landing.
  int rows = 0;
  for (const auto& r : WorldTables::world_map_data_tbl) {
    if (r[0] != kEntrance || r[6] != kEntrance) continue;
    ++rows;
    EXPECT_EQ(art_at(entrance, r[1], r[2]).rfind("umbra_floor", 0), 0u) << r[1] << "," << r[2];
  }
  EXPECT_GE(rows, 1);
}

TEST(UmbraTables, ItsMonstersAndTrapsAreTheDomainsOwn) {
  const Loaded entrance = load(kEntrance, 27);
  const Loaded depths = load(kDepths, 16);
  const Loaded deepest = load(kDeepest, 12);
  const std::map<int, int> area_of{{kEntrance, 21}, {kDepths, 22}, {kDeepest, 23}};
  for (const Loaded* l : {&entrance, &depths, &deepest}) {
    std::set<int> areas;
    for (const auto& r : l->m.encounter)
      for (int v : r)
        if (v >= 0) areas.insert(v);
    ASSERT_EQ(areas, (std::set<int>{area_of.at(l->m.map)})) << l->m.map;
    for (int g : encounter_rows::map_monster_group_tbl[static_cast<size_t>(*areas.begin())])
      for (size_t k = 0; k < 4; ++k) {
        const int mon = encounter_rows::monster_group_tbl[static_cast<size_t>(g)][k];
        if (mon < 0) continue;
        // The areas' groups are the tables' own for the domain; a few of
        // their monsters also live on Garm Island or Luka Island (their homes
        // are checked where they are met, in WorldContent).
        const int lv = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3];
        EXPECT_GE(lv, 20) << "monster " << mon;
        EXPECT_LE(lv, 30) << "monster " << mon;
      }
  }
  EXPECT_EQ(trap_checks::check_rows(entrance.m, {kEntrance}, {16, 30, true}), 4);
  EXPECT_EQ(trap_checks::check_rows(depths.m, {kDepths}, {16, 30, true}), 10);
  EXPECT_EQ(trap_checks::check_rows(deepest.m, {kDeepest}, {16, 30, true}), 5);
}

// The corridor, played by its rules: a room is crossed freely, a glyph pad
// carries the party to its warp's target. The head is the first room's
// cell below the way in from the upper hall; the end is the chamber with
// the stairs down.
TEST(UmbraTables, TheCorridorOfConfusionLetsThroughOnlyByTheMarkedPads) {
  const Loaded depths = load(kDepths, 16);
  const MapSource& m = depths.m;
  const int w = m.width, h = m.height;
  auto walkable = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const std::string a = art_at(depths, x, y);
    return a.rfind("umbra_floor", 0) == 0 || a.rfind("umbra_glyph", 0) == 0 || a == "stairs";
  };
  using Cell = std::array<int, 2>;
  std::map<Cell, Cell> pad;
  for (const LayerWarp& wp : m.warps) pad[{wp.b[0], wp.b[1]}] = {wp.b[6], wp.b[7]};
  ASSERT_EQ(pad.size(), 13u);  // three pads in each of four rooms, one back from the end
  // The room a cell lies in: the cells it reaches on foot, not stepping onto a pad.
  auto room = [&](Cell from) {
    std::set<Cell> seen{from};
    std::deque<Cell> q{from};
    std::set<Cell> pads;
    while (!q.empty()) {
      const Cell c = q.front();
      q.pop_front();
      for (const auto& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        const Cell n{c[0] + d[0], c[1] + d[1]};
        if (!walkable(n[0], n[1]) || seen.count(n)) continue;
        if (pad.count(n)) {
          pads.insert(n);
          continue;
        }
        seen.insert(n);
        q.push_back(n);
      }
    }
    return std::make_pair(seen, pads);
  };
  const Cell head{35, 18};
  const auto [first_room, first_pads] = room(head);
  ASSERT_TRUE(first_room.count({35, 14})) << "the head is reached from the upper hall";
  auto marked = [&](Cell p) {
    return art_at(depths, p[0] - 1, p[1] - 1) == "umbra_crystal" && art_at(depths, p[0] + 1, p[1] - 1) == "umbra_crystal";
  };
  // Follow the rooms: each has exactly one marked pad, which leads on; every
  // other pad leads back to the head.
  Cell at = head;
  int rooms = 0;
  for (;;) {
    const auto [cells, pads] = room(at);
    if (cells.count({35, 60})) break;  // the end, with the stairs down
    ASSERT_LT(++rooms, 6) << "the corridor does not end";
    EXPECT_EQ(pads.size(), 3u) << "room " << rooms;
    int marked_pads = 0;
    Cell next{};
    for (const Cell& p : pads) {
      if (marked(p)) {
        ++marked_pads;
        next = pad.at(p);
      } else {
        EXPECT_EQ(pad.at(p), head) << "pad " << p[0] << "," << p[1] << " does not lead back to the head";
      }
    }
    ASSERT_EQ(marked_pads, 1) << "room " << rooms;
    EXPECT_FALSE(room(next).first.count(head)) << "the marked pad of room " << rooms << " leads nowhere new";
    at = next;
  }
  EXPECT_EQ(rooms, 4);
  // Walking straight down from the head meets a false pad.
  Cell c = head;
  while (!pad.count(c)) ++c[1];
  EXPECT_FALSE(marked(c));
}

}  // namespace
