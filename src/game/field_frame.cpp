// The field's frame: its logic step and its drawing step.
#include "game/field_frame.h"

#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr int kWalkEndTalk = 7;
constexpr int kNpcEventChr = 200;
constexpr int kEventStartState = 4, kAutoEventState = 3;
constexpr int kScreenCentre = 9999;

void plat_log_chr_count(const GameLib& gl) {
  // The message is keyed, so a bad count that lasts for many frames is logged once instead of on
  // every frame.
  plat::log_once("frame-eve-chr-cnt", "character count " + std::to_string(gl.fs().eveChrCnt) +
                                          " is outside 0..200: only the record's slots think");
}
void plat_log_trap_slot(int slot) {
  plat::log_once("trap-slot-" + std::to_string(slot),
                 "trap slot " + std::to_string(slot) + " is outside 0..5: no trap warp");
}

// While quest 14 stands at state 1 on board stage 5, a continue on logical
// map 25 or 47 needs item 474 in the bag.
constexpr int kIslandQuest = 14, kIslandQuestStage = 5, kIslandPass = 474;
bool continue_needs_pass(gameSystem& g, GameLib& gl) {
  const int map = gl.scr_hensu[hensu::kLogicalMap];
  return (map == 47 || map == 25) && gl.scr_flg[flg::kQuestState + kIslandQuest] == 1 &&
         gl.scr_hensu[hensu::kQuestBoard + kIslandQuest] == kIslandQuestStage &&
         g.party.get_have_item_num(gl, kIslandPass, 0, 0) == 0;
}

// An effect whose ended bit is set no longer counts as running, even though efe_draw_flg stays
// nonzero until effect_end clears it.
bool effect_running(const GameLib& gl) { return gl.efe_draw_flg != 0 && (gl.efe_draw_flg & Transitions::kEnded) == 0; }

}  // namespace

void FieldFrame::gctrl_game_init(GameLib& gl) {
  g.script.sys_dialog_ctrl_init(gl);
  gl.fs().mst_lok_fall = 0;
  gl.fs().map_png_num = -1;
  gl.fs().worpMuki2 = 3;
  gl.fs().local_map_jmp = 0;
  gl.fs().chr_make_pos_typ = 0;
}

// ---- the logic step ---------------------------------------------------------------------------

