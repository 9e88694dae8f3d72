// Sora Island on the real renderer (offscreen, Mesa's software renderer),
// played with the decide key. With step 116 "The Wind of Sora Island" under
// way, reaching for the wind stone on the summit's pedestal completes it;
// before then the wind pushes the hand back and the step stays as it was.
// With the guild's request 26 "Gathering Ore on Sora Island" taken on, the
// ore rocks on the plateau are mined one by one (each leaves the plateau),
// and Garm Island's blacksmith takes the four lumps and reports the request
// done. Keeps sora_stone_*.png (the stone's words on the summit) in the
// test's working folder, in English and Japanese.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "script/script_state.h"

namespace {

constexpr int kSora = 27, kGarm = 20, kPedestal = 6, kFirstOre = 7, kSmith = 3;
constexpr int kWind = 516, kOreRequest = 426, kFirstOreFlag = 131;

bool message_open(const GameLib& gl) { return gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0; }
bool event_over(const GameLib& gl) {
  return !message_open(gl) && gl.scr_hensu[hensu::kEventKind] == 0 && gl.scr_flg[flg::kEventRunning] == 0;
}

struct Talk {
  int field, x, y, who;  // where the party is carried, and who is talked to
  int flag, value;       // the talk is over once this flag holds this value
};

// Plays the talks one after another from a new game whose flags `set`
// gives; the flags `watch` are read after each talk (a talk whose flag
// never comes to its value ends the run).
std::vector<std::vector<int>> play(const std::string& name, const std::string& lang,
                                   const std::vector<std::pair<int, int>>& set, const std::vector<Talk>& talks,
                                   const std::vector<int>& watch) {
  std::vector<std::vector<int>> seen;
  offscreen::NewGame ng;
  int wait = 0;
  size_t next = 0;
  bool sent = false, placed = false, talked = false;
  offscreen::GameRun run;
  run.name = name + lang;
  run.lang = lang;
  run.max_frames = 2000 + 900 * static_cast<int>(talks.size());
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha != pha::kGameStart) return;
    for (const auto& [f, v] : set) gl.scr_flg[static_cast<size_t>(f)] = static_cast<int8_t>(v);
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    ++wait;
    if (next >= talks.size()) return wait >= 60;
    const Talk& t = talks[next];
    if (!sent) {
      if ((next == 0 && map != 2) || wait < 10 || message_open(gl)) return false;
      offscreen::request_warp(gl, t.field, t.x, t.y, 1);
      sent = true, placed = false, wait = 0;
      return false;
    }
    if (map != t.field) {
      wait = std::min(wait, 1);
      return false;
    }
    if (!placed) {
      if (wait < 20 || message_open(gl)) return false;
      offscreen::stand_below(gl, t.who);
      placed = true;
      wait = 0;
    }
    talked |= message_open(gl);  // the talk's words have been on the screen
    if (wait < 30) return false;
    if (talked && gl.scr_flg[static_cast<size_t>(t.flag)] == t.value && event_over(gl)) {
      std::vector<int> v;
      for (int f : watch) v.push_back(gl.scr_flg[static_cast<size_t>(f)]);
      seen.push_back(v);
      ++next;
      sent = false, talked = false, wait = 0;
      return false;
    }
    if (wait % 40 == 20) offscreen::press_key(gsys);
    return wait > 1200;
  };
  offscreen::take(run);
  return seen;
}

class SoraStory : public ::testing::TestWithParam<const char*> {};

TEST_P(SoraStory, TheWindStoneIsTakenOnlyWhileItsStepIsUnderWay) {
  // Before the step the talk ends with the step untouched (flag 516 at 0).
  const auto before = play("sora_early_", GetParam(), {}, {{kSora, 33, 6, kPedestal, kWind, 0}}, {kWind});
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0][0], 0) << "the wind pushes the hand back before the step";
  const auto during = play("sora_stone_", GetParam(), {{kWind, 1}}, {{kSora, 33, 6, kPedestal, kWind, 2}}, {kWind});
  ASSERT_EQ(during.size(), 1u);
  EXPECT_EQ(during[0][0], 2) << "the stone taken completes the step";
}

TEST_P(SoraStory, TheOreIsMinedAndTheBlacksmithReportsTheRequest) {
  std::vector<Talk> talks;
  const int rocks[4][2] = {{16, 16}, {27, 16}, {47, 16}, {52, 24}};
  for (int k = 0; k < 4; ++k)
    talks.push_back({kSora, rocks[k][0], rocks[k][1] + 1, kFirstOre + k, kFirstOreFlag + k, 1});
  talks.push_back({kGarm, 44, 41, kSmith, kOreRequest, 2});
  const std::vector<int> watch{kFirstOreFlag, kFirstOreFlag + 1, kFirstOreFlag + 2, kFirstOreFlag + 3, kOreRequest};
  const auto seen = play("sora_ore_", GetParam(), {{kOreRequest, 1}}, talks, watch);
  ASSERT_EQ(seen.size(), 5u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(seen[static_cast<size_t>(k)][static_cast<size_t>(j)], j <= k ? 1 : 0);
    EXPECT_EQ(seen[static_cast<size_t>(k)][4], 1) << "the request stays under way while the ore is mined";
  }
  EXPECT_EQ(seen[4][4], 2) << "the blacksmith reports the request done";
}

INSTANTIATE_TEST_SUITE_P(Languages, SoraStory, ::testing::Values("en", "ja"));

}  // namespace
