// The battle frame's order and its rules step, the phase machine's head,
// the battle log's times and the effect buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_test_support.h"
#include "core/phases.h"
#include "field/field_state.h"
#include "render/render.h"
#include "script/script.h"
#include "tools/effect_gen.h"

namespace {

// Drives the battle frame by frame and checks the order of its steps, its random draws, its log
// and its effects. pha_btl runs a whole frame and reports each step through frame_hook, while
// other tests call one step, such as btl_main or btl_moji_disp, directly. An effect passes through
// three calls: efe_req puts it in a buffer slot, draw_req_effect creates it once its wait is over,
// and efe_control frees the slot. The effect tests follow the slots and the request counters
// through that path.
class BattleFrameTest : public BattleTest {
 protected:
  std::vector<std::string> steps_of_one_frame() {
    std::vector<std::string> steps;
    // The hook holds a reference to the local steps, so it must be cleared before returning; a
    // later frame would otherwise write to a dead vector.
    b.frame_hook = [&](std::string_view s) { steps.emplace_back(s); };
    b.pha_btl(gl);
    b.frame_hook = nullptr;
    return steps;
  }
  auto& efe_no() { return h.g().shared_data.efe_buff_data_efe_no; }
  // Returns the buffer slot taken, or -1 when the buffer is full. The sign of wait matters:
  // positive counts passes, negative is a start delay in hundredths of a second.
  int request(int no, int wait, int target = 0) {
    return b.efe_req(gl, 0, no, 0, 0, 0, target, wait, 0, 1.0f, glm::vec3(0), glm::vec3(0));
  }
};

TEST_F(BattleFrameTest, StepsRunInTheFrameOrder) {
  build({1});
  const std::vector<std::string> want{"btl_main",      "ran_critical_flash_chk", "btl_map_draw 0", "3d",
                                      "requests",      "btl_char_disp",          "btl_map_draw 1", "flashes",
                                      "efe_control",   "dam_draw",               "que_tbl_move_draw",
                                      "btl_cock_draw", "cock_disp",              "obj_ani_end_chk",
                                      "btl_moji_disp", "btl_chr_ptn_chg_chk",    "snd_req_chk",
                                      "keep_act_tbl_chk", "game_end_chk"};
  EXPECT_EQ(steps_of_one_frame(), want);
  // A flash frame draws the flash instead of background layer 0.
  gl.bs().other_flg = 0x200;
  auto flash = steps_of_one_frame();
  EXPECT_EQ(flash[2], "flash");
  EXPECT_EQ(gl.bs().other_flg & 0x200, 0);
  // The frame that leaves for the battle end ends black.
  gl.gamPha = pha::kBattleEndSetup;
  // Once the phase has left the battle, the drawing of the map, characters and effects drops out
  // and a black step comes in before the end check.
  const auto last = steps_of_one_frame();
  EXPECT_EQ(last, (std::vector<std::string>{"btl_main", "cock_disp", "obj_ani_end_chk", "btl_moji_disp", "black",
                                            "game_end_chk"}));
}

TEST_F(BattleFrameTest, OneRandomDrawPerRunningFrame) {
  build({1, 2});
  for (int f = 1; f <= 5; ++f) {
    b.pha_btl(gl);
    // The rules step takes one random number per frame whatever else happens, so an extra or
    // missing draw would shift every later random result.
    EXPECT_EQ(h.draws(), f);
  }
}

TEST_F(BattleFrameTest, APreEmptiveBannerHoldsTheRulesForItsTime) {
  build({1}, 1);
  std::vector<long> draws;
  for (int f = 0; f < 8; ++f) {
    b.pha_btl(gl);
    draws.push_back(h.draws());
  }
  // The draw count shows whether the rules ran: it stays at 0 while the banner is up and first
  // rises in the seventh frame.
  EXPECT_EQ(draws, (std::vector<long>{0, 0, 0, 0, 0, 0, 1, 2})) << "six frames of the banner, then the rules run";
}

TEST_F(BattleFrameTest, NoCombatantsMeansTheBattleIsWonAtOnce) {
  // btl_init without build() leaves the battle with no one in it.
  b.btl_init(gl);
  gl.gamPha = pha::kBattle;
  b.pha_btl(gl);
  EXPECT_EQ(gl.gamPha, pha::kBattleEndSetup);
}

TEST_F(BattleFrameTest, BrightnessFadesInSingleFloats) {
  build({1});
  gl.bs().skl_effect_on = true;
  gl.bs().ambient_light_chg_tim = 10;
  std::vector<int> down;
  for (int i = 0; i < 12; ++i) down.push_back(b.btl_map_brightness(gl));
  // Ten steps of 7 lead from 100 to 30. The first call still returns the starting value, so 30
  // comes on the eleventh call, and the twelfth shows that it holds.
  EXPECT_EQ(down, (std::vector<int>{100, 93, 86, 79, 72, 65, 58, 51, 44, 37, 30, 30}));
  gl.bs().skl_effect_on = false;
  gl.bs().ambient_light_chg_tim = 10;
  std::vector<int> up;
  for (int i = 0; i < 11; ++i) up.push_back(b.btl_map_brightness(gl));
  EXPECT_EQ(up.front(), 30);
  EXPECT_EQ(up.back(), 100);
}

TEST_F(BattleFrameTest, HeadRunsTheMenuInsteadAndLocksAutomaticBattle) {
  build({1});
  gl.bs().btl_pha = 9;
  gl.mnuFlg = 32;
  b.btl_main(gl);
  EXPECT_EQ(gl.map_rewrite_flg, 1);
  gl.mnuFlg = 0;
  gl.bs().btl_pha = bpha::kTime;
  gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = true;
  // The script's lock clears both the running setting and the kept one; the decide key below
  // clears only the kept one.
  gl.fs().scr_btl_sakusen_lock = 1;
  b.btl_main(gl);
  EXPECT_FALSE(gl.bs().btl_auto_flg);
  EXPECT_FALSE(gl.bs().btl_auto_flg_keep);
  gl.fs().scr_btl_sakusen_lock = 0;
  gl.bs().btl_auto_flg = gl.bs().btl_auto_flg_keep = true;
  gl.joyTrg = 0x400;
  b.btl_main(gl);
  EXPECT_FALSE(gl.bs().btl_auto_flg_keep) << "the decide key turns the kept setting off";
  EXPECT_TRUE(gl.bs().btl_auto_flg) << "the running turn finishes automatically";
  EXPECT_TRUE(gl.bs().btl_auto_flg_chg_chk_flg);
}

TEST_F(BattleFrameTest, LogLinesShowTheirTimePlusFive) {
  build({1});
  b.btl_msg_log_set(gl, "先制", "攻撃！", 30);
  EXPECT_EQ(gl.bs().btl_msg_log_tbl, "先制攻撃！");
  EXPECT_EQ(gl.bs().moji_time, 35);
  int shown = 0;
  for (int i = 0; i < 50; ++i) {
    // Counted before the draw, because btl_moji_disp uses up a frame of the time: 30 + 5 gives 35
    // frames shown.
    if (gl.bs().btl_msg_log_time != 0) ++shown;
    b.btl_moji_disp(gl);
  }
  EXPECT_EQ(shown, 35);
  EXPECT_EQ(gl.bs().moji_time, 0);
  // In automatic battle a message passes in about four frames.
  gl.bs().btl_auto_flg = true;
  b.btl_msg_log_set2(gl, "x", 30);
  EXPECT_EQ(gl.bs().btl_msg_log_tbl, "x") << "the second line replaces the log";
  b.btl_moji_disp(gl);
  // One draw leaves only 4 of the requested 30 frames, and four more draws use those up.
  EXPECT_EQ(gl.bs().moji_time, 4);
  for (int i = 0; i < 4; ++i) b.btl_moji_disp(gl);
  EXPECT_EQ(gl.bs().moji_time, 0);
  b.btl_msg_log_set(gl, "", "", -1);
  for (int i = 0; i < 10; ++i) b.btl_moji_disp(gl);
  EXPECT_EQ(gl.bs().btl_msg_log_time, -1) << "a negative time pins the line";
}

TEST_F(BattleFrameTest, LogTextCodesAreDrawnNotRun) {
  build({1});
  // A name a player typed may hold a "%" code: the log draws it and runs nothing.
  b.btl_msg_log_set(gl, "%U(500)", "", 30);
  b.btl_moji_disp(gl);
  EXPECT_EQ(gl.scr_flg[500], 0);
  // This half proves that the text is a working code; without it, the check above would also pass
  // for a string that does nothing anywhere.
  h.g().script._code_drawString2(gl, "%U(500)", 0, 0, 0, 1, 0);
  EXPECT_EQ(gl.scr_flg[500], 1) << "the same text run as a message sets the flag";
}

TEST_F(BattleFrameTest, EffectCreationWaitsAndDelays) {
  build({1});
  // The first request waits five passes and is made on the sixth. The second, at -30, is made on
  // the first pass with a delay of 30 / 100 = 0.3 s.
  const int a = request(7, 5), c = request(7, -30);
  ASSERT_EQ(a, 0);
  ASSERT_EQ(c, 1);
  EXPECT_EQ(h.g().render.req_efe_idx, 2);
  std::vector<int> made_at;
  for (int pass = 1; pass <= 7; ++pass) {
    b.draw_req_effect(gl);
    // A file number of -1 means the request has been taken up. It stays -1 afterwards, so empty()
    // keeps only the first such pass.
    if (gl.efe_buff_data_efe_file_no[0] == -1 && made_at.empty()) made_at.push_back(pass);
    if (pass == 1) {
      EXPECT_EQ(gl.efe_buff_data_efe_file_no[1], -1) << "a negative wait creates at the next pass";
      EXPECT_FLOAT_EQ(h.g().render.req_efe_delay, 0.3f);
    }
  }
  EXPECT_EQ(made_at, std::vector<int>{6});
  EXPECT_EQ(h.g().render.req_efe_idx, 0) << "templates that do not load give their counts back";
  b.efe_control(gl);
  EXPECT_EQ(efe_no()[0], -1) << "the sweep frees the slots";
  EXPECT_EQ(h.g().shared_data.effect_req_cnt, 0);
}

TEST_F(BattleFrameTest, TheBufferHoldsTwoHundred) {
  build({1});
  for (int i = 0; i < 200; ++i) ASSERT_EQ(request(5000, 0), i);
  // Slots 0 to 199 are taken, so the next request gets -1 and no older effect is replaced.
  EXPECT_EQ(request(5000, 0), -1);
  EXPECT_EQ(h.g().render.req_efe_idx, 0) << "numbers from 5000 are not counted";
  h.g().render.req_efe_idx2 = 3;
  h.g().render.efe_all_reset();
  EXPECT_EQ(efe_no()[199], -1);
  EXPECT_EQ(h.g().render.req_efe_idx2, 0);
}

TEST_F(BattleFrameTest, SequenceDrawsOnceEntriesForTheFirstTarget) {
  build({1, 2, 6});
  b.btl_data_ini(gl);  // the turn set-up empties the draw-once list
  // Sequence 5100 asks for effects 125 and 126 for each target. 125 is on the draw-once list after
  // the first call, so three calls leave one 125 and three 126.
  for (int t : {2, 3, 4}) b.effect_request_sub(gl, 5100, 0, 0, 0, t + 1, 0, 1.0f, 0, glm::vec3(0), glm::vec3(0));
  int e125 = 0, e126 = 0;
  for (int16_t n : efe_no()) {
    e125 += n == 125;
    e126 += n == 126;
  }
  EXPECT_EQ(e125, 1);
  EXPECT_EQ(e126, 3);
  // With W = 0 the stored wait is -10, which is a delay of 0.1 s.
  EXPECT_EQ(gl.efe_buff_data_mk_wait[1], -(0 + 10)) << "a start delay of (W + 10) / 100 s";
}

TEST_F(BattleFrameTest, AnEffectWithoutAnEndMarkerIsEndedByTheWatchdog) {
  // The template has a movement track and nothing that ends it, so only the frame limit can remove
  // the effect. It must be on disk before draw_req_effect loads it.
  ASSERT_TRUE(mhtools::write_effect_template(h.assets.str(), "efe/ef903",
                                             R"({"root": {"name": "ef903", "tracks": [{"kind": "chr_mov",
                                                "params": {"mv_dat": [{"x": 1}]}}]}})"));
  build({1});
  Render& r = h.g().render;
  request(903, 0);
  b.draw_req_effect(gl);
  ASSERT_NE(gl.efe_buff_obj[0], nullptr);
  EXPECT_EQ(r.req_efe_idx, 1);
  // Starting at 1 makes this one call fewer than the limit; the single efe_control after the check
  // reaches it and gives back the count, the slot and the object together.
  for (int f = 1; f < BattleEffects::kWatchdogFrames; ++f) b.efe_control(gl);
  EXPECT_EQ(efe_no()[0], 903) << "still running";
  b.efe_control(gl);
  EXPECT_EQ(r.req_efe_idx, 0);
  EXPECT_EQ(efe_no()[0], -1);
  EXPECT_TRUE(r.efe_obj_list().empty());
}

}  // namespace
