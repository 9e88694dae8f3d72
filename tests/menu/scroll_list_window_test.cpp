// The scrolling list window drawn headless from the state its screens hand
// it: which quest rows are greyed or marked as taken on, the material rows'
// colour, empty rows, the inactive list, and a damaged monster data file.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "battle/battle_state.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "screens/screens.h"
#include "support/test_game.h"
#include "tables/tables.h"
#include "tools/monster_data_gen.h"

namespace {

class ScrollListWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    gl().scr_hensu.fill(0);
    gl().scr_flg.fill(0);
    gl().list_camera_cancel = 0;
    gl().bs().monster_all_data = mhtools::monster_data_bytes();
  }
  GameLib& gl() { return t.gl(); }
  Menu& m() { return t.g().menu; }
  // One frame of six rows of `type` over list (have_item_list holds the quests of type 13).
  void draw(int type, const std::vector<int16_t>& entries, int now_sel = 0, int stop_sel = 0, int key = -1) {
    list = entries;
    for (size_t i = 0; i < entries.size(); ++i) {
      gl().have_item_list[i] = entries[i];
      gl().shop_price_list[i] = 1;
    }
    static const std::array<std::string_view, 8> names{"a", "b", "c", "d", "e", "f", "g", "h"};
    int first = 0;
    m().item_list_draw(gl(), 496, 132, 382, 54, 0, 62, list.data(), names, first, 6, static_cast<int>(list.size()), 1,
                       now_sel, stop_sel, type, key);
  }
  const Menu::ListCell& row(int i) { return m().scroll_cells()[static_cast<size_t>(i)]; }
  // The first quest whose lowest hunter rank is above 0.
  static int ranked_quest() {
    const auto& qd = WorldTables::quest_data_tbl;
    for (size_t q = 0; q < qd.size(); ++q)
      if (!qd[q].empty() && qd[q][0] > 0) return static_cast<int>(q);
    return -1;
  }
  std::vector<int16_t> list;
  TestGame t{"en"};
};

TEST_F(ScrollListWindow, QuestRowsAreMarkedTakenOnAndGreyedAboveTheRank) {
  const int high = ranked_quest();
  ASSERT_GE(high, 0);
  auto& v = gl().scr_hensu;
  v[hensu::kHunterRank] = 0;
  v[hensu::kAcceptedQuests + 0] = 26;                                   // quest 25 taken on
  v[hensu::kAcceptedQuests + 1] = static_cast<int16_t>(high + 1);       // and the ranked one
  v[static_cast<size_t>(hunt::kTitle + 1)] = 155;                       // hunt slot 1 shows title row 155
  draw(13, {0, 25, static_cast<int16_t>(high), static_cast<int16_t>(hunt::kBase + 1)}, 1);
  struct Want {
    int set;
    bool grey, lit;
  };
  // A hunt is greyed by its title row's lowest rank.
  const bool hunt_grey = WorldTables::quest_data_tbl[155][0] > 0;
  const Want want[] = {{0, false, false}, {9, false, true}, {9, true, false}, {0, hunt_grey, false}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(row(i).set, want[i].set) << "taken on: colour set 9, over the cursor's";
    EXPECT_EQ(row(i).grey, want[i].grey) << "above the hunter rank: grey, also when taken on";
    EXPECT_EQ(row(i).lit, want[i].lit);
  }
  for (int i = 4; i < 6; ++i) EXPECT_EQ(row(i).set, 4) << "rows past the list are empty frames";
  // A high enough rank lifts the grey; an inactive list lights nothing.
  v[hensu::kHunterRank] = 7;
  draw(13, {0, 25, static_cast<int16_t>(high)}, 1, -2);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(row(i).grey || row(i).lit) << i;
}

TEST_F(ScrollListWindow, MaterialRowsAndADamagedMonsterFile) {
  // The remove row, a heading, a stored and a carried material: all but the
  // carried one take colour set 9.
  gl().scr_hensu[hensu::kHomeMaterials] = static_cast<int16_t>(Party::sozai_word(28, 1));
  gl().scr_hensu[hensu::kCarriedMaterials] = static_cast<int16_t>(Party::sozai_word(4, 1));
  const std::vector<int16_t> rows{-29, -3, 0, 9000};
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    // A file cut to 44 bytes holds no record of these monsters: rows still draw.
    if (damaged) gl().bs().monster_all_data.resize(44);
    draw(14, rows, 5);
    ASSERT_EQ(m().scroll_cells().size(), 6u);
    const int want[] = {9, 9, 9, 0, 4, 4};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(row(i).set, want[i]) << i;
  }
}

TEST_F(ScrollListWindow, AnEmptyListDrawsEmptyFramesWithoutKeys) {
  draw(15, {}, 0, 0, 14);
  ASSERT_EQ(m().scroll_cells().size(), 6u);
  for (const auto& c : m().scroll_cells()) {
    EXPECT_EQ(c.set, 4);
    EXPECT_FALSE(c.key);
  }
  draw(15, {260, 358}, 0, 0, 14);
  EXPECT_TRUE(row(0).key && row(1).key) << "rows of the list take their keys";
  EXPECT_TRUE(row(0).lit);
}

}  // namespace
