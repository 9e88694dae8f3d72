// Leaving the ship, landing the airship and the third vehicle.
#include "field/field_state.h"
#include "step_fixture.h"

namespace {

using VehicleTest = StepFixture;

TEST_F(VehicleTest, ShipCannotBeLeftOntoTile59) {
  gl().fs().gchr_muki[0] = 0;  // the cell ahead is (3, 2)
  gl().fs().map_data_put[3][2] = 59;
  EXPECT_EQ(f().ship_oriru_chk(gl()), 0);
  EXPECT_EQ(gl().fs().ship_chk_cancel, 0);
  gl().fs().map_data_put[3][2] = 0x70000 | 58;  // only the low 16 bits are the tile
  EXPECT_EQ(f().ship_oriru_chk(gl()), 1);
  EXPECT_EQ(gl().fs().ship_chk_cancel, 0);
  // Into a wall: refused.
  place(0, 60, 120);
  gl().fs().gchr_muki[0] = 2;
  EXPECT_EQ(f().ship_oriru_chk(gl()), 0);
}

TEST_F(VehicleTest, LandingTilesOfTheAirshipAndTheThirdVehicle) {
  gl().scr_flg[37] = 2;
  struct Case {
    int tile, airship, third;
  };
  for (const auto& c : {Case{48, 0, 0}, Case{49, 1, 1}, Case{22, 1, 1}, Case{10, 0, 0}, Case{60, 0, 1}, Case{112, 0, 0}}) {
    gl().fs().map_data_put[2][2] = c.tile;
    EXPECT_EQ(f().airship_oriru_chk(gl(), 0), c.airship) << c.tile;
    EXPECT_EQ(f().rikka_oriru_chk(gl(), 0), c.third) << c.tile;
    EXPECT_EQ(gl().scr_flg[37], 2);
  }
  // Any upper-layer tile forbids the airship.
  gl().fs().map_data_put[2][2] = 49;
  gl().fs().map_ex_data[2][2] = 3;
  EXPECT_EQ(f().airship_oriru_chk(gl(), 0), 0);
  EXPECT_EQ(f().rikka_oriru_chk(gl(), 0), 1);
}

TEST_F(VehicleTest, ModeTwoTestsTheCellUnderTheBoxCentre) {
  place(0, 100, 100);  // across cells (1..2, 1..2); centre in (2, 2)
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y) gl().fs().map_data_put[x][y] = 48;
  gl().fs().map_data_put[2][2] = 49;
  EXPECT_EQ(f().airship_oriru_chk(gl(), 2), 1);
  EXPECT_EQ(f().airship_oriru_chk(gl(), 0), 0);
  f().airship_ori_pos_hosei(gl());
  EXPECT_EQ(gl().fs().air_ship_obj_x, 120);
  EXPECT_EQ(gl().fs().air_ship_obj_y, 120);
  EXPECT_EQ(f().airship_typ_get(gl()), 2);
}

}  // namespace
