// Using items and skills from the field menu, run by the main menu's frame
// from the state the items and magic screens hand over: what a use takes,
// what it says and plays, the notice that an item ran out, the skill's cost,
// and the use window's parts.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

// These masks go into joyTrg, where bit n stands for key n: 0x100 is key 8 and 0x400 is key 10,
// the same scheme that tap() builds for the other keys.
constexpr int64_t kBack = 0x100, kSelect = 0x400;
constexpr int64_t tap(int k) { return int64_t{1} << k; }

// The first field-usable item of effect kind k (-1 when none).
int item_of_kind(int k) {
  // Ids from 465 up are left out, so a special item such as 470, used further down, can't be
  // returned.
  for (int i = 0; i < 465; ++i) {
    const auto& row = ItemTables::item_dat_tbl[static_cast<size_t>(i)];
    // The size test has to come first: rows can differ in length, and row[2] may only be read once
    // it is known to exist.
    if (row.size() > 2 && row[2] == k && (row[0] & 0x10) != 0 && row[1] != 1) return i;
  }
  return -1;
}

// Fixture with a one-member party whose menu state is written by hand. A test calls choose() to
// set up the use window, then frame() to run one step of control. Drawing is not part of frame(),
// so tests of shown text call use_window_draw() themselves.
class ItemUse : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    gl().scr_hensu.fill(0);
    gl().scr_flg.fill(0);
    var(hensu::kPartyOrder) = 0;
    // Character 0 holds the first place; -1 marks the other five as empty.
    for (int i = 1; i < 6; ++i) var(hensu::kPartyOrder + i) = -1;
    var(hensu::kLevel) = 30;
    t.g().party.lvup_dat_set(gl(), 0, 2);
    gl().player_max = 1;
    gl().menu_act_time = 0;
    gl().dialogFlg = 0;
    gl().item_chk_cnt = 1;
  }
  GameLib& gl() { return t.gl(); }
  Menu& m() { return t.g().menu; }
  Party& party() { return t.g().party; }
  int16_t& var(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  int8_t& owned(int item) { return gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + item)]; }
  // HP is split over two 16-bit words, so read and write it through this pair of helpers and not
  // through var().
  int32_t hp() { return t.g().core.sint_get2(gl(), gl().scr_hensu, hensu::kHpLow, hensu::kHpHigh); }
  void set_hp(int32_t v) { t.g().core.sint_set2(gl(), gl().scr_hensu, hensu::kHpLow, hensu::kHpHigh, v); }
  // What the items screen hands over when an item is chosen.
  void choose(int item, int mode, int all_items) {
    gl().use_item_num = static_cast<int16_t>(item);
    gl().have_item_list[0] = static_cast<int16_t>(item);
    gl().have_item_list_max = 1;
    gl().itemIdx = 0;
    gl().use_item_wait_cnt = 0;
    gl().max_use_flg = 1;
    gl().max_use_mode = static_cast<int8_t>(all_items);
    gl().item_use_mode = static_cast<int8_t>(mode);
    const int kind = Menu::use_item_kind(item);
    // The conditional applies to the whole "or": mode 2 gives 1 for any kind, kind 12 in mode 1
    // also gives 1, and kind 1 in mode 1 gives 0.
    gl().selUse = mode == 2 || (kind >= 12 && kind <= 19) ? 1 : 0;  // "Use" on a question
    gl().selNum = gl().selUse;
    gl().selVec = 1;
    gl().selMax = mode == 2 ? 2 : gl().player_max;
    // Bit 0x80 is the one the tests read afterwards to tell whether the use is still going on.
    gl().mnuFlg = 0x20 | 0x10 | 0x80;
  }
  // Runs one control frame with the given keys newly pressed and none held. Only the dialog flag
  // is cleared at the end; diaStr keeps its text, so a test can still read the message.
  void frame(int64_t keys = 0) {
    gl().joyTrg = keys;
    gl().joyCnt = 0;
    m().menu_ctrl(gl());
    gl().joyTrg = 0;
    gl().dialogFlg = 0;  // the box is closed before the next frame
  }
  // The language is fixed because the tests compare against English messages.
  TestGame t{"en"};
};

