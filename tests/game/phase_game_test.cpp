// Game start through the map load into the field, the end-request check of
// the field and the routes of the screens over the title.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "platform/log.h"
#include "render/render.h"
#include "render/text_probe.h"
#include "script/script.h"
#include "script/script_state.h"
#include "support/phase_pass.h"
#include "support/test_game.h"
#include "tables/tables.h"

namespace {

class PhaseGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.platform.resources().set_root(assets.str());
    t.start();
    gl().init_flg = 1;  // past the first pass
  }
  GameLib& gl() { return t.gl(); }
  Core& core() { return t.g().core; }
  Flow& flow() { return t.g().flow; }
  // One pass of the dispatcher; returns the handlers that ran, in order.
  // `sets` stands in for screens that are not built: a handler listed there
  // writes the phase given when it runs.
  std::vector<int> pass() { return run_dispatch_pass(t.g(), sets); }
  void write_asset(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream f(assets.str() + name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  TempDir assets;
  TestGame t;
  std::map<int, int> sets;
};

TEST_F(PhaseGameTest, GameStartStartsTheLoaderAndTheFieldRunsOnceItHasFinished) {
  gl().gamPha = 11;
  gl().continue_flg = 1;
  EXPECT_EQ(pass(), std::vector<int>{11});
  EXPECT_EQ(gl().gamPha, 12);
  EXPECT_EQ(gl().get_res_mode, 2);
  EXPECT_EQ(core().coroutine_make_flg, 1);  // the driver starts the loader after the pass
  EXPECT_EQ(gl().efe_wait_pha, 2);          // a continue opens with an iris on the player
  EXPECT_EQ(gl().fs().worpWalk, 0);

  // The loader is busy: the loading sequence holds every pass before the handler.
  core().coroutine_make_flg = 0;
  core().coroutine_pha = 1;
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(pass().empty());
  EXPECT_EQ(gl().gamPha, 12);

  // The loader has finished: the sequence ends, then phase 12 sets up the field.
  core().coroutine_pha = 0;
  gl().scr_hensu[299] = 3;
  gl().fs().map_warp_fade_in_req = 1;
  std::vector<int> ran;
  for (int i = 0; i < 20 && gl().gamPha == 12; ++i) ran = pass();
  EXPECT_EQ(ran, std::vector<int>{12});
  EXPECT_EQ(gl().gamPha, 13);
  EXPECT_EQ(gl().scr_flg[28], 16);
  EXPECT_EQ(gl().fs().map_warp_fade_in_req, 0);
  EXPECT_EQ(gl().efe_draw_flg, 13);  // the fade-in has started
  EXPECT_EQ(t.g().tables.cel_move_cnt, 4);

  // A script asks for a map reload from the field.
  gl().scr_hensu[6] = 2;
  EXPECT_EQ(pass(), std::vector<int>{13});
  EXPECT_EQ(gl().gamPha, 11);
  EXPECT_EQ(gl().fs().worpWalk, 4);
}

TEST_F(PhaseGameTest, FramesPerCellFollowTheMapAndTheAirship) {
  struct Case {
    int map, ride, want;
  } cases[] = {{3, 0, 4}, {0, 0, 6}, {0, 2, 4}, {0, 1, 6}};
  for (const Case& c : cases) {
    gl().gamPha = 12;
    gl().get_res_mode = 0;
    gl().scr_hensu[299] = static_cast<int16_t>(c.map);
    gl().scr_flg[37] = static_cast<int8_t>(c.ride);
    pass();
    EXPECT_EQ(gl().gamPha, 13) << c.map;
    EXPECT_EQ(t.g().tables.cel_move_cnt, c.want) << "map " << c.map << " ride " << c.ride;
  }
}

TEST_F(PhaseGameTest, EndRequestsBecomePhases) {
  struct Case {
    int req, pha, var6;
  } cases[] = {{1, 5, 1}, {2, 11, 2}, {7, 44, 7}, {10, 43, 10}, {8, 13, 3},
               {3, 13, 3}, {4, 13, 4},  {5, 13, 5},  {9, 13, 9},  {11, 13, 11}};
  for (const Case& c : cases) {
    gl().gamPha = 13;
    gl().efe_wait_pha = 0;
    gl().sftKeyChg = 5;
    gl().not_flip_cnt = 3;
    gl().scr_hensu[6] = static_cast<int16_t>(c.req);
    t.g().script.game_end_chk(gl());
    EXPECT_EQ(gl().gamPha, c.pha) << "request " << c.req;
    EXPECT_EQ(gl().scr_hensu[6], c.var6) << "request " << c.req;
    // 8 only turns into 3; every other request clears the soft labels.
    EXPECT_EQ(gl().sftKeyChg, c.req == 8 ? 5 : c.req == 7 ? 18 : -1) << "request " << c.req;
    if (c.pha == 13 && c.req != 8) {
      EXPECT_EQ(gl().not_flip_cnt, 0) << "request " << c.req;
    }
  }
  gl().gamPha = 13;
  gl().scr_hensu[6] = 7;
  t.g().script.game_end_chk(gl());
  EXPECT_EQ(gl().genCnt, 30);
  EXPECT_EQ(gl().credit_idx, 0);

  // Nothing happens while the closing iris runs.
  gl().gamPha = 13;
  gl().efe_wait_pha = 1;
  gl().scr_hensu[6] = 1;
  t.g().script.game_end_chk(gl());
  EXPECT_EQ(gl().gamPha, 13);
}

TEST_F(PhaseGameTest, WarpsReloadTheSameMapWithoutImagesAndGoThroughGameStartOtherwise) {
  auto warp = [&](int map, int place, int reload) {
    gl().gamPha = 13;
    gl().efe_wait_pha = 0;
    core().coroutine_make_flg = 0;
    gl().scr_hensu[299] = 3;
    gl().scr_hensu[300] = 1;
    gl().fs().map_reload_flg = reload;
    gl().fs().worpMap = map * 4 + place;
    gl().scr_hensu[6] = 6;
    t.g().script.game_end_chk(gl());
  };
  // The base layers of the fields warped to (field 3 place 1, field 7
  // place 2 and field 0 read table rows 4, 9 and 0): a warp to a field without one is
  // refused (tests/field/way_closed_test.cpp).
  write_asset("l_map00_mp.bytes", {1, 0, 1, 0, 0, 0});
  write_asset("w_map03_mp.bytes", {1, 0, 1, 0, 0, 0});
  write_asset("w_map00_mp.bytes", {1, 0, 1, 0, 0, 0});  // field 0, the destination screen
  warp(3, 1, 0);
  EXPECT_EQ(gl().gamPha, 12);
  EXPECT_EQ(core().coroutine_make_flg, 2);
  EXPECT_EQ(gl().fs().niku_reset_cancel_flg, 1);
  EXPECT_EQ(gl().fs().chr_make_pos_typ, 1);

  warp(3, 1, 1);
  EXPECT_EQ(gl().gamPha, 11);
  EXPECT_EQ(gl().fs().map_reload_flg, 0);

  gl().fs().worp_bit_bk = 5;
  gl().fs().worp_name_bk = 1;
  warp(7, 2, 0);
  EXPECT_EQ(gl().gamPha, 11);
  EXPECT_EQ(gl().scr_hensu[299], 7);
  EXPECT_EQ(gl().scr_hensu[300], 2);
  EXPECT_EQ(gl().scr_hensu[5802], 7);
  EXPECT_EQ(gl().scr_hensu[260], 1);
  EXPECT_EQ(gl().scr_hensu[1114], 1);
  EXPECT_EQ(gl().scr_hensu[268], 5);
  EXPECT_EQ(core().sint_bit_get(gl(), gl().scr_hensu, 312, 3, 5), 1);
  EXPECT_EQ(gl().fs().worp_bit_bk, -1);
  EXPECT_EQ(gl().fs().worp_name_bk, -1);
  EXPECT_EQ(gl().fs().worpWalk, 4);

  // Entering the destination choice clears variables 61..69.
  gl().scr_hensu[65] = 9;
  warp(0, 0, 0);
  EXPECT_EQ(gl().scr_hensu[65], 0);
}

TEST_F(PhaseGameTest, ScreensOverTheTitleReturnToTheStoredPhase) {
  // Load: the set-up continues into the screen, which leaves for bk_gamPha.
  gl().bk_gamPha = 6;
  gl().gamPha = 20;
  sets = {{20, 21}};
  EXPECT_EQ(pass(), (std::vector<int>{20, 21}));
  EXPECT_EQ(gl().gamPha, 21);
  sets = {{21, 6}};
  EXPECT_EQ(pass(), std::vector<int>{21});
  EXPECT_EQ(gl().gamPha, 6);

  // Point shop with the review page.
  sets.clear();
  gl().gamPha = 80;
  EXPECT_EQ(pass(), (std::vector<int>{80, 81}));
  EXPECT_EQ(gl().gamPha, 81);
  EXPECT_EQ(gl().selGrp, 5);
  EXPECT_EQ(gl().menu_title, "レビュー");

  // Contact mail: straight back into the title menu, which then waits 8 passes.
  gl().gamPha = 106;
  const auto ran = pass();
  ASSERT_GE(ran.size(), 3u);
  EXPECT_EQ((std::vector<int>{ran[0], ran[1], ran[2]}), (std::vector<int>{106, 107, 7}));
  EXPECT_GE(core().otoiawase_wait, 7);

  // Social page: this build has no page to open; one log line says so and
  // the title is set up again.
  gl().gamPha = 100;
  testing::internal::CaptureStderr();
  EXPECT_EQ(pass(), (std::vector<int>{100, 102}));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(gl().gamPha, 5);
  EXPECT_TRUE(t.platform.opened_urls().empty());
  EXPECT_NE(said.find("no support page"), std::string::npos) << said;
}

TEST_F(PhaseGameTest, BattleLoadingLastsSixPassesAndGameOverGoesOn) {
  gl().gamPha = 75;
  int passes = 0;
  while (gl().gamPha == 75 && passes < 20) {
    pass();
    ++passes;
  }
  EXPECT_EQ(passes, 6);
  EXPECT_EQ(gl().gamPha, 76);
  EXPECT_EQ(gl().bs().ply_fbx_load_idx, 0);

  gl().gamPha = 38;
  gl().genCnt = 9;
  gl().q_active = gl().q_active2 = 3;
  EXPECT_EQ(pass(), (std::vector<int>{38, 39}));
  EXPECT_EQ(gl().genCnt, 1) << "reset, then the game-over screen's first frame";
  EXPECT_EQ(gl().q_active, 0);
  EXPECT_EQ(gl().q_active2, 0);
}

TEST_F(PhaseGameTest, StaffRollShowsTheTablesRowsAndHoldingDecideScrollsFast) {
  Render& r = t.g().render;
  for (bool japan : {true, false}) {
    t.g().japan = japan;
    const std::span<const std::array<std::string_view, 2>> rows =
        japan ? std::span<const std::array<std::string_view, 2>>(FeatureTables::prologue2_str)
              : std::span<const std::array<std::string_view, 2>>(FeatureTables::e_prologue2_str);
    gl().gamPha = 43;
    gl().proPha = 6;
    gl().pro_str_idx = 0;
    gl().genCnt = 0;
    gl().joy = gl().joyPad = 0;
    r.req_init();
    r.g2d_req_init(1.0f);
    r.font_str_req_dict.clear();
    flow().phase_staff_roll(gl());
    EXPECT_EQ(gl().genCnt, 1);
    // The nine visible lines are the table's first rows, in their order.
    std::string drawn, want;
    for (const auto& q : queued_glyphs(r)) drawn += q.ch;
    for (size_t m = 0; m < 9; ++m) want += rows[m][1];
    const auto strip = [](std::string s) {
      for (const char* sp : {"　", " "})
        for (size_t p; (p = s.find(sp)) != std::string::npos;) s.erase(p, std::string(sp).size());
      return s;
    };
    EXPECT_EQ(strip(drawn), strip(want)) << (japan ? "ja" : "en");
    // Long after an empty roll would have ended, the rows still scroll.
    gl().genCnt = 300;
    flow().phase_staff_roll(gl());
    EXPECT_EQ(gl().proPha, 6);
  }
  struct Case {
    int64_t joy, pad;
    int step;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{int64_t{1} << 10, 0, 16}, Case{0, int64_t{1} << 10, 16}}) {
    gl().proPha = 6;
    gl().genCnt = 0;
    gl().pro_str_idx = 0;
    gl().joy = c.joy;
    gl().joyPad = c.pad;
    flow().phase_staff_roll(gl());
    EXPECT_EQ(gl().genCnt, c.step) << c.joy << " " << c.pad;
  }
}

