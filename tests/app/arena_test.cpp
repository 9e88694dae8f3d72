// The arena on Base Island, played on the real renderer (offscreen, Mesa's
// software renderer) from a new game: the party walks in from the town to
// the ring's gate, the arena's master offers the easy course, the first
// round is fought by the party's automatic battle, and after its results
// the question whether to go on opens over the result window. Stopping
// there ends the series without the prize; going on draws the next
// round's opponents. Keeps arena_question_*.png (the question between the
// rounds) in the test's working folder, in English and Japanese.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/feature_tables.h"

namespace {

constexpr int kBaseIsland = 1;
constexpr int kArenaMaster = 14;
constexpr int kEasyCleared = 215;
constexpr int kArenaMasterName = 85;  // the speaker plate's name row
enum class Answer { Offer, None, Stop, GoOn, WinThrough };
constexpr int kRestorePotionM = 7, kFineCaptureGem = 39;

struct Arena {
  offscreen::Shot shot;
  bool asked = false;          // the question between the rounds opened
  int rounds_at_question = -1;  // the arena's counter when it opened
  int course = -1;
  int first_group = -1, second_group = -1;
  bool second_round = false;  // the next round's battle began
  bool back_on_field = false;  // the series over, the party back at the ring
  int rule_after = -1, stopped_flag = -1, cleared_flag = -1;
  int stage = 0;  // how far the run came
  bool master_spoke = false;
  int rounds = 0;  // the arena's counter at the end
  int potions_before = -1, potions_after = -1, gems_before = -1, gems_after = -1;
};

// The party the northern islands bring: the hero and his companion at
// `level` (as the menus show it), whole, the tutorial charts seen.
void seasoned_party(GSYS& gsys, int level) {
  gameSystem& g = *gsys.game();
  GameLib& gl = g.gameLibWork;
  auto& v = gl.scr_hensu;
  for (int k = 0; k < hensu::kPartyPlaces; ++k) v[static_cast<size_t>(hensu::kPartyOrder + k)] = static_cast<int16_t>(k < 2 ? k : -1);
  for (int c = 0; c < 2; ++c) {
    v[static_cast<size_t>(hensu::kLevel + c)] = static_cast<int16_t>(level - 1);
    g.party.lvup_dat_set(gl, c, 2);
    g.party.all_stat_add(gl, c, 0);
    g.core.sint_set2(gl, v, hensu::kHpLow + c, hensu::kHpHigh + c, g.party.chr_para_get(gl, c, 8));
  }
  for (const auto& row : FeatureTables::chart_chk_tbl) gl.scr_flg[static_cast<size_t>(row[0])] = 1;
}

// No event holds the field (the master's talk has ended).
bool g_free(const GameLib& gl) { return gl.scr_hensu[hensu::kEndRequest] == 0 && gl.scr_flg[flg::kAutoEvent] == 0; }

int owned(GSYS& gsys, int item) {
  return gsys.game()->party.get_have_item_num(gsys.game()->gameLibWork, item, 0, 0);
}

Arena play(const std::string& lang, Answer answer, int level = 14) {
  Arena out;
  offscreen::NewGame ng;
  int stage = 0, wait = 0, idle = 0;
  offscreen::GameRun run;
  run.name = std::string(answer == Answer::Offer  ? "arena_ring_"
                         : answer == Answer::None ? "arena_question_"
                                                  : "arena_answer_") +
             lang;
  run.lang = lang;
  run.max_frames = answer == Answer::WinThrough ? 30000 : 9000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.started) return false;
    const bool field_free = gl.gamPha == pha::kField && gl.fs().eveChrCnt != 0;
    ++wait;
    switch (stage) {
      case 0:  // the start town: over to Base Island, by the ring's gate
        if (!field_free || wait < 10) return false;
        offscreen::request_warp(gl, kBaseIsland, 52, 22, 1);
        stage = 1, wait = 0;
        return false;
      case 1:  // below the master, facing him, then a word with him
        if (!field_free || gl.scr_hensu[hensu::kFieldMap] != kBaseIsland || wait < 20) return wait > 900;
        seasoned_party(gsys, level);
        out.potions_before = owned(gsys, kRestorePotionM);
        out.gems_before = owned(gsys, kFineCaptureGem);
        offscreen::stand_below(gl, kArenaMaster);
        stage = 2, wait = 0;
        return false;
      case 2:  // his pages read on; the first choice is the easy course
        if (answer == Answer::Offer) {
          // The master's first words at the ring's gate, kept on screen.
          if (gl.ss().name_win_cod != kArenaMasterName) {
            if (wait % 40 == 20) offscreen::press_key(gsys);
            return wait > 600;
          }
          out.master_spoke = true;
          return ++idle >= 60;
        }
        if (gl.gamPha == pha::kBattle) {
          out.course = gl.scr_hensu[hensu::kArenaCourse];
          out.first_group = gl.scr_hensu[hensu::kBattleGroup];
          stage = 3, wait = 0;
          return false;
        }
        if (wait % 40 == 20) offscreen::press_key(gsys);
        return wait > 3000;
      case 3:  // the round fought by automatic battle, its results read on
        if (gl.gamPha == pha::kBattle) gl.bs().btl_auto_flg_keep = true;
        if (gl.bs().tougijyou_next_flg == 1 && answer == Answer::WinThrough) {
          // Every question answered "go on".
          out.asked = true;
          gl.selAsk = 1;
          if (wait % 30 == 15) offscreen::press_key(gsys);
          return wait > 20000;
        }
        if (answer == Answer::WinThrough && gl.gamPha == pha::kField && gl.tougijyou_btl_cnt >= 10) {
          stage = 5, wait = 0;
          return false;
        }
        if (gl.bs().tougijyou_next_flg == 1) {
          out.asked = true;
          out.rounds_at_question = gl.tougijyou_btl_cnt;
          stage = 4, wait = 0;
          return false;
        }
        if (gl.bs().btl_pha == bpha::kDefeat) return true;
        if (gl.bs().btl_end_flg != 0 && wait % 30 == 15) offscreen::press_key(gsys);
        return wait > (answer == Answer::WinThrough ? 20000 : 5000);
      case 4:  // the question stays on screen a while
        if (answer == Answer::None) return wait >= 30;
        if (wait == 30) {
          if (answer == Answer::GoOn) offscreen::press_next(gsys, "key down right");
        }
        if (wait == 34 && answer == Answer::GoOn) offscreen::press_next(gsys, "key up right");
        if (wait == 40) offscreen::press_key(gsys);
        if (wait > 40 && gl.bs().tougijyou_next_flg != 1) stage = 5, wait = 0;
        return wait > 400;
      case 5:  // the series goes on to its next round, or ends on the field
        if (answer == Answer::GoOn) {
          if (gl.gamPha == pha::kBattle && gl.tougijyou_btl_cnt == 2) {
            out.second_round = true;
            out.second_group = gl.scr_hensu[hensu::kBattleGroup];
            return true;
          }
          return wait > 1500;
        }
        // Back on the field once the master's last words are read and the
        // field has stood free a while (his words come one after another).
        idle = field_free && gl.scr_hensu[hensu::kFieldMap] == kBaseIsland && gl.ss().scr_msg_idx == -1 &&
                       gl.ss().scr_msg_wait == 0 && g_free(gl)
                   ? idle + 1
                   : 0;
        if (idle > 45) {
          out.back_on_field = true;
          out.rule_after = gl.scr_flg[flg::kBattleRule];
          out.stopped_flag = gl.scr_flg[flg::kNextArenaFight];
          out.cleared_flag = gl.scr_flg[kEasyCleared];
          out.rounds = gl.tougijyou_btl_cnt;
          out.potions_after = owned(gsys, kRestorePotionM);
          out.gems_after = owned(gsys, kFineCaptureGem);
          return true;
        }
        if (wait % 40 == 20 && !(gl.ss().scr_msg_idx == -1 && gl.ss().scr_msg_wait == 0)) offscreen::press_key(gsys);
        return wait > 3000;
      default:
        return true;
    }
  };
  out.shot = offscreen::take(run);
  out.stage = stage;
  return out;
}

