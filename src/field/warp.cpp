// Warp points: the hit tests of the walking probe, the warp marker and the
// event parameters it hands to the warp event, the placement of a character
// at a warp's destination, the world position of a map and the return of a
// character that fell.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/party_actions.h"
#include "script/script_state.h"
#include "tables/world_tables.h"

namespace {

// The masks below are tested against, or stored in, the character flag word; 0x11 keeps the
// present bit and adds 0x10.
constexpr int32_t kPlayerEffect = 0x80000;  // the player's effect runs
constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr int kChrMax = 200;
constexpr int kWarpMax = 120;
constexpr int kPresent = 0x1, kHiddenFlag = 0x20, kPresentRemoved = 0x11;
constexpr int kMonsterKind = 1;
// Kinds of warp, read from worp_flg. They are tried in this order and the first one set decides,
// so a warp with two of them behaves as the earlier.
constexpr int kKeepColumn = 0x02, kKeepRow = 0x04, kStepPast = 0x08;
constexpr int kDirKeys = 0xC9;

// The number of warp points in use, kept inside the table.
int warp_count(const GameLib& gl) { return std::clamp<int>(gl.ss().worp_chr_cnt, 0, kWarpMax); }
bool chr_ok(int c) { return c >= 0 && c < kChrMax; }

// The step directions a ride guard facing `face` refuses.
bool ride_refuses(int face, int dir) {
  // A guard refuses the direction opposite to its facing and the two diagonals next to it: facing
  // 0 refuses 2, 5 and 6. The mask folds facings 4 to 7 onto 0 to 3.
  switch (face & 3) {
    case 0: return dir == 2 || dir == 5 || dir == 6;
    case 1: return dir == 3 || dir == 6 || dir == 7;
    case 2: return dir == 0 || dir == 4 || dir == 7;
    default: return dir == 1 || dir == 4 || dir == 5;
  }
}

}  // namespace

// ---- hit tests -------------------------------------------------------------------------

bool Field::worp_hani_chk(GameLib& gl, int x, int y, int i) const {
  if (i < 0 || i >= kWarpMax) return false;
  // Measured from the warp's top left corner, whatever its size: a warp at x 600 accepts 577 to
  // 623. Whether the warp is in use is left to the caller.
  return std::abs(gl.fs().worp_x[at(i)] - x) <= 23 && std::abs(gl.fs().worp_y[at(i)] - y) <= 23;
}

// Two kinds of index come back: a monster gets the warp's own index, the player gets the marker
// character's, with the warp left in worp_hit_idx. With overlapping warps the lowest index wins.
int Field::worp_hit_chk(GameLib& gl, int num, int x, int y, int mode) {
  if (!chr_ok(num)) return -1;
  const size_t c = at(num);
  const bool rider = num == gl.fs().plyIdx && gl.scr_flg[flg::kVehicle] != 0;
  if (rider || (num != gl.fs().plyIdx && gl.fs().gchr_char_type[c] != kMonsterKind)) {
    if (chr_ok(gl.fs().worp_chr_idx)) gl.fs().gchr_flg[at(gl.fs().worp_chr_idx)] = kPresentRemoved;
    return -1;
  }
  const int n = warp_count(gl);
  for (int i = 0; i < n; ++i) {
    const size_t k = at(i);
    if (gl.fs().worp_flg[k] == 0) continue;
    // The whole character box must fit, edges included: a 48 wide character in a 60 wide warp at
    // 600 passes from x 600 to 612.
    const bool inside = gl.fs().worp_x[k] <= x && x + gl.fs().gchr_atr_size_x[c] <= gl.fs().worp_x[k] + gl.fs().worp_atr_size_x[k] &&
                        gl.fs().worp_y[k] <= y && y + gl.fs().gchr_atr_size_y[c] <= gl.fs().worp_y[k] + gl.fs().worp_atr_size_y[k];
    if (!inside && !(mode == 1 && worp_hani_chk(gl, x, y, i))) continue;
    // Monsters leave before worp_hit_idx is written, so their probes don't replace the warp the
    // player hit.
    if (gl.fs().gchr_char_type[c] == kMonsterKind) return i;
    gl.fs().worp_hit_idx = i;
    return gl.fs().worp_chr_idx;
  }
  return -1;
}

