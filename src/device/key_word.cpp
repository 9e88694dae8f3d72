/*
 * Builds the frame's key word and derives its press edges, triggers and auto-repeat. key_ctrl
 * merges the pad direction with the button bits and passes the result through _key_set to
 * _key_make, which settles edges first and silencing last. key_proc then counts repeats on the
 * finished word. The results live in the shared GameLib, which sys_key_chk also writes when it
 * presses buttons by position, so its bits have to be added after _key_make or they are
 * overwritten.
 */
#include "device/key_word.h"

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "platform/log.h"

namespace {

bool is_back_label(const std::string& s, bool soft1) { return s == "戻る" || s == "BACK" || (soft1 && s == "やめる"); }
bool is_end_label(const std::string& s) { return s == "終了" || s == "EXIT"; }

}  // namespace

void KeyWord::key_ctrl() {
  GameLib& gl = g.gameLibWork;
  SHARED_DATA& sd = g.shared_data;
  Device& d = g.device;
  GameWork& gw = g.core.gameWork;

  sd.analog_gage_y = sd.analog_gage_y_w[0];

  // Both flags are rebuilt from the labels in each pass, so a label that is gone leaves no flag
  // behind.
  gl.menu_return = {0, 0};
  gl.menu_end = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const std::string& label = gl.soft_label[static_cast<size_t>(k)];
    if (label.empty()) continue;
    if (is_back_label(label, k == 0)) gl.menu_return[static_cast<size_t>(k)] = 1;
    if (is_end_label(label)) gl.menu_end[static_cast<size_t>(k)] = 1;
  }

  const int64_t idx = d.sys_key_buff_idx_chg();
  // The pad slot is in use only when it was requested in the previous frame.
  if (!d.chk_key_req_ana()) sd.analog_key_dir_flg = 0;
  d.sys_katamui_sensor_ctrl();
  gw.key = sd.analog_key_dir_flg;

  int64_t up = 0;
  int64_t r = d.sys_key_ctrl(idx, up);
  // As a key word -1 has all 64 bits set, so r must be 0 before it is merged below. Clearing up
  // keeps a release from triggering.
  if (r == -1) {  // touch input is paused
    sd.analog_key_dir_flg = 0;
    gw.key = 0;
    gw.key_trg = 0;
    gl.joyTrg = 0;
    gl.joyNowTrg = 0;
    up = 0;
    r = 0;
  }
  gw.key |= r;
  gw.up_key = up;
  _key_set(gl, gw.key, up);
  _key_make(gl);
  gw.key_trg = gl.joyTrg;
  if (sd.not_sel_cnt > 0) --sd.not_sel_cnt;
  if ((gl.joy & DEF_KEY_MOVE) != 0) old_key = 0;
  // An advert over the screen takes the frame's input.
  if (d.IsShowingTarvoAds()) clearKeyData();
}

void KeyWord::_key_set(GameLib& gl, int64_t now_key, int64_t up_key) {
  gl.joyOffTrg = up_key;
  gl.joyKeyOld = gl.joy;
  gl.joy = now_key;
}

void KeyWord::_key_make(GameLib& gl) {
  Core& c = g.core;
  const int64_t J = gl.joy, O = gl.joyOld, A = gl.joyAddOld;
  gl.joyTrg = J & ~O;
  gl.joyAdd = J | O;
  // Keys new to a two-frame window: with J = 0x41, O = 0x1 and A = 0x1 this gives 0x40.
  gl.joyAddTrg = (J | O) & ~A;
  c.backKeyOnFlg = (c.backKeyTrg != 0 && c.backKeyPadFlg != 0) ? 1 : 0;
  c.backKeyPadFlg = 0;
  // Saves the press edge before joyTrg is replaced by the release trigger.
  gl.joyNowTrg = gl.joyTrg;
  // Buttons trigger on release; Back and Menu arrive as triggers only.
  gl.joyTrg = int64_t{c.backKeyTrg} | (gl.joy & gl.joyOffTrg) | int64_t{c.menuKeyTrg};
  // Copied before silencing, so joyJustTrg keeps a trigger that silence() removes from joyTrg.
  gl.joyJustTrg = gl.joyTrg;
  c.backKeyTrg = 0;
  c.menuKeyTrg = 0;
  auto silence = [&] { gl.joy = gl.joyTrg = gl.joyNowTrg = gl.joyAdd = gl.joyAddTrg = 0; };
  if (gl.not_flip_cnt != 0 || gl.not_flip_cnt_w != 0) {
    // An unshown pass: no keys now, nor for the next 6 passes.
    silence();
    gl.joy_wait = 7;
  } else if (gl.joy_wait > 0) {
    const int64_t w = gl.joy_wait--;
    if (w > 1) silence();
  }
  // Stores the word from before silencing: a key held through the silence gives no new press edge
  // when it ends.
  gl.joyOld = J;
  gl.joyAddOld = gl.joyAdd;
}

