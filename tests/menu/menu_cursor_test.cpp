// The selection cursor of the choice menus (lists, rows and grids with their
// wrapping) and the soft-key labels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "device/device.h"
#include "field/field_state.h"
#include "menu_input_fixture.h"
#include "menu/menu.h"
#include "platform/audio.h"
#include "screens/screens.h"
#include "support/phase_pass.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;

// The cursor lives in the sel fields of GameLib, so the tests set those fields directly and let
// sel_ctrl work on them. shots() is read before and after a call to tell whether a move made a
// sound.
class MenuCursorTest : public MenuSoundTest {
 protected:
  MenuFrame& mf() { return t.g().menu; }
};

// The arguments are direction, start and length: a start of 7 in a list of 4 is replaced by 0. The
// longer initialiser adds the column count and the wrap mode, which the short one leaves at 1 and
// 0.
TEST_F(MenuCursorTest, InitialisersStartInsideTheList) {
  mf().sel_ctrl_init(gl(), 0, 7, 4);
  EXPECT_EQ(gl().selNum, 0) << "a start past the end starts at 0";
  EXPECT_EQ(gl().selXlen, 1);
  EXPECT_EQ(gl().selLoopMode, 0);
  mf().sel_ctrl_sub_init(gl(), 2, 5, 12, 6, 1);
  EXPECT_EQ(gl().selNum, 5);
  EXPECT_EQ(gl().selVec, 2);
  EXPECT_EQ(gl().selMax, 12);
  EXPECT_EQ(gl().selXlen, 6);
  EXPECT_EQ(gl().selLoopMode, 1);
}

TEST_F(MenuCursorTest, MovesAndWrapsByLayout) {
  // vec is 0 for a vertical list, 1 for a row and 2 for a grid. loop only matters to grids here: 0
  // wraps through the whole list, 1 stays within the row or column.
  struct Case {
    int vec, max, xlen, loop, from;
    int64_t keys;
    int to;
  };
  // In a grid with loop 0, a vertical step past an end lands on the first or last entry, not in
  // the same column: 8 + 6 = 14 gives 0, and 2 - 6 = -4 gives 11. With loop 1 the column is kept:
  // 9 + 2 = 11 gives 1. In a short last row a missing cell is skipped, so up from 1 of 5 reaches
  // 3, and right from 4 comes back to 4.
  const Case cases[] = {
      // vertical list of 4
      {0, 4, 1, 0, 0, K::_KEY_DIR_UP, 3},
      {0, 4, 1, 0, 3, K::_KEY_DIR_DOWN, 0},
      {0, 4, 1, 0, 1, K::_KEY_DIR_LEFT, 1},
      {0, 4, 1, 0, 1, K::_KEY_DIR_UP | K::_KEY_DIR_DOWN, 0},  // up goes first
      // horizontal row of 3
      {1, 3, 1, 0, 0, K::_KEY_DIR_LEFT, 2},
      {1, 3, 1, 0, 2, K::_KEY_DIR_RIGHT, 0},
      {1, 3, 1, 0, 2, K::_KEY_DIR_DOWN, 2},
      // 12 in 6 columns, wrapping through the whole list
      {2, 12, 6, 0, 5, K::_KEY_DIR_RIGHT, 6},
      {2, 12, 6, 0, 6, K::_KEY_DIR_LEFT, 5},
      {2, 12, 6, 0, 8, K::_KEY_DIR_DOWN, 0},
      {2, 12, 6, 0, 2, K::_KEY_DIR_UP, 11},
      {2, 12, 6, 0, 0, K::_KEY_DIR_LEFT | K::_KEY_DIR_UP, 11},  // left before up
      // 10 in 2 columns, wrapping within rows and columns
      {2, 10, 2, 1, 3, K::_KEY_DIR_RIGHT, 2},
      {2, 10, 2, 1, 2, K::_KEY_DIR_LEFT, 3},
      {2, 10, 2, 1, 9, K::_KEY_DIR_DOWN, 1},
      {2, 10, 2, 1, 1, K::_KEY_DIR_UP, 9},
      {2, 10, 2, 1, 4, K::_KEY_DIR_DOWN, 6},
      // 5 in 2 columns: a short last row
      {2, 5, 2, 1, 4, K::_KEY_DIR_RIGHT, 4},
      {2, 5, 2, 1, 4, K::_KEY_DIR_LEFT, 4},
      {2, 5, 2, 1, 1, K::_KEY_DIR_UP, 3},
      {2, 5, 2, 1, 0, K::_KEY_DIR_UP, 4},
      {2, 5, 2, 1, 3, K::_KEY_DIR_DOWN, 1},
      // 12 in 6 columns, wrapping within rows (the main menu)
      {2, 12, 6, 1, 5, K::_KEY_DIR_RIGHT, 0},
      {2, 12, 6, 1, 6, K::_KEY_DIR_LEFT, 11},
      // a grid without columns counts as one column
      {2, 3, 0, 1, 0, K::_KEY_DIR_DOWN, 1},
      // no choices: nothing moves
      {0, 0, 1, 0, 2, K::_KEY_DIR_DOWN, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "vec " << c.vec << " max " << c.max << " x " << c.xlen << " loop " << c.loop
                                    << " from " << c.from << " keys " << c.keys);
    gl().selVec = c.vec;
    gl().selMax = c.max;
    gl().selXlen = c.xlen;
    gl().selLoopMode = c.loop;
    gl().selNum = c.from;
    gl().joyCnt = c.keys;
    gl().joyTrg = 0;
    // The sound count keeps growing over the cases, so each one is measured from its own start. A
    // wrap onto the same entry, such as right from 4 of 5, must stay silent.
    const size_t before = shots();
    EXPECT_EQ(mf().sel_ctrl(gl()), c.to);
    EXPECT_EQ(gl().selNum, c.to);
    EXPECT_EQ(shots() - before, c.to != c.from ? 1u : 0u) << "a move, and only a move, sounds";
  }
}

