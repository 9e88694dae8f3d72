// The battle's screen stack follows the command phases and the phases they
// return to: each case gives the return stack and the phase, and the
// screens that stand on the stack then, bottom first.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_phase_state.h"
#include "battle/battle_state.h"
#include "screens/screens.h"
#include "support/test_game.h"

namespace {

using Kind = BattleScreen::Kind;

struct Case {
  const char* name;
  std::vector<int> back;  // the phases the battle returns to, oldest first
  int pha;
  std::vector<Kind> want;
};

class BattleScreenStack : public ::testing::Test {
 protected:
  TestGame t;
  void SetUp() override { t.start(); }
  BattleScreens& bs() { return t.g().screens.battle; }
  void phase(const std::vector<int>& back, int pha) {
    GameLib& gl = t.gl();
    gl.bs().ret_btl_pha_idx = static_cast<int>(back.size());
    for (size_t i = 0; i < back.size(); ++i) gl.bs().ret_btl_pha[i] = back[i];
    gl.bs().btl_pha = pha;
    bs().follow(gl);
  }
  std::vector<Kind> kinds() {
    std::vector<Kind> k;
    for (int i = 0; i < bs().stack.delegate_idx; ++i) k.push_back(static_cast<BattleScreen*>(bs().stack.screen_at(i))->kind());
    return k;
  }
};

TEST_F(BattleScreenStack, FollowsThePhaseAndTheReturnStack) {
  const Case cases[] = {
      {"the gauges fill: no screen", {}, bpha::kTime, {}},
      {"the turn: the cockpit", {}, bpha::kTurn, {Kind::kCockpit}},
      {"the item list over it", {bpha::kTurn}, bpha::kItemList, {Kind::kCockpit, Kind::kItemList}},
      {"a target over the list", {bpha::kTurn, bpha::kItemList}, bpha::kTargetAlly,
       {Kind::kCockpit, Kind::kItemList, Kind::kTarget}},
      {"the same item again: list and target at once", {bpha::kTurn, bpha::kItemList}, bpha::kTargetEnemy,
       {Kind::kCockpit, Kind::kItemList, Kind::kTarget}},
      {"an attack's target over the cockpit", {bpha::kTurn}, bpha::kTargetEnemy, {Kind::kCockpit, Kind::kTarget}},
      {"a phase named twice stands once", {bpha::kTurn, bpha::kTurn}, bpha::kSkillList, {Kind::kCockpit, Kind::kSkillList}},
      {"the retreat question", {bpha::kTurn}, bpha::kRetreat, {Kind::kCockpit, Kind::kRetreat}},
      {"an action plays: none", {}, bpha::kAction, {}},
      {"the result window", {}, bpha::kResult, {Kind::kResult}},
  };
  for (const Case& c : cases) {
    phase(c.back, c.pha);
    EXPECT_EQ(kinds(), c.want) << c.name;
  }
}

TEST_F(BattleScreenStack, AScreenKeptStaysSuspendedAndTheOneBackOnTopResumesAtItsNextCall) {
  phase({}, bpha::kTurn);
  phase({bpha::kTurn}, bpha::kItemList);
  phase({bpha::kTurn, bpha::kItemList}, bpha::kTargetAlly);
  EXPECT_TRUE(bs().cockpit.suspended());
  EXPECT_TRUE(bs().item_list.suspended()) << "opened and covered in one step, it is still suspended";
  phase({bpha::kTurn}, bpha::kItemList);  // the target choice cancelled
  EXPECT_EQ(bs().stack.top_screen(), &bs().item_list);
  EXPECT_TRUE(bs().item_list.suspended()) << "it resumes at its next call, not before";
  EXPECT_EQ(bs().stack.current(t.gl()), &bs().item_list);
  EXPECT_FALSE(bs().item_list.suspended());
  EXPECT_TRUE(bs().cockpit.suspended());
  phase({}, bpha::kAction);  // the item used
  EXPECT_EQ(bs().stack.delegate_idx, 0);
  phase({}, bpha::kTurn);  // the next turn's cockpit enters anew
  EXPECT_FALSE(bs().cockpit.suspended());
}

// The cockpit keeps the command cursor it had before the command that
// opened the list, not the words the command set up for the list.
TEST_F(BattleScreenStack, TheCockpitComesBackWithTheCursorItHadBeforeItsCommand) {
  GameLib& gl = t.gl();
  phase({}, bpha::kTurn);
  gl.selNum = 1, gl.selMax = 4, gl.selVec = 0, gl.selXlen = 1, gl.selLoopMode = 1;
  // the cockpit's step with the command cursor as it stands; the skill
  // command then sets up the list's tab cursor
  ScreenCursor before;
  before.copy_out(gl);
  bs().cockpit.frame(gl);
  gl.selNum = 3, gl.selMax = 6, gl.selVec = 1, gl.selLoopMode = 0;
  phase({bpha::kTurn}, bpha::kSkillList);
  EXPECT_EQ(bs().cockpit.kept().selNum, before.selNum);
  EXPECT_EQ(bs().cockpit.kept().selMax, before.selMax);
  phase({}, bpha::kTurn);
  ASSERT_EQ(bs().stack.current(gl), &bs().cockpit);
  EXPECT_EQ(gl.selNum, 1);
  EXPECT_EQ(gl.selMax, 4);
  EXPECT_EQ(gl.selVec, 0);
  EXPECT_EQ(gl.selLoopMode, 1);
}

// A command repeated as the turn begins opens its list before the cockpit
// ran a step: the cockpit has no cursor of its own to bring back, and the
// one the battle's cancel set stays.
TEST_F(BattleScreenStack, ACockpitCoveredBeforeItsFirstStepLeavesTheCursorToTheBattle) {
  GameLib& gl = t.gl();
  phase({}, bpha::kTurn);
  gl.selNum = 2;
  bs().cockpit.frame(gl);  // a step in an earlier turn
  phase({}, bpha::kAction);
  phase({bpha::kTurn, bpha::kItemList}, bpha::kTargetAlly);  // the repeated item, at once
  ASSERT_TRUE(bs().cockpit.suspended());
  phase({}, bpha::kTurn);
  gl.selNum = 1;  // what the battle's cancel set
  ASSERT_EQ(bs().stack.current(gl), &bs().cockpit);
  EXPECT_FALSE(bs().cockpit.suspended());
  EXPECT_EQ(gl.selNum, 1);
}

}  // namespace
