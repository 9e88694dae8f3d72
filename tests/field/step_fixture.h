#pragma once
// A headless game with a small open map set up in memory: floor cells
// (code 1) inside a ring of walls (code 9), grid step 15 px, and the
// player (character 0) standing at cell (2, 2).
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "field/field.h"
#include "support/test_game.h"
#include "tables/tables.h"

class StepFixture : public ::testing::Test {
 protected:
  static constexpr int kFloor = 1, kWall = 9, kSize = 10;
  TestGame t{"ja"};
  void SetUp() override {
    t.start();
    t.g().tables.cel_move_cnt = 4;
    auto& m = gl();
    m.map_size_x = m.map_size_y = kSize;
    m.atrWlk.fill(0);
    m.atrWlk[1] = m.atrWlk[2] = kWall;
    m.atrWlk[22] = 100;
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) {
        const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
        m.map_data[x][y] = edge ? kWall : kFloor;
        m.map_data_put[x][y] = 30;
        m.map_ex_data[x][y] = -1;
      }
    m.plyIdx = 0;
    m.ply_next_pos_x = m.ply_next_pos_y = -1;  // no tap target, as after a map set-up
    place(0, 120, 120);
  }
  void place(int c, int x, int y) {
    auto& m = gl();
    m.gchr_flg[c] = 1;
    m.gchr_x[c] = m.gchr_object_x[c] = static_cast<int16_t>(x);
    m.gchr_y[c] = m.gchr_object_y[c] = static_cast<int16_t>(y);
    m.gchr_atr_size_x[c] = m.gchr_atr_size_y[c] = 60;
  }
  GameLib& gl() { return t.gl(); }
  Field& f() { return t.g().field; }
};
