// The guarded flag and variable writes of story content, with their side
// effects, and the script's sound requests.
#include <algorithm>

#include "core/game_system.h"
#include "field/field_state.h"
#include "platform/log.h"
#include "script/script.h"
#include "script/script_state.h"
#include "script/script_vm.h"
#include "device/device.h"
#include "field/field.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

// Applies a script's writes to the saved flags and variables and starts what hangs on them. Both
// setters test a protected range that scr_unprotect_flg, itself set through a variable write, can
// open. Flag writes also keep the vehicle state, the accepted quest list and a system record in
// step. Some variable numbers act as commands to the party, device or field and are handled before
// the guard.
constexpr int kSysRecord = 0;
constexpr int kSysRecordSize = 256;
constexpr int kStatMax = 30000;
constexpr int kQuestRecordReset = 997;
constexpr int kStatsChr = 1;

bool flag_writable(int idx, bool unprotected) {
  return unprotected || idx == flg::kReturnByScript || (idx >= flg::kProtectedFirst && idx <= flg::kProtectedLast);
}

}  // namespace

void Script::scr_flg_set(GameLib& gl, int idx, int data) {
  auto& f = gl.scr_flg;
  // The story notice comes before the protection test, whatever the value.
  if (idx > flg::kStoryNoticeAbove && idx < flg::kCount && f[static_cast<size_t>(idx)] == 0) {
    if (g.japan) story_notify_req(gl, "シナリオ進行", "クエスト情報が更新されました。");
    else story_notify_req(gl, "Scenario progress", "On to the next part of the story!");
  }
  // The range test is still needed after the guard, because an open guard lets any index through.
  // A refused index inside the array is dropped silently.
  if (flag_writable(idx, gl.ss().scr_unprotect_flg == 1) && idx >= 0 && idx < flg::kCount) {
    f[static_cast<size_t>(idx)] = static_cast<int8_t>(data);
    // The flag is stored first, so the array handed to world_flg_ride_map_set already holds the
    // new value.
    switch (idx) {
      case flg::kShipState:
        WorldTables::world_flg_ride_map_set(1, 0, data, gl.scr_flg);
        break;
      case flg::kAirshipState:
        WorldTables::world_flg_ride_map_set(2, 0, data, gl.scr_flg);
        break;
      case flg::kAirshipArrival:
        // An arrival of 2 with no field map set is used up at once. These flags are written
        // straight to the array, which skips the cases of this switch, so the ride map is updated
        // by hand.
        if (f[flg::kAirshipArrival] == 2 && gl.scr_hensu[hensu::kFieldMap] < 1) {
          gl.fs().air_ship_ofy = 96;
          f[flg::kAirshipArrival] = 0;
          f[flg::kVehicle] = 2;
          f[flg::kAirshipState] = 0;
          WorldTables::world_flg_ride_map_set(2, 0, 0, gl.scr_flg);
        }
        break;
      case flg::kVehicle3State:
        WorldTables::world_flg_ride_map_set(3, 0, data, gl.scr_flg);
        if (data == 1) f[flg::kVehicle3Facing] = 2;
        break;
      default:
        break;
    }
    // The list holds quest numbers plus one, leaving 0 for a free slot. Finishing quest 4 looks
    // for 5: 3, 5, 7, 0 becomes 3, 7, 0, 0.
    if (idx >= flg::kQuestState && idx <= flg::kQuestLast && data == 2) {
      const int q = idx - flg::kQuestState;
      auto& v = gl.scr_hensu;
      for (int s = hensu::kAcceptedQuests; s <= hensu::kAcceptedQuestsLast; ++s) {
        if (v[static_cast<size_t>(s)] != q + 1) continue;
        for (int t = s; t < hensu::kAcceptedQuestsLast; ++t) v[static_cast<size_t>(t)] = v[static_cast<size_t>(t) + 1];
        v[hensu::kAcceptedQuestsLast] = 0;
        break;
      }
      const auto& board = WorldTables::quest_narabi_tbl[1];
      if (std::find(board.begin(), board.end(), q) != board.end()) g.device.Update_Counter(hensu::kStatQuests, 1);
    }
  } else if (idx < 0 || idx >= flg::kCount) {
    flg_put(gl, idx, data, "scr_flg_set");  // logs the bad index
  }
  if (f[flg::kAlternateAdverts] >= 1 && gl.sys_save[sys::kAdvertStoryMark] == 0) {
    // The mark is set before the save so that the record contains it, and later calls do not save
    // again.
    gl.sys_save[sys::kAdvertStoryMark] = 1;
    g.device.setRecord(kSysRecord, gl.sys_save, kSysRecordSize);
  }
}

