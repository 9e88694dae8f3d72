// Scripted character moves on the field: a route slot walks its character
// point by point (each point sets speed, facing, a wait, a jump, turning,
// spin, shake, fading, a height change and may fire an effect, a sound, a
// flag or variable write or a vibration); the one-direction scripted step;
// and the search for the character at a position. The script fills the
// slots; the think step takes a point whenever the character stands still.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kTurnsAnyway = 0x8;  // gchr_flg2: a scripted move turns it though it keeps facing
constexpr int kChrMax = 200;
constexpr int kSlots = 16;
// Size of the second index of every per-point array; an index has to be tested against this as
// well as against the slot's own point count.
constexpr int kRoutePoints = 20;  // points a route slot holds
// A point with this facing value has no fixed direction: the facing is worked out from the way to
// the point's target.
constexpr int kFaceTarget = 127;
// Only move_route_step gives the value this meaning; gctrl_route_step treats 5 as an ordinary turn
// amount.
constexpr int kStopTurning = 5;
constexpr int kNoSound = 99;
constexpr int kVibration = 86;
constexpr int kOutsideMap = 256;
// Lies above the character range 0..199, so a caller can tell a warp from a character index.
constexpr int kWarpForPerson = 256;
constexpr int kPerson = 1;
constexpr int32_t kHidden = 0x20, kKeepFacing = 0x80, kNoStepCount = 0x40000;
constexpr int kWalkStepped = 2, kWalkArrived = 4;

bool chr_ok(int n) { return n >= 0 && n < kChrMax; }
size_t at(int n) { return static_cast<size_t>(n); }

// The route in the slot has no point left for character num to take: a
// looping route starts over, any other ends and frees its slot. Returns
// whether it had none.
bool route_past_end(Field& f, GameLib& gl, int slot, int num) {
  // True means the caller must take no point in this call. A looping route only has its index set
  // back to 0 here, so its first point is taken by the next call.
  const size_t s = at(slot);
  const int i = gl.fs().move_pos_idx[s];
  // A negative index, one at the slot's count and one at the array size all count as past the end,
  // so a count above 20 cannot lead outside the arrays.
  if (i >= 0 && i < gl.fs().move_pos_cnt[s] && i < kRoutePoints) return false;
  if (gl.fs().move_lop_flg[s] != 0)
    gl.fs().move_pos_idx[s] = 0;
  else
    f.move_chr_kill(gl, num);
  return true;
}

}  // namespace

// Answers the first slot that holds the character, or -1. Free slots hold -1 themselves, so a
// search for -1 finds a free slot.
int Field::move_chr_chk(GameLib& gl, int num) const {
  for (int s = 0; s < kSlots; ++s)
    if (gl.fs().MoveChr[at(s)] == num) return s;
  return -1;
}

// Ends the route of one character and frees its slot. A character without a slot leaves the slots
// as they are, but the count of running routes is still renewed and, if no other route runs, the
// shared route state is cleared.
void Field::move_chr_kill(GameLib& gl, int num) {
  int others = 0;
  // Character num is left out of the count, so the total already fits the state after its slot is
  // freed.
  for (int s = 0; s < kSlots; ++s)
    if (gl.fs().MoveChr[at(s)] != -1 && gl.fs().MoveChr[at(s)] != num) ++others;
  gl.fs().move_chr_cnt = others;
  const int slot = move_chr_chk(gl, num);
  if (slot != -1) {
    const size_t s = at(slot);
    // A slot holding a number outside the character range is still freed below; only the writes to
    // the character record are skipped.
    if (chr_ok(num)) {
      const size_t n = at(num);
      if (num == gl.fs().plyIdx && gl.fs().worpWalk != 0) gl.fs().worpWalk = 0;
      // A character noted in move_aft_eve has its event requested at the end of its route; the
      // note is cleared so that the request is made once.
      if (num == gl.fs().move_aft_eve) {
        gl.fs().npc_eve_req = num;
        gl.fs().move_aft_eve = -1;
      }
      // The route points overwrite the speed, so the value kept with the slot is put back, and the
      // moving direction is brought in line with the facing the route left.
      gl.fs().gchr_spd[n] = gl.fs().move_chr_spd_mem[s];
      gl.fs().gchr_move_muki[n] = gl.fs().gchr_muki[n];
    }
    gl.fs().MoveChr[s] = -1;
    gl.fs().move_pos_idx[s] = 0;
    gl.fs().move_pos_cnt[s] = 0;
    gl.fs().move_alpha_spd[s] = 0;
  }
  // The shared route state is reset only when no other slot is in use; other characters may still
  // be walking.
  if (others == 0) {
    gl.fs().move_act_flg = 0;
    gl.fs().move_lop_chr = -1;
  }
}

