// The think step of the field characters: each frame a character moves one
// speed step toward its target and plays the small animations its route
// started (shake, turning, spin, jump, height change, fading); once it
// stands still it takes the next point of its route, walks on by itself,
// or ends a push with the event of whatever it was pushed onto. Around it
// sit the frame's reset, the gates that decide who thinks while a script
// runs, the single scripted move request and the projectile slot.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Character numbers run 0..199 and route slots 0..15. A lookup that finds no route slot gives -1,
// which slot_ok turns away.
constexpr int kChrMax = 200;
constexpr int kSlots = 16;
constexpr int kSelectKey = 0x400;
constexpr int kArrivedFlag = 4;
// Bits of gchr_flg. kNoThink stops gchr_think before its idle phase, which otherwise clears
// kThinkClear on the way to the route. tnk_act_chk reads the other two.
constexpr int32_t kNoThink = 0x2, kThinkClear = 0x200, kHpCheck = 0x4000, kAlwaysActs = 0x2000;
constexpr int kPictureBase = 87;
constexpr int32_t kCellMark = 0x2000;

bool chr_ok(int n) { return n >= 0 && n < kChrMax; }
size_t at(int n) { return static_cast<size_t>(n); }
bool slot_ok(int s) { return s >= 0 && s < kSlots; }

// The degree table's cosine and sine of deg (65536 = 1.0), y pointing up.
void cos_sin(const Core& core, int deg, int64_t& c, int64_t& s) {
  // The cosine is read as the sine of 90 - deg. Above 90 a full turn is added to keep the argument
  // from going negative: 91 reads 359, 180 reads 270 and 360 reads 90.
  c = core.sin_get(deg <= 90 ? 90 - deg : 450 - deg);
  s = core.sin_get(deg);
}

}  // namespace

// ---- the frame's reset ------------------------------------------------------------------------

void Field::run_scr_work_clr(GameLib& gl) {
  gl.fs().spd_mul = 0;
  gl.fs().gchr_main_sub_flg = 0;
  if (gl.fs().scr_move_flg > 0) --gl.fs().scr_move_flg;
  if (gl.fs().move_add_lock > 0) --gl.fs().move_add_lock;
  // A cell mark made by a character lasts while someone renews it each
  // frame. Only the listed cells can hold one, unless a sweep is owed.
  auto& cells = gl.fs().map_mark_cells;
  // A mark stays only if map_cell_mark renewed it since the last reset. The count is zeroed either
  // way, so a cell marked once survives the next reset and loses its mark at the one after.
  auto reset = [&gl](int x, int y) {
    const bool kept = (gl.fs().map_data[at(x)][at(y)] & kCellMark) != 0 && gl.fs().map_atr_cnt[at(x)][at(y)] != 0;
    if (!kept) gl.fs().map_data[at(x)][at(y)] &= ~kCellMark;
    gl.fs().map_atr_cnt[at(x)][at(y)] = 0;
    return kept;
  };
  int kept = 0;
  // The sweep walks the whole map and rebuilds the list from the marks it keeps. It is the way
  // back after a mark could not be listed.
  if (gl.fs().map_mark_sweep) {
    const int w = std::clamp<int>(gl.fs().map_size_x, 0, 256), h = std::clamp<int>(gl.fs().map_size_y, 0, 256);
    bool listed_all = true;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (reset(x, y)) {
          // Column and row share 16 bits: cell (3, 5) is stored as 773, and the list branch gets
          // back 773 >> 8 = 3 and 773 & 0xFF = 5.
          if (kept < static_cast<int>(cells.size())) cells[at(kept)] = static_cast<uint16_t>(x * 256 + y);
          else listed_all = false;
          // This counts on past the end of the list. The stored count is capped below, and
          // listed_all keeps the sweep owed for the next frame.
          ++kept;
        }
    gl.fs().map_mark_sweep = !listed_all;
  } else {
    // A cell whose mark someone else cleared can have been listed twice.
    const int n = std::clamp<int>(gl.fs().map_mark_cnt, 0, static_cast<int>(cells.size()));
    // Duplicates must go before the reset. The first visit zeroes the count, so a second visit to
    // the same cell would find it unrenewed and clear the mark just kept. unique needs the sorted
    // order.
    std::sort(cells.begin(), cells.begin() + n);
    const int listed = static_cast<int>(std::unique(cells.begin(), cells.begin() + n) - cells.begin());
    for (int i = 0; i < listed; ++i) {
      const int x = cells[at(i)] >> 8, y = cells[at(i)] & 0xFF;
      // The list is compacted in place. kept never passes i, so no entry is overwritten before it
      // has been read.
      if (reset(x, y)) cells[at(kept++)] = cells[at(i)];
    }
  }
  gl.fs().map_mark_cnt = static_cast<int16_t>(std::min<int>(kept, static_cast<int>(cells.size())));
  gl.fs().map_top_obj_wind_flg = 0;
  gl.fs().ship_btn_ctrl_typ = 0;
}