TEST_F(MenuCursorTest, ReadsTheRepeatingKeyWordOnly) {
  mf().sel_ctrl_init(gl(), 0, 1, 4);
  // Only joyTrg holds the key here, and the cursor must ignore it.
  gl().joyTrg = K::_KEY_DIR_DOWN;
  gl().joyCnt = 0;
  EXPECT_EQ(mf().sel_ctrl(gl()), 1);
  // A cursor left outside its list by a screen comes back inside on a move.
  gl().selNum = 9;
  gl().joyCnt = K::_KEY_DIR_DOWN;
  EXPECT_EQ(mf().sel_ctrl(gl()), 0);
  // A plain step from -3 would give -2, still outside the list, so the move lands on 0.
  gl().selNum = -3;
  gl().joyCnt = K::_KEY_DIR_DOWN;
  EXPECT_EQ(mf().sel_ctrl(gl()), 0);
  gl().selVec = 2;
  gl().selXlen = 2;
  gl().selLoopMode = 1;
  // Still 4 entries, now in 2 columns. Wrapping within the row would take 7 to 6, which does not
  // exist either, so the result is the last index, 3.
  gl().selNum = 7;
  gl().joyCnt = K::_KEY_DIR_RIGHT;
  EXPECT_EQ(mf().sel_ctrl(gl()), 3) << "the grid rules never leave the list";
  // The range is restored only on a move. A caller that sets selNum itself can get an index
  // outside the list back from sel_ctrl.
  gl().selNum = -3;
  gl().joyCnt = 0;
  EXPECT_EQ(mf().sel_ctrl(gl()), -3) << "without a key nothing is touched";
}

TEST_F(MenuCursorTest, SoftLabelsRecordTheirCode) {
  // Both codes start at 7, so a code that was written can be told from one that was left alone.
  gl().c_menu_return = {7, 7};
  mf()._setSoftLabel(gl(), 0, "");
  EXPECT_EQ(gl().c_menu_return[0], 0) << "the empty label is code 0";
  EXPECT_EQ(gl().soft_label[0], "");
  mf()._setSoftLabel(gl(), 5, "no such label");
  EXPECT_EQ(gl().soft_label[1], "no such label") << "any mode but 0 is the second key";
  EXPECT_EQ(gl().c_menu_return[1], 7) << "an unknown label keeps the code";
  mf()._setSoftLabel(gl(), 1, "ﾏｯﾌﾟ");
  EXPECT_EQ(gl().c_menu_return[1], 5);
  // The code is found by the label's text, so two codes with the same text cannot be told apart
  // afterwards.
  mf()._setSoftLabel(gl(), 0, std::string(Tables::sftKeyTbl[9]));
  EXPECT_EQ(gl().c_menu_return[0], 3) << "code 9 shares its text with 3 and is recorded as 3";

  // The Chg fields hold the requested codes, with -1 for no request, and the Num fields the codes
  // shown. The check answers 1 only when both keys have a request that differs from what they
  // show.
  gl().sftKeyChg = 3;
  gl().sftKeyNum = 0;
  gl().sftKeyChg2 = 5;
  gl().sftKeyNum2 = 5;
  EXPECT_EQ(mf().soft_all_chg_chk(gl()), 0) << "the second key already shows its label";
  gl().sftKeyNum2 = 0;
  EXPECT_EQ(mf().soft_all_chg_chk(gl()), 1);
  gl().sftKeyChg = -1;
  EXPECT_EQ(mf().soft_all_chg_chk(gl()), 0);
}

TEST_F(MenuCursorTest, TheFrameTailAppliesLabelRequests) {
  gl().init_flg = 1;
  gl().gamPha = 99;  // a phase without a screen: only the frame head and tail run
  struct Step {
    const char* what;
    int chg, chg2, tutorial;
    std::array<std::string, 2> labels;
    std::array<int8_t, 2> codes;
  };
  // The steps build on each other: each starts from the labels and codes the step before left, so
  // their order matters. The last one changes only the first key and finds the second still blank
  // from the tutorial step.
  const Step steps[] = {
      {"both keys at once", 9, 5, 0, {"戻る", "ﾏｯﾌﾟ"}, {3, 5}},
      {"the same codes again change nothing", 9, 5, 0, {"戻る", "ﾏｯﾌﾟ"}, {3, 5}},
      {"no request keeps the labels", -1, -1, 0, {"戻る", "ﾏｯﾌﾟ"}, {3, 5}},
      {"the auto key is blank during the battle tutorial", -1, 6, 1, {"戻る", ""}, {3, 0}},
      {"one key alone", 2, -1, 0, {"ﾒﾆｭｰ", ""}, {2, 0}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    gl().sftKeyChg = s.chg;
    gl().sftKeyChg2 = s.chg2;
    gl().fs().btl_tut_flg = static_cast<int16_t>(s.tutorial);
    run_dispatch_pass(t.g(), {});
    EXPECT_EQ(gl().soft_label, s.labels);
    EXPECT_EQ(gl().c_menu_return, s.codes);
    // A request is used up by the pass, even when it changed nothing.
    EXPECT_EQ(gl().sftKeyChg, -1);
    EXPECT_EQ(gl().sftKeyChg2, -1);
  }
  // The second key asked for 6 in the tutorial step but is remembered as 0, the code of the blank
  // label it really shows.
  EXPECT_EQ(gl().sftKeyNum, 2);
  EXPECT_EQ(gl().sftKeyNum2, 0);
}

}  // namespace
