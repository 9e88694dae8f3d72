// The forest of Elna Island against the tables that name it: its place id
// leads to its own field row, the trap rows of the place fit its cells and
// catch monsters of the woods' level, and it plays the field music.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tables/content/encounter_groups.h"
#include "tables/monster_tables.h"
#include "tables/sound_tables.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "trap_row_checks.h"
#include "tools/script_asm.h"

namespace {

using namespace mhtools;

constexpr int kForestPlace = 31, kForestField = 31;

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The forest's source, validated against its tileset, boxes and script (its
// grids then hold tile numbers).
MapSource forest() {
  const std::filesystem::path dir(map_source_dir());
  std::vector<MapMessage> e;
  MapSource m = parse_map(read(dir / "field_031.mhm"), "field_031.mhm", e);
  const Tileset ts = parse_tileset(read(dir / "tiles_l.mht"), "tiles_l.mht", e);
  std::vector<std::array<int, 2>> boxes;
  for (size_t r = 0; WorldTables::tbox_data[r] != -1; r += WorldTables::TBOX_RECORD)
    if (WorldTables::tbox_data[r] == kForestField)
      boxes.push_back({WorldTables::tbox_data[r + 1], WorldTables::tbox_data[r + 2]});
  validate_map(m, ts, boxes, read(std::filesystem::path(script_source_dir()) / m.script_file), e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  return m;
}

// The highest base level of the monsters met in the forest's encounter areas.
int woods_level(const MapSource& m) {
  std::set<int> areas;
  for (const auto& r : m.encounter)
    for (int v : r)
      if (v >= 0) areas.insert(v);
  return trap_checks::top_level(areas);
}

TEST(ForestTables, ThePlaceHasItsOwnFieldRowAndMusic) {
  EXPECT_EQ(WorldTables::trap_warp_map(kForestPlace), kForestField);
  const MapSource m = forest();
  EXPECT_EQ(m.map, kForestField);
  EXPECT_EQ(WorldTables::map_ptn_file_tbl[kForestField][0], "l_map04_mp");
  EXPECT_EQ(m.family, WorldTables::map_atr_file_table[kForestField][0][0]);
  EXPECT_EQ(SoundTables::map_bgm_tbl[kForestField - 1], 6);  // the field music
}

TEST(ForestTables, ItsTrapRowsFitItsCellsAndItsLevel) {
  const MapSource m = forest();
  const int top = woods_level(m);
  ASSERT_GT(top, 0);
  // A single monster of the woods' level (a group is the woods' own).
  EXPECT_EQ(trap_checks::check_rows(m, {kForestPlace}, {0, top, false}), 2);  // the forest's other rows named empty monsters and went
}

}  // namespace
