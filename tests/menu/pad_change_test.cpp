// The pad-change key: it switches touch and pad control from the kinds the
// options remember, not during a tap-to-move walk, and once per lock-out.
#include "core/saved_index.h"
#include "field/field_state.h"
#include "menu_input_fixture.h"

namespace {

constexpr int64_t kPadKey = int64_t{1} << 35;

class PadChangeTest : public MenuInputTest {
 protected:
  bool tap() {
    gl().key_pad_chg_draw = 1;
    gl().joyTrg = kPadKey;
    const bool changed = m().pad_chg_chk(gl());
    gl().joyTrg = 0;
    return changed;
  }
  int8_t& mode() { return gl().sys_save[sys::kControlMode]; }
};

TEST_F(PadChangeTest, SwitchesBetweenTheRememberedKindsOncePerLockOut) {
  struct Case {
    int from, pad_kind, touch_kind, to;
  };
  const Case cases[] = {{0, 1, 0, 3}, {1, 0, 0, 2}, {2, 0, 1, 1}, {3, 1, 0, 0}, {0, 7, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 10 + c.pad_kind);
    mode() = static_cast<int8_t>(c.from);
    gl().sys_save[sys::kPadSize] = static_cast<int8_t>(c.pad_kind);
    gl().sys_save[sys::kPadLayout] = static_cast<int8_t>(c.touch_kind);
    gl().pad_chg_wait = 0;
    gl().fs().ply_next_pos_x = gl().fs().ply_next_pos_y = -1;
    const size_t before = shots();
    EXPECT_TRUE(tap());
    EXPECT_EQ(mode(), c.to);
    EXPECT_EQ(shots(), before + 1);
    // A second tap within the lock-out changes nothing.
    EXPECT_FALSE(tap());
    EXPECT_EQ(mode(), c.to);
  }
}

TEST_F(PadChangeTest, DoesNothingDuringATapWalkOrWhileHidden) {
  mode() = 0;
  gl().pad_chg_wait = 0;
  gl().fs().ply_next_pos_x = 12;
  gl().fs().ply_next_pos_y = 9;
  EXPECT_FALSE(tap());
  gl().fs().ply_next_pos_x = gl().fs().ply_next_pos_y = -1;
  gl().key_pad_chg_draw = 0;
  gl().joyTrg = kPadKey;
  EXPECT_FALSE(m().pad_chg_chk(gl()));
  EXPECT_EQ(mode(), 0);
}

}  // namespace
