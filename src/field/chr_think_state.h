#pragma once
// Shared game state of the field characters' think step: per-frame work
// that the frame's reset clears. FieldChrLib inherits this group, so every
// field keeps its plain name.
#include <cstdint>

struct FieldThinkLib {
  int8_t spd_mul = 0;            // speed multiplier of this frame's steps, cleared every frame
  int16_t gchr_main_sub_flg = 0; // work of the party pair, cleared every frame
};
