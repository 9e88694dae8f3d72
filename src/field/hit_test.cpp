// Which field character stands at a point or meets a box: the point test
// that movement and probing use, the search for the character under a
// probe, and the turn of a character spoken to.
#include <algorithm>
#include <cstdlib>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/party_actions.h"

namespace {

constexpr int kChrMax = 200;
constexpr int kWarpResult = 256;
constexpr int32_t kHidden = 0x20, kBurrowed = 0x20000;
constexpr int32_t kNoCollide2 = 0x80, kLayered2 = 0x200;
constexpr int kNeverCollides = 14, kMonster = 1;
constexpr int kMoveFloor = 5, kMoveLarge = 9, kMovePartyOnly = 11;

size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }
bool object_kind(int k) { return k == 2 || k == 9 || k == 11 || k == 12; }

// The right and bottom edges are outside: a box at 120 that is 60 wide holds 120 to 179, so
// neighbouring boxes never share a point.
bool holds(const GameLib& gl, size_t i, int x, int y) {
  const int gx = gl.fs().gchr_x[i], gy = gl.fs().gchr_y[i];
  return gx <= x && x < gx + gl.fs().gchr_atr_size_x[i] && gy <= y && y < gy + gl.fs().gchr_atr_size_y[i];
}

// One equal pair among the four corner heights of each is enough, so a character straddling two
// levels meets those on both.
bool same_height(const GameLib& gl, size_t a, size_t b) {
  for (int p = 0; p < 4; ++p)
    for (int q = 0; q < 4; ++q)
      if (gl.fs().gchr_height[a][static_cast<size_t>(p)] == gl.fs().gchr_height[b][static_cast<size_t>(q)]) return true;
  return false;
}

}  // namespace

// Gives a large character a second probe point one cell back along its leading edge, since two
// corners alone would miss something standing between them. Sideways facings (even) correct y and
// the odd ones correct x. With its top at 100, a probe at 219 yields 159, while one at 100 yields
// 0, which means no second point.
int Field::bos_correc_pos(GameLib& gl, int c, int axis, int v) const {
  const size_t n = at(c);
  const int dir = gl.fs().gchr_move_muki[n];
  if (axis == 1 && dir % 2 == 0 && v - gl.fs().gchr_y[n] >= 1) return v - 60;
  if (axis == 0 && dir % 2 != 0 && v - gl.fs().gchr_x[n] >= 1) return v - 60;
  return 0;
}

// The companion counts only while the image in the script variable matches the one held in the
// field state; 0 means there is none.
int Field::ply_npc_get(GameLib& gl) const {
  const int img = gl.scr_hensu[hensu::kCompanionImage];
  return (img > 0 && gl.fs().ply_npc_num > 0 && img == gl.fs().ply_npc_img) ? gl.fs().ply_npc_num : 0;
}

