// The game step: input into the key word, the paint step (fixed screens or
// the phase dispatcher), vibration, the boot sub-states and the frame-wide
// on-screen keys; also the hidden-pass counter, the start image, the loading
// sign and the real-time clock.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "game/gsys.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Length of one vibration pulse. The game only asks for "a pulse"; a short
// buzz keeps repeated requests (one per hit in battle) from blurring together.
constexpr int kVibPulseMs = 60;

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kHalfBlack = 0x80000000u;

// System record bytes read by the frame keys.

// Variable of scr_hensu that is 1 or more while the player is on a field map.

// Resets the paint re-entry guard even when a phase handler throws, so one
// failed pass does not lock the dispatcher out for the rest of the run.
struct PaintSubGuard {
  int8_t& flg;
  explicit PaintSubGuard(int8_t& f) : flg(f) { flg = 1; }
  ~PaintSubGuard() { flg = 0; }
  PaintSubGuard(const PaintSubGuard&) = delete;
  PaintSubGuard& operator=(const PaintSubGuard&) = delete;
};

}  // namespace

void Flow::game_exec() {
  GameLib& gl = g.gameLibWork;
  SHARED_DATA& sd = g.shared_data;
  Device& d = g.device;

  // Touches are sampled once per display frame, on its first pass.
  if (g.core.not_render_flg == 0) {
    d.onTouchEvent();
    d.double_touch_ctrl();
  }
  d.snd_drv_ctrl();

  d.sys_touch_ctrl();
  d.key_ctrl();
  d.check_dim_key_get();
  d.dim_key_move_ctrl();

  // Every button lives one step unless its screen requests it again.
  d.sys_key_req(-2, 0, 0, 0, 0, 0, 0);
  d.drag_area_reset();

  paint(gl);

  vib_ctrl();
  d.jingle_play_chk();

  switch (g.core.gameWork.gameMode) {
    case 0:
      if (!g.lang_flg) {
        g.lang_flg = true;
        // The stored language decides, unless one was chosen for this run.
        const int lang = game_language_get();
        if (lang >= 0 && !g.platform.language_chosen()) g.japan = (lang == 0);
      }
      sd.sys_window_flg = winf::kTopWindow;
      sd.syswindow_key_on_wait = 0;
      d.model_name = d.binding.model_name_get();
      d.xplay_flg = d.xplay_chk();
      d.xplay_chk_cnt = 0;
      d.notify_ctrl_init();
      g.core.gameWork.gameMode = 1;
      sd.key_deg = -1;
      break;
    case 1:
    case 2:
      g.core.gameWork.gameMode = 3;
      sd.key_deg = -1;
      break;
    case 3:
      // The first screen is built in hidden passes.
      gl.not_flip_cnt = 2;
      g.core.gameWork.gameMode = 4;
      sd.key_deg = -1;
      break;
    case 4:
      d.xplay_ctrl();
      game_frame_keys(gl);
      break;
    default:
      sd.key_deg = -1;
      break;
  }
  d.notify_ctrl();

  if (sd.key_off_stop_cnt <= 0) {
    d.sys_key_req(-3, 0, 0, 0, 0, 0, 0);
  } else {
    --sd.key_off_stop_cnt;
  }
  d.sys_key_ctrl_end();
  d.drag_area_clr();
}

