#pragma once
// Shared game state of the player's actions (lift, carry, throw, jump, the
// pull into a point), the slippery and moving floors, the timed abilities
// and the forced-key queue. FieldChrLib inherits this group, so every field
// keeps its plain name.
#include <cstdint>

struct FieldActionLib {
  // ---- the running action
  int32_t ply_act_time_out = 0;  // calls since the current phase began
  int8_t ply_act_ach_cnt = 0;    // step of the jump arc
  int32_t ply_act_ach_max = 0;   // steps of the jump arc
  int32_t inhala_dis = 100;      // half of the last distance to the pull point
  int32_t throw_ofs = 0;         // height offset of a horizontal throw
  int32_t separate_flg = 0;      // the party came apart by a fall
  int32_t mapEV_clr_cansel = 0;  // 2: the map events are not cleared by the fall's warp
  int32_t draw_chr_zoom = 100;   // zoom of the falling character
  int32_t ply_fal_flg = 0;       // fall state of the player (2: falling)

  // ---- ice, spikes and boots
  int32_t spike_time = 0, boots_time = 0;
  int64_t joySripKey = 0;  // direction keys latched for the next ice slide
  int64_t joy_memo = 0;    // direction keys remembered at the step start (-1 none)
  int64_t joy_chk = 0;     // direction keys held this frame
};
