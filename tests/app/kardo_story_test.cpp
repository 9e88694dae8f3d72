// Kardo Island's story from the landing to the shrine's trial, played on the
// real renderer (offscreen, Mesa's software renderer) from the state the
// ship's voyage leaves ("The Route to Kardo Island" under way): the party
// lands on the port's square, whose first words end the route and begin
// "The Port of Kardo Island". Sent first to the path before the shrine's
// gate, it finds the shrine maiden standing in the gate: walking up leads
// nowhere. The island's elder ends the port's step and begins "Rumours of
// the Shrine"; back at the gate the maiden's words end the rumours, begin
// "To the Shrine" and she steps aside, so walking up goes through the gate
// into the shrine, whose first words end "To the Shrine"; the priestess
// then begins "The Trial of the Shrine". Keeps kardo_maiden_*.png (the
// maiden's last words) and kardo_priestess_*.png (the priestess's) in the
// test's working folder, in English and Japanese.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "script/script_state.h"

namespace {

constexpr int kKardo = 6, kShrine = 7;
constexpr int kElder = 3, kMaiden = 8, kPriestess = 4;
constexpr int kRoute = 456, kPort = 457, kRumours = 458, kToShrine = 459, kTrial = 460;

struct Story {
  offscreen::Shot shot;
  int stage = 0;
  int route = -1, port = -1;
  bool shut_gate_held = false;  // walking up into the shut gate stayed on the island
  int rumours = -1, to_shrine = -1, entered = -1, trial = -1;
};

// Plays up to the maiden's words, or on into the shrine up to the priestess.
Story play(const std::string& lang, bool shrine) {
  Story out;
  offscreen::NewGame ng;
  bool& started = ng.started;
  int wait = 0;
  bool by_elder = false;
  offscreen::GameRun run;
  run.name = (shrine ? "kardo_priestess_" : "kardo_maiden_") + lang;
  run.lang = lang;
  run.max_frames = 5000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto flag = [&](int f) { return static_cast<int>(gl.scr_flg[static_cast<size_t>(f)]); };
    const auto at_gate = [&] { return gl.fs().gchr_y[static_cast<size_t>(gl.fs().plyIdx)] / 60 == 18; };
    ++wait;
    switch (out.stage) {
      case 0:  // in the town: the voyage is under way, the party lands on the square
        if (map != 2 || wait < 10) return false;
        gl.scr_flg[kRoute] = 1;
        offscreen::request_warp(gl, kKardo, 20, 88, 1);
        out.stage = 1, wait = 0;
        return false;
      case 1:  // the landing's words
        if (map != kKardo) return wait > 600;
        if (flag(kPort) == 1 && gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1) {
          out.route = flag(kRoute);
          offscreen::request_warp(gl, kKardo, 103, 18, 1);  // the path before the shrine's gate
          out.stage = 2, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1200;
      case 2:  // the gate is shut: walking up stays on the island
        if (map != kKardo || !at_gate()) {
          wait = 0;
          return false;
        }
        if (wait == 30) offscreen::press_next(gsys, "key down up");
        if (wait == 120) {
          offscreen::press_next(gsys, "key up up");
          out.shut_gate_held = map == kKardo && at_gate() && flag(kToShrine) == 0;
          offscreen::request_warp(gl, kKardo, 20, 88, 1);  // back to the square, then below the elder
          out.stage = 3, wait = 0;
        }
        return false;
      case 3:  // the elder's words
        if (!by_elder) {  // once back on the square
          if (gl.fs().gchr_y[static_cast<size_t>(gl.fs().plyIdx)] / 60 != 88 || wait < 20) return wait > 900;
          offscreen::stand_below(gl, kElder);
          by_elder = true;
          wait = 0;
        }
        if (wait < 30) return false;
        if (flag(kRumours) == 1 && gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1) {
          out.port = flag(kPort);
          offscreen::request_warp(gl, kKardo, 103, 18, 1);
          out.stage = 4, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1200;
      case 4:  // the maiden's words: kept on screen with their last page
        if (!at_gate()) wait = 0;
        if (wait < 30) return false;
        if (flag(kToShrine) == 1) {
          out.rumours = flag(kRumours);
          out.to_shrine = flag(kToShrine);
          out.stage = 5, wait = 0;
        } else if (wait % 40 == 0) {
          offscreen::press_key(gsys);
        }
        return wait > 1200;
      case 5:  // the words read to their end, then up through the gate
        if (!shrine) return wait >= 30;
        if (gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1) {
          offscreen::press_next(gsys, "key up a");  // the last page's press let go
          out.stage = 6, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1200;
      case 6:  // up into the gate and on into the shrine
        if (map == kShrine) {
          out.stage = 7, wait = 0;
          return false;
        }
        if (wait == 10) offscreen::press_next(gsys, "key down up");
        return wait > 600;
      case 7:  // the shrine's first words
        if (wait == 1) offscreen::press_next(gsys, "key up up");
        if (flag(kToShrine) == 2 && gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1) {
          out.entered = flag(kToShrine);
          offscreen::stand_below(gl, kPriestess);
          out.stage = 8, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1200;
      case 8:  // the priestess's words
        if (flag(kTrial) == 1) {
          out.trial = flag(kTrial);
          out.stage = 9, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1200;
      default:
        return wait >= 30;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

class KardoStory : public ::testing::TestWithParam<const char*> {};

TEST_P(KardoStory, TheLandingTheElderAndTheMaidenOpenTheShrinesGate) {
  const Story s = play(GetParam(), false);
  ASSERT_TRUE(s.shot.img);
  ASSERT_EQ(s.stage, 5) << "the maiden's words were reached";
  EXPECT_EQ(s.route, 2) << "landing on the island ends the route";
  EXPECT_TRUE(s.shut_gate_held) << "before the rumours the maiden bars the gate";
  EXPECT_EQ(s.port, 2) << "the elder's words end the port's step";
  EXPECT_EQ(s.rumours, 2) << "the maiden's words end the rumours";
  EXPECT_EQ(s.to_shrine, 1) << "and send the party to the shrine";
}

TEST_P(KardoStory, TheGateLeadsIntoTheShrineAndThePriestessSetsTheTrial) {
  const Story s = play(GetParam(), true);
  ASSERT_TRUE(s.shot.img);
  ASSERT_EQ(s.stage, 9) << "the priestess's words were reached";
  EXPECT_EQ(s.entered, 2) << "entering the shrine ends the way there";
  EXPECT_EQ(s.trial, 1) << "the priestess begins the trial";
}

INSTANTIATE_TEST_SUITE_P(Languages, KardoStory, ::testing::Values("en", "ja"));

}  // namespace
