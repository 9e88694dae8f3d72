// A battle on the real renderer (offscreen, Mesa's software renderer) with
// the generated data set, in Japanese and in English: once the title menu
// is up, a battle of two members against three monsters is set up as the
// battle entry sets one up (models, the meadow's stage, the camera), then
// the battle frame runs with the first member choosing a command. Keeps the
// pictures as battle_cockpit_ja.png and battle_cockpit_en.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "tables/tables.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

void set_up_battle(gameSystem& g) {
  GameLib& gl = g.gameLibWork;
  Battle& b = g.battle;
  b.btl_init(gl);
  for (int i = 0; i < 6; ++i) gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = static_cast<int16_t>(i < 2 ? i : -1);
  for (int i = 0; i < 2; ++i) b.btl_chr_make(gl, 0, 500, 420, 999, 500, 50, 50, 30, 30, 30, 30, 40 + i, -1 - i, 691, 0, 1, i, 9, 0);
  for (int m = 0; m < 3; ++m) b.btl_chr_make(gl, 1, 800, 800, 50, 50, 40, 40, 30, 30, 30, 30, 35 + m, m, 0, 0, 1, 5 + 3 * m, 9, 0);
  // The stage places and sizes the battle entry gives them.
  for (auto& sc : gl.btl_chr_scale) sc = {1.f, 1.f, 1.f};
  for (int i = 0; i < 2; ++i) gl.btl_chr_pos_dat[static_cast<size_t>(i)] = FeatureTables::btl_chr_pos_dat_sub[1][static_cast<size_t>(i)];
  b.btl_chr_pos_set(gl);
  for (int i = 0; i < 2; ++i) b.btl_chr_fbx_road_idx(gl, 0, i, 2);
  for (int i = gl.btl_ply_max; i < gl.btl_chr_max; ++i) {
    b.area_emy_idx_set(gl, gl.btl_chr_area[static_cast<size_t>(i)], i, 1);
    b.btl_emy_model_set(gl, i, gl.btl_chr_area[static_cast<size_t>(i)], 0);
  }
  for (int s = 0; s < gl.btl_chr_max; ++s) gl.btl_act_que_tbl[static_cast<size_t>(s)] = static_cast<int16_t>(s);
  gl.btl_act_stn_time = 40;
  for (int s = 0; s < gl.btl_chr_max; ++s) gl.btl_act_que_time_cnt[static_cast<size_t>(s)] = 400 * (s + 1);
  gl.keep_btl_field = 1;
  b.btl_map_png_set(gl, 1);
  gl.btbg_kousei_tbl_idx = 2;  // the first layout of field 1
  gl.btl_gcam_type = -1;
  b.set_3d_camera(gl, 0, 0, 0, 0);
  gl.btl_esc_flg = true;
  gl.act_chr_flg = 1;  // the first member is choosing: the gauges stand
  gl.btl_pha = bpha::kTurn;
  gl.gamPha = pha::kBattle;
}

// The battle with the first member choosing by keys: the key bits of
// `keys` reach the battle's dispatcher one every ten frames once the
// cockpit is up, as a released key does; the picture is kept 40 frames
// after the last one.
Shot take_after_keys(const std::string& name, const std::string& lang, const std::vector<int64_t>& keys, int* phase) {
  bool started = false;
  int frames = 0;
  offscreen::GameRun run;
  run.name = name;
  run.lang = lang;
  run.max_frames = 1500;
  run.before_update = [&started](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (started || gl.gamPha != pha::kTitleMenu) return;
    started = true;
    set_up_battle(*gsys.game());
    gl.sys_save[sys::kEnemySelection] = 1;  // the cursor stays on the monsters
  };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!started || gl.gamPha != pha::kBattle) return false;
    ++frames;
    const int k = frames / 10 - 1;
    if (frames % 10 == 0 && k >= 0 && k < static_cast<int>(keys.size())) {
      gl.joyTrg = keys[static_cast<size_t>(k)];
      gsys.game()->battle.btl_main(gl);
      gl.joyTrg = 0;
    }
    *phase = gl.btl_pha;
    return frames >= 10 * static_cast<int>(keys.size()) + 40;
  };
  return offscreen::take(run);
}

Shot take(const std::string& lang) {
  int phase = -1;
  return take_after_keys("battle_cockpit_" + lang, lang, {}, &phase);
}

void check(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  // The stage's backdrop fills the screen behind the actors.
  EXPECT_GT(shot.brightest(0, 300, 200, 640), 150);
  // The right column's four command buttons and the turn-order bar are drawn.
  for (int y : {178, 262, 346, 430}) EXPECT_GT(shot.bright(870, y, 940, y + 60, 300), 50) << y;
  EXPECT_GT(shot.bright(96, 121, 330, 135, 200), 300) << "the red bar of the turn order";
}

TEST(BattleScreenshotTest, TargetChoiceMarksTheMonster) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    const Shot shot = take_after_keys("battle_target_" + lang, lang, {0x400}, &phase);
    ASSERT_TRUE(shot.img);
    EXPECT_EQ(phase, bpha::kTargetEnemy) << "the attack asks for its target";
  }
}

TEST(BattleScreenshotTest, ItemListFromTheCockpit) {
  int phase = -1;
  const Shot shot = take_after_keys("battle_item_list_ja", "ja", {0x1, 0x1, 0x400}, &phase);
  ASSERT_TRUE(shot.img);
  EXPECT_EQ(phase, bpha::kItemList);
}

TEST(BattleScreenshotTest, CockpitJapanese) { check(take("ja")); }
TEST(BattleScreenshotTest, CockpitEnglish) { check(take("en")); }

}  // namespace
