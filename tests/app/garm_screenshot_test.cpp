// Garm Island's two maps at their landmarks on the real renderer
// (offscreen, Mesa's software renderer). A new game whose story has come
// to "To Garm Island" (step 106 under way) is carried from the start town
// to the island's jetty, as the destination screen carries it: the party
// stands below the town at the foot of the volcano, and the landing's
// first words are told ("The Foot of the Volcano" begins); kept as
// garm_town_ja.png and garm_town_en.png. Then the lava cave's lake, the
// party on the middle islet by the stone plate with the lava and the belts'
// lanes round it; kept as garm_lava_ja.png and garm_lava_en.png.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"

namespace {

constexpr int kIsland = 20, kCave = 21, kToGarm = 506, kFoot = 507;

struct Seen {
  offscreen::Shot shot;
  bool kept = false;
  int foot = -1, cx = -1, cy = -1;
};

Seen take(const std::string& lang, bool cave) {
  Seen seen;
  offscreen::NewGame ng;
  int wait = 0, stage = 0, idle = 0;
  bool sent = false;
  offscreen::GameRun run;
  run.name = (cave ? "garm_lava_" : "garm_town_") + lang;
  run.lang = lang;
  run.max_frames = 2500;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha == pha::kGameStart) gl.scr_flg[kToGarm] = 1;
    ++wait;
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) {
      wait = 0;
      return false;
    }
    const int map = gl.scr_hensu[hensu::kFieldMap];
    if (!sent) {  // the start town, free: off to the island's jetty, where the boat lands
      if (map != 2 || wait < 10) return false;
      offscreen::request_warp(gl, kIsland, 36, 53, 1);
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
      seen.foot = gl.scr_flg[kFoot];
      seen.cx = gl.gchr_x[p] / 60, seen.cy = gl.gchr_y[p] / 60;
      offscreen::draw_this_frame(gsys);
      seen.kept = true;
      return true;
    }
    switch (stage) {
      case 0:  // the landing's words read out, then onto the lava lake's middle islet
        if (map != kIsland || wait < 20) return false;
        if (open || gl.scr_flg[kFoot] != 1) {
          if (wait % 40 == 20) offscreen::press_key(gsys);
          idle = 0;
          return wait > 1500;
        }
        if (++idle < 30) return false;  // the event winds down first
        offscreen::request_warp(gl, kCave, 23, 20, 1);
        stage = 1, wait = 0;
        return false;
      case 1:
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

class GarmShot : public ::testing::TestWithParam<const char*> {};

TEST_P(GarmShot, TheJettyBelowTheTownOnTheLanding) {
  const Seen s = take(GetParam(), false);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.foot, 1) << "the landing begins the foot of the volcano";
  EXPECT_EQ(s.cx, 36);
  EXPECT_EQ(s.cy, 53);
  // The message window's panel covers the lower screen.
  EXPECT_GT(s.shot.bright(0, 460, 960, 640, 600), 100);
}

TEST_P(GarmShot, TheLavaLakesMiddleIslet) {
  const Seen s = take(GetParam(), true);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.cx, 23);
  EXPECT_EQ(s.cy, 20);
  // The lava round the islet glows red: its left edge is lava.
  const offscreen::Px lava = s.shot.at(60, 300);
  EXPECT_GT(lava.r, 180);
  EXPECT_GT(lava.r, lava.b + 80);
}

INSTANTIATE_TEST_SUITE_P(Languages, GarmShot, ::testing::Values("en", "ja"));

}  // namespace
