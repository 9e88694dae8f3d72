// Layer readers and stop-area queries.
#include <gtest/gtest.h>

#include "field/field_state.h"
#include "field/map_fixture.h"
#include "platform/log.h"

using namespace maptest;

namespace {

// Checks the readers that turn one map's layer files into the grids, lists and counts of the
// shared field state. A typical test writes a few bytes into the temporary resource folder through
// the fixture, runs the readers on place 0 of kMap and compares what they left in gl().fs(). The
// tileset must be loaded before any layer, because the expected walk codes come from its tables.
// Layers are written as rows [y][x], while the grids are indexed [x][y]. The last two tests put
// questions to data already in place: which stop area holds a point, and which floor label row
// belongs to a number.
class MapFilesTest : public MapFixture {
 protected:
  // The base SetUp has to run first: it points the resources at the temporary folder and starts
  // the game that the tileset is then loaded into.
  void SetUp() override {
    MapFixture::SetUp();
    tileset(kinds_tileset());
  }
  // Fills every grid with values no reader writes, so that a reader that
  // leaves a cell alone shows.
  void dirty_grids() {
    // Covers the full 256 by 256 cells, not just a map's size, so leftovers beyond the map's edge
    // show up too.
    for (int x = 0; x < 256; ++x) {
      for (int y = 0; y < 256; ++y) {
        gl().fs().map_data[x][y] = 7;
        gl().fs().map_data_put[x][y] = 7;
        gl().fs().map_ex_data[x][y] = 7;
        gl().fs().map_ex_data_hit[x][y] = 7;
        gl().fs().map_ex2_data[x][y] = 7;
        gl().fs().map_emy_data[x][y] = 7;
        gl().fs().map_dat_height[x][y] = 7;
      }
    }
  }
};

// With kinds_tileset, tile k has raw kind k, and the code differs from the kind: tile 0 gives 1,
// tile 1 gives 9, tile 23 gives 0 and tile 7 gives 8.
TEST_F(MapFilesTest, BaseLayerDecodesTilesAndMarksBadTilesAsWalls) {
  // 65535 is an empty cell (the attribute of tile 1499), 1500 lies past the
  // tileset and reads as the blocked code while the tile number is kept.
  write(layer(0), tile_layer({{0, 1, 65535}, {23, 1500, 7}}));
  // Only growth of the counter is tested, so warnings logged before this read do not matter.
  const int warnings = plat::warning_count();
  gl().fs().map_mark_sweep = false;
  f().gctrl_map_ptn_tbl_get(gl(), kMap, 0);
  EXPECT_TRUE(gl().fs().map_mark_sweep) << "the next frame reset looks at every fresh cell";
  EXPECT_EQ(gl().fs().map_size_x, 3);
  EXPECT_EQ(gl().fs().map_size_y, 2);
  EXPECT_EQ(gl().fs().map_data_put[0][0], 0);
  EXPECT_EQ(gl().fs().map_data[0][0], 1);  // floor
  EXPECT_EQ(gl().fs().map_data[1][0], 9);  // wall
  EXPECT_EQ(gl().fs().map_data[2][0], gl().fs().chgWlk[1499]);
  EXPECT_EQ(gl().fs().map_data[0][1], 0);  // stairs
  EXPECT_EQ(gl().fs().map_data_put[1][1], 1500);
  EXPECT_EQ(gl().fs().map_data[1][1], gl().fs().atrWlk[1]);
  EXPECT_EQ(gl().fs().map_data[2][1], 8);  // kind 7
  EXPECT_GT(plat::warning_count(), warnings);  // the bad tile is logged
}

// Layer values are shifted by 289 to find their tile: 5 looks up tile 294 and 1210 looks up 1499,
// the last one. 1211 would need tile 1500, so it is refused.
TEST_F(MapFilesTest, UpperLayersLookUpShiftedTilesAndRefuseValuesOutOfRange) {
  std::vector<int> raw(1500, 0);  // every tile floor ...
  raw[1499] = 1;                  // ... but the last one a wall
  raw[289 + 5] = 1;
  // Replaces the tileset from SetUp, whose 24 tiles would not reach the shifted numbers used here.
  tileset(raw);
  write(layer(1), tile_layer({{-1, 5, 1210, 1211, -2}}));
  write(layer(2), tile_layer({{-1, 40, -7, 3, 0}}));
  // One call reads both upper layers: type 1 into map_ex_data with its hit codes, type 2 into
  // map_ex2_data.
  f().map_ex_ptn_tbl_get(gl(), kMap, 0);
  const int wall = gl().fs().chgWlk[1499];
  EXPECT_EQ(gl().fs().map_ex_data[0][0], -1);
  // An empty cell still gets a hit code, that of tile 0, so the hit grid has no "none" value to
  // handle.
  EXPECT_EQ(gl().fs().map_ex_data_hit[0][0], gl().fs().chgWlk[0]);
  EXPECT_EQ(gl().fs().map_ex_data[1][0], 5);
  EXPECT_EQ(gl().fs().map_ex_data_hit[1][0], gl().fs().chgWlk[289 + 5]);
  EXPECT_EQ(gl().fs().map_ex_data_hit[2][0], wall);  // 1210 is tileset tile 1499
  // 1211 and -2 lie outside the layer's range: empty cells.
  EXPECT_EQ(gl().fs().map_ex_data[3][0], -1);
  EXPECT_EQ(gl().fs().map_ex_data_hit[3][0], gl().fs().chgWlk[0]);
  EXPECT_EQ(gl().fs().map_ex_data[4][0], -1);
  EXPECT_EQ(gl().fs().map_ex2_data[1][0], 40);
  EXPECT_EQ(gl().fs().map_ex2_data[2][0], -1);
  // 0 is a real tile in this layer; only negative or too large values become -1.
  EXPECT_EQ(gl().fs().map_ex2_data[4][0], 0);
}

// The six nibbles are 1, 2, 3, 0, 5, 15. Rows are not padded to whole bytes: with width 3, the
// second row starts in the middle of the second byte.
TEST_F(MapFilesTest, HeightsArePackedHighNibbleFirstAcrossRows) {
  // Width 3, height 2: three bytes after the header; cell (0, 1) is cell
  // number 3, the low nibble of the second byte. 0 reads as 14.
  write(layer(7), {3, 2, 0x12, 0x30, 0x5F});
  f().gctrl_map_height_get(gl(), kMap, 0);
  const int expect[2][3] = {{1, 2, 3}, {14, 5, 15}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(gl().fs().map_dat_height[x][y], expect[y][x]) << x << "," << y;
}

TEST_F(MapFilesTest, EncounterGroupsAndWarpsAreCopiedByteForByte) {
  write(layer(5), byte_layer({{0, 3}, {0x81, 2}}));
  // One count byte, then 11 bytes per warp: 200 to 210 belong to the first and 211 to 221 to the
  // second.
  Bytes warps{2};
  for (int i = 0; i < 22; ++i) warps.push_back(static_cast<uint8_t>(200 + i));
  write(layer(4), warps);
  f().map_emy_tbl_get(gl(), kMap, 0);
  f().gctrl_map_worp_get(gl(), kMap, 0);
  EXPECT_EQ(gl().fs().map_emy_flg, 1);
  EXPECT_EQ(gl().fs().map_emy_data[1][0], 3);
  // Group bytes are kept signed, so 0x81 is stored as -127.
  EXPECT_EQ(gl().fs().map_emy_data[0][1], static_cast<int8_t>(0x81));
  EXPECT_EQ(gl().fs().map_worp_cnt, 2);
  EXPECT_EQ(gl().fs().map_worp_make_flg, 0);
  for (int j = 0; j < 11; ++j) {
    // The values lie above 127, so both sides are compared as unsigned bytes.
    EXPECT_EQ(static_cast<uint8_t>(gl().fs().map_worp[0][j]), 200 + j);
    EXPECT_EQ(static_cast<uint8_t>(gl().fs().map_worp[1][j]), 211 + j);
  }
  // Map 0 names no warp file: no warps after its read.
  f().gctrl_map_worp_get(gl(), 0, 0);
  EXPECT_EQ(gl().fs().map_worp_cnt, 0);
  // A layer that counts no warps is a map without any, read without a warning.
  write(layer(4), Bytes{0});
  const int warned = plat::warning_count();
  f().gctrl_map_worp_get(gl(), kMap, 0);
  EXPECT_EQ(gl().fs().map_worp_cnt, 0);
  EXPECT_EQ(plat::warning_count(), warned);
}

TEST_F(MapFilesTest, ALayerThatCannotBeReadIsEmptyNeverThePreviousMap) {
  dirty_grids();
  // Stands in for the size left by an earlier map; a failed base read must not change it.
  gl().fs().map_size_x = 5;
  gl().fs().map_size_y = 4;
  // No file of map 4 exists.
  f().gctrl_map_ptn_tbl_get(gl(), kMap, 0);
  f().map_ex_ptn_tbl_get(gl(), kMap, 0);
  f().gctrl_map_height_get(gl(), kMap, 0);
  f().map_emy_tbl_get(gl(), kMap, 0);
  f().gctrl_map_stop_get(gl(), kMap, 0);
  f().gctrl_map_worp_get(gl(), kMap, 0);
  EXPECT_EQ(gl().fs().map_size_x, 5);  // the previous size stays ...
  // Cell (4, 4) lies just below a map 4 rows high and (255, 255) is the grid's last, so the
  // clearing has to reach past the map's size.
  for (int x : {0, 4, 255}) {
    EXPECT_EQ(gl().fs().map_data_put[x][x], 0xFFFF);  // ... with empty, blocked cells
    EXPECT_EQ(gl().fs().map_data[x][x], gl().fs().atrWlk[1]);
    EXPECT_EQ(gl().fs().map_ex_data[x][x], -1);
    EXPECT_EQ(gl().fs().map_ex_data_hit[x][x], gl().fs().chgWlk[0]);
    EXPECT_EQ(gl().fs().map_ex2_data[x][x], -1);
    EXPECT_EQ(gl().fs().map_dat_height[x][x], 14);
    EXPECT_EQ(gl().fs().map_emy_data[x][x], 0);
  }
  EXPECT_EQ(gl().fs().map_emy_flg, 0);
  EXPECT_EQ(gl().fs().scr_stop_cnt, 0);
  EXPECT_EQ(gl().fs().scr_stop_idx, -1);
  EXPECT_EQ(gl().fs().map_worp_cnt, 0);
}

TEST_F(MapFilesTest, BadSizesAndCountsMakeTheLayerEmpty) {
  struct Case {
    const char* what;
    int type;
    Bytes bytes;
  };
  Bytes wide = tile_layer({{1}});
  wide[0] = 0x01;  // 257 columns
  wide[1] = 0x01;
  // This file and the one with 103 warps hold all the bytes their counts call for, so it is the
  // count alone that gets them refused.
  Bytes stop51{51};
  stop51.resize(1 + 8 * 51, 1);
  Bytes warp103{103};
  warp103.resize(1 + 11 * 103, 1);
  const std::vector<Case> cases = {
      {"base of width 0", 0, {0, 0, 2, 0}},
      {"base shorter than its cells", 0, {2, 0, 2, 0, 0, 0, 0, 0}},
      {"upper layer wider than the grid", 1, wide},
      {"upper layer of negative height", 2, {1, 0, 0xFF, 0xFF, 1, 0}},
      {"encounter layer shorter than its cells", 5, {2, 0, 2, 0, 1}},
      {"heights of height 0", 7, {4, 0, 0x11}},
      {"heights shorter than their cells", 7, {4, 4, 0x11}},
      {"51 stop areas", 3, stop51},
      {"stop areas past the file's end", 3, {2, 0, 0, 0, 0, 1, 0, 1, 0}},
      {"103 warps", 4, warp103},
      {"warps past the file's end", 4, {1, 1, 2, 3}},
  };
  // All six readers run for each case although only one layer file exists; the switch then checks
  // the result belonging to that layer.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dirty_grids();
    write(layer(c.type), c.bytes);
    f().gctrl_map_ptn_tbl_get(gl(), kMap, 0);
    f().map_ex_ptn_tbl_get(gl(), kMap, 0);
    f().map_emy_tbl_get(gl(), kMap, 0);
    f().gctrl_map_height_get(gl(), kMap, 0);
    f().gctrl_map_stop_get(gl(), kMap, 0);
    f().gctrl_map_worp_get(gl(), kMap, 0);
    switch (c.type) {
      case 0: EXPECT_EQ(gl().fs().map_data[0][0], gl().fs().atrWlk[1]); break;
      case 1: EXPECT_EQ(gl().fs().map_ex_data[0][0], -1); break;
      case 2: EXPECT_EQ(gl().fs().map_ex2_data[0][0], -1); break;
      case 5: EXPECT_EQ(gl().fs().map_emy_flg, 0); break;
      case 7: EXPECT_EQ(gl().fs().map_dat_height[0][0], 14); break;
      case 3: EXPECT_EQ(gl().fs().scr_stop_cnt, 0); break;
      case 4: EXPECT_EQ(gl().fs().map_worp_cnt, 0); break;
      default: break;
    }
    // Removes the bad file so that the next case again has only its own layer in the folder.
    std::remove((assets.str() + layer(c.type) + ".bytes").c_str());
  }
}

TEST_F(MapFilesTest, StopAreasAnswerTheFirstAreaHoldingAPoint) {
  // Areas in cells; stored in pixels. The second overlaps the first.
  write(layer(0), tile_layer({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}));
  // In pixels the areas are 60 to 120 on both axes, and 0 to 240 by 0 to 180. The lower number
  // wins where they overlap.
  write(layer(3), stop_layer({{1, 1, 2, 2}, {0, 0, 4, 3}}));
  f().gctrl_map_ptn_tbl_get(gl(), kMap, 0);
  gl().fs().map_stop_no = 9;
  f().gctrl_map_stop_get(gl(), kMap, 0);
  EXPECT_EQ(gl().fs().map_stop_no, 0);
  EXPECT_EQ(gl().fs().scr_stop_cnt, 2);
  EXPECT_EQ(gl().fs().scr_stop[0][2], 120);
  EXPECT_EQ(gl().fs().scr_stop_idx, -1);
  struct Case {
    int x, y, area;
  };
  // Right and bottom edges are outside: x 120 leaves area 0 and falls to area 1, and x 240 leaves
  // both. The answer 0 therefore also means that no area was found.
  for (const Case c : {Case{60, 60, 0}, Case{119, 119, 0}, Case{120, 60, 1}, Case{0, 0, 1}, Case{240, 0, 0}}) {
    EXPECT_EQ(f().map_stop_area_chk(gl(), c.x, c.y), c.area) << c.x << "," << c.y;
  }
  f().gctrl_map_stop_set(gl(), 60, 60);
  EXPECT_EQ(gl().fs().scr_stop_idx, 0);
  EXPECT_EQ(gl().fs().scr_min_x, 60);
  EXPECT_EQ(gl().fs().scr_max_y, 120);
  // A point outside every area: area 0 and the whole map as limits.
  f().gctrl_map_stop_set(gl(), 500, 500);
  // The index is 0 as it was for the point inside area 0, so only the limits tell the two results
  // apart.
  EXPECT_EQ(gl().fs().scr_stop_idx, 0);
  EXPECT_EQ(gl().fs().scr_min_x, 0);
  EXPECT_EQ(gl().fs().scr_max_x, 240);
  EXPECT_EQ(gl().fs().scr_max_y, 180);
}

// Floor numbers count from 1, so number r + 1 selects row r; 0 and size + 1 are the nearest
// numbers outside the table and give -1.
TEST_F(MapFilesTest, FloorLabelRowFollowsTheFloorTable) {
  const auto& tbl = MapAreaTables::map_floor_tbl;
  f().map_name_floor_chk(gl(), 0);
  EXPECT_EQ(gl().fs().map_name_floor_flg, -1);
  f().map_name_floor_chk(gl(), static_cast<int>(tbl.size()) + 1);
  EXPECT_EQ(gl().fs().map_name_floor_flg, -1);
  for (size_t r = 0; r < tbl.size(); ++r) {
    // An empty row, or one holding just a 0, has no labels and also gives -1.
    const bool labels = tbl[r].size() > 1 || (!tbl[r].empty() && tbl[r][0] != 0);
    f().map_name_floor_chk(gl(), static_cast<int>(r) + 1);
    EXPECT_EQ(gl().fs().map_name_floor_flg, labels ? static_cast<int>(r) : -1) << r;
  }
}

}  // namespace
