#pragma once
// Shared game state of a character's step: the slide search's answer, the
// player's last accepted step, the projectile hit search, the scripted
// move's work and the airship's landing place. FieldChrLib inherits this
// group, so every field keeps its plain name.
#include <cstdint>

struct FieldStepLib {
  int16_t nuru_xw = -1, nuru_yw = -1;  // slide target, -1 until the slide search fills it
  int32_t nuru_vec = 0;                // slide direction
  int8_t move_add_muki = 0;            // direction of the last slide
  int32_t now_worp_hit = 0;            // 1 while the player stands on a warp that walking may not enter
  int8_t worpWalkOld = 0;
  int16_t ply_now_x = 0, ply_now_y = 0;  // the player's target of the last accepted step
  int32_t worp_on_flg = 0;               // a projectile searched for what it hit
  int16_t air_ship_obj_x = 0, air_ship_obj_y = 0;
};
