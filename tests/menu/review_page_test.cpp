// The title's review page, driven by taps from a fresh game: one tap on
// "Write a review" opens the store's page, marks the review as done in the
// system record and brings the title back; one tap on "Return" brings the
// title back and marks nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "support/screen_tour.h"

namespace {

// The title's Review row (bottom right), then the page's two buttons.
bool to_review_page(tour::Player& p) {
  if (!tour::to_title(p)) return false;
  p.tap(795, 553);
  if (!p.until(120, [&p] { return p.gl().gamPha == pha::kPointShop; })) return false;
  p.frames(20);
  return p.gl().gamPha == pha::kPointShop;
}

constexpr int kWriteY = 360, kReturnY = 450;

TEST(ReviewPageTest, OneTapOnWriteAReviewOpensTheStoreAndMarksTheReview) {
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(to_review_page(p));
  ASSERT_EQ(p.gl().sys_save[sys::kReviewDone], 0);
  p.tap(480, kWriteY);
  ASSERT_TRUE(p.until(60, [&p] { return p.gl().gamPha == pha::kTitleMenu; })) << "one tap brings the title back";
  EXPECT_EQ(p.gl().sys_save[sys::kReviewDone], 1);
  ASSERT_EQ(p.game.platform.opened_urls().size(), 1u);
  EXPECT_NE(p.game.platform.opened_urls()[0].find(p.g().device.pack_name), std::string::npos);
  std::array<int8_t, 256> sys{};
  ASSERT_EQ(p.g().device.getRecord(0, sys, 256), 256);
  EXPECT_EQ(sys[sys::kReviewDone], 1) << "the system record holds the mark";
  EXPECT_EQ(p.gl().title_jump, 0);
}

TEST(ReviewPageTest, OneTapOnReturnBringsTheTitleBackAndMarksNothing) {
  tour::Player p(tour::build_assets(), "ja");
  ASSERT_TRUE(to_review_page(p));
  p.tap(480, kReturnY);
  ASSERT_TRUE(p.until(60, [&p] { return p.gl().gamPha == pha::kTitleMenu; })) << "one tap brings the title back";
  EXPECT_EQ(p.gl().sys_save[sys::kReviewDone], 0);
  EXPECT_TRUE(p.game.platform.opened_urls().empty());
}

}  // namespace