// Relies on worp_hit_idx from an earlier hit test. Lays the marker character over that warp and
// copies out its event parameters; an index out of range changes nothing.
void Field::worp_hit_para_set(GameLib& gl) {
  const int i = gl.fs().worp_hit_idx, w = gl.fs().worp_chr_idx;
  if (i < 0 || i >= kWarpMax || !chr_ok(w)) return;
  const size_t k = at(i), m = at(w);
  gl.fs().gchr_flg[m] = kPresent;
  gl.fs().gchr_x[m] = gl.fs().gchr_object_x[m] = gl.fs().gchr_old_x[m] = gl.fs().gchr_make_x[m] = gl.fs().worp_x[k];
  gl.fs().gchr_y[m] = gl.fs().gchr_object_y[m] = gl.fs().gchr_old_y[m] = gl.fs().gchr_make_y[m] = gl.fs().worp_y[k];
  gl.fs().gchr_muki[m] = gl.fs().worp_muki[k];
  gl.fs().gchr_atr_size_x[m] = gl.fs().worp_atr_size_x[k];
  gl.fs().gchr_atr_size_y[m] = gl.fs().worp_atr_size_y[k];
  gl.fs().worp_snd_flg = 1;
  const int cnt = std::clamp<int>(gl.fs().worp_para_cnt[k], 0, 4);
  gl.fs().makParCnt = cnt;
  for (int j = 0; j < cnt; ++j) gl.fs().makParDat[at(j)] = gl.fs().worp_para[k][at(j)];
  auto& v = gl.scr_hensu;
  const int name = gl.fs().worp_map_name[k];
  // Stored one higher than the logical map, so that 0 can mean none: 1 selects logical map 0, 2
  // selects 1 and also sets the mark.
  if (name >= 1) {
    v[hensu::kLogicalMap] = static_cast<int16_t>(name - 1);
    if (name == 2) v[hensu::kLogicalMapMark] = 1;
  }
  const int bit = gl.fs().worp_bit_num[k];
  if (bit >= 1) {
    v[hensu::kEntrance] = static_cast<int16_t>(bit);
    if (g.core.sint_bit_get(gl, v, hensu::kVisitedBits, 3, bit) == 0) g.core.sint_bit_set(gl, v, hensu::kVisitedBits, 3, bit, 1);
  }
}

// Finds a warp that the character's box overlaps. It scans downward, so the highest index wins,
// unlike worp_hit_chk. Touching the left or top edge counts, the right or bottom does not: 48 wide
// against a warp at 600 to 660 hits from x 552 to 659.
int Field::gctrl_worp_idx_search(GameLib& gl, int num, int x, int y) const {
  if (!chr_ok(num)) return -1;
  const size_t c = at(num);
  for (int i = warp_count(gl) - 1; i >= 0; --i) {
    const size_t k = at(i);
    if (gl.fs().worp_flg[k] == 0) continue;
    if (x + gl.fs().gchr_atr_size_x[c] >= gl.fs().worp_x[k] && x < gl.fs().worp_x[k] + gl.fs().worp_atr_size_x[k] &&
        y + gl.fs().gchr_atr_size_y[c] >= gl.fs().worp_y[k] && y < gl.fs().worp_y[k] + gl.fs().worp_atr_size_y[k])
      return i;
  }
  return -1;
}

// Tests the character's centre at its stored position, not at a probed point. It must be nearer to
// the warp's centre than half the warp's size: for a 48 wide character and a 60 wide warp at 600,
// x 577 to 635.
int Field::worp_area_in_chk(GameLib& gl, int num, int i) const {
  if (!chr_ok(num) || i < 0 || i >= kWarpMax) return 0;
  const size_t c = at(num), k = at(i);
  const int a = gl.fs().gchr_atr_size_x[c] / 2, b = gl.fs().worp_atr_size_x[k] / 2;
  if (std::abs(gl.fs().gchr_x[c] + a - gl.fs().worp_x[k] - b) >= b) return 0;
  const int e = gl.fs().gchr_atr_size_y[c] / 2, h = gl.fs().worp_atr_size_y[k] / 2;
  if (std::abs(gl.fs().gchr_y[c] + e - gl.fs().worp_y[k] - h) >= h) return 0;
  return 1;
}

