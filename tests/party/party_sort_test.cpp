// The weapon list order: weapons in display order, each weapon's instances
// by option count then level, equal ones reversed.
#include <vector>

#include "party_fixture.h"

namespace {

using WeaponSort = PartyTest;

// The list holds stock places, not items, and is sorted in place from index start onward.
TEST_F(WeaponSort, Orders) {
  struct W {
    int item, options, level;
  };
  struct Case {
    const char* what;
    std::vector<W> stock;
    std::vector<int16_t> list;
    int start;
    std::vector<int16_t> want;
  };
  // In the level case place 2 comes first despite level 50, since it has no options; places 1 and
  // 0 have one each and follow by level, 2 before 9. Places 4 and 9 tie on both and swap.
  const std::vector<Case> cases{
      {"one entry", {{100, 0, 0}}, {0}, 0, {0}},
      {"options before level", {{100, 2, 0}, {100, 1, 9}}, {0, 1}, 0, {1, 0}},
      {"level within options", {{100, 1, 9}, {100, 1, 2}, {100, 0, 50}}, {0, 1, 2}, 0, {2, 1, 0}},
      {"equal entries reversed",
       {{101, 0, 0}, {101, 0, 0}, {101, 0, 0}, {101, 0, 0}, {101, 1, 0}, {101, 0, 0}, {101, 0, 0}, {101, 0, 0},
        {101, 0, 0}, {101, 1, 0}},
       {4, 9},
       0,
       {9, 4}},
      {"display order of weapons", {{101, 0, 0}, {100, 0, 0}, {131, 0, 0}, {100, 1, 0}}, {0, 1, 2, 3}, 0, {1, 3, 2, 0}},
      {"leading remove row kept", {{101, 0, 0}, {100, 0, 0}}, {9999, 0, 1}, 1, {9999, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the stock, so that the places of each case count from 0 and match the numbers in its
    // list.
    clear();
    for (const W& w : c.stock) {
      // The level comes first, then a kind and level pair per option; two options give {level, 1,
      // 1, 1, 1}.
      std::vector<int16_t> para{static_cast<int16_t>(w.level)};
      for (int k = 0; k < w.options; ++k) {
        para.push_back(1);
        para.push_back(1);
      }
      ASSERT_GE(party().add_have_wep_item(gl(), w.item, 2, para), 0);
    }
    std::vector<int16_t> list = c.list;
    // 9999 is no stock place, so start = 1 keeps the sort from looking it up or moving it.
    party().wep_sort_list(gl(), list, c.start, static_cast<int>(list.size()));
    EXPECT_EQ(list, c.want);
  }
}

}  // namespace
