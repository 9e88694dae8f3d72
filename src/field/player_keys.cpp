// The player's key dispatch on a free field frame, after the talk key:
// the party-key mask and the zoom reset, the two field confirmations
// (automatic healing, return to the world map), the trap menu while open,
// the six shortcuts (main menu, save, healing, trap menu, tap cancel, mini
// map) and the party keys (separate or rejoin, the device menu key, the
// world map, switching the controlled member).
//
// Each step answers true when the frame's input ends there; genFlg then
// says whether the walking step still runs.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int64_t bit(int k) { return int64_t{1} << k; }
constexpr int64_t kLeftRight = 0xC0;
constexpr int64_t kSoft1 = bit(8), kSoft2 = bit(9), kSelect = bit(10);
constexpr int64_t kKey1 = bit(15), kKey2 = bit(16), kKey3 = bit(17), kKey4 = bit(18), kKey5 = bit(19);
constexpr int64_t kToMember0 = bit(22), kToMember1 = bit(23), kAction = bit(24), kSwitch = bit(29);
constexpr int64_t kPartyKeys = kToMember0 | kToMember1 | kAction | kSwitch;  // 0x21C00000
constexpr int64_t kMiniMapKey = bit(34), kTapCancel = bit(35), kDeviceMenu = bit(46);
constexpr int64_t kZoomResetKeys = 0x38300;  // soft keys, key 1, save and healing
constexpr int64_t kDecideKeys = kSoft1 | kSelect | kKey4;
constexpr int kCursorSe = 22, kDecideSe = 23;
constexpr int kSplit = 0x02, kCarryPartner = 0x04, kCarryObject = 0x08, kNoSeparate = 0x01, kLiftLock = 0x40;
constexpr int kMiniMapSlot = 57;
constexpr int kSaveOpen = 0x30;
constexpr int kChrMax = 200;

size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }

}  // namespace

// The party keys are masked while something is carried or lifted, and for
// a few frames after an action; a zoomed view returns to 1.0 on the keys
// that open something.
void Field::player_key_prep(GameLib& gl) {
  const int acts = gl.scr_hensu[hensu::kPlayerActions];
  if ((acts & (kCarryPartner | kCarryObject | kLiftLock)) != 0 || gl.fs().ply_act_flg == 2 || gl.fs().ply_act_flg == 3 ||
      gl.scr_flg[flg::kFieldFlag1702] != 0) {
    gl.joyAdd &= ~kPartyKeys;
    gl.joyAddTrg &= ~kPartyKeys;
    gl.joyTrg &= ~kPartyKeys;
    gl.fs().chg_not_cnt = 4;
  } else if (gl.fs().chg_not_cnt > 0) {
    gl.joyAdd &= ~kPartyKeys;
    gl.joyAddTrg &= ~kPartyKeys;
    gl.joyTrg &= ~kPartyKeys;
    --gl.fs().chg_not_cnt;
  }
  if (g.render.layer_zoom[1] != 1.0f && (gl.joyTrg & kZoomResetKeys) != 0) {
    g.render.efe_set(gl, 21, 3, 100, 0, 0);
    g.core.pinch_flg = 0;
    gl.joyTrg &= ~kZoomResetKeys;
  }
}

// Exit T: a dialog closed, the soft labels come back.
void Field::player_keys_closed(GameLib& gl) {
  gl.sftKeyChg = 2;
  if (world_flg_ride_map_get(gl, 0) != 0) gl.sftKeyChg2 = 5;
  gl.fs().ply_next_pos_wait = 5;
}

// Exit W: a dialog opened, the right soft key reads "Return".
void Field::player_keys_opened(GameLib& gl) {
  gl.selAsk = 0;
  ply_next_pos_init(gl);
  gl.sftKeyChg2 = 0;
  gl.sftKeyChg = 3;
  gl.fs().map_name_pha = 0;
}

