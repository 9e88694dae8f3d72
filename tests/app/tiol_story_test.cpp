// Tiol Island's chapter on the real renderer (offscreen, Mesa's software
// renderer), played with the decide key from new games whose story is set
// where each part of the chapter begins. Base Island's receptionist passes
// on the word from Tiol Island once "To Tiol Island" is under way and opens
// the island on the destination screen; the first landing ends that step
// and begins "The Withered Forest"; the root stone before the great tree
// wakes the Elder Treant (formation 257); entering the ruins ends "The
// Water Vein of the Ruins" and begins "The Dammed-Up Water"; the dam wakes
// the Queen Bee (formation 259); the jester in the passage is the Motley
// Pierrot (formation 261); past him, the western village's elder ends "The
// Western Village" and tells his tale, the stele on the square ends "The
// Legend of Three Islands", and the receptionist takes the report, which
// begins the next chapter's first step; before the dam is broken the jester
// only mocks the party. Keeps tiol_<part>_<lang>.png (the last words of each
// part, or the battle's loading screen) in the test's
// working folder, in English and Japanese.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "tables/feature_tables.h"

namespace {

constexpr int kBase = 1, kIsland = 17, kRuins = 18, kPassage = 19;
constexpr int kStep = 400;  // the state of story step q is flag 400 + q
constexpr int kNewsPassed = 117, kDamBroken = 124, kJesterBeaten = 126, kTreantBeaten = 123;
constexpr int kDamStone = 8, kJester = 2;  // their places in their maps' character lists

struct Part {
  const char* name;
  int first_done, under_way;               // steps 39..first_done done, under_way under way
  std::vector<std::pair<int, int>> flags;  // further flags the part starts from
  int field, cx, cy, muki;                 // where the party is carried
  int talk_to;                             // the character talked to (-1: the words on entering)
  int stand_cx, stand_cy, stand_muki;      // where the hero stands to talk (cx -1: below the character)
  int until_flag, until_value;             // the part ends when this flag reaches this value...
  int boss;                                // ...or when this monster's battle starts (-1 none)
  const char* hold = nullptr;              // a direction key held from where the hero stands
  int watch = -1;                          // a character whose presence is recorded at the end
};

struct Result {
  offscreen::Shot shot;
  bool done = false, boss = false;
  std::vector<int> steps;  // the states of steps 97..106 at the end
  int news = -1, visited17 = -1;
  bool watched_present = false;
};

Result play(const Part& p, const std::string& lang) {
  Result out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  bool placed = false;
  offscreen::GameRun run;
  run.name = std::string("tiol_") + p.name + "_" + lang;
  run.lang = lang;
  run.max_frames = 6000;
  run.before_update = [&](GSYS& gsys) {
    ng.before(gsys);
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha != pha::kGameStart) return;
    for (int q = 39; q <= p.first_done; ++q) gl.scr_flg[static_cast<size_t>(kStep + q)] = 2;
    gl.scr_flg[static_cast<size_t>(kStep + p.under_way)] = 1;
    for (const auto& [f, v] : p.flags) gl.scr_flg[static_cast<size_t>(f)] = static_cast<int16_t>(v);
  };
  const auto record = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    out.steps.clear();
    for (int q = 97; q <= 106; ++q) out.steps.push_back(gl.scr_flg[static_cast<size_t>(kStep + q)]);
    out.news = gl.scr_flg[kNewsPassed];
    out.visited17 = gsys.game()->core.sint_bit_get(gl, gl.scr_hensu, hensu::kVisitedBits, 3, 17);
    if (p.watch >= 0) out.watched_present = (gl.fs().gchr_flg[static_cast<size_t>(p.watch)] & 1) != 0;
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (gl.gamPha == pha::kBattle) {
      for (int k = 0; k < 4; ++k) out.boss |= p.boss >= 0 && gl.bs().btl_emy_no[static_cast<size_t>(k)] == p.boss;
      record(gsys);
      return out.boss;
    }
    if (!ng.started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    ++wait;
    if (stage == 0) {  // the start town, free: carried to where the part begins
      if (map != 2 || wait < 10) return false;
      offscreen::request_warp(gl, p.field, p.cx, p.cy, p.muki);
      stage = 1, wait = 0;
      return false;
    }
    if (stage == 2) return wait >= 120;  // the last page, kept on the screen a while
    if (map != p.field) return wait > 1500;
    if (p.talk_to >= 0 && !placed) {
      if (wait < 20 || offscreen::message_open(gl)) return false;
      if (p.stand_cx < 0) offscreen::stand_below(gl, p.talk_to);
      else offscreen::put(gl, gsys.game()->field, 0, p.stand_cx, p.stand_cy, p.stand_muki);
      placed = true;
      wait = 0;
      if (p.hold) offscreen::press_next(gsys, std::string("key down ") + p.hold);
    }
    if (wait < 30) return false;
    if (p.until_flag < 0) {  // the words themselves are the end: kept once they are on the screen a while
      if (offscreen::message_open(gl) && wait >= 90) {
        record(gsys);
        out.done = true;
        offscreen::draw_this_frame(gsys);
        return true;
      }
      if (!offscreen::message_open(gl) && wait % 40 == 20) offscreen::press_key(gsys);
      return wait > 1500;
    }
    if (gl.scr_flg[static_cast<size_t>(p.until_flag)] == p.until_value) {
      if (p.hold && !out.done) offscreen::press_next(gsys, std::string("key up ") + p.hold);
      record(gsys);
      out.done = true;
      if (offscreen::event_over(gl)) return true;
      if (offscreen::message_open(gl) && wait % 40 != 20) return false;
      stage = 2, wait = 0;  // the words' last page stays on the screen
      return false;
    }
    if (wait % 40 == 20) offscreen::press_key(gsys);
    return wait > 2500;
  };
  out.shot = offscreen::take(run);
  return out;
}