// Marks a cell for this frame and counts the renewal that run_scr_work_clr looks for. Cells
// outside the 256 x 256 grid are ignored. When the list is full the mark is still set, and the
// owed sweep will find it.
void Field::map_cell_mark(GameLib& gl, int cx, int cy) {
  if (cx < 0 || cy < 0 || cx >= 256 || cy >= 256) return;
  int32_t& cell = gl.fs().map_data[at(cx)][at(cy)];
  int8_t& cnt = gl.fs().map_atr_cnt[at(cx)][at(cy)];
  // A cell already marked is on the list (or a sweep is owed).
  if ((cell & kCellMark) == 0) {
    if (gl.fs().map_mark_cnt >= 0 && gl.fs().map_mark_cnt < static_cast<int>(gl.fs().map_mark_cells.size()))
      gl.fs().map_mark_cells[at(gl.fs().map_mark_cnt++)] = static_cast<uint16_t>(cx * 256 + cy);
    else
      gl.fs().map_mark_sweep = true;
  }
  cell |= kCellMark;
  // The count stops at 127 so that it cannot wrap round to 0, which the reset would take as not
  // renewed.
  if (cnt < 127) ++cnt;
}

// ---- gates ------------------------------------------------------------------------------------

namespace {
bool moves_may_run(const GameLib& gl) { return gl.ss().scr_msg_wait == 3 || gl.mov_next_flg != 0; }
}  // namespace

// Tells whether a character may act while moves run: anyone while move_act_flg is 0, otherwise
// only the controlled character, and only if it holds a route slot.
int Field::move_play_chk(GameLib& gl, int num) {
  if (!moves_may_run(gl)) return 0;
  if (gl.fs().move_act_flg == 0) return 1;
  return (num == gl.fs().plyIdx && move_chr_chk(gl, num) != -1) ? 1 : 0;
}

// While moves may run, this admits any character once move_act_flg is set, and before that only
// those holding a route slot.
int Field::move_char_chk(GameLib& gl, int num) {
  if (!moves_may_run(gl)) return 0;
  return (gl.fs().move_act_flg != 0 || move_chr_chk(gl, num) != -1) ? 1 : 0;
}

// ---- the think step ---------------------------------------------------------------------------

