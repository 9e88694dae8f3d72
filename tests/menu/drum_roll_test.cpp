// Drum rolls: repetition of short lists, roll-back and completion of a
// release, turning by key, taps on neighbours, the flight stop at the first
// entry, and the single-entry drum.
#include "menu_input_fixture.h"

namespace {

using K = KeyWord;

// Three entries in a drum of 5 rows of 60 at (330, 100), window 300 x 262;
// the select row 2 spans y 201..261 and rows are 60 apart.
class DrumRollTest : public MenuInputTest {
 protected:
  // dram_roll_init changes n and extends list in place, so n goes back to 3 before every call. idx
  // is the entry of the top row. With the select row at 2, -2 selects entry 0 and 0 selects entry
  // 2.
  void drum(int idx) {
    n = 3;
    m().dram_roll_init(0, 1, 300, 262, list, nullptr, nullptr, 16, 300, 60, n, 5, idx, 2);
    m().dram_area_set(0, 330, 100, 280, 50, 400, 362);
    // Cancels the wait after registration, which would otherwise swallow the first polls.
    d().drag_ctrl_wait_set(0, 0);
  }
  int ctrl(int64_t key = 0) { return m().dram_item_list_ctrl(gl(), 0, key); }
  int snap() { return m().drag_lists[0].hoseiy; }
  void slow_drag(int y0, int y1) {
    down(480, y0);
    ctrl();
    for (int i = 0; i < 8; ++i) {
      hold(480, y1);
      ctrl();
    }
    up(480, y1);
    ctrl();
  }
  // Starts with the distance left right after the release and adds one value per frame until the
  // drum rests, for at most 8 frames.
  std::vector<int> rest() {
    std::vector<int> s{snap()};
    none();
    for (int i = 0; i < 8 && snap() != 0; ++i) {
      ctrl();
      s.push_back(snap());
    }
    return s;
  }
  // Larger than the three entries because the repetition is written into the same array.
  int16_t list[16] = {10, 11, 12};
  int16_t n = 0;
};

TEST_F(DrumRollTest, ShortListsRepeatAndTheStartWraps) {
  drum(-2);
  // Three entries cannot fill five rows, so they are repeated once. The start -2 then wraps to -2
  // + 6 = 4.
  EXPECT_EQ(n, 6);
  EXPECT_EQ(list[3], 10);
  EXPECT_EQ(list[5], 12);
  EXPECT_EQ(m().drag_lists[0].idx, 4);
  EXPECT_EQ(ctrl(), 0) << "entry 0 in the select row";
}

TEST_F(DrumRollTest, ReleaseRollsBackUnderHalfARowAndCompletesOverIt) {
  drum(-2);
  // 25 pixels are under half of a 60 pixel row, so the drum goes back by 25. The 35 pixels below
  // are over it, which leaves 60 - 35 = 25 in the other direction, hence the minus sign.
  slow_drag(230, 255);
  EXPECT_EQ(rest(), (std::vector<int>{25, 15, 5, 0}));
  EXPECT_EQ(ctrl(), 0);

  drum(-2);
  slow_drag(230, 265);
  EXPECT_EQ(rest(), (std::vector<int>{-25, -15, -5, 0}));
  // One entry before 0 is 5, the repeated copy of entry 2.
  EXPECT_EQ(ctrl(), 5) << "the previous entry came to the select row";
}

TEST_F(DrumRollTest, KeyTurnsOneEntryInFiveFrames) {
  drum(-2);
  ctrl(K::_KEY_DIR_DOWN);
  // A turn is one row of 60 pixels. The call with the key already takes the first 10.
  EXPECT_EQ(rest(), (std::vector<int>{50, 40, 30, 20, 10, 0}));
  EXPECT_EQ(ctrl(), 1);
  ctrl(K::_KEY_DIR_UP);
  rest();
  EXPECT_EQ(ctrl(), 0);
}

TEST_F(DrumRollTest, TapOnANeighbourTurnsThenSelects) {
  drum(-2);
  down(480, 290);  // row 3, below the select row
  ctrl();
  up(480, 290);
  gl().joyTrg = 0;
  EXPECT_EQ(ctrl(), 0) << "0 while it moves";
  none();
  // The tap only starts the turn. Select is raised one frame after the rest, so the loop must stop
  // at the rest and leave that frame to the ctrl call below.
  for (int i = 0; i < 10 && snap() != 0; ++i) ctrl();
  EXPECT_EQ(gl().joyTrg & K::_KEY_DIR_SELECT, 0) << "resting is not yet a choice";
  EXPECT_EQ(ctrl(), 1) << "reported on the frame after it rests";
  EXPECT_NE(gl().joyTrg & K::_KEY_DIR_SELECT, 0);

  gl().joyTrg = 0;
  drum(-2);
  down(480, 350);  // row 4: two rows away
  ctrl();
  up(480, 350);
  ctrl();
  EXPECT_EQ(snap(), 0);
  EXPECT_EQ(gl().joyTrg & K::_KEY_DIR_SELECT, 0);

  down(480, 230);  // the select row itself decides at once
  ctrl();
  up(480, 230);
  EXPECT_EQ(ctrl(), 0);
  EXPECT_NE(gl().joyTrg & K::_KEY_DIR_SELECT, 0);
}

TEST_F(DrumRollTest, FastFlickStopsAtTheFirstEntryWhileDraggingCrosses) {
  // Two entries lie before the selected one. The flick of 120 pixels in three frames would carry
  // the drum past entry 0 if the flight did not stop there.
  drum(0);  // entry 2 selected
  down(480, 120);
  ctrl();
  hold(480, 180);
  ctrl();
  up(480, 240);
  ctrl();
  none();
  for (int i = 0; i < 60 && m().drag_button_stat_chk(0) != 0; ++i) ctrl();
  EXPECT_EQ(ctrl(), 0) << "stopped with entry 0 in the select row";

  drum(0);
  down(480, 110);
  ctrl();
  for (int i = 0; i < 8; ++i) {
    // 180 pixels are three rows, which from entry 2 is already beyond entry 0. A drag may cross it
    // into the repeated entries.
    hold(480, 290);
    ctrl();
  }
  EXPECT_EQ(m().drag_lists[0].add_idx, -4) << "no limit while dragging";
}

TEST_F(DrumRollTest, SingleEntryOnlyAcceptsItsSelectRow) {
  // drum() always sets three entries, so the setup is repeated here by hand. The single entry is
  // also filled up to 6, and move_flg marks the drum as fixed.
  n = 1;
  list[0] = 7;
  m().dram_roll_init(0, 1, 300, 262, list, nullptr, nullptr, 16, 300, 60, n, 5, -2, 2);
  m().dram_area_set(0, 330, 100, 280, 50, 400, 362);
  d().drag_ctrl_wait_set(0, 0);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(m().drag_lists[0].move_flg, 1);
  ctrl(K::_KEY_DIR_DOWN);
  EXPECT_EQ(snap(), 0) << "it cannot turn";
  // A tap on row 3 would normally turn the drum and then select. Here it does neither.
  down(480, 290);
  ctrl();
  up(480, 290);
  ctrl();
  EXPECT_EQ(gl().joyTrg & K::_KEY_DIR_SELECT, 0);
}

}  // namespace