// Returns the first character in scan order whose box holds the point, or -1. The order decides
// between overlapping characters, not the distance: chk_mode 1 scans from the highest index,
// others from the lowest. A nonzero chk_mode also leaves out large characters.
int Field::chr_hit_chk_sub(GameLib& gl, int num, int x, int y, int mod, int chk_mode, int not_chk) {
  if (num < 0 || num >= kChrMax) return -1;
  const size_t c = at(num);
  if ((gl.fs().gchr_flg2[c] & kNoCollide2) != 0) return -1;
  const int count = std::clamp<int>(gl.fs().eveChrCnt, 0, kChrMax);
  const bool party_only = gl.fs().gchr_move_type[c] == kMovePartyOnly;
  const bool companion = ply_npc_get(gl) != 0;
  const bool large = gl.fs().gchr_move_type[c] == kMoveLarge;
  const int hx = large ? bos_correc_pos(gl, num, 0, x) : 0, hy = large ? bos_correc_pos(gl, num, 1, y) : 0;
  auto test = [&](int i) -> bool {
    const size_t k = at(i);
    // Every answer below needs the character's box to hold a probe point:
    // that cheap test goes first, so the scan passes the rest by quickly.
    if (!holds(gl, k, x, y) && !(hx != 0 && holds(gl, k, hx, y)) && !(hy != 0 && holds(gl, k, x, hy))) return false;
    if (i == not_chk || i == num) return false;
    if (chk_mode != 0 && gl.fs().gchr_move_type[k] == kMoveLarge) return false;
    if (i == gl.fs().ply_act_num) return false;
    if (num == gl.fs().ply_sub_num && i == gl.fs().plyIdx) return false;
    if (companion && i == ply_npc_get(gl) && num == gl.fs().plyIdx) return false;
    if (gl.fs().gchr_char_type[k] == kNeverCollides) return false;
    // The partner blocks only a moving floor, a type 4 character, or a probe whose mod is neither
    // 0 nor 2 while the pair is apart.
    if (i == gl.fs().ply_sub_num &&
        !(gl.fs().gchr_move_type[c] == kMoveFloor || gl.fs().gchr_char_type[c] == 4 ||
          (mod != 0 && mod != 2 && (gl.scr_hensu[hensu::kPlayerActions] & pact::kApart) != 0)))
      return false;
    if ((gl.fs().gchr_flg[c] & kBurrowed) != 0 && i == gl.fs().gchr_bur_chr[c]) return false;
    // Area, life and hidden tests are left out for a party-only prober and when exactly two
    // characters exist.
    if (!party_only && gl.fs().eveChrCnt != 2) {
      if (!chk_scr_area(gl, i, gl.fs().gchr_x[k], gl.fs().gchr_y[k], 120, 0) || !gchr_chk_life(gl, i) ||
          (gl.fs().gchr_flg[k] & kHidden) != 0 || (gl.fs().gchr_flg2[k] & kNoCollide2) != 0)
        return false;
    }
    // A hit on the second point is final: it skips the object, height and image tests below.
    if (large) {
      if (hx != 0 && holds(gl, k, hx, y)) return true;
      if (hy != 0 && holds(gl, k, x, hy)) return true;
    }
    const int kind = gl.fs().gchr_char_type[k];
    // Objects stop only a type 1 character probing with mod 2; to anyone else they are not in the
    // way.
    if (object_kind(kind)) return mod == 2 && gl.fs().gchr_char_type[c] == kMonster && holds(gl, k, x, y);
    if (!holds(gl, k, x, y)) return false;
    if (((gl.fs().gchr_flg2[c] | gl.fs().gchr_flg2[k]) & kLayered2) != 0 && !same_height(gl, c, k)) return false;
    // A character without an image still blocks when its type is 3 or 10, or when nul_floor_chk
    // answers 0 at its position.
    return gl.fs().gchr_image_num[k] != 0 || kind == 3 || kind == 10 || nul_floor_chk(gl, gl.fs().gchr_x[k], gl.fs().gchr_y[k]) == 0;
  };
  int found = -1;
  // Such a prober meets only characters 1 and 0, tried in that order.
  if (party_only) {
    for (int i : {1, 0})
      if (test(i)) { found = i; break; }
  } else if (chk_mode == 1) {
    for (int i = count - 1; i >= 0 && found < 0; --i)
      if (test(i)) found = i;
  } else {
    for (int i = 0; i < count && found < 0; ++i)
      if (test(i)) found = i;
  }
  if (found >= 0 && gl.fs().air_ship_ofy >= 1 && num == gl.fs().plyIdx && gl.scr_flg[flg::kVehicle] == 2 &&
      gl.fs().gchr_char_type[at(found)] != 10)
    found = -1;
  return found;
}

