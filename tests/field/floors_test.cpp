// Floors that move their riders: the rider slots, conveyor tiles pushing
// one cell per arrival, ice slides with their shortened tries and diagonal
// turns, moving floors turning at their ends and carrying riders, fixed
// floors, the slide around an obstacle's corner and the corner heights.
#include "field/field_state.h"
#include "step_fixture.h"

#include "core/saved_index.h"
#include "tables/tables.h"

namespace {

constexpr int kCave = 5;

class FloorTest : public StepFixture {
 protected:
  int first = 0, layer = 1;
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    m.fs().eveChrCnt = 1;
    m.scr_hensu[hensu::kFieldMap] = kCave;
    m.fs().scr_min_x = m.fs().scr_min_y = 0;
    m.fs().scr_max_x = m.fs().scr_max_y = kSize * 60;
    m.fs().v2_scr_put_dot_size_x[0] = 600;
    m.fs().v2_scr_put_dot_size_y[0] = 600;
    m.fs().v2_scr_max_x[0] = m.fs().v2_scr_max_y[0] = 600;
    m.fs().ply_next_pos_x = m.fs().ply_next_pos_y = -1;
    const int fam = f().gctrl_map_png_idx_get(m);
    ASSERT_GE(fam, 0);
    first = WorldTables::MyukaTbl[static_cast<size_t>(fam)][0];
    layer = WorldTables::MyukaTbl[static_cast<size_t>(fam)][2];
    ASSERT_NE(first, -1);
    f().mov_yuka_chk_init(m);
  }
  void conveyor(int cx, int cy, int dir) {
    auto& cell = layer == 1 ? gl().fs().map_ex_data : gl().fs().map_ex2_data;
    cell[static_cast<size_t>(cx)][static_cast<size_t>(cy)] = static_cast<int16_t>(first + dir);
  }
  // Moves the rider onto its target (the walking itself is the mover's).
  void arrive(int c = 0) {
    gl().fs().gchr_x[c] = gl().fs().gchr_object_x[c];
    gl().fs().gchr_y[c] = gl().fs().gchr_object_y[c];
  }
};

TEST_F(FloorTest, RiderSlots) {
  auto& m = gl();
  EXPECT_EQ(m.fs().mov_yuka_chk_chr[0], 0);
  EXPECT_EQ(m.fs().mov_yuka_chk_chr[1], 200);
  EXPECT_EQ(f().mov_yuka_ctrl_chr_set(m, 0), 0);  // already held
  EXPECT_EQ(f().mov_yuka_ctrl_chr_set(m, 4), 1);
  EXPECT_EQ(f().mov_yuka_ctrl_chr_set(m, 5), -1);  // both slots taken
  m.fs().mov_yuka_x[1] = 60;
  EXPECT_EQ(f().mov_yuka_ctrl_chr_clr(m, 4), 1);
  EXPECT_EQ(m.fs().mov_yuka_chk_chr[1], 200);
  EXPECT_EQ(m.fs().mov_yuka_x[1], 0);
  EXPECT_EQ(f().mov_yuka_ctrl_chr_clr(m, 4), -1);
}

TEST_F(FloorTest, ConveyorLinesUpThenPushesOneCellPerArrival) {
  auto& m = gl();
  for (int x = 2; x <= 4; ++x) conveyor(x, 1, 0);  // three rightward tiles
  place(0, 120, 75);
  f().jidou_yuka_mov_chk(m);
  // Lined up to the nearest cell edge first, no push yet.
  EXPECT_EQ(m.fs().gchr_object_y[0], 60);
  EXPECT_EQ(m.fs().gchr_object_x[0], 120);
  EXPECT_EQ(m.fs().mov_yuka_x[0], 0);
  arrive();
  std::vector<int> xs;
  for (int i = 0; i < 6; ++i) {
    f().jidou_yuka_mov_chk(m);
    xs.push_back(m.fs().gchr_object_x[0]);
    arrive();
  }
  EXPECT_EQ(m.fs().gchr_spd[0], 30);  // twice the walking step
  // Pushed on each direction tile; stops on the first cell past them.
  EXPECT_EQ(xs, (std::vector<int>{180, 240, 300, 300, 300, 300}));
  EXPECT_EQ(m.fs().mov_yuka_x[0], 0);
  EXPECT_EQ(m.fs().gchr_flg[0] & 0x440, 0);
  EXPECT_TRUE(f().mov_yuka_chk(m, 0) == false);
}

