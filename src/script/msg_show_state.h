#pragma once
// Fields of the shared game state for the message games and their battle
// settings. ScriptLib inherits this group, so each field keeps its plain
// name (gl.scr_btl_wait). The map-name banner is the field's (field_state.h).
#include <array>
#include <cstdint>

struct MsgShowLib {
  // ---- battle settings that a message game's parameter list carries
  // The message games write them and the battle reads them.
  int16_t scr_btl_wait_idx = -1;
  std::array<int16_t, 4> scr_btl_wait{};
  std::array<int16_t, 4> scr_btl_wait_chr{};
  std::array<int32_t, 4> scr_btl_wait_dat{};
  std::array<int32_t, 4> scr_btl_wait_label{};
  std::array<int16_t, 12> toki_btl_skl_use_select{};
  // (the scripted battle's locks and queue places are the field's, which a
  // map load clears: field_state.h)
  int16_t btl_skl_use_select = -1;
  int32_t btl_chr_no_death = 0;
  int32_t btl_chr_one_death = 0;
  int32_t btl_end_chr = -1;
  int16_t btl_eve_target = -1;
  int32_t btl_menu_sel_chr = 0;
  int16_t bk_HenMsgGamNum = 0;     // kind remembered at the last battle start

  // ---- the script-pause shop
  int32_t scr_go_pause_mode = 0, scr_go_pause_kill = 0;

  // ---- the point shop's lottery state that the message games prepare for
  // the shop
  int32_t selBtl = 0;  // point-shop cursor state (selCurSubPos: menu_input_state.h)
  int32_t kakin_gatya_level = 0;
  int32_t gatya_event_flg = 0;   // the point shop was opened for an event lottery
};
