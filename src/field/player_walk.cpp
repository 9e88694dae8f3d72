// The controlled character's think and motion: the think decides whether a
// character acts this frame and moves it toward its step target; the motion
// moves the controlled character in 16.16 fixed point, slows diagonals to
// three quarters and chains grid steps while the same direction stays held,
// carrying the sub-pixel remainder, so that walking is continuous.
#include <algorithm>
#include <cstdlib>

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
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kStepMark = 0x200;  // cleared by each walk step
constexpr int32_t kLiveBlock = 0x2000000;  // a pushed block that has not come to rest
constexpr int kChrMax = 200;
constexpr int kFix = 65536;
constexpr int kDiagonal = 0xC000;  // three quarters of a pixel
constexpr int32_t kNoThink = 0x02, kRemoved = 0x10, kStepAside = 0x400, kAlwaysThink = 0x10000;
constexpr int32_t kThinkNear = 0x2000, kStepAsideWait = 0x100000, kAsideBits = 0x40 | 0x80;
constexpr int kMoveFloor = 5, kMoveNoWay = 9, kMoveTouch = 16, kMovePlayer = 0;
constexpr int kWalkEnded = 4;
constexpr int64_t kDirKeys = 0xC9, kUp = 0x01, kDown = 0x08, kRight = 0x40, kLeft = 0x80;
constexpr int64_t kSwitchKeys = 0x400000 | 0x800000 | 0x20000000;

// Clamps instead of failing, so an index of -1 reads slot 0. Functions that must refuse a bad
// number test the range before calling this.
size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }
int sign(int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Raised to the next multiple of a when moving forward, lowered when
// moving backward, kept when standing on that axis.
int grid_ahead(int v, int64_t d, int a) {
  // With a = 8, v = 13 becomes 16 going forward and 8 going backward, while 16 stays 16 either
  // way. A zero d keeps v, so a straight walk never realigns the other axis.
  if (a <= 0 || d == 0) return v;
  if (d > 0) return (v + a - 1) / a * a;
  // Integer division cuts towards zero, so a negative v is rounded by its size: -3 with a = 8
  // gives -8.
  return v >= 0 ? v / a * a : -((-v + a - 1) / a) * a;
}

}  // namespace

// Pairs are tested first, or a held diagonal would shrink to one axis. The result runs 0 right, 1
// up, 2 left, 3 down, then 4 to 7 for the diagonals. Without a direction key the answer is
// jidou_muki.
int Field::key_vect_get(GameLib& gl, int64_t key) const {
  const int64_t k = key & kDirKeys;
  if ((k & kLeft) && (k & kUp)) return 5;
  if ((k & kLeft) && (k & kDown)) return 6;
  if ((k & kRight) && (k & kUp)) return 4;
  if ((k & kRight) && (k & kDown)) return 7;
  if (k & kLeft) return 2;
  if (k & kRight) return 0;
  if (k & kUp) return 1;
  if (k & kDown) return 3;
  return gl.fs().jidou_muki;
}

bool Field::ply_status_chk(GameLib& gl, int flg) const {
  const int bits = gl.scr_hensu[hensu::kPlayerActions] & 0xFF;
  switch (flg) {
    case 0: return (bits & 0x0C) != 0;
    case 1: return (bits & 0x04) != 0;
    case 2: return (bits & 0x08) != 0;
    case 3: return (bits & 0x02) != 0;
    case 4: return (bits & 0x80) != 0;
    default: return false;
  }
}

