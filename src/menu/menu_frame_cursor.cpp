// The one selection cursor every choice menu moves (vertical lists,
// horizontal rows and grids), and the two soft-key labels.
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu_frame.h"
#include "tables/tables.h"

namespace {

constexpr int kCursorSe = 22;

using K = KeyWord;

// Grid moves that wrap within the row or column.
int grid_loop_move(int64_t keys, int s, int x, int m) {
  const int row = s / x;
  if (keys & K::_KEY_DIR_LEFT) {
    if (s - 1 >= 0 && (s - 1) / x == row) return s - 1;
    int n = s + x - 1;  // the last existing cell of the same row
    while (n >= m) --n;
    return n;
  }
  if (keys & K::_KEY_DIR_RIGHT) {
    const int n = s + 1;
    if (n / x != row) return n - x;  // back to the first cell of the row
    return n < m ? n : row * x;      // a short last row wraps too
  }
  if (keys & K::_KEY_DIR_DOWN) return s + x < m ? s + x : (s + x) % x;
  if (keys & K::_KEY_DIR_UP) {
    if (s - x >= 0) return s - x;
    const int rows = (m + x - 1) / x;
    int n = s - x + rows * x;  // the same column in the last row...
    if (n >= m) n -= x;        // ...or the row above when that cell is missing
    return n;
  }
  return s;
}

}  // namespace

void MenuFrame::sel_ctrl_init(GameLib& gl, int vec, int sel, int max) { sel_ctrl_sub_init(gl, vec, sel, max, 1, 0); }

void MenuFrame::sel_ctrl_sub_init(GameLib& gl, int vec, int sel, int max, int x_len, int loop_mode) {
  gl.selVec = vec;
  gl.selMax = max;
  gl.selXlen = x_len;
  gl.selLoopMode = loop_mode;
  gl.selNum = sel < max ? sel : 0;
}

int MenuFrame::sel_ctrl(GameLib& gl) {
  const int m = gl.selMax;
  const int s = gl.selNum;
  if (m <= 0) return s;
  const int64_t keys = gl.joyCnt;
  int n = s;
  auto step = [&](int64_t back, int64_t fwd) {
    if (keys & back) n = s - 1 < 0 ? m - 1 : s - 1;
    else if (keys & fwd) n = s + 1 >= m ? 0 : s + 1;
  };
  switch (gl.selVec) {
    case 0:
      step(K::_KEY_DIR_UP, K::_KEY_DIR_DOWN);
      break;
    case 1:
      step(K::_KEY_DIR_LEFT, K::_KEY_DIR_RIGHT);
      break;
    case 2: {
      // A grid without columns would divide by zero: it is one column.
      const int x = gl.selXlen >= 1 ? gl.selXlen : 1;
      if (gl.selLoopMode != 0) {
        n = grid_loop_move(keys, s, x, m);
      } else if (keys & (K::_KEY_DIR_LEFT | K::_KEY_DIR_RIGHT)) {
        step(K::_KEY_DIR_LEFT, K::_KEY_DIR_RIGHT);
      } else if (keys & K::_KEY_DIR_DOWN) {
        n = s + x >= m ? 0 : s + x;
      } else if (keys & K::_KEY_DIR_UP) {
        n = s - x < 0 ? m - 1 : s - x;
      }
      break;
    }
    default:
      break;
  }
  if (n == s) return s;
  // A cursor that was left outside its list comes back inside it.
  if (n < 0) n = 0;
  if (n >= m) n = m - 1;
  if (n == s) return s;
  gl.selNum = n;
  g.device.snd_req_sub(kCursorSe, 1);
  return n;
}

void MenuFrame::_setSoftLabel(GameLib& gl, int mode, const std::string& msg) {
  const size_t slot = mode == 0 ? 0 : 1;
  gl.soft_label[slot] = msg;
  const auto& tbl = Tables::sftKeyTbl;
  for (size_t n = 0; n < tbl.size(); ++n) {
    if (tbl[n] == msg) {
      gl.c_menu_return[slot] = static_cast<int8_t>(n);
      return;
    }
  }
}

void MenuFrame::setSoftLabel(GameLib& gl, int mode, const std::string& text) { _setSoftLabel(gl, mode, text); }

int MenuFrame::soft_all_chg_chk(GameLib& gl) {
  const bool first = gl.sftKeyChg != -1 && gl.sftKeyChg != gl.sftKeyNum;
  const bool second = gl.sftKeyChg2 != -1 && gl.sftKeyChg2 != gl.sftKeyNum2;
  return first && second ? 1 : 0;
}