void Flow::game_frame_keys(GameLib& gl) {
  SHARED_DATA& sd = g.shared_data;
  Device& d = g.device;

  if (sd.key_spr_not_draw != 0) {
    sd.menuKeyChk = 256;
    sd.key_deg = -1;
    return;
  }

  int32_t& flg = sd.sys_window_flg;
  int32_t& wait = sd.syswindow_key_on_wait;
  if (flg & winf::kKeyWaitReset) wait = 0;

  bool blocked = gl.fs().heal_auto_pha != 0 || gl.fs().libra_mode_flg != 0 || gl.fs().world_map_ret_flg != 0 ||
                 gl.fs().map_ask_flg != 0 || gl.fs().zenmetu_bonus_item_cnt != 0 || gl.fs().map_trap_menu_flg != 0;
  if (!blocked && wait <= 0) {
    // An item-list window (kFieldKeys without kTopWindow) lets the keys through
    // unless the precious-item or result menu is open over it.
    const bool list_window_only =
        (flg & winf::kFieldKeys) != 0 && (flg & winf::kTopWindow) == 0 && sd.precious_menu_flg == 0 && sd.result_menu_flg == 0;
    blocked = (flg & (winf::kMsgWindow | winf::kScriptLock)) != 0 || ((flg & winf::kKeyWindows) != 0 && !list_window_only);
  }

  const bool on_field = gl.scr_hensu[hensu::kFieldMap] >= 1;
  bool pad_shown = false;
  if (blocked) {
    // A modal window takes the whole screen as its select button.
    if (flg & winf::kMsgWindow) d.sys_key_req(10, -g.core.screen_ofx, -g.core.screen_ofy, g.core.screen_width, g.core.screen_height, 2, 2);
  } else {
    const auto& ifs = Tables::image_file_size;
    if (g.menu.select_btn_typ_get(gl) != 0 && on_field) {
      d.sys_key_req(10, g.core.disp_size_ofs + 726, g.core.screen_ofy + 448, ifs[0] + 40, ifs[1] + 40, 1, 2);
    }
    const int mode = gl.sys_save[sys::kControlMode];
    if (mode >= 2 && gl.sys_save[sys::kPadCursorShown] == 0) {
      pad_shown = true;
      if ((flg & winf::kFieldKeys) && wait <= 12) wait = 13;
      if ((gl.joy & KeyWord::DEF_KEY_MOVE) == 0) sd.key_deg = -1;
      if (on_field) {
        d.tag_typ_flg |= 0x40;
        d.sys_key_req_num = 0;
        d.sys_key_req_tag = 6;
        int w = ifs[4], h = ifs[5];
        if (mode == 3) {
          w = w * 120 / 100;
          h = h * 120 / 100;
        }
        const KeyOfs& ofs = sd.key_disp_ofs[0];
        d.sys_key_req(49, ofs.ofsX - g.core.disp_size_ofs + 14, ofs.ofsY + g.core.screen_ofy + 310, w + 60, h + 60, 1, 3);
      }
      if (gl.menu_return[0] == 0) sd.menuKeyChk = 256;
    }
  }
  if (gl.menu_return[0] == 1) sd.menuKeyChk = 256;

  flg &= ~winf::kFrameBits;
  if (wait > 0) --wait;
  if (!pad_shown) sd.key_deg = -1;
}

void Flow::paint(GameLib& gl) {
  Render& r = g.render;

  // Back from a pause: the time away is left out of the play time and the
  // keys held before it are dropped.
  if (gl.startGameTime != 0 && gl.suspendTime != 0) {
    const int64_t now = g.core.currentTimeMillis();
    // Saturating sums: a clock that reads the smallest value (an infinite
    // product) or a corrupt saved time must not overflow; an overflowing sum
    // counts as the negative time it would have wrapped to.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t away = 0;
    if (now > gl.suspendTime) {
      away = (gl.suspendTime < 0 && now > kMax + gl.suspendTime) ? kMax : now - gl.suspendTime;
    }
    const bool wrapped = gl.startGameTime > kMax - away;
    int64_t start = wrapped ? -1 : gl.startGameTime + away;
    if (start < 0) start = gl.startGameTime >= 0 ? gl.startGameTime : now;
    gl.startGameTime = start;
    gl.suspendTime = 0;
    g.device.key_buf_clear();
    gl.joyNowTrg = gl.joy_mem = gl.joy = gl.joyTrg = gl.joyCnt = 0;
    gl.joyCntPad = gl.joyCntPadCnt = gl.joyPad = gl.joy_wait = gl.joyOld = 0;
  }

  // The end dialog owns the screen once its darkened frame has been shown.
  if (gl.game_end_flg >= 2) {
    r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
    r.req_flush(1);
    r.g2d_req_init(r.layer_zoom[static_cast<size_t>(r.cam_layer) & 7]);
    g.menu.draw_end_dialog(gl);
    return;
  }

  if (gl.Pause_flg != 0) {
    gl.map_rewrite_flg = 1;
    gl.joy_wait = 5;
    gl.Pause_flg = 0;
    if (gl.gamPha == pha::kNoHandler10) gl.pause_bgm_flg = 1;
    g.device.vib_time_set(99);
    if (gl.ret_title != 0) {
      gl.ret_title = 2;
    } else if (gl.draw_gage_flg == 0 && gl.dialogFlg == 0) {
      r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
    }
    return;
  }

  if (gl._init_flg == 0) return;
  if (gl.dialogFlg == 0 && gl.draw_gage_flg != 0) {
    g.menu.draw_gage(gl, gl.draw_gage_len);
  } else if (gl.paint_sub_flg == 0) {
    PaintSubGuard guard(gl.paint_sub_flg);
    paint_sub(gl);
  }

  if (gl.game_end_flg == 1) {
    r.fillRectRGB(0, 0, 960, 640, kHalfBlack, 0, 0);
    gl.game_end_flg = 2;
  }

  // Border masks just outside the logical screen hide whatever a screen drew
  // past its edges (the left one reaches one pixel in).
  r.clip_enable_flg = false;
  r.req_col2_r = r.req_col2_g = r.req_col2_b = 0;
  r.req_col2_a = 1;
  const float ofx = static_cast<float>(g.core.screen_ofx), ofy = static_cast<float>(g.core.screen_ofy);
  const float sw = static_cast<float>(g.core.screen_width), sh = static_cast<float>(g.core.screen_height);
  r.fillRect(-ofx - 10, -ofy - 10, sw + 20, 10.f, 0);
  r.fillRect(-ofx - 10, ofy + 640, sw + 20, 10.f, 0);
  r.fillRect(-ofx - 10, -ofy, 11.f, sh, 0);
  r.fillRect(ofx + 960, -ofy, 10.f, sh, 0);
  r.clip_enable_flg = true;
}

