// The field player controller: each field frame it runs the controlled
// character's think and, when the character is free, the step-end checks
// (walking into a character starts its event), the talk target in front,
// the key dispatch (talk key on release, the menu shortcut) and the walking
// step with its direction decoding and the continue save after a walk.
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/party_actions.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kNoLift = 0x08;  // a person with it cannot be lifted
constexpr int32_t kFloorTest = 0x8000;  // cleared by the floor tests
constexpr int kChrMax = 200;
constexpr int64_t kDirKeys = 0xC9;
constexpr int64_t kSelect = 0x400;
constexpr int kFloorDamage = 15, kFloorDamageSound = 15;  // percent of each member's HP; the hurt sound
constexpr int64_t kTalkKey = 1LL << 26, kTalkKey2 = 1LL << 27, kActionKey = 1LL << 24, kMember1Talk = 1LL << 31;
constexpr int32_t kLockBits = 0xC00, kStepAsideBit = 0x400;
constexpr int kWalkEnded = 4;
constexpr int kEventMapEntry = 4, kEventMapEntryMsg = 22, kEventTouch = 58;
constexpr int kNoticeEvent = 38, kHuntDoneEvent = 46;  // a field notice; a generated hunt completed
constexpr int kMoveFloor = 5, kMoveTouch = 16, kMoveNoWalkIn = 17;
constexpr int kVehicleProbe = 256;  // the talk probe for a vehicle in front: no warp test
constexpr int kLabelMap = 5;  // the right soft key reads "Map"

size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }

// Whether character h found by a step's probe can start its walk-in event:
// characters of type 11 are met only during ride kinds 2 and 5, and never
// otherwise; move type 17 never starts one.
bool walks_in(const GameLib& gl, int h) {
  const int ride = gl.scr_flg[flg::kVehicle];
  const int type = gl.fs().gchr_char_type[at(h)];
  const bool flying = ride == 2 || ride == 5;
  return (flying ? type == 11 : type != 11) && gl.fs().gchr_move_type[at(h)] != kMoveNoWalkIn;
}

}  // namespace

// A common event for the script interpreter: its number, then the request.
void Field::player_request_event(GameLib& gl, int n) {
  gl.scr_hensu[hensu::kEventKind] = static_cast<int16_t>(n);
  gl.scr_hensu[hensu::kScriptState] = 1;
}

