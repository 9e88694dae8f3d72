// The message history on a new game: closed while the opening scene plays,
// offered on the talks after it (the right soft key reads "History" on a
// message page: the label its soft key shows). A new game, the opening's first page, then the opening
// talked through and Galeos talked to again.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "script/script_state.h"
#include "support/screen_tour.h"

namespace {

constexpr int kGaleos = 11;
constexpr int kHistoryLabel = 41;

TEST(HistoryAfterOpeningTest, TheHistoryOpensOnTalksAfterTheOpeningOnly) {
  {
    tour::Player p(tour::build_assets(), "en");
    ASSERT_TRUE(tour::to_message(p));
    p.frames(5);
    EXPECT_NE(p.gl().sftKeyNum2, kHistoryLabel) << "no history during the opening";
  }
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_town(p));
  const GameLib& l = p.gl();
  EXPECT_EQ(l.scr_flg[flg::kHistoryFlag], 0) << "the opening's end allows the history";
  ASSERT_EQ(l.fs().gchr_x[kGaleos], l.fs().gchr_x[0] - 4 * 60);
  p.press("left", 13);
  p.frames(20);
  p.press("a");
  ASSERT_TRUE(p.until(60, [&p] { return p.gl().ss().scr_msg_idx != -1; })) << "his talk starts";
  EXPECT_TRUE(p.until(120, [&p] { return p.gl().sftKeyNum2 == kHistoryLabel; })) << "the history is offered on his page";
}

}  // namespace
