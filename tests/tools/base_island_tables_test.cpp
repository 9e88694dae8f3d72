// Base Island against the tables that name it: its places lead to field 1,
// which plays the town music without monsters; the box records of the
// field stand on its open ground; and each facility of the destination
// screen's town face lands the party on a free cell facing the one who
// serves there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tables/sound_tables.h"
#include "tables/world_tables.h"
#include "tools/map_source.h"
#include "tools/script_asm.h"

namespace {

using namespace mhtools;

constexpr int kBaseField = 1;

std::string read(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

MapSource base_island() {
  const std::filesystem::path dir(map_source_dir());
  std::vector<MapMessage> e;
  MapSource m = parse_map(read(dir / "field_001.mhm"), "field_001.mhm", e);
  const Tileset ts = parse_tileset(read(dir / "tiles_m.mht"), "tiles_m.mht", e);
  std::vector<std::array<int, 2>> boxes;
  for (size_t r = 0; WorldTables::tbox_data[r] != -1; r += WorldTables::TBOX_RECORD)
    if (WorldTables::tbox_data[r] == kBaseField)
      boxes.push_back({WorldTables::tbox_data[r + 1], WorldTables::tbox_data[r + 2]});
  EXPECT_EQ(boxes.size(), 32u);
  validate_map(m, ts, boxes, read(std::filesystem::path(script_source_dir()) / m.script_file), e);
  EXPECT_TRUE(e.empty()) << message_text(e);
  return m;
}

TEST(BaseIslandTables, ItsPlacesLeadToItsFieldWithTheTownMusic) {
  for (int place : {1, 36, 37, 38, 39, 40}) EXPECT_EQ(WorldTables::trap_warp_map(place), kBaseField) << place;
  const MapSource m = base_island();
  EXPECT_EQ(m.map, kBaseField);
  EXPECT_EQ(m.family, 'm');
  EXPECT_EQ(m.family, WorldTables::map_atr_file_table[kBaseField][0][0]);
  EXPECT_EQ(SoundTables::map_bgm_tbl[kBaseField - 1], 4);  // the town music
  for (const auto& r : m.encounter)
    for (int v : r) EXPECT_LT(v, 0) << "no monsters in the home port";
}

TEST(BaseIslandTables, EachFacilityLandsFacingWhoServesThere) {
  const MapSource m = base_island();
  // The guild's receptionist, home's door, the tavern keeper and the
  // equipment shopkeeper stand in the cell above the arrival.
  for (int e = 0; e < 4; ++e) {
    const auto& row = WorldTables::home_map_data_tbl[static_cast<size_t>(e)];
    const int x = row[1], y = row[2];
    ASSERT_EQ(row[3], 1) << "the party arrives facing up";
    bool free = true, served = false;
    for (const MapPerson& p : m.people) {
      if (p.warp) continue;
      if (p.h[4] == x && p.h[5] == y && p.h[3] == 0 && p.h[13] != 0) free = false;
      if (p.h[4] == x && p.h[5] == y - 1 && p.h[13] != 0) served = true;
    }
    EXPECT_TRUE(free) << "entry " << e;
    if (e != 1) {
      EXPECT_TRUE(served) << "entry " << e << ": nobody at the counter";
    }
    // At home the party faces its door.
    if (e == 1) {
      std::vector<MapMessage> err;
      const Tileset ts = parse_tileset(read(std::filesystem::path(map_source_dir()) / "tiles_m.mht"), "tiles_m.mht", err);
      ASSERT_NE(ts.find("white_door"), nullptr);
      EXPECT_EQ(m.base[static_cast<size_t>(y - 1)][static_cast<size_t>(x)], ts.find("white_door")->number);
    }
  }
}

}  // namespace
