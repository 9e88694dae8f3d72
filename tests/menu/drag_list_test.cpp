// Drag lists: release snaps, flick inertia, catching a moving list, the end
// clamps, the frozen flight under a direction key, taps through
// item_list_ctrl and the decide key dropped while a list moves.
#include "menu_input_fixture.h"

namespace {

using K = KeyWord;

// A vertical list of 20 entries, 6 visible rows of 61 pixels, at (100, 100).
class DragListTest : public MenuInputTest {
 protected:
  // 6 rows of 61 pixels fill the 366 of the area. With 20 entries the last possible start is 20 -
  // 6 = 14.
  void list(int start) {
    area(0, 100, 100, 300, 366, 0, 0, 6, 1, 300, 61, 0, 61);
    m().drag_button_init(0, 1, 300, 61, 20, 6, 1, start);
  }
  int ctrl() { return m().drag_button_ctrl(gl(), 0, st, idx, 1, 10); }
  // Presses at y0, drags slowly (8 frames) to y1 and lifts there.
  void slow_drag(int y0, int y1) {
    // The finger jumps to y1 and then rests there. The eight frames make the press too long for a
    // flick, so the release only snaps.
    down(200, y0);
    ctrl();
    for (int i = 0; i < 8; ++i) {
      hold(200, y1);
      ctrl();
    }
    up(200, y1);
    ctrl();
  }
  // Written by ctrl. st follows the first entry shown in the window.
  int st = 0, idx = 0;
};

TEST_F(DragListTest, ReleaseCompletesThePartlyShownEntry) {
  list(0);
  down(200, 300);
  ctrl();
  hold(200, 230);
  ctrl();
  // The 70 pixels upwards split into one whole row of 61 in add_idx and a rest of 9 in add_posy.
  EXPECT_EQ(m().drag_lists[0].add_idx, 1);
  EXPECT_EQ(m().drag_lists[0].add_posy, -9);
  // Holds the finger still long enough that lifting it is no flick.
  for (int i = 0; i < 8; ++i) ctrl();
  up(200, 230);
  ctrl();
  // hoseiy is the way still to go. 9 of 61 pixels are already shown, so 52 remain. They shrink by
  // 10 a frame, and the last step goes from 12 straight to 0.
  std::vector<int> snaps{m().drag_lists[0].hoseiy};
  none();
  for (int i = 0; i < 5; ++i) {
    ctrl();
    snaps.push_back(m().drag_lists[0].hoseiy);
  }
  EXPECT_EQ(snaps, (std::vector<int>{52, 42, 32, 22, 12, 0}));
  // One row from the drag and one from the completed entry.
  EXPECT_EQ(st, 2);
  EXPECT_EQ(m().drag_button_stat_chk(0), 0);

  list(0);
  // 61 pixels are exactly one row, so no rest is left to snap.
  slow_drag(300, 239);
  EXPECT_EQ(st, 1) << "a drag of one whole row needs no snap";
  EXPECT_EQ(m().drag_lists[0].hoseiy, 0);
}

// A horizontal list runs the same rules along x: 20 entries, 5 in view,
// cells 100 wide at (100, 100).
TEST_F(DragListTest, HorizontalReleaseCompletesTheEntryAlongX) {
  area(0, 100, 100, 500, 100, 0, 0, 5, 5, 100, 100, 100, 0);
  m().drag_button_init(0, 0, 100, 100, 20, 5, 1, 0);
  down(400, 150);
  ctrl();
  for (int i = 0; i < 8; ++i) {
    hold(270, 150);
    ctrl();
  }
  // 130 pixels to the left are one cell of 100 and a rest of 30. The snap then has 100 - 30 = 70
  // to go.
  EXPECT_EQ(m().drag_lists[0].add_idx, 1);
  EXPECT_EQ(m().drag_lists[0].add_posx, -30);
  EXPECT_EQ(m().drag_lists[0].add_posy, 0);
  up(270, 150);
  ctrl();
  std::vector<int> snaps{m().drag_lists[0].hoseix};
  none();
  for (int i = 0; i < 7; ++i) {
    ctrl();
    snaps.push_back(m().drag_lists[0].hoseix);
  }
  EXPECT_EQ(snaps, (std::vector<int>{70, 60, 50, 40, 30, 20, 10, 0}));
  EXPECT_EQ(st, 2);
  EXPECT_EQ(m().drag_lists[0].hoseiy, 0) << "nothing moves across the axis";
  EXPECT_EQ(m().drag_button_stat_chk(0), 0);
}

TEST_F(DragListTest, FlickInertiaDecaysAndATouchCatchesTheList) {
  list(0);
  down(200, 400);
  ctrl();
  hold(200, 340);
  ctrl();
  up(200, 290);  // 110 pixels up in three frames: strength 3
  ctrl();
  // Speeds are fixed point with 65535 to the pixel: 655350 is 10 pixels, so strength 3 starts at
  // 50 pixels a frame. The minus sign means upwards.
  EXPECT_EQ(m().drag_lists[0].spdy, -5 * 655350);
  none();
  std::vector<int> steps;
  for (int i = 0; i < 5; ++i) {
    // addy accumulates the travel, so the difference across one call is the step of that frame.
    // The steps fit a factor of 0.85 a frame: 50, 42.5, 36.1, 30.7 and 26.1, cut to whole pixels.
    const int before = m().drag_lists[0].addy;
    ctrl();
    steps.push_back(before - m().drag_lists[0].addy);
  }
  EXPECT_EQ(steps, (std::vector<int>{50, 42, 36, 30, 26}));
  EXPECT_EQ(m().drag_button_stat_chk(0), 1);

  // The entry at the top is idx plus add_idx. The sum is compared because it names what the player
  // sees, however it is divided between the two.
  const int shown = m().drag_lists[0].idx + m().drag_lists[0].add_idx;
  const int off = m().drag_lists[0].add_posy;
  down(200, 300);
  ctrl();
  EXPECT_EQ(m().drag_lists[0].spdy, 0) << "the touch stops the flight";
  EXPECT_EQ(m().drag_lists[0].idx + m().drag_lists[0].add_idx, shown);
  EXPECT_EQ(m().drag_lists[0].add_posy, off) << "the list stays under the finger";
}

TEST_F(DragListTest, FlightStopsUnderFivePixelsAFrameAndSnaps) {
  list(0);
  down(200, 400);
  ctrl();
  hold(200, 360);
  ctrl();
  up(200, 330);  // 70 pixels: strength 1, 30 pixels a frame
  ctrl();
  none();
  int frames = 0;
  // The limit of 200 turns a list that never comes to rest into a failed check instead of an
  // endless loop.
  while (m().drag_button_stat_chk(0) != 0 && frames < 200) {
    ctrl();
    ++frames;
  }
  EXPECT_LT(frames, 200);
  EXPECT_EQ(m().drag_lists[0].add_posy, 0) << "rests on a whole entry";
  EXPECT_GT(st, 0);
  EXPECT_LE(st, 14);
}

TEST_F(DragListTest, EndsClampAndTheAnchorFollowsTheFinger) {
  list(0);
  down(200, 200);
  ctrl();
  hold(200, 260);
  ctrl();
  EXPECT_EQ(m().drag_lists[0].add_posy, 0) << "nothing before the first entry";
  EXPECT_EQ(m().drag_lists[0].add_idx, 0);
  // The anchor moves along with a finger that pulls against the end. When it turns back the list
  // follows at once, without first covering the 60 pixels pulled in vain.
  EXPECT_EQ(d().drag_start_y[0], 260);

  none();
  ctrl();
  // 14 is the last start, so the upward drag below meets the other clamp.
  list(14);
  down(200, 300);
  ctrl();
  hold(200, 240);
  ctrl();
  EXPECT_EQ(m().drag_lists[0].add_posy, 0) << "nothing after the last start";
  EXPECT_EQ(d().drag_start_y[0], 240);
  EXPECT_EQ(m().drag_lists[0].idx, 14);
}

TEST_F(DragListTest, DirectionKeyFreezesAFlight) {
  list(0);
  down(200, 400);
  ctrl();
  hold(200, 340);
  ctrl();
  up(200, 290);
  ctrl();
  none();
  const int travel = m().drag_lists[0].addy;
  gl().joy = K::_KEY_DIR_DOWN;
  // A direction key returns -1 and pauses the flight without ending it. Once the key is gone the
  // same flight goes on, which the last check shows by the changed travel.
  EXPECT_EQ(ctrl(), -1);
  EXPECT_EQ(m().drag_lists[0].addy, travel);
  gl().joy = 0;
  ctrl();
  EXPECT_NE(m().drag_lists[0].addy, travel);
}

TEST_F(DragListTest, TapsSelectThenDecide) {
  list(0);
  gl().itemIdx = gl().itemIdxSta = 0;
  const size_t before = shots();
  // y 252 lies in row 2 of the window, which spans 222..282.
  down(200, 100 + 2 * 61 + 30);
  m().item_list_ctrl(gl(), 0, 0, 0, 0, 0);
  up(200, 100 + 2 * 61 + 30);
  // Cleared before the release is handled, so a decide bit found afterwards can only come from the
  // tap.
  gl().joyTrg = 0;
  EXPECT_EQ(m().item_list_ctrl(gl(), 0, 0, 0, 0, 0), 2);
  EXPECT_EQ(gl().joyTrg & K::_KEY_DIR_SELECT, 0);
  EXPECT_EQ(shots(), before + 1);

  down(200, 100 + 2 * 61 + 30);
  // The second argument is the row selected now. The same tap now hits that row, which adds the
  // decide bit to joyTrg.
  m().item_list_ctrl(gl(), 2, 0, 0, 0, 0);
  up(200, 100 + 2 * 61 + 30);
  EXPECT_EQ(m().item_list_ctrl(gl(), 2, 0, 0, 0, 0), 2);
  EXPECT_NE(gl().joyTrg & K::_KEY_DIR_SELECT, 0) << "the selected row decides";

  // Touch keys of the rows: key 14 + 1 selects row 1 of the window.
  none();
  // A touch key works without a finger: the bit of key 0 shifted by 1 stands for row 1, and the
  // call returns 1.
  gl().joyTrg = K::_KEY_DIR_0 << 1;
  gl().itemIdx = 0;
  EXPECT_EQ(m().item_list_ctrl(gl(), 0, 0, 0, 3, 0), 1);
}

TEST_F(DragListTest, DecideIsDroppedWhileAListMoves) {
  list(0);
  down(200, 400);
  ctrl();
  hold(200, 340);
  ctrl();
  up(200, 290);
  ctrl();
  gl().joy = gl().joyNowTrg = gl().joyTrg = K::_KEY_DIR_SELECT;
  // key_proc produces joyCnt from the keys held, so the hold has to run after it. In the other
  // order the decide bit would be back in joyCnt.
  d().key_proc(gl());  // the frame head: the auto-repeat, then the hold
  m().drag_list_decide_hold(gl());
  EXPECT_EQ(gl().joyCnt & K::_KEY_DIR_SELECT, 0);
  EXPECT_EQ(gl().joyTrg & K::_KEY_DIR_SELECT, 0);
  // Setting the list up again ends its flight, and the same key press now gets through.
  m().drag_button_init(0, 1, 300, 61, 20, 6, 1, 0);
  gl().joy = gl().joyNowTrg = K::_KEY_DIR_SELECT;
  d().key_proc(gl());  // the frame head: the auto-repeat, then the hold
  m().drag_list_decide_hold(gl());
  EXPECT_NE(gl().joyCnt & K::_KEY_DIR_SELECT, 0) << "kept at rest";
}

}  // namespace
