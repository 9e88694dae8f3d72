// The message flow: once per field frame while a message is open it reads
// the page, reveals it, waits for the player, runs choices and routes them
// to their entries, waits for effects and moves, hands over to message
// games, offers skip and history, and ends the sequence.
#include <algorithm>

#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu_flags.h"
#include "render/render.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

using namespace msg_text;

namespace {

// The functions here share one state, scr_msg_wait: scr_go_sub_msg acts on it each frame, and the
// functions that close a page or confirm a choice set it for the next call. Reading moves
// scr_msg_idx through the script text, and an index of -1 means that the text has ended.
// next_msg_set closes a page, runs end_msg_sequence when the index is -1, and only then applies a
// recorded jump. That order lets a message close and still go on at another entry. Choices end in
// confirm_choice, which turns the chosen row into an entry label and looks up its position.
constexpr int kPhaseField = 13;
constexpr int kPhaseTown = 10;
constexpr int kPhaseBattleView = 56;
constexpr int kContinueSave = 3;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kConfirmDelay = 15;
constexpr int kTimedChoiceEnd = 270;

bool in(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

}  // namespace

// mode is an index into kButtons, so a value outside 0 to 2 answers 0 instead of reading past the
// table. The history step uses mode 1, which tests button 9.
int Script::hp_history_btn_chk(int mode) {
  static constexpr int kButtons[] = {8, 9, 5};
  if (mode < 0 || mode > 2) return 0;
  return g.device.Input_GetButtonDown(kButtons[mode]) ? 1 : 0;
}

// The steps run in order of priority and each may leave early, so a later step can rely on the
// earlier ones having let the frame through. Every path returns 1.
int Script::scr_go_sub_msg(GameLib& gl, int mode) {
  auto& h = gl.scr_hensu;
  auto& f = gl.scr_flg;
  SHARED_DATA& sd = g.shared_data;
  // An effect counts as running for transition kinds 1 to 3, or while more effects are requested
  // than tefe_lock_cnt has reached. The second test is left out in phase 56.
  auto effect_runs = [&] {
    return ((gl.efe_draw_flg & Transitions::kKindMask) >= 1 && (gl.efe_draw_flg & Transitions::kKindMask) <= 3) ||
           (gl.ss().tefe_lock_cnt < sd.effect_req_cnt && gl.gamPha != kPhaseBattleView);
  };
  auto step_effect = [&] {
    if ((gl.efe_draw_flg & Transitions::kEnded) != 0)
      gl.efe_draw_flg = 0;
    else
      g.render.disp_efe_ctrl(gl);
  };
  // The bust-up request is put back after the mask, because msgFlg may hold that bit too and
  // bup_not_clr asks for the portraits to outlast the window.
  auto hide_window = [&] { gl.cptDrw = (gl.cptDrw & ~gl.msgFlg) | (gl.ss().bup_not_clr ? kReqBustUps : 0); };

  // 1. The map-name banner holds the message.
  if (gl.fs().map_name_pha != 0 && f[flg::kMapNameWait] == 0) {
    // The transition has to be stepped here, since the return below keeps the frame from reaching
    // any other place that steps it.
    if (gl.efe_draw_flg != 0) step_effect();
    return 1;
  }
  // 2. The window stays hidden for a few frames between pages.
  if (cntTimeHideScrWindow >= 1) {
    hide_window();
    procHideScrWindow();
    return 1;
  }
  // 3. Read the page; chained pages of jumps run in the same frame.
  const int idx_before = gl.ss().scr_msg_idx;
  const int line_before = gl.ss().scr_msg_line;
  const int cnt_before = gl.ss().scr_msg_cnt_max;
  const bool hidden_before = cntTimeHideScrWindow >= 1;
  scr_msg_read(gl);
  // State 6 is a page that passes straight on: its codes run, next_msg_set applies any jump, and
  // the text at the new place is read at once. The limit of 64 rounds keeps jumps that lead in a
  // circle from hanging the frame.
  for (int chain = 0; gl.ss().scr_msg_wait == 6 && chain < 64; ++chain) {
    scr_msg_code_set(gl);
    next_msg_set(gl);
    scr_msg_read(gl);
  }
  // A change in any of the three values means that this frame consumed text. Such a frame only
  // reveals characters further down, so a key press cannot leave a page that is still being read.
  const bool byte_read =
      gl.ss().scr_msg_idx != idx_before || gl.ss().scr_msg_line != line_before || gl.ss().scr_msg_cnt_max != cnt_before;
  // The read itself can start the hidden period. Leaving before the window is requested keeps it
  // from showing for a single frame.
  if (!hidden_before && cntTimeHideScrWindow >= 1) {
    hide_window();
    return 1;
  }

  // 4. Request the window.
  if (gl.ss().scr_msg_wait != 5) gl.sftKeyChg = gl.sftKeyChg2 = 0;
  gl.cptDrw |= gl.msgFlg;
  if (effect_runs() && !gl.mov_next_flg) gl.cptDrw &= ~(kReqWindow | kReqBustUps);
  // 5.
  if (mode != 0) return 1;
  // 6.
  gl.map_rewrite_flg = 1;

  // 7. Skip.
  const int kind = h[hensu::kEventKind];
  if (f[flg::kNoSkip] == 0 && (kind == 22 || kind == 4) && gl.ss().rireki_disp_flg == 0 && gl.ss().mes_worp_flg == 0 &&
      h[hensu::kMessageGameState] == 0 && f[flg::kMessageSkip] == 0) {
    // The skip label switches double-touch detection on.
    gl.sftKeyChg = 17;
    if (!g.device.double_touch_chk_flg) g.device.double_touch_init(1);
    if (g.device.double_touch_chk(-1) != 0 || (gl.joyTrg & kSoft1) != 0) {
      g.device.snd_req_sub(kSndDecide, 1);
      f[flg::kMessageSkip] = 2;
      // next_msg_set returns early in state 0, so the state must be 1 for the index of -1 to reach
      // end_msg_sequence.
      gl.ss().scr_msg_wait = 1;
      gl.ss().old_scr_msg_wait = 0;
      gl.ss().scr_msg_idx = -1;
      // With moves still counted, end_msg_sequence would put the message into state 3 to wait for
      // them, so the counts are cleared before next_msg_set runs.
      gl.fs().move_chr_cnt = gl.fs().move_act_flg = 0;
      next_msg_set(gl);
      // Rows are changed in place and not removed, so top_msg_tbl and top_msg keep matching
      // indexes. A row[6] of 30 becomes 2, while 1 stays 1.
      for (size_t r = 0; r < gl.ss().top_msg_tbl.size(); ++r) {
        auto& row = gl.ss().top_msg_tbl[r];
        row[6] = std::min<int16_t>(row[6], 2);
        if (row[5] > 0) {
          row[0] = 9999;
          gl.ss().top_msg[r].clear();
        }
      }
      g.device.double_touch_init(0);
      return 1;
    }
  }

  // 8. History.
  const int game_kind = h[hensu::kMessageGameKind];
  // Kinds 4, 5, 8, 9, 10 and 13 block the history by the kind variable alone. Kinds 0 and 2 block
  // it only while the game state is not 0, so a kind of 0 left over after a game does not lock the
  // history.
  if (f[flg::kHistoryFlag] == 0 && f[flg::kMessageSkip] != 2 && gl.ss().rireki_disp_flg == 0 &&
      gl.ss().yad_plate_flg == 0 && game_kind != 5 && h[hensu::kShopRequest] == 0 && gl.ss().scr_msg_shop_msg_flg == 0 &&
      !in(game_kind, {4, 8, 9, 10, 13}) && !(h[hensu::kMessageGameState] != 0 && (game_kind == 0 || game_kind == 2))) {
    gl.sftKeyChg2 = 41;
    if ((gl.joyTrg & kSoft2) != 0 || hp_history_btn_chk(1) != 0) {
      g.device.snd_req_sub(kSndDecide, 1);
      rireki_init(gl);
      // The handlers of states 3 and 4 hide the window themselves, but the return below skips them
      // on this frame.
      if (gl.ss().scr_msg_wait == 3 || gl.ss().scr_msg_wait == 4) hide_window();
      if (gl.ss().scr_msg_wait == 2) {
        // A count of zero is not copied, since it would overwrite the last real count. Clearing
        // uin_cnt makes msg_choice_step return at once until the count is set again.
        if (gl.ss().uin_cnt >= 1) gl.ss().uin_cnt_copy = gl.ss().uin_cnt;
        gl.ss().uin_cnt = 0;
      }
      return 1;
    }
  }

  // 9. The state's handler.
  switch (gl.ss().scr_msg_wait) {
    case 2:
      msg_choice_step(gl);
      return 1;
    // State 3 waits for the transition first, then for the requested effects, then for the moves.
    // One branch runs per frame, so the moves are looked at no earlier than the frame after an
    // ended transition was cleared.
    case 3:
      if (gl.efe_draw_flg != 0) {
        step_effect();
      } else if (gl.ss().tefe_lock_cnt >= sd.effect_req_cnt) {
        // One character still moving counts as done if move_aft_eve is set. A count of 0 is done,
        // 1 with move_aft_eve at 5 is done, 1 with -1 is not, and 2 is not.
        const bool moves_done = gl.fs().move_chr_cnt == 0 || (gl.fs().move_chr_cnt == 1 && gl.fs().move_aft_eve != -1);
        if (moves_done || gl.fs().mov_next_chk) {
          if (gl.fs().mov_next_chk) {
            // mov_next_chk lets the message go on while characters still move. It is used up here
            // and becomes mov_next_flg, under which the next page advances by itself once the
            // moves are done.
            gl.fs().mov_next_chk = 0;
            gl.mov_next_flg = 1;
          }
          next_msg_set(gl);
        }
      }
      hide_window();
      sd.sys_window_flg |= winf::kMsgEffect;
      return 1;
    // State 4 lasts a single call: it runs the page's codes, clears the page and leaves state 3 to
    // wait for what the codes started.
    case 4:
      scr_msg_code_set(gl);
      hide_window();
      gl.ss().old_scr_msg_wait = 1;
      scr_msg_clr(gl);
      gl.ss().scr_msg_wait = 3;
      mes_chr_make_chk(gl);
      sd.sys_window_flg |= winf::kMsgEffect;
      return 1;
    case 5:
      if (h[hensu::kMessageGameState] == 1) {
        h[hensu::kMessageGameState] = 0;
        next_msg_set(gl);
        bup_init(gl);
        gl.ss().sel_idx = 0;
        gl.ss().uin_cnt = gl.ss().uin_cnt_max = gl.ss().uin_sindo = gl.ss().uin_cnt_copy = 0;
        gl.map_rewrite_flg = 1;
        gl.cptDrw &= ~kReqWindow;
        // This must come after the line that drops kReqWindow, because a wait that kept the window
        // visible requests it again here.
        exitMessageGameWait(gl);
      }
      return 1;
    default:
      break;
  }

  // States 0 and 1: reveal and advance.
  auto reveal = [&] {
    // The count stands still while not_flip_cnt is set, and it never passes the maximum: 10 shown
    // plus 4 with a maximum of 12 gives 12. Text speed 2 shows the whole page at once.
    if (gl.not_flip_cnt == 0) gl.ss().scr_msg_put_cnt += gl.ss().scr_msg_cnt_add;
    if (gl.ss().scr_msg_put_cnt >= gl.ss().scr_msg_cnt_max || gl.sys_save[sys::kTextSpeed] == 2)
      gl.ss().scr_msg_put_cnt = gl.ss().scr_msg_cnt_max;
  };
  const bool effect_holds = (gl.efe_draw_flg != 0 && (gl.efe_draw_flg & Transitions::kEnded) == 0) ||
                            (gl.ss().tefe_lock_cnt < sd.effect_req_cnt && gl.gamPha != kPhaseBattleView);
  if (byte_read || effect_holds) {
    reveal();
    if (gl.mov_next_flg && gl.efe_draw_flg != 0) step_effect();
    return 1;
  }
  const bool effect_ended_no_wait = (gl.efe_draw_flg & Transitions::kEnded) != 0 && gl.efe_draw_key_wait == 0;
  const bool moves_done = gl.fs().move_chr_cnt == 0 || (gl.fs().move_chr_cnt == 1 && gl.fs().move_aft_eve != -1);
  // A page with text waits for the select key. A page under mov_next_flg waits for the moves and,
  // if it is empty, for its effect as well. Any other empty page waits for its effect alone, and
  // the select key does not pass it.
  const bool advance =
      (gl.ss().msg_null_flg == 0 && !gl.mov_next_flg && ((gl.joyCnt | gl.joyCntPad) & kSelect) != 0) ||
      (gl.mov_next_flg && moves_done && !(gl.ss().msg_null_flg == 1 && !effect_ended_no_wait)) ||
      (gl.ss().msg_null_flg == 1 && !gl.mov_next_flg && effect_ended_no_wait);
  if (!advance) {
    reveal();
    return 1;
  }
  if (gl.joyCntPad == 0) gl.joyCntPadCnt = 10;
  // An ended effect counts the page as fully shown, so this advance goes to the next page and is
  // not spent on completing the text.
  if (effect_ended_no_wait) gl.ss().scr_msg_put_cnt = gl.ss().scr_msg_cnt_max;
  // The flag is cleared before next_msg_set, which otherwise would keep the old transition's flags
  // for the next page.
  gl.mov_next_flg = 0;
  // Advancing takes two steps. With 12 of 40 characters shown, the first press shows all 40 and
  // sets joy_wait, and the next one turns the page. Nothing happens while scr_msg_draw_chk is 1 or
  // more.
  if (gl.ss().scr_msg_draw_chk < 1) {
    if (gl.ss().scr_msg_put_cnt < gl.ss().scr_msg_cnt_max) {
      gl.ss().scr_msg_put_cnt = gl.ss().scr_msg_cnt_max;
      gl.joy_wait = 3;
    } else {
      g.device.snd_stop(1);
      next_msg_set(gl);
    }
  }
  return 1;
}

void Script::msg_choice_step(GameLib& gl) {
  auto& h = gl.scr_hensu;
  const int kind = h[hensu::kEventKind];
  if (gl.ss().uin_cnt <= 0) return;
  // uin_cnt holds two units per choice, so 6 means three choices. The minimum of 1 keeps the
  // modulo below from dividing by zero when the count is 1.
  const int n = std::max(gl.ss().uin_cnt / 2, 1);
  bool cancel = false, tap_decide = false, delayed = false;

  // While the confirm delay runs, taps, select and cursor keys are ignored, so the choice that was
  // pressed is the one confirmed. A delay of 15 runs out on the fifteenth call after the press.
  if (gl.ss().scr_msg_sel_wait > 0) {
    if (--gl.ss().scr_msg_sel_wait == 0) delayed = true;
  }
  if (!delayed && gl.ss().scr_msg_sel_wait == 0) {
    // Cancel by context.
    if ((gl.joyTrg & kSoft1) != 0) {
      int c = -1;
      if ((gl.mnuFlg & mnuf::kStackScreen) != 0) {
        gl.sftKeyChg = 3;
        // Without a can_idx the last row is taken when sel_cnt is above 3, again with two units
        // per row: 6 gives index 2. Smaller counts give 0.
        c = gl.ss().can_idx != -1 ? gl.ss().can_idx : (gl.ss().sel_cnt > 3 ? gl.ss().sel_cnt / 2 - 1 : 0);
      } else if (in(kind, {23, 24, 25, 30, 31, 32, 36})) {
        // Index 9 need not be a row on the screen. confirm_choice turns it into label 3999 when
        // uin_sindo is 0, so the script can hold an entry for the cancel.
        c = kind == 30 ? 9 : 2;
      } else if (kind == 4 && gl.scr_flg[flg::kCancelNine] != 0) {
        gl.sftKeyChg = 3;
        c = 9;
      }
      if (c != -1) {
        gl.ss().sel_idx = static_cast<int16_t>(c);
        cancel = true;
      }
    }
    // Taps on the choices.
    if (!cancel && (gl.joyCnt & kAnyMove) == 0) {
      const int key = g.device.get_sc_key_idx(gl.joyTrg);
      const int c = key;  // choice c is on touch key 14 + c, index c
      if (c >= 0 && c < n) {
        // A tap on the row under the cursor decides, while a tap on another row only moves the
        // cursor. With touch_mode set one tap is enough, except for the listed event kinds and
        // plate 2.
        if (c == gl.ss().sel_idx ||
            (g.device.touch_mode != 0 && !in(kind, {4, 22, 23, 24, 25, 30, 32, 36}) && gl.ss().yad_plate_flg != 2)) {
          tap_decide = true;
        } else {
          g.device.snd_req_sub(kSndCursor, 1);
        }
        gl.ss().sel_idx = static_cast<int16_t>(c);
      }
    }
  }

  if (gl.ss().scr_msg_draw_chk == 0) {
    const bool select = (gl.joyTrg & kSelect) != 0 && gl.ss().scr_msg_sel_wait == 0;
    const bool timed = gl.ss().kaiwa_sel_flg != 0 && gl.ss().kaiwa_time >= kTimedChoiceEnd;
    if (delayed || cancel || tap_decide || select || timed) {
      if (cancel || delayed || gl.ss().yad_plate_flg > 2) {
        // A confirm delay that ran out plays no further sound.
        if (!delayed) g.device.snd_req_sub(kSndDecide, 1);
        confirm_choice(gl, cancel);
      } else {
        g.device.snd_req_sub(kSndDecide, 1);
        // confirm_choice is not called here; the countdown at the top calls for it when the delay
        // reaches 0.
        if (tap_decide || select) gl.ss().scr_msg_sel_wait = kConfirmDelay;
      }
    } else if (gl.ss().scr_msg_sel_wait == 0) {
      if ((gl.joyCnt & kDown) != 0) {
        // The cursor wraps at both ends: with three choices, down from 2 gives 0 and up from 0
        // gives 2.
        gl.ss().sel_idx = static_cast<int16_t>((gl.ss().sel_idx + 1) % n);
        g.device.snd_req_sub(kSndCursor, 1);
      } else if ((gl.joyCnt & kUp) != 0) {
        gl.ss().sel_idx = static_cast<int16_t>(gl.ss().sel_idx - 1 < 0 ? n - 1 : gl.ss().sel_idx - 1);
        g.device.snd_req_sub(kSndCursor, 1);
      }
    }
  }
  gl.ss().uin_cnt_copy = gl.ss().uin_cnt;
  gl.ss().uin_cnt = 0;
}

void Script::confirm_choice(GameLib& gl, bool cancel) {
  auto& h = gl.scr_hensu;
  const int kind = h[hensu::kEventKind];
  gl.ss().scr_msg_wait = 0;
  // rnd_sel_tbl turns the row on the screen into the script's own choice number. A cancel index
  // bypasses the table because it is not a row picked on the screen. The bounds match the eight
  // rows and four columns used.
  if (!cancel && gl.ss().rnd_idx >= 0 && gl.ss().rnd_idx < 8 && gl.ss().sel_idx >= 0 && gl.ss().sel_idx < 4)
    gl.ss().sel_idx = static_cast<int16_t>(
        g.tables.rnd_sel_tbl[static_cast<size_t>(gl.ss().rnd_idx)][static_cast<size_t>(gl.ss().sel_idx)]);
  h[hensu::kChoiceIndex] = gl.ss().sel_idx;
  // Each step of uin_sindo shifts the labels by ten: choice 2 with uin_sindo 1 looks for entry
  // 4002, and choice 0 with 0 looks for 3990.
  gl.ss().scr_msg_idx = chk_scr_msg(gl, gl.ss().scr_msg_idx, gl.ss().sel_idx + gl.ss().uin_sindo * 10 + 3990);
  scr_msg_clr(gl);
  clear_page_masks(gl);
  gl.ss().scr_snd_req_flg = gl.ss().scr_bgm_req_flg = 0;
  gl.ss().mes_vib_flg = gl.ss().mes_medal_flg = 0;  // the energy flag stays for the page
  gl.ss().mes_kakin_point_flg = gl.ss().mes_quest_count_flg = 0;
  gl.cptDrw &= ~kReqWindow;
  if (h[hensu::kMessageStyle] == 0) gl.map_rewrite_flg = 1;
  bup_set(gl, 0, 3);
  gl.not_flip_cnt = (kind == 23 || kind == 24) ? 4 : (kind == 33 ? 0 : 3);
  if ((gl.mnuFlg & mnuf::kCursorColour) != 0) {
    gl.mnuFlg &= ~mnuf::kCursorColour;
    gl.ss().cur_col = gl.ss().last_cur_col;
    gl.cptDrw &= ~cpt::kCursorColour;
    gl.map_rewrite_flg = 1;
  }
  checkClearSetumeiWinCtrl(gl);
}

// confirm_choice and next_msg_set share this, so both ways of leaving a page drop the same masks.
// A mask missing here would carry over into the next page.
void Script::clear_page_masks(GameLib& gl) {
  gl.ss().mes_flg_bit = gl.ss().mes_hen_bit = gl.ss().item_set_flg = gl.ss().item_clr_flg = 0;
  gl.ss().top_msg_set_flg = gl.ss().tefe_set_flg = gl.ss().mes_fuki_bit = gl.ss().mes_befe_bit = gl.ss().mes_flg_hen_rnd_bit = 0;
}

void Script::next_msg_set(GameLib& gl) {
  gl.ss().scr_voice_req_flg_bk = gl.ss().scr_voice_req_flg;
  gl.ss().scr_voice_req_flg = gl.ss().scr_snd_req_flg = gl.ss().scr_bgm_req_flg = 0;
  gl.ss().mes_vib_flg = gl.ss().mes_gold_flg = gl.ss().mes_medal_flg = 0;
  gl.ss().mes_kakin_point_flg = gl.ss().mes_quest_count_flg = 0;
  gl.ss().mes_clear_save_flg = gl.ss().mes_equ_set_flg = 0;
  gl.ss().bup_not_clr = false;
  if (!gl.mov_next_flg) gl.efe_draw_flg = gl.efe_draw_key_wait = 0;
  gl.ss().msg_null_flg = 1;

  // In state 0 only the request flags above are reset. The page, its masks and a recorded jump
  // stay untouched.
  if (gl.ss().scr_msg_wait == 0) {
    checkClearSetumeiWinCtrl(gl);
    return;
  }
  if (gl.gamPha == kPhaseField)
    gl.joy_wait = 3;
  else
    gl.not_flip_cnt = 2;
  clear_page_masks(gl);
  gl.ss().old_scr_msg_wait = 1;
  scr_msg_clr(gl);

  // The ending comes before the jump check. A jump can then take the index from -1 back to a real
  // entry, after the windows and speaker of the old sequence were cleared.
  if (gl.ss().scr_msg_idx == -1) end_msg_sequence(gl);

  mes_worp_chk(gl);
  msg_jmp_chk(gl);
  gl.ss().scr_now_chk_msg = -1;
  gl.tbox_wep_idx = 0;
  checkClearSetumeiWinCtrl(gl);
}

void Script::end_msg_sequence(GameLib& gl) {
  auto& h = gl.scr_hensu;
  SHARED_DATA& sd = g.shared_data;
  h[hensu::kEventChr] = h[hensu::kCauseChr] = -1;
  gl.cptDrw &= ~kReqWindow;
  if (h[hensu::kMessageStyle] == 0) gl.map_rewrite_flg = 1;
  gl.ss().name_win_cod = 999;
  bup_set(gl, 0, 3);
  h[hensu::kBustUpWord] = 0;
  gl.ss().yad_plate_flg = gl.ss().scr_msg_disp_up_flg = gl.scr_msg_win_put_flg = 0;
  g.field.fukidasi_ctrl(gl, 253);
  h[hensu::kBalloonSpeaker] = -1;
  gl.ss().scr_msg_fuki_cancel_flg = 0;
  gl.ss().scr_msg_fuki_pos_x = 0;
  // The character spoken to turns back to the direction it was made with.
  const int c = gl.fs().eve_chr_num;
  if (c >= 0 && c < static_cast<int>(gl.fs().gchr_muki.size()) && c != gl.fs().plyIdx &&
      (gl.fs().gchr_flg[static_cast<size_t>(c)] & (chrf::kFrozen | chrf::kKeepFacing)) == 0 && g.field.gchr_img_num(gl, c) <= 57)
    gl.fs().gchr_muki[static_cast<size_t>(c)] = gl.fs().gchr_make_muki[static_cast<size_t>(c)];
  if (gl.gamPha == kPhaseField) {
    bup_release(gl);
    g.render.image_delete(gl, 34);
    g.render.image_delete(gl, 8);
  } else if (gl.gamPha == kPhaseTown) {
    gl.not_flip_cnt = 3;
    g.render.image_delete(gl, 4);
  }
  // If characters still move, the view lock stays and state 3 waits for them. When that wait calls
  // next_msg_set with the index still at -1, this function runs again and releases the lock.
  if (gl.fs().move_chr_cnt < 1 || (gl.fs().move_chr_cnt == 1 && gl.fs().move_aft_eve != -1))
    gl.scr_flg[flg::kViewLock] = 0;
  else
    gl.ss().scr_msg_wait = 3;
  gl.ss().scr_unprotect_flg = 0;
  sd.sys_window_flg &= ~winf::kTopWindow;
  gl.fs().ply_next_pos_wait = 5;
  h[hensu::kShownAmount] = 0;
  // The continue slot is written when the special characters moved.
  if (g.device.sp_chr_save_chk(gl) != 0 && h[hensu::kRetryState] == 0) {
    g.device.game_q_save_flg = 0;
    g.device.game_save(gl, g.core.now_get_game_time(gl), kContinueSave, GameSave::SaveWrite::Queued);
  }
  gl.fs().player_walk_end_flg = gl.fs().player_walk_end_flg_bk = 0;
  gl.fs().bk_talk_id = g.field.talk_chk(gl);
  gl.ss().scr_voice_req_flg = 0;
  gl.scr_tbox_msg_flg = 0;
  clearUpdateBustupPosition(gl);
  // A leftover count would make scr_go_sub_msg hold back the first page of the next message.
  cntTimeHideScrWindow = 0;
  isSetTimeHideScrWindow = false;
  gl.mini_map_draw_wait = 3;
}

// This works in two stages: the result of a condition first picks one of the recorded targets and
// copies it into the msg_jmp fields, then a pending request is applied. Without a request the
// index stays as it is.
void Script::msg_jmp_chk(GameLib& gl) {
  auto& h = gl.scr_hensu;
  if (gl.ss().msg_if_jyoken != -1) {
    const int j = gl.ss().msg_if_jyoken;
    // The result must name a recorded target with a positive label. Otherwise no jump is
    // requested, but the condition is still used up below.
    if ((j == 0 || j == 1) && j < gl.ss().msg_if_jmp_cnt && gl.ss().msg_if_jmp_lavel[static_cast<size_t>(j)] > 0) {
      const auto k = static_cast<size_t>(j);
      gl.ss().msg_jmp_flg = gl.ss().msg_if_jmp_lavel_adr[k] != 0 ? 3 : 1;
      gl.ss().msg_jmp_lavel = gl.ss().msg_if_jmp_lavel[k];
      gl.ss().msg_jmp_map = gl.ss().msg_if_jmp_map[k];
      gl.ss().msg_jmp_x = gl.ss().msg_if_jmp_x[k];
      gl.ss().msg_jmp_y = gl.ss().msg_if_jmp_y[k];
      gl.ss().msg_jmp_muki = gl.ss().msg_if_jmp_muki[k];
    }
    gl.ss().uin_cnt = gl.ss().uin_cnt_max = 0;
    gl.ss().sel_idx = 0;
    gl.ss().msg_if_jyoken = -1;
    gl.ss().uin_sindo = 0;
  }
  if (gl.ss().msg_jmp_flg == 0) return;
  const int label = gl.ss().msg_jmp_lavel;
  // For request 3 the label is a position in the text, so it must not be stored as an event or
  // entry number.
  if (gl.ss().msg_jmp_flg != 3) {
    if (label >= 10000 && label <= 10169) {
      // The old event is handed over before it is overwritten. Label 10012 then selects map event
      // 12.
      flg_eve_sys_set(gl, h[hensu::kMapEvent]);
      h[hensu::kMapEvent] = static_cast<int16_t>(label - 10000);
      gl.ss().map_msg_eve = label - 10000;
    }
    h[hensu::kJumpLabel] = static_cast<int16_t>(label);
  }
  if (gl.ss().msg_jmp_map == h[hensu::kFieldMap]) {
    // An ended message has no position to search from, so the remembered one is put back first.
    if (gl.ss().scr_msg_idx == -1) gl.ss().scr_msg_idx = gl.ss().scr_msg_idx_mem;
    switch (gl.ss().msg_jmp_flg) {
      case 2:
        // The variable is a signed 16-bit value, and the cast recovers positions above 32767: a
        // stored -25536 is read as 40000.
        gl.ss().scr_msg_idx = chk_scr_msg(gl, static_cast<uint16_t>(h[hensu::kMessageSearchPos]), label);
        break;
      case 3:
        gl.ss().scr_msg_idx = label;
        break;
      default: {
        // Requests 1 and the route requests 4 and 5: the entry in this block,
        // then in the blocks the variables name.
        int p = chk_scr_msg(gl, gl.ss().scr_msg_idx, label);
        if (p == -1) p = chk_scr_msg(gl, static_cast<uint16_t>(h[hensu::kMessageSearchPos]), label);
        if (p == -1) p = chk_scr_msg(gl, static_cast<uint16_t>(h[hensu::kMessageSearchBase]), label);
        // If none of the three searches finds the label, the index becomes -1, which stands for an
        // ended text.
        gl.ss().scr_msg_idx = p;
        break;
      }
    }
    if (gl.ss().msg_jmp_x >= 0) {
      // The target is given in cells of 60 units, so x 4 becomes 240. A negative x means a jump
      // without moving the player.
      g.field.chara_worp(gl, gl.ss().msg_jmp_x * 60, gl.ss().msg_jmp_y * 60, gl.ss().msg_jmp_muki);
      gl.ss().msg_jmp_x = -1;
    }
    h[hensu::kJumpLabel] = 9999;
  } else {
    // A target on another map only records the move and leaves the text index alone. kJumpLabel
    // keeps its value here, whereas a jump within the map resets it to 9999.
    h[hensu::kEndRequest] = 6;
    gl.fs().worpPosX = gl.ss().msg_jmp_x * 60;
    gl.fs().worpPosY = gl.ss().msg_jmp_y * 60;
    gl.fs().worpMap = gl.ss().msg_jmp_map;
    gl.fs().worpFlg = 2;
    gl.fs().worpMuki = gl.ss().msg_jmp_muki;
    gl.ss().mes_worp_flg = 1;
  }
  gl.ss().msg_jmp_flg = 0;
  gl.ss().uin_cnt_max = gl.ss().uin_sindo = gl.ss().uin_cnt = 0;
  gl.ss().sel_idx = 0;
}