// The requests a route point passes on when it is taken: a screen effect,
// a sound, a flag and a variable write (through the script's write
// checks) and a vibration.
void Field::route_point_requests(GameLib& gl, int slot, int point) {
  if (slot < 0 || slot >= kSlots || point < 0 || point >= kRoutePoints) return;
  const size_t s = at(slot), p = at(point);
  const auto& e = gl.fs().move_efe_para[s][p];
  // Kind 0 means no effect. A message skip state of 2 suppresses the effect alone: the sound, the
  // writes and the vibration of the point still go out.
  if (const int k = e[0]; k != 0 && gl.scr_flg[flg::kMessageSkip] != 2) {
    // The parameters are read as unsigned bytes, so that a stored 0xFF counts as 255 and the
    // shifts below join the bytes without sign bits.
    const auto u = [&e](int b) { return static_cast<int>(static_cast<uint8_t>(e[at(b)])); };
    int a = u(2), b = u(3);
    // These kinds carry two 16-bit values, with the high bytes in entries 5 and 6: entry 2 = 44
    // and entry 5 = 1 give 44 + 256 = 300.
    if (k == 11 || k == 12) {
      a = u(2) | u(5) << 8;
      b = u(3) | u(6) << 8;
    } else if (k == 17) {
      // Here the second value has 24 bits, from entries 3, 5 and 6, and the first stays a single
      // byte.
      b = u(3) | u(5) << 8 | u(6) << 16;
    }
    g.render.efe_set(gl, k, u(1), a, b, u(4));
  }
  const auto& snd = gl.fs().move_snd_para[s][p];
  if (snd[0] != kNoSound) g.device.scr_snd_req(gl, snd[0], snd[1]);
  const auto& fs = gl.fs().move_fset_para[s][p][0];
  if (fs[0] != -1) g.hooks.field_events->scr_flg_set(gl, fs[0], fs[1]);
  const auto& hs = gl.fs().move_hset_para[s][p][0];
  if (hs[0] != -1) g.hooks.field_events->scr_hensu_set(gl, hs[0], hs[1]);
  const auto& cmd = gl.fs().move_cmd_para[s][p][0];
  if (cmd[0] == kVibration) g.device.vib_time_set(cmd[1]);
}

