// The quest ledger: taking on and giving up, the six slots, hunter
// experience with the rank-up notice and achievements, the two-bit records
// and the quest lists.
#include <array>
#include <string>
#include <vector>

#include "device/device.h"
#include "party/quest_index.h"
#include "party_fixture.h"
#include "script/script.h"

namespace {

class Quests : public PartyTest {
 protected:
  int8_t& state(int q) { return gl().scr_flg[static_cast<size_t>(flg::kQuestState + q)]; }
  int slot(int s) { return var(hensu::kAcceptedQuests + s); }
  std::vector<int> slots() {
    std::vector<int> v;
    for (int s = 0; s < 6; ++s) v.push_back(slot(s));
    return v;
  }
  std::vector<int> list() {
    return {gl().have_item_list.begin(), gl().have_item_list.begin() + gl().have_item_list_max};
  }
  Achievements& ach() { return t.g().device; }
  bool earned(int bit) { return Achievements::bit_data_get(ach().game_center_save.data(), bit, 64) != 0; }
};

TEST_F(Quests, TakingOnAppliesTheAcceptListAndFillsASlot) {
  party().quest_accept(gl(), 8);
  EXPECT_EQ(slots(), (std::vector<int>{9, 0, 0, 0, 0, 0}));
  EXPECT_EQ(state(8), 1);
  EXPECT_EQ(gl().scr_flg[flg::kQuestAccepted], 1);
  EXPECT_EQ(t.g().tables.last_accept_quest_no, 8);
  // Accept list: destination 14 opened, variable 128 := 5 (after the 2 of
  // taking on), 20 := 105, 70 := 1.
  EXPECT_TRUE(WorldTables::visited_bit_get(gl().scr_hensu, 14));
  EXPECT_EQ(var(hensu::kQuestBoard + 8), 5);
  EXPECT_EQ(var(20), 105);
  EXPECT_EQ(var(hensu::kBoardChanged), 1);
}

TEST_F(Quests, SixSlotsAtMostAndDuplicatesKept) {
  for (int q : {0, 1, 2, 3, 4, 5}) party().quest_accept(gl(), q);
  const auto full = slots();
  party().quest_accept(gl(), 6);
  EXPECT_EQ(slots(), full);
  EXPECT_EQ(state(6), 0);
  EXPECT_EQ(party().get_accept_quest(gl()), 6);

  clear();
  // A quest already in a slot takes a second one; giving up removes the first.
  party().quest_accept(gl(), 25);
  party().quest_accept(gl(), 7);
  party().quest_accept(gl(), 25);
  EXPECT_EQ(slots(), (std::vector<int>{26, 8, 26, 0, 0, 0}));
  party().quest_cancel(gl(), 25);
  EXPECT_EQ(slots(), (std::vector<int>{8, 26, 0, 0, 0, 0}));
  EXPECT_EQ(party().quest_hen_idx_get(gl(), 25), hensu::kAcceptedQuests + 1);
  party().quest_cancel(gl(), 30);  // in no slot: nothing
  EXPECT_EQ(slots(), (std::vector<int>{8, 26, 0, 0, 0, 0}));
}

TEST_F(Quests, GivingUpAppliesTheChangeWords) {
  struct Case {
    int q, var, want;
  };
  for (const Case c : {Case{28, 148, 0}, Case{22, 142, 1}, Case{5, 125, 5}}) {
    clear();
    party().quest_accept(gl(), c.q);
    party().quest_cancel(gl(), c.q);
    EXPECT_EQ(state(c.q), 0) << c.q;
    EXPECT_EQ(var(c.var), c.want) << c.q;
    EXPECT_EQ(slot(0), 0) << c.q;
  }
}

TEST_F(Quests, HuntsTakeSlotsAndGoBackOnTheBoard) {
  var(hunt::kState + 2) = 1;
  var(hunt::kKills + 2) = 4;
  party().quest_accept(gl(), 9002);
  EXPECT_EQ(slot(0), 9003);
  EXPECT_EQ(var(hunt::kState + 2), 2);
  EXPECT_EQ(var(hunt::kKills + 2), 0);
  party().quest_cancel(gl(), 9002);
  EXPECT_EQ(slot(0), 0);
  EXPECT_EQ(var(hunt::kState + 2), 1);
  party().quest_accept(gl(), 9005);  // no such hunt slot
  party().quest_accept(gl(), 500);   // no such quest
  EXPECT_EQ(slot(0), 0);
}

TEST_F(Quests, ExperienceByCatalogue) {
  EXPECT_EQ(party().quest_exp_get(gl(), 0), 105);
  EXPECT_EQ(party().quest_exp_get(gl(), 17), 1120);
  EXPECT_EQ(party().quest_exp_get(gl(), 30), 50);
  EXPECT_EQ(party().quest_exp_get(gl(), 281), 0);
  var(hunt::kExp + 1) = 240;
  EXPECT_EQ(party().quest_exp_get(gl(), 9001), 240);
}

TEST_F(Quests, RankUpNoticeAndAchievements) {
  t.g().japan = false;
  var(hensu::kHunterExp) = 99;
  party().quest_exp_add(gl(), -1, 1);
  EXPECT_EQ(var(hensu::kHunterExp), 100);
  EXPECT_EQ(var(hensu::kHunterRank), 1);
  ASSERT_GE(ach().notify_req_cnt, 1);
  EXPECT_EQ(ach().notify_tit[0], "Hunter rank up!");
  EXPECT_EQ(ach().notify_mes[0], "Hunter rank changed to  D.");
  EXPECT_TRUE(earned(8));
  EXPECT_FALSE(earned(9));

  clear();
  party().quest_exp_add(gl(), -1, 3000);
  EXPECT_EQ(var(hensu::kHunterRank), 4);
  for (int n = 8; n <= 11; ++n) EXPECT_TRUE(earned(n)) << n;

  var(hensu::kHunterExp) = 29990;
  party().quest_exp_add(gl(), -1, 50);
  EXPECT_EQ(var(hensu::kHunterExp), 30000);
  EXPECT_EQ(var(hensu::kHunterRank), 7);
  party().quest_exp_add(gl(), -1, 50);
  EXPECT_EQ(var(hensu::kHunterExp), 30000);
  // Quest 0 through its catalogue experience.
  clear();
  party().quest_exp_add(gl(), 0, 0);
  EXPECT_EQ(var(hensu::kHunterExp), 105);
  EXPECT_EQ(var(hensu::kHunterRank), 1);
  // A negative addition stops at 0 instead of leaving a negative word.
  party().quest_exp_add(gl(), -1, -500);
  EXPECT_EQ(var(hensu::kHunterExp), 0);
  EXPECT_EQ(var(hensu::kHunterRank), 0);
}

TEST_F(Quests, TwoBitRecords) {
  party().quest_record_set(gl(), 0, 3);
  party().quest_record_set(gl(), 9, 1);
  party().quest_record_set(gl(), 8, 2);
  EXPECT_EQ(party().quest_record_chk(gl(), 0), 3);
  EXPECT_EQ(party().quest_record_chk(gl(), 8), 2);
  EXPECT_EQ(party().quest_record_chk(gl(), 9), 1);
  EXPECT_EQ(var(hensu::kQuestRecords + 1), 2 | (1 << 2));
  party().quest_record_set(gl(), 999, 3);  // ignored
  party().quest_record_set(gl(), -1, 3);
  party().quest_record_set(gl(), 100000, 3);
  EXPECT_EQ(party().quest_record_chk(gl(), 999), 1);
  EXPECT_EQ(var(hensu::kLastAccepted), 9);
  party().quest_record_set(gl(), 9, 0);
  var(hensu::kLastAccepted) = 44;
  EXPECT_EQ(party().quest_record_chk(gl(), 999), 0);
  EXPECT_EQ(var(hensu::kLastAccepted), 44);
  t.g().tables.last_accept_quest_no = 12;
  EXPECT_EQ(party().quest_record_chk(gl(), 998), 12);
  EXPECT_EQ(var(hensu::kLastAccepted), 12);
}

TEST_F(Quests, ListsAndCurrentQuest) {
  state(0) = 2;
  state(3) = 1;
  var(hunt::kState + 3) = 2;
  var(hunt::kTitle + 3) = 160;
  var(hunt::kState + 1) = 2;
  var(hunt::kTitle + 1) = 155;
  var(hunt::kState + 0) = 1;  // on the board only
  party().set_quest_list(gl(), 1);
  EXPECT_EQ(list(), (std::vector<int>{0, 3, 9001, 9003}));
  EXPECT_EQ(party().get_top_quest_no(gl()), 1);
  // Forward from the last position wraps to the first match.
  EXPECT_EQ(party().get_quest_no_end_num(gl(), 0, 3, 1), 1);
  EXPECT_EQ(party().get_quest_no_end_num(gl(), 0, 1, 0), 3);

  state(41) = 1;
  state(40) = 2;
  EXPECT_EQ(party().get_now_quest(gl(), gl().scr_flg, 0), 41);
  EXPECT_EQ(party().get_quest_num(gl(), 1, 0), 2);
  EXPECT_EQ(party().get_quest_num(gl(), 0, 0), 1);
  EXPECT_EQ(Party::get_quest_type(21), 1);
  EXPECT_EQ(Party::get_quest_type(41), 0);
}

TEST_F(Quests, TakingOnMarksTheTargetsSeen) {
  party().quest_accept(gl(), 2);  // sub_quest_mon_cnt: monster 97
  EXPECT_GE(t.g().party.monster_zukan_info(gl(), 97), 1);
}

}  // namespace