int Field::gchr_think(GameLib& gl, int num) {
  if (!chr_ok(num)) return 0;
  const size_t n = at(num);
  int slot = move_chr_chk(gl, num);
  // The position before this frame's step is kept here, so it must be copied before gchr_move_add
  // changes it.
  gl.fs().gchr_bef_x[n] = gl.fs().gchr_x[n];
  gl.fs().gchr_bef_y[n] = gl.fs().gchr_y[n];
  const auto on_target = [&] { return gl.fs().gchr_x[n] == gl.fs().gchr_object_x[n] && gl.fs().gchr_y[n] == gl.fs().gchr_object_y[n]; };

  // 0 means the character was not in motion, 255 that it is still on its way, and 2 that it
  // reached its target or that a push started an event.
  int result = 0;
  // Any one of these keeps the character out of the idle phase: distance left, a jump, shake,
  // turn, spin, a running fade or a height change still owed.
  const bool in_motion = !on_target() || gl.fs().gchr_old_z[n] != 0 || gl.fs().gchr_add_pru_cnt[n] != 0 ||
                         gl.fs().gchr_rot_add[n] != 0 || gl.fs().gchr_ang_idx[n] != 0 || move_char_exec_chk(gl, slot) ||
                         gl.fs().gchr_add_z[n] != 0;
  if (in_motion) {
    result = gchr_move_add(gl, num);
    gl.fs().gchr_stp_cnt[n] = 0;
    if (result != 0 && num == gl.fs().plyIdx && g.core.Scr_lock_chk(gl) == 0 && gl.ss().scr_msg_wait == 0 &&
        gl.sys_save[sys::kAutoMove] != 0 && gl.sys_save[sys::kControlMode] >= 2 && (gl.joyTrg & kSelectKey) != 0)
      gl.fs().jidou_muki = -1;

    bool arrived = false;
    // A pushed object that reaches its target goes on to the idle phase in this same frame, where
    // its event is looked up. Its picture is changed first because the dice value there is taken
    // from the new picture.
    if (num == gl.fs().pshChr && on_target()) {
      if (gl.fs().gchr_spc[n] == 5 || gl.fs().gchr_spc[n] == 6) sai_change_set(gl, num);
      sp_chr_hensu_set(gl, num);
      arrived = true;
    }
    // Shake: 3 px on alternate frames while the counter runs.
    if (gl.fs().gchr_add_pru_cnt[n] != 0) {
      // The counter drops only on frames that start without an offset. A count of 3 gives offsets
      // 3, 0, 3, 0, 0, so the shake ends with the picture back in place.
      if (gl.fs().gchr_add_pru[n] != 0) {
        gl.fs().gchr_add_pru[n] = 0;
      } else {
        --gl.fs().gchr_add_pru_cnt[n];
        gl.fs().gchr_add_pru[n] = gl.fs().gchr_add_pru_cnt[n] > 0 ? 3 : 0;
      }
    }
    // Turning.
    if (const int mode = gl.fs().gchr_rot_add[n]; mode != 0) {
      // Modes 1 and 3 turn down through the directions, the others up. Modes 1 and 2 stop at
      // gchr_rot_muki, while 3 and above go on turning.
      const int step = (mode == 1 || mode == 3) ? -1 : 1;
      bool turn = true;
      // gchr_rot_add_frame is the number of frames per quarter turn: with 4, the turn comes on the
      // fourth frame. With 0 the character turns each frame.
      if (gl.fs().gchr_rot_add_frame[n] != 0) {
        ++gl.fs().gchr_rot_add_frame_add[n];
        turn = gl.fs().gchr_rot_add_frame_add[n] >= gl.fs().gchr_rot_add_frame[n];
        if (turn) gl.fs().gchr_rot_add_frame_add[n] = 0;
      }
      if (turn) {
        gl.fs().gchr_muki[n] = static_cast<int8_t>((gl.fs().gchr_muki[n] + step) & 3);
        if (gl.fs().gchr_talk_flg[n] != -1) gl.fs().gchr_talk_flg[n] = gl.fs().gchr_muki[n];
      }
      // The test comes after the step. A character already facing gchr_rot_muki therefore makes a
      // full round when it turns each frame, but stops at once while a delay is still counting.
      if (gl.fs().gchr_muki[n] == gl.fs().gchr_rot_muki[n] && mode <= 2) {
        gl.fs().gchr_rot_add[n] = 0;
        gl.fs().gchr_rot_add_frame[n] = 0;
      }
    }
    // Spin of the drawing transform.
    if (gl.fs().gchr_ang_idx[n] != 0) {
      // The angle has four steps, and the count drops when it comes back to 0. One count is thus a
      // full round: from angle 0, a count of 2 lasts 8 frames.
      gl.fs().gchr_ang[n] = static_cast<int8_t>((gl.fs().gchr_ang[n] + (gl.fs().gchr_ang_idx[n] == 1 ? 1 : -1)) & 3);
      if (gl.fs().gchr_ang[n] == 0) {
        --gl.fs().gchr_ang_cnt[n];
        if (gl.fs().gchr_ang_cnt[n] <= 0) gl.fs().gchr_ang_idx[n] = 0;
      }
    }
    // Runs before the arrival test below, so a fade that ends in this frame no longer holds the
    // route back.
    move_char_exec(gl, slot, num);

    // The value packs two numbers: the tens pick the row of pyon_spd_tbl, the ones count the hops
    // left. 23 uses row 2 and goes to 22, then 21, then 0 on its three landings.
    if (int J = gl.fs().gchr_old_z[n]; J != 0) {
      // The jump borrows the turning's frame counter and acts when it stood at 0 before the
      // increment. With gchr_rot_add_frame at 3, one frame in three moves the jump.
      const int c = gl.fs().gchr_rot_add_frame_add[n];
      ++gl.fs().gchr_rot_add_frame_add[n];
      if (gl.fs().gchr_rot_add_frame_add[n] >= gl.fs().gchr_rot_add_frame[n]) gl.fs().gchr_rot_add_frame_add[n] = 0;
      if (c == 0) {
        if (gl.fs().gchr_bef_z[n] != 0)
          gl.fs().gchr_muki[n] = static_cast<int8_t>((gl.fs().gchr_muki[n] + (gl.fs().gchr_bef_z[n] == 1 ? -1 : 1)) & 3);
        const auto& tbl = WorldTables::pyon_spd_tbl;
        const size_t row = at(std::clamp(J / 10, 0, static_cast<int>(tbl.size()) - 1));
        // gchr_object_z is the upward speed here. It loses the table's amount at each step until
        // the height falls to 0, and gchr_make_z restores it for the next hop.
        gl.fs().gchr_object_z[n] -= tbl[row][1];
        gl.fs().gchr_z[n] += gl.fs().gchr_object_z[n];
        if (gl.fs().gchr_z[n] <= 0) {
          gl.fs().gchr_z[n] = 0;
          if (J % 10 >= 2) {
            gl.fs().gchr_object_z[n] = gl.fs().gchr_make_z[n];
            J = J / 10 * 10 + J % 10 - 1;
          } else {
            gl.fs().gchr_rot_add_frame_add[n] = 0;
            J = 0;
          }
        }
        gl.fs().gchr_old_z[n] = static_cast<int8_t>(J);
      }
    } else if (const int64_t r = gl.fs().gchr_add_z[n]; r != 0) {
      // Wide sums: a script's height and step may come close to the limits.
      const int64_t s = gl.fs().gchr_add_zspd[n];
      const auto fit = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
      // When the step would pass the end, the whole rest is added at once. A rest of 10 with step
      // 4 goes to 6, then 2, then 0. A step of the opposite sign to the rest also finishes
      // immediately.
      if ((s >= 1 && r - s < 0) || (s < 0 && r - s > 0)) {
        gl.fs().gchr_z[n] = fit(gl.fs().gchr_z[n] + r);
        gl.fs().gchr_add_z[n] = 0;
      } else {
        gl.fs().gchr_z[n] = fit(gl.fs().gchr_z[n] + s);
        gl.fs().gchr_add_z[n] = fit(r - s);
      }
    } else if (slot != -1 && on_target() && gl.fs().gchr_add_pru_cnt[n] == 0 &&
               (gl.fs().gchr_rot_add[n] == 0 || gl.fs().gchr_rot_add[n] >= 3) && gl.fs().gchr_ang_idx[n] == 0) {
      const int fs = mov_yuka_ctrl_idx_get(gl, num);
      // While the floor under the character has a shift, the route's current point is overwritten
      // with the character's present target, so the two stay equal.
      if (fs >= 0 && fs < 2 && (gl.fs().mov_yuka_x[at(fs)] != 0 || gl.fs().mov_yuka_y[at(fs)] != 0)) {
        const int i = gl.fs().move_pos_idx[at(slot)];
        if (i >= 0 && i < 20) {
          gl.fs().move_pos_x[at(slot)][at(i)] = gl.fs().gchr_object_x[n];
          gl.fs().move_pos_y[at(slot)][at(i)] = gl.fs().gchr_object_y[n];
        }
      }
      // A jump or height change takes an earlier branch, so the next route point has to wait until
      // it is over.
      if (!move_char_exec_chk(gl, slot)) arrived = true;
    }
    if (num == gl.fs().plyIdx && on_target() && !mov_yuka_chk(gl, num)) encounter_chk(gl);
    if (!arrived) return result;
  }

  // Idle phase.
  if ((gl.fs().gchr_flg[n] & kNoThink) != 0) return result;
  if (const int type = gl.fs().gchr_move_type[n]; type >= 10 && type <= 13)
    gctrl_gchr_move(gl, num, gl.fs().gchr_move_muki[n], 60, 1, gl.fs().gchr_spd[n], 1);
  if (num == gl.fs().pshChr) {
    if (gl.fs().gchr_muki[n] == 1) gl.fs().gchr_muki[n] = 0;
    // Cleared before the search, so the end of a push is handled once even if nothing is found
    // there.
    gl.fs().pshChr = -1;
    const int ev = chr_idx_search(gl, num, gl.fs().gchr_object_x[n], gl.fs().gchr_object_y[n], 0);
    if (ev != -1) {
      gl.scr_flg[flg::kEventBitNumber] = 2;
      const bool dice = gl.fs().gchr_spc[n] == 5 || gl.fs().gchr_spc[n] == 6;
      // Kinds 5 and 6 report their picture number less 82, so picture 87 gives 5. Other pushed
      // objects report 3.
      gl.scr_hensu[hensu::kDiceFace] = static_cast<int16_t>(dice ? gl.fs().gchr_image_num[n] - 82 : 3);
      gl.scr_hensu[hensu::kCauseChr] = static_cast<int16_t>(num);
      if (g.hooks.field_events->Scr_event_go_chk_sub(gl, ev, 0)) return 2;
    }
  }
  gl.fs().gchr_flg[n] &= ~kThinkClear;
  // Looked up afresh, so that the choice below rests on the slot the character holds now.
  slot = move_chr_chk(gl, num);
  if (slot == -1) {
    still_chr_think(gl, num);
  } else {
    // A floor that still holds its rider also stops the wait time from running down.
    if (mov_yuka_chk(gl, num)) return result;
    // A wait of 3 uses up three idle frames; the route goes on in the fourth.
    if (gl.fs().move_wait_time[at(slot)] >= 1) {
      --gl.fs().move_wait_time[at(slot)];
      return result;
    }
    move_route_step(gl, slot, num);
  }
  return result;
}

