// The return to the field after a battle: the hunt-completion request is
// cleared, a finished hunt is completed at once, and a counted quest target
// in progress asks for the automatic event where it counts.
#include "core/core.h"
#include "game/flow.h"
#include "party/quest_index.h"
#include "party_fixture.h"

namespace {

class AfterBattle : public PartyTest {
 protected:
  void run() {
    gl().genCnt = 0;
    flow().phase_map_change_after_battle(gl());
  }
};

TEST_F(AfterBattle, FinishedHuntIsCompleted) {
  var(hunt::kState + 1) = 2;
  var(hunt::kCount + 1) = 2;
  var(hunt::kKills + 1) = 2;
  var(hunt::kExp + 1) = 60;
  var(hunt::kHabitat2 + 1) = 5;
  var(hensu::kLogicalMap) = 5;
  var(hensu::kAcceptedQuests) = 9002;
  gl().auto_quest_eve_flg = 4;
  run();
  EXPECT_EQ(gl().auto_quest_eve_flg, 1);  // cleared, then set by the completion
  EXPECT_EQ(var(hensu::kAcceptedQuests), 0);
  EXPECT_EQ(var(hensu::kHunterExp), 60);
  EXPECT_EQ(var(hunt::kState + 1), 0);
}

TEST_F(AfterBattle, CountedTargetsAskForTheAutomaticEvent) {
  // Row {2, 402, 5, 60, 97, 0, 0, 8}: quest 2 in progress, counted on map 8.
  gl().auto_quest_eve_flg = 3;
  gl().scr_flg[static_cast<size_t>(flg::kQuestState + 2)] = 1;
  var(hensu::kLogicalMap) = 8;
  run();
  EXPECT_EQ(gl().auto_quest_eve_flg, 0);
  EXPECT_EQ(gl().scr_flg[flg::kAutoEvent], 2);
  gl().scr_flg[flg::kAutoEvent] = 0;
  gl().scr_flg[static_cast<size_t>(flg::kQuestState + 2)] = 2;  // completed: no request
  run();
  EXPECT_EQ(gl().scr_flg[flg::kAutoEvent], 0);
}

}  // namespace
