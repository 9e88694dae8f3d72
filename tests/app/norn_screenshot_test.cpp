// Norn Island's two maps at their landmarks on the real renderer
// (offscreen, Mesa's software renderer). A new game whose Kardo chapter
// counts as done (story step 67) is carried from the start town to the
// island, as the destination screen carries it: the party stands on the
// town's square by the harbour, and the landing's first words are
// told ("The Town of Norn Island" begins); kept as norn_town_ja.png and
// norn_town_en.png. Then the western cave's hall of ice, the party at its
// west edge facing the boulders on the ice; kept as norn_ice_ja.png and
// norn_ice_en.png.
#include <gtest/gtest.h>

#include <string>

#include "core/game_lib.h"
#include "island_visit.h"

namespace {

constexpr int kIsland = 12, kCave = 13, kKardoDone = 467, kTown = 480;

offscreen::IslandSeen take(const std::string& lang, bool cave) {
  offscreen::IslandShot at;
  at.name = cave ? "norn_ice_" : "norn_town_";
  at.lang = lang;
  at.set = [](GameLib& gl) { gl.scr_flg[kKardoDone] = 2; };
  at.field = kIsland, at.x = 83, at.y = 11, at.muki = 0;  // the island's square, where the ship lands
  at.flag = kTown;
  at.inside = cave;
  at.in_field = kCave, at.in_x = 15, at.in_y = 36, at.in_muki = 0;  // the cave's ice hall
  return offscreen::take_island(at);
}

class NornShot : public ::testing::TestWithParam<const char*> {};

TEST_P(NornShot, TheTownsSquareOnTheLanding) {
  const offscreen::IslandSeen s = take(GetParam(), false);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.flag, 1) << "the landing begins the town's step";
  EXPECT_EQ(s.cx, 83);
  EXPECT_EQ(s.cy, 11);
  // The message window's panel covers the lower screen.
  EXPECT_GT(s.shot.bright(0, 460, 960, 640, 600), 100);
}

TEST_P(NornShot, TheCavesHallOfIce) {
  const offscreen::IslandSeen s = take(GetParam(), true);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.cx, 15);
  EXPECT_EQ(s.cy, 36);
  // The ice fills the screen's right half with its pale blue.
  const offscreen::Px ice = s.shot.at(760, 300);
  EXPECT_GT(ice.b, 200);
  EXPECT_GT(ice.b, ice.r);
}

INSTANTIATE_TEST_SUITE_P(Languages, NornShot, ::testing::Values("en", "ja"));

}  // namespace