bool Field::player_confirm_keys(GameLib& gl) {
  Device& dev = g.device;
  const int64_t trg = gl.joyTrg;
  if (gl.fs().heal_auto_pha != 0) {
    if (gl.joyCnt & kLeftRight) {
      dev.snd_req_sub(kCursorSe, 0);
      gl.selAsk ^= 1;
      return true;
    }
    if (const int64_t d = trg & kDecideKeys; d != 0) {
      dev.snd_req_sub(kDecideSe, 0);
      if (gl.fs().heal_auto_pha == 1 && (d & kSoft1) == 0 && ((d & kKey4) != 0 || gl.selAsk == 0)) {
        const int r = g.party.hp_auto_heal(gl);
        gl.fs().heal_auto_pha = 2;
        if (r == 2) {
          gl.fs().heal_auto_pha = 4;
          gl.genFlg = 0;
        } else if (r == 1) {
          gl.fs().heal_auto_pha = 3;
          gl.genFlg = 0;
        }
        return true;
      }
      gl.fs().heal_auto_pha = 0;
      player_keys_closed(gl);
      return true;
    }
    if (gl.fs().heal_auto_pha == 1 && (trg & kKey5) != 0) {
      dev.snd_req_sub(kDecideSe, 0);
      gl.fs().heal_auto_pha = 0;
      player_keys_closed(gl);
    }
    return true;
  }
  if (gl.fs().libra_mode_flg != 0) return true;
  if (gl.fs().world_map_ret_flg == 1) {
    if (gl.joyCnt & kLeftRight) {
      dev.snd_req_sub(kCursorSe, 0);
      gl.selAsk ^= 1;
      return true;
    }
    const int64_t d = trg & kDecideKeys;
    if (d != 0 || (trg & kKey5) != 0) {
      dev.snd_req_sub(kDecideSe, 0);
      if (d != 0 && (d & kSoft1) == 0 && ((d & kKey4) != 0 || gl.selAsk == 0)) {
        gl.fs().world_map_ret_flg = 2;
        g.render.efe_set(gl, 12, 4, 9999, 9999, 0);
        gl.fs().map_effect_mode = 4;
      } else {
        gl.fs().world_map_ret_flg = 0;
        player_keys_closed(gl);
      }
    }
    return true;
  }
  if (gl.fs().world_map_ret_flg != 0) return true;
  if (gl.fs().map_trap_menu_flg != 0) {
    menu_trap_ctrl(gl);
    return true;
  }
  return false;
}

