// The board list, the picked board positions, hunt generation from a fixed
// seed, hunt completion and the arena draws.
#include <array>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "field/field.h"
#include "field/field_state.h"
#include "party/quest_index.h"
#include "party_fixture.h"
#include "tools/map_source.h"
#include "tools/monster_data_gen.h"

namespace {

class Board : public PartyTest {
 protected:
  // The hunts read their monsters' rows from the data set's monster file,
  // which the game reads at its start, and their habitats from the field's
  // scan of the data set's encounter layers, which the first map load makes.
  void SetUp() override {
    PartyTest::SetUp();
    gl().bs().monster_all_data = mhtools::monster_data_bytes();
    ASSERT_GT(mhtools::write_maps(maps.str()), 0);
    t.platform.resources().set_root(maps.str());
    t.g().field.btl_monster_map_chk(gl(), -2);
    ASSERT_GT(gl().fs().monster_life_all_cnt, 0);
    // The board's rules are tested for every place the tables name, built or
    // not: without a resource folder every named map counts as there.
    t.platform.resources().set_root("");
  }
  TempDir maps;
  int8_t& state(int q) { return gl().scr_flg[static_cast<size_t>(flg::kQuestState + q)]; }
  std::vector<int> board() {
    std::array<int16_t, 700> l{};
    const int n = party().quest_list_make(gl(), l.data());
    return {l.begin(), l.begin() + n};
  }
  void open_all_maps() {
    for (int m = 1; m <= 48; ++m) WorldTables::visited_bit_set(gl().scr_hensu, m);
  }
  std::vector<int16_t> hunts() {
    return {gl().scr_hensu.begin() + hensu::kHunts, gl().scr_hensu.begin() + hensu::kHunts + 100};
  }
};

TEST_F(Board, OfferRule) {
  var(hensu::kQuestBoard + 0) = 1;   // quest 0 offered, not taken on
  var(hensu::kQuestBoard + 21) = 1;  // quest 21 offered
  var(hensu::kQuestBoard + 25) = 1;
  EXPECT_EQ(board(), (std::vector<int>{0, 25}));
  state(21) = 1;
  EXPECT_EQ(board(), (std::vector<int>{0, 21, 25}));
  state(0) = 2;  // completed quests leave the board
  state(21) = 0;
  EXPECT_EQ(board(), (std::vector<int>{21, 25}));
  var(hunt::kState + 3) = 1;
  EXPECT_EQ(board(), (std::vector<int>{21, 25, 9003}));
  EXPECT_EQ(party().quest_list_make(gl(), nullptr), 3);
}

TEST_F(Board, RefreshKeepsTakenPositions) {
  party().quest_accept(gl(), 21);  // board position 17
  party().random_quest_set(gl());
  EXPECT_EQ(var(hensu::kBoardRefresh), 1);
  int picked = 0;
  for (int p = 0; p < 30; ++p) picked += core().sint_bit_get(gl(), gl().scr_hensu, hensu::kBoardBits, 3, p + 1);
  EXPECT_EQ(picked, 5);
  EXPECT_EQ(core().sint_bit_get(gl(), gl().scr_hensu, hensu::kBoardBits, 3, 18), 1);
  // Picks are redrawn on every tenth call only.
  const auto bits = std::array<int16_t, 3>{var(hensu::kBoardBits), var(hensu::kBoardBits + 1), var(hensu::kBoardBits + 2)};
  for (int k = 0; k < 8; ++k) party().random_quest_set(gl());
  EXPECT_EQ(var(hensu::kBoardRefresh), 9);
  EXPECT_EQ(var(hensu::kBoardBits), bits[0]);
  party().random_quest_set(gl());
  EXPECT_EQ(var(hensu::kBoardRefresh), 0);
  // Five board quests taken on: no random position is drawn.
  clear();
  for (int q : {0, 1, 2, 3, 4}) party().quest_accept(gl(), q);
  party().random_quest_set(gl());
  EXPECT_EQ(var(hensu::kBoardBits), 0x1F);
}

TEST_F(Board, NoHuntsWithoutExperienceOrOpenMaps) {
  open_all_maps();
  for (int m = 0; m < 52; ++m) EXPECT_EQ(party().hunt_auto_make(gl(), m), 0) << m;
  var(hensu::kHunterExp) = 500;
  for (int w = 0; w < 3; ++w) var(hensu::kVisitedBits + w) = 0;
  var(hunt::kState) = 1;
  party().auto_quest_make(gl());  // nothing open: the board stays as it is
  EXPECT_EQ(var(hunt::kState), 1);
}

TEST_F(Board, HuntsFromAFixedSeed) {
  open_all_maps();
  var(hensu::kHunterExp) = 400;
  var(hensu::kLogicalMap) = 0;
  core().set_seed(gl(), 0, 12345);
  party().auto_quest_make(gl());
  const auto first = hunts();
  const int32_t after = core().srnd(gl());
  int made = 0;
  for (int j = 0; j < 5; ++j) {
    if (var(hunt::kState + j) == 0) continue;
    ++made;
    EXPECT_EQ(var(hunt::kState + j), 1);
    const int title = var(hunt::kTitle + j);
    EXPECT_GE(title, 154);
    EXPECT_LE(title, 177);
    EXPECT_EQ(var(hunt::kBig + j), title > 165 ? 1 : 0);
    EXPECT_GE(var(hunt::kCount + j), 1);
    EXPECT_LE(var(hunt::kCount + j), 6);
    EXPECT_EQ(var(hunt::kExp + j) % 30, 0);
    EXPECT_GE(var(hunt::kItemCount + j), 1);
    EXPECT_EQ(var(hunt::kHabitat + j), var(hunt::kHabitat2 + j));
  }
  EXPECT_GE(made, 2);  // this seed, with the habitats the maps give
  std::set<int> titles;
  for (int j = 0; j < 5; ++j)
    if (var(hunt::kState + j) != 0) titles.insert(var(hunt::kTitle + j));
  EXPECT_EQ(static_cast<int>(titles.size()), made);  // a pass never repeats a title

  for (int j = 0; j < 5; ++j) var(hunt::kState + j) = 0;
  core().set_seed(gl(), 0, 12345);
  party().auto_quest_make(gl());
  EXPECT_EQ(hunts(), first);
  EXPECT_EQ(core().srnd(gl()), after);
}

TEST_F(Board, TakenHuntsSurviveAndKeepTheirTitles) {
  open_all_maps();
  var(hensu::kHunterExp) = 400;
  core().set_seed(gl(), 0, 777);
  party().auto_quest_make(gl());
  int j0 = -1;
  for (int j = 0; j < 5 && j0 < 0; ++j)
    if (var(hunt::kState + j) == 1) j0 = j;
  ASSERT_GE(j0, 0);
  party().quest_accept(gl(), 9000 + j0);
  const auto kept = hunts();
  for (int seed = 1; seed < 20; ++seed) {
    core().set_seed(gl(), 0, seed);
    party().auto_quest_make(gl());
    EXPECT_EQ(var(hunt::kState + j0), 2);
    EXPECT_EQ(var(hunt::kTitle + j0), kept[static_cast<size_t>(90 + j0)]);
    for (int j = 0; j < 5; ++j) {
      if (j != j0 && var(hunt::kState + j) != 0) {
        EXPECT_NE(var(hunt::kTitle + j), var(hunt::kTitle + j0)) << seed;
      }
    }
  }
}

TEST_F(Board, HuntCompletion) {
  const int j = 2;
  var(hunt::kState + j) = 2;
  var(hunt::kBig + j) = 1;
  var(hunt::kMonster + j) = 6;
  var(hunt::kCount + j) = 3;
  var(hunt::kExp + j) = 150;
  var(hunt::kItemCount + j) = 3;
  var(hunt::kItems + 10 * j + 0) = 1;
  var(hunt::kItems + 10 * j + 1) = 1;
  var(hunt::kItems + 10 * j + 2) = 41;
  var(hunt::kHabitat + j) = 2;
  var(hunt::kHabitat2 + j) = 2;
  var(hunt::kTitle + j) = 166;
  var(hensu::kAcceptedQuests + 0) = 1;  // quest 0
  var(hensu::kAcceptedQuests + 1) = 9003;
  var(hensu::kAcceptedQuests + 2) = 3;
  var(hensu::kLogicalMap) = 2;
  var(hunt::kKills + j) = 2;
  EXPECT_EQ(party().auto_quest_end_chk(gl()), -1);
  var(hunt::kKills + j) = 3;
  EXPECT_EQ(party().auto_quest_end_chk(gl()), 1);
  party().auto_quest_eve_set(gl(), j);
  EXPECT_EQ(gl().auto_quest_eve_flg, 1);
  EXPECT_EQ(var(hensu::kLastHuntBig), 1);
  EXPECT_EQ(count(1), 2);
  EXPECT_EQ(count(41), 1);
  EXPECT_EQ(var(hensu::kHunterExp), 150);
  EXPECT_EQ(gl().code_put_work_str[0], std::string(WorldTables::quest_name(166, true)));
  // The slot empties without closing the gap; the hunt's record goes but
  // its reached count and title stay.
  EXPECT_EQ(var(hensu::kAcceptedQuests + 1), 0);
  EXPECT_EQ(var(hensu::kAcceptedQuests + 2), 3);
  EXPECT_EQ(var(hunt::kState + j), 0);
  EXPECT_EQ(var(hunt::kItems + 10 * j), 0);
  EXPECT_EQ(var(hunt::kKills + j), 3);
  EXPECT_EQ(var(hunt::kTitle + j), 166);
  party().auto_quest_eve_set(gl(), 7);  // no such hunt: ignored
}

TEST_F(Board, ArenaDrawsWithoutRepeats) {
  party().tougijyou_group_init(gl(), 3);
  std::vector<int> got;
  for (int b = 0; b < 10; ++b) got.push_back(party().get_toubijyou_group(gl(), 3));
  for (int b = 0; b < 5; ++b) {
    EXPECT_GE(got[static_cast<size_t>(b)], 107);
    EXPECT_LE(got[static_cast<size_t>(b)], 123);
  }
  for (int b = 5; b < 9; ++b) {
    EXPECT_GE(got[static_cast<size_t>(b)], 124);
    EXPECT_LE(got[static_cast<size_t>(b)], 142);
  }
  EXPECT_GE(got[9], 290);
  EXPECT_LE(got[9], 294);
  EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), 10u);
  EXPECT_EQ(gl().tougijyou_btl_cnt, 10);
  // A battle past the last tier finds nothing.
  party().tougijyou_group_init(gl(), 0);
  for (int b = 0; b < 10; ++b) party().get_toubijyou_group(gl(), 0);
  EXPECT_EQ(party().get_toubijyou_group(gl(), 0), 0);
  EXPECT_EQ(party().get_toubijyou_group(gl(), 9), 0);
}

TEST_F(Board, HuntRewardUpgrades) {
  EXPECT_EQ(Party::housyu_chg(41, 120), 41);
  EXPECT_EQ(Party::housyu_chg(41, 121), 42);
  EXPECT_EQ(Party::housyu_chg(41, 501), 4);
  EXPECT_EQ(Party::housyu_chg(300, 900), 300);
}

}  // namespace
