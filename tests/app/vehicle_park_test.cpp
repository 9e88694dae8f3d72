// The ship and the airship left on the real world map (field 33) wait
// where they were left at once: a new game is carried onto the world map
// with both parked, as the story leaves them, boards one with the ride
// button, sails or flies it, leaves it, and finds it standing on the cell
// it was left on, where the ride button boards it again, without the map
// being loaded again in between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "tables/world_tables.h"

namespace {

constexpr int kWorld = WorldTables::kWorldField;

// One step of a player's walk: hold a direction key until the party
// stands on cell (cx, cy), tap a direction key (a turn on the spot), press
// the ride button, or look at the field once it has settled.
struct Step {
  enum Kind { Hold, Tap, Ride, Look } kind;
  std::string dir;
  std::function<bool(int, int)> there;  // Hold: whether the party's cell is the one to stop on
  std::function<void(GSYS&, GameLib&)> look;
};
Step hold(const std::string& dir, std::function<bool(int, int)> there) { return {Step::Hold, dir, std::move(there), {}}; }
Step hold(const std::string& dir, int cx, int cy) {
  return hold(dir, [cx, cy](int x, int y) { return x == cx && y == cy; });
}
Step tap(const std::string& dir) { return {Step::Tap, dir, {}, {}}; }
Step ride() { return {Step::Ride, "", {}, {}}; }
Step look(std::function<void(GSYS&, GameLib&)> fn) { return {Step::Look, "", {}, std::move(fn)}; }

// Plays the steps from cell (fx, fy) of the world map, facing `muki`, with
// the ship and the airship parked. False when a step did not come about.
bool play(const std::string& name, int fx, int fy, int muki, const std::vector<Step>& steps) {
  offscreen::FieldRun fr;
  offscreen::GameRun run;
  run.name = name;
  run.lang = "en";
  run.max_frames = 3000;
  size_t at = 0;
  int stage = 0, settle = 0;
  bool done = false;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    if (stage == 0) {
      if (fr.wait < 20) return false;
      gl.scr_flg[flg::kShipState] = 1;
      gl.scr_flg[flg::kAirshipState] = 1;
      offscreen::request_warp(gl, kWorld, fx, fy, muki);
      stage = 1;
      return false;
    }
    if (stage == 1) {
      if (gl.scr_hensu[hensu::kFieldMap] != kWorld || gl.fs().gchr_x[0] != fx * 60 || gl.fs().gchr_y[0] != fy * 60)
        return fr.wait > 900;
      if (++settle < 40) return false;  // the wipe opens and the view settles
      stage = 2;
      settle = 0;
    }
    if (at == steps.size()) {
      done = true;
      return true;
    }
    const Step& s = steps[at];
    const int p = gl.fs().plyIdx;
    switch (s.kind) {
      case Step::Hold:
        if (settle == 0) offscreen::press_next(gsys, "key down " + s.dir);
        ++settle;
        if (gl.fs().gchr_x[p] % 60 != 0 || gl.fs().gchr_y[p] % 60 != 0 ||
            !s.there(gl.fs().gchr_x[p] / 60, gl.fs().gchr_y[p] / 60))
          return settle > 600;
        offscreen::press_next(gsys, "key up " + s.dir);
        break;
      case Step::Tap:
        if (settle == 0) offscreen::press_next(gsys, "key down " + s.dir);
        if (++settle < 3) return false;
        offscreen::press_next(gsys, "key up " + s.dir);
        break;
      case Step::Ride:
        if (settle == 0) offscreen::press_key(gsys);
        if (++settle < 20) return false;
        break;
      case Step::Look:
        if (++settle < 20) return false;
        s.look(gsys, gl);
        break;
    }
    ++at;
    settle = -10;  // a few frames between two steps
    return false;
  });
  offscreen::take(run);
  return done;
}

// What a vehicle's waiting character shows: its picture (-1 when it is not
// on the map) and its cell.
struct Waiting {
  int image = -2, cx = -1, cy = -1;
};

Waiting waiting(GSYS& gsys, GameLib& gl, int c) {
  Field& f = gsys.game()->field;
  const auto u = static_cast<size_t>(c);
  return {f.gchr_chk_life(gl, c) ? gl.fs().gchr_image_num[u] : -1, gl.fs().gchr_x[u] / 60, gl.fs().gchr_y[u] / 60};
}

TEST(VehiclePark, TheShipWaitsWhereItWasLeftAndIsBoardedAgain) {
  // The ship lies at the quay's end (14, 14); it sails twelve cells east and
  // six south to the shallows off Selim Island's west beach, and the party
  // steps off onto the sand ahead.
  Waiting left;
  int aboard = -1, ashore = -1, again = -1;
  const std::vector<Step> steps = {
      hold("right", 13, 14),
      ride(),
      look([&](GSYS&, GameLib& gl) { aboard = gl.scr_flg[flg::kVehicle]; }),
      hold("right", 26, 14),
      hold("down", 26, 20),
      tap("right"),
      ride(),
      look(
       [&](GSYS& gsys, GameLib& gl) {
         ashore = gl.scr_flg[flg::kVehicle];
         left = waiting(gsys, gl, 1);
       }),
      tap("left"),  // back towards the ship
      ride(),
      look([&](GSYS&, GameLib& gl) { again = gl.scr_flg[flg::kVehicle]; }),
  };
  ASSERT_TRUE(play("vehicle_park_ship", 11, 14, 0, steps));
  EXPECT_EQ(aboard, 1) << "aboard at the quay";
  EXPECT_EQ(ashore, 0) << "ashore on Selim Island's beach";
  EXPECT_EQ(left.image, 108) << "the ship waits on the map";
  EXPECT_EQ(left.cx, 26);
  EXPECT_EQ(left.cy, 20);
  EXPECT_EQ(again, 1) << "boarded again from the beach";
}

TEST(VehiclePark, TheAirshipWaitsWhereItLandedAndIsBoardedAgain) {
  // The airship waits on Base Island's meadow at (5, 12); it flies east
  // over the meadow and lands, the party walks a cell west off it and turns
  // back to it.
  Waiting landed;
  int flying = -1, down = -1, again = -1, cx = -1, cy = -1;
  const std::vector<Step> steps = {
      hold("left", 6, 12),
      ride(),
      look([&](GSYS&, GameLib& gl) { flying = gl.scr_flg[flg::kVehicle]; }),
      hold("right", [](int x, int) { return x >= 7; }),
      ride(),
      look([&](GSYS& gsys, GameLib& gl) {
        down = gl.scr_flg[flg::kVehicle];
        cx = gl.fs().gchr_x[0] / 60;
        cy = gl.fs().gchr_y[0] / 60;
        landed = waiting(gsys, gl, 2);
      }),
      hold("left", [&](int x, int) { return x == cx - 1; }),
      tap("right"),
      ride(),
      look([&](GSYS&, GameLib& gl) { again = gl.scr_flg[flg::kVehicle]; }),
  };
  ASSERT_TRUE(play("vehicle_park_airship", 9, 12, 2, steps));
  EXPECT_EQ(flying, 2) << "aboard on the meadow";
  EXPECT_EQ(down, 0) << "landed";
  EXPECT_GE(cx, 7);
  EXPECT_EQ(cy, 12);
  EXPECT_EQ(landed.image, 109) << "the airship waits on the map";
  EXPECT_EQ(landed.cx, cx) << "on the cell it landed on";
  EXPECT_EQ(landed.cy, cy);
  EXPECT_EQ(again, 2) << "boarded again beside it";
}

}  // namespace
