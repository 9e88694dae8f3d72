// The battle harness: a battle built from fixtures and run frame by frame
// gives the same report on every run of a seed, whatever the presentation
// draws from its own random lane.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_harness.h"
#include "core/saved_index.h"

namespace {

// Until the turn rules exist, the test plays each ready actor's turn: a
// normal attack on the first living combatant of the other side, its rows
// shown by the frames that follow, then the committed HP and a full gauge.
std::string run(int seed, bool view_draws, bool automatic) {
  BattleHarness h;
  GameLib& gl = h.gl();
  Battle& b = h.b();
  Core& core = h.g().core;
  core.set_seed(gl, 0, seed);
  h.build({1, 2, 6});
  gl.btl_auto_flg = gl.btl_auto_flg_keep = automatic;
  int acting = -1, wait = 0;
  for (int f = 0; f < 90; ++f) {
    if (view_draws) {
      for (int k = 0; k < 3; ++k) (void)core.srnd_i(gl, BattleSetup::kViewLane, 100);
    }
    if (gl.act_chr_flg != 0 && acting < 0) {
      acting = gl.btl_act_que_tbl[0];
      b.btl_data_ini(gl);
      gl.btl_com_dat = 1;
      const bool party = acting < gl.btl_ply_max;
      const int target = b.target_reset(gl, party ? gl.btl_ply_max : 0, 0);
      b.atk_hit_chk(gl, acting, target, 1);
      const int d = gl.attack_hit_flg ? b.btl_damage_get(gl, acting, target, 0) : 0;
      b.dam_draw_req_sub(gl, target, -d, 3, d > 0 ? 2 : 0);
      b.effect_request(gl, 104, 0, 0, 0, target + 1, 0, 1.0f, glm::vec3(0), glm::vec3(0));
      wait = 20;
    } else if (acting >= 0 && --wait == 0) {
      // The action ends: the rows are committed and the actor waits again.
      for (int r = 0; r < gl.dam_req_idx_max; ++r) {
        auto& w = gl.req_dam_tbl[static_cast<size_t>(r)];
        if (w[0] < 0) continue;
        auto& hp = gl.btl_chr_hp[static_cast<size_t>(w[0])];
        hp = std::max(hp + gl.req_dam_tbl_num[static_cast<size_t>(r)], 0);
        w[0] = -1;
      }
      gl.dam_req_idx_max = 0;
      gl.btl_act_que_time_cnt[static_cast<size_t>(acting)] = gl.btl_act_stn_time * 50;
      gl.act_chr_flg = 0;
      acting = -1;
    }
    h.frame();
  }
  return h.report();
}

TEST(BattleHarnessTest, ReportIsTheSameOnEveryRunOfASeed) {
  for (bool automatic : {false, true}) {
    const std::string a = run(7, false, automatic);
    EXPECT_EQ(a, run(7, false, automatic));
    EXPECT_EQ(a, run(7, true, automatic)) << "presentation draws leave the rules alone";
    EXPECT_NE(a, run(8, false, automatic)) << "another seed, another battle";
    EXPECT_NE(a.find(" rows 1 "), std::string::npos) << "the report shows pending rows";
    EXPECT_NE(a.find("f90 pha 1 game 34"), std::string::npos);
  }
}

TEST(BattleHarnessTest, BuildsTheFixtureParty) {
  BattleHarness h;
  h.build({1, 2});
  GameLib& gl = h.gl();
  EXPECT_EQ(gl.btl_ply_max, 2);
  EXPECT_EQ(gl.btl_emy_max, 2);
  EXPECT_EQ(gl.btl_chr_max, 4);
  EXPECT_EQ(gl.btl_chr_hp[11], 9'999'999) << "the cannon";
  EXPECT_EQ(gl.btl_emy_no[1], 2);
  EXPECT_GT(gl.btl_chr_hp[2], 0);
  EXPECT_EQ(gl.btl_mon_name[0], BattleDataTables::monster_name(1, true));
  h.frames(3);
  EXPECT_EQ(h.report().substr(0, 3), "f1 ");
}

}  // namespace
