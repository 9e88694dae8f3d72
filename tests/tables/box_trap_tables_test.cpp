#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "tables/battle_data_tables.h"
#include "tables/world_tables.h"

namespace {
using W = WorldTables;

TEST(BoxTables, RecordsAndCounts) {
  ASSERT_EQ(W::tbox_data[6188], -1);
  EXPECT_EQ(std::vector<int16_t>(W::tbox_data.begin(), W::tbox_data.begin() + 5),
            (std::vector<int16_t>{1, 11, 64, 5, 2}));
  WorldTables t;
  t.tbox_count_fill();
  EXPECT_EQ(t.map_item_max_tbl_cnt, 442);
  EXPECT_EQ(t.tbox_all_box_cnt, 442);  // Selim's old passage placed the last ten that stood nowhere
  constexpr std::array<std::pair<int, int>, 32> kPerMap{
      {{1, 32},  {2, 11},  {3, 3},   {4, 7},   {5, 11},  {6, 11},  {7, 9},   {8, 3},   {9, 20},  {10, 12}, {11, 10},
       {12, 22}, {13, 16}, {14, 11}, {15, 16}, {16, 4}, {17, 23}, {18, 21}, {19, 15}, {20, 19}, {21, 16}, {22, 27},
       {23, 16}, {24, 12}, {25, 15}, {26, 13}, {27, 22}, {28, 15}, {29, 12}, {30, 12}, {31, 3},
       {32, 3}}};
  int sum = 0;
  for (const auto& [map, n] : kPerMap) {
    EXPECT_EQ(t.map_item_max_tbl[map], n) << map;
    sum += t.map_item_max_tbl[map];
  }
  EXPECT_EQ(sum, 442);
  for (int m : {0, 33, 99}) {
    EXPECT_EQ(t.map_item_max_sum[m], -1) << m;
    EXPECT_EQ(t.tbox_bit(m, 0), -1);
  }
  EXPECT_EQ(t.map_item_max_sum[1], 0);
  EXPECT_EQ(t.map_item_max_sum[2], 32);
  EXPECT_EQ(t.map_item_max_sum[3], 48);
  EXPECT_EQ(t.map_item_max_sum[4], 56);
  EXPECT_EQ(t.map_item_max_sum[30], 504);
  EXPECT_EQ(t.tbox_bit(30, 11), 515);
  EXPECT_EQ(t.tbox_bit(30, 12), -1);
  EXPECT_EQ(t.tbox_bit(31, 2), 522);  // the forest's last box
  // The tower's boxes start a word of their own past the first 33 (the
  // saved range keeps words 320..392 for the boxes).
  EXPECT_EQ(t.map_item_max_sum[32], 528);
  EXPECT_EQ(t.tbox_bit(32, 2), 530);
  EXPECT_EQ(t.tbox_bit(32, 3), -1);
  // The old mine's boxes come after the tower's, so no earlier box's saved
  // bit moves.
  EXPECT_EQ(t.map_item_max_sum[8], 536);
  EXPECT_EQ(t.tbox_bit(8, 2), 538);
  EXPECT_EQ(t.tbox_bit(2, 10), 42);
  // Items and options: 0-444, quantities 1-5, options only on weapons.
  for (int r = 0; r < 442; ++r) {
    const int16_t* rec = &W::tbox_data[r * 14];
    EXPECT_GE(rec[3], 0);
    EXPECT_LE(rec[3], 444);
    EXPECT_GE(rec[4], 1);
    EXPECT_LE(rec[4], 5);
    const bool weapon = rec[3] >= 100 && rec[3] < 260;
    for (int c = 5; c < 14; ++c)
      if (!weapon) {
        EXPECT_EQ(rec[c], 0) << r;
      }
  }
  // Filling happens once.
  t.map_item_max_tbl[1] = 99;
  t.tbox_count_fill();
  EXPECT_EQ(t.map_item_max_tbl[1], 99);
}

TEST(BoxTables, FillKeepsToTheMapSlots) {
  // A record of map 150 and one of map -3 take bits but no slot.
  std::vector<int16_t> d;
  for (int map : {5, 150, -3, 5, 7}) {
    std::vector<int16_t> rec(14, 0);
    rec[0] = static_cast<int16_t>(map);
    rec[1] = 1;
    d.insert(d.end(), rec.begin(), rec.end());
  }
  d.push_back(-1);
  WorldTables t;
  t.tbox_count_fill(d);
  EXPECT_EQ(t.map_item_max_tbl_cnt, 5);
  EXPECT_EQ(t.map_item_max_tbl[5], 2);
  EXPECT_EQ(t.map_item_max_sum[7], 8);
  WorldTables empty;
  empty.tbox_count_fill(std::vector<int16_t>{-1});
  EXPECT_EQ(empty.map_item_max_tbl_cnt, -1);
}

TEST(BoxTables, PictureByItem) {
  struct Case {
    int item, record, closed;
  };
  for (const Case c : {Case{0, 13, 64}, Case{99, 13, 64}, Case{10000, 12, 64}, Case{100, 14, 62}, Case{464, 14, 62},
                       Case{465, 0, 94}, Case{466, 1, 94}, Case{467, 16, 94}, Case{537, 16, 94}, Case{602, 2, 94},
                       Case{538, -1, -1}, Case{601, -1, -1}, Case{-5, -1, -1}}) {
    SCOPED_TRACE(c.item);
    const int r = W::tbox_pic_find(c.item);
    EXPECT_EQ(r, c.record);
    if (r >= 0) {
      EXPECT_EQ(W::itemTbxPicChangeTbl[r].picCl, c.closed);
    }
  }
}

TEST(TrapTables, RowShapesAndClasses) {
  int nine = 0, twelve = 0, single = 0, group = 0;
  for (int r = 0; r < 305; ++r) {
    const auto row = W::trap_monster_tbl[r];
    ASSERT_TRUE(row.size() == 9 || row.size() == 12) << r;
    (row.size() == 9 ? nine : twelve)++;
    const auto kind = W::trap_row_kind(row);
    if (r >= 250 && r <= 253) {
      EXPECT_EQ(kind, W::TRAP_ROW_REPLACE) << r;
      EXPECT_EQ(row[0], 0x4006);
    } else if (r >= 266) {
      EXPECT_EQ(kind, W::TRAP_ROW_OPEN) << r;
    } else {
      ASSERT_EQ(kind, W::TRAP_ROW_FIXED) << r;
      (row[0] >= 0x4000 ? single : group)++;
      if (row[0] >= 0x4000) {
        EXPECT_LE(row[0] & 0x3FF, 248);
        // a real monster of the bestiary, never an empty number
        for (bool ja : {true, false}) EXPECT_FALSE(BattleDataTables::monster_name(row[0] & 0x3FF, ja).empty()) << r;
      }
    }
  }
  EXPECT_EQ(nine, 238);
  EXPECT_EQ(twelve, 67);
  EXPECT_EQ(single, 208);
  EXPECT_EQ(group, 54);
  const std::vector<int16_t> r0(W::trap_monster_tbl[0].begin(), W::trap_monster_tbl[0].end());
  // Vaska Island's first row: the whole island, its grass, one of its own monsters.
  EXPECT_EQ(r0, (std::vector<int16_t>{16410, 14, 0, 0, 0, 0, 45, 48, 0, 0, 1, 80}));
  const std::vector<int16_t> r48(W::trap_monster_tbl[40].begin(), W::trap_monster_tbl[40].end());
  EXPECT_EQ(r48, (std::vector<int16_t>{16432, 41, 76, 5, 14, 5, 45, 49, 80}));
  // Norn Island's path row: the whole map (no rectangle), its path tiles.
  EXPECT_EQ(W::trap_monster_tbl[23][4], 0);
  EXPECT_EQ(W::trap_monster_tbl[23][9], 2);
  // The open rows: three per trap and bait, then three that take anything.
  EXPECT_EQ(W::trap_monster_tbl[266][8], 20);
  EXPECT_EQ(W::trap_monster_tbl[269][7], 49);
  EXPECT_EQ(W::trap_monster_tbl[269][8], 40);
  for (int r = 302; r <= 304; ++r) {
    EXPECT_EQ(W::trap_monster_tbl[r][6], -1);
    EXPECT_EQ(W::trap_monster_tbl[r][8], 70);
  }
  for (int item : {44, 48}) EXPECT_EQ(W::trap_wait_minutes(item), -1);
  EXPECT_EQ(W::trap_wait_minutes(45), 3);
  EXPECT_EQ(W::trap_wait_minutes(47), 1);
}

}  // namespace
