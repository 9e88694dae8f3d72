// The forced direction key, the ride button, touching a character on a
// looping route and the timed field abilities.
#include "field/forced_keys.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kDirKeys = 0xC9;
constexpr int kSplit = 0x02, kCarryPartner = 0x04, kPartnerFollows = 0x80;
constexpr int kDecideSe = 23;
constexpr int kRestartRepeats = 10;
constexpr int kChrMax = 200;
// Columns of one queue row; kRepeats counts calls in a row with the same opposing key, and
// kLastKey holds the key those calls are compared with.
enum Row { kKey = 0, kFrames = 1, kRepeats = 2, kLastKey = 3, kVecX = 4, kVecY = 5 };

// Clamps rather than rejects: -1 gives entry 0 and 250 gives entry 199, so a caller that must tell
// a bad index apart has to test it first.
size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }

}  // namespace

// Starts, steers or ends a slide. Mode 2 empties the queue, mode 0 starts afresh even over a
// queued slide, and the other modes steer a queued entry or start one when the queue is empty,
// except mode 4, which then does nothing. With cel_move_cnt 4, s is 15 pixels a frame and the
// longest slide L is 24 frames, or six cells.
void FieldSpecialKeys::spc_key_set(GameLib& gl, int64_t key, int n, int mode) {
  auto& buff = g.device.spc_key_buff;
  const int cel = g.tables.cel_move_cnt > 0 ? g.tables.cel_move_cnt : 4;
  const int s = 60 / cel;
  const int L = 360 / std::max(1, s);
  const size_t ply = static_cast<size_t>(gl.fs().plyIdx & 1), sub = ply ^ 1;
  const int acts = gl.scr_hensu[hensu::kPlayerActions];
  const bool split = (acts & kSplit) != 0;
  const bool follows = split && (acts & kPartnerFollows) != 0;
  // A scripted move of the player clears the slide too, whatever the mode. Setting both queue ends
  // to 0 is what marks it empty.
  if (mode == 2 || (gl.fs().chr_mov_flg != 0 && gl.ss().chr_mov_num == gl.fs().plyIdx)) {
    gl.fs().suberi_key.fill(0);
    gl.fs().chr_ptn_lock.fill(0);
    gl.fs().ply_spd_chg.fill(0);
    spc_key_st = spc_key_ed = 0;
    return;
  }
  const bool empty = spc_key_st == spc_key_ed;
  if (mode == 4 && empty) return;
  bool restart = false;
  int count = n;
  if (mode != 0 && !empty) {
    auto& r = buff[static_cast<size_t>(std::clamp(spc_key_st, 0, static_cast<int>(buff.size()) - 1))];
    if (mode == 4) r[kFrames] = 1;
    int v = s;
    if (gl.scr_hensu[hensu::kRideState] > 0) v *= 2;
    // Half speed until the slide is within two frames of its cap: with s 15 and L 24 it gives 7
    // below 22 frames and 15 from there, or 15 and 30 while riding. The speed is set before the
    // key is tested, so it also holds when no direction is pressed.
    const int16_t spd = static_cast<int16_t>(r[kFrames] < L - 2 ? v / 2 : v);
    gl.fs().ply_spd_chg[ply] = spd;
    if (follows) gl.fs().ply_spd_chg[sub] = spd;
    const int64_t dir = key & kDirKeys;
    if (dir == 0) return;
    if (dir == (r[kKey] & kDirKeys)) {
      gl.fs().chr_ptn_lock.fill(0);
      // Holding the slide's own direction adds a cell's worth of frames. Going past L caps it and
      // plays the sound once: 22 + 4 gives 26, which becomes 24.
      r[kFrames] += cel;
      if (r[kFrames] > L) {
        r[kFrames] = L;
        if (gl.fs().first_suberi_flg == 0) {
          g.device.snd_req_sub(kDecideSe, 0);
          gl.fs().first_suberi_flg = 4;
        }
      }
      r[kRepeats] = 0;
      r[kLastKey] = key;
      gl.fs().suberi_key[ply] = key;
      if (!split) gl.fs().suberi_key[sub] = key;
    } else {
      gl.fs().chr_ptn_lock_wait.fill(-1);
      gl.fs().ply_spd_chg[ply] = static_cast<int16_t>(s / 2);
      gl.fs().chr_ptn_lock[ply] = key;
      if ((acts & kCarryPartner) != 0) gl.fs().suberi_key[sub] = key;
      if (follows) {
        gl.fs().ply_spd_chg[sub] = static_cast<int16_t>(s / 2);
        gl.fs().gchr_spd[sub] = static_cast<int16_t>(s / 2);
        gl.fs().chr_ptn_lock.fill(key);
      }
      // Steering against the slide takes half a cell of frames off it.
      r[kFrames] = std::max<int64_t>(1, r[kFrames] - cel / 2);
      if (key == r[kLastKey]) {
        // The first call with a new opposing key only records it, so the eleventh call in a row
        // turns the slide to that key, with half of n as its length.
        if (++r[kRepeats] >= kRestartRepeats) {
          restart = true;
          count = n / 2;
        }
      } else {
        r[kRepeats] = 0;
        r[kLastKey] = key;
      }
    }
    if (r[kFrames] > 0 && !restart) return;
  }
  gl.fs().chr_ptn_lock_wait.fill(-1);
  gl.fs().ply_spd_chg.fill(0);
  auto& r = buff[0];
  r[kKey] = key;
  r[kLastKey] = key;
  r[kFrames] = count;
  r[kRepeats] = 0;
  int64_t vec[2] = {0, 0};
  g.field.spc_key_vect_get(gl, key, count, vec);
  r[kVecX] = vec[0];
  r[kVecY] = vec[1];
  spc_key_st = 0;
  spc_key_ed = 1;
  spc_key_on = count > 0;
}