// Moves both axes by one speed step and returns 255 while under way, 2 on arrival or for a bad
// number. A pushed object first waits out gchr_think_cnt without moving.
int Field::gchr_move_add(GameLib& gl, int num) {
  if (!chr_ok(num)) return 2;
  const size_t n = at(num);
  if (num == gl.fs().pshChr && gl.fs().gchr_think_cnt[n] != 0) {
    --gl.fs().gchr_think_cnt[n];
    return 255;
  }
  const int spd = gl.fs().gchr_spd[n];
  const auto toward = [spd](int16_t& pos, int16_t target) {
    const int d = static_cast<int16_t>(target - pos);
    // The step is cut to the distance left, so the target is never overshot: from 100 to 107 at
    // speed 4 gives 104, then 107. Only the size of the speed counts, not its sign.
    const int step = std::min(std::abs(spd), std::abs(d));
    pos = static_cast<int16_t>(pos + (d > 0 ? step : -step));
  };
  toward(gl.fs().gchr_x[n], gl.fs().gchr_object_x[n]);
  toward(gl.fs().gchr_y[n], gl.fs().gchr_object_y[n]);
  gctrl_play_pos_set(gl, num);
  if (gl.fs().gchr_x[n] != gl.fs().gchr_object_x[n] || gl.fs().gchr_y[n] != gl.fs().gchr_object_y[n]) return 255;
  if (num == gl.fs().plyIdx) gl.fs().player_walk_end_flg |= kArrivedFlag;
  return 2;
}

