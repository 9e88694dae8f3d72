#pragma once
// Small helpers of the battle tests.
#include <gtest/gtest.h>

#include <deque>

#include "battle/battle_harness.h"
#include "battle/battle_state.h"
#include "core/saved_index.h"

// The Murok material words of the carried list and of the home storage, and
// the word of monster `mon` at level `lv`.
inline int16_t& carried(GameLib& gl, int j) { return gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + j)]; }
inline int16_t& home(GameLib& gl, int j) { return gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + j)]; }
inline int word(int mon, int lv) { return (lv << 9) | mon; }

// A battle harness per test, with short names for the state and the object.
class BattleTest : public ::testing::Test {
 protected:
  BattleHarness h;
  GameLib& gl = h.gl();
  Battle& b = h.b();
  Core& core = h.g().core;

  // The next lane-0 number, left undrawn.
  int peek_rnd(int ahead = 0) {
    core.srnd_push(gl);
    int v = 0;
    for (int i = 0; i <= ahead; ++i) v = core.srnd(gl);
    core.srnd_pop(gl);
    return v;
  }
  // A battle of the fixture party against the given monsters.
  void build(std::vector<int> monsters = {1, 2}, int opening = 0) { h.build(monsters, opening); }
  // Every pending row dropped.
  void clear_rows() {
    for (int r = 0; r < gl.bs().dam_req_idx_max; ++r) gl.bs().req_dam_tbl[static_cast<size_t>(r)][0] = -1;
    gl.bs().dam_req_idx_max = 0;
  }
  // A capture of monster `mon` at level `lv` in monster slot `k`, held by
  // fighter `catcher` and waiting for room when the result screen opens.
  void wait_capture(int k, int mon, int lv, int catcher) {
    gl.bs().btl_emy_no[static_cast<size_t>(k)] = static_cast<int16_t>(mon);
    gl.bs().btl_emy_lv[static_cast<size_t>(k)] = static_cast<int16_t>(lv);
    gl.bs().btl_mst_zoku[static_cast<size_t>(k)] = 2;
    gl.bs().btl_mst_hokaku_tbl[static_cast<size_t>(k)] = static_cast<int16_t>(catcher);
  }
  // One step of the result screen with these keys pressed.
  void result_press(int64_t keys) {
    gl.joyTrg = gl.joyCnt = keys;
    b.btl_result_step(gl);
    gl.joyTrg = gl.joyCnt = 0;
  }
  // The result screen at its gained items (no experience to count), moved
  // on with Decide to the first capture that waits for room.
  void arrive_at_waiting_captures() {
    gl.bs().btl_pha = bpha::kResult;
    gl.bs().btl_get_exp = gl.bs().btl_get_skill_point = 0;
    gl.bs().result_phase = 0x8;
    gl.bs().get_item_wait = 0;
    result_press(0x400);
    ASSERT_EQ(gl.bs().result_phase, 0x100);
  }
  // The pending rows with a target, in table order: {target, kind, amount, wait}.
  std::vector<std::array<int, 4>> rows() {
    std::vector<std::array<int, 4>> out;
    for (int r = 0; r < gl.bs().dam_req_idx_max; ++r) {
      const auto& w = gl.bs().req_dam_tbl[static_cast<size_t>(r)];
      if (w[0] != -1) out.push_back({w[0], w[2], gl.bs().req_dam_tbl_num[static_cast<size_t>(r)], w[4]});
    }
    return out;
  }
};

// A battle whose thinking draws its numbers from a script (0 once it runs
// out) and counts them.
class ScriptedThinkTest : public BattleTest {
 protected:
  void SetUp() override {
    build({1, 2});
    b.think_draw = [this](GameLib&) {
      ++drawn;
      if (script.empty()) return 0;
      const int v = script.front();
      script.pop_front();
      return v;
    };
  }
  void TearDown() override { b.think_draw = nullptr; }
  std::deque<int> script;
  int drawn = 0;
};
