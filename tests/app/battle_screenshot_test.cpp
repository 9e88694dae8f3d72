// A battle on the real renderer (offscreen, Mesa's software renderer) with
// the generated data set, in Japanese and in English: once the title menu
// is up, a battle of two members against three monsters is set up as the
// battle entry sets one up (models, the meadow's stage, the camera), then
// the battle frame runs. Each scene puts the battle in one state and keeps
// its picture as battle_<scene>_<lang>.png: the first member choosing a
// command (the cockpit, the turn-order bar and the status layer with the
// enemy window), the result screen of the won battle (the rewards page
// with a member's level-up banner sliding in, the gained items, the
// captured Murok's overflow dialog) and a tutorial chart; driven by keys
// from the cockpit, the target choice and the battle item list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "render/render.h"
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
  // The battle menus' sheet, as the battle entry loads it with the background.
  g.render.image_ptn_set_name_png(gl, "set", 60, SheetTables::sys07_ptn, 404, 24, SheetStore::kNoPalette);
  gl.btbg_kousei_tbl_idx = 2;  // the first layout of field 1
  gl.btl_gcam_type = -1;
  b.set_3d_camera(gl, 0, 0, 0, 0);
  gl.btl_esc_flg = true;
  gl.act_chr_flg = 1;  // the first member is choosing: the gauges stand
  gl.btl_pha = bpha::kTurn;
  gl.gamPha = pha::kBattle;
  // Every tutorial chart counts as seen (the chart scene shows its own).
  for (const auto& row : FeatureTables::chart_chk_tbl) gl.scr_flg[static_cast<size_t>(row[0])] = 1;
}

// One state of the battle: set once after the set-up, and renewed before
// every frame (what the result step or the command input would hold).
struct Scene {
  std::string name;
  std::function<void(gameSystem&)> once;
  std::function<void(gameSystem&)> every_frame;
  // When given, the picture is kept at the first frame it holds (else at
  // the 20th).
  std::function<bool(gameSystem&)> until = nullptr;
};

Shot take(const std::string& lang, const Scene& scene) {
  bool started = false;
  int frames = 0;
  offscreen::GameRun run;
  run.name = "battle_" + scene.name + "_" + lang;
  run.lang = lang;
  run.max_frames = 1500;
  run.before_update = [&started, &scene](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (started) {
      if (gl.gamPha == pha::kBattle && scene.every_frame) scene.every_frame(g);
      return;
    }
    if (gl.gamPha != pha::kTitleMenu) return;
    started = true;
    set_up_battle(g);
    if (scene.once) scene.once(g);
  };
  run.after_update = [&started, &frames, &scene](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    if (!started || gl.gamPha != pha::kBattle) return false;
    ++frames;
    return scene.until ? scene.until(*gsys.game()) || frames >= 900 : frames >= 20;
  };
  return offscreen::take(run);
}

// The battle with the first member choosing by keys: the key bits of
// `keys` reach the battle's dispatcher one every ten frames once the
// cockpit is up, as a released key does; the picture is kept 40 frames
// after the last one.
Shot take_after_keys(const std::string& name, const std::string& lang, const std::vector<int64_t>& keys, int* phase,
                     const std::function<void(gameSystem&)>& once = nullptr,
                     const std::function<bool(gameSystem&)>& until = nullptr) {
  bool started = false;
  int frames = 0;
  offscreen::GameRun run;
  run.name = name;
  run.lang = lang;
  run.max_frames = 1500;
  run.before_update = [&started, &once](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (started || gl.gamPha != pha::kTitleMenu) return;
    started = true;
    set_up_battle(*gsys.game());
    gl.sys_save[sys::kEnemySelection] = 1;  // the cursor stays on the monsters
    if (once) once(*gsys.game());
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
    const int last = 10 * static_cast<int>(keys.size());
    if (until) return (frames > last && until(*gsys.game())) || frames >= last + 600;
    return frames >= last + 40;
  };
  return offscreen::take(run);
}

// Pixels of the box that are gold or yellow (red and green high, blue low).
int gold_pixels(const Shot& shot, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const offscreen::Px p = shot.at(x, y);
      if (p.r > 200 && p.g > 140 && p.b < 110) ++n;
    }
  return n;
}

// The first member chooses a command; the first monster can be captured.
const Scene kCockpit{"cockpit", [](gameSystem& g) {
                       GameLib& gl = g.gameLibWork;
                       gl.monster_dat_tbl[0][21] |= 0x400;
                       gl.btl_mon_name[0] = g.japan ? "ぷるスライム" : "Jelly Slime";
                     },
                     nullptr};