bool Field::player_shortcut_keys(GameLib& gl) {
  if (gl.fs().ply_next_pos_x != -1) return false;
  Device& dev = g.device;
  Party& party = g.party;
  Menu& menu = g.menu;
  const size_t p = at(gl.fs().plyIdx);
  const bool no_tap = gl.fs().ply_next_pos_y == -1;
  const int64_t held = gl.joy | gl.joyTrg, trg = gl.joyTrg;
  auto return_point = [&] {
    gl.scr_hensu[hensu::kContinueX] = gl.fs().gchr_object_x[p];
    gl.scr_hensu[hensu::kContinueY] = gl.fs().gchr_object_y[p];
    gl.scr_hensu[hensu::kContinueFacing] = gl.fs().gchr_muki[p];
  };

  // 1. the main menu
  if (no_tap && (held & kSoft1) != 0 && gl.scr_flg[flg::kMenuForbidden] == 0) {
    if ((trg & kSoft1) == 0) return true;
    // The menu sets its own opening state (mnuFlg 0x20, the grid cursor, the
    // slide, the sound); the field adds what it hands over.
    menu.menu_open(gl);
    sys_trap_ctrl(gl, 1);
    g.render.draw_2d_req_init(gl);
    party.syuukaku_time_err_chk(gl);
    return_point();
    gl.sub_menu_flg = 0;
    gl.show_stat_sel = 0;
    gl.show_chr = 0;
    gl.show_chr_sel = 0;
    gl.sub_cock_draw_cancel_flg = 0;
    gl.top_change_menu_flg = 0;
    gl.fs().map_name_pha = 0;
    gl.player_max = party.player_num_get(gl);
    gl.fs().jidou_muki = -1;
    gl.menu_title = "MENU";
    menu.cock_half_wait_init(gl);
    ply_next_pos_init(gl);
    sp_chr_save(gl, gl.scr_hensu[hensu::kFieldMap], gl.scr_hensu[hensu::kFieldPlace]);
    party.wep_work_err_chk(gl);
    return true;
  }
  // 2. the save screen, and the HUD's point-shop button: each opens its
  // screen straight over a menu that closes when the screen returns.
  const auto shortcut = [&](int entry) {
    dev.snd_req_sub(kDecideSe, 0);
    gl.mnuFlg = kSaveOpen;
    gl.sftKeyChg2 = 0;
    gl.scr_hensu[hensu::kMessageStyle] = 1;
    return_point();
    gl.selMnu = entry;
    gl.selSys = 0;
    gl.player_max = party.player_num_get(gl);
    gl.fs().map_name_pha = 0;
    gl.itemIdx = gl.itemIdxSta = 0;
    gl.show_stat_sel = gl.show_chr = 0;
    gl.selSubMnu = gl.selGrp = 0;
    gl.selCurPos = gl.selCurSubPos = -1;
    gl.item_use_mode = 0;
    gl.use_item_num = gl.use_item_chr = -1;
    gl.selEqu = gl.selUse = 0;
    gl.fs().jidou_muki = -1;
    gl.menu_act_time = -1;
    gl.sub_cock_draw_cancel_flg = 0;
    g.shared_data.key_spr_not_draw = 1;
    menu.cock_half_wait_init(gl);
    g.render.draw_2d_req_init(gl);
    ply_next_pos_init(gl);
  };
  const bool shortcut_locked =
      gl.scr_flg[flg::kFieldInputLock] != 0 || gl.scr_hensu[hensu::kRetryState] != 0 || dev.btl_jump != 0;
  if (no_tap && (gl.joy & kKey2) != 0 && gl.sys_save[sys::kSaveShortcut] != 0) {
    if ((trg & kKey2) == 0 || shortcut_locked) return true;
    shortcut(12);  // no entry of the grid
    gl.scut_save_flg = 1;
    menu.menu_save_init(gl);
    gl.sftKeyChg = 0;
    return true;
  }
  if (no_tap && (trg & kKey1) != 0 && gl.scr_flg[flg::kMenuForbidden] == 0) {
    if (shortcut_locked) return true;
    shortcut(11);  // the grid's point-shop entry
    gl.scut_kakin_flg = 1;
    menu.menu_kakin_init(gl);
    return true;
  }
  // 3. automatic healing
  const bool pad9 = dev.Input_GetButtonDown(9);
  if (no_tap && ((gl.joy & kKey3) != 0 || pad9)) {
    if (gl.sys_save[sys::kHpShortcut] == 0 || ((trg & kKey3) == 0 && !pad9) || gl.fs().heal_auto_pha != 0) return true;
    dev.snd_req_sub(kDecideSe, 0);
    gl.fs().heal_auto_pha = 1;
    player_keys_opened(gl);
    return true;
  }
  // 4. the trap menu
  if (no_tap && (gl.joy & kKey4) != 0) {
    if ((trg & kKey4) != 0 && gl.fs().map_trap_menu_flg == 0) {
      dev.snd_req_sub(kDecideSe, 0);
      sys_trap_ctrl(gl, 1);
      menu_trap_init(gl);
      ply_next_pos_init(gl);
      gl.fs().map_name_pha = 0;
    }
    return true;
  }
  // 5. dropping the tap target
  if (no_tap && (gl.joy & kTapCancel) != 0) {
    if (trg & kTapCancel) ply_next_pos_init(gl);
    return true;
  }
  // 6. the mini map: small (1) or large (2), one meaning with the mini map itself
  if (no_tap && (gl.joy & kMiniMapKey) != 0) {
    if (gl.fs().map_size_x != 0 && g.render.chk_use_image(gl, kMiniMapSlot) != 0 && (trg & kMiniMapKey) != 0) {
      dev.snd_req_sub(kDecideSe, 0);
      auto& m = gl.sys_save[sys::kMiniMap];
      m = static_cast<int8_t>(m == 1 ? 2 : 1);
      dev.setRecord(0, gl.sys_save, 256);
    }
    return true;
  }
  return false;
}

