// The tower of Elna Island once the first chapter is over (the report to the
// guild done, quest state 451 = 2), played with the decide key: the first
// arrival's words complete "Strange Signs in the Forest" and "The Shadow of
// the Tower" and begin "The Top of the Tower"; on the roof the knight in
// black's words complete it, begin "The Knight in Black" and start the
// battle of the fixed formation 251, Hunter Dane. Before the chapter is over
// the arrival says nothing and the knight only speaks.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "script/script_state.h"

namespace {

constexpr int kTower = 32, kKnight = 4, kHunterDane = 201;
constexpr int kReport = flg::kQuestState + 51, kSigns = flg::kQuestState + 52, kShadow = flg::kQuestState + 53,
              kTop = flg::kQuestState + 54, kKnightStep = flg::kQuestState + 55;

bool message_open(const GameLib& gl) { return gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0; }
bool event_over(const GameLib& gl) {
  return !message_open(gl) && gl.scr_hensu[hensu::kEventKind] == 0 && gl.scr_flg[flg::kEventRunning] == 0;
}

struct Seen {
  bool arrival = false, talked = false, battle = false, dane = false;
  int signs = -1, shadow = -1, top_at_arrival = -1, top = -1, knight = -1;
};

Seen play(bool chapter_over) {
  offscreen::NewGame ng;
  ng.map = kTower;
  Seen seen;
  int stage = 0, wait = 0, frames = 0;
  offscreen::GameRun run;
  run.name = chapter_over ? "tower_knight_en" : "tower_early_en";
  run.lang = "en";
  run.max_frames = 3000;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (chapter_over && gl.gamPha == pha::kGameStart) gl.scr_flg[kReport] = 2;  // where the chapter leaves the story
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha == pha::kBattle) {
      seen.battle = true;
      for (int k = 0; k < 4; ++k) seen.dane |= gl.bs().btl_emy_no[static_cast<size_t>(k)] == kHunterDane;
      return true;
    }
    if (!ng.started || gl.gamPha != pha::kField || gl.fs().eveChrCnt <= kKnight) return false;
    if (gl.scr_hensu[hensu::kFieldMap] != kTower) return false;
    ++frames;
    switch (stage) {
      case 0:
        // The arrival's words, when there are any, are read out.
        if (message_open(gl)) seen.arrival = true;
        if (frames < 60) return false;
        if (!event_over(gl)) {
          if (++wait % 20 == 0) offscreen::press_key(gsys, "a");
          return wait > 600;
        }
        seen.signs = gl.scr_flg[kSigns];
        seen.shadow = gl.scr_flg[kShadow];
        seen.top_at_arrival = gl.scr_flg[kTop];
        // Up on the roof, below the knight (as the stairs carry the party).
        offscreen::request_warp(gl, kTower, 11, 6, 1);
        stage = 1;
        wait = 0;
        return false;
      case 1:
        if (gl.fs().gchr_x[0] != 11 * 60 || gl.fs().gchr_y[0] != 6 * 60) return ++wait > 600;
        if (++wait < 30) return false;
        offscreen::press_key(gsys, "a");
        stage = 2;
        wait = 0;
        return false;
      default:
        // The knight's words are read on (into the battle, when it comes).
        if (message_open(gl)) seen.talked = true;
        seen.top = gl.scr_flg[kTop];
        seen.knight = gl.scr_flg[kKnightStep];
        if (!message_open(gl) && event_over(gl)) {
          if (!seen.talked && ++wait % 40 == 0) offscreen::press_key(gsys, "a");  // once more, as a player would
          return seen.talked || wait > 300;
        }
        if (++wait % 20 == 0) offscreen::press_key(gsys, "a");
        return wait > 1200;
    }
  };
  EXPECT_TRUE(offscreen::take(run).img);
  return seen;
}

TEST(TowerKnightTest, OnceTheChapterIsOverTheKnightFightsOnTheRoof) {
  const Seen s = play(true);
  EXPECT_TRUE(s.arrival) << "the arrival's words open";
  EXPECT_TRUE(s.talked) << "the knight answers";
  EXPECT_EQ(s.signs, 2);
  EXPECT_EQ(s.shadow, 2);
  EXPECT_EQ(s.top_at_arrival, 1) << "The Top of the Tower has begun";
  EXPECT_EQ(s.top, 2) << "the roof reached";
  EXPECT_EQ(s.knight, 1) << "The Knight in Black has begun";
  EXPECT_TRUE(s.battle) << "the knight's words start a battle";
  EXPECT_TRUE(s.dane) << "against Hunter Dane";
}

TEST(TowerKnightTest, BeforeTheChapterIsOverTheKnightOnlySpeaks) {
  const Seen s = play(false);
  EXPECT_FALSE(s.arrival);
  EXPECT_TRUE(s.talked) << "the knight answers";
  EXPECT_EQ(s.shadow, 0);
  EXPECT_EQ(s.knight, 0);
  EXPECT_FALSE(s.battle);
}

}  // namespace
