// Message games: the parameter list after \G, the hand-over to the shop, the
// battle, the flag wait and the others, and the message going on after the
// game ends.
#include "battle/battle_state.h"
#include "field/field_state.h"
#include "msg_fixture.h"
#include "core/phases.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

using namespace msg_text;

class MsgGameTest : public MsgFixture {
 protected:
  void SetUp() override {
    MsgFixture::SetUp();
    for (int i = 0; i < 6; ++i) gl().scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = -1;
  }
  void party(std::initializer_list<int> chars) {
    int i = 0;
    for (int c : chars) gl().scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i++)] = static_cast<int16_t>(c);
  }
  // Steps the flow until it hands over to the game (state 5).
  void until_game() {
    for (int i = 0; i < 20 && gl().ss().scr_msg_wait != 5; ++i) step(kSelect, kSelect);
    ASSERT_EQ(gl().ss().scr_msg_wait, 5);
  }
  int16_t& var(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  int8_t& flag(int i) { return gl().scr_flg[static_cast<size_t>(i)]; }
};

TEST_F(MsgGameTest, AShopListOpensTheShopAndTheMessageGoesOnAfterK) {
  start(block(L("Buy?\\G(G=1,P=1)\\KAfter\\E")));
  until_game();
  EXPECT_EQ(var(hensu::kMessageGameState), 2);
  EXPECT_EQ(var(hensu::kMessageGameKind), 1);
  EXPECT_EQ(var(hensu::kMessageGameParam), 1);
  EXPECT_EQ(gl().ss().name_win_cod, 999);
  // The start and the running step run in one frame: the buying list of
  // shop 0 (the parameter is the list kind, never the shop number) stays
  // open until the player leaves it.
  sc().msg_game_ctrl(gl());
  EXPECT_EQ(var(hensu::kMessageGameState), 3);
  EXPECT_EQ(gl().shop_mode, 0);
  EXPECT_EQ(gl().mnuMax, static_cast<int>(ItemTables::shop_buy_list(0, 0).size()));
  EXPECT_NE(gl().cptDrw & 0x1000, 0) << "the shop window is requested";
  gl().joyTrg = 0x100;  // Back leaves the list and ends the message game
  sc().msg_game_ctrl(gl());
  gl().joyTrg = 0;
  EXPECT_EQ(var(hensu::kMessageGameState), 1);
  EXPECT_EQ(var(hensu::kShopRequest), 0);
  step();
  EXPECT_EQ(var(hensu::kMessageGameState), 0);
  for (int i = 0; i < 5 && gl().ss().scr_msg[0] != "After"; ++i) step();
  EXPECT_EQ(gl().ss().scr_msg[0], "After");
}

TEST_F(MsgGameTest, ABattleListCarriesItsSettingsAndEndsTheMessage) {
  party({2, 0, 5});
  start(block(L("Fight!\\G(G=0,F=5,ND=210)(W=3,D=40,C=221,L=7)(W=1)\\E")));
  until_game();
  EXPECT_EQ(gl().ss().scr_msg_idx, -1);  // \E: the message ends with the game
  EXPECT_EQ(gl().fs().scr_btl_field, 5);
  EXPECT_EQ(gl().ss().btl_chr_no_death, 1 << 1);  // character 0 stands second in the party
  EXPECT_EQ(gl().ss().scr_btl_wait_idx, 1);
  EXPECT_EQ(gl().ss().scr_btl_wait[0], 3);
  EXPECT_EQ(gl().ss().scr_btl_wait_dat[0], 40);
  EXPECT_EQ(gl().ss().scr_btl_wait_chr[0], 4);  // enemy 1 after three party members
  EXPECT_EQ(gl().ss().scr_btl_wait_label[0], 7);
  EXPECT_EQ(gl().ss().scr_btl_wait[1], 1);
  EXPECT_EQ(gl().ss().scr_btl_wait_label[1], -1);
  sc().msg_game_ctrl(gl());
  EXPECT_EQ(var(hensu::kMessageGameState), 3);
  EXPECT_EQ(gl().ss().bk_HenMsgGamNum, 0);
  EXPECT_NE(gl().efe_draw_flg & 0x7F, 0);  // the transition to the battle runs
  for (int i = 0; i < 60 && gl().gamPha != pha::kBattleEntry; ++i) sc().msg_game_ctrl(gl());
  EXPECT_EQ(gl().gamPha, pha::kBattleEntry);
}

