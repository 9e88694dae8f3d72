// Tileset renumbering and the cell queries.
#include <gtest/gtest.h>

#include "core/saved_index.h"
#include "field/field_state.h"
#include "field/map_fixture.h"

using namespace maptest;

namespace {

class MapTilesTest : public MapFixture {};

std::vector<int8_t> raw_bytes(std::initializer_list<int> v) {
  std::vector<int8_t> r;
  for (int x : v) r.push_back(static_cast<int8_t>(x));
  return r;
}

TEST_F(MapTilesTest, RenumberingGivesEachKindOneRunInKindOrder) {
  // Tiles 0, 1, 2 with raw attributes 0, 34 (kind 0, variant) and 23.
  tileset({0, 34, 23});
  EXPECT_EQ(gl().fs().chgWlkCnt, 3);
  EXPECT_EQ(gl().fs().chgWlk[2], 0);
  EXPECT_EQ(gl().fs().atrWlkStiStart, 0);
  EXPECT_EQ(gl().fs().atrWlk[23], 1);
  EXPECT_EQ(gl().fs().chgWlk[0], 1);
  EXPECT_EQ(gl().fs().chgWlk[1], 0x4002);
  EXPECT_EQ(gl().fs().atrWlk[0], 2);
  EXPECT_EQ(gl().fs().atrWlkCnt[0], 2);
  EXPECT_EQ(gl().fs().chgWlk[3], -1);  // past the file's end

  // No kind 1 but kind 20: the walkable bound is the first kind-20 code.
  auto& G = gl();
  MapTiles::map_atr_renumber(G, raw_bytes({0, 20, 20}));
  EXPECT_EQ(G.fs().atrWlk[1], 1);
  EXPECT_EQ(G.fs().chgWlk[1], 1);

  // No kinds 1, 20, 21 or 4..7: the run ends fall back onto kind 3, whose
  // last code is sea.
  MapTiles::map_atr_renumber(G, raw_bytes({0, 3, 3}));
  EXPECT_EQ(G.fs().atrWlk[3], 2);
  EXPECT_EQ(G.fs().atrWlk[21], 1);
  EXPECT_EQ(G.fs().atrWlk[20], 1);
  EXPECT_EQ(G.fs().atrWlk[1], 1);
  G.fs().map_size_x = G.fs().map_size_y = 2;
  G.fs().map_ex_data[0][0] = G.fs().map_ex_data[1][0] = -1;
  G.fs().map_data[0][0] = G.fs().chgWlk[1];
  G.fs().map_data[1][0] = G.fs().chgWlk[2];
  f().map_data_get(G, 0, 0);
  EXPECT_EQ(G.fs().map_hit_umi, 0);
  f().map_data_get(G, 1, 0);
  EXPECT_EQ(G.fs().map_hit_umi, 1);
}

TEST_F(MapTilesTest, AMissingAttributeFileBlocksEveryCell) {
  f().gctrl_map_png_set(gl(), kMap, 0);  // no file written
  EXPECT_EQ(gl().fs().atrWlk[1], 0);
  for (int t : {0, 700, 1499}) EXPECT_EQ(gl().fs().chgWlk[t], -1);
  EXPECT_EQ(gl().fs().map_png_num, kMap);
}

// The 4 x 3 map: base tiles and one upper layer over the kinds tileset with
// two upper tiles (upper 0 a wall, upper 1 a floor).
class FourByThree : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    auto raw = kinds_tileset();
    raw.resize(291, -1);
    raw[289] = 20;  // walls are kind 20
    raw[290] = 0;
    tileset(raw);
    write(layer(0), tile_layer({{0, 0, 1, 23}, {0, 8, 21, 3}, {0, 1, 2, 65535}}));
    write(layer(1), tile_layer({{-1, -1, -1, -1}, {-1, -1, -1, -1}, {0, 1, -1, -1}}));
    write(layer(2), tile_layer({{-1}}));
    write(layer(7), height_layer({{1, 1, 1, 2}, {1, 1, 1, 1}, {1, 1, 1, 15}}));
    f().gctrl_map_ptn_tbl_get(gl(), kMap, 0);
    f().map_ex_ptn_tbl_get(gl(), kMap, 0);
    f().gctrl_map_height_get(gl(), kMap, 0);
  }
};