TEST_F(PhaseGameTest, ClearNoticeIgnoresDecideAtFirstAndSetsUpTheSaveOnce) {
  gl().gamPha = 13;
  gl().scr_hensu[6] = 7;
  t.g().script.game_end_chk(gl());
  ASSERT_EQ(gl().gamPha, 44);
  for (int i = 0; i < 30; ++i) {
    gl().joyTrg = int64_t{1} << 10;
    flow().phase_clear_notice(gl());
    ASSERT_EQ(gl().gamPha, 44) << i;
  }
  gl().joyTrg = int64_t{1} << 10;
  flow().phase_clear_notice(gl());
  EXPECT_EQ(gl().gamPha, 24);
  EXPECT_EQ(gl().clr_save_flg, 1);
  EXPECT_EQ(gl().sys_save[19], 1);
  EXPECT_EQ(gl().credit_idx, 1);

  gl().gamPha = 44;
  gl().sftKeyChg = 0;
  flow().phase_clear_notice(gl());
  EXPECT_EQ(gl().gamPha, 44);
  EXPECT_EQ(gl().sftKeyChg, 0);
  EXPECT_EQ(gl().credit_idx, 2);
}

TEST_F(PhaseGameTest, FieldLockFollowsEventsMessagesAndMoves) {
  struct Case {
    int npc_req, walk_end, wait, flag36, var3, mov, msg_idx;
    bool next;
    int want;
  } cases[] = {
      {-1, 0, 0, 0, 0, 0, -1, false, 0},  // nothing holds the field
      {12, 0, 0, 0, 0, 0, -1, false, 1},  // walking to a talk spot
      {12, 7, 0, 0, 0, 0, -1, false, 0},  // arrived
      {-1, 0, 3, 0, 0, 0, -1, false, 0},  // waiting for a tap without a pending move
      {-1, 0, 3, 0, 0, 0, -1, true, 1},   {-1, 0, 0, 1, 0, 0, -1, false, 1},
      {-1, 0, 0, 0, 2, 0, -1, false, 1},  {-1, 0, 0, 0, 0, 1, -1, false, 1},
      {-1, 0, 0, 0, 0, 0, 4, false, 1},   {-1, 0, 2, 0, 0, 0, -1, false, 1},
  };
  for (const Case& c : cases) {
    gl().fs().npc_eve_req = c.npc_req;
    gl().fs().player_walk_end_flg = c.walk_end;
    gl().ss().scr_msg_wait = c.wait;
    gl().scr_flg[36] = static_cast<int8_t>(c.flag36);
    gl().scr_hensu[3] = static_cast<int16_t>(c.var3);
    gl().fs().chr_mov_flg = static_cast<int8_t>(c.mov);
    gl().ss().scr_msg_idx = c.msg_idx;
    gl().fs().mov_next_chk = c.next;
    t.g().shared_data.sys_window_flg = 0x100;
    EXPECT_EQ(core().Scr_lock_chk(gl()), c.want) << c.npc_req << " " << c.wait << " " << c.msg_idx;
    if (c.want == 1) {
      EXPECT_EQ(t.g().shared_data.sys_window_flg & 0x100, c.wait == 2 ? 0 : 0x100) << c.wait;
    }
  }
}

TEST_F(PhaseGameTest, ALoadDuringTheFieldPassEndsItButTheHistoryViewKeepsDrawing) {
  // A save loaded by the field logic ends the pass before the end check.
  gl().gamPha = 13;
  gl().game_load_flg = 1;
  gl().scr_hensu[6] = 1;
  pass();
  EXPECT_EQ(gl().game_load_flg, 0);
  EXPECT_EQ(gl().gamPha, 13);

  // With the message history up no field logic runs; the end check still does.
  gl().ss().rireki_disp_flg = 1;
  gl().game_load_flg = 1;
  pass();
  EXPECT_EQ(gl().game_load_flg, 1);
  EXPECT_EQ(gl().gamPha, 5);
}

}  // namespace
