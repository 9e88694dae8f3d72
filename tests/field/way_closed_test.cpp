// Map changes, destinations and quests that lead to a field the data set
// has no map for: the warp is refused (the party stays, the notice shows),
// the destination screen leaves the place out and the board the quest.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <vector>

#include "core/core.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "field/field_state.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "script/script.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

class WayClosed : public ::testing::Test {
 protected:
  void SetUp() override {
    // A data set holding the base layers of the town (field 2, w_map00) and
    // the meadows (field 4, l_map00) only.
    for (const char* name : {"w_map00_mp", "l_map00_mp"}) std::ofstream(assets.str() + name + ".bytes") << "x";
    t.platform.resources().set_root(assets.str());
    t.start();
    gl().scr_hensu.fill(0);
    gl().scr_flg.fill(0);
    gl().scr_hensu[hensu::kFieldMap] = 2;
    gl().gamPha = pha::kField;
  }
  GameLib& gl() { return t.g().gameLibWork; }
  void warp_to(int field) {
    gl().fs().worpMap = field * 4;
    gl().fs().worpFlg = 2;
    gl().fs().worp_bit_bk = 25;
    gl().scr_hensu[hensu::kEndRequest] = end_req::kWarp;
    t.g().script.game_end_chk(gl());
  }
  TempDir assets;
  TestGame t{"en"};
};

TEST_F(WayClosed, TheDataSetDecidesWhichFieldsAndDestinationsAreBuilt) {
  Device& d = t.g().device;
  EXPECT_TRUE(d.field_map_built(2));
  EXPECT_TRUE(d.field_map_built(4));
  EXPECT_FALSE(d.field_map_built(22)) << "the Umbra Domain's entrance";
  EXPECT_FALSE(d.field_map_built(5)) << "the cave's layers are not in this data set";
  EXPECT_FALSE(d.field_map_built(-1));
  EXPECT_FALSE(d.field_map_built(40));
  EXPECT_TRUE(d.destination_built(1)) << "the base town's own screen";
  EXPECT_TRUE(d.destination_built(2));
  EXPECT_TRUE(d.destination_built(3));
  EXPECT_FALSE(d.destination_built(25));
  EXPECT_FALSE(d.destination_built(33));
}

TEST_F(WayClosed, AWarpToAMissingFieldIsRefusedAndThePartyStays) {
  warp_to(22);
  EXPECT_EQ(gl().gamPha, pha::kField) << "no map load starts";
  EXPECT_EQ(gl().scr_hensu[hensu::kFieldMap], 2);
  EXPECT_EQ(gl().scr_hensu[hensu::kEndRequest], end_req::kNone);
  EXPECT_EQ(gl().fs().worpFlg, 0);
  EXPECT_EQ(gl().fs().way_closed_cnt, Field::kWayClosedFrames);
  EXPECT_EQ(t.g().core.sint_bit_get(gl(), gl().scr_hensu, hensu::kVisitedBits, 3, 25), 0)
      << "the place is not marked visited";
  // The notice counts down while drawn.
  t.g().field.way_closed_draw(gl());
  EXPECT_EQ(gl().fs().way_closed_cnt, Field::kWayClosedFrames - 1);

  // A warp to a built field goes ahead.
  warp_to(4);
  EXPECT_EQ(gl().gamPha, pha::kGameStart);
  EXPECT_EQ(gl().scr_hensu[hensu::kFieldMap], 4);
}

TEST_F(WayClosed, TheDestinationScreenOffersOnlyPlacesWithAMap) {
  gl().scr_hensu[hensu::kFieldMap] = 0;
  for (int k : {1, 2, 3, 5, 25}) t.g().core.sint_bit_set(gl(), gl().scr_hensu, hensu::kVisitedBits, 3, k, 1);
  t.g().field.world_point_list_set(gl());
  const std::vector<int> listed(gl().fs().map_list.begin(), gl().fs().map_list.begin() + gl().fs().map_list_max);
  EXPECT_EQ(listed, (std::vector<int>{1, 2, 3})) << "the cave (5) and Luka Island (25) have no map here";
}

TEST_F(WayClosed, AQuestWhosePlaceHasNoMapIsNeitherListedNorTakenOn) {
  Party& p = t.g().party;
  gl().scr_hensu[hensu::kQuestBoard + 0] = 1;   // quest 0: the meadows (destination 3)
  gl().scr_hensu[hensu::kQuestBoard + 25] = 1;  // quest 25: Luka Island (destination 25)
  std::array<int16_t, 700> list{};
  const int n = p.quest_list_make(gl(), list.data());
  EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + n), (std::vector<int>{0}));
  EXPECT_FALSE(p.quest_place_built(25));
  p.quest_accept(gl(), 25);
  EXPECT_EQ(p.get_accept_quest(gl()), 0);
  EXPECT_EQ(gl().scr_flg[static_cast<size_t>(flg::kQuestState + 25)], quest::kNotTaken);
  EXPECT_EQ(t.g().core.sint_bit_get(gl(), gl().scr_hensu, hensu::kVisitedBits, 3, 25), 0);
  p.quest_accept(gl(), 0);
  EXPECT_EQ(p.get_accept_quest(gl()), 1);
  // A quest taken on before its place went missing (an older record) stays
  // listed, so that it can be given up.
  gl().scr_flg[static_cast<size_t>(flg::kQuestState + 25)] = quest::kTaken;
  EXPECT_EQ(p.quest_list_make(gl(), nullptr), 2);
}

}  // namespace
