// Magic slot locks by the shown level and by purchase, and buying a slot on
// the skill equipment screen with keys: the points, the system record (held
// for every save slot) and character 4's own flag byte beside item 537's mark.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "../party/party_fixture.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "render/text_probe.h"
#include "screens/screens.h"
#include "support/screen_tour.h"

namespace {

constexpr int64_t kDecide = 0x400, kDown = 0x8, kRight = 0x40;

class SkillSlotsTest : public PartyTest {
 protected:
  Menu& menu() { return t.g().menu; }
  Screens& sc() { return t.g().screens; }
  std::array<int, 6> locks(int c) {
    menu().skill_soubi_chk(gl(), c);
    std::array<int, 6> s{};
    for (size_t k = 0; k < 6; ++k) s[k] = gl().shop_item_list[k];
    return s;
  }
  void frame(int64_t trg, int64_t held = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = held;
    sc().skill_soubi.frame(gl());
    sc().skill_soubi.draw(gl());
    gl().joyTrg = gl().joyCnt = 0;
  }
  void points(int n) { core().sint_set(gl(), gl().kakin_hensu, 0, n); }
  int balance() { return core().sint_get(gl(), gl().kakin_hensu, 0); }
  // Opens the screen for character c and buys place 7 or 8 with the keys.
  void buy(int c, int place, const std::string& notice = "") {
    members({c});
    gl().player_max = 1;
    menu().menu_skill_soubi_init(gl());
    for (int p = 3; p < place; ++p) frame(0, kDown);
    ASSERT_EQ(gl().selEqu, place);
    frame(kDecide);  // the question, on "Cancel"
    ASSERT_EQ(gl().selAsk, 1);
    frame(0, kRight);  // "Release"
    frame(kDecide);
    EXPECT_EQ(gl().selAsk, 2);
    if (!notice.empty()) {
      std::string drawn;
      t.g().render.req_init();
      t.g().render.g2d_req_init(1.0f);
      t.g().render.font_str_req_dict.clear();
      sc().skill_soubi.draw(gl());
      for (const DrawnGlyph& g : queued_glyphs(t.g().render)) drawn += g.ch;
      EXPECT_NE(drawn.find(notice), std::string::npos) << drawn;
    }
    frame(kDecide);  // the notice closes
    EXPECT_EQ(gl().mnuFlg & SkillEquipScreen::kDialogBits, 0);
  }
};

TEST_F(SkillSlotsTest, LevelLocksByShownLevel) {
  struct Case {
    int shown;
    std::array<int, 6> want;
  } cases[] = {
      {1, {0, 1, 1, 1, 2, 2}},  {19, {0, 1, 1, 1, 2, 2}}, {20, {0, 0, 1, 1, 2, 2}},
      {59, {0, 0, 0, 1, 2, 2}}, {60, {0, 0, 0, 0, 2, 2}}, {99, {0, 0, 0, 0, 2, 2}},
  };
  for (const Case& c : cases) {
    var(hensu::kLevel + 2) = static_cast<int16_t>(c.shown - 1);
    EXPECT_EQ(locks(2), c.want) << c.shown;
  }
  // Another character's states replace every value.
  gl().sys_save[sys::kExtraSkillSlot1] = 1;
  var(hensu::kLevel) = 98;
  EXPECT_EQ(locks(0), (std::array<int, 6>{0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(locks(2)[4], 2);
}

TEST_F(SkillSlotsTest, BuyingWithExactlyThepriceOpensTheSlotForEverySave) {
  points(100);
  buy(1, 7);
  EXPECT_EQ(balance(), 0);
  EXPECT_EQ(gl().sys_save[sys::kExtraSkillSlot1 + 1], 1);
  EXPECT_EQ(gl().shop_item_list[4], 0);
  EXPECT_EQ(gl().shop_item_list[5], 2) << "place 8 stays locked";
  // Both records were written: the system record holds the flag, the point record the balance.
  std::array<int8_t, 256> sys{};
  ASSERT_EQ(t.g().device.getRecord(0, sys, 256), 256);
  EXPECT_EQ(sys[sys::kExtraSkillSlot1 + 1], 1);
  std::array<int8_t, 40> pts{};
  ASSERT_GT(t.g().device.getRecord(Device::kPointRecord, pts, 40), 0);
  EXPECT_EQ(pts[0] | pts[1] | pts[2] | pts[3], 0);
  // Another save slot's game: the slot is open there too.
  clear();
  EXPECT_EQ(locks(1)[4], 0);
}

// The system record cannot be written (a folder stands where it goes): the
// purchase keeps its points and the slot stays closed, now and at the next
// start, and the notice says so.
TEST_F(SkillSlotsTest, PurchaseThatCannotBeStoredSpendsNothing) {
  namespace fs = std::filesystem;
  const fs::path sys_record = fs::path(t.g().device.mem_path) / "savedata0";
  fs::remove(sys_record);
  fs::create_directory(sys_record);
  points(150);
  buy(1, 7, "ＭＲＰは使われていません");
  EXPECT_EQ(balance(), 150);
  EXPECT_EQ(gl().sys_save[sys::kExtraSkillSlot1 + 1], 0);
  EXPECT_EQ(gl().shop_item_list[4], 2) << "the row still offers the purchase";
  // Once the record can be written again, the purchase goes through.
  fs::remove(sys_record);
  buy(1, 7, "装備枠を開放しました。");
  EXPECT_EQ(balance(), 50);
  std::array<int8_t, 256> sys{};
  ASSERT_EQ(t.g().device.getRecord(0, sys, 256), 256);
  EXPECT_EQ(sys[sys::kExtraSkillSlot1 + 1], 1);
}

TEST_F(SkillSlotsTest, TooFewPointsOrCancelChangeNothing) {
  points(99);
  members({0});
  gl().player_max = 1;
  menu().menu_skill_soubi_init(gl());
  for (int p = 3; p < 7; ++p) frame(0, kDown);
  frame(kDecide);
  EXPECT_EQ(gl().dialogFlg, 4);
  EXPECT_EQ(gl().selAsk, 0);
  gl().dialogFlg = 0;
  points(100);
  frame(kDecide);
  frame(kDecide);  // "Cancel"
  EXPECT_EQ(balance(), 100);
  EXPECT_EQ(gl().sys_save[sys::kExtraSkillSlot1], 0);
}

TEST_F(SkillSlotsTest, CharacterFourSlotEightHasItsOwnByte) {
  points(100);
  buy(4, 8);
  EXPECT_EQ(gl().sys_save[sys::kExtraSkillSlot2Chr4], 1);
  EXPECT_EQ(gl().sys_save[sys::kItemMark], 0) << "buying the slot marks no item";
  EXPECT_EQ(locks(4)[5], 0);
  gl().sys_save[sys::kExtraSkillSlot2Chr4] = 0;
  gl().sys_save[sys::kItemMark] = 1;
  EXPECT_EQ(locks(4)[5], 2) << "the item's mark opens no slot";
  EXPECT_EQ(Menu::skill_slot_bought_byte(5, 8), -1);
}

// In a real game: the slot bought, then a save and a load leave item 537's
// count as it was, with and without the item.
TEST(SkillSlotSave, ItemMarkAndSlotEightSurviveSaveAndLoad) {
  constexpr int kMarkItem = 537;
  tour::Player p(tour::build_assets(), "en");
  ASSERT_TRUE(tour::to_town(p));
  gameSystem& g = p.g();
  GameLib& gl = p.gl();
  for (int have : {0, 1}) {
    if (have) g.party.item_chk(gl, kMarkItem, 1);
    const int before = g.party.get_have_item_num(gl, kMarkItem, 0, 0);
    gl.sys_save[sys::kItemMark] = 0;
    g.core.sint_set(gl, gl.kakin_hensu, 0, 100);
    g.screens.skill_soubi.buy_slot(gl, 4, 8);
    ASSERT_GT(g.device.game_save(gl, 1000, 1), 0);
    ASSERT_EQ(g.device.game_load(gl, 1), 1);
    EXPECT_EQ(g.party.get_have_item_num(gl, kMarkItem, 0, 0), before) << have;
    EXPECT_EQ(gl.sys_save[sys::kItemMark], have) << have;
    EXPECT_EQ(gl.sys_save[sys::kExtraSkillSlot2Chr4], 1);
    g.menu.skill_soubi_chk(gl, 4);
    EXPECT_EQ(gl.shop_item_list[5], 0);
  }
}

}  // namespace
