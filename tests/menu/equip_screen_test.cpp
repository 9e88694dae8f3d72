// The equipment screen, reached from the main menu's entry 1: the top page,
// the candidate lists with the figures of the item under the cursor,
// equipping and taking off, strongest equipment, and leaving again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/phases.h"
#include "game/flow.h"
#include "menu/canvas/equip_canvas.h"
#include "menu_input_fixture.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/item_tables.h"
#include "tools/model_gen.h"
#include "tools/ui_templates.h"

namespace {

using CanvasMenu::EquipMode;
using CanvasMenu::UICanvasBase;
using K = KeyWord;

class EquipScreenTest : public MenuInputTest {
 protected:
  void SetUp() override {
    MenuInputTest::SetUp();
    // The templates must be on disk before the menu opens and builds its canvas from them.
    ASSERT_GT(mhtools::write_ui_templates(assets.str()), 0);
    t.g().flow.game_data_init(gl());
    auto& v = gl().scr_hensu;
    // Runs after game_data_init so that its party order is replaced. Places beyond members() get
    // -1, which marks them empty.
    for (int i = 0; i < 6; ++i) v[static_cast<size_t>(hensu::kPartyOrder + i)] = static_cast<int16_t>(i < members() ? i : -1);
    gl().gamPha = pha::kField;
    m().menu_open(gl());
    // Gives the menu time to open before entry 1 is chosen. A decide key sent too early would not
    // reach the grid.
    for (int i = 0; i < 10; ++i) frame();
    gl().selMnu = gl().selNum = 1;
    frame(K::_KEY_DIR_SELECT);
    ASSERT_EQ(m().delegate_idx, 1) << "entry 1 opens the equipment screen";
    ASSERT_NE(canvas(), nullptr);
    frame();
  }
  // Virtual so that a derived fixture can change the party size. gtest calls SetUp after
  // construction, so the override is already in force there.
  virtual int members() const { return 2; }
  // One frame in the order of the game: keys in, menu logic, draw. The keys are cleared before the
  // draw, so a press lasts exactly one frame. cptDrw starts at 0 and tells cock_wrt afterwards
  // what the menu has queued.
  void frame(int64_t trg = 0, int64_t cnt = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = cnt;
    gl().cptDrw = 0;
    m().menu_ctrl(gl());
    gl().joyTrg = gl().joyCnt = 0;
    t.g().flow.compositor.cock_wrt(gl(), gl().cptDrw);  // the draw, as the overlay runs it
  }
  const char* text(const char* ja, const char* en) { return t.g().japan ? ja : en; }
  // Cursor movement is sent both as a fresh press and as the repeated key. Decide and back are
  // sent as a fresh press only.
  void key(int64_t k) { frame(k, k); }
  void decide() { frame(K::_KEY_DIR_SELECT); }
  EquipScreen& screen() { return sc().soubi; }
  CanvasMenu::EquipCanvas* canvas() { return screen().canvas(); }
  int v(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  // Opens the list of slot button b (0 weapon, 1 head gear, 2 body armour) by keys.
  void open_list(int b) {
    // Counts down from the weapon button, so it expects the top page with the cursor still on
    // button 0.
    for (int i = 0; i < b; ++i) key(K::_KEY_DIR_DOWN);
    frame();
    decide();
    frame();
    ASSERT_NE(canvas()->Mode(), EquipMode::TOP);
  }
  std::string title(int b) { return CanvasMenu::text_of(canvas()->button(b)->Title)->text(); }
  int stock_count() {
    int n = 0;
    // Entries are 16 bit and signed, and an empty one reads as -1. The cast makes it comparable
    // with 0xFFFF and keeps entries with a high instance number positive.
    for (int i = 0; i < 150; ++i) n += static_cast<uint16_t>(v(hensu::kWeaponStock + i)) != 0xFFFF;
    return n;
  }
};

// A party of three with a model file for each member.
class EquipThreeTest : public EquipScreenTest {
 protected:
  int members() const override { return 3; }
  void SetUp() override {
    // The files have to exist before the base SetUp opens the screen, since the preview starts
    // loading the first member's model there.
    std::filesystem::create_directories(assets.str() + "cha");
    for (int c = 0; c < 3; ++c) {
      std::ofstream out(assets.str() + "cha/cha0" + std::to_string(c) + ".glb", std::ios::binary);
      const auto glb = mhtools::figure_glb(mhtools::body_spec());
      out.write(reinterpret_cast<const char*>(glb.data()), static_cast<std::streamsize>(glb.size()));
    }
    EquipScreenTest::SetUp();
  }
  // An object that is still present but flagged for deletion counts as gone.
  bool model(int c) { return t.g().render.cobj(c) != nullptr && !t.g().render.cobj_data_del_flg[static_cast<size_t>(c)]; }
};

}  // namespace

TEST_F(EquipScreenTest, TheTopPageShowsTheMembersEquipmentAndLeavingReturnsToEntryOne) {
  EXPECT_EQ(gl().menu_title, text("装備", "Equipment"));
  EXPECT_EQ(canvas()->Mode(), EquipMode::TOP);
  EXPECT_EQ(canvas()->tabs()->list.size(), 2u);
  const std::string weapon(ItemTables::item_name(v(hensu::kEquipPlace0), t.g().japan));
  EXPECT_EQ(title(0), weapon);
  EXPECT_EQ(title(1), text("未装備", "Not equipped"));  // no head gear at the start
  EXPECT_EQ(canvas()->description(), canvas()->button(0)->Content);
  // back: the canvas ends, the next frame asks for the return, and the grid is back on entry 1
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_TRUE(canvas()->endFlag);
  // Leaving takes more than one frame: the canvas first sets endFlag, and a later frame returns to
  // the grid. The loop allows three frames for it.
  for (int i = 0; i < 3 && m().delegate_idx > 0; ++i) frame();
  EXPECT_EQ(m().delegate_idx, 0);
  EXPECT_EQ(screen().canvas(), nullptr);
  EXPECT_EQ(gl().selNum, 1);
  EXPECT_EQ(gl().menu_title, text("MENU", "Menu"));
}

TEST_F(EquipScreenTest, BackingOutOfAListLeavesTheEquipmentAndThePreviewAsWorn) {
  const int worn = v(hensu::kEquipPlace0), inst = v(hensu::kWornWeaponInstance);
  ASSERT_GE(stock_count(), 0);
  t.g().party.add_have_wep_item(gl(), 101, 0, {});  // a second weapon of the hero's family
  open_list(0);
  // Moving over the rows changes the preview only. Backing out must put equ_wep back to the worn
  // weapon, not leave it on the last row visited.
  for (int i = 0; i < 2; ++i) key(K::_KEY_DIR_DOWN);
  frame(K::_KEY_DIR_SOFT1);
  frame();
  EXPECT_EQ(canvas()->Mode(), EquipMode::TOP);
  EXPECT_EQ(v(hensu::kEquipPlace0), worn);
  EXPECT_EQ(v(hensu::kWornWeaponInstance), inst);
  EXPECT_EQ(gl().equ_wep, worn);
  EXPECT_EQ(m().delegate_idx, 1) << "back on a list closes only the list";
}

TEST_F(EquipScreenTest, EquippingAWeaponFromTheListPutsTheOldOneInTheStock) {
  const int old = v(hensu::kEquipPlace0), old_inst = v(hensu::kWornWeaponInstance);
  t.g().party.add_have_wep_item(gl(), 105, 0, {});
  open_list(0);
  // rows: take off, then the stock's weapons of the hero's family
  key(K::_KEY_DIR_DOWN);
  frame();
  decide();
  frame();
  EXPECT_EQ(canvas()->Mode(), EquipMode::TOP);
  EXPECT_EQ(v(hensu::kEquipPlace0), 105);
  bool found = false;
  for (int i = 0; i < 150; ++i) {
    // A weapon entry holds the number minus 100 in the low byte and the instance in the high byte.
    // Weapon 105 with instance 3 is 0x0305.
    const int e = static_cast<uint16_t>(v(hensu::kWeaponStock + i));
    if (e != 0xFFFF && (e & 0xFF) + 100 == old && (e >> 8) == old_inst) found = true;
  }
  EXPECT_TRUE(found) << "the old weapon is in the stock with its instance";
}

TEST_F(EquipScreenTest, TakingOffTheWeaponReturnsItToTheStockWithItsInstance) {
  const int old = v(hensu::kEquipPlace0), inst = v(hensu::kWornWeaponInstance);
  ASSERT_GE(old, 100);
  // Instance 0 means that no weapon is worn, so the test needs a real one to follow into the
  // stock.
  ASSERT_GT(inst, 0);
  open_list(0);
  decide();  // the first row takes the weapon off
  frame();
  EXPECT_EQ(v(hensu::kEquipPlace0), -1);
  EXPECT_EQ(v(hensu::kWornWeaponInstance), 0);
  bool found = false;
  for (int i = 0; i < 150; ++i) {
    const int e = static_cast<uint16_t>(v(hensu::kWeaponStock + i));
    if (e != 0xFFFF && (e & 0xFF) + 100 == old && (e >> 8) == inst) found = true;
  }
  EXPECT_TRUE(found);
}

TEST_F(EquipScreenTest, TakingOffTheWeaponIntoAFullStockIsRefusedAndItStaysWorn) {
  const int old = v(hensu::kEquipPlace0), inst = v(hensu::kWornWeaponInstance);
  // every stock entry taken (a stock as an old save may hold it: past the
  // count a stock now keeps)
  for (int i = 0; i < 150; ++i)
    gl().scr_hensu[static_cast<size_t>(hensu::kWeaponStock + i)] = static_cast<int16_t>(((i + 1) << 8) | 40);
  // Confirms that no entry counts as free. The last one is (150 << 8) | 40 = 38440, which is
  // negative as int16_t but still not 0xFFFF.
  ASSERT_EQ(t.g().party.get_have_wep_list_top(gl()), 150);
  const auto before = gl().scr_hensu;
  open_list(0);
  decide();
  frame();
  EXPECT_EQ(v(hensu::kEquipPlace0), old);
  EXPECT_EQ(v(hensu::kWornWeaponInstance), inst);
  // Compares the whole variable array, so a half-done removal would show up even if the weapon
  // itself stayed in place.
  EXPECT_EQ(gl().scr_hensu, before) << "nothing is lost or moved";
  EXPECT_EQ(screen().notice(), text("武器が持ちきれません！", "You can't carry any more weapons!"));
}

TEST_F(EquipScreenTest, TakingOffHeadGearAddsOneToItsCount) {
  const int hat = 311;
  t.g().party.item_soubi_sub(gl(), 2, hat, 0, -1, 0, 0, false);
  // Set to 0 after the hat is put on, so the 1 expected below can only come from taking it off.
  gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + hat)] = 0;
  ASSERT_EQ(v(hensu::kEquipPlace2), hat);
  // Button 1 is the head gear, although its equipment place is kEquipPlace2. Button numbers and
  // places do not run in step.
  open_list(1);
  decide();
  frame();
  EXPECT_EQ(v(hensu::kEquipPlace2), -1);
  EXPECT_EQ(gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + hat)], 1);
}

