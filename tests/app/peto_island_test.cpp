// Peto Island, played on the real renderer (offscreen, Mesa's software
// renderer). A new game lands on the island's plank pier (destination 28's
// cell, the landing's place 50, where the sweep counts its toads). The
// farmer at his door asks for the great mantis of his fields to be put
// down: the first answer takes the request on (quest 18 under way, in a
// slot of its own). With story step 117 under way the shoot at the old
// tree's foot gives up its glowing seed: the step is done and the shoot
// no longer shows it. Keeps peto_farmer_en.png / peto_farmer_ja.png (the
// farmer before the farmhouse, the lane and the well) and
// peto_tree_en.png / peto_tree_ja.png (the old tree's clearing on the
// northern hill with the shoot) in the test's working folder. With
// "Sweeping Peto Island" taken on and ten toads counted, the rancher takes
// the report; once the party flies the airship he lends them the great
// bird, the third vehicle.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "island_visit.h"
#include "party/party.h"

namespace {

constexpr int kPeto = 28, kFarmer = 2, kRancher = 3, kSeed = 6, kSweep = 29, kToadCount = 55;

int flag(const GameLib& gl, int f) { return gl.scr_flg[static_cast<size_t>(f)]; }
void step_117(gameSystem&, GameLib& gl) { gl.scr_flg[flg::kQuestState + 117] = 1; }

// The landing, kept with the party below the farmer or, with step 117
// under way, up at the old tree's shoot.
offscreen::Landed landing(const std::string& lang, bool tree) {
  offscreen::Landing at;
  at.name = (tree ? "peto_tree_" : "peto_farmer_") + lang;
  at.lang = lang;
  at.dest = kPeto;
  if (tree) at.before = step_117;
  at.ashore = [tree](gameSystem&, GameLib& gl) { offscreen::stand_below(gl, tree ? kSeed : kFarmer); };
  return offscreen::land(at);
}

class PetoIsland : public ::testing::TestWithParam<const char*> {};

TEST_P(PetoIsland, ThePartyLandsOnThePierOfThePastureIsland) {
  const offscreen::Landed v = landing(GetParam(), false);
  ASSERT_TRUE(v.shot.img);
  ASSERT_TRUE(v.landed);
  EXPECT_EQ(v.logical, 50) << "the landing's place, where the toads are counted";
  const offscreen::Landed t = landing(GetParam(), true);
  ASSERT_TRUE(t.shot.img);
}

TEST_P(PetoIsland, TheFarmersRequestIsTakenOnFromHimInPerson) {
  int quest = -1, taken = -1;
  offscreen::Landing at;
  at.name = std::string("peto_offer_") + GetParam();
  at.lang = GetParam();
  at.dest = kPeto;
  at.talks = {{kFarmer, {}, [&](gameSystem& g, GameLib& gl) {
                 quest = flag(gl, flg::kQuestState + 18);
                 taken = g.party.get_accept_quest(gl);
               }}};
  ASSERT_EQ(offscreen::land(at).talked, 1);
  EXPECT_EQ(quest, 1) << "The Rampager of Peto Island, under way";
  EXPECT_EQ(taken, 1) << "in a slot of its own";
}

TEST_P(PetoIsland, TheOldTreesShootGivesUpItsSeedWhileTheStepIsUnderWay) {
  int step = -1, seed_flag = -1;
  offscreen::Landing at;
  at.name = std::string("peto_seed_") + GetParam();
  at.lang = GetParam();
  at.dest = kPeto;
  at.before = step_117;
  at.talks = {{kSeed, {}, [&](gameSystem&, GameLib& gl) {
                 step = flag(gl, flg::kQuestState + 117);
                 seed_flag = flag(gl, 146);
               }}};
  ASSERT_EQ(offscreen::land(at).talked, 1);
  EXPECT_EQ(step, 2) << "The Seed of Peto Island, done";
  EXPECT_EQ(seed_flag, 1) << "the shoot shows no seed any more";
}

// The sweep: "Sweeping Peto Island" taken on as the board does and ten
// Venom Toads counted (variable 55); the rancher takes the report: the
// request is done, its rewards are in the bag and its slot is free.
TEST_P(PetoIsland, TheRancherTakesTheReportOnceTenToadsAreDown) {
  int quest = -1, water = -1, taken = -1;
  offscreen::Landing at;
  at.name = std::string("peto_sweep_") + GetParam();
  at.lang = GetParam();
  at.dest = kPeto;
  at.before = [](gameSystem& g, GameLib& gl) { g.party.quest_accept(gl, kSweep); };
  at.ashore = [](gameSystem&, GameLib& gl) { gl.scr_hensu[kToadCount] = 10; };
  at.talks = {{kRancher, {}, [&](gameSystem& g, GameLib& gl) {
                 quest = flag(gl, flg::kQuestState + kSweep);
                 water = g.party.get_have_item_num(gl, 11, 1, 0);
                 taken = g.party.get_accept_quest(gl);
               }}};
  ASSERT_EQ(offscreen::land(at).talked, 1);
  EXPECT_EQ(quest, 2) << "Sweeping Peto Island, done";
  EXPECT_GE(water, 2) << "Revival Water x2";
  EXPECT_EQ(taken, 0) << "the quest's slot is free";
}

// The great bird: once the party flies the airship (flag 193) the rancher
// lends it (flag 175) and it waits on the world map's grass by Peto
// Island's path (flag 65, cell 25, 33 in variables 95 and 96, facing left
// in flag 31); before the airship he keeps to his toads.
TEST_P(PetoIsland, TheRancherLendsTheGreatBirdOnceThePartyFliesTheAirship) {
  for (const bool airship : {false, true}) {
    int lent = -1, waits = -1, facing = -1, x = -1, y = -1;
    offscreen::Landing at;
    at.name = std::string("peto_bird_") + GetParam();
    at.lang = GetParam();
    at.dest = kPeto;
    if (airship) at.before = [](gameSystem&, GameLib& gl) { gl.scr_flg[193] = 1; };
    at.talks = {{kRancher, {}, [&](gameSystem&, GameLib& gl) {
                   lent = flag(gl, 175);
                   waits = flag(gl, flg::kVehicle3State);
                   facing = flag(gl, flg::kVehicle3Facing);
                   x = gl.scr_hensu[hensu::kVehicle3Pos];
                   y = gl.scr_hensu[hensu::kVehicle3Pos + 1];
                 }}};
    ASSERT_EQ(offscreen::land(at).talked, 1) << airship;
    EXPECT_EQ(lent, airship ? 1 : 0) << airship;
    EXPECT_EQ(waits, airship ? 1 : 0) << airship;
    EXPECT_EQ(facing, airship ? 2 : 0) << airship;
    EXPECT_EQ(x, airship ? 25 * 60 : 0) << airship;
    EXPECT_EQ(y, airship ? 33 * 60 : 0) << airship;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PetoIsland, ::testing::Values("en", "ja"));

}  // namespace