TEST_F(FloorTest, ConveyorDirections) {
  auto& m = gl();
  struct Case {
    int dir, dx, dy;
  };
  for (const Case c : {Case{0, 60, 0}, Case{1, 0, -60}, Case{2, -60, 0}, Case{3, 0, 60}}) {
    f().mov_yuka_chk_init(m);
    m.fs().gchr_flg[0] = 1;
    conveyor(4, 4, c.dir);
    place(0, 240, 240);
    EXPECT_TRUE(f().mov_yuka_chk(m, 0));
    f().jidou_yuka_mov_chk(m);
    EXPECT_EQ(m.fs().gchr_object_x[0] - 240, c.dx) << c.dir;
    EXPECT_EQ(m.fs().gchr_object_y[0] - 240, c.dy) << c.dir;
    EXPECT_EQ(m.fs().gchr_move_muki[0], c.dir);
  }
}

// The tilesets have no ice tile: a slide pushed onto a rider ends on its
// first arrival, and the rider keeps its place.
TEST_F(FloorTest, IceSlideEndsWhereTheTilesetHasNoIce) {
  auto& m = gl();
  place(0, 120, 120);
  m.fs().gchr_move_muki[0] = 0;
  m.fs().mov_yuka_x[0] = 60;
  m.fs().gchr_flg[0] = 1 | 0x840;
  f().ice_yuka_mov_chk(m);
  EXPECT_EQ(m.fs().mov_yuka_x[0], 0);
  EXPECT_EQ(m.fs().gchr_flg[0] & 0x840, 0);
  EXPECT_EQ(m.fs().gchr_object_x[0], 120);
  EXPECT_EQ(m.fs().ply_old_x, 120);
}

TEST_F(FloorTest, IceOfTheControlledCharacterWaitsWhileFloorsAreLocked) {
  auto& m = gl();
  place(0, 120, 120);
  m.fs().gchr_move_muki[0] = 0;
  m.fs().mov_yuka_x[0] = 60;
  m.fs().gchr_flg[0] = 1 | 0x840;
  m.scr_hensu[hensu::kDamageFloorLock] = 1;
  f().ice_yuka_mov_chk(m);
  EXPECT_EQ(m.fs().mov_yuka_x[0], 60);  // untouched
  EXPECT_FALSE(f().mov_yuka_chk(m, 0));
}

TEST_F(FloorTest, MovingFloorTurnsAtItsEndAndCarriesItsRider) {
  auto& m = gl();
  m.fs().eveChrCnt = 3;
  // The floor (character 2) moving left reaches its end at cell 0 of the shipped route.
  place(2, 0, 240);
  m.fs().gchr_move_type[2] = 5;
  m.fs().gchr_think_val[2] = 0;
  m.fs().gchr_move_muki[2] = 2;
  m.fs().gchr_bef_x[2] = 0;
  f().mov_flor_think(m, 2, 0, 240);
  EXPECT_EQ(m.fs().gchr_move_muki[2], 0);
  EXPECT_EQ(m.fs().gchr_bef_x[2], 0);
  EXPECT_EQ(m.fs().gchr_think_cnt[2], 0);
  // A rider standing on it moves with it.
  place(2, 240, 240);
  m.fs().gchr_spd[2] = 15;
  place(1, 240, 240 - 60 + 15);
  m.fs().ply_sub_num = 5;
  EXPECT_EQ(f().mov_flor_riders(m, 2, 1), 1);
  f().mov_flor_hit_chk(m, 2, 0, 0, 0);
  EXPECT_EQ(m.fs().gchr_object_x[1], 255);
  // Off it, nothing.
  place(1, 420, 420);
  EXPECT_EQ(f().mov_flor_riders(m, 2, 1), 0);
}

