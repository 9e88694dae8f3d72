// Kardo Island's story from the shrine's trial to the mine's cave-in, played
// on the real renderer (offscreen, Mesa's software renderer) from the state
// the priestess leaves ("The Trial of the Shrine" under way): the guardian
// stone in the hall of the spring hears the vow, which ends the trial and
// begins "The Light on the Altar"; the priestess rekindles the altar's
// light, which ends it and begins "The Mine Cave"; entering the old mine
// ends that and begins "The Trapped Miners"; at the cave-in before the
// refuge the beast charges, and the battle begins with the fixed formation
// 252. Keeps kardo_mine_story_*.png (the battle's first frames) in the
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

constexpr int kShrine = 7, kMine = 8;
constexpr int kPriestess = 4, kStone = 6, kRubble = 9;
constexpr int kToShrine = 459, kTrial = 460, kLight = 461, kMineCave = 462, kTrapped = 463;

struct Story {
  offscreen::Shot shot;
  int stage = 0;
  int trial = -1, light_begun = -1, light = -1, mine_begun = -1, mine = -1, trapped = -1;
  int group = -1;
  bool battle = false;
};

Story play(const std::string& lang) {
  Story out;
  offscreen::NewGame ng;
  bool& started = ng.started;
  int wait = 0, battle_frames = 0;
  offscreen::GameRun run;
  run.name = "kardo_mine_story_" + lang;
  run.lang = lang;
  run.max_frames = 7000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (out.battle) return ++battle_frames >= 40;
    if (started && out.stage == 5 && gl.gamPha != pha::kField) {
      out.battle = true;
      out.group = gl.scr_hensu[hensu::kBattleGroup];
      return false;
    }
    if (!started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto flag = [&](int f) { return static_cast<int>(gl.scr_flg[static_cast<size_t>(f)]); };
    const bool quiet = gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1;
    ++wait;
    switch (out.stage) {
      case 0:  // in the town: the trial is under way; the party is sent into the shrine
        if (map != 2 || wait < 10) return false;
        gl.scr_flg[kToShrine] = 2;
        gl.scr_flg[kTrial] = 1;
        offscreen::request_warp(gl, kShrine, 19, 40, 1);
        out.stage = 1, wait = 0;
        return false;
      case 1:  // the guardian stone hears the vow
        if (map != kShrine) return wait > 600;
        if (wait == 20) offscreen::stand_below(gl, kStone);
        if (wait < 40) return false;
        if (flag(kLight) == 1 && quiet) {
          out.trial = flag(kTrial);
          out.light_begun = flag(kLight);
          offscreen::stand_below(gl, kPriestess);
          out.stage = 2, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1500;
      case 2:  // the priestess rekindles the altar's light
        if (wait < 30) return false;
        if (flag(kMineCave) == 1 && quiet) {
          out.light = flag(kLight);
          out.mine_begun = flag(kMineCave);
          offscreen::request_warp(gl, kMine, 23, 46, 1);
          out.stage = 3, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1500;
      case 3:  // the mine's first words
        if (map != kMine) return wait > 600;
        if (flag(kTrapped) == 1 && quiet && wait > 30) {
          out.mine = flag(kMineCave);
          out.trapped = flag(kTrapped);
          gl.scr_flg[200] = 1;  // the lift's plate pressed: the passage north is open
          offscreen::stand_below(gl, kRubble);
          out.stage = 4, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1500;
      case 4:  // at the cave-in
        if (wait < 30) return false;
        out.stage = 5, wait = 0;
        return false;
      case 5:  // the beast's words, up to the battle
        if (wait % 40 == 20) offscreen::press_key(gsys);
        return wait > 1500;
      default:
        return false;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

class KardoMineStory : public ::testing::TestWithParam<const char*> {};

TEST_P(KardoMineStory, TheVowTheAltarAndTheMineLeadToTheBeast) {
  const Story s = play(GetParam());
  ASSERT_TRUE(s.shot.img);
  EXPECT_EQ(s.trial, 2) << "the vow ends the trial";
  EXPECT_EQ(s.light_begun, 1) << "and begins the light on the altar";
  EXPECT_EQ(s.light, 2) << "the priestess rekindles the light";
  EXPECT_EQ(s.mine_begun, 1) << "and sends the party to the mine";
  EXPECT_EQ(s.mine, 2) << "entering the mine ends the way there";
  EXPECT_EQ(s.trapped, 1) << "and begins the miners' rescue";
  ASSERT_TRUE(s.battle) << "the cave-in's beast was met";
  EXPECT_EQ(s.group, 252) << "the mine's fixed formation";
}

INSTANTIATE_TEST_SUITE_P(Languages, KardoMineStory, ::testing::Values("en", "ja"));

}  // namespace
