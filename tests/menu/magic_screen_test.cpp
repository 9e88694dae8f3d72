// The magic screen, reached as a player reaches it: Menu, the skill
// equipment entry, a tap on its magic tab. Casting a heal from the list
// hands it to the skill-use window only when the caster can act and the
// pool pays for it; the tab row hands back to the skill equipment screen,
// and Back leaves both screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "screens/screens.h"
#include "support/screen_tour.h"

namespace {

constexpr int kHeal = 42, kHealAll = 47, kRevive = 62;  // Heal costs 3 EN
constexpr int kSkillUseBit = 0x2000;

class MagicScreen : public ::testing::Test {
 protected:
  tour::Player p{tour::build_assets(), "en"};
  gameSystem& g() { return p.g(); }
  GameLib& gl() { return p.gl(); }
  int hero() { return gl().scr_hensu[hensu::kPartyOrder]; }
  void learn(int c, int s) {
    auto& w = gl().scr_hensu[static_cast<size_t>(hensu::kSkillBits + hensu::kSkillBitWords * c + s / 16)];
    w = static_cast<int16_t>(static_cast<uint16_t>(w) | (1u << (s % 16)));
  }
  void pool(int n) { g().core.sint_set(gl(), gl().scr_hensu, hensu::kEnergyPool, n); }
  int pool() { return g().core.sint_get(gl(), gl().scr_hensu, hensu::kEnergyPool); }
  int32_t hp(int c) { return g().core.sint_get2(gl(), gl().scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c); }
  void set_hp(int c, int32_t v) { g().core.sint_set2(gl(), gl().scr_hensu, hensu::kHpLow + c, hensu::kHpHigh + c, v); }
  int shown(int k) { return gl().have_item_list[static_cast<size_t>(k)]; }
  // A key, or a tap on list place k (two columns of four rows), then
  // frames enough for it to act.
  void key(const std::string& k) {
    p.press(k);
    p.frames(8);
  }
  void row(int k) {
    p.tap(86 + 404 * (k % 2) + 190, 221 + 80 * (k / 2) + 37);
    p.frames(8);
  }
  // Keys until done() holds (the first key of a session may only bring
  // the key cursor up); whether it did.
  bool keys_until(const std::string& k, const std::function<bool()>& done) {
    for (int i = 0; i < 4 && !done(); ++i) key(k);
    return done();
  }
  // Opens the magic tab with the hero knowing Heal, Heal All and Revive.
  void open() {
    ASSERT_TRUE(tour::to_skill_equip(p));
    for (int s : {kHeal, kHealAll, kRevive}) learn(hero(), s);
    ASSERT_TRUE(tour::open_magic_tab(p));
    ASSERT_EQ(gl().have_item_list_max, 3);
    ASSERT_EQ(shown(0), kHeal);
    ASSERT_EQ(gl().selSys, 1) << "opened by a tap, the focus is in the list";
    ASSERT_EQ(gl().itemIdx, 0);
  }
};

TEST_F(MagicScreen, HealOpensTheMemberWindowOnlyWhenThePoolPays) {
  open();
  // One EN short: a tap on Heal (under the cursor) is refused without a
  // window or a message.
  pool(2);
  row(0);
  EXPECT_EQ(gl().mnuFlg & kSkillUseBit, 0);
  EXPECT_EQ(gl().dialogFlg, 0);
  // Exactly the price: the member window for Heal, cast by the hero.
  pool(3);
  row(0);
  ASSERT_NE(gl().mnuFlg & kSkillUseBit, 0);
  EXPECT_EQ(gl().item_use_mode, 5);
  EXPECT_EQ(gl().use_item_num, kHeal);
  EXPECT_EQ(gl().use_item_chr, hero());
  // The window heals the wounded hero and takes the price from the pool.
  const int32_t before = hp(hero()) / 2;
  set_hp(hero(), before);
  EXPECT_TRUE(keys_until("a", [&] { return hp(hero()) > before; }));
  EXPECT_EQ(pool(), 0);
}

TEST_F(MagicScreen, AllMembersSpellsAskReviveIsRefusedAndSoIsAFaintedCaster) {
  open();
  pool(999);
  row(1);  // the cursor to Heal All (target code 12)
  ASSERT_EQ(shown(gl().itemIdx), kHealAll);
  EXPECT_EQ(gl().mnuFlg & kSkillUseBit, 0) << "a tap on another row only moves the cursor";
  row(1);
  EXPECT_EQ(gl().item_use_mode, 6) << "a spell on every member asks for confirmation";
  key("escape");
  ASSERT_EQ(gl().mnuFlg & kSkillUseBit, 0);
  ASSERT_EQ(g().menu.delegate_idx, 2) << "Back closed the window only";
  row(2);
  row(2);  // Revive: not castable outside battle
  ASSERT_EQ(shown(gl().itemIdx), kRevive);
  EXPECT_EQ(gl().mnuFlg & kSkillUseBit, 0);
  EXPECT_EQ(gl().dialogFlg, 0);
  // A fainted caster, even for an affordable heal.
  set_hp(hero(), 0);
  row(0);
  row(0);
  EXPECT_EQ(gl().mnuFlg & kSkillUseBit, 0);
  EXPECT_EQ(gl().dialogFlg, 2);
  EXPECT_EQ(gl().diaStr, "Not in a usable state!");
}

TEST_F(MagicScreen, TheTabRowHandsBackAndBackLeavesBothScreens) {
  open();
  ASSERT_TRUE(keys_until("up", [this] { return gl().selSys == 0; })) << "Up from the top row reaches the tab row";
  key("left");
  EXPECT_EQ(g().menu.delegate_idx, 1) << "Left on the tab row goes back to the skill equipment screen";
  EXPECT_EQ(gl().selOptSta, 2) << "with its tab row focused";
  EXPECT_EQ(gl().skill_equ_flg, 0);
  // Right on its tab row opens the magic page again, focused on the tab row.
  key("right");
  ASSERT_EQ(g().menu.delegate_idx, 2);
  EXPECT_EQ(gl().selSys, 0);
  EXPECT_EQ(gl().menu_title, "Magic");
  key("escape");
  EXPECT_EQ(g().menu.delegate_idx, 0) << "Back leaves the magic page and the skill equipment screen";
  EXPECT_EQ(gl().menu_title, "Menu");
}

TEST_F(MagicScreen, AnotherMemberOnTheMemberRowRebuildsTheList) {
  open();
  // A second member joins (character 1, who knows no magic).
  gl().scr_hensu[hensu::kPartyOrder + 1] = 1;
  gl().player_max = 2;
  row(2);  // the cursor to Revive, on the lowest row
  ASSERT_TRUE(keys_until("down", [this] { return gl().selSys == 2; })) << "Down from the lowest row reaches the members";
  key("right");
  EXPECT_EQ(gl().show_chr, 1);
  EXPECT_EQ(gl().have_item_list_max, 0) << "the new member's (empty) list";
  EXPECT_EQ(gl().menu_title, "Skill");
  EXPECT_EQ(gl().genCnt, SkillEquipScreen::kModelDelay) << "the skill equipment screen reloads its model";
  key("left");
  EXPECT_EQ(gl().show_chr, 0);
  EXPECT_EQ(gl().have_item_list_max, 3);
  EXPECT_EQ(gl().itemIdx, 0) << "the cursor back on the first entry";
  EXPECT_EQ(gl().selSys, 2) << "a key change keeps the focus on the members";
}

}  // namespace
