// The vehicles after a town warp, on the real world map (field 33): every
// parking cell of the ship is shallows off a beach it can be left onto and
// every one of the airship is ground it may land on, apart from the great
// bird's; and the way a player warps: aboard the ship at Base Island's quay,
// with the airship on the meadow, the field menu's Items, the Wayfarer's
// Feather and Selim Island on its town list carry the party ashore into
// Selim Island's landing, on foot; the ship and the airship then wait by
// Selim Island's beach, and out on the world map the ride button boards the
// ship again from the sand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu_flags.h"
#include "live_input.h"
#include "offscreen_shot.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

constexpr int kWorld = WorldTables::kWorldField;
constexpr int kFeather = 67;
constexpr int kSelim = 9;  // Selim Island's point, its landing on field 9

struct Cell {
  int cx, cy, ok = -1;
};

TEST(VehicleWarpPark, TheParkingCellsSuitTheirVehiclesOnTheWorldMap) {
  std::vector<Cell> ship, air;
  for (const auto& r : WorldTables::ship_jump_pos_tbl) ship.push_back({r[0], r[1]});
  for (const auto& r : WorldTables::air_ship_jump_pos_tbl) air.push_back({r[0], r[1]});
  const size_t rows = ship.size();
  // Refused: for the ship Selim Island's beach and the open sea far from
  // land; for the airship the open sea and Base Island's town gate.
  ship.push_back({27, 20});
  ship.push_back({0, 0});
  air.push_back({0, 0});
  air.push_back({7, 14});
  for (size_t d = 0; d < rows; ++d) {
    const auto& b = WorldTables::rikka_jump_pos_tbl[d];
    EXPECT_FALSE(air[d].cx == b[0] && air[d].cy == b[1]) << "row " << d << ": the airship on the great bird's cell";
    EXPECT_FALSE(air[d].cx == ship[d].cx && air[d].cy == ship[d].cy) << "row " << d;
  }
  bool sent = false, tested = false;
  offscreen::FieldRun fr;
  offscreen::GameRun run;
  run.name = "vehicle_warp_park_cells";
  run.lang = "en";
  run.max_frames = 2400;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    if (!sent) {
      offscreen::request_warp(gl, kWorld, 11, 14, 3);
      sent = true;
      return false;
    }
    if (gl.scr_hensu[hensu::kFieldMap] != kWorld || fr.wait < 30) return false;
    Field& f = gsys.game()->field;
    const int p = gl.fs().plyIdx;
    // The ship floats where a walker cannot stand, and the party can step
    // off it onto land one way or another (so it boards it from there).
    gl.scr_flg[flg::kVehicle] = 1;
    for (Cell& c : ship) {
      offscreen::put(gl, f, p, c.cx, c.cy, 0);
      gl.fs().ship_chk_cancel = 1;
      const bool water = f.land_hit_chk(gl, p, c.cx * 60, c.cy * 60) == 0;
      gl.fs().ship_chk_cancel = 0;
      int ashore = 0;
      for (int muki = 0; muki < 4 && ashore == 0; ++muki) {
        offscreen::put(gl, f, p, c.cx, c.cy, muki);
        ashore = f.ship_oriru_chk(gl);
      }
      c.ok = water && ashore != 0 ? 1 : 0;
    }
    gl.scr_flg[flg::kVehicle] = 2;
    for (Cell& c : air) {
      offscreen::put(gl, f, p, c.cx, c.cy, 3);
      c.ok = f.airship_oriru_chk(gl, 2);
    }
    gl.scr_flg[flg::kVehicle] = 0;
    offscreen::put(gl, f, p, 11, 14, 3);
    tested = true;
    return true;
  });
  offscreen::take(run);
  ASSERT_TRUE(tested) << "the world map was not reached";
  for (size_t d = 0; d < ship.size(); ++d) {
    EXPECT_EQ(ship[d].ok, d < rows ? 1 : 0) << "ship row " << d << " at " << ship[d].cx << "," << ship[d].cy;
    EXPECT_EQ(air[d].ok, d < rows ? 1 : 0) << "airship row " << d << " at " << air[d].cx << "," << air[d].cy;
  }
}

// What the warp left: the field arrived on, the ride, and each vehicle's flag,
// kept cell and facing; then, out on the world map, the vehicles' characters
// and the ride after the ride button.
struct AfterWarp {
  int aboard = -1, field = -1, ride = -1;
  int ship_flag = -1, ship_x = -1, ship_y = -1, ship_facing = -1;
  int air_flag = -1, air_x = -1, air_y = -1;
  int ship_chr_image = -1, ship_chr_x = -1, ship_chr_y = -1, air_chr_x = -1, air_chr_y = -1;
  int boarded = -1;
};

