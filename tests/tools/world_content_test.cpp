// The tables read against the data set's maps: every monster an encounter
// group, a fixed formation or a trap row names is a real (named) monster,
// and a trap row's group has monsters; every place a trap row, a habitat, a
// destination, a box or a guild quest names is a place of the world's
// tables, and where the game offers it (a built map) its map is there;
// the monsters met on a built map have their bestiary home on a map where
// they are met, and those a guild request counts are met where it counts
// them; and a trap row of a built map fits the map's cells and the
// level of the monsters met there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tables/battle_data_tables.h"
#include "tables/monster_tables.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"

namespace {

using namespace mhtools;
using BT = BattleDataTables;
using WT = WorldTables;

constexpr int kNoArea = 255;
constexpr int kSingle = 0x4000;

std::map<int, MapSource> built_maps() {
  std::map<int, MapSource> out;
  for (const auto& p : std::filesystem::directory_iterator(map_source_dir())) {
    if (p.path().extension() != ".mhm") continue;
    std::ifstream f(p.path(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::vector<MapMessage> e;
    MapSource m = parse_map(s.str(), p.path().filename().string(), e);
    EXPECT_TRUE(e.empty()) << message_text(e);
    out.emplace(m.map, std::move(m));
  }
  return out;
}

bool named(int monster) {
  return !BT::monster_name(monster, true).empty() && !BT::monster_name(monster, false).empty();
}

// The monsters of a group row (slots 0-3).
std::vector<int> group_monsters(int grp) {
  std::vector<int> out;
  const auto row = BT::monster_group_tbl[static_cast<size_t>(grp)];
  for (size_t k = 0; k < std::min<size_t>(4, row.size()); ++k)
    if (row[k] >= 0) out.push_back(row[k]);
  return out;
}

// The monsters met on each built map, from its encounter layer.
std::map<int, std::set<int>> met_by_map(const std::map<int, MapSource>& maps) {
  std::map<int, std::set<int>> out;
  for (const auto& [n, m] : maps) {
    std::set<int> areas;
    for (const auto& row : m.encounter)
      for (int a : row)
        if (a != kNoArea && a >= 0) areas.insert(a);
    for (int a : areas) {
      EXPECT_LT(a, static_cast<int>(BT::map_monster_group_tbl.size())) << m.file << " area " << a;
      if (a >= static_cast<int>(BT::map_monster_group_tbl.size())) continue;
      for (int16_t grp : BT::map_monster_group_tbl[static_cast<size_t>(a)])
        if (grp >= 0)
          for (int mon : group_monsters(grp)) out[n].insert(mon);
    }
  }
  return out;
}

TEST(WorldContent, EveryMonsterAGroupFormationOrTrapNamesIsARealMonster) {
  for (size_t g = 0; g < BT::monster_group_tbl.size(); ++g)
    for (int mon : group_monsters(static_cast<int>(g)))
      EXPECT_TRUE(mon < MonsterTables::MONSTER_MAX && named(mon)) << (g < 250 ? "group " : "formation ") << g << " names monster " << mon;
  for (size_t r = 0; r < WT::trap_monster_tbl.size(); ++r) {
    const int res = WT::trap_monster_tbl[r][0];
    if (res < 0) continue;  // the map's own encounter
    if (res >= kSingle) {
      EXPECT_TRUE(named(res & 0x3FF)) << "trap row " << r << " names monster " << (res & 0x3FF);
    } else {
      EXPECT_LT(res, 250) << "trap row " << r << " names formation " << res;
      EXPECT_FALSE(res < 250 && group_monsters(res).empty()) << "trap row " << r << " names group " << res << ", which has no monster";
    }
  }
}

// A place id (the logical map of the trap rows, the habitats and the
// destination rows) stands for a field the field rows name.
int field_of_place(int place) {
  if (place < 0 || place >= static_cast<int>(WT::scr_map_chg_tbl.size())) return -1;
  return WT::scr_map_chg_tbl[static_cast<size_t>(place)];
}

// A monster's home is a place: the field it lies on is where it is met
// (Luka Island's landing, place 47, lies on field 25).
TEST(WorldContent, MonstersMetOnABuiltMapHaveTheirHomeWhereTheyAreMet) {
  const auto met = met_by_map(built_maps());
  ASSERT_FALSE(met.empty());
  for (const auto& [map, monsters] : met)
    for (int mon : monsters) {
      const int home = field_of_place(MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][5]);
      EXPECT_TRUE(met.count(home) && met.at(home).count(mon))
          << "monster " << mon << " (" << BT::monster_name(mon, false) << "), met on field " << map
          << ", has its home on map " << home << ", where it is not met";
    }
}

// A guild request that counts monsters (defeated or caught) counts them on
// one place: where that place's map is built, the monster is met there.
TEST(WorldContent, AGuildRequestsMonstersAreMetWhereTheyCount) {
  const auto maps = built_maps();
  const auto met = met_by_map(maps);
  int checked = 0;
  for (const auto& row : WT::sub_quest_mon_cnt) {
    const int quest = row[0], monster = row[4], place = row[7];
    if (place < 0) continue;  // counted anywhere
    const int field = field_of_place(place);
    if (!maps.count(field)) continue;  // its island is not built yet
    ++checked;
    EXPECT_TRUE(met.count(field) && met.at(field).count(monster))
        << "quest " << quest << " counts monster " << monster << " (" << BT::monster_name(monster, false) << ") on place "
        << place << " (field " << field << "), where it is not met";
  }
  EXPECT_GE(checked, 2);
}

TEST(WorldContent, TrapRowsOfABuiltMapFitItsCellsAndItsLevels) {
  const auto maps = built_maps();
  const auto met = met_by_map(maps);
  // The level band of the built maps: no trap there catches a monster above
  // the strongest one met on them.
  int top = 0;
  for (const auto& [map, monsters] : met)
    for (int mon : monsters) top = std::max<int>(top, MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3]);
  ASSERT_GT(top, 0);
  int rows = 0;
  for (size_t r = 0; r < WT::trap_monster_tbl.size(); ++r) {
    const auto row = WT::trap_monster_tbl[r];
    if (!maps.count(row[1])) continue;
    ++rows;
    const MapSource& m = maps.at(row[1]);
    std::vector<int> caught;
    if (row[0] >= kSingle) caught.push_back(row[0] & 0x3FF);
    else if (row[0] >= 0) caught = group_monsters(row[0]);
    if (row[0] >= 0) {
      EXPECT_FALSE(caught.empty()) << "trap row " << r << " on " << m.file << " catches nothing";
    }
    for (int mon : caught)
      EXPECT_LE(MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][3], top)
          << "trap row " << r << " on " << m.file << " catches monster " << mon << " above the band";
    const bool area = !(row[4] == 0 && row[5] == 0) && row[2] >= 0;
    if (area) {
      EXPECT_TRUE(row[2] + row[4] < m.width && row[3] + row[5] < m.height)
          << "trap row " << r << "'s area leaves " << m.file << " (" << m.width << " x " << m.height << ")";
    }
  }
  EXPECT_GT(rows, 0);
}


