// The enclosure test: which cells an enclosure character's area covers and
// which one is its own.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "support/test_game.h"

namespace {

TEST(EnclosureTest, AnEnclosureCoversItsAreaAndMarksItsOwnCell) {
  TestGame t;
  t.start();
  GameLib& gl = t.gl();
  Field& f = t.g().field;
  EXPECT_EQ(f.kakoi_wlk_chk(gl, 3, 3), -1) << "no enclosure on the map";
  // Character 5 spans cells 2..4 across and 1..4 down.
  gl.fs().gchr_x[5] = 120, gl.fs().gchr_y[5] = 60;
  gl.fs().gchr_atr_size_x[5] = 180, gl.fs().gchr_atr_size_y[5] = 240;
  gl.fs().kakoi_num[0] = 5;
  gl.fs().kakoi_cnt = 1;
  struct Case {
    int mx, my, want;
  };
  for (const Case c : {Case{1, 1, -1}, {2, 1, 0}, {3, 3, 1}, {4, 4, 0}, {5, 1, -1}, {2, 5, -1}, {2, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << c.mx << "," << c.my);
    EXPECT_EQ(f.kakoi_wlk_chk(gl, c.mx, c.my), c.want);
  }
  gl.fs().kakoi_cnt = 0;
  EXPECT_EQ(f.kakoi_wlk_chk(gl, 3, 3), -1) << "only the first kakoi_cnt entries count";
}

}  // namespace
