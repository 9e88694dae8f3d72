#pragma once
// Fields of the tap-to-move target (map pixels; -1 = none).
#include <cstdint>

struct FieldTapLib {
  int16_t ply_next_pos_old_x = -1, ply_next_pos_old_y = -1;      // player position at the last key computation
  int16_t ply_next_key_dir = -1;                                 // 1 vertical first, else horizontal first
  int16_t ply_next_key_dir_cnt = 0;                              // computations without progress
  int16_t ply_next_pos_start_x = -1, ply_next_pos_start_y = -1;  // target minus the snap point
  int16_t ply_next_hosei_x = -1, ply_next_hosei_y = -1;          // grid point nearest the player at the start
};
