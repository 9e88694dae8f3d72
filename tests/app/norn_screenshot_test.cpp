// Norn Island's two maps at their landmarks on the real renderer
// (offscreen, Mesa's software renderer). A new game whose Kardo chapter
// counts as done (story step 67) is carried from the start town to the
// island, as the destination screen carries it: the party stands on the
// town's square by the harbour, and the landing's first words are
// told ("The Town of Norn Island" begins); kept as norn_town_ja.png and
// norn_town_en.png. Then the western cave's hall of ice, the party at its
// west edge facing the boulders on the ice; kept as norn_ice_ja.png and
// norn_ice_en.png.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"

namespace {

constexpr int kIsland = 12, kCave = 13, kKardoDone = 467, kTown = 480;

struct Seen {
  offscreen::Shot shot;
  bool kept = false;
  int town = -1, cx = -1, cy = -1;
};

Seen take(const std::string& lang, bool cave) {
  Seen seen;
  offscreen::NewGame ng;
  int wait = 0, stage = 0, idle = 0;
  bool sent = false;
  offscreen::GameRun run;
  run.name = (cave ? "norn_ice_" : "norn_town_") + lang;
  run.lang = lang;
  run.max_frames = 2500;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha == pha::kGameStart) gl.scr_flg[kKardoDone] = 2;
    ++wait;
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) {
      wait = 0;
      return false;
    }
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (!sent) {  // the start town, free: off to the island's square, where the ship lands
      if (map != 2 || wait < 10) return false;
      offscreen::request_warp(gl, kIsland, 83, 11, 0);
      sent = true;
      wait = 0;
      return false;
    }
    const bool open = gl.scr_msg_idx != -1 || gl.scr_msg_wait != 0;
    const auto p = static_cast<size_t>(gl.plyIdx);
    if (!cave) {
      // The landing's first page, once it has been on the screen a while.
      if (map != kIsland || !open) {
        wait = 0;
        return wait > 1500;
      }
      if (wait < 60) return false;
      seen.town = gl.scr_flg[kTown];
      seen.cx = gl.gchr_x[p] / 60, seen.cy = gl.gchr_y[p] / 60;
      offscreen::draw_this_frame(gsys);
      seen.kept = true;
      return true;
    }
    switch (stage) {
      case 0:  // the landing's words read out, then into the cave's ice hall
        if (map != kIsland || wait < 20) return false;
        if (open || gl.scr_flg[kTown] != 1) {
          if (wait % 40 == 20) offscreen::press_key(gsys);
          idle = 0;
          return wait > 1500;
        }
        if (++idle < 30) return false;  // the event winds down first
        offscreen::request_warp(gl, kCave, 15, 36, 0);
        stage = 1, wait = 0;
        return false;
      case 1:  // the cave's first words stand over the hall: read them out
        if (map != kCave) return wait > 900;
        if (open) {
          if (wait % 40 == 20) offscreen::press_key(gsys);
          return wait > 1500;
        }
        if (wait < 90) return false;
        seen.cx = gl.gchr_x[p] / 60, seen.cy = gl.gchr_y[p] / 60;
        offscreen::draw_this_frame(gsys);
        seen.kept = true;
        return true;
    }
    return false;
  };
  seen.shot = offscreen::take(run);
  return seen;
}

class NornShot : public ::testing::TestWithParam<const char*> {};

TEST_P(NornShot, TheTownsSquareOnTheLanding) {
  const Seen s = take(GetParam(), false);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.town, 1) << "the landing begins the town's step";
  EXPECT_EQ(s.cx, 83);
  EXPECT_EQ(s.cy, 11);
  // The message window's panel covers the lower screen.
  EXPECT_GT(s.shot.bright(0, 460, 960, 640, 600), 100);
}

TEST_P(NornShot, TheCavesHallOfIce) {
  const Seen s = take(GetParam(), true);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.cx, 15);
  EXPECT_EQ(s.cy, 36);
  // The ice fills the screen's right half with its pale blue.
  const offscreen::Px ice = s.shot.at(760, 300);
  EXPECT_GT(ice.b, 200);
  EXPECT_GT(ice.b, ice.r);
}

INSTANTIATE_TEST_SUITE_P(Languages, NornShot, ::testing::Values("en", "ja"));

}  // namespace
