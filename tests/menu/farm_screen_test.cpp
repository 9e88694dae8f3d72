// The plant-pot screen driven headless by keys and taps against a set UTC
// clock: planting, the growth agent, harvesting, buying a pot and the
// refusals.
#include <gtest/gtest.h>

#include "../party/party_fixture.h"
#include "core/core.h"
#include "menu/menu.h"
#include "platform/utc_clock.h"
#include "screens/screens.h"

namespace {

constexpr int64_t tap(int key) { return int64_t{1} << key; }
constexpr int64_t kDecide = 0x400, kBack = 0x100, kRight = 0x40;
constexpr int kSeed = 22, kAgent = 533;

class FarmScreenTest : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    t.platform.utc_clock().set({2026, 4, 1, 9, 0, 0});
    gl().sys_save[sys::kPotLocked] = 0;
    gl().sys_save[sys::kPotLocked + 1] = 1;
    gl().sys_save[sys::kPotLocked + 2] = 1;
    count(kSeed) = 2;
    depth = t.g().menu.delegate_idx;
    t.g().menu.menu_farm_init(gl());
  }
  void frame(int64_t trg, int64_t held = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = held;
    t.g().menu.menu_farm_ctrl(gl());
    t.g().menu.menu_farm_draw(gl());
    gl().joyTrg = gl().joyCnt = 0;
  }
  void points(int n) { t.g().core.sint_set(gl(), gl().kakin_hensu, 0, n); }
  int balance() { return t.g().core.sint_get(gl(), gl().kakin_hensu, 0); }
  void plant_pot0() {
    frame(kDecide);  // pot 0 is empty: the seed list
    ASSERT_EQ(gl().genCnt, 1);
    frame(kDecide);  // the plant question
    frame(0, kRight);
    frame(kDecide);
  }
  int depth = 0;
};

TEST_F(FarmScreenTest, PlantFinishWithAgentsAndHarvest) {
  EXPECT_EQ(t.g().menu.delegate_idx, depth + 1);
  plant_pot0();
  EXPECT_EQ(gl().genCnt, 0);
  EXPECT_EQ(var(hensu::kPotSeed), kSeed);
  EXPECT_EQ(var(hensu::kPotProduct), kSeed + 44);
  const int yield = var(hensu::kPotYield);
  EXPECT_TRUE(yield == 1 || yield == 2 || yield == 3 || yield == 6) << yield;
  EXPECT_EQ(count(kSeed), 1);
  EXPECT_EQ(var(hensu::kStatUnused3228), 1);
  EXPECT_EQ(var(hensu::kPotTime + 9), 9);  // planted at 09:00

  // Growing without agents: a dialog, nothing changes.
  t.platform.utc_clock().advance(90 * 60);
  frame(kDecide);
  EXPECT_EQ(gl().dialogFlg, 2);
  gl().dialogFlg = 0;
  // With three agents (2 h 30 min left) the question asks for three.
  count(kAgent) = 3;
  frame(kDecide);
  EXPECT_EQ(gl().selAsk, 1);
  EXPECT_EQ(gl().selOpt, 1);
  frame(0, kRight);
  frame(kDecide);
  EXPECT_EQ(gl().selAsk, 2);
  EXPECT_EQ(count(kAgent), 0);
  EXPECT_EQ(var(hensu::kPotTime + 6), 31);  // the day moved back to 31 March
  frame(tap(23));                           // the message closes on a tap anywhere
  EXPECT_EQ(gl().mnuFlg & 0x20000000, 0);
  EXPECT_EQ(party().farm_syuukaku_chk(gl()), 1);

  // Harvest: the effect, then the product and the dialog.
  frame(tap(14));
  EXPECT_EQ(gl().farm_efe_set, 1);
  for (int f = 0; f <= FarmScreen::kEffectFrames && gl().farm_efe_set == 1; ++f) frame(0);
  EXPECT_EQ(gl().farm_efe_set, 0);
  EXPECT_EQ(gl().dialogFlg, 4);
  EXPECT_EQ(count(kSeed + 44), yield);
  EXPECT_EQ(var(hensu::kPotSeed), 0);
  EXPECT_EQ(var(hensu::kStatHarvests), 1);
  EXPECT_EQ(t.g().core.bdat_get(gl().sys_save, sys::kHarvestTime, 2), 2026);
  gl().dialogFlg = 0;

  // Back closes the screen.
  frame(kBack);
  EXPECT_EQ(t.g().menu.delegate_idx, depth);
}

TEST_F(FarmScreenTest, BuyingAPotCostsExactlyItsPrice) {
  points(99);
  frame(0, kRight);
  EXPECT_EQ(gl().selCurPos, 1);
  frame(kDecide);
  EXPECT_EQ(gl().dialogFlg, 4);  // not enough
  gl().dialogFlg = 0;
  points(100);
  frame(kDecide);
  EXPECT_EQ(gl().selOpt, 2);
  frame(tap(22));  // with touch operation a tap on an answer confirms it at once
  EXPECT_EQ(gl().selAsk, 2);
  EXPECT_EQ(balance(), 0);
  EXPECT_EQ(gl().sys_save[sys::kPotLocked + 1], 0);
  frame(kDecide);
  frame(kDecide);  // the bought pot is empty now: the seed list opens
  EXPECT_EQ(gl().genCnt, 1);
  frame(kBack);    // back closes only the list
  EXPECT_EQ(gl().genCnt, 0);
  EXPECT_EQ(t.g().menu.delegate_idx, depth + 1);
}

TEST_F(FarmScreenTest, AHarvestThatWouldNotFitIsRefused) {
  for (int held : {95, 94}) {
    var(hensu::kPotSeed) = 17;
    var(hensu::kPotProduct) = 61;
    var(hensu::kPotYield) = 4;
    party().set_ueki_time(gl(), 0);
    party().use_seichouzai(gl(), 0);
    count(61) = static_cast<int8_t>(held);
    frame(kDecide);
    if (held == 95) {
      EXPECT_EQ(gl().dialogFlg, 2);
      EXPECT_EQ(gl().farm_efe_set, 0);
      gl().dialogFlg = 0;
    } else {
      EXPECT_EQ(gl().farm_efe_set, 1);
      for (int f = 0; f <= FarmScreen::kEffectFrames && gl().farm_efe_set == 1; ++f) frame(0);
      EXPECT_EQ(count(61), 98);
    }
  }
}

TEST(FarmYield, RollClassesAndSeedRows) {
  struct Case {
    int seed, roll, yield;
  };
  const Case cases[] = {{17, 0, 3}, {17, 69, 3}, {17, 70, 4}, {20, 85, 4}, {20, 86, 5}, {21, 95, 4},
                        {21, 96, 8}, {22, 99, 6}, {22, 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(FarmScreen::seed_yield(c.seed, c.roll), c.yield) << c.seed << " " << c.roll;
}

}  // namespace
