// Norn Island's chapter on the real renderer (offscreen, Mesa's software
// renderer), played with the decide key. A new game whose Kardo chapter
// counts as done (story step 67) lands on the town's square: the landing
// begins "The Town of Norn Island"; the island's elder ends it and begins
// "The Western Cave"; entering the cave ends that and begins "The
// Underground Lake"; the glow at the shore ends it and begins "The Light at
// the Bottom of the Lake"; reaching for the stone on the grotto's pedestal
// starts the battle of the fixed formation 254, the Gaia Serpent. From the
// state the victory leaves (the stone taken, "Meeting Emile" under way),
// Emile's words in the grotto end the meeting, begin "The Scholar's
// Theory" and send him home; in front of his house his theory ends it and
// begins "Report to the Guild", which Base Island's receptionist completes.
// Keeps norn_serpent_*.png (the battle's loading screen, the first frame
// of the guardian's battle) and
// norn_emile_*.png (Emile's theory in the town) in the test's working
// folder, in English and Japanese.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "island_visit.h"

namespace {

constexpr int kBase = 1, kIsland = 12, kCave = 13;
constexpr int kReceptionist = 2, kElder = 2, kEmileInTown = 11, kGlow = 2, kStone = 3, kEmileInCave = 4;
constexpr int kKardoDone = 467, kTown = 480, kWestCave = 481, kLake = 482, kLight = 483, kMeeting = 484,
              kTheory = 485, kReport = 486;
constexpr int kSerpent = 206, kSwitch = 210, kStoneTaken = 211, kEmileHome = 212;

struct Story {
  offscreen::Shot shot;
  int stage = 0;
  int town_at_landing = -1, town = -1, cave = -1, lake = -1, light = -1;
  bool serpent = false;
  int meeting = -1, theory_begun = -1, home = -1, theory = -1, report_begun = -1, report = -1;
};

// Plays the way to the guardian's battle, or (after_battle) on from the
// victory to the report at the guild.
Story play(const std::string& lang, bool after_battle) {
  Story out;
  offscreen::IslandVisit v;
  offscreen::GameRun run;
  run.name = (after_battle ? "norn_emile_" : "norn_serpent_") + lang;
  run.lang = lang;
  run.max_frames = 9000;
  v.set = [after_battle](GameLib& gl) {
    gl.scr_flg[kKardoDone] = 2;  // where Kardo Island's chapter leaves the story
    if (after_battle) {          // where the guardian's defeat leaves it
      for (int f : {kTown, kWestCave, kLake, kLight}) gl.scr_flg[static_cast<size_t>(f)] = 2;
      gl.scr_flg[kMeeting] = 1;
      gl.scr_flg[kSwitch] = 1;
      gl.scr_flg[kStoneTaken] = 1;
    }
  };
  v.battle = [&](GameLib& gl) {
    for (int k = 0; k < 4; ++k) out.serpent |= gl.bs().btl_emy_no[static_cast<size_t>(k)] == kSerpent;
    return true;
  };
  v.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto flag = [&](int f) { return static_cast<int>(gl.scr_flg[static_cast<size_t>(f)]); };
    int& wait = v.wait;
    switch (out.stage) {
      case 9:  // the start town, free: carried to the island or into the grotto
        if (map != 2 || wait < 10) return false;
        if (after_battle) offscreen::request_warp(gl, kCave, 56, 45, 1);
        else offscreen::request_warp(gl, kIsland, 83, 11, 0);
        out.stage = after_battle ? 10 : 0, wait = 0;
        return false;
      case 0:  // the landing's words
        if (!v.read_until(gsys, gl, kIsland, kTown, 1)) return wait > 1500;
        out.town_at_landing = flag(kTown);
        out.stage = 1, wait = 0;
        return false;
      case 1:  // the elder on the square
        if (!v.talk_until(gsys, gl, kIsland, kElder, kWestCave, 1)) return wait > 1500;
        out.town = flag(kTown);
        offscreen::request_warp(gl, kCave, 16, 60, 1);  // in at the cave's mouth
        out.stage = 2, wait = 0;
        return false;
      case 2:  // the cave's first words
        if (!v.read_until(gsys, gl, kCave, kLake, 1)) return wait > 1500;
        out.cave = flag(kWestCave);
        offscreen::request_warp(gl, kCave, 36, 21, 1);  // up the passage to the lake's shore
        out.stage = 3, wait = 0;
        return false;
      case 3:  // the glow at the shore
        if (!v.talk_until(gsys, gl, kCave, kGlow, kLight, 1)) return wait > 1500;
        out.lake = flag(kLake);
        out.light = flag(kLight);
        gl.scr_flg[kSwitch] = 1;  // the ice hall's switch pressed: the stairs are open
        offscreen::request_warp(gl, kCave, 56, 40, 1);  // down the stairs to the grotto
        out.stage = 4, wait = 0;
        return false;
      case 4:  // the stone on the pedestal: the guardian wakes
        v.talk_until(gsys, gl, kCave, kStone, kStoneTaken, 1);
        return wait > 1500;
      case 10:  // Emile in the grotto
        if (!v.talk_until(gsys, gl, kCave, kEmileInCave, kTheory, 1)) return wait > 1500;
        out.meeting = flag(kMeeting);
        out.theory_begun = flag(kTheory);
        out.home = flag(kEmileHome);
        offscreen::request_warp(gl, kIsland, 64, 20, 1);  // the street by Emile's house
        out.stage = 11, wait = 0;
        return false;
      case 11:  // his theory in front of his house: kept on screen with its last page
        if (map != kIsland) return wait > 1500;
        if (!v.facing(gl, kEmileInTown)) return false;
        if (flag(kReport) == 1) {
          out.theory = flag(kTheory);
          out.report_begun = flag(kReport);
          out.stage = 12, wait = 0;
          return false;
        }
        v.press_on(gsys);
        return wait > 1500;
      case 12:  // the last page written out, then kept
        return wait >= 200;
      default:
        return wait >= 30;
    }
  });
  out.stage = 9;
  out.shot = offscreen::take(run);
  return out;
}