void Field::gctrl_player_main(GameLib& gl) {
  Core& core = g.core;
  const bool locked = core.Scr_lock_chk(gl) != 0 || gl.ss().scr_msg_wait != 0 || gl.fs().map_trap_menu_flg != 0;
  ++gl.fs().game_think_cnt;
  gl.fs().act_btn_shown = false;
  sys_trap_ctrl(gl, 0);
  // The monsters a battle met are written into the bestiary here, back on
  // the field, so their notices never cover the battle.
  if (!locked) {
    g.party.monster_zukan_info_set_ctrl(gl);
    g.hooks.field_events->sys_dialog_ctrl(gl);
  }
  // For a few frames after a battle, and while a timed event waits, the
  // keys are held cleared so a press meant for the battle does not walk on.
  auto clear_keys = [&] {
    gl.joyCnt = gl.joyCntPad = gl.joyCntPadCnt = gl.joyPad = 0;
    gl.joy_mem = gl.joy = gl.joyTrg = gl.joy_wait = gl.joyOld = 0;
    g.device.sys_key_init(-1, -1);
  };
  if (g.tables.btl_end_key_wait > 0) {
    --g.tables.btl_end_key_wait;
    clear_keys();
  }
  if (g.core.exp_event_req_flg > 0) {
    clear_keys();
    if (--g.core.exp_event_req_flg == 0) gl.scr_hensu[hensu::kKeyClearDone] = 1;
  }
  // A field notice queued (a repelling item's or skill's time run out):
  // the last one queued is played first, one an event. It waits for the
  // field to be free, so a notice never restarts the event of the one
  // still on the screen.
  if (!locked && gl.fs().eat_keep_max >= 1 &&
      gl.fs().eat_keep_max <= static_cast<int>(gl.eat_keep_data.size())) {
    const auto& row = gl.eat_keep_data[at(gl.fs().eat_keep_max - 1)];
    gl.scr_hensu[hensu::kEatResult] = 0;
    if (row[1] < 0) {
      gl.code_put_work_str[0].clear();
      gl.code_put_work_str[1].clear();
      gl.scr_hensu[hensu::kEatResult] = 1;
    } else {
      gl.code_put_work_str[0] = std::string(row[0] == 0 ? ItemTables::item_name(row[1], g.japan)
                                                        : BattleDataTables::skill_name(row[1], g.japan));
    }
    gl.fs().eve_chr_num = 0;
    player_request_event(gl, kNoticeEvent);
    --gl.fs().eat_keep_max;
    return;
  }
  if (!locked) {
    // A generated hunt completed on coming to its land: its rewards given
    // (at once, or here when the flag names it), its notice played.
    if (gl.auto_quest_eve_flg != 0) {
      if (gl.auto_quest_eve_flg >= 2) g.party.auto_quest_eve_set(gl, gl.auto_quest_eve_flg - 2);
      gl.auto_quest_eve_flg = 0;
      player_request_event(gl, kHuntDoneEvent);
      return;
    }
    // A battle in the land of a request whose count the battles keep asked
    // for the automatic event check (flag 66 at 2): it is started here, once
    // the field is free, and the flag cleared (while it stood the HUD and
    // the small map stayed hidden).
    if (gl.scr_flg[flg::kAutoEvent] == 2) {
      gl.scr_hensu[hensu::kScriptState] = 3;
      gl.scr_flg[flg::kAutoEvent] = 0;
      gl.fs().auto_eve_chk_set_flg = 4;
    }
  }

  // Bookkeeping of the frame.
  if (gl.fs().ply_next_pos_set_wait > 8) gl.fs().ply_next_pos_set_wait = 7;
  else if (gl.fs().ply_next_pos_set_wait >= 1) --gl.fs().ply_next_pos_set_wait;
  else if (gl.fs().ply_next_pos_set_wait < 0) gl.fs().ply_next_pos_set_wait = 0;
  if (gl.fs().ply_next_pos_wait > 0) --gl.fs().ply_next_pos_wait;
  if (gl.fs().last_sepa_cnt > 0) --gl.fs().last_sepa_cnt;
  if (gl.fs().now_mov_flg > 0) --gl.fs().now_mov_flg;
  if (gl.fs().first_suberi_flg > 0) --gl.fs().first_suberi_flg;
  gl.fs().move_masu_flg = (gl.scr_hensu[hensu::kPlayerActions] & pact::kApartFollow) == pact::kApartFollow ? 2 : 0;
  gl.fs().chr_ind_spd = 0;
  gl.map_rewrite_flg = 1;
  gl.fs().dmg_yuka_chk = 0;
  if (gl.fs().chg_key_flgw != 0) {
    if (gl.fs().chg_key_flgw < 0) gl.fs().chg_key_flg = gl.fs().chg_key_flgw = 0;
    else --gl.fs().chg_key_flgw;
  } else if (gl.fs().chg_not_cnt == 0 && gl.fs().last_sepa_cnt == 0) {
    gl.fs().chg_key_flg = 0;
  }
  gl.fs().plyIdx = static_cast<int8_t>(gl.scr_hensu[hensu::kControlledMember] & 0xFF) & 1;
  if (move_play_chk(gl, gl.fs().plyIdx) != 0) return;
  if (gl.fs().move_aft_eve != -1 && gl.fs().move_chr_cnt == 1 && gl.ss().scr_msg_wait == 3) return;
  chk_ply_spc_ctrl(gl);
  spc_key_on = false;  // set again by a slide queued in this frame
  // A forced key (the ice slide) stands in for the held direction keys.
  gl.fs().joy_chk = gl.joy & kDirKeys;
  if (const int64_t k = spc_key_chk(gl); k >= 0) gl.joy = (gl.joy & ~kDirKeys) | (k & kDirKeys);

  gl.scr_flg[flg::kScreenFill] = 0;
  const size_t p = at(gl.fs().plyIdx);
  // Soft labels.
  if ((gl.fs().gchr_flg[p] & kLockBits) == 0 && gl.fs().heal_auto_pha == 0 && gl.fs().libra_mode_flg == 0 &&
      gl.fs().world_map_ret_flg == 0 && gl.fs().map_trap_menu_flg == 0) {
    gl.sftKeyChg = 2;
    gl.sftKeyChg2 = 0;
    if (world_flg_ride_map_get(gl, 0) != 0) gl.sftKeyChg2 = kLabelMap;
    if (gl.scr_flg[flg::kMenuForbidden] != 0) gl.sftKeyChg = 0;
  }

  // The think: a busy character takes no input.
  const int b = gctrl_gchr_think(gl, gl.fs().plyIdx, 0);
  ply_act_others_step(gl);
  if (b != 0 || gl.fs().gchr_hp[p] < 1) {
    if (gl.fs().player_walk_end_flg != 0 && (gl.joyTrg & kSelect) != 0) gl.fs().magTrg = 1;
    if (gl.fs().chr_ind_spd != 0)
      gctrl_gchr_move(gl, gl.fs().ply_sub_num, gl.fs().chr_ind_muki, gl.fs().chr_ind_spd, 0, gl.fs().chr_ind_spd, 0);
    if (gl.scr_flg[flg::kVehicle] != 0)
      ship_btn_ctrl(gl, talk_chk(gl, gl.fs().plyIdx, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_move_muki[p], kVehicleProbe));
    return;
  }
  if (gl.next_key_trg != -1) {
    gl.joy = gl.joyTrg = gl.next_key_trg;
    gl.next_key_trg = -1;
  }
  if (gl.fs().ply_efe_cnt < 0) gl.fs().gchr_flg[p] &= ~(chrf::kFrozen | chrf::kKeepFacing);

  // Map-entry message.
  if (gl.fs().iniMesFlg != 0) {
    if (gl.fs().iniMesFlg == 1) {
      player_request_event(gl, kEventMapEntry);
    } else {
      g.hooks.field_events->eve_msg_go_chk(gl);
      player_request_event(gl, kEventMapEntryMsg);
    }
    gl.fs().iniMesFlg = 0;
    return;
  }
  // Fall test: carrying something on a moving floor hides the right label;
  // standing over a no-floor cell that no moving floor carries pulls the
  // player in. Otherwise the player snaps to the grid on maps that ask.
  if (gl.fs().flo_idx_max >= 1 && ply_status_chk(gl, 2) && mov_flo_dis_chk(gl, gl.fs().plyIdx, 0, 0) >= 1) gl.sftKeyChg2 = 0;
  bool pull = false;
  if (map_fal_chk(gl, gl.fs().plyIdx) != 0) {
    pull = mov_flo_dis_chk(gl, gl.fs().plyIdx, 0, 0) < 0;
  } else if (gl.fs().ply_slw_cnt[gl.fs().plyIdx & 1] <= 0 && gl.scr_flg[flg::kGridSnap] != 0) {
    const int s = cel_step(gl);
    if (const int r = gl.fs().gchr_x[p] % s; r != 0) gl.fs().gchr_object_x[p] = gl.fs().gchr_x[p] = static_cast<int16_t>(gl.fs().gchr_object_x[p] - r);
    if (const int r = gl.fs().gchr_y[p] % s; r != 0) gl.fs().gchr_object_y[p] = gl.fs().gchr_y[p] = static_cast<int16_t>(gl.fs().gchr_object_y[p] - r);
  }
  gl.fs().worpWalkOld = gl.fs().worpWalk;

  bool started = false;
  if (gl.fs().pshChr == -1 && (gl.fs().player_walk_end_flg & kWalkEnded) != 0) {
    started = player_step_end(gl);
    if (gl.fs().gchr_hp[p] < 1) return;
  }
  if ((gl.scr_hensu[hensu::kPlayerActions] & (pact::kJumping | pact::kPulled)) != 0 || gl.fs().ply_sub_jmp_flg != 0) {
    gl.fs().magTrg = 0;
    return;
  }
  if (pull) {
    gl.fs().chr_eve_pos_x = gl.fs().gchr_x[p];
    gl.fs().chr_eve_pos_y = gl.fs().gchr_y[p];
    ply_act_init(gl, gl.fs().plyIdx, 11);
    gl.fs().magTrg = 0;
    return;
  }
  if (started || gl.fs().map_effect_mode != 0) {
    gl.fs().magTrg = 0;
    return;
  }

  // The talk target in front.
  if (gl.fs().gchr_talk_id != -1) {
    gl.fs().gchr_talk_flg[at(gl.fs().gchr_talk_id)] = -1;
    gl.fs().gchr_talk_id = -1;
  }
  int target = gl.fs().gchr_rinsetu_idx;
  if (target == -1) target = talk_chk(gl, gl.fs().plyIdx, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_move_muki[p], 1);
  if (target == -1 && gl.fs().ply_srp_cnt == 0)
    target = talk_chk(gl, gl.fs().plyIdx, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_muki[p], 1);
  // Without a talk target the ride button looks for a vehicle in front (its
  // answer matters only where the button is offered, on the world map).
  int ride_probe = target;
  if (ride_probe == -1 && WorldTables::ride_field(gl.scr_hensu[hensu::kFieldMap]))
    ride_probe = talk_chk(gl, gl.fs().plyIdx, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_move_muki[p], kVehicleProbe);
  ship_btn_ctrl(gl, ride_probe);
  if (gl.fs().gchr_think_cnt[p] != 0) {
    gl.fs().magTrg = 0;
    return;
  }
  if (gl.ss().scr_msg_wait != 0 || gl.fs().play_lock_cnt != 0 || gl.fs().ply_efe_cnt >= 0) {
    gl.genFlg = 1;
    if ((gl.fs().gchr_flg[p] & kLockBits) == 0 && gl.fs().play_lock_cnt == 0 && gl.fs().movKey == 0 && gl.fs().q_save_flg != 0) {
      g.device.q_save(gl, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_muki[p]);
      gl.fs().q_save_flg = 0;
    }
  } else {
    gl.fs().act_btn_shown = ply_act_possible(gl, target);
    if ((gl.joyNowTrg & kSelect) != 0 && gl.fs().ship_btn_ctrl_typ != 0 && ride_btn_act(gl, ride_probe))
      gl.genFlg = 0;  // boarded or left: no step this frame
    else
      player_talk_keys(gl, target);
  }
  if (gl.genFlg == 1) player_walk_step(gl);

  gl.fs().magTrg = 0;
  if (gl.scr_hensu[hensu::kDamageFloorLock] == 0 && core.Scr_lock_chk(gl) == 0 && gl.ss().scr_msg_wait == 0 &&
      gl.fs().gchr_x[p] == gl.fs().gchr_object_x[p] && gl.fs().gchr_y[p] == gl.fs().gchr_object_y[p])
    gl.fs().dmg_yuka_chk = 2;
  trap_step_chk(gl);
  // Touching the character on a looping route stops it at the route's end.
  if (gl.fs().move_lop_chr != -1 && chr_touch_chk(gl, gl.fs().plyIdx, gl.fs().gchr_x[p], gl.fs().gchr_y[p]) == gl.fs().move_lop_chr)
    move_lop_end_set(gl, gl.fs().move_lop_chr);
  dmg_yuka_step(gl);
}

