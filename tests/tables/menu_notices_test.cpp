// The menu screens' lines of our own keep their rules: both languages are
// given, and each fits the window it is drawn in.
#include <gtest/gtest.h>

#include "support/text.h"
#include "tables/content/menu_notices.h"

TEST(MenuNotices, EveryLineHasBothLanguagesAndFitsItsWindow) {
  for (const menu_notice_content::Line& l : menu_notice_content::kAll) {
    EXPECT_FALSE(l.ja.empty()) << l.en;
    EXPECT_FALSE(l.en.empty()) << l.ja;
    EXPECT_LE(code_points(l.ja).size(), 24u) << l.ja;
    EXPECT_LE(l.en.size(), 40u) << l.en;
  }
}
