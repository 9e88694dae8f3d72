// Floors that move whoever stands on them: the conveyor and ice tiles with
// their two rider slots, the moving-floor characters (set-up, riders and
// turning), the slide along an obstacle's corner, the heights under a box,
// the speed on slippery ground, the spikes and the boots.
#include <algorithm>
#include <cstdlib>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/party_actions.h"
#include "menu/menu_flags.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kSliding = 0x800;  // sliding on ice
constexpr int32_t kConveyor = 0x400;  // carried by a direction tile
constexpr int32_t kScriptedMove = 0x40000;  // a scripted move controls the character
constexpr int32_t kNoHeight = 0x400;  // gchr_flg2: its corner heights are not read again
constexpr int kChrMax = 200;
constexpr int kEmpty = 200;
constexpr int kMoveFloor = 5;
constexpr int kCell = 60;
constexpr int kFix = 65536;
// Each is its own state bit plus the shared bit 0x40, so ending either ride clears that bit as
// well.
constexpr int kOnConveyor = 0x440, kOnIce = 0x840;
constexpr int kDirKeys = 0xC9;

// An index outside the table lands on character 0 or 199, so callers that must refuse a bad number
// test it before.
size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }
int16_t s16(int v) { return static_cast<int16_t>(v); }
int cell_edge(int v) { return (v + 30) / kCell * kCell; }
// The step of one cell for each direction number: 0 right, 1 up, 2 left, 3 down, then the
// diagonals 4 right-up, 5 left-up, 6 left-down and 7 right-down. The four tiles of a conveyor
// follow the order of the first four.
constexpr int kSlide[8][2] = {{60, 0}, {0, -60}, {-60, 0}, {0, 60}, {60, -60}, {-60, -60}, {-60, 60}, {60, 60}};

}  // namespace

// ---- rider slots of the tile floors

void Field::mov_yuka_chk_init(GameLib& gl) {
  gl.fs().mov_yuka_x.fill(0);
  gl.fs().mov_yuka_y.fill(0);
  gl.fs().mov_yuka_chk_chr.fill(kEmpty);
  // Slot 0 belongs to the controlled character; mov_yuka_chk relies on this and does not look it
  // up.
  gl.fs().mov_yuka_chk_chr[0] = s16(gl.fs().plyIdx);
}

int Field::mov_yuka_ctrl_chr_set(GameLib& gl, int cidx) {
  // A character that has a slot gets that one back, so it cannot fill both; a full table gives -1.
  for (int s = 0; s < 2; ++s)
    if (gl.fs().mov_yuka_chk_chr[static_cast<size_t>(s)] == cidx) return s;
  for (int s = 0; s < 2; ++s)
    if (gl.fs().mov_yuka_chk_chr[static_cast<size_t>(s)] == kEmpty) {
      gl.fs().mov_yuka_chk_chr[static_cast<size_t>(s)] = s16(cidx);
      return s;
    }
  return -1;
}

int Field::mov_yuka_ctrl_chr_clr(GameLib& gl, int cidx) {
  const int s = mov_yuka_ctrl_idx_get(gl, cidx);
  if (s < 0) return -1;
  const size_t i = static_cast<size_t>(s);
  gl.fs().mov_yuka_chk_chr[i] = kEmpty;
  gl.fs().mov_yuka_x[i] = gl.fs().mov_yuka_y[i] = 0;
  return s;
}

int Field::mov_yuka_ctrl_idx_get(GameLib& gl, int cidx) const {
  for (int s = 0; s < 2; ++s)
    if (gl.fs().mov_yuka_chk_chr[static_cast<size_t>(s)] == cidx) return s;
  return -1;
}

bool Field::floor_rider_locked(const GameLib& gl) const {
  return gl.scr_hensu[hensu::kDamageFloorLock] != 0 || gl.scr_hensu[hensu::kAutoQuestEvent] != 0;
}