TEST_F(EquipScreenTest, TheCopyGivesTheFiguresOfTheTrialForEverySlotAndCandidate) {
  Party& p = t.g().party;
  p.add_have_wep_item(gl(), 101, 0, {});
  p.add_have_wep_item(gl(), 139, 0, {});
  gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + 311)] = 1;
  gl().scr_flg[static_cast<size_t>(flg::kItemsOwned + 260)] = 1;
  for (int k = 0; k < 3; ++k) {
    p.soubi_list_set(gl(), 0, k);
    ASSERT_GT(gl().have_item_list_max, 0);
    for (int i = 0; i < gl().have_item_list_max; ++i) {
      const int e = gl().have_item_list[static_cast<size_t>(i)];
      // 9999 is the take-off row, not a stock place. Reading entry 0 instead keeps the index
      // inside the stock, and the value is not used in that case.
      const int stock = static_cast<uint16_t>(v(hensu::kWeaponStock + (e == 9999 ? 0 : e)));
      // A weapon candidate carries its number in the low 16 bits and its instance above them:
      // entry 0x0305 becomes 105 + (3 << 16) = 196713. In the other slots the list already holds
      // the item number.
      const int cand = e == 9999 ? 9999 : k == 0 ? ((stock & 0xFF) + 100) + ((stock >> 8) << 16) : e;
      const auto before = gl().scr_hensu;
      const auto copy = screen().figures_with(gl(), 0, k, cand);
      EXPECT_EQ(gl().scr_hensu, before) << "the copy leaves the party alone";
      // figures_with works on a copy, while figures_by_trial really equips and restores. Comparing
      // them row by row keeps the two ways of computing the figures in agreement.
      EXPECT_EQ(copy, screen().figures_by_trial(gl(), 0, k, cand)) << "slot " << k << " row " << i;
      EXPECT_EQ(gl().scr_hensu, before) << "the trial puts everything back";
    }
  }
}

