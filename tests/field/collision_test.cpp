// Land collision of a box and the collision probes of a step.
#include <gtest/gtest.h>

#include "field/field_state.h"
#include "field/map_fixture.h"

using namespace maptest;

namespace {

// Tiles of the kinds tileset (tile k has kind k).
constexpr int kFloor = 0, kWall = 1, kStairs = 23;

class CollisionTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    tileset(kinds_tileset());
  }
  void map(const std::vector<std::vector<int>>& tiles, const std::vector<std::vector<int>>& heights) {
    write(layer(0), tile_layer(tiles));
    std::vector<std::vector<int>> empty(tiles.size(), std::vector<int>(tiles[0].size(), -1));
    write(layer(1), tile_layer(empty));
    write(layer(7), height_layer(heights));
    f().gctrl_map_ptn_tbl_get(gl(), kMap, 0);
    f().map_ex_ptn_tbl_get(gl(), kMap, 0);
    f().gctrl_map_height_get(gl(), kMap, 0);
  }
  // Character 0: a 60 x 60 box at (x, y), standing (its target is its
  // position), every corner at height h.
  void place(int x, int y, int h, int w = 60) {
    auto& G = gl();
    G.fs().gchr_x[0] = G.fs().gchr_object_x[0] = static_cast<int16_t>(x);
    G.fs().gchr_y[0] = G.fs().gchr_object_y[0] = static_cast<int16_t>(y);
    G.fs().gchr_atr_size_x[0] = G.fs().gchr_atr_size_y[0] = w;
    G.fs().gchr_flg[0] = 1;
    G.fs().gchr_char_type[0] = 0;
    G.fs().gchr_move_type[0] = 0;
    G.fs().gchr_height[0] = {static_cast<int8_t>(h), static_cast<int8_t>(h), static_cast<int8_t>(h),
                        static_cast<int8_t>(h)};
    G.fs().eveChrCnt = 1;
    G.fs().plyIdx = 0;
  }
  void walk_size(int cnt) { g().tables.cel_move_cnt = static_cast<int16_t>(cnt); }
};

// Every partial-cell kind at cell (1, 1) of a 3 x 3 floor: one step that
// stops just outside its strip (free) and the next one into it (blocked),
// for both walking step sizes. Positions follow the strip width s.
TEST_F(CollisionTest, PartialCellsBlockOnlyTheirStrips) {
  struct Case {
    int kind;
    int muki;  // 0 right, 1 up, 2 left, 3 down
    // Fixed coordinate and the moving one, before and after, from s.
    int (*fixed)(int s);
    int (*free_to)(int s);
  };
  constexpr int c = 60;
  auto up_free = +[](int s) { return c + s + 1; };
  auto down_free = +[](int s) { return c - 2 * s; };
  auto at_cell = +[](int) { return c; };
  auto left_open = +[](int s) { return c + s + 1; };
  auto right_open = +[](int s) { return c - 2 * s; };
  const Case cases[] = {
      {8, 1, at_cell, up_free},       {9, 3, at_cell, down_free},      {10, 2, at_cell, left_open},
      {11, 0, at_cell, right_open},   {12, 1, left_open, up_free},     {13, 1, right_open, up_free},
      {14, 3, left_open, down_free},  {15, 3, right_open, down_free},  {16, 1, at_cell, up_free},
      {17, 1, at_cell, up_free},      {18, 3, at_cell, down_free},     {19, 3, at_cell, down_free},
  };
  for (int cnt : {4, 6}) {
    walk_size(cnt);
    const int s = step();
    for (const Case& k : cases) {
      SCOPED_TRACE("kind " + std::to_string(k.kind) + " step " + std::to_string(s));
      map({{kFloor, kFloor, kFloor}, {kFloor, k.kind, kFloor}, {kFloor, kFloor, kFloor}},
          {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
      const bool vertical = k.muki == 1 || k.muki == 3;
      const int dir = (k.muki == 0 || k.muki == 3) ? 1 : -1;
      const int to_free = k.free_to(s), to_blocked = to_free + dir * s;
      const int fixed = k.fixed(s);
      auto at = [&](int moving, int& x, int& y) {
        x = vertical ? fixed : moving;
        y = vertical ? moving : fixed;
      };
      int x0, y0, x1, y1;
      at(to_free - dir * s, x0, y0);
      at(to_free, x1, y1);
      place(x0, y0, 1);
      EXPECT_EQ(f().land_hit_chk(gl(), 0, x1, y1), 1) << "free step to " << x1 << "," << y1;
      at(to_blocked, x0, y0);
      place(x1, y1, 1);
      EXPECT_EQ(f().land_hit_chk(gl(), 0, x0, y0), 0) << "blocked step to " << x0 << "," << y0;
    }
  }
}

TEST_F(CollisionTest, HeightsAndStairsOfTheLandCheck) {
  // Heights 1, 2, 3, 15, 15, 15 under floor, floor, stairs, floor, floor, stairs.
  map({{kFloor, kFloor, kStairs, kFloor, kFloor, kStairs}}, {{1, 2, 3, 15, 15, 15}});
  struct Case {
    const char* what;
    int x, h, dir, result;
  };
  const Case cases[] = {
      {"onto a higher floor", 0, 1, 1, 0},
      {"onto stairs of another height", 60, 2, 1, 1},
      {"onto a floor marked 15: free, on stairs", 180, 15, 1, 2},
      {"onto stairs marked 15", 240, 15, 1, 0},
      {"off the map to the left", 0, 1, -1, 0},
      {"off the map to the right", 300, 15, 1, 0},
  };
  for (int cnt : {4, 6}) {
    walk_size(cnt);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " step " + std::to_string(step()));
      place(c.x, 0, c.h);
      EXPECT_EQ(f().land_hit_chk(gl(), 0, c.x + c.dir * step(), 0), c.result);
    }
  }
}