// True while a tile floor has hold of the character: it stands exactly on a conveyor or ice tile,
// still has a push, or has not reached its target position.
bool Field::mov_yuka_chk(GameLib& gl, int cidx) {
  const int slot = cidx == gl.fs().plyIdx ? 0 : mov_yuka_ctrl_idx_get(gl, cidx);
  if (slot < 0) return false;
  if (gl.scr_hensu[hensu::kFieldMap] < 1) return false;
  if (cidx == gl.fs().plyIdx && floor_rider_locked(gl)) return false;
  const int fam = gctrl_map_png_idx_get(gl);
  if (fam < 0 || fam >= 12) return false;
  const size_t n = at(cidx), s = static_cast<size_t>(slot);
  const bool pushing = gl.fs().mov_yuka_x[s] != 0 || gl.fs().mov_yuka_y[s] != 0;
  const int x = gl.fs().gchr_x[n], y = gl.fs().gchr_y[n];
  const bool on_cell = x % kCell == 0 && y % kCell == 0;
  const auto& my = WorldTables::MyukaTbl[static_cast<size_t>(fam)];
  if (on_cell && (my[0] != -1 || pushing)) {
    const int a = map_ptn_no_get(gl, x, y, my[2]);
    if (my[0] != -1 && a >= my[0] && a <= my[0] + 3) return true;
  }
  const auto& ky = WorldTables::KyukaTbl[static_cast<size_t>(fam)];
  if (on_cell && (ky[0] != -1 || pushing) && map_ptn_no_get(gl, x, y, ky[1]) == ky[0]) return true;
  return pushing || gl.fs().gchr_object_x[n] != x || gl.fs().gchr_object_y[n] != y;
}

void Field::jidou_yuka_mov_chk(GameLib& gl) {
  for (int s = 0; s < 2; ++s) {
    const int c = gl.fs().mov_yuka_chk_chr[static_cast<size_t>(s)];
    if (c == kEmpty || c < 0 || c >= kChrMax) continue;
    const size_t n = at(c);
    // A rider is looked at when it has reached its target, so one cell's carry ends before the
    // next is chosen.
    if (gl.fs().gchr_x[n] == gl.fs().gchr_object_x[n] && gl.fs().gchr_y[n] == gl.fs().gchr_object_y[n]) jidou_yuka_mov_chk_sub(gl, c, s);
  }
}

void Field::jidou_yuka_mov_chk_sub(GameLib& gl, int cidx, int slot) {
  const int fam = gctrl_map_png_idx_get(gl);
  if (fam < 0 || fam >= 12) return;
  const size_t n = at(cidx), s = static_cast<size_t>(slot);
  const auto& row = WorldTables::MyukaTbl[static_cast<size_t>(fam)];
  const int first = row[0], last = row[1];
  const int x = gl.fs().gchr_x[n], y = gl.fs().gchr_y[n];
  const int a = map_ptn_no_get(gl, x + 30, y + 30, row[2]);
  int16_t& px = gl.fs().mov_yuka_x[s];
  int16_t& py = gl.fs().mov_yuka_y[s];
  const bool pushing = px != 0 || py != 0;
  if (!((first != -1 && a >= first && a <= last) || pushing)) return;
  route_ctrl_init(gl, 1);
  ply_next_pos_init(gl);
  bool aligned = true;
  if (!pushing) {
    if (a == first || a == first + 2) {
      // A tile that carries left or right first brings the rider onto its row. At y 130 the target
      // becomes 120 and the push waits; the carry starts on a later call, once y is 120.
      gl.fs().gchr_object_y[n] = s16((y + 30) / kCell * kCell);
      aligned = y % kCell == 0;
    } else if (a == first + 1 || a == first + 3) {
      gl.fs().gchr_object_x[n] = s16((x + 30) / kCell * kCell);
      aligned = x % kCell == 0;
    }
  }
  bool directed = false;
  if (aligned) {
    // The place in the run of four tiles is the direction: with first 40, tile 42 gives 2 and a
    // push of (-60, 0).
    const int off = first != -1 ? a - first : -1;
    if (off >= 0 && off <= 3) {
      px = s16(kSlide[off][0]);
      py = s16(kSlide[off][1]);
      gl.fs().gchr_move_muki[n] = static_cast<int8_t>(off);
      directed = true;
    } else if ((gl.fs().gchr_flg[n] & kConveyor) != 0) {
      px = py = 0;
      gl.fs().gchr_flg[n] &= ~kOnConveyor;
    }
  }
  // The push is shared with the ice floor; while the character slides and no direction tile turns
  // it, ice_yuka_mov_chk_sub handles it.
  if ((gl.fs().gchr_flg[n] & kSliding) != 0 && !directed) return;
  if (!aligned || (px == 0 && py == 0)) return;
  gl.fs().gchr_object_x[n] = s16(cell_edge(gl.fs().gchr_object_x[n] + px));
  gl.fs().gchr_object_y[n] = s16(cell_edge(gl.fs().gchr_object_y[n] + py));
  gl.fs().gchr_spd[n] = s16(cel_step(gl) * 2);
  gl.fs().gchr_flg[n] |= kOnConveyor;
  if (cidx == gl.fs().plyIdx) {
    gl.sftKeyChg = gl.sftKeyChg2 = 0;
    gl.fs().jidou_muki = -1;
  }
}

