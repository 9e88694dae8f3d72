// Garm Island's two maps at their landmarks on the real renderer
// (offscreen, Mesa's software renderer). A new game whose story has come
// to "To Garm Island" (step 106 under way) is carried from the start town
// to the island's jetty, as the destination screen carries it: the party
// stands below the town at the foot of the volcano, and the landing's
// first words are told ("The Foot of the Volcano" begins); kept as
// garm_town_ja.png and garm_town_en.png. Then the lava cave's lake, the
// party on the middle islet by the stone plate with the lava and the belts'
// lanes round it; kept as garm_lava_ja.png and garm_lava_en.png.
#include <gtest/gtest.h>

#include <string>

#include "core/game_lib.h"
#include "island_visit.h"

namespace {

constexpr int kIsland = 20, kCave = 21, kToGarm = 506, kFoot = 507;

offscreen::IslandSeen take(const std::string& lang, bool cave) {
  offscreen::IslandShot at;
  at.name = cave ? "garm_lava_" : "garm_town_";
  at.lang = lang;
  at.set = [](GameLib& gl) { gl.scr_flg[kToGarm] = 1; };
  at.field = kIsland, at.x = 36, at.y = 53, at.muki = 1;  // the island's jetty, where the boat lands
  at.flag = kFoot;
  at.inside = cave;
  at.in_field = kCave, at.in_x = 23, at.in_y = 20, at.in_muki = 1;  // the lava lake's middle islet
  return offscreen::take_island(at);
}

class GarmShot : public ::testing::TestWithParam<const char*> {};

TEST_P(GarmShot, TheJettyBelowTheTownOnTheLanding) {
  const offscreen::IslandSeen s = take(GetParam(), false);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.flag, 1) << "the landing begins the foot of the volcano";
  EXPECT_EQ(s.cx, 36);
  EXPECT_EQ(s.cy, 53);
  // The message window's panel covers the lower screen.
  EXPECT_GT(s.shot.bright(0, 460, 960, 640, 600), 100);
}

TEST_P(GarmShot, TheLavaLakesMiddleIslet) {
  const offscreen::IslandSeen s = take(GetParam(), true);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.kept);
  EXPECT_EQ(s.cx, 23);
  EXPECT_EQ(s.cy, 20);
  // The lava round the islet glows red: its left edge is lava.
  const offscreen::Px lava = s.shot.at(60, 300);
  EXPECT_GT(lava.r, 180);
  EXPECT_GT(lava.r, lava.b + 80);
}

INSTANTIATE_TEST_SUITE_P(Languages, GarmShot, ::testing::Values("en", "ja"));

}  // namespace
