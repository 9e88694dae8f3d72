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

// Key words, touch, pads and soft keys.
struct DeviceKeyLib {
  int64_t joyCnt = 0;
  int64_t joyCntPad = 0;
  int64_t joyCntPadCnt = 0;
  int64_t joyPad = 0;
  int64_t joy_mem = 0;
  int64_t joyKeyOld = 0;
  int64_t joy = 0;
  int64_t joyTrg = 0;
  int64_t joyAdd = 0;
  int64_t joyAddTrg = 0;
  int64_t joyAddOld = 0;
  int64_t joy_wait = 0;
  int64_t joyOld = 0;
  int8_t sys_key_req_hosei_flg = 0;
  int64_t joyOffTrg = 0;
  int64_t joyNowTrg = 0;
  int64_t joyJustTrg = 0;
  int8_t genFlg = 0;
  int32_t genCnt = 0;
  int8_t joyCnt_cnt = 0;
  int32_t key_stat = 0;
  int32_t sftKeyChg = 0;
  int32_t sftKeyNum = 0;
  int32_t sftKeyChg2 = 0;
  int32_t sftKeyNum2 = 0;
  int32_t bk_sftKeyChg = 0;
  int16_t key_pad_chg_draw = 0;
  int16_t pad_chg_wait = 0;
  std::array<std::string, 2> soft_label{};
  std::array<int8_t, 2> menu_return{};
  std::array<int8_t, 2> menu_end{};
  std::array<int8_t, 2> c_menu_return{};
  std::array<int64_t, 6> _joyCnterOld{};

  // ---- the menu cursors that the on-screen buttons, the keypad and the
  // pads' set-up move, the field's kept key trigger, and the review request
  // that the store's page answers
  int32_t selNum = 0;
  int32_t selOpt = 0;
  int32_t selOptIdx = 0;
  int32_t selOptNum = 0;
  int64_t next_key_trg = -1;  // a key trigger kept over one frame, -1 none
  int8_t review_flg = 0;
};

// Sound and vibration requests.
struct DeviceSoundLib {
  int32_t pause_bgm_flg = 0;
  std::array<int8_t, 2> req_sound{};
  std::array<int8_t, 3> opt_sound_chg_flg{};

  // ---- the music that a message's restore and the menus' return bring back
  int32_t bk_bgm = -1;
};
