// The habitat scan: where every monster lives and how common it is, read
// once per run from the maps' encounter layers, and the monsters of one map.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "field/field_state.h"
#include "field/map_fixture.h"
#include "party/party.h"

using namespace maptest;

namespace {

class HabitatTest : public MapFixture {
 protected:
  // How often each monster stands in the groups of area a (once per
  // group entry, as the scan counts them).
  static std::map<int, int> area_monsters(int a) {
    std::map<int, int> out;
    for (int16_t grp : BattleDataTables::map_monster_group_tbl[static_cast<size_t>(a)]) {
      if (grp < 0) continue;
      const auto row = BattleDataTables::monster_group_tbl[static_cast<size_t>(grp)];
      for (size_t k = 0; k < std::min<size_t>(4, row.size()); ++k)
        if (row[k] >= 0) ++out[row[k]];
    }
    return out;
  }
  // The maps of the scan whose first place reads the file of map 4.
  static int maps_on_file() {
    int n = 0;
    for (int m = 2; m < static_cast<int>(WorldTables::map_ptn_file_tbl.size()); ++m)
      if (WorldTables::map_idx_get(m, 0) == WorldTables::map_idx_get(kMap, 0)) ++n;
    return n;
  }
  // A layer of `cells` cells of area a in rows of 30, one empty cell (255) after them.
  void area_layer(int a, int cells) {
    std::vector<std::vector<int>> rows;
    for (int i = 0; i <= cells; ++i) {
      if (i % 30 == 0) rows.emplace_back(30, 255);
      rows.back()[static_cast<size_t>(i % 30)] = i < cells ? a : 255;
    }
    write(layer(5), byte_layer(rows));
  }
  void rescan() {
    gl().fs().monster_life_made = false;
    f().btl_monster_map_chk(gl(), -2);
  }
  static constexpr int kArea = 1;
};

TEST_F(HabitatTest, ScanFindsEachMonstersMapOnceAndGradesHowCommonItIs) {
  const auto mons = area_monsters(kArea);
  ASSERT_FALSE(mons.empty());
  const int files = maps_on_file();
  ASSERT_GE(files, 1);
  area_layer(kArea, 2);
  EXPECT_FALSE(gl().fs().monster_life_made);
  f().btl_monster_map_chk(gl(), -2);
  ASSERT_TRUE(gl().fs().monster_life_made);
  const int scr = g().tables.map_to_scr(WorldTables::map_idx_get(kMap, 0));
  int counted = 0;
  for (const auto& [G, per_cell] : mons) {
    EXPECT_NE(gl().fs().monster_life_tbl[static_cast<size_t>(G)], -1) << G;
    const int home = MonsterTables::monster_dat_tbl2[static_cast<size_t>(G)][5];
    const bool fixed = home == 2 || home == 5 || home == 6 || home == 9 || home == 12 || home == 14 ||
                       home == 17 || home == 20 || home == 22 || (home >= 41 && home <= 46);
    if (!fixed) {
      EXPECT_EQ(gl().fs().monster_life_tbl[static_cast<size_t>(G)], scr) << G;
    }
    EXPECT_EQ(gl().fs().monster_life_cnt_tbl[static_cast<size_t>(G)], 10) << "a few cells: common" << G;
    counted += 2 * per_cell * files;
  }
  EXPECT_EQ(gl().fs().monster_life_all_cnt, counted);
  // A monster no layer places keeps no habitat and, graded with the rest, 30;
  // so it is caught only by traps.
  int absent = -1;
  for (int G = 0; G < MonsterTables::MONSTER_MAX && absent < 0; ++G)
    if (mons.count(G) == 0 && Party::monster_boss_chk(G) == 0) absent = G;
  ASSERT_GE(absent, 0);
  EXPECT_EQ(gl().fs().monster_life_tbl[static_cast<size_t>(absent)], -1);
  EXPECT_EQ(gl().fs().monster_life_cnt_tbl[static_cast<size_t>(absent)], 30);
  EXPECT_EQ(Party::monster_trap_only_chk(gl(), absent), 1);
  EXPECT_EQ(Party::monster_trap_only_chk(gl(), mons.begin()->first), 0);

  // Once per run: a later map load does not scan again.
  area_layer(kArea, 40);
  f().btl_monster_map_chk(gl(), -2);
  EXPECT_EQ(gl().fs().monster_life_all_cnt, counted);

  // Grades by cells counted: up to 900 common (10), up to 2900 scarcer (20).
  const int G = mons.begin()->first, per = mons.begin()->second * files;
  const int cells = 901 / per + 1;  // just past 900 counts
  area_layer(kArea, cells);
  rescan();
  EXPECT_EQ(gl().fs().monster_life_cnt_tbl[static_cast<size_t>(G)], cells * per <= 2900 ? 20 : 30);
}

TEST_F(HabitatTest, ShortOrMissingLayersAreSkipped) {
  write(layer(5), {1, 0, 1, 0});  // sizes only: no cell
  f().btl_monster_map_chk(gl(), -2);
  EXPECT_TRUE(gl().fs().monster_life_made);
  EXPECT_EQ(gl().fs().monster_life_all_cnt, 0);
  EXPECT_EQ(gl().fs().monster_life_cnt_tbl[0], 0) << "no grading when nothing was counted";
  // Area numbers past the group lists and the empty cell count nothing.
  write(layer(5), byte_layer({{255, 200, 70}}));
  rescan();
  EXPECT_EQ(gl().fs().monster_life_all_cnt, 0);
}

TEST_F(HabitatTest, OneMapListsItsMonstersOnceAndThoseAtHome) {
  const auto mons = area_monsters(kArea);
  area_layer(kArea, 5);
  gl().fs().map_set_monster_tbl_cnt = 99;
  f().btl_monster_map_chk(gl(), kMap);
  ASSERT_EQ(gl().fs().map_set_monster_tbl_cnt, static_cast<int>(mons.size()));
  int home = 0;
  for (const auto& [G, n] : mons) {
    const auto first = gl().fs().map_set_monster_tbl.begin();
    EXPECT_NE(std::find(first, first + gl().fs().map_set_monster_tbl_cnt, G), first + gl().fs().map_set_monster_tbl_cnt) << G;
    if (MonsterTables::monster_dat_tbl2[static_cast<size_t>(G)][5] == kMap) ++home;
  }
  EXPECT_EQ(gl().fs().map_not_set_monster_tbl_cnt, home);
  EXPECT_FALSE(gl().fs().monster_life_made) << "the one-map list builds no habitat table";
}

}  // namespace
