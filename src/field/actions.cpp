// The player's actions: which action the action key performs, the start
// and end of every action, and the per-frame step of a running one (the
// lift travelling to its carrier, the vertical and arc throws and jumps,
// the put-down, the pull into a point and its sinking) with the check of
// what a thrown or jumping character lands on.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "tables/tables.h"

namespace {

constexpr int kChrMax = 200;
constexpr int kMoveFloor = 5;
// The ply_fmov arrays hold positions in 16.16 fixed point, so a pixel position of 3 is stored as
// 196608. They are written here only for characters 0 and 1.
constexpr int kFix = 65536;
// Action bits of the party.
constexpr int kActApart = 0x02, kActCarryPartner = 0x04, kActCarryObject = 0x08, kActJumping = 0x10,
              kActPulled = 0x20, kActCleared = 0x400, kActFollow = 0x80, kActSolo = 0x1000;
constexpr int kCarryBits = kActCarryPartner | kActCarryObject;
// Limit on ply_act_time_out. The throw, put-down and pull steps force their current phase to
// finish once the timer passes 40, so a target that is never reached cannot hold the player in an
// action.
constexpr int kPhaseLimit = 40;

// Clamps instead of rejecting, so -1 reads character 0 and 500 reads character 199. Where a
// negative number means "none", the caller has to test for it before indexing.
size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }
int16_t s16(int v) { return static_cast<int16_t>(v); }

}  // namespace

int Field::act_bits(const GameLib& gl) { return gl.scr_hensu[hensu::kPlayerActions]; }
void Field::act_bits_set(GameLib& gl, int bits) { gl.scr_hensu[hensu::kPlayerActions] = s16(bits); }

// Writes the drawn position and the object position together, plus the fixed-point copy for
// characters 0 and 1. If one of them were left behind, the next step would continue from the old
// place, because the action steps add their speed to each separately.
void Field::act_move_to(GameLib& gl, int num, int x, int y) {
  const size_t n = at(num);
  gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = s16(x);
  gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = s16(y);
  if (num <= 1) {
    gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * kFix;
    gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * kFix;
  }
}

// Half the sum of the x and y distances between the two box centres, not a straight-line distance.
// Centres 40 px apart in x and 20 px in y give 30.
int Field::chr_dis_get(GameLib& gl, int a, int b, int mode) {
  (void)mode;
  const size_t i = at(a), j = at(b);
  const int ax = gl.fs().gchr_object_x[i] + gl.fs().gchr_atr_size_x[i] / 2, ay = gl.fs().gchr_object_y[i] + gl.fs().gchr_atr_size_y[i] / 2;
  const int bx = gl.fs().gchr_object_x[j] + gl.fs().gchr_atr_size_x[j] / 2, by = gl.fs().gchr_object_y[j] + gl.fs().gchr_atr_size_y[j] / 2;
  return (std::abs(ax - bx) + std::abs(ay - by)) / 2;
}

// Clears what the throw path test remembers between calls (the last cell visited by each leading
// corner) and the turning heights of the vertical throw. ply_act_chk runs it before testing a
// throw, so cells from an earlier throw do not influence the new path.
void Field::ply_status_init(GameLib& gl) {
  gl.fs().oldMapX.fill(0);
  gl.fs().oldMapY.fill(0);
  gl.fs().ply_act_mov_sub.fill(0);
}

// Both characters must stand at the same height, each read for its own facing, and neither checked
// counter may be running. A muki of 9999 skips the direction test and accepts any side.
int Field::char_atr_chk(GameLib& gl, int num, int muki, int chk) {
  if (num < 0 || num >= kChrMax || chk < 0 || chk >= kChrMax) return 0;
  const size_t c = at(num), o = at(chk);
  if (gl.fs().gchr_mtk_cnt[o] != 0 || gl.fs().gchr_act_cnt[c] != 0) return 0;
  if (gl.fs().gchr_height[c][static_cast<size_t>(gl.fs().gchr_muki[c] & 3)] !=
      gl.fs().gchr_height[o][static_cast<size_t>(gl.fs().gchr_muki[o] & 3)])
    return 0;
  if (muki == 9999) return 1;
  return chr_wid_range_chk(gl, num, chk, muki, 8) != 0 ? 1 : 0;
}

// Counts the turn delay down by one per call and reports 1 only once it is already zero: a stored
// 2 gives 0, 0, then 1.
int Field::muki_chg_chk(GameLib& gl, int num) {
  const size_t n = at(num);
  if (gl.fs().gchr_muki_chg[n] == 0) return 1;
  --gl.fs().gchr_muki_chg[n];
  return 0;
}

// On success the landing point goes into the target slot of the thrown character: index 2 for
// character 0, 4 for character 1, 0 for everyone else. ply_act_init and ply_act_go compute the
// same slot, so the three must stay in step. On failure the old target is left untouched.
int Field::chr_throw_chk(GameLib& gl, int num, int dist, int oy) {
  const int r = chr_throw_chk_sub(gl, num, dist, oy, gl.fs().plyIdx);
  if (r == 1) {
    const size_t k = num <= 1 ? static_cast<size_t>(2 * num + 2) : 0;
    gl.fs().ply_act_mov_pos[k] = gl.fs().throw_chk_pos[0];
    gl.fs().ply_act_mov_pos[k + 1] = gl.fs().throw_chk_pos[1];
  }
  return r;
}

