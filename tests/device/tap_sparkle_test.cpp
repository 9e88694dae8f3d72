// The touch sparkle: with tap effects on, a finger spawns the data set's
// sparkle at the touch point; with them off nothing is spawned.
#include <gtest/gtest.h>

#include "core/saved_index.h"
#include "device/device.h"
#include "render/asset_fixture.h"
#include "render/render.h"
#include "tools/effect_gen.h"

TEST(TapSparkle, AFingerSpawnsTheSparkleAtTheTouchPointOnlyWhenSwitchedOn) {
  AssetFolder assets;
  ASSERT_GT(mhtools::write_effects(assets.path()), 0);
  TestGame t("ja", 960, 640);
  t.platform.resources().set_root(assets.path());
  t.start();
  Render& r = t.g().render;
  Device& d = t.g().device;
  plat::InputState& in = t.platform.input();
  for (int on : {0, 1}) {
    SCOPED_TRACE(on);
    t.gl().sys_save[sys::kTapEffects] = static_cast<int8_t>(on);
    in.begin_frame();
    in.touch_down(0, 200.5f, 640.f - 120.5f);  // view position (200, 120)
    d.onTouchEvent();
    d.sys_touch_ctrl();
    const auto list = r.efe_obj_list();
    ASSERT_EQ(list.size(), on ? 1u : 0u);
    if (on) {
      EXPECT_FLOAT_EQ(list[0]->transform.position.x, 200.f);
      EXPECT_FLOAT_EQ(list[0]->transform.position.y, 120.f);
      EXPECT_FLOAT_EQ(list[0]->transform.position.z, 100.f);
    }
    in.begin_frame();
    in.touch_up(0, 200.5f, 640.f - 120.5f);
    d.onTouchEvent();
    d.sys_touch_ctrl();
  }
}
