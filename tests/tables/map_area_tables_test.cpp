/*
 * Checks the per-map encounter step values, the floor numbers of each map's stop areas, and the
 * labels built from them. A map id is first turned into a row, the row and area then give a floor
 * number, and that number becomes text. Only the label test starts a game, because the Japanese
 * digits come from its renderer.
 */
#include <gtest/gtest.h>


#include "render/render.h"
#include "support/test_game.h"
#include "tables/map_area_tables.h"

namespace {

TEST(MapAreaTables, EncounterStepsByMap) {
  const auto& t = MapAreaTables::encount_hosuu_tbl;
  struct Case {
    int row, base, minimum;
  };
  // Rows 13 and 14, and 30 and 31, sit on either side of a change in the base, 45 to 50 and 35 to
  // 45.
  for (const Case c : {Case{1, 45, 35}, Case{13, 45, 35}, Case{14, 50, 35}, Case{17, 50, 35}, Case{22, 50, 35},
                       Case{25, 35, 25}, Case{30, 35, 25}, Case{31, 45, 35}, Case{40, 45, 35}}) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(t[c.row][0], c.base);
    EXPECT_EQ(t[c.row][1], c.minimum);
  }
  // No shipped world-map tile costs extra.
  for (int tile : {0, 1, 500, -1}) EXPECT_EQ(MapAreaTables::world_step_cost(tile), 8);
}

TEST(MapAreaTables, FloorRowsAndValues) {
  EXPECT_EQ(MapAreaTables::map_floor_tbl.size(), 51u);
  EXPECT_EQ(MapAreaTables::map_floor_row(0), -1);
  EXPECT_EQ(MapAreaTables::map_floor_row(1), -1);   // a single 0: no labels
  // Ids count from 1 and rows from 0, so id 4 is row 3.
  EXPECT_EQ(MapAreaTables::map_floor_row(4), 3);    // logical id 4 has labels
  EXPECT_EQ(MapAreaTables::map_floor_row(52), -1);  // past the table
  int v = 0;
  ASSERT_TRUE(MapAreaTables::map_floor_value(10, 6, v));  // id 11: 0, -1, ..., -5, -3
  EXPECT_EQ(v, -3);
  ASSERT_TRUE(MapAreaTables::map_floor_value(31, 2, v));
  EXPECT_EQ(v, 3);
  // A row shorter than the stop areas gives no label past its end.
  EXPECT_FALSE(MapAreaTables::map_floor_value(31, 3, v));
  // Row -1 is what map_floor_row gives for a map without labels, so its result can be passed on
  // unchecked.
  EXPECT_FALSE(MapAreaTables::map_floor_value(-1, 0, v));
  // No shipped row holds the highest or lowest floor marks.
  for (const auto& row : MapAreaTables::map_floor_tbl)
    for (int16_t f : row) EXPECT_TRUE(f != 99 && f != -99);
}

TEST(MapAreaTables, FloorLabelsInBothLanguages) {
  TestGame t("ja");
  t.start();
  auto digits = [&](int n) { return t.g().render.get_str_large_num(t.gl(), n, 0); };
  EXPECT_EQ(MapAreaTables::floor_label("塔", 3, true, digits), "塔３階");
  EXPECT_EQ(MapAreaTables::floor_label("塔", -2, true, digits), "塔地下２階");
  EXPECT_EQ(MapAreaTables::floor_label("塔", 99, true, digits), "塔最上階");
  EXPECT_EQ(MapAreaTables::floor_label("塔", -99, true, digits), "塔最下層");
  // For -4 the text shows 4, so the callback receives the number without its sign; 99 and -99
  // become words instead.
  auto plain = [](int n) { return std::to_string(n); };
  EXPECT_EQ(MapAreaTables::floor_label("Tower", 0, false, plain), "Tower (floor 0)");
  EXPECT_EQ(MapAreaTables::floor_label("Tower", -4, false, plain), "Tower (underground floor 4)");
  EXPECT_EQ(MapAreaTables::floor_label("Tower", 99, false, plain), "Tower (highest floor)");
  EXPECT_EQ(MapAreaTables::floor_label("Tower", -99, false, plain), "Tower (lowest floor)");
}

}  // namespace
