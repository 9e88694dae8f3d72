#pragma once
// The scripts' state: ScriptState, an object of its own that GameLib holds
// and hands out as gl.ss(); its groups keep the fields' plain names.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_types.h"
#include "core/zero_fill.h"
#include "platform/scene.h"
#include "script/event_state.h"
#include "script/msg_show_state.h"

// Event script, messages, portraits and message history.
struct ScriptLib : MsgShowLib, EventCondLib {
  std::string keep_scr_name{};
  int16_t scr_keep_msg_idx = 0;
  uint8_t rireki_disp_flg = 0;
  int32_t cur_col = 0;
  int32_t scr_msg_idx = 0;
  int32_t scr_msg_wait = 0;
  int16_t uin_cnt = 0;
  int16_t uin_cnt_copy = 0;
  std::array<std::string, 4> now_scr_msg{};
  std::array<std::string, 4> save_now_scr_msg{};
  std::array<int32_t, 4> scr_keep_msg_line{};
  std::array<int32_t, 4> scr_msg_draw_flg{};
  std::array<std::string, 4> rnd_msg_tmp{};
  std::array<std::string, 50> scr_keep_msg{};
  std::array<int16_t, 50> scr_keep_name_idx{};
  std::array<int16_t, 3> bupNum{};
  std::array<int16_t, 3> bupPosX{};
  std::array<int16_t, 3> bupPosY{};
  std::array<int8_t, 3> bupOldNum{};
  std::array<int8_t, 3> bupImg{};
  std::array<int16_t, 3> bupCnt{};
  std::array<int16_t, 3> bupChr{};
  std::array<int8_t, 3> face_type{};
  std::array<int8_t, 3> mouth_type{};
  std::array<int8_t, 3> face_sub_type{};
  std::array<int8_t, 3> mouth_sub_type{};
  std::array<int8_t, 3> tere_type{};
  std::array<std::string, 3> scr_msg{};
  std::array<std::string, 3> bk_scr_msg{};
  std::array<std::string, 3> bk_a_msg{};
  std::array<int32_t, 3> scr_msg_cnt{};
  std::array<std::string, 3> a_msg{};
  std::array<int16_t, 3> keep_msg_game{};
  std::array<int8_t, 210240> scr_data{};
  std::array<int32_t, 200> scr_label{};
  std::array<int16_t, 200> tefe_lock_tbl{};
  std::array<int32_t, 8> ret_idx{};
  std::array<std::string, 30> top_msg{};
  std::array<int32_t, 20> msg_num{};
  std::array<int32_t, 2> msg_if_jmp_map{};
  std::array<int32_t, 2> msg_if_jmp_lavel{};
  std::array<int32_t, 2> msg_if_jmp_x{};
  std::array<int32_t, 2> msg_if_jmp_y{};
  std::array<int32_t, 2> msg_if_jmp_muki{};
  std::array<int16_t, 2> msg_if_jmp_lavel_adr{};
  std::array<int32_t, 10> code_put_work{};
  std::array<std::array<int16_t, 4>, 4> uin_posi{};
  std::array<std::array<int16_t, 9>, 30> top_msg_tbl{};
  std::vector<std::string> memo_dialog_str{};