void FieldSpecialKeys::ship_btn_ctrl(GameLib& gl, int t) {
  Field& f = g.field;
  if (!WorldTables::ride_field(gl.scr_hensu[hensu::kFieldMap])) {
    gl.fs().ship_btn_ctrl_typ = 0;
    return;
  }
  gl.fs().ship_btn_ctrl_typ = 0;
  // The answer t counts only for vehicle 0. For 1, 2 and 5 the vehicle's own check decides whether
  // type 1 is offered, and other values keep the 0 set above.
  switch (gl.scr_flg[flg::kVehicle]) {
    case 0:
      if (t == 1 || t == 3) gl.fs().ship_btn_ctrl_typ = 3;
      else if (t == 2) gl.fs().ship_btn_ctrl_typ = 2;
      break;
    case 1:
      if (f.ship_oriru_chk(gl) != 0) gl.fs().ship_btn_ctrl_typ = 1;
      break;
    case 2:
      if (f.airship_oriru_chk(gl, 2) != 0) gl.fs().ship_btn_ctrl_typ = 1;
      break;
    case 5:
      if (f.rikka_oriru_chk(gl, 2) != 0) gl.fs().ship_btn_ctrl_typ = 1;
      break;
    default:
      break;
  }
}

int FieldSpecialKeys::chr_touch_chk(GameLib& gl, int c, int x, int y) {
  Field& f = g.field;
  // Compared with half the summed x and y offsets of the top-left corners: a width of 60 gives 44,
  // so offsets adding up to 87 still touch and 88 do not. The highest index in reach wins, not the
  // nearest.
  const int reach = gl.fs().gchr_atr_size_x[at(c)] - 16;
  for (int i = std::min<int>(gl.fs().eveChrCnt, kChrMax) - 1; i >= 0; --i) {
    const size_t u = static_cast<size_t>(i);
    // For the player, this character counts as touched at any distance once the scan gets down to
    // it.
    if (c == gl.fs().plyIdx && i == gl.fs().gchr_rinsetu_idx) return i;
    if (i == c || gl.fs().gchr_char_type[u] == 14 || gl.fs().gchr_hp[u] < 1) continue;
    if (!f.chk_scr_area(gl, i, gl.fs().gchr_x[u], gl.fs().gchr_y[u], 0)) continue;
    if ((std::abs(gl.fs().gchr_x[u] - x) + std::abs(gl.fs().gchr_y[u] - y)) / 2 < reach) return i;
  }
  return -1;
}

void FieldSpecialKeys::move_lop_end_set(GameLib& gl, int m) {
  Field& f = g.field;
  const int i = f.move_chr_chk(gl, m);
  if (i < 0 || i >= static_cast<int>(gl.fs().move_pos_idx.size())) return;
  const size_t u = static_cast<size_t>(i), k = at(m);
  // An index equal to the count marks the route as used up; the object position then takes the
  // current one, so that no target is left ahead.
  gl.fs().move_pos_idx[u] = gl.fs().move_pos_cnt[u];
  gl.fs().gchr_object_x[k] = gl.fs().gchr_x[k];
  gl.fs().gchr_object_y[k] = gl.fs().gchr_y[k];
  gl.fs().move_lop_flg[u] = 0;
  gl.fs().move_lop_chr = -1;
  if (m == 0 || m == 1) {
    // The two party characters also keep a position in 16.16 fixed point, which must agree with
    // the pixel position: 2 becomes 131072.
    gl.fs().ply_fmov_x[static_cast<size_t>(m)] = static_cast<int32_t>(gl.fs().gchr_x[k]) * 65536;
    gl.fs().ply_fmov_y[static_cast<size_t>(m)] = static_cast<int32_t>(gl.fs().gchr_y[k]) * 65536;
  }
}

int FieldSpecialKeys::chk_ply_spc(GameLib& gl, int slot, int a) {
  if (slot < 0 || slot > 1 || a < 0 || a > 8) return 0;
  // The unsigned cast turns an empty slot's negative value into a large one, so -1 becomes 65535
  // and is refused with every member above 1.
  const auto member = static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + slot)]);
  if (member > 1) return 0;
  // Timers lie in pairs by ability and are picked by party slot, not by member: ability 3 in slot
  // 1 is at offset 7.
  const int v = gl.scr_hensu[static_cast<size_t>(hensu::kAbilityTimers + 2 * a + slot)];
  return std::max(0, v);
}
