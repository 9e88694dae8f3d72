// The story and quest logs, reached from the main menu's entry 3: the
// entries of each tab, the order of the hunts, their merged rewards, the
// empty guild tab and the pages turning round.
#include <gtest/gtest.h>

#include <string>

#include "core/saved_index.h"
#include "menu_screen_fixture.h"
#include "party/quest_index.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

using K = KeyWord;
constexpr int64_t tap(int key) { return int64_t{1} << key; }
constexpr int kMemoEntry = 3;
constexpr int kGuildTabKey = 16, kSearchKey = 14, kArrowKey = 12;

class MemoScreenTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    released_from = 12, released_to = 16;  // the arrows, the search button and the tabs
  }
  void open() {
    open_entry(kMemoEntry);
    ASSERT_EQ(m().delegate_idx, 1);
    ASSERT_EQ(gl().menu_title, L("STORY", "Story"));
  }
  void guild_tab() {
    frame(tap(kGuildTabKey));
    ASSERT_EQ(gl().menu_title, L("クエスト", "Quest"));
  }
  void hunt(int j, int base) {
    gl().scr_hensu[static_cast<size_t>(hunt::kState + j)] = 2;
    gl().scr_hensu[static_cast<size_t>(hunt::kTitle + j)] = static_cast<int16_t>(base);
  }
};

}  // namespace

TEST_F(MemoScreenTest, AnEmptyGuildTabSaysSoWithoutButtonsArrowsOrFlick) {
  open();
  guild_tab();
  EXPECT_EQ(gl().have_item_list_max, 0);
  EXPECT_NE(drawn.find(L("受注しているクエストがありません。", "No quests taken on.")), std::string::npos) << drawn;
  EXPECT_TRUE(key_free(kSearchKey));
  EXPECT_TRUE(key_free(kArrowKey));
  frame(K::_KEY_DIR_RIGHT, K::_KEY_DIR_RIGHT);
  EXPECT_EQ(gl().menu_pos_spd_x, 0) << "nothing to turn to";
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(m().delegate_idx, 0);
  EXPECT_EQ(gl().selNum, kMemoEntry);
}

// Before the main story begins the story tab says so, not that no quest
// of the board is taken on; the guild tab then lists a quest taken on.
TEST_F(MemoScreenTest, AnEmptyStoryTabSaysTheStoryHasNotBegun) {
  open();
  ASSERT_EQ(gl().have_item_list_max, 0);
  EXPECT_NE(drawn.find(L("メインストーリーはまだ始まっていません。", "The main story has not begun yet.")),
            std::string::npos)
      << drawn;
  EXPECT_EQ(drawn.find(L("受注しているクエストがありません。", "No quests taken on.")), std::string::npos) << drawn;
}

TEST_F(MemoScreenTest, HuntsFollowTheGuildQuestsOrderedByBaseQuest) {
  hunt(0, 160);
  hunt(1, 160);
  hunt(2, 155);
  open();
  guild_tab();
  ASSERT_EQ(gl().have_item_list_max, 3);
  // the exchange rule reverses the two equal numbers here
  EXPECT_EQ(gl().have_item_list[0], hunt::kBase + 2);
  EXPECT_EQ(gl().have_item_list[1], hunt::kBase + 1);
  EXPECT_EQ(gl().have_item_list[2], hunt::kBase + 0);
  EXPECT_EQ(gl().genCnt, 3) << "all in progress";
  EXPECT_FALSE(key_free(kSearchKey));
  EXPECT_FALSE(key_free(kArrowKey));
  // Right from the last page comes round to the first.
  for (int page : {1, 2, 0}) {
    frame(K::_KEY_DIR_RIGHT, K::_KEY_DIR_RIGHT);
    for (int i = 0; i < 40 && gl().menu_pos_spd_x != 0; ++i) frame();
    EXPECT_EQ(t.g().screens.memo.page(), page);
  }
  frame(K::_KEY_DIR_LEFT, K::_KEY_DIR_LEFT);
  for (int i = 0; i < 40 && gl().menu_pos_spd_x != 0; ++i) frame();
  EXPECT_EQ(t.g().screens.memo.page(), 2) << "left from the first page comes round to the last";
}

TEST_F(MemoScreenTest, AHuntsRewardUnitsOfOneItemShowAsOneLine) {
  constexpr int kItem = 5;
  hunt(0, 160);
  gl().scr_hensu[static_cast<size_t>(hunt::kItemCount)] = 3;
  for (int u = 0; u < 3; ++u) gl().scr_hensu[static_cast<size_t>(hunt::kItems + u)] = kItem;
  open();
  guild_tab();
  std::array<MemoScreen::Reward, MemoScreen::kMaxRewards> out{};
  ASSERT_EQ(sc().memo.rewards(gl(), hunt::kBase, out), 1);
  EXPECT_EQ(out[0].item, kItem);
  EXPECT_EQ(out[0].count, 3);
  const std::string name(ItemTables::item_name(kItem, t.g().japan));
  const size_t at = drawn.find(name);
  ASSERT_NE(at, std::string::npos) << drawn;
  EXPECT_EQ(drawn.find(name, at + 1), std::string::npos) << "one line";
}

TEST_F(MemoScreenTest, TheStoryTabListsBegunQuestsAndItsSearchStopsOnTheLast) {
  const auto story = WorldTables::quest_narabi_tbl[0];
  ASSERT_GE(story.size(), 3u);
  auto state = [&](int k, int v) { gl().scr_flg[static_cast<size_t>(flg::kQuestState + story[k])] = static_cast<int8_t>(v); };
  state(0, 2);
  state(2, 1);  // begun later; the one between was never begun
  open();
  ASSERT_EQ(gl().have_item_list_max, 2);
  EXPECT_EQ(t.g().screens.memo.page(), 1) << "the quest in progress is the first page";
  EXPECT_TRUE(key_free(kSearchKey)) << "the search cursor is on the last entry";
  frame(K::_KEY_DIR_LEFT, K::_KEY_DIR_LEFT);
  for (int i = 0; i < 40 && gl().menu_pos_spd_x != 0; ++i) frame();
  EXPECT_EQ(t.g().screens.memo.page(), 0);
  EXPECT_FALSE(key_free(kSearchKey));
  frame(K::_KEY_DIR_SELECT, K::_KEY_DIR_SELECT);
  for (int i = 0; i < 40 && gl().menu_pos_spd_x != 0; ++i) frame();
  EXPECT_EQ(t.g().screens.memo.page(), 1) << "the search lands on the quest in progress";
}
