// The message history (the last 50 lines shown, with its scrollable view)
// and the ticker (up to 30 short timed lines that fade in and out anywhere
// on the screen and go into the history when they expire).
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "menu/menu.h"
#include "render/render.h"
#include "script/msg_page.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

using namespace msg_text;

namespace {

constexpr int kLineH = 32;                 // pixels per history line
// Exactly 17 lines of 32 pixels; the clip box is 8 pixels taller, so the bottom line is not cut at
// rest.
constexpr int kView = 544;                 // pixels of the history view
constexpr int kClipX = 120, kClipY = 28, kClipW = 800, kClipH = 552;
constexpr int kSndBack = 23;
constexpr int kFlickFrames = 15;  // a drag let go within this many frames is a flick
constexpr int kDragDist = 6;      // pixels a finger moves before it drags
// The scroll bar's touch: the finger's distance below y 122, over 317 pixels.
constexpr int kBarTouchTop = 122, kBarTouchLen = 317;
// Stands in the x field e[0] of a ticker row that holds nothing, so 9999 cannot serve as a real x
// position.
constexpr int kFreeRow = 9999;
constexpr int kTickerRows = 30;

}  // namespace

void Script::msg_rireki_init(GameLib& gl) {
  for (auto& s : gl.ss().scr_keep_msg) s.clear();
  gl.ss().scr_keep_name_idx.fill(-1);
  gl.ss().scr_keep_msg_idx = 0;
  gl.ss().keep_scr_name.clear();
}

void Script::rireki_init(GameLib& gl) {
  gl.itemIdx = 0;
  gl.sftKeyChg = gl.sftKeyChg2 = 0;
  gl.genCnt = 0;
  rireki_flick_spd = 0;
  gl.ss().rireki_disp_flg = 1;
  const int n = gl.ss().scr_keep_msg_idx;
  gl.itemIdxSta = n < 18 ? 0 : n * kLineH - kView;
  gl.genFlg = 10;
  gl.menu_title = g.japan ? "履歴" : "History";
}

// Turns a gesture code into a starting speed in pixels a frame; codes outside both ranges leave
// the speed alone. Code 6 gives -20 and 9 gives -50, code 14 gives 20 and 17 gives 50. rireki_draw
// subtracts the speed, so a negative one moves toward newer lines.
void Script::rireki_flick_start(int code) {
  if (code >= 6 && code <= 9) rireki_flick_spd = -(20 + 10 * (code - 6));
  if (code >= 14 && code <= 17) rireki_flick_spd = 20 + 10 * (code - 14);
}

