// The ride button on the world map: boarding a vehicle in front, sailing
// the sea only, getting off the ship onto the shore ahead and landing the
// airship on the cell under the player, refused where the checks say.
#include "field/field_state.h"
#include "step_fixture.h"

#include "core/saved_index.h"
#include "tables/tables.h"

namespace {

class VehicleRide : public StepFixture {
 protected:
  // As on the world map's open-sea tileset: the sea's code is the first
  // blocked one and the whole no-floor range, the ring's walls lie above it.
  static constexpr int kSea = kWall, kRing = kWall + 3;
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    m.scr_hensu[hensu::kFieldMap] = WorldTables::kWorldField;
    m.fs().atrWlk[21] = m.fs().atrWlk[3] = kSea;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (m.fs().map_data[x][y] == kWall) m.fs().map_data[x][y] = kRing;
    for (int y = 1; y < kSize - 1; ++y)
      for (int x = 4; x < kSize - 1; ++x) m.fs().map_data[x][y] = kSea;  // the sea east of column 4
    m.fs().eveChrCnt = 3;
    m.fs().v2_scr_put_dot_size_x[0] = 960;  // one view over the whole map
    m.fs().v2_scr_put_dot_size_y[0] = 640;
    m.fs().v2_scr_max_x[0] = m.fs().v2_scr_max_y[0] = 600;
    m.fs().ply_sub_num = 5;
    m.scr_hensu[hensu::kPartyOrder] = 0;
    // The ship at (4, 2), the airship at (2, 4): parked, facing left.
    vehicle(1, 108, 240, 120);
    vehicle(2, 109, 120, 240);
    m.scr_flg[flg::kShipState] = m.scr_flg[flg::kAirshipState] = 1;
  }
  void vehicle(int c, int image, int x, int y) {
    place(c, x, y);
    gl().fs().gchr_image_num[c] = static_cast<int8_t>(image);
    gl().fs().gchr_char_type[c] = 3;
    gl().fs().gchr_muki[c] = 2;
  }
  int ride() { return gl().scr_flg[flg::kVehicle]; }
  int cell_x() { return gl().fs().gchr_x[0] / 60; }
  int cell_y() { return gl().fs().gchr_y[0] / 60; }
};

TEST_F(VehicleRide, BoardingTakesTheVehiclesPlace) {
  // The player at (3, 2) faces the ship; the talk target is character 1.
  place(0, 180, 120);
  gl().fs().ship_btn_ctrl_typ = 3;
  ASSERT_TRUE(f().ride_btn_act(gl(), 1));
  EXPECT_EQ(ride(), 1);
  EXPECT_EQ(cell_x(), 4);
  EXPECT_EQ(gl().fs().gchr_object_x[0], 240);
  EXPECT_EQ(gl().scr_flg[flg::kShipState], 0) << "no longer parked";
  EXPECT_FALSE(f().gchr_chk_life(gl(), 1)) << "the parked ship leaves the map";
  EXPECT_EQ(gl().fs().ship_btn_ctrl_typ, 0);
  EXPECT_EQ(t.g().tables.cel_move_cnt, 6);

  // Sailing: the sea is open, the land is not; on foot the other way round.
  EXPECT_NE(f().land_hit_chk(gl(), 0, 300, 120), 0);
  EXPECT_EQ(f().land_hit_chk(gl(), 0, 180, 120), 0);
  gl().scr_flg[flg::kVehicle] = 0;
  EXPECT_EQ(f().land_hit_chk(gl(), 0, 300, 120), 0);
  EXPECT_NE(f().land_hit_chk(gl(), 0, 180, 120), 0);
}

TEST_F(VehicleRide, BoardingTheAirshipLiftsIt) {
  place(0, 120, 180);
  gl().fs().ship_btn_ctrl_typ = 2;
  ASSERT_TRUE(f().ride_btn_act(gl(), 2));
  EXPECT_EQ(ride(), 2);
  EXPECT_EQ(cell_y(), 4);
  EXPECT_EQ(gl().fs().air_ship_ofy, 96);
  EXPECT_EQ(gl().scr_flg[flg::kAirshipState], 0);
  EXPECT_EQ(t.g().tables.cel_move_cnt, 4);
  // Flying, walls are no obstacle.
  EXPECT_NE(f().land_hit_chk(gl(), 0, 0, 0), 0);
}

TEST_F(VehicleRide, NothingToBoardOrNoButton) {
  place(0, 180, 120);
  gl().fs().ship_btn_ctrl_typ = 3;
  EXPECT_FALSE(f().ride_btn_act(gl(), 0)) << "character 0 is no vehicle";
  gl().fs().gchr_flg[1] = 0x11;
  EXPECT_FALSE(f().ride_btn_act(gl(), 1)) << "a removed ship";
  gl().fs().ship_btn_ctrl_typ = 0;
  EXPECT_FALSE(f().ride_btn_act(gl(), 2)) << "no button offered";
  EXPECT_EQ(ride(), 0);
}

