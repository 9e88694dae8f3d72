// An encounter in the meadows on the real game and data set (offscreen):
// the hero walks into an encounter area with a short countdown left, the
// encounter wipe and sound start, the battle is entered, fought with the
// tests' fixed decision (the same attacks every run) and won, the results
// are confirmed with the decide key, and the hero is back on the field, on
// the same map and cell. Keeps battle pictures as encounter_battle_en.png and
// encounter_battle_ja.png, and the last picture as encounter_en.png.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/battle_part.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "party/party.h"
#include "offscreen_shot.h"
#include "support/battle_stand_in.h"

namespace {

TEST(EncounterRunTest, MeadowsEncounterGoesThroughTheBattlePhasesAndBack) {
  for (const std::string lang : {"en", "ja"}) {
  SCOPED_TRACE(lang);
  offscreen::NewGame ng;
  bool& started = ng.started;
  offscreen::MeadowsEncounter enc;
  bool back = false, begun = false;
  int after = 0, cell_x = -1, cell_y = -1, group = -1, effect = 0, mode = 0;
  int notices_at_battle = -1, notices_in_battle = 0, notices_back = 0, first_monster = -1, level_in_battle = -1;
  int level_back = -1;
  std::set<int> phases;
  offscreen::GameRun run;
  run.name = "encounter_" + lang;
  run.lang = lang;
  run.max_frames = 9000;
  int battle_frames = 0;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha != pha::kBattle) return;
    stand_in::battle_turn(*gsys.game());
    // The decide key now and then: it confirms the victory and the results.
    ++battle_frames;
    if (battle_frames % 20 == 0) offscreen::press_next(gsys, "key down a");
    if (battle_frames % 20 == 1) offscreen::press_next(gsys, "key up a");
  };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!started) return false;
    if (enc.walking) phases.insert(gl.gamPha);
    if (!begun) {
      if (!enc.step(gsys)) return false;
      begun = true;
      mode = gl.fs().map_effect_mode;
      effect = gl.efe_draw_flg & 0x7F;
      group = gl.scr_hensu[hensu::kBattleGroup];
      cell_x = gl.fs().gchr_x[gl.fs().plyIdx] / 60;
      cell_y = gl.fs().gchr_y[gl.fs().plyIdx] / 60;
    }
    if (gl.gamPha == pha::kBattle) {
      // No bestiary notice while the battle stands: its entries wait for the field.
      if (notices_at_battle < 0) {
        notices_at_battle = g.device.notify_req_cnt;
        first_monster = gl.bs().btl_emy_no[0];
      }
      notices_in_battle = g.device.notify_req_cnt - notices_at_battle;
      level_in_battle = g.party.monster_zukan_info(gl, first_monster);
    }
    if (gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    if (phases.count(pha::kBattle) != 0) back = true;
    if (!back) return false;
    notices_back = g.device.notify_req_cnt - notices_at_battle;
    level_back = g.party.monster_zukan_info(gl, first_monster);
    // The picture: the notice's banner over the meadows.
    return ++after >= 20;
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(enc.walking) << "the meadows were reached";
  ASSERT_EQ(mode, 1) << "an encounter started";
  EXPECT_EQ(effect, 22) << "with the encounter wipe";
  EXPECT_TRUE(group == 1 || group == 2) << group;
  // Seen between updates (an update may run several phases of the chain).
  for (int p : {pha::kBattleLoading, pha::kBattle,
                pha::kMapChangeAfterBattle})
    EXPECT_EQ(phases.count(p), 1u) << "phase " << p;
  ASSERT_TRUE(back) << "the field came back";
  EXPECT_EQ(cell_x, 51) << "the first step into the area";
  // The monsters beaten go into the bestiary back on the field, with their
  // notices there, never over the battle's panels.
  EXPECT_EQ(notices_in_battle, 0) << "no notice during the battle";
  EXPECT_LT(level_in_battle, 2) << "monster " << first_monster << " entered after the battle";
  EXPECT_EQ(level_back, 2) << "monster " << first_monster << " entered on the field";
  EXPECT_GE(notices_back, 1) << "the notice shows on the field";
  const int blocks = shot.lit_blocks(60);
  EXPECT_GT(blocks, 120) << "the meadows are drawn again";
  }
}

}  // namespace

namespace {

// The battle as the encounter opens it, kept as encounter_battle_en.png
// and encounter_battle_ja.png: the first member's cockpit on the real path.
// The party stands on the stage's ground, and the status window's face of
// the acting member stays inside the window.
TEST(EncounterRunTest, TheEncounterOpensARealBattle) {
  for (const std::string lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    offscreen::NewGame ng;
    offscreen::MeadowsEncounter enc;
    bool begun = false;
    int battle_frames = 0, members = 0, monsters = 0, foot_x = -1, foot_y = -1;
    offscreen::GameRun run;
    run.name = "encounter_battle_" + lang;
    run.lang = lang;
    run.max_frames = 4000;
    int cockpit_frames = 0;
    run.before_update = [&](GSYS& gsys) { ng.before(gsys); };
    run.after_update = [&](GSYS& gsys) {
      GameLib& gl = gsys.game()->gameLibWork;
      if (!ng.started) return false;
      if (!begun) {
        begun = enc.step(gsys);
        return false;
      }
      if (gl.gamPha != pha::kBattle) return false;
      members = gl.bs().btl_ply_max;
      monsters = gl.bs().btl_chr_max - gl.bs().btl_ply_max;
      foot_x = gl.bs().btl_chr_down_x[0] - gsys.game()->core.screen_ofx;
      foot_y = gl.bs().btl_chr_down_y[0] - gsys.game()->core.screen_ofy;
      ++battle_frames;
      // The picture: the first member's cockpit, as the player first sees it
      // (a tutorial chart first is closed with the decide key).
      if (gl.bs().btl_pha == bpha::kChart && battle_frames % 20 == 0) offscreen::press_next(gsys, "key down a");
      if (gl.bs().btl_pha == bpha::kChart && battle_frames % 20 == 2) offscreen::press_next(gsys, "key up a");
      if (gl.bs().btl_pha == bpha::kTurn) ++cockpit_frames;
      return cockpit_frames >= 30 || battle_frames >= 3000;
    };
    const auto shot = offscreen::take(run);
    ASSERT_TRUE(shot.img);
    EXPECT_GE(members, 1) << "the party stands";
    EXPECT_GE(monsters, 1) << "monsters stand";
    // Beside the first member's feet lies ground, not sky.
    int sky = 0;
    for (int dx : {-70, -60, 60, 70}) {
      const offscreen::Px p = shot.at(foot_x + dx, foot_y + 4);
      sky += p.b > p.r + 40 && p.b > p.g;
    }
    EXPECT_EQ(sky, 0) << "the feet at " << foot_x << ", " << foot_y;
    // Below the status window (and the turn-order bar) the stage shows: no
    // face reaches down there.
    int skin = 0;
    for (int y = 150; y < 210; ++y)
      for (int x = 480; x < 566; ++x) {
        const offscreen::Px p = shot.at(x, y);
        skin += p.r > 200 && p.g > 140 && p.g < 215 && p.b > 110 && p.b < 190 && p.r > p.b + 40;
      }
    EXPECT_LT(skin, 20);
  }
}

}  // namespace
