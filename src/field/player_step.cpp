// The player's walking step: the direction from the held keys (pairs first,
// a held key keeps its decoded direction), the speed (dash, vehicles), one
// grid step through the character mover, and the continue save written two
// frames after the player stops giving directions.
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/window_flags.h"
#include "device/device.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/party_actions.h"
#include "render/render.h"

namespace {

constexpr int kChrMax = 200;
constexpr int kFix = 65536;
constexpr int64_t kDirKeys = 0xC9, kUp = 0x01, kDown = 0x08, kRight = 0x40, kLeft = 0x80;
constexpr int64_t kStopKeys = 0xC400;
constexpr int64_t kTalkKey = int64_t{1} << 26;
constexpr int kQuestEvent = 46;
constexpr int kContinueSlot = 3;

size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }

}  // namespace

int Field::player_decode_keys(GameLib& gl, int A) {
  gl.itemIdx = gl.itemIdxSta = 0;
  gl.fs().player_walk_end_flg_bk = 0;
  g.shared_data.sys_window_flg |= winf::kFieldKeys;
  const int64_t held = gl.joy & kDirKeys;
  int64_t fresh = held & ~gl.fs().mov_joy_old;
  // In the touch modes a tap-to-move target turns into direction keys.
  if (gl.sys_save[sys::kControlMode] <= 1) {
    touch_pos_chg_key(gl, fresh, A);
    fresh &= kDirKeys;
    if (gl.fs().ply_next_pos_x != -1 || gl.fs().ply_next_pos_y != -1) gl.fs().jidou_muki = -1;
  }
  int m = -1;
  auto decode = [&]() -> bool {
    const int64_t w = ((gl.fs().mov_joy_old & gl.joy) | fresh) & kDirKeys;
    if ((w & kLeft) && (w & kUp)) m = 5;
    else if ((w & kLeft) && (w & kDown)) m = 6;
    else if ((w & kRight) && (w & kUp)) m = 4;
    else if ((w & kRight) && (w & kDown)) m = 7;
    else if (fresh & kLeft) m = 2;
    else if (fresh & kRight) m = 0;
    else if (fresh & kUp) m = 1;
    else if (fresh & kDown) m = 3;
    if (m < 0) return false;
    g.device.game_q_save_wait = 1;
    ++g.device.game_q_save_flg;
    gl.fs().mov_joy_old = static_cast<int32_t>(gl.joy);
    gl.fs().mov_vec = m;
    return true;
  };
  bool done = false;
  if (fresh != 0) {
    done = decode();
  } else if (held != 0 && held == (gl.fs().mov_joy_old & kDirKeys)) {
    if (gl.fs().mov_vec != -1) {
      m = gl.fs().mov_vec;
      gl.fs().mov_joy_old = static_cast<int32_t>(gl.joy);
      done = true;
    }
  } else {
    done = decode();
    if (!done) {
      // The continue save, once per walk, two frames after the last direction.
      if (g.device.game_q_save_wait > 0) {
        --g.device.game_q_save_wait;
      } else if (g.device.game_q_save_flg >= 1 && gl.scr_hensu[hensu::kRetryState] == 0) {
        g.device.game_q_save_flg = 0;
        // Handed to the record writer: the frame only copies the record.
        g.device.game_save(gl, g.core.now_get_game_time(gl), kContinueSlot, GameSave::SaveWrite::Queued);
      }
    }
  }
  if (!done) {
    m = key_vect_get(gl, gl.joy);
    gl.fs().mov_joy_old = static_cast<int32_t>(gl.joy);
    gl.fs().mov_vec = m;
  }
  return m;
}