// Picks a candidate warp, filters it, then records the hit and prepares marker and parameters.
// Returns -1 for no hit, the warp index for a monster, otherwise the marker's character index.
// Mode 1 also accepts points near a warp's corner; mode 4 records the hit but leaves marker and
// parameters alone.
int Field::gctrl_worp_hit_chk(GameLib& gl, int num, int x, int y, int mode) {
  if (!chr_ok(num)) return -1;
  const size_t c = at(num);
  const bool monster = gl.fs().gchr_char_type[c] == kMonsterKind;
  if (num != gl.fs().plyIdx && !monster) {
    if (chr_ok(gl.fs().worp_chr_idx)) gl.fs().gchr_flg[at(gl.fs().worp_chr_idx)] = kPresentRemoved;
    return -1;
  }
  const bool carrying = (gl.scr_hensu[hensu::kPlayerActions] & pact::kCarryObject) != 0;
  int i = -1;
  for (int j = warp_count(gl) - 1; j >= 0 && i < 0; --j) {
    const size_t k = at(j);
    if (gl.fs().worp_flg[k] == 0) continue;
    // The probe gets a margin of 15 pixels around the warp, so one at 600, 60 wide, takes x from
    // 585 to 674.
    const bool near = x >= gl.fs().worp_x[k] - 15 && x < gl.fs().worp_x[k] + gl.fs().worp_atr_size_x[k] + 15 &&
                      y >= gl.fs().worp_y[k] - 15 && y < gl.fs().worp_y[k] + gl.fs().worp_atr_size_y[k] + 15;
    // A player carrying an object gets through this test only at warps with exactly three
    // parameters. The corner test of mode 1 does not consult it.
    const bool allowed = gl.fs().worp_para_cnt[k] == 3 || !carrying || monster;
    if ((near && allowed) || (mode == 1 && worp_hani_chk(gl, x, y, j))) i = j;
  }
  if (i < 0) return -1;
  if (monster) return i;
  // The margin only nominates a warp; the player's centre must also be inside it. If this fails,
  // no other warp is tried.
  if (worp_area_in_chk(gl, num, i) == 0) return -1;

  // While riding, a guard object under the probed point can refuse the warp, depending on its
  // facing and the player's direction of movement. The scan stops above the two party slots.
  if (gl.scr_flg[flg::kVehicle] != 0 && gl.scr_hensu[hensu::kRideState] > 0) {
    const int last = std::clamp<int>(gl.fs().eveChrCnt, 0, kChrMax) - 1;
    for (int j = last; j >= 2; --j) {
      const size_t q = at(j);
      if (gl.fs().gchr_spc[q] != 2 || !gchr_chk_life(gl, j) || (gl.fs().gchr_flg[q] & kHiddenFlag) != 0) continue;
      if (x < gl.fs().gchr_x[q] || x >= gl.fs().gchr_x[q] + gl.fs().gchr_atr_size_x[q] || y < gl.fs().gchr_y[q] ||
          y >= gl.fs().gchr_y[q] + gl.fs().gchr_atr_size_y[q])
        continue;
      if (ride_refuses(gl.fs().gchr_muki[q], gl.fs().gchr_move_muki[c])) return -1;
      // Only the first living, visible guard found under the point is asked; one that lets the
      // rider pass ends the search.
      break;
    }
  }

  // All refusals lie above this point, so a refused probe leaves the recorded hit as it was.
  gl.fs().worp_on_flg = 1;
  gl.fs().worp_hit_idx = i;
  const int m = gl.fs().worp_chr_idx;
  if (mode == 4 || !chr_ok(m)) return m;

  const size_t k = at(i), w = at(m);
  // Facings 4 to 7 are folded to 0 to 3 for the marker. The unfolded value stays in the table,
  // where gctrl_ex_worp_hit_chk needs it.
  const int face = gl.fs().worp_muki[k] > 3 ? gl.fs().worp_muki[k] - 4 : gl.fs().worp_muki[k];
  gl.fs().gchr_flg[w] = kPresent;
  gl.fs().gchr_x[w] = gl.fs().gchr_object_x[w] = gl.fs().gchr_old_x[w] = gl.fs().gchr_make_x[w] = gl.fs().worp_x[k];
  gl.fs().gchr_y[w] = gl.fs().gchr_object_y[w] = gl.fs().gchr_old_y[w] = gl.fs().gchr_make_y[w] = gl.fs().worp_y[k];
  gl.fs().gchr_muki[w] = static_cast<int8_t>(face);
  if (m <= 1) {
    // Slots 0 and 1 also keep their position with 16 fraction bits, which has to agree with the
    // whole pixels: 600 is stored as 39321600.
    gl.fs().ply_fmov_x[w] = gl.fs().worp_x[k] * 65536;
    gl.fs().ply_fmov_y[w] = gl.fs().worp_y[k] * 65536;
    gl.fs().ply_fmov_muki[w] = static_cast<int8_t>(face);
  }
  gl.fs().gchr_height[w].fill(gl.fs().worp_height[k]);
  gl.fs().gchr_atr_size_x[w] = gl.fs().worp_atr_size_x[k];
  gl.fs().gchr_atr_size_y[w] = gl.fs().worp_atr_size_y[k];

  const int cnt = std::clamp<int>(gl.fs().worp_para_cnt[k], 0, 4);
  gl.fs().makParCnt = cnt;
  for (int j = 0; j < cnt; ++j) gl.fs().makParDat[at(j)] = gl.fs().worp_para[k][at(j)];
  // The third parameter is the arrival facing and is folded like the marker's, since the step
  // below compares it with 0 to 3.
  if (cnt >= 3 && gl.fs().makParDat[2] > 3) gl.fs().makParDat[2] -= 4;
  const int kind = gl.fs().worp_flg[k];
  if ((kind & kKeepColumn) != 0) {
    // Replaces the destination column with the player's own, in cells of 60 pixels, so crossing a
    // wide edge keeps the column: x 620 gives 10.
    gl.fs().makParDat[0] = gl.fs().gchr_object_x[c] / 60;
  } else if ((kind & kKeepRow) != 0) {
    gl.fs().makParDat[1] = gl.fs().gchr_object_y[c] / 60;
  } else if ((kind & kStepPast) != 0 && cnt >= 3) {
    const int dir = gl.fs().makParDat[2];
    const int sx = gl.fs().worp_target_atr_size_x[k], sy = gl.fs().worp_target_atr_size_y[k];
    // The step is at least 60, and for a larger target half of its size plus 60: a size of 180
    // gives 120. Facing 0 adds to the first parameter and 2 subtracts; 1 subtracts from the second
    // and 3 adds.
    const int jx = sx > 60 ? (sx + 60) / 2 : 60, jy = sy > 60 ? (sy + 60) / 2 : 60;
    if (dir == 0) gl.fs().makParDat[0] += jx;
    else if (dir == 1) gl.fs().makParDat[1] -= jy;
    else if (dir == 2) gl.fs().makParDat[0] -= jx;
    else if (dir == 3) gl.fs().makParDat[1] += jy;
  }
  gl.fs().worpPosAddX = gl.fs().worp_x_ofs[k];
  gl.fs().worpPosAddY = gl.fs().worp_y_ofs[k];
  // Names are stored one higher here too; 0 leaves the remembered name untouched.
  if (gl.fs().worp_map_name[k] > 0) gl.fs().worp_name_bk = static_cast<int8_t>(gl.fs().worp_map_name[k] - 1);
  if (gl.fs().worp_bit_num[k] > 0) gl.fs().worp_bit_bk = gl.fs().worp_bit_num[k];
  return m;
}

