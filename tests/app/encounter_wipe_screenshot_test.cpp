// The encounter's wipe on the real renderer (offscreen) with the generated
// data set: the hero walks into the meadows' encounter area with a short
// countdown left, and the shutter closes over the field. Kept as
// encounter_wipe_en.png, encounter_wipe_ja.png and, closed,
// encounter_wipe_closed_en.png.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"

namespace {

struct Wipe {
  offscreen::Shot shot;
  int effect = 0, phase = -1;
  bool started = false;
};

// Runs until `frames` frames after the encounter's wipe started; the
// picture is kept as `name`_`lang`.png.
Wipe take(const std::string& name, const std::string& lang, int frames) {
  Wipe w;
  offscreen::NewGame ng;
  offscreen::MeadowsEncounter enc;
  int after = -1;
  offscreen::GameRun run;
  run.name = name + "_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.started) return false;
    if (after >= 0) {
      w.effect = gl.efe_draw_flg;
      w.phase = gl.gamPha;
      return ++after >= frames;
    }
    if (!enc.step(gsys)) return false;
    w.started = true;
    w.effect = gl.efe_draw_flg;
    after = 0;
    return frames == 0;
  };
  w.shot = offscreen::take(run);
  return w;
}

// Half way (12 frames in), the shutter's blades cover the top and the
// bottom of the screen and the field still shows between them; no bright
// picture stands in for the shutter. The HUD stays drawn over the wipe,
// after the screen effect, as the compositor's pass orders it.
TEST(EncounterWipeScreenshotTest, TheShutterClosesFromTheEdges) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const Wipe w = take("encounter_wipe", lang, 12);
    ASSERT_TRUE(w.shot.img);
    ASSERT_TRUE(w.started) << "an encounter started";
    EXPECT_EQ(w.effect & 0x7F, 22) << "the shutter";
    EXPECT_LT(w.shot.brightest(0, 0, 700, 40), 60) << "the top blade";
    EXPECT_LT(w.shot.brightest(0, 600, 700, 640), 60) << "the bottom blade";
    EXPECT_GT(w.shot.bright(0, 300, 860, 340, 200), 1000) << "the field between them";
    EXPECT_LT(w.shot.bright(0, 0, 860, 640, 690), 2000) << "nothing white over the field";
  }
}

// At its end the shutter is closed: black from edge to edge.
TEST(EncounterWipeScreenshotTest, TheClosedShutterIsBlack) {
  const Wipe w = take("encounter_wipe_closed", "en", 22);
  ASSERT_TRUE(w.shot.img);
  ASSERT_TRUE(w.started);
  EXPECT_LT(w.shot.brightest(0, 0, 700, 640), 60) << "black under the HUD's column";
}

}  // namespace