class ArenaRing : public ::testing::TestWithParam<const char*> {};

TEST_P(ArenaRing, AfterTheFirstRoundTheQuestionOpensOverTheResults) {
  const Arena a = play(GetParam(), Answer::None);
  ASSERT_TRUE(a.shot.img);
  ASSERT_TRUE(a.asked) << "the first round was won and its results read; the run came to stage " << a.stage;
  EXPECT_EQ(a.course, 0) << "the master's first offer is the easy course";
  EXPECT_GE(a.first_group, 0);
  EXPECT_LE(a.first_group, 12) << "the easy course's first five rounds come from its first pool";
  EXPECT_EQ(a.rounds_at_question, 1);
  // The question's window lies over a darkened result screen.
  EXPECT_GT(a.shot.bright(300, 250, 660, 390, 600), 200) << "the question's text is drawn";
}

TEST_P(ArenaRing, TheMasterSpeaksAtTheRingsGate) {
  const Arena a = play(GetParam(), Answer::Offer);
  ASSERT_TRUE(a.shot.img);
  ASSERT_EQ(a.stage, 2) << "the party reached the master";
  EXPECT_TRUE(a.master_spoke) << "his words open under his name";
}

INSTANTIATE_TEST_SUITE_P(Languages, ArenaRing, ::testing::Values("en", "ja"));

TEST(ArenaRingAnswers, StoppingEndsTheSeriesWithoutThePrize) {
  const Arena a = play("en", Answer::Stop);
  ASSERT_TRUE(a.asked);
  ASSERT_TRUE(a.back_on_field) << "the party is back by the ring once the master has spoken";
  EXPECT_EQ(a.rule_after, 0) << "the battles that follow are ordinary ones again";
  EXPECT_EQ(a.stopped_flag, 1) << "the series ended before its last round";
  EXPECT_EQ(a.cleared_flag, 0) << "no course is cleared, no prize given";
}

TEST(ArenaRingAnswers, GoingOnDrawsTheNextRoundsOpponents) {
  const Arena a = play("en", Answer::GoOn);
  ASSERT_TRUE(a.asked);
  ASSERT_TRUE(a.second_round) << "the second round's battle began";
  EXPECT_NE(a.second_group, a.first_group) << "no group is met twice in one stage";
  EXPECT_LE(a.second_group, 12);
}

TEST(ArenaRingAnswers, TheEasyCourseWonThroughPaysItsPrize) {
  const Arena a = play("en", Answer::WinThrough, 30);
  ASSERT_TRUE(a.back_on_field) << "the run came to stage " << a.stage << " after " << a.rounds << " rounds";
  EXPECT_EQ(a.rounds, 10) << "the easy course is ten rounds";
  EXPECT_EQ(a.stopped_flag, 0) << "its last round was won";
  EXPECT_EQ(a.rule_after, 0);
  EXPECT_EQ(a.cleared_flag, 1);
  EXPECT_EQ(a.potions_after - a.potions_before, 3) << "the prize: three Restore Potions (M)";
  EXPECT_EQ(a.gems_after - a.gems_before, 2) << "and two Fine Capture Gems";
}

}  // namespace
