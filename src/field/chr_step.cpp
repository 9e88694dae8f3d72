// One step of a walking field character: the requested direction and
// distance become a target on the walking grid; the character's box is
// probed there, slid along an obstacle, and a refused step runs the
// reaction of its kind (projectiles walk back, reverse, vanish or go inert;
// a person makes way for the player; the player pushes a block or, after
// pushing against a wall three times, tries a jump).
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/party_actions.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kSpecialEffect = 0x80000;  // goes with a special move's other bits when it ends
constexpr int32_t kLiveBlock = 0x2000000;  // a pushed block that has not come to rest
constexpr int kCell = 60;
constexpr int kStepCountMax = 80;
// 0xFE contains both the repeat and the turn-only bit; the step replaces the code by the previous
// move before it tests for turning only.
constexpr int kFaceOnly = 0x10, kRepeat = 0x80, kRepeatStill = 0xFE;
// 0x400 appears twice: chr_refused sets it as kStepAside on a person who makes way, and as one of
// the snap bits it also puts that person's next steps on the grid.
constexpr int32_t kSnapBits = 0x08 | 0x400, kKeepFacing = 0x80, kStepAside = 0x400, kRemoved = 0x10;
constexpr int32_t kPassMap = 0x40000, kSpecialMove = 0x1000000, kSpecialKeepOut = 0x4000000;
constexpr int kMoveRecord = 0, kMoveFloor = 5, kMoveNoWay = 9, kMoveNoObjectTest = 14;
constexpr int kWalkBack = 10, kReverse = 11, kVanish = 12, kInert = 13;
constexpr int kPerson = 1, kBlock = 4;
// kActCarry includes the kActCarryPartner bit, so a test against it covers the partner as well.
constexpr int kActCarryPartner = 0x04, kActCarry = 0x0C, kActJumping = 0x10;
constexpr int kJumpAction = 10;
constexpr int kPushSound = 20;
constexpr int kWarpHit = 256;

bool object_group(int type) { return type == 2 || type == 9 || type == 11 || type == 12; }

// The facing a move code leaves: diagonals face horizontally.
int facing_of(int vec) {
  const int d = vec & 0xF;
  if (d == 4 || d == 7) return 0;
  if (d == 5 || d == 6) return 2;
  return d;
}

// Unit steps of the direction codes 0..7 (0 right, 1 up, 2 left, 3 down,
// 4 up-right, 5 up-left, 6 down-left, 7 down-right).
constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int kDy[8] = {0, -1, 0, 1, -1, -1, 1, 1};

// The next multiple of a, or v itself if it already is one: 61 with 15 gives 75. A step of 0 or
// less leaves v alone and avoids the division.
int round_up(int v, int a) { return a > 0 ? (v + a - 1) / a * a : v; }
// Goes towards minus infinity for negative values too: -20 with 15 gives -30, where plain division
// would give -15.
int round_down(int v, int a) { return a > 0 ? (v >= 0 ? v / a * a : -((-v + a - 1) / a) * a) : v; }

void count_step(GameLib& gl, size_t n) {
  if (gl.fs().gchr_stp_cnt[n] < kStepCountMax) ++gl.fs().gchr_stp_cnt[n];
}

// With hp 0 the character also drops out of chr_refused, which returns at once for it.
void make_inert(GameLib& gl, size_t n) {
  gl.fs().gchr_move_type[n] = 1;
  gl.fs().gchr_hp[n] = 0;
  gl.fs().gchr_flg[n] &= ~(chrf::kKeepFacing | kLiveBlock);
}

// A refused step ends a special move.
void end_special(GameLib& gl, size_t n, bool reset_damage) {
  if ((gl.fs().gchr_flg[n] & kSpecialMove) == 0) return;
  // Must be tested before the next line clears kSpecialKeepOut. That bit and the move type
  // kMoveNoWay both leave gchr_out_cnt as it is.
  if ((gl.fs().gchr_flg[n] & kSpecialKeepOut) == 0 && gl.fs().gchr_move_type[n] != kMoveNoWay) gl.fs().gchr_out_cnt[n] = 16;
  gl.fs().gchr_flg[n] &= ~(chrf::kFrozen | kSpecialEffect | kSpecialMove | kSpecialKeepOut);
  if (reset_damage) gl.fs().gchr_dam_acm[n] = 0;
  gl.fs().mst_mov_typ[n] = 0;
}

}  // namespace