const std::vector<Part>& parts() {
  static const std::vector<Part> p{
      {"news", 96, 97, {}, kBase, 39, 40, 1, 2, -1, 0, 0, kNewsPassed, 1, -1},
      {"landing", 96, 97, {}, kIsland, 90, 14, 2, -1, -1, 0, 0, kStep + 98, 1, -1},
      {"treant", 97, 98, {}, kIsland, 70, 53, 1, 6, -1, 0, 0, kTreantBeaten, 1, 210},
      {"ruins", 98, 99, {{kTreantBeaten, 1}}, kRuins, 30, 46, 1, -1, -1, 0, 0, kStep + 100, 1, -1},
      {"switch", 99, 100, {{kTreantBeaten, 1}}, kRuins, 10, 37, 1, 3, 10, 35, 1, 125, 1, -1, "up", 5},
      {"dam", 99, 100, {{kTreantBeaten, 1}, {125, 1}}, kRuins, 30, 10, 1, 8, -1, 0, 0, kDamBroken, 1, 211},
      {"jester", 100, 101, {{kTreantBeaten, 1}, {kDamBroken, 1}}, kPassage, 14, 12, 2, 2, 11, 12, 2, kJesterBeaten, 1, 212},
      {"passage", 99, 100, {{kTreantBeaten, 1}}, kPassage, 14, 12, 2, 2, 11, 12, 2, -1, 0, 212},
      {"elder", 101, 102, {{kTreantBeaten, 1}, {kDamBroken, 1}, {kJesterBeaten, 1}}, kIsland, 18, 38, 1, 8, -1, 0, 0,
       kStep + 104, 1, -1},
      {"stele", 103, 104, {{kTreantBeaten, 1}, {kDamBroken, 1}, {kJesterBeaten, 1}}, kIsland, 24, 41, 1, 11, -1, 0, 0,
       kStep + 105, 1, -1},
      {"report", 104, 105, {{kTreantBeaten, 1}, {kDamBroken, 1}, {kJesterBeaten, 1}}, kBase, 39, 40, 1, 2, -1, 0, 0,
       kStep + 106, 1, -1},
  };
  return p;
}

const Part& part(const std::string& name) {
  for (const Part& p : parts())
    if (name == p.name) return p;
  return parts()[0];
}

class TiolStory : public ::testing::TestWithParam<const char*> {};

TEST_P(TiolStory, TheGuildsWordOpensTheIslandAndTheLandingBeginsTheForest) {
  const Result news = play(part("news"), GetParam());
  ASSERT_TRUE(news.done) << "the receptionist passes on the word";
  EXPECT_EQ(news.news, 1);
  EXPECT_EQ(news.visited17, 1) << "Tiol Island is on the destination screen";
  const Result landing = play(part("landing"), GetParam());
  ASSERT_TRUE(landing.done);
  EXPECT_EQ(landing.steps[0], 2) << "the landing ends \"To Tiol Island\"";
  EXPECT_EQ(landing.steps[1], 1) << "and begins \"The Withered Forest\"";
}