void Field::ice_yuka_mov_chk(GameLib& gl) {
  if (gl.scr_hensu[hensu::kFieldMap] < 1) return;
  for (int s = 0; s < 2; ++s) {
    const int c = gl.fs().mov_yuka_chk_chr[static_cast<size_t>(s)];
    if (c == kEmpty || c < 0 || c >= kChrMax) continue;
    if (c == gl.fs().plyIdx && floor_rider_locked(gl)) continue;
    const size_t n = at(c);
    if (gl.fs().gchr_x[n] == gl.fs().gchr_object_x[n] && gl.fs().gchr_y[n] == gl.fs().gchr_object_y[n]) ice_yuka_mov_chk_sub(gl, c, s);
  }
}

void Field::ice_yuka_mov_chk_sub(GameLib& gl, int cidx, int slot) {
  if ((gl.mnuFlg & mnuf::kMainMenu) != 0 || gl.scr_hensu[hensu::kFieldMap] < 1) return;
  const int fam = gctrl_map_png_idx_get(gl);
  if (fam < 0 || fam >= 12) return;
  const size_t n = at(cidx), s = static_cast<size_t>(slot);
  const auto& row = WorldTables::KyukaTbl[static_cast<size_t>(fam)];
  const int ice = row[0];
  const int x = gl.fs().gchr_x[n], y = gl.fs().gchr_y[n];
  int16_t& px = gl.fs().mov_yuka_x[s];
  int16_t& py = gl.fs().mov_yuka_y[s];
  auto end_slide = [&] {
    px = py = 0;
    gl.fs().gchr_flg[n] &= ~kOnIce;
  };
  const bool pushing = px != 0 || py != 0;
  if (ice != -1 || pushing) {
    const int t = map_ptn_no_get(gl, x + 30, y + 30, row[1]);
    // An ice number of 0 skips the comparison, so on such a map family every tile slides. With any
    // other number, leaving the ice ends a slide but leaves a conveyor's push alone as long as
    // kSliding is not set.
    if (ice != 0 && t != ice) {
      if ((gl.fs().gchr_flg[n] & kSliding) != 0) {
        end_slide();
        gl.fs().ply_old_x = gl.fs().gchr_object_x[n];
        gl.fs().ply_old_y = gl.fs().gchr_object_y[n];
      }
    } else {
      route_ctrl_init(gl, 1);
      ply_next_pos_init(gl);
      int dir = gl.fs().gchr_move_muki[n];
      int dx = dir >= 0 && dir < 8 ? kSlide[dir][0] : 0, dy = dir >= 0 && dir < 8 ? kSlide[dir][1] : 0;
      const int sp = cel_step(gl), tries = g.tables.cel_move_cnt;
      auto free_at = [&](int tx, int ty, int d) { return !MapProbes::hit_blocks(gl, mov_hit_chk(gl, cidx, tx, ty, d, 1)); };
      // Shortens the step until the box fits: with a step of 4 it tries 60, 56, 52 and so on, at
      // most cel_move_cnt times. The caller's sx and sy are changed, so on success they hold the
      // distance that is free.
      auto try_step = [&](int& sx, int& sy, int d) {
        for (int i = 0; i < tries; ++i) {
          if (free_at(x + sx, y + sy, d)) return true;
          if (sx != 0) sx += sx > 0 ? -sp : sp;
          if (sy != 0) sy += sy > 0 ? -sp : sp;
        }
        return false;
      };
      int sx = dx, sy = dy;
      bool ok = (dx != 0 || dy != 0) && try_step(sx, sy, dir);
      // A blocked diagonal slides on along one axis, the horizontal one first. With direction 4
      // and a wall above, one free step to the right turns it to 0, and the full cell is then
      // tried that way; with both axes blocked the slide ends.
      if (!ok && dir >= 4 && dir <= 7) {
        const int hx = dx > 0 ? 1 : -1, vy = dy > 0 ? 1 : -1;
        if (free_at(x + hx * sp, y, hx > 0 ? 0 : 2)) {
          dir = hx > 0 ? 0 : 2;
        } else if (free_at(x, y + vy * sp, vy > 0 ? 3 : 1)) {
          dir = vy > 0 ? 3 : 1;
        } else {
          dir = -1;
        }
        if (dir >= 0) {
          gl.fs().gchr_move_muki[n] = static_cast<int8_t>(dir);
          sx = kSlide[dir][0];
          sy = kSlide[dir][1];
          ok = try_step(sx, sy, dir);
        }
      }
      if (!ok) {
        route_key_wait = 0;
        end_slide();
      } else {
        px = s16(sx);
        py = s16(sy);
      }
    }
  }
  // Apply the push.
  if ((gl.fs().gchr_flg[n] & kConveyor) != 0 || (px == 0 && py == 0)) return;
  int tx = gl.fs().gchr_object_x[n] + px, ty = gl.fs().gchr_object_y[n] + py;
  // The axis without a push is set to a cell edge, so a sideways slide at y 118 goes to y 120; the
  // moving axis keeps its shortened step.
  if (px == 0) ty = cell_edge(ty);
  if (py == 0) tx = cell_edge(tx);
  gl.fs().gchr_object_x[n] = s16(tx);
  gl.fs().gchr_object_y[n] = s16(ty);
  gl.fs().gchr_flg[n] |= kOnIce;
  gl.sftKeyChg = gl.sftKeyChg2 = 0;
}

