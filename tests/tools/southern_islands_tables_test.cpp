// The southern islands' maps against the tables that name them. Luka Island: its places (the
// island, 25, and its landing, 47) lead to field 25, whose harbour-family
// source holds the destination's cell on the landing stage and the
// island's fifteen box records on open ground; its woods meet the island's
// own monsters (level 17, and now and then the Lava Puff of level 30)
// and its trap rows keep to its cells and that
// band. Gathering quest 25 on the island goes through five clumps of herbs
// whose flags are the engine's free ones. Milo Island: its places (26 and
// its landing 48) lead to field 26, a cave-family rock whose pier takes
// the destination's cell; its outer caves meet the bats that "Sweeping
// Milo Island" counts (Pouch Bats, levels 8-9) and its inner cave the
// island's own monsters (level 16, with Luka's of 17), and the trap rows of each place
// keep to their part's band.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "core/saved_index.h"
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

constexpr int kLukaField = 25, kMiloField = 26;

MapSource luka(Tileset* out = nullptr) { return built_map::island(kLukaField, 15, out); }
MapSource milo(Tileset* out = nullptr) { return built_map::island(kMiloField, 13, out); }

// The destination row k lands on the field's pier (a floor) and names the
// landing's place.
void lands_on_pier(int k, int field, int place, const MapSource& m, const Tileset& ts) {
  const auto& r = WorldTables::world_map_data_tbl[static_cast<size_t>(k)];
  EXPECT_EQ(r[0], field);
  EXPECT_EQ(r[6], place);
  ASSERT_LT(r[1], m.width);
  ASSERT_LT(r[2], m.height);
  const int t = m.base[static_cast<size_t>(r[2])][static_cast<size_t>(r[1])];
  bool floor = false;
  for (const TileDef& d : ts.tiles)
    if (!d.upper && d.number == t) floor = d.raw != 20 && d.raw != 22 && d.art == "pier";
  EXPECT_TRUE(floor) << "destination cell " << r[1] << "," << r[2];
}

// The levels of the monsters of an encounter area's groups.
std::set<int> area_levels(int a) {
  std::set<int> out;
  for (int g : encounter_rows::map_monster_group_tbl[static_cast<size_t>(a)])
    for (int k = 0; k < 4; ++k) {
      const int mon = encounter_rows::monster_group_tbl[static_cast<size_t>(g)][static_cast<size_t>(k)];
      if (mon >= 0) out.insert(MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3]);
    }
  return out;
}

TEST(LukaTables, ItsPlacesAndItsDestinationLandOnItsField) {
  for (int place : {25, 47}) EXPECT_EQ(WorldTables::trap_warp_map(place), kLukaField) << place;
  EXPECT_EQ(SoundTables::map_bgm_tbl[kLukaField - 1], 6);  // the field music
  Tileset ts;
  const MapSource m = luka(&ts);
  EXPECT_EQ(m.family, WorldTables::map_atr_file_table[kLukaField][0][0]);
  // The destination screen's Luka Island (destination 25, quest 25's) lands
  // on the landing stage and names the landing's place.
  lands_on_pier(25, kLukaField, 47, m, ts);
  EXPECT_EQ(WorldTables::quest_map_data_tbl[25][0], 25);
}

// The woods' area holds Luka Island's own monsters, whose bestiary home is
// the island (place 25 or its landing 47), at the island's band.
TEST(LukaTables, ItsMonstersAreTheIslandsOwnAtItsBand) {
  const MapSource m = luka();
  std::set<int> areas;
  for (const auto& row : m.encounter)
    for (int v : row)
      if (v >= 0) areas.insert(v);
  EXPECT_EQ(areas, (std::set<int>{24}));
  for (int a : areas)
    for (int g : encounter_rows::map_monster_group_tbl[static_cast<size_t>(a)])
      for (int k = 0; k < 4; ++k) {
        const int mon = encounter_rows::monster_group_tbl[static_cast<size_t>(g)][static_cast<size_t>(k)];
        if (mon < 0) continue;
        const auto& rec = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)];
        EXPECT_TRUE(rec[5] == 25 || rec[5] == 47) << "group " << g << " monster " << mon << " lives at " << rec[5];
        EXPECT_GE(rec[3], 17) << "monster " << mon;
        EXPECT_LE(rec[3], 30) << "monster " << mon;
      }
  // No monster comes down to the meadows, the beach or the quay: the
  // herbs of the rank-E quest are gathered south of row 36 without a battle.
  for (size_t y = 36; y < m.encounter.size(); ++y)
    for (int v : m.encounter[y]) EXPECT_EQ(v, -1) << "row " << y;
}

