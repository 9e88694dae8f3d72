// The save and load screens on the game's own record files in a private
// folder: the carousel's wrap, the save numbers, the continue copy, failed
// writes, empty and damaged slots, the questions over the title and after
// the ending, the point shop's purpose save and taps in touch and key mode.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "render/render.h"
#include "render/text_probe.h"
#include "screens/screens.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kRight = 64, kLeft = 128, kBack = 0x100, kSelect = 0x400;
constexpr int64_t tap(int k) { return int64_t{1} << k; }
using C = SlotCarousel;
constexpr int kMap = 2, kMapW = 12, kMapH = 9;

void write_file(const fs::path& p, const std::vector<int8_t>& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SaveLoadScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // The one map the games stand on: field 2's base layer.
    const fs::path res = t.dir.path() / "res";
    fs::create_directory(res);
    std::vector<int8_t> base{kMapW, 0, kMapH, 0};
    base.resize(4 + 2 * kMapW * kMapH, 0);
    write_file(res / (std::string(WorldTables::map_ptn_file_tbl[kMap][0]) + ".bytes"), base);
    t.platform.resources().set_root(res.string() + "/");
    t.start();
    auto& v = gl().scr_hensu;
    v.fill(0);
    gl().scr_flg.fill(0);
    v[hensu::kFieldMap] = kMap;
    v[hensu::kLogicalMap] = 2;
    v[hensu::kContinueX] = 5 * 60;
    v[hensu::kContinueY] = 4 * 60;
    v[hensu::kPartyOrder] = 1;
    for (int i = 1; i < 6; ++i) v[hensu::kPartyOrder + i] = -1;
    gl().scr_flg[flg::kDifficulty] = 1;
    gl().fs().plyIdx = 0;
    gl().fs().gchr_object_x[0] = 300;
    gl().fs().gchr_object_y[0] = 240;
    gl().fs().yuka_dam_ptn = -1;
    gl().mnuFlg = 0x30;
    gl().menu_act_time = 0;
    gl().title_jump = 0;
    gl().sys_save[sys::kLastSlot] = 0;
  }
  GameLib& gl() { return t.gl(); }
  Menu& m() { return t.g().menu; }
  Screens& sc() { return t.g().screens; }
  Device& d() { return t.g().device; }
  fs::path rec(int num) { return fs::path(t.dir.str()) / ("savedata" + std::to_string(num)); }

  // One frame of the top screen with keys pressed this frame: control, then
  // drawing (stacked through the menu stack, else the title phase's calls).
  void frame(int64_t keys = 0) {
    gl().joyTrg = keys;
    gl().joyCnt = keys & 0xFF;
    if (gl().title_jump != 0 || m().delegate_idx == 0) {
      if (gl().gamPha == pha::kLoad) m().menu_load_ctrl(gl());
      else m().menu_save_ctrl(gl());
      if (gl().gamPha == pha::kLoad) m().menu_load_draw(gl());
      else if (gl().gamPha == pha::kSave) m().menu_save_draw(gl());
    } else {
      m().menu_exec(gl(), MenuFrame::kMenuCtrl);
      if (m().delegate_idx > 0) m().menu_exec(gl(), MenuFrame::kMenuDraw);
    }
    gl().joyTrg = gl().joyCnt = 0;
  }
  void settle() {
    for (int i = 0; i < 40 && gl().menu_pos_spd_x != 0; ++i) frame();
  }
  // From the list: choose the slot shown and answer the question with decide.
  void save_shown() {
    frame(kSelect);
    ASSERT_EQ(gl().sys_menu_pha, C::kSaveAsk);
    frame(kSelect);
  }
  // The text the save list draws for its first card, on a fresh draw queue.
  std::string first_card_text() {
    Render& r = t.g().render;
    r.req_init();
    r.g2d_req_init(1.0f);
    r.font_str_req_dict.clear();
    sc().save.save_item_draw(gl(), 0, 480, 66, 0);
    std::string drawn;
    for (const DrawnGlyph& g : queued_glyphs(r)) drawn += g.ch;
    return drawn;
  }
  void go_to(int slot) {
    while (gl().menu_csr != slot) {
      frame(kRight);
      settle();
    }
  }
  const SaveScreen& save() { return sc().save; }
  TestGame t{"en"};
};