TEST_F(CollisionTest, ProbeTestsTheLeadingCornersOfTheMove) {
  // A box at (120, 120) moving up-left by 15 probes (105, 105), (105, 164)
  // and (164, 105): a wall under any of them blocks, one under the fourth
  // corner does not.
  walk_size(4);
  struct Case {
    int wx, wy;
    bool blocked;
  };
  for (const Case c : {Case{1, 1, true}, Case{1, 2, true}, Case{2, 1, true}, Case{2, 2, false}}) {
    std::vector<std::vector<int>> tiles(4, std::vector<int>(4, kFloor));
    tiles[c.wy][c.wx] = kWall;
    map(tiles, std::vector<std::vector<int>>(4, std::vector<int>(4, 1)));
    place(120, 120, 1);
    const int r = f().mov_hit_chk(gl(), 0, 105, 105, 5, 0);
    EXPECT_EQ(MapProbes::hit_blocks(gl(), r), c.blocked) << c.wx << "," << c.wy;
  }
  // A step right probes the right edge only: a wall left of the box is not seen.
  map({{kWall, kFloor, kFloor}}, {{1, 1, 1}});
  place(60, 0, 1, 30);
  EXPECT_FALSE(MapProbes::hit_blocks(gl(), f().mov_hit_chk(gl(), 0, 75, 0, 0, 0)));
  EXPECT_TRUE(MapProbes::hit_blocks(gl(), f().mov_hit_chk(gl(), 0, 45, 0, 2, 0)));
  // A moving floor is never blocked; a negative corner always is.
  gl().fs().gchr_move_type[0] = 5;
  EXPECT_EQ(f().mov_hit_chk(gl(), 0, -30, 0, 2, 0), 0);
  gl().fs().gchr_move_type[0] = 0;
  EXPECT_EQ(f().mov_hit_chk(gl(), 0, -30, 0, 2, 0), gl().fs().atrWlk[1]);
}

