// The destination screen of field 0: lists, control, travel and marks.
#include "field/world_map.h"

#include <algorithm>
#include <array>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "field/warp_request.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Keeps the destination screen's lists, moves the cursor over them and turns a confirmed choice
// into a warp request. Setup resets the cursor and fills either the town entries or the quests and
// visited places; the per-frame control then reads those same lists, so they must be built first.
// Lists, cursor (gl.selUse) and the question's state (map_ask_flg, selAsk) live in GameLib, where
// the drawing reads them too. On travel the logical map and the new-place mark are written before
// the warp is requested, and warp_to_town takes that route without the screen.
constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int64_t kUp = 0x01, kDown = 0x08, kLeft = 0x80, kRight = 0x40, kDecide = 0x400, kCancel = 0x100;
// Every place with a pin can be visited at once, so there is a key for each:
// the tap keys the HUD leaves free, then the tap keys above them (39..45),
// which nothing else on this screen requests.
constexpr std::array<int, 27> kRowKeyList{14, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                           32, 33, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
constexpr int64_t kAnswerKeys = 0xC000;       // answer buttons, keys 14 and 15
constexpr int kScreenCentre = 9999;
constexpr int kHomeEntries = 5;
constexpr int kHomeLogicalBase = 37;  // a town entry e sets the logical map 37 + e

}  // namespace

int WorldMap::world_row_key(int j) {
  return j >= 0 && j < static_cast<int>(kRowKeyList.size()) ? kRowKeyList[at(j)] : -1;
}

// The keys rise with the rows, so when several row keys arrive in one frame the topmost row wins:
// keys 19 and 21 together give row 1.
int WorldMap::world_key_row(int64_t trg) {
  for (size_t j = 0; j < kRowKeyList.size(); ++j)
    if ((trg & (int64_t{1} << kRowKeyList[j])) != 0) return static_cast<int>(j);
  return -1;
}

int64_t WorldMap::world_row_keys() {
  int64_t bits = 0;
  // The shift is done in 64 bits because the keys run up to 45.
  for (int k : kRowKeyList) bits |= int64_t{1} << k;
  return bits;
}

int WorldMap::get_now_world(GameLib& gl) { return WorldTables::world_of_field(gl.scr_hensu[hensu::kFieldMap]); }

bool WorldMap::world_point_visited(GameLib& gl, int k) {
  if (k < 1 || k >= kPoints) return false;
  return g.core.sint_bit_get(gl, gl.scr_hensu, hensu::kVisitedBits, 3, k) != 0;
}

void WorldMap::world_data_init(GameLib& gl) {
  Render& r = g.render;
  r.image_ptn_set_name_png(gl, "set", 1, SheetTables::worldmap_ptn, 444, 11, 120);
  r.image_ptn_set_name_png(gl, "set", 2, SheetTables::worldmap_ptn, 450, 21, 120);
  gl.selUse = 0;
  gl.fs().map_ask_flg = 0;
  world_point_list_set(gl);
}

// have_item_list has two uses: in the town it holds the entries 0..4, otherwise the accepted
// quests. home_flg must therefore be settled before this runs. The town branch leaves map_list as
// it was.
void WorldMap::world_point_list_set(GameLib& gl) {
  gl.have_item_list_max = 0;
  if (gl.fs().home_flg != 0) {
    for (int e = 0; e < kHomeEntries; ++e) gl.have_item_list[at(e)] = static_cast<int16_t>(e);
    gl.have_item_list_max = kHomeEntries;
    return;
  }
  for (int s = 0; s < 6; ++s) {
    const int q = gl.scr_hensu[at(hensu::kAcceptedQuests + s)];
    // A quest word holds the quest number plus one, with 0 for an empty slot, so a word of 8 is
    // listed as quest 7. Empty slots are closed up.
    if (q != 0) gl.have_item_list[at(gl.have_item_list_max++)] = static_cast<int16_t>(q - 1);
  }
  const int world = get_now_world(gl);
  int n = 0;
  for (int k = 1; k < kPoints && n < static_cast<int>(gl.fs().map_list.size()); ++k) {
    const auto& p = WorldTables::world_point_tbl[at(k)];
    // A place needs a position, an icon and a visit, and must belong to the current world.
    if (p[0] < 0 || p[1] < 0 || p[4] != world || p[2] < 0 || !world_point_visited(gl, k)) continue;
    if (!g.device.destination_built(k)) continue;  // a place without its map is not offered
    gl.fs().map_list[at(n++)] = static_cast<int16_t>(k);
  }
  gl.fs().map_list_max = static_cast<int16_t>(n);
}