// The partner stands close enough to member 0 to be lifted.
bool Field::ply_partner_near(GameLib& gl) {
  // With the halving in chr_dis_get, 68 admits a summed centre distance of up to 137 px. The
  // second test keeps the x positions less than 60 px apart.
  return chr_dis_get(gl, 0, 1, 0) <= 68 && std::abs(gl.fs().gchr_x[0] - gl.fs().gchr_x[1]) < 60;
}

// Picks the action code for the key. While something is carried the answer is 5 (throw) or 100 (no
// room to throw). Otherwise it is 2 for the partner, 3 for another character, 4 for either of
// these when facing up, or -1 for nothing.
int Field::ply_act_chk(GameLib& gl, int t) {
  int bits = act_bits(gl);
  const int s = cel_step(gl);
  if ((bits & kCarryBits) != 0) {
    ply_status_init(gl);
    const int h = gl.fs().ply_act_num;
    // The last decimal digit of the weight selects the throw distance in cells, so weights 12 and
    // 2 are thrown equally far.
    const int d = WorldTables::ply_act_kyori_tbl[static_cast<size_t>(std::abs(gl.fs().gchr_weight[at(h)] % 10))];
    // The carry bits must be gone before the throw runs, because ply_act_go refuses to move a
    // partner who is still marked as carried.
    auto clear = [&] { act_bits_set(gl, act_bits(gl) & ~(kCarryBits | kActCleared)); };
    // The full distance is tried first. Anything other than characters 0 and 1 gets a second try
    // with the path starting one step higher.
    if (chr_throw_chk(gl, h, d, 0) == 1 || (h > 1 && chr_throw_chk(gl, h, d, -s) == 1)) {
      clear();
      return 5;
    }
    // Only the partner and the bomb character may fall back to a throw of distance 0, which comes
    // down at the carrier's own position. For anything else a blocked path means no throw.
    if (h != gl.fs().ply_sub_num && h != gl.fs().bomb_chr_idx) return 100;
    if (chr_throw_chk(gl, h, 0, 0) != 1) return 100;
    clear();
    return 5;
  }
  // A new lift can be started only while character 0 is the controlled one. Throwing, handled
  // above, has no such condition.
  if (gl.fs().ply_fal_flg == 2 || gl.fs().plyIdx != 0) return -1;
  int code = -1;
  if (t == 1) {
    if (ply_partner_near(gl)) {
      act_bits_set(gl, bits & ~kActApart);
      const int a = g.core.sub_deg_get(gl.fs().gchr_x[0], gl.fs().gchr_y[0], gl.fs().gchr_x[1], gl.fs().gchr_y[1]);
      // Rounds the angle to the nearest quarter turn: 100 gives (2 + 1) >> 1 = 1, and 320 gives (7
      // + 1) >> 1 = 4, which the mask wraps to 0.
      const int8_t dir = static_cast<int8_t>(((a / 45 + 1) >> 1) & 3);
      gl.fs().ply_fmov_muki[0] = gl.fs().gchr_move_muki[0] = gl.fs().gchr_muki[0] = dir;
      code = 2;
    }
  } else if (t >= 0 && t < kChrMax && gl.fs().gchr_char_type[at(t)] != 0) {
    code = 3;
  }
  // Facing up, the lift is preceded by action 4, which first moves the character down towards the
  // carrier. ply_act_go then switches to 2 or 3 by itself.
  if (gl.fs().gchr_muki[0] == 1 && (code == 2 || code == 3)) return 4;
  return code;
}