// ---- opacity and additive re-draws of a route slot --------------------------------------------

void Field::move_char_exec(GameLib& gl, int slot, int num) {
  if (!slot_ok(slot) || !chr_ok(num)) return;
  const size_t s = at(slot), n = at(num);
  // Steps a value toward its goal and stops exactly on it. Zeroing the speed is what marks the run
  // as finished for move_char_exec_chk.
  const auto run = [](int32_t& now, int32_t& spd, int32_t goal) {
    now += spd;
    if ((spd < 0 && now <= goal) || (spd > 0 && now >= goal)) {
      now = goal;
      spd = 0;
    }
  };
  if (gl.fs().move_alpha_spd[s] != 0) {
    run(gl.fs().move_alpha_now[s], gl.fs().move_alpha_spd[s], gl.fs().move_alpha_obj[s]);
    // The running value is kept in 1/4096 steps so that slow fades still advance; 409600 shows as
    // 100. While opacity runs, the additive re-draws wait.
    gl.fs().gchr_alpha[n] = static_cast<int8_t>(gl.fs().move_alpha_now[s] / 4096);
  } else if (gl.fs().move_blend_add_spd[s] != 0) {
    run(gl.fs().move_blend_add_cnt_now[s], gl.fs().move_blend_add_spd[s], gl.fs().move_blend_add_cnt_max[s]);
    gl.fs().gchr_blend_add_cnt[n] = static_cast<int8_t>(gl.fs().move_blend_add_cnt_now[s] / 4096);
    gl.fs().gchr_blend_add_num[n] = gl.fs().move_blend_add_base[s];
  }
}