// The moving floor carrying a character: the player from its feet down a
// step, the partner from half a step around the floor's middle, anyone else
// by its feet; during a lift or throw only party characters, strictly inside.
TEST_F(FloorTest, MovingFloorUnderACharacter) {
  auto& m = gl();
  m.fs().eveChrCnt = 4;
  m.fs().plyIdx = 0;
  m.fs().ply_sub_num = 1;
  place(3, 240, 240);
  m.fs().gchr_move_type[3] = 5;
  struct Case {
    int c, x, y, ox, oy, lift, kind, want;
  };
  const Case cases[] = {
      {0, 240, 195, 0, 0, 0, 0, 3},   // the player's feet on the floor
      {0, 360, 195, 0, 0, 0, 0, -1},  // beside it
      {0, 240, 256, 0, 0, 0, 0, -1},  // below its bottom edge
      {0, 240, 245, 0, -1, 0, 0, 3},  // probing upwards from its top
      {1, 240, 180, 0, 0, 0, 0, 3},   // the partner, half a step above the middle
      {1, 240, 175, 0, 0, 0, 0, -1},
      {1, 240, 270, 0, 0, 0, 0, 3},   // and below it
      {1, 240, 271, 0, 0, 0, 0, -1},
      {2, 240, 180, 0, 0, 0, 1, 3},   // anyone else by the feet
      {2, 240, 241, 0, 0, 0, 1, -1},
      {2, 240, 200, 0, 0, 1, 1, -1},  // a monster is never carried during a lift
      {2, 240, 200, 0, 0, 1, 0, 3},
      {2, 240, 180, 0, 0, 1, 0, -1},  // strictly inside then
  };
  for (const Case& k : cases) {
    place(k.c, k.x, k.y);
    m.fs().gchr_char_type[k.c] = static_cast<int8_t>(k.kind);
    m.fs().lif_thw_flg = k.lift;
    EXPECT_EQ(f().mov_flo_dis_chk(m, k.c, k.ox, k.oy), k.want) << k.c << " at " << k.x << "," << k.y;
    m.fs().gchr_flg[k.c] = 0;
  }
  place(0, 240, 195);
  m.fs().gchr_flg[3] = 0;
  EXPECT_EQ(f().mov_flo_dis_chk(m, 0, 0, 0), -1) << "a floor that is gone carries nobody";
}

TEST_F(FloorTest, FloorWithoutRouteBecomesAFixedFloorOnce) {
  auto& m = gl();
  f().kotei_flo_init(m);
  place(2, 180, 240);
  m.fs().gchr_atr_size_x[2] = 120;
  f().mov_flor_init(m, 2);
  f().mov_flor_init(m, 2);
  EXPECT_EQ(m.fs().kotei_flo_cnt, 1);
  EXPECT_EQ(m.fs().kotei_flo_num[0], 2);
  EXPECT_EQ(m.fs().kotei_flo_x[0], 3);
  EXPECT_EQ(m.fs().kotei_flo_y[0], 4);
  EXPECT_EQ(m.fs().kotei_flo_sx[0], 2);
  EXPECT_EQ(m.fs().kotei_flo_sy[0], 1);
}

TEST_F(FloorTest, CornerSlideTakesTheFirstFreeEntry) {
  auto& m = gl();
  // Walking right across two rows into a wall at (3, 2); (3, 3) is open.
  m.fs().map_data[3][2] = kWall;
  place(0, 120, 150);
  m.fs().gchr_move_muki[0] = 0;
  EXPECT_EQ(f().chr_nuru_move_chk(m, 0, 0, 15), 1);
  EXPECT_EQ(m.fs().nuru_xw, 120);
  EXPECT_EQ(m.fs().nuru_yw, 180);  // 15 down is still blocked, 30 down is free
  EXPECT_EQ(m.fs().nuru_vec, 3);
  // Both sides blocked: no slide.
  m.fs().map_data[3][3] = kWall;
  m.fs().map_data[3][1] = kWall;
  EXPECT_EQ(f().chr_nuru_move_chk(m, 0, 0, 15), 0);
  // No slide for non-party kinds or with sliding switched off.
  m.fs().map_data[3][3] = kFloor;
  m.scr_hensu[hensu::kPlayerActions] = 0x80;
  EXPECT_EQ(f().chr_nuru_move_chk(m, 0, 0, 15), 0);
}

