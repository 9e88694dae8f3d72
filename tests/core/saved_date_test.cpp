// A date kept in six words of a saved array at indexes its owner names.
#include "core/saved_date.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(SavedDate, WritesEachPartAtItsOwnWordAndReadsItBack) {
  std::array<int16_t, 8> v{};
  v.fill(-7);
  const saved_date::Places at{5, 0, 7, 2, 3, 1};  // any order, any gaps
  saved_date::write(v, at, {2026, 2, 28, 23, 59, 58, 999});
  EXPECT_EQ(v, (std::array<int16_t, 8>{2, 58, 23, 59, -7, 2026, -7, 28}));
  const plat::DateTime t = saved_date::read(v, at);
  EXPECT_EQ(plat::utc_seconds(t), plat::utc_seconds({2026, 2, 28, 23, 59, 58}));
  EXPECT_EQ(t.millisecond, 0);  // no word keeps the milliseconds
}

TEST(SavedDate, AWordOutsideTheArrayReadsZeroAndIsNotWritten) {
  std::array<int16_t, 4> v{1, 2, 3, 4};
  const saved_date::Places at{0, 1, 2, 3, 4, -1};
  saved_date::write(v, at, {2030, 6, 7, 8, 9, 10, 0});
  EXPECT_EQ(v, (std::array<int16_t, 4>{2030, 6, 7, 8}));
  const plat::DateTime t = saved_date::read(v, at);
  EXPECT_EQ(t.hour, 8);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 0);
}

}  // namespace