// ---- moving-floor characters

void Field::mov_flor_init(GameLib& gl, int num) {
  const size_t n = at(num);
  auto& v = gl.scr_hensu;
  // Place and map make one number: place 1 on map 5 gives 1 | 20 = 21. The floor's order on the
  // map, flo_idx_max, picks the row among those with that number.
  const int key = v[hensu::kFieldPlace] | ((v[hensu::kFieldMap] & 63) * 4);
  const auto& tbl = WorldTables::flo_thk_tbl;
  int r = -1;
  for (size_t i = 0; i < tbl.size() && tbl[i][0] != -1; ++i)
    if (tbl[i][0] == key && tbl[i][1] == gl.fs().flo_idx_max) {
      r = static_cast<int>(i);
      break;
    }
  if (r < 0) {
    // Without a row the floor goes to kotei_flo_req, and flo_idx_max is not raised here.
    kotei_flo_req(gl, num);
    return;
  }
  const auto& row = tbl[static_cast<size_t>(r)];
  gl.fs().gchr_think_val[n] = s16(r);
  gl.fs().gchr_think_cnt[n] = static_cast<int8_t>(row[5]);
  gl.fs().gchr_bas_spd[n] = gl.fs().gchr_spd[n] = s16(row[6] * 2);
  gl.fs().gchr_flg[n] |= chrf::kKeepFacing;
  // 999 stands for no flag. With a flag number whose flag is 0 the floor stands still, but its
  // base speed keeps the table's value.
  if (row[7] != 999 && row[7] >= 0 && static_cast<size_t>(row[7]) < gl.scr_flg.size() &&
      gl.scr_flg[static_cast<size_t>(row[7])] == 0)
    gl.fs().gchr_spd[n] = 0;
  const bool vertical = (row[2] & 1) != 0;
  // The floor runs from cell row[3] to cell row[4]: vertically from 2 to 6 is direction 3, from 6
  // to 2 direction 1.
  const int dir = vertical ? (row[3] <= row[4] ? 3 : 1) : (row[3] <= row[4] ? 0 : 2);
  gl.fs().gchr_move_muki[n] = static_cast<int8_t>(dir);
  int m = row[4] * kCell;
  const int idx = floor_record(gl.fs().flo_start_idx + gl.fs().flo_idx_max);
  if (idx >= 0) {
    // The cast reads the stored word as 0 to 65535. A high byte above 0 marks a position to take
    // back, and the low byte is the direction: 0x0103 is direction 3.
    const int word = static_cast<uint16_t>(v[static_cast<size_t>(idx + 2)]);
    if (word >= 256 && v[static_cast<size_t>(idx)] != -1) {
      gl.fs().gchr_x[n] = gl.fs().gchr_object_x[n] = v[static_cast<size_t>(idx)];
      gl.fs().gchr_y[n] = gl.fs().gchr_object_y[n] = v[static_cast<size_t>(idx + 1)];
      gl.fs().gchr_move_muki[n] = static_cast<int8_t>(word & 0xFF);
      gl.fs().gchr_think_cnt[n] = 0;
      // A direction other than the starting one means the floor was on its way back, so it heads
      // for row[3].
      if ((word & 0xFF) != dir) m = row[3] * kCell;
    } else {
      v[static_cast<size_t>(idx)] = gl.fs().gchr_object_x[n];
      v[static_cast<size_t>(idx + 1)] = gl.fs().gchr_object_y[n];
    }
  }
  if (row[2] != 0)
    gl.fs().gchr_bef_y[n] = s16(m);
  else
    gl.fs().gchr_bef_x[n] = s16(m);
  ++gl.fs().flo_idx_max;
}

