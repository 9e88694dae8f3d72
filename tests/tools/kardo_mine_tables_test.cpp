// Kardo Island's old mine against the tables that name it: its place leads
// to field 8, whose mine-family source holds its three boxes on open
// ground; its monsters keep to the island's level band and live there; its
// trap rows fit its cells; it plays the dungeon music; and the port's
// pithead and the mine's stairs lead into each other.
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
#include "tools/script_asm.h"
#include "trap_row_checks.h"

namespace {

using namespace mhtools;

constexpr int kMineField = 8, kMinePlace = 8;

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

MapSource mine() {
  const std::filesystem::path dir(map_source_dir());
  std::vector<MapMessage> e;
  MapSource m = parse_map(read(dir / "field_008.mhm"), "field_008.mhm", e);
  const Tileset ts = parse_tileset(read(dir / "tiles_j.mht"), "tiles_j.mht", e);
  std::vector<std::array<int, 2>> boxes;
  for (size_t r = 0; WorldTables::tbox_data[r] != -1; r += WorldTables::TBOX_RECORD)
    if (WorldTables::tbox_data[r] == kMineField)
      boxes.push_back({WorldTables::tbox_data[r + 1], WorldTables::tbox_data[r + 2]});
  EXPECT_EQ(boxes.size(), 3u);
  validate_map(m, ts, boxes, read(std::filesystem::path(script_source_dir()) / m.script_file), e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  return m;
}

TEST(KardoMineTables, ItsPlaceLandsOnTheMineWithTheDungeonMusic) {
  EXPECT_EQ(WorldTables::trap_warp_map(kMinePlace), kMineField);
  EXPECT_EQ(SoundTables::map_bgm_tbl[kMineField - 1], 7);  // the dungeon music
  const MapSource m = mine();
  EXPECT_EQ(m.family, 'j');
  EXPECT_EQ(m.family, WorldTables::map_atr_file_table[kMineField][0][0]);
}

// The galleries' monsters are of the island's band (7 to 14) and have their
// bestiary home on the island (the mine, or the shrine for the doll met in
// both); the disused drift past the sump has the shrine hills' bats (area
// 6), whose five the head miner's request counts.
TEST(KardoMineTables, ItsMonstersKeepToTheBandAndLiveThere) {
  const MapSource m = mine();
  std::set<int> areas;
  for (const auto& r : m.encounter)
    for (int v : r)
      if (v >= 0) areas.insert(v);
  ASSERT_EQ(areas, (std::set<int>{6, 7}));
  bool bats = false;
  for (int g : encounter_rows::map_monster_group_tbl[6])
    for (int k = 0; k < 4; ++k) bats |= encounter_rows::monster_group_tbl[static_cast<size_t>(g)][static_cast<size_t>(k)] == 97;
  EXPECT_TRUE(bats) << "the Pouch Bats of the head miner's request";
  std::set<int> met;
  for (int g : encounter_rows::map_monster_group_tbl[7])
    for (int k = 0; k < 4; ++k) {
      const int mon = encounter_rows::monster_group_tbl[static_cast<size_t>(g)][static_cast<size_t>(k)];
      if (mon < 0) continue;
      met.insert(mon);
      const int lv = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3];
      EXPECT_GE(lv, 7) << "monster " << mon;
      EXPECT_LE(lv, 14) << "monster " << mon;
      const int home = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][5];
      EXPECT_TRUE(home == kMinePlace || home == 7) << "monster " << mon << " lives at " << home;
    }
  EXPECT_EQ(met, (std::set<int>{60, 108, 180, 188}));
}

TEST(KardoMineTables, ItsTrapRowsFitItsCellsAndItsLevel) {
  const MapSource m = mine();
  EXPECT_EQ(trap_checks::check_rows(m, {kMinePlace}, {7, 14, true}), 7);
}

}  // namespace