// Moves one character by one frame. Returns 2 on arrival and 255 while under way; player_arrival
// can turn the controlled character's 2 into 255 (chained into the next step) or 0 (stopped by
// what lies ahead).
int Field::gctrl_gchr_move_add(GameLib& gl, int num, int mode, int eve) {
  if (num < 0 || num >= kChrMax) return 2;
  const size_t n = at(num);
  const bool player = num == gl.fs().plyIdx;
  const bool party = num <= 1;
  const int A = cel_step(gl);
  // While this is still 0, player_walk_step answers a new direction with a turn only and takes no
  // step.
  if (eve == -1 && player) gl.fs().player_old_mov = 2;

  // Speed: the partner walks at the controlled character's speed of this frame.
  int e = gl.fs().gchr_spd[n];
  if (eve == -1) {
    if (player) {
      // Stored before the ply_spd_chg override below, so the partner does not inherit an override
      // meant for this character.
      gl.fs().old_speed = e;
    } else if (num == gl.fs().ply_sub_num && g.core.Scr_lock_chk(gl) == 0 && gl.fs().move_chr_cnt == 0 &&
               (gl.scr_hensu[hensu::kPlayerActions] & 0x03) == 0) {
      // With no speed handed over (-1), the partner falls back to half a grid step per frame, for
      // example 4 when cel_step gives 8.
      e = gl.fs().old_speed == -1 ? A / 2 : gl.fs().old_speed;
    }
  }
  if (party && gl.fs().ply_spd_chg[n] != 0) e = gl.fs().ply_spd_chg[n];
  // The pushed character waits out its think counter here. It reports 255, so callers treat it as
  // still moving.
  if (num == gl.fs().pshChr && gl.fs().gchr_think_cnt[n] > 0) {
    --gl.fs().gchr_think_cnt[n];
    return 255;
  }

  const int tx = gl.fs().gchr_object_x[n], ty = gl.fs().gchr_object_y[n];
  int result;
  int64_t dX = 0, dY = 0, K = 0;
  if (player && eve == -1) {
    // Fixed-point motion; the position may run past the target by less than K.
    K = gl.fs().ply_fmov_spd[n] != 0 ? gl.fs().ply_fmov_spd[n] : static_cast<int64_t>(e) * kFix;
    // Both distances are taken before the move. Their signs keep the walking direction, which
    // player_arrival still needs once the position has run past the target.
    dX = static_cast<int64_t>(tx) * kFix - gl.fs().ply_fmov_x[n];
    dY = static_cast<int64_t>(ty) * kFix - gl.fs().ply_fmov_y[n];
    if (gl.fs().chg_key_flg == 0 && dX != 0 && dY != 0 && gl.fs().ply_efe_cnt < 0) {
      // At speed 2, K drops from 131072 to 98304, which is 1.5 pixels per axis. The lower bound
      // keeps a diagonal moving by at least 0.75 pixel per frame.
      K = std::max<int64_t>(K * kDiagonal / kFix, kDiagonal);
      gl.fs().ply_buf_chk = 0;
    }
    const int64_t oldx = gl.fs().ply_fmov_x[n], oldy = gl.fs().ply_fmov_y[n];
    // The fixed-point position takes the whole of K, while gchr_x and gchr_y are clamped to the
    // target. With one pixel left and K at 1.5 pixels, the character is shown on the target and
    // half a pixel stays in ply_fmov for chaining.
    gl.fs().ply_fmov_x[n] = static_cast<int32_t>(oldx + K * sign(dX));
    gl.fs().ply_fmov_y[n] = static_cast<int32_t>(oldy + K * sign(dY));
    gl.fs().gchr_x[n] = static_cast<int16_t>((oldx + std::clamp(dX, -K, K)) / kFix);
    gl.fs().gchr_y[n] = static_cast<int16_t>((oldy + std::clamp(dY, -K, K)) / kFix);
    if (gl.fs().gchr_x[n] == tx && gl.fs().gchr_y[n] == ty) {
      // Mode 2 drops the remainder, so player_arrival finds the exact target and ends the step
      // without chaining.
      if (mode == 2) {
        gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * kFix;
        gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * kFix;
      }
      // Tells gctrl_gchr_think that the step is complete and a waiting party-key request can be
      // handled now, with the character on its target.
      if (gl.fs().chg_key_flg != 0) gl.fs().chg_key_flgw = -1;
      result = 2;
    } else {
      g.shared_data.sys_window_flg |= winf::kFieldKeys;
      ply_slip_test(gl, num, gl.fs().gchr_x[n], gl.fs().gchr_y[n], gl.fs().ply_fmov_muki[n]);
      result = 255;
    }
  } else {
    // Integer motion: each axis moves at most e toward the target.
    const int sx = std::clamp(tx - gl.fs().gchr_x[n], -std::max(e, 0), std::max(e, 0));
    // The bound is held at zero or more because std::clamp needs its low limit not above the high
    // one; a negative speed therefore means no movement.
    const int sy = std::clamp(ty - gl.fs().gchr_y[n], -std::max(e, 0), std::max(e, 0));
    gl.fs().gchr_x[n] = static_cast<int16_t>(gl.fs().gchr_x[n] + sx);
    gl.fs().gchr_y[n] = static_cast<int16_t>(gl.fs().gchr_y[n] + sy);
    if (gl.fs().gchr_x[n] == tx && gl.fs().gchr_y[n] == ty) {
      result = 2;
    } else {
      result = 255;
      // The handed-over speed is good for one use. If the controlled character does not move
      // again, the partner finishes its step at the fallback speed.
      if (num == gl.fs().ply_sub_num && eve == -1) gl.fs().old_speed = -1;
    }
    if (party) {
      // The fixed-point copy follows the integer position for both party members, so whichever of
      // them is controlled next starts from where it stands.
      gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * kFix;
      gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * kFix;
    }
  }
  // Moves with an eve other than -1 end here and skip the arrival checks, chaining and block
  // handling below.
  if (eve != -1) return result;

  if (player && result == 2) result = player_arrival(gl, num, mode, dX, dY, K);
  if (player && result == 255 && (gl.scr_hensu[hensu::kPlayerActions] & pact::kApartFollow) == pact::kApartFollow) {
    gl.fs().chr_ind_spd = e;
    gl.fs().chr_ind_muki = gl.fs().ply_fmov_muki[n];
  }
  if (!player && result == 2 && gl.fs().gchr_char_type[n] == 4 && (gl.fs().gchr_flg[n] & kLiveBlock) != 0 &&
      gl.fs().atrWlk[5] >= 1 && hit_chk(gl, gl.fs().gchr_x[n], gl.fs().gchr_y[n], 0, 0) >= gl.fs().atrWlk[5]) {
    // The block has come to rest on a cell where hit_chk gives at least atrWlk[5]. Clearing
    // kLiveBlock also keeps this branch from running again for it.
    gl.fs().gchr_move_type[n] = 1;
    gl.fs().gchr_hp[n] = 0;
    gl.fs().gchr_flg[n] &= ~(chrf::kKeepFacing | kLiveBlock);
  }
  if (player && gl.fs().gchr_move_type[n] == kMovePlayer) gl.fs().ply_buf_chk = 0;
  return result;
}

