// Game start, map load, the field, and the map change after a battle; the
// monster data file and the end-request check of the field.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "game/gsys.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// The loading screen: black (also with the now-loading sign), or white when
// the loading-screen flag is 2.
}  // namespace

// ---- monster data ----------------------------------------------------------------

// ---- phase 11: game start and map load start ---------------------------------------

void Flow::phase_game_start(GameLib& gl) {
  Render& r = g.render;
  g.script.story_notify_init(gl);
  g.menu.zukan_atama_init(gl);
  g.script.bup_release(gl);
  g.battle.btl_chr_img_init(gl);
  g.field.map_chr_img_free(gl);
  g.party.monster_data_all_read(gl);
  for (int slot : {50, 51, 57, 11, 49, 1}) r.Iimage_free(slot);

  if (gl.continue_flg != 0 && gl.scr_flg[flg::kNoOpeningEffect] == 0) {
    gl.fs().worpWalk = 0;
    gl.efe_wait_pha = 2;  // the field opens with an iris on the player
  }

  gl.draw_gage_len = 0;
  gl.sftKeyChg = 0;
  gl.get_res_mode = 2;
  gl.get_res_mode_idx = 0;
  gl.gamPha = pha::kMapLoadWait;
  gl.bk_sftKeyChg = -1;
  gl.fs().niku_reset_cancel_flg = 0;
  gl.sub_cock_draw_cancel_flg = 0;
  gl.game_load_flg = 0;
  g.shared_data.key_spr_not_draw = 0;
  r.layer_zoom[1] = 1.0f;
  g.gsys.res_unload_req_flg = 1;
  g.device.key_buf_clear();

  r.fill_load_screen(gl);
  g.core.coroutine_make_flg = 1;  // the driver starts the map loader after this pass
}

// ---- phase 12: map load wait -------------------------------------------------------

void Flow::phase_map_load_wait(GameLib& gl) {
  Render& r = g.render;
  r.layer_zoom[1] = 1.0f;
  r.fill_load_screen(gl);
  if (gl.scr_flg[flg::kLoadScreen] == 0) draw_now_loading(gl, gl.sysTim, r.icade_col_par_get_sub(1, gl.sysTim));

  if (g.core.coroutine_pha == 0 && g.core.coroutine_make_flg == 0) {
    g.tables.all_kaifuku_chk = 1;
    g.field.route_ctrl_init(gl, 1);
    gl.zoom_tx = gl.zoom_ty = -1;
    gl.gamPha = pha::kField;
    gl.scr_flg[flg::kFieldEntryMark] = 16;
    gl.scr_flg[flg::kFieldEntryClear] = 0;
    gl.now_loading_type = 0;

    const bool world = gl.scr_hensu[hensu::kFieldMap] < 1;
    g.field.cel_move_cnt_set(gl);

    g.field.map_bgm_req_set(gl);
    g.party.wep_work_err_chk(gl);
    if (world) g.field.world_data_init(gl);

    if (gl.fs().map_warp_fade_in_req == 2) r.efe_set(gl, 11, 4, 480, 320, 0);
    else if (gl.fs().map_warp_fade_in_req == 1) r.efe_set(gl, 13, 10, 0, 0, 0);
    gl.fs().map_warp_fade_in_req = 0;
  }
  g.shared_data.sys_window_flg = winf::kFieldKeys;
}

// ---- phase 13: the field -----------------------------------------------------------

