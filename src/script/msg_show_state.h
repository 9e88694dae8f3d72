#pragma once
// Fields of the shared game state for the message games, the portraits'
// banner neighbours and the map-name banner. ScriptLib inherits this group,
// so each field keeps its plain name (gl.map_name_cnt).
#include <array>
#include <cstdint>

struct MsgShowLib {
  // ---- map-name banner
  int32_t map_name_cnt = 0;        // frame counter, counts down
  int32_t map_name_x = 0, map_name_y = 0;
  int32_t map_name_pos_x = 0;      // resting x
  int32_t map_disp_col = 0;        // text colour 0xRRGGBB
  int32_t map_disp_col_time = 0;   // colour step
  int32_t map_name_alpha = 0;      // opacity 0..100

  // ---- battle settings that a message game's parameter list carries
  int16_t scr_btl_field = -1;  // -1: the map chooses the battle field
  int16_t scr_btl_wait_idx = -1;
  // (the tactics lock, the last-battle mark and the queue lock are battle
  // fields: battle_state.h)
  int16_t btl_skl_use_select = -1;
  int32_t btl_chr_no_death = 0;
  int32_t btl_chr_one_death = 0;
  int32_t btl_end_chr = -1;
  int16_t btl_eve_target = -1;
  int32_t btl_menu_sel_chr = 0;
  int16_t bk_HenMsgGamNum = 0;     // kind remembered at the last battle start

  // ---- the script-pause shop
  int32_t scr_go_pause_mode = 0, scr_go_pause_kill = 0;

  // ---- state of screens not built yet that the message games prepare or
  // read (they move to their owners' groups when those land)
  int32_t selItm = 0, selBtl = 0;  // point-shop cursor state (selCurSubPos: menu_input_state.h)
  int32_t kakin_gatya_level = 0;
  int32_t gatya_event_flg = 0;   // the point shop was opened for an event lottery
  int32_t chg_key_flg = 0, chg_key_flgw = 0;
};