int Field::cel_step(GameLib& gl) const {
  (void)gl;
  // The grid step is a cell divided by the configured count: 4 gives 60 / 4 = 15, the same as the
  // fallback for a count of 0 or less.
  const int cel = g.tables.cel_move_cnt;
  return cel > 0 ? kCell / cel : 15;
}

int Field::gctrl_gchr_move(GameLib& gl, int num, int code, int movesize, int flg, int speed, int chrSiz) {
  (void)chrSiz;
  // The result is 0 on every path, so a caller cannot learn from it whether the step was taken. An
  // accepted step writes the target and starts the motion; a refused one goes to map_refused or
  // chr_refused.
  if (num < 0 || num >= kChrMax) {
    plat::log_once("field-step-chr", "field: a step was asked of character " + std::to_string(num) + ", which does not exist");
    return 0;
  }
  const size_t n = static_cast<size_t>(num);
  const int A = cel_step(gl);
  const auto& atr = gl.fs().atrWlk;
  auto& v = gl.scr_hensu;

  // 1. Bookkeeping of the party characters.
  if (num <= 1) {
    gl.fs().player_move_flg = 1;
    if (gl.fs().chr_ptn_lock_wait[n] == -1) gl.fs().chr_ptn_lock_wait[n] = 6;
  }
  // 2. The direction: a repeat code takes the previous move.
  int vec = code, probe = code;
  if ((code & kRepeat) != 0) {
    vec = probe = gl.fs().gchr_old_move[n];
    if (code == kRepeatStill) speed = movesize = 0;
  }
  // This is the requested speed; an accepted step replaces it with the grid speed further down.
  gl.fs().gchr_spd[n] = static_cast<int16_t>(speed);
  gl.fs().gchr_move_muki[n] = static_cast<int8_t>(vec & 0xF);
  // 3. The start, on the half-cell grid while tap-to-move drives the character.
  const int x_raw = gl.fs().gchr_x[n], y_raw = gl.fs().gchr_y[n];
  int X0 = x_raw, Y0 = y_raw;
  const bool touch = touch_mov_cel_chk(gl, num, 0);
  if (touch) {
    // Tap-to-move drops the start to a multiple of 30, so 47 becomes 30, and fixes the distance at
    // half a cell.
    X0 = X0 / 30 * 30;
    Y0 = Y0 / 30 * 30;
    movesize = 30;
  }
  // 4. The code of the cell the character stands on.
  const int S = map_hit_get(gl, num, (X0 + 30) / kCell, (Y0 + 30) / kCell, 0);
  gl.fs().now_worp_hit = 0;
  if (num == gl.fs().plyIdx && gctrl_ex_worp_hit_chk(gl, num, X0, Y0) == 0) gl.fs().now_worp_hit = 1;
  // Cleared before the probes, so that no slide target of an earlier step is left over.
  gl.fs().nuru_xw = gl.fs().nuru_yw = -1;
  // 5. Speed and distance in whole grid steps.
  if (speed == 0 || movesize == 0) {
    speed = movesize = 0;
  } else if (flg != 4 && speed == movesize) {
    // With a grid step of 15, speed and distance 20 both become 30. flg 4 keeps the requested
    // values.
    speed = movesize = round_up(speed, A);
  }
  if (speed != 0 && flg != 4 && gl.fs().move_masu_flg == 0 && !touch) {
    if (speed % A == 0) {
      movesize = speed;
    } else {
      // The distance becomes the speed rounded up to the grid, and the speed an even share of it:
      // 10 on a grid of 15 gives distance 15, (15 + 9) / 10 = 2 steps and speed 7.
      movesize = round_up(speed, A);
      const int steps = (movesize + speed - 1) / speed;
      speed = movesize / steps;
    }
  }
  // 6. The target.
  int X1 = X0, Y1 = Y0;
  const int facing = facing_of(vec);
  if ((vec & kFaceOnly) == 0) {
    if (num <= 1) {
      gl.fs().ply_fmov_muki[n] = static_cast<int8_t>(vec);
      // Replaces the values just fitted to the grid, so the target can fall between grid lines;
      // rule 7 puts it back on them.
      if (num == gl.fs().ply_sub_num && gl.fs().ply_spd_chg[n] != 0 &&
          (v[hensu::kPlayerActions] & pact::kApartFollow) == pact::kApartFollow)
        speed = movesize = gl.fs().ply_spd_chg[n];
    }
    if (vec >= 0 && vec <= 7) {
      const int dx = kDx[vec], dy = kDy[vec];
      X1 = X0 + dx * movesize;
      Y1 = Y0 + dy * movesize;
      if ((gl.fs().gchr_flg[n] & kSnapBits) != 0 || (num <= 1 && gl.fs().move_masu_flg == 2)) {
        // The moving axis is rounded in the direction of the move and the other one down. With a
        // grid of 15, a step right from (50, 50) by 15 goes from 65 to 75, and y becomes 45.
        X1 = dx > 0 ? round_up(X1, A) : dx < 0 ? round_down(X1, A) : X1 / A * A;
        Y1 = dy > 0 ? round_up(Y1, A) : dy < 0 ? round_down(Y1, A) : Y1 / A * A;
      }
    }
  }
  // 7. A changed party speed keeps the target on the grid.
  if (num <= 1 && gl.fs().ply_spd_chg[n] != 0 && speed % A != 0) {
    X1 = round_up(X1, A);
    Y1 = round_up(Y1, A);
  }
  // 8. Facing.
  if ((gl.fs().gchr_flg[n] & kKeepFacing) == 0) gl.fs().gchr_muki[n] = static_cast<int8_t>(facing & 0xF);
  // 9. A turn without a step.
  if (speed == 0 || (vec & kFaceOnly) != 0) return 0;

  // 10. The box probe at the target (and half-way on fast steps).
  int c = 0;
  const bool probe_ok = probe >= 0 && probe <= 7;
  // Off the grid there is no box probe and c stays 0; such a step can then be refused only by the
  // person rule below.
  if (probe_ok && X1 % A == 0 && Y1 % A == 0) {
    c = mov_hit_chk(gl, num, X1, Y1, probe, 0);
    // A step longer than one grid step could pass over an obstacle, so a second position is
    // probed. If that one is blocked, the step counts as a hit on a character and not on the map.
    if (speed > A && S > atr[22] && c < atr[1]) {
      const auto& row = WorldTables::nuru_chk_tbl_base[static_cast<size_t>(probe)];
      const int hx = row.size() >= 2 ? row[0] : 0, hy = row.size() >= 2 ? row[1] : 0;
      const int h = mov_hit_chk(gl, num, (gl.fs().gchr_x[n] + hx) / A * A, (gl.fs().gchr_y[n] + hy) / A * A, probe, 0);
      c = h < atr[1] ? h : kHitChr;
    }
  }
  // 11. Sliding along the obstacle.
  int mode = 0, slide = 0;
  if (MapProbes::hit_blocks(gl, c)) {
    // ply_hit_mst suppresses the slide for one refused step and is used up by it.
    if (num == gl.fs().plyIdx && gl.fs().ply_hit_mst != 0) {
      gl.fs().ply_hit_mst = 0;
    } else {
      slide = chr_nuru_move_chk(gl, num, probe, speed);
      // Whether a slide is taken depends on the cell the character stands on. If that cell forbids
      // it, the step is treated as stopped by a character.
      if (slide != 0 && (S <= atr[3] || S > atr[5])) {
        X1 = gl.fs().nuru_xw;
        Y1 = gl.fs().nuru_yw;
        // Uses the probe result of the original target, so it has to come before c is overwritten.
        mode = (num <= 1 && speed > A && c >= atr[1]) ? 2 : 0;
        gl.fs().move_add_muki = static_cast<int8_t>(gl.fs().nuru_vec);
        if ((gl.fs().gchr_flg[n] & (kSnapBits | chrf::kKeepFacing)) == 0) gl.fs().gchr_muki[n] = static_cast<int8_t>(gl.fs().nuru_vec & 3);
        c = slide == 2 ? kHitChr : 3;
      } else if (slide != 0) {
        c = kHitChr;
      }
    }
  }
  // 12. A person does not walk into the object group or onto a warp.
  const int type = gl.fs().gchr_char_type[n];
  if (type == kPerson && (c & kHitChr) == 0 && gl.fs().gchr_move_type[n] != kMoveNoObjectTest) {
    const int p = gctrl_chr_idx_search_sub(gl, num, X1, Y1, 0, 0);
    // atr[1] is the lowest code that does not pass, so the step is refused as if by the map. The
    // search uses the target after sliding.
    if (p == kWarpHit || (p >= 0 && p < kChrMax && object_group(gl.fs().gchr_char_type[static_cast<size_t>(p)]))) c = atr[1];
  }
  // 13. Accept or react.
  const bool by_map_only = flg == 2 || (c & kHitChr) == 0 || object_group(type);
  const bool passes = c < atr[1] || flg == 3 || (gl.fs().gchr_flg[n] & kPassMap) != 0;
  if (by_map_only && passes) {
    if (gl.fs().gchr_move_type[n] == kMoveRecord && num == gl.fs().plyIdx) {
      // The unrounded start is recorded, not the half-cell start used for tap-to-move.
      gl.fs().ply_old_x = static_cast<int16_t>(x_raw);
      gl.fs().ply_old_y = static_cast<int16_t>(y_raw);
      gl.fs().ply_now_x = static_cast<int16_t>(X1);
      gl.fs().ply_now_y = static_cast<int16_t>(Y1);
    }
    // A moving floor is handled twice: the hit check runs while the old target is still stored,
    // the think call after the new one is set and the motion has begun.
    if (gl.fs().gchr_move_type[n] == kMoveFloor) mov_flor_hit_chk(gl, num, 0, 0, 0);
    // The motion runs at the speed rounded to the grid.
    gl.fs().gchr_spd[n] = static_cast<int16_t>(speed);
    // Stores the facing and not the code, so a repeat after a diagonal step continues
    // horizontally.
    gl.fs().gchr_old_move[n] = static_cast<int8_t>(facing);
    gl.fs().gchr_object_x[n] = static_cast<int16_t>(X1);
    gl.fs().gchr_object_y[n] = static_cast<int16_t>(Y1);
    chr_height_set(gl, num);
    gctrl_gchr_move_add(gl, num, mode, -1);
    if (gl.fs().gchr_move_type[n] == kMoveFloor) mov_flor_think(gl, num, X1, Y1);
    return 0;
  }
  if (by_map_only) map_refused(gl, num, X1, Y1);
  else chr_refused(gl, num, vec, speed, X1, Y1, slide);
  return 0;
}