// The moving floor that carries character c with its box shifted by
// (ox, oy): the highest-numbered live character of move type 5 whose box
// holds c's bottom-centre probe, -1 when none. The controlled character is
// also carried a little below the floor's bottom edge; the partner, without
// an offset, is caught from half a step above or below the floor's middle.
int Field::mov_flo_dis_chk(GameLib& gl, int c, int ox, int oy) {
  if (c < 0 || c >= kChrMax) return -1;
  const size_t ci = at(c);
  const int s = cel_step(gl);
  const int w = gl.fs().gchr_atr_size_x[ci], h = gl.fs().gchr_atr_size_y[ci];
  const int cx = ox + gl.fs().gchr_x[ci] + w / 2;
  // For an upward shift the probe is the top edge instead, and -1 lets the bottom-edge test below
  // pass for a floor on the map.
  const int d = oy >= 0 ? gl.fs().gchr_y[ci] + h : -1;
  const int gy = oy >= 0 ? oy + gl.fs().gchr_y[ci] + h - s : oy + gl.fs().gchr_y[ci];
  const int n = std::clamp<int>(gl.fs().eveChrCnt, 0, kChrMax);
  for (int f = n - 1; f >= 0; --f) {
    const size_t fi = at(f);
    if (gl.fs().gchr_move_type[fi] != kMoveFloor || !gchr_chk_life(gl, f)) continue;
    const int fx = gl.fs().gchr_x[fi], fy = gl.fs().gchr_y[fi], fw = gl.fs().gchr_atr_size_x[fi], fh = gl.fs().gchr_atr_size_y[fi];
    if (c == gl.fs().plyIdx) {
      const int below = gl.fs().now_mov_flg != 0 ? s : 3 * s;
      if (fx <= cx && cx <= fx + fw && fy <= gy && gy <= fy + fh && fy + fh + below >= d) return f;
      continue;
    }
    if (gl.fs().lif_thw_flg != 0) {
      if (gl.fs().gchr_char_type[ci] != 0) return -1;
      if (fx < cx && cx < fx + fw && fy < gy && gy < fy + fh) return f;
      continue;
    }
    if (cx < fx || cx > fx + fw) continue;
    // With a floor at y 100, 60 high, and a step of 4, another character is caught with its bottom
    // edge from 100 to 160, the partner at rest from 100 to 146.
    if (c != gl.fs().ply_sub_num || ox != 0 || oy != 0) {
      if (fy <= gy + s && gy + s <= fy + fh) return f;
    } else if (fy + fh / 2 >= gy) {
      if (gy + s >= fy && fy + fh >= gy + s) return f;
    } else if (gy - s >= fy && fh / 2 + fy + 2 * s >= gy - s) {
      return f;
    }
  }
  return -1;
}

void Field::mov_flor_hit_chk(GameLib& gl, int f, int x, int y, int mode) {
  (void)x, (void)y;
  mov_flor_riders(gl, f, mode);
}

