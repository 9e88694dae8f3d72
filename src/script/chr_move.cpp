// Scripted character moves: the move data of a cut-scene, read one command
// per step while the field carries each step out; the route slots of the
// move text code and the direction from one point to another.
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "field/field.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "script/script.h"
#include "script/script_state.h"
#include "script/script_vm.h"
#include "tables/tables.h"

namespace {

// Interprets a cut-scene's move data as a small state machine spread over many calls, and hands
// out the slots for route moves. chr_mov_flg carries the state: 0 starts a move, 1 means a step is
// under way, and other values let the next command be read. Commands that only change state are
// worked through in one call; a facing or walking command sets direction, distance and speed,
// raises the flag to 1 and returns. The read offset and the current character persist in the
// script state, so each call must pass the same idx until true is returned.
constexpr int kChrMax = 200;
constexpr int kCell = 60;
constexpr int32_t kScripted = 0x40000, kHoldBits = 0x40 | 0x80;
constexpr int kEnd = 0x80, kChr = 0x81, kFreeze = 0x82, kUnfreeze = 0x83, kOffScreen = 0x84;
constexpr int kFace85 = 0x85, kFace86 = 0x86, kFace87 = 0x87;
constexpr int kWalkEnded = 7;
constexpr int kEventShipDock = 27, kEventAirship = 29, kEventVehicle3 = 40, kEventLeave = 41;
constexpr int kRouteSlots = 16;

bool chr_ok(int n) { return n >= 0 && n < kChrMax; }

// Rounds a length up to whole cells: 1136 becomes 1140, while 1080 is already 18 cells and stays.
int ceil_cells(int px) { return (px + kCell - 1) / kCell * kCell; }

}  // namespace