// Each story battle of the chapter is started by its own place's words.
TEST_P(TiolStory, TheTreeTheDamAndTheJesterAreTheChaptersBosses) {
  for (const char* name : {"treant", "dam", "jester"}) {
    const Result r = play(part(name), GetParam());
    EXPECT_TRUE(r.boss) << name;
  }
}

// A player has seen the battle's lesson charts long before Tiol (the one
// of the first battle of several monsters comes in the first chapters):
// the flags the charts mark must not stand for the chapter's own, or the
// dam and the jester are gone before their battles.
TEST_P(TiolStory, TheDamAndTheJesterWaitForAPlayerWhoHasSeenTheLessons) {
  for (const char* name : {"dam", "jester"}) {
    Part p = part(name);
    for (const auto& row : FeatureTables::chart_chk_tbl) p.flags.emplace_back(row[0], 1);
    EXPECT_TRUE(play(p, GetParam()).boss) << name;
  }
}

// Records kept from when the dam and the jester had flags 118 and 119 hold
// their steps begun but not the flags of now: the dam stays broken and the
// jester gone when the party comes back.
TEST_P(TiolStory, RecordsOfABrokenDamAndABeatenJesterKeepThem) {
  const std::vector<std::pair<int, int>> old{{kTreantBeaten, 1}, {125, 1}, {118, 1}, {119, 1}};
  const Part dam{"old_dam", 100, 101, old, kRuins, 30, 10, 1, -1, -1, 0, 0, kDamBroken, 1, -1, nullptr, kDamStone};
  const Part jester{"old_jester", 101, 102, old, kPassage, 14, 12, 2, -1, -1, 0, 0, kJesterBeaten, 1, -1,
                    nullptr, kJester};
  for (const Part& p : {dam, jester}) {
    const Result r = play(p, GetParam());
    EXPECT_TRUE(r.done) << p.name;
    EXPECT_FALSE(r.watched_present) << p.name;
  }
}

// Before the dam is broken the jester only mocks the party: no battle, and
// the passage's step is not begun.
TEST_P(TiolStory, TheJesterBarsThePassageUntilTheDamIsBroken) {
  const Result r = play(part("passage"), GetParam());
  ASSERT_TRUE(r.done) << "his words are on the screen";
  EXPECT_FALSE(r.boss);
  EXPECT_EQ(r.steps[4], 0) << "\"The Monsters of the Passage\" is not under way";
}

// Walking onto the ruins' floor switch rolls away the boulders in the
// corridor north, and the words say so.
TEST_P(TiolStory, TheRuinsSwitchOpensTheCorridorNorth) {
  const Result r = play(part("switch"), GetParam());
  ASSERT_TRUE(r.done) << "the switch was pressed";
  EXPECT_FALSE(r.watched_present) << "the corridor's boulder is gone";
}

TEST_P(TiolStory, EnteringTheRuinsFindsTheDryVein) {
  const Result r = play(part("ruins"), GetParam());
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.steps[2], 2) << "\"The Water Vein of the Ruins\" ends";
  EXPECT_EQ(r.steps[3], 1) << "\"The Dammed-Up Water\" begins";
}

TEST_P(TiolStory, TheElderTheSteleAndTheReportEndTheChapter) {
  const Result elder = play(part("elder"), GetParam());
  ASSERT_TRUE(elder.done);
  EXPECT_EQ(elder.steps[5], 2) << "the elder ends \"The Western Village\"";
  EXPECT_EQ(elder.steps[6], 2) << "and tells his tale";
  EXPECT_EQ(elder.steps[7], 1) << "\"The Legend of Three Islands\" begins";
  const Result stele = play(part("stele"), GetParam());
  ASSERT_TRUE(stele.done);
  EXPECT_EQ(stele.steps[7], 2) << "the stele ends the legend's step";
  EXPECT_EQ(stele.steps[8], 1) << "and begins the report";
  const Result report = play(part("report"), GetParam());
  ASSERT_TRUE(report.done);
  EXPECT_EQ(report.steps[8], 2) << "the receptionist takes the report";
  EXPECT_EQ(report.steps[9], 1) << "and the next chapter begins";
}

INSTANTIATE_TEST_SUITE_P(Languages, TiolStory, ::testing::Values("en", "ja"));

}  // namespace