// The report at the guild, from the state Emile's theory leaves.
int report(const std::string& lang) {
  offscreen::IslandVisit v;
  int stage = 0, done = -1;
  offscreen::GameRun run;
  run.name = "norn_report_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  v.set = [](GameLib& gl) {
    for (int f = kTown; f <= kTheory; ++f) gl.scr_flg[static_cast<size_t>(f)] = 2;
    gl.scr_flg[kKardoDone] = 2;
    gl.scr_flg[kReport] = 1;
  };
  v.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    int& wait = v.wait;
    if (stage == 0) {
      if (map != 2 || wait < 10) return false;
      offscreen::request_warp(gl, kBase, 39, 40, 1);
      stage = 1, wait = 0;
      return false;
    }
    if (map != kBase) return wait > 900;
    if (!v.facing(gl, kReceptionist)) return false;
    if (gl.scr_flg[kReport] == 2 && !offscreen::message_open(gl)) {  // the words closed: the event may run on
      done = gl.scr_flg[kReport];
      return true;
    }
    v.press_on(gsys);
    return wait > 1500;
  });
  offscreen::take(run);
  return done;
}

class NornStory : public ::testing::TestWithParam<const char*> {};

TEST_P(NornStory, TheTownTheCaveAndTheLakeLeadToTheGuardian) {
  const Story s = play(GetParam(), false);
  ASSERT_TRUE(s.shot.img);
  EXPECT_EQ(s.town_at_landing, 1) << "the landing begins the town's step";
  EXPECT_EQ(s.town, 2) << "the elder ends it";
  EXPECT_EQ(s.cave, 2) << "entering the cave ends the way there";
  EXPECT_EQ(s.lake, 2) << "the glow ends the lake's step";
  EXPECT_EQ(s.light, 1) << "and begins the light's";
  EXPECT_TRUE(s.serpent) << "the stone's guardian, the Gaia Serpent, is fought";
}

TEST_P(NornStory, EmileMeetsThePartyAndTellsHisTheoryAtHome) {
  const Story s = play(GetParam(), true);
  ASSERT_TRUE(s.shot.img);
  ASSERT_EQ(s.stage, 12) << "Emile's theory was reached";
  EXPECT_EQ(s.meeting, 2) << "his words in the grotto end the meeting";
  EXPECT_EQ(s.theory_begun, 1);
  EXPECT_EQ(s.home, 1) << "and send him home";
  EXPECT_EQ(s.theory, 2) << "his theory at home ends the theory's step";
  EXPECT_EQ(s.report_begun, 1) << "and begins the report";
}

TEST_P(NornStory, TheReceptionistTakesTheReport) { EXPECT_EQ(report(GetParam()), 2); }

INSTANTIATE_TEST_SUITE_P(Languages, NornStory, ::testing::Values("en", "ja"));

}  // namespace