// A damage floor hurts the party once when a step ends on it, and again only
// after the party has left the cell it hurt on.
void Field::dmg_yuka_step(GameLib& gl) {
  const bool run = gl.fs().dmg_yuka_chk != 0 && gl.fs().map_trap_menu_flg == 0 && gl.fs().heal_auto_pha == 0 && gl.fs().world_map_ret_flg == 0;
  gl.fs().dmg_yuka_chk = 0;
  if (!run) return;
  auto clear = [&gl] { gl.fs().yuka_dam_ptn = gl.fs().yuka_dam_posx = gl.fs().yuka_dam_posy = -1; };
  const int r = gctrl_map_png_idx_get(gl);
  const auto& tbl = WorldTables::map_dmg_ptn_tbl;
  if (r < 0 || r >= static_cast<int>(tbl.size()) || tbl[at(r)][0] == -1) return clear();
  const auto& row = tbl[at(r)];
  const size_t p = at(gl.fs().plyIdx);
  int hit = -1, hx = 0, hy = 0;
  bool on_spot = false;
  for (int i = 0; i < 4; ++i) {
    const int x = gl.fs().gchr_x[p] + 15 + 29 * (i & 1), y = gl.fs().gchr_y[p] + 35 + 20 * (i >> 1);
    if (x / 60 == gl.fs().yuka_dam_posx && y / 60 == gl.fs().yuka_dam_posy) on_spot = true;
    const int n = map_ptn_no_get(gl, x, y, row[2]);
    if (hit == -1 && n >= row[0] && n <= row[1]) {
      hit = n;
      hx = x;
      hy = y;
    }
  }
  if (hit == -1) return clear();
  if (gl.fs().yuka_dam_ptn != -1) {
    if (!on_spot) clear();  // off the cell it hurt on: the next check may hurt again
    return;
  }
  if (g.party.party_dmg(gl, -1, kFloorDamage) == 0) return;
  g.device.snd_req_sub(kFloorDamageSound, 0);
  gl.efe_draw_time = gl.efe_draw_st_time = 2;  // the screen flashes
  gl.efe_draw_flg = 1;
  gl.efe_draw_spd = 1;
  gl.efe_draw_next_bg = 2;
  gl.efe_draw_key_wait = 0;
  gl.fs().yuka_dam_ptn = static_cast<int16_t>(hit);
  gl.fs().yuka_dam_posx = static_cast<int16_t>(hx / 60);
  gl.fs().yuka_dam_posy = static_cast<int16_t>(hy / 60);
}