// One route point of slot s taken by character num, which stands still.
void Field::move_route_step(GameLib& gl, int slot, int num) {
  // Copies the point into the character record, passes on its requests and moves the index on. The
  // walk to the target is not done here: the point only sets gchr_object_x and gchr_object_y, and
  // gchr_x and gchr_y change just for a jump.
  if (slot < 0 || slot >= kSlots || !chr_ok(num)) return;
  const size_t s = at(slot), n = at(num);
  const int i = gl.fs().move_pos_idx[s];
  if (route_past_end(*this, gl, slot, num)) return;
  const size_t p = at(i);
  // Records whether the point did more than set speed, target and wait. The end of the function
  // uses it to decide if the route may end in this same call.
  bool changed = false;
  const bool player = num == gl.fs().plyIdx;

  gl.fs().gchr_object_x[n] = gl.fs().move_pos_x[s][p];
  gl.fs().gchr_object_y[n] = gl.fs().move_pos_y[s][p];
  if (player) {
    gl.fs().ply_old_x = gl.fs().gchr_object_x[n];
    gl.fs().ply_old_y = gl.fs().gchr_object_y[n];
  }
  // A jump puts the character on the target at once. This comes before the facing is worked out,
  // so a jump combined with kFaceTarget finds no distance left and keeps the old facing.
  if (gl.fs().move_jmp[s][p] != 0) {
    gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n];
    gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n];
    gctrl_play_pos_set(gl, num);
    if (player && gl.scr_hensu[hensu::kRetryState] == 0) gl.fs().q_save_flg = 1;
    // Only results 0 and 1 index the view ranges. If the new position lies outside the scroll
    // range of that view, the view lock is released before the view is changed.
    if (const int v = v2_chr_view_chk(gl, num); v == 0 || v == 1) {
      const size_t k = at(v);
      const int x = gl.fs().gchr_x[n], y = gl.fs().gchr_y[n];
      if (x < gl.fs().v2_scr_min_x[k] || x > gl.fs().v2_scr_max_x[k] || y < gl.fs().v2_scr_min_y[k] || y > gl.fs().v2_scr_max_y[k])
        gl.scr_flg[flg::kViewLock] = 0;
      gctrl_char_view_change(gl, num);
    }
    changed = true;
  }
  gl.fs().gchr_spd[n] = gl.fs().move_spd[s][p];
  gl.fs().gchr_ang[n] = gl.fs().move_ang[s][p];

  // A character that keeps its facing is turned by a route only if kTurnsAnyway is set too.
  if ((gl.fs().gchr_flg[n] & kKeepFacing) == 0 || (gl.fs().gchr_flg2[n] & kTurnsAnyway) != 0) {
    int d = gl.fs().move_muki[s][p];
    bool face = true;
    if (d == kFaceTarget) {
      if (gl.fs().gchr_x[n] == gl.fs().gchr_object_x[n] && gl.fs().gchr_y[n] == gl.fs().gchr_object_y[n]) {
        face = false;
      } else {
        const int deg = g.core.sub_deg_get(gl.fs().gchr_x[n], gl.fs().gchr_y[n], gl.fs().gchr_object_x[n], gl.fs().gchr_object_y[n]);
        // Rounds the angle to the nearest quarter: 100 gives 145 / 90 = 1, while 350 gives 395 /
        // 90 = 4, which the mask brings back to 0.
        d = ((deg + 45) / 90) & 3;
      }
    }
    if (face) {
      gl.fs().gchr_muki[n] = static_cast<int8_t>(d);
      // While gchr_talk_flg is not -1 it holds a facing, which the turning branch below copies
      // back into gchr_muki; without this update that branch would undo the new facing.
      if (gl.fs().gchr_talk_flg[n] != -1) gl.fs().gchr_talk_flg[n] = static_cast<int8_t>(d);
      gctrl_play_muki_set(gl, num);
      changed = true;
    }
  }
  // The wait is only loaded here; unlike gctrl_route_step, this function does not count it down.
  gl.fs().move_wait_time[s] = gl.fs().move_wait[s][p];

  // Bits are set first and cleared second, so a bit named in both masks ends up cleared. Setting
  // bits counts as a change only for kHidden, clearing any bit always does.
  const int32_t set = gl.fs().move_flg_set[s][p], clr = gl.fs().move_flg_clr[s][p];
  gl.fs().gchr_flg[n] |= set;
  if ((set & kHidden) != 0) changed = true;
  gl.fs().gchr_flg[n] &= ~clr;
  if (clr != 0) changed = true;

  // A hop takes its start value from the table row J / 10, clamped to the table: J = 35 uses row
  // 3, J = 5 row 0. With a hop, move_pyon_rot goes into gchr_bef_z; without one, the same field is
  // a turn amount.
  if (const int J = gl.fs().move_pyon_cnt[s][p]; J != 0) {
    const auto& tbl = WorldTables::pyon_spd_tbl;
    const size_t row = at(std::clamp(J / 10, 0, static_cast<int>(tbl.size()) - 1));
    gl.fs().gchr_old_z[n] = static_cast<int8_t>(J);
    gl.fs().gchr_make_z[n] = gl.fs().gchr_object_z[n] = tbl[row][0];
    gl.fs().gchr_bef_z[n] = gl.fs().move_pyon_rot[s][p];
    gl.fs().gchr_rot_add_frame[n] = 1;
    gl.fs().gchr_rot_add_frame_add[n] = 0;
    if (gl.fs().move_pyon_rot_frame[s][p] != 0) gl.fs().gchr_rot_add_frame[n] = gl.fs().move_pyon_rot_frame[s][p];
    changed = true;
  } else if (const int r = gl.fs().move_pyon_rot[s][p]; r != 0) {
    // Value 5 stores a turn amount of 0, which stops the turning; 0 itself cannot do that, since
    // it means that the point leaves the turning alone.
    gl.fs().gchr_rot_add[n] = static_cast<int8_t>(r == kStopTurning ? 0 : r);
    if (gl.fs().gchr_talk_flg[n] != -1) {
      gl.fs().gchr_rot_muki[n] = gl.fs().gchr_muki[n] = gl.fs().gchr_talk_flg[n];
    } else {
      gl.fs().gchr_rot_muki[n] = gl.fs().gchr_muki[n];
    }
    gl.fs().gchr_rot_add_frame[n] = 0;
    if (const int f = gl.fs().move_pyon_rot_frame[s][p]; f != 0)
      gl.fs().gchr_rot_add_frame[n] = gl.fs().gchr_rot_add_frame_add[n] = static_cast<int8_t>(f);
    changed = true;
  }
  // Draw offsets add up over the points: a point with 4 has to be followed by one with -4 to bring
  // the character back.
  if (gl.fs().move_draw_ofx[s][p] != 0) {
    gl.fs().gchr_ofs_x[n] = static_cast<int16_t>(gl.fs().gchr_ofs_x[n] + gl.fs().move_draw_ofx[s][p]);
    changed = true;
  }
  if (gl.fs().move_draw_ofy[s][p] != 0) {
    gl.fs().gchr_ofs_y[n] = static_cast<int16_t>(gl.fs().gchr_ofs_y[n] + gl.fs().move_draw_ofy[s][p]);
    changed = true;
  }
  // A count turns the point's angle into a choice of index, 2 for angle 3 and 1 for any other, and
  // gchr_ang, set further up, goes back to 0.
  if (gl.fs().move_ang_cnt[s][p] != 0) {
    gl.fs().gchr_ang_cnt[n] = gl.fs().move_ang_cnt[s][p];
    gl.fs().gchr_ang_idx[n] = gl.fs().move_ang[s][p] == 3 ? 2 : 1;
    gl.fs().gchr_ang[n] = 0;
    changed = true;
  }
  if (gl.fs().move_pru_cnt[s][p] != 0) {
    gl.fs().gchr_add_pru_cnt[n] = gl.fs().move_pru_cnt[s][p];
    gl.fs().gchr_add_pru[n] = 3;
    changed = true;
  }
  // -1 leaves the opacity alone. The fade speed is zeroed first, so a fade begun by an earlier
  // point stops even when this one sets its value at once or asks for the opacity the character
  // already has.
  if (const int a = gl.fs().move_alpha[s][p]; a != -1) {
    const int t = gl.fs().move_alpha_time[s][p];
    gl.fs().move_alpha_spd[s] = 0;
    if (t <= 0) {
      gl.fs().gchr_alpha[n] = static_cast<int8_t>(a);
    } else if (gl.fs().gchr_alpha[n] != a) {
      // The fade is kept in 1/4096 units so that slow ones do not round to nothing: from 100 to 0
      // over 30 gives -409600 / 30 = -13653 a step, about -3.33. The division drops a remainder,
      // so the end value is stored as well.
      gl.fs().move_alpha_obj[s] = a * 4096;
      gl.fs().move_alpha_now[s] = gl.fs().gchr_alpha[n] * 4096;
      gl.fs().move_alpha_spd[s] = (gl.fs().move_alpha_obj[s] - gl.fs().move_alpha_now[s]) / t;
    }
    changed = true;
  }
  // The same 1/4096 units as the opacity: from count 0 to 16 over 8 gives 65536 / 8 = 8192, or 2 a
  // step. Only the immediate case writes gchr_blend_add_num here; a timed one leaves the value in
  // move_blend_add_base.
  if (const int b = gl.fs().move_blend_add[s][p]; b != -1) {
    gl.fs().move_blend_add_base[s] = static_cast<int8_t>(b);
    const int t = gl.fs().move_blend_add_time[s][p];
    const int cnt = gl.fs().move_blend_add_cnt[s][p];
    gl.fs().move_blend_add_cnt_max[s] = cnt * 4096;
    gl.fs().move_blend_add_cnt_now[s] = 0;
    gl.fs().move_blend_add_spd[s] = 0;
    if (t <= 0) {
      gl.fs().gchr_blend_add_cnt[n] = static_cast<int8_t>(cnt);
      gl.fs().gchr_blend_add_num[n] = static_cast<int8_t>(b);
    } else {
      gl.fs().move_blend_add_cnt_now[s] = gl.fs().gchr_blend_add_cnt[n] * 4096;
      gl.fs().move_blend_add_spd[s] = (gl.fs().move_blend_add_cnt_max[s] - gl.fs().move_blend_add_cnt_now[s]) / t;
    }
    changed = true;
  }
  if (gl.fs().move_pos_z[s][p] != 0) {
    gl.fs().gchr_add_z[n] = gl.fs().move_pos_z[s][p];
    gl.fs().gchr_add_zspd[n] = gl.fs().move_zspd[s][p];
    changed = true;
  }
  route_point_requests(gl, slot, i);

  gl.fs().move_pos_idx[s] = i + 1;
  // A last point that changed nothing and leaves no wait and no way to go ends the route now, so
  // the slot is not held for another call. In all other cases route_past_end ends it when the next
  // point is asked for.
  if (!changed && gl.fs().move_lop_flg[s] == 0 && gl.fs().move_wait_time[s] == 0 && gl.fs().move_pos_idx[s] >= gl.fs().move_pos_cnt[s] &&
      gl.fs().gchr_x[n] == gl.fs().gchr_object_x[n] && gl.fs().gchr_y[n] == gl.fs().gchr_object_y[n])
    move_chr_kill(gl, num);
}

