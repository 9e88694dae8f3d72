// The opcodes with side effects: direct flag and variable writes, the warp,
// the event message code, treasure boxes and music; the warp a message asks
// for; and the flag and variable operations of the text codes.
#include <algorithm>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "script/script_vm.h"
#include "tables/tables.h"

namespace {

// "No event" when written to kMapEvent.
constexpr int kNone = 9999;
// Written to kMapEvent, asks for the event number to be looked up and stored in its place.
constexpr int kEventLookup = 9998;
// Values written to kRandomKind that have a meaning of their own; others are stored as 0.
constexpr int kRandomKeep = 2, kRandomDraw = 3, kRandomParam = 14;
constexpr int kWarpOnField = 99;
constexpr int kWorpMapSame = 207;
// kCode6666 as an operand asks scr_event_code for the last item's code; kCodeNone is what it
// stores when its flag condition fails.
constexpr int kCode6666 = 6666, kCodeNone = 8888;
// Words per box: the item number is word 3, the amount word 4, and nine weapon parameters fill
// words 5 to 13.
constexpr int kBoxRow = 14;
// A box state of 99 hands out the contents without marking a box on the map as opened.
constexpr int kBoxNoMark = 99;
constexpr int kBoxSound = 11;
constexpr int kEnergyCap = 99999999;
// Operands of scr_music that are commands and not track numbers.
constexpr int kMusicRestore = 9996, kMusicRemember = 9997, kMusicMap = 9998, kMusicStop = 9999;

// The facing of the player character (0 when there is none).
int player_facing(const GameLib& gl) {
  const int p = gl.fs().plyIdx;
  return p >= 0 && p < static_cast<int>(gl.fs().gchr_muki.size()) ? gl.fs().gchr_muki[static_cast<size_t>(p)] : 0;
}

}  // namespace

// ---- opcode 23: a direct flag write ----------------------------------------------

void Script::scr_flag_write(GameLib& gl, int f, int x) {
  // The permission check applies only to switching an event flag on; clearing one is not checked.
  auto& flgs = gl.scr_flg;
  bool allowed = true;
  if (f >= flg::kEventFlagsFirst && f <= flg::kEventFlagsLast && x != 0)
    allowed = FeatureTables::flg_eve_sys_set_chk(f - flg::kEventFlagsFirst);
  if (allowed && f >= 0 && f < flg::kCount) {
    flg_put(gl, f, x, "op 23");
    // Keeps the player's facing in the vehicle's own flag and passes it on to the world position
    // table.
    const auto world_pos = [&](int vehicle, int facing_flag) {
      const int facing = player_facing(gl);
      flgs[static_cast<size_t>(facing_flag)] = static_cast<int8_t>(facing);
      WorldTables::world_ride_pos_set(vehicle, 2, 0, facing, gl.scr_hensu, gl.scr_flg);
    };
    if (f == flg::kItemOpResult) {
      const int c = gl.fs().eve_chr_num;
      if (c >= 0 && c < static_cast<int>(gl.fs().gchr_muki.size())) {
        // Turns the event's character one step back through the four facings: 2 becomes 1, and 0
        // wraps to 3.
        int m = gl.fs().gchr_muki[static_cast<size_t>(c)] - 1;
        if (m == -1) m = 3;
        gl.fs().gchr_muki[static_cast<size_t>(c)] = static_cast<int8_t>(m);
      }
    }
    if (f == flg::kVehicle && x == 2 && kakoi_hit_chk(gl, 2) >= 1) {
      gl.fs().air_ship_ofy = 0;
      gl.fs().air_ship_addy = 12;
    }
    if (f == flg::kShipState || f == flg::kVehicle3State) scr_flg_set(gl, f, x);
    // The position is recorded only while the party uses the matching vehicle: 1 for the ship, 2
    // for the airship, 5 for the third.
    if (f == flg::kShipState && x == 1 && flgs[flg::kVehicle] == 1) world_pos(0, flg::kShipFacing);
    if (f == flg::kAirshipState && x == 1 && flgs[flg::kVehicle] == 2) world_pos(1, flg::kAirshipFacing);
    if (f == flg::kVehicle3State && x == 1 && flgs[flg::kVehicle] == 5) world_pos(2, flg::kVehicle3Facing);
  } else if (allowed) {
    flg_put(gl, f, x, "op 23");  // logs the bad index
  }
  // Set even when the write was refused; only kEventRunning leaves it alone.
  if (f != flg::kEventRunning) gl.chrMakChk = true;
}

