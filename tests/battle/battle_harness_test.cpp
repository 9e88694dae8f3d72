// The battle harness: a battle built from fixtures and run frame by frame
// gives the same report on every run of a seed, whatever the presentation
// draws from its own random lane.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_harness.h"
#include "battle/battle_state.h"
#include "core/saved_index.h"

namespace {

// A battle of the fixture party against three monsters from its start
// phase, the turns chosen by the harness's stand-in; the report of the
// first frames.
std::string run(int seed, bool view_draws, bool automatic, int frames = 300, bool varied = false) {
  BattleHarness h;
  h.varied = varied;
  h.stand_in = !automatic || varied;  // the automatic battle thinks for itself
  GameLib& gl = h.gl();
  Core& core = h.g().core;
  core.set_seed(gl, 0, seed);
  h.build({1, 2, 6});
  gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = automatic;
  gl.bs().btl_pha = bpha::kStart;
  for (int f = 0; f < frames; ++f) {
    if (view_draws) {
      for (int k = 0; k < 3; ++k) (void)core.srnd_i(gl, BattleSetup::kViewLane, 100);
    }
    h.frame();
  }
  return h.report();
}

// The phases a battle passes through, each run of equal phases once, until
// the battle ends (victory 27, defeat 28) or the frames run out.
std::vector<int> phases(BattleHarness& h, int max_frames) {
  GameLib& gl = h.gl();
  std::vector<int> seen{gl.bs().btl_pha};
  for (int f = 0; f < max_frames && gl.bs().btl_pha != bpha::kVictory && gl.bs().btl_pha != bpha::kDefeat; ++f) {
    h.frame();
    if (gl.bs().btl_pha != seen.back()) seen.push_back(gl.bs().btl_pha);
  }
  return seen;
}

TEST(BattleHarnessTest, ReportIsTheSameOnEveryRunOfASeed) {
  for (bool automatic : {false, true}) {
    const std::string a = run(7, false, automatic);
    EXPECT_EQ(a, run(7, false, automatic));
    EXPECT_EQ(a, run(7, true, automatic)) << "presentation draws leave the rules alone";
    EXPECT_NE(a, run(8, false, automatic)) << "another seed, another battle";
    EXPECT_NE(a.find(" rows 1 "), std::string::npos) << "the report shows pending rows";
  }
}

TEST(BattleHarnessTest, GuardsItemsAndSkillsRunToTheEnd) {
  const std::string a = run(5, false, false, 3000, true);
  EXPECT_EQ(a, run(5, false, false, 3000, true));
  BattleHarness h;
  h.varied = h.stand_in = true;
  h.g().core.set_seed(h.gl(), 0, 5);
  h.party = {{0, 3000, 3000, 300, 200, 200, 20, 20, 80}, {1, 3000, 3000, 280, 200, 200, 30, 25, 70}};
  h.build({1, 2});
  GameLib& gl = h.gl();
  gl.bs().btl_pha = bpha::kStart;
  bool guarded = false, item = false, skill = false;
  for (int f = 0; f < 6000 && gl.bs().btl_pha != bpha::kVictory && gl.bs().btl_pha != bpha::kDefeat; ++f) {
    h.frame();
    guarded |= (gl.bs().btl_chr_flg[0] & 0x1) != 0 || (gl.bs().btl_chr_flg[1] & 0x1) != 0;
    item |= gl.bs().btl_effect == bcom::kPlayItem && gl.bs().btl_pha == bpha::kAfterEffects;
    skill |= gl.bs().btl_effect == bcom::kPlaySkill && gl.bs().btl_pha == bpha::kAfterEffects;
  }
  EXPECT_EQ(gl.bs().btl_pha, bpha::kVictory);
  EXPECT_TRUE(guarded);
  EXPECT_TRUE(item) << "an item reached its after-effects";
  EXPECT_TRUE(skill) << "a skill resolved and reached its after-effects";
}

TEST(BattleHarnessTest, ABattleRunsTurnByTurnToVictory) {
  BattleHarness h;
  h.g().core.set_seed(h.gl(), 0, 3);
  h.party = {{0, 3000, 3000, 300, 200, 200, 20, 20, 80}, {1, 3000, 3000, 280, 200, 200, 30, 25, 70}};
  h.build({1, 2});
  GameLib& gl = h.gl();
  gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = true;  // members by the automatic battle, monsters by their think rows
  gl.bs().btl_pha = bpha::kStart;
  const std::vector<int> seen = phases(h, 20'000);
  // The event check (29) runs and hands over to 26 within the frame of phase 1.
  // The automatic battle decides within the frame of phase 2.
  const std::vector<int> first{0, 1, 26};
  ASSERT_GE(seen.size(), first.size());
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + static_cast<long>(first.size())), first);
  EXPECT_NE(std::find(seen.begin(), seen.end(), bpha::kAction), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), bpha::kAfterEffects), seen.end());
  EXPECT_EQ(seen.back(), bpha::kVictory) << h.report().substr(h.report().size() > 3000 ? h.report().size() - 3000 : 0);
  EXPECT_EQ(gl.bs().btl_mst_max, 0);
  EXPECT_GT(gl.bs().btl_get_exp, 0) << "the falls were rewarded";
  for (int p : seen) EXPECT_TRUE(p == 0 || p == 1 || p == 2 || p == 4 || p == 5 || p == 26 || p == 27 || p == 29 || p == 32) << p;
}

TEST(BattleHarnessTest, AWeakPartyIsDefeated) {
  BattleHarness h;
  h.party = {{0, 5, 120, 1, 1, 1, 1, 1, 10}, {1, 5, 100, 1, 1, 1, 1, 1, 10}};
  h.build({1, 2});
  GameLib& gl = h.gl();
  gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = true;
  gl.bs().btl_pha = bpha::kStart;
  const std::vector<int> seen = phases(h, 20'000);
  EXPECT_EQ(seen.back(), bpha::kDefeat);
  EXPECT_EQ(gl.bs().btl_ply_death, gl.bs().btl_ply_max);
}

TEST(BattleHarnessTest, BuildsTheFixtureParty) {
  BattleHarness h;
  h.build({1, 2});
  GameLib& gl = h.gl();
  EXPECT_EQ(gl.bs().btl_ply_max, 2);
  EXPECT_EQ(gl.bs().btl_emy_max, 2);
  EXPECT_EQ(gl.bs().btl_chr_max, 4);
  EXPECT_EQ(gl.bs().btl_chr_hp[11], 9'999'999) << "the cannon";
  EXPECT_EQ(gl.bs().btl_emy_no[1], 2);
  EXPECT_GT(gl.bs().btl_chr_hp[2], 0);
  EXPECT_EQ(gl.bs().btl_mon_name[0], BattleDataTables::monster_name(1, true));
  h.frames(3);
  EXPECT_EQ(h.report().substr(0, 3), "f1 ");
}

}  // namespace
