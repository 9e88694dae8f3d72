// The script's frame step: key suppression around message changes, and the
// bytecode interpreter with its opcode dispatcher.
#include <algorithm>

#include "core/game_system.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "script/script.h"
#include "script/script_state.h"
#include "script/script_vm.h"
#include "device/device.h"
#include "party/party.h"
#include "render/render.h"

namespace {

// Runs the script once per frame. scr_go works out whether the keys must be hidden, hands over to
// scr_go_sub, then puts the keys back. scr_go_sub steps an open message or else runs bytecode
// through scr_exec, one instruction at a time. Ops reads the operand words behind the opcode, and
// scr_idx in gl.ss() carries the position from one instruction, and one frame, to the next. A run
// of bytecode ends when an instruction yields, scr_fault is set, a message opens or the
// instruction limit is reached.
constexpr int kNoItem = 65535;
constexpr int kParamSound = 5555;
constexpr int kLastSound = 41;
constexpr int kMessageKeyWait = 3;

}  // namespace

// ---- operand helpers ----------------------------------------------------------

namespace {

// Operands are two-byte words counted from base, not from scr_idx, so an instruction may call skip
// before it reads them. v reads an operand in mode 1, as a value, and p in mode 2, as a position.
// With the opcode at 100, base is 101, operand 2 stands at 105, and skip(3) continues at 107.
struct Ops {
  Script& s;
  GameLib& gl;
  int base;  // position of the first operand word
  int pos(int k) const { return base + 2 * k; }
  int v(int k) const { return s.get_scr_code(gl, pos(k), 1); }
  int p(int k) const { return s.get_scr_code(gl, pos(k), 2); }
  // Stores x into operand k: nothing when it is a literal.
  void store(int k, int x) const {
    const int at = p(k);
    if (at >= 0) s.set_scr_work(gl, at, x);
  }
  void skip(int n) const { gl.ss().scr_idx = base + 2 * n; }
};

}  // namespace

// An index outside the array reads as 0 and is logged once per site, so a bad script keeps
// running; site therefore has to name the calling place.
int Script::flg_get(GameLib& gl, int idx, const char* site) {
  if (idx >= 0 && idx < flg::kCount) return gl.scr_flg[static_cast<size_t>(idx)];
  plat::log_once(std::string("script-flag-read:") + site,
                 std::string("script: flag ") + std::to_string(idx) + " read at " + site + " is outside 0..1999");
  return 0;
}

// The value is narrowed to int8_t, so 200 is kept as -56. A write outside the array is dropped
// after the log entry.
void Script::flg_put(GameLib& gl, int idx, int value, const char* site) {
  if (idx >= 0 && idx < flg::kCount) {
    gl.scr_flg[static_cast<size_t>(idx)] = static_cast<int8_t>(value);
    return;
  }
  plat::log_once(std::string("script-flag-write:") + site,
                 std::string("script: flag ") + std::to_string(idx) + " written at " + site + " is outside 0..1999");
}

int Script::hensu_get(GameLib& gl, int idx, const char* site) {
  if (idx >= 0 && idx < hensu::kCount) return gl.scr_hensu[static_cast<size_t>(idx)];
  plat::log_once(std::string("script-var-read:") + site,
                 std::string("script: variable ") + std::to_string(idx) + " read at " + site + " is outside 0..5999");
  return 0;
}

// The value is narrowed to int16_t: 40000 is kept as -25536. Readers that use a variable as a
// script position cast it back to uint16_t for that reason.
void Script::hensu_put(GameLib& gl, int idx, int value, const char* site) {
  if (idx >= 0 && idx < hensu::kCount) {
    gl.scr_hensu[static_cast<size_t>(idx)] = static_cast<int16_t>(value);
    return;
  }
  plat::log_once(std::string("script-var-write:") + site,
                 std::string("script: variable ") + std::to_string(idx) + " written at " + site +
                     " is outside 0..5999");
}

// ---- the frame step -----------------------------------------------------------

