// Kardo Island's first map against the tables that name it: its places
// lead to field 6, whose town-family source holds the destinations' cells
// and the island's box records on open ground; its encounter areas and
// trap rows keep to the island's level band (7 to 14) and it plays the
// field music.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "tables/content/encounter_groups.h"
#include "tables/monster_tables.h"
#include "tables/sound_tables.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "trap_row_checks.h"
#include "tools/script_asm.h"

namespace {

using namespace mhtools;

constexpr int kKardoField = 6;

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

MapSource kardo(Tileset* out = nullptr) {
  const std::filesystem::path dir(map_source_dir());
  std::vector<MapMessage> e;
  MapSource m = parse_map(read(dir / "field_006.mhm"), "field_006.mhm", e);
  const Tileset ts = parse_tileset(read(dir / "tiles_w.mht"), "tiles_w.mht", e);
  std::vector<std::array<int, 2>> boxes;
  for (size_t r = 0; WorldTables::tbox_data[r] != -1; r += WorldTables::TBOX_RECORD)
    if (WorldTables::tbox_data[r] == kKardoField)
      boxes.push_back({WorldTables::tbox_data[r + 1], WorldTables::tbox_data[r + 2]});
  EXPECT_EQ(boxes.size(), 11u);
  validate_map(m, ts, boxes, read(std::filesystem::path(script_source_dir()) / m.script_file), e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  if (out) *out = ts;
  return m;
}

TEST(KardoTables, ItsPlacesAndDestinationsLandOnItsField) {
  for (int place : {6, 34, 42}) EXPECT_EQ(WorldTables::trap_warp_map(place), kKardoField) << place;
  EXPECT_EQ(SoundTables::map_bgm_tbl[kKardoField - 1], 6);  // the field music
  Tileset ts;
  const MapSource m = kardo(&ts);
  EXPECT_EQ(m.family, WorldTables::map_atr_file_table[kKardoField][0][0]);
  // Every destination of the island arrives on a cell that can be stood on.
  int rows = 0;
  for (const auto& r : WorldTables::world_map_data_tbl) {
    if (r[0] != kKardoField) continue;
    ++rows;
    ASSERT_LT(r[1], m.width);
    ASSERT_LT(r[2], m.height);
    const int t = m.base[static_cast<size_t>(r[2])][static_cast<size_t>(r[1])];
    bool floor = false;
    for (const TileDef& d : ts.tiles)
      if (!d.upper && d.number == t) floor = d.raw != 20 && d.raw != 22;
    EXPECT_TRUE(floor) << "destination cell " << r[1] << "," << r[2];
  }
  EXPECT_EQ(rows, 4);
}

TEST(KardoTables, ItsMonstersKeepToTheIslandsLevelBand) {
  const MapSource m = kardo();
  std::set<int> areas;
  for (const auto& r : m.encounter)
    for (int v : r)
      if (v >= 0) areas.insert(v);
  ASSERT_FALSE(areas.empty());
  for (int a : areas)
    for (int g : encounter_rows::map_monster_group_tbl[static_cast<size_t>(a)])
      for (int k = 0; k < 4; ++k) {
        const int mon = encounter_rows::monster_group_tbl[static_cast<size_t>(g)][static_cast<size_t>(k)];
        if (mon < 0) continue;
        const int lv = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3];
        EXPECT_GE(lv, 7) << "area " << a << " monster " << mon;
        EXPECT_LE(lv, 14) << "area " << a << " monster " << mon;
      }
}

// Every trap row of the island (the port's place 6 and its east 42) lies
// inside the map, names ground the map is made of and catches a monster of
// the island's band, or a group met at that level.
TEST(KardoTables, ItsTrapRowsFitItsCellsAndItsLevel) {
  const MapSource m = kardo();
  EXPECT_EQ(trap_checks::check_rows(m, {6, 42}, {7, 14, true}), 11);
}

}  // namespace
