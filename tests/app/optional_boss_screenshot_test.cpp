// An optional boss's first words on the real renderer (offscreen, Mesa's
// software renderer): a new game carried to Garm Island's west flank, the
// hero put below Moby the Bandit in the ash and the decide key pressed; the
// bandit's boast is on the screen before his battle, kept as
// moby_words_ja.png and moby_words_en.png.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "offscreen_shot.h"

namespace {

constexpr int kGarm = 20, kMoby = 13, kMobyBeaten = 194;

struct Seen {
  offscreen::Shot shot;
  bool kept = false;
  int beaten = -1, cx = -1, cy = -1;
};

Seen take(const std::string& lang) {
  Seen seen;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  offscreen::GameRun run;
  run.name = "moby_words_" + lang;
  run.lang = lang;
  run.max_frames = 2500;
  run.before_update = [&](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    ++wait;
    switch (stage) {
      case 0:  // the start town, free: off to the ash below the bandit
        if (map != 2 || wait < 10 || offscreen::message_open(gl)) return false;
        offscreen::request_warp(gl, kGarm, 21, 22, 1);
        stage = 1, wait = 0;
        return false;
      case 1:
        if (map != kGarm || wait < 20 || offscreen::message_open(gl)) return wait > 900;
        offscreen::stand_below(gl, kMoby);
        stage = 2, wait = 0;
        return false;
      case 2:  // facing him: the decide key until his words open
        if (offscreen::message_open(gl)) {
          stage = 3, wait = 0;
          return false;
        }
        if (wait % 40 == 20) offscreen::press_key(gsys);
        return wait > 600;
      default: {
        if (wait < 60) return false;  // the first page written out
        const auto p = static_cast<size_t>(gl.fs().plyIdx);
        seen.beaten = gl.scr_flg[kMobyBeaten];
        seen.cx = gl.fs().gchr_x[p] / 60, seen.cy = gl.fs().gchr_y[p] / 60;
        offscreen::draw_this_frame(gsys);
        seen.kept = true;
        return true;
      }
    }
  };
  seen.shot = offscreen::take(run);
  return seen;
}

class OptionalBossShot : public ::testing::TestWithParam<const char*> {};

TEST_P(OptionalBossShot, MobyTheBanditsBoastBeforeHisBattle) {
  const Seen s = take(GetParam());
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.beaten, 0) << "the battle has not come yet";
  EXPECT_EQ(s.cx, 21);
  EXPECT_EQ(s.cy, 22);
  // The message window's panel covers the lower screen.
  EXPECT_GT(s.shot.bright(0, 460, 960, 640, 600), 100);
}

INSTANTIATE_TEST_SUITE_P(Langs, OptionalBossShot, ::testing::Values("ja", "en"));

}  // namespace
