/*
 * Drives the advert requests through their phases and checks the counters kept in the system
 * record. Once enabled, a request raises its kind's counter, and the one that reaches the
 * threshold sets the counter back to 0 and moves the phase from Active to RequestShow. The next
 * advert_frame_step counts that request in shown_requests and returns the phase to Active, so a
 * step has to follow a due request before counting is tested again.
 */
#include <gtest/gtest.h>

#include "device/device.h"
#include "support/test_game.h"

namespace {

struct AdvertsTest : ::testing::Test {
  TestGame t{"en"};
  void SetUp() override { t.start(); }
  Adverts& ads() { return t.g().device; }
  // The table's SaveIdx leads to the kind's own byte in the system record.
  int8_t counter(int kind) { return t.gl().sys_save[Adverts::m_TarvoAdmobDataTbl[kind].SaveIdx]; }
  void enable() {
    ads().CreateTarvoAds();
    ads().advert_frame_step();
  }
};

TEST_F(AdvertsTest, DisabledRequestsNeitherCountNorShow) {
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_EQ(ads().RequestShowTarvoAds(kind), 0);
    EXPECT_EQ(counter(kind), 0);
  }
  EXPECT_EQ(ads().m_PhaseTarvoAds, Adverts::PhaseTarvoAds::Stop);
}

TEST_F(AdvertsTest, CountersMoveByTheirThresholds) {
  // alternate goes into scr_flg[479] and selects the thresholds: 1 lowers BattleResult from 4 to 3
  // and MapWarp from 12 to 6.
  struct Case {
    int kind;
    int8_t alternate;
    int threshold;
  };
  const Case cases[] = {
      {Adverts::TypeTarvoAds::Save, 0, 1},         {Adverts::TypeTarvoAds::BattleResult, 0, 4},
      {Adverts::TypeTarvoAds::MapWarp, 0, 12},     {Adverts::TypeTarvoAds::TitleRet, 0, 1},
      {Adverts::TypeTarvoAds::BattleResult, 1, 3}, {Adverts::TypeTarvoAds::MapWarp, 1, 6},
  };
  enable();
  ASSERT_EQ(ads().m_PhaseTarvoAds, Adverts::PhaseTarvoAds::Active);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " alternate " << int{c.alternate});
    t.gl().scr_flg[479] = c.alternate;
    // The last check of a case leaves the counter at 1, and two kinds appear twice in the table.
    t.gl().sys_save[Adverts::m_TarvoAdmobDataTbl[c.kind].SaveIdx] = 0;
    // For threshold 4, three requests leave 1, 2 and 3, and the fourth below gives 0. Threshold 1
    // skips this loop.
    for (int n = 1; n < c.threshold; ++n) {
      EXPECT_EQ(ads().RequestShowTarvoAds(c.kind), 1);
      EXPECT_EQ(counter(c.kind), n);
      EXPECT_EQ(ads().m_PhaseTarvoAds, Adverts::PhaseTarvoAds::Active);
    }
    const int before = ads().shown_requests;
    EXPECT_EQ(ads().RequestShowTarvoAds(c.kind), 1);  // due: the counter restarts
    EXPECT_EQ(counter(c.kind), 0);
    EXPECT_EQ(ads().m_PhaseTarvoAds, Adverts::PhaseTarvoAds::RequestShow);
    EXPECT_EQ(ads().m_TypeTarvoAds, c.kind);
    EXPECT_FALSE(ads().m_IsOnlineAds);  // no interstitial is ever loaded here
    // No advert is shown: the step logs it and the game goes on.
    ads().advert_frame_step();
    EXPECT_EQ(ads().shown_requests, before + 1);
    EXPECT_EQ(ads().m_PhaseTarvoAds, Adverts::PhaseTarvoAds::Active);
    EXPECT_FALSE(ads().IsShowingTarvoAds());
    // At threshold 1 the next request would be due at once and leave 0 again.
    if (c.threshold > 1) {
      ads().RequestShowTarvoAds(c.kind);
      EXPECT_EQ(counter(c.kind), 1);
    }
  }
}

TEST_F(AdvertsTest, WrappersAndSecondCreate) {
  enable();
  ads().SaveRequestShowTarvoAds();
  // Save has threshold 1 and is already due; this step brings the phase back to Active for the
  // requests that follow.
  ads().advert_frame_step();
  ads().BattleResultRequestShowTarvoAds();
  ads().MapWarpRequestShowTarvoAds();
  ads().TitleRequestShowTarvoAds();
  EXPECT_EQ(counter(Adverts::TypeTarvoAds::BattleResult), 1);
  EXPECT_EQ(counter(Adverts::TypeTarvoAds::MapWarp), 1);
  EXPECT_EQ(ads().m_TypeTarvoAds, Adverts::TypeTarvoAds::TitleRet);
  ads().advert_frame_step();
  // Save and TitleRet were due; BattleResult and MapWarp have only reached 1.
  EXPECT_EQ(ads().shown_requests, 2);

  // A later create changes nothing; disabling stops counting.
  ads().CreateTarvoAds();
  EXPECT_EQ(ads().m_PhaseTarvoAds, Adverts::PhaseTarvoAds::Active);
  ads().DisableTarvoAds();
  EXPECT_EQ(ads().BattleResultRequestShowTarvoAds(), 0);
  EXPECT_EQ(counter(Adverts::TypeTarvoAds::BattleResult), 1);
  EXPECT_EQ(Adverts::GetTarvoAdsData(Adverts::m_TarvoAdmobDataTbl, 7), nullptr);
}

}  // namespace
