// The third vehicle's landing rule on the real world map (field 33): every
// cell of its parking table is one it may land on, and the sea, the quay's
// road and the heights refuse it, with the map loaded as the game loads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/saved_index.h"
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
    EXPECT_EQ(parking[d].allowed, 1) << "destination " << d << " at " << parking[d].cx << "," << parking[d].cy;
  for (const Landing& c : refused) EXPECT_EQ(c.allowed, 0) << c.cx << "," << c.cy;
}

}  // namespace
