// An encounter in the meadows on the real game and data set (offscreen):
// the hero walks into an encounter area with a short countdown left, the
// encounter wipe and sound start, the battle phases run (the battle itself
// is not built yet and ends as won) and the hero is back on the field, on
// the same map and cell. Keeps the last picture as encounter_en.png.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"

namespace {

TEST(EncounterRunTest, MeadowsEncounterGoesThroughTheBattlePhasesAndBack) {
  offscreen::NewGame ng;
  bool& started = ng.started;
  offscreen::MeadowsEncounter enc;
  bool back = false, begun = false;
  int after = 0, cell_x = -1, cell_y = -1, group = -1, effect = 0, mode = 0;
  std::set<int> phases;
  offscreen::GameRun run;
  run.name = "encounter_en";
  run.lang = "en";
  run.max_frames = 3000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!started) return false;
    if (enc.walking) phases.insert(gl.gamPha);
    if (!begun) {
      if (!enc.step(gsys)) return false;
      begun = true;
      mode = gl.map_effect_mode;
      effect = gl.efe_draw_flg & 0x7F;
      group = gl.scr_hensu[hensu::kBattleGroup];
      cell_x = gl.gchr_x[gl.plyIdx] / 60;
      cell_y = gl.gchr_y[gl.plyIdx] / 60;
    }
    if (gl.gamPha != pha::kField || gl.eveChrCnt == 0) return false;
    if (phases.count(pha::kBattle) != 0) back = true;
    if (!back) return false;
    return ++after >= 20;
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(enc.walking) << "the meadows were reached";
  ASSERT_EQ(mode, 1) << "an encounter started";
  EXPECT_EQ(effect, 22) << "with the encounter wipe";
  EXPECT_TRUE(group == 1 || group == 2) << group;
  // Seen between updates (an update may run several phases of the chain).
  for (int p : {pha::kBattleLoading, pha::kBattle, pha::kBattleExit,
                pha::kMapChangeAfterBattle})
    EXPECT_EQ(phases.count(p), 1u) << "phase " << p;
  ASSERT_TRUE(back) << "the field came back";
  EXPECT_EQ(cell_x, 51) << "the first step into the area";
  int blocks = 0;
  for (int y = 0; y + 60 <= 640; y += 60)
    for (int x = 0; x + 60 <= 960; x += 60)
      if (shot.brightest(x, y, x + 60, y + 60) > 60) ++blocks;
  EXPECT_GT(blocks, 120) << "the meadows are drawn again";
}

}  // namespace