// Starts action `code` for character `c`: it sets the action number, the target slot and the
// speeds that ply_act_go consumes on the following calls. The key wait is raised even when one of
// the early returns drops the request.
void Field::ply_act_init(GameLib& gl, int c, int code) {
  g.shared_data.syswindow_key_on_wait += 4;
  const size_t n = at(c);
  const int P = gl.fs().plyIdx;
  const size_t p = at(P);
  int bits = act_bits(gl);
  if (c <= 1) {
    // A partner who is being carried cannot jump, and a controlled character without hit points
    // starts no action at all.
    if (code == 10 && c == gl.fs().ply_sub_num && (bits & kActCarryPartner) != 0) return;
    if (c == P && gl.fs().gchr_hp[p] == 0) return;
  }
  gl.fs().ply_act_time_out = 0;
  const size_t k = c <= 1 ? static_cast<size_t>(2 * c + 2) : 0;
  const int s = cel_step(gl);
  switch (code) {
    case 2:
    case 3: {
      if ((bits & kCarryBits) != 0) return;
      gl.fs().ply_act_flg = code;
      gl.fs().ply_act_num = c;
      act_bits_set(gl, bits | (code == 2 ? kActCarryPartner : kActCarryObject));
      // The target is the middle of the carrier's box, 8 px below its top. The angle is taken from
      // the bottom middle of the lifted character, since that is the point ply_act_go brings to
      // the target.
      const int tx = gl.fs().gchr_object_x[p] + gl.fs().gchr_atr_size_x[p] / 2, ty = gl.fs().gchr_object_y[p] + 8;
      gl.fs().ply_act_mov_pos[k] = s16(tx);
      gl.fs().ply_act_mov_pos[k + 1] = s16(ty);
      const int deg = g.core.sub_deg_get(gl.fs().gchr_object_x[n] + gl.fs().gchr_atr_size_x[n] / 2,
                                         gl.fs().gchr_object_y[n] + gl.fs().gchr_atr_size_y[n] - 1, tx, ty);
      chr_spd_set(gl, c, deg, 320);
      gl.fs().ply_fmov_muki[0] = gl.fs().gchr_muki[0];
      gl.fs().ply_fmov_muki[1] = gl.fs().gchr_muki[1];
      return;
    }
    case 4:
      gl.fs().ply_act_flg = 4;
      gl.fs().ply_act_num = c;
      // The character stays frozen through the approach and the lift that follows; ply_act_end
      // removes the flag.
      gl.fs().gchr_flg[n] |= chrf::kFrozen;
      gl.fs().ply_act_mov_pos[k + 1] = s16(gl.fs().gchr_object_y[p] - gl.fs().gchr_atr_size_y[n] / 4);
      return;
    case 5:
    case 10: {
      // Guarantees a key wait of at least 22 for a throw or jump, whatever the addition at the top
      // of the method produced.
      if (g.shared_data.syswindow_key_on_wait <= 21) g.shared_data.syswindow_key_on_wait = 22;
      g.device.snd_req_sub(27, 0);
      gl.fs().throw_ofs = 0;
      const int f = gl.fs().gchr_muki[p];
      if ((f & 1) != 0) {
        gl.fs().ply_act_flg = 6;
        // Small hop: rises at 5 px a step to one cel_step above the controlled character, then
        // falls. The turning height is kept in ply_act_mov_sub and doubles as the marker for the
        // rising phase.
        auto short_drop = [&] {
          gl.fs().ply_act_mov_sub[k] = gl.fs().gchr_x[p];
          gl.fs().ply_act_mov_sub[k + 1] = s16(gl.fs().gchr_y[p] - s);
          gl.fs().gchr_spd_y[n] = -5;
        };
        if (f == 3) {
          short_drop();
        } else if (f == 1) {
          if (code == 10) {
            // Turning height for facing up. With a cel_step of 10, a jump (code 10) turns 80 px
            // above the controlled character and a normal throw 130 px above.
            gl.fs().ply_act_mov_sub[k + 1] = s16(gl.fs().gchr_y[p] - 2 * s - 60);
          } else if (c == gl.fs().ply_sub_num && std::abs(gl.fs().ply_act_mov_pos[k] - gl.fs().gchr_x[p]) <= 8 &&
                     std::abs(gl.fs().ply_act_mov_pos[k + 1] - gl.fs().gchr_y[p]) <= 8) {
            // A partner whose landing point is within 8 px of the carrier gets only the small hop.
            // The return keeps the faster speed of -10 set further down from replacing the hop's
            // -5.
            short_drop();
            return;
          } else {
            gl.fs().ply_act_mov_sub[k + 1] = s16(gl.fs().gchr_y[p] - s - 120);
          }
          gl.fs().ply_act_mov_sub[k] = gl.fs().gchr_x[p];
          gl.fs().gchr_spd_y[n] = -10;
        }
      } else {
        gl.fs().ply_act_flg = 7;
        gl.fs().throw_ofs = gl.fs().gchr_y[p] - gl.fs().gchr_y[n];
        gl.fs().ply_act_ach_cnt = 0;
        const int dx = std::abs(gl.fs().gchr_x[n] - gl.fs().ply_act_mov_pos[k]);
        // Length of the arc: 4 for the controlled character's own jump, otherwise 5, 6 from 180 px
        // and 7 from 240 px. A throw over 180 px gets 6, which gives 180 / 6 = 30 px a step. The
        // remainder lost in the division does not matter, because the landing places the character
        // exactly on the target.
        gl.fs().ply_act_ach_max = c == P ? 4 : dx > 239 ? 7 : dx > 179 ? 6 : 5;
        gl.fs().gchr_spd_x[n] = static_cast<int16_t>((gl.fs().ply_act_mov_pos[k] - gl.fs().gchr_object_x[p]) / gl.fs().ply_act_ach_max);
      }
      return;
    }
    case 8: {
      const int q = gl.fs().ply_sub_num;
      const size_t qi = at(q) & 1;
      act_bits_set(gl, bits | kActApart);
      // Packs the place into the low two bits and six bits of the map above them: map 5, place 2
      // gives 5 * 4 + 2 = 22. A place above 3 would run into the map bits. act_fall_end later uses
      // this value as the warp's map.
      const int key = (gl.scr_hensu[hensu::kFieldPlace] | ((gl.scr_hensu[hensu::kFieldMap] & 0x3F) << 2));
      gl.scr_hensu[hensu::kReturnMap + (P & 1)] = s16(key);
      gl.scr_hensu[hensu::kReturnMap + qi] = s16(key);
      const int m = gl.scr_hensu[hensu::kPartyOrder + qi];
      // Hit points are saved under the member number from the party order, not under the slot. Any
      // number other than 0 or 1 has no save entry here and is skipped.
      if (m == 0 || m == 1) gl.scr_hensu[hensu::kSavedHp + m] = gl.fs().gchr_hp[at(q)];
      gl.scr_hensu[hensu::kTargetX + qi] = gl.fs().gchr_object_x[at(q)];
      gl.scr_hensu[hensu::kTargetY + qi] = gl.fs().gchr_object_y[at(q)];
      return;
    }
    case 9:
      gl.fs().ply_act_flg = 9;
      return;
    case 11:
    case 12:
    case 13: {
      // Repeating the request for a pull already running on this character must change nothing;
      // otherwise the speed, distance and sinking counter would restart each time.
      if (c == gl.fs().ply_act_num && gl.fs().ply_act_flg == code) return;
      g.shared_data.sys_key_req_wait = 15;
      // A party member may enter a pull while action 11 is already running. The sound is then not
      // repeated, and if it is not the action's own character, the solo bit is set and the member
      // uses its own stored fall point.
      const bool joining = c <= 1 && gl.fs().ply_act_flg == 11;
      if (!joining) {
        g.device.snd_req_sub(23, 0);
      } else if (c != gl.fs().ply_act_num) {
        bits |= kActSolo;
        act_bits_set(gl, bits);
      }
      int tx = gl.fs().chr_eve_pos_x, ty = gl.fs().chr_eve_pos_y;
      if (joining && c != gl.fs().ply_act_num) {
        tx = gl.fs().chr_eve_pos_fall_x[n & 1];
        ty = gl.fs().chr_eve_pos_fall_y[n & 1];
        gl.fs().chr_eve_pos_x = s16(tx);
        gl.fs().chr_eve_pos_y = s16(ty);
      }
      gl.fs().ply_act_mov_pos[k] = s16(tx);
      gl.fs().ply_act_mov_pos[k + 1] = s16(ty);
      gl.fs().ply_act_flg = code;
      chr_spd_set(gl, c, g.core.sub_deg_get(gl.fs().gchr_x[n], gl.fs().gchr_y[n], tx, ty), s * 32);
      gl.fs().draw_chr_zoom = 100;
      gl.fs().draw_chr_zoom_fall.fill(100);
      gl.fs().draw_fall_line = 0;
      gl.fs().draw_fall_line_fall.fill(0);
      // act_pull_step increments this before using it, so -1 makes the first sinking offset 0.
      gl.fs().chr_eve_fal_siz = -1;
      // Starting value for the check that the distance keeps shrinking. It is compared with half
      // the distance, so a character 200 px or more away (x plus y) is put on the point at once
      // instead of travelling.
      gl.fs().inhala_dis = 100;
      if ((bits & kActSolo) == 0) {
        // The carried object must be noted before ply_act_num is overwritten below; act_pull_step
        // needs it to let the object sink along with its carrier.
        gl.fs().old_ply_act_num = (bits & kActCarryObject) != 0 ? gl.fs().ply_act_num : -1;
        gl.fs().ply_act_num = c;
        act_bits_set(gl, bits | kActPulled);
      } else if (c != P) {
        gl.fs().ply_act_num = c;
      } else {
        act_bits_set(gl, bits | kActPulled);
      }
      return;
    }
    default:
      return;
  }
}