bool Field::move_char_exec_chk(GameLib& gl, int slot) const {
  // No slot counts as no fade, so gchr_think can ask this for a character without a route.
  if (!slot_ok(slot)) return false;
  return gl.fs().move_alpha_spd[at(slot)] != 0 || gl.fs().move_blend_add_spd[at(slot)] != 0;
}

// The picture of a dice-like object after a push.
void Field::sai_change_set(GameLib& gl, int num) {
  if (!chr_ok(num)) return;
  const size_t n = at(num);
  const int kind = gl.fs().gchr_spc[n];
  if (kind != 5 && kind != 6) return;
  const auto& row = WorldTables::saikoro_ptn_chg_tbl[at(kind - 5)];
  // Pictures count from 87 within the row of their kind: kind 6 with picture 89 reads row 1,
  // column 2. A picture outside the row is treated as the first.
  int k = gl.fs().gchr_image_num[n] - kPictureBase;
  if (k < 0 || k >= static_cast<int>(row.size())) k = 0;
  gl.fs().gchr_image_num[n] = row[at(k)];
}

// ---- the single scripted move request ---------------------------------------------------------

bool Field::chr_mov_code_get(GameLib& gl, int num) {
  // Answers true while the request for this character is pending. Once it stands on the point, or
  // a coordinate is -1, the flag goes to 2; that call still answers true and later ones false.
  if (gl.fs().chr_mov_flg != 1 || gl.ss().chr_mov_num != num || !chr_ok(num)) return false;
  const size_t n = at(num);
  if (gl.fs().chr_mov_x != -1 && gl.fs().chr_mov_y != -1 && (gl.fs().chr_mov_x != gl.fs().gchr_x[n] || gl.fs().chr_mov_y != gl.fs().gchr_y[n]))
    return true;
  gl.fs().chr_mov_flg = 2;
  return true;
}