void Field::player_walk_step(GameLib& gl) {
  const size_t p = at(gl.fs().plyIdx);
  gl.fs().gchr_think_cnt[p] = 0;
  const int s = cel_step(gl);
  int A = s;
  if ((gl.scr_hensu[hensu::kPlayerActions] & pact::kApartFollow) != pact::kApartFollow && gl.fs().worpWalk == 0 &&
      g.core.Scr_lock_chk(gl) == 0 && gl.fs().pshChr == -1 && speed_max_chk(gl) != 0)
    A = 2 * s;
  if (const int ride = gl.scr_flg[flg::kVehicle]; ride != 0) A = ride == 1 ? s : 2 * s;
  int L = s;
  gl.fs().ply_srp_cnt = 0;

  int m;
  if (gl.fs().worpWalk != 0) {
    m = gl.fs().gchr_muki[p];
    if (gl.joy_wait <= 2) gl.joy_wait = 3;
  } else if (gl.fs().play_lock_cnt != 0 || gl.fs().movKey != 0 || g.core.pinch_flg != 0 || (gl.joy & kStopKeys) != 0 ||
             (gl.joy & kTalkKey) != 0 || gl.fs().ply_up_cnt > 0) {
    // A held talk key (the action button, Space, the pad's X) stops walking
    // as a held decide key does: the finger on the action button is no tap
    // on the map.
    m = -1;
  } else {
    m = player_decode_keys(gl, A);
  }
  if (m == -1 && gl.sys_save[sys::kAutoMove] != 0) m = gl.fs().jidou_muki;
  if (m >= 0) {
    if (gl.scr_flg[flg::kSlideMap] != 0) gl.fs().movKey = 1;
    gl.fs().ply_srp_flg = 0;
    if (gl.scr_hensu[hensu::kEventKind] == kQuestEvent || gl.fs().ply_ent_flg != 0) m = -1;
    if (m >= 0 && m != gl.fs().gchr_move_muki[p]) {
      gl.fs().gchr_move_muki[p] = static_cast<int8_t>(m);
      gl.fs().ply_fmov_muki[p] = static_cast<int8_t>(m);
      static constexpr int8_t kFace[8] = {0, 1, 2, 3, 0, 2, 2, 0};
      gl.fs().gchr_muki[p] = kFace[m & 7];
      if (gl.fs().player_old_mov == 0) {
        gl.fs().movKey = 0;
        m = -1;
      }
    }
    if (m >= 0 && gl.sys_save[sys::kAutoMove] != 0 && gl.fs().ply_next_pos_x == -1 && gl.fs().ply_next_pos_y == -1)
      gl.fs().jidou_muki = static_cast<int8_t>(m);
  } else if (gl.fs().movKey == 1) {
    // A slide runs on in the facing, as far as the floor under it allows.
    gl.fs().gchr_flg[p] |= (chrf::kFrozen | chrf::kKeepFacing);
    m = gl.fs().gchr_muki[p];
    L = A = mov_srp_chk(gl, gl.fs().plyIdx, s, 1);
    gl.fs().gchr_stp_cnt[p] = 0;
    gl.fs().ply_jmp_cnt = 0;
  } else {
    gl.fs().gchr_stp_cnt[p] = 0;
    gl.fs().ply_jmp_cnt = 0;
  }
  gl.scr_hensu[hensu::kPlayerFacing] = gl.fs().gchr_muki[p];
  if (m < 0) {
    gl.fs().cntPlayMoveStop = 0;
  } else {
    // a web underfoot holds the player back
    if (gl.fs().cobweb_ctrl_cnt >= 1 && cobweb_speed_down_chk(gl, gl.fs().gchr_x[p], gl.fs().gchr_y[p]) == 0) A = A % 2 == 0 ? A / 2 : A / 3;
    gl.fs().player_walk_end_flg = 1;
    ply_pos_correct(gl, gl.fs().plyIdx, A);
    const int ox = gl.fs().gchr_x[p], oy = gl.fs().gchr_y[p];
    gl.fs().move_add_muki = static_cast<int8_t>(m);
    gctrl_gchr_move(gl, gl.fs().plyIdx, m, L, 0, A, 0);
    const bool moved = gl.fs().gchr_x[p] != ox || gl.fs().gchr_y[p] != oy;
    if (!moved) {
      // A blocked step shortens the forced key to its last frame, and the
      // probe ahead must not lengthen it again: a slide that ran into a rock
      // or a wall would otherwise feed itself for ever and hide the
      // player's keys.
      spc_key_set(gl, 0, 0, 4);
      if (spc_key_info(gl) != 0) spc_key_on = true;
      if (gl.fs().cntPlayMoveStop < 4 && ++gl.fs().cntPlayMoveStop == 4) chr_height_set(gl, gl.fs().plyIdx);
    } else {
      gl.fs().cntPlayMoveStop = 0;
    }
    if (gl.fs().gchr_x[p] != ox) gl.fs().map_top_obj_wind_flg = m + 1;
    if (gl.sys_save[sys::kControlMode] == 1 && !moved) {
      if (++gl.fs().ply_next_move_not_cnt >= 6) {
        ply_next_pos_init(gl);
        gl.fs().ply_next_move_not_cnt = 0;
      }
    } else {
      gl.fs().ply_next_move_not_cnt = 0;
    }
    if (gl.fs().scr_move_flg != 0) {
      gl.fs().ply_hit_mv_cnt = 0;
      if (moved) gl.fs().mini_map_wait = 16;
    } else {
      player_edge_probe(gl, m, ox, oy);
    }
    if ((gl.scr_hensu[hensu::kPlayerActions] & pact::kApartFollow) == pact::kApartFollow)
      gctrl_gchr_move(gl, gl.fs().ply_sub_num, m, L, 0, A, 0);
  }
  if (gl.fs().ply_nor_skill_button > 0 && (gl.fs().ply_nor_skill == 0 || gl.fs().plyIdx == 1)) --gl.fs().ply_nor_skill_button;
}