void WorldMap::world_centre_player(GameLib& gl) {
  const int p = gl.fs().plyIdx;
  if (p >= 0 && p < 200) {
    // The player is put at the middle of the 960 x 640 view, half of each side from the scroll
    // position.
    gl.fs().gchr_x[at(p)] = gl.fs().scr_now_x + 480;
    gl.fs().gchr_y[at(p)] = gl.fs().scr_now_y + 320;
  }
  g.render.efe_wait_set(gl, 1);
}

void WorldMap::world_travel(GameLib& gl, int field, int cx, int cy, int muki, int idx, int value) {
  // An idx outside the script words, such as -1, means that the row sets no word; the warp is
  // requested all the same.
  if (idx >= 0 && idx < static_cast<int>(gl.scr_hensu.size())) gl.scr_hensu[at(idx)] = static_cast<int16_t>(value);
  warp_request(gl, field, cx, cy, muki);
}

void WorldMap::player_world_main(GameLib& gl) {
  Field& f = g.field;
  Device& d = g.device;
  const int p = gl.fs().plyIdx;
  if (f.move_play_chk(gl, p) != 0 || (gl.fs().move_aft_eve != -1 && gl.fs().move_chr_cnt == 1 && gl.ss().scr_msg_wait == 3)) return;
  // sftKeyChg is held at 3 while the question is open and goes back to 0 only when none of these
  // modes is on. This comes before the message test below, so it stays current while a message
  // waits.
  if (gl.fs().heal_auto_pha != 0 || gl.fs().libra_mode_flg != 0 || gl.fs().map_ask_flg != 0 || gl.fs().world_map_ret_flg != 0 ||
      gl.fs().map_trap_menu_flg != 0) {
    if (gl.fs().map_ask_flg >= 1) gl.sftKeyChg = 3;
  } else {
    gl.sftKeyChg = 0;
    gl.sftKeyChg2 = 0;
  }
  if (gl.ss().scr_msg_wait != 0) return;
  const int64_t trg = gl.joyTrg, held = gl.joyCnt;

  // A row key or decide: a tap on another row moves the cursor; a tap on the
  // highlighted row, or decide, acts on it. Returns true when it acted.
  const int64_t row_keys = world_row_keys();
  // The result says that the input was used, and act says that the row was confirmed. A tap on
  // another row returns true with act false, even if decide comes in the same frame, so the
  // callers stop without travelling.
  auto row_pick = [&](bool& act) {
    act = false;
    if ((trg & (row_keys | kDecide)) == 0) return false;
    if ((trg & row_keys) != 0) {
      const int j = world_key_row(trg);
      if (j != gl.selUse) {
        gl.selUse = j;
        d.snd_req_sub(kSndCursor, 1);
        return true;
      }
    }
    act = true;
    return true;
  };
  auto wrap = [&](int max) {
    if ((held & kUp) != 0 || (gl.fs().home_flg != 0 && (trg & kLeft) != 0)) {
      d.snd_req_sub(kSndCursor, 1);
      // The cursor runs round at both ends: with five rows, up from 0 gives 4 and down from 4
      // gives 0.
      gl.selUse = gl.selUse - 1 < 0 ? max - 1 : gl.selUse - 1;
    } else if ((held & kDown) != 0 || (gl.fs().home_flg != 0 && (trg & kRight) != 0)) {
      d.snd_req_sub(kSndCursor, 1);
      gl.selUse = gl.selUse + 1 >= max ? 0 : gl.selUse + 1;
    }
  };

  if (gl.fs().home_flg != 0) {
    bool act = false;
    if (row_pick(act)) {
      if (!act) return;
      d.snd_req_sub(kSndDecide, 1);
      g.render.efe_set(gl, 12, 4, kScreenCentre, kScreenCentre, 0);
      const int e = gl.have_item_list[at(std::clamp<int>(gl.selUse, 0, kHomeEntries - 1))];
      // The town asks no question, so the logical map changes at once, also for an entry whose row
      // has no field. Entry 2 gives 39.
      gl.scr_hensu[hensu::kLogicalMap] = static_cast<int16_t>(e + kHomeLogicalBase);
      const auto& row = WorldTables::home_map_data_tbl[at(std::clamp(e, 0, kHomeEntries - 1))];
      // A row of -1 has no field to warp to; the choice is passed on through map_effect_mode and
      // no request is made.
      if (row[0] == -1) {
        g.render.efe_set(gl, 12, 4, kScreenCentre, kScreenCentre, 0);
        gl.fs().map_effect_mode = 4;
        return;
      }
      world_centre_player(gl);
      world_travel(gl, row[0], row[1], row[2], row[3], row[4], row[5]);
      return;
    }
    wrap(gl.have_item_list_max);
    return;
  }

  // The question is handled before the list, so the cursor cannot move under it. Key 14 is also
  // row 0's key, and here it must count as an answer.
  if (gl.fs().map_ask_flg == 1) {
    if ((trg & kCancel) != 0) {
      --gl.fs().map_ask_flg;
      d.snd_req_sub(kSndDecide, 1);
      return;
    }
    bool decide = false;
    if ((trg & kAnswerKeys) != 0 && (gl.joy & (KeyWord::DEF_KEY_MOVE | KeyWord::_KEY_DIR_SELECT)) == 0) {
      // Key 14 is bit 0x4000 and picks answer 0; key 15 picks answer 1. Either one decides at
      // once, without a separate decide key.
      gl.selAsk = (trg & 0x4000) != 0 ? 0 : 1;
      decide = true;
    } else if ((trg & kDecide) != 0) {
      decide = true;
    } else if ((held & (kLeft | kRight)) != 0) {
      d.snd_req_sub(kSndCursor, 1);
      gl.selAsk = gl.selAsk == 0 ? 1 : 0;
    }
    if (!decide) return;
    d.snd_req_sub(kSndDecide, 1);
    // Only answer 1 travels. The other closes the question and leaves the cursor where it was.
    if (gl.selAsk != 1) {
      --gl.fs().map_ask_flg;
      return;
    }
    // An empty list counts as destination 1, just as the drawing names it.
    const int c = gl.fs().map_list_max > 0 ? gl.fs().map_list[at(std::clamp<int>(gl.selUse, 0, gl.fs().map_list_max - 1))] : 1;
    // The base town is marked as seen and left to map_effect_mode 3; no warp is requested here.
    if (c <= 1) {
      gl.fs().map_ask_flg = 0;
      gl.sftKeyChg = 0;
      g.render.efe_set(gl, 12, 4, kScreenCentre, kScreenCentre, 0);
      map_new_set(gl, 1, 2);
      gl.fs().map_effect_mode = 3;
      return;
    }
    if (c >= static_cast<int>(WorldTables::world_map_data_tbl.size())) {
      gl.fs().map_ask_flg = 0;  // no travel row: the confirmation closes
      return;
    }
    const auto& row = WorldTables::world_map_data_tbl[at(c)];
    world_centre_player(gl);
    // Column 6 names a logical map that differs from the field; with -1 the field number in column
    // 0 serves as both.
    gl.scr_hensu[hensu::kLogicalMap] = row[6] != -1 ? row[6] : row[0];
    map_new_set(gl, c, 2);
    world_travel(gl, row[0], row[1], row[2], row[3], row[4], row[5]);
    gl.fs().map_ask_flg = 0;
    return;
  }

  bool act = false;
  if (row_pick(act)) {
    if (!act) return;
    d.snd_req_sub(kSndDecide, 1);
    gl.fs().map_ask_flg = 1;
    gl.selOptIdx = 1;
    // The question opens with the travelling answer chosen, so a second decide goes straight
    // there.
    gl.selAsk = 1;
    gl.genCnt = 0;
    gl.genFlg = 0;
    gl.sftKeyChg = 3;
    return;
  }
  // Without this test an empty list would send the cursor to -1 on up.
  if (gl.fs().map_list_max > 0) {
    if ((held & kUp) != 0) {
      d.snd_req_sub(kSndCursor, 1);
      gl.selUse = gl.selUse - 1 < 0 ? gl.fs().map_list_max - 1 : gl.selUse - 1;
    } else if ((held & kDown) != 0) {
      d.snd_req_sub(kSndCursor, 1);
      gl.selUse = gl.selUse + 1 >= gl.fs().map_list_max ? 0 : gl.selUse + 1;
    }
  }
}

