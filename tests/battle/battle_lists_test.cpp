// The battle's skill and item lists driven by keys from the cockpit: a
// heal chosen from the skill list is cast at the member's next turn and
// heals the member picked; a Herb chosen from the item list is used at once
// and counted down; entries with nothing to do or too dear for the EN keep
// the list open. Also the members' brain rows installed by the battle's
// set-up from their tactics.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_harness.h"
#include "battle/battle_state.h"
#include "core/saved_index.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using BD = BattleDataTables;

constexpr int64_t kDown = 0x8, kBack = 0x100, kDecide = 0x400;
int64_t tap(int k) { return int64_t{1} << k; }
constexpr int kSkillsKey = 17, kItemsKey = 16, kGuardKey = 15, kItemRow0 = 19;
constexpr int kHeal = 42, kRevive = 62, kHerb = 0;

// A battle whose first turn is member 0's, in manual battle at phase 2;
// member 1 is hurt.
struct ListTurn {
  explicit ListTurn(const std::string& lang = "ja") : h(lang) {
    h.build({1, 2});
    GameLib& L = h.gl();
    L.bs().btl_act_que_tbl[0] = 0;
    L.bs().btl_pha = bpha::kTurn;
    L.bs().btl_auto_flg = L.bs().btl_auto_flg_keep = false;
    L.ss().selBtl = L.bs().selBtlBk = 3;
    L.bs().btl_com_pha = 0;
    L.bs().ret_btl_pha_idx = 0;
    L.sys_save[sys::kBattleEffects] = 0;
    L.bs().btl_chr_hp[1] = L.bs().btl_chr_hp_write[1] = 40;
    L.btl_energy_write = 500;  // the party's EN in this battle
  }
  GameLib& L() { return h.gl(); }
  void press(int64_t keys) {
    L().joyTrg = keys;
    L().joy = 0;
    h.b().btl_main(L());
    L().joyTrg = 0;
  }
  void learn(int chr, int skill) {
    L().scr_hensu[static_cast<size_t>(hensu::kSkillBits + hensu::kSkillBitWords * chr + skill / 16)] |=
        static_cast<int16_t>(1 << (skill % 16));
  }
  void hold(int item, int n) { L().scr_flg[static_cast<size_t>(ItemTables::item_count_index(item))] = static_cast<int8_t>(n); }
  // In the ally choice: the cursor onto member m, then decide.
  void target_member(int m) {
    for (int i = 0; i < 4 && L().selUse != m; ++i) press(kDown);
    ASSERT_EQ(L().selUse, m);
    press(kDecide);
  }
  // Frames until member 0's action of kind `play` has ended (member 1
  // guards at his turns); false when it never came.
  bool run_until_played(int play) {
    bool playing = false;
    for (int f = 0; f < 4000; ++f) {
      if (L().bs().btl_pha == bpha::kTurn && L().bs().btl_act_que_tbl[0] == 1) {
        press(tap(kGuardKey));
        continue;
      }
      h.frame();
      const bool now = L().bs().btl_act_que_tbl[0] == 0 && L().bs().btl_effect == play &&
                       (L().bs().btl_pha == bpha::kAction || L().bs().btl_pha == bpha::kAfterEffects);
      if (playing && !now && L().bs().btl_act_que_tbl[0] != 0) return true;
      playing = playing || now;
    }
    return false;
  }
  int list_pos(int id) {
    for (int k = 0; k < L().have_item_list_max; ++k)
      if (L().have_item_list[static_cast<size_t>(k)] == id) return k;
    return -1;
  }
  BattleHarness h;
};

TEST(BattleListsTest, AHealFromTheSkillListHealsTheMemberPickedAtTheNextTurn) {
  ListTurn t;
  t.learn(0, kHeal);
  t.press(tap(kSkillsKey));
  ASSERT_EQ(t.L().bs().btl_pha, bpha::kSkillList);
  ASSERT_EQ(t.L().selSys, 1) << "the list has the focus";
  const int pos = t.list_pos(kHeal);
  ASSERT_GE(pos, 0);
  t.L().itemIdx = pos;
  t.press(kDecide);
  ASSERT_EQ(t.L().bs().btl_pha, bpha::kTargetAlly) << "a heal asks for a member";
  EXPECT_EQ(t.L().bs().btl_chr_skill[0], kHeal);
  EXPECT_NE(t.L().bs().btl_chr_flg[0] & 0x4, 0);
  EXPECT_TRUE(t.L().bs().tap_key_select);
  ASSERT_EQ(t.L().bs().ret_btl_pha_idx, 2);
  EXPECT_EQ(t.L().bs().ret_btl_pha[1], bpha::kSkillList);
  // Cancel goes back to the list with the cursor on the heal; it is chosen again.
  t.L().itemIdx = -1;
  t.press(kBack);
  ASSERT_EQ(t.L().bs().btl_pha, bpha::kSkillList);
  EXPECT_EQ(t.L().itemIdx, pos);
  EXPECT_EQ(t.L().bs().btl_chr_flg[0] & 0x4, 0);
  t.press(kDecide);
  ASSERT_EQ(t.L().bs().btl_pha, bpha::kTargetAlly);
  t.target_member(1);
  ASSERT_EQ(t.L().bs().btl_pha, bpha::kActionEnd) << "the skill waits for the member's next turn";
  const int hp = t.L().bs().btl_chr_hp_write[1];
  const int en = t.h.g().party.get_btl_chr_sp_write(t.L(), 0);
  ASSERT_TRUE(t.run_until_played(bcom::kPlaySkill));
  EXPECT_GT(t.L().bs().btl_chr_hp_write[1], hp) << "member 1 was healed";
  EXPECT_LT(t.h.g().party.get_btl_chr_sp_write(t.L(), 0), en) << "the EN paid for it";
}