// Mode 1 stops at the first rider and returns 1 without moving it; any other mode moves each rider
// and returns 0.
int Field::mov_flor_riders(GameLib& gl, int f, int mode) {
  const size_t fi = at(f);
  const int s = cel_step(gl);
  const int bits = gl.scr_hensu[hensu::kPlayerActions];
  for (int k = gl.fs().eveChrCnt - 1; k >= 0; --k) {
    const size_t ki = at(k);
    if (k == f || k == gl.fs().ply_act_num || gl.fs().gchr_move_type[ki] == kMoveFloor) continue;
    if (k == gl.fs().ply_sub_num && (bits & 0x02) == 0) continue;
    if (k == 0 && gl.fs().ply_efe_num == 1 && gl.fs().ply_efe_cnt >= 1) continue;
    if (!gchr_chk_life(gl, k) || (gl.fs().gchr_flg[ki] & chrf::kHidden) != 0) continue;
    const int kx = gl.fs().gchr_x[ki], ky = gl.fs().gchr_y[ki] + kCell - s;
    // For a floor at (300, 300) and a step of 4, riders have x from 270 to 329 and y from 244 to
    // 303.
    if (!(gl.fs().gchr_x[fi] - 30 <= kx && kx <= gl.fs().gchr_x[fi] + 29 && gl.fs().gchr_y[fi] <= ky && ky <= gl.fs().gchr_y[fi] + 59))
      continue;
    if (mode == 1) return 1;
    gl.fs().now_mov_flg = 4;
    gl.fs().gchr_flg[ki] |= chrf::kKeepFacing;
    if (k == gl.fs().plyIdx) gl.fs().flo_ply_sub_flg = 2;
    gctrl_gchr_move(gl, k, gl.fs().gchr_move_muki[fi], gl.fs().gchr_spd[fi], 4, gl.fs().gchr_spd[fi], 0);
    gl.fs().gchr_flg[ki] &= ~chrf::kKeepFacing;
    if (k == 0 && (bits & 0x0C) != 0 && gl.fs().ply_act_num >= 0) {
      const size_t c = at(gl.fs().ply_act_num);
      gl.fs().gchr_x[c] = gl.fs().gchr_object_x[c] = gl.fs().gchr_x[0];
      // It sits above character 0 with 9 px of overlap: height 60 over y 300 gives 249.
      gl.fs().gchr_y[c] = gl.fs().gchr_object_y[c] = s16(gl.fs().gchr_y[0] - gl.fs().gchr_atr_size_y[c] + 9);
      if (gl.fs().ply_act_num <= 1) {
        // Characters 0 and 1 also have a position in 1/65536 px; it is set to match, 100 px being
        // 6553600.
        gl.fs().ply_fmov_x[c] = gl.fs().gchr_x[c] * kFix;
        gl.fs().ply_fmov_y[c] = gl.fs().gchr_y[c] * kFix;
      }
    }
    if (k == gl.fs().ply_sub_num) gl.fs().ply_sub_mov_flg = 1;
  }
  return 0;
}

void Field::mov_flor_think(GameLib& gl, int f, int x, int y) {
  const size_t fi = at(f);
  const auto& tbl = WorldTables::flo_thk_tbl;
  const size_t r = static_cast<size_t>(gl.fs().gchr_think_val[fi]);
  if (r >= tbl.size()) return;
  const auto& row = tbl[r];
  const int d = gl.fs().gchr_move_muki[fi];
  auto turn = [&](int end, int16_t& next) {
    const int cell = end / kCell;
    // With row[3] 2 and row[4] 6, a floor at 360 is at cell 6 and turns for 120; direction 3
    // becomes (3 + 2) & 3 = 1.
    const int nxt = cell == row[3] ? row[4] : row[3];
    next = s16(nxt * kCell);
    gl.fs().gchr_think_cnt[fi] = static_cast<int8_t>(row[5]);
    gl.fs().gchr_move_muki[fi] = static_cast<int8_t>((d + 2) & 3);
  };
  if (row[2] != 0) {
    const int end = gl.fs().gchr_bef_y[fi];
    if ((d == 1 && y <= end) || (d == 3 && y >= end)) {
      gl.fs().gchr_y[fi] = gl.fs().gchr_object_y[fi] = s16(end);
      turn(end, gl.fs().gchr_bef_y[fi]);
    }
  } else {
    const int end = gl.fs().gchr_bef_x[fi];
    if ((d == 2 && x <= end) || (d == 0 && x >= end)) {
      gl.fs().gchr_x[fi] = gl.fs().gchr_object_x[fi] = s16(end);
      turn(end, gl.fs().gchr_bef_x[fi]);
    }
  }
}

// ---- corner sliding