// Ends the action of one character. For the controlled one the carry bits and ply_act_num survive,
// so it can finish an action with its load still on its head. For any other character both are
// dropped, which ends the carrying.
void Field::ply_act_end(GameLib& gl, int c) {
  g.shared_data.syswindow_key_on_wait += 2;
  int bits = act_bits(gl);
  if (c == gl.fs().plyIdx) {
    if ((bits & kActJumping) != 0) gl.joy_wait = 3;
    bits &= ~(kActJumping | kActPulled);
  } else {
    bits &= ~(kCarryBits | kActCleared);
    if (c >= 3) bits &= ~kActPulled;
    gl.fs().ply_act_num = -1;
  }
  act_bits_set(gl, bits);
  const size_t n = at(c);
  gl.fs().gchr_spd_x[n] = gl.fs().gchr_spd_y[n] = 0;
  chr_height_set(gl, c);
  gl.fs().gchr_flg[n] &= ~chrf::kFrozen;
  gl.fs().ply_act_flg = -1;
  gl.fs().worpWalk = 0;
  gl.fs().worpWalkOld = 0;
}

// What a thrown, jumping or dropped character landed on: 0 nothing more, 2
// the landed-on character's event started. `refresh` stores the place of a
// persistent special character afterwards.
int Field::act_landing_chk(GameLib& gl, int num, int tx, int ty, bool refresh) {
  const size_t n = at(num);
  int c = squ_hit_chk(gl, num, tx, ty, 2);
  // A hit on the warp character counts as no hit, so the landing goes on to the ground test.
  if (c == gl.fs().worp_chr_idx) c = -1;
  const int type = gl.fs().gchr_char_type[n];
  const int other = num <= 1 ? (num ^ 1) : gl.fs().plyIdx;
  // With no character hit, a hit on characters 0 or 1, or one whose move type is a floor, the
  // ground decides. The test for c < 2 comes first and so also keeps -1 from being used as an
  // index.
  bool probe = c < 2 || gl.fs().gchr_move_type[at(c)] == kMoveFloor;
  int face_of = other;
  // A single character with the facing value 127 that fails chr_succes_chk is also treated as
  // ground, this time with the controlled character's facing.
  if (!probe && gl.fs().squ_hit_cnt <= 1 && gl.fs().gchr_muki[at(c)] == 127 && chr_succes_chk(gl, num, c, 0) == 0) {
    probe = true;
    face_of = gl.fs().plyIdx;
  }
  bool pulled = false;
  int result = 0;
  if (probe) {
    const int facing = gl.fs().gchr_muki[at(face_of)];
    gl.fs().gchr_move_muki[n] = static_cast<int8_t>(facing);
    // The flag is raised for this one talk_chk call only and must be lowered again before anything
    // else runs.
    gl.fs().lif_thw_flg = 1;
    const int a = talk_chk(gl, num, gl.fs().gchr_x[n], gl.fs().gchr_y[n], facing, 3);
    gl.fs().lif_thw_flg = 0;
    // Landing on a tile answer from 0 to atrWlk[3] starts a pull at once, except for type 1
    // characters. The action ended just before is thereby replaced by action 11.
    if (a >= 0 && a <= gl.fs().atrWlk[3] && type != 1) {
      ply_act_init(gl, num, 11);
      if (num == 1) {
        gl.fs().ply_plt_cnt = 0;
        gl.fs().map_name_pha = 0;
      }
      pulled = true;
    }
  } else if (map_floor_chk(gl, num, gl.fs().gchr_x[n], gl.fs().gchr_y[n], gl.fs().gchr_move_muki[n], 2) == 0) {
    if (type == 1) gl.scr_hensu[hensu::kDiceFace] = 4;
    // The causing character is stored before the event check and reset to 0 if no event starts, so
    // it stays set only for an event that really runs.
    gl.scr_hensu[hensu::kCauseChr] = s16(num);
    if (g.hooks.field_events->Scr_event_go_chk_sub(gl, c, 0)) {
      result = 2;
    } else {
      gl.scr_hensu[hensu::kCauseChr] = 0;
    }
  }
  // A character now being pulled in is not stored, as its place is about to change. Type 0
  // characters are never stored here.
  if (refresh && !pulled && type != 0)
    chr_lift_save(gl, gl.scr_hensu[hensu::kFieldMap], gl.scr_hensu[hensu::kFieldPlace], num, 1);
  return result;
}

