// The command cockpit: the ally panel's size and places, the left column
// without escape, and the target-range banner's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_view_support.h"
#include "core/saved_index.h"
#include "device/device.h"

namespace {

// The fixture checks the cockpit by what a draw leaves behind: the 2D requests it makes and the
// tap keys it enters in the device's sys_button_key table. A test builds the battle, loads the
// system sheet, sets the phase and flags that choose the panel, and draws once. It then compares
// the requests with reference pictures from one() and the key rows with expected places.
class CockpitTest : public BattleViewTest {
 protected:
  // One tap key: its code from column 11 of a table row and its y from column 5.
  struct Key {
    int key, y;
  };
  // A row whose first column is -1 holds no key and is skipped; the others keep table order.
  // Duplicates stay in, so a test can count them.
  std::vector<Key> keys() {
    std::vector<Key> out;
    for (const auto& row : h.g().device.sys_button_key)
      if (row[0] != -1) out.push_back({int(row[11]), int(row[5])});
    return out;
  }
  // Draws one pattern alone and returns its request, so an expected picture passes through the
  // same scaling as the cockpit's. sx and sy are percentages. If nothing was drawn the result is
  // -1 in all four parts, which avoids reading an empty list.
  glm::ivec4 one(int ptn, int x, int y, int sx = 100, int sy = 100) {
    auto q = requests([&] { r.draw_ptn_sub(gl, ptn, x, y, sx, sy, 0); });
    return q.empty() ? glm::ivec4(-1) : q[0];
  }
};

TEST_F(CockpitTest, ThreeMembersMakeTheAllyPanelThreeTimesAsHighWithTheFirstBustUpAt298) {
  // This must come before build(), which makes the combatants from h.party; the two standing
  // members and this one give the three asserted below.
  h.party.push_back({2, 90, 90, 40, 20, 20, 20, 20, 45});
  build();
  load_system_sheet();
  ASSERT_EQ(gl.bs().btl_ply_max, 3);
  gl.bs().btl_pha = bpha::kTargetAlly;
  const auto q = requests([&] { b.btl_cock_draw(gl); });
  ASSERT_FALSE(q.empty());
  // Each member after the first raises the top edge by 90: 464 - 180 = 284 before the screen
  // offset. The height is 3 x 177 = 531 %.
  const glm::ivec4 want = one(261, 834 + core.screen_ofx, 464 - 2 * 90 + core.screen_ofy, 140, 3 * 177);
  EXPECT_EQ(q[0], want) << "the panel: 140 % wide, 3 x 177 % high";
  // The keys of the members follow the bust-ups: the first at 298 + ofy - 14.
  int found = 0;
  for (int k = 0; k < 3; ++k)
    for (const auto& key : keys())
      if (key.key == 14 + k) {
        // Keys 14, 15 and 16 belong to members 0, 1 and 2, and their y is 284, 374 and 464 before
        // the offset, one every 90 pixels.
        EXPECT_EQ(key.y, 554 + (k - 3) * 90 + core.screen_ofy) << k;
        ++found;
      }
  // The y check runs only for keys that exist, so the count is what fails when a key is missing or
  // entered twice.
  EXPECT_EQ(found, 3);
}

TEST_F(CockpitTest, WithoutEscapeTheLeftColumnShowsOnlyTwoCommands) {
  build();
  load_system_sheet();
  gl.bs().btl_pha = bpha::kTurn;
  // Slot 0, a party member, is the one acting.
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_esc_flg = false;
  b.btl_cock_draw(gl);
  std::vector<int> ks;
  for (const auto& key : keys()) ks.push_back(key.key);
  // Key 20 is the place that goes when escape is barred; 21 and 22 remain on the left, and 15 to
  // 18 on the right are untouched. Counting also catches a key entered twice.
  EXPECT_EQ(std::count(ks.begin(), ks.end(), 20), 0);
  EXPECT_EQ(std::count(ks.begin(), ks.end(), 21), 1);
  EXPECT_EQ(std::count(ks.begin(), ks.end(), 22), 1);
  for (int k : {15, 16, 17, 18}) EXPECT_EQ(std::count(ks.begin(), ks.end(), k), 1) << k;
}

// The enemy panel with every monster down: each of its four places shows
// the empty cell (pattern 84 at its own size, the size of a monster's
// cell) and answers no tap.
TEST_F(CockpitTest, EmptyTargetPlacesShowTheEmptyCellAtFullSizeWithoutAKey) {
  build();
  load_system_sheet();
  // Monsters fill the slots from btl_ply_max up to btl_chr_max, so this downs them and leaves the
  // party alone.
  for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) gl.bs().btl_chr_hp[static_cast<size_t>(i)] = 0;
  gl.bs().btl_pha = bpha::kTargetEnemy;
  const auto q = requests([&] { b.btl_cock_draw(gl); });
  const int ofx = core.screen_ofx, ofy = core.screen_ofy;
  for (int k = 0; k < 4; ++k) {
    // Places run down a column first, then move left: k = 1 is (867, 428), k = 2 is (755, 316) and
    // k = 3 is (755, 428), each before the offset.
    const int x = 867 - (k / 2) * 112 + ofx, y = 316 + (k % 2) * 112 + ofy;
    const glm::ivec4 want = one(84, x, y);
    EXPECT_NE(std::find(q.begin(), q.end(), want), q.end()) << "place " << k;
    const glm::ivec4 cell = one(266 + k, x, y);
    // Only z and w, the size, are compared; patterns 266 to 269 are drawn here just as a measure.
    EXPECT_EQ(glm::ivec2(want.z, want.w), glm::ivec2(cell.z, cell.w)) << "a monster's cell is as large";
  }
  for (const auto& key : keys())
    for (int area : {5, 6, 8, 9}) EXPECT_NE(key.key, area + 14) << "no key on an empty place";
}

