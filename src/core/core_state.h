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

// Phases, frame control, timers and start-up.
struct CoreFrameLib {
  int32_t endFlg = 0;
  uint8_t game_end_flg = 0;
  int32_t gamPha{};  // starts at the boot phase
  int16_t not_flip_cnt = 0;
  int16_t not_flip_cnt_w = 0;
  bool gamIniFlg = false;
  bool gamIniFlg2 = false;
  int16_t draw_gage_flg = 0;
  int16_t draw_gage_len = 0;
  int32_t _init_flg = 0;
  int32_t sysTim = 0;
  int32_t curTim = 0;
  int32_t curTim2 = 0;
  int32_t gamMod = 0;
  int32_t errNum = 0;
  int32_t bk_gamPha{};
  bool intFlg = false;
  int32_t Pause_flg = 0;
  int32_t ret_title = 0;
  int64_t startGameTime = 0;
  int64_t suspendTime = 0;
  int8_t ttlDsp = 0;
  int32_t credit_idx = 0;
  int8_t credit_img_idx = 0;
  int8_t proPha = 0;
  int16_t pro_fill_ht = 0;
  int16_t pro_str_idx = 0;
  int32_t logo_idx = 0;
  int32_t logo_cnt = 0;
  int32_t fade_cnt = 0;
  int32_t sync_time = 0;
  int32_t init_flg = 0;
  int32_t gamPhaMem = 0;
  int32_t title_bg_add = 0;
  int16_t title_bg_add_hugo = 0;
  float time_f = 0;
  int32_t vib_cnt = 0;
  int32_t reset_cnt = 0;
  int32_t gamModNext = 0;
  int16_t next_not_flip_cnt = 0;
  int32_t offWidth = 0;
  int32_t offHeight = 0;
  int32_t _offwidth = 0;
  int32_t _offheight = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t scrn_height = 0;
  bool _intEve = false;
  std::array<int8_t, 2> pro_img_flg{};
  std::array<int32_t, 10> title_bg_x{};
  std::array<int32_t, 10> title_bg_y{};
  std::array<int8_t, 10> title_bg_use{};
  std::array<int32_t, 10> title_bg_spd{};

  // ---- the draw-request mask (one bit a picture) that every floor sets and clears
  int32_t cptDrw = 0;
};

// The system record, the saved flag and variable arrays with their snapshots, and record state.
struct CoreRecordLib {
  int8_t datLodFlg = 0;
  int8_t datIni = 0;
  int8_t continue_flg = 0;
  int8_t clr_save_flg = 0;
  int16_t q_active = 0;
  int16_t q_active2 = 0;
  uint8_t game_load_flg = 0;
  std::array<int8_t, 256> sys_save{};
  std::array<int16_t, 605> tmp_hensu{};
  std::array<int16_t, 6000> scr_hensu{};
  std::array<int16_t, 6000> mem_hensu{};
  std::array<int16_t, 6000> mem_hensu_q{};
  std::array<int16_t, 6000> mem_hensu_btl{};
  std::array<int8_t, 2000> scr_flg{};
  std::array<int8_t, 2000> mem_flg{};
  std::array<int8_t, 2000> mem_flg_q{};
  std::array<int8_t, 2000> mem_flg_btl{};
  std::array<int16_t, 20> kakin_hensu{};
  std::array<std::array<int16_t, 121>, 5> sav_tmp_dat{};
  std::array<std::array<std::string, 6>, 5> sav_tmp_dat_name{};

  // Recreates the rows of the arrays of arrays (all elements zero).
  void reset_rows() {
    zero_fill(sav_tmp_dat);
    zero_fill(sav_tmp_dat_name);
  }
};

// The three random lanes (0 general, 1 kept in the system record, 2 battle
// presentation) and the saved copy of lane 0.
struct CoreRandomLib {
  int64_t srnd_num = 0;
  int32_t srnd_push_idx = 0;
  std::array<int64_t, 3> srnd_x{};
  std::array<int64_t, 3> srnd_y{};
  std::array<int64_t, 3> srnd_z{};
  std::array<int64_t, 3> srnd_w{};
  std::array<int64_t, 1> push_srnd_x{};
  std::array<int64_t, 1> push_srnd_y{};
  std::array<int64_t, 1> push_srnd_z{};
  std::array<int64_t, 1> push_srnd_w{};
  std::array<int64_t, 256> crc_table{};
};

// Scratch buffers shared by the record store and the resource reader.
struct CoreBufferLib {
  std::array<int8_t, 1024> local_buff{};
  std::array<std::string, 4> any_str{};
  std::array<int8_t, 524288> any_buff{};
};

// Debug values; nothing in the game sets them.
struct CoreDebugLib {
  int32_t debComIdx = 0;
};

// Flags of later screens that the title phases reset when the game returns
// to the title; the screens that own them read them.
struct CoreTitleResetLib {
  int64_t game_q_save_data = -1;  // -1 untested, 1 a continue save exists, 0 none
  int32_t title_bg_cnt = 0;
  int16_t kakin_jump_flg = 0;      // the save screen was opened by the point shop
  uint8_t soft_key_ret_hide = 0;   // non-zero hides the soft-key Back label
  int32_t zukan_jump_flg = 0;      // bestiary opened on a habitat point
  uint8_t kakin_gatya_flg = 0;     // the point shop was opened by the lottery pot
  int32_t menu_pos_spd_x = 0;      // speed of a running menu flick
  int8_t taiken_save_flg = 0;
  int8_t ttl_btl_flg = 0;          // a battle entered from the title
  int32_t zoom_tx = -1, zoom_ty = -1;  // the field's zoom targets
  int8_t auto_quest_eve_flg = 0;
  int8_t auto_quest_lock_flg = 0;
  bool trap_btl_set_flg = false;   // the battle's monsters come from a trap
  int8_t mini_map_draw_wait = 0;
};