TEST(BattleListsTest, AHerbFromTheItemListIsUsedAtOnceAndCountedDown) {
  ListTurn t("en");
  t.hold(kHerb, 3);
  t.press(tap(kItemsKey));
  ASSERT_EQ(t.L().bs().btl_pha, bpha::kItemList);
  const int pos = t.list_pos(kHerb);
  ASSERT_GE(pos, 0);
  // A tap moves the cursor onto the row, a second tap chooses it.
  t.press(tap(kItemRow0 + pos - t.L().itemIdxSta));
  if (t.L().bs().btl_pha == bpha::kItemList) t.press(tap(kItemRow0 + pos - t.L().itemIdxSta));
  ASSERT_EQ(t.L().bs().btl_pha, bpha::kTargetAlly);
  EXPECT_EQ(t.L().bs().btl_com_dat, bcom::kItem);
  EXPECT_FALSE(t.L().bs().tap_key_select) << "chosen by a tap";
  ASSERT_EQ(t.L().bs().ret_btl_pha_idx, 2);
  EXPECT_EQ(t.L().bs().ret_btl_pha[1], bpha::kItemList);
  t.target_member(1);
  ASSERT_EQ(t.L().bs().btl_pha, bpha::kAction) << "an item is used at once";
  ASSERT_TRUE(t.run_until_played(bcom::kPlayItem));
  EXPECT_GT(t.L().bs().btl_chr_hp_write[1], 40) << "member 1 was healed";
  EXPECT_EQ(t.L().scr_flg[static_cast<size_t>(ItemTables::item_count_index(kHerb))], 2);
}

// Choices that keep the list open: nothing to revive, or too little EN.
TEST(BattleListsTest, EntriesWithNothingToDoOrTooDearKeepTheList) {
  int revive_item = -1;
  for (int i = 0; i < 100 && revive_item < 0; ++i)
    if (ItemTables::item_dat(i, 2, -1) == 33 && (ItemTables::item_dat(i, 0, 0) & 0x80) != 0) revive_item = i;
  ASSERT_GE(revive_item, 0);
  struct Case {
    const char* what;
    int key, id, energy;
  };
  for (const Case& c : {Case{"a revive with everyone standing", kSkillsKey, kRevive, 500},
                        Case{"a heal too dear", kSkillsKey, kHeal, 2},
                        Case{"a revival item with everyone standing", kItemsKey, revive_item, 500}}) {
    ListTurn t;
    t.learn(0, kHeal);
    t.learn(0, kRevive);
    t.hold(revive_item, 1);
    t.L().btl_energy_write = c.energy;
    t.press(tap(c.key));
    const int phase = t.L().bs().btl_pha;
    const int pos = t.list_pos(c.id);
    ASSERT_GE(pos, 0) << c.what;
    t.L().itemIdx = pos;
    t.press(kDecide);
    EXPECT_EQ(t.L().bs().btl_pha, phase) << c.what;
    EXPECT_EQ(t.L().bs().ret_btl_pha_idx, 1) << c.what;
    EXPECT_EQ(t.L().bs().btl_chr_flg[0] & 0x4, 0) << c.what;
  }
}

// The set-up installs each member's brain row from his tactics, and a
// change of tactics shows at the next battle.
TEST(BattleListsTest, TheSetUpInstallsTheBrainRowsOfTheTactics) {
  BattleHarness h;
  GameLib& gl = h.gl();
  h.party.push_back({2, 100, 100, 40, 25, 25, 30, 25, 45});
  h.build({});
  gl.scr_hensu[hensu::kBattleGroup] = 1;
  struct Case {
    int place, tactic, row_tactic;
  };
  for (const Case& c : {Case{0, 2, 2}, Case{1, 4, 4}, Case{0, 3, 3}}) {
    const int chr = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + c.place)];
    gl.scr_hensu[static_cast<size_t>(hensu::kTactic + chr)] = static_cast<int16_t>(c.tactic);
    h.b().pha_btl_ini_map2(gl);
    h.b().pha_btl_ini2(gl);
    EXPECT_EQ(gl.bs().job_brain_tbl[static_cast<size_t>(chr)],
              BD::job_brain_tbl_sub[static_cast<size_t>(BD::chr_brain_idx(chr) + 3 * c.row_tactic)])
        << c.place << ' ' << c.tactic;
  }
}

}  // namespace