// The landing of a vertical or arc throw or jump.
int Field::act_throw_landing(GameLib& gl, int num, int tx, int ty) {
  const size_t n = at(num);
  // Read before ply_act_end, which clears the jumping bit that tells a jump from a throw further
  // down.
  const int bits_before = act_bits(gl);
  gl.fs().ply_act_time_out = 0;
  act_move_to(gl, num, tx, ty);
  ply_act_end(gl, num);
  const int type = gl.fs().gchr_char_type[n];
  if (type == 1) {
    if (gl.fs().gchr_dmg[n] == -1) gl.fs().gchr_dmg[n] = 0;
  } else if (type == 0) {
    // A jump ends here, reporting 1 if the party is apart. A thrown type 0 character instead sets
    // the party apart, switches the main character and continues with the landing check.
    if ((bits_before & kActJumping) != 0) return (act_bits(gl) & kActApart) != 0 ? 1 : 0;
    act_bits_set(gl, act_bits(gl) | kActApart);
    ply_main_chg(gl);
  }
  return act_landing_chk(gl, num, tx, ty, true);
}

// Runs one step of the current action for `num`. It returns 1 where the character takes no part
// and also passes on the landing results, so 1 does not only mean "skipped".
int Field::ply_act_go(GameLib& gl, int num) {
  const size_t n = at(num);
  int pair;
  if (num <= 1) {
    if (num == gl.fs().plyIdx && gl.fs().gchr_hp[n] == 0) return 1;
    // The timer counts calls, not frames, and is shared by everyone who steps the action. Phases
    // that begin anew reset it to 0.
    ++gl.fs().ply_act_time_out;
    pair = 1 + num;
  } else {
    ++gl.fs().ply_act_time_out;
    if (num >= 3 && (act_bits(gl) & kActJumping) != 0) return 1;
    pair = 0;
  }
  // Once the solo bit is set, only the controlled character goes on.
  if ((act_bits(gl) & kActSolo) != 0 && num != gl.fs().plyIdx) return 1;
  const size_t k = static_cast<size_t>(2 * pair);
  const int tx = gl.fs().ply_act_mov_pos[k], ty = gl.fs().ply_act_mov_pos[k + 1];
  const int w = gl.fs().gchr_atr_size_x[n], h = gl.fs().gchr_atr_size_y[n];
  const int timer = gl.fs().ply_act_time_out;
  const size_t p = at(gl.fs().plyIdx);
  auto set_x = [&](int x) {
    gl.fs().gchr_x[n] = s16(x);
    if (num <= 1) gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * kFix;
  };
  auto set_y = [&](int y) {
    gl.fs().gchr_y[n] = s16(y);
    if (num <= 1) gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * kFix;
  };
  auto carried_by_sub = [&] {
    return (act_bits(gl) & kActCarryPartner) != 0 && num == gl.fs().ply_sub_num;
  };
  int result = 0;
  switch (gl.fs().ply_act_flg) {
    case 2:
    case 3: {
      const int cx = gl.fs().gchr_x[n] + w / 2, by = gl.fs().gchr_y[n] + h - 1;
      const bool far_x = std::abs(cx - tx) > 8, far_y = std::abs(by - ty) > 8;
      if (far_x) {
        gl.fs().gchr_object_x[n] = s16(gl.fs().gchr_object_x[n] + gl.fs().gchr_spd_x[n] / 32);
        set_x(gl.fs().gchr_object_x[n]);
        // Speeds are in 1/32 px here, so a part below 32 divides to 0 and the character would
        // never arrive. It is put on the target column directly.
        if (std::abs(gl.fs().gchr_spd_x[n]) < 32) set_x(tx - w / 2);
      }
      if (far_y) {
        gl.fs().gchr_object_y[n] = s16(gl.fs().gchr_object_y[n] + gl.fs().gchr_spd_y[n] / 32);
        set_y(gl.fs().gchr_object_y[n]);
        // A slow vertical speed puts the bottom on the target line at once
        // (half the height would leave it 29 px off and the lift would
        // never end).
        if (std::abs(gl.fs().gchr_spd_y[n]) < 32) set_y(ty - h + 1);
      }
      if (!far_x && !far_y) {
        // Lands exactly where ply_act_others_step will hold it. With the carrier at y 100 the
        // target is 108; a height of 60 gives 108 - 60 + 1 = 49, the same as 100 - 60 + 9. The
        // carry bits stay set while the action number becomes -1.
        act_move_to(gl, num, tx - w / 2, ty - h + 1);
        gl.fs().gchr_spd_x[n] = gl.fs().gchr_spd_y[n] = 0;
        gl.fs().ply_act_flg = -1;
      }
      break;
    }
    case 4:
      if (gl.fs().gchr_y[n] < ty) {
        gl.fs().gchr_object_y[n] = s16(gl.fs().gchr_object_y[n] + 10);
        set_y(gl.fs().gchr_y[n] + 10);
      } else {
        // The approach is over, so the real lift starts from the position reached; ply_act_init
        // computes its target and speed anew.
        const int next = num == 1 ? 2 : 3;
        gl.fs().ply_act_flg = next;
        ply_act_init(gl, num, next);
      }
      break;
    case 6: {
      if (carried_by_sub()) return 1;
      gl.fs().gchr_object_y[n] = s16(gl.fs().gchr_object_y[n] + gl.fs().gchr_spd_y[n]);
      set_y(gl.fs().gchr_y[n] + gl.fs().gchr_spd_y[n]);
      // Sideways drift to the target column is limited to 16 px a step in either direction.
      const int dx = std::clamp(tx - gl.fs().gchr_x[n], -16, 16);
      gl.fs().gchr_object_x[n] = s16(gl.fs().gchr_object_x[n] + dx);
      set_x(gl.fs().gchr_x[n] + dx);
      int16_t& sub = gl.fs().ply_act_mov_sub[k + 1];
      // A non-zero turning height means the character is still rising. Setting it to 0 at the top
      // switches the following calls to the falling branch.
      if (sub != 0) {
        if (gl.fs().gchr_y[n] <= sub || timer > kPhaseLimit) {
          gl.fs().ply_act_time_out = 0;
          gl.fs().gchr_object_y[n] = sub;
          set_y(sub);
          sub = 0;
          const int v = gl.fs().gchr_spd_y[n];
          // The fall speed follows from the rise: facing up, -10 becomes 5; otherwise the hop's -5
          // becomes 10. The timer was reset above, so the fall has its own 40 calls.
          gl.fs().gchr_spd_y[n] = gl.fs().gchr_muki[p] == 1 ? -v / 2 : static_cast<int16_t>(-v * 2);
        }
      } else if (gl.fs().gchr_y[n] >= ty || timer > kPhaseLimit) {
        return act_throw_landing(gl, num, tx, ty);
      }
      break;
    }
    case 7: {
      if (carried_by_sub()) return 1;
      gl.fs().gchr_object_x[n] = s16(gl.fs().gchr_object_x[n] + gl.fs().gchr_spd_x[n]);
      set_x(gl.fs().gchr_x[n] + gl.fs().gchr_spd_x[n]);
      const int max = gl.fs().ply_act_ach_max;
      // Lengths 5, 6 and 7 use rows 1 to 3 of the arc table, and a jump's length of 4 uses row 0.
      // Steps beyond the end of a row add no height.
      const auto& arc = WorldTables::ply_act_ach_tbl[static_cast<size_t>(max >= 5 && max <= 7 ? max - 4 : 0)];
      const size_t step = static_cast<size_t>(std::max<int>(0, gl.fs().ply_act_ach_cnt));
      const int dy = step < arc.size() ? arc[step] : 0;
      gl.fs().gchr_object_y[n] = s16(gl.fs().gchr_object_y[n] + dy);
      set_y(gl.fs().gchr_y[n] + dy);
      ++gl.fs().ply_act_ach_cnt;
      // The counter was just incremented, so an arc of length 6 lands on its seventh step.
      if (timer <= kPhaseLimit && gl.fs().ply_act_ach_cnt <= max) break;
      return act_throw_landing(gl, num, tx, ty);
    }
    case 9: {
      const int step = gl.fs().gchr_spd[n] != 0 ? gl.fs().gchr_spd[n] : 5;
      // The put-down ends at the controlled character's own y, not at the stored target, which is
      // used only for the landing check.
      const int line = gl.fs().gchr_object_y[p];
      const int y = gl.fs().gchr_y[n] + step;
      if (y < line && timer <= kPhaseLimit) {
        gl.fs().gchr_object_y[n] = s16(gl.fs().gchr_object_y[n] + step);
        set_y(y);
        break;
      }
      gl.fs().ply_act_time_out = 0;
      gl.fs().gchr_object_y[n] = s16(line);
      set_y(line);
      const int type = gl.fs().gchr_char_type[n];
      // Saved before ply_act_end clears the carry bits, as the test below must still know that an
      // object was carried.
      const int bits = act_bits(gl);
      ply_act_end(gl, num);
      if (type == 0 || type == 1) {
        if (type == 1 && gl.fs().gchr_dmg[n] == -1) gl.fs().gchr_dmg[n] = 0;
        return 0;
      }
      if ((bits & kActCarryObject) != 0)
        chr_lift_save(gl, gl.scr_hensu[hensu::kFieldMap], gl.scr_hensu[hensu::kFieldPlace], num, 0);
      // The place has already been stored above for a carried object, so the landing check is told
      // not to store it again.
      return act_landing_chk(gl, num, tx, ty, false);
    }
    case 11:
    case 12:
    case 13:
      result = act_pull_step(gl, num, tx, ty);
      break;
    default:
      break;
  }
  // A carried character rides on its carrier.
  if (num != gl.fs().ply_act_num && (act_bits(gl) & kCarryBits) != 0 && gl.fs().ply_act_num >= 0) {
    const int c = gl.fs().ply_act_num;
    const size_t ci = at(c);
    gl.fs().gchr_x[ci] = gl.fs().gchr_object_x[ci] = gl.fs().gchr_x[n];
    gl.fs().gchr_y[ci] = gl.fs().gchr_object_y[ci] = s16(gl.fs().gchr_y[n] - h + 8);
    if (c <= 1) {
      gl.fs().ply_fmov_x[ci] = gl.fs().gchr_x[ci] * kFix;
      gl.fs().ply_fmov_y[ci] = gl.fs().gchr_y[ci] * kFix;
    }
  }
  return result;
}