// The floor at the step target. Pushing towards an edge without floor holds
// the player back (longer in English, whose players read the edge later;
// much longer while a forced slide runs) and then steps over it in one
// double step; a slippery floor ahead forces the slide key in the held
// direction. The player is put on the target for the probe and goes back
// afterwards.
void Field::player_edge_probe(GameLib& gl, int m, int ox, int oy) {
  const size_t p = at(gl.fs().plyIdx);
  const int s = cel_step(gl);
  const int x1 = gl.fs().gchr_x[p], y1 = gl.fs().gchr_y[p], spd = gl.fs().gchr_spd[p];
  const int probe_spd = (gl.fs().move_add_muki == 6 || gl.fs().move_add_muki == 7 ? 3 : 2) * s;
  gl.fs().gchr_x[p] = gl.fs().gchr_object_x[p];
  gl.fs().gchr_y[p] = gl.fs().gchr_object_y[p];
  gl.fs().gchr_spd[p] = static_cast<int16_t>(probe_spd);
  const int n = talk_chk_sub(gl, gl.fs().plyIdx, gl.fs().gchr_x[p], gl.fs().gchr_y[p], m, 99, -1, -1);
  gl.fs().gchr_spd[p] = static_cast<int16_t>(spd);
  auto back = [&] {
    gl.fs().gchr_x[p] = static_cast<int16_t>(x1);
    gl.fs().gchr_y[p] = static_cast<int16_t>(y1);
  };
  if (n < 0) {
    back();
    gl.fs().ply_hit_mv_cnt = 0;
    gl.fs().mini_map_wait = 16;
    return;
  }
  if (gl.fs().atrWlk[3] >= 1 && n <= gl.fs().atrWlk[3]) {
    gl.fs().gchr_x[p] = static_cast<int16_t>(ox);
    gl.fs().gchr_y[p] = static_cast<int16_t>(oy);
    gl.fs().ply_fmov_x[p] = ox * kFix;
    gl.fs().ply_fmov_y[p] = oy * kFix;
    const bool forced = spc_key_info(gl) != 0;
    const int limit = (gl.fs().now_mov_flg <= 0 ? (g.japan ? 12 : 14) : 2) + (forced ? 20 : 0);
    gl.fs().gchr_object_x[p] = static_cast<int16_t>(ox);
    gl.fs().gchr_object_y[p] = static_cast<int16_t>(oy);
    if (gl.fs().ply_hit_mv_cnt < limit) {
      ++gl.fs().ply_hit_mv_cnt;
      bool reduce = false;
      if (gl.fs().ply_hit_mv_cnt >= 13 && (g.core.srnd(gl) & 15) == 0) {
        if (forced) {
          spc_key_set(gl, 0, 0, 4);
          reduce = true;
        }
      } else if (gl.fs().ply_hit_mv_cnt >= 7 && forced) {
        spc_key_chk(gl);
        reduce = true;
      }
      // Once the forced key is used up the push starts again, ten frames back.
      if (reduce && spc_key_info(gl) == 0) gl.fs().ply_hit_mv_cnt = std::max(0, gl.fs().ply_hit_mv_cnt - 10);
    } else {
      const int kept = gl.fs().move_masu_flg;
      gl.fs().move_masu_flg = 1;
      gctrl_gchr_move(gl, gl.fs().plyIdx, m, 2 * probe_spd, 0, s, 0);
      gl.fs().move_masu_flg = kept;
      gl.fs().ply_hit_mv_cnt = 0;
    }
    return;
  }
  if (gl.fs().atrWlk[5] >= 1 && n <= gl.fs().atrWlk[5] && !spc_key_on && !spike_chk(gl))
    spc_key_set(gl, gl.joy & kDirKeys, 120 / s, 1);
  gl.fs().ply_hit_mv_cnt = 0;
  back();
}