void Flow::phase_field(GameLib& gl) {
  SHARED_DATA& sd = g.shared_data;
  g.party.monster_zukan_ctrl_init(gl);
  gl.fs().player_move_flg = 0;
  sd.sys_window_flg |= winf::kFieldKeys;

  if (gl.ss().rireki_disp_flg != 0) {
    // The message history is up: the field is drawn but does not think.
    gl.cptDrw |= gl.msgFlg;
    const int kind = gl.efe_draw_flg & Transitions::kKindMask;
    const bool wipe = gl.efe_draw_flg != 0 && (gl.efe_draw_flg & Transitions::kEnded) == 0 && kind >= 1 && kind <= 3;
    if ((wipe || gl.ss().tefe_lock_cnt < sd.effect_req_cnt) && gl.mov_next_flg == 0) gl.cptDrw &= ~(cpt::kMsgWindow | cpt::kBustUps);
    if (gl.ss().scr_msg_wait == 3 || gl.ss().scr_msg_wait == 4) {
      gl.cptDrw &= ~static_cast<int32_t>(gl.msgFlg);
      if (gl.ss().bup_not_clr) gl.cptDrw |= cpt::kBustUps;
    } else if (gl.ss().scr_msg_wait == 2) {
      if (gl.ss().uin_cnt > 0) gl.ss().uin_cnt_copy = gl.ss().uin_cnt;
      gl.ss().uin_cnt = 0;
    }
  } else {
    const bool effect_running = gl.efe_draw_flg != 0 && (gl.efe_draw_flg & Transitions::kEnded) == 0;
    if (g.core.Scr_lock_chk(gl) != 0 || gl.ss().scr_msg_wait != 0 || effect_running || gl.mnuFlg != 0) {
      g.field.route_ctrl_init(gl, 1);
      g.field.ply_next_pos_init(gl);
    } else {
      g.field.route_ctrl_exec(gl);
      if (gl.sys_save[sys::kPadCursorShown] == 0) gl.key_pad_chg_draw = 1;
      if (gl.fs().heal_auto_pha != 0 || gl.fs().libra_mode_flg != 0 || gl.fs().world_map_ret_flg != 0 || gl.fs().map_trap_menu_flg != 0) {
        g.field.route_ctrl_init(gl, 1);
        g.field.ply_next_pos_init(gl);
        gl.zoom_tx = gl.zoom_ty = -1;
      }
    }
    run_scr(gl);
    if (gl.game_load_flg != 0) {
      gl.game_load_flg = 0;
      return;
    }
  }

  paint_scr(gl);
  g.party.monster_zukan_ctrl(gl);
  g.script.story_notify_ctrl(gl);
  g.script.game_end_chk(gl);

  // The HUD fades while the player stands still (counted up to 40 passes).
  const bool target = (gl.fs().ply_next_pos_x & gl.fs().ply_next_pos_y & 0xFFFF) != 0xFFFF && gl.fs().ply_next_pos_disp_x >= 0;
  // A direction held on the on-screen pad or on an external keypad.
  const bool direction = sd.key_deg >= 0 || g.menu.icade_move_key_on() != 0;
  if (gl.fs().player_move_flg != 0 || direction) {
    if (direction || target) gl.cock_half_wait = 0;
  } else if (gl.cock_half_wait < 40) {
    ++gl.cock_half_wait;
  }
}

// ---- the iris wipe on the player, the effect and overlay resets ------------------------

// ---- phase 71: back to the field after a battle --------------------------------------

void Flow::phase_map_change_after_battle(GameLib& gl) {
  Render& r = g.render;
  r.fillRectRGB(0, 0, 960, 640, kOpaqueBlack, 0, 0);
  if (gl.genCnt >= 1) {
    --gl.genCnt;
    draw_now_loading(gl, gl.sysTim, r.icade_col_par_get_sub(1, gl.sysTim));
    return;
  }

  g.field.map_chr_img_set(gl, gl.scr_hensu[hensu::kFieldMap]);
  if (gl.fs().map_op_del_flg) {
    r.char_font_set(gl, gl.scr_hensu[hensu::kFieldMap] == 0 ? 32 : 64);
    gl.fs().map_op_del_flg = false;
  }
  if (gl.scr_hensu[hensu::kRetryState] == 2) {
    gl.scr_hensu[hensu::kRetryState] = 0;
    r.efe_set(gl, 13, 5, 0, 0, 0);
  }

  gl.selMnu = 0;
  gl.map_rewrite_flg = 1;
  gl.mnuFlg = 0;
  gl.gamPha = pha::kField;
  gl.bk_gamPha = pha::kField;
  g.shared_data.key_spr_not_draw = 0;
  g.shared_data.sys_window_flg &= ~winf::kTopWindow;
  if (gl.bk_layer_zoom != 0) {
    r.layer_zoom[1] = gl.bk_layer_zoom;
    gl.bk_layer_zoom = 0;
  }
  g.device.key_buf_clear();

  g.battle.btl_points_settle(gl);

  gl.bs().tougijyou_next_flg = 0;
  gl.scr_flg[flg::kGameOverChoice] = 0;
  if (gl.scr_hensu[hensu::kMessageGameParam] == 250) gl.not_flip_cnt = 1;
  gl.auto_quest_eve_flg = 0;

  const int u = g.party.auto_quest_end_chk(gl);
  if (u != -1 && u >= 0 && u < 6) g.party.auto_quest_eve_set(gl, gl.scr_hensu[static_cast<size_t>(hensu::kAcceptedQuests + u)] - 9001);

  // A counted quest target that was in progress asks for the automatic
  // event check once the player is in the target's land.
  const int here = WorldTables::map_land_chg(gl.scr_hensu[hensu::kLogicalMap], WorldTables::LAND_HOKAKU);
  for (const auto& row : WorldTables::sub_quest_mon_cnt) {
    const int f = row[1];
    if (f < 0 || f >= static_cast<int>(gl.scr_flg.size()) || gl.scr_flg[static_cast<size_t>(f)] != 1) continue;
    if (row[7] == -1 || WorldTables::map_land_chg(row[7], WorldTables::LAND_HOKAKU) == here) gl.scr_flg[flg::kAutoEvent] = 2;
  }
}