// ---- opcode 24: a direct variable write --------------------------------------------

void Script::scr_var_write(GameLib& gl, int n, int x) {
  auto& v = gl.scr_hensu;
  // Only x is replaced here; the result is stored by the general branch below. A first parameter
  // of 5 gives 30005, and a kRandomMax of 9 draws from 0 to 9, the maximum included. The lower
  // bound of 1 keeps a negative maximum from making the divisor zero or less.
  if (n == hensu::kRandomKind) {
    if (x == kRandomParam) x = gl.fs().makParDat[0] + 30000;
    else if (x == kRandomDraw) x = g.core.srnd(gl) % std::max(1, v[hensu::kRandomMax] + 1);
    else if (x != kRandomKeep) x = 0;
  }
  // The two trophy numbers go to the device and never reach the variable table. The mode has to be
  // written first, since the bit write uses the number it left in code_trophy_num.
  if (n == hensu::kTrophyMode) {
    g.device.code_trophy_num = x;
  } else if (n == hensu::kTrophyBit) {
    g.device.trophy_set(x, g.device.code_trophy_num);
  } else if (n >= 0 && n < hensu::kCount) {
    v[static_cast<size_t>(n)] = static_cast<int16_t>(x);
    // The steps from here on run after the store, so that they and what they call see the new
    // value.
    if (n == hensu::kMapEvent && x == kEventLookup) {
      v[hensu::kMapEvent] = static_cast<int16_t>(chk_event(gl, 0, v[hensu::kFieldEvent]));
    } else if (n == hensu::kShopRequest) {
      g.menu.shop_menu_make(gl, v[hensu::kShopRequest], gl.fs().makParDat[0]);
    } else if (n == hensu::kMessageEntry) {
      // Writing 2 goes through the current map event and 1 through the general check; 0 drops the
      // map event, runs the check with none, and then sets the flag of the message's event if that
      // is permitted.
      if (x == 2) {
        eve_msg_go_chk_sub(gl, v[hensu::kMapEvent]);
      } else if (x == 1) {
        eve_msg_go_chk(gl);
      } else if (x == 0) {
        v[hensu::kMapEvent] = kNone;
        eve_msg_go_chk_sub(gl, kNone);
        // Taken only after eve_msg_go_chk_sub has run.
        const int e = gl.ss().map_msg_eve;
        if (e >= 0 && e + flg::kEventFlagsFirst < flg::kCount && FeatureTables::flg_eve_sys_set_chk(e))
          gl.scr_flg[static_cast<size_t>(e + flg::kEventFlagsFirst)] = 1;
      }
    }
  } else {
    hensu_put(gl, n, x, "op 24");  // logs the bad index
  }
  gl.chrMakChk = true;
}

// ---- opcode 33: warp ----------------------------------------------------------------