// The checks of a step that has just ended: walking into a character
// starts its event once; true when an event started.
bool Field::player_step_end(GameLib& gl) {
  const size_t p = at(gl.fs().plyIdx);
  if (gl.fs().worpWalk != 0) {
    // A tap target waiting past the warp shortens the walk out of it.
    if (gl.fs().worpWalk >= 3 && touch_mov_cel_chk(gl, gl.fs().plyIdx, 0)) gl.fs().worpWalk = 2;
    --gl.fs().worpWalk;
  }
  gl.fs().player_walk_end_flg = 0;
  if (gl.fs().gchr_hp[p] < 1) return false;
  int h = gl.fs().ms_lock_cnt > 0 ? -1 : talk_chk(gl, gl.fs().plyIdx, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_move_muki[p], 0);
  if (h >= 1 && h < kChrMax && !walks_in(gl, h)) h = -1;
  int t;
  if (h == gl.fs().worp_chr_idx) {
    t = gl.fs().worp_hit_idx == gl.fs().now_hit_worp_idx ? -1 : h;
  } else {
    t = h;
    if (!(h >= 0 && h == gl.fs().now_hit_chr_num)) gl.fs().now_hit_worp_idx = -1;
  }
  bool walked_in = false;
  if (t == gl.fs().now_hit_chr_num) {
    gl.fs().bk_talk_id = -1;
    gl.fs().makParCnt = 0;
    t = -1;
  } else {
    if (!(h == gl.fs().worp_chr_idx && gl.fs().now_hit_worp_idx == gl.fs().worp_hit_idx)) gl.fs().now_hit_chr_num = -1;
    if (t < 0) {
      gl.fs().bk_talk_id = t;
      gl.fs().makParCnt = 0;
    } else {
      gl.fs().scr_move_flg = 4;
      // The on and off forms of one switch count as one character.
      if (t == gl.fs().bk_talk_id || swt_on_off_chr_chk(gl, t, gl.fs().bk_talk_id) != 0) t = -1;
    }
  }
  bool started = false;
  if (t >= 0 && t < kChrMax) {
    walked_in = true;
    gl.fs().bk_talk_id = t;
    const size_t k = at(t);
    if (gl.fs().gchr_move_type[k] == kMoveFloor && gl.fs().gchr_image_num[k] != 8) {
      if (gl.fs().gchr_spd[k] >= 1) gl.fs().flo_ply_sub_flg = 2;
      gl.fs().bk_talk_id = -1;
    } else if (map_floor_chk(gl, gl.fs().plyIdx, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_muki[p], 2) != 0) {
      // The floor underfoot forbids walk-in events.
      gl.fs().bk_talk_id = -1;
    } else {
      gl.scr_hensu[hensu::kCauseChr] = static_cast<int16_t>(gl.fs().plyIdx);
      if (gl.fs().gchr_move_type[k] == kMoveTouch) {
        gl.scr_hensu[hensu::kEventChr] = static_cast<int16_t>(t);
        player_request_event(gl, kEventTouch);
        started = true;
      } else if (g.hooks.field_events->Scr_event_go_chk_sub(gl, t, 0)) {
        gl.fs().ply_plt_cnt = 0;
        gl.fs().msg_next_lock = 1;
        gl.fs().map_name_pha = 0;
        gl.fs().jidou_muki = -1;
        if (t != gl.fs().worp_chr_idx) {
          gl.fs().scr_eve_move_suikomi_eve = static_cast<int16_t>(t);
          gl.fs().scr_eve_move_suikomi_chr = static_cast<int16_t>(gl.fs().plyIdx);
        }
        started = true;
      } else {
        gl.fs().bk_talk_id = -1;
      }
    }
  }
  if (!walked_in) {
    // The floor under the box: a no-floor cell pulls the player in, a
    // slippery one forces the slide key on.
    const int c = talk_chk(gl, gl.fs().plyIdx, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_muki[p], 3);
    gl.fs().gchr_flg[p] &= ~kFloorTest;
    if (c >= 0) {
      if (gl.fs().atrWlk[3] >= 1 && c <= gl.fs().atrWlk[3]) ply_act_init(gl, gl.fs().plyIdx, 11);
      else if (gl.fs().atrWlk[5] >= 1 && c <= gl.fs().atrWlk[5] && !spike_chk(gl)) srip_spc_key_set(gl);
    }
    if (gl.fs().ply_act_flg == -1) encounter_chk(gl);
  }
  // Every fifth step end without a slide empties the forced keys.
  if (++gl.fs().not_srip_cnt >= 5) {
    gl.fs().not_srip_cnt = 0;
    spc_key_set(gl, 0, 0, 2);
  }
  cobweb_timer_chk(gl, gl.fs().gchr_x[p] + gl.fs().gchr_atr_size_x[p] / 2, gl.fs().gchr_y[p] + gl.fs().gchr_atr_size_y[p] / 2);
  boots_ctrl(gl);
  return started;
}