TEST(VehicleWarpPark, AFeatherWarpWhileAboardParksTheVehiclesByTheTown) {
  AfterWarp a;
  int step = 0, settle = 0, turns = 0;
  offscreen::FieldRun fr;
  offscreen::GameRun run;
  run.name = "vehicle_warp_park";
  run.lang = "en";
  run.max_frames = 5000;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    gameSystem& g = *gsys.game();
    const int field = gl.scr_hensu[hensu::kFieldMap];
    const int p = gl.fs().plyIdx;
    auto next = [&](int s) {
      step = s;
      fr.wait = 0;
      settle = 0;
    };
    switch (step) {
      case 0:  // the start town: a feather, Selim Island known, both vehicles given
        if (field != 2 || fr.wait < 40) return false;
        gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + kFeather)] = 1;
        g.core.sint_bit_set(gl, gl.scr_hensu, hensu::kVisitedBits, 3, kSelim, 1);
        gl.scr_flg[flg::kShipState] = 1;
        gl.scr_flg[flg::kAirshipState] = 1;
        offscreen::request_warp(gl, kWorld, 11, 14, 0);
        next(1);
        return false;
      case 1:  // on the world map: east to the quay's end, facing the ship
        if (field != kWorld || gl.fs().gchr_x[p] != 11 * 60) return fr.wait > 900;
        if (++settle < 40) return false;
        offscreen::press_next(gsys, "key down right");
        next(2);
        return false;
      case 2:
        if (gl.fs().gchr_x[p] != 13 * 60) return fr.wait > 600;
        offscreen::press_next(gsys, "key up right");
        next(3);
        return false;
      case 3:  // the ride button
        if (++settle == 10) offscreen::press_key(gsys);
        if (settle < 30) return false;
        a.aboard = gl.scr_flg[flg::kVehicle];
        if (a.aboard != 1) return true;
        offscreen::press_key(gsys, "menu");
        next(4);
        return false;
      case 4:  // the menu's grid: the Items icon
        if (fr.wait < 30) return false;
        offscreen::tap(gsys, fr.frame, 80, 163);
        next(5);
        return false;
      case 5:  // the feather's row
        if (fr.wait < 60) return false;
        offscreen::tap(gsys, fr.frame, 276, 250);
        next(6);
        return false;
      case 6:  // the town list, turned to Selim Island
        if (fr.wait < 20) return false;
        if ((gl.mnuFlg & mnuf::kTownList) == 0) return true;
        if (g.screens.item_warp.highlighted(gl) == kSelim) {
          offscreen::press_key(gsys, "a");
          next(7);
          return false;
        }
        if (++turns > 8) return true;
        offscreen::press_key(gsys, "down");
        fr.wait = 0;
        return false;
      case 7:  // "Warp"
        if (fr.wait < 15) return false;
        offscreen::press_key(gsys, "a");
        next(8);
        return false;
      case 8:  // Selim Island's landing
        if (field != kSelim) return fr.wait > 900;
        if (fr.wait < 60) return false;
        a.field = field;
        a.ride = gl.scr_flg[flg::kVehicle];
        a.ship_flag = gl.scr_flg[flg::kShipState];
        a.ship_x = gl.scr_hensu[hensu::kShipPos] / 60;
        a.ship_y = gl.scr_hensu[hensu::kShipPos + 1] / 60;
        a.ship_facing = gl.scr_flg[flg::kShipFacing];
        a.air_flag = gl.scr_flg[flg::kAirshipState];
        a.air_x = gl.scr_hensu[hensu::kAirshipPos] / 60;
        a.air_y = gl.scr_hensu[hensu::kAirshipPos + 1] / 60;
        // Out of the landing onto Selim Island's beach, facing the ship.
        offscreen::request_warp(gl, kWorld, a.ship_x + 1, a.ship_y, 2);
        next(9);
        return false;
      case 9:
        if (field != kWorld || gl.fs().gchr_x[p] != (a.ship_x + 1) * 60) return fr.wait > 900;
        if (++settle < 40) return false;
        a.ship_chr_image = g.field.gchr_chk_life(gl, 1) ? gl.fs().gchr_image_num[1] : -1;
        a.ship_chr_x = gl.fs().gchr_x[1] / 60;
        a.ship_chr_y = gl.fs().gchr_y[1] / 60;
        a.air_chr_x = gl.fs().gchr_x[2] / 60;
        a.air_chr_y = gl.fs().gchr_y[2] / 60;
        offscreen::press_key(gsys);
        next(10);
        return false;
      default:
        if (++settle < 30) return false;
        a.boarded = gl.scr_flg[flg::kVehicle];
        return true;
    }
  });
  offscreen::take(run);
  ASSERT_EQ(a.aboard, 1) << "boarded at the quay";
  ASSERT_EQ(a.field, kSelim) << "the feather's warp";
  EXPECT_EQ(a.ride, 0) << "on foot in the landing";
  const auto& ship = WorldTables::ship_jump_pos_tbl[kSelim];
  const auto& air = WorldTables::air_ship_jump_pos_tbl[kSelim];
  EXPECT_EQ(a.ship_flag, 1);
  EXPECT_EQ(a.ship_x, ship[0]);
  EXPECT_EQ(a.ship_y, ship[1]);
  EXPECT_EQ(a.ship_facing, 3);
  EXPECT_EQ(a.air_flag, 1) << "the airship, parked on Base Island, came too";
  EXPECT_EQ(a.air_x, air[0]);
  EXPECT_EQ(a.air_y, air[1]);
  EXPECT_EQ(a.ship_chr_image, 108) << "the ship waits on the world map";
  EXPECT_EQ(a.ship_chr_x, ship[0]);
  EXPECT_EQ(a.ship_chr_y, ship[1]);
  EXPECT_EQ(a.air_chr_x, air[0]);
  EXPECT_EQ(a.air_chr_y, air[1]);
  EXPECT_EQ(a.boarded, 1) << "boarded again from Selim Island's beach";
}

}  // namespace