void Script::rireki_draw(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;
  const int ofx = c.screen_ofx, ofy = c.screen_ofy;
  gl.ss().key_zero_cnt_time = 0;
  gl.ss().not_key_zero_cnt_time = 3;
  gl.ss().scr_msg_draw_cnt = gl.ss().scr_msg_draw_cnt_old = 0;
  g.shared_data.sys_window_flg = (g.shared_data.sys_window_flg & ~winf::kMsgWindow) | winf::kTopWindow;
  // Black over the whole screen at pct per cent.
  auto shade = [&](int pct) {
    const auto a = static_cast<uint32_t>(std::clamp(pct, 0, 100) * 255 / 100);
    r.fillRectRGB(-ofx, -ofy, c.screen_width, c.screen_height, a << 24, 0, 0);
  };

  // The count drops before it is used: 9 gives 8 per cent black, and 0 gives the full 80. Touch
  // state is set up on that last frame, and a fade frame returns before any line is drawn or key
  // read.
  if (gl.genFlg >= 1) {
    --gl.genFlg;
    shade(80 - 8 * gl.genFlg);
    if (gl.genFlg == 0) g.device.double_touch_init(0);
    g.menu.cock_waku_draw(gl, 0);
    return;
  }

  shade(80);
  const int lines = std::clamp<int>(gl.ss().scr_keep_msg_idx, 0, static_cast<int>(gl.ss().scr_keep_msg.size()));
  const int s = gl.itemIdxSta + gl.itemIdx;
  const int first = s / kLineH, sub = s % kLineH;
  const int shown = sub == 0 ? 17 : 18;
  r.setClipPush();
  r.setClip(kClipX, kClipY, kClipW, kClipH);
  for (int k = 0; k < shown; ++k) {
    const int i = first + k;
    if (i < 0 || i >= lines) continue;
    const auto at = static_cast<size_t>(i);
    r.__setColor(gl, gl.ss().scr_keep_name_idx[at] == 1 ? 0xFFFF00 : 0xFFFFFF);
    r.drawString(gl.ss().scr_keep_msg[at], 124, kClipY - sub + kLineH * k);
  }
  r.setClipPop();

  const int max = std::max(0, lines * kLineH - kView);
  if (lines > 16) {
    g.menu.draw_item_bar_analog(gl, 892, 92, 382, lines * kLineH, kView, s);
    // The whole view left of the bar, for the finger going down and held.
    g.device.drag_area_set_sub(0, -ofx, -ofy, ofx + 860, c.screen_height, -ofx, -ofy, ofx + 860, c.screen_height, 0, 0,
                               0, 0, 0, 0, 0, 0);
  }

  gl.sftKeyChg = 3;
  if ((gl.joyTrg & kSoft1) != 0) {
    g.device.snd_req_sub(kSndBack, 1);
    gl.ss().rireki_disp_flg = 0;
    if (c.Scr_lock_chk(gl)) {
      gl.sftKeyChg = 0;
      gl.sftKeyChg2 = 41;
    }
  } else {
    auto clamp = [&](int v) { return std::clamp(v, 0, max); };
    Menu& m = g.menu;
    int ax = 0, ay = 0, key = -1, ox = -1, oy = -1;
    const int gest = lines > 16 ? m.drag_ctrl(gl, 0, ax, ay, key, ox, oy, 1, kFlickFrames, kDragDist) : 0;
    const bool finger = lines > 16 && g.device.drag_start_x[0] != -1;
    if (finger) {
      // The lines follow the finger; a touch stops a flick.
      rireki_flick_spd = 0;
      // The clamp is applied to the sum, so itemIdx stops growing at the ends: from 1056 of 1056,
      // a drag of ay = -40 leaves it at 0 and ay = 40 gives -40.
      if (gest == MenuInput::kGestDrag) gl.itemIdx = clamp(gl.itemIdxSta - ay) - gl.itemIdxSta;
    } else {
      // The finger lifted: the drag's offset becomes the position.
      if (gl.itemIdx != 0) {
        gl.itemIdxSta = clamp(gl.itemIdxSta + gl.itemIdx);
        gl.itemIdx = 0;
      }
      if (rireki_flick_spd != 0) {
        // A flick keeps moving the view, slowing by 15 % a frame.
        const int pos = gl.itemIdxSta - rireki_flick_spd;
        rireki_flick_spd = rireki_flick_spd * 85 / 100;
        gl.itemIdxSta = clamp(pos);
        // The speed shrinks in whole numbers, 50, 42, 35, 29 and so on, and is dropped below 6 or
        // as soon as an end is reached.
        if (std::abs(rireki_flick_spd) < 6 || pos <= 0 || pos >= max) rireki_flick_spd = 0;
      }
      rireki_flick_start(gest);
    }
    // A finger on the scroll bar puts the view where it points.
    if (!finger && lines > 16 && (gl.joy & KeyWord::_KEY_DIR_ANA_ALL3) != 0) {
      const int p = m.get_analog_item_bar_cur_pos(gl, 0, kBarTouchTop, kBarTouchLen);
      gl.itemIdxSta = clamp(static_cast<int>(int64_t{max} * p / kBarTouchLen));
      rireki_flick_spd = 0;
    }
    // From 18 lines on max is above 0; the keys then move one line, and wrap from either end to
    // the other.
    if (lines >= 18) {
      if ((gl.joyCnt & kUp) != 0) {
        gl.itemIdxSta = gl.itemIdxSta <= 0 ? max : clamp(gl.itemIdxSta - kLineH);
      } else if ((gl.joyCnt & kDown) != 0) {
        gl.itemIdxSta = gl.itemIdxSta >= max ? 0 : clamp(gl.itemIdxSta + kLineH);
      }
    }
  }
  g.menu.cock_waku_draw(gl, 0);
}

// ---- the ticker

int Script::get_top_msg_idx(GameLib& gl) {
  // Finds a free position row, or -1 when all 30 are in use. Rows and text slots are searched
  // apart because a row names its text through e[2].
  for (int i = 0; i < kTickerRows; ++i)
    if (gl.ss().top_msg_tbl[static_cast<size_t>(i)][0] == kFreeRow) return i;
  return -1;
}