// The controlled character stands on its target: the step ends, or chains
// into the next grid step when the same direction is held and the fixed
// point has run past the target.
int Field::player_arrival(GameLib& gl, int num, int mode, int64_t dX, int64_t dY, int64_t K) {
  const size_t n = at(num);
  const int A = cel_step(gl);
  // Raised before any check and lowered only when the step chains, so every early return below
  // leaves the step marked as ended. The damage-floor check that follows is likewise requested for
  // chained steps too.
  gl.fs().player_walk_end_flg |= kWalkEnded;
  if (gl.scr_hensu[hensu::kDamageFloorLock] == 0 && g.core.Scr_lock_chk(gl) == 0 && gl.ss().scr_msg_wait == 0)
    gl.fs().dmg_yuka_chk = 1;
  const int tx = gl.fs().gchr_object_x[n], ty = gl.fs().gchr_object_y[n];
  // Ends the step on a whole pixel: the sub-pixel remainder is discarded, or the next step would
  // start off the grid.
  auto stop = [&](int r) {
    gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * kFix;
    gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * kFix;
    if (mode == 1) {
      ply_slip_test(gl, num, gl.fs().gchr_x[n], gl.fs().gchr_y[n], gl.fs().ply_fmov_muki[n]);
      boots_ctrl(gl);
    }
    return r;
  };
  // An exact landing has nothing to carry over. With a grid of 8, speed 2 lands exactly after four
  // frames; a diagonal at 1.5 pixels covers 9 in six frames and goes on to the chaining checks
  // with one pixel to spare.
  if (gl.fs().ply_fmov_x[n] == tx * kFix && gl.fs().ply_fmov_y[n] == ty * kFix) return stop(2);
  // gctrl_gchr_think handles stepping aside only for a character that stands on its target, so
  // chaining would put it off.
  if ((gl.fs().gchr_flg[n] & kStepAside) != 0) return stop(2);
  int vec;
  if (gl.sys_save[sys::kControlMode] > 1 || (gl.joy & kDirKeys) != 0) {
    vec = key_vect_get(gl, gl.joy);
    // Direct key control cancels a pending tap target, so the character does not set off for it
    // again after the keys are let go.
    if (gl.fs().ply_next_pos_x != -1 || gl.fs().ply_next_pos_y != -1) ply_next_pos_init(gl);
  } else {
    vec = key_vect_get(gl, gl.sys_save[sys::kControlMode] == 1 ? ply_next_pos_key_get2(gl) : ply_next_pos_key_get(gl));
  }
  // A new direction or a released key ends the step here; player_walk_step then decodes the next
  // one.
  if (vec != gl.fs().ply_fmov_muki[n]) return stop(2);

  const int64_t fx = gl.fs().ply_fmov_x[n], fy = gl.fs().ply_fmov_y[n];
  // N and P are the next target, M and O the cell reached after one more frame, which the probes
  // below examine. With a grid of 8 and K at 10 pixels, a character at 10 gets N = 16, but M = 24
  // from pixel 20.
  const int N = grid_ahead(static_cast<int>(fx / kFix), dX, A);
  const int M = grid_ahead(static_cast<int>((fx + K * sign(dX)) / kFix), dX, A);
  const int P = grid_ahead(static_cast<int>(fy / kFix), dY, A);
  const int O = grid_ahead(static_cast<int>((fy + K * sign(dY)) / kFix), dY, A);

  // All probes run before the position or target is changed, so any stop leaves the character on
  // the grid cell it has just reached.
  const int ev = talk_chk(gl, num, M, O, vec, 0);
  if (ev >= 0 && ev < kChrMax) {
    if (gl.fs().gchr_move_type[at(ev)] == kMoveTouch || g.hooks.field_events->Scr_event_go_chk_sub(gl, ev, 1)) return stop(0);
  } else if (ev == -1) {
    gl.fs().bk_talk_id = -1;
    gl.fs().makParCnt = 0;
  }
  if (map_fal_chk(gl, num) != 0) return stop(0);
  const int q = talk_chk_sub(gl, num, M, O, vec, 99, -1, -1);
  // An edge without floor must not be chained over; ending the step lets player_edge_probe hold
  // the player back there first.
  if (gl.fs().atrWlk[3] >= 1 && q >= 0 && q <= gl.fs().atrWlk[3]) return stop(0);
  const int Q = mov_hit_chk(gl, num, M, O, gl.fs().ply_fmov_muki[n], 0);
  if (MapProbes::hit_blocks(gl, Q)) return stop(2);

  // Commits the chained step. The integer position takes up the overshoot, and ply_fmov is left
  // alone so that its fraction carries into the next step.
  gl.fs().gchr_x[n] = static_cast<int16_t>(fx / kFix);
  gl.fs().gchr_y[n] = static_cast<int16_t>(fy / kFix);
  gl.fs().gchr_object_x[n] = static_cast<int16_t>(N);
  gl.fs().gchr_object_y[n] = static_cast<int16_t>(P);
  gl.fs().player_walk_end_flg &= ~kWalkEnded;
  g.shared_data.sys_window_flg |= winf::kFieldKeys;
  ply_slip_test(gl, num, M, O, gl.fs().ply_fmov_muki[n]);
  boots_ctrl(gl);
  return 255;
}

