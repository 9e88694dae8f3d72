// The way into a battle and back on the headless game: the battle-entry
// phases follow one another, the party and the monsters of the encounter
// group stand in their cells, the battle is fought (with the stand-in
// decision) and won, the results are counted out at the decide key, and the
// exit phases return to the field on the same map and cell with the
// experience given.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_harness.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "support/battle_stand_in.h"
#include "support/phase_pass.h"

namespace {

constexpr int64_t kDecide = int64_t{1} << 10;

// A party of two on map 4 at a cell, with the fixture monster file loaded.
struct Trip {
  BattleHarness h;
  GameLib& gl = h.gl();
  Trip() {
    auto& v = gl.scr_hensu;
    for (int i = 0; i < 6; ++i) v[static_cast<size_t>(hensu::kPartyOrder + i)] = -1;
    for (int c = 0; c < 2; ++c) {
      v[static_cast<size_t>(hensu::kPartyOrder + c)] = static_cast<int16_t>(c);
      v[static_cast<size_t>(hensu::kLevel + c)] = 9;
      v[static_cast<size_t>(hensu::kStrLevel + c)] = 200;
      v[static_cast<size_t>(hensu::kVitLevel + c)] = 60;
      v[static_cast<size_t>(hensu::kSpdLevel + c)] = 50;
      h.g().core.sint_set2(gl, v, hensu::kHpLevelLow + c, hensu::kHpLevelHigh + c, 400);
      h.g().core.sint_set2(gl, v, hensu::kHpLow + c, hensu::kHpHigh + c, 400);
    }
    gl.init_flg = 1;
    v[hensu::kFieldMap] = 4;
    v[hensu::kBattleGroup] = 1;
    gl.fs().gchr_x[0] = 300;
    gl.fs().gchr_y[0] = 420;
  }
  // Frames until the phase is `until` (or n frames), the stand-in choosing
  // at each turn and the decide key pressed every other frame when `decide`.
  std::vector<int> run(int until, int n, bool decide) {
    std::vector<int> phases;
    for (int i = 0; i < n && !(i > 0 && gl.gamPha == until); ++i) {
      stand_in::battle_turn(h.g());
      gl.joyTrg = (decide && i % 2 == 0) ? kDecide : 0;
      const int p = gl.gamPha;
      run_dispatch_pass(h.g(), {});
      if (phases.empty() || phases.back() != p) phases.push_back(p);
    }
    return phases;
  }
};

TEST(BattleRoundTripTest, AnEncounterIsFoughtWonAndTheFieldComesBackOnTheSameCell) {
  Trip t;
  GameLib& gl = t.gl;
  const auto total0 = t.h.g().core.sint_get(gl, gl.scr_hensu, hensu::kTotalExp);
  gl.gamPha = pha::kBattleEntry;
  const auto entry = t.run(pha::kBattle, 40, false);
  using namespace pha;
  const std::vector<int> expected{kBattleEntry, kBattleSnapshot, kBattleMapSetup, kBattleStageSetup,
                                  kBattleLoading, kBattleCombatants, kBattleStart};
  EXPECT_EQ(entry, expected);
  ASSERT_EQ(gl.gamPha, kBattle);
  EXPECT_EQ(gl.bs().btl_ply_max, 2) << "the party stands";
  EXPECT_GT(gl.bs().btl_chr_max, 2) << "monsters stand";
  for (int m = 0; m < gl.bs().btl_chr_max - gl.bs().btl_ply_max; ++m) {
    const int area = gl.bs().btl_chr_area[static_cast<size_t>(gl.bs().btl_ply_max + m)];
    EXPECT_GE(area, 5);
    EXPECT_LE(area, 13);
  }
  EXPECT_TRUE(gl.bs().btl_esc_flg) << "a random encounter can be escaped";

  const auto fight = t.run(kField, 6000, true);
  ASSERT_EQ(gl.gamPha, kField) << "the battle ended and the field came back; battle phase " << gl.bs().btl_pha
                               << ", result step " << gl.bs().result_phase;
  EXPECT_NE(std::find(fight.begin(), fight.end(), kBattleExit), fight.end());
  EXPECT_EQ(std::find(fight.begin(), fight.end(), kGameOver), fight.end()) << "won, not lost";
  EXPECT_EQ(gl.scr_hensu[hensu::kFieldMap], 4) << "the same map";
  EXPECT_EQ(gl.fs().gchr_x[0], 300) << "the same cell";
  EXPECT_EQ(gl.fs().gchr_y[0], 420);
  EXPECT_GT(t.h.g().core.sint_get(gl, gl.scr_hensu, hensu::kTotalExp), total0) << "experience was given";
  EXPECT_EQ(gl.scr_hensu[hensu::kPartyOrder], 0);
  EXPECT_EQ(gl.scr_hensu[hensu::kPartyOrder + 1], 1);
}

}  // namespace