TEST_F(SaveLoadScreens, CarouselWrapsAtBothEndsThroughTheJumpTarget) {
  struct Case {
    int from;
    int64_t key;
    int beside;  // the second card during the slide
    int to;
  };
  const Case cases[] = {{0, kLeft, 4, 4}, {4, kRight, 0, 0}, {2, kLeft, 1, 1}, {2, kRight, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    gl().sys_save[sys::kLastSlot] = static_cast<int8_t>(c.from);
    m().menu_save_init(gl());
    ASSERT_EQ(m().delegate_idx, 1);
    EXPECT_EQ(gl().menu_csr, c.from);
    frame(c.key);
    frame();
    ASSERT_NE(gl().menu_pos_add_x, 0);
    EXPECT_EQ(C::neighbour_slot(gl()), c.beside);
    settle();
    EXPECT_EQ(gl().menu_csr, c.to);
    EXPECT_EQ(gl().menu_idx_start, c.to);
    EXPECT_EQ(gl().menu_flick_jump_idx, -1);
    m().kill_menu_all();
  }
}

TEST_F(SaveLoadScreens, NeighbourOfAnEndWithoutAJumpIsTheWrappedSlot) {
  gl().menu_flick_jump_idx = -1;
  gl().menu_csr = 0;
  gl().menu_pos_add_x = 30;  // sliding towards the previous slot
  EXPECT_EQ(C::neighbour_slot(gl()), 4);
  gl().menu_csr = 4;
  gl().menu_pos_add_x = -30;
  EXPECT_EQ(C::neighbour_slot(gl()), 0);
}

TEST_F(SaveLoadScreens, SlotsSaveUnderTheirSaveNumbersAndTheContinueCopyEveryTime) {
  // menu slot -> record file of its save number (3 -> save 4 -> record 7, 4 -> 5 -> 8)
  const std::array<std::array<int, 2>, 5> rows{{{0, 2}, {1, 3}, {2, 4}, {3, 7}, {4, 8}}};
  m().menu_save_init(gl());
  for (auto [slot, record] : rows) {
    SCOPED_TRACE(slot);
    fs::remove(rec(5));
    go_to(slot);
    save_shown();
    EXPECT_EQ(gl().sys_menu_pha, C::kSaved);
    EXPECT_TRUE(fs::exists(rec(record)));
    EXPECT_TRUE(fs::exists(rec(5)));  // the continue copy
    EXPECT_EQ(save().shown_lines()[0], "Saved to data slot " + t.g().render.get_str_large_num(gl(), slot + 1, 1) + ".");
    EXPECT_TRUE(C::slot_used(gl(), slot));
    EXPECT_EQ(gl().menu_ret_cancel_flg, 1);
    frame(tap(14));  // the message closes on a tap anywhere
    EXPECT_EQ(gl().sys_menu_pha, C::kSaveList);
    EXPECT_EQ(gl().menu_ret_cancel_flg, 0);
  }
  EXPECT_EQ(gl().sys_save[sys::kLastSlot], 4);
}

TEST_F(SaveLoadScreens, AFailedSlotWriteStillWritesTheContinueCopyAndSaysSo) {
  fs::create_directory(rec(2));  // slot 1's record cannot be replaced
  m().menu_save_init(gl());
  save_shown();
  EXPECT_EQ(gl().sys_menu_pha, C::kSaveFailed);
  EXPECT_TRUE(fs::exists(rec(5)));
  EXPECT_EQ(save().shown_lines()[0], "Couldn't save to data slot " + t.g().render.get_str_large_num(gl(), 1, 1) + ".");
  EXPECT_EQ(save().shown_lines()[1], "Please check your free storage and your settings, etc.");
  EXPECT_FALSE(C::slot_used(gl(), 0));
  frame(kBack);  // closes the message, not the screen
  EXPECT_EQ(gl().sys_menu_pha, C::kSaveList);
  EXPECT_EQ(m().delegate_idx, 1);
}

TEST_F(SaveLoadScreens, AnEmptySlotCannotBeLoaded) {
  m().menu_load_init(gl());
  ASSERT_EQ(m().delegate_idx, 1);
  frame(kSelect);
  EXPECT_EQ(gl().sys_menu_pha, C::kLoadList);
  m().menu_exec(gl(), MenuFrame::kMenuRet);  // back on the list closes the screen
  EXPECT_EQ(m().delegate_idx, 0);
  EXPECT_EQ(gl().selMnu, 8);
}

TEST_F(SaveLoadScreens, TheLoadQuestionWarnsOnlyInTheGame) {
  ASSERT_EQ(d().game_save(gl(), 1000, 0), 14000);
  m().menu_load_init(gl());
  frame(kSelect);
  ASSERT_EQ(gl().sys_menu_pha, C::kLoadAsk);
  EXPECT_EQ(sc().load.shown_lines()[0], "Load from data slot " + t.g().render.get_str_large_num(gl(), 1, 1) + "?");
  EXPECT_EQ(sc().load.shown_lines()[1], "Warning: the current state of play will be lost!");
  m().kill_menu_all();

  gl().title_jump = 1;
  gl().bk_gamPha = pha::kTitleMenu;
  m().menu_load_init(gl());
  EXPECT_EQ(gl().gamPha, pha::kLoad);
  EXPECT_EQ(m().delegate_idx, 0);  // over the title nothing is stacked
  frame(kSelect);
  ASSERT_EQ(gl().sys_menu_pha, C::kLoadAsk);
  EXPECT_EQ(sc().load.shown_lines()[1], "");
  frame(kSelect);  // loads: the game starts from the slot
  EXPECT_EQ(gl().gamPha, pha::kGameStart);
  EXPECT_EQ(gl().title_jump, 0);
}

TEST_F(SaveLoadScreens, TitleLoadBackEndsOnTheNextFrame) {
  gl().title_jump = 1;
  gl().bk_gamPha = pha::kTitleMenu;
  gl().selSys = 1;
  m().menu_load_init(gl());
  frame(kBack);
  EXPECT_EQ(gl().title_menu_end_flg, 1);
  EXPECT_EQ(gl().gamPha, pha::kLoad);
  frame();
  EXPECT_EQ(gl().gamPha, pha::kTitleMenu);
  EXPECT_EQ(gl().title_jump, 0);
  EXPECT_EQ(gl().title_menu_end_flg, 0);
  EXPECT_EQ(gl().sftKeyChg2, 7);
}

TEST_F(SaveLoadScreens, AfterTheClearDataSaveBackAsksToReturnToTheTitle) {
  gl().title_jump = 1;
  gl().clr_save_flg = 1;
  gl().bk_gamPha = pha::kTitleMenu;
  m().menu_save_init(gl());
  ASSERT_EQ(gl().gamPha, pha::kSave);
  save_shown();
  ASSERT_EQ(gl().sys_menu_pha, C::kSaved);
  frame(kSelect);
  frame(kBack);
  EXPECT_EQ(gl().genCnt, 1);
  EXPECT_EQ(gl().genFlg, 1);  // "No" first
  EXPECT_EQ(save().shown_lines()[0], "Do you want to return to the title?");
  frame(kBack);  // back answers "No": the list again
  EXPECT_EQ(gl().genCnt, 0);
  EXPECT_EQ(gl().gamPha, pha::kSave);
  frame(kBack);
  frame(kLeft);  // to "Yes"
  EXPECT_EQ(gl().genFlg, 0);
  frame(kSelect);
  EXPECT_EQ(gl().gamPha, pha::kTitleSetup);
}

TEST_F(SaveLoadScreens, ThePointShopsSaveMarksTheShopAndAFailureUndoesIt) {
  struct Case {
    bool fail;
    int after_save, after_close;
  };
  for (const Case& c : {Case{false, 3, 1}, Case{true, 3, 2}}) {
    SCOPED_TRACE(c.fail);
    fs::remove_all(rec(2));
    if (c.fail) fs::create_directory(rec(2));
    gl().kakin_shop_flg = 2;
    gl().kakin_jump_flg = 3;
    m().menu_save_init(gl());
    save_shown();
    EXPECT_EQ(gl().kakin_shop_flg, c.after_save);
    frame(kSelect);
    EXPECT_EQ(gl().kakin_shop_flg, c.after_close);
    // A save made closes the screen for the shop; a failure keeps the list.
    EXPECT_EQ(m().delegate_idx, c.fail ? 1 : 0);
    m().kill_menu_all();
  }
}

TEST_F(SaveLoadScreens, ReviewSaveClosesTheScreenAndLeavesTheMenu) {
  // No page of the game sets the flag; the branch is reached by setting it.
  gl().review_flg = 1;
  gl().kakin_shop_flg = 0;
  m().menu_save_init(gl());
  save_shown();
  ASSERT_EQ(gl().sys_menu_pha, C::kSaved);
  frame(kSelect);
  EXPECT_EQ(m().delegate_idx, 0);
  EXPECT_EQ(gl().mnuFlg, 0);
  EXPECT_EQ(gl().selVec, 0);
  EXPECT_EQ(gl().selMax, 2);
}

TEST_F(SaveLoadScreens, ATapOnTheOtherButtonActsInTouchModeAndMovesTheCursorInKeyMode) {
  for (int touch : {1, 0}) {
    SCOPED_TRACE(touch);
    d().touch_mode = static_cast<int8_t>(touch);
    m().menu_save_init(gl());
    frame(kSelect);
    ASSERT_EQ(gl().sys_menu_pha, C::kSaveAsk);
    frame(tap(19));  // "Cancel"
    if (touch == 0) {
      EXPECT_EQ(gl().sys_menu_pha, C::kSaveAsk);
      EXPECT_EQ(gl().selAsk, 1);
      frame(tap(19));  // the button under the cursor decides
    }
    EXPECT_EQ(gl().sys_menu_pha, C::kSaveList);
    EXPECT_FALSE(fs::exists(rec(2)));
    m().kill_menu_all();
  }
}

TEST_F(SaveLoadScreens, DamagedShortAndMissingRecordsShowEmptySlotsAndBadWordsNoEntry) {
  // Slot 1 valid, 2 missing, 3 short, 4 out of range (a field with no map),
  // 5 valid but with words that name no table entry.
  ASSERT_EQ(d().game_save(gl(), 1000, 0), 14000);
  write_file(rec(4), std::vector<int8_t>(44, 1));
  gl().scr_hensu[hensu::kFieldMap] = 40;
  ASSERT_EQ(d().game_save(gl(), 1000, 4), 14000);
  gl().scr_hensu[hensu::kFieldMap] = kMap;
  gl().scr_hensu[hensu::kLogicalMap] = 200;  // a negative byte in the header
  gl().scr_hensu[hensu::kPartyOrder + 2] = 9;  // after the end of the party
  ASSERT_EQ(d().game_save(gl(), 1000, 5), 14000);
  d().save_item_make(gl());
  EXPECT_TRUE(C::slot_used(gl(), 0));
  EXPECT_FALSE(C::slot_used(gl(), 1));
  EXPECT_FALSE(C::slot_used(gl(), 2));
  EXPECT_FALSE(C::slot_used(gl(), 3));
  ASSERT_TRUE(C::slot_used(gl(), 4));
  EXPECT_EQ(gl().sav_tmp_dat[4][1], -56);
  EXPECT_EQ(gl().sav_tmp_dat[4][10], -1);
  // A header word 0 the game never writes makes the slot unreadable.
  gl().sav_tmp_dat[0][0] = 2;
  EXPECT_FALSE(C::slot_used(gl(), 0));
  gl().sav_tmp_dat[4][4] = 500;  // no such quest
  gl().sav_tmp_dat[4][64] = 9;   // no such difficulty
  // Every card draws, still and mid-slide, on both screens.
  for (int sys_sel : {0, 1})
    for (int s = 0; s < 5; ++s) {
      gl().selSys = sys_sel;
      gl().menu_csr = s;
      gl().menu_pos_add_x = 0;
      sc().save.save_item_draw(gl(), s, 480, 66, s);
      gl().menu_pos_add_x = 200;
      sc().save.save_item_draw(gl(), s, 480, 66, s);
    }
  gl().menu_pos_add_x = 0;
  // The load screen does not offer the damaged slot.
  m().menu_load_init(gl());
  go_to(3);
  frame(kSelect);
  EXPECT_EQ(gl().sys_menu_pha, C::kLoadList);
}

TEST_F(SaveLoadScreens, ClearDataStateComesFromTheLastSaveWithTheEndingsMarks) {
  gl().mem_hensu = gl().scr_hensu;
  gl().mem_flg = gl().scr_flg;
  gl().scr_hensu[hensu::kEnergyPool] = 1234;  // not saved: dropped
  m().clear_save_make(gl());
  EXPECT_EQ(gl().scr_hensu[hensu::kEnergyPool], 0);
  EXPECT_EQ(gl().scr_hensu[hensu::kLogicalMap], 37);
  // At the guild's counter on Base Island (cell 39,40), facing the clerk.
  EXPECT_EQ(gl().scr_hensu[hensu::kFieldMap], 1);
  EXPECT_EQ(gl().scr_hensu[hensu::kContinueX], 39 * 60);
  EXPECT_EQ(gl().scr_hensu[hensu::kContinueY], 40 * 60);
  EXPECT_EQ(gl().scr_hensu[hensu::kContinueFacing], 1);
  EXPECT_EQ(gl().scr_hensu[hensu::kClearCount], 1);
  EXPECT_EQ(gl().scr_flg[flg::kNoOpeningEffect], 1);
}

// The card names the story step under way when the game was saved: the
// first one of the story order still running, as the Elna chapter leaves
// them (its steps done one by one, the next one begun).
TEST_F(SaveLoadScreens, TheCardNamesTheStoryStepUnderWay) {
  struct Case {
    std::vector<int> done;
    int running;
    const char* says;
  };
  const std::vector<int> chapter{39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
  const Case cases[] = {
      {{}, 39, "The Morning of Departure"},
      {{39, 40, 41, 42, 43, 44, 45, 46, 47, 48}, 49, "Into the Cave"},
      {chapter, 52, "Strange Signs in the Forest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    for (int q : chapter) gl().scr_flg[static_cast<size_t>(flg::kQuestState + q)] = 0;
    for (int q : c.done) gl().scr_flg[static_cast<size_t>(flg::kQuestState + q)] = 2;
    gl().scr_flg[static_cast<size_t>(flg::kQuestState + c.running)] = 1;
    m().menu_save_init(gl());
    save_shown();
    frame(tap(14));
    ASSERT_EQ(gl().sys_menu_pha, C::kSaveList);
    const std::string drawn = first_card_text();
    EXPECT_NE(drawn.find(c.says), std::string::npos) << drawn;
    gl().scr_flg[static_cast<size_t>(flg::kQuestState + c.running)] = 0;
    m().kill_menu_all();
  }
}

}  // namespace

// A game saved before the main story begins: the card's "Current story"
// line says the story has not begun instead of staying blank.
TEST_F(SaveLoadScreens, ACardBeforeTheStoryBeginsSaysSo) {
  m().menu_save_init(gl());
  save_shown();
  frame(tap(14));
  ASSERT_EQ(gl().sys_menu_pha, C::kSaveList);
  const std::string drawn = first_card_text();
  EXPECT_NE(drawn.find("The main story has not begun yet."), std::string::npos) << drawn;
}