void Script::scr_warp(GameLib& gl, int kind) {
  g.field.worp_chr_clr(gl);
  g.field.route_ctrl_init(gl, 1);
  gl.zoom_tx = gl.zoom_ty = -1;
  const int ply = gl.fs().plyIdx;
  // With no player character, or one without hit points, the warp stops here, after the characters
  // and the route have already been reset.
  if (ply < 0 || ply >= static_cast<int>(gl.fs().gchr_hp.size()) || gl.fs().gchr_hp[static_cast<size_t>(ply)] == 0) return;
  g.render.efe_wait_set(gl, 1);
  // -1 stands for no target position; only the form with four or more parameters fills one in.
  gl.fs().worpPosX = -1;
  gl.fs().worpFlg = kind == kWarpOnField ? 1 : 2;
  auto& v = gl.scr_hensu;
  const auto& P = gl.fs().makParDat;
  // The number of parameters selects the form of the warp. Forms that leave the map only write
  // kEndRequest; the change itself happens later, in game_end_chk.
  switch (std::max(0, gl.fs().makParCnt)) {
    case 0:
      // Packs the place into the low two bits and the map above them: map 5, place 2 gives 22,
      // which game_end_chk splits again with a shift and a mask. This form warps to the map the
      // party is already on.
      gl.fs().worpMap = v[hensu::kFieldPlace] + 4 * v[hensu::kFieldMap];
      v[hensu::kEndRequest] = 6;
      break;
    case 1:
      // These five numbers are not maps: they raise a different request and leave worpMap
      // untouched.
      if (P[0] >= 192 && P[0] <= 196) {
        v[hensu::kEndRequest] = 3;
      } else {
        gl.fs().worpMap = P[0];
        v[hensu::kEndRequest] = 6;
      }
      break;
    case 2:
      break;
    case 3:
      // Three parameters move the party inside the current map, so no end request is raised.
      g.field.chara_worp(gl, P[0], P[1], P[2]);
      if (gl.ss().scr_tobi_flg != 0) gl.ss().scr_tobi_flg = 2;
      // Restarts the map name display for the new spot; a negative floor flag leaves it alone.
      if (gl.fs().map_name_floor_flg >= 0) {
        gl.fs().map_name_idx = -1;
        gl.fs().map_name_cancel = 0;
        g.field.map_name_chk(gl, v[hensu::kLogicalMap]);
        gl.fs().map_name_wait = 7;
      }
      break;
    default:
      gl.fs().worpPosX = P[0];
      gl.fs().worpPosY = P[1];
      gl.fs().worpMuki = P[2];
      gl.fs().worpMap = P[3];
      v[hensu::kEndRequest] = 6;
      break;
  }
}

void Script::mes_worp_chk(GameLib& gl) {
  // Only a warp that a text code asked for: every page end comes through here.
  if (gl.ss().mes_worp_flg == 0) return;
  auto& v = gl.scr_hensu;
  // The target counts as this map if it is 207 or equals mapNum. kNoInMapWarp forces the full map
  // change even then.
  if ((gl.fs().worpMap == kWorpMapSame || gl.fs().worpMap == gl.fs().mapNum) && gl.scr_flg[flg::kNoInMapWarp] == 0) {
    g.field.chara_worp(gl, gl.fs().worpPosX, gl.fs().worpPosY, gl.fs().worpMuki);
    if (gl.scr_flg[flg::kWarpFade] == 2) {
      g.render.efe_set(gl, 11, 4, 9998, 9998, 0);
      // The fade is used up by one warp.
      gl.scr_flg[flg::kWarpFade] = 0;
    }
    if (v[hensu::kMusicRequest] != -1) g.field.map_bgm_req_set(gl);
  } else {
    g.field.set_map_pos(gl, v[hensu::kLogicalMap]);
    v[hensu::kEndRequest] = 6;
    if (gl.scr_flg[flg::kMapNameWait] == 0) gl.fs().map_name_cancel = 1;
    // With both at -1, game_end_chk leaves the logical map and the entrance as they are.
    gl.fs().worp_name_bk = gl.fs().worp_bit_bk = -1;
  }
  // Cleared so that the next page end does not repeat the warp.
  gl.ss().mes_worp_flg = 0;
}

// ---- opcode 38: the event message code ------------------------------------------------

