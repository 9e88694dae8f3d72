// The world map on the real renderer (offscreen, Mesa's software
// renderer), in Japanese and in English: a new game whose party is carried
// onto the world map with the ship and the airship parked, as the story
// leaves them; it walks up to a vehicle and boards it with the decide key
// (the ride button). Aboard the ship at Base Island's quay the party is drawn as
// the ship on the open sea (kept as world_ship_LANG.png); aboard the
// airship it rises over Base Island's meadow with its shadow below (kept as
// world_airship_LANG.png); left on Elna Island's meadow far south, it rises
// there over the southern sea, with Elna Island's cape and Milo Island in
// view (kept as world_south_LANG.png).
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "tables/world_tables.h"

namespace {

constexpr int kWorld = WorldTables::kWorldField;

struct RideShot {
  offscreen::Shot shot;
  int ride = -1, cx = -1, cy = -1;
  int sx = 0, sy = 0;  // the party's cell on the screen
};

// From cell (fx, fy) the party walks `dir` to cell (cx, cy), where it
// faces the vehicle, and the decide key boards it.
// With (ax, ay) the airship waits parked on that cell instead of where the
// story leaves it; with `bird` the great bird waits on the world map too
// (at its list's cell beside Peto Island's path, as the rancher leaves it).
RideShot board(const std::string& name, const std::string& lang, int fx, int fy, const std::string& dir, int cx,
               int cy, int ax = -1, int ay = -1, bool bird = false) {
  RideShot r;
  offscreen::FieldRun fr;
  int step = 0, settle = 0;
  offscreen::GameRun run;
  run.name = name;
  run.lang = lang;
  run.max_frames = 1500;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    switch (step) {
      case 0:
        if (fr.wait < 20) return false;
        gl.scr_flg[flg::kShipState] = 1;
        gl.scr_flg[flg::kAirshipState] = 1;
        if (bird) gl.scr_flg[flg::kVehicle3State] = 1;
        if (ax >= 0) {
          gl.scr_hensu[hensu::kAirshipPos] = static_cast<int16_t>(ax * 60);
          gl.scr_hensu[hensu::kAirshipPos + 1] = static_cast<int16_t>(ay * 60);
        }
        offscreen::request_warp(gl, kWorld, fx, fy, 3);
        step = 1;
        return false;
      case 1:
        if (gl.scr_hensu[hensu::kFieldMap] != kWorld || gl.fs().gchr_x[0] != fx * 60 || gl.fs().gchr_y[0] != fy * 60)
          return fr.wait > 900;
        if (++settle < 40) return false;  // the wipe opens and the view settles
        offscreen::press_next(gsys, "key down " + dir);
        step = 2;
        return false;
      case 2:
        if (gl.fs().gchr_x[0] != cx * 60 || gl.fs().gchr_y[0] != cy * 60) return fr.wait > 1200;
        offscreen::press_next(gsys, "key up " + dir);
        step = 3;
        settle = 0;
        return false;
      case 3:
        if (++settle < 10) return false;
        offscreen::press_key(gsys);
        step = 4;
        settle = 0;
        return false;
      default:
        if (++settle < 30) {
          if (settle == 29) offscreen::draw_this_frame(gsys);
          return false;
        }
        r.ride = gl.scr_flg[flg::kVehicle];
        r.cx = gl.fs().gchr_x[0] / 60;
        r.cy = gl.fs().gchr_y[0] / 60;
        r.sx = gl.fs().gchr_x[0] - gl.fs().scr_x - gsys.game()->core.screen_ofx;
        r.sy = gl.fs().gchr_y[0] - gl.fs().scr_y - gsys.game()->core.screen_ofy;
        return true;
    }
  });
  r.shot = offscreen::take(run);
  return r;
}