// One frame of a pull into the point (tx, ty) and of the sinking after it.
int Field::act_pull_step(GameLib& gl, int num, int tx, int ty) {
  const size_t n = at(num);
  const int h = gl.fs().gchr_atr_size_y[n];
  // Each party member keeps its own fall line, so the shared one is loaded for this character
  // before it is tested.
  if (num <= 1) gl.fs().draw_fall_line = gl.fs().draw_fall_line_fall[n];
  const int d = std::abs(tx - gl.fs().gchr_x[n]) + std::abs(ty - gl.fs().gchr_y[n]);
  const int half = d / 2;
  const int bits = act_bits(gl);
  // The approach continues only while the point is at least 34 px away, the distance is still
  // shrinking and sinking has not begun. A character that overshoots therefore snaps to the point
  // instead of circling it.
  if (gl.fs().ply_act_time_out <= kPhaseLimit && d >= 34 && half < gl.fs().inhala_dis && gl.fs().draw_fall_line == 0) {
    gl.fs().gchr_object_x[n] = s16(gl.fs().gchr_object_x[n] + gl.fs().gchr_spd_x[n] / 32);
    gl.fs().gchr_object_y[n] = s16(gl.fs().gchr_object_y[n] + gl.fs().gchr_spd_y[n] / 32);
    gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n];
    gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n];
    if (num <= 1) {
      gl.fs().ply_fmov_x[n] = gl.fs().gchr_x[n] * kFix;
      gl.fs().ply_fmov_y[n] = gl.fs().gchr_y[n] * kFix;
    }
    gl.fs().inhala_dis = half;
    return 0;
  }
  if (num != gl.fs().ply_act_num && !(num <= 1 && (bits & kActSolo) != 0)) {
    gl.fs().inhala_dis = half;
    return 0;
  }
  // The companion that falls along.
  int comp = -1;
  // When character 0 carries the partner, the companion is the remembered object if there is one,
  // else character 1.
  if (num == 0 && (bits & kActCarryPartner) != 0)
    comp = gl.fs().old_ply_act_num >= 0 ? gl.fs().old_ply_act_num : 1;
  else if ((bits & kActCarryObject) != 0 && gl.fs().old_ply_act_num >= 0)
    comp = gl.fs().old_ply_act_num;
  // A type 1 companion does not sink along: it is let go and its waiting damage value of -1 is
  // reset.
  if (comp >= 0 && comp == gl.fs().old_ply_act_num && gl.fs().gchr_char_type[at(comp)] == 1) {
    if (gl.fs().gchr_dmg[at(comp)] == -1) gl.fs().gchr_dmg[at(comp)] = 0;
    gl.fs().old_ply_act_num = -1;
    comp = -1;
  }
  // Must be taken before the character moves. A load at y 49 on a carrier at 100 gives -51, and it
  // keeps that offset while both sink.
  const int rel = comp >= 0 ? gl.fs().gchr_y[at(comp)] - gl.fs().gchr_y[n] : 0;
  gl.fs().ply_act_time_out = 0;
  act_move_to(gl, num, tx, ty);
  if (comp >= 0) act_move_to(gl, comp, tx, ty + rel);
  if (gl.fs().ply_act_flg == 11 || gl.fs().ply_act_flg == 12) {
    gl.fs().draw_fall_line = ty + h + 2;
    ++gl.fs().chr_eve_fal_siz;
    act_move_to(gl, num, tx, ty + gl.fs().chr_eve_fal_siz);
    if (comp >= 0) act_move_to(gl, comp, tx, ty + rel + gl.fs().chr_eve_fal_siz);
    if (num <= 1) gl.fs().draw_fall_line_fall[n] = gl.fs().draw_fall_line;
    // The offset runs from 0 to 9 with one pixel a call, and the call that reaches 10 ends the
    // fall. Action 13 skips the sinking and ends right away.
    if (gl.fs().draw_fall_line != 0 && gl.fs().chr_eve_fal_siz < 10) {
      gl.fs().inhala_dis = half;
      return 0;
    }
  }
  act_fall_end(gl, num);
  gl.fs().inhala_dis = half;
  return 0;
}

