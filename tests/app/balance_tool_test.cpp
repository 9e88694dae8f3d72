// The balance tool on the real data set: a run is the same for the same
// seed, the party's level decides a fixed battle, a walk fights the
// battles it is asked for (on a map that greets its arrival too), a field
// the data set lacks is refused, and an arena course is fought round after
// round.
#include <gtest/gtest.h>

#include "support/assets_without_map.h"
#include "tools/balance.h"

namespace {

using namespace mhtools::balance;

constexpr int kFirstFormation = 250;  // a single forest beast

TEST(BalanceToolTest, AFixedBattleFollowsTheSeedAndTheParty) {
  PartySetup strong;
  strong.members = {0, 1};
  strong.level = 30;
  PartySetup weak;
  weak.level = 1;
  const BattleResult a = fight(MH_DEFAULT_ASSETS, strong, kFirstFormation, 3);
  const BattleResult b = fight(MH_DEFAULT_ASSETS, strong, kFirstFormation, 3);
  ASSERT_TRUE(a.error.empty()) << a.error;
  EXPECT_TRUE(a.won);
  EXPECT_GT(a.turns, 0);
  EXPECT_GT(a.hp_left, 0);
  EXPECT_LE(a.hp_left, a.hp_max);
  EXPECT_EQ(a.turns, b.turns);
  EXPECT_EQ(a.hp_left, b.hp_left);
  EXPECT_EQ(a.frames, b.frames);
  const BattleResult w = fight(MH_DEFAULT_ASSETS, weak, kFirstFormation, 3);
  EXPECT_TRUE(w.lost);
  EXPECT_EQ(w.hp_left, 0);
}

TEST(BalanceToolTest, AWalkFightsItsBattlesAndAMissingFieldIsRefused) {
  PartySetup party;
  party.members = {0, 1};
  party.level = 10;
  const WalkResult a = walk(MH_DEFAULT_ASSETS, party, 4, 10, 10, 5, 3);
  const WalkResult b = walk(MH_DEFAULT_ASSETS, party, 4, 10, 10, 5, 3);
  ASSERT_TRUE(a.error.empty()) << a.error;
  EXPECT_FALSE(a.lost);
  EXPECT_EQ(a.battles, 3);
  EXPECT_EQ(a.won, 3);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.hp_left, b.hp_left);
  EXPECT_GT(a.exp, 3) << "three won battles give EXP";
  EXPECT_EQ(a.exp, b.exp);
  const TempDir dir;
  const WalkResult none = walk(assets_without_map(dir, MH_DEFAULT_ASSETS, 22), party, 22, 10, 10, 5, 1);
  EXPECT_NE(none.error.find("no field 22"), std::string::npos) << none.error;
}

// The old ruins greet a first arrival with a message before the field is
// free: the walk reads it on instead of waiting for the field, and the hold
// shows in the figure of the field held.
TEST(BalanceToolTest, AWalkReadsOnAMapThatGreetsItsArrival) {
  PartySetup party;
  party.members = {0, 1};
  party.level = 10;
  const WalkResult r = walk(MH_DEFAULT_ASSETS, party, 3, 30, 40, 5, 1);
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.battles, 1);
  EXPECT_EQ(r.won, 1);
  EXPECT_GT(r.longest_busy, 0) << "the arrival's message held the field";
}

TEST(BalanceToolTest, AnArenaCourseRunsItsRoundsToTheEndOrToTheFirstDefeat) {
  PartySetup strong;
  strong.members = {0, 1};
  strong.level = 40;
  const ArenaResult a = arena(MH_DEFAULT_ASSETS, strong, 0, 2);
  const ArenaResult b = arena(MH_DEFAULT_ASSETS, strong, 0, 2);
  ASSERT_TRUE(a.error.empty()) << a.error;
  EXPECT_TRUE(a.won) << "a level-40 pair wins through the easy course";
  EXPECT_EQ(a.rounds, 10) << "all ten rounds, one after another";
  EXPECT_GT(a.hp_left, 0);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.hp_left, b.hp_left);
  PartySetup weak;
  weak.level = 1;
  const ArenaResult w = arena(MH_DEFAULT_ASSETS, weak, 0, 2);
  EXPECT_TRUE(w.lost);
  EXPECT_LT(w.rounds, 10);
}

}  // namespace
