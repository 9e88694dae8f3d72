// The ride button's press: boarding the ship, the airship or the third
// vehicle in front of the player, and leaving the ridden one where the
// vehicle checks allow; parking a left vehicle; the frames per cell that the
// ride gives.
#include <algorithm>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/chr_flags.h"
#include "field/field.h"
#include "field/field_state.h"
#include "tables/tables.h"

namespace {

constexpr int kCell = 60;
constexpr int kChrMax = 200;
constexpr int kShip = 1, kAirship = 2, kVehicle3 = 5;  // ride kinds of scr_flg 37
constexpr int kShipChr = 1, kAirshipChr = 2, kVehicle3Chr = 3;
constexpr int kShipImage = 108, kAirshipImage = 109, kVehicle3Image = 110;  // the vehicles' pictures
constexpr int kFlyHeight = 96;  // the airship's height while it flies
constexpr int kSndDecide = 23;
constexpr int kFirstMemberPtn = 49;  // the walking sheet of party member k is 49 + k
constexpr int kWarpFacing = 3;       // a vehicle parked by a town warp faces down

size_t at(int n) { return static_cast<size_t>(std::clamp(n, 0, kChrMax - 1)); }

// Puts a parked vehicle's character at rest on (x, y).
void park_chr(GameLib& gl, int chr, int x, int y, int facing) {
  const size_t c = at(chr);
  gl.fs().gchr_x[c] = gl.fs().gchr_object_x[c] = gl.fs().gchr_old_x[c] = gl.fs().gchr_make_x[c] = static_cast<int16_t>(x);
  gl.fs().gchr_y[c] = gl.fs().gchr_object_y[c] = gl.fs().gchr_old_y[c] = gl.fs().gchr_make_y[c] = static_cast<int16_t>(y);
  gl.fs().gchr_muki[c] = gl.fs().gchr_move_muki[c] = static_cast<int8_t>(facing);
}

// The vehicle kind of the parking tables (1 ship, 2 airship, 3 third) of a
// ride kind; ride kinds 2 to 4 are the airship's. 0 for none.
int vehicle_of_ride(int ride) {
  return ride == kShip ? 1 : ride >= kAirship && ride <= 4 ? 2 : ride == kVehicle3 ? 3 : 0;
}

}  // namespace

void Field::cel_move_cnt_set(GameLib& gl) {
  const bool world = WorldTables::ride_field(gl.scr_hensu[hensu::kFieldMap]);
  g.tables.cel_move_cnt = (world && gl.scr_flg[flg::kVehicle] != kAirship) ? 6 : 4;
}

namespace {

// Where vehicle `kind` (1 ship, 2 airship, 3 third vehicle) keeps itself:
// its "stands on the world map" flag, its facing flag, its position
// variables (x, then y), its waiting character and that one's picture.
struct VehicleSlots {
  int state, face, pos, chr, image;
};
VehicleSlots slots_of(int kind) {
  if (kind == 1) return {flg::kShipState, flg::kShipFacing, hensu::kShipPos, kShipChr, kShipImage};
  if (kind == 2) return {flg::kAirshipState, flg::kAirshipFacing, hensu::kAirshipPos, kAirshipChr, kAirshipImage};
  return {flg::kVehicle3State, flg::kVehicle3Facing, hensu::kVehicle3Pos, kVehicle3Chr, kVehicle3Image};
}

// Parks vehicle `kind` at pixel (x, y) facing `facing`: it stands on the
// world map, its position and facing are kept, and its waiting character
// stands there at once when it is on this map (the list makes characters
// again only when a message closes).
void park_vehicle(GameLib& gl, int kind, int x, int y, int facing) {
  const VehicleSlots s = slots_of(kind);
  gl.scr_flg[static_cast<size_t>(s.state)] = 1;
  gl.scr_flg[static_cast<size_t>(s.face)] = static_cast<int8_t>(facing);
  gl.scr_hensu[static_cast<size_t>(s.pos)] = static_cast<int16_t>(x);
  gl.scr_hensu[static_cast<size_t>(s.pos + 1)] = static_cast<int16_t>(y);
  const size_t c = at(s.chr);
  if (s.chr < gl.fs().eveChrCnt && gl.fs().gchr_image_num[c] == s.image) {
    park_chr(gl, s.chr, x, y, facing);
    gl.fs().gchr_flg[c] &= ~chrf::kRemoved;
  }
  WorldTables::world_flg_ride_map_set(kind, 0, 1, gl.scr_flg);
  WorldTables::world_ride_pos_set(kind - 1, 0, 0, x, gl.scr_hensu, gl.scr_flg);
  WorldTables::world_ride_pos_set(kind - 1, 1, 0, y, gl.scr_hensu, gl.scr_flg);
  WorldTables::world_ride_pos_set(kind - 1, 2, 0, facing, gl.scr_hensu, gl.scr_flg);
}

}  // namespace

void Field::vehicle_leave(GameLib& gl) {
  gl.scr_flg[flg::kVehicle] = 0;
  const int first = gl.scr_hensu[hensu::kPartyOrder] < 0 ? 0 : gl.scr_hensu[hensu::kPartyOrder];
  gl.image_ptn[1] = static_cast<int16_t>(kFirstMemberPtn + first);
  gl.chrMakChk = true;
}