// Returns true when the move is over and false while it must be called again.
bool Script::chr_mov_ctrl(GameLib& gl, int idx) {
  const int sub = g.field.cel_step(gl);  // one sub-step of a cell
  // A new move begins with the player's character, one cell per step at normal speed; the data can
  // switch to another character later.
  if (gl.fs().chr_mov_flg == 0) {
    gl.ss().chr_mov_ply = 0;
    gl.ss().chr_mov_idx = 0;
    gl.fs().chr_mov_flg = 2;
    gl.ss().chr_mov_num = gl.fs().plyIdx;
    gl.fs().chr_mov_spd = static_cast<int8_t>(sub);
    gl.fs().chr_mov_dis = kCell;
    if (chr_ok(gl.ss().chr_mov_num)) gl.fs().gchr_flg[static_cast<size_t>(gl.ss().chr_mov_num)] |= kScripted;
    gl.fs().chr_mov_x = gl.fs().chr_mov_y = -1;
  }
  // While a step is under way no command is read, so steps cannot overtake one another.
  if (gl.fs().chr_mov_flg == 1) return false;
  if (!chr_ok(gl.ss().chr_mov_num)) {
    plat::log_once("script-move-chr", "script: a move names character " + std::to_string(gl.ss().chr_mov_num) +
                                          ", which does not exist; the move ends");
    gl.fs().chr_mov_flg = 0;
    return true;
  }
  const int end = scr_scan_end(gl);
  for (;;) {
    const int at = idx + gl.ss().chr_mov_idx;
    const size_t n = static_cast<size_t>(gl.ss().chr_mov_num);
    // Move data without its end command stops at the next label or the end
    // of the script, as if the end command stood there.
    const bool cut = at < 0 || at >= end || isScrLabelData(gl, at);
    if (cut) plat::log_once("script-move-end", "script: move data at " + std::to_string(idx) + " has no end command");
    const int b = cut ? kEnd : get_byte_code(gl, at);
    if (b == kEnd) {
      // The end command takes effect only once the current character stands on its target cell.
      // Until then the read offset stays put, so the next call meets the same command again.
      if (gl.fs().gchr_x[n] == gl.fs().gchr_object_x[n] && gl.fs().gchr_y[n] == gl.fs().gchr_object_y[n]) {
        // Signals the end of a player walk only if some step in this move counted as the player's.
        if (gl.ss().chr_mov_ply != 0) gl.fs().player_walk_end_flg = kWalkEnded;
        gl.fs().gchr_flg[n] &= ~(kScripted | kHoldBits);
        gl.fs().chr_mov_flg = 0;
        return true;
      }
      gl.map_rewrite_flg = 1;
      return false;
    }
    if (b == kChr) {
      // A number lying beyond the script end becomes -1 and is refused like any other invalid one.
      // The offset has already moved past both bytes, so the loop still makes progress.
      const int next = at + 1 < end ? get_byte_code(gl, at + 1) : -1;
      gl.ss().chr_mov_idx += 2;
      if (!chr_ok(next)) {
        plat::log_once("script-move-next", "script: a move continues with character " + std::to_string(next) +
                                               ", which does not exist; the command is skipped");
        continue;
      }
      // The former character is released, holds included, before the new one is marked. In this
      // order, naming the same character again still leaves it marked as scripted.
      gl.fs().gchr_flg[n] &= ~(kScripted | kHoldBits);
      gl.ss().chr_mov_num = next;
      gl.fs().gchr_flg[static_cast<size_t>(next)] |= kScripted;
      continue;
    }
    if (b == kFreeze || b == kUnfreeze) {
      if (b == kFreeze) gl.fs().gchr_flg[n] |= kHoldBits;
      else gl.fs().gchr_flg[n] &= ~kHoldBits;
      gl.ss().chr_mov_idx += 1;
      continue;
    }
    const int ply = gl.fs().plyIdx;
    const bool ply_ok = chr_ok(ply);
    const int px = ply_ok ? gl.fs().gchr_x[static_cast<size_t>(ply)] : 0, py = ply_ok ? gl.fs().gchr_y[static_cast<size_t>(ply)] : 0;
    if (b == kFace85 || b == kFace86 || b == kFace87) {
      auto& v = gl.scr_hensu;
      const int kind = v[hensu::kEventKind];
      auto& muki = gl.fs().gchr_muki;
      // Faces the moved character from the player toward character k and
      // aims the step at k's target.
      const auto toward = [&](int k) {
        // An invalid k, such as a failed search, changes neither facing nor target; the step below
        // still starts with the facing the character has.
        if (!chr_ok(k)) return;
        const size_t t = static_cast<size_t>(k);
        // The direction runs from the player to where k stands now, whereas the target set below
        // is the cell k is heading for; the two differ while k is moving.
        if (gl.fs().gchr_move_muki[n] != muki[n]) muki[n] = Field::move_muki_get(gl, px, py, gl.fs().gchr_x[t], gl.fs().gchr_y[t]);
        gl.fs().chr_mov_x = gl.fs().gchr_object_x[t];
        gl.fs().chr_mov_y = gl.fs().gchr_object_y[t];
      };
      const auto vehicle = [&](int facing_flag, int other, int vehicle_mode) {
        // The facing flag is written first because the position call takes its value as an
        // argument.
        gl.scr_flg[static_cast<size_t>(facing_flag)] = muki[n];
        muki[static_cast<size_t>(other)] = muki[n];
        WorldTables::world_ride_pos_set(vehicle_mode, 2, 0, gl.scr_flg[static_cast<size_t>(facing_flag)], gl.scr_hensu,
                                        gl.scr_flg);
      };
      if (b == kFace85) {
        if (kind == kEventLeave) {
          muki[n] = 2;
          if ((gl.sys_save[sys::kMoveSpeedBits] & 15) != 0) gl.fs().chr_mov_spd = static_cast<int8_t>(2 * sub);
          gl.fs().ply_old_x = static_cast<int16_t>(px);
          gl.fs().ply_old_y = static_cast<int16_t>(py);
        } else if (kind == kEventShipDock) {
          vehicle(flg::kShipFacing, 1, 0);
        } else {
          toward(1);
        }
      } else if (kind == kEventVehicle3) {
        vehicle(flg::kVehicle3Facing, 3, 2);
      } else if (kind == kEventAirship) {
        vehicle(flg::kAirshipFacing, 2, 1);
      } else {
        toward(g.field.talk_chk(gl, ply, gl.fs().gchr_x[n], gl.fs().gchr_y[n], gl.fs().gchr_move_muki[n], 256));
      }
      gl.fs().chr_mov_dis = kCell;
      // The facing chosen above becomes the direction of the step, so every branch must have
      // settled muki before this point.
      gl.fs().chr_mov_cod = muki[n];
      gl.map_rewrite_flg = 1;
      // These commands count as a player's step whichever character is current; plain steps do so
      // only for the player.
      gl.ss().chr_mov_ply = 1;
      gl.fs().chr_mov_flg = 1;
      gl.ss().chr_mov_idx += 1;
      return false;
    }
    int dir = b;
    // Walks the character out of view in the direction of its previous step, so that direction
    // must already be set. View and view target are both pinned to the present scroll position
    // first, and the distances below are measured from it.
    if (b == kOffScreen) {
      gl.scr_flg[flg::kViewLock] = 1;
      gl.fs().view_x = gl.fs().view_object_x = gl.fs().scr_x;
      gl.fs().view_y = gl.fs().view_object_y = gl.fs().scr_y;
      gl.fs().chr_mov_spd = static_cast<int8_t>(2 * sub);
      const int x = gl.fs().gchr_x[n], y = gl.fs().gchr_y[n];
      switch (gl.fs().chr_mov_cod) {
        // Directions 0 to 3 are right, up, left and down. With the scroll at 600, a width of 1136
        // and the character at x 1200, going right covers 600 + 1140 - 1200 = 540, or nine cells.
        case 0: gl.fs().chr_mov_dis = static_cast<int16_t>(gl.fs().scr_x + ceil_cells(g.core.screen_width) - x); break;
        case 1: gl.fs().chr_mov_dis = static_cast<int16_t>(y - gl.fs().scr_y + kCell); break;
        // Going left or up adds one cell, so the character ends a full cell beyond the edge: from
        // x 900 with the scroll at 600 it covers 360.
        case 2: gl.fs().chr_mov_dis = static_cast<int16_t>(x - gl.fs().scr_x + kCell); break;
        case 3: gl.fs().chr_mov_dis = static_cast<int16_t>(gl.fs().scr_y + ceil_cells(g.core.screen_height) - y); break;
        default: break;
      }
      dir = gl.fs().chr_mov_cod;
    }
    gl.map_rewrite_flg = 1;
    if (gl.ss().chr_mov_num == ply) gl.ss().chr_mov_ply = 1;
    // Any byte that is no command arrives here as the direction itself, without a range check.
    gl.fs().chr_mov_cod = static_cast<int8_t>(dir);
    gl.fs().chr_mov_flg = 1;
    gl.ss().chr_mov_idx += 1;
    return false;
  }
}

// Reserves the first free of 16 route slots for a character and returns its index, or -1 if the
// number is negative, already on a route, lacks flag bit 1, or no slot is left. With slots 0 and 1
// taken the result is 2.
int Script::move_chr_make_idx_get(GameLib& gl, int num) {
  // Free slots are marked with -1, so a negative number must be turned away before it is compared
  // or stored.
  if (num < 0) return -1;
  for (int s = 0; s < kRouteSlots; ++s)
    if (gl.fs().MoveChr[static_cast<size_t>(s)] == num) return -1;  // already on a route
  // Numbers from 200 up have no entry among the character flags, so the flag test is skipped for
  // them and they can still take a slot.
  if (num < kChrMax && (gl.fs().gchr_flg[static_cast<size_t>(num)] & 1) == 0) return -1;
  for (int s = 0; s < kRouteSlots; ++s) {
    if (gl.fs().MoveChr[static_cast<size_t>(s)] != -1) continue;
    gl.fs().MoveChr[static_cast<size_t>(s)] = num;
    ++gl.fs().move_chr_cnt;
    return s;
  }
  return -1;
}

