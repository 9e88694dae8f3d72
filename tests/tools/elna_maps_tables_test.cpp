// The ruins and the tower of Elna Island against the tables that name them:
// each place id leads to its own field row, whose file names and family the
// map keeps; it plays the dungeon music; its treasure boxes stand on its
// floors; and the trap rows of the place fit its cells and catch monsters of
// its encounter areas' level.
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

struct Case {
  const char* name;
  int place, field;
  const char* source;
  const char* tileset;
  const char* layer;  // the first file of the field row
  int boxes, trap_rows;
  std::set<int> areas;
};

const Case kCases[] = {
    {"ruins", 3, 3, "field_003.mhm", "tiles_m.mht", "m_map01_mp", 3, 4, {2, 3}},
    {"tower", 30, 32, "field_032.mhm", "tiles_d.mht", "d_map09_mp", 3, 7, {3}},
};

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::vector<std::array<int, 2>> boxes_of(int field) {
  std::vector<std::array<int, 2>> boxes;
  for (size_t r = 0; WorldTables::tbox_data[r] != -1; r += WorldTables::TBOX_RECORD)
    if (WorldTables::tbox_data[r] == field)
      boxes.push_back({WorldTables::tbox_data[r + 1], WorldTables::tbox_data[r + 2]});
  return boxes;
}

// The map's source, validated against its tileset, boxes and script (its
// grids then hold tile numbers).
MapSource load(const Case& c) {
  const std::filesystem::path dir(map_source_dir());
  std::vector<MapMessage> e;
  MapSource m = parse_map(read(dir / c.source), c.source, e);
  const Tileset ts = parse_tileset(read(dir / c.tileset), c.tileset, e);
  validate_map(m, ts, boxes_of(c.field), read(std::filesystem::path(script_source_dir()) / m.script_file), e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  return m;
}

class ElnaMapTables : public ::testing::TestWithParam<Case> {};

TEST_P(ElnaMapTables, ThePlaceHasItsOwnFieldRowMusicAndBoxes) {
  const Case& c = GetParam();
  EXPECT_EQ(WorldTables::trap_warp_map(c.place), c.field);
  const MapSource m = load(c);
  EXPECT_EQ(m.map, c.field);
  EXPECT_EQ(WorldTables::map_ptn_file_tbl[static_cast<size_t>(c.field)][0], c.layer);
  EXPECT_EQ(m.family, WorldTables::map_atr_file_table[static_cast<size_t>(c.field)][0][0]);
  EXPECT_EQ(SoundTables::map_bgm_tbl[static_cast<size_t>(c.field - 1)], 7);  // the dungeon music
  EXPECT_EQ(boxes_of(c.field).size(), static_cast<size_t>(c.boxes));
  std::set<int> areas;
  for (const auto& r : m.encounter)
    for (int v : r)
      if (v >= 0) areas.insert(v);
  EXPECT_EQ(areas, c.areas);
}

TEST_P(ElnaMapTables, ItsTrapRowsFitItsCellsAndItsLevel) {
  const Case& c = GetParam();
  const MapSource m = load(c);
  const int top = trap_checks::top_level(c.areas);
  ASSERT_GT(top, 0);
  // A single monster of the areas' level.
  EXPECT_EQ(trap_checks::check_rows(m, {c.place}, {0, top, false}), c.trap_rows);
}

INSTANTIATE_TEST_SUITE_P(Maps, ElnaMapTables, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
