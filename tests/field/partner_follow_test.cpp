// The partner walks behind the hero, as a player sees it: a new game, the
// opening talked through, then the arrow keys. The partner takes the cells
// the hero leaves, one cell behind, never stands in the hero's way (walking
// back runs through it), and after the gate into the meadows it joins the
// hero on the way in and the hero walks on freely.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "support/screen_tour.h"

namespace {

struct Cell {
  int x, y;
};
Cell cell_of(tour::Player& p, int n) {
  const GameLib& l = p.gl();
  const auto u = static_cast<size_t>(n);
  return {(l.fs().gchr_x[u] + 30) / 60, (l.fs().gchr_y[u] + 30) / 60};
}

// Holds a direction key for `cells` cells' worth of frames, then lets the
// party come to rest.
void walk(tour::Player& p, const std::string& key, int cells) {
  p.press(key, cells * 4);
  p.frames(cells * 4 + 30);
}

TEST(PartnerFollowTest, ThePartnerWalksOneCellBehindAndNeverBlocksTheHero) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_town(p));
  const GameLib& l = p.gl();
  ASSERT_EQ(l.fs().plyIdx, 0);
  EXPECT_EQ(l.fs().ply_sub_num, 1) << "the other party member is the partner";
  const Cell start = cell_of(p, 0);

  // Down the road: the partner ends on the cell right above the hero.
  walk(p, "down", 3);
  Cell h = cell_of(p, 0), s = cell_of(p, 1);
  EXPECT_EQ(h.x, start.x);
  EXPECT_EQ(h.y, start.y + 3);
  EXPECT_EQ(s.x, h.x) << "the partner keeps to the hero's column";
  EXPECT_EQ(s.y, h.y - 1) << "one cell behind";
  EXPECT_EQ(l.fs().gchr_muki[1], 3) << "facing the way it walked";

  // Straight back up, through the partner: nothing stops the hero, and the
  // partner now trails below.
  walk(p, "up", 3);
  h = cell_of(p, 0);
  s = cell_of(p, 1);
  EXPECT_EQ(h.x, start.x);
  EXPECT_EQ(h.y, start.y) << "the partner did not stand in the hero's way";
  EXPECT_EQ(s.x, h.x);
  EXPECT_EQ(s.y, h.y + 1);

  // Round a corner: the partner follows the hero's way, not a short cut.
  walk(p, "right", 2);
  h = cell_of(p, 0);
  s = cell_of(p, 1);
  EXPECT_EQ(h.x, start.x + 2);
  EXPECT_EQ(s.x, h.x - 1);
  EXPECT_EQ(s.y, h.y);
}

TEST(PartnerFollowTest, InTheMeadowsThePartnerJoinsTheHeroAndTheHeroWalksOn) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_meadows(p));
  const GameLib& l = p.gl();
  EXPECT_EQ(l.fs().ply_sub_num, 1);
  const Cell start = cell_of(p, 0), s0 = cell_of(p, 1);
  EXPECT_LE(std::abs(s0.x - start.x), 1) << "the partner came in with the hero, not left where the map put it";
  EXPECT_LE(std::abs(s0.y - start.y), 1);

  walk(p, "right", 5);
  const Cell h = cell_of(p, 0), s = cell_of(p, 1);
  EXPECT_EQ(h.x, start.x + 5) << "the hero walks on along the path";
  EXPECT_EQ(h.y, start.y);
  EXPECT_EQ(s.x, h.x - 1);
  EXPECT_EQ(s.y, h.y);
}

}  // namespace
