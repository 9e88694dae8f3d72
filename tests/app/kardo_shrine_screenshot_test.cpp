// The hero walks through the open stone gate of Kardo Island's shrine into
// the shrine on the real renderer (offscreen, Mesa's software renderer): a
// new game begins in the town with the way to the shrine under way (so the
// gate stands open), the party is sent to Kardo Island on the path before
// the gate and walks up into it; the wipe closes, the shrine loads and the
// hero stands in its entry hall above the stairs back. Keeps
// kardo_shrine_en.png and kardo_shrine_ja.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "offscreen_shot.h"

namespace {

struct Seen {
  bool walking = false;
  int shrine_frames = 0, arrival_x = -1, arrival_y = -1;
};

offscreen::Shot climb(const std::string& lang, Seen& seen) {
  offscreen::FieldRun fr;
  bool sent = false;
  int town_frames = 0;
  offscreen::GameRun run;
  run.name = "kardo_shrine_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (map == 2 && !sent) {
      if (++town_frames < 10) return false;
      gl.scr_flg[459] = 1;                          // "To the Shrine" under way: the gate is open
      offscreen::request_warp(gl, 6, 103, 18, 1);  // facing up, before the shrine's gate
      sent = true;
      return false;
    }
    if (map == 6 && !seen.walking) {
      seen.walking = true;
      offscreen::press_next(gsys, "key down up");
      return false;
    }
    if (map != 7) return false;
    if (seen.shrine_frames++ == 0) {
      seen.arrival_x = gl.gchr_x[gl.plyIdx];
      seen.arrival_y = gl.gchr_y[gl.plyIdx];
      offscreen::press_next(gsys, "key up up");
    }
    return seen.shrine_frames >= 90;  // the map-name banner has gone
  });
  return offscreen::take(run);
}

class KardoShrineScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(KardoShrineScreenshot, TheOpenGateLeadsIntoTheShrine) {
  Seen seen;
  const auto shot = climb(GetParam(), seen);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(seen.walking) << "Kardo Island was reached";
  ASSERT_GE(seen.arrival_x, 0) << "the shrine was reached";
  // The hero arrives in the entry hall, just above the stairs back.
  EXPECT_GE(seen.arrival_x, 18 * 60);
  EXPECT_LE(seen.arrival_x, 21 * 60);
  EXPECT_GE(seen.arrival_y, 38 * 60);
  EXPECT_LE(seen.arrival_y, 41 * 60);
  const int blocks = shot.lit_blocks(40);
  EXPECT_GT(blocks, 60) << "the shrine is drawn, not a black screen";
}

INSTANTIATE_TEST_SUITE_P(Languages, KardoShrineScreenshot, ::testing::Values("en", "ja"));

}  // namespace