// Answers only yes (0) or no (-1), not which warp. It concerns warps with a facing of 4 or more,
// and refuses while a key of the direction mask is held.
int Field::gctrl_ex_worp_hit_chk(GameLib& gl, int num, int x, int y) {
  if (gl.fs().now_worp_hit != 0) return -1;
  const int i = gctrl_worp_idx_search(gl, num, x, y);
  if (i < 0 || gl.fs().worp_muki[at(i)] < 4 || (gl.joy & kDirKeys) != 0) return -1;
  // Warp i appears among the talk ids as 1000 + i, so warp 5 is refused while the next talk id is
  // 1005.
  if (gl.fs().ply_next_talk_id == 1000 + i) return -1;
  return 0;
}

// The same overlap test as gctrl_worp_idx_search, for a fixed box of 60 by 60 instead of a
// character's size.
int Field::map_worp_chk(GameLib& gl, int x, int y) const {
  for (int i = warp_count(gl) - 1; i >= 0; --i) {
    const size_t k = at(i);
    if (gl.fs().worp_flg[k] != 0 && x + 60 >= gl.fs().worp_x[k] && x < gl.fs().worp_x[k] + gl.fs().worp_atr_size_x[k] &&
        y + 60 >= gl.fs().worp_y[k] && y < gl.fs().worp_y[k] + gl.fs().worp_atr_size_y[k])
      return i;
  }
  return -1;
}