// The end of a pull: the fall takes the point's warp, or the party goes
// back to where its members were last placed.
void Field::act_fall_end(GameLib& gl, int num) {
  ply_act_end(gl, num);
  if (num == gl.fs().plyIdx) gl.fs().separate_flg = 1;
  const int bits = act_bits(gl);
  // The return to the stored places happens only for characters 0 and 1 and only with both the
  // apart and follow bits set. Every other case takes the point's own warp.
  if (num > 1 || (bits & (kActApart | kActFollow)) != (kActApart | kActFollow)) {
    if (num == gl.fs().plyIdx) gl.fs().mapEV_clr_cansel = 2;
    worp_pos_para_set(gl, num);
    return;
  }
  auto& v = gl.scr_hensu;
  // Both members get their return position as creation position and as target, although the warp
  // itself is built from the controlled member's entry alone.
  for (int m = 0; m < 2; ++m) {
    const size_t i = static_cast<size_t>(m);
    gl.fs().gchr_make_x[i] = v[hensu::kReturnX + m];
    gl.fs().gchr_make_y[i] = v[hensu::kReturnY + m];
    v[hensu::kTargetX + m] = v[hensu::kReturnX + m];
    v[hensu::kTargetY + m] = v[hensu::kReturnY + m];
  }
  const int P = gl.fs().plyIdx & 1;
  worp_pos_para_set(gl, P);
  gl.fs().worpPosX = v[hensu::kReturnX + P];
  gl.fs().worpPosY = v[hensu::kReturnY + P];
  gl.fs().worpMuki = gl.fs().gchr_muki[at(P)];
  gl.fs().worpMap = v[hensu::kReturnMap + P];
  v[hensu::kEndRequest] = end_req::kWarp;
  gl.fs().local_map_jmp = -1;
}

