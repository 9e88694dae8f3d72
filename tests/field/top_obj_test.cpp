// Top objects: where the pool is on, the spawn period, how a drifting
// object leaves, the storm overlay, the wind and a full pool.
#include <algorithm>

#include "field/field_state.h"
#include "overlay_fixture.h"
#include "script/script_state.h"

namespace {

class TopObjTest : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    gl().fs().eveChrCnt = 2;
    gl().fs().plyIdx = 0;
    gl().scr_flg[flg::kWorldRide + 1] = 0;
    gl().scr_flg[flg::kNoClouds] = 0;
    gl().ss().rireki_disp_flg = 0;
    gl().fs().scr_x = gl().fs().scr_y = 0;
    gl().fs().scr_stop_cnt = 0;  // the whole map is area 0
  }
  int used() {
    int n = 0;
    for (auto u : gl().fs().map_top_obj_use) n += u != -1;
    return n;
  }
};

TEST_F(TopObjTest, PoolIsOnByMapAndStopArea) {
  struct Case {
    int map, on;
  };
  // town and meadows have clouds in area 0, the cave none; the world map always
  for (const Case& c : {Case{2, 1}, Case{4, 1}, Case{5, 0}, Case{0, 1}}) {
    gl().scr_hensu[hensu::kFieldMap] = static_cast<int16_t>(c.map);
    f().map_top_obj_init(gl());
    EXPECT_EQ(gl().fs().map_top_obj_on, c.on) << c.map;
    EXPECT_EQ(gl().fs().map_top_obj_type, 0);
  }
  EXPECT_EQ(used(), 0);
}

TEST_F(TopObjTest, OneCloudEvery600StepsThatLeavesOnlyFarBelowTheView) {
  gl().scr_hensu[hensu::kFieldMap] = 2;
  f().map_top_obj_init(gl());
  for (int i = 0; i < 599; ++i) f().map_top_obj_draw(gl());
  EXPECT_EQ(used(), 0);
  f().map_top_obj_draw(gl());
  ASSERT_EQ(used(), 1);
  EXPECT_EQ(gl().fs().map_top_obj_use[0], 0);
  EXPECT_EQ(gl().fs().map_top_obj_spdx[0], -32767) << "half a pixel left per step";
  // The cloud drifts left past the view's side but stays until 1.5 screen
  // heights below the view's top (960 px at 640).
  gl().fs().map_top_obj_x[0] = -500 * TopObj::kFixed;
  gl().fs().map_top_obj_y[0] = 900 * TopObj::kFixed;
  gl().fs().map_top_obj_spdy[0] = 0;
  gl().fs().map_top_obj_make_time = 1;
  f().map_top_obj_draw(gl());
  EXPECT_EQ(used(), 1);
  gl().fs().map_top_obj_y[0] = 960 * TopObj::kFixed;
  f().map_top_obj_draw(gl());
  EXPECT_EQ(used(), 0);
}

TEST_F(TopObjTest, StormDarkensToHalfAndClearsOverTwentySteps) {
  gl().scr_hensu[hensu::kFieldMap] = 2;
  f().map_top_obj_init(gl());
  gl().fs().map_top_obj_type = 3;
  gl().fs().map_top_obj_mode = 1;
  gl().ss().scr_msg_wait = 0;
  std::vector<uint32_t> alpha;
  for (int i = 0; i < 40 && gl().fs().map_top_obj_mode != 0; ++i) {
    gl().fs().map_top_obj_make_time = 1;  // keep away from the spawn and clearing steps
    f().map_top_obj_draw(gl());
    if (gl().fs().map_top_obj_mode == 2) gl().fs().map_top_obj_mode = 3;  // the dark phase ends
    begin();
    f().map_top_obj_draw2(gl());
    const auto fl = fills();
    alpha.push_back(fl.empty() ? 0u : fl[0].rgba >> 24);
  }
  ASSERT_GE(alpha.size(), 20u);
  // darkening: 0, 25, 25, 51, 51, 76, 76, 102, 102, then dark at 127
  EXPECT_EQ(alpha[0], 0u);
  EXPECT_EQ(alpha[1], 25u);
  EXPECT_EQ(alpha[3], 51u);
  EXPECT_EQ(alpha[8], 102u);
  EXPECT_EQ(alpha[9], 127u);
  EXPECT_EQ(alpha[alpha.size() - 2], 25u) << "the last lightening step";
  EXPECT_EQ(*std::max_element(alpha.begin(), alpha.end()), 127u);
  EXPECT_EQ(alpha.back(), 0u);
}

TEST_F(TopObjTest, WindFollowsSidewaysWalkingAndAFullPoolRefuses) {
  struct Case {
    int map, ride, dir, wind;
  };
  for (const Case& c : {Case{2, 0, 2, 5}, Case{2, 0, 0, -5}, Case{2, 0, 1, 0}, Case{0, 0, 2, 4}, Case{0, 1, 0, -8}}) {
    gl().scr_hensu[hensu::kFieldMap] = static_cast<int16_t>(c.map);
    gl().scr_flg[flg::kVehicle] = static_cast<int8_t>(c.ride);
    f().map_top_obj_wind_set(gl(), c.dir);
    EXPECT_EQ(gl().fs().map_top_obj_wind, c.wind) << c.map << " " << c.dir;
  }
  gl().fs().map_top_obj_use.fill(0);
  EXPECT_EQ(f().map_top_obj_make(gl(), 0, 0, 0, 457, 0, 0), -1);
  gl().fs().map_top_obj_use[7] = -1;
  EXPECT_EQ(f().map_top_obj_make(gl(), 0, 0, 0, 457, 0, 0), 7);
}

}  // namespace
