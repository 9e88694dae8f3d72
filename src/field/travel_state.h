#pragma once
// Shared game state of warps and encounters that no other group holds: the
// placement mark, the fall and zoom state a placement resets, and the
// notice choice of the encounter-off countdown. FieldChrLib inherits this
// group, so every field keeps its plain name.
#include <cstdint>

struct FieldTravelLib {
  int16_t now_chr_worp_flg = 0;  // 1 after a character was placed by a warp
  int32_t view_char = -1;        // the character the event camera follows, -1 none
  int32_t chr_eve_num = -1, chr_eve_num2 = -1;  // the fall event and the word after it
  int8_t encount_off_mode = 0;   // 0: the end of the encounter-off countdown names an item, else a skill
  int32_t emy_takara_num = 0, emy_iwa_num = 0;  // the placement values of the crates and rocks of an area
};
