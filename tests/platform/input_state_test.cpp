/*
 * Checks how InputState turns raw key, button, axis and touch calls into edges and phases. A call
 * shows in the queries at once, and begin_frame() then retires the edges and moves the touches on
 * while held keys stay held. Tests therefore open a frame, feed input, and query before opening
 * the next.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace {
using plat::InputState;
using plat::Key;
using plat::TouchPhase;

TEST(InputStateTest, KeyAndButtonEdges) {
  InputState in;
  in.begin_frame();
  in.set_key(Key::Return, true);
  in.set_button("AndroidAButton", true);
  EXPECT_TRUE(in.key_down(Key::Return));
  EXPECT_TRUE(in.button_down("AndroidAButton"));
  in.begin_frame();
  EXPECT_TRUE(in.key_held(Key::Return));
  EXPECT_FALSE(in.key_down(Key::Return));
  in.set_key(Key::Return, false);
  in.set_button("AndroidAButton", false);
  EXPECT_TRUE(in.key_up(Key::Return));
  EXPECT_TRUE(in.button_up("AndroidAButton"));
  // A name that was never set reads as released, or as 0 for an axis.
  EXPECT_FALSE(in.button_held("unknown"));
  EXPECT_EQ(in.axis("unknown"), 0.f);
}

TEST(InputStateTest, TouchPhasesAcrossFrames) {
  InputState in;
  in.begin_frame();
  in.touch_down(0, 10, 20);
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  in.begin_frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
  in.touch_move(0, 12, 20);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  in.begin_frame();
  // The ended touch stays listed for the rest of this frame; the next begin_frame() removes it.
  in.touch_up(0, 12, 20);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  in.begin_frame();
  EXPECT_TRUE(in.touches().empty());
}

TEST(InputStateTest, ATapWithinOneFrameIsSeenDownThenLifted) {
  InputState in;
  in.begin_frame();
  in.touch_down(3, 5, 5);
  in.touch_up(3, 6, 5);
  ASSERT_EQ(in.touches().size(), 1u);
  // The lift is held back one frame, so code that polls once a frame sees both phases. Its
  // position, x = 6, is kept for the Ended report.
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  in.begin_frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(in.touches()[0].x, 6.f);
  in.begin_frame();
  EXPECT_TRUE(in.touches().empty());
}
TEST(InputStateTest, FramesAreCountedAndReleaseAllLetsGoOfEverything) {
  InputState in;
  EXPECT_EQ(in.frame(), 0);
  in.begin_frame();
  in.set_key(Key::Up, true);
  in.set_button("AndroidBButton", true);
  in.set_axis("AndroidLeftStickX", 0.5f);
  in.touch_down(0, 1, 2);
  in.begin_frame();
  EXPECT_EQ(in.frame(), 2);
  // Letting go counts as a normal release in the current frame: up edges appear, the axis returns
  // to 0, and the touch stays listed as Ended.
  in.release_all();
  EXPECT_TRUE(in.key_up(Key::Up));
  EXPECT_TRUE(in.button_up("AndroidBButton"));
  EXPECT_EQ(in.axis("AndroidLeftStickX"), 0.f);
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
}
}  // namespace