TEST_F(VehicleRide, LeavingTheShip) {
  struct Case {
    const char* what;
    int muki;       // the facing at sea cell (4, 2)
    int base;       // base tile of the cell ahead
    int blocker;    // character type standing ahead, -1 none
    bool off;       // the player gets off
    int cx, cy;     // where the player stands afterwards
  };
  const Case cases[] = {
      {"onto the shore", 2, 30, -1, true, 3, 2},
      {"onto a cell of tile 59", 2, 59, -1, false, 4, 2},
      {"into the sea ahead", 0, 30, -1, false, 4, 2},
      {"onto a person", 2, 30, 3, false, 4, 2},
      {"onto a dock character", 2, 30, 11, true, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& m = gl();
    m.scr_flg[flg::kVehicle] = 1;
    m.scr_flg[flg::kShipState] = 0;
    m.fs().gchr_flg[1] = 0x11;  // ridden: not on the map
    place(0, 240, 120);
    m.fs().gchr_muki[0] = static_cast<int8_t>(c.muki);
    m.fs().map_data_put[3][2] = c.base;
    if (c.blocker >= 0) {
      place(2, 180, 120);
      m.fs().gchr_char_type[2] = static_cast<int8_t>(c.blocker);
    }
    m.fs().ship_btn_ctrl_typ = 1;
    EXPECT_EQ(f().ride_btn_act(m, -1), c.off);
    EXPECT_EQ(ride(), c.off ? 0 : 1);
    EXPECT_EQ(cell_x(), c.cx);
    EXPECT_EQ(cell_y(), c.cy);
    EXPECT_EQ(m.fs().ship_chk_cancel, 0);
    if (c.off) {
      // The ship waits where it floated, parked in the saved record.
      EXPECT_EQ(m.scr_flg[flg::kShipState], 1);
      EXPECT_EQ(m.scr_hensu[hensu::kShipPos], 240);
      EXPECT_EQ(m.scr_hensu[hensu::kShipPos + 1], 120);
      EXPECT_EQ(m.fs().gchr_object_x[1], 240);
      EXPECT_EQ(m.scr_flg[flg::kShipFacing], 2);
      EXPECT_TRUE(f().gchr_chk_life(m, 1)) << "and stands on the map at once";
    }
  }
}

TEST_F(VehicleRide, LandingTheAirship) {
  struct Case {
    const char* what;
    int base, upper;  // tiles of cell (2, 2)
    int standing;     // character type standing on it, -1 none
    bool landed;
  };
  const Case cases[] = {
      {"on grass", 30, -1, -1, true},
      {"on a tile outside the landing ranges", 48, -1, -1, false},
      {"under an upper-layer tile", 30, 3, -1, false},
      {"on a person", 30, -1, 3, false},
      {"on a walk-in event", 30, -1, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto& m = gl();
    m.scr_flg[flg::kVehicle] = 2;
    m.scr_flg[flg::kAirshipState] = 0;
    m.fs().air_ship_ofy = 96;
    m.fs().gchr_flg[2] = 0x11;
    place(0, 130, 125);  // off the grid; the box centre is in cell (2, 2)
    m.fs().map_data_put[2][2] = c.base;
    m.fs().map_ex_data[2][2] = static_cast<int16_t>(c.upper);
    if (c.standing >= 0) {
      place(1, 120, 120);
      m.fs().gchr_char_type[1] = static_cast<int8_t>(c.standing);
      m.fs().gchr_image_num[1] = 3;
    }
    m.fs().ship_btn_ctrl_typ = 1;
    EXPECT_EQ(f().ride_btn_act(m, -1), c.landed);
    EXPECT_EQ(ride(), c.landed ? 0 : 2);
    if (c.landed) {
      EXPECT_EQ(m.fs().gchr_x[0], 120) << "landed on the cell grid";
      EXPECT_EQ(m.fs().gchr_y[0], 120);
      EXPECT_EQ(m.fs().air_ship_ofy, 0);
      EXPECT_EQ(m.scr_hensu[hensu::kAirshipPos], 120);
      EXPECT_EQ(m.fs().gchr_x[2], 120);
      EXPECT_TRUE(f().gchr_chk_life(m, 2)) << "the airship stands on the map at once";
      EXPECT_EQ(t.g().tables.cel_move_cnt, 6) << "on foot again";
    } else {
      EXPECT_EQ(m.fs().gchr_x[0], 130) << "still in the air where it was";
    }
  }
}

TEST_F(VehicleRide, RideButtonOnlyOnTheWorldMap) {
  place(0, 180, 120);
  f().ship_btn_ctrl(gl(), 1);
  EXPECT_EQ(gl().fs().ship_btn_ctrl_typ, 3) << "facing the ship";
  gl().scr_hensu[hensu::kFieldMap] = 9;
  f().ship_btn_ctrl(gl(), 1);
  EXPECT_EQ(gl().fs().ship_btn_ctrl_typ, 0) << "an island's field";
}

}  // namespace