int Field::chr_nuru_move_chk(GameLib& gl, int c, int v, int speed) {
  // Tries the positions of a table row to get past a corner. It returns 1 with the position in
  // nuru_xw and nuru_yw and its direction in nuru_vec, 2 for a character met that char_atr_chk
  // accepts, and 0 when there is no way.
  const size_t n = at(c);
  if (gl.sys_save[sys::kControlMode] == 0 && gl.fs().ply_next_pos_x != -1) return 0;
  if (gl.fs().gchr_char_type[n] != 0 || (gl.fs().gchr_flg[n] & (kConveyor | kScriptedMove)) != 0) return 0;
  if (gl.fs().worpWalkOld > 0 || gl.fs().ply_fal_flg > 1 || (gl.scr_hensu[hensu::kPlayerActions] & pact::kFollow) != 0) return 0;
  gl.fs().nuru_vec = 0;
  const int s = cel_step(gl);
  if (v < 0 || v > 7) return 0;
  const bool world = WorldTables::ride_field(gl.scr_hensu[hensu::kFieldMap]) && gl.scr_flg[flg::kVehicle] != 2;
  const auto& row = (world ? WorldTables::nuru_chk_tbl_world : WorldTables::nuru_chk_tbl_base)[static_cast<size_t>(v)];
  const size_t entries = row.size() / 3;
  int r = 0;
  const int md = gl.fs().gchr_move_muki[n];
  for (size_t e = speed > s ? 0 : 2; e < entries; ++e) {
    const int dx = row[3 * e], dy = row[3 * e + 1], d = row[3 * e + 2];
    // An x offset of -1 marks a control entry. With -2 the last position gets a full hit test if
    // no probe was free; with -1 the search ends; other values close a group. In the last two
    // cases a free probe, r below 0, returns 1 first.
    if (dx == -1) {
      if (dy == -2) {
        if (r == 0) {
          r = mov_hit_chk(gl, c, gl.fs().nuru_xw, gl.fs().nuru_yw, v & 3, 0);
          if (r >= 0 && (r & MapProbes::kHitChr) == 0 && r < gl.fs().atrWlk[1]) return 1;
        }
        r = 0;
        continue;
      }
      if (r < 0) return 1;
      if (dy == -1) return 0;
      r = 0;
      continue;
    }
    // One free probe settles the group, and the rest is skipped up to the control entry.
    if (r != 0) continue;
    gl.fs().nuru_xw = s16((gl.fs().gchr_x[n] + dx) / s * s);
    gl.fs().nuru_yw = s16((gl.fs().gchr_y[n] + dy) / s * s);
    gl.fs().nuru_vec = d;
    if (e == 0) continue;
    int px = gl.fs().nuru_xw, py = gl.fs().nuru_yw;
    if (md == 0) px += s;
    else if (md == 2) px -= s;
    else if (md == 1) py -= s;
    else if (md == 3) py += s;
    if (land_hit_chk(gl, c, px, py) == 0) {
      r = 0;
      continue;
    }
    const int o = squ_hit_chk(gl, c, px, py, 0);
    if (o < 0) {
      if (gctrl_ex_worp_hit_chk(gl, c, px, py) == 0) return 0;
      r = -1;
      continue;
    }
    const size_t oi = at(o);
    if (gl.fs().gchr_char_type[oi] == 4 || gl.scr_flg[flg::kFieldInputLock] != 0) return 0;
    if (gl.fs().gchr_image_num[oi] == 1) {
      if (gl.fs().gchr_char_type[oi] == 1 && gl.fs().gchr_char_type[n] == 0)
        return char_atr_chk(gl, gl.fs().plyIdx, gl.fs().nuru_vec, o) != 0 ? 2 : 0;
      return 0;
    }
    r = 0;
  }
  return 0;
}

// ---- heights, slippery ground, spikes and boots

void Field::chr_height_set(GameLib& gl, int c) {
  const size_t n = at(c);
  if ((gl.fs().gchr_flg2[n] & kNoHeight) != 0) return;
  const int x = gl.fs().gchr_object_x[n], y = gl.fs().gchr_object_y[n];
  const int w = gl.fs().gchr_atr_size_x[n], h = gl.fs().gchr_atr_size_y[n];
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the right side and bit 1 the bottom. The -1 keeps the corner inside the
    // box: x 60 and width 60 give 119, still cell 1.
    const int cx = x + ((i & 1) != 0 ? w - 1 : 0), cy = y + ((i & 2) != 0 ? h - 1 : 0);
    // From -59 to -1 the division gives cell 0; further out the index would be negative. A corner
    // off the map keeps its old height.
    if (cx < -59 || cy < -59) continue;
    const int mx = cx / kCell, my = cy / kCell;
    if (mx >= gl.fs().map_size_x || my >= gl.fs().map_size_y) continue;
    gl.fs().gchr_height[n][static_cast<size_t>(i)] =
        static_cast<int8_t>(gl.fs().map_dat_height[static_cast<size_t>(mx)][static_cast<size_t>(my)] & 0xF);
  }
}

