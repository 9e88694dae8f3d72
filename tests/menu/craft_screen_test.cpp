// The crafting screen driven headless by a scripted sequence of keys and
// taps: choosing materials, the result, the confirmation, the effect, the
// result message, the crafting list's material search and the refusals.
#include <gtest/gtest.h>

#include "../party/craft_fixture.h"
#include "core/game_system.h"
#include "device/key_word.h"
#include "menu/menu.h"
#include "render/asset_fixture.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"
#include "tools/model_gen.h"

namespace {

constexpr int64_t tap(int key) { return int64_t{1} << key; }
constexpr int64_t kDecide = 0x400, kBack = 0x100, kRight = 0x40, kDown = 0x8, kUp = 0x1;

class CraftScreenTest : public CraftTest {
 protected:
  void SetUp() override {
    CraftTest::SetUp();
    // 28 (group 3, water) and 4 (group 9, wind): key 101 makes item 13 with 28 as the main material.
    element(28, 2), element(4, 4);
    home(0, 28), home(1, 4);
    screen().enter(gl());
  }
  CraftScreen& screen() { return t.g().screens.gousei; }
  // One frame with the given released keys and held (repeated) keys.
  void frame(int64_t trg, int64_t held = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = held;
    screen().frame(gl());
    screen().draw(gl());
    gl().joyTrg = gl().joyCnt = 0;
  }
  // Picks the first material of a monster never previewed for capsule i.
  void choose(int i) {
    while (gl().selOpt != i) frame(0, kRight);
    frame(kDecide);
    ASSERT_EQ(gl().selOptSta, 1);
    frame(tap(20));  // new search
    frame(kDecide);
  }
  int owned(int item) { return party().get_have_item_num(gl(), item, 0, 0); }
  // Puts the list cursor on position pos with that row first, as the keys
  // and the drag list would.
  void put_cursor(int32_t& cur, int32_t& top, int pos) {
    cur = top = pos;
    t.g().menu.drag_button_idx_chk(0, top);
  }
};

TEST_F(CraftScreenTest, CraftAnItemFromTwoMaterials) {
  EXPECT_EQ(gl().genCnt, 2);
  EXPECT_EQ(gl().cptDrw & 0x1000000, 0);
  choose(0);
  EXPECT_EQ(gl().selOptSta, 0);
  EXPECT_EQ(gl().gousei_sozai[0], 0);
  EXPECT_EQ(gl().gousei_item_no, -1);  // one material makes nothing
  frame(0, kDown);
  EXPECT_EQ(gl().selOpt, 0);  // the craft button is out of reach without a result
  choose(1);
  EXPECT_EQ(gl().gousei_sozai[1], 1);
  EXPECT_EQ(gl().gousei_item_no, 13);
  EXPECT_NE(gl().cptDrw & 0x1000000, 0);

  frame(0, kUp);
  EXPECT_EQ(gl().selOpt, 3);
  frame(kDecide);
  EXPECT_EQ(gl().selEqu, 1);
  frame(0, kRight);
  EXPECT_EQ(gl().selAsk, 1);
  frame(kDecide);
  EXPECT_EQ(gl().selEqu, 2);
  EXPECT_EQ(gl().farm_efe_set, 1);
  EXPECT_EQ(owned(13), 1);
  EXPECT_EQ(gl().scr_hensu[hensu::kStatRefines], 1);
  // The effect blocks input until it has finished.
  frame(kBack);
  EXPECT_EQ(gl().selEqu, 2);
  for (int f = 0; f < CraftScreen::kEffectFrames && gl().farm_efe_set == 1; ++f) frame(0);
  EXPECT_EQ(gl().farm_efe_set, 0);
  // A tap anywhere dismisses the result; the materials are consumed then.
  EXPECT_EQ(party().get_have_sozai_num(gl(), 1, -1), 2);
  frame(tap(14));
  EXPECT_EQ(gl().selEqu, 0);
  EXPECT_EQ(party().get_have_sozai_num(gl(), 1, -1), 0);
  EXPECT_EQ(gl().gousei_sozai, (std::array<int16_t, 3>{-1, -1, -1}));
  // Back in the main view ends the screen and its message game.
  frame(kBack);
  EXPECT_EQ(gl().scr_hensu[hensu::kMessageGameState], 1);
  EXPECT_EQ(gl().genCnt, 0);
}

TEST_F(CraftScreenTest, RemoveAndCapsuleExclusion) {
  choose(0);
  frame(kDecide);  // capsule 0 again: its list starts with the remove entry
  ASSERT_FALSE(screen().materials().empty());
  EXPECT_EQ(screen().materials()[0], -13);
  const int n0 = static_cast<int>(screen().materials().size());
  frame(kBack);
  frame(0, kRight);
  frame(kDecide);  // capsule 1: no remove entry, and home slot 0 is left out
  EXPECT_EQ(static_cast<int>(screen().materials().size()), n0 - 2);
  frame(kBack);
  frame(0, kRight);  // back to capsule 0 (two capsules wrap)
  gl().scr_hensu[hensu::kMaterialCursor] = 0;  // the list opens on its kept cursor: the remove entry
  frame(kDecide);
  frame(kDecide);  // remove
  EXPECT_EQ(gl().gousei_sozai[0], -1);
  EXPECT_EQ(gl().gousei_item_no, -1);
}

TEST_F(CraftScreenTest, TheCraftingListSearchesMaterialsForARecipe) {
  frame(kDecide);        // capsule 0's material view
  frame(tap(22));        // the crafting list
  ASSERT_EQ(gl().selOdr, 1);
  int pos = 0;
  while (gl().shop_item_list[static_cast<size_t>(pos)] != 151) ++pos;
  put_cursor(gl().menu_csr, gl().menu_idx_start, pos);
  frame(kDecide);
  EXPECT_EQ(gl().selOptSta, 0);
  EXPECT_EQ(gl().gousei_item_no, 151);
  EXPECT_EQ(gl().scr_hensu[hensu::kCraftCursor], pos);

  // An item nobody can make from these materials keeps the capsules.
  frame(kDecide);
  frame(tap(22));
  pos = 0;
  while (gl().shop_item_list[static_cast<size_t>(pos)] != 277) ++pos;
  put_cursor(gl().menu_csr, gl().menu_idx_start, pos);
  frame(kDecide);
  EXPECT_EQ(gl().dialogFlg, 5);
  EXPECT_EQ(gl().dlgDrwFlg, 0x1000000);
  EXPECT_EQ(gl().gousei_sozai[0], 1);
}

// The crafting list's keys and scroll bar: down moves one row and the rows
// follow past the sixth; holding the bar's knob at the bottom of its well
// shows the last rows, the cursor keeping its place among them.
TEST_F(CraftScreenTest, TheCraftingListFollowsTheKeysAndTheScrollBar) {
  frame(kDecide);  // capsule 0's material view
  frame(tap(22));  // the crafting list
  ASSERT_EQ(gl().selOdr, 1);
  const int n = gl().mnuMax;
  ASSERT_GT(n, 12);
  put_cursor(gl().menu_csr, gl().menu_idx_start, 0);
  for (int k = 0; k < 7; ++k) frame(0, kDown);
  EXPECT_EQ(gl().menu_csr, 7);
  EXPECT_EQ(gl().menu_idx_start, 2);
  auto& sd = t.g().shared_data;
  sd.analog_gage_y_w[2] = 218 + 220 + t.g().core.screen_ofy;  // the knob held at the foot of the well
  gl().joy = KeyWord::_KEY_DIR_ANA_ALL3;
  frame(0);
  gl().joy = 0;
  EXPECT_EQ(gl().menu_idx_start, n - 6);
  EXPECT_EQ(gl().menu_csr, n - 6 + 5) << "the cursor stays on the sixth row shown";
}

TEST_F(CraftScreenTest, AFullInventoryRefusesTheCraft) {
  choose(0);
  choose(1);
  gl().item_chk_cnt = 99;
  party().item_chk(gl(), 13, 1);
  frame(0, kUp);
  frame(kDecide);
  EXPECT_EQ(gl().selEqu, 0);
  EXPECT_EQ(gl().dialogFlg, 5);
  EXPECT_EQ(gl().gousei_sozai[1], 1);
}

TEST_F(CraftScreenTest, TheMaterialUnderTheCursorIsPreviewedAfterFiveFrames) {
  // Models of both monsters in a folder of our own.
  AssetFolder assets;
  std::filesystem::create_directories(assets.path() + "mon");
  for (int m : {28, 4}) {
    const int model = MonsterTables::monster_model(m);
    ASSERT_LT(model, 26);
    assets.bytes("mon/mon" + std::string(model < 10 ? "0" : "") + std::to_string(model) + ".glb",
                 mhtools::figure_glb(mhtools::body_spec()));
  }
  t.platform.resources().set_root(assets.path());
  frame(kDecide);
  frame(tap(20));  // new search: a material of monster 28 or 4
  const int mon = party().sozai_ref_word(gl(), screen().materials()[static_cast<size_t>(screen().material_cursor())]) & 0x1FF;
  EXPECT_TRUE(party().gousei_preview_seen(gl(), mon));
  EXPECT_EQ(gl().genFlg, 4);  // one frame of the countdown drawn
  for (int f = 0; f < 4; ++f) frame(0);
  EXPECT_EQ(gl().genFlg, 0);
  EXPECT_NE(t.g().render.cobj(9), nullptr);
  frame(kBack);  // closing the list deletes the model at the next frame's start
  EXPECT_TRUE(t.g().render.cobj_data_del_flg[9]);
}

TEST_F(CraftScreenTest, ThreeCapsulesWithTheStoryFlag) {
  gl().scr_flg[flg::kThreeCapsules] = 1;
  screen().enter(gl());
  EXPECT_EQ(gl().genCnt, 3);
  frame(0, 0x80);  // left from capsule 0 wraps to the last
  EXPECT_EQ(gl().selOpt, 2);
}

}  // namespace