// The turn start puts the command panel out (slide step 3); it slides in
// one step of 33 pixels a frame: the right column from the right, the left
// column from the left.
TEST_F(CockpitTest, TheCommandPanelSlidesInOverThreeFramesAfterTheTurnStart) {
  build();
  load_system_sheet();
  gl.bs().btl_pha = bpha::kTurn;
  gl.bs().btl_act_que_tbl[0] = 0;
  gl.bs().btl_esc_flg = true;
  gl.bs().btl_menu_move_time = 3;
  // Column 4 is the x of a key. The first matching row wins, so the table is cleared before each
  // draw to read that draw's position; -9999 means the key is not there.
  auto x_of = [&](int key) {
    for (const auto& row : h.g().device.sys_button_key)
      if (row[0] != -1 && row[11] == key) return int(row[4]);
    return -9999;
  };
  h.g().device.sys_key_buff_work_clear();
  b.btl_cock_draw(gl);
  const int right0 = x_of(15);
  EXPECT_LT(x_of(20), 10) << "the left column starts out to the left";
  // The opening draw shows the starting place; the next three stand 33, 66 and 99 pixels left of
  // it.
  for (int step = 2; step >= 0; --step) {
    h.g().device.sys_key_buff_work_clear();
    b.btl_cock_draw(gl);
    EXPECT_EQ(x_of(15), right0 - (3 - step) * 33) << step;
  }
  EXPECT_EQ(x_of(20), 10) << "and stands in place";
  EXPECT_EQ(gl.bs().btl_menu_move_time, 0);
  // One more draw with the counter at 0 shows that the slide ends there and does not carry the
  // column past its place.
  h.g().device.sys_key_buff_work_clear();
  b.btl_cock_draw(gl);
  EXPECT_EQ(x_of(15), right0 - 3 * 33) << "in place it stays";
}

