// Selim Island (field 9): its wilds (area 8) and the tide pools below the
// village's south fence (area 52), where the Muck Crabs and the Mystic Eye
// live, are walked to from the village square where the ship lands, and
// their monsters keep to the island's level; the bestiary shows the
// pools' own monsters living on Selim Island.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>

#include "built_map.h"

namespace {

using built_map::kind_at;
using Cell = std::array<int, 2>;

TEST(SelimTables, TheTidePoolsAreWalkedToFromTheVillage) {
  constexpr int kSelim = 9, kWilds = 8, kTidePools = 52;
  const built_map::Loaded selim = built_map::load(kSelim);
  EXPECT_EQ(built_map::encounter_areas(selim.m), (std::set<int>{kWilds, kTidePools}));
  built_map::expect_area_levels({kWilds, kTidePools}, 7, 12);
  built_map::expect_habitat({203, 205}, kSelim, "セリム島", "Selim Island");

  std::set<Cell> seen{Cell{18, 58}};  // the village square
  std::deque<Cell> q{Cell{18, 58}};
  while (!q.empty()) {
    const Cell c = q.front();
    q.pop_front();
    for (const Cell& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      const Cell n{c[0] + d[0], c[1] + d[1]};
      if (n[0] < 0 || n[1] < 0 || n[0] >= selim.m.width || n[1] >= selim.m.height || seen.count(n)) continue;
      const int k = kind_at(selim, n[0], n[1]);
      // Walls, bushes and rocks, holes, the sea's pits and the fences.
      if (k == 20 || k == 22 || k == 3 || k == 21 || (k >= 8 && k <= 11)) continue;
      seen.insert(n);
      q.push_back(n);
    }
  }
  int cells = 0, reached = 0, below_fence = 0;
  for (int y = 0; y < selim.m.height; ++y)
    for (int x = 0; x < selim.m.width; ++x)
      if (selim.m.encounter[static_cast<size_t>(y)][static_cast<size_t>(x)] == kTidePools) {
        ++cells;
        reached += seen.count(Cell{x, y}) ? 1 : 0;
        below_fence += y > 72 ? 1 : 0;
      }
  EXPECT_GE(cells, 60);
  EXPECT_EQ(below_fence, cells) << "the pools lie south of the village's fence (row 72)";
  EXPECT_GE(reached * 10, cells * 8) << reached << " of " << cells << " cells reached from the square";
}

}  // namespace