// ---- the route of a party character under the player's control ----------------------------------
// Taken by the controlled character's think when it stands on its target:
// a placed point either appears there or, for the controlled character,
// warps it on its own map.
void Field::gctrl_route_step(GameLib& gl, int num, int eve) {
  if (eve < 0 || eve >= kSlots || !chr_ok(num)) return;
  const size_t s = at(eve), n = at(num);
  const bool player = num == gl.fs().plyIdx;
  // The wait of the previous point is used up before a new one is taken: a wait of 3 returns from
  // three calls, and the fourth takes the next point.
  if (gl.fs().move_wait_time[s] >= 1) {
    --gl.fs().move_wait_time[s];
    if ((gl.joy & KeyWord::_KEY_DIR_SELECT) != 0 && num == 0 && gl.scr_flg[flg::kScreenFill] != 0) g.shared_data.frate_high = 200;
    return;
  }
  const int i = gl.fs().move_pos_idx[s];
  if (route_past_end(*this, gl, eve, num)) return;
  const size_t p = at(i);
  gl.fs().gchr_object_x[n] = gl.fs().move_pos_x[s][p];
  gl.fs().gchr_object_y[n] = gl.fs().move_pos_y[s][p];
  const int jmp = gl.fs().move_jmp[s][p];
  const auto appear = [&] {
    gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n];
    gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n];
    gctrl_play_pos_set(gl, num);
  };
  // Value 2 places any character directly and leaves the view alone. Other values except 0 send
  // the controlled character through the warp request and place everyone else directly, with a
  // view change if the character has a view.
  if (jmp == 2) {
    appear();
  } else if (jmp != 0) {
    if (player) {
      // The warp request is filled with the current map as its destination. The character itself
      // is not moved here, so its position still differs from the target further down.
      gl.fs().player_walk_end_flg_bk = gl.fs().player_walk_end_flg;
      gl.fs().worpPosX = gl.fs().gchr_object_x[n];
      gl.fs().worpPosY = gl.fs().gchr_object_y[n];
      gl.fs().worpMap = gl.fs().mapNum;
      // Provisional: if the point sets a facing, worpMuki is overwritten with it below.
      gl.fs().worpMuki = gl.fs().gchr_muki[n];
      gl.fs().local_map_jmp = 2;
      gl.scr_hensu[hensu::kEndRequest] = end_req::kWarp;
      if (gl.scr_hensu[hensu::kRetryState] == 0) gl.fs().q_save_flg = 1;
    } else {
      appear();
      if (v2_chr_view_chk(gl, num) != -1) gctrl_char_view_change(gl, num);
    }
  }
  gl.fs().gchr_spd[n] = gl.fs().move_spd[s][p];

  if ((gl.fs().gchr_flg[n] & kKeepFacing) == 0 || (gl.fs().gchr_flg2[n] & kTurnsAnyway) != 0) {
    const int d = gl.fs().move_muki[s][p];
    bool face = true;
    int8_t facing = static_cast<int8_t>(d);
    if (d == kFaceTarget) {
      face = gl.fs().gchr_x[n] != gl.fs().gchr_object_x[n] || gl.fs().gchr_y[n] != gl.fs().gchr_object_y[n];
      if (face) {
        const int deg = g.core.sub_deg_get(gl.fs().gchr_x[n], gl.fs().gchr_y[n], gl.fs().gchr_object_x[n], gl.fs().gchr_object_y[n]);
        facing = static_cast<int8_t>(((deg + 45) / 90) & 3);
        gl.fs().gchr_talk_flg[n] = -1;
      }
    } else if (player && gl.fs().gchr_talk_id >= 0 && gl.fs().gchr_talk_id < kChrMax) {
      gl.fs().gchr_talk_flg[at(gl.fs().gchr_talk_id)] = -1;
      gl.fs().gchr_talk_id = -1;
    }
    if (face) {
      // Unlike move_route_step, this also sets the moving direction, so both agree before the next
      // step.
      gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = facing;
      if (player) gl.fs().worpMuki = facing;
      if (num <= 1) gl.fs().ply_fmov_muki[n] = facing;
    }
  }
  // Has to follow the facing block, because the second party character's warp data takes the
  // facing that the point has just set.
  if (jmp != 0 && jmp != 2 && num == gl.fs().ply_sub_num) {
    gl.fs().worpMukiSub = gl.fs().gchr_muki[n];
    gl.fs().worpPosXSub = gl.fs().gchr_x[n];
    gl.fs().worpPosYSub = gl.fs().gchr_y[n];
  }
  if (ply_npc_get(gl) == num && num != 0) gl.fs().ply_npc_muki = gl.fs().gchr_muki[n];
  gl.fs().move_wait_time[s] = gl.fs().move_wait[s][p];
  gl.fs().gchr_flg[n] |= gl.fs().move_flg_set[s][p];
  gl.fs().gchr_flg[n] &= ~gl.fs().move_flg_clr[s][p];
  if (const int J = gl.fs().move_pyon_cnt[s][p]; J != 0) {
    gl.fs().gchr_old_z[n] = static_cast<int8_t>(J);
    gl.fs().gchr_make_z[n] = gl.fs().gchr_object_z[n] = 576;
    gl.fs().gchr_bef_z[n] = gl.fs().move_pyon_rot[s][p];
  } else if (const int r = gl.fs().move_pyon_rot[s][p]; r != 0) {
    // Amounts up to 9 are given in tens: 3 becomes 30, while 12 stays 12.
    gl.fs().gchr_rot_add[n] = static_cast<int8_t>(r <= 9 ? r * 10 : r);
    gl.fs().gchr_rot_cnt[n] = 0;
    gl.fs().gchr_rot_muki[n] = gl.fs().gchr_muki[n];
  }
  if (gl.fs().move_pru_cnt[s][p] != 0) {
    gl.fs().gchr_add_pru_cnt[n] = gl.fs().move_pru_cnt[s][p];
    gl.fs().gchr_add_pru[n] = 3;
  }
  route_point_requests(gl, eve, i);
  gl.fs().move_pos_idx[s] = i + 1;
  // Besides the wait and the distance, a hop, a pending gchr_add_pru_cnt and a turn also keep the
  // slot in use; the route then ends through route_past_end in a later call.
  if (gl.fs().move_lop_flg[s] == 0 && gl.fs().move_wait_time[s] == 0 && gl.fs().move_pos_idx[s] >= gl.fs().move_pos_cnt[s] &&
      gl.fs().gchr_x[n] == gl.fs().gchr_object_x[n] && gl.fs().gchr_y[n] == gl.fs().gchr_object_y[n] && gl.fs().gchr_old_z[n] == 0 &&
      gl.fs().gchr_add_pru_cnt[n] == 0 && gl.fs().gchr_rot_add[n] == 0)
    move_chr_kill(gl, num);
}

