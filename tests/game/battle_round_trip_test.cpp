// The way into a battle and back: the encounter wipe ends on the field, the
// battle-entry phases follow one another, the battle (not built yet) ends as
// won at once, and the exit phases return to the field on the same map and
// cell with nothing gained.
#include <gtest/gtest.h>

#include <vector>

#include "core/core.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "support/phase_pass.h"
#include "support/test_game.h"

namespace {

TEST(BattleRoundTripTest, EncounterWipeLeadsThroughTheBattlePhasesBackToTheField) {
  TestGame t;
  t.start();
  GameLib& gl = t.gl();
  gl.init_flg = 1;
  auto& v = gl.scr_hensu;
  v[hensu::kFieldMap] = 4;
  v[hensu::kBattleGroup] = 1;
  gl.gchr_x[0] = 300;
  gl.gchr_y[0] = 420;
  const auto before = v;
  const auto party_before = gl.gchr_hp;

  // The battle entry as the field frame enters it when the encounter wipe ends.
  gl.gamPha = pha::kBattleEntry;
  std::vector<int> phases;
  for (int i = 0; i < 60 && !(i > 0 && gl.gamPha == pha::kField); ++i) {
    const int p = gl.gamPha;
    run_dispatch_pass(t.g(), {});
    if (phases.empty() || phases.back() != p || p == pha::kBattleLoading || p == pha::kMapChangeAfterBattle)
      phases.push_back(p);
  }
  using namespace pha;
  const std::vector<int> expected{kBattleEntry,      kBattleSnapshot,   kBattleMapSetup,  kBattleStageSetup,
                                  kBattleLoading,    kBattleLoading,    kBattleLoading,   kBattleLoading,
                                  kBattleLoading,    kBattleLoading,    kBattleCombatants, kBattleStart,
                                  kBattle,           kBattleEndSetup,   kBattleExit,      kMapChangeAfterBattle,
                                  kMapChangeAfterBattle, kMapChangeAfterBattle, kMapChangeAfterBattle,
                                  kMapChangeAfterBattle, kMapChangeAfterBattle};
  EXPECT_EQ(phases, expected);
  EXPECT_EQ(gl.gamPha, kField);
  EXPECT_EQ(v[hensu::kFieldMap], 4) << "the same map";
  EXPECT_EQ(gl.gchr_x[0], 300) << "the same cell";
  EXPECT_EQ(gl.gchr_y[0], 420);
  EXPECT_EQ(gl.gchr_hp, party_before) << "nothing gained or lost";
  EXPECT_EQ(v[hensu::kPartyOrder], before[hensu::kPartyOrder]);
}

}  // namespace