// The range code gives the reach and the phase gives the side, so the phase is switched between
// the groups of checks. An unknown code such as 99 gives an empty text.
TEST(CockpitBanner, RangeWordsFollowTheSideWithoutABlank) {
  for (const char* lang : {"ja", "en"}) {
    BattleHarness h(lang);
    h.build({1, 2});
    GameLib& gl = h.gl();
    gl.bs().btl_com_dat = bcom::kMagic;
    gl.bs().btl_pha = bpha::kTargetEnemy;
    const bool ja = std::string(lang) == "ja";
    EXPECT_EQ(h.b().skill_target_text(gl, 7), ja ? "敵横列" : "EnemyRow");
    EXPECT_EQ(h.b().skill_target_text(gl, 12), ja ? "敵全体" : "EnemyAll");
    gl.bs().btl_pha = bpha::kTargetAlly;
    EXPECT_EQ(h.b().skill_target_text(gl, 4), ja ? "味方前列" : "AllyVanguard");
    EXPECT_EQ(h.b().skill_target_text(gl, 99), "");
    gl.bs().btl_pha = bpha::kTargetEnemy;
    // Range 0 is a single target and shows its name: selUse 0 picks the first monster.
    gl.selUse = 0;
    EXPECT_EQ(h.b().skill_target_text(gl, 0), gl.bs().btl_mon_name[0]);
  }
}

// semi_auto_msg_get takes a party place and leaves its text in semi_auto_msg, so each check calls
// it before reading.
TEST(CockpitSemiAuto, TheLabelNamesTheRememberedCommand) {
  for (const char* lang : {"ja", "en"}) {
    const bool ja = std::string(lang) == "ja";
    BattleHarness h(lang);
    h.build({1, 2});
    GameLib& gl = h.gl();
    // The remembered action is saved by character number, not by party place, so the character in
    // place 0 is looked up first.
    const int c = gl.scr_hensu[hensu::kPartyOrder];
    // A usable battle item the party owns, and one it does not.
    int owned = -1, missing = -1;
    // Bit 0x80 marks the items wanted here. The first one found becomes the owned item and the
    // second the missing one.
    for (int i = 0; i < 100 && (owned < 0 || missing < 0); ++i) {
      if ((ItemTables::item_dat(i, 0, 0) & 0x80) == 0) continue;
      if (owned < 0) owned = i;
      else missing = i;
    }
    // missing is set only after owned, so this one check covers both.
    ASSERT_GE(missing, 0);
    gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + owned)] = 2;
    gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + missing)] = 0;
    struct Case {
      int kind, data;
      std::string want;
    } cases[] = {
        {0, 0, ja ? "防御" : "Defend"},
        {3, 0, ja ? "通常攻撃" : "Normal attack"},
        {4, 0, ja ? "逃走" : "Retreat"},
        {1, owned, std::string(ItemTables::item_name(owned, ja))},
        {1, missing, ja ? "アイテム" : "Items"},
        {9, 0, ""},
    };
    // The kind picks the wording and the data matters only for some kinds: an item shows its name
    // while the party has one, else the group's word. Kind 9 is unknown and gives an empty label.
    for (const Case& k : cases) {
      gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoAction + c)] = static_cast<int16_t>(k.kind);
      gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoData + c)] = static_cast<int16_t>(k.data);
      h.b().semi_auto_msg_get(gl, 0);
      EXPECT_EQ(h.b().semi_auto_msg, k.want) << lang << " " << k.kind << " " << k.data;
    }
    // An art: its name once the chart counter has reached its goal, else the group's word.
    gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoAction + c)] = 2;
    gl.scr_hensu[static_cast<size_t>(hensu::kSemiAutoData + c)] = 160;
    gl.scr_hensu[hensu::kChartCount] = 3;
    gl.scr_hensu[hensu::kChartGoal] = 111;
    h.b().semi_auto_msg_get(gl, 0);
    EXPECT_EQ(h.b().semi_auto_msg, ja ? "ブレイブアーツ" : "Brave Arts");
    // The goal itself counts as reached: 3 of 111 still shows the group's word, 111 of 111 shows
    // the name.
    gl.scr_hensu[hensu::kChartCount] = 111;
    h.b().semi_auto_msg_get(gl, 0);
    EXPECT_EQ(h.b().semi_auto_msg, BattleDataTables::skill_name(160, ja));
  }
}

}  // namespace