// Tests a bare point and excludes all four edges: a warp at 600, 60 wide, holds x 601 to 659.
int Field::warp_in_chk(GameLib& gl, int x, int y) const {
  for (int i = warp_count(gl) - 1; i >= 0; --i) {
    const size_t k = at(i);
    if (gl.fs().worp_flg[k] != 0 && gl.fs().worp_x[k] < x && x < gl.fs().worp_x[k] + gl.fs().worp_atr_size_x[k] && gl.fs().worp_y[k] < y &&
        y < gl.fs().worp_y[k] + gl.fs().worp_atr_size_y[k])
      return i;
  }
  return -1;
}

// ---- placements --------------------------------------------------------------------------

void Field::chara_worp(GameLib& gl, int x, int y, int muki) {
  if (gl.scr_hensu[hensu::kRetryState] == 0) gl.fs().q_save_flg = 1;
  if (gl.efe_wait_pha == 1) {
    // A closing wipe runs: the placement waits for its end.
    gl.efe_wait_worp_x = static_cast<int16_t>(x);
    gl.efe_wait_worp_y = static_cast<int16_t>(y);
    gl.efe_wait_worp_muki = static_cast<int8_t>(muki);
    return;
  }
  gctrl_chara_worp(gl, gl.fs().plyIdx, x, y, muki);
  ply_next_pos_init(gl);
  gl.scr_flg[flg::kFieldEntryMark] = 16;
}

