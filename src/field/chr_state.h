#pragma once
// Shared game state of the field views and the field characters: the
// current-view set and its follow state, the singletons of the character
// record, and the per-map values that the two character resets clear.
// FieldChrLib inherits this group, so every field keeps its plain name.
#include <array>
#include <cstdint>

struct FieldViewChrLib {
  // ---- the current-view set (the viewport being drawn or last made current)
  int32_t scr_x = 0, scr_y = 0;
  int32_t scr_min_x = 0, scr_min_y = 0, scr_max_x = 0, scr_max_y = 0;
  int32_t scr_put_size_x = 0, scr_put_size_y = 0;
  int32_t scr_put_dot_size_x = 0, scr_put_dot_size_y = 0;
  int32_t scr_ofs_x = 0, scr_ofs_y = 0;
  int32_t mini_scr_y = 0;  // mini_scr_x sits with the map fields
  int32_t mini_scr_put_size_x = 0, mini_scr_put_size_y = 0;
  int32_t mini_scr_put_dot_size_x = 0, mini_scr_put_dot_size_y = 0;

  int32_t mini_map_put_size_x = 0, mini_map_put_size_y = 0;

  // ---- the loaded map's size in cells (0 wide: no map), the tile sheets'
  // row length and the map whose filler and covering rows are drawn
  int16_t map_size_x = 0, map_size_y = 0;
  int32_t map_haba = 17;
  int32_t null_parts_map_num = 0;

  // ---- following and the event camera
  int32_t next_sroll_init = 0;
  int32_t scr_loop_flg = 0;
  int32_t view_x = 0, view_y = 0, view_object_x = 0, view_object_y = 0, view_spd = 0;
  int8_t map_stop_err_flg = 0;
  int16_t map_stop_err_sizex = 0;
  int16_t map_stop_err_ofx = 0;
  int16_t map_write_ofx = 0, map_write_ofy = 0;
  int32_t v2_scr_idx = 0;
  // Which mini-map position the current view asked for (-1 none), and the
  // copy the mini map reads while a viewport is drawn.
  int32_t mini_map_posi = -1, mini_map_posi_w = -1;

  // ---- singletons of the character record
  int32_t obj_chr_idx = 200, mst_chr_idx = 200;
  int32_t worp_chr_idx = -1;
  int32_t gchr_rinsetu_idx = -1;
  int32_t ply_sub_num = 0, ply_act_num = -1;
  int32_t con_mst_flg = 0;
  int32_t quick_save_flg = 0, quick_save_cansel = 0;
  int32_t map_continue_flg = 0;
  int16_t ply_old_x = 0, ply_old_y = 0;
  int32_t draw_chr_line = 0;
  int16_t top_draw_cnt = 0;

  // ---- field frame
  int32_t player_move_flg = 0;

  // ---- per-map values of the field controller, the actions and the
  // floors, cleared by the two character resets
  int32_t mag_atk_cnt = 0, movKey = 0, magTrg = 0, iniMesFlg = 0;  // (selItm: msg_show_state.h)
  int32_t mov_vec = 0, mov_joy_old = 0, kakoi_cnt = 0, ship_btn_ctrl_typ = 0;
  int32_t ply_next_move_not_cnt = 0, map_full_flg = 0, worp_snd_flg = 0;
  int32_t ply_atr_now_eve = -1, pshChr = -1, map_tbox_idx = -1;
  int8_t jidou_muki = -1;  // read as the unsigned byte 255 when no direction is remembered
  int32_t move_masu_flg = 0, chr_disp_off_x = 0, chr_disp_off_y = 0;
  int32_t ply_plt_cnt = 0, sikake_idx_max = 0, lif_idx_max = 0, play_lock_cnt = 0;
  int32_t mst_idx_sta = 0, brk_idx_sta = 0, flo_ply_sub_flg = 0;
  int32_t plyDth = 0, magSelFlg = 0, draw_fall_line = 0;
  int32_t add_scr_x = 0, add_scr_y = 0, ply_buf_chk = 0;
  int32_t ply_sub_jmp_flg_wait = 0, ply_sub_jmp_flg = 0, ply_sub_mov_flg = 0, ply_sub_jmp_vec = 0;
  int32_t ply_chg_flg = 0, ply_srp_flg = 0, ply_sub_srp_flg = 0, ply_efe_dis = 0;
  int32_t ply_jmp_cnt = 0, chr_eve_fal_siz = 0, ply_srp_cnt = 0, ply_sub_srp_cnt = 0, ply_wit_cnt = 0;
  int32_t not_mag_cnt = 0, bom_act_pha = 0, lif_thw_flg = 0;
  int32_t mst_eve_cnt = 0, mst_eve_suc = 0;
  int32_t worpPosAddX = 0, worpPosAddY = 0;
  int32_t ply_npc_num = 0, ply_npc_img = 0, ply_npc_muki = 3;
  int32_t top_chg_flg = 0, cntPlayMoveStop = 0;
  int32_t omori_wit = -1, omori_wit_old = -1, mst_idx_max = -1, brk_idx_max = -1, brkChrIdx = -1;
  int32_t pshCnt = -1, ply_act_flg = -1, old_ply_act_num = -1;
  int32_t ship_chr_idx = -1, ship_ori_idx = -1, bomb_chr_idx = -1;
  int32_t now_hit_worp_idx = -1, now_hit_chr_num = -1;
  int32_t worpMukiSub = -1, worpPosXSub = -1, worpPosYSub = -1;
  int32_t top_chg_x = -1, top_chg_y = -1;
  int32_t ply_efe_num = -1, ply_efe_cnt = -1, ply_efe_vec = 0, ply_efe_level = 0;
  int32_t eat_keep_max = 0;
  int32_t ply_hit_mst = 0, squ_hit_cnt = 0, ply_ent_flg = 0, kotei_flo_cnt = 0;
  int32_t move_lop_chr = -1;
  // Tap-to-move marker position (-1: none) and the overlay wind switch.
  int32_t ply_next_pos_disp_x = -1, ply_next_pos_disp_y = -1, ply_next_talk_id = 0;
  int32_t map_top_obj_wind_flg = 0;
};