TEST(LukaTables, ItsTrapRowsFitItsCellsAndItsBand) {
  const MapSource m = luka();
  EXPECT_EQ(trap_checks::check_rows(m, {25, 47}, {17, 30, true}), 13);
}

// The five clumps keep their state in flags no engine rule uses, which the
// character list can read (flags below 256).
TEST(LukaTables, TheHerbFlagsAreFreeForTheScript) {
  const int first = flg::kHerbsPicked;
  EXPECT_EQ(first, 223);
  for (const saved_index::Entry& e : saved_index::kFlg) {
    if (std::string_view(e.name) == "kHerbsPicked") continue;
    EXPECT_TRUE(e.first + e.count <= first || e.first >= first + 5) << e.name;
  }
  const std::string src = built_map::read(std::filesystem::path(script_source_dir()) / "script_026.mhs");
  for (int f = first; f < first + 5; ++f) {
    EXPECT_NE(src.find("if 241 " + std::to_string(f) + " 0"), std::string::npos) << f;
    EXPECT_NE(src.find("flag " + std::to_string(f) + " 1"), std::string::npos) << f;
  }
}

TEST(MiloTables, ItsPlacesAndItsDestinationLandOnItsField) {
  for (int place : {26, 48}) EXPECT_EQ(WorldTables::trap_warp_map(place), kMiloField) << place;
  Tileset ts;
  const MapSource m = milo(&ts);
  EXPECT_EQ(m.family, WorldTables::map_atr_file_table[kMiloField][0][0]);
  lands_on_pier(26, kMiloField, 48, m, ts);
  EXPECT_EQ(WorldTables::quest_map_data_tbl[28][0], 26) << "Sweeping Milo Island";
  // The sweep counts its bats on the landing's place, the place the
  // destination screen sets the party down on.
  bool counted = false;
  for (const auto& row : WorldTables::sub_quest_mon_cnt)
    if (row[0] == 28) counted = row[7] == 48 && row[4] == 97;
  EXPECT_TRUE(counted);
}

TEST(MiloTables, ItsOuterCavesMeetTheBatsAndItsInnerCaveTheIslandsOwn) {
  const MapSource m = milo();
  std::set<int> areas;
  for (const auto& row : m.encounter)
    for (int v : row)
      if (v >= 0) areas.insert(v);
  EXPECT_EQ(areas, (std::set<int>{48, 25, 49}));  // 49: the phantom's hollow, the lone Megalith
  bool bats = false;
  for (int g : encounter_rows::map_monster_group_tbl[48])
    for (int k = 0; k < 4; ++k) bats |= encounter_rows::monster_group_tbl[static_cast<size_t>(g)][static_cast<size_t>(k)] == 97;
  EXPECT_TRUE(bats) << "the Pouch Bats the sweep counts";
  EXPECT_EQ(area_levels(48), (std::set<int>{8, 9}));
  EXPECT_EQ(area_levels(25), (std::set<int>{16, 17}));
  // The shelf and the pier are quiet.
  for (size_t y = 30; y < m.encounter.size(); ++y)
    for (int v : m.encounter[y]) EXPECT_EQ(v, -1) << "row " << y;
}

TEST(MiloTables, ItsTrapRowsFitItsCellsAndTheirPartsBands) {
  const MapSource m = milo();
  EXPECT_EQ(trap_checks::check_rows(m, {48}, {8, 9, true}), 9);
  EXPECT_EQ(trap_checks::check_rows(m, {26}, {16, 17, true}), 4);
}

}  // namespace