TEST_F(EquipScreenTest, FigureTextsShowTheGainOrLossInTheirColours) {
  t.g().japan = true;
  const auto up = screen().figure_text(7, 12);
  // The current figure comes first, then the sign and the difference, 12 - 7 = 5, in full-width
  // digits padded on the left. A loss shows its size after a minus, 30 - 18 = 12, and equal
  // figures show no second part.
  EXPECT_EQ(up.text, "       ７＋       ５");
  EXPECT_EQ(up.color, 0x00FFFF);
  t.g().japan = false;
  const auto down = screen().figure_text(30, 18);
  EXPECT_EQ(down.text, "     ３０-     １２");
  EXPECT_EQ(down.color, 0xFF432E);
  const auto same = screen().figure_text(250, 250);
  EXPECT_EQ(same.text, "   ２５０");
  EXPECT_EQ(same.color, 0xFFFFFF);
}

// Up from the weapon button to the member row, then right twice within the
// preview's countdown: the middle member's model is never loaded, the last
// one's is once the countdown ends.
TEST_F(EquipThreeTest, TwoMemberChangesWithinFourFramesLoadOnlyTheSecondModel) {
  // Lets the opening countdown run out, so that the first model is there to be freed later.
  for (int i = 0; i < 6; ++i) frame();
  ASSERT_TRUE(model(0)) << "the first member's model after the opening countdown";
  key(K::_KEY_DIR_UP);
  frame();
  key(K::_KEY_DIR_RIGHT);
  ASSERT_EQ(canvas()->GetSelectChara(), 1);
  frame();
  key(K::_KEY_DIR_RIGHT);
  ASSERT_EQ(canvas()->GetSelectChara(), 2);
  // Collects over all frames of the loop, so a middle model that was loaded and freed again in
  // between would still be noticed.
  bool middle = false;
  for (int i = 0; i < 8; ++i) {
    middle = middle || t.g().render.cobj(1) != nullptr;
    frame();
  }
  EXPECT_FALSE(middle) << "the member shown for two frames";
  EXPECT_TRUE(model(2));
  EXPECT_FALSE(model(0)) << "the first member's model is freed";
  EXPECT_EQ(gl().genCnt, 0);
}
