// The dialog box (a notice of up to four lines that freezes the screen that
// raised it until the player taps or decides) and the end dialog of the Back
// key ("End game?" on the title, "Return to the title?" in play).
#include <algorithm>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu_frame.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kDialogKey = 15;   // the whole screen while the box is up
constexpr int kYesNoKey = 14;    // 14 "Yes", 15 "No"
constexpr int kDialogArrowPtn = 204;

constexpr int kEndYes = 0, kEndNo = 1;

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr uint32_t kPureBlue = 0xFF0000FFu;

bool on_title(int p) { return p >= pha::kTitleSetup && p <= pha::kTitleMenu; }

}  // namespace

// ---- the dialog box ------------------------------------------------------------------

void MenuFrame::dialog(GameLib& gl, const std::string& bstr) {
  // Both soft keys go blank while the box is up; closing it restores them.
  _setSoftLabel(gl, 1, "");
  _setSoftLabel(gl, 0, "");
  if (bstr == "rewrite") {
    dialog_draw(gl);
    return;
  }
  if (gl.dialogFlg == 0) gl.dialogFlg = 1;
  gl.diaStr = bstr;
  gl.joy_wait = 5;
  gl.diaTim = gl.sysTim;
}

void MenuFrame::draw_gage(GameLib& gl, int len) {
  Render& r = g.render;
  if (gl.dialogFlg == 0) {
    r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
    r.setColor(0xFFFFFF, 255);
    r.drawStringCenter("Wait a minute.", 480, 320);
  }
  r.fillRectRGB(296, 280, 366, 14, kOpaqueWhite, 0, 0);
  r.fillRectRGB(298, 282, 362, 10, kOpaqueBlack, 0, 0);
  // A length outside 0..360 never draws past the frame or backwards.
  const int bar = std::clamp(len, 0, 360);
  if (bar > 0) r.fillRectRGB(300, 284, bar, 8, kPureBlue, 0, 0);
}

void MenuFrame::dialog_draw(GameLib& gl) {
  Render& r = g.render;
  Core& c = g.core;

  const bool sub = !gl.diaSubStr.empty();
  const int b = !sub ? 0 : (!gl.dia_sub_str[0].empty() ? -32 : -16);

  if (gl.gamPha == pha::kBoot) {
    r.__setColor(gl, 0x000000);
    r._fillRect(0, 0, 960, 640);
    if (gl.draw_gage_flg != 0) draw_gage(gl, gl.draw_gage_len);
    r.old_font_size = 32;
    r.set_font_type2(32);
    r.__setColor(gl, 0xFFFFFF);
    const int w = std::max(r.get_str_width(gl.diaStr), r.get_str_width(gl.diaSubStr));
    const int x = (960 - w) / 2;
    r.drawString_sub(gl, gl.diaStr, x, 300 + b, 0);
    if (sub) r.drawString_sub(gl, gl.diaSubStr, x, 336 + b, 0);
    // The boot screen colours its last two lines by dia_sub_str_col_num.
    if (gl.dia_sub_str_col_num == 0) r.__setColor(gl, 0xFFD622);
    else if (gl.dia_sub_str_col_num != -1) r.__setColor(gl, 0xFFFFFF);
    if (!gl.dia_sub_str[0].empty()) r.drawString_sub(gl, gl.dia_sub_str[0], x, 372 + b, 0);
    if (!gl.dia_sub_str[1].empty()) r.drawString_sub(gl, gl.dia_sub_str[1], x, 408 + b, 0);
    r.old_font_size = 24;
    r.set_font_type2(24);
    return;
  }

  // What lies beneath stays drawn (the field's pad, the open menu, the shop
  // and the frame's overlay): the top floor's compositor draws it.
  g.hooks.frame_overlay->dialog_underlay(gl);

  switch (gl.dialogFlg) {
    case 2:
      r.fillRectRGB(0, 0, 960, 534, 0x7f000000u, 0, 0);
      break;
    case 3:
      r.fillRectRGB(0, 0, 960, 464, 0x7f000000u, 0, 0);
      break;
    case 4:
    case 5:
      r.fillRectRGB(0, 0, 960, 640, 0x7f000000u, 0, 0);
      break;
    default:
      break;
  }
  r.window_draw(gl, 8, 205, 944, 230, 1, 5, 100);
  const int bob = ((gl.diaTim / 4) % 5 + 5) % 5;
  r.draw_ptn_sub(gl, kDialogArrowPtn, 860, 355 + bob, 100, 100, 0);
  gl.shadow_col = 0;
  gl.dia_sub_str_col_num = -1;
  g.device.sys_key_req(kDialogKey, -c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, 1, 2);
  ++gl.diaTim;

  r.old_font_size = 32;
  r.set_font_type2(32);
  r.__setColor(gl, gl.dia_str_col_num != 0 ? 0xFFFFFF : 0xFF432E);
  r.drawString_sub(gl, gl.diaStr, 480, 300 + b, 9);
  if (sub) r.drawString_sub(gl, gl.diaSubStr, 480, 336 + b, 9);
  if (!gl.dia_sub_str[0].empty()) r.drawString_sub(gl, gl.dia_sub_str[0], 480, 372 + b, 9);
  if (!gl.dia_sub_str[1].empty()) r.drawString_sub(gl, gl.dia_sub_str[1], 480, 408 + b, 9);
  r.old_font_size = 24;
  r.set_font_type2(24);
}