// Lift, carry, throw: the candidate is the talk target when it can be
// lifted; without one the action falls to the partner.
int Field::ply_act_who(const GameLib& gl, int target) const {
  int cand = -1;
  if (target >= 0 && target < kChrMax && gl.fs().plyIdx == 0) {
    const size_t t = at(target);
    const int type = gl.fs().gchr_char_type[t];
    const bool liftable = type == 3 || type == 8 || type == 10 ||
                          (type == 1 && (gl.fs().gchr_flg[t] & kNoLift) == 0 && gl.fs().gchr_dmg[t] == -1);
    if (liftable && gl.fs().gchr_weight[t] % 10 >= 1) cand = target;
  }
  return gl.fs().ply_act_num > 0 ? gl.fs().ply_act_num : cand >= 0 ? cand : gl.fs().ply_sub_num;
}

// The choice of ply_act_chk without its side effects: something carried
// can always be thrown or put down; otherwise the partner close enough or
// an object in front can be lifted.
bool Field::ply_act_possible(GameLib& gl, int target) {
  if (gl.fs().plyIdx != 0 || gl.fs().mag_atk_cnt != 0) return false;
  if ((gl.scr_hensu[hensu::kPlayerActions] & pact::kCarrying) != 0) return true;
  if (gl.fs().ply_fal_flg == 2) return false;
  const int who = ply_act_who(gl, target);
  if (who == 1) return gchr_chk_life(gl, 1) && ply_partner_near(gl);
  return who >= 2 && who < kChrMax && gl.fs().gchr_char_type[at(who)] != 0;
}