void Field::ply_main_chg(GameLib& gl) {
  auto& v = gl.scr_hensu;
  if (v[hensu::kSwitchLock] != 0) return;
  if (gl.continue_flg == 0 && v[hensu::kReturnMap] != v[hensu::kReturnMap + 1]) {
    gl.gamPha = pha::kMapLoadWait;
    gl.continue_flg = 2;
    return;
  }
  const int i = gl.fs().plyIdx & 1;
  const int m = v[hensu::kPartyOrder + i];
  v[hensu::kReturnMap + i] = static_cast<int16_t>((v[hensu::kFieldMap] & 0x3F) * 4 + v[hensu::kFieldPlace]);
  if (m == 0 || m == 1) v[hensu::kSavedHp + m] = static_cast<int16_t>(gl.fs().gchr_hp[at(i)]);
  v[hensu::kTargetX + i] = gl.fs().gchr_object_x[at(i)];
  v[hensu::kTargetY + i] = gl.fs().gchr_object_y[at(i)];
  const int sub = gl.fs().ply_sub_num & 1;
  if (v[hensu::kReturnMap] != v[hensu::kReturnMap + 1]) {
    v[hensu::kEndRequest] = 6;
    gl.fs().worpMap = v[hensu::kReturnMap + sub];
    gl.continue_flg = 2;
    gl.fs().ply_chg_flg = 1;
    gl.fs().ply_sub_mov_flg = 0;
  }
  if ((v[hensu::kPlayerActions] & pact::kApart) != 0) {
    gl.fs().gchr_muki[at(i)] = 3;
  } else {
    std::swap(gl.fs().gchr_object_x[0], gl.fs().gchr_object_x[1]);
    std::swap(gl.fs().gchr_object_y[0], gl.fs().gchr_object_y[1]);
    for (size_t k = 0; k < 2; ++k) {
      gl.fs().gchr_x[k] = gl.fs().gchr_old_x[k] = gl.fs().gchr_object_x[k];
      gl.fs().gchr_y[k] = gl.fs().gchr_old_y[k] = gl.fs().gchr_object_y[k];
    }
    std::swap(gl.fs().gchr_muki[0], gl.fs().gchr_muki[1]);
    gl.fs().gchr_move_muki[0] = gl.fs().gchr_muki[0];
    gl.fs().gchr_move_muki[1] = gl.fs().gchr_muki[1];
    chr_height_set(gl, gl.fs().ply_sub_num);
    for (size_t k = 0; k < 2; ++k) {
      gl.fs().ply_fmov_x[k] = gl.fs().gchr_x[k] * kFix;
      gl.fs().ply_fmov_y[k] = gl.fs().gchr_y[k] * kFix;
      gl.fs().ply_fmov_muki[k] = gl.fs().gchr_muki[k];
    }
  }
  gl.fs().gchr_spd[at(gl.fs().ply_sub_num)] = static_cast<int16_t>(cel_step(gl));
  const int old = v[hensu::kControlledMember] & 1;
  gl.fs().ply_sub_num = old;
  v[hensu::kControlledMember] = static_cast<int16_t>(1 - old);
  const int now = 1 - old;
  if (v[hensu::kViewCount] == 0) {
    v[hensu::kViewChars] = static_cast<int16_t>(now);
  } else if (v[hensu::kViewChars] != now && v[hensu::kViewChars + 1] != now) {
    int slot = 0;
    for (int s = 0; s < 2; ++s)
      if (v[hensu::kViewChars + s] == old) slot = s;
    v[hensu::kViewChars + slot] = static_cast<int16_t>(now);
  }
  gctrl_char_view_change(gl, now);
  gl.cptDrw |= 2;
  gl.fs().mag_atk_cnt = gl.fs().not_mag_cnt = gl.fs().ply_hit_mst = 0;
  gl.fs().plyIdx = now;
  gl.fs().ply_jmp_cnt = 0;
}
