// Plant pots on the UTC wall clock: remaining time, growth agent, badge and
// the guards against a clock set back.
#include <array>

#include "device/device.h"
#include "party_fixture.h"
#include "platform/utc_clock.h"

namespace {

// Drives the platform's UTC clock by hand, so hours of growth pass without waiting. The pots
// themselves live in the script variables that the base fixture clears.
class PotTest : public PartyTest {
 protected:
  void now(int y, int mo, int d, int h, int mi, int s) { t.platform.utc_clock().set({y, mo, d, h, mi, s}); }
  void advance(int64_t s) { t.platform.utc_clock().advance(s); }
  // The stamp is the clock's current time, so now() has to be called first.
  void plant(int p, int seed) {
    var(hensu::kPotSeed + p) = static_cast<int16_t>(seed);
    party().set_ueki_time(gl(), p);
  }
  // Modes 0, 1 and 2 give the hours, minutes and seconds left.
  std::array<int, 3> left(int p) {
    return {party().ueki_time_get(gl(), p, 0), party().ueki_time_get(gl(), p, 1), party().ueki_time_get(gl(), p, 2)};
  }
  // The planting time is stored part by part, not pot by pot: k runs from 0 (year) to 5 (second),
  // with three pots side by side in each. The hour of pot 1 is at 3 * 3 + 1 = 10.
  int part(int p, int k) { return var(hensu::kPotTime + 3 * k + p); }
  // The lock flags are in sys_save, which the fixture's clear() does not touch, and a locked pot
  // is skipped by the harvest check.
  void unlock_all() {
    for (int p = 0; p < 3; ++p) gl().sys_save[static_cast<size_t>(sys::kPotLocked + p)] = 0;
  }
};

// Seed 17 grows for one hour: 30:15 after planting 29:45 is left, and the pot is not ready yet.
TEST_F(PotTest, RemainingTimeCountsDownOnTheWallClock) {
  unlock_all();
  now(2026, 5, 4, 10, 0, 0);
  plant(1, 17);
  EXPECT_EQ(part(1, 0), 2026);
  EXPECT_EQ(part(1, 3), 10);
  advance(30 * 60 + 15);
  EXPECT_EQ(left(1), (std::array<int, 3>{0, 29, 45}));
  EXPECT_EQ(party().farm_syuukaku_chk(gl()), 0);
  // Exactly one hour after planting, so the boundary itself already counts as ready.
  now(2026, 5, 4, 11, 0, 0);
  EXPECT_EQ(left(1), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(party().farm_syuukaku_chk(gl()), 1);
  EXPECT_EQ(party().ueki_time_get(gl(), 1, 3), 0);  // an unknown mode
  // Days later: still ready, never negative.
  now(2026, 6, 1, 0, 0, 0);
  EXPECT_EQ(left(1), (std::array<int, 3>{0, 0, 0}));
}

// One agent is needed for each hour left, with a started hour counted whole. After 90 minutes 2:30
// is left, which takes 3; after exactly 2 hours it is 2, and one second earlier still 3.
TEST_F(PotTest, AgentsNeededRoundUpPartHours) {
  struct Case {
    int64_t elapsed;
    int agents;
  };
  // Seed 22 grows for 4 hours.
  const Case cases[] = {{90 * 60, 3}, {2 * 3600, 2}, {2 * 3600 - 1, 3}, {4 * 3600, 0}};
  for (const Case& c : cases) {
    now(2026, 1, 1, 0, 0, 0);
    plant(0, 22);
    advance(c.elapsed);
    EXPECT_EQ(party().ueki_seichouzai_need(gl(), 0), c.agents) << c.elapsed;
  }
}

// The day is taken off by the calendar: 1 March 2026 becomes 28 February, and 1 January 2027
// becomes 31 December 2026. The time of day stays as it was.
TEST_F(PotTest, TheGrowthAgentMovesThePlantingTimeADayBack) {
  unlock_all();
  now(2026, 3, 1, 0, 10, 0);
  plant(2, 26);
  party().use_seichouzai(gl(), 2);
  EXPECT_EQ((std::array<int, 6>{part(2, 0), part(2, 1), part(2, 2), part(2, 3), part(2, 4), part(2, 5)}),
            (std::array<int, 6>{2026, 2, 28, 0, 10, 0}));
  EXPECT_EQ(left(2), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(party().farm_syuukaku_chk(gl()), 1);
  now(2027, 1, 1, 5, 0, 0);
  plant(0, 17);
  party().use_seichouzai(gl(), 0);
  EXPECT_EQ(part(0, 0), 2026);
  EXPECT_EQ(part(0, 1), 12);
  EXPECT_EQ(part(0, 2), 31);
}

// Two hours are more than seed 17 needs, and the other pots are empty, so the lock alone keeps the
// result at 0.
TEST_F(PotTest, ALockedPotNeverRaisesTheBadge) {
  unlock_all();
  gl().sys_save[sys::kPotLocked + 1] = 1;
  now(2026, 1, 1, 0, 0, 0);
  plant(1, 17);
  advance(7200);
  EXPECT_EQ(party().farm_syuukaku_chk(gl()), 0);
}

// The clock goes from 12:00 back to 11:50, before the planting time. Pot 0 is stamped 11:50 and
// starts its full 4 hours again.
TEST_F(PotTest, AClockSetBackReStampsGrowingPots) {
  now(2026, 1, 1, 12, 0, 0);
  plant(0, 22);
  plant(1, 22);
  // Emptied only after planting, so its old stamp of minute 0 remains to compare with.
  var(hensu::kPotSeed + 1) = 0;  // an empty pot is not touched
  advance(-600);
  party().ueki_time_reset_chk(gl());
  EXPECT_EQ(part(0, 3), 11);
  EXPECT_EQ(part(0, 4), 50);
  EXPECT_EQ(part(1, 4), 0);
  EXPECT_EQ(left(0), (std::array<int, 3>{4, 0, 0}));
  // The clock reads 11:51, later than the stamp. A second stamp would show as minute 51.
  advance(60);
  party().ueki_time_reset_chk(gl());  // time runs forward again: nothing changes
  EXPECT_EQ(part(0, 4), 50);
}

TEST_F(PotTest, TheLastHarvestTimeIsReplacedOnlyWhenOverAnHourAhead) {
  // Reads part k of the kept time, a two-byte value in sys_save. It runs from year to minute,
  // without seconds.
  const auto kept = [&](int k) { return t.g().core.bdat_get(gl().sys_save, sys::kHarvestTime + 2 * k, 2); };
  // Nothing kept: nothing happens.
  now(2026, 7, 1, 9, 0, 0);
  party().syuukaku_time_err_chk(gl());
  EXPECT_EQ(kept(0), 0);
  party().syuukaku_time_keep(gl());
  EXPECT_EQ((std::array<int, 5>{kept(0), kept(1), kept(2), kept(3), kept(4)}), (std::array<int, 5>{2026, 7, 1, 9, 0}));
  // The record on disk holds the same bytes.
  std::array<int8_t, 256> rec{};
  t.g().device.getRecord(0, rec, 256);
  EXPECT_EQ(rec[sys::kHarvestTime], gl().sys_save[sys::kHarvestTime]);
  EXPECT_EQ(rec[sys::kHarvestTime + 1], gl().sys_save[sys::kHarvestTime + 1]);

  // The clock reads 8:30, so the kept 9:00 is half an hour ahead and stays.
  advance(-30 * 60);
  party().syuukaku_time_err_chk(gl());
  EXPECT_EQ(kept(3), 9);
  // Now 7:30: the kept time is 90 minutes ahead and is replaced by the current one.
  advance(-60 * 60);
  party().syuukaku_time_err_chk(gl());
  EXPECT_EQ(kept(3), 7);
  EXPECT_EQ(kept(4), 30);
}

}  // namespace