TEST_F(FourByThree, CellsGiveTheirCodes) {
  // Codes: stairs 0, floors 1-2, kind 2 3, hole 4, kind 3 5, 4..7 6-9,
  // kind 1 10 (the blocked bound), walls of kind 20 11-12, kind 22 13,
  // partial cells from 14.
  ASSERT_EQ(gl().fs().atrWlk[1], 10);
  ASSERT_EQ(gl().fs().atrWlk[22], 13);
  const int expect[3][4] = {
      {1, 1, 10, 0},
      {1, 14, 4, 5},
      {12, 10, 3, 0xFFF},  // upper wall over floor; a blocked base ignores the upper floor
  };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(f().map_data_get(gl(), x, y), expect[y][x]) << x << "," << y;
  EXPECT_EQ(gl().fs().map_hit_base, 0xFFF);
  // Outside the map: the blocked code, the last cell's answers unchanged.
  gl().fs().map_hit_base = 123;
  for (auto [x, y] : {std::pair{4, 0}, {0, 3}, {-1, 0}, {0, -1}}) EXPECT_EQ(f().map_data_get(gl(), x, y), 10);
  EXPECT_EQ(gl().fs().map_hit_base, 123);
}

TEST_F(FourByThree, RideAndCharacterRulesOfTheCellCode) {
  auto& v = gl().scr_flg[flg::kVehicle];
  gl().fs().plyIdx = 0;
  struct Case {
    const char* what;
    int ride, num, mode, x, y, code;
  };
  const int ok = gl().fs().atrWlk[1] - 1;
  const Case cases[] = {
      {"no ride", 0, 0, 0, 0, 0, 1},
      {"airship passes walls", 2, 0, 0, 2, 0, ok},
      {"ship on land is blocked", 1, 0, 0, 0, 0, 10},
      {"ship over a hole passes", 1, 0, 0, 2, 1, ok},
      {"another character sees the plain code", 2, 5, 0, 2, 0, 10},
      {"mode 1 skips the ride", 2, 0, 1, 2, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    v = static_cast<int8_t>(c.ride);
    EXPECT_EQ(f().map_hit_get(gl(), c.num, c.x, c.y, c.mode), c.code);
  }
  v = 2;
  gl().fs().ship_chk_cancel = 1;
  EXPECT_EQ(f().map_hit_get(gl(), 0, 2, 0, 0), 10);
  gl().fs().ship_chk_cancel = 0;
  v = 0;
  // A fixed floor makes any cell passable for the controlled character.
  gl().fs().kotei_flo_num[0] = 3;
  gl().fs().kotei_flo_x[0] = 2;
  gl().fs().kotei_flo_y[0] = 0;
  gl().fs().kotei_flo_sx[0] = gl().fs().kotei_flo_sy[0] = 1;
  gl().fs().kotei_flo_cnt = 1;
  EXPECT_EQ(f().map_hit_get(gl(), 0, 2, 0, 0), ok);
  EXPECT_EQ(f().map_hit_get(gl(), 1, 2, 0, 0), 10);
}

TEST_F(FourByThree, SpecialLandCheckAndPartialGroups) {
  EXPECT_EQ(f().spc_land_hit_chk(gl(), 0, 0, 0), 0);
  EXPECT_EQ(f().spc_land_hit_chk(gl(), 0, 2, 0), 1);
  EXPECT_EQ(f().spc_land_hit_chk(gl(), 0, 3, 2), 2);  // height 15 whatever the code
  EXPECT_EQ(MapTiles::map_hit_grp_chk(gl(), 13), -1);
  for (int grp = 0; grp < 12; ++grp) EXPECT_EQ(MapTiles::map_hit_grp_chk(gl(), 14 + grp), grp);
  EXPECT_EQ(MapTiles::map_hit_grp_chk(gl(), 26), -1);
}

TEST_F(FourByThree, TileShownOnlyInsideTheScrollLimits) {
  gl().fs().scr_min_x = gl().fs().scr_min_y = 0;
  gl().fs().scr_max_x = 120;
  gl().fs().scr_max_y = 180;
  EXPECT_EQ(f().map_ptn_no_get(gl(), 61, 70, 0), 8);
  EXPECT_EQ(f().map_ptn_no_get(gl(), 0, 130, 1), 0);
  EXPECT_EQ(f().map_ptn_no_get(gl(), 60, 10, 1), -1);
  EXPECT_EQ(f().map_ptn_no_get(gl(), 130, 10, 0), 0);  // column 2 lies outside
  EXPECT_EQ(f().map_ptn_no_get(gl(), -5, 10, 0), 0);
}

TEST(MapAnimation, EveryTableEntryAnswersAtEveryFrame) {
  // Entries without frames, or with a zero step, show the tile itself.
  for (int kind = 0; kind < 5; ++kind) {
    for (int list = 0; list < 3; ++list) {
      for (const auto& e : WorldTables::map_ani_ofs_tbl[kind][list]) {
        if (e.empty() || e[0] < 0) continue;
        for (int32_t t : {0, 1, 7, 16, 1000, 123457}) {
          const int shown = WorldTables::map_ani_tile(kind, list, e[0], t);
          bool known = shown == e[0];
          for (size_t i = 2; i < e.size(); ++i) known = known || shown == e[i];
          EXPECT_TRUE(known) << kind << "/" << list << " tile " << e[0];
        }
      }
    }
  }
}

}  // namespace