// Reaction to a step the map refused. The four projectile move types return from the switch; for
// the others the refusal is counted, and only the controlled character goes on to the jump
// attempt.
void Field::map_refused(GameLib& gl, int num, int X1, int Y1) {
  const size_t n = static_cast<size_t>(num);
  auto& v = gl.scr_hensu;
  switch (gl.fs().gchr_move_type[n]) {
    case kWalkBack: {
      int x = gl.fs().gchr_object_x[n], y = gl.fs().gchr_object_y[n];
      // Adding 2 turns a direction round: 0 becomes 2 and 3 becomes 1.
      const int back = (gl.fs().gchr_move_muki[n] + 2) & 3;
      // Bounded by the map: hit_chk answers 256 past its edge.
      for (int i = 0; i < 2 * 256; ++i) {
        const int r = hit_chk(gl, x, y, back, kCell);
        if (r == kWarpHit || r >= gl.fs().atrWlk[2]) break;
        // hit_chk leaves the probed position in hitX and hitY. It is taken over only after the
        // test, so x and y hold the last free cell when the loop ends, and the projectile is put
        // there at once.
        x = gl.fs().hitX;
        y = gl.fs().hitY;
      }
      gl.fs().gchr_object_x[n] = gl.fs().gchr_x[n] = static_cast<int16_t>(x);
      gl.fs().gchr_object_y[n] = gl.fs().gchr_y[n] = static_cast<int16_t>(y);
      gl.genCnt = gctrl_chr_idx_search_sub(gl, num, x, y, 1, 0);
      return;
    }
    case kReverse:
      gl.fs().gchr_move_muki[n] = static_cast<int8_t>((gl.fs().gchr_move_muki[n] + 2) & 3);
      return;
    case kVanish:
      gl.fs().gchr_flg[n] |= kRemoved;
      gl.map_rewrite_flg = 1;
      return;
    case kInert:
      gl.fs().gchr_atr_type[n] = 2;
      make_inert(gl, n);
      return;
    default:
      break;
  }
  count_step(gl, n);
  if (num != gl.fs().plyIdx) {
    end_special(gl, n, true);
    return;
  }
  gl.fs().movKey = 0;
  // A scripted walk that runs into the map is reported as arrived and never turns into a jump.
  if (gl.fs().worpWalk != 0) {
    gl.fs().worpWalk = 1;
    gl.fs().worpWalkOld = 1;
    gl.fs().player_walk_end_flg |= 4;
    return;
  }
  const int acts = v[hensu::kPlayerActions];
  if ((acts & kActJumping) != 0) return;
  // The first two refusals only raise the counter to 1 and 2. The third sets it back to 0 and
  // tests the jump, so a jump that is not possible needs three new pushes before the next test.
  if (gl.fs().ply_jmp_cnt < 2) {
    ++gl.fs().ply_jmp_cnt;
    return;
  }
  gl.fs().ply_jmp_cnt = 0;
  const int dir = gl.fs().gchr_muki[n] & 3;
  if (ply_jump_chk_sub(gl, X1, Y1, dir, 0) < 1) return;
  gl.fs().gchr_muki[n] = static_cast<int8_t>(dir);
  v[hensu::kPlayerActions] = static_cast<int16_t>(acts | kActJumping);
  // kFrozen also makes chr_refused stop before its talk, make-way and push rules while the jump
  // runs.
  gl.fs().gchr_flg[n] |= chrf::kFrozen;
  const int carried = gl.fs().ply_act_num;
  if ((acts & kActCarryPartner) != 0 && carried >= 0 && carried < kChrMax) {
    gl.fs().gchr_muki[static_cast<size_t>(carried)] = static_cast<int8_t>(dir);
    gl.fs().gchr_move_muki[static_cast<size_t>(carried)] = static_cast<int8_t>(dir);
  }
  gl.fs().ply_sub_jmp_vec = dir;
  ply_status_init(gl);
  ply_act_init(gl, gl.fs().plyIdx, kJumpAction);
}

