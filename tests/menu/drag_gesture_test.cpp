// Gestures of the drag areas: taps on key cells, the drag threshold, flicks,
// the direction-key reset and the wait after registration.
#include "menu_input_fixture.h"

namespace {

using K = KeyWord;

// Area (100, 100, 300 x 100) with three 80 x 80 cells at (110, 110), 90 apart.
class DragGestureTest : public MenuInputTest {
 protected:
  // Cell k covers x from 110 + 90k to 190 + 90k, which leaves gaps of 10 pixels. A tap at x 333
  // falls into cell 2 (290..370), one at 195 into the gap after cell 0.
  void cells() { area(0, 100, 100, 300, 100, 10, 10, 3, 3, 80, 80, 90, 0); }
};

TEST_F(DragGestureTest, TapReportsTheCellUnderTheReleasePoint) {
  cells();
  down(330, 150);
  // A press alone reports nothing. The tap is known only at the release, where poll gives 18 and
  // key holds the cell.
  EXPECT_EQ(poll(0, 1, 7, 10), 0);
  hold(333, 152);
  EXPECT_EQ(poll(0, 1, 7, 10), 0) << "3 pixels is below the threshold";
  up(333, 152);
  EXPECT_EQ(poll(0, 1, 7, 10), 18);
  EXPECT_EQ(key, 2);

  down(195, 150);  // between cell 0 (110..190) and cell 1 (200..280)
  poll(0, 1, 7, 10);
  up(195, 150);
  EXPECT_EQ(poll(0, 1, 7, 10), 0);
  // A release in a gap gives code 0 and resets key to -1, so the 2 of the previous tap does not
  // linger.
  EXPECT_EQ(key, -1);
}

TEST_F(DragGestureTest, DragSwitchesAtTheThresholdAndStaysOn) {
  cells();
  down(200, 150);
  poll(0, 1, 7, 10);
  // 9 pixels are still a press and 10 are a drag. From then on the drag stays on: back at 201, one
  // pixel from the press point, the code is still 1 and ax simply follows.
  hold(209, 150);
  EXPECT_EQ(poll(0, 1, 7, 10), 0);
  EXPECT_EQ(ax, 0) << "no movement below the threshold";
  hold(210, 150);
  EXPECT_EQ(poll(0, 1, 7, 10), 1);
  EXPECT_EQ(ax, 10) << "the full movement from the press point";
  EXPECT_EQ(ox, 110);
  hold(201, 150);
  EXPECT_EQ(poll(0, 1, 7, 10), 1);
  EXPECT_EQ(ax, 1);
}

TEST_F(DragGestureTest, FlicksByDirectionLengthAndTime) {
  // The expected codes fit a base per direction plus the strength: right 2, up 6, left 10, down
  // 14. Up with strength 3 is therefore 6 + 3 = 9, and down with strength 2 is 14 + 2 = 16.
  struct Case {
    int dx, dy, frames, code;
  } cases[] = {
      {-25, 0, 3, 10},   // left, strength 0
      {0, -120, 3, 9},   // up, strength 3
      {40, 0, 3, 3},     // right, strength 1
      {0, 80, 3, 16},    // down, strength 2
      {-25, 0, 7, 0},    // held too long
      {-15, 12, 3, 0},   // too short on both axes
  };
  for (const auto& c : cases) {
    area(0, 0, 0, 960, 640);
    down(250, 150);
    poll(0, 1, 7, 10);
    // The finger covers the way in equal parts and the release makes the last one. With 3 frames
    // and dx -25 it is held at -8 and -16, then lifted at -25.
    for (int f = 1; f < c.frames; ++f) {
      hold(250 + c.dx * f / c.frames, 150 + c.dy * f / c.frames);
      poll(0, 1, 7, 10);
    }
    up(250 + c.dx, 150 + c.dy);
    EXPECT_EQ(poll(0, 1, 7, 10), c.code) << c.dx << "," << c.dy << " in " << c.frames;
    none();
  }
}

TEST_F(DragGestureTest, DirectionKeyDropsTheDrag) {
  cells();
  down(200, 150);
  poll(0, 1, 7, 10);
  hold(240, 150);
  EXPECT_EQ(poll(0, 1, 7, 10), 1);
  // A direction key in the middle of a drag gives code 19 and sets the anchors to -1, so the
  // finger has nothing left to measure from.
  gl().joy = K::_KEY_DIR_LEFT;
  EXPECT_EQ(poll(0, 1, 7, 10), 19);
  EXPECT_EQ(d().drag_idx[0], -1);
  EXPECT_EQ(d().drag_start_x[0], -1);
  gl().joy = 0;
  hold(250, 150);
  EXPECT_EQ(poll(0, 1, 7, 10), 0) << "a held finger does not restart a dropped drag outside a press";
}

TEST_F(DragGestureTest, NewAreaWaitsFivePollsAndUnregisteredAreasReportNothing) {
  EXPECT_EQ(poll(1, 1, 7, 10), 0);
  // Registers the area directly and leaves the wait running, unlike the tests above, which get
  // answers from their first poll.
  d().drag_area_set_sub(1, 100, 100, 300, 100, 100, 100, 300, 100, 10, 10, 3, 3, 80, 80, 90, 0);
  // Presses and releases alternate, so complete taps fall inside the wait and must be swallowed.
  // The fifth poll is a press, and the tap after the loop starts with a new one.
  for (int i = 0; i < 5; ++i) {
    if (i % 2 == 0)
      down(330, 150);
    else
      up(330, 150);
    EXPECT_EQ(poll(1, 1, 7, 10), 0) << "poll " << i << " of the wait";
  }
  EXPECT_EQ(d().drag_wait[1], 0);
  down(330, 150);
  poll(1, 1, 7, 10);
  up(330, 150);
  EXPECT_EQ(poll(1, 1, 7, 10), 18);
}

TEST_F(DragGestureTest, ReanchorCarriesAnOffsetIntoTheFlickMeasure) {
  area(0, 100, 100, 300, 300);
  down(200, 200);
  poll(0, 1, 7, 10);
  // The anchor moves from 200 to 170, and the 30 pixels this adds are remembered in
  // drag_sub_dist_y. They are taken off again when the release is measured, so moving the anchor
  // does not itself make a flick.
  m().drag_ctrl_start_pos_set(0, 0, -30);
  EXPECT_EQ(d().drag_start_y[0], 170);
  EXPECT_EQ(d().drag_mode[0], 1) << "an offset of 5 pixels or more is already a drag";
  EXPECT_EQ(d().drag_sub_dist_y[0], 30);
  up(200, 150);  // 20 pixels from the new anchor, less the 30 carried: no flick
  EXPECT_EQ(poll(0, 1, 7, 10), 0);
}

}  // namespace