void Field::ply_slip_test(GameLib& gl, int num, int x, int y, int vec) {
  if (gl.fs().atrWlk[5] < 1) return;
  const int a = talk_chk(gl, num, x, y, vec, 3);
  // Values up to atrWlk[3] are left to the edge handling, and only those above it up to atrWlk[5]
  // force the slide. With bounds 4 and 9, a result of 5 to 9 slides and 4 does not.
  if (a > gl.fs().atrWlk[3] && a <= gl.fs().atrWlk[5] && !spike_chk(gl)) srip_spc_key_set(gl);
}

// One frame of one character: the gate, then one kind of movement, then flags, animation and
// route. A return of 1 means that the character was skipped or its frame was used up early.
int Field::gctrl_gchr_think(GameLib& gl, int num, int unused) {
  (void)unused;
  if (num < 0 || num >= kChrMax) return 1;
  const size_t n = at(num);
  int result = 0;
  const int eve = move_chr_chk(gl, num);
  const bool near = chk_scr_area(gl, num, 120);
  const int mtype = gl.fs().gchr_move_type[n];

  // 1. The thinking gate.
  bool thinks = mtype == kMoveNoWay || (gl.fs().gchr_flg[n] & kAlwaysThink) != 0 || gl.fs().gchr_atr_type[n] == 1 || near ||
                ((gl.fs().game_think_cnt ^ static_cast<uint32_t>(num)) & 1) != 0;
  // The parity test above lets a far character think every other frame: number 4 on odd counts,
  // number 5 on even ones. The two tests here overrule all of that, even kAlwaysThink.
  if (!gchr_chk_life(gl, num)) thinks = false;
  if (eve == -1 && (gl.fs().gchr_flg[n] & kThinkNear) == 0 && mtype != kMoveFloor && !near) thinks = false;
  if (!thinks) {
    if (gl.fs().gchr_out_cnt[n] >= 1) {
      gl.fs().gchr_flg[n] |= kRemoved;
      gl.fs().gchr_think_cnt[n] = 120;
      gl.fs().gchr_out_cnt[n] = 0;
    }
    return 1;
  }
  // 2.
  if (mtype != kMoveFloor) {
    gl.fs().gchr_bef_x[n] = gl.fs().gchr_x[n];
    gl.fs().gchr_bef_y[n] = gl.fs().gchr_y[n];
  }
  // Set when the character is walking or being animated. It then skips the flag and route parts
  // below but still gets chr_anim_step.
  bool moving_path = false;
  if (gl.fs().ply_act_flg >= 1) {
    const int acts = gl.scr_hensu[hensu::kPlayerActions];
    const bool takes_part = gl.fs().ply_act_flg == 11 ? (gl.fs().move_masu_flg == 2 || num == gl.fs().ply_act_num)
                                                 : ((acts & 0x30) != 0 || num == gl.fs().ply_act_num);
    // While a party action runs, everyone outside it stands still.
    if (!takes_part) return 1;
    result = ply_act_go(gl, num);
  } else if (gl.fs().ply_efe_cnt >= 0) {
    if (num != gl.fs().plyIdx) return 1;
  } else if (mtype == kMoveFloor) {
    if (gl.fs().plyDth == 0) {
      // A floor without speed waits for its story flag; one with speed first counts its think
      // counter down to zero and then moves.
      if (gl.fs().gchr_spd[n] < 1) {
        mov_flor_flg_chk(gl, num);
      } else if (gl.fs().gchr_think_cnt[n] > 0) {
        --gl.fs().gchr_think_cnt[n];
      } else if (gl.fs().gchr_think_cnt[n] < 0) {
        gl.fs().gchr_think_cnt[n] = 0;
      } else {
        gctrl_gchr_move(gl, num, gl.fs().gchr_move_muki[n], gl.fs().gchr_spd[n], 3, gl.fs().gchr_spd[n], 0);
      }
    }
    result = 0;
  } else {
    // 6. Walking.
    bool moving;
    // The controlled character is compared in fixed point, because it can be shown on its target
    // while a sub-pixel remainder is still to be walked off.
    if (num == gl.fs().plyIdx && num <= 1)
      moving = gl.fs().ply_fmov_x[n] != gl.fs().gchr_object_x[n] * kFix || gl.fs().ply_fmov_y[n] != gl.fs().gchr_object_y[n] * kFix;
    else
      moving = gl.fs().gchr_x[n] != gl.fs().gchr_object_x[n] || gl.fs().gchr_y[n] != gl.fs().gchr_object_y[n];
    // A hop, jiggle or spin counts as moving too, so routes and stepping aside wait until it is
    // over.
    moving = moving || gl.fs().gchr_old_z[n] != 0 || gl.fs().gchr_add_pru_cnt[n] != 0 || gl.fs().gchr_rot_add[n] != 0;
    if (moving) {
      moving_path = true;
      if (num == gl.fs().plyIdx && gl.sys_save[sys::kControlMode] <= 1 && gl.fs().ply_next_pos_key != 0) {
        // Once an axis is less than one frame's movement from the tap target, its two direction
        // bits are cleared. At speed 2, a distance of 1 clears left and right while up or down may
        // stay.
        if (std::abs(gl.fs().ply_next_pos_x - gl.fs().gchr_x[n]) < gl.fs().gchr_spd[n]) gl.fs().ply_next_pos_key &= ~0xC0;
        if (std::abs(gl.fs().ply_next_pos_y - gl.fs().gchr_y[n]) < gl.fs().gchr_spd[n]) gl.fs().ply_next_pos_key &= ~0x09;
      }
      result = gctrl_gchr_move_add(gl, num, 1, eve);
      gl.fs().gchr_stp_cnt[n] = 0;
      if (num == gl.fs().plyIdx && gl.fs().chg_key_flgw == -1) {
        const int m0 = gl.scr_hensu[hensu::kPartyOrder], m1 = gl.scr_hensu[hensu::kPartyOrder + 1];
        // Switching needs both party slots to hold member 0 or 1.
        const bool pair = (m0 == 0 || m0 == 1) && (m1 == 0 || m1 == 1);
        if ((gl.fs().chg_key_flg & kSwitchKeys) != 0 && pair) {
          gl.fs().last_sepa_cnt = 6;
          gl.fs().chg_key_flg = 0;
          gl.fs().chg_key_flgw = 6;
          if ((gl.scr_hensu[hensu::kPlayerActions] & (0x04 | 0x08 | 0x40)) == 0 &&
              gl.scr_flg[flg::kFieldFlag1702] == 0) {
            ply_main_chg(gl);
            // ply_main_chg sets continue_flg to 2 when the other member is on a different map; the
            // party keys then rest for 20 instead of 6.
            if (gl.continue_flg == 2) gl.fs().last_sepa_cnt = 20;
            else sp_chr_save(gl, gl.scr_hensu[hensu::kFieldMap], gl.scr_hensu[hensu::kFieldPlace]);
          }
          gl.joy = gl.joyTrg = 0;
          g.device.snd_req_sub(23, 0);
        } else {
          gl.fs().chg_key_flgw = 6;
          gl.joy = gl.joyTrg = 0;
        }
        result = 0;
      }
    } else if (num == gl.fs().ply_act_num && ply_status_chk(gl, 0)) {
      const size_t p = at(gl.fs().plyIdx);
      if (gl.fs().ply_act_num == 1) gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = gl.fs().gchr_muki[p];
      // The character stays glued to the controlled one. Position and target are set together, so
      // it does not count as walking next frame. With the player at y 100 and a height of 16, it
      // is placed at 93.
      gl.fs().gchr_object_x[n] = gl.fs().gchr_x[n] = gl.fs().gchr_x[p];
      gl.fs().gchr_object_y[n] = gl.fs().gchr_y[n] =
          static_cast<int16_t>(gl.fs().gchr_y[p] - gl.fs().gchr_atr_size_y[n] + 9);
      if (num <= 1) {
        gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * kFix;
        gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * kFix;
      }
    }
  }

  // A walking character skips this block, so kNoThink cannot halt it between two grid cells.
  if (!moving_path) {
    // 7. Flags.
    if ((gl.fs().gchr_flg[n] & kNoThink) != 0) return result;
    gl.fs().gchr_flg[n] &= ~kStepMark;
    if ((gl.fs().gchr_flg[n] & kStepAside) != 0) {
      const int A = cel_step(gl);
      gl.fs().gchr_flg[n] |= kAsideBits;
      // Adding 2 reverses the facing: 0 (right) gives 2 (left), and 3 (down) gives 1 (up).
      gctrl_gchr_move(gl, num, (gl.fs().gchr_muki[n] + 2) & 3, A, 1, A, 0);
      int a = -1;
      if (num == gl.fs().plyIdx) {
        a = talk_chk(gl, num, gl.fs().gchr_x[n], gl.fs().gchr_y[n], gl.fs().gchr_muki[n], 3);
        if (gl.fs().atrWlk[3] >= 1 && a >= 0 && a <= gl.fs().atrWlk[3]) {
          ply_act_init(gl, num, 11);
        } else if (gl.fs().atrWlk[5] >= 1 && a >= 0 && a <= gl.fs().atrWlk[5]) {
          gl.fs().ply_srp_flg = 1;
          gl.fs().ply_srp_cnt = 8;
        }
      }
      // Leaves before the step-aside flags are cleared, so the controlled character goes through
      // this branch again next frame.
      if (num == gl.fs().plyIdx && a >= 0) return 1;
      if ((gl.fs().gchr_flg[n] & kStepAsideWait) != 0) {
        if (gl.fs().gchr_stp_cnt[n] >= 1) gl.fs().gchr_flg[n] &= ~(kAsideBits | kStepAside | kStepAsideWait);
      } else {
        gl.fs().gchr_flg[n] &= ~(kAsideBits | kStepAside | kStepAsideWait);
        // During a slide the movement direction must stay as it is, so it is matched to the facing
        // only when no slide has begun.
        if (gl.fs().ply_srp_flg == 0) gl.fs().gchr_move_muki[n] = gl.fs().gchr_muki[n];
        if (gl.fs().gchr_dam_cnt[n] > 6) gl.fs().gchr_dam_cnt[n] = 6;
      }
      return 1;
    }
    if (gl.fs().gchr_out_cnt[n] != 0 && gl.fs().gchr_out_cnt[n] % 4 == 0)
      gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = static_cast<int8_t>((gl.fs().gchr_muki[n] + 1) & 3);
  }
  chr_anim_step(gl, num);
  if (moving_path) return result;
  // 11. Routes.
  if (eve == -1) {
    still_chr_think(gl, num);
    return result;
  }
  gctrl_route_step(gl, num, eve);
  return result;
}

