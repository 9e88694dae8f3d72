// Vaska Island's three maps at their landmarks on the real renderer
// (offscreen, Mesa's software renderer). A new game with "To Vaska Island"
// under way is carried from the start town to the island's west jetty, as
// the destination screen carries it, and the landing's first words are
// told ("The Sealed Shrine" begins); kept as vaska_island_ja.png and
// vaska_island_en.png. Then the shrine's hall of ice from its landing, the
// boulders strewn on the ice (vaska_ice_*.png), and the back chamber of
// the western cave with the key's altar (vaska_altar_*.png).
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {

constexpr int kIsland = 14, kShrine = 15, kCave = 16;

struct Place {
  const char* name;
  int field, x, y, muki;
  bool words;  // the landing's words are kept on the screen
};

struct Seen {
  offscreen::Shot shot;
  bool kept = false;
  int shrine = -1, cx = -1, cy = -1;
};

Seen take(const std::string& lang, const Place& at) {
  Seen seen;
  offscreen::NewGame ng;
  int wait = 0;
  bool sent = false;
  offscreen::GameRun run;
  run.name = std::string(at.name) + lang;
  run.lang = lang;
  run.max_frames = 2500;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha == pha::kGameStart) {
      for (int s = 439; s <= 486; ++s) gl.scr_flg[static_cast<size_t>(s)] = 2;
      gl.scr_flg[487] = 1;
    }
    ++wait;
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) {
      wait = 0;
      return false;
    }
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const bool open = offscreen::message_open(gl);
    if (!sent) {  // the start town, free: off to the place
      if (map != 2 || wait < 10 || open) return false;
      offscreen::request_warp(gl, at.field, at.x, at.y, at.muki);
      sent = true;
      wait = 0;
      return false;
    }
    if (map != at.field) return wait > 1500;
    if (at.words) {  // the landing's first page, once it has been on the screen a while
      if (!open) {
        wait = 0;
        return false;
      }
      if (wait < 60) return false;
    } else if (wait < 120) {
      return false;
    }
    const auto p = static_cast<size_t>(gl.fs().plyIdx);
    seen.shrine = gl.scr_flg[488];
    seen.cx = gl.fs().gchr_x[p] / 60, seen.cy = gl.fs().gchr_y[p] / 60;
    offscreen::draw_this_frame(gsys);
    seen.kept = true;
    return true;
  };
  seen.shot = offscreen::take(run);
  return seen;
}

class VaskaShot : public ::testing::TestWithParam<const char*> {};

TEST_P(VaskaShot, TheWestJettyOnTheLanding) {
  const Seen s = take(GetParam(), {"vaska_island_", kIsland, 2, 40, 0, true});
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.shrine, 1) << "the landing begins the sealed shrine's step";
  EXPECT_EQ(s.cx, 2);
  EXPECT_EQ(s.cy, 40);
  // The message window's panel covers the lower screen.
  EXPECT_GT(s.shot.bright(0, 460, 960, 640, 600), 100);
}

TEST_P(VaskaShot, TheShrinesHallOfIce) {
  const Seen s = take(GetParam(), {"vaska_ice_", kShrine, 24, 32, 1, false});
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.cx, 24);
  EXPECT_EQ(s.cy, 32);
  // The ice fills the screen's upper half with its pale blue.
  const offscreen::Px ice = s.shot.at(300, 150);
  EXPECT_GT(ice.b, 200);
  EXPECT_GT(ice.b, ice.r);
}

TEST_P(VaskaShot, TheCavesAltar) {
  const Seen s = take(GetParam(), {"vaska_altar_", kCave, 20, 6, 1, false});
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.cx, 20);
  EXPECT_EQ(s.cy, 6);
}

INSTANTIATE_TEST_SUITE_P(Languages, VaskaShot, ::testing::Values("en", "ja"));

}  // namespace
