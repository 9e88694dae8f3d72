#pragma once
// A headless game with a small open map set up in memory: floor cells
// (code 1) inside a ring of walls (code 9), grid step 15 px, and the
// player (character 0) standing at cell (2, 2).
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "script/script_state.h"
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
    m.fs().map_size_x = m.fs().map_size_y = kSize;
    m.fs().atrWlk.fill(0);
    m.fs().atrWlk[1] = m.fs().atrWlk[2] = kWall;
    m.fs().atrWlk[22] = 100;
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) {
        const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
        m.fs().map_data[x][y] = edge ? kWall : kFloor;
        m.fs().map_data_put[x][y] = 30;
        m.fs().map_ex_data[x][y] = -1;
      }
    m.fs().plyIdx = 0;
    m.fs().ply_next_pos_x = m.fs().ply_next_pos_y = -1;  // no tap target, as after a map set-up
    place(0, 120, 120);
  }
  void place(int c, int x, int y) {
    auto& m = gl();
    m.fs().gchr_flg[c] = 1;
    m.fs().gchr_x[c] = m.fs().gchr_object_x[c] = static_cast<int16_t>(x);
    m.fs().gchr_y[c] = m.fs().gchr_object_y[c] = static_cast<int16_t>(y);
    m.fs().gchr_atr_size_x[c] = m.fs().gchr_atr_size_y[c] = 60;
  }
  // The scene of the action tests: one view over the whole map, a party of
  // two with the partner (character 1) standing away at (420, 420), and a
  // pot of weight 1 (thrown four cells) as character 2 right of the player.
  void set_up_pot_scene() {
    auto& m = gl();
    m.fs().eveChrCnt = 3;
    m.fs().v2_scr_put_dot_size_x[0] = m.fs().v2_scr_put_dot_size_y[0] = 600;
    m.fs().v2_scr_max_x[0] = m.fs().v2_scr_max_y[0] = 600;
    m.fs().gchr_hp[0] = 10;
    m.fs().ply_sub_num = 1;
    m.scr_hensu[hensu::kPartyOrder] = 0;
    m.scr_hensu[hensu::kPartyOrder + 1] = 1;
    m.fs().ply_fmov_x[0] = m.fs().gchr_x[0] * 65536;
    m.fs().ply_fmov_y[0] = m.fs().gchr_y[0] * 65536;
    m.fs().bomb_chr_idx = m.fs().worp_chr_idx = -1;
    m.fs().ply_act_flg = m.fs().ply_act_num = -1;
    m.fs().atrWlk[20] = 50;  // codes 9..50 are raised ground, above 50 impassable
    place(1, 420, 420);
    m.fs().gchr_char_type[1] = 0;
    place(2, 180, 120);
    m.fs().gchr_char_type[2] = 3;
    m.fs().gchr_image_num[2] = 5;
    m.fs().gchr_weight[2] = 1;
  }
  // The player as the walking tests have him: the one field character,
  // alive and controlled, with his fixed-point position, no tap target and
  // no event or message waiting.
  void set_up_walker() {
    auto& m = gl();
    m.fs().eveChrCnt = 1;
    m.fs().gchr_flg[0] = 1 | 0x2000;
    m.fs().gchr_hp[0] = 10;
    m.scr_hensu[hensu::kControlledMember] = 0;
    m.fs().ply_sub_num = 1;
    m.fs().ply_fmov_x[0] = m.fs().gchr_x[0] * 65536;
    m.fs().ply_fmov_y[0] = m.fs().gchr_y[0] * 65536;
    m.fs().ply_next_pos_x = m.fs().ply_next_pos_y = -1;
    m.fs().npc_eve_req = -1;
    m.ss().scr_msg_idx = -1;
  }
  // One frame of the player controller with the keys `held` (and `trg`
  // triggered on release).
  void frame(int64_t held, int64_t trg = 0) {
    gl().joy = held;
    gl().joyTrg = trg;
    gl().joyNowTrg = 0;
    f().gctrl_player_main(gl());
  }
  GameLib& gl() { return t.gl(); }
  Field& f() { return t.g().field; }
};
