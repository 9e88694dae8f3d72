#pragma once
// Fields of the shared game state for the menu stack, cursor, soft keys, compositor and dialogs.
#include <array>
#include <cstdint>
#include <string>

#include "core/shared_types.h"
#include "core/zero_fill.h"

struct MenuFrameLib {
  // ---- menu stack
  int32_t menu_ret_snd_cancel_flg = 0;  // a return handler asks for no cancel sound
  int32_t menu_ret_cancel_flg = 0;      // the top screen handles cancel itself
  int32_t menu_ret_req_flg = 0;         // the top screen asks for its return handler

  // ---- the saved copy of the selection cursor
  int32_t bk_selNum = 0;
  int32_t bk_selMax = 0;
  int32_t bk_selVec = 0;
  int32_t bk_selXlen = 0;
  int32_t bk_selLoopMode = 0;

  // ---- overlay compositor: bits a draw handler declares handled in the pass
  int32_t clrDrw = 0;
  // The point shop is open (0 closed; 1 from the main menu, 2 saving, 99 closing).
  int32_t kakin_shop_flg = 0;

  // ---- dialog box and end dialog
  int32_t dia_str_col_num = 0;  // 0 red-orange main line, other white
  uint8_t end_idx = 0;          // end dialog cursor: 0 "Yes", 1 "No"

  // ---- state of the message window and the script's tint that the script
  // engine sets and the compositor reads
  int32_t bup_active_pos = 0;  // the speaking bust-up slot
  int32_t scr_msg_win_put_flg = 0;
  int32_t scr_tbox_msg_flg = 0;  // the message is shown in the centred text box
  int32_t mov_next_flg = 0;
  int32_t top_msg_tbl_cnt = 0;
  // The script's tint fade: target opacity, opacity x 4096, step x 4096, frames left.
  int32_t data_FlgHalfDrawAlphaObj = 0;
  int32_t data_FlgHalfDrawAlphaWork = 0;
  int32_t data_FlgHalfDrawAlphaAdd = 0;
  int32_t data_FlgHalfDrawAlphaWait = 0;
  // A message game hides the message window while both are set.
  bool actMessageGameWait = false;
  bool isHideWindowMessageGameWait = false;
};
