// Garm Island's chapter on the real renderer (offscreen, Mesa's software
// renderer), played with the decide key. A new game whose story has come
// to "To Garm Island" (step 106 under way) hears the island's news from
// Base Island's receptionist, which opens Garm Island on the destination
// screen; landed on the island's jetty it begins "The Foot of the
// Volcano"; the village chief ends it and begins "The Lava Cave"; entering
// the cave ends that and begins "The Keeper of the Flame"; stepping up to
// the flame's altar, once the stone plate has opened the chamber, starts the
// battle of the fixed formation 258, the Sultan Scorpion and its brood.
// From the state the victory leaves ("The Volcano Calms" under way), the
// chief's thanks end it and begin "The Black Mist"; the sailor on the
// north cape ends that and begins "A Way Through the Mist"; the old
// woman's tale ends it and begins "The Small Islands". Keeps
// garm_keeper_*.png (the first frame of the keeper's battle) and
// garm_tale_*.png (the old woman's tale) in the test's working folder, in
// English and Japanese.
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

constexpr int kBase = 1, kIsland = 20, kCave = 21;
constexpr int kReceptionist = 2, kChief = 2, kOldWoman = 7, kSailor = 11, kAltar = 3;
constexpr int kToGarm = 506, kFoot = 507, kLavaCave = 508, kKeeper = 509, kCalms = 510, kMist = 511, kWay = 512,
              kSmallIslands = 513;
constexpr int kNews = 127, kPlate = 129, kKeeperBeaten = 130, kScorpion = 214;

struct Story {
  offscreen::Shot shot;
  int stage = 0;
  int foot_at_landing = -1, foot = -1, cave = -1, keeper = -1;
  bool scorpion = false;
  int calms = -1, mist_begun = -1, mist = -1, way_begun = -1, way = -1, small_islands = -1;
};

// Plays the way to the keeper's battle, or (after_battle) on from the
// victory to the old woman's tale.
Story play(const std::string& lang, bool after_battle) {
  Story out;
  offscreen::IslandVisit v;
  offscreen::GameRun run;
  run.name = (after_battle ? "garm_tale_" : "garm_keeper_") + lang;
  run.lang = lang;
  run.max_frames = 9000;
  v.set = [after_battle](GameLib& gl) {
    gl.scr_flg[kToGarm] = 1;  // where Tiol Island's report leaves the story
    gl.scr_flg[kNews] = 1;
    if (after_battle) {  // where the keeper's defeat leaves it
      for (int f : {kToGarm, kFoot, kLavaCave, kKeeper}) gl.scr_flg[static_cast<size_t>(f)] = 2;
      gl.scr_flg[kCalms] = 1;
      gl.scr_flg[kPlate] = 1;
      gl.scr_flg[kKeeperBeaten] = 1;
    }
  };
  v.battle = [&](GameLib& gl) {
    for (int k = 0; k < 4; ++k) out.scorpion |= gl.bs().btl_emy_no[static_cast<size_t>(k)] == kScorpion;
    return true;
  };
  v.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto flag = [&](int f) { return static_cast<int>(gl.scr_flg[static_cast<size_t>(f)]); };
    const auto talk_until = [&](int field, int c, int f, int val) { return v.talk_until(gsys, gl, field, c, f, val); };
    const auto read_until = [&](int field, int f, int val) { return v.read_until(gsys, gl, field, f, val); };
    int& wait = v.wait;
    switch (out.stage) {
      case 9:  // the start town, free: carried to the jetty, or to the town's square
        if (map != 2 || wait < 10) return false;
        offscreen::request_warp(gl, kIsland, 36, after_battle ? 44 : 53, 1);
        out.stage = after_battle ? 10 : 0, wait = 0;
        return false;
      case 0:  // the landing's words
        if (!read_until(kIsland, kFoot, 1)) return wait > 1500;
        out.foot_at_landing = flag(kFoot);
        out.stage = 1, wait = 0;
        return false;
      case 1:  // the chief by the well
        if (!talk_until(kIsland, kChief, kLavaCave, 1)) return wait > 1500;
        out.foot = flag(kFoot);
        offscreen::request_warp(gl, kCave, 24, 41, 1);  // in at the cave's mouth
        out.stage = 2, wait = 0;
        return false;
      case 2:  // the cave's first words
        if (!read_until(kCave, kKeeper, 1)) return wait > 1500;
        out.cave = flag(kLavaCave);
        out.keeper = flag(kKeeper);
        gl.scr_flg[kPlate] = 1;  // the middle islet's stone plate pressed: the chamber is open
        offscreen::request_warp(gl, kCave, 24, 7, 1);  // over the rafts to the chamber's door
        out.stage = 3, wait = 0;
        return false;
      case 3:  // the flame's altar: its keeper wakes
        talk_until(kCave, kAltar, kKeeperBeaten, 1);
        return wait > 1500;
      case 10:  // the chief's thanks
        if (!talk_until(kIsland, kChief, kMist, 1)) return wait > 1500;
        out.calms = flag(kCalms);
        out.mist_begun = flag(kMist);
        offscreen::request_warp(gl, kIsland, 12, 5, 1);  // up the west shore to the north cape
        out.stage = 11, wait = 0;
        return false;
      case 11:  // the sailor on the cape
        if (!talk_until(kIsland, kSailor, kWay, 1)) return wait > 1500;
        out.mist = flag(kMist);
        out.way_begun = flag(kWay);
        offscreen::request_warp(gl, kIsland, 31, 43, 1);  // back to the square
        out.stage = 12, wait = 0;
        return false;
      case 12:  // the old woman's tale: kept on screen with its last page
        if (map != kIsland) return wait > 1500;
        if (!v.facing(gl, kOldWoman)) return false;
        if (flag(kSmallIslands) == 1) {
          out.way = flag(kWay);
          out.small_islands = flag(kSmallIslands);
          out.stage = 13, wait = 0;
          return false;
        }
        v.press_on(gsys);
        return wait > 1500;
      case 13:  // the last page written out, then kept
        return wait >= 200;
      default:
        return wait >= 30;
    }
  });
  out.stage = 9;
  out.shot = offscreen::take(run);
  return out;
}

