// Calendar arithmetic of the wall clock and the clock a test sets.
#include "platform/utc_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/headless/headless_platform.h"

namespace {

using plat::DateTime;

// The calendar fields are compared as well as the seconds, because a conversion wrong in both
// directions could still round-trip. The hour and minute are covered by the second count of the
// converted date. The last row, -1, needs division that rounds down: -1 / 86400 cut towards zero
// gives day 0, not the last day of 1969.
TEST(UtcClock, SecondsRoundTripAcrossMonthYearAndLeapDays) {
  struct Case {
    DateTime t;
    int64_t s;
  };
  const Case cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{2000, 2, 29, 12, 0, 0}, 951825600},
      {{2024, 12, 31, 23, 59, 59}, 1735689599},
      {{2025, 1, 1, 0, 0, 0}, 1735689600},
      {{1969, 12, 31, 23, 59, 59}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::utc_seconds(c.t), c.s) << c.t.year << "-" << c.t.month << "-" << c.t.day;
    const DateTime back = plat::utc_from_seconds(c.s);
    EXPECT_EQ(plat::utc_seconds(back), c.s);
    EXPECT_EQ(back.year, c.t.year);
    EXPECT_EQ(back.month, c.t.month);
    EXPECT_EQ(back.day, c.t.day);
    EXPECT_EQ(back.second, c.t.second);
  }
}

// Apart from the all-zero date, each refused row breaks one field. The zero date has month 0 and
// day 0, so a cleared DateTime does not pass as a moment in time.
TEST(UtcClock, ValidDates) {
  EXPECT_TRUE(plat::valid_date_time({2024, 2, 29, 23, 59, 59}));
  EXPECT_FALSE(plat::valid_date_time({2023, 2, 29, 0, 0, 0}));
  EXPECT_FALSE(plat::valid_date_time({2023, 13, 1, 0, 0, 0}));
  EXPECT_FALSE(plat::valid_date_time({2023, 4, 31, 0, 0, 0}));
  EXPECT_FALSE(plat::valid_date_time({0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(plat::valid_date_time({2023, 1, 1, 24, 0, 0}));
}

TEST(UtcClock, TheSystemClockGivesTheTimeOfDayInUtcAndLocally) {
  // The two time() calls bracket the readings, so the check needs no tolerance however slowly the
  // test runs.
  const std::time_t before = std::time(nullptr);
  const DateTime utc = plat::system_date_time(true);
  const DateTime local = plat::system_date_time(false);
  const std::time_t after = std::time(nullptr);
  EXPECT_TRUE(plat::valid_date_time(utc));
  EXPECT_TRUE(plat::valid_date_time(local));
  EXPECT_GE(plat::utc_seconds(utc), before);
  EXPECT_LE(plat::utc_seconds(utc), after);
  EXPECT_GE(utc.millisecond, 0);
  EXPECT_LT(utc.millisecond, 1000);
  // Local time differs from UTC by the zone's offset, at most fourteen hours.
  const int64_t offset = plat::utc_seconds(local) - plat::utc_seconds(utc);
  // UTC and local time are read one after the other. A second may tick over between them, hence
  // the extra 1 on top of 50400.
  EXPECT_LE(std::abs(offset), 14 * 3600 + 1) << offset;
}

TEST(UtcClock, ASetClockStandsStillAndAdvancesWhenTold) {
  plat::HeadlessPlatform p;
  p.utc_clock().set({2026, 3, 31, 23, 59, 30});
  EXPECT_EQ(plat::utc_seconds(p.utc_now()), plat::utc_seconds({2026, 3, 31, 23, 59, 30}));
  // 23:59:30 plus 45 seconds is 00:00:15 of the next day, which carries through minute, hour, day
  // and month into 1 April.
  p.utc_clock().advance(45);
  const DateTime t = p.utc_now();
  EXPECT_EQ(t.month, 4);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.second, 15);
  p.utc_clock().release();
  EXPECT_GT(p.utc_now().year, 2000);  // the back-end's own clock again
}

}  // namespace
