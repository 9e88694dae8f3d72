// The field main menu: the opening and closing slides, the back key, entry
// locks, taps on icons and the screens the grid opens.
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "menu_input_fixture.h"

namespace {

using K = KeyWord;

class MainMenuTest : public MenuInputTest {
 protected:
  void frame(int64_t trg = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = 0;
    gl().cptDrw = 0;
    m().menu_ctrl(gl());
  }
  void open() {
    gl().gamPha = pha::kField;
    m().menu_open(gl());
    for (int i = 0; i < 10; ++i) frame();
  }
};

TEST_F(MainMenuTest, OpensWithItsSlideIgnoresCancelMeanwhileAndClosesAfterTen) {
  gl().gamPha = pha::kField;
  m().menu_open(gl());
  EXPECT_EQ(gl().mnuFlg, 0x20);
  EXPECT_EQ(gl().scr_hensu[hensu::kMessageStyle], 1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_NE(gl().menu_act_time, 0);
    frame(K::_KEY_DIR_SOFT1);
  }
  EXPECT_EQ(gl().menu_act_time, 0) << "cancel during the opening did nothing";
  EXPECT_NE(gl().cptDrw & 0x20, 0) << "the menu is requested";
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(gl().menu_act_time, 10);
  for (int i = 0; i < 9; ++i) frame();
  EXPECT_EQ(gl().mnuFlg, 0x20);
  frame();
  EXPECT_EQ(gl().mnuFlg, 0) << "the close completes when the counter reaches 0";
  EXPECT_EQ(gl().cptDrw & 0x20, 0);
  EXPECT_EQ(gl().scr_hensu[hensu::kMessageStyle], 0);
  EXPECT_EQ(gl().fs().ply_next_pos_wait, 5);
}

// The right soft key after the close: "Map" (5) only on a field map (not the
// world map, field 0) while the first world's ride flag is set.
TEST_F(MainMenuTest, CloseShowsTheMapKeyOnlyOnAFieldMapWithTheRideFlag) {
  struct Case {
    int field, ride, want;
  } cases[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 5}, {3, 1, 5}};
  for (const Case& c : cases) {
    gl().scr_hensu[hensu::kFieldMap] = static_cast<int16_t>(c.field);
    gl().scr_flg[flg::kWorldRide] = static_cast<int8_t>(c.ride);
    open();
    frame(K::_KEY_DIR_SOFT1);
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_EQ(gl().mnuFlg, 0);
    EXPECT_EQ(gl().sftKeyChg2, c.want) << "field " << c.field << " ride " << c.ride;
  }
}

TEST_F(MainMenuTest, LockedEntryIgnoresDecideSilently) {
  open();
  gl().scr_hensu[hensu::kRetryState] = 1;
  EXPECT_EQ(m().main_menu_lock_chk(gl(), 11), 0);
  EXPECT_EQ(m().main_menu_lock_chk(gl(), 10), 1);
  const size_t before = shots();
  frame(K::_KEY_DIR_0 << 11);
  EXPECT_EQ(gl().selMnu, 11) << "the tap moves the cursor";
  EXPECT_EQ(gl().mnuFlg & 0x10, 0);
  EXPECT_EQ(shots(), before);
}

TEST_F(MainMenuTest, TapOpensTheFarmAndItsReturnComesBackToTheGrid) {
  open();
  frame(K::_KEY_DIR_0 << 10);
  EXPECT_EQ(gl().selMnu, 10);
  EXPECT_NE(gl().mnuFlg & 0x10, 0) << "opened in the same frame";
  EXPECT_EQ(m().delegate_idx, 1);
  frame();
  EXPECT_NE(gl().cptDrw & 0x12, 0);
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(m().delegate_idx, 0);
  EXPECT_EQ(gl().mnuFlg, 0x20) << "back on the grid";
  EXPECT_EQ(gl().selMnu, 10);
}

TEST_F(MainMenuTest, UnbuiltScreensStayOnTheGrid) {
  open();
  // The entries whose screens are still to come: the decide is heard,
  // nothing is stacked and the cursor stays on the entry, however often it
  // is chosen. (Entry 1, the equipment, is among them here only because this
  // fixture's asset folder has no widget templates; the items screen (0),
  // status (2), the memo (3), the bestiary (4), custom (5), skill equipment
  // (6), strategy (7), the system menu (8), help (9), the plant pots (10)
  // and the point shop (11) open.)
  for (int e = 0; e < 12; ++e) {
    if ((e >= 2 && e <= 11) || e == 0) continue;
    for (int again = 0; again < 2; ++again) {
      gl().selMnu = e;
      gl().selNum = e;
      const size_t before = shots();
      frame(K::_KEY_DIR_SELECT);
      EXPECT_EQ(gl().mnuFlg, 0x20) << "entry " << e;
      EXPECT_EQ(m().delegate_idx, 0) << "entry " << e;
      EXPECT_EQ(gl().selNum, e);
      EXPECT_EQ(shots(), before + 1);
    }
  }
}

TEST_F(MainMenuTest, GridCursorWrapsAndTheDrawRegistersIconKeys) {
  open();
  gl().selNum = gl().selMnu = 5;
  gl().joyCnt = K::_KEY_DIR_RIGHT;
  gl().joyTrg = 0;
  m().menu_ctrl(gl());
  EXPECT_EQ(gl().selMnu, 0) << "the row wraps";
  d().sys_key_buff_work_clear();
  m().menu_main_draw(gl(), 0, 0x20);
  for (int e = 0; e < 12; ++e)
    EXPECT_NE(d().sys_button_key[static_cast<size_t>(14 + e)][0], -1) << "icon " << e << " has its touch key";
  d().sys_key_buff_work_clear();
  gl().dialogFlg = 1;
  m().menu_main_draw(gl(), 0, 0x20);
  EXPECT_EQ(d().sys_button_key[14][0], -1) << "no icon keys under a dialog";
  gl().dialogFlg = 0;
}

}  // namespace

namespace {

TEST_F(MainMenuTest, ComboEntriesHaveFixedResults) {
  for (int chr : {-1, 0, 3, 99})
    for (int combo : {-5, 0, 2, 1000}) EXPECT_EQ(m().combo_cost_get(gl(), chr, combo), 0);
  EXPECT_EQ(m().get_now_bcombo_max(gl()), 3);
  EXPECT_EQ(m().get_now_bcombo_parts_max(gl()), 4);
  m().menu_bcombo_init(gl());
  EXPECT_EQ(m().delegate_idx, 0) << "the combo screen pushes nothing";
}

}  // namespace