int Script::scr_go(GameLib& gl, int mode) {
  // The draw count has just left zero, so a message has begun to show: the keys are hidden for
  // this call and the next two.
  if (gl.ss().scr_msg_draw_cnt_old == 0 && gl.ss().scr_msg_draw_cnt != 0) gl.ss().spc_key_zero_cnt_time = 3;
  // The real key state is kept here because the clearing below is meant for the script's run
  // alone.
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const auto clear_keys = [&] { gl.joyTrg = gl.joyCnt = 0; };

  const int t = gl.ss().not_key_zero_cnt_time;
  int a = t;
  if (t >= 1) a = --gl.ss().not_key_zero_cnt_time;
  int d = 0;
  if (gl.ss().scr_msg_draw_cnt_old != 0) {
    gl.ss().not_scr_msg_draw_cnt = 0;
  } else {
    if (t >= 12) gl.ss().not_key_zero_cnt_time = a = 10;
    // Counts the calls without a drawn message and stops at 2. The test on d <= 1 below therefore
    // holds during drawing and for the first call after it, but not in a longer pause.
    d = gl.ss().not_scr_msg_draw_cnt;
    if (d <= 1) d = ++gl.ss().not_scr_msg_draw_cnt;
  }
  const int p = gl.ss().scr_msg_put_cnt;
  if (a == 0 && p <= 0 && d <= 1) gl.ss().key_zero_cnt_time = 2;
  if (gl.ss().key_zero_cnt_time > 0) {
    --gl.ss().key_zero_cnt_time;
    if (gl.ss().scr_msg_draw_flg_cnt_max >= 1) --gl.ss().scr_msg_draw_flg_cnt_max;
    clear_keys();
  } else if (gl.ss().scr_msg_draw_flg_cnt != 0 && gl.ss().scr_msg_draw_flg_cnt_max >= 1) {
    --gl.ss().scr_msg_draw_flg_cnt_max;
    --gl.ss().key_zero_cnt_time;
    clear_keys();
  }
  if (gl.ss().spc_key_zero_cnt_time > 0) {
    --gl.ss().spc_key_zero_cnt_time;
    clear_keys();
  }
  // msg_skip_wait is raised below when a page completes, so the key press that completed it does
  // not also act on the next calls.
  if (gl.ss().msg_null_flg == 0 && msg_skip_wait > 0) {
    --msg_skip_wait;
    clear_keys();
  }

  const int r = scr_go_sub(gl, mode);

  const int c = gl.ss().scr_msg_cnt_max;
  // p was read before the run and the count again after it, so this is true just in the call in
  // which the page became complete.
  if (p != c && gl.ss().scr_msg_put_cnt == c) msg_skip_wait += 2;
  if (!(p == c && gl.ss().scr_msg_record != 0)) {
    // draw_chk and the record mark are set together when a nonempty page is complete; the nonzero
    // draw_chk then keeps this from repeating.
    if (gl.ss().scr_msg_put_cnt != 0 && gl.ss().scr_msg_put_cnt == c && gl.ss().scr_msg_draw_chk == 0) {
      gl.ss().scr_msg_draw_chk = 999;
      gl.ss().scr_msg_record = 1;
    }
  }
  // Whatever the run did to the two key words is overwritten, so code after this call sees the
  // real input.
  gl.joyTrg = trg;
  gl.joyCnt = cnt;
  // The count is moved to the old value and restarted, so what is drawn between two calls is
  // judged at the next one.
  gl.ss().scr_msg_draw_cnt_old = gl.ss().scr_msg_draw_cnt;
  gl.ss().scr_msg_draw_cnt = 0;
  return r;
}

int Script::scr_go_sub(GameLib& gl, int mode) {
  // While a message is open or a wait is pending no bytecode runs; scr_idx stays where the script
  // goes on afterwards.
  if (gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0) return scr_go_sub_msg(gl, mode);
  if (gl.ss().scr_idx < 0) return 0;  // nothing loaded
  gl.ss().uin_sindo = 0;
  if (gl.ss().scr_msg_shop_msg_flg != 0) gl.ss().scr_msg_shop_msg_flg = 0;
  scr_fault = false;
  for (long n = 0;; ++n) {
    // A script never needs this many instructions in one frame; a loop that
    // does not yield is stopped here instead of hanging the game.
    if (n >= scr_frame_limit) {
      plat::log_once("script-no-yield", "script: " + std::to_string(scr_frame_limit) +
                                            " instructions without a yield; the frame's run stops at " +
                                            std::to_string(gl.ss().scr_idx));
      break;
    }
    const int at = gl.ss().scr_idx;
    const int op = get_scr_code(gl, at, 0);
    // A fault while the opcode is read leaves scr_idx on that opcode, since it is moved on just
    // below.
    if (scr_fault) break;
    gl.ss().scr_idx = at + 1;
    const bool stop = scr_exec(gl, op, at);
    if (stop || scr_fault || gl.ss().scr_msg_idx != -1) break;
  }
  gl.scr_flg[flg::kLoopRunning] = 0;
  return 0;
}