// The key dispatch of a free frame: the talk key acts on release and a
// 20-frame hold gives the action key; the menu key opens the main menu;
// the decide key talks to the character in front.
void Field::player_talk_keys(GameLib& gl, int target) {
  const size_t p = at(gl.fs().plyIdx);
  g.shared_data.sys_window_flg |= winf::kFieldKeys;
  gl.genFlg = 0;
  if (gl.fs().plyIdx == 1 && (gl.joyTrg & (kTalkKey | kTalkKey2)) != 0 && gl.fs().move_add_lock == 0) {
    gl.fs().ply_nor_skill_button = 0;
    gl.joyTrg |= kMember1Talk;
  }
  auto all4 = [&](auto fn) { fn(gl.joy); fn(gl.joyTrg); fn(gl.joyAdd); fn(gl.joyAddTrg); };
  if (gl.sys_save[sys::kTalkKey] != 0) {
    all4([](int64_t& w) { w &= ~kTalkKey; });
    if ((gl.joyTrg & kTalkKey2) != 0) all4([](int64_t& w) { w |= kTalkKey; });
    else if ((gl.joyTrg & (1LL << 28)) != 0) all4([](int64_t& w) { w |= kActionKey; });
  } else if (((gl.joy | gl.joyTrg | gl.joyAdd | gl.joyAddTrg) & kTalkKey) != 0) {
    all4([](int64_t& w) { w &= ~(kTalkKey | kTalkKey2); });
    if (gl.fs().ply_up_cnt < 20 && ++gl.fs().ply_up_cnt == 20 && gl.scr_flg[flg::kVehicle] == 0)
      all4([](int64_t& w) { w |= kActionKey; });
  } else if (gl.fs().ply_up_cnt >= 1) {
    gl.fs().ply_up_cnt = 0;
    if (gl.fs().plyIdx == 0) {
      gl.joy |= kTalkKey;
      gl.joyTrg |= kTalkKey;
    }
  }
  if (gl.fs().plyIdx == 0 && (gl.joyTrg & kSelect) != 0 && (gl.scr_hensu[hensu::kPlayerActions] & pact::kCarrying) != 0) {
    gl.joyTrg = (gl.joyTrg & ~kSelect) | kTalkKey;
  }
  player_key_prep(gl);
  if (((gl.joy & kDirKeys) == 0) && gl.fs().movKey == 0 && gl.fs().worpWalk == 0) g.shared_data.menuKeyChk = 0x100;
  if (player_confirm_keys(gl)) return;
  if (gl.fs().movKey != 0) {
    if ((gl.fs().gchr_flg[p] & kStepAsideBit) == 0) gl.genFlg = 1;
    return;
  }
  if (player_shortcut_keys(gl)) return;
  if (player_party_keys(gl)) return;
  const bool talk = (gl.joyTrg & (kTalkKey | kTalkKey2 | kMember1Talk)) != 0 || (gl.joy & kSelect) != 0 ||
                    gl.fs().magTrg != 0 || gl.fs().mag_atk_cnt != 0 ||
                    (gl.fs().ply_next_talk_id == target && target >= 0 && gl.fs().gchr_x[p] % 60 == 0 && gl.fs().gchr_y[p] % 60 == 0);
  if (!talk) {
    if ((gl.fs().gchr_flg[p] & kStepAsideBit) != 0) return;
    gl.genFlg = 1;
    if (gl.fs().q_save_flg != 0) {
      g.device.q_save(gl, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_muki[p]);
      gl.fs().q_save_flg = 0;
    }
    return;
  }
  gl.genFlg = 1;
  gl.fs().chg_key_flg = 0;
  gl.fs().chg_key_flgw = 5;
  if ((gl.joyTrg & kTalkKey) != 0) {
    const int who = ply_act_who(gl, target);
    if (gl.fs().plyIdx != 1 && gl.fs().mag_atk_cnt == 0) {
      const int a = ply_act_chk(gl, who);
      if (a >= 1) ply_act_init(gl, who, a);
    }
    return;
  }
  if (((gl.joyNowTrg & kSelect) != 0 || (target >= 0 && target == gl.fs().ply_next_talk_id) || gl.fs().magTrg != 0) &&
      target >= 0 && target < kChrMax && gl.scr_flg[flg::kVehicle] == 0) {
    gl.fs().jidou_muki = -1;
    gl.fs().gchr_rinsetu_idx = -1;
    gl.scr_hensu[hensu::kCauseChr] = static_cast<int16_t>(gl.fs().plyIdx);
    if (g.hooks.field_events->Scr_event_go_chk_sub(gl, target, 0)) {
      gl.genFlg = 0;
      gl.fs().gchr_talk_id = target;
      const int f = talk_dir_chk(gl, target, gl.fs().plyIdx);
      gl.fs().gchr_talk_flg[at(target)] = static_cast<int8_t>(f);
      if (f == -1) {
        if (gl.fs().gchr_move_muki[p] != gl.fs().gchr_muki[p])
          gl.fs().gchr_move_muki[p] = gl.fs().gchr_muki[p] = move_muki_get(
              gl, gl.fs().gchr_x[p], gl.fs().gchr_y[p], gl.fs().gchr_x[at(target)], gl.fs().gchr_y[at(target)]);
      } else {
        gl.fs().gchr_muki[p] = static_cast<int8_t>((f + 2) & 3);
      }
      gl.fs().map_name_pha = 0;
    }
  }
}

// The walk-in character or warp point that a step ending at (x, y) would
// start, with the step end's filters (a moving floor starts nothing); -1
// none. The vehicles ask it before landing.
int Field::talk_chk_2(GameLib& gl, int num, int x, int y, int vec, int mode) {
  const int h = talk_chk_sub(gl, num, x, y, vec, mode, -1, 0);
  if (h < 0 || h >= kChrMax || h == num || !walks_in(gl, h)) return -1;
  if (h != gl.fs().worp_chr_idx && gl.fs().gchr_move_type[at(h)] == kMoveFloor) return -1;
  return h;
}