TEST_F(FloorTest, CornerHeightsReadTheCellsUnderTheBox) {
  auto& m = gl();
  m.fs().map_dat_height[0][2] = 3;
  m.fs().map_dat_height[0][3] = 5;
  place(0, -30, 150);
  m.fs().gchr_height[0] = {9, 9, 9, 9};
  f().chr_height_set(m, 0);
  EXPECT_EQ(m.fs().gchr_height[0][0], 3);  // x -30 reads cell 0
  EXPECT_EQ(m.fs().gchr_height[0][2], 5);
  EXPECT_EQ(m.fs().gchr_height[0][1], 3);  // x 29, also cell 0
}

}  // namespace

namespace {

// A damage floor hurts once when a step ends on it, and again only after
// the party has left the cell it hurt on; the screen flashes each time.
TEST_F(FloorTest, DamageFloorHurtsOncePerCellEntered) {
  auto& m = gl();
  int map = -1, tile = -1, dlayer = 1;
  for (int k = 0; k < WorldTables::MAP_FILE_ROWS && map < 0; ++k) {
    const int r = WorldTables::map_png_kind_of_map(k);
    if (r >= 0 && r < static_cast<int>(WorldTables::map_dmg_ptn_tbl.size()) && WorldTables::map_dmg_ptn_tbl[static_cast<size_t>(r)][0] != -1) {
      map = k;
      tile = WorldTables::map_dmg_ptn_tbl[static_cast<size_t>(r)][0];
      dlayer = WorldTables::map_dmg_ptn_tbl[static_cast<size_t>(r)][2];
    }
  }
  ASSERT_GE(map, 0) << "a tileset with damage tiles";
  m.scr_hensu[hensu::kFieldMap] = static_cast<int16_t>(map);
  auto& cells = dlayer == 1 ? m.fs().map_ex_data : m.fs().map_ex2_data;
  for (auto& col : cells) col.fill(-1);
  cells[3][3] = static_cast<int16_t>(tile);
  m.fs().yuka_dam_ptn = m.fs().yuka_dam_posx = m.fs().yuka_dam_posy = -1;
  auto step_on = [&](int cx, int cy) {
    m.fs().gchr_x[0] = m.fs().gchr_object_x[0] = static_cast<int16_t>(cx * 60);
    m.fs().gchr_y[0] = m.fs().gchr_object_y[0] = static_cast<int16_t>(cy * 60);
    m.efe_draw_flg = 0;
    m.fs().dmg_yuka_chk = 2;
    f().dmg_yuka_step(m);
  };
  step_on(3, 3);
  EXPECT_EQ(m.fs().yuka_dam_ptn, tile) << "hurt on entering";
  EXPECT_EQ(m.fs().yuka_dam_posx, 3);
  EXPECT_EQ(m.efe_draw_flg, 1) << "the flash";
  EXPECT_EQ(m.fs().dmg_yuka_chk, 0);
  step_on(3, 3);
  EXPECT_EQ(m.efe_draw_flg, 0) << "standing on it hurts no more";
  step_on(5, 5);
  EXPECT_EQ(m.fs().yuka_dam_ptn, -1) << "off the floor: the spot is forgotten";
  step_on(3, 3);
  EXPECT_EQ(m.efe_draw_flg, 1) << "back on it: hurt again";
  m.fs().map_trap_menu_flg = 1;
  step_on(5, 5);
  step_on(3, 3);
  EXPECT_EQ(m.efe_draw_flg, 0) << "not while the trap menu is open";
}

}  // namespace
