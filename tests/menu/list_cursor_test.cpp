// The list cursor's modes, the page flick, the page tabs, the slot pager and
// the scroll bar.
#include "menu_input_fixture.h"

namespace {

using K = KeyWord;

using ListCursorTest = MenuInputTest;

// One cursor step with its expected result: n entries, v rows in the window, x columns, cnt and
// trg for joyCnt and joyTrg, then the cursor c and window start st. The order n, v differs from
// item_csr_move_sub, which takes v before n.
struct Move {
  int mode, n, v, x;
  int64_t cnt, trg;
  int c, st;
  int want_c, want_st;
  const char* what;
};

// Modes 0 and 4 scroll one entry at a time, so 10 entries with 6 in view end at window start 4.
// Mode 2 turns whole pages: 3 rows of 2 columns make 6 cells, so 13 entries start pages at 0, 6
// and 12. Right from cell 5, the third row's last column, lands on 6 + 4 = 10. Mode 1 scrolls by
// rows of 3, so the window start moves in threes.
TEST_F(ListCursorTest, CursorModesMoveAndWrap) {
  const Move cases[] = {
      {0, 10, 6, 1, K::_KEY_DIR_DOWN, 0, 5, 0, 6, 1, "mode 0 down scrolls"},
      {0, 10, 6, 1, K::_KEY_DIR_DOWN, 0, 9, 4, 0, 0, "mode 0 down wraps to the top"},
      {0, 10, 6, 1, K::_KEY_DIR_UP, 0, 0, 0, 9, 4, "mode 0 up wraps to the bottom"},
      {0, 10, 6, 1, 0, K::_KEY_DIR_RIGHT, 0, 0, 4, 4, "mode 0 page down"},
      {0, 10, 6, 1, 0, K::_KEY_DIR_LEFT, 4, 4, 0, 0, "mode 0 page up"},
      {0, 5, 6, 1, 0, K::_KEY_DIR_RIGHT, 2, 0, 2, 0, "mode 0 page keys on a short list"},
      {2, 13, 3, 2, K::_KEY_DIR_DOWN, 0, 4, 0, 4, 0, "mode 2 down at the window's end"},
      {2, 13, 3, 2, K::_KEY_DIR_RIGHT, 0, 5, 0, 10, 6, "mode 2 right turns to page 1"},
      {2, 13, 3, 2, K::_KEY_DIR_LEFT, 0, 0, 0, 12, 12, "mode 2 left from page 0 goes to the last page"},
      {2, 13, 3, 2, K::_KEY_DIR_RIGHT, 0, 12, 12, 0, 0, "mode 2 right from a short last row"},
      {1, 7, 2, 3, K::_KEY_DIR_UP, 0, 1, 0, 4, 3, "mode 1 up wraps to the same column"},
      {1, 7, 2, 3, K::_KEY_DIR_DOWN, 0, 5, 3, 2, 0, "mode 1 down past a missing cell wraps"},
      {4, 10, 6, 6, K::_KEY_DIR_RIGHT, 0, 5, 0, 6, 1, "mode 4 right scrolls one entry"},
      {4, 10, 6, 6, K::_KEY_DIR_LEFT, 0, 0, 0, 9, 4, "mode 4 left wraps"},
  };
  for (const auto& c : cases) {
    // Both key fields are written for each case, so no key is left over from the case before.
    // Steps come through joyCnt, mode 0's page keys through joyTrg.
    gl().item_csr_mode = static_cast<int8_t>(c.mode);
    gl().joyCnt = c.cnt;
    gl().joyTrg = c.trg;
    int csr[2] = {c.c, c.st};
    m().item_csr_move_sub(gl(), csr, c.v, c.n, c.x);
    EXPECT_EQ(csr[0], c.want_c) << c.what;
    EXPECT_EQ(csr[1], c.want_st) << c.what;
  }
}

// Cell 4 is in the bottom row of a 3 x 2 page, so Down has nowhere to go and must stay silent; Up
// then moves to cell 2 and adds exactly one sound.
TEST_F(ListCursorTest, CursorSoundOnlyWhenTheCursorMoves) {
  gl().item_csr_mode = 2;
  gl().joyCnt = K::_KEY_DIR_DOWN;
  int csr[2] = {4, 0};
  const size_t before = shots();
  m().item_csr_move_sub(gl(), csr, 3, 13, 2);
  EXPECT_EQ(shots(), before);
  gl().joyCnt = K::_KEY_DIR_UP;
  m().item_csr_move_sub(gl(), csr, 3, 13, 2);
  EXPECT_EQ(shots(), before + 1);
  int none[2] = {0, 0};
  m().item_csr_move_sub(gl(), none, 3, 0, 2);
  EXPECT_EQ(none[0], 0) << "an empty list does nothing";
}

// A speed of -1 runs the flick forward. menu_flick_ctrl returns 0 while it slides and changes sel
// by the page size, 6 to 12, only on landing, when offset and speed go back to 0.
TEST_F(ListCursorTest, FlickEasesAndLandsOnePageOn) {
  m().menu_flick_init(gl());
  gl().menu_pos_spd_x = -1;
  int sel = 6;
  std::vector<int> offs;
  int frames = 0;
  // The frame limit keeps a flick that never lands from hanging the test.
  while (m().menu_flick_ctrl(gl(), sel, 6) == 0 && frames < 100) {
    offs.push_back(gl().menu_pos_add_x);
    ++frames;
  }
  ASSERT_GE(offs.size(), 9u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(offs[static_cast<size_t>(i)], -100 * (i + 1));
  // From -800: 160 left, then 85 % steps of what remains.
  EXPECT_EQ(offs[8], -800 - 100);
  // 60 pixels remain to 960; 85 % of them is 51, giving -951. The 9 left are few enough for the
  // next call to land, so -951 is the last offset recorded.
  EXPECT_EQ(offs[9], -900 - 60 * 85 / 100);
  EXPECT_EQ(sel, 12);
  EXPECT_EQ(gl().menu_pos_add_x, 0);
  EXPECT_EQ(gl().menu_pos_spd_x, 0);
  const int last = offs.back();
  EXPECT_EQ(last, -951) << "it lands on the frame that finds at most 9 pixels left";
}

// Crossing a page edge takes two stages: item_csr_ctrl3 only sets the flick going, and
// item_csr_flick_finish, called once a frame, moves st and c when it lands.
TEST_F(ListCursorTest, PagedGridCrossingAPageStartsAFlickThatLands) {
  m().menu_flick_init(gl());
  int c = 5, st = 0;  // last column of page 0, 13 entries, 2 x 3 per page
  gl().joyCnt = K::_KEY_DIR_RIGHT;
  m().item_csr_ctrl3(gl(), 3, 13, 2, c, st);
  EXPECT_EQ(gl().menu_pos_spd_x, -1);
  EXPECT_EQ(st, 0) << "the flick turns the page, not the key";
  gl().joyCnt = 0;
  int landed = 0;
  for (int i = 0; i < 40 && landed == 0; ++i) landed = m().item_csr_flick_finish(gl(), c, st, 6, 13);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(st, 6);
  EXPECT_EQ(c, 10) << "same row, first column of the next page";

  // Left on page 0 jumps to the last page.
  c = 0, st = 0;
  gl().joyCnt = K::_KEY_DIR_LEFT;
  m().item_csr_ctrl3(gl(), 3, 13, 2, c, st);
  gl().joyCnt = 0;
  landed = 0;
  // The last page starts at 12 and holds a single entry, so both the page start and the cursor
  // must end on 12.
  for (int i = 0; i < 40 && landed == 0; ++i) landed = m().item_csr_flick_finish(gl(), c, st, 6, 13);
  EXPECT_EQ(st, 12);
  EXPECT_EQ(c, 12) << "lowered to the last entry";
  EXPECT_EQ(gl().menu_flick_jump_idx, -1);
}

TEST_F(ListCursorTest, SwipeStartsAFlickAndReportsTheEnds) {
  area(0, 0, 0, 960, 640);
  // Presses and drags half way, checking on each frame. The release is left to the caller, whose
  // own menu_flick_chk call gives the answer under test.
  auto swipe = [&](int dx) {
    down(480, 300);
    m().menu_flick_chk(gl(), 0, 0);
    hold(480 + dx / 2, 300);
    m().menu_flick_chk(gl(), 0, 0);
  };
  swipe(-80);
  up(400, 300);
  EXPECT_EQ(m().menu_flick_chk(gl(), 6, 6), 2) << "forward on the last page";
  swipe(-80);
  up(400, 300);
  EXPECT_EQ(m().menu_flick_chk(gl(), 0, 6), 1);
  EXPECT_EQ(gl().menu_pos_spd_x, -1);
  EXPECT_EQ(m().menu_flick_chk(gl(), 0, 6), 1) << "busy while it runs";
  // Ends the flick still running; without this the next check would answer 1 for busy instead of
  // 3.
  m().menu_flick_init(gl());
  swipe(80);
  up(560, 300);
  EXPECT_EQ(m().menu_flick_chk(gl(), 0, 6), 3) << "back on the first page";
}

// The strip is 3 * 36 + 28 = 136 wide, so it begins at 480 - 68 = 412. The result is the tab
// number plus one, since 0 means no tap was completed.
TEST_F(ListCursorTest, PageTabsCompleteOnlyATapOnOneTab) {
  // Four 28-pixel tabs 36 apart centred on 480: tab t spans 412 + 36 t .. + 28.
  const int y = 100, tab2 = 412 + 72 + 14, tab3 = 412 + 108 + 14;
  m().page_window_touch_init();
  down(tab2, y + 14);
  EXPECT_EQ(m().page_window_touch_ctrl(480, y, 28, 36, 4, 0), 0);
  hold(tab3, y + 14);
  EXPECT_EQ(m().page_window_touch_ctrl(480, y, 28, 36, 4, 0), 0);
  up(tab3, y + 14);
  EXPECT_EQ(m().page_window_touch_ctrl(480, y, 28, 36, 4, 0), 0) << "slid to another tab";

  down(tab2, y + 14);
  m().page_window_touch_ctrl(480, y, 28, 36, 4, 0);
  // y + 60 is below the 28-pixel strip. Coming back to the same tab before lifting does not revive
  // the press.
  hold(tab2, y + 60);
  m().page_window_touch_ctrl(480, y, 28, 36, 4, 0);
  up(tab2, y + 14);
  EXPECT_EQ(m().page_window_touch_ctrl(480, y, 28, 36, 4, 0), 0) << "left the strip";

  down(tab2, y + 14);
  m().page_window_touch_ctrl(480, y, 28, 36, 4, 0);
  up(tab2, y + 14);
  EXPECT_EQ(m().page_window_touch_ctrl(480, y, 28, 36, 4, 0), 3);
}

// menu_proc returns -1 until a slot is decided, then that slot's number. A direction key only
// starts the flick; menu_proc_flick has to run each frame to bring menu_csr and menu_idx_start to
// the new slot.
TEST_F(ListCursorTest, SlotPagerWrapsFromTheLastSlotToTheFirst) {
  m().menu_flick_init(gl());
  gl().menu_csr = gl().menu_idx_start = 4;
  gl().joyCnt = K::_KEY_DIR_RIGHT;
  const size_t before = shots();
  EXPECT_EQ(m().menu_proc(gl(), 0, 0, 0, 0, -1, 5), -1);
  EXPECT_EQ(shots(), before + 1);
  gl().joyCnt = 0;
  EXPECT_EQ(m().menu_proc(gl(), 0, 0, 0, 0, -1, 5), -1) << "no input while the flick runs";
  int landed = 0;
  for (int i = 0; i < 40 && landed == 0; ++i) landed = m().menu_proc_flick(gl());
  EXPECT_EQ(gl().menu_csr, 0);
  EXPECT_EQ(gl().menu_idx_start, 0);

  // A touch on slot key 19 selects slot 1; a second tap decides.
  gl().joyTrg = K::_KEY_DIR_0 << 5;
  EXPECT_EQ(m().menu_proc(gl(), 0, 0, 0, 0, -1, 5), -1);
  EXPECT_EQ(gl().menu_csr, 1);
  // joyTrg is still set from the call before, so this counts as a second tap on slot 1, which is
  // now the selected one.
  EXPECT_EQ(m().menu_proc(gl(), 0, 0, 0, 0, -1, 5), 1);
  gl().joyTrg = 0;
}

// With 20 entries and 5 in view the last start is 15, reached at the bar's full 220. Half way
// gives 7.5, cut down to 7.
TEST_F(ListCursorTest, ScrollBarMapsTopAndBottom) {
  EXPECT_EQ(MenuInput::analog_item_start_idx_move(0, 220, 20, 5, 1, 62), 0);
  EXPECT_EQ(MenuInput::analog_item_start_idx_move(220, 220, 20, 5, 1, 62), 15);
  EXPECT_EQ(MenuInput::analog_item_start_idx_move(110, 220, 20, 5, 1, 62), 7);
  t.g().shared_data.analog_gage_y_w[2] = 600;
  EXPECT_EQ(m().get_analog_item_bar_cur_pos(gl(), 0, 218, 220), 220) << "limited to the bar";
  t.g().shared_data.analog_gage_y_w[2] = 100;
  EXPECT_EQ(m().get_analog_item_bar_cur_pos(gl(), 0, 218, 220), 0);
}

// Paging up from the first page wraps to the last, at 12; place 2 there would be entry 14, so the
// cursor is lowered to 12. Paging down from entry 10 would reach 16, also past the end.
TEST_F(ListCursorTest, PageMovesWithoutAnimation) {
  int st = 0, c = 2;
  MenuInput::menu_page_up(st, c, 13, 6);
  EXPECT_EQ(st, 12);
  EXPECT_EQ(c, 12);
  st = 6, c = 10;
  MenuInput::menu_page_down(st, c, 13, 6, 2);
  EXPECT_EQ(st, 12);
  EXPECT_EQ(c, 12) << "beyond the list: the first cell of the last row";
  // Carries on from the last page left by the call above, so this one wraps to the first.
  MenuInput::menu_page_down(st, c, 13, 6, 2);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(c, 0);
}

}  // namespace
