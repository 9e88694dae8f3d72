// The field HUD: the upper buttons that fade while the player walks (point
// shop, save and HP shortcuts, trap and pad-change buttons, the talk and
// action buttons) and the on-screen buttons of the two soft keys. Every button
// requests its touch key in the frames it is drawn.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"
#include "tables/trap_slots.h"

namespace {

constexpr int kFadeWait = 40;
// The action button: its picture (100 x 100), its place and its touch key
// (tap key 12, the talk key bit 26). Its 120 x 120 key box ends 6 pixels
// left of the talk button's.
constexpr int kActionPtn = 109, kActionX = 610, kActionY = 490, kActionKey = 26;
constexpr int kLabelMenu = 2, kLabelReturn = 3, kLabelCancel = 4, kLabelMap = 5, kLabelAuto = 6, kLabelDelete = 16,
              kLabelSkip = 17, kLabelHistory = 41;
constexpr int kNoKey = 19, kYesKey = 18;  // the answer keys of the field's yes/no windows
constexpr int kNextPagePtn = 204;
// System images: the talk button and its pushed picture, the pad at rest.
constexpr int kTalk = 0, kTalkPushed = 1, kPadRest = 2;
// The ride button's pictures: board a vehicle, get off it.
constexpr int kBoardPtn = 285, kGetOffPtn = 287;
constexpr int kTalkX = 746, kTalkY = 468;

// The question whether to leave the map for the destination screen (on the
// base town: whether to go outside), with its "No" and "Yes" buttons. The
// cursor sits on "Yes" while selAsk is 0.
void world_map_ret_draw(gameSystem& g, GameLib& gl) {
  const bool ja = g.japan;  // the run's language (--lang may differ from the stored one)
  const bool town = gl.scr_hensu[hensu::kFieldMap] == 1;
  const std::string_view q = town ? (ja ? "外に出ますか？" : "Do you want to go outside?")
                                  : (ja ? "マップ選択に戻りますか？" : "Do you want to return to the map?");
  const std::array<std::string_view, 2> lines{q, ""};
  const auto& ans = MenuTextTables::ask(ja);
  constexpr int x = 8, y = 205;
  g.menu.sel_window_draw_sub(gl, x, y, lines, ans, {}, 2, (gl.selAsk & 1) != 0 ? 0 : 1, -1, 0, 0, 0);
  const auto& pos = LayoutTables::sel_btn_pos_tbl[1];
  for (int i = 0; i < 2; ++i)
    g.device.sys_key_req(i == 0 ? kNoKey : kYesKey, x + pos[0] + i * pos[2], y + 123, pos[1], 70, 1, 2);
}

// The HP shortcut's windows: the question whether to restore everybody's
// HP (heal_auto_pha 1), with "Cancel" on key 19 and "Restore" on key 18;
// then the result (2 restored, 3 all at the maximum already, 4 nobody can
// heal), closed by key 18 over the whole screen.
void heal_auto_draw(gameSystem& g, GameLib& gl) {
  const bool ja = g.japan;
  constexpr int x = 8, y = 205;
  if (gl.fs().heal_auto_pha == 1) {
    constexpr int kHealRow = 5;
    const std::array<std::string_view, 2> lines{MenuTextTables::menu_sel_str(ja, kHealRow, 0),
                                                MenuTextTables::menu_sel_str(ja, kHealRow, 1)};
    const auto ans = MenuTextTables::menu_sel_ans(ja, kHealRow);
    // The cursor shows only while a pad or the keyboard is in use; it sits
    // on "Cancel" while bit 0 of selAsk is set.
    const int sel = gl.sys_save[sys::kPadCursorShown] != 0 ? ((gl.selAsk & 1) != 0 ? 0 : 1) : -1;
    g.menu.sel_window_draw_sub(gl, x, y, lines, ans, {}, 2, sel, -1, 0, 0, 0);
    const auto& pos = LayoutTables::sel_btn_pos_tbl[1];
    for (int i = 0; i < 2; ++i)
      g.device.sys_key_req(i == 0 ? kNoKey : kYesKey, x + pos[0] + i * pos[2], y + 123, pos[1], 70, 1, 2);
    return;
  }
  std::string_view text;
  switch (gl.fs().heal_auto_pha) {
    case 2: text = ja ? "ＨＰを回復しました。" : "HP has been restored."; break;
    case 3: text = ja ? "全員のＨＰはすでに最大値です！" : "All members' HP is already at the maximum level!"; break;
    case 4:
      text = ja ? "回復魔法を使用できるキャラクターがいません！" : "There is no character who can use recovery magic!";
      break;
    default: return;
  }
  Render& r = g.render;
  const Core& c = g.core;
  r.window_draw(gl, x, y, 944, 230, 8, 5, 100);
  r.__setColor(gl, 0xFFFFFF);
  r.drawString_sub(gl, std::string(text), 480, 307, 9);
  r.draw_ptn_sub(gl, kNextPagePtn, 860, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
  g.device.sys_key_req(kYesKey, -c.screen_ofx, -c.screen_ofy, c.screen_width, c.screen_height, 1, 2);
}

// The system image of the on-screen pad: the pad at rest, or the picture of
// the pushed direction.
int pad_texture(const SHARED_DATA& sd) {
  if (sd.key_deg == -1) return kPadRest;
  switch (sd.analog_key_dir_flg) {
    case 0x40: return 3;   // key_right
    case 0x41: return 7;   // key_right_up
    case 0x01: return 4;   // key_up
    case 0x81: return 8;   // key_left_up
    case 0x80: return 5;   // key_left
    case 0x88: return 9;   // key_left_down
    case 0x08: return 6;   // key_down
    case 0x48: return 10;  // key_right_down
    default: return kPadRest;
  }
}

// Width (size_flg 0) or height (1) of system image idx; the pictures past
// the listed sizes (the diagonal pad pictures) have the pad's size.
int sys_image_size(int idx, int size_flg) {
  const size_t i = static_cast<size_t>(2 * idx + (size_flg == 1 ? 1 : 0));
  return i < Tables::image_file_size.size() ? Tables::image_file_size[i] : Tables::image_file_size[4];
}

// A system image drawn whole at (x, y), zoom in percent and opacity alpha.
void sys_image_draw(gameSystem& g, int idx, int x, int y, int zoom, int alpha) {
  const int tex = g.shared_data.sys_tex_font[static_cast<size_t>(idx)];
  if (tex < 0) return;  // not loaded: nothing to draw
  const plat::Color col(1, 1, 1, static_cast<float>(alpha) / 100.f);
  const float z = static_cast<float>(zoom) / 100.f;
  g.render.drawImage(tex, static_cast<float>(x), static_cast<float>(y), 0, 0,
                     static_cast<float>(sys_image_size(idx, 0)), static_cast<float>(sys_image_size(idx, 1)), z, z, 0,
                     0, 0, col, col, col, col, 0, 0);
}

}  // namespace

int Menu::get_sys_image_size(int idx, int size_flg) { return sys_image_size(idx, size_flg); }

void Menu::select_btn_draw(GameLib& gl, int btnTyp, int wx, int wy, int alpha) {
  if (btnTyp == 1) {
    const bool pushed = (gl.joy & 0x400) != 0 && gl.not_flip_cnt == 0;
    sys_image_draw(g, pushed ? kTalkPushed : kTalk, wx, wy, 100, alpha);
    return;
  }
  int ptn = -1;
  if (btnTyp == 2 || btnTyp == 6) ptn = kBoardPtn;
  else if (btnTyp == 5 || btnTyp == 7) ptn = kGetOffPtn;
  if (ptn >= 0) g.render.draw_ptn_sub2(gl, ptn, wx + 3, wy + 7, 100, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
}

void Menu::cock_half_wait_init(GameLib& gl) {
  if (g.shared_data.key_deg != -1 || icade_move_key_on() != 0) {
    gl.cock_half_wait = 0;
    return;
  }
  gl.cock_half_wait = kFadeWait;
  gl.cock_draw_alpha = 100;
}

int Menu::select_btn_typ_get(GameLib& gl) {
  const int base = gl.sys_save[sys::kControlMode] >= 2 && gl.sys_save[sys::kPadCursorShown] == 0 ? 1 : 0;
  const int ride = gl.scr_flg[flg::kVehicle];
  if (ride == 1 || ride == 5) return gl.fs().ship_btn_ctrl_typ == 1 ? 7 : base;
  if (ride == 2) return gl.fs().ship_btn_ctrl_typ == 1 ? 5 : base;
  if (gl.fs().ship_btn_ctrl_typ == 2) return 2;
  if (gl.fs().ship_btn_ctrl_typ == 3) return 6;
  return base;
}

void Menu::hud_ptn(GameLib& gl, int ptn, int x, int y, int key, int alpha, int bright) {
  Render& r = g.render;
  const bool held = key >= 0 && (gl.joy & g.tables.key_idx_flg_tbl[static_cast<size_t>(key)]) != 0;
  if (held) {
    const int w = r.get_ptn_width(gl, ptn), h = r.get_ptn_height(gl, ptn);
    r.draw_ptn_sub2(gl, ptn, x + (w - w * 120 / 100) / 2, y + (h - h * 120 / 100) / 2, 120, 120, 0, alpha, bright, 0,
                    0, 0, 0, 0, 0);
  } else {
    r.draw_ptn_sub2(gl, ptn, x, y, 100, 100, 0, alpha, bright, 0, 0, 0, 0, 0, 0);
  }
}

void Menu::menu_ckpt_item_draw(GameLib& gl, int menu_item, int x, int y, int menu_item_type, int menu_item_sel,
                               int key_req) {
  (void)menu_item_type, (void)menu_item_sel;
  Render& r = g.render;
  Device& d = g.device;
  const int item_alpha = gl.sys_save[sys::kButtonOpacity] * gl.cock_draw_alpha / 100;
  switch (menu_item) {
    case 0:
    case 3:
      if (gl.soft_key_ret_hide != 0) return;
      hud_ptn(gl, 64, x, y, key_req, 100, gl.sys_save[sys::kPadCursorShown] != 0 ? 100 : r.icade_col_par_get());
      if (key_req != 0) d.sys_key_req(key_req, x, y, r.get_ptn_width(gl, 64), r.get_ptn_height(gl, 64), 0, 0);
      return;
    case 1:
      hud_ptn(gl, 78, x, y, key_req, item_alpha, 100);
      if (key_req != 0) d.sys_key_req(key_req, x - 30, y - 6, 105, 80, 0, 0);
      return;
    case 2: {
      const bool retry = gl.scr_hensu[hensu::kRetryState] != 0;
      hud_ptn(gl, 76, x, y, key_req, item_alpha, retry ? 60 : 100);
      if (key_req != 0 && !retry) d.sys_key_req(key_req, x - 30, y - 6, 105, 80, 0, 0);
      return;
    }
    case 5:
      hud_ptn(gl, 75, x, y, key_req, gl.sys_save[sys::kButtonOpacity], 100);
      if (key_req != 0) d.sys_key_req(key_req, x, y, 90, 90, 0, 0);
      return;
    case 35:
      hud_ptn(gl, 77, x, y, key_req, item_alpha, 100);
      if (key_req != 0) d.sys_key_req(key_req, x - 30, y - 6, 105, 80, 0, 0);
      return;
    case 7:
      if (key_req != 0) d.sys_key_req(key_req, x, y, 0, 0, 0, 0);
      return;
    default:
      return;
  }
}

void Menu::trap_button_draw(GameLib& gl, int alpha) {
  const Core& c = g.core;
  hud_ptn(gl, 83, c.screen_ofx + 885, 195 - c.screen_ofy, 18, alpha, 100);
  // The alert mark, bobbing over the button, once a set trap's wait is over.
  bool ready = false;
  const plat::DateTime now = g.platform.utc_now();
  for (int k = 0; k < TrapSlots::kSlots && !ready; ++k)
    ready = gl.scr_hensu[static_cast<size_t>(hensu::kTrapDestinations + k)] != -1 && TrapSlots::ready(gl.scr_hensu, k, now) != 0;
  if (ready) {
    Render& r = g.render;
    static constexpr int kBob[8] = {0, -1, -2, -1, 0, 1, 2, 1};
    int dx = 0, dy = 0;
    if ((gl.joy & g.tables.key_idx_flg_tbl[18]) != 0) {
      const int w = r.get_ptn_width(gl, 270) * 80 / 100, h = r.get_ptn_height(gl, 270) * 80 / 100;
      dx = (w - w * 120 / 100) / 2;
      dy = (h - h * 120 / 100) / 2;
    }
    const int bob = kBob[((gl.sysTim / 6) % 8 + 8) % 8];
    r.draw_ptn_sub2(gl, 270, c.screen_ofx + 885 + dx, 195 - c.screen_ofy + dy + bob, 60, 60, 0, alpha, 100, 0, 0, 0, 0,
                    0, 0);
  }
  g.device.sys_key_req(18, c.screen_ofx + 855, 189 - c.screen_ofy, 105, 80, 0, 0);
}

void Menu::pad_chg_draw(GameLib& gl, int alpha) {
  if (gl.key_pad_chg_draw == 0) return;
  Render& r = g.render;
  const Core& c = g.core;
  const int x = c.screen_ofx + 896, y = 485 - c.screen_ofy;
  if (gl.pad_chg_wait >= 1) {
    r.draw_ptn_sub2(gl, 168, x, y, 50, 50, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
    return;
  }
  if ((gl.joy & g.tables.key_idx_flg_tbl[35]) != 0) {
    const int w = r.get_ptn_width(gl, 167) / 2, h = r.get_ptn_height(gl, 167) / 2;
    r.draw_ptn_sub2(gl, 167, x + (w - w * 120 / 100) / 2, y + (h - h * 120 / 100) / 2, 60, 60, 0, alpha, 100, 0, 0, 0,
                    0, 0, 0);
  } else {
    r.draw_ptn_sub2(gl, 167, x, y, 50, 50, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
  }
  g.device.sys_key_req(35, c.screen_ofx + 887, 467 - c.screen_ofy, 73, 64, 0, 0);
}

int Menu::cock_hud_alpha_step(GameLib& gl) {
  if (gl.scr_hensu[hensu::kFieldMap] < 1) return 100;
  if (gl.cock_half_wait < kFadeWait)
    gl.cock_draw_alpha = static_cast<int8_t>(gl.cock_draw_alpha <= 40 ? 40 : gl.cock_draw_alpha - 10);
  else if (gl.cock_draw_alpha != 100)
    gl.cock_draw_alpha = static_cast<int8_t>(gl.cock_draw_alpha > 99 ? 100 : gl.cock_draw_alpha + 10);
  return gl.cock_draw_alpha * gl.sys_save[sys::kButtonOpacity] / 100;
}

void Menu::cock_waku_draw(GameLib& gl, int mode) {
  Core& c = g.core;
  Device& d = g.device;
  const SHARED_DATA& sd = g.shared_data;
  const int sk1 = gl.c_menu_return[0], sk2 = gl.c_menu_return[1];

  bool upper_on = true, field_on = true;
  if (gl.efe_wait_pha != 0 || (gl.efe_draw_flg & Transitions::kKindMask) == 11 || (gl.efe_draw_flg & Transitions::kKindMask) == 12) {
    field_on = false;
  } else if (gl.gamPha == pha::kField) {
    // The player is field character 0.
    upper_on = field_on = (gl.fs().gchr_flg[0] & 0x400) == 0;
  }
  if ((gl.scr_flg[flg::kAutoEvent] == 2 || gl.fs().auto_eve_chk_set_flg >= 2) && sk2 != kLabelHistory &&
      sk1 != kLabelReturn)
    upper_on = field_on = false;

  bool drawn = false;
  // An open shop window holds the field like a script: its rows' touch
  // keys (14 and up) are the upper buttons' keys, so those stay off.
  const bool shop_open = gl.scr_hensu[hensu::kShopRequest] != 0;
  const bool field_free = gl.gamPha != pha::kField ||
                          (c.Scr_lock_chk(gl) == 0 && gl.ss().scr_msg_wait == 0 && gl.fs().air_ship_addy == 0 && !shop_open) ||
                          gl.scr_hensu[hensu::kEventKind] == 14 || gl.scr_hensu[hensu::kEventKind] == 15 ||
                          gl.efe_wait_pha != 0;
  if (mode == 0 && upper_on && sd.key_spr_not_draw == 0 && field_free) {
    const bool sys_block = sd.syswindow_key_on_wait <= 0 &&
                           ((sd.sys_window_flg & (winf::kMsgWindow | winf::kScriptLock)) != 0 ||
                            ((sd.sys_window_flg & (winf::kFieldKeys | winf::kTopWindow)) != winf::kFieldKeys && (sd.sys_window_flg & winf::kKeyWindows) != 0));
    if (gl.fs().heal_auto_pha != 0) {
      heal_auto_draw(g, gl);
    } else if (gl.fs().libra_mode_flg != 0 || gl.fs().map_trap_menu_flg != 0 || gl.fs().world_map_ret_flg != 0 ||
               gl.fs().map_ask_flg != 0 || gl.fs().zenmetu_bonus_item_cnt != 0 || sys_block) {
    } else {
      drawn = true;
      const int alpha = cock_hud_alpha_step(gl);
      if (gl.scr_hensu[hensu::kFieldMap] >= 1) {
        const int wx = c.disp_size_ofs + kTalkX, wy = c.screen_ofy + kTalkY;
        if (const int t = select_btn_typ_get(gl); t != 0) select_btn_draw(gl, t, wx, wy, alpha);
        // The on-screen pad's picture in the pad modes (the pad's touch area
        // is the frame step's).
        if (gl.sys_save[sys::kControlMode] >= 2 && gl.sys_save[sys::kPadCursorShown] == 0) {
          const auto& ofs = sd.key_disp_ofs[0];
          sys_image_draw(g, pad_texture(sd), ofs.ofsX - c.disp_size_ofs + 44, ofs.ofsY + c.screen_ofy + 340,
                         gl.sys_save[sys::kControlMode] == 3 ? 120 : 100, alpha);
        }
        if (gl.fs().gchr_rinsetu_idx != -1) {
          select_btn_draw(gl, 1, wx, wy, alpha);
          d.sys_key_req(10, c.disp_size_ofs + 726, c.screen_ofy + 448, get_sys_image_size(kTalk, 0) + 40,
                        get_sys_image_size(kTalk, 1) + 40, 0, 0);
        }
        if (gl.gamPha == pha::kField && gl.mnuFlg == 0) {
          // The keyboard's and the pad's action key work while the player may act.
          d.act_key_req = 1;
          // The action button, left of the talk button, while member 0 can
          // lift, raise or throw something.
          if (field_on && gl.fs().plyIdx == 0 && gl.fs().act_btn_shown) {
            // It grows while the talk key is held (the dispatch takes the
            // key's bit out of the key word while it counts the hold).
            Render& r = g.render;
            const int x = c.disp_size_ofs + kActionX, y = c.screen_ofy + kActionY;
            const int zoom = gl.fs().ply_up_cnt > 0 ? 120 : 100;
            const int w = r.get_ptn_width(gl, kActionPtn), h = r.get_ptn_height(gl, kActionPtn);
            r.draw_ptn_sub2(gl, kActionPtn, x + (w - w * zoom / 100) / 2, y + (h - h * zoom / 100) / 2, zoom, zoom, 0,
                            alpha, 100, 0, 0, 0, 0, 0, 0);
            d.sys_key_req(kActionKey, c.disp_size_ofs + kActionX - 10, c.screen_ofy + kActionY - 10, 120, 120, 0, 0);
          }
        }
      }
      d.sys_key_req(15, c.screen_ofx + 685, 15, 165, 90, 0, 0);
      d.icase_joy_act_req_set(gl.sys_save[sys::kPadButtons + 6], 0);
      hud_ptn(gl, 399, c.screen_ofx + 715, 25, 15, alpha, 100);
      if (field_on) {
        if (gl.scr_flg[flg::kFieldInputLock] == 0 && gl.sys_save[sys::kSaveShortcut] != 0) {
          menu_ckpt_item_draw(gl, 2, c.screen_ofx + 885, 15 - c.screen_ofy, 0, 0, 16);
          d.icase_joy_act_req_set(gl.sys_save[sys::kPadButtons + 4], 0);
        }
        if (gl.sys_save[sys::kHpShortcut] != 0) {
          hud_ptn(gl, 67, c.screen_ofx + 885, 285 - c.screen_ofy, 17, alpha, 100);
          d.sys_key_req(17, c.screen_ofx + 855, 279 - c.screen_ofy, 105, 80, 0, 0);
        }
        trap_button_draw(gl, alpha);
        pad_chg_draw(gl, alpha);
      }
    }
    menu_trap_draw(gl);
    if (gl.fs().world_map_ret_flg == 1) world_map_ret_draw(g, gl);
  }

  bool soft = drawn ? field_on : !(sk1 == kLabelMenu || !field_on || sk2 == kLabelMap);
  if (mode == 1) soft = true;
  if (!soft) return;
  if (gl.fs().air_ship_addy != 0) return;
  if ((c.Scr_lock_chk(gl) != 0 || gl.ss().scr_msg_wait != 0) &&
      (gl.scr_hensu[hensu::kEventKind] == 26 || gl.scr_hensu[hensu::kEventKind] == 27))
    return;
  if (mode == 1) {
    if (sk1 == kLabelReturn) menu_ckpt_item_draw(gl, 0, c.screen_ofx + 879, c.screen_ofy + 559, 0, 0, 8);
    return;
  }
  if (gl.gamPha == pha::kBattle && gl.mnuFlg == 0) {
    if (sk1 == kLabelMenu) menu_ckpt_item_draw(gl, 1, 10 - c.screen_ofx, 4 - c.screen_ofy, 0, 0, 8);
    if (sk1 == kLabelReturn || sk1 == kLabelCancel)
      menu_ckpt_item_draw(gl, 0, 14 - c.disp_size_ofs, 6 - c.screen_ofy, 0, 0, 8);
  } else {
    if (sk1 == kLabelMenu) menu_ckpt_item_draw(gl, 1, c.screen_ofx + 885, 375 - c.screen_ofy, 0, 0, 8);
    if (sk1 == kLabelReturn || sk1 == kLabelCancel) menu_ckpt_item_draw(gl, 0, 872, 546, 0, 0, 8);
    if (sk1 == kLabelSkip) {
      if (!d.double_touch_chk_flg) d.double_touch_init(1);
      g.render.setColor(0xFFFFFF, 255);
      g.render.drawString_sub(gl, g.japan ? "ダブルタップでスキップ" : "Double tap to skip", 670, 6, 0);
    }
  }
  if (sk2 == kLabelMap && gl.sys_save[sys::kWorldMapButton] != 0) {
    menu_ckpt_item_draw(gl, 35, c.screen_ofx + 885, 105 - c.screen_ofy, 0, 0, 9);
    // While the action button shows, the pad button of the map key (the
    // pad's X) lifts and throws instead; a step away it is the map key again.
    if (!(gl.gamPha == pha::kField && gl.fs().plyIdx == 0 && gl.fs().act_btn_shown))
      d.icase_joy_act_req_set(gl.sys_save[sys::kPadButtons + 3], 0);
  } else if (sk2 == kLabelAuto) {
    menu_ckpt_item_draw(gl, 7, 685, 18, 0, 0, 9);
  } else if (sk2 == kLabelDelete) {
    menu_ckpt_item_draw(gl, 0, 685, 18, 0, 0, 9);
  } else if (sk2 == kLabelHistory) {
    menu_ckpt_item_draw(gl, 5, 15 - c.screen_ofx, 15 - c.screen_ofy, 0, 0, 9);
  }
}