void Script::scr_event_code(GameLib& gl, int opnd) {
  // The same operand is input and output: its word is read as the code, and the result is written
  // back to the position it refers to. A literal operand has no position, so its result is not
  // stored.
  const int c = get_scr_code(gl, opnd, 1);
  const int dst = get_scr_code(gl, opnd, 2);
  const auto store = [&](int x) {
    if (dst >= 0) set_scr_work(gl, dst, x);
  };
  if (c == kCode6666) {
    // The word holds the item kind in the high byte and the number in the low one: kind 3, number
    // 7 gives 23007. The unsigned cast keeps kinds from 128 up positive.
    const int h = static_cast<uint16_t>(gl.scr_hensu[hensu::kLastItemRef]);
    store((h >> 8) * 1000 + (h & 255) + 20000);
    return;
  }
  const auto& P = gl.fs().makParDat;
  int ev = gl.scr_hensu[hensu::kEventChr];
  if (ev == 200) ev = 0;
  int64_t u = 0;
  switch (std::max(0, gl.fs().makParCnt)) {
    case 0:
      store(ev % 1000);
      gl.ss().scr_work32 = 0;
      return;
    case 1:
      // The parameter forms the thousands and the event character the rest: parameter 12 with
      // character 34 gives 12034.
      u = ev % 1000 + static_cast<int64_t>(P[0]) * 1000;
      break;
    case 2:
      // The second parameter takes the place of the event character.
      u = P[1] % 1000 + static_cast<int64_t>(P[0]) * 1000;
      break;
    case 3:
      // Parameters 2, 5 and 7 give 20000 + 500 + 7 + 30000 = 50507.
      u = P[2] % 100 + static_cast<int64_t>(P[0]) * 10000 + static_cast<int64_t>(P[1]) * 100 + 30000;
      break;
    default: {
      // Here the third parameter is a flag number as well as the last part of the code. A fourth
      // parameter of 0 wants that flag clear; another value wants it to be 1, 2 or 4.
      const int f = static_cast<uint8_t>(flg_get(gl, P[2], "op 38"));
      const bool ok = P[3] == 0 ? f == 0 : (f == 1 || f == 2 || f == 4);
      if (!ok) {
        store(kCodeNone);
        gl.ss().scr_work32 = 0;
        return;
      }
      u = P[2] % 100 + static_cast<int64_t>(P[0]) * 10000 + static_cast<int64_t>(P[1]) * 100 + 30000;
      break;
    }
  }
  gl.ss().scr_work32 = 0;
  // A code too large for a script word goes to scr_work32 and the word stays as it was: parameter
  // 70 with character 0 gives 70000. When scr_work32 is 0, the result did not need it.
  if (u >= 65536) gl.ss().scr_work32 = static_cast<int32_t>(u);
  else store(static_cast<int>(u));
}

// ---- opcode 39: the treasure box of the current box event --------------------------------