TEST_F(MsgGameTest, CombatantCodesNameBattleSlots) {
  party({3, 1, 6});
  const std::pair<int, int> cases[] = {{210, 0}, {211, 1}, {216, 2}, {217, 0}, {220, 3}, {222, 5}, {209, 0}, {0, 0}};
  for (auto [code, slot] : cases) EXPECT_EQ(sc().btl_chr_idx_get(gl(), code), slot) << code;
}

TEST_F(MsgGameTest, AFlagWaitEndsWhenAConditionFails) {
  flag(105) = 1;
  var(300) = 10;
  start(block(L("Wait\\G(G=12,HDE=300,10,FON=105,WIN=0)\\KDone\\E")));
  until_game();
  EXPECT_TRUE(gl().isHideWindowMessageGameWait);
  ASSERT_EQ(sc().messageGameWaitParaCnt, 2);
  EXPECT_EQ(sc().messageGameWaitPara[0].cmd, "HDE");
  EXPECT_EQ(sc().messageGameWaitPara[0].idx, 300);
  EXPECT_EQ(sc().messageGameWaitPara[0].dat, 10);
  for (int i = 0; i < 3; ++i) sc().msg_game_ctrl(gl());
  EXPECT_EQ(var(hensu::kMessageGameState), 3);
  EXPECT_TRUE(gl().actMessageGameWait);
  var(300) = 9;
  sc().msg_game_ctrl(gl());
  EXPECT_EQ(var(hensu::kMessageGameState), 1);
  step();
  EXPECT_FALSE(gl().actMessageGameWait);
  EXPECT_EQ(var(hensu::kMessageGameState), 0);
}

TEST_F(MsgGameTest, WaitConditionsTestTheirFlagOrVariable) {
  flag(50) = 3;
  flag(51) = 2;  // FON tests bit 0
  var(60) = 7;
  struct Case {
    const char* cmd;
    int idx, dat;
    bool holds;
  } cases[] = {{"FON", 50, 0, true},  {"FOF", 50, 0, false}, {"FEQ", 50, 3, true}, {"FDE", 50, 4, false},
               {"FSE", 50, 3, true},  {"HEQ", 60, 7, true},  {"HNE", 60, 7, false}, {"HDE", 60, 7, true},
               {"HSE", 60, 6, false}, {"FON", 51, 0, false}, {"XYZ", 60, 7, true}};
  for (const auto& c : cases) EXPECT_EQ(sc().checkScrFlgScrHensu(gl(), c.cmd, c.idx, c.dat), c.holds) << c.cmd;
}

TEST_F(MsgGameTest, AThirdWaitConditionIsIgnored) {
  start(block(L("\\G(G=12,FON=1,FON=2,FON=3)\\E")));
  until_game();
  EXPECT_EQ(sc().messageGameWaitParaCnt, 2);
  EXPECT_EQ(sc().messageGameWaitPara[1].idx, 2);
}

TEST_F(MsgGameTest, AListWithoutItsCloseStopsAtTheTextEnd) {
  // The bytes run out without ")" and without the backslash.
  const std::string bytes = "\\G(G=1,P=3";
  for (size_t i = 0; i < bytes.size(); ++i) gl().ss().scr_data[kBase + i] = static_cast<int8_t>(bytes[i]);
  gl().ss().scr_size = static_cast<int32_t>(kBase + bytes.size());
  gl().ss().scr_msg_idx = kBase + 2;
  sc().msg_game_set(gl());
  EXPECT_EQ(var(hensu::kMessageGameKind), 1);
  EXPECT_EQ(var(hensu::kMessageGameParam), 3);
  EXPECT_EQ(gl().ss().scr_msg_idx, -1);
}

