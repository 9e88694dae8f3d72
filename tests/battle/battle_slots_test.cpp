// A per-slot array read or written through an index outside it answers a
// blank spare entry and leaves the array and its neighbours alone.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/battle_slots.h"

namespace {

TEST(BattleSlots, AnIndexOutsideTheArrayTouchesNothing) {
  struct Pair {
    std::array<int16_t, 3> a{1, 2, 3};
    std::array<int16_t, 3> b{4, 5, 6};
  } p;
  for (const int i : {-1, 3, 4, 1000}) {
    EXPECT_EQ(bslot::at(p.a, i), 0) << i;
    bslot::at(p.a, i) = 99;
    EXPECT_EQ(bslot::at(p.a, i), 0) << "the spare is blank again at the next read";
  }
  EXPECT_EQ(p.a, (std::array<int16_t, 3>{1, 2, 3}));
  EXPECT_EQ(p.b, (std::array<int16_t, 3>{4, 5, 6}));
  bslot::at(p.a, 2) = 7;
  EXPECT_EQ(p.a[2], 7);

  const std::array<std::array<int32_t, 22>, 4> rows{};
  EXPECT_EQ(bslot::at(rows, 4)[21], 0);
  std::vector<int> v{8, 9};
  EXPECT_EQ(bslot::at(v, 1), 9);
  EXPECT_EQ(bslot::at(v, 2), 0);
}

}  // namespace