void check_cockpit(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  // The stage's backdrop fills the screen behind the actors.
  EXPECT_GT(shot.brightest(0, 300, 200, 640), 150);
  // The right column's four command buttons and the turn-order bar are drawn.
  for (int y : {178, 262, 346, 430}) EXPECT_GT(shot.bright(870, y, 940, y + 60, 300), 50) << y;
  EXPECT_GT(shot.bright(96, 121, 330, 135, 200), 300) << "the red bar of the turn order";
  // The enemy window at the top left: its level lines in white, and the
  // capture lamp's frame of the first monster in gold.
  EXPECT_GT(shot.bright(0, 0, 414, 112, 600), 40) << "the enemy window's texts";
  EXPECT_GT(gold_pixels(shot, 0, 0, 414, 112), 10) << "the capture lamp's frame";
}

TEST(BattleScreenshotTest, CockpitJapanese) { check_cockpit(take("ja", kCockpit)); }
TEST(BattleScreenshotTest, CockpitEnglish) { check_cockpit(take("en", kCockpit)); }

TEST(BattleScreenshotTest, TargetChoiceMarksTheMonster) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    const Shot shot = take_after_keys("battle_target_" + lang, lang, {0x400}, &phase);
    ASSERT_TRUE(shot.img);
    EXPECT_EQ(phase, bpha::kTargetEnemy) << "the attack asks for its target";
  }
}

// An effect object of the battle buffer has played for `frames` frames.
std::function<bool(gameSystem&)> effect_playing(int frames) {
  return [frames, seen = 0](gameSystem& g) mutable {
    seen = g.render.efe_obj_list().empty() ? 0 : seen + 1;
    return seen >= frames;
  };
}

// The first member attacks the first monster: its hit effect plays there.
TEST(BattleScreenshotTest, AnAttackPlaysItsEffect) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    const Shot shot = take_after_keys("battle_attack_" + lang, lang, {0x400, 0x400}, &phase, nullptr, effect_playing(6));
    ASSERT_TRUE(shot.img);
    EXPECT_TRUE(phase == bpha::kAction || phase == bpha::kAfterEffects) << phase << ": the attack plays";
    EXPECT_GT(shot.bright(0, 140, 560, 520, 600), 30) << "the hit effect's light on the monsters' side";
  }
}

// The first member's magic skill, pending from its last turn, launches:
// the casting effect rises round the member while the name is announced.
const Scene kCasting{"casting", [](gameSystem& g) {
                       GameLib& gl = g.gameLibWork;
                       gl.sys_save[sys::kBattleEffects] = 1;
                       gl.btl_chr_flg[0] |= 0x4;
                       gl.btl_chr_skill[0] = 3;
                       gl.btl_chr_skill_tag[0] = static_cast<int8_t>(gl.btl_ply_max);
                       g.battle.skill_wait_efe_start(gl, 0);
                     },
                     nullptr, [](gameSystem& g) {
                       return g.gameLibWork.skl_effect_on && g.gameLibWork.btlaniTime > 0 &&
                              g.gameLibWork.btlaniTime <= 22;
                     }};

void check_casting(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  EXPECT_GT(shot.bright(560, 100, 960, 520, 600), 40) << "the casting effect's light round the member";
}
TEST(BattleScreenshotTest, CastingJapanese) { check_casting(take("ja", kCasting)); }
TEST(BattleScreenshotTest, CastingEnglish) { check_casting(take("en", kCasting)); }

// The first member's skills and the party's consumables for the lists.
void stock_lists(gameSystem& g) {
  GameLib& gl = g.gameLibWork;
  for (int s : {0, 1, 42, 43, 62}) gl.scr_hensu[static_cast<size_t>(hensu::kSkillBits + s / 16)] |= static_cast<int16_t>(1 << (s % 16));
  for (int item = 0; item < 100; ++item)
    if ((ItemTables::item_dat(item, 0, 0) & 0x80) != 0) gl.scr_flg[static_cast<size_t>(ItemTables::item_count_index(item))] = 3;
  gl.btl_energy_write = 12;  // enough for some of the skills, not for all
}

// The list fills the lower half below its description window: names in
// the cells from y 274, the description lines in the window at y 157.
void check_battle_list(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  EXPECT_GT(shot.bright(86, 274, 870, 544, 600), 200) << "the entries' names";
  EXPECT_GT(shot.bright(20, 160, 940, 225, 600), 100) << "the description of the entry under the cursor";
}

TEST(BattleScreenshotTest, ItemListFromTheCockpit) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    const Shot shot = take_after_keys("battle_item_list_" + lang, lang, {0x1, 0x1, 0x400}, &phase, stock_lists);
    check_battle_list(shot);
    EXPECT_EQ(phase, bpha::kItemList) << lang;
  }
}

