// The hero walks into the pithead in the fenced yard of Kardo Island's old
// mine on the real renderer (offscreen, Mesa's software renderer): a new
// game begins in the town, the party is sent to Kardo Island below the
// pithead and walks up into it; the wipe closes, the mine loads and the
// hero stands in the pithead hall at the foot of the stairs, among the
// lanterns, the carts' rails and the head miner. Keeps kardo_mine_en.png
// and kardo_mine_ja.png in the test's working folder.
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
  int mine_frames = 0, arrival_x = -1, arrival_y = -1;
};

offscreen::Shot descend(const std::string& lang, Seen& seen) {
  offscreen::NewGame ng;
  bool& started = ng.started;
  bool sent = false;
  int town_frames = 0;
  offscreen::GameRun run;
  run.name = "kardo_mine_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!started || gl.gamPha != pha::kField || gl.eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (map == 2 && !sent) {
      if (++town_frames < 10) return false;
      offscreen::request_warp(gl, 6, 35, 7, 1);  // facing up, below the pithead
      sent = true;
      return false;
    }
    if (map == 6 && !seen.walking) {
      seen.walking = true;
      offscreen::press_next(gsys, "key down up");
      return false;
    }
    if (map != 8) return false;
    if (seen.mine_frames++ == 0) {
      seen.arrival_x = gl.gchr_x[gl.plyIdx];
      seen.arrival_y = gl.gchr_y[gl.plyIdx];
      offscreen::press_next(gsys, "key up up");
    }
    return seen.mine_frames >= 90;  // the map-name banner has gone
  };
  return offscreen::take(run);
}

class KardoMineScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(KardoMineScreenshot, ThePitheadLeadsDownIntoTheMine) {
  Seen seen;
  const auto shot = descend(GetParam(), seen);
  ASSERT_TRUE(shot.img);
  ASSERT_TRUE(seen.walking) << "Kardo Island was reached";
  ASSERT_GE(seen.arrival_x, 0) << "the mine was reached";
  // The hero arrives in the pithead hall, just above the stairs back up.
  EXPECT_GE(seen.arrival_x, 22 * 60);
  EXPECT_LE(seen.arrival_x, 25 * 60);
  EXPECT_GE(seen.arrival_y, 44 * 60);
  EXPECT_LE(seen.arrival_y, 47 * 60);
  int blocks = 0;
  for (int y = 0; y + 60 <= 640; y += 60)
    for (int x = 0; x + 60 <= 960; x += 60)
      if (shot.brightest(x, y, x + 60, y + 60) > 40) ++blocks;
  EXPECT_GT(blocks, 60) << "the mine is drawn, not a black screen";
}

INSTANTIATE_TEST_SUITE_P(Languages, KardoMineScreenshot, ::testing::Values("en", "ja"));

}  // namespace