// Places a character at once. Old movement and scroll state is dropped first, then position and
// facing are settled, then the height, and only after that the views, the monsters and a carried
// character, which all read the settled position.
void Field::gctrl_chara_worp(GameLib& gl, int num, int x, int y, int muki) {
  if (!chr_ok(num)) return;
  const size_t n = at(num);
  auto& v = gl.scr_hensu;
  const bool controlled = num == gl.fs().plyIdx;
  if (controlled) {
    gl.fs().ms_lock_cnt = 0;
    fukidasi_ctrl(gl, -1);
  }
  if (num <= 1) {
    gl.fs().ply_dam[n] = 0;
    gl.fs().old_speed = -1;
    gl.fs().chr_ptn_lock_wait[n] = 0;
    if (controlled) gl.fs().first_suberi_flg = 0;
  }
  v[hensu::kPlayerActions] = static_cast<int16_t>(v[hensu::kPlayerActions] & ~0x20);
  gl.fs().next_sroll_init = 2;
  gl.fs().scr_x = gl.fs().scr_y = -9999;
  gl.fs().add_scr_x = gl.fs().add_scr_y = 0;
  // A slide queued before the warp does not carry over to the landing.
  if (controlled) spc_key_init(gl);

  // Provisional for the party slots: the stored return place may replace it below.
  gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = static_cast<int16_t>(x);
  gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = static_cast<int16_t>(y);
  int f = muki;
  const int acts = v[hensu::kPlayerActions];
  auto store_place = [&](int member, int px, int py, int face) {
    v[at(hensu::kReturnX + member)] = static_cast<int16_t>(px);
    v[at(hensu::kReturnY + member)] = static_cast<int16_t>(py);
    uint16_t word = static_cast<uint16_t>(v[hensu::kPartyFacings]);
    const int shift = member == 0 ? 0 : 8;
    // Both facings share one word, member 0 in the low byte and member 1 in the high. Only one
    // byte is replaced: 0x0102 with facing 3 for member 1 becomes 0x0302.
    word = static_cast<uint16_t>((word & ~(0xFF << shift)) | ((face & 0xFF) << shift));
    v[hensu::kPartyFacings] = static_cast<int16_t>(word);
  };
  auto stored_face = [&](int member) {
    const uint16_t word = static_cast<uint16_t>(v[hensu::kPartyFacings]);
    return static_cast<int8_t>(member == 0 ? (word & 0xFF) : (word >> 8));
  };
  // Both members' stored places: this one's, and the partner's unless it waits apart.
  auto store_both = [&](int px, int py) {
    // The facing is captured by reference, so this stores its value at the time of the call.
    store_place(num, px, py, f);
    if (!controlled || (acts & 0x2) != 0) return;
    const int other = num ^ 1;
    int ox = px, oy = py, of = f;
    // A separate place or facing for the partner overrides the shared one. It is reset to -1 once
    // used, so it serves a single warp.
    if (gl.fs().worpPosXSub != -1) {
      ox = gl.fs().worpPosXSub;
      oy = gl.fs().worpPosYSub;
      gl.fs().worpPosXSub = gl.fs().worpPosYSub = -1;
    }
    if (gl.fs().worpMukiSub != -1) {
      of = gl.fs().worpMukiSub;
      gl.fs().worpMukiSub = -1;
    }
    store_place(other, ox, oy, of);
    // The partner is turned here but not moved; its new position goes only into the stored place.
    gl.fs().gchr_muki[at(other)] = gl.fs().gchr_move_muki[at(other)] = static_cast<int8_t>(of);
  };
  if (num <= 1) {
    gl.fs().ply_fmov_x[n] = x * 65536;
    gl.fs().ply_fmov_y[n] = y * 65536;
    // With action bit 0x800 set, the stored return place and facing win over the arguments, except
    // for the sub member while bit 0x2 is set.
    if ((acts & 0x800) != 0 && !((acts & 0x2) != 0 && num == gl.fs().ply_sub_num)) {
      const int sx = v[at(hensu::kReturnX + num)], sy = v[at(hensu::kReturnY + num)];
      gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = static_cast<int16_t>(sx);
      gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = static_cast<int16_t>(sy);
      gl.fs().ply_fmov_x[n] = sx * 65536;
      gl.fs().ply_fmov_y[n] = sy * 65536;
      f = stored_face(num);
    } else if (gl.fs().ply_ent_flg > 1) {
      // Entry flags 2 and 3 store the place here; flag 1 does so further down, for the controlled
      // character only.
      store_both(x, y);
    }
  }
  if ((gl.fs().ply_ent_flg == 1 || gl.fs().ply_ent_flg == 2) && controlled) {
    if ((acts & 0x880) == 0) gl.fs().worpWalk = gl.fs().worpWalkOld = 4;
    if (gl.fs().ply_ent_flg == 1 && (acts & 0x800) == 0 && num <= 1) store_both(gl.fs().gchr_x[n], gl.fs().gchr_y[n]);
  }
  // The entry flag is spent by one placement, so a caller has to set it again before the next.
  if (gl.fs().ply_ent_flg > 0) gl.fs().ply_ent_flg = 0;
  gl.fs().gchr_muki[n] = gl.fs().gchr_move_muki[n] = static_cast<int8_t>(f);
  chr_height_set(gl, num);

  if (num == v[hensu::kControlledMember]) {
    if (v[hensu::kViewCount] != 0) {
      const int other = num ^ 1;
      // With a second view, the partner's is set first and this character's last, so that
      // scr_now_x and scr_now_y end on the controlled member.
      gl.fs().scr_now_x = gl.fs().gchr_x[at(other)];
      gl.fs().scr_now_y = gl.fs().gchr_y[at(other)];
      gctrl_char_view_change(gl, other);
    }
    gl.fs().scr_now_x = gl.fs().gchr_x[n];
    gl.fs().scr_now_y = gl.fs().gchr_y[n];
    gctrl_char_view_change(gl, num);
    gl.fs().player_walk_end_flg = gl.fs().player_walk_end_flg_bk;
    gl.fs().player_walk_end_flg_bk = 0;
    gl.map_rewrite_flg = 1;
    gl.fs().view_char = -1;
    gl.scr_flg[flg::kViewLock] = 0;
    gl.fs().flo_ply_sub_flg = 0;
    gl.fs().ply_slw_cnt[0] = gl.fs().ply_slw_cnt[1] = 0;
    if (gl.fs().mag_atk_cnt > 0) gl.fs().mag_atk_cnt = 0;
    gl.cptDrw |= 2;
    if (gl.fs().ply_efe_num == 5) gl.fs().worpWalk = gl.fs().worpWalkOld = 0;
    gl.scr_flg[flg::kGridSnap] = 0;
    // Unless field input is locked, present monsters go back to where they were made, and each
    // height is worked out again after the move.
    if (gl.scr_flg[flg::kFieldInputLock] == 0) {
      const int cnt = std::clamp<int>(gl.fs().eveChrCnt, 0, kChrMax);
      for (int c = 0; c < cnt; ++c) {
        const size_t k = at(c);
        if (gl.fs().gchr_flg[k] == 0 || gl.fs().gchr_char_type[k] != kMonsterKind) continue;
        gl.fs().gchr_x[k] = gl.fs().gchr_object_x[k] = gl.fs().gchr_make_x[k];
        gl.fs().gchr_y[k] = gl.fs().gchr_object_y[k] = gl.fs().gchr_make_y[k];
        chr_height_set(gl, c);
      }
    }
    gl.fs().tama_flg[0] = 0;
  }

  if (num == 0) {
    if (v[hensu::kControlledMember] == 0) {
      gl.fs().ply_efe_num = gl.fs().ply_efe_cnt = -1;
      gl.fs().gchr_flg[0] &= ~kPlayerEffect;
    }
    // A character number set aside earlier comes back before the carrying test, which reads
    // ply_act_num.
    if (gl.fs().old_ply_act_num != -1) {
      v[hensu::kPlayerActions] = static_cast<int16_t>(v[hensu::kPlayerActions] | 8);
      gl.fs().ply_act_num = gl.fs().old_ply_act_num;
      gl.fs().old_ply_act_num = -1;
    }
    if ((v[hensu::kPlayerActions] & pact::kCarrying) != 0) {
      const int carried = gl.fs().ply_act_num;
      // Slot 0 is the carrier itself, so a valid number runs from 1 to 199. Otherwise the action
      // bits 0x40C are cleared instead of indexing the table.
      if (carried < 1 || carried >= kChrMax) {
        v[hensu::kPlayerActions] = static_cast<int16_t>(v[hensu::kPlayerActions] & ~0x40C);
      } else {
        const size_t q = at(carried);
        gl.fs().gchr_x[q] = gl.fs().gchr_object_x[q] = gl.fs().gchr_x[n];
        // Puts the carried one above the carrier with 9 pixels of overlap: carrier at y 600 and a
        // height of 60 give 549.
        gl.fs().gchr_y[q] = gl.fs().gchr_object_y[q] = static_cast<int16_t>(gl.fs().gchr_y[n] - gl.fs().gchr_atr_size_y[q] + 9);
        // The other party member takes the carrier's facing; anything else carried faces 3.
        const int face = carried == 1 ? f : 3;
        gl.fs().gchr_muki[q] = static_cast<int8_t>(face);
        if (carried <= 1) {
          gl.fs().ply_fmov_x[q] = gl.fs().gchr_x[q] * 65536;
          gl.fs().ply_fmov_y[q] = gl.fs().gchr_y[q] * 65536;
          gl.fs().ply_fmov_muki[q] = static_cast<int8_t>(face);
        }
      }
    }
  }

  // Ends a fall that was being drawn: the zoom returns to 100 and the fall's event numbers to -1.
  if (gl.fs().draw_fall_line != 0) {
    gl.fs().draw_fall_line = 0;
    gl.fs().draw_chr_zoom = 100;
    gl.fs().chr_eve_fal_siz = -1;
    gl.fs().chr_eve_num = gl.fs().chr_eve_num2 = -1;
    if (num <= 1) {
      gl.fs().draw_fall_line_fall[n] = 0;
      gl.fs().draw_chr_zoom_fall[n] = 100;
    }
  }
  gl.fs().now_chr_worp_flg = 1;
  if (controlled) map_top_obj_chk(gl);
}

