#pragma once
// Shared game state of the player's walking, keys and step events: the
// party's step hand-over, the party-switch request, the talk key's long
// press, the pushing counters and the step-event bookkeeping.
// FieldChrLib inherits this group, so every field keeps its plain name.
#include <array>
#include <cstdint>

#include "core/shared_types.h"

struct FieldPlayerLib {
  int32_t old_speed = -1;               // the controlled character's speed this frame, -1 none
  int32_t chr_ind_spd = 0;              // a step for the partner to repeat
  int8_t chr_ind_muki = 0;
  int16_t last_sepa_cnt = 0;            // cool-down of the party keys
  int8_t dmg_yuka_chk = 0;              // a damage-floor check is due
  int32_t player_old_mov = 0;           // 0 until the controlled character first moves, then 2
  int32_t ply_up_cnt = 0;               // frames the talk key has been held (0..20)
  int32_t chg_not_cnt = 0;              // frames the party keys stay masked
  int32_t ply_hit_mv_cnt = 0;           // frames pushing towards a step without floor
  int32_t ply_nor_skill = 0, ply_nor_skill_button = 0;
  int16_t scr_move_flg = 0;             // 4 when a step ran into a character
  int32_t ms_lock_cnt = 0;              // while positive, steps run into no character
  int16_t msg_next_lock = 0;
  int32_t not_srip_cnt = 0;             // step ends since the forced keys were emptied
  int32_t worp_hit_idx = -1;
  int32_t worp_ret = -1;                // 1 when the last character search met a warp            // the warp point the collision code found last
  int16_t scr_eve_move_suikomi_eve = -1, scr_eve_move_suikomi_chr = -1;
  int32_t ply_next_pos_key = 0;         // the tap-to-move direction keys
  int8_t q_save_flg = 0;                // a quick snapshot is due at the next free walk
  uint32_t game_think_cnt = 0;          // frames the field has thought
  int16_t ply_next_pos_set_wait = 0;
  int32_t now_mov_flg = 0;
  int8_t first_suberi_flg = 0;
  // The cobweb areas of the map (cobweb.cpp): the first cobweb_ctrl_cnt
  // of the work records, and the web cell that held the player last.
  int8_t cobweb_ctrl_cnt = 0;
  std::array<COBWEB_CTRL, 10> cobweb_ctrl_work{};
  COBWEB_TCB cobweb_mag_lock{};
  int8_t move_add_lock = 0;             // while set, member 1's talk key is not marked
  // Set in each free frame of member 0 in which the HUD's action button is
  // to show (something to lift, raise or throw, or something carried).
  bool act_btn_shown = false;
  // Points of ply_pos_buf the partner's trail holds; 0 restarts it, -1
  // restarts it after a new map or a warp (a partner far off joins).
  int8_t ply_pos_buf_cnt = -1;
};