void Field::vehicle_get_off(GameLib& gl) {
  const size_t p = at(gl.fs().plyIdx);
  const int ride = gl.scr_flg[flg::kVehicle];
  if (ride == 0) return;
  if (ride == kAirship) gl.fs().air_ship_ofy = 0;
  // Kept: the third vehicle always parks facing left.
  const int kind = vehicle_of_ride(ride);
  if (kind != 0) park_vehicle(gl, kind, gl.fs().gchr_x[p], gl.fs().gchr_y[p], ride == kVehicle3 ? 2 : gl.fs().gchr_muki[p]);
  vehicle_leave(gl);
}

void Field::vehicle_warp_park(GameLib& gl, int d) {
  const int ride = gl.scr_flg[flg::kVehicle];
  const int ridden = vehicle_of_ride(ride);
  for (int kind = 1; kind <= 3; ++kind) {
    if (kind != ridden && WorldTables::world_flg_ride_map_get(kind, 0, gl.scr_flg) == 0) continue;
    int cx = 0, cy = 0;
    if (WorldTables::vehicle_jump_pos(kind, d, cx, cy)) {
      park_vehicle(gl, kind, cx * kCell, cy * kCell, kWarpFacing);
    } else if (kind == ridden) {
      // No parking row: back where it was boarded (its kept position).
      const VehicleSlots s = slots_of(kind);
      park_vehicle(gl, kind, gl.scr_hensu[static_cast<size_t>(s.pos)], gl.scr_hensu[static_cast<size_t>(s.pos + 1)],
                   gl.scr_flg[static_cast<size_t>(s.face)]);
    }
  }
  if (ride != 0) {
    gl.fs().air_ship_ofy = 0;
    vehicle_leave(gl);
    cel_move_cnt_set(gl);
  }
}

bool Field::ride_btn_act(GameLib& gl, int t) {
  const size_t p = at(gl.fs().plyIdx);
  const int type = gl.fs().ship_btn_ctrl_typ;
  if (type == 2 || type == 3) {
    // Boarding: the player takes the vehicle's place, the parked vehicle
    // leaves the map (its flag says it is ridden, not parked).
    const int ride = t == kShipChr ? kShip : t == kAirshipChr ? kAirship : t == kVehicle3Chr ? kVehicle3 : 0;
    if (ride == 0 || t >= gl.fs().eveChrCnt || !gchr_chk_life(gl, t)) return false;
    const size_t v = at(t);
    gl.fs().gchr_x[p] = gl.fs().gchr_object_x[p] = gl.fs().gchr_old_x[p] = gl.fs().gchr_x[v];
    gl.fs().gchr_y[p] = gl.fs().gchr_object_y[p] = gl.fs().gchr_old_y[p] = gl.fs().gchr_y[v];
    gl.fs().ply_fmov_x[p & 1] = gl.fs().gchr_x[p] * 65536;
    gl.fs().ply_fmov_y[p & 1] = gl.fs().gchr_y[p] * 65536;
    gl.fs().gchr_flg[v] |= chrf::kRemoved;
    gl.scr_flg[flg::kVehicle] = static_cast<int8_t>(ride);
    if (ride == kShip) gl.scr_flg[flg::kShipState] = 0;
    if (ride == kAirship) {
      gl.scr_flg[flg::kAirshipState] = 0;
      gl.fs().air_ship_ofy = kFlyHeight;
    }
    if (ride == kVehicle3) gl.scr_flg[flg::kVehicle3State] = 0;
    WorldTables::world_flg_ride_map_set(vehicle_of_ride(ride), 0, 0, gl.scr_flg);
    gl.fs().ship_btn_ctrl_typ = 0;
    cel_move_cnt_set(gl);
    g.device.snd_req_sub(kSndDecide, 0);
    return true;
  }
  if (type != 1) return false;
  const int ride = gl.scr_flg[flg::kVehicle];
  if (ride == kShip) {
    if (ship_oriru_chk(gl) == 0) return false;
    // The ship stays where it floats; the player steps onto the shore ahead.
    int x = gl.fs().gchr_x[p], y = gl.fs().gchr_y[p];
    switch (gl.fs().gchr_muki[p]) {
      case 0: case 4: x += kCell; break;
      case 2: case 6: x -= kCell; break;
      case 1: case 5: y -= kCell; break;
      case 3: case 7: y += kCell; break;
      default: break;
    }
    vehicle_get_off(gl);
    gl.fs().gchr_x[p] = gl.fs().gchr_object_x[p] = gl.fs().gchr_old_x[p] = static_cast<int16_t>(x);
    gl.fs().gchr_y[p] = gl.fs().gchr_object_y[p] = gl.fs().gchr_old_y[p] = static_cast<int16_t>(y);
  } else if (ride == kAirship || ride == kVehicle3) {
    if ((ride == kAirship ? airship_oriru_chk(gl, 2) : rikka_oriru_chk(gl, 2)) == 0) return false;
    // Landing on the cell under the player's centre.
    airship_ori_pos_hosei(gl);
    gl.fs().gchr_x[p] = gl.fs().gchr_object_x[p] = gl.fs().gchr_old_x[p] = gl.fs().air_ship_obj_x;
    gl.fs().gchr_y[p] = gl.fs().gchr_object_y[p] = gl.fs().gchr_old_y[p] = gl.fs().air_ship_obj_y;
    vehicle_get_off(gl);
  } else {
    return false;
  }
  gl.fs().ply_fmov_x[p & 1] = gl.fs().gchr_x[p] * 65536;
  gl.fs().ply_fmov_y[p & 1] = gl.fs().gchr_y[p] * 65536;
  gl.fs().ship_btn_ctrl_typ = 0;
  cel_move_cnt_set(gl);
  g.device.snd_req_sub(kSndDecide, 0);
  return true;
}