void FieldFrame::run_scr(GameLib& gl) {
  // The script runs first, then the step falls through a chain of early returns: pending effect,
  // refused continue, menu, running effect, shop. Only a frame that passes them all scrolls the
  // view and steps the characters.
  Field& f = g.field;
  auto& v = gl.scr_hensu;
  f.run_scr_work_clr(gl);
  g.script.scr_go(gl, 0);
  // With no characters there is no field to step; paint_scr fills the screen with a plain colour
  // in the same case.
  if (gl.fs().eveChrCnt == 0) return;

  if (gl.efe_wait_pha != 0) {
    if (gl.efe_wait_pha == 2) g.render.efe_wait_set(gl, 3);
    g.render.disp_efe_ctrl(gl);
    gl.map_rewrite_flg = 1;
    return;
  }

  // The flag is cleared before the test, so a continue position is checked once per request and
  // not again on later frames.
  if (gl.fs().continue_pos_chk_flg != 0) {
    gl.fs().continue_pos_chk_flg = 0;
    const int p = gl.fs().plyIdx & 1;
    if (f.land_hit_chk4(gl, p, gl.fs().gchr_x[at(p)], gl.fs().gchr_y[at(p)]) == 0 || continue_needs_pass(g, gl)) {
      // A continue position that cannot be stood on (or one the party may
      // not be on yet) sends the party to the world map.
      gl.fs().worpMap = v[hensu::kFieldPlace];
      v[hensu::kEndRequest] = end_req::kWarp;
      gl.fs().home_flg = 0;
      return;
    }
  }

  if (gl.ss().scr_msg_idx == -1 && gl.ss().scr_msg_wait == 0 && gl.mnuFlg == 0) {
    f.jidou_yuka_mov_chk(gl);
    f.ice_yuka_mov_chk(gl);
  }

  const int pl = gl.fs().plyIdx & 1;
  // The event starts only once the player's position equals its target position, that is, between
  // steps. Until then npc_eve_req keeps its value and is tried again next frame; -1 means no
  // request.
  if (gl.fs().npc_eve_req != -1 && v[hensu::kScriptState] == 0 && gl.fs().player_walk_end_flg != kWalkEndTalk &&
      gl.fs().gchr_x[at(pl)] == gl.fs().gchr_object_x[at(pl)] && gl.fs().gchr_y[at(pl)] == gl.fs().gchr_object_y[at(pl)]) {
    v[hensu::kEventKind] = 0;
    v[hensu::kEventChr] = kNpcEventChr;
    v[hensu::kCauseChr] = static_cast<int16_t>(gl.fs().npc_eve_req);
    v[hensu::kScriptState] = kEventStartState;
    gl.scr_flg[flg::kEventRunning] = 1;
    gl.fs().npc_eve_req = -1;
  }
  // This comes after the character event, so when both fall on one frame the script state ends at
  // 3, not 4.
  if (gl.scr_flg[flg::kAutoEvent] == 1) {
    v[hensu::kScriptState] = kAutoEventState;
    gl.scr_flg[flg::kAutoEvent] = 0;
    gl.fs().auto_eve_chk_set_flg = 1;
  }

  f.fukidasi_ctrl(gl, 100);

  // Read after the events above have changed the script state; the same value is handed to
  // characters_step, so the whole frame agrees on it.
  const bool locked = g.core.Scr_lock_chk(gl) != 0;
  if (locked || gl.mnuFlg != 0) {
    f.route_ctrl_init(gl, 1);
    gl.zoom_tx = gl.zoom_ty = -1;
    f.ply_next_pos_init(gl);
  }
  if (locked) {
    f.ply_next_pos_init(gl);
  } else {
    // The request is used up even on a map where map_emy_flg is 0, so it does not linger until a
    // later map.
    if (gl.fs().encounter_init_flg != 0) {
      if (gl.fs().map_emy_flg != 0) f.encounter_init(gl);
      gl.fs().encounter_init_flg = 0;
    }
    // Under an open menu, characters that are neither removed nor hidden still get their counter
    // step, but none thinks or moves.
    if (gl.mnuFlg != 0) {
      const int n = std::clamp<int>(gl.fs().eveChrCnt, 0, 200);
      for (int c = 0; c < n; ++c)
        if (f.gchr_chk_life(gl, c) && (gl.fs().gchr_flg[at(c)] & (chrf::kRemoved | chrf::kHidden)) == 0) f.gchr_cnt_ctrl(gl, c);
      if (gl.mnuFlg == 32) gl.map_rewrite_flg = 1;
      g.menu.menu_ctrl(gl);
      return;
    }
    if (gl.ss().scr_msg_wait == 0 && effect_running(gl)) {
      g.render.disp_efe_ctrl(gl);
      gl.map_rewrite_flg = 1;
      // Withdraws only the message window; other overlay requests stay for the compositor.
      gl.cptDrw &= ~cpt::kMsgWindow;
      // The ended bit was clear on entry, so finding it here means the effect finished in this
      // very step, and its follow-up runs in the same frame.
      if ((gl.efe_draw_flg & Transitions::kEnded) != 0) effect_end(gl);
      return;
    }
    if (v[hensu::kShopRequest] != 0) {
      if (gl.shop_sel_flg <= 20) gl.sftKeyChg = 3;
      g.menu.select_shop_item(gl, 0);
      return;
    }
    // Field maps count from 1; zero or less is the world map. paint_scr splits its drawing the
    // same way.
    if (v[hensu::kFieldMap] >= 1) {
      f.gctrl_player_main(gl);
      if (gl.ss().scr_msg_wait != 0) f.ply_next_pos_init(gl);
    } else {
      f.player_world_main(gl);
    }
  }
  // Catches a menu opened by the player step above, and a locked frame with a menu already open:
  // view and characters then stay as they are.
  if (gl.mnuFlg != 0) return;

  gl.map_rewrite_flg = 1;
  f.view_scrl_ctrl(gl);
  characters_step(gl, locked);
}