// Jiggle, spin and hop of one frame.
void Field::chr_anim_step(GameLib& gl, int num) {
  const size_t n = at(num);
  if (gl.fs().gchr_add_pru_cnt[n] != 0) {
    // The offset alternates between 3 and 0, and the counter drops only on frames that start from
    // 0. A count of 3 gives 3, 0, 3, 0, 0 and ends at rest.
    if (gl.fs().gchr_add_pru[n] != 0) {
      gl.fs().gchr_add_pru[n] = 0;
    } else {
      --gl.fs().gchr_add_pru_cnt[n];
      gl.fs().gchr_add_pru[n] = gl.fs().gchr_add_pru_cnt[n] != 0 ? 3 : 0;
    }
  }
  if (const int r = gl.fs().gchr_rot_add[n]; r != 0) {
    // The value packs two settings: up to 19 turns one way and 20 or more the other, while the
    // last digit is the number of frames to wait. So 13 turns on every fourth frame.
    const int turn = r <= 19 ? -1 : 1;
    if (gl.fs().gchr_rot_cnt[n] < r % 10) {
      ++gl.fs().gchr_rot_cnt[n];
    } else {
      gl.fs().gchr_muki[n] = static_cast<int8_t>((gl.fs().gchr_muki[n] + turn) & 3);
      gl.fs().gchr_rot_cnt[n] = 0;
      // Tested only after a turn, so a spin that begins on its end facing makes a full round of
      // four turns first.
      if (gl.fs().gchr_muki[n] == gl.fs().gchr_rot_muki[n]) gl.fs().gchr_rot_add[n] = 0;
    }
  }
  if (gl.fs().gchr_old_z[n] != 0) {
    if (gl.fs().gchr_bef_z[n] != 0)
      gl.fs().gchr_muki[n] = static_cast<int8_t>((gl.fs().gchr_muki[n] + (gl.fs().gchr_bef_z[n] == 1 ? -1 : 1)) & 3);
    // gchr_object_z serves as the upward speed and gchr_old_z as the hops left. A speed of 1024
    // gives heights 768, 1280, 1536, 1536, 1280, 768 and 0, landing on the seventh frame.
    gl.fs().gchr_object_z[n] -= 256;
    gl.fs().gchr_z[n] += gl.fs().gchr_object_z[n];
    if (gl.fs().gchr_z[n] <= 0) {
      gl.fs().gchr_z[n] = 0;
      --gl.fs().gchr_old_z[n];
      if (gl.fs().gchr_old_z[n] != 0) gl.fs().gchr_object_z[n] = gl.fs().gchr_make_z[n];
    }
  }
}

// A stopped moving floor starts once the story flag its route row names
// (999 none) is set: it takes its base speed again.
int Field::mov_flor_flg_chk(GameLib& gl, int num) {
  constexpr int kNoTrigger = 999;
  const size_t n = at(num);
  const auto& tbl = WorldTables::flo_thk_tbl;
  const auto r = static_cast<size_t>(gl.fs().gchr_think_val[n]);
  // A negative think value turns into a huge unsigned number, so this one test rejects both ends.
  if (r >= tbl.size()) return 0;
  const int flag = tbl[r][7];
  if (flag == kNoTrigger || flag < 0 || flag >= static_cast<int>(gl.scr_flg.size()) || gl.fs().gchr_spd[n] != 0 ||
      gl.scr_flg[static_cast<size_t>(flag)] == 0)
    return 0;
  // Only the speed is set here; the floor starts to move or count down on its next think.
  gl.fs().gchr_spd[n] = gl.fs().gchr_bas_spd[n];
  return 1;
}