// ---- the end dialog -------------------------------------------------------------------

void MenuFrame::draw_end_dialog(GameLib& gl) {
  SHARED_DATA& sd = g.shared_data;
  Device& d = g.device;

  if (gl.game_end_flg < 2) return;
  if (gl.game_end_flg == 2) {
    // Arming: "No" under the cursor; drawn from the next call on.
    d.news_window_release();
    gl.end_idx = kEndNo;
    sd._selNum = -1;
    ++gl.sysTim;
    gl.curTim = gl.sysTim % 3;
    gl.game_end_flg = 3;
    return;
  }

  end_dialog_draw(gl);

  if (gl.game_end_flg == 5) {
    Render& r = g.render;
    r.disp_efe_ctrl(gl);
    if ((gl.efe_draw_flg & 0xFF) < Transitions::kEnded) {
      r.efe_draw(gl);
      return;
    }
    r.__setColor(gl, 0x000000);
    r._fillRect(0, 0, 960, 640);
    if (gl.mnuFlg != 0) menu_work_init(gl);
    gl.gamPha = pha::kTitleSetup;
    gl.game_end_flg = 4;
    gl.efe_draw_flg = 0;
    d.TitleRequestShowTarvoAds();
    return;
  }
  if (gl.game_end_flg != 3) return;

  // Only the two buttons' touch keys decide; keys and pads reach them
  // through the pad cursor.
  const int k = d.get_sc_key_idx(gl.joyTrg & 0xC000);
  if (k != kEndYes && k != kEndNo) return;
  if (k != gl.end_idx) {
    gl.end_idx = static_cast<uint8_t>(k);
    sd._selNum = k;
    d.check_dim_key_csr_num = k;
    d.check_dim_key_csr_num_chg_wait = -1;
    if (d.touch_mode == 0) {
      // With keys a tap on the other button only moves the cursor there.
      d.snd_req_sub(kSeCursor, 1);
      return;
    }
  }
  d.snd_req_sub(kSeDecide, 1);
  end_dialog_decide(gl, k);
}

