// The shops of Elna's town and of Base Island after a voyage, on the real
// renderer (offscreen) with the generated data set: a new game on the town,
// the warp parameters a ship's gangway leaves behind (its landing column),
// the hero put below the shopkeeper, the decide key through her talk and
// "Buy" at her question. The buying list holds the shop's goods, whatever
// the last warp's parameters were: the town's talk events name their shop.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "script/script_state.h"

namespace {

struct Counter {
  const char* name;
  int field, keeper;
};

struct Seen {
  offscreen::Shot shot;
  bool asked = false, listed = false;
  int rows = -1;
};

Seen buy_after_voyage(const Counter& c) {
  Seen out;
  offscreen::NewGame ng;
  ng.map = c.field;
  int stage = 0, wait = 0;
  offscreen::GameRun run;
  run.name = std::string("shop_after_voyage_") + c.name;
  run.lang = "en";
  run.max_frames = 4000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (stage == 0 && !ng.on_field(gl, c.field)) return false;
    ++wait;
    switch (stage) {
      case 0:
        if (wait < 10) return false;
        // What the gangway's warp leaves: its landing column and row, facing.
        gl.fs().makParCnt = 3;
        gl.fs().makParDat[0] = 20, gl.fs().makParDat[1] = 88, gl.fs().makParDat[2] = 3;
        offscreen::stand_below(gl, c.keeper);
        stage = 1, wait = 0;
        return false;
      case 1:  // talk up to her question, then "Buy" (the first answer)
        if (gl.ss().scr_msg_wait == 2 && wait > 30) {
          out.asked = true;
          offscreen::press_key(gsys);
          stage = 2, wait = 0;
          return false;
        }
        if (wait % 40 == 20) offscreen::press_key(gsys);
        return wait > 1200;
      default:  // the buying list
        if (gl.scr_hensu[hensu::kShopRequest] == 1) {
          out.listed = true;
          out.rows = gl.mnuMax;
          return true;
        }
        if (gl.ss().scr_msg_wait != 0 && wait % 40 == 20) offscreen::press_key(gsys);  // the talk still waits
        return wait > 600;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

TEST(ShopAfterVoyage, TheBuyingListHoldsTheTownsGoods) {
  for (const Counter c : {Counter{"elna", 2, 15}, Counter{"base", 1, 5}}) {
    SCOPED_TRACE(c.name);
    const Seen s = buy_after_voyage(c);
    if (!s.shot.img) GTEST_SKIP() << "no offscreen window here";
    ASSERT_TRUE(s.asked) << "the shopkeeper asks what the hero wants";
    ASSERT_TRUE(s.listed) << "Buy opens the buying list";
    EXPECT_GT(s.rows, 0) << "with the shop's goods on it";
  }
}

}  // namespace