// The other characters' think does not run the player actions: after the
// controlled character's think, the action's character takes its step, and
// a carried character sits on its carrier.
void Field::ply_act_others_step(GameLib& gl) {
  const int a = gl.fs().ply_act_num;
  if (a < 0 || a >= kChrMax || a == gl.fs().plyIdx) return;
  // A running action moves its character through ply_act_go. Only when none is running, as after a
  // finished lift, does the load get pinned to the carrier below.
  if (gl.fs().ply_act_flg >= 1) {
    ply_act_go(gl, a);  // the action's own character always takes part
    return;
  }
  if ((act_bits(gl) & kCarryBits) == 0) return;
  const size_t p = at(gl.fs().plyIdx), c = at(a);
  if (a == 1) gl.fs().gchr_muki[c] = gl.fs().gchr_move_muki[c] = gl.fs().gchr_muki[p];
  gl.fs().gchr_object_x[c] = gl.fs().gchr_x[c] = gl.fs().gchr_x[p];
  gl.fs().gchr_object_y[c] = gl.fs().gchr_y[c] = s16(gl.fs().gchr_y[p] - gl.fs().gchr_atr_size_y[c] + 9);
  if (a <= 1) {
    gl.fs().ply_fmov_x[c] = gl.fs().gchr_x[c] * kFix;
    gl.fs().ply_fmov_y[c] = gl.fs().gchr_y[c] * kFix;
  }
}