TEST_F(CollisionTest, ProbeClimbsOneLevelOnlyByStairs) {
  walk_size(4);
  const int A = step();
  // Heights 2, 1, 1, 2 under floor, floor, stairs, floor.
  map({{kFloor, kFloor, kStairs, kFloor}}, {{2, 1, 1, 2}});
  place(0, 0, 2);
  EXPECT_TRUE(MapProbes::hit_blocks(gl(), f().mov_hit_chk(gl(), 0, A, 0, 0, 0))) << "down onto a plain floor";
  place(60, 0, 1);
  EXPECT_FALSE(MapProbes::hit_blocks(gl(), f().mov_hit_chk(gl(), 0, 60 + A, 0, 0, 0))) << "onto stairs";
  place(60, 0, 1);
  EXPECT_TRUE(MapProbes::hit_blocks(gl(), f().mov_hit_chk(gl(), 0, 60 - A, 0, 2, 0))) << "up from a plain floor";
  place(120, 0, 1);
  EXPECT_FALSE(MapProbes::hit_blocks(gl(), f().mov_hit_chk(gl(), 0, 120 + A, 0, 0, 0))) << "up from stairs";
  EXPECT_EQ(gl().fs().gchr_height[0][1], 2);  // the leading corners take the new height
  EXPECT_EQ(gl().fs().gchr_height[0][3], 2);
  EXPECT_EQ(gl().fs().gchr_height[0][0], 1);
  // A pushable block never moves onto stairs.
  place(60, 0, 1);
  gl().fs().gchr_char_type[0] = 4;
  EXPECT_NE(f().mov_hit_chk(gl(), 0, 60 + A, 0, 0, 0) & MapProbes::kHitChr, 0);
}

TEST_F(CollisionTest, ProbeCornersThatDisagreeOnTheirHeightBlock) {
  walk_size(4);
  // The up-left probe points stand on heights 2, 1 and 1, each matching
  // the corner's own height: free cells, but the points disagree.
  map({{kFloor, kFloor, kFloor}, {kFloor, kFloor, kFloor}}, {{2, 1, 1}, {1, 1, 1}});
  place(60, 60, 1);
  gl().fs().gchr_height[0][0] = 2;
  const int r = f().mov_hit_chk(gl(), 0, 45, 45, 5, 0);
  EXPECT_EQ(r, gl().fs().atrWlk[1]);
  EXPECT_TRUE(MapProbes::hit_blocks(gl(), r));
  EXPECT_EQ(gl().fs().gchr_height[0][1], 1);  // nothing stored
}

TEST_F(CollisionTest, QuarterCellTestAndOneCellSteps) {
  // Kind 16 is partial group 8: only its top-left quarter is solid.
  map({{kFloor, kFloor, kFloor}, {kFloor, 16, kFloor}, {kFloor, kFloor, kFloor}},
      {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  EXPECT_EQ(f().land_hit_chk4(gl(), 0, 60, 60), 0);
  EXPECT_EQ(f().land_hit_chk4(gl(), 0, 90, 60), 1);
  EXPECT_EQ(f().land_hit_chk4(gl(), 0, 60, 90), 1);
  EXPECT_EQ(f().land_hit_chk4(gl(), 0, 90, 90), 1);

  EXPECT_EQ(f().hit_chk(gl(), 30, 10, 1, 60), 256);  // row -1
  EXPECT_EQ(f().hit_chk2(gl(), 30, 10, 1, 60), 255);
  EXPECT_EQ(f().hit_chk(gl(), 130, 10, 0, 60), 256);  // column 3: past the map
  EXPECT_EQ(f().hit_chk(gl(), 10, 10, 3, 120), 0);
  EXPECT_EQ(gl().fs().hitX, 0);
  EXPECT_EQ(gl().fs().hitY, 120);
  EXPECT_EQ(f().hit_chk2(gl(), 70, 10, 3, 60), gl().fs().map_data[1][1]);
  EXPECT_EQ(gl().fs().hitY, 60);
  EXPECT_EQ(MapProbes::get_muki_atr(0xB6, 0), 0xE);
  EXPECT_EQ(MapProbes::get_muki_atr(0xB6, 1), 0xB);
  EXPECT_EQ(MapProbes::get_muki_atr(0xB6, 2), 0x9);
  EXPECT_EQ(MapProbes::get_muki_atr(0xB6, 3), 0x6);
  EXPECT_EQ(f().talk_chk(gl(), 0, 0, 0, 1), -1);
}

}  // namespace