// Looks at the ground one step of speed ahead. Mode 0 returns the speed or half of it, the other
// modes the speed or the distance to the cell's edge.
int Field::mov_srp_chk(GameLib& gl, int c, int speed, int mode) {
  const size_t n = at(c);
  const int d = mode == 1 ? gl.fs().gchr_muki[n] : gl.fs().gchr_move_muki[n];
  const int w = gl.fs().gchr_atr_size_x[n], h = gl.fs().gchr_atr_size_y[n];
  int x = gl.fs().gchr_x[n], y = gl.fs().gchr_y[n];
  if (d >= 0 && d < 8) {
    x += kSlide[d][0] == 0 ? 0 : (kSlide[d][0] > 0 ? speed : -speed);
    y += kSlide[d][1] == 0 ? 0 : (kSlide[d][1] > 0 ? speed : -speed);
  }
  int px, py;
  if (mode == 1) {
    if ((d & 1) != 0) {
      px = x + w / 2;
      py = d == 3 ? y + h - 1 : y;
    } else {
      px = d == 0 ? x + w - 1 : x;
      py = y + h / 2;
    }
  } else {
    px = x + w / 2;
    py = y + h / 2;
    // Moving up or left, a middle exactly on a cell edge belongs to the cell ahead: y 120 becomes
    // 119, cell 1 instead of 2.
    if (d == 1 || d == 4 || d == 5) --py;
    if (d == 2 || d == 5 || d == 6) --px;
    if (d == 4) ++px;
  }
  int val = 0;
  if (px >= 0 && py >= 0 && px / kCell < 256 && py / kCell < 256)
    val = gl.fs().map_data[static_cast<size_t>(px / kCell)][static_cast<size_t>(py / kCell)] & 0x20FF;
  if (mode == 0) return (val > gl.fs().atrWlk[3] && val <= gl.fs().atrWlk[5]) ? speed : speed / 2;
  if (val <= gl.fs().atrWlk[3]) return speed;
  const int o = ((d & 1) == 0 ? gl.fs().gchr_x[n] : gl.fs().gchr_y[n]) % kCell;
  if (d != 0 && d != 3) return o;
  // Right and down count up to the next edge: at x 130, o is 10 and direction 0 returns 50, while
  // direction 2 returns 10.
  return o == 0 ? 0 : kCell - o;
}

bool Field::spike_chk(GameLib& gl) { return chk_ply_spc(gl, gl.fs().plyIdx, 6) != 0 || gl.fs().spike_time != 0; }

void Field::srip_spc_key_set(GameLib& gl) {
  gl.fs().not_srip_cnt = 0;
  if (gl.fs().worpWalkOld > 0) return;
  // Keys by direction number, in the order of kSlide; a diagonal joins two keys, as 0x41 is 0x40
  // and 0x01.
  static constexpr int64_t kKeyOf[8] = {0x40, 0x1, 0x80, 0x8, 0x41, 0x81, 0x88, 0x48};
  const int d = gl.fs().gchr_move_muki[at(gl.fs().plyIdx)];
  const int64_t slide = d >= 0 && d < 8 ? kKeyOf[d] : 0;
  const int frames = 120 / cel_step(gl);
  if (gl.fs().joy_memo == -1) return;
  // Remembered keys come first, then the keys in joy_chk, then the character's own direction if
  // joySripKey holds a direction key. The last two need a valid move direction, and they also
  // replace gl.joy.
  if ((gl.fs().joy_memo & kDirKeys) != 0) {
    spc_key_set(gl, gl.fs().joy_memo & kDirKeys, frames, 1);
  } else if (slide != 0) {
    if ((gl.fs().joy_chk & kDirKeys) != 0) {
      spc_key_set(gl, gl.fs().joy_chk & kDirKeys, frames, 1);
      gl.joy = gl.fs().joy_chk & kDirKeys;
    } else if ((gl.fs().joySripKey & kDirKeys) != 0) {
      spc_key_set(gl, slide, frames, 1);
      gl.joy = slide;
    }
  }
  gl.fs().joySripKey = 0;
}

void Field::boots_ctrl(GameLib& gl) {
  // The lowest bit keeps the index to the first two party entries; m is tested because it indexes
  // the worn boots.
  const int m = gl.scr_hensu[hensu::kPartyOrder + (gl.fs().plyIdx & 1)];
  if (m >= 0 && m < 8 && gl.scr_hensu[hensu::kBootsWorn + m] > 0) gl.fs().boots_time = 0;
}