bool field_row(int field) {
  if (field < 0) return false;
  const int row = WT::gctrl_map_idx_get(field, 0);
  return row >= 0 && row < WT::MAP_FILE_ROWS && !WT::map_ptn_file_tbl[static_cast<size_t>(row)][0].empty();
}

TEST(WorldContent, EveryPlaceATableNamesIsOfTheWorldAndWhatIsOfferedHasItsMap) {
  const auto maps = built_maps();
  const auto met = met_by_map(maps);
  const auto real_place = [](int p) { return field_row(field_of_place(p)); };
  for (size_t r = 0; r < WT::trap_monster_tbl.size(); ++r) {
    const int place = WT::trap_monster_tbl[r][1];
    EXPECT_TRUE(place == -1 || real_place(place)) << "trap row " << r << " names place " << place;
  }
  for (int mon = 0; mon < MonsterTables::MONSTER_MAX; ++mon) {
    if (!named(mon)) continue;
    const int home = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][5];
    EXPECT_TRUE(home == -1 || real_place(home)) << "monster " << mon << " lives at place " << home;
  }
  for (size_t k = 2; k < WT::world_map_data_tbl.size(); ++k) {
    const auto& row = WT::world_map_data_tbl[k];
    // Destination 30 is the screen's own row (field 0).
    EXPECT_TRUE(row[0] == 0 || field_row(row[0])) << "destination " << k << " names field " << row[0];
    EXPECT_TRUE(row[6] == -1 || real_place(row[6])) << "destination " << k << " names place " << row[6];
  }
  for (int q = 0; q < WT::QUEST_GUILD_MAX; ++q) {
    const int k = WT::quest_map_data_tbl[static_cast<size_t>(q)][0];
    const bool row = k >= 0 && k < static_cast<int>(WT::world_map_data_tbl.size());
    EXPECT_TRUE(row && field_row(WT::world_map_data_tbl[static_cast<size_t>(k)][0])) << "guild quest " << q << " names destination " << k;
  }
  int boxes = 0;
  for (size_t i = 0; i + 14 <= WT::tbox_data.size() && WT::tbox_data[i] != -1; i += 14) {
    const int field = WT::tbox_data[i], x = WT::tbox_data[i + 1], y = WT::tbox_data[i + 2];
    EXPECT_TRUE(field_row(field)) << "box record " << i / 14 << " names field " << field;
    if (!maps.count(field)) continue;
    const MapSource& m = maps.at(field);
    ++boxes;
    EXPECT_TRUE(x >= 0 && y >= 0 && x < m.width && y < m.height) << "box record " << i / 14 << " lies off " << m.file;
  }
  EXPECT_GT(boxes, 0);
  // A monster a built map's trap catches lives on a built map: its bestiary
  // page shows a home the player can reach.
  for (size_t r = 0; r < WT::trap_monster_tbl.size(); ++r) {
    const auto row = WT::trap_monster_tbl[r];
    if (!maps.count(row[1]) || row[0] < 0) continue;
    std::vector<int> caught;
    if (row[0] >= kSingle) caught.push_back(row[0] & 0x3FF);
    else caught = group_monsters(row[0]);
    for (int mon : caught) {
      const int home = MonsterTables::monster_dat_tbl2[static_cast<size_t>(mon)][5];
      EXPECT_TRUE(maps.count(field_of_place(home))) << "trap row " << r << " on " << maps.at(row[1]).file << " catches monster "
                                                    << mon << ", whose home " << home << " has no map";
    }
  }
}

