// The hero walks the start town on the real renderer (offscreen, Mesa's
// software renderer): a new game begins, the left arrow key is held, and
// the hero walks left out of the bunkhouse corner until a wall stops him. Keeps the
// picture as walk_en.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "platform/input_script.h"

namespace {

TEST(WalkScreenshotTest, HeroWalksLeftInTheTown) {
  offscreen::NewGame ng;
  bool& started = ng.started;

  int field_frames = 0, start_x = -1, end_x = -1, end_y = -1, start_y = -1;
  offscreen::GameRun run;
  run.name = "walk_en";
  run.lang = "en";
  run.max_frames = 1500;
  run.input = "1 key down left\n";
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    if (!started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    if (start_x < 0) {
      start_x = gl.fs().gchr_x[0];
      start_y = gl.fs().gchr_y[0];
    }
    end_x = gl.fs().gchr_x[0];
    end_y = gl.fs().gchr_y[0];
    return ++field_frames >= 40;
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_GE(start_x, 0) << "the field was reached";
  EXPECT_LT(end_x, start_x) << "the hero walked left";
  EXPECT_EQ(end_y, start_y) << "and only left";
  EXPECT_EQ((end_x - start_x) % 15, 0) << "on the 15-px walking grid of a field map";
  // The view follows the hero: the picture shows the town, not black.
  const int blocks = shot.lit_blocks(60);
  EXPECT_GT(blocks, 120);
}

}  // namespace

namespace {

// Walks left until a person stops the hero, then lets go of the arrow key
// and presses the decide key: the event of the person in front is asked
// for (the town's people have no talk of their own yet, so none starts).
TEST(WalkScreenshotTest, DecideKeyAsksForThePersonInFront) {
  offscreen::NewGame ng;
  bool& started = ng.started;

  int stage = 0, still = 0, last_x = -1, wait = 0;
  int person = -1, asked = -1, cause = -1;
  offscreen::GameRun run;
  run.name = "talk_en";
  run.lang = "en";
  run.max_frames = 1500;
  run.input = "1 key down left\n";
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    if (stage == 0) {
      still = gl.fs().gchr_x[0] == last_x ? still + 1 : 0;
      last_x = gl.fs().gchr_x[0];
      if (still < 8) return false;
      person = gsys.game()->field.talk_chk(gl, 0, gl.fs().gchr_x[0], gl.fs().gchr_y[0], 2, 1);
      gl.scr_hensu[hensu::kEventChr] = 200;  // none
      const long f = gsys.platform.frames_run() + 1;
      std::string error;
      auto script = plat::InputScript::parse(std::to_string(f) + " key up left\n" + std::to_string(f + 2) +
                                                 " key down a\n" + std::to_string(f + 3) + " key up a\n",
                                             error);
      if (script) gsys.platform.set_input_script(std::move(*script));
      stage = 1;
      return false;
    }
    if (++wait < 20) return false;
    asked = gl.scr_hensu[hensu::kEventChr];
    cause = gl.scr_hensu[hensu::kCauseChr];
    return true;
  };
  const auto shot = offscreen::take(run);
  ASSERT_TRUE(shot.img);
  ASSERT_GE(person, 1) << "a person stands in front of the hero";
  EXPECT_EQ(asked, person) << "the decide key asks for their event";
  EXPECT_EQ(cause, 0) << "on behalf of the hero";
}

}  // namespace