void Script::scr_tbox_open(GameLib& gl, int opnd) {
  const int b = gl.fs().makParDat[0];
  const auto& box = WorldTables::tbox_data;
  if (b < 0 || static_cast<size_t>(b) * kBoxRow + kBoxRow > box.size()) {
    // A box number outside the box table opens nothing.
    plat::log_once("script-box", "script: treasure box " + std::to_string(b) + " is outside the box table");
    return;
  }
  const size_t row = static_cast<size_t>(b) * kBoxRow;
  const int i = box[row + 3], a = box[row + 4];
  // Read now because kBoxState is overwritten further down, before this value is tested.
  const int c = gl.scr_flg[flg::kBoxState];
  auto& v = gl.scr_hensu;
  int shown = a;
  const bool japan = g.japan;
  // An item number outside the item table means the box holds energy, with the amount in a.
  if (i < 0 || i >= static_cast<int>(ItemTables::item_dat_tbl.size())) {
    const std::span<int16_t> words(v);
    const int32_t cur = g.core.sint_get(gl, words, hensu::kEnergyPool);
    // Energy is taken whole or not at all: with 990 in the pool and a maximum of 1000, a box of 20
    // adds nothing and reports 2. The sum is made in 64 bits so that it cannot overflow.
    if (static_cast<int64_t>(cur) + a > g.party.get_energy_max(gl)) {
      gl.scr_flg[flg::kItemResult] = 2;
    } else {
      g.core.sint_set(gl, words, hensu::kEnergyPool, cur + a);
      gl.scr_flg[flg::kItemResult] = 1;
      // The running total of energy gained stops at kEnergyCap, so it cannot overflow its 32-bit
      // word.
      const int64_t earned = static_cast<int64_t>(g.core.sint_get(gl, words, hensu::kStatEnergyGained)) + a;
      g.core.sint_set(gl, words, hensu::kStatEnergyGained, static_cast<int32_t>(std::min<int64_t>(earned, kEnergyCap)));
    }
    gl.ss().item_col_idx2 = -1;
    gl.ss().item_col_idx = 10;
    gl.code_put_work_str[0] = std::to_string(a) + (japan ? " ENERGY" : " Energy");
    // The amount is already part of the text, so the count shown is 1.
    shown = 1;
  } else if (ItemTables::item_dat_tbl[static_cast<size_t>(i)][0] == 1) {
    auto& param = static_cast<PartyLib&>(gl).tbox_wep_param;
    param.fill(0);
    int k = 0;
    for (size_t j = 0; j < 9; ++j) {
      // Only the low byte of each parameter word is used; k counts those that are not zero.
      param[1 + j] = static_cast<int16_t>(box[row + 5 + j] & 0xFF);
      if (param[1 + j] != 0) ++k;
    }
    param[0] = k > 0 ? 1 : 0;
    // The grade stays 0 below five parameters, then is half their number rounded down: 5 gives 2,
    // 7 gives 3, 9 gives 4.
    const int s = k < 5 ? 0 : k / 2;
    gl.ss().item_col_idx2 = g.menu.get_item_icon(i);
    gl.ss().item_col_idx = LayoutTables::col_idx_tbl[static_cast<size_t>(std::min(s, 4))];
    g.party.item_chk(gl, i, 2);
    gl.code_put_work_str[0] = g.party.get_wep_name_code(gl, i, param[1], s, 1);
  } else {
    gl.ss().item_col_idx2 = g.menu.get_item_icon(i);
    // The box's amount stands in item_chk_cnt just around the item_chk call; it is put back to 1
    // afterwards.
    gl.item_chk_cnt = a;
    gl.ss().item_col_idx = ItemTables::item_dat_tbl[static_cast<size_t>(i)][0] + 10;
    g.party.item_chk(gl, i, 3);
    gl.item_chk_cnt = 1;
    gl.code_put_work_str[0] =
        std::string(japan ? ItemTables::item_nam_tbl[static_cast<size_t>(i)] : ItemTables::e_item_nam_tbl[static_cast<size_t>(i)]);
  }
  gl.ss().code_put_work[0] = shown;
  v[hensu::kShownAmount] = static_cast<int16_t>(shown);
  // Holds the low byte of the box's row offset: box 19 starts at word 266, which leaves 10.
  gl.scr_flg[flg::kBoxState] = static_cast<int8_t>((b * kBoxRow) & 0xFF);
  // This path ends with the message flag alone: no sound, no opened mark, and no item number
  // written back to the script.
  if (c == kBoxNoMark) {
    gl.scr_tbox_msg_flg = 1;
    return;
  }
  g.device.snd_req_sub(kBoxSound, 3);
  // The number of the box on this map, counted from the first box character; the checks below keep
  // it within 0 to 63 and the map's own count.
  const int k = gl.fs().eve_chr_num - gl.fs().tboxIdx;
  const int n = g.field.get_map_item_cnt(gl, v[hensu::kFieldMap]);
  if (k >= 0 && k <= 63 && n >= 1 && k < n) {
    g.field.tbox_open(gl, v[hensu::kFieldMap], k);
    g.device.Update_Counter(hensu::kStatBoxes, 1);
    g.field.tbx_open_set(gl, gl.fs().eve_chr_num);
  }
  gl.scr_tbox_msg_flg = 1;
  const int dst = get_scr_code(gl, opnd, 2);
  // The script word behind the operand receives the item number, for energy boxes too.
  if (dst >= 0) set_scr_work(gl, dst, i);
}

// ---- opcode 43: music -----------------------------------------------------------------

void Script::scr_music(GameLib& gl, int n) {
  (void)gl;
  // The remembered track lives in the tables object, so 9997 in one script run and 9996 in a later
  // one bring the same music back.
  auto& memo = g.tables.scr_snd_memo;
  switch (n) {
    case kMusicRestore: g.device.bgm_req(memo); break;
    case kMusicRemember: memo = g.device.snd_drv.last_snd_no; break;
    case kMusicMap: g.field.map_bgm_req_set(gl); break;
    case kMusicStop: g.device.snd_stop(0); break;
    default: g.device.bgm_req(n); break;
  }
}

// ---- flag and variable operations of the text codes -----------------------------------

void Script::hen_calc_chk(GameLib& gl, int idx) {
  auto& v = gl.scr_hensu;
  if (idx != hensu::kRandomDraw || v[hensu::kRandomLimit] == 0) return;
  const int m = v[hensu::kRandomLimit];
  v[hensu::kRandomDraw] = static_cast<int16_t>(m > 0 ? g.core.srnd(gl) % m : 0);
  v[hensu::kRandomLimit] = 0;
}