void check_ship(const std::string& lang) {
  const RideShot r = board("world_ship_" + lang, lang, 11, 14, "right", 13, 14);
  ASSERT_TRUE(r.shot.img);
  ASSERT_EQ(r.ride, 1) << "aboard the ship";
  EXPECT_EQ(r.cx, 14);
  EXPECT_EQ(r.cy, 14);
  ASSERT_TRUE(r.shot.has(r.sx, r.sy) && r.shot.has(r.sx + 179, r.sy + 59)) << r.sx << "," << r.sy;
  // The wooden hull and the sail's red band stand out of the sea's blue:
  // pixels redder than blue on the party's cell, none on the open sea two
  // cells east.
  const auto warm = [&](int x0, int y0) {
    int n = 0;
    for (int y = y0; y < y0 + 60; ++y)
      for (int x = x0; x < x0 + 60; ++x) {
        const offscreen::Px p = r.shot.at(x, y);
        n += p.r > p.b + 30 ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(warm(r.sx, r.sy), 40);
  EXPECT_EQ(warm(r.sx + 120, r.sy), 0);
}

void check_airship(const std::string& lang) {
  const RideShot r = board("world_airship_" + lang, lang, 9, 12, "left", 6, 12);
  ASSERT_TRUE(r.shot.img);
  ASSERT_EQ(r.ride, 2) << "aboard the airship";
  EXPECT_EQ(r.cx, 5);
  EXPECT_EQ(r.cy, 12);
  ASSERT_TRUE(r.shot.has(r.sx, r.sy - 96) && r.shot.has(r.sx + 59, r.sy + 59)) << r.sx << "," << r.sy;
  // Its shadow darkens the meadow under it; the cell west of it keeps the
  // grass's light.
  EXPECT_LT(r.shot.darkest(r.sx + 15, r.sy + 30, r.sx + 45, r.sy + 55),
            r.shot.darkest(r.sx - 45, r.sy + 30, r.sx - 15, r.sy + 55));
}

void check_south(const std::string& lang) {
  const RideShot r = board("world_south_" + lang, lang, 52, 45, "left", 50, 45, 49, 45);
  ASSERT_TRUE(r.shot.img);
  ASSERT_EQ(r.ride, 2) << "aboard the airship";
  EXPECT_EQ(r.cx, 49);
  EXPECT_EQ(r.cy, 45);
  ASSERT_TRUE(r.shot.has(r.sx - 22, r.sy - 98) && r.shot.has(r.sx + 82, r.sy + 59)) << r.sx << "," << r.sy;
  // The balloon's red stands over the island, wider than the cell: red
  // pixels on both sides of the party's cell, up where the airship flies.
  const auto red = [&](int x0, int x1) {
    int n = 0;
    for (int y = r.sy - 96; y < r.sy - 60; ++y)
      for (int x = x0; x < x1; ++x) {
        const offscreen::Px p = r.shot.at(x, y);
        n += p.r > p.g + 60 && p.r > p.b + 60 ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(red(r.sx - 20, r.sx), 20) << "the balloon reaches past the cell's west edge";
  EXPECT_GT(red(r.sx + 60, r.sx + 80), 20) << "and past its east edge";
}

// Aboard the great bird beside Peto Island's path: the bird's white
// feathers on the party's cell (none on the shallows two cells east) and
// its rider, the hero, seated on it (kept as world_bird_LANG.png).
void check_bird(const std::string& lang) {
  const RideShot r = board("world_bird_" + lang, lang, 23, 33, "right", 24, 33, -1, -1, true);
  ASSERT_TRUE(r.shot.img);
  ASSERT_EQ(r.ride, 5) << "aboard the great bird";
  EXPECT_EQ(r.cx, 25);
  EXPECT_EQ(r.cy, 33);
  ASSERT_TRUE(r.shot.has(r.sx, r.sy - 40) && r.shot.has(r.sx + 179, r.sy + 59)) << r.sx << "," << r.sy;
  const auto white = [&](int x0, int y0) {
    int n = 0;
    for (int y = y0; y < y0 + 60; ++y)
      for (int x = x0; x < x0 + 60; ++x) {
        const offscreen::Px p = r.shot.at(x, y);
        n += p.r > 200 && p.g > 200 && p.b > 190 ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(white(r.sx, r.sy), 60);
  EXPECT_LT(white(r.sx + 120, r.sy), 10);
  EXPECT_GT(offscreen::skin_share(r.shot, r.sx, r.sy - 40, r.sx + 60, r.sy + 40), 0.0) << "the rider's face";
}

TEST(WorldMapScreenshotTest, ShipJapanese) { check_ship("ja"); }
TEST(WorldMapScreenshotTest, ShipEnglish) { check_ship("en"); }
TEST(WorldMapScreenshotTest, AirshipJapanese) { check_airship("ja"); }
TEST(WorldMapScreenshotTest, AirshipEnglish) { check_airship("en"); }
TEST(WorldMapScreenshotTest, SouthJapanese) { check_south("ja"); }
TEST(WorldMapScreenshotTest, SouthEnglish) { check_south("en"); }
TEST(WorldMapScreenshotTest, GreatBirdJapanese) { check_bird("ja"); }
TEST(WorldMapScreenshotTest, GreatBirdEnglish) { check_bird("en"); }

}  // namespace
