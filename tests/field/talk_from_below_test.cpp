// Things that stand on the floor are spoken to from every side, straight
// below too: the hero walks up to them, stops on the cell right below (not
// short of it), and the decide key opens their words. The float stone
// before the machine of Selim Island's old passage (field 11) and the
// pedestal of the glowing stone in Norn Island's cave (field 13), whose
// guardian wakes when it is touched, on the generated data set.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "script/script_state.h"
#include "support/screen_tour.h"

namespace {

struct Thing {
  const char* name;
  int field, chr;  // the map, and the thing's place in its list of people
  int cx, cy;      // its cell
};

TEST(TalkFromBelowTest, TheHeroWalksUpToTheThingAndItsWordsOpen) {
  const std::string assets = tour::build_assets();
  for (const Thing& t : {Thing{"the float stone", 11, 6, 20, 6}, Thing{"the pedestal of the glowing stone", 13, 3, 56, 38}}) {
    SCOPED_TRACE(t.name);
    tour::Player p(assets, "en");
    ASSERT_TRUE(tour::to_town(p));
    GameLib& l = p.gl();
    // Three cells below it, then up until stopped.
    ASSERT_TRUE(tour::carry(p, t.field, t.cx, t.cy + 3));
    const auto c = static_cast<size_t>(t.chr);
    const int tx = l.fs().gchr_x[c], ty = l.fs().gchr_y[c];
    ASSERT_EQ(tx, t.cx * 60);
    ASSERT_EQ(ty, t.cy * 60);
    const auto h = static_cast<size_t>(l.fs().plyIdx);
    ASSERT_EQ(l.fs().gchr_x[h], tx);
    ASSERT_EQ(l.fs().gchr_y[h], ty + 180);
    p.press("up", 24);
    p.frames(40);
    EXPECT_EQ(l.fs().gchr_x[h], tx);
    EXPECT_EQ(l.fs().gchr_y[h], ty + 60) << "stopped on the cell right below";
    EXPECT_EQ(l.fs().gchr_muki[h], 1) << "facing it";
    ASSERT_TRUE(p.field_free());
    p.press("a");
    EXPECT_TRUE(p.until(60, [&] { return l.ss().scr_msg_idx != -1; })) << "its words open";
  }
}

}  // namespace