int Script::get_top_msg_idx2(GameLib& gl) {
  for (int i = 0; i < kTickerRows; ++i)
    if (gl.ss().top_msg[static_cast<size_t>(i)].empty()) return i;
  return -1;
}

// Each used row goes through three stages: e[5] frames of delay, e[6] frames on screen out of
// e[7], then the hand-over to the history. While the history is open, neither count moves.
void Script::top_msg_draw(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;
  const Tables& t = g.tables;
  const bool frozen = gl.ss().rireki_disp_flg != 0;
  gl.ss().key_zero_cnt_time = 0;
  gl.ss().not_key_zero_cnt_time = 3;
  gl.ss().scr_msg_draw_cnt = gl.ss().scr_msg_draw_cnt_old = 0;
  for (int row = 0; row < kTickerRows; ++row) {
    auto& e = gl.ss().top_msg_tbl[static_cast<size_t>(row)];
    if (e[0] == kFreeRow) continue;
    if (e[5] > 0) {
      if (!frozen) --e[5];
      continue;
    }
    const auto txt_at = static_cast<size_t>(std::clamp<int>(e[2], 0, kTickerRows - 1));
    if (e[6] > 0) {
      const int left = e[6], shown = e[7] - left;
      const int col_no = std::clamp<int>(e[3], 0, static_cast<int>(t.top_msg_col_tbl.size()) - 1);
      int col = t.top_msg_col_tbl[static_cast<size_t>(col_no)];
      uint32_t band = 0x60;
      auto scale = [&](int pct) {
        const int rr = ((col >> 16) & 0xFF) * pct / 100, gg = ((col >> 8) & 0xFF) * pct / 100,
                  bb = (col & 0xFF) * pct / 100;
        col = (rr << 16) | (gg << 8) | bb;
      };
      // Frames 0 to 2 and the last three are at a third of the colour, the three next to them at
      // two thirds; the band's alpha follows the same steps.
      if (left < 4 || (shown >= -2 && shown <= 2)) {
        scale(33);
        band = 0x1F;
      } else if (left < 7 || (shown >= 3 && shown <= 5)) {
        scale(66);
        band = 0x3F;
      }
      gl.huti_col = 0;
      const int size = e[8] == 0 ? 32 : e[8];
      if (gl.scr_flg[flg::kTickerBand] == 1) {
        const int bx = c.screen_ofx == 0 ? 0 : -c.screen_ofx;
        const int bw = c.screen_ofx == 0 ? 960 : c.screen_width;
        const int fs = e[8] > 0 && e[8] != 999 ? e[8] : r.font_size;
        const int bh = e[8] == 0 ? 44 : fs + 12;
        r.fillRectRGB(bx, e[1] - 4, bw, bh, band << 24, 0, 0);
      }
      r.setFont(0, size);
      r.__setColor(gl, col);
      const int type = ((e[4] & 2) != 0 ? 0 : 4) | ((e[4] & 1) != 0 ? 1 : 0);
      r.drawString_sub(gl, r.get_pname_chg(gl, gl.ss().top_msg[txt_at]), e[0], e[1], type);
      r.setFont(0, 24);
      if (!frozen) --e[6];
    }
    // Tested after the count above, so a line goes to the history on the frame of its last
    // drawing; a row that starts with no time left goes there undrawn.
    if (e[6] <= 0) {
      gl.ss().keep_scr_name.clear();
      gl.ss().save_now_scr_msg[0].clear();
      gl.ss().save_now_scr_msg[1] = r.get_pname_chg(gl, gl.ss().top_msg[txt_at]);
      gl.ss().save_now_scr_msg[2].clear();
      gl.ss().save_now_scr_msg[3].clear();
      msg_rireki_set(gl);
      gl.ss().not_key_zero_cnt_time = 300;
      gl.ss().key_zero_cnt_time = 0;
      e[0] = kFreeRow;
      // Row and text slot are released together; a text left behind would keep get_top_msg_idx2
      // from giving out its slot.
      gl.ss().top_msg[txt_at].clear();
      if (gl.top_msg_tbl_cnt > 0) --gl.top_msg_tbl_cnt;
    }
  }
}