void MenuFrame::end_dialog_draw(GameLib& gl) {
  Render& r = g.render;
  SHARED_DATA& sd = g.shared_data;
  Device& d = g.device;

  ++gl.sysTim;
  gl.curTim = gl.sysTim % 3;
  r.old_font_size = 24;
  r.set_font_type2(24);
  r.__setColor(gl, 0x000000);
  r._fillRect(0, 0, 960, 640);
  r.window_draw(gl, 8, 205, 944, 230, 8, 5, 100);

  if (sd._selNum == -1) {
    sd._selNum = gl.end_idx;
    d.check_dim_key_csr_num = gl.end_idx;
    d.check_dim_key_csr_num_chg_wait = -1;
  }
  // Only the two buttons carry numbers here; anything else keeps the cursor.
  if (sd._selNum == kEndYes || sd._selNum == kEndNo) gl.end_idx = static_cast<uint8_t>(sd._selNum);

  const bool ja = g.japan;
  r.__setColor(gl, 0xFFFFFF);
  if (on_title(gl.gamPha)) {
    r.drawStringCenter(ja ? "ゲームを終了しますか？" : "End game?", 480, 227);
  } else {
    r.drawStringCenter(ja ? "タイトルに戻りますか？" : "Return to the title?", 480, 227);
    static constexpr const char* kNotice[3] = {
        "ご利用端末や端末内環境によって、アプリの動作が一時的に止まるケースがあります。",
        "その場合はお手数ですが、アプリを一旦終了し、コンティニューから",
        "ゲームの再開をお願い致します。",
    };
    static constexpr const char* kENotice[3] = {
        "Depending on the settings, etc., of your device, the game may occasionally freeze.",
        "If this happens, please quit the game, and then",
        "restart using the Continue button.",
    };
    r.__setColor(gl, 0xFF432E);
    for (int i = 0; i < 3; ++i) r.drawStringCenter(ja ? kNotice[i] : kENotice[i], 480, 450 + 28 * i);
  }

  const auto& pos = Tables::sel_btn_pos_tbl[0];  // first x, width, step
  const auto& ask = Tables::ask(ja);             // index 0 "No", 1 "Yes"
  const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  for (int i = 0; i < 2; ++i) {
    const int x = pos[0] + pos[2] * (1 - i) + 8;
    const bool lit = i == gl.end_idx && cursor_shown;
    d.sys_key_req_num = i;
    d.sys_key_req_tag = 1;
    d.dim_key_flg = 1;
    d.tag_typ_flg |= 2;
    r.window_draw(gl, x, 328, pos[1], 70, lit ? 16392 : 8, lit ? 4 : 0, 100);
    r.__setColor(gl, lit ? 0xFFFF00 : 0xFFFFFF);
    r.drawString_sub(gl, ask[static_cast<size_t>(1 - i)], x + pos[1] / 2, 352, 9);
    d.sys_key_req(kYesNoKey + i, x, 328, pos[1], 70, 1, 2);
  }
}

void MenuFrame::end_dialog_decide(GameLib& gl, int k) {
  Device& d = g.device;
  if (k == kEndNo) {
    gl.game_end_flg = 4;
    if (gl.gamPha == pha::kTitleMenu) {
      d.sys_key_work_init();
      d.check_dim_key_csr_num = gl.selNum;
      d.check_dim_key_csr_num_chg_wait = -1;
    }
    return;
  }

  // "Yes": points earned in a running battle are banked before leaving.
  if (gl.bs().battle_flg) {
    g.core.sint_add(gl, gl.kakin_hensu, 0, gl.btl_shouhi_agp_num);
    d.data_idx_save_short(gl.kakin_hensu, Device::kPointRecord, 0, static_cast<int>(gl.kakin_hensu.size()));
    gl.btl_shouhi_agp_num = 0;
  }
  if (on_title(gl.gamPha)) {
    // The driver's quit countdown stops the music, pauses and ends the app.
    if (g.gsys.Wk.system_kill_flg == 0) g.gsys.Wk.system_kill_flg = 1;
    return;
  }
  gl.efe_draw_time = 10;
  gl.efe_draw_st_time = 10;
  gl.efe_draw_flg = 14;
  gl.efe_draw_spd = 0;
  gl.efe_draw_next_bg = 0;
  gl.efe_draw_key_wait = 0;
  gl.game_end_flg = 5;
}
