#pragma once
// Shared game state of the map data: the loaded map's stop
// areas and warps, the tileset's attribute run ends and the answers of the
// last cell query. The grids themselves (map_data, map_data_put,
// map_ex_data, map_ex_data_hit, map_ex2_data, map_emy_data, map_dat_height,
// scr_stop, map_worp) and atrWlk, atrWlkCnt, chgWlk sit in FieldMapLib,
// which inherits this group, so every field keeps its plain name; the map
// size and the sheet row length sit with the view state (chr_state.h).
#include <cstdint>

struct FieldMapDataLib {
  // ---- the loaded map
  int8_t scr_stop_cnt = 0;                 // stop areas in scr_stop (0..50)
  int8_t map_stop_no = 0;                  // the place whose stop areas were read
  int32_t scr_stop_idx = -1;               // the current stop area, -1 right after a load
  int8_t map_worp_cnt = 0;                 // warps in map_worp (0..102)
  int8_t map_worp_make_flg = 0;            // set once the warp records became warp objects

  // ---- the loaded tileset
  int32_t chgWlkCnt = 0;       // tiles the attribute file covers
  int32_t atrWlkStiStart = 0;  // first code of the stairs kind (23)
  int32_t atrCnt_hedge_hit = 0, atrCnt_L_hit = 0, atrCnt_blk_hit = 0;

  // ---- answers of the last cell query
  int32_t map_hit_base = 0;  // base-layer code of the cell read last
  int32_t map_hit_umi = 0;   // 1 when that cell is sea

  // ---- probes
  int16_t hitX = 0, hitY = 0;  // pixel origin of the cell the last one-cell step reached
  int16_t chr_eve_pos_x = 0, chr_eve_pos_y = 0;

  // ---- the map loader
  int32_t OldmapNum = 0;             // the map number (place + 4 x map) loaded last
  int8_t map_scroll_hosei_flg = 0;   // the first scroll after a load snaps
  // (scr_btl_field, the battle field of the next battle, is the message
  // games' field: msg_show_state.h)

  // ---- field image sheets
  int8_t gatya_img_load_flg = 0;  // the lottery sheet was loaded when the images were freed
};
