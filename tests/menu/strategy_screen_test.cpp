// The strategy screen, reached from the main menu's entry 7: the tab bar,
// the formation tab's moves and the tactics tab's choices, and leaving.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/phases.h"
#include "core/saved_index.h"
#include "game/flow.h"
#include "menu_input_fixture.h"
#include "party/party.h"
#include "screens/screens.h"

namespace {

using K = KeyWord;
constexpr int64_t key_bit(int k) { return int64_t{1} << k; }

class StrategyScreenTest : public MenuInputTest {
 protected:
  void SetUp() override {
    MenuInputTest::SetUp();
    t.g().flow.game_data_init(gl());
    auto& v = gl().scr_hensu;
    for (int i = 0; i < 6; ++i) v[static_cast<size_t>(hensu::kPartyOrder + i)] = static_cast<int16_t>(i < 3 ? i : -1);
    for (int c = 0; c < 8; ++c) {
      v[static_cast<size_t>(hensu::kBattleRow + c)] = 0;
      v[static_cast<size_t>(hensu::kTactic + c)] = 1;
    }
    gl().gamPha = pha::kField;
    gl().player_max = static_cast<int8_t>(t.g().party.player_num_get(gl()));  // as the field's menu key does
    m().menu_open(gl());
    for (int i = 0; i < 10; ++i) frame();
    gl().selMnu = gl().selNum = 7;
    frame(K::_KEY_DIR_SELECT);
    ASSERT_EQ(m().delegate_idx, 1) << "entry 7 opens the strategy screen";
    ASSERT_EQ(gl().player_max, 3);
  }
  void frame(int64_t trg = 0, int64_t cnt = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = cnt;
    gl().cptDrw = 0;
    m().menu_ctrl(gl());
    gl().joyTrg = gl().joyCnt = 0;
    t.g().flow.compositor.cock_wrt(gl(), gl().cptDrw);
  }
  void key(int64_t k) { frame(k, k); }
  void back() { frame(K::_KEY_DIR_SOFT1); }
  int16_t& v(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  int order(int p) { return v(hensu::kPartyOrder + p); }
  int row(int c) { return v(hensu::kBattleRow + c); }
  int tactic(int c) { return v(hensu::kTactic + c); }
  // The row under the tactics list's cursor, which the screen keeps itself.
  int tactic_row() { return t.g().screens.senryaku.tactic_row(); }
  void to_tactics() {
    key(K::_KEY_DIR_RIGHT);  // the tab bar's cursor onto the tactics tab
    frame(K::_KEY_DIR_SELECT);
    ASSERT_EQ(gl().selEqu, 1);
    key(K::_KEY_DIR_DOWN);  // onto the page, the whole-party row
    ASSERT_EQ(gl().selOptSta, 1);
  }
};

}  // namespace

TEST_F(StrategyScreenTest, OpensOnTheTabBarAndLeavingPutsTheGridOnEntrySeven) {
  EXPECT_EQ(gl().selOptSta, 0) << "opened with the decide key: the focus is on the tab bar";
  EXPECT_EQ(gl().selEqu, 0);
  EXPECT_EQ(gl().menu_title, t.g().japan ? "陣　形" : "Formation");
  frame(K::_KEY_DIR_SELECT);  // decide on the tab already shown does nothing
  EXPECT_EQ(gl().selEqu, 0);
  EXPECT_EQ(gl().selOptSta, 0);
  back();
  EXPECT_EQ(m().delegate_idx, 0);
  EXPECT_EQ(gl().selNum, 7);
  EXPECT_EQ(gl().selMnu, 7);
}

// From the grid, the member at position 0 is picked with decide, then the
// cell a touch names is chosen.
struct FormationCase {
  const char* name;
  std::array<int, 2> rows;  // characters 0 and 1 before
  int cell_key;
  std::array<int, 2> want_order, want_rows;
};

class FormationMoveTest : public StrategyScreenTest, public ::testing::WithParamInterface<FormationCase> {};

TEST_P(FormationMoveTest, TheMoveFollowsTheCellChosen) {
  const FormationCase& c = GetParam();
  v(hensu::kBattleRow + 0) = static_cast<int16_t>(c.rows[0]);
  v(hensu::kBattleRow + 1) = static_cast<int16_t>(c.rows[1]);
  key(K::_KEY_DIR_DOWN);  // onto the grid, position 0
  ASSERT_EQ(gl().selOptSta, 1);
  ASSERT_EQ(gl().selPos, 0);
  frame(K::_KEY_DIR_SELECT);
  ASSERT_EQ(gl().selCurPos, 0);
  frame(key_bit(c.cell_key));
  EXPECT_EQ(gl().selCurPos, -1);
  EXPECT_EQ((std::array<int, 2>{order(0), order(1)}), c.want_order);
  EXPECT_EQ((std::array<int, 2>{row(0), row(1)}), c.want_rows);
  EXPECT_EQ(order(2), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FormationMoveTest,
    ::testing::Values(FormationCase{"OwnCellChangesNothing", {0, 0}, 14, {0, 1}, {0, 0}},
                      FormationCase{"OwnOtherCellChangesRow", {0, 0}, 15, {0, 1}, {1, 0}},
                      FormationCase{"OtherMembersCellSwapsPlacesAndRows", {0, 1}, 17, {1, 0}, {1, 0}},
                      FormationCase{"OtherMembersEmptyCellSwapsPlacesPickedTakesColumn", {0, 1}, 16, {1, 0}, {0, 1}}),
    [](const ::testing::TestParamInfo<FormationCase>& i) { return std::string(i.param.name); });

TEST_F(StrategyScreenTest, CancelDropsAPickAndTheNewLeaderLeadsAfterLeaving) {
  key(K::_KEY_DIR_DOWN);
  key(K::_KEY_DIR_DOWN);  // position 1
  frame(K::_KEY_DIR_SELECT);
  ASSERT_EQ(gl().selCurPos, 1);
  key(K::_KEY_DIR_RIGHT);  // the cursor to the other column
  back();                  // the pick is dropped, the cursor on that member
  EXPECT_EQ(m().delegate_idx, 1);
  EXPECT_EQ(gl().selCurPos, -1);
  EXPECT_EQ(gl().selPos, 1);
  EXPECT_EQ(gl().selSubPos, 0);
  // position 1 moves to position 0 and leads the field
  frame(K::_KEY_DIR_SELECT);
  frame(key_bit(14));
  ASSERT_EQ(order(0), 1);
  back();
  EXPECT_EQ(m().delegate_idx, 0);
  EXPECT_EQ(gl().image_ptn[1], 49 + 1);
}

TEST_F(StrategyScreenTest, OffTheGridGoesToTheTabBar) {
  key(K::_KEY_DIR_UP);  // from the tab bar up onto the last row
  ASSERT_EQ(gl().selPos, 2);
  key(K::_KEY_DIR_DOWN);  // down past the last row
  EXPECT_EQ(gl().selOptSta, 0);
  EXPECT_EQ(gl().selOpt, 1);
}

TEST_F(StrategyScreenTest, BulkSettingsGiveEveryMemberPresentTheTactic) {
  to_tactics();
  EXPECT_EQ(gl().menu_title, t.g().japan ? "作　戦" : "Strategy");
  frame(K::_KEY_DIR_SELECT);  // the whole-party row
  ASSERT_EQ(gl().selGrp, 1);
  EXPECT_EQ(tactic_row(), 0) << "the whole-party row starts on the first tactic";
  for (int i = 0; i < 4; ++i) key(K::_KEY_DIR_DOWN);
  ASSERT_EQ(tactic_row(), 4);
  frame(K::_KEY_DIR_SELECT);
  EXPECT_EQ(gl().selGrp, 0);
  EXPECT_EQ((std::array<int, 4>{tactic(0), tactic(1), tactic(2), tactic(3)}), (std::array<int, 4>{4, 4, 4, 1}));
}

// The tactics list moves a cursor of its own: the shared list words, left
// by whatever list was open before, neither move its rows nor are moved.
TEST_F(StrategyScreenTest, TheTacticsListKeepsItsOwnCursor) {
  gl().itemIdx = 7;
  gl().itemIdxSta = 3;
  to_tactics();
  frame(K::_KEY_DIR_SELECT);  // the whole-party row
  EXPECT_EQ(t.g().screens.senryaku.tactic_first_row(), 0);
  key(K::_KEY_DIR_DOWN);
  key(K::_KEY_DIR_DOWN);
  ASSERT_EQ(tactic_row(), 2);
  frame(K::_KEY_DIR_SELECT);
  EXPECT_EQ(tactic(0), 2);
  EXPECT_EQ(gl().itemIdx, 7);
  EXPECT_EQ(gl().itemIdxSta, 3);
}

TEST_F(StrategyScreenTest, CancelWhileChoosingATacticStoresNothing) {
  to_tactics();
  key(K::_KEY_DIR_DOWN);  // the first member's row
  ASSERT_EQ(gl().selSys, 1);
  frame(K::_KEY_DIR_SELECT);
  ASSERT_EQ(tactic_row(), 1) << "the member's own tactic is under the cursor";
  key(K::_KEY_DIR_DOWN);
  back();
  EXPECT_EQ(gl().selGrp, 0);
  EXPECT_EQ(gl().selSys, 1);
  EXPECT_EQ(tactic(0), 1);
  // a stored tactic outside the five counts as the first
  v(hensu::kTactic + 1) = 7;
  key(K::_KEY_DIR_DOWN);
  ASSERT_EQ(gl().selSys, 2);
  frame(K::_KEY_DIR_SELECT);
  EXPECT_EQ(tactic_row(), 0);
  back();
  key(K::_KEY_DIR_UP);
  // up from the whole-party row wraps to the tab bar, on the formation tab
  key(K::_KEY_DIR_UP);
  ASSERT_EQ(gl().selSys, 0);
  frame(K::_KEY_DIR_UP, K::_KEY_DIR_UP);
  EXPECT_EQ(gl().selOptSta, 0);
  EXPECT_EQ(gl().selOpt, 0);
}
