#pragma once
// The small open map of StepFixture with an encounter area on every inner
// cell, the player on logical map 9 of field 4, a fixed UTC clock, and
// helpers for the trap slots' words.
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "party/party.h"
#include "platform/utc_clock.h"
#include "script/script_state.h"
#include "step_fixture.h"

class TrapFixture : public StepFixture {
 protected:
  static constexpr int kMap = 9;
  void SetUp() override {
    StepFixture::SetUp();
    auto& m = gl();
    m.fs().map_emy_flg = 1;
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) m.fs().map_emy_data[x][y] = static_cast<int8_t>((x == 1 && y == 1) ? -1 : 1);
    m.fs().eveChrCnt = 1;
    m.fs().gchr_hp[0] = 10;
    m.fs().npc_eve_req = -1;
    m.ss().scr_msg_idx = -1;
    m.scr_hensu[hensu::kLogicalMap] = kMap;
    m.scr_hensu[hensu::kFieldMap] = 4;
    now(2026, 5, 4, 10, 0, 0);
    f().trap_data_init(m);
    t.g().japan = false;
  }
  void now(int y, int mo, int d, int h, int mi, int s) { t.platform.utc_clock().set({y, mo, d, h, mi, s}); }
  void advance(int64_t s) { t.platform.utc_clock().advance(s); }
  int16_t& var(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  int16_t& slot_map(int k) { return var(hensu::kTrapDestinations + k); }
  int16_t& slot_catch(int k) { return var(hensu::kTrapResults + k); }
  int16_t& slot_device(int k) { return var(hensu::kTrapData + k); }
  int16_t& slot_bait(int k) { return var(hensu::kTrapResults + 6 + k); }
  std::array<int, 3> left(int k) {
    return {f().trap_time_get(gl(), k, 0), f().trap_time_get(gl(), k, 1), f().trap_time_get(gl(), k, 2)};
  }
  Party& party() { return t.g().party; }
  Device& dev() { return t.g().device; }
  int own(int item) { return party().get_have_item_num(gl(), item, 1, 0); }
  // Sets the owned count of an item: all given away, then n added.
  void give(int item, int n) {
    gl().item_chk_cnt = 999;
    party().item_chk(gl(), item, 0);
    if (n <= 0) return;
    gl().item_chk_cnt = n;
    party().item_chk(gl(), item, 1);
  }
};