// ---- small tests and helpers ------------------------------------------------------------------

bool Field::tnk_act_chk(GameLib& gl, int num) {
  if (!chr_ok(num)) return false;
  const size_t n = at(num);
  // The wait runs down on each call, whatever the answer, so this is not a plain test: a second
  // call in a frame would shorten the wait.
  if (gl.fs().gchr_act_cnt[n] != 0) --gl.fs().gchr_act_cnt[n];
  if ((gl.fs().gchr_flg[n] & kHpCheck) != 0 && gl.fs().gchr_hp[n] == 0) return false;
  // These characters ignore both the wait and the script lock, but with kHpCheck set, zero hp has
  // already stopped them above.
  if ((gl.fs().gchr_flg[n] & kAlwaysActs) != 0) return true;
  return gl.fs().gchr_act_cnt[n] == 0 && g.core.Scr_lock_chk(gl) == 0;
}

int Field::rinsetu_chk(GameLib& gl, int idx, int size) const {
  if (!chr_ok(idx) || !chr_ok(gl.fs().plyIdx)) return 0;
  const size_t i = at(idx), p = at(gl.fs().plyIdx);
  // The reach is a square, not a circle: with size 60, an offset of (60, 60) is inside and (61, 0)
  // is not.
  if (std::abs(gl.fs().gchr_x[i] - gl.fs().gchr_x[p]) <= size && std::abs(gl.fs().gchr_y[i] - gl.fs().gchr_y[p]) <= size) return idx;
  return 0;
}

// Directions 0..3 are right, up, left and down; 4..7 are up-right, up-left, down-left and
// down-right. A diagonal moves the full size on both axes. With axis 1, pos 100, muki 1 and size
// 60 the result is 40; an unknown direction leaves pos as it is.
int16_t Field::muki_pos_get2(int axis, int pos, int muki, int size) {
  // Signs of each direction's x and y components (screen y grows downward).
  static constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
  static constexpr int kDy[8] = {0, -1, 0, 1, -1, -1, 1, 1};
  if (muki < 0 || muki > 7) return static_cast<int16_t>(pos);
  const int64_t sgn = axis == 0 ? kDx[muki] : kDy[muki];
  return static_cast<int16_t>(pos + sgn * size);
}

// The distance is the sum of both axes, so (0, 0) to (3, 4) is 7. It is summed in 64 bits and
// capped, since far points could overflow an int.
int Field::sub_dis_get2(int x1, int y1, int x2, int y2) {
  const int64_t d = std::abs(int64_t{x1} - x2) + std::abs(int64_t{y2} - y1);
  return static_cast<int>(std::min<int64_t>(d, INT32_MAX));
}

void Field::chr_spd_set(GameLib& gl, int num, int deg, int spd) {
  if (!chr_ok(num)) return;
  int64_t c = 0, s = 0;
  cos_sin(g.core, deg, c, s);
  gl.fs().gchr_spd_x[at(num)] = static_cast<int32_t>(int64_t{spd} * c / 65536);
  // Negated because the table's y points up and the screen's down: 90 degrees at speed 100 gives x
  // 0 and y -100.
  gl.fs().gchr_spd_y[at(num)] = static_cast<int32_t>(-(int64_t{spd} * s / 65536));
}