TEST_F(ItemUse, WhatAUseTakesSaysAndPlays) {
  // units is the stock before the use and taken the expected drop; an empty message means that
  // diaStr must stay empty.
  struct Case {
    const char* what;
    int kind, mode, all_items, units;
    int taken;
    std::string message;
  };
  // The heal needs three of its nine units, 50 + 50 + 20, as the last one is cut off at the top.
  // The STR item stops after one unit because 997 + 2 already reaches 999. The two refusals take
  // nothing.
  const Case cases[] = {
      {"all-items heal of 50 on 120 missing", 1, 1, 1, 9, 3, ""},
      {"STR item on 997", 39, 1, 1, 5, 1, "STR increased by 2."},
      {"EN item at the limit", 12, 1, 1, 5, 0, "Can't be used: already at max. value!"},
      {"cure without an ailment", 26, 1, 0, 5, 0, "Can't be used!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // gtest has run SetUp() only once for the whole test, so each row calls it again to drop the
    // stock, stats and flags left by the row before.
    SetUp();
    const int item = item_of_kind(c.kind);
    ASSERT_GE(item, 0);
    owned(item) = static_cast<int8_t>(c.units);
    const int32_t top = party().chr_para_get(gl(), 0, 8);
    set_hp(top - 120);
    var(hensu::kStrLevel) = 997;
    var(hensu::kStrPerm) = 0;
    party().all_stat_add(gl(), 0, 0);
    // A full pool is what makes the EN item refuse; the other rows leave the pool alone.
    if (c.kind == 12) t.g().core.sint_set(gl(), gl().scr_hensu, hensu::kEnergyPool, party().get_energy_max(gl()));
    choose(item, c.mode, c.all_items);
    gl().diaStr.clear();
    frame(kSelect);
    EXPECT_EQ(owned(item), c.units - c.taken);
    EXPECT_EQ(gl().diaStr, c.message);
    if (c.kind == 1) {
      EXPECT_EQ(hp(), top);
    }
    if (c.kind == 39) {
      EXPECT_EQ(party().get_stat(gl(), 0, 2, 0), 999);
    }
    EXPECT_NE(gl().mnuFlg & 0x80, 0);  // the use goes on
  }
}

TEST_F(ItemUse, TheLastUnitsNoticeIgnoresKeysForFourFrames) {
  const int item = item_of_kind(1);
  owned(item) = 1;
  // The missing 10 HP give the heal something to restore, so the only unit is really spent.
  set_hp(party().chr_para_get(gl(), 0, 8) - 10);
  choose(item, 1, 0);
  frame(kSelect);
  ASSERT_EQ(owned(item), 0);
  ASSERT_EQ(gl().use_item_wait_cnt, 20);
  // Select is pressed on each of these four frames and must not close the notice; the tap on the
  // fifth frame does.
  for (int f = 1; f <= 4; ++f) {
    frame(kSelect);
    EXPECT_NE(gl().mnuFlg & 0x80, 0) << "frame " << f;
  }
  frame(tap(15));
  EXPECT_EQ(gl().mnuFlg & 0x80, 0);
  EXPECT_EQ(gl().item_use_mode, 0);
  EXPECT_EQ(gl().use_item_num, -1);
}

TEST_F(ItemUse, EncounterCharmClosesTheMenuAndTakesItsUnit) {
  const int item = item_of_kind(44);
  ASSERT_GE(item, 0);
  // With two units one is left over, so this use does not run into the notice for a last unit.
  owned(item) = 2;
  choose(item, 2, 0);
  frame(kSelect);
  EXPECT_EQ(owned(item), 1);
  // The whole word is zero, not just bit 0x80: the menu itself closes so that the field can run
  // the event set below.
  EXPECT_EQ(gl().mnuFlg, 0);
  EXPECT_EQ(var(hensu::kEventKind), 37);
  EXPECT_EQ(var(hensu::kScriptState), 1);
  EXPECT_EQ(var(hensu::kEncounterHold), t.g().tables.cel_move_cnt * 200);
}

TEST_F(ItemUse, ReturnOnTheQuestionAndCancelTakeNothing) {
  const int item = item_of_kind(7);
  ASSERT_GE(item, 0);
  owned(item) = 3;
  // Low HP rules out full health as the reason why nothing is taken.
  set_hp(1);
  for (int64_t key : {kBack, kSelect}) {
    choose(item, 2, 0);
    // This must follow choose(), which preselects "Use" in mode 2.
    gl().selUse = gl().selNum = 0;  // "Return"
    frame(key);
    EXPECT_EQ(owned(item), 3);
    EXPECT_EQ(gl().mnuFlg & 0x80, 0);
  }
}

// The healing skill with the lowest cost (-1 when none).
int heal_skill() {
  const auto& t = BattleDataTables::skill_data_tbl;
  // The scan returns the first matching row in table order. The last condition skips skills with
  // no base cost, since the test needs a charge it can measure.
  for (size_t s = 0; s < t.size(); ++s)
    if (t[s][2] == 10 && t[s][3] == 0 && t[s][8] != 17 && t[s][8] != 19 && t[s][9] != 17 && t[s][9] != 19 &&
        t[s][0] > 0)
      return static_cast<int>(s);
  return -1;
}

TEST_F(ItemUse, AHealingSkillChargesItsCostAndSaysWhenEnergyRunsShort) {
  const int s = heal_skill();
  ASSERT_GE(s, 0);
  Party& p = party();
  // The charge is worked out for this character from the base cost in the table, so the test
  // relies on this result and not on the table value.
  const int cost = p.ace_shouhi_sp_get(gl(), p.btl_narabi_idx_get(gl(), 0), BattleDataTables::skill_data_tbl[s][0], s);
  ASSERT_GT(cost, 0);
  // The first pool leaves nine more casts. The second leaves less than one: at a cost of 5 it is
  // 7, and 2 remain, which brings up the notice.
  for (int pool : {10 * cost, cost + cost / 2}) {
    SCOPED_TRACE(pool);
    set_hp(1);
    t.g().core.sint_set(gl(), gl().scr_hensu, hensu::kEnergyPool, pool);
    gl().use_item_num = static_cast<int16_t>(s);
    gl().use_item_chr = 0;
    gl().item_use_mode = 5;
    gl().selUse = gl().selNum = 0;
    gl().selMax = 1;
    gl().use_item_wait_cnt = 0;
    // A skill use is marked by 0x2000 where an item use has 0x80.
    gl().mnuFlg = 0x20 | 0x10 | 0x2000;
    frame(kSelect);
    EXPECT_EQ(p.get_chr_sp(gl(), 0), pool - cost);
    EXPECT_GT(hp(), 1);
    const bool short_now = pool - cost < cost;
    EXPECT_EQ(gl().use_item_wait_cnt, short_now ? 20 : 0);
    if (short_now) {
      // use_shown() is read after an explicit draw, because frame() runs only the control step.
      m().use_window_draw(gl());
      EXPECT_EQ(m().use_shown()[0], "No longer enough EN.");
    }
  }
}

TEST_F(ItemUse, UseWindowPartsFollowTheUseState) {
  const int potion = item_of_kind(1), ether = item_of_kind(12);
  ASSERT_GE(ether, 0);
  // With a dialog open: no question, but the money corner for an EN item.
  choose(ether, 1, 0);
  // Set after choose() and drawn directly, since frame() would clear the flag again.
  gl().dialogFlg = 1;
  m().use_window_draw(gl());
  EXPECT_EQ(m().use_shown()[0], "");
  EXPECT_TRUE(m().use_money_shown());
  // Kinds 12..19 ask "Use?" with the money corner; a heal asks for a member.
  gl().dialogFlg = 0;
  m().use_window_draw(gl());
  EXPECT_EQ(m().use_shown()[0], "Use?");
  choose(potion, 1, 0);
  m().use_window_draw(gl());
  EXPECT_EQ(m().use_shown()[0], "Who do you want to use this on?");
  EXPECT_FALSE(m().use_money_shown());
  // Special items count from their own flags.
  gl().scr_flg[135 + 470] = 7;
  EXPECT_EQ(Menu::use_item_count(gl(), 470), 7);
  // The first panel of the row: none for no party, a centred row past five.
  EXPECT_EQ(Menu::use_row_x(0), -1);
  EXPECT_EQ(Menu::use_row_x(5), 80);
  EXPECT_EQ(Menu::use_row_x(6), 2);
}

TEST(SkillText, NumberCodesExpandOnceAndOthersStay) {
  TestGame t{"en"};
  t.start();
  Menu& m = t.g().menu;
  GameLib& gl = t.gl();
  // The expected numbers come from the same renderer call, so the cases check which codes expand
  // and not how digits look.
  const std::string n100 = t.g().render.get_str_large_num(gl, 100, 1);
  const std::string n5 = t.g().render.get_str_large_num(gl, 5, 1);
  // A code needs digits between two ampersands; letters or a lone ampersand stay as typed. A code
  // that directly follows another is left alone, while two codes with text between them both
  // expand.
  const std::pair<std::string, std::string> cases[] = {
      {"Heals &100& HP.", "Heals " + n100 + " HP."},
      {"A &ab& B", "A &ab& B"},
      {"ends with &", "ends with &"},
      {"&100&&5&", n100 + "&5&"},
      {"&5& and &100&", n5 + " and " + n100},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(m.skl_setumei_chk(gl, 0, in, 0), out) << in;
}

}  // namespace
