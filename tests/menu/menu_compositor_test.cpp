// The overlay compositor: which request bits a pass handles and which stay
// requested into the next frame, bits raised or declared handled during the
// pass, and the per-pass steps it owns (the script tint, the counters).
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "menu/menu.h"
#include "render/render.h"
#include "screens/screens.h"
#include "support/test_game.h"

namespace {

class MenuCompositorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    gl().gamPha = 13;
  }
  MenuFrame& mf() { return t.g().menu; }
  GameLib& gl() { return t.gl(); }
  // One overlay pass inside a 2D pass of the current layer.
  void pass() {
    auto& r = t.g().render;
    r.req_init();
    r.g2d_req_init(1.0f);
    t.g().flow.compositor.cock_disp(gl());
    r.req_flush(1);
  }
  TestGame t;
};

TEST_F(MenuCompositorTest, HandledBitsAreDroppedAndTheOthersStayRequested) {
  struct Case {
    const char* what;
    int phase;
    int requested;
    int left;  // the word after the pass
    int efe = 0, kakin = 0;
  };
  const Case cases[] = {
      {"the empty part", 13, 0x1, 0},
      {"battle panel outside battle: not drawn, still dropped", 13, 0x2, 0},
      {"battle panel in battle", 34, 0x2, 0},
      {"a menu screen over the panel drops the message window", 40, 0x2 | 0x10 | 0x8, 0},
      {"main menu alone", 13, 0x20, 0},
      {"main menu under a screen stays", 13, 0x20 | 0x10, 0x20},
      {"main menu hidden by the open point shop stays", 13, 0x20, 0x20, 0, 1},
      {"use windows: either bit handles both", 13, 0x80, 0},
      {"item and skill use", 13, 0x2080, 0},
      {"battle result, list and shop window", 34, 0x800 | 0x4 | 0x1000, 0},
      {"bust-ups are never reported", 13, 0x200 | 0x8, 0x200},
      {"screen bits of the menu state are not drawn", 13, 0x100000 | 0x400000, 0x100000 | 0x400000},
      {"point shop holds back the message, script message and main menu", 13, 0x4000000 | 0x8 | 0x20 | 0x400,
       0x8 | 0x20 | 0x400},
      {"name input holds back the message and script message", 13, 0x10000 | 0x8 | 0x400, 0x8 | 0x400},
      {"crafting holds back the message and script message", 13, 0x1000000 | 0x8 | 0x400, 0x8 | 0x400},
      {"message window and script message", 13, 0x8 | 0x400, 0},
      {"a closing screen effect holds back the message window", 13, 0x8 | 0x400, 0x8, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gl().gamPha = c.phase;
    gl().efe_draw_flg = c.efe;
    gl().kakin_shop_flg = c.kakin;
    gl().cptDrw = c.requested;
    pass();
    EXPECT_EQ(gl().cptDrw, c.left);
    // The owners renew their requests: what stays is kept frame after frame.
    gl().cptDrw |= c.requested;
    pass();
    EXPECT_EQ(gl().cptDrw, c.left) << "kept until drawn or withdrawn";
    gl().cptDrw = 0;
  }
}

TEST_F(MenuCompositorTest, TheTopScreenDrawsAndItsDrawHandlerCanRaiseOrClearBits) {
  int draws = 0;
  ASSERT_TRUE(mf().add_menu([](GameLib&) {},
                            [&](GameLib& gl) {
                              ++draws;
                              gl.clrDrw |= 0x20000000;  // the farm declares its bit handled
                              gl.cptDrw |= 0x40;        // a request for the next frame
                            },
                            [](GameLib&) {}));
  gl().mnuFlg = 0x20000010;
  gl().cptDrw = gl().mnuFlg;
  pass();
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(gl().cptDrw, 0x40) << "0x20000000 declared handled; 0x40 raised in the pass survives";
  EXPECT_EQ(gl().clrDrw, 0);

  // Declaring a bit handled outside the pass does nothing: the pass starts
  // by clearing the declaration.
  mf().kill_menu();
  gl().cptDrw = 0x20000000;
  gl().clrDrw = 0x20000000;
  pass();
  EXPECT_EQ(gl().cptDrw, 0x20000000);
  EXPECT_EQ(draws, 1);
}

TEST_F(MenuCompositorTest, HeldBackRequestsAreDrawnOnceTheirHolderIsGone) {
  gl().cptDrw = 0x4000000 | 0x8 | 0x400;
  pass();
  EXPECT_EQ(gl().cptDrw, 0x8 | 0x400) << "not drawn under the point shop, not lost";
  pass();
  EXPECT_EQ(gl().cptDrw, 0) << "drawn in the first frame without the point shop";
}

TEST_F(MenuCompositorTest, APartRequestedOnceIsDrawnInThatFrameOnly) {
  int draws = 0;
  ASSERT_TRUE(mf().add_menu([](GameLib&) {}, [&](GameLib&) { ++draws; }, [](GameLib&) {}));
  gl().cptDrw = 0x10;
  pass();
  pass();
  EXPECT_EQ(draws, 1);
  gl().cptDrw = 0x1 | 0x10;  // the bare request bit of the main menu
  pass();
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(gl().cptDrw, 0);
}

TEST_F(MenuCompositorTest, PassCountersAndTheMapRedrawRequest) {
  gl().map_rewrite_flg = 1;
  gl().fs().mini_map_wait = 2;
  gl().gamPha = 34;
  gl().bs().draw_stat_str_chg_tim = 3;
  gl().cptDrw = 0x2;
  pass();
  EXPECT_EQ(gl().map_rewrite_flg, 0);
  EXPECT_EQ(gl().fs().mini_map_wait, 1);
  EXPECT_EQ(gl().bs().draw_stat_str_chg_tim, 2) << "the battle panel counts it down when drawn";
  gl().bs().btl_result_flg = 1;
  gl().cptDrw = 0x2;
  pass();
  EXPECT_EQ(gl().fs().mini_map_wait, 0);
  EXPECT_EQ(gl().bs().draw_stat_str_chg_tim, 2) << "no panel during the result";
  pass();
  EXPECT_EQ(gl().fs().mini_map_wait, 0);
  gl().bs().btl_result_flg = 0;
  gl().gamPha = 13;
  gl().cptDrw = 0x2;
  pass();
  EXPECT_EQ(gl().bs().draw_stat_str_chg_tim, 2) << "no panel outside battle";
}

TEST_F(MenuCompositorTest, TheScriptTintFadesAndEnds) {
  auto& flg = gl().scr_flg;
  flg[56] = 1;
  flg[64] = 50;
  gl().data_FlgHalfDrawAlphaWork = 50 * 4096;
  gl().data_FlgHalfDrawAlphaAdd = -10 * 4096 - 1;
  gl().data_FlgHalfDrawAlphaWait = 2;
  gl().data_FlgHalfDrawAlphaObj = 0;
  pass();
  EXPECT_EQ(flg[64], 39) << "(50 * 4096 - 10 * 4096 - 1) / 4096, toward zero";
  EXPECT_EQ(flg[56], 1);
  pass();
  EXPECT_EQ(flg[64], 0) << "the last step lands on the target";
  EXPECT_EQ(flg[56], 0) << "a target of 0 ends the tint";
  EXPECT_EQ(gl().data_FlgHalfDrawAlphaWait, 0);
  EXPECT_EQ(t.g().shared_data.alpha_mode, 0);

  // Outside the field and the world map the tint waits.
  flg[56] = 1;
  gl().data_FlgHalfDrawAlphaWait = 1;
  gl().gamPha = 34;
  pass();
  EXPECT_EQ(gl().data_FlgHalfDrawAlphaWait, 1);
  EXPECT_EQ(flg[56], 1);
}

}  // namespace
