#pragma once
// Fields of the shared game state owned by this subsystem. GameLib inherits
// every such group, so each field keeps its plain name (gl.scr_flg).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_types.h"
#include "core/zero_fill.h"
#include "platform/scene.h"

// Event script, messages, portraits and message history.
struct ScriptLib {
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
  std::array<std::string, 10> code_put_work_str{};
  std::array<std::array<int16_t, 4>, 4> uin_posi{};
  std::array<std::array<int16_t, 9>, 30> top_msg_tbl{};
  std::vector<std::string> memo_dialog_str{};

  // Recreates the rows of the arrays of arrays (all elements zero).
  void reset_rows() {
    zero_fill(uin_posi);
    zero_fill(top_msg_tbl);
  }
};