// ---- the one-direction scripted step ----------------------------------------------------------

void Field::gchr_move(GameLib& gl, int num, int code, int movesize, int mode, int speed, int chrSiz) {
  (void)mode;  // takes no part in the step
  // Makes one step from a direction code: the low bits name the direction, 0x10 turns without a
  // step and 0x80 repeats the previous move. The facing is written even if the step is then
  // refused, but the target only once the probes let it through.
  if (!chr_ok(num)) return;
  const size_t n = at(num);
  const bool player = num == gl.fs().plyIdx;
  if ((code & 0x80) != 0) {
    // 0xFE reads as -2 in a signed byte: it repeats the old direction with no speed and no
    // distance, so only the facing is renewed.
    if (static_cast<int8_t>(code) == -2) speed = movesize = 0;
    code = gl.fs().gchr_old_move[n];
  }
  code &= 0xFF;
  gl.fs().gchr_spd[n] = static_cast<int16_t>(speed);
  const int16_t d = static_cast<int16_t>(movesize);
  int tx = gl.fs().gchr_x[n], ty = gl.fs().gchr_y[n];
  if ((code & 0x10) == 0 && code <= 7) {
    static constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
    static constexpr int kDy[8] = {0, -1, 0, 1, -1, -1, 1, 1};
    tx = static_cast<int16_t>(tx + kDx[code] * d);
    ty = static_cast<int16_t>(ty + kDy[code] * d);
    // Diagonals face horizontally. The code may change only after the target is computed: from
    // (600, 600), code 4 with distance 60 aims at (660, 540) and then faces 0.
    if (code == 4 || code == 7)
      code = 0;
    else if (code == 5 || code == 6)
      code = 2;
  }
  gl.fs().gchr_move_muki[n] = static_cast<int8_t>(code & 15);
  if ((gl.fs().gchr_flg[n] & kKeepFacing) == 0) gl.fs().gchr_muki[n] = static_cast<int8_t>(code & 15);
  if (speed == 0 || (code & 0x10) != 0) return;

  // Sizes above 1 skip the vehicle rules and the map edge test alike.
  if (chrSiz <= 1) {
    const int e = hit_chk(gl, tx, ty, 0, 0);
    const int ride = gl.scr_flg[flg::kVehicle];
    if (player && ride != 0) {
      bool blocked;
      if (ride == 1) {
        // In vehicle mode 1 the target must hold no character, or one of types 2, 11 and 12, and
        // its cell code must be 47 to 50. The warp answer 256 has no type and therefore blocks. In
        // the other modes only cell code 60 blocks.
        const int c = chr_idx_search(gl, num, tx, ty, 0);
        const int type = c >= 0 && c < kChrMax ? gl.fs().gchr_char_type[at(c)] : -1;
        if (c == -1 || type == 2 || type == 11 || type == 12) {
          const int cell = hit_chk2(gl, tx, ty, 0, 0);
          blocked = !(cell >= 47 && cell <= 50);
        } else {
          blocked = true;
        }
      } else {
        blocked = hit_chk2(gl, tx, ty, 0, 0) == 60;
      }
      if (blocked) {
        // With kNoStepCount set, a blocked vehicle step is neither counted nor stopped and goes on
        // to the edge test.
        if ((gl.fs().gchr_flg[n] & kNoStepCount) == 0) {
          if (gl.fs().gchr_stp_cnt[n] < 80) ++gl.fs().gchr_stp_cnt[n];
          gl.fs().movKey = 0;
          if (gl.fs().worpWalk != 0) {
            gl.fs().worpWalk = 1;
            gl.fs().player_walk_end_flg |= kWalkArrived;
          }
          return;
        }
      }
    }
    // No step ever leaves the map.
    if (e == kOutsideMap) return;
  }
  if (player) gl.fs().player_walk_end_flg |= kWalkStepped;
  // The collapsed code is stored, so a repeat after a diagonal step goes on horizontally.
  gl.fs().gchr_old_move[n] = static_cast<int8_t>(code & 15);
  gl.fs().gchr_object_x[n] = static_cast<int16_t>(tx);
  gl.fs().gchr_object_y[n] = static_cast<int16_t>(ty);
  gchr_move_add(gl, num);
  // The encounter check runs only if gchr_move_add has already brought the controlled character
  // onto its target and mov_yuka_chk answers false.
  if (player && gl.fs().gchr_x[n] == gl.fs().gchr_object_x[n] && gl.fs().gchr_y[n] == gl.fs().gchr_object_y[n] && !mov_yuka_chk(gl, num))
    encounter_chk(gl);
}