void KeyWord::key_proc(GameLib& gl) {
  const int64_t J = gl.joy;
  gl.key_stat = 0;
  gl.joyCnt = gl.joyNowTrg;
  if (J != 0 && J == gl.joy_mem) {
    ++gl.joyCnt_cnt;
    if ((J & _KEY_DIR_SELECT) != 0) {
      // Decide repeats late: 33 frames after the press, then every 3.
      if (gl.joyCnt_cnt >= 33) {
        // Going back to 30 makes the count reach 33 again three passes later.
        gl.joyCnt_cnt = 30;
        gl.joyCnt = J;
      }
    } else if (gl.joyCnt_cnt >= 8) {
      // Other keys repeat after 8 passes, then every 4.
      gl.joyCnt_cnt = 4;
      gl.joyCnt = J;
    }
  } else if (gl.not_flip_cnt == 0 && gl.joy_wait == 0) {
    // A new combination starts counting; while input is silenced the old one stays.
    gl.joy_mem = J;
    gl.joyCnt_cnt = 0;
  }
  // While a drag list still moves, the menu drops decide right after this
  // (MenuInput::drag_list_decide_hold, from the frame head).
}

void KeyWord::clearKeyData() {
  GameLib& gl = g.gameLibWork;
  // With joyOld at 0, a key that is still down counts as a new press in the next _key_make.
  gl.joyNowTrg = gl.joy_mem = gl.joy = gl.joyTrg = gl.joyCnt = 0;
  gl.joyCntPad = gl.joyCntPadCnt = gl.joyPad = gl.joy_wait = gl.joyOld = 0;
  key_buf_clear();
  g.device.touch_pos_clr();
}

void KeyWord::key_buf_clear() {
  SHARED_DATA& sd = g.shared_data;
  Device& d = g.device;
  sd.analog_key_dir_idx_old = 0;
  sd.analog_key_dir_flg = 0;
  sd.analog_key_dir_flg_old = 0;
  d.sys_key_old_cnt = 0;
  d.sys_key_old_cnt_w = 0;
  d.touch_ctrl_init();
  d.sys_key_buff_work_clear();
  for (int t = 0; t < 3; ++t) {
    const auto i = static_cast<size_t>(t);
    // -1 in old_mv_x marks the track as unused for last_move_chk.
    d.old_mv_x[i] = d.old_mv_y[i] = -1;
    d.old_mv_x2[i] = d.old_mv_y2[i] = -1;
  }
}

void KeyWord::sys_key_chk(int32_t x, int32_t y, int action) {
  if (action < 1 || action > 3) return;
  GameLib& gl = g.gameLibWork;
  Device& d = g.device;
  d.sys_key_resize();
  if (action == 2) return;  // only the hit rectangles change
  int c = 0;
  for (int s = 0; s < OnScreenButtons::KEY_ALL_WORK_IDX; ++s) {
    const auto& k = d.sys_button_key[static_cast<size_t>(s)];
    if (k[12] == -1) continue;
    if (!(x >= k[0] && x < k[0] + k[2] && y >= k[1] && y < k[1] + k[3])) continue;
    if (k[13] == 1) {
      g.shared_data._selNum = static_cast<int32_t>(k[12]);
      gl.selNum = static_cast<int32_t>(k[12]);
    }
    // Once a button has been pressed at this point, a tag 5 button ends the scan.
    if (c > 0 && k[13] == 5) break;
    if (d.icade_not_flip_flg) continue;
    int64_t m = 0;
    if (s < 64) {
      m = int64_t{1} << s;
    } else {
      plat::log_once("key_word.sys_key_chk", "sys_key_chk: slot " + std::to_string(s) + " has no key bit");
    }
    if (d.icade_btn_on_cnt > 0) {
      gl.joy |= m;
      gl.joyAdd |= m;
      if (action == 1) {
        gl.joyTrg |= m;
        gl.joyAddTrg |= m;
        gl.joyNowTrg |= m;
        g.shared_data.menu_select_flg = 1;
      }
      ++c;
    }
    // Recorded even when icade_btn_on_cnt is 0 and no key word was changed.
    d.icade_joy_mem |= m;
  }
}

int KeyWord::last_move_chk(int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
  Device& d = g.device;
  for (int t = 0; t < 3; ++t) {
    const auto i = static_cast<size_t>(t);
    if (d.old_mv_x[i] == -1) continue;
    // old_mv_x tells whether the track is in use, but the position tested is the old_mv_x2 and
    // old_mv_y2 pair.
    const int32_t x = d.old_mv_x2[i], y = d.old_mv_y2[i];
    if (sx <= x && x < ex && sy <= y && y < ey) return 1;
  }
  return 0;
}
