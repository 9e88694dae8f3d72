// The named indexes of the saved arrays: every element has at most one owner
// and every entry lies inside its array.
#include "core/saved_index.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_lib.h"

namespace {

using saved_index::Entry;

// Every problem of a list: an entry outside the array or without elements,
// and each element that a second entry claims.
std::vector<std::string> problems(std::span<const Entry> list, int size) {
  std::vector<const Entry*> owner(static_cast<size_t>(size), nullptr);
  std::vector<std::string> out;
  for (const Entry& e : list) {
    if (e.count < 1 || e.first < 0 || e.first + e.count > size) {
      out.push_back(std::string(e.name) + " lies outside the array");
      continue;
    }
    for (int i = e.first; i < e.first + e.count; ++i) {
      const Entry*& o = owner[static_cast<size_t>(i)];
      if (o != nullptr)
        out.push_back(std::to_string(i) + ": " + o->owner + "::" + o->name + " and " + e.owner + "::" + e.name);
      else
        o = &e;
    }
  }
  return out;
}

template <typename A>
constexpr int array_size() {
  return static_cast<int>(std::tuple_size_v<A>);
}

TEST(SavedIndexTest, NoElementHasTwoOwners) {
  EXPECT_EQ(problems(saved_index::kHensu, array_size<decltype(GameLib::scr_hensu)>()), std::vector<std::string>{});
  EXPECT_EQ(problems(saved_index::kFlg, array_size<decltype(GameLib::scr_flg)>()), std::vector<std::string>{});
  EXPECT_EQ(problems(saved_index::kSys, array_size<decltype(GameLib::sys_save)>()), std::vector<std::string>{});
}

TEST(SavedIndexTest, CheckCountsWidthsAndBounds) {
  // A 32-bit value at 10 covers 11, so a word at 11 collides with it; a
  // block that runs past the end of the array is refused.
  const Entry list[] = {{"party", "kWide", 10, 2}, {"field", "kWord", 11, 1}, {"core", "kNext", 12, 1},
                        {"menu", "kBlock", 15, 6}, {"core", "kEmpty", 5, 0}};
  EXPECT_EQ(problems(list, 20), (std::vector<std::string>{"11: party::kWide and field::kWord",
                                                          "kBlock lies outside the array",
                                                          "kEmpty lies outside the array"}));
}

TEST(SavedIndexTest, NamesExpandToTheirFirstElement) {
  static_assert(hensu::kPartyOrder == 269 && hensu::kPlayTime == 280 && hensu::kMaterialsPacked == 3467);
  static_assert(flg::kDifficulty == 140 && sys::kPadCursorShown == 31);
  EXPECT_STREQ(saved_index::kHensu[0].owner, "script");
}

}  // namespace
