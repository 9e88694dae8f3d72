// The world map (field 33) against the tables that name it and the rules of
// its open-sea tileset: its source builds; its sea stops a walker, carries
// the ship and never pulls anyone in, its land carries a walker and stops
// the ship; its landing tiles are the airship's; the ways in land on the
// islands' fields and Base Island's quay leads out onto it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "tables/sound_tables.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"

namespace {

using namespace mhtools;
using WT = WorldTables;

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

MapSource world(Tileset& ts) {
  const std::filesystem::path dir(map_source_dir());
  std::vector<MapMessage> e;
  MapSource m = parse_map(read(dir / "field_033.mhm"), "field_033.mhm", e);
  ts = parse_tileset(read(dir / "tiles_o.mht"), "tiles_o.mht", e);
  validate_map(m, ts, {}, read(std::filesystem::path(script_source_dir()) / m.script_file), e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  return m;
}

TEST(WorldMapSource, TheRowsNameTheWorldFamily) {
  constexpr size_t f = WT::kWorldField;
  EXPECT_EQ(WT::map_atr_file_table[f][0], "o_map_cel_mp");
  EXPECT_EQ(WT::map_png_kind_of_map(WT::kWorldField), 5);
  EXPECT_EQ(WT::map_ptn_file_tbl[f][0], "o_map00_mp");
  EXPECT_TRUE(WT::ride_field(0));
  EXPECT_TRUE(WT::ride_field(WT::kWorldField));
  EXPECT_FALSE(WT::ride_field(1));
  // Sailing and flying play the world music, as the map numbered 0 does.
  EXPECT_EQ(SoundTables::map_bgm_tbl[WT::kWorldField - 1], 5);
}

TEST(WorldMapSource, SeaIsTheShipsAndLandTheWalkers) {
  Tileset ts;
  const MapSource m = world(ts);
  ASSERT_EQ(m.map, WT::kWorldField);
  const AttributeRuns r = attribute_runs(ts.attribute_file());
  const int blocked = r.end[1], water_lo = r.end[21], water_hi = r.end[3];
  std::set<int> sea_tiles, land_tiles;
  for (const auto& row : m.base)
    for (int tile : row) {
      ASSERT_GE(tile, 0);
      const int code = r.code[static_cast<size_t>(tile)];
      const bool water = water_lo <= code && code <= water_hi;
      if (tile == 1 || tile == 2) {
        sea_tiles.insert(tile);
        EXPECT_GE(code, blocked) << "tile " << tile << " stops a walker";
        EXPECT_TRUE(water) << "tile " << tile << " carries the ship";
      } else if (code < blocked) {
        land_tiles.insert(tile);
        EXPECT_FALSE(water) << "land tile " << tile << " would pull a walker in";
        // Every walkable tile but the quays is the airship's landing ground.
        EXPECT_EQ(tile >= 22 && tile <= 47, tile != 48) << tile;
      } else {
        EXPECT_GT(code, water_hi) << "obstacle tile " << tile << " would carry the ship";
      }
    }
  EXPECT_EQ(sea_tiles, (std::set<int>{1, 2}));
  EXPECT_TRUE(land_tiles.count(24) && land_tiles.count(48)) << "beaches and the quay are walked";
}

TEST(WorldMapSource, OpenSeaTilesetsAreTheOnlyOnesWithoutWalls) {
  struct Case {
    const char* what;
    std::string src;
    bool ok;
  };
  const std::vector<Case> cases = {
      {"open sea", "tileset o\nbase 0 floor g\nbase 1 sea s1\nbase 2 sea s2\nbase 3 solid t\n", true},
      {"three sea tiles", "tileset o\nbase 0 floor g\nbase 1 sea s1\nbase 2 sea s2\nbase 3 sea s3\n", false},
      {"one sea tile", "tileset o\nbase 0 floor g\nbase 1 sea s1\n", false},
      {"sea and a slide", "tileset o\nbase 0 floor g\nbase 1 sea s1\nbase 2 sea s2\nbase 3 slide4 i\n", false},
  };
  for (const Case& c : cases) {
    std::vector<MapMessage> e;
    const Tileset ts = parse_tileset(c.src, "t.mht", e);
    EXPECT_EQ(e.empty(), c.ok) << c.what << ":\n" << message_text(e);
    if (!c.ok) continue;
    // Unlisted tiles are obstacles there, not walls: the sea stays below
    // the blocked codes' start.
    const AttributeRuns r = attribute_runs(ts.attribute_file());
    EXPECT_EQ(r.count[20], 0) << c.what;
    EXPECT_EQ(r.end[1], r.code[1]) << c.what;
  }
}

TEST(WorldMapSource, BaseIslandsQuayLeadsOut) {
  const std::string base = read(std::filesystem::path(script_source_dir()) / "script_002.mhs");
  EXPECT_NE(base.find("wblock 0 1 208 54 28 1 1 11 14 0 " + std::to_string(WT::kWorldField * 4)), std::string::npos);
}

}  // namespace