void Field::set_map_pos(GameLib& gl, int id) {
  const auto& t = WorldTables::map_pos_tbl;
  // Ids count from 1, so id 3 reads entry 2; others leave the world position unchanged. The table
  // holds cells, stored as pixels: 10 becomes 600.
  if (id < 1 || id > static_cast<int>(t.size())) return;
  gl.scr_hensu[hensu::kWorldPos] = static_cast<int16_t>(t[at(id - 1)][0] * 60);
  gl.scr_hensu[hensu::kWorldPos + 1] = static_cast<int16_t>(t[at(id - 1)][1] * 60);
}

// Offers the place where the player was made as the three event parameters. Nothing is moved.
void Field::worp_pos_para_set(GameLib& gl) {
  const int p = gl.fs().plyIdx;
  if (!chr_ok(p)) return;
  gl.fs().makParCnt = 3;
  gl.fs().makParDat[0] = gl.fs().gchr_make_x[at(p)];
  gl.fs().makParDat[1] = gl.fs().gchr_make_y[at(p)];
  gl.fs().makParDat[2] = gl.fs().gchr_make_muki[at(p)];
}

// Takes one of three ways: characters from slot 2 up go back to where they were made, the partner
// is placed at its stored return place at once, and the controlled member gets a warp request,
// because its return place may be on another map.
void Field::worp_pos_para_set(GameLib& gl, int c) {
  if (!chr_ok(c)) return;
  auto& v = gl.scr_hensu;
  if (c < 2 && v[at(hensu::kPartyOrder + c)] < 0) return;
  // Without this, gctrl_chara_worp would restore the returning character as the one acted on.
  if (gl.fs().old_ply_act_num == c) gl.fs().old_ply_act_num = -1;
  if (v[hensu::kSplitCleared] != 0) {
    v[hensu::kSplitCleared] = 0;
    if ((v[hensu::kPlayerActions] & 0x40) == 0) v[hensu::kPlayerActions] = static_cast<int16_t>(v[hensu::kPlayerActions] & ~0x2);
  }
  gl.fs().ply_ent_flg = 0;
  const size_t k = at(c);
  if (c >= 2) {
    if (gl.fs().gchr_char_type[k] != 0) {
      gctrl_chara_worp(gl, c, gl.fs().gchr_make_x[k], gl.fs().gchr_make_y[k], gl.fs().gchr_muki[k]);
      sp_chr_hensu_set(gl, c);
    }
    return;
  }
  // Any value above 1 makes gctrl_chara_worp store the landing place again; 3 avoids the extra
  // steps that 1 and 2 take there.
  gl.fs().ply_ent_flg = 3;
  const int rx = v[at(hensu::kReturnX + c)], ry = v[at(hensu::kReturnY + c)];
  auto hurt = [&](int slot) {
    // Hit points are kept by slot but fall damage by member, so the party order translates between
    // them. An empty slot is skipped.
    const int m = v[at(hensu::kPartyOrder + slot)];
    if (m < 0 || m > 1) return;
    const size_t s = at(slot);
    // The loss is a twentieth of the stored value, and at least 1 hit point remains: 450 takes 22,
    // so 20 hit points drop to 1.
    const int loss = v[at(hensu::kFallDamage + m)] / 20;
    gl.fs().gchr_hp[s] = static_cast<int16_t>(std::max(1, gl.fs().gchr_hp[s] - loss));
  };
  hurt(c);
  // A following partner is hurt as well; flipping the lowest bit turns slot 0 into 1 and back.
  if ((v[hensu::kPlayerActions] & pact::kFollow) != 0) hurt(c ^ 1);
  gl.cptDrw |= cpt::kBattlePanel;
  if (c == gl.fs().plyIdx) {
    gl.fs().worpPosX = rx;
    gl.fs().worpPosY = ry;
    gl.fs().worpMuki = gl.fs().gchr_muki[k];
    gl.fs().worpMap = v[at(hensu::kReturnMap + c)];
    // The move itself is left to the end request, so the controlled member's position is still the
    // old one when this returns.
    v[hensu::kEndRequest] = end_req::kWarp;
    gl.fs().local_map_jmp = -1;
  } else {
    gctrl_chara_worp(gl, c, rx, ry, gl.fs().gchr_muki[k]);
  }
  sp_chr_hensu_set(gl, c);
}
