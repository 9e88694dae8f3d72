// The energy pool within its cap by hunter rank, the lifetime totals, and the
// point balance with its record.
#include <array>
#include <vector>

#include "party_fixture.h"
#include "device/device.h"

namespace {

// Each amount here is a 32-bit number split over two words. The pool and both lifetime totals use
// neighbouring words, and put writes them directly without the cap or any booking.
class Energy : public PartyTest {
 protected:
  int32_t get(int lo, int hi) { return core().sint_get2(gl(), gl().scr_hensu, lo, hi); }
  void put(int lo, int hi, int32_t v) { core().sint_set2(gl(), gl().scr_hensu, lo, hi, v); }
  int32_t pool() { return get(hensu::kEnergyPool, hensu::kEnergyPool + 1); }
  int32_t earned() { return get(hensu::kStatEnergyGained, hensu::kStatEnergyGained + 1); }
  int32_t spent() { return get(hensu::kStatEnergySpent, hensu::kStatEnergySpent + 1); }
};

TEST_F(Energy, CapByHunterRank) {
  const std::array<int, 8> caps{1000, 2000, 6000, 12000, 30000, 80000, 120000, 200000};
  for (int r = 0; r < 8; ++r) {
    var(hensu::kHunterRank) = static_cast<int16_t>(r);
    EXPECT_EQ(party().get_energy_max(gl()), caps[static_cast<size_t>(r)]) << r;
  }
  // Ranks outside 0-7 read as the nearest end of the table.
  var(hensu::kHunterRank) = 12;
  EXPECT_EQ(party().get_energy_max(gl()), 200000);
  var(hensu::kHunterRank) = -3;
  EXPECT_EQ(party().get_energy_max(gl()), 1000);
  var(hensu::kHunterRank) = 0;
  // One item 537 overrides the rank: even rank 0 then gets 999999.
  count(537) = 1;
  EXPECT_EQ(party().get_energy_max(gl()), 999999);
}

TEST_F(Energy, ChangesStayInsideThePoolAndAreBooked) {
  struct Case {
    const char* what;
    int rank, start, amount;
    bool money;
    int32_t want_pool, want_earned, want_spent;
  };
  // The totals book what really moved: 11900 + 500 stops at 12000 and earns 100, and paying 80
  // from 50 spends 50. A pool of 1500 over a cap of 1000 drops by 500 despite a gain of 10.
  // add_chr_sp goes by the direction of the change and books 500 spent, while hen_gold_add goes by
  // the sign of the amount and books -500 earned.
  const std::vector<Case> cases{
      {"money up to the cap", 3, 11900, 500, true, 12000, 100, 0},
      {"skill cost past empty", 0, 50, -80, false, 0, 0, 50},
      {"payment past empty", 0, 50, -80, true, 0, 0, 50},
      {"plain payment", 0, 500, -80, true, 420, 0, 80},
      {"gain within the cap", 0, 10, 30, false, 40, 30, 0},
      {"pool above a fallen cap", 0, 1500, 10, false, 1000, 0, 500},
      {"money above a fallen cap", 0, 1500, 10, true, 1000, -500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    var(hensu::kHunterRank) = static_cast<int16_t>(c.rank);
    // Writing the pool directly allows a start above the cap, which the last two cases need.
    put(hensu::kEnergyPool, hensu::kEnergyPool + 1, c.start);
    if (c.money)
      party().hen_gold_add(gl(), c.amount);
    else
      party().add_chr_sp(gl(), 3, c.amount);
    EXPECT_EQ(pool(), c.want_pool);
    // The amount was added for character 3 and is read for character 0, as all share one pool.
    EXPECT_EQ(party().get_chr_sp(gl(), 0), c.want_pool);
    EXPECT_EQ(earned(), c.want_earned);
    EXPECT_EQ(spent(), c.want_spent);
  }
}

TEST_F(Energy, LifetimeTotalsSaturate) {
  // Rank 7 leaves room in the pool, so the whole gain is booked and it is the total that hits its
  // limit.
  var(hensu::kHunterRank) = 7;
  put(hensu::kStatEnergyGained, hensu::kStatEnergyGained + 1, 99'999'990);
  party().add_chr_sp(gl(), 0, 30);
  EXPECT_EQ(earned(), 99'999'999);
  // The pool must cover the payment, because just the part really paid is booked: 99,999,950 + 100
  // then passes the limit.
  put(hensu::kEnergyPool, hensu::kEnergyPool + 1, 100);
  put(hensu::kStatEnergySpent, hensu::kStatEnergySpent + 1, 99'999'950);
  party().hen_gold_add(gl(), -100);
  EXPECT_EQ(spent(), 99'999'999);
}

TEST_F(Energy, PointBalanceSaturatesAndIsWrittenAtOnce) {
  core().sint_set(gl(), gl().kakin_hensu, 0, 99'990);
  party().kakin_point_add(gl(), 20, 0);
  EXPECT_EQ(core().sint_get(gl(), gl().kakin_hensu, 0), 99'999);
  std::array<int16_t, 20> rec{};
  // The record is read back without a save call in between, so kakin_point_add must have written
  // it itself. 40 bytes are the 20 words of rec.
  ASSERT_GT(t.g().device.data_idx_load_short(rec, 6, 40), 0);
  EXPECT_EQ(core().sint_get(gl(), rec, 0), 99'999);
  // A deduction larger than the balance stops at 0.
  party().kakin_point_add(gl(), -200'000, 0);
  EXPECT_EQ(core().sint_get(gl(), gl().kakin_hensu, 0), 0);
}

}  // namespace