void Flow::vib_ctrl() {
  GameLib& gl = g.gameLibWork;
  if (gl.vib_cnt > 0) {
    g.platform.vibrate(kVibPulseMs);
    --gl.vib_cnt;
  }
}

void Flow::draw_now_loading(GameLib& gl, int time, int alpha) {
  Render& r = g.render;
  r.draw_ptn_sub2(gl, 31, 685, g.core.screen_ofy + 608, 100, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
  // One eighth of a turn per frame; a negative time still lands on a step.
  const int step = ((time % 8) + 8) % 8;
  r.draw_ptn_sub2(gl, 154, 600, g.core.screen_ofy + 550, 100, 100, 0, 100, 100, 0, 0, 0, 0, step * 45, 0);
}

void Flow::not_flip_cnt_ctrl() {
  GameLib& gl = g.gameLibWork;
  g.core.not_render_flg = 0;
  int n = gl.not_flip_cnt;
  if (n >= 1) {
    gl.not_flip_cnt_w = static_cast<int16_t>(n + 1);
    gl.not_flip_cnt = 0;
    n = n + 1;
  } else {
    n = gl.not_flip_cnt_w;
  }
  if (n >= 1) {
    gl.not_flip_cnt_w = static_cast<int16_t>(n - 1);
    g.core.not_render_flg = 1;
  }
}

void Flow::init_start_draw() {
  Render& r = g.render;
  r.req_col2_r = r.req_col2_g = r.req_col2_b = 0;
  r.req_col2_a = 1;
  g.shared_data.now_col = 0;
  r._fillRect(0, 0, 960, 640);
  r.clip_enable_flg = false;
  // The start picture is laid out for the widest screen (1136 x 768 about
  // the 960 x 640 centre), so every display shows it edge to edge.
  const int slot = g.shared_data.sys_tex_font[14];
  if (slot != -1) {
    const int w = r.tex_getWidth(slot), h = r.tex_getHeight(slot);
    if (w > 0 && h > 0) {
      r.SprReqSubF(slot, -88, -64, -1, 0, 0, 0, 0, 0, 1136.f / static_cast<float>(w),
                   768.f / static_cast<float>(h), 0, 0, 0, 100, 100);
    }
  }
  r.clip_enable_flg = true;
}

void Flow::init_start_end() {
  auto& slot = g.shared_data.sys_tex_font[14];
  g.render.deleteTexture2(slot);
  slot = -1;
  g.gsys.res_unload_req_flg = 1;
}