TEST_F(MsgGameTest, KMovesACombatantToTheHeadOfTheQueue) {
  party({0, 1, 2});
  gl().bs().btl_chr_max = 5;
  gl().bs().btl_chr_death = 0;
  for (int i = 0; i < 12; ++i) {
    gl().bs().btl_act_que_tbl[static_cast<size_t>(i)] = static_cast<int16_t>(i < 5 ? i : -1);
    gl().bs().btl_chr_hp[static_cast<size_t>(i)] = 100;
  }
  start(block(L("\\G(G=0,K=220)\\E")));
  until_game();
  EXPECT_EQ(gl().bs().btl_act_que_tbl[0], 3);
  EXPECT_EQ(gl().bs().btl_act_que_tbl[1], 0);
  EXPECT_EQ(gl().bs().btl_act_que_tbl[3], 2);
  EXPECT_EQ(gl().bs().btl_act_que_tbl[4], 4);
  EXPECT_EQ(gl().fs().btl_que_chr_pos_ini[0], 3);
  // A code below 210 moves nothing.
  const auto before = gl().bs().btl_act_que_tbl;
  start(block(L("\\G(G=0,K=209)\\E")));
  until_game();
  EXPECT_EQ(gl().bs().btl_act_que_tbl, before);
}

TEST_F(MsgGameTest, ResumeRunsTheRememberedKindWithoutItsStart) {
  gl().ss().bk_HenMsgGamNum = 2;
  var(hensu::kMessageGameKind) = 7;
  var(hensu::kMessageGameState) = 2;
  gl().efe_draw_flg = 0;
  EXPECT_EQ(sc().msg_game_ctrl(gl()), 0);
  EXPECT_EQ(var(hensu::kMessageGameKind), 2);
  EXPECT_EQ(var(hensu::kMessageGameState), 3);
  EXPECT_EQ(gl().efe_draw_flg, 0);  // no new transition was started
  EXPECT_EQ(sc().msg_game_ctrl(gl()), 1);
}

TEST_F(MsgGameTest, CraftingOpensItsScreenAndRunsItEveryFrame) {
  var(hensu::kMessageGameKind) = 13;
  var(hensu::kMessageGameState) = 2;
  gl().cptDrw = 0;
  sc().msg_game_ctrl(gl());
  EXPECT_EQ(var(hensu::kMessageGameState), 3);
  EXPECT_NE(gl().cptDrw & 0x1000000, 0) << "the crafting screen asks to be drawn";
}

TEST_F(MsgGameTest, ScreenGamesRunUntilTheirScreenEndsThem) {
  // The point shop (8) and its event draw (10) run, drawn by the compositor.
  for (int kind : {8, 10}) {
    SCOPED_TRACE(kind);
    var(hensu::kMessageGameKind) = static_cast<int16_t>(kind);
    var(hensu::kMessageGameState) = 2;
    gl().cptDrw = 0;
    sc().msg_game_ctrl(gl());
    sc().msg_game_ctrl(gl());
    EXPECT_EQ(var(hensu::kMessageGameState), 3);
    EXPECT_NE(gl().cptDrw & 0x4000000, 0);
  }
  // The name input (4) runs until the player leaves it, drawn by the compositor.
  var(hensu::kMessageGameKind) = 4;
  var(hensu::kMessageGameParam) = 0;
  var(hensu::kMessageGameState) = 2;
  sc().msg_game_ctrl(gl());
  sc().msg_game_ctrl(gl());
  EXPECT_EQ(var(hensu::kMessageGameState), 3);
  EXPECT_NE(gl().cptDrw & 0x10000, 0);
  EXPECT_EQ(var(hensu::kMessageGameParam), -1);
  // A kind without a running step stays running.
  var(hensu::kMessageGameKind) = 3;
  var(hensu::kMessageGameState) = 2;
  sc().msg_game_ctrl(gl());
  sc().msg_game_ctrl(gl());
  EXPECT_EQ(var(hensu::kMessageGameState), 3);
}

}  // namespace
