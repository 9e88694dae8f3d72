// The start town on the real renderer (offscreen, Mesa's software renderer)
// with the generated data set, in Japanese and in English: the game starts
// to its title menu, a new game begins, the map loads and the field runs
// until its view has settled. Keeps the pictures as town_ja.png and
// town_en.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

struct Town {
  Shot shot;
  int phase = -1, characters = 0, map = -1, music = -1;
  int blocks = 0;  // 60-px cells of the picture that are not plain black
};

Town take(const std::string& lang) {
  Town town;
  bool started = false;
  int field_frames = 0;
  offscreen::GameRun run;
  run.name = "town_" + lang;
  run.lang = lang;
  run.max_frames = 1500;
  run.before_update = [&started](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (started && gl.gamPha == pha::kNewGame && gl.genFlg == 0) gl.genFlg = 1;  // the mode is chosen
    // A new game opens dark for its opening scene, whose script lights the
    // screen; the picture is of the town itself, so it opens lit.
    if (started && gl.gamPha == pha::kGameStart) gl.scr_flg[flg::kNoOpeningEffect] = 0;
    if (started || gl.gamPha != pha::kTitleMenu) return;
    started = true;
    gl.gamPha = pha::kNewGame;  // as the title menu's New Game does
  };
  run.after_update = [&started, &field_frames](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    return started && gl.gamPha == pha::kField && ++field_frames >= 45;
  };
  run.at_end = [&town](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    town.phase = gl.gamPha;
    town.characters = gl.fs().eveChrCnt;
    town.map = gl.scr_hensu[hensu::kFieldMap];
    town.music = gsys.game()->device.snd_last_bgm();
  };
  town.shot = offscreen::take(run);
  if (town.shot.img) town.blocks = town.shot.lit_blocks(60);
  return town;
}

void check(const Town& town) {
  ASSERT_TRUE(town.shot.img);
  EXPECT_EQ(town.phase, pha::kField);
  EXPECT_GT(town.map, 0) << "a field map, not the world map";
  EXPECT_GT(town.characters, 0) << "the town's people exist";
  EXPECT_GE(town.music, 0) << "the map music plays";
  EXPECT_GT(town.blocks, 120) << "the town's tiles cover the screen";
}

TEST(TownScreenshotTest, Japanese) { check(take("ja")); }
TEST(TownScreenshotTest, English) { check(take("en")); }

}  // namespace
