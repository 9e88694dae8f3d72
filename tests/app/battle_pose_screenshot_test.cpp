// A battle on the real renderer (offscreen) with the generated data set, in
// Japanese and in English: two members against one monster, set up as the
// battle entry sets a battle up (the lone monster in the centre cell, the
// meadow's stage, the camera). The second member, in front, has just been
// hit. The
// picture, battle_pose_<lang>.png, is kept once the hit has played out: the
// member stands again in its resting clip, and the lone monster stands in
// full view in its cell on the monsters' side.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "platform/anim.h"
#include "render/render.h"
#include "tables/tables.h"
#include "battle_stage_shot.h"
#include "offscreen_shot.h"

namespace {

constexpr int kBeast = 1;  // the monster model: a long four-legged beast

void set_up_battle(gameSystem& g) {
  GameLib& gl = g.gameLibWork;
  Battle& b = g.battle;
  b.btl_init(gl);
  for (int i = 0; i < 6; ++i) gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = static_cast<int16_t>(i < 2 ? i : -1);
  for (int i = 0; i < 2; ++i) b.btl_chr_make(gl, 0, 500, 420, 999, 500, 50, 50, 30, 30, 30, 30, 40 + i, -1 - i, 691, 0, 1, i, 9, 0);
  // One monster in the group: the entry gives it the centre cell.
  gl.bs().now_monster_group_tbl = {6, -1, -1, -1};
  gl.bs().monster_dat_tbl[0][0] = kBeast;
  gl.bs().monster_dat_tbl[0][1] = 0;
  b.btl_chr_make(gl, 1, 800, 800, 50, 50, 40, 40, 30, 30, 30, 30, 35, kBeast, 0, 0, 0, 9, 9, 0);
  gl.bs().btl_mon_name[0] = g.japan ? "イワドレイク" : "Basalt Drake";
  for (int i = 0; i < 2; ++i) gl.bs().btl_chr_pos_dat[static_cast<size_t>(i)] = FeatureTables::btl_chr_pos_dat_sub[1][static_cast<size_t>(i)];
  for (int i = 0; i < 2; ++i) {
    const float s = 1.495f - 0.0575f * static_cast<float>(4 - i);
    gl.bs().btl_chr_scale[static_cast<size_t>(i)] = {s, s, 1.f};
  }
  gl.bs().btl_chr_scale[2] = {1.5f, 1.5f, 1.f};  // scale 100 %, as the entry sizes monsters
  b.btl_chr_pos_set(gl);
  for (int i = 0; i < 2; ++i) b.btl_chr_fbx_road_idx(gl, 0, i, 2);
  b.area_emy_idx_set(gl, 9, 2, 0);
  b.btl_emy_model_set(gl, 2, 9, 0);
  meadow_stage_set(g);
  gl.bs().btl_esc_flg = true;
  gl.bs().act_chr_flg = 1;  // the first member is choosing: the gauges stand
  gl.bs().btl_pha = bpha::kTurn;
  gl.gamPha = pha::kBattle;
  for (const auto& row : FeatureTables::chart_chk_tbl) gl.scr_flg[static_cast<size_t>(row[0])] = 1;
}

struct Seen {
  float root_turn = -1;  // radians the second member's figure is tipped over
  bool knocked = false;  // the hit tipped it over at some frame
  bool resting = false;  // its resting clip plays
  int monster_x = -1, monster_y = -1;  // the monster's foot on the screen
};

offscreen::Shot take(const std::string& lang, Seen& seen) {
  bool started = false;
  int frames = 0;
  offscreen::GameRun run;
  run.name = "battle_pose_" + lang;
  run.lang = lang;
  run.max_frames = 1500;
  run.before_update = [&started](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    if (started || g.gameLibWork.gamPha != pha::kTitleMenu) return;
    started = true;
    set_up_battle(g);
    g.battle.dam_hit_reaction(g.gameLibWork, 1);
  };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!started || gl.gamPha != pha::kBattle) return false;
    plat::SceneObject* hero = g.render.cobj(1);  // character 1's model
    plat::SceneObject* root = hero ? hero->find_in_hierarchy("root") : nullptr;
    if (root) {
      seen.root_turn = glm::angle(root->transform.rotation);
      seen.knocked |= seen.root_turn > 0.3f;
    }
    seen.resting = hero && hero->animator && hero->animator->is_playing("wait00");
    seen.monster_x = gl.bs().btl_chr_down_x[2] - g.core.screen_ofx;
    seen.monster_y = gl.bs().btl_chr_down_y[2] - g.core.screen_ofy;
    return ++frames >= 60;
  };
  return offscreen::take(run);
}

TEST(BattlePoseScreenshotTest, AHitMemberStandsAgainAndALoneMonsterStandsInView) {
  for (const std::string lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    Seen seen;
    const offscreen::Shot shot = take(lang, seen);
    ASSERT_TRUE(shot.img);
    EXPECT_TRUE(seen.knocked) << "the hit threw the member back";
    EXPECT_GE(seen.root_turn, 0.f);
    EXPECT_LT(seen.root_turn, 0.01f) << "the member stands again";
    EXPECT_TRUE(seen.resting) << "in its resting clip";
    // The monster's foot lies inside the stage, left of the party: in the
    // centre cell, the front one of the far column.
    EXPECT_GT(seen.monster_x, 60);
    EXPECT_LT(seen.monster_x, 560);
    EXPECT_LT(seen.monster_y, 600);
    // Its body shows above its foot: not the stage's plain backdrop there.
    const offscreen::Px bg = shot.at(seen.monster_x, 620);
    int body = 0;
    for (int dy = 40; dy <= 160; dy += 20) {
      const offscreen::Px p = shot.at(seen.monster_x, seen.monster_y - dy);
      body += std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b) > 60;
    }
    EXPECT_GE(body, 3) << "the monster's body above " << seen.monster_x << ", " << seen.monster_y;
  }
}

}  // namespace