// ---- the projectile slot ----------------------------------------------------------------------
// One slot; nothing on the field moves or draws a projectile yet, the slot
// only records one. The per-map reset and the controlled character's warp
// free it.

void Field::tama_spd_set(GameLib& gl, int num, int deg, int spd) {
  if (num != 0) return;
  int64_t c = 0, s = 0;
  cos_sin(g.core, deg, c, s);
  gl.fs().tama_spd_x[0] = static_cast<int32_t>(int64_t{spd} * c / 65536);
  gl.fs().tama_spd_y[0] = static_cast<int32_t>(-(int64_t{spd} * s / 65536));
}

// Takes the one slot and puts its fields back to their starting values. Returns slot number 0, or
// -1 while tama_flg is still set.
int Field::tama_make(GameLib& gl) {
  if (gl.fs().tama_flg[0] != 0) return -1;
  gl.fs().tama_flg[0] = 1;
  gl.fs().tama_near_search_cnt[0] = gl.fs().tama_lv[0] = gl.fs().tama_next[0] = 0;
  gl.fs().tama_tim[0] = gl.fs().tama_zof_x[0] = gl.fs().tama_zof_y[0] = gl.fs().tama_deg_add[0] = 0;
  gl.fs().tama_blink[0] = gl.fs().tama_height[0] = 0;
  gl.fs().tama_img_pat_base[0] = gl.fs().tama_wait[0] = gl.fs().tama_life_cnt[0] = gl.fs().tama_make_chr[0] = 0;
  gl.fs().tama_search_wait[0] = gl.fs().tama_search_dis[0] = gl.fs().tama_data[0] = 0;
  gl.fs().tama_near_search_deg[0] = -1;
  gl.fs().tama_sch[0] = gl.fs().tama_ofs_chr[0] = -1;
  gl.fs().tama_zan_pat[0] = gl.fs().tama_zan_pat2[0] = -1;
  gl.fs().tama_img[0] = 77;
  gl.fs().tama_map_not_hit_cnt[0] = 1;
  gl.fs().tama_efe[0] = 99;
  gl.fs().tama_alpha[0] = gl.fs().tama_zoom[0] = 100;
  return 0;
}

int Field::time_tama_make(GameLib& gl, int posX, int posY, int sizX, int sizY, int str, int tim, int flg) {
  // This must come first: it resets the height, time and search fields that are filled in below.
  const int c = tama_make(gl);
  if (c == -1) return -1;
  // Positions are stored in 1/32 pixel, while the cell below is found from the plain pixels: 90 is
  // stored as 2880 and lies in cell 1.
  gl.fs().tama_x[0] = static_cast<int32_t>(int64_t{posX} * 32);
  gl.fs().tama_y[0] = static_cast<int32_t>(int64_t{posY} * 32);
  gl.fs().tama_size_x[0] = static_cast<int16_t>(sizX);
  gl.fs().tama_size_y[0] = static_cast<int16_t>(sizY);
  gl.fs().tama_str[0] = static_cast<int16_t>(str);
  const int cx = posX / 60, cy = posY / 60;
  const bool inside = cx >= 0 && cy >= 0 && cx < 256 && cy < 256;
  // Only the low four bits of the cell's height are used; outside the grid the height is 0.
  gl.fs().tama_height[0] = static_cast<int8_t>(inside ? (gl.fs().map_dat_height[at(cx)][at(cy)] & 0x0F) : 0);
  gl.fs().tama_spd[0] = gl.fs().tama_spd_x[0] = gl.fs().tama_spd_y[0] = 0;
  gl.fs().tama_tim[0] = static_cast<int16_t>(tim);
  // Added to the 1 set by tama_make, so the slot reads as taken whatever flg holds.
  gl.fs().tama_flg[0] |= flg | 0x32;
  gl.fs().tama_near_search_cnt[0] = 1;
  gl.fs().tama_near_search_deg[0] = -1;
  return c;
}