// ---- the character at a position --------------------------------------------------------------

int Field::chr_idx_search(GameLib& gl, int my, int x, int y, int mode) {
  // Modes 0, 1, 3 and 4 look for a character whose box contains the whole box of my placed at x,
  // y; other modes take one that is near. The answer is an index, -1 for none, or kWarpForPerson.
  if (!chr_ok(my)) return -1;
  const size_t m = at(my);
  int w = -1;
  if (mode == 0 || mode == 4) {
    // A person gets the warp answer at once. For other types the warp's character is returned when
    // the loop reaches it, so a matching character with a higher index wins.
    w = worp_hit_chk(gl, my, x, y, 0);
    if (w >= 0 && gl.fs().gchr_char_type[m] == kPerson) return kWarpForPerson;
  }
  const int cnt = std::clamp<int>(gl.fs().eveChrCnt, 0, kChrMax);
  // With overlapping boxes the direction decides the answer: modes 0, 3 and 4 give the highest
  // index, the others the lowest.
  const bool downward = mode == 0 || mode == 3 || mode == 4;
  const bool contain = mode == 0 || mode == 1 || mode == 3 || mode == 4;
  const int sx = gl.fs().gchr_atr_size_x[m], sy = gl.fs().gchr_atr_size_y[m];
  for (int k = 0; k < cnt; ++k) {
    const int c = downward ? cnt - 1 - k : k;
    const size_t i = at(c);
    if ((mode == 0 || mode == 4) && w >= 0 && c == w) {
      // Only mode 0 passes the warp's data on, and not again while the same warp is still the
      // current one; mode 4 just reports it.
      if (mode == 0 && w != gl.fs().ply_atr_now_eve) worp_hit_para_set(gl);
      return c;
    }
    bool hit;
    if (contain) {
      const int ox = gl.fs().gchr_object_x[i], oy = gl.fs().gchr_object_y[i];
      // The other character's target position counts, not where it is drawn on the way. A box 60
      // wide at x = 600 fits one of the same size at 600, but at 615 its right edge 675 passes
      // 660.
      hit = ox <= x && x + sx <= ox + gl.fs().gchr_atr_size_x[i] && oy <= y && y + sy <= oy + gl.fs().gchr_atr_size_y[i];
    } else {
      // Sum of both distances between current positions: 60 and 59 is a hit, 60 and 60 is not.
      hit = std::abs(gl.fs().gchr_x[i] - x) + std::abs(gl.fs().gchr_y[i] - y) < 120;
    }
    if (hit && c != my && gchr_chk_life(gl, c) && (gl.fs().gchr_flg[i] & kHidden) == 0) return c;
  }
  return -1;
}

int Field::gctrl_chr_idx_search(GameLib& gl, int num, int x, int y, int mode) {
  return gctrl_chr_idx_search_sub(gl, num, x, y, mode, 0);
}