// Runs one instruction whose opcode byte stands at `at` (scr_idx is behind
// it); true when it ends the frame's run.
bool Script::scr_exec(GameLib& gl, int op, int at) {
  const Ops o{*this, gl, at + 1};
  // A position of -1 means no message, and then the key wait is left as it is.
  const auto start_message = [&](int pos) {
    scr_msg_clr(gl);
    gl.ss().scr_msg_idx = pos;
    if (pos != -1) gl.joy_wait = kMessageKeyWait;
  };
  // At most 7 calls may be open. One more is skipped: the script goes on at ret_pos as if the
  // routine had returned at once.
  const auto call = [&](int ret_pos, int target) {
    if (gl.ss().ret_cnt >= scrfmt::kReturnDepth) {
      plat::log_once("script-call-depth", "script: a call at " + std::to_string(at) + " is ignored: 7 calls are open");
      gl.ss().scr_idx = ret_pos;
      return;
    }
    gl.ss().ret_idx[static_cast<size_t>(gl.ss().ret_cnt++)] = ret_pos;
    gl.ss().scr_idx = target;
  };
  switch (op) {
    // Yields. scr_idx is already behind the opcode, so the next frame goes on with the following
    // instruction.
    case 0:
      if (gl.chrMakChk && gl.scr_hensu[hensu::kCharListPos] != 0) {
        scr_action_chk_sub(gl, static_cast<uint16_t>(gl.scr_hensu[hensu::kCharListPos]), 16, 1, 0);
        char_make_ctrl(gl);
        gl.chrMakChk = false;
      }
      return true;
    case 1:
      gl.ss().scr_idx = o.p(0);
      return false;
    case 2: {
      const int pos = o.p(0);
      o.skip(1);
      start_message(pos);
      return false;
    }
    case 3: {
      const int x = o.v(0);
      o.store(1, x == 0 ? 1 : x);
      o.skip(2);
      return false;
    }
    // Jumps through a table of two-byte positions: index 3 takes the entry 6 bytes after the
    // table's start.
    case 4: {
      const int i = getScrShortData(gl, o.p(1));
      gl.ss().scr_idx = get_scr_code(gl, o.p(0) + 2 * i, 2);
      return false;
    }
    case 6:
      o.skip(1);
      scr_action_chk_sub(gl, o.p(0), 16, 1, 0);
      char_make_ctrl(gl);
      return false;
    case 7: {
      o.skip(1);
      const int r = scr_action_chk_sub(gl, static_cast<uint16_t>(gl.scr_hensu[hensu::kEventListPos]), 2, 2, 0);
      if (r >= 0) {
        gl.scr_hensu[hensu::kEventKind] = static_cast<int16_t>(get_byte_code(gl, r + 1));
        const int kind = gl.scr_hensu[hensu::kEventKind];
        const int ply = gl.fs().plyIdx;
        // The run ends here with scr_idx already past the operand, so the event search is not
        // repeated next frame.
        if (ply >= 0 && ply < static_cast<int>(gl.fs().gchr_flg.size()) && gl.fs().gchr_flg[static_cast<size_t>(ply)] == 0 &&
            (kind == 22 || kind == 4)) {
          char_make_ctrl(gl);
          return true;
        }
      }
      return false;
    }
    case 8: {
      o.skip(1);
      const int r = scr_action_chk_sub(gl, o.p(0), 4, 0, 0);
      // The message index is set directly, without the clearing and key wait of start_message; the
      // caller's loop still stops on it.
      if (r >= 0) gl.ss().scr_msg_idx = get_scr_code(gl, r + 1, 2);
      return false;
    }
    case 9: case 10: case 11: case 12: case 13: case 14: {
      const int a = o.v(0), b = o.v(1);
      const bool t = op == 9 ? a == b : op == 10 ? a != b : op == 11 ? a < b : op == 12 ? a > b : op == 13 ? a <= b : a >= b;
      if (t) gl.ss().scr_idx = o.p(2);
      else o.skip(3);
      return false;
    }
    case 15: case 16: case 17: case 18: case 19: {
      // 64 bits hold any product of two ints. The result keeps its low 16 bits, so 300 * 300 =
      // 90000 is stored as 24464, and division or remainder by zero gives 0. Operand 0 is both the
      // left side and the target.
      const int64_t a = o.v(0), b = o.v(1);
      int64_t r = 0;
      switch (op) {
        case 15: r = a + b; break;
        case 16: r = a - b; break;
        case 17: r = a * b; break;
        case 18: r = b == 0 ? 0 : a / b; break;
        default: r = b == 0 ? 0 : a % b; break;
      }
      o.store(0, static_cast<int>(r & 0xFFFF));
      o.skip(2);
      return false;
    }
    case 21:
      o.store(0, o.v(1));
      o.skip(2);
      return false;
    case 22: case 37: {
      int n = o.v(1);
      // A nonzero scr_work32 replaces the message number once and is then cleared, so that it does
      // not leak into the next message.
      if (gl.ss().scr_work32 != 0) {
        n = gl.ss().scr_work32;
        gl.ss().scr_work32 = 0;
      }
      const int block = op == 22 ? o.p(0) : o.v(0);
      o.skip(2);
      const int pos = chk_scr_msg(gl, block, n);
      if (pos != -1) start_message(pos);
      return false;
    }
    case 23:
      scr_flag_write(gl, o.v(0), o.v(1));
      o.skip(2);
      return false;
    case 24:
      scr_var_write(gl, o.v(0), o.v(1));
      o.skip(2);
      return false;
    case 25:
      if (flg_get(gl, o.v(0), "op 25") == o.v(1)) gl.ss().scr_idx = o.p(2);
      else o.skip(3);
      return false;
    case 26:
      if (chk_hensu(gl, o.v(1), o.v(2), o.v(0))) gl.ss().scr_idx = o.p(3);
      else o.skip(4);
      return false;
    case 27:
      o.store(0, static_cast<int16_t>(flg_get(gl, o.v(1), "op 27")));
      o.skip(2);
      return false;
    case 28:
      o.store(0, hensu_get(gl, o.v(1), "op 28"));
      o.skip(2);
      return false;
    case 29:
      call(o.pos(1), o.p(0));
      return false;
    case 30:
      call(o.pos(1), o.v(0));
      return false;
    case 31:
      // With no call open the instruction does nothing and the script runs on behind it.
      if (gl.ss().ret_cnt > 0) gl.ss().scr_idx = gl.ss().ret_idx[static_cast<size_t>(--gl.ss().ret_cnt)];
      return false;
    case 32:
      o.store(0, o.p(1));
      o.skip(2);
      return false;
    case 33:
      scr_warp(gl, o.v(0));
      o.skip(1);
      return false;
    case 34:
      if (chr_mov_ctrl(gl, o.p(0))) {
        o.skip(1);
        return false;
      }
      // Until chr_mov_ctrl reports true, scr_idx goes back to the opcode, so the same instruction
      // runs again next frame.
      gl.ss().scr_idx = at;
      return true;
    case 35: {
      const int i = getScrShortData(gl, o.p(1));
      const int target = get_scr_code(gl, o.p(0) + 2 * i, 2);
      call(o.pos(2), target);
      return false;
    }
    case 36: {
      // The count applies to this one item_chk and goes back to 1 afterwards, which other users of
      // item_chk_cnt find. Item 65535 stands for no item and leaves the result flag unchanged.
      gl.item_chk_cnt = o.v(2);
      const int item = o.v(0);
      if (item != kNoItem) {
        gl.scr_flg[flg::kItemOpResult] = static_cast<int8_t>(g.party.item_chk(gl, item, o.v(1)));
      }
      gl.item_chk_cnt = 1;
      o.skip(3);
      return false;
    }
    case 38:
      scr_event_code(gl, o.pos(0));
      o.skip(1);
      return false;
    case 39:
      scr_tbox_open(gl, o.pos(0));
      o.skip(1);
      return false;
    case 40: {
      const int i = getScrShortData(gl, o.p(2));
      o.store(0, get_scr_code(gl, o.p(1) + 2 * i, 2));
      o.skip(3);
      return false;
    }
    case 41: {
      const int i = o.v(0);
      if (i < gl.fs().makParCnt && i < static_cast<int>(gl.fs().makParDat.size())) o.store(1, gl.fs().makParDat[static_cast<size_t>(i)]);
      o.skip(2);
      return false;
    }
    case 42:
      // Spread over frames: with the flag at 0 the effect is set up and the instruction repeated,
      // then disp_efe_ctrl is asked once per frame. When it returns true the flag is cleared for
      // the next effect and the five operands are passed.
      if (gl.efe_draw_flg == 0) {
        g.render.efe_set(gl, o.v(0), o.v(1), o.v(2), o.v(3), o.v(4));
        gl.ss().scr_idx = at;
        return true;
      }
      if (g.render.disp_efe_ctrl(gl)) {
        gl.efe_draw_flg = 0;
        o.skip(5);
        return false;
      }
      gl.ss().scr_idx = at;
      return true;
    case 43:
      scr_music(gl, o.v(0));
      o.skip(1);
      return false;
    case 45: {
      int n = o.v(0);
      // 5555 takes the number from the low byte of the first makParDat entry. Numbers above 41
      // play nothing.
      if (n == kParamSound) n = gl.fs().makParDat[0] & 0xFF;
      if (n <= kLastSound) g.device.snd_req_sub(n, 1);
      o.skip(1);
      return false;
    }
    case 44:
      o.skip(1);
      return false;
    case 46: {
      const int target = o.p(1);
      if (target >= 0) {
        const int what = o.v(0);
        if (what == 0) make_eve_field_map_tbl(gl, target);
        else if (what == 1) makeItemNumTbxTbl(gl);
      }
      o.skip(2);
      return false;
    }
    case 255:
      gl.ss().scr_idx = at + 3;  // a label marker is passed over
      return false;
    // No operand is passed over here, so the byte right behind is taken as the next opcode.
    default:  // 5, 20 and 47..254 do nothing
      return false;
  }
}