void Script::scr_hensu_set(GameLib& gl, int idx, int data) {
  auto& v = gl.scr_hensu;
  switch (idx) {
    case hensu::kUnguardedWord:
      v[hensu::kUnguardedWord] = static_cast<int16_t>(data);
      return;
    case hensu::kUnshownPasses:
      // The count can be raised but not lowered by a script.
      gl.not_flip_cnt = static_cast<int16_t>(std::max<int>(gl.not_flip_cnt, data));
      return;
    case hensu::kLastAccepted:
      v[hensu::kLastAccepted] = static_cast<int16_t>(data);
      if (data == kQuestRecordReset) g.tables.last_accept_quest_no = -1;
      return;
    case hensu::kQuestRecords:
      // The quest number comes from kLastAccepted, so the script has to write that variable first.
      g.party.quest_record_set(gl, v[hensu::kLastAccepted], data);
      return;
    case hensu::kTrophyMode:
      // Keeps the mode that a following kTrophyBit write passes on.
      g.device.code_trophy_num = data;
      return;
    case hensu::kTrophyBit:
      g.device.trophy_set(data, g.device.code_trophy_num);
      return;
    case hensu::kUnprotect:
      gl.ss().scr_unprotect_flg = static_cast<int8_t>(data);
      return;
    default:
      break;
  }
  if (idx >= hensu::kQuestRecordFirst && idx <= hensu::kQuestRecordLast) {
    // Records count from 1: the first variable of the range gives record 1.
    const int r = idx - (hensu::kQuestRecordFirst - 1);
    const int was = g.party.quest_record_chk(gl, r);
    if (data == 1) {
      auto& f = gl.scr_flg;
      if (idx < hensu::kQuestRecordSplit) {
        f[flg::kQuestRecordFlags + 1] = 1;
        f[flg::kQuestRecordFlags] = 0;
      } else if (f[flg::kQuestRecordFlags + 1] == 0) {
        f[flg::kQuestRecordFlags] = 1;
      }
      // A record that was empty becomes 1, any other becomes 2. The variable itself still has to
      // pass the guard below.
      g.party.quest_record_set(gl, r, was != 0 ? 2 : 1);
    }
  }
  const bool writable =
      gl.ss().scr_unprotect_flg == 1 || (idx >= hensu::kProtectedFirst && idx <= hensu::kProtectedLast);
  if (!writable) return;
  if (idx < 0 || idx >= hensu::kCount) {
    hensu_put(gl, idx, data, "scr_hensu_set");  // logs the bad index
    return;
  }
  // A 0 is not stored as a coordinate; it asks set_map_pos to act for the current field map, if
  // there is one.
  if ((idx == hensu::kWorldPos || idx == hensu::kWorldPos + 1) && data == 0) {
    if (v[hensu::kFieldMap] >= 1) g.field.set_map_pos(gl, v[hensu::kFieldMap]);
    return;
  }
  // 9999 asks for the sum of six stats, with stat 0 counted at a tenth: 4567 and five times 100
  // give 456 + 500 = 956. The cap of 30000 keeps the sum within int16_t.
  if (idx == hensu::kStatSumWord && data == 9999) {
    int64_t sum = 0;
    for (int s = 0; s < 6; ++s) {
      const int x = g.party.get_stat(gl, kStatsChr, s, 1);
      sum += s == 0 ? x / 10 : x;
    }
    v[hensu::kStatSumWord] = static_cast<int16_t>(std::min<int64_t>(sum, kStatMax));
    return;
  }
  v[static_cast<size_t>(idx)] = static_cast<int16_t>(data);
}

void Script::scr_snd_req(GameLib& gl, int track, int num) { g.device.scr_snd_req(gl, track, num); }