void FieldFrame::characters_step(GameLib& gl, bool locked) {
  Field& f = g.field;
  const int n = gl.fs().eveChrCnt;
  if (n > 200 || n < 0)
    plat_log_chr_count(gl);
  // Keeps the loop inside the 200 slots: a count of 230 steps 200 characters, a count of -1 steps
  // none.
  const int cnt = std::clamp(n, 0, 200);
  if (gl.scr_hensu[hensu::kFieldMap] >= 1) f.ply_sub_follow(gl);
  for (int c = 0; c < cnt; ++c) {
    const size_t k = at(c);
    if (gl.fs().gchr_flg[k] == 0) continue;
    // Clearing think skips only the character's own decision, and a movement code can still be
    // carried out. Clearing move stops both: during a message for characters that move_char_chk
    // does not pass, or after gchr_think returns nonzero.
    bool think = true, move = true;
    if (c == gl.fs().plyIdx && !locked && f.move_play_chk(gl, c) == 0) think = false;
    if (think && f.move_char_chk(gl, c) == 0 && (gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0)) move = false;
    if (think && move) {
      const int r = f.gchr_think(gl, c);
      if (c == gl.fs().plyIdx) gl.map_rewrite_flg = 1;
      if (r != 0) move = false;
    }
    if (move && f.chr_mov_code_get(gl, c)) {
      // A -1 in either coordinate means there is no absolute target, so the move is made by code
      // and distance instead.
      if (gl.fs().chr_mov_x != -1 && gl.fs().chr_mov_y != -1) {
        gl.fs().gchr_object_x[k] = gl.fs().chr_mov_x;
        gl.fs().gchr_object_y[k] = gl.fs().chr_mov_y;
        gl.fs().gchr_spd[k] = gl.fs().chr_mov_spd;
      } else {
        f.gchr_move(gl, c, gl.fs().chr_mov_cod, gl.fs().chr_mov_dis, 2, gl.fs().chr_mov_spd, 1);
      }
    }
    if ((gl.fs().gchr_flg[k] & (chrf::kRemoved | chrf::kHidden)) == 0) f.gchr_cnt_ctrl(gl, c);
    // Saved last, after thinking and moving, so the old position holds this frame's final target.
    // Hidden characters are included; only slots with zero flags are skipped.
    gl.fs().gchr_old_x[k] = gl.fs().gchr_object_x[k];
    gl.fs().gchr_old_y[k] = gl.fs().gchr_object_y[k];
  }
}

