// From the first pass to the title menu: splash, logo and title set-up, and
// the new-game confirmation's difficulty choice.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <vector>

#include "battle/battle_state.h"
#include "core/core.h"
#include "device/device.h"
#include "game/flow.h"
#include "render/render.h"
#include "platform/log.h"
#include "platform/input_script.h"
#include "support/files.h"
#include "support/test_game.h"
#include "tables/tables.h"
#include "tools/model_gen.h"

namespace {

constexpr int64_t key_bit(int key) { return int64_t{1} << key; }

// Runs frames until the title menu runs (at most `limit`); returns the
// handler runs per phase and the frames each phase's handlers ran in.
struct PhaseLog {
  std::map<int, int> runs;
  std::vector<std::vector<int>> per_frame;
  int frames = 0;
};

PhaseLog run_to_title(TestGame& t, int limit) {
  PhaseLog log;
  std::vector<int> cur;
  t.g().flow.phase_hook = [&](int pha) {
    ++log.runs[pha];
    cur.push_back(pha);
  };
  while (log.frames < limit && log.runs[7] == 0) {
    cur.clear();
    t.frame();
    ++log.frames;
    log.per_frame.push_back(cur);
  }
  t.g().flow.phase_hook = nullptr;
  return log;
}

void expect_boot_path(const PhaseLog& log, GameLib& gl) {
  ASSERT_EQ(gl.gamPha, 7);
  EXPECT_EQ(log.runs.at(9), 6) << "the splash lasts six passes";
  EXPECT_EQ(log.runs.at(4), 45) << "one logo of 45 passes";
  for (int p : {2, 3, 5, 6, 7}) EXPECT_EQ(log.runs.at(p), 1) << "phase " << p;
  // 2 continues into 3 in one pass; 5 into 6 into 7 in another.
  bool ver_pass = false, title_pass = false;
  for (const auto& f : log.per_frame) {
    if (f == std::vector<int>{2, 3}) ver_pass = true;
    if (f == std::vector<int>{5, 6, 7}) title_pass = true;
  }
  EXPECT_TRUE(ver_pass);
  EXPECT_TRUE(title_pass);
  EXPECT_GE(gl.logo_cnt, 0) << "the title still waits for its first tap (its logo is being revealed)";
  EXPECT_EQ(gl.fade_cnt, 4) << "the title's first pass started its fade-in";
}

TEST(PhaseTitleTest, BootsThroughSplashAndLogoToTheTitleWithAndWithoutARecord) {
  TempDir data;
  int first_frames = 0, first_boot_runs = 0;
  {
    TestGame t("en");
    t.platform.set_files_dir(data.str());
    t.start();
    const PhaseLog log = run_to_title(t, 400);
    expect_boot_path(log, t.gl());
    first_frames = log.frames;
    first_boot_runs = log.runs.at(0);
    EXPECT_EQ(t.gl().selNum, 0) << "no save: the cursor starts on New Game";
    EXPECT_EQ(t.gl().ttlDsp, 0);
    EXPECT_EQ(t.gl().have_item_list_max, 5) << "no continue save: Continue is left out of the list";
    EXPECT_EQ(t.g().device.ver_str.rfind("Ver:", 0), 0u);
    ASSERT_EQ(file_bytes(data.str() + "savedata0").size(), 256u);
  }
  {
    TestGame t("en");
    t.platform.set_files_dir(data.str());
    t.start();
    const PhaseLog log = run_to_title(t, 400);
    expect_boot_path(log, t.gl());
    EXPECT_EQ(log.frames, first_frames - 1) << "the same path without the first-start step";
    EXPECT_EQ(log.runs.at(0), first_boot_runs - 1);
  }
}

TEST(PhaseTitleTest, AContinueSaveOffersContinueAndPutsTheCursorOnIt) {
  TempDir data;
  TestGame t("en");
  t.platform.set_files_dir(data.str());
  t.start();
  run_to_title(t, 400);
  {
    std::ofstream f(data.str() + "savedata" + std::to_string(GameSave::record_of_save(GameSave::kContinueSave)),
                    std::ios::binary);
    f << "x";
  }
  GameLib& gl = t.gl();
  gl.gamPha = 6;
  t.g().flow.phase_title_menu_setup(gl);
  EXPECT_EQ(gl.selNum, 1);
  ASSERT_EQ(gl.have_item_list_max, 6);
  for (int e = 0; e < 6; ++e) EXPECT_EQ(gl.have_item_list[static_cast<size_t>(e)], e);
}

TEST(PhaseTitleTest, ADamagedContinueSaveIsRefusedAndTheTitleOffersNewGame) {
  // A continue save of the right length whose field is 12133: Continue is
  // offered (nothing reads the record before it is chosen), the player taps
  // it, the load refuses it, and the title comes back whole with the cursor
  // on New Game and Continue left out. The file stays as it was.
  TempDir data;
  const std::string file =
      data.str() + "savedata" + std::to_string(GameSave::record_of_save(GameSave::kContinueSave));
  std::vector<char> bytes(14000, 0);
  bytes[2000 + 2 * 299] = static_cast<char>(12133 & 0xFF);
  bytes[2000 + 2 * 299 + 1] = static_cast<char>(12133 >> 8);
  {
    std::ofstream f(file, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  TestGame t("en");
  t.platform.set_files_dir(data.str());
  t.start();
  run_to_title(t, 400);
  GameLib& gl = t.gl();
  ASSERT_EQ(gl.selNum, 1) << "Continue offered";
  // A tap shows the rows; a tap on Continue (32..298 x 395..473) decides it.
  const long f0 = t.frames_run + 10;
  std::string error;
  auto script = plat::InputScript::parse(std::to_string(f0) + " touch down 0 480 320\n" + std::to_string(f0 + 1) +
                                             " touch up 0 480 320\n" + std::to_string(f0 + 8) +
                                             " touch down 0 165 434\n" + std::to_string(f0 + 9) +
                                             " touch up 0 165 434\n",
                                         error);
  ASSERT_TRUE(script) << error;
  t.platform.set_input_script(std::move(*script));
  const int warnings = plat::warning_count();
  std::vector<int> phases;
  t.g().flow.phase_hook = [&phases](int pha) {
    if (phases.empty() || phases.back() != pha) phases.push_back(pha);
  };
  t.frames(40);
  t.g().flow.phase_hook = nullptr;
  // The title set-up runs again (its pictures loaded anew), then the menu.
  EXPECT_EQ(phases, (std::vector<int>{7, 5, 6, 7})) << "the tap chose Continue and the title came back";
  EXPECT_EQ(gl.gamPha, 7) << "the title menu again, not the game";
  EXPECT_EQ(plat::warning_count(), warnings + 1) << "one warning";
  EXPECT_EQ(gl.selNum, 0) << "the cursor on New Game";
  EXPECT_EQ(gl.have_item_list_max, 5) << "Continue left out";
  EXPECT_EQ(file_bytes(file), std::vector<int8_t>(bytes.begin(), bytes.end())) << "the file stays as it was";
}

TEST(PhaseTitleTest, LogoSkipsToItsFadeOutOnlyWhileHeld) {
  TestGame t("en");
  t.start();
  GameLib& gl = t.gl();
  struct Case {
    int logo_cnt, fade_cnt;
    int64_t trg;
    int want_logo, want_fade;
  };
  const Case cases[] = {
      {45, 5, key_bit(10), 44, 4},  // fade-in: input ignored
      {30, 0, key_bit(10), 4, 1},   // hold: decide jumps to the fade-out
      {30, 0, key_bit(14), 4, 1},   // hold: the full-screen button likewise
      {30, 0, 0, 29, 0},            // hold without input
      {3, 2, key_bit(10), 2, 3},    // fade-out: input ignored
  };
  for (const Case& c : cases) {
    gl.gamPha = 4;
    gl.logo_idx = 0;
    gl.logo_cnt = c.logo_cnt;
    gl.fade_cnt = c.fade_cnt;
    gl.joyTrg = c.trg;
    t.g().flow.phase_logo(gl);
    EXPECT_EQ(gl.logo_cnt, c.want_logo) << c.logo_cnt << "/" << c.fade_cnt;
    EXPECT_EQ(gl.fade_cnt, c.want_fade) << c.logo_cnt << "/" << c.fade_cnt;
    EXPECT_EQ(gl.gamPha, 4);
  }
  gl.logo_cnt = 1;
  gl.fade_cnt = 4;
  gl.joyTrg = 0;
  t.g().flow.phase_logo(gl);
  EXPECT_EQ(gl.gamPha, 5) << "the last logo pass hands over to the title set-up";
  EXPECT_EQ(gl.logo_idx, 1);
}

TEST(PhaseTitleTest, TheLogosFirstPassLoadsTheTitleModelsWithTheirShadows) {
  TempDir assets;
  ASSERT_GT(mhtools::write_models(assets.str()), 0);
  for (bool shadows_off : {false, true}) {
    TestGame t("en");
    t.platform.resources().set_root(assets.str());
    t.start();
    GameLib& gl = t.gl();
    Render& r = t.g().render;
    t.g().core.shadow_use_flg = shadows_off;
    gl.sys_save[43] = 2;
    gl.gamPha = 4;
    gl.logo_idx = 0;
    gl.logo_cnt = t.g().tables.logo_cnt_tim[0];
    gl.fade_cnt = 5;
    gl.joyTrg = 0;
    t.g().flow.phase_logo(gl);
    EXPECT_EQ(gl.bs().def_chr_obj_num, 2);
    for (int i = 0; i < 2; ++i) {
      ASSERT_NE(r.cobj(i), nullptr) << i;
      plat::SceneObject* shadow = r.cobj(i + 52);
      if (shadows_off) {
        EXPECT_EQ(shadow, nullptr) << i;
        continue;
      }
      ASSERT_NE(shadow, nullptr) << i;
      ASSERT_NE(shadow->parent, nullptr);
      EXPECT_EQ(shadow->parent->name, "shadow");
      const plat::SceneObject* top = shadow->parent;
      while (top->parent) top = top->parent;
      EXPECT_EQ(top, r.cobj(i)) << "the shadow hangs under model " << i;
    }
    EXPECT_EQ(r.cobj(2), nullptr);
    EXPECT_EQ(r.cobj(54), nullptr);
  }
}

TEST(PhaseTitleTest, TheVersionPhaseForgetsTheContinueSaveTest) {
  TestGame t("en");
  t.start();
  GameLib& gl = t.gl();
  gl.game_q_save_data = 1;
  gl.gamPha = 2;
  t.g().flow.phase_version(gl);
  EXPECT_EQ(gl.game_q_save_data, -1);
}

TEST(PhaseTitleTest, FirstTapRevealsTheButtonsAndAKeyMovesTheCursorOrOpensItsEntry) {
  TempDir data;
  TestGame t("en");
  t.platform.set_files_dir(data.str());
  t.start();
  run_to_title(t, 400);
  GameLib& gl = t.gl();
  Flow& flow = t.g().flow;
  gl.fade_cnt = 0;
  gl.joyTrg = key_bit(10);
  flow.phase_title_menu(gl);
  EXPECT_EQ(gl.logo_cnt, -1) << "the first tap reveals the buttons";
  EXPECT_EQ(gl.selNum, 0) << "and decides nothing";

  gl.joyTrg = key_bit(16);  // Load Game without a save: ignored
  flow.phase_title_menu(gl);
  EXPECT_EQ(gl.selNum, 0);
  gl.joyTrg = key_bit(26);  // Continue without a continue save: ignored
  flow.phase_title_menu(gl);
  EXPECT_EQ(gl.selNum, 0);
  // Without touch operation a key on another entry only moves the cursor
  // there, remembered across screens...
  t.g().device.touch_mode = 0;
  gl.joyTrg = key_bit(17);
  flow.phase_title_menu(gl);
  EXPECT_EQ(gl.selNum, 3);
  EXPECT_EQ(t.g().shared_data._selNum, 3);
  EXPECT_EQ(gl.gamPha, 7);
  // ...with it, the key opens its entry at once.
  t.g().device.touch_mode = 1;
  gl.joyTrg = key_bit(19);
  flow.phase_title_menu(gl);
  EXPECT_EQ(gl.selNum, 5);
  EXPECT_EQ(gl.gamPha, 80) << "the review page";
}

TEST(PhaseTitleTest, ReturningToTheTitleResetsTheFlagsOfLaterScreens) {
  TempDir data;
  TestGame t("en");
  t.platform.set_files_dir(data.str());
  t.start();
  run_to_title(t, 400);
  GameLib& gl = t.gl();
  gl.game_q_save_data = 1;
  gl.selOptSta = gl.title_bg_cnt = gl.title_bg_cnt2 = 3;
  gl.kakin_shop_flg = gl.kakin_jump_flg = gl.menu_ret_cancel_flg = 1;
  gl.soft_key_ret_hide = gl.zukan_jump_flg = gl.kakin_gatya_flg = 1;
  gl.menu_pos_spd_x = 12;
  gl.auto_quest_eve_flg = gl.auto_quest_lock_flg = gl.mini_map_draw_wait = 1;
  gl.trap_btl_set_flg = true;
  gl.taiken_save_flg = gl.ttl_btl_flg = 1;
  gl.menu_act_time = 4;
  gl.gamPha = 5;
  t.g().flow.phase_title_setup(gl);
  for (int v : {int(gl.selOptSta), int(gl.title_bg_cnt), int(gl.title_bg_cnt2), int(gl.kakin_shop_flg),
                int(gl.kakin_jump_flg), int(gl.menu_ret_cancel_flg), int(gl.soft_key_ret_hide),
                int(gl.zukan_jump_flg), int(gl.kakin_gatya_flg), int(gl.menu_pos_spd_x), int(gl.auto_quest_eve_flg),
                int(gl.auto_quest_lock_flg), int(gl.mini_map_draw_wait), int(gl.trap_btl_set_flg)})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(gl.game_q_save_data, -1);
  EXPECT_EQ(gl.gamPha, 6);
  t.g().flow.phase_title_menu_setup(gl);
  EXPECT_EQ(gl.taiken_save_flg, 0);
  EXPECT_EQ(gl.menu_act_time, 0);
  EXPECT_EQ(gl.game_q_save_data, -1);
  t.g().flow.phase_title_menu(gl);
  EXPECT_EQ(gl.game_q_save_data, 0) << "no continue save";
  EXPECT_EQ(gl.ttl_btl_flg, 0);
}

TEST(PhaseTitleTest, NewGameDifficultyChoiceWritesTheSystemRecord) {
  struct Case {
    int start_sel;
    std::vector<int64_t> presses;  // trigger words of the passes before the start pass
    int8_t want;
    bool keys_only = false;  // touch_mode 0
  };
  const Case cases[] = {
      {2, {key_bit(14)}, 0},                     // a tap on Easy chooses it at once
      {0, {key_bit(16)}, 2},                     // a tap on Tough chooses it at once
      {2, {key_bit(14), key_bit(14)}, 0, true},  // keys only: move to Easy, then choose it
      {0, {key_bit(16), key_bit(16)}, 2, true},  // keys only: move to Tough, then choose it
      {2, {key_bit(15)}, 2},                     // key 15 chooses the selected entry
      {0, {key_bit(14)}, 0},                     // a key on the selected entry chooses it
  };
  for (const Case& c : cases) {
    TempDir data;
    TestGame t("en");
    t.platform.set_files_dir(data.str());
    t.start();
    run_to_title(t, 400);
    GameLib& gl = t.gl();
    t.g().device.touch_mode = c.keys_only ? 0 : 1;
    gl.gamPha = 57;
    gl.genFlg = 0;
    gl.selNum = c.start_sel;
    t.g().shared_data._selNum = c.start_sel;
    for (size_t i = 0; i < c.presses.size(); ++i) {
      gl.joyTrg = c.presses[i];
      t.g().flow.phase_new_game(gl);
      EXPECT_EQ(gl.gamPha, 57) << "no start before the pass after the choice";
      EXPECT_EQ(gl.genFlg, i + 1 == c.presses.size() ? 1 : 0) << "a move is not a choice";
    }
    gl.joyTrg = 0;
    t.g().flow.phase_new_game(gl);
    EXPECT_EQ(gl.gamPha, 11);
    EXPECT_EQ(gl.genFlg, 0);
    EXPECT_EQ(gl.scr_flg[140], c.want);
    EXPECT_EQ(gl.sys_save[25], c.want);
    const auto rec = file_bytes(data.str() + "savedata0");
    ASSERT_EQ(rec.size(), 256u);
    EXPECT_EQ(rec[25], c.want);
  }
}

TEST(PhaseTitleTest, NewGameCancelGoesBackToTheTitleMenu) {
  TestGame t("ja");
  t.start();
  GameLib& gl = t.gl();
  gl.gamPha = 57;
  gl.genFlg = 0;
  gl.joyTrg = key_bit(8);
  t.g().flow.phase_new_game(gl);
  EXPECT_EQ(gl.gamPha, 6);
  EXPECT_EQ(gl.genFlg, 0);
}

TEST(PhaseTitleTest, TitleTables) {
  const Tables tb{};
  for (size_t i = 0; i < tb.sound_test_num_tbl.size(); ++i)
    EXPECT_EQ(tb.sound_test_num_tbl[i], static_cast<int16_t>(i));
  EXPECT_EQ(tb.rireki_str_tbl.size() - tb.kRirekiFirstPage, 2u) << "two rows on the second page";
  EXPECT_EQ(tb.get_res_mode_map.back(), 4);
  for (const auto& row : tb.data_in_bundle_tbl) EXPECT_TRUE(row.empty());
  EXPECT_TRUE(tb.tougijyou_emy_grp_name_at(0).empty());
  EXPECT_TRUE(tb.tougijyou_emy_grp_name_at(-5).empty());
  for (size_t i = 1; i < tb.help_head_setumei.size(); i += 2) EXPECT_TRUE(tb.help_head_setumei[i].empty());
}

}  // namespace

namespace {
TEST(PhaseTitleTest, TheLogoIsDrawnInFullColourOverTheWhiteScreen) {
  TestGame t("en");
  t.start();
  auto logo = std::make_shared<plat::Texture>();
  logo->width = 900;
  logo->height = 500;
  logo->pixels.assign(900 * 500 * 4, 255);
  Render& r = t.g().render;
  r.tex_tbl[1] = logo;
  t.g().shared_data.all_img[1] = 1;
  GameLib& gl = t.gl();
  gl.gamPha = 4;
  gl.logo_cnt = 30;
  gl.fade_cnt = 0;
  r.req_init();
  r.g2d_req_init(1.0f);
  t.g().flow.phase_logo(gl);
  r.req_flush(1);
  const plat::Mesh& m = *r.gobj2d_tbl[1]->renderer->mesh;
  bool found = false;
  for (size_t k = 0; k + 3 < m.verts2d.size(); k += 4) {
    if (m.verts2d[k].pos.x == -88 + t.g().core.draw_ofx && m.verts2d[k + 2].pos.x == 1048 + t.g().core.draw_ofx) {
      found = true;
      EXPECT_EQ(plat::vertex_color(m, k), plat::Color(1, 1, 1, 1)) << "the logo keeps its own colours";
    }
  }
  EXPECT_TRUE(found) << "the logo quad spans 1136 pixels from x -88";
}
}  // namespace

TEST(PhaseTitleTest, ThePointRecordComesBackWholeThroughTheTitle) {
  TempDir data;
  std::array<int16_t, 20> words{};
  for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<int16_t>(0x0101 * (i + 1) - (i == 19 ? 0x9000 : 0));
  {
    TestGame t("en");
    t.platform.set_files_dir(data.str());
    t.start();
    run_to_title(t, 400);
    t.gl().kakin_hensu = words;
    t.g().device.data_idx_save_short(t.gl().kakin_hensu, 6, 0, 20);
  }
  const std::vector<int8_t> before = file_bytes(data.str() + "savedata6");
  ASSERT_EQ(before.size(), 40u);
  TestGame t("en");
  t.platform.set_files_dir(data.str());
  t.start();
  run_to_title(t, 400);
  EXPECT_EQ(t.gl().kakin_hensu, words) << "all twenty words are read back at the title";
  // The next save of the record writes back what was read.
  t.g().device.data_idx_save_short(t.gl().kakin_hensu, 6, 0, 20);
  EXPECT_EQ(file_bytes(data.str() + "savedata6"), before);
}
