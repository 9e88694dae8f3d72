#pragma once
// Shared game state of the map data: the size of the loaded map, its stop
// areas and warps, the tileset's attribute run ends and the answers of the
// last cell query. The grids themselves (map_data, map_data_put,
// map_ex_data, map_ex_data_hit, map_ex2_data, map_emy_data, map_dat_height,
// scr_stop, map_worp) and atrWlk, atrWlkCnt, chgWlk sit in FieldMapLib,
// which inherits this group, so every field keeps its plain name.
#include <cstdint>

struct FieldMapDataLib {
  // ---- the loaded map
  int16_t map_size_x = 0, map_size_y = 0;  // cells, 1..256 once a base layer was read
  int8_t scr_stop_cnt = 0;                 // stop areas in scr_stop (0..50)
  int8_t map_stop_no = 0;                  // the place whose stop areas were read
  int32_t scr_stop_idx = -1;               // the current stop area, -1 right after a load
  int8_t map_worp_cnt = 0;                 // warps in map_worp (0..102)
  int8_t map_worp_make_flg = 0;            // set once the warp records became warp objects

  // ---- the loaded tileset
  int32_t chgWlkCnt = 0;       // tiles the attribute file covers
  int32_t atrWlkStiStart = 0;  // first code of the stairs kind (23)
  int32_t atrCnt_hedge_hit = 0, atrCnt_L_hit = 0, atrCnt_blk_hit = 0;
  int32_t map_haba = 17;  // tiles per sheet row

  // ---- answers of the last cell query
  int32_t map_hit_base = 0;  // base-layer code of the cell read last
  int32_t map_hit_umi = 0;   // 1 when that cell is sea

  // ---- probes
  int16_t hitX = 0, hitY = 0;  // pixel origin of the cell the last one-cell step reached
  int16_t chr_eve_pos_x = 0, chr_eve_pos_y = 0;

  // ---- the map loader
  int32_t OldmapNum = 0;             // the map number (place + 4 x map) loaded last
  int8_t map_scroll_hosei_flg = 0;   // the first scroll after a load snaps
  int32_t scr_btl_field = -1;        // battle field of the next battle, -1 by the map

  // ---- held here until the view and character state arrives (moved there then)
  int32_t scr_min_x = 0, scr_min_y = 0, scr_max_x = 0, scr_max_y = 0;
  int32_t scr_loop_flg = 0;
  int32_t mini_map_put_size_x = 0, mini_map_put_size_y = 0;
  int32_t null_parts_map_num = 0;
  int32_t ply_sub_num = 0, ply_act_num = -1, ply_hit_mst = 0, squ_hit_cnt = 0, ply_ent_flg = 0, kotei_flo_cnt = 0;

  // ---- field image sheets
  int8_t gatya_img_load_flg = 0;  // the lottery sheet was loaded when the images were freed
};
