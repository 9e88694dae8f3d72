// The third vehicle, the great bird, on the real world map (field 33): every
// cell of its parking table is one it may land on, and the sea, the quay's
// road and the heights refuse it, with the map loaded as the game loads it;
// lent by Peto Island's rancher it waits beside Peto Island's path, the ride
// button boards it, it flies west over the island and the ride button sets
// it down again, where it then waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "tables/tables.h"

namespace {

struct Landing {
  int cx, cy, allowed;
};

TEST(ThirdVehicleLanding, ItsParkingCellsAreLandingCellsOfTheWorldMap) {
  std::vector<Landing> parking, refused;
  for (const auto& r : WorldTables::rikka_jump_pos_tbl) parking.push_back({r[0], r[1], -1});
  parking.push_back({25, 33, -1});  // where Peto Island's rancher leaves it
  // The open sea, Base Island's quay road, a height of Kardo Island and a
  // way in (Base Island's town gate).
  refused = {{0, 0, -1}, {12, 14, -1}, {32, 4, -1}, {7, 14, -1}};
  bool sent = false, tested = false;
  offscreen::FieldRun fr;
  offscreen::GameRun run;
  run.name = "third_vehicle_landing";
  run.lang = "en";
  run.max_frames = 2400;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (!sent) {
      offscreen::request_warp(gl, WorldTables::kWorldField, 11, 14, 3);
      sent = true;
      return false;
    }
    if (map != WorldTables::kWorldField || fr.wait < 30) return false;
    Field& f = gsys.game()->field;
    const int p = gl.fs().plyIdx;
    const int kx = gl.fs().gchr_x[static_cast<size_t>(p)], ky = gl.fs().gchr_y[static_cast<size_t>(p)];
    gl.scr_flg[flg::kVehicle] = 5;
    for (auto* list : {&parking, &refused})
      for (Landing& c : *list) {
        offscreen::put(gl, f, p, c.cx, c.cy, 3);
        c.allowed = f.rikka_oriru_chk(gl, 2);
        EXPECT_EQ(gl.scr_flg[flg::kVehicle], 5) << "the ride kind is restored";
      }
    gl.scr_flg[flg::kVehicle] = 0;
    offscreen::put(gl, f, p, kx / 60, ky / 60, 3);
    tested = true;
    return true;
  });
  offscreen::take(run);
  ASSERT_TRUE(tested) << "the world map was not reached";
  for (size_t d = 0; d < parking.size(); ++d)
    EXPECT_EQ(parking[d].allowed, 1) << "row " << d << " at " << parking[d].cx << "," << parking[d].cy;
  for (const Landing& c : refused) EXPECT_EQ(c.allowed, 0) << c.cx << "," << c.cy;
}

// What the ride saw: the ride kind, the bird's flag and cell, each stage.
struct BirdRide {
  int boarded_ride = -1, boarded_flag = -1, removed = 0;
  int landed_ride = -1, landed_flag = -1, facing = -1, vx = -1, vy = -1, chr_x = -1, chr_y = -1, chr_image = -1;
};

TEST(ThirdVehicleLanding, TheGreatBirdIsBoardedFlownAndSetDownWhereItThenWaits) {
  BirdRide b;
  int step = 0, settle = 0;
  offscreen::FieldRun fr;
  offscreen::GameRun run;
  run.name = "third_vehicle_ride";
  run.lang = "en";
  run.max_frames = 2400;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const auto c3 = static_cast<size_t>(3);
    switch (step) {
      case 0:
        gl.scr_flg[flg::kVehicle3State] = 1;  // as the rancher leaves it
        offscreen::request_warp(gl, WorldTables::kWorldField, 23, 33, 0);
        step = 1;
        return false;
      case 1:
        if (gl.scr_hensu[hensu::kFieldMap] != WorldTables::kWorldField || gl.fs().gchr_x[0] != 23 * 60) return fr.wait > 900;
        if (++settle < 40) return false;
        offscreen::press_next(gsys, "key down right");  // a cell east, up to the bird
        step = 10;
        return false;
      case 10:
        if (gl.fs().gchr_x[0] != 24 * 60 || gl.fs().gchr_y[0] != 33 * 60) return fr.wait > 1200;
        offscreen::press_next(gsys, "key up right");
        step = 11;
        settle = 0;
        return false;
      case 11:
        if (++settle < 10) return false;
        offscreen::press_key(gsys);  // the ride button, facing the bird
        step = 2;
        settle = 0;
        return false;
      case 2:
        if (++settle < 20) return false;
        b.boarded_ride = gl.scr_flg[flg::kVehicle];
        b.boarded_flag = gl.scr_flg[flg::kVehicle3State];
        b.removed = (gl.fs().gchr_flg[c3] & chrf::kRemoved) != 0 ? 1 : 0;
        offscreen::press_next(gsys, "key down left");
        step = 3;
        return false;
      case 3:
        if (gl.fs().gchr_x[0] > 22 * 60) return fr.wait > 1800;
        offscreen::press_next(gsys, "key up left");
        step = 4;
        settle = 0;
        return false;
      case 4:
        if (++settle < 20) return false;
        offscreen::press_key(gsys);  // the ride button: set down on the grass
        step = 5;
        settle = 0;
        return false;
      default:
        if (++settle < 30) return false;
        b.landed_ride = gl.scr_flg[flg::kVehicle];
        b.landed_flag = gl.scr_flg[flg::kVehicle3State];
        b.facing = gl.scr_flg[flg::kVehicle3Facing];
        b.vx = gl.scr_hensu[hensu::kVehicle3Pos];
        b.vy = gl.scr_hensu[hensu::kVehicle3Pos + 1];
        b.chr_x = gl.fs().gchr_x[c3];
        b.chr_y = gl.fs().gchr_y[c3];
        b.chr_image = (gl.fs().gchr_flg[c3] & chrf::kRemoved) != 0 ? -1 : gl.fs().gchr_image_num[c3];
        return true;
    }
  });
  offscreen::take(run);
  EXPECT_EQ(b.boarded_ride, 5) << "aboard the great bird";
  EXPECT_EQ(b.boarded_flag, 0) << "no longer waiting";
  EXPECT_EQ(b.removed, 1) << "its waiting character leaves the map";
  EXPECT_EQ(b.landed_ride, 0) << "set down";
  EXPECT_EQ(b.landed_flag, 1);
  EXPECT_EQ(b.facing, 2) << "it settles facing left";
  EXPECT_EQ(b.vx, 22 * 60);
  EXPECT_EQ(b.vy, 33 * 60);
  EXPECT_EQ(b.chr_image, 110) << "it waits as character 3";
  EXPECT_EQ(b.chr_x, 22 * 60);
  EXPECT_EQ(b.chr_y, 33 * 60);
}

}  // namespace
