// The system menu reached from the main menu's System entry, and the record
// screen it opens: dimmed icons, the return-to-title question and its fade,
// the record's capped row and its two wrapping pages.
#include "core/phases.h"
#include "core/saved_index.h"
#include "menu_input_fixture.h"
#include "render/render.h"

namespace {

using K = KeyWord;
using S = SystemMenu;
constexpr int64_t tap(int key) { return int64_t{1} << key; }
constexpr int kSystemEntry = 8;

class SystemMenuTest : public MenuInputTest {
 protected:
  // One frame of the main menu (and so of the top screen), then its drawing.
  void frame(int64_t trg = 0, int64_t cnt = 0) {
    gl().joyTrg = trg;
    gl().joyCnt = cnt;
    gl().cptDrw = 0;
    m().menu_ctrl(gl());
    if (m().delegate_idx > 0) m().menu_exec(gl(), MenuFrame::kMenuDraw);
    gl().joyTrg = gl().joyCnt = 0;
  }
  // The field's menu key, its slide, then a tap on the System icon.
  void open_system() {
    gl().gamPha = pha::kField;
    m().menu_open(gl());
    for (int i = 0; i < 10; ++i) frame();
    frame(tap(14 + kSystemEntry));
    ASSERT_EQ(m().delegate_idx, 1);
    frame();
  }
  bool key_free(int key) { return d().sys_button_key[static_cast<size_t>(key)][0] == -1; }
  void release_keys() {
    for (int k = 14; k < 20; ++k) d().sys_key_req(k, -1, -1, -1, -1, 0, 0);
  }
};

TEST_F(SystemMenuTest, WithoutASavedGameLoadIsDimmedKeylessAndInert) {
  open_system();
  EXPECT_EQ(gl().ttlDsp, 0);
  release_keys();
  frame();
  EXPECT_FALSE(key_free(14 + S::kSave));
  EXPECT_TRUE(key_free(14 + S::kLoad)) << "a dimmed icon registers no key";
  EXPECT_FALSE(key_free(14 + S::kRecord));
  frame(0, K::_KEY_DIR_RIGHT);
  ASSERT_EQ(gl().selSys, S::kLoad);
  const size_t before = shots();
  frame(K::_KEY_DIR_SELECT);
  EXPECT_EQ(m().delegate_idx, 1) << "nothing opened";
  EXPECT_EQ(shots(), before) << "no sound either";
}

TEST_F(SystemMenuTest, InABattleRetryStateSaveIsDimmedAndInert) {
  open_system();
  gl().scr_hensu[hensu::kRetryState] = 2;
  release_keys();
  frame();
  EXPECT_TRUE(key_free(14 + S::kSave));
  frame(K::_KEY_DIR_SELECT);
  EXPECT_EQ(m().delegate_idx, 1);
  // Out of it, Save opens the save screen above the menu, and its Back
  // comes back to the Save icon.
  gl().scr_hensu[hensu::kRetryState] = 0;
  frame(K::_KEY_DIR_SELECT);
  EXPECT_EQ(m().delegate_idx, 2);
  EXPECT_EQ(gl().selMnu, 12);
  EXPECT_EQ(gl().not_flip_cnt, 1);
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(m().delegate_idx, 1);
  EXPECT_EQ(gl().selMnu, kSystemEntry);
  EXPECT_EQ(gl().menu_title, "SYSTEM");
  EXPECT_EQ(gl().selNum, S::kSave);
}

TEST_F(SystemMenuTest, ATapActsAtOnceEvenInKeyMode) {
  open_system();
  d().touch_mode = 0;
  frame(tap(14 + S::kRecord));
  EXPECT_EQ(m().delegate_idx, 2) << "the record screen is up";
  EXPECT_EQ(gl().selSys, S::kRecord);
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(m().delegate_idx, 1);
  EXPECT_EQ(gl().sub_cock_draw_cancel_flg, 0);
}

TEST_F(SystemMenuTest, BackClosesOnlyTheTitleQuestionAndYesFadesToTheTitle) {
  open_system();
  frame(tap(14 + S::kTitle));
  ASSERT_TRUE(S::asking(gl()));
  EXPECT_EQ(gl().selAsk, 0) << "Cancel first";
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_FALSE(S::asking(gl()));
  EXPECT_EQ(m().delegate_idx, 1) << "the menu stays";
  EXPECT_EQ(gl().selSys, S::kTitle);

  // Cancel by decide closes it too; then Right and decide: the fade.
  frame(K::_KEY_DIR_SELECT);
  frame(K::_KEY_DIR_SELECT);
  EXPECT_FALSE(S::asking(gl()));
  frame(K::_KEY_DIR_SELECT);
  frame(0, K::_KEY_DIR_RIGHT);
  EXPECT_EQ(gl().selAsk, 1);
  frame(K::_KEY_DIR_SELECT);
  EXPECT_TRUE(S::fading(gl()));
  // Back during the fade does nothing, and plays nothing.
  const size_t before = shots();
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(m().delegate_idx, 1);
  EXPECT_EQ(shots(), before);
  for (int i = 0; i < 30 && gl().gamPha == pha::kField; ++i) frame();
  EXPECT_EQ(gl().gamPha, pha::kTitleSetup);
  EXPECT_EQ(m().delegate_idx, 0);
  EXPECT_EQ(gl().efe_draw_flg, 0);
}

TEST_F(SystemMenuTest, RecordCapsSkillsUsedAndItsPagesWrapBothWays) {
  auto put32 = [this](int i, uint32_t v) {
    gl().scr_hensu[static_cast<size_t>(i)] = static_cast<int16_t>(v & 0xFFFF);
    gl().scr_hensu[static_cast<size_t>(i + 1)] = static_cast<int16_t>(v >> 16);
  };
  put32(hensu::kStatSkills, 90'000'000);
  put32(hensu::kStatItems, 20'000'000);
  put32(hensu::kStatPaces, 70'000);
  gl().scr_hensu[hensu::kStatBoxes] = -1;  // a 16-bit counter past 32767 reads on
  EXPECT_EQ(RecordScreen::row_value(gl(), 9), 99'999'999);
  EXPECT_EQ(RecordScreen::row_value(gl(), 0), 70'000);
  EXPECT_EQ(RecordScreen::row_value(gl(), 8), 65'535);
  put32(hensu::kStatItems, 9);
  EXPECT_EQ(RecordScreen::row_value(gl(), 9), 90'000'009);

  open_system();
  frame(tap(14 + S::kRecord));
  ASSERT_EQ(m().delegate_idx, 2);
  EXPECT_EQ(gl().menu_title, "レコード");
  auto settle = [this] {
    for (int i = 0; i < 40 && gl().menu_pos_spd_x != 0; ++i) frame();
  };
  struct Case {
    int from;
    int64_t key;
    int to;
  };
  const Case cases[] = {{0, K::_KEY_DIR_LEFT, 1}, {1, K::_KEY_DIR_LEFT, 0}, {0, K::_KEY_DIR_RIGHT, 1},
                        {1, K::_KEY_DIR_RIGHT, 0}, {0, K::_KEY_DIR_SC_UP, 1}, {1, K::_KEY_DIR_SC_DN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 100 + static_cast<int>(c.key));
    ASSERT_EQ(gl().selGrp, c.from);
    frame(c.key & 0x3000, c.key & 0xFF);
    EXPECT_NE(gl().menu_pos_spd_x, 0);
    settle();
    EXPECT_EQ(gl().selGrp, c.to);
    EXPECT_EQ(gl().menu_flick_jump_idx, -1);
  }
  frame(K::_KEY_DIR_SOFT1);
  EXPECT_EQ(m().delegate_idx, 1);
  EXPECT_EQ(gl().menu_title, "SYSTEM");
  EXPECT_EQ(gl().selNum, S::kRecord) << "the system menu keeps its cursor";
}

}  // namespace
