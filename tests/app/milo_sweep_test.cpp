// Milo Island's sweep for guild quest 28 ("Sweeping Milo Island"), played
// on the real renderer (offscreen, Mesa's software renderer). A new game
// takes the quest on as the board does and lands on the island's pier
// (destination 26's cell, the landing's place 48, where the battles count
// the Pouch Bats defeated). The veteran hunter on the shelf below the cave
// mouth sends the party back in while fewer than ten are down; with the
// tenth counted he takes the report: the quest is done, its reward is in
// the bag and its slot is free. Keeps milo_veteran_en.png and
// milo_veteran_ja.png (the veteran on the stone shelf below the cave
// mouth, the pier beside it) in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "island_visit.h"
#include "party/party.h"

namespace {

constexpr int kMilo = 26, kVeteran = 2, kQuest = 28, kBatCount = 54;

int state(const GameLib& gl) { return gl.scr_flg[flg::kQuestState + kQuest]; }

offscreen::Landing at_milo(const std::string& name, const std::string& lang) {
  offscreen::Landing at;
  at.name = name + lang;
  at.lang = lang;
  at.dest = kMilo;
  at.before = [](gameSystem& g, GameLib& gl) { g.party.quest_accept(gl, kQuest); };
  at.ashore = [](gameSystem&, GameLib& gl) { gl.scr_hensu[kBatCount] = 9; };  // nine bats down
  return at;
}

class MiloSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(MiloSweep, ThePartyLandsOnThePierBelowTheCaveMouth) {
  offscreen::Landing at = at_milo("milo_veteran_", GetParam());
  const auto nine = at.ashore;
  int spread = -1;
  at.ashore = [nine, &spread](gameSystem& g, GameLib& gl) {
    nine(g, gl);
    spread = gl.scr_hensu[hensu::kQuestBoard + 2];
    offscreen::stand_below(gl, kVeteran);
  };
  const offscreen::Landed s = offscreen::land(at);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.landed);
  EXPECT_EQ(s.logical, 48) << "the landing's place, where the bats are counted";
  // Kardo's mine request is not done in this game: the sweep under way
  // brings the bats here all the same (beyond Kardo from variable 122 at 20).
  EXPECT_EQ(spread, 20) << "the Pouch Bats roost in the outer caves";
}

// A word with the veteran while nine are down, the tenth counted, and the
// report pressed through.
TEST_P(MiloSweep, TheVeteranTakesTheReportOnceTenBatsAreDown) {
  int at_nine = -1, at_ten = -1, herbs = -1, nets = -1, taken = -1;
  offscreen::Landing at = at_milo("milo_report_", GetParam());
  at.talks = {{kVeteran, {}, [&](gameSystem&, GameLib& gl) {
                 at_nine = state(gl);
                 gl.scr_hensu[kBatCount] = 10;
               }},
              {kVeteran, [](const GameLib& gl) { return state(gl) == 2; }, [&](gameSystem& g, GameLib& gl) {
                 at_ten = state(gl);
                 herbs = g.party.get_have_item_num(gl, 1, 1, 0);
                 nets = g.party.get_have_item_num(gl, 41, 1, 0);
                 taken = g.party.get_accept_quest(gl);
               }}};
  const offscreen::Landed s = offscreen::land(at);
  ASSERT_TRUE(s.shot.img);
  ASSERT_EQ(s.talked, 2);
  EXPECT_EQ(at_nine, 1) << "nine down: the quest goes on";
  EXPECT_EQ(at_ten, 2) << "ten down: the report is taken";
  EXPECT_GE(herbs, 4) << "Fine Herb x4";
  EXPECT_EQ(nets, 3) << "Special Capture Net x3";
  EXPECT_EQ(taken, 0) << "the quest's slot is free";
}

INSTANTIATE_TEST_SUITE_P(Languages, MiloSweep, ::testing::Values("en", "ja"));

}  // namespace