  // ---- message pages, flow and window (msg_page.cpp, msg_flow.cpp, msg_window.cpp)
  int32_t scr_msg_idx_mem = 0;
  int32_t scr_msg_line = 0;
  int32_t scr_msg_cnt_max = 0;
  int32_t scr_msg_put_cnt = 0;
  int32_t scr_msg_cnt_add = 5;
  int32_t msg_null_flg = 1;
  int32_t old_scr_msg_wait = 0;
  int32_t can_idx = -1;
  int32_t sel_cnt = 0;
  int32_t rnd_line_sta = 10, rnd_line_end = 0;
  int32_t rnd_idx = -1;
  int16_t sel_idx = 0;
  int16_t uin_sindo = 0;
  int16_t uin_cnt_max = 0;
  int8_t kaiwa_sel_flg = 0;
  int32_t kaiwa_time = 0;
  int16_t kaiwa_time_add = 0;
  int8_t top_msg_flg = 0;
  int32_t scr_now_chk_msg = -1;
  bool bup_not_clr = false;
  int32_t scr_msg_draw_cnt = 0, scr_msg_draw_cnt_old = 0;
  int32_t scr_msg_draw_chk = 0;
  int32_t scr_msg_record = 0;
  int32_t scr_msg_draw_flg_cnt = 0, scr_msg_draw_flg_cnt_max = 0;
  int32_t scr_keep_msg_idx2 = 9999;
  int32_t bk_scr_msg_up_flg = 0, bk_scr_msg_user_x = -1, bk_scr_msg_user_y = -1;
  int32_t scr_msg_up_flg = 0, scr_msg_user_x = -1, scr_msg_user_y = -1;
  int32_t scr_msg_wait_cnt = 0;
  int16_t cur_center_flg = 0, cur_msg_len = 0;
  int32_t scr_msg_x = 64, scr_msg_y = 186;
  int32_t scr_yad_flg = 0, scr_tp_add_flg = 0;
  int32_t scr_font_size = -1;
  int16_t scr_msg_sel_wait = 0;
  int8_t bup_all_clr_flg = 0;
  int32_t name_win_cod = 999, name_win_idx = 0;
  int32_t yad_plate_flg = 0;
  int32_t scr_msg_shop_msg_flg = 0;
  int32_t scr_msg_disp_up_flg = 0;
  int32_t scr_msg_fuki_cancel_flg = 0, scr_msg_fuki_pos_x = 0;
  int16_t scr_voice_req_flg = 0, scr_voice_req_flg_bk = 0, scr_snd_req_flg = 0, scr_bgm_req_flg = 0;
  int8_t mes_vib_flg = 0, mes_gold_flg = 0, mes_medal_flg = 0, mes_clear_save_flg = 0;
  int8_t mes_equ_set_flg = 0;  // EQU_SET acted on this page
  // Once-per-page masks of the text codes (counter, bit mask) by kind.
  int32_t mes_flg_cnt = 0, mes_flg_bit = 0, mes_hen_cnt = 0, mes_hen_bit = 0;
  int32_t item_set_cnt = 0, item_set_flg = 0, item_clr_cnt = 0, item_clr_flg = 0;
  int32_t top_msg_set_cnt = 0, top_msg_set_flg = 0, tefe_set_cnt = 0, tefe_set_flg = 0;
  int8_t tefe_lock_cnt = 0;
  int32_t mes_worp_flg = 0;
  int8_t msg_jmp_flg = 0;
  int32_t msg_jmp_lavel = 0, msg_jmp_map = 0, msg_jmp_x = -1, msg_jmp_y = -1, msg_jmp_muki = -1;
  int32_t msg_if_jmp_cnt = 0, msg_if_jyoken = -1;
  int32_t map_msg_eve = 0;
  int32_t last_cur_col = 0;
  int16_t bup_active_num = -1;

  // ---- text-code readers and the conditional jump (text_reader.cpp, text_commands.cpp)
  int32_t str_num_idx = 0;   // index just after the terminator of the last number read
  char str_end_cod = 0;      // that terminator; 0 when none was found
  int32_t str_num_dec = 0;   // fraction digits of the last number
  int32_t str_num_car = 10;  // radix, or the radix raised to the fraction's digits
  std::string msg_cmd_str{};  // name of the last named command or condition
  int32_t msg_num_cnt = 0;   // numbers read into msg_num

  // ---- script buffer and interpreter (script_loader.cpp, script_step.cpp, script_ops.cpp)
  int32_t scr_size = 0;  // bytes of scr_data that the loaded files fill
  int32_t scr_idx = -1, scr_idxw = -1;
  int32_t get_w = 0, get_w2 = 0, get_lidx = 0;
  int32_t ret_cnt = 0;
  bool ply_atr_now_eve_set_flg = true;
  int32_t scr_work32 = 0;
  int32_t set_par_flg = 0;
  int8_t scr_unprotect_flg = 0;
  int32_t wk_scr_ofs_x = 0, wk_scr_ofs_y = 0, wk_scr_ofs_chr = 0;
  int32_t wk_scr_gosub_cnt = -1, wk_scr_gosub_chr = -1, wk_scr_gosub_ret_key = 0;
  int32_t scr_msg_spd = 0;
  int32_t mes_befe_cnt = 0, mes_befe_bit = 0, mes_fuki_cnt = 0, mes_fuki_bit = 0;
  int32_t mes_kakin_point_flg = 0, mes_quest_count_flg = 0, mes_flg_hen_rnd_cnt = 0, mes_flg_hen_rnd_bit = 0;
  // Key suppression around message changes (scr_go).
  int32_t spc_key_zero_cnt_time = 0, not_key_zero_cnt_time = 0, key_zero_cnt_time = 0, not_scr_msg_draw_cnt = 0;
  int32_t item_col_idx = 0, item_col_idx2 = -1;
  int32_t top_msg_id = 0;
  int32_t scr_tobi_flg = 0;

  // Recreates the rows of the arrays of arrays (all elements zero).
  void reset_rows() {
    zero_fill(uin_posi);
    zero_fill(top_msg_tbl);
  }
};

// The whole of the scripts' state, as GameLib holds it.
struct ScriptState : ScriptLib {};