bool WorldMap::warp_to_town(GameLib& gl, int point) {
  // All refusals come before the first write, so a false result leaves the vehicles, the marks and
  // the logical map untouched.
  if (!world_point_visited(gl, point) || !g.device.destination_built(point)) return false;
  if (point != 1 && point >= static_cast<int>(WorldTables::world_map_data_tbl.size())) return false;
  // The vehicles wait by the place the party warps to.
  g.field.vehicle_warp_park(gl, point);
  // The base town takes its landing from the town's first entry, which is why the travel table's
  // size is not tested for point 1.
  if (point == 1) {
    const auto& row = WorldTables::home_map_data_tbl[0];
    gl.scr_hensu[hensu::kLogicalMap] = static_cast<int16_t>(kHomeLogicalBase);
    map_new_set(gl, 1, 2);
    world_travel(gl, row[0], row[1], row[2], row[3], row[4], row[5]);
    return true;
  }
  const auto& row = WorldTables::world_map_data_tbl[at(point)];
  gl.scr_hensu[hensu::kLogicalMap] = row[6] != -1 ? row[6] : row[0];
  map_new_set(gl, point, 2);
  world_travel(gl, row[0], row[1], row[2], row[3], row[4], row[5]);
  return true;
}

// ---- new-place marks: 2 bits per destination

