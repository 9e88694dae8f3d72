// Scripted character moves: the move data read step by step while the
// field carries the steps out, route slots and the direction helper.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "script/script.h"
#include "script/script_state.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

constexpr int kAt = 100;

class ChrMoveTest : public ::testing::Test {
 protected:
  TestGame t{"ja"};
  void SetUp() override {
    t.start();
    t.g().tables.cel_move_cnt = 4;  // steps of 15 px
    gl().ss().scr_size = 0;
    gl().fs().plyIdx = 0;
    for (int c : {0, 1, 5}) {
      gl().fs().gchr_flg[c] = 1;
      gl().fs().gchr_x[c] = gl().fs().gchr_object_x[c] = 300;
      gl().fs().gchr_y[c] = gl().fs().gchr_object_y[c] = 240;
    }
  }
  GameLib& gl() { return t.gl(); }
  Script& s() { return t.g().script; }
  void put(const std::vector<int>& b) {
    for (size_t i = 0; i < b.size(); ++i) gl().ss().scr_data[kAt + i] = static_cast<int8_t>(b[i]);
  }
  // What the field does with a pending step: the moved character walks the
  // step's distance in its direction and arrives.
  void field_step() {
    if (gl().fs().chr_mov_flg != 1) return;
    const size_t n = static_cast<size_t>(gl().ss().chr_mov_num);
    const int d = gl().fs().chr_mov_dis;
    const int dx[] = {d, 0, -d, 0}, dy[] = {0, -d, 0, d};
    gl().fs().gchr_object_x[n] = static_cast<int16_t>(gl().fs().gchr_x[n] + dx[gl().fs().chr_mov_cod & 3]);
    gl().fs().gchr_object_y[n] = static_cast<int16_t>(gl().fs().gchr_y[n] + dy[gl().fs().chr_mov_cod & 3]);
    gl().fs().gchr_x[n] = gl().fs().gchr_object_x[n];
    gl().fs().gchr_y[n] = gl().fs().gchr_object_y[n];
    gl().fs().chr_mov_flg = 2;
  }
  // Frames until the move ends (at most `limit`).
  int run(int limit = 20) {
    for (int f = 1; f <= limit; ++f) {
      if (s().chr_mov_ctrl(gl(), kAt)) return f;
      field_step();
    }
    return -1;
  }
};

TEST_F(ChrMoveTest, PlayerWalksTwoCellsLeftThenTheMoveEnds) {
  put({0x02, 0x02, 0x80});
  EXPECT_FALSE(s().chr_mov_ctrl(gl(), kAt));
  EXPECT_EQ(gl().fs().chr_mov_spd, 15);
  EXPECT_EQ(gl().fs().chr_mov_dis, 60);
  EXPECT_NE(gl().fs().gchr_flg[0] & 0x40000, 0);
  field_step();
  EXPECT_EQ(run(), 2);
  EXPECT_EQ(gl().fs().gchr_x[0], 180);
  EXPECT_EQ(gl().fs().player_walk_end_flg, 7);
  EXPECT_EQ(gl().fs().gchr_flg[0] & 0x40000, 0);
  EXPECT_EQ(gl().fs().chr_mov_flg, 0);
}

TEST_F(ChrMoveTest, ContinuesWithAnotherCharacterAndWaitsForItsArrival) {
  put({0x81, 0x05, 0x82, 0x00, 0x80});
  EXPECT_FALSE(s().chr_mov_ctrl(gl(), kAt));
  EXPECT_EQ(gl().ss().chr_mov_num, 5);
  EXPECT_EQ(gl().fs().gchr_flg[0] & 0x40000, 0);
  EXPECT_EQ(gl().fs().gchr_flg[5], 1 | 0x40000 | 0x40 | 0x80);
  EXPECT_EQ(gl().ss().chr_mov_ply, 0);
  // The field has not carried the step out yet: the end waits.
  gl().fs().chr_mov_flg = 2;
  gl().fs().gchr_object_x[5] = 360;
  EXPECT_FALSE(s().chr_mov_ctrl(gl(), kAt));
  EXPECT_FALSE(s().chr_mov_ctrl(gl(), kAt));
  gl().fs().gchr_x[5] = 360;
  EXPECT_TRUE(s().chr_mov_ctrl(gl(), kAt));
  EXPECT_EQ(gl().fs().gchr_flg[5], 1);
  EXPECT_EQ(gl().fs().player_walk_end_flg, 0);
}

TEST_F(ChrMoveTest, MoveDataWithoutItsEndStopsAtTheNextLabel) {
  put({0x03, 0xFF, 0xFC, 0x01, 0x03});
  EXPECT_EQ(run(), 2);
  EXPECT_EQ(gl().fs().gchr_y[0], 300);
  // A character that does not exist is skipped.
  put({0x81, 0xC8, 0x00, 0x80});
  EXPECT_EQ(run(), 2);
  EXPECT_EQ(gl().fs().gchr_x[0], 360);
}

TEST_F(ChrMoveTest, OffScreenWalkRunsToThePlaceBeyondTheView) {
  gl().fs().scr_x = 120;
  gl().fs().scr_y = 0;
  put({0x00, 0x84, 0x80});
  EXPECT_EQ(run(), 3);
  // 960 px wide view from x 120: the player walks on to x 1080.
  EXPECT_EQ(gl().fs().gchr_x[0], 1080);
  EXPECT_EQ(gl().fs().chr_mov_spd, 30);
  EXPECT_EQ(gl().scr_flg[13], 1);
  EXPECT_EQ(gl().fs().view_object_x, 120);
}

TEST_F(ChrMoveTest, DirectionFromOnePointToAnother) {
  struct Case {
    int sx, sy, dx, dy, muki;
  };
  for (const auto& c : {Case{0, 0, 60, 60, 0}, Case{0, 0, 59, 60, 3}, Case{10, 10, 5, 10, 2}, Case{0, 60, 10, 0, 1},
                        Case{60, 0, 0, 60, 2}})
    EXPECT_EQ(Field::move_muki_get(gl(), c.sx, c.sy, c.dx, c.dy), c.muki) << c.sx << c.sy << c.dx << c.dy;
}

TEST_F(ChrMoveTest, RouteSlotsGoToExistingOrCameraCharactersOnce) {
  gl().fs().MoveChr.fill(-1);
  gl().fs().move_chr_cnt = 0;
  EXPECT_EQ(s().move_chr_make_idx_get(gl(), 201), 0);
  EXPECT_EQ(s().move_chr_make_idx_get(gl(), 5), 1);
  EXPECT_EQ(s().move_chr_make_idx_get(gl(), 5), -1);
  EXPECT_EQ(s().move_chr_make_idx_get(gl(), 7), -1);
  EXPECT_EQ(gl().fs().move_chr_cnt, 2);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(s().move_chr_make_idx_get(gl(), 210 + i), 2 + i);
  EXPECT_EQ(s().move_chr_make_idx_get(gl(), 1), -1);
}

}  // namespace