// Writes a random value from 0 to rmax - 1 into a flag (typ 0) or a variable, avoiding the value
// rnot.
void Script::flg_hen_rnd_set(GameLib& gl, int typ, int ridx, int rmax, int rnot) {
  const bool var = typ != 0;
  if (ridx < 0 || ridx >= (var ? hensu::kCount : flg::kCount)) return;
  // With a range of one and rnot 0, the only possible draw would be excluded, so -1 switches the
  // exclusion off.
  int excluded = (rmax > 1 || rnot != 0) ? rnot : -1;
  // -2 excludes the current value, so that the result is sure to change: range 3 with 1 stored
  // gives 0 or 2.
  if (excluded == -2)
    excluded = var ? static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(ridx)]) : gl.scr_flg[static_cast<size_t>(ridx)];
  const int range = rmax < 2 ? 1 : rmax;
  int r = 0;
  // The redraws are bounded: when no draw differs from the excluded value
  // (a range of one excluding its only value), nothing is written.
  bool found = false;
  for (int tries = 0; tries < 1000 && !found; ++tries) {
    r = g.core.srnd(gl) % range;
    found = r != excluded;
  }
  if (!found) return;
  if (var) gl.scr_hensu[static_cast<size_t>(ridx)] = static_cast<int16_t>(r);
  else gl.scr_flg[static_cast<size_t>(ridx)] = static_cast<int8_t>(r);
}

int Script::hensu_min_max_chk(int hikisu, int hiki) { return FeatureTables::hensu_min_max_chk(hikisu, hiki); }

// Returns the value of the first flag that is set, not its index, or 0 when none is. Both ends
// belong to the range, which is clipped to the flag table.
int Script::chk_flg_on(GameLib& gl, int st, int ed) {
  for (int i = std::max(0, st); i <= ed && i < flg::kCount; ++i)
    if (gl.scr_flg[static_cast<size_t>(i)] != 0) return gl.scr_flg[static_cast<size_t>(i)];
  return 0;
}

void Script::chk_flg_set(GameLib& gl, int st, int ed, int num) {
  for (int i = std::max(0, st); i <= ed && i < flg::kCount; ++i) gl.scr_flg[static_cast<size_t>(i)] = static_cast<int8_t>(num);
}

// Flags equal to 1 are each replaced by their own draw from 100 to 100 + num - 1, other values are
// left alone. The flag is a signed byte, so num can be at most 28 for the results to fit.
void Script::chk_flg_rnd(GameLib& gl, int st, int ed, int num) {
  if (num == 0) return;
  for (int i = std::max(0, st); i <= ed && i < flg::kCount; ++i)
    if (gl.scr_flg[static_cast<size_t>(i)] == 1)
      gl.scr_flg[static_cast<size_t>(i)] = static_cast<int8_t>(100 + g.core.srnd(gl) % num);
}

// The selector picks one flag from 71 up: selector 3 reads flag 73. Below 1 nothing is selected
// and the answer is -1, which differs from a flag that is 0.
int Script::chk_flg_on_senmetu(GameLib& gl) {
  const int s = gl.scr_flg[flg::kSenmetuSelector];
  return s < 1 ? -1 : flg_get(gl, s + 70, "chk_flg_on_senmetu");
}

void Script::chk_flg_set_senmetu(GameLib& gl, int num) {
  const int s = gl.scr_flg[flg::kSenmetuSelector];
  if (s != 0) flg_put(gl, s + 70, num, "chk_flg_set_senmetu");
}

// The single-flag form of chk_flg_rnd: a selected flag equal to 1 becomes 100 plus a draw below
// num.
void Script::chk_flg_rnd_senmetu(GameLib& gl, int num) {
  const int s = gl.scr_flg[flg::kSenmetuSelector];
  if (num != 0 && flg_get(gl, s + 70, "chk_flg_rnd_senmetu") == 1)
    flg_put(gl, s + 70, 100 + g.core.srnd(gl) % num, "chk_flg_rnd_senmetu");
}