// Reaction to a step that a character refused. Any character other than the controlled one ends
// its special move and, as a projectile, triggers the event of what it hit; the controlled one
// looks at who stands ahead and may make a person step aside or push a block.
void Field::chr_refused(GameLib& gl, int num, int vec, int speed, int X1, int Y1, int slide) {
  const size_t n = static_cast<size_t>(num);
  if (gl.fs().gchr_hp[n] < 1) return;
  count_step(gl, n);
  const int A = cel_step(gl);
  auto& v = gl.scr_hensu;
  if (num != gl.fs().plyIdx) {
    end_special(gl, n, false);
    // A copy is needed: make_inert sets gchr_move_type to 1, and the kInert test further down
    // would then miss.
    const int mt = gl.fs().gchr_move_type[n];
    if (mt >= kWalkBack && mt <= kInert) {
      gl.fs().worp_on_flg = 1;
      gl.genCnt = gctrl_chr_idx_search_sub(gl, num, X1, Y1, 1, 0);
      const int hit = gl.genCnt;
      if (hit >= 0 && hit < kChrMax) {
        const size_t h = static_cast<size_t>(hit);
        if (gl.fs().gchr_char_type[h] == kBlock) make_inert(gl, n);
        if (gl.fs().gchr_hp[h] > 0) {
          // The character that was hit is recorded before the event check, and only if it still
          // has hp.
          v[hensu::kCauseChr] = static_cast<int16_t>(hit);
          g.hooks.field_events->Scr_event_go_chk_sub(gl, num, 0);
        }
      }
      if (mt == kInert) {
        gl.fs().gchr_atr_type[n] = 2;
        make_inert(gl, n);
      }
    }
    return;
  }
  gl.fs().movKey = 0;
  // Here the scripted walk is dropped without the arrived flag that map_refused sets.
  if (gl.fs().worpWalk >= 1) gl.fs().worpWalk = gl.fs().worpWalkOld = 0;
  const int look = slide == 2 ? gl.fs().nuru_vec : gl.fs().gchr_move_muki[n];
  const int G = talk_chk(gl, num, gl.fs().gchr_x[n], gl.fs().gchr_y[n], look, 1);
  if (G < 0 || G >= kChrMax || (gl.fs().gchr_flg[n] & (chrf::kFrozen | chrf::kKeepFacing)) != 0) return;
  const size_t k = static_cast<size_t>(G);
  const bool carrying = (v[hensu::kPlayerActions] & kActCarry) != 0;
  if (gl.fs().gchr_char_type[k] == kPerson && gl.fs().gchr_hp[k] >= 1) {
    if (num != 0) return;
    if (!carrying && char_atr_chk(gl, 0, look, G) != 0) return;
    // The person gives way only after being refused a step itself, and not while gchr_out_cnt runs
    // or with a move type that never makes way.
    if (gl.fs().gchr_stp_cnt[k] == 0 || gl.fs().gchr_out_cnt[k] != 0 || gl.fs().gchr_move_type[k] == kMoveNoWay) return;
    // Adding 1 or 3 gives one of the two directions across the player's: facing 0 sends the person
    // to 1 or 3.
    const int side = (g.core.srnd(gl) & 1) != 0 ? 1 : 3;
    gl.fs().gchr_muki[k] = static_cast<int8_t>((gl.fs().gchr_muki[n] + side) & 3);
    gl.fs().gchr_flg[k] |= kStepAside;
    gl.fs().gchr_stp_cnt[k] = 0;
    return;
  }
  // Only character 0 pushes, only in the four straight directions, and a block whose facing is 0
  // stays put.
  if (num != 0 || gl.fs().ply_efe_num >= 0 || carrying || gl.fs().gchr_char_type[k] != kBlock || vec < 0 || vec > 3 ||
      gl.fs().gchr_muki[k] == 0)
    return;
  const auto end_push = [&] { gl.fs().pshCnt = gl.fs().pshChr = -1; };
  // Meeting a different block only ends the old push; the new one starts with the next refused
  // step.
  if (gl.fs().pshChr != -1 && gl.fs().pshChr != G) {
    end_push();
    return;
  }
  const int s = std::min(speed, A);
  const int dx = kDx[vec], dy = kDy[vec];
  const int bx = gl.fs().gchr_x[k] + dx * s, by = gl.fs().gchr_y[k] + dy * s;
  // The block's own box is probed at its new position; the push ends if anything stops it there.
  if (MapProbes::hit_blocks(gl, mov_hit_chk(gl, G, bx, by, vec, 0))) {
    if (gl.fs().pshChr >= 0) end_push();
    return;
  }
  if (gl.fs().pshChr == -1) g.device.snd_req_sub(kPushSound, 0);
  gl.fs().player_walk_end_flg |= 2;
  // The player follows the block; the axis across the push is the block's.
  const bool horizontal = dx != 0;
  // Pushing right at a block with y = 600, a player standing at y = 590 is moved to 600, so both
  // stay in line.
  const int px = horizontal ? gl.fs().gchr_x[n] : gl.fs().gchr_x[k];
  const int py = horizontal ? gl.fs().gchr_y[k] : gl.fs().gchr_y[n];
  gl.fs().gchr_old_move[n] = static_cast<int8_t>(vec);
  // The target is a whole cell away, while the position moves at once by s, at most one grid step.
  // The think step counters are set to 1 for both.
  gl.fs().gchr_object_x[n] = static_cast<int16_t>(px + dx * kCell);
  gl.fs().gchr_object_y[n] = static_cast<int16_t>(py + dy * kCell);
  gl.fs().gchr_x[n] = static_cast<int16_t>(px + dx * s);
  gl.fs().gchr_y[n] = static_cast<int16_t>(py + dy * s);
  // ply_fmov_x and ply_fmov_y hold the position in 1/65536 units and have to follow the direct
  // change of position.
  gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * 65536;
  gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * 65536;
  gl.fs().gchr_think_cnt[n] = 1;
  gl.fs().gchr_spd[n] = static_cast<int16_t>(s);
  gl.fs().pshChr = G;
  gl.fs().gchr_old_move[k] = static_cast<int8_t>(vec);
  gl.fs().gchr_object_x[k] = static_cast<int16_t>(gl.fs().gchr_x[k] + dx * kCell);
  gl.fs().gchr_object_y[k] = static_cast<int16_t>(gl.fs().gchr_y[k] + dy * kCell);
  gl.fs().gchr_x[k] = static_cast<int16_t>(bx);
  gl.fs().gchr_y[k] = static_cast<int16_t>(by);
  gl.fs().gchr_think_cnt[k] = 1;
  gl.fs().gchr_spd[k] = static_cast<int16_t>(s);
  chr_height_set(gl, num);
  chr_height_set(gl, G);
  // The number of steps for one cell, 60 / 15 = 4. It is set only at the start, so a push in
  // progress keeps its count.
  if (gl.fs().pshCnt < 0) gl.fs().pshCnt = std::max(1, kCell / std::max(1, s));
}
