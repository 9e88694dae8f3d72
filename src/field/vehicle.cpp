// Where the player may leave a vehicle: stepping off the ship, landing the
// airship and landing the third vehicle, decided by the ground's collision
// and the base and upper tiles of the cell; and the airship's landing place
// on the cell grid.
#include <array>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"

namespace {

constexpr int kCell = 60;
constexpr int kAirshipRide = 2;
constexpr int kDockType = 11;  // a character that may stand where the ship is left

// Rows {layer, first, last} of tile numbers (layer 0 base, 1 upper).
struct TileRange {
  int8_t layer;
  int16_t first, last;
};
constexpr std::array<TileRange, 1> kShipNoLeave{{{0, 59, 59}}};
constexpr std::array<TileRange, 4> kAirshipLand{{{0, 22, 47}, {0, 49, 49}, {0, 51, 52}, {0, 54, 54}}};
// The upper-layer rows of the third vehicle's table are not used by its check.
constexpr std::array<TileRange, 8> kVehicle3NoLand{
    {{0, 1, 21}, {0, 48, 48}, {0, 50, 50}, {0, 53, 53}, {0, 55, 59}, {0, 110, 115}, {1, 14, 16}, {1, 24, 24}}};

template <size_t N>
bool in_ranges(const std::array<TileRange, N>& t, int layer, int tile) {
  for (const auto& r : t)
    if (r.layer == layer && r.first <= tile && tile <= r.last) return true;
  return false;
}

bool cell_ok(int mx, int my) { return mx >= 0 && my >= 0 && mx < 256 && my < 256; }

// The base layer's tile number of the cell holding pixel (x, y), -1 off the grid.
int base_tile(const GameLib& gl, int x, int y) {
  if (x < 0 || y < 0 || !cell_ok(x / kCell, y / kCell)) return -1;
  return gl.fs().map_data_put[static_cast<size_t>(x / kCell)][static_cast<size_t>(y / kCell)] & 0xFFFF;
}

int upper_tile(const GameLib& gl, int x, int y) {
  if (x < 0 || y < 0 || !cell_ok(x / kCell, y / kCell)) return -1;
  return gl.fs().map_ex_data[static_cast<size_t>(x / kCell)][static_cast<size_t>(y / kCell)];
}

}  // namespace

int Field::ship_oriru_chk(GameLib& gl) {
  const int p = gl.fs().plyIdx;
  if (p < 0 || p >= kChrMax) return 0;
  const size_t u = static_cast<size_t>(p);
  gl.fs().ship_chk_cancel = 1;
  int x = gl.fs().gchr_x[u], y = gl.fs().gchr_y[u];
  switch (gl.fs().gchr_muki[u]) {
    case 0: case 4: x += kCell; break;
    case 2: case 6: x -= kCell; break;
    case 1: case 5: y -= kCell; break;
    case 3: case 7: y += kCell; break;
    default: break;
  }
  int ok = land_hit_chk(gl, p, x, y) != 0 ? 1 : 0;
  if (ok != 0) {
    const int k = chr_idx_search(gl, p, x, y, 1);
    if (k >= 0 && k < kChrMax && gl.fs().gchr_char_type[static_cast<size_t>(k)] != kDockType) ok = 0;
  }
  if (ok != 0 && in_ranges(kShipNoLeave, 0, base_tile(gl, x, y))) ok = 0;
  gl.fs().ship_chk_cancel = 0;
  return ok;
}

int Field::vehicle_land_chk(GameLib& gl, int mode, bool airship) {
  const int p = gl.fs().plyIdx;
  if (p < 0 || p >= kChrMax) return 0;
  const size_t u = static_cast<size_t>(p);
  int x = gl.fs().gchr_x[u], y = gl.fs().gchr_y[u];
  if (mode == 2) {
    x = (x + gl.fs().gchr_atr_size_x[u] / 2) / kCell * kCell;
    y = (y + gl.fs().gchr_atr_size_y[u] / 2) / kCell * kCell;
  }
  auto& ride = gl.scr_flg[flg::kVehicle];
  const int8_t kept = ride;
  ride = 0;
  bool free = land_hit_chk(gl, p, x, y) != 0 && chr_hit_chk2(gl, p, x, y) == -1 &&
              talk_chk_2(gl, p, x, y, gl.fs().gchr_move_muki[u], 0) == -1;
  ride = kept;
  if (!free) return 0;
  const int base = base_tile(gl, x, y);
  if (airship) return in_ranges(kAirshipLand, 0, base) && upper_tile(gl, x, y) == -1 ? 1 : 0;
  return in_ranges(kVehicle3NoLand, 0, base) ? 0 : 1;
}

int Field::airship_oriru_chk(GameLib& gl, int mode) { return vehicle_land_chk(gl, mode, true); }
int Field::rikka_oriru_chk(GameLib& gl, int mode) { return vehicle_land_chk(gl, mode, false); }

int Field::airship_typ_get(GameLib& gl) {
  (void)gl;
  return kAirshipRide;
}

void Field::airship_ori_pos_hosei(GameLib& gl) {
  const int p = gl.fs().plyIdx;
  if (p < 0 || p >= kChrMax) return;
  const size_t u = static_cast<size_t>(p);
  gl.fs().air_ship_obj_x = static_cast<int16_t>((gl.fs().gchr_x[u] + gl.fs().gchr_atr_size_x[u] / 2) / kCell * kCell);
  gl.fs().air_ship_obj_y = static_cast<int16_t>((gl.fs().gchr_y[u] + gl.fs().gchr_atr_size_y[u] / 2) / kCell * kCell);
}
