// The decide key talks to the person the hero has just walked up to, as
// soon as the step has ended: a new game, the opening talked through, three
// cells left along the square to Galeos, then decide. (A press in the very
// frame after the arrow key's release can be lost: the key check applies
// one table event per frame and the released direction's event arrives a
// frame late; the device tests cover that rule.)
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "script/script_state.h"
#include "support/screen_tour.h"

namespace {

constexpr int kGaleos = 11;

TEST(DecideAfterStepTest, DecideRightAfterTheWalkTalksToThePersonInFront) {
  for (int gap : {2, 3, 8}) {
    SCOPED_TRACE(gap);
    tour::Player p(tour::build_assets(), "en");
    ASSERT_TRUE(tour::to_town(p));
    const GameLib& l = p.gl();
    // Galeos stands three cells left of the start, on the hero's row.
    ASSERT_EQ(l.fs().gchr_y[kGaleos], l.fs().gchr_y[0]);
    ASSERT_EQ(l.fs().gchr_x[kGaleos], l.fs().gchr_x[0] - 4 * 60);
    p.press("left", 13);
    p.frames(13 + gap);
    ASSERT_EQ(l.fs().gchr_x[0], l.fs().gchr_x[kGaleos] + 60) << "next to him, the step ended";
    p.press("a");
    EXPECT_TRUE(p.until(60, [&p] { return p.gl().ss().scr_msg_idx != -1; })) << "his talk starts";
  }
}

}  // namespace