void FieldFrame::effect_end(GameLib& gl) {
  Field& f = g.field;
  auto& v = gl.scr_hensu;
  // Cleared before the switch because modes 3 and 4 may start another effect through efe_set.
  gl.efe_draw_flg = 0;
  const int p = gl.fs().plyIdx & 1;
  switch (gl.fs().map_effect_mode) {
    case 1:
      gl.gamPha = pha::kBattleEntry;
      break;
    case 3:
      gl.fs().home_flg = 1;
      g.render.efe_set(gl, 11, 4, kScreenCentre, kScreenCentre, 0);
      f.world_point_list_set(gl);
      break;
    case 4:
      gl.fs().home_flg = 0;
      // Value 2 leaves the world map by a warp to the player's current position, on the place
      // numbered four times the current world: world 3 gives place 12. Other values stay on the
      // map and rebuild its point list.
      if (gl.fs().world_map_ret_flg == 2) {
        gl.gamPha = pha::kGameStart;
        gl.fs().worpMuki = 3;
        v[hensu::kLogicalMap] = static_cast<int16_t>(f.get_now_world(gl));
        gl.fs().worpMap = f.get_now_world(gl) * 4;
        gl.fs().worpFlg = 2;
        gl.fs().worpPosX = gl.fs().gchr_x[at(p)];
        gl.fs().worpPosY = gl.fs().gchr_y[at(p)];
        v[hensu::kEndRequest] = end_req::kWarp;
        gl.fs().map_warp_fade_in_req = 2;
        gl.scr_flg[flg::kVehicle] = 0;
        gl.scr_flg[flg::kVehicle3State] = 0;
        gl.fs().world_map_ret_flg = 0;
      } else {
        g.render.efe_set(gl, 11, 4, kScreenCentre, kScreenCentre, 0);
        f.world_point_list_set(gl);
      }
      break;
    case 5: {
      // The trap warp: to the map and position stored in the chosen slot.
      const int slot = gl.itemIdx;
      // The trap variables are three blocks of six: map, x and y. Slot 2 reads offsets 2, 8 and
      // 14; a slot of 6 would take the first x for a map number.
      if (slot < 0 || slot > 5) {
        plat_log_trap_slot(slot);
        break;
      }
      g.render.Iimage_free(1);
      gl.gamPha = pha::kGameStart;
      gl.fs().worpMuki = 3;
      v[hensu::kLogicalMap] = v[at(hensu::kTrapDestinations + slot)];
      const int logical = v[hensu::kLogicalMap];
      // There is no early exit, so every row for this map writes its value (column 5) to the
      // script variable named in column 4. Rows whose index falls outside the variables are
      // skipped.
      for (const auto& row : WorldTables::world_map_data_tbl)
        if (row[6] == logical && row[4] != -1 && row[4] >= 0 && row[4] < static_cast<int>(v.size()))
          v[at(row[4])] = row[5];
      const auto& chg = WorldTables::scr_map_chg_tbl;
      // A map number outside the table falls back to place 0 instead of reading past its end.
      gl.fs().worpMap = (logical >= 0 && logical < static_cast<int>(chg.size()) ? chg[at(logical)] : 0) * 4;
      gl.fs().worpFlg = 2;
      gl.fs().worpPosX = v[at(hensu::kTrapDestinations + 6 + slot)];
      gl.fs().worpPosY = v[at(hensu::kTrapDestinations + 12 + slot)];
      v[hensu::kEndRequest] = end_req::kWarp;
      gl.fs().map_warp_fade_in_req = 2;
      gl.efe_draw_flg = 0;
      gl.selUse = gl.selOdr = gl.selOpt = 0;
      gl.fs().map_trap_menu_flg = 0;
      break;
    }
    default:
      break;
  }
  // Reached by the refused trap slot too, so no mode is carried over to the next effect that ends.
  gl.fs().map_effect_mode = 0;
}

// ---- the drawing step ---------------------------------------------------------------------------

void FieldFrame::paint_scr(GameLib& gl) {
  Render& r = g.render;
  if (gl.fs().eveChrCnt == 0) {
    r.fillRectRGB(0, 0, g.core.screen_width, g.core.screen_height,
                  gl.scr_flg[flg::kLoadScreen] == 2 ? 0xFFFFFFFFu : 0xFF000000u, 0, 0);
    return;
  }
  if (gl.scr_hensu[hensu::kFieldMap] <= 0) g.field.world_point_draw(gl);
  else g.field.gctrl_v2_ctrl_draw(gl);
  g.field.way_closed_draw(gl);
  // A zero result leaves only the overlay pass for this frame, without the battle effects below.
  if (g.script.msg_game_ctrl(gl) == 0) {
    g.flow.compositor.cock_disp(gl);
    return;
  }
  auto effects = [&]() {
    g.battle.efe_control(gl);
    g.shared_data.draw_3d_flg = 0;
    g.battle.draw_req_effect(gl);
    g.battle.draw_req_effect(gl);
    g.shared_data.draw_counter = 0;
  };
  // Whatever is drawn later lies on top: with a menu open the effects go over the overlays,
  // otherwise the overlays cover the effects.
  if (gl.mnuFlg != 0) {
    g.flow.compositor.cock_disp(gl);
    effects();
  } else {
    effects();
    g.flow.compositor.cock_disp(gl);
  }
}