bool Field::player_party_keys(GameLib& gl) {
  Device& dev = g.device;
  auto& v = gl.scr_hensu;
  const int acts = v[hensu::kPlayerActions];
  auto member = [&](int slot) {
    const int c = v[static_cast<size_t>(hensu::kPartyOrder + slot)];
    return c == 0 || c == 1;
  };
  const bool pair = member(0) && member(1);
  auto clear_keys = [&] { gl.joy = gl.joyTrg = gl.joyAdd = gl.joyAddTrg = 0; };

  // 1. separate or rejoin
  if ((acts & kNoSeparate) == 0 && pair && gl.fs().last_sepa_cnt == 0 && ((gl.joyAdd | gl.joyAddTrg) & kAction) != 0) {
    if ((acts & kSplit) != 0) {
      if (chr_dis_get(gl, gl.fs().plyIdx, gl.fs().ply_sub_num, 0) < 60) {
        v[hensu::kPlayerActions] = static_cast<int16_t>(acts & ~kSplit);
        gl.fs().ply_sub_mov_flg = 0;
        gl.fs().last_sepa_cnt = 7;
        dev.snd_req_sub(kDecideSe, 0);
      }
    } else {
      ply_act_init(gl, gl.fs().plyIdx, 8);
      gl.fs().gchr_muki[at(gl.fs().ply_sub_num)] = 3;
      gl.fs().last_sepa_cnt = 7;
      dev.snd_req_sub(kDecideSe, 0);
    }
    gl.fs().chg_key_flg = 0;
    gl.fs().chg_key_flgw = 7;
    return true;
  }
  // 2. the device's menu key
  if (gl.joyTrg & kDeviceMenu) {
    dev.snd_req_sub(kCursorSe, 0);
    gl.fs().ply_plt_cnt = 0;
    gl.fs().map_name_pha = 0;
    gl.sftKeyChg = 3;
    gl.sftKeyChg2 = 0;
    g.shared_data._selNum = -1;
    g.shared_data.sys_window_flg &= ~winf::kFieldKeys;
    g.shared_data.syswindow_key_on_wait = 1;
    return true;
  }
  // 3. back to the world map
  if (gl.fs().ply_next_pos_x == -1 && gl.fs().ply_next_pos_y == -1 && ((gl.joy | gl.joyTrg) & kSoft2) != 0 &&
      gl.sys_save[sys::kWorldMapButton] != 0) {
    if (gl.joyTrg & kSoft2) {
      dev.snd_req_sub(kDecideSe, 0);
      gl.fs().world_map_ret_flg = 1;
      player_keys_opened(gl);
    }
    return true;
  }
  // 4. switching the controlled member, or putting down what is carried
  const int64_t sw = gl.joyAddTrg & kPartyKeys & ~kAction;
  if (gl.fs().worpWalk == 0 && gl.fs().last_sepa_cnt == 0 && (sw == kToMember0 || sw == kToMember1 || sw == kSwitch)) {
    gl.fs().chg_key_flg = 0;
    gl.fs().chg_key_flgw = 5;
    if ((acts & kLiftLock) != 0 || !pair || gl.scr_flg[flg::kFieldFlag1702] != 0) return true;
    const bool carrying = ((acts & kCarryPartner) != 0 && (acts & kNoSeparate) == 0) || (acts & kCarryObject) != 0;
    if ((gl.joyTrg & kAction) != 0 && carrying) {
      if (gl.fs().flo_idx_max >= 1 && ply_status_chk(gl, 2) && mov_flo_dis_chk(gl, gl.fs().plyIdx, 0, 0) >= 1) return true;
      gl.fs().last_sepa_cnt = 6;
      ply_act_init(gl, gl.fs().plyIdx, 9);
      dev.snd_req_sub(kDecideSe, 0);
      clear_keys();
      return true;
    }
    if ((acts & kNoSeparate) != 0) return true;
    const bool go = gl.fs().plyIdx == 1 ? (sw == kToMember0 || sw == kSwitch) : (sw == kToMember1 || sw == kSwitch);
    if (!go) return true;
    gl.fs().last_sepa_cnt = 6;
    ply_main_chg(gl);
    if (gl.continue_flg == 2) gl.fs().last_sepa_cnt = 20;
    else sp_chr_save(gl, v[hensu::kFieldMap], v[hensu::kFieldPlace]);
    clear_keys();
    dev.snd_req_sub(kDecideSe, 0);
    return true;
  }
  return false;
}