// The news at the guild: the flag it leaves and whether the destination
// screen lists Garm Island afterwards.
struct News {
  int passed = -1;
  bool listed_before = true, listed = false;
};

News news(const std::string& lang) {
  News out;
  offscreen::IslandVisit v;
  int stage = 0;
  offscreen::GameRun run;
  run.name = "garm_news_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  v.set = [](GameLib& gl) { gl.scr_flg[kToGarm] = 1; };
  v.attach(run, [&](GSYS& gsys, GameLib& gl) {
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto listed = [&] {
      return gsys.game()->core.sint_bit_get(gl, gl.scr_hensu, hensu::kVisitedBits, 3, kIsland) != 0;
    };
    int& wait = v.wait;
    if (stage == 0) {
      if (map != 2 || wait < 10) return false;
      out.listed_before = listed();
      offscreen::request_warp(gl, kBase, 39, 40, 1);
      stage = 1, wait = 0;
      return false;
    }
    if (map != kBase) return wait > 900;
    if (!v.facing(gl, kReceptionist)) return false;
    if (gl.scr_flg[kNews] == 1 && !offscreen::message_open(gl)) {
      out.passed = gl.scr_flg[kNews];
      out.listed = listed();
      return true;
    }
    v.press_on(gsys);
    return wait > 1500;
  });
  offscreen::take(run);
  return out;
}

class GarmStory : public ::testing::TestWithParam<const char*> {};

TEST_P(GarmStory, TheGuildPassesOnTheIslandsNewsAndOpensItsWay) {
  const News n = news(GetParam());
  EXPECT_FALSE(n.listed_before) << "Garm Island is not on the chart before its news";
  EXPECT_EQ(n.passed, 1);
  EXPECT_TRUE(n.listed) << "the news puts Garm Island on the destination screen";
}

TEST_P(GarmStory, TheTownAndTheCaveLeadToTheKeeperOfTheFlame) {
  const Story s = play(GetParam(), false);
  ASSERT_TRUE(s.shot.img);
  EXPECT_EQ(s.foot_at_landing, 1) << "the landing begins the foot of the volcano";
  EXPECT_EQ(s.foot, 2) << "the chief ends it";
  EXPECT_EQ(s.cave, 2) << "entering the cave ends the way there";
  EXPECT_EQ(s.keeper, 1) << "and begins the keeper's step";
  EXPECT_TRUE(s.scorpion) << "the keeper, the Sultan Scorpion, is fought";
}

TEST_P(GarmStory, TheCalmedVolcanoLeadsToTheMistAndTheTaleOfTheLamp) {
  const Story s = play(GetParam(), true);
  ASSERT_TRUE(s.shot.img);
  ASSERT_EQ(s.stage, 13) << "the old woman's tale was reached";
  EXPECT_EQ(s.calms, 2) << "the chief's thanks end the volcano's step";
  EXPECT_EQ(s.mist_begun, 1);
  EXPECT_EQ(s.mist, 2) << "the sailor on the cape ends the mist's step";
  EXPECT_EQ(s.way_begun, 1);
  EXPECT_EQ(s.way, 2) << "the tale ends the search for a way";
  EXPECT_EQ(s.small_islands, 1) << "and begins the small islands' step";
}

INSTANTIATE_TEST_SUITE_P(Languages, GarmStory, ::testing::Values("en", "ja"));

}  // namespace