TEST(BattleScreenshotTest, SkillListFromTheCockpit) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    const Shot shot = take_after_keys("battle_skill_list_" + lang, lang, {0x1, 0x400}, &phase, stock_lists);
    check_battle_list(shot);
    EXPECT_EQ(phase, bpha::kSkillList) << lang;
  }
}

// The won battle's result screen, as the result step holds it (it also
// stops the status layer): the rewards page with the first member sliding
// in its "Level up!" banner with a level still to come and the second one
// fallen; the gained items (a weapon the stock could not take among them)
// once their window is open; the captured Murok's overflow dialog.
void result_state(GameLib& gl, int phase) {
  gl.btl_pha = bpha::kResult;
  gl.btl_result_flg = 1;
  gl.result_start_flg = true;
  gl.result_phase = phase;
  gl.btlaniTime = 0;
  gl.btl_get_gold = 120;
  gl.btl_get_gold_bonus = 30;
  gl.btl_get_hunter_exp = 45;
  gl.btl_high_total_dam2 = 1234;
  gl.skl_combo_draw_num_max = 7;
  gl.btl_chr_hp[1] = 0;
  gl.btl_chr_hp_write[1] = 0;
}
const auto kRenewResult = [](gameSystem& g) { g.gameLibWork.cptDrw |= 0x800; };

const Scene kResult{"result",
                    [](gameSystem& g) {
                      GameLib& gl = g.gameLibWork;
                      result_state(gl, 0);
                      gl.btl_get_exp = 0;  // handed out: the line reads 0 + 0
                      gl.lvup_cnt[0][0] = 2;
                    },
                    kRenewResult};
const Scene kResultItems{"result_items",
                         [](gameSystem& g) {
                           GameLib& gl = g.gameLibWork;
                           result_state(gl, 2);
                           gl.get_item_cnt = 3;
                           gl.getItem[0] = 1;
                           gl.getItem[1] = 2;
                           gl.getItem[2] = 120;
                           gl.getWepSetIdx[2] = -1;
                           gl.battle_efe_idx = -1;
                         },
                         kRenewResult};
// The overflow dialog's question for the first monster; `full` when home
// storage has no room.
void overflow_state(gameSystem& g, bool full) {
  GameLib& gl = g.gameLibWork;
  result_state(gl, 0x100);
  gl.btlaniTime = 0;
  gl.btl_mst_hokaku_tbl[0] = static_cast<int16_t>(gl.btl_ply_max);
  gl.btl_mon_name[0] = g.japan ? "ぷるスライム" : "Jelly Slime";
  gl.selEqu = full ? 1 : 0;
  gl.selUse = 0;
}
const Scene kOverflow{"result_overflow",
                      [](gameSystem& g) { overflow_state(g, false); },
                      [](gameSystem& g) {
                        g.gameLibWork.cptDrw |= 0x800;
                        g.gameLibWork.sys_save[sys::kPadCursorShown] = 1;  // a pad drives the cursor
                      }};

void check_result(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  // The rewards window (20, 50) .. (580, 146) is a dark panel with white texts.
  EXPECT_GT(shot.bright(300, 58, 560, 140, 600), 30) << "the reward values";
  // The H and P letters: gold for the standing member, grey for the fallen one.
  EXPECT_GT(gold_pixels(shot, 458, 184, 500, 212), 8) << "the first member's HP letters";
  EXPECT_EQ(gold_pixels(shot, 458, 284, 500, 312), 0) << "knocked out: grey letters";
  EXPECT_GT(shot.bright(458, 284, 500, 312, 300), 8) << "but drawn";
  // The "Level up!" banner slides in over the first member's row.
  EXPECT_GT(shot.bright(0, 214, 200, 264, 600), 20) << "the banner's words";
}

void check_result_items(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  // The items window opened to its full height (3 items: 178 px from y 266),
  // its title in yellow and three lines of names in white.
  EXPECT_GT(gold_pixels(shot, 150, 276, 450, 316), 100) << "the title";
  EXPECT_GT(shot.bright(60, 320, 540, 420, 600), 100) << "the gained items' names";
}

void check_overflow(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  // The darkened screen with the question window (8, 185, 944 x 270): its
  // red warning line, the white lines and the two buttons, the first lit.
  int red = 0;
  for (int y = 200; y < 230; ++y)
    for (int x = 100; x < 860; ++x) {
      const offscreen::Px p = shot.at(x, y);
      if (p.r > 200 && p.g < 80 && p.b < 80) ++red;
    }
  EXPECT_GT(red, 50) << "the warning";
  EXPECT_GT(gold_pixels(shot, 135, 371, 445, 441), 20) << "the lit button's label";
  EXPECT_GT(shot.bright(515, 371, 825, 441, 600), 20) << "the other button's white label";
}