// Finds the character under a probe, or -1. In mode, 0x100 skips the warp test, 0x80 probes a
// single point, and a remaining value of 1 scans upward. A nonzero sub marks the call this method
// makes on itself with the centre moved by one pixel; it tests objects alone and cannot recurse
// again.
int Field::gctrl_chr_idx_search_sub(GameLib& gl, int num, int x, int y, int mode, int sub) {
  if (num < 0 || num >= kChrMax) return -1;
  const size_t c = at(num);
  if (sub == 0 && (mode & 0x100) == 0) {
    const int k = gctrl_worp_hit_chk(gl, num, x, y, 0);
    if (k >= 0) {
      gl.fs().worp_ret = 1;
      // A type 1 prober gets 256, which is above every character index, so its callers must test
      // for it before using the result as one.
      return gl.fs().gchr_char_type[c] == kMonster ? kWarpResult : k;
    }
  }
  const int w = gl.fs().gchr_atr_size_x[c], h = gl.fs().gchr_atr_size_y[c];
  // The probe: the point itself, or c's box placed at (x, y).
  const bool point = (mode & 0x80) != 0;
  const int px0 = x, py0 = y, px1 = point ? x : x + w - 1, py1 = point ? y : y + h - 1;
  const int dx = (sub & 1) ? 1 : ((sub & 2) ? -1 : 0), dy = (sub & 4) ? 1 : ((sub & 8) ? -1 : 0);
  // Objects and moving floors are tested against where c stands now, not against (x, y); only the
  // box test at the end uses the probe.
  const int cx = gl.fs().gchr_x[c] + 30 + dx, cy = gl.fs().gchr_y[c] + 30 + dy;
  const int count = std::clamp<int>(gl.fs().eveChrCnt, 0, kChrMax);
  const bool up = (mode & ~0x180) == 1;
  for (int s = 0; s < count; ++s) {
    const int i = up ? s : count - 1 - s;
    const size_t k = at(i);
    if (i == num || i == gl.fs().ply_act_num || i == gl.fs().worp_chr_idx || !gchr_chk_life(gl, i) ||
        (gl.fs().gchr_flg[k] & kHidden) != 0 || gl.fs().gchr_char_type[k] == kNeverCollides)
      continue;
    // The partner walking behind the player is never what the player meets.
    if (i == gl.fs().ply_sub_num && num == gl.fs().plyIdx && (gl.scr_hensu[hensu::kPlayerActions] & pact::kApart) == 0) continue;
    const int gx = gl.fs().gchr_x[k], gy = gl.fs().gchr_y[k], gw = gl.fs().gchr_atr_size_x[k], gh = gl.fs().gchr_atr_size_y[k];
    if (gl.fs().gchr_move_type[k] == kMoveFloor) {
      const int mx = gl.fs().gchr_x[c] + w / 2, my = gl.fs().gchr_y[c] + h / 2;
      if (sub == 0 && gx <= mx && mx <= gx + gw && gy <= my && my <= gy + gh) return i;
      continue;
    }
    if (object_kind(gl.fs().gchr_char_type[k])) {
      if (num < 2) {
        // v and a are the distances between the centres on each axis. For a 60 pixel object at
        // 120, a centre from 121 to 179 is strictly inside, while 120 and 180 lie on its edge.
        const int u = gw / 2, v = std::abs(cx - u - gx), e = gh / 2, a = std::abs(cy - e - gy);
        if (v < u && a < e) return i;
        const bool vert = v == u && a <= e, horiz = a == e && v <= u;
        if ((vert || horiz) && sub == 0) {
          const bool above = cy < gy + e, left = cx < gx + u;
          int nudge;
          // The nudge points away from this object: 1 right, 2 left, 4 down, 8 up, added together
          // at a corner, so 10 is up and left. On a border shared by two objects, this lets the
          // neighbour be found.
          if (vert && horiz) nudge = above ? (left ? 10 : 9) : (left ? 6 : 5);
          else if (vert) nudge = left ? 2 : 1;
          else nudge = above ? 8 : 4;
          const int r = gctrl_chr_idx_search_sub(gl, num, x, y, mode, nudge);
          // With no neighbour there, standing exactly on the edge does not count as a hit and the
          // scan goes on.
          if (r != -1 && r != i) return r;
        }
      } else if (sub == 0 && gx <= cx && cx <= gx + gw && gy <= cy && cy <= gy + gh) {
        return i;
      }
      continue;
    }
    // Touching edges count here, unlike in holds: a probe starting at 60 meets a box at 0 that is
    // 60 wide.
    if (sub == 0 && px0 <= gx + gw && gx <= px1 && py0 <= gy + gh && gy <= py1) return i;
  }
  return -1;
}

// Picks the facing that turns i towards p: 0 right, 1 up, 2 left, 3 down, or -1 for no turn. With
// i at x 180 and p at 120 on the same row, dx is 60 and i faces left. Equal offsets on both axes
// go to the vertical facing, and a box that is not 60 by 60 keeps its present one.
int Field::talk_dir_chk(GameLib& gl, int i, int p) const {
  const size_t a = at(i), b = at(p);
  if ((gl.fs().gchr_flg[a] & chrf::kKeepFacing) != 0 || static_cast<uint8_t>(gl.fs().gchr_image_num[a]) > 57) return -1;
  if (gl.fs().gchr_atr_size_x[a] != 60 || gl.fs().gchr_atr_size_y[a] != 60) return gl.fs().gchr_muki[a];
  const int dx = gl.fs().gchr_x[a] - gl.fs().gchr_x[b], dy = gl.fs().gchr_y[a] - gl.fs().gchr_y[b];
  if (std::abs(dy) < std::abs(dx)) return dx >= 1 ? 2 : 0;
  if (gl.fs().gchr_y[b] > gl.fs().gchr_y[a]) return 3;
  if (gl.fs().gchr_y[b] < gl.fs().gchr_y[a]) return 1;
  return -1;
}