void WorldMap::map_new_set(GameLib& gl, int k, int value) {
  if (k < 0 || k >= kPoints) return;
  auto& w = gl.scr_hensu[at(hensu::kNewPlaceMarks + k / 8)];
  const int sh = (k % 8) * 2;
  w = static_cast<int16_t>((w & ~(3 << sh)) | ((value & 3) << sh));
}

int WorldMap::map_new_get(GameLib& gl, int k) {
  if (k < 0 || k >= kPoints) return 0;
  // The last place of a word uses the sign bit, so the shift may bring in ones from the left; the
  // mask drops them.
  return (gl.scr_hensu[at(hensu::kNewPlaceMarks + k / 8)] >> ((k % 8) * 2)) & 3;
}

// Asking also writes: a place with mark 0 becomes 1 and counts as new from then on, until
// map_new_set gives it 2 when the party travels there.
bool WorldMap::map_new_icon_chk(GameLib& gl, int k) {
  if (map_new_get(gl, k) == 0) map_new_set(gl, k, 1);
  return map_new_get(gl, k) == 1;
}

// ---- parked vehicles of the current world

int WorldMap::world_flg_ride_map_get(GameLib& gl, int kind) {
  // These four add the current world from the field word on each call, so a caller can reach only
  // the vehicles of the world the party is in.
  return WorldTables::world_flg_ride_map_get(kind, get_now_world(gl), gl.scr_flg);
}
void WorldMap::world_flg_ride_map_set(GameLib& gl, int kind, int value) {
  WorldTables::world_flg_ride_map_set(kind, get_now_world(gl), value, gl.scr_flg);
}
int WorldMap::world_ride_pos_get(GameLib& gl, int vehicle, int coord) {
  return WorldTables::world_ride_pos_get(vehicle, coord, get_now_world(gl), gl.scr_hensu, gl.scr_flg);
}
void WorldMap::world_ride_pos_set(GameLib& gl, int vehicle, int coord, int value) {
  WorldTables::world_ride_pos_set(vehicle, coord, get_now_world(gl), value, gl.scr_hensu, gl.scr_flg);
}