// Captured Murok: six carried (as a packed list is whenever some are at
// home) and `home` at home.
void with_materials(gameSystem& g, int home) {
  GameLib& gl = g.gameLibWork;
  for (int j = 0; j < 6; ++j) gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + j)] = 0;
  for (int j = 0; j < 100; ++j) gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + j)] = 0;
  for (int j = 0; j < 6; ++j) {
    gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + j)] = static_cast<int16_t>((4 << 9) | (1 + j));
    gl.scr_hensu[static_cast<size_t>(hensu::kCarriedElements + j)] = static_cast<int16_t>(j % 5);
  }
  for (int j = 0; j < home; ++j) gl.scr_hensu[static_cast<size_t>(hensu::kHomeMaterials + j)] = static_cast<int16_t>((2 << 9) | (4 + j % 20));
}

// The cannon button opens the ammunition strip over the cockpit's foot:
// the chosen Murok's name and element above its cell, the arrow to more
// and the position box.
TEST(BattleScreenshotTest, CannonStripFromItsButton) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    const Shot shot = take_after_keys("battle_cannon_" + lang, lang, {0x1000000}, &phase,
                                      [](gameSystem& g) { with_materials(g, 4); });
    ASSERT_TRUE(shot.img);
    EXPECT_EQ(phase, bpha::kTurn);
    // Open, the strip stands 60 px higher: y0 = 540, its label above at 500.
    EXPECT_GT(shot.bright(23, 502, 190, 538, 600), 20) << lang << ": the chosen Murok's label";
    EXPECT_GT(shot.bright(23, 540, 683, 588, 300), 300) << lang << ": the cells with their icons";
    EXPECT_GT(shot.bright(713, 520, 823, 546, 600), 10) << lang << ": the position box";
  }
}

// The overflow dialog's list: home full, "Remove Murok from list" chosen
// by keys from the question; the carried and home Murok in rows with the
// scroll bar beside them.
TEST(BattleScreenshotTest, OverflowDialogListByKeys) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    const Shot shot = take_after_keys("battle_result_overflow_list_" + lang, lang, {0x40, 0x400}, &phase, [](gameSystem& g) {
      with_materials(g, 100);
      overflow_state(g, true);
    });
    ASSERT_TRUE(shot.img);
    EXPECT_EQ(phase, bpha::kResult);
    EXPECT_GT(shot.bright(520, 132, 870, 496, 600), 200) << lang << ": the rows' names";
    EXPECT_GT(gold_pixels(shot, 520, 132, 870, 186), 20) << lang << ": the first row is the cursor's";
    EXPECT_GT(shot.bright(20, 576, 940, 606, 600), 50) << lang << ": the prompt";
  }
}

TEST(BattleScreenshotTest, ResultJapanese) { check_result(take("ja", kResult)); }
TEST(BattleScreenshotTest, ResultEnglish) { check_result(take("en", kResult)); }
TEST(BattleScreenshotTest, ResultItemsJapanese) { check_result_items(take("ja", kResultItems)); }
TEST(BattleScreenshotTest, ResultItemsEnglish) { check_result_items(take("en", kResultItems)); }
TEST(BattleScreenshotTest, OverflowDialogJapanese) { check_overflow(take("ja", kOverflow)); }
TEST(BattleScreenshotTest, OverflowDialogEnglish) { check_overflow(take("en", kOverflow)); }

// The commands chart, shown over the battle once its zoom has run.
const Scene kChart{"chart",
                   [](gameSystem& g) {
                     g.gameLibWork.scr_flg[static_cast<size_t>(FeatureTables::chart_chk_tbl[1][0])] = 0;
                     g.battle.btl_chart_draw_chk(g.gameLibWork, 1);
                   },
                   nullptr};

void check_chart(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  // The 1024 x 512 picture stands centred: its gold title band at the top
  // (chart rows 30..100, screen rows 94..164) and its deep blue panel below.
  EXPECT_GT(gold_pixels(shot, 120, 100, 840, 160), 5000) << "the title band";
  const offscreen::Px panel = shot.at(700, 420);
  EXPECT_GT(panel.b, panel.r) << "the chart's blue panel";
}

TEST(BattleScreenshotTest, ChartJapanese) { check_chart(take("ja", kChart)); }
TEST(BattleScreenshotTest, ChartEnglish) { check_chart(take("en", kChart)); }

}  // namespace