// The README's list of what the game does not do says how much of the
// world is there, in one line: "N of the M field rows have a map ... and K
// of the P place ids land on one of them". The figures are the data set's.
// A box the player opens runs its map's box event (event kind 13), whose
// handler gives what the box holds: a built map with boxes and no handler
// leaves them shut for good, and a handler that only opens them gives
// nothing.
TEST(WorldContent, EveryBuiltMapWithBoxesHandlesTheBoxEvent) {
  const auto maps = built_maps();
  std::set<int> with_boxes;
  for (size_t i = 0; i + 14 <= WT::tbox_data.size() && WT::tbox_data[i] != -1; i += 14)
    if (maps.count(WT::tbox_data[i])) with_boxes.insert(WT::tbox_data[i]);
  EXPECT_FALSE(with_boxes.empty());
  for (int field : with_boxes) {
    const MapSource& m = maps.at(field);
    std::ifstream f(std::filesystem::path(script_source_dir()) / m.script_file, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string src = s.str();
    EXPECT_NE(src.find("ifvar 247 3 13 "), std::string::npos) << m.script_file << " (field " << field << ") has boxes but no box event";
    EXPECT_NE(src.find("tbox "), std::string::npos) << m.script_file << " never opens a box";
    // Opening a box only marks it and names its content: the script hands it over.
    EXPECT_NE(src.find("item @found 1 @amount"), std::string::npos) << m.script_file << " never gives what a box holds";
  }
}

TEST(WorldContent, TheReadmeCountsTheBuiltWorld) {
  const auto maps = built_maps();
  int rows = 0, places = 0, landing = 0;
  for (int f = 1; f < WT::MAP_FILE_ROWS; ++f) rows += field_row(f) ? 1 : 0;
  for (int p = 1; p < static_cast<int>(WT::scr_map_chg_tbl.size()); ++p) {
    ++places;
    landing += maps.count(field_of_place(p)) ? 1 : 0;
  }
  int built = 0;
  for (const auto& [n, m] : maps) built += n >= 1 ? 1 : 0;
  const std::filesystem::path readme = std::filesystem::path(map_source_dir()).parent_path().parent_path() / "README.md";
  std::ifstream f(readme);
  ASSERT_TRUE(f) << readme;
  std::string line, found;
  while (std::getline(f, line))
    if (line.rfind("- The world so far: ", 0) == 0) found = line;
  ASSERT_FALSE(found.empty()) << "README.md has no line \"- The world so far: ...\"";
  const std::string want_rows = std::to_string(built) + " of the " + std::to_string(rows) + " field rows have a map";
  const std::string want_places = std::to_string(landing) + " of the " + std::to_string(places) + " place ids land on one of them";
  EXPECT_NE(found.find(want_rows), std::string::npos) << "README.md should say \"" << want_rows << "\": " << found;
  EXPECT_NE(found.find(want_places), std::string::npos) << "README.md should say \"" << want_places << "\": " << found;
}

}  // namespace
