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
// from the cockpit, the target choice and the battle item list. Other
// scenes play the battle on by keys as a player does: the cockpit's second
// page, the retreat question and the escape, an attack's damage number,
// a won battle up to the level-up banner, and a lost one up to the
// game-over menu.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "render/render.h"
#include "tables/tables.h"
#include "battle_stage_shot.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

void set_up_battle(gameSystem& g, int monsters = 3) {
  GameLib& gl = g.gameLibWork;
  Battle& b = g.battle;
  b.btl_init(gl);
  for (int i = 0; i < 6; ++i) gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + i)] = static_cast<int16_t>(i < 2 ? i : -1);
  for (int i = 0; i < 2; ++i) b.btl_chr_make(gl, 0, 500, 420, 999, 500, 50, 50, 30, 30, 30, 30, 40 + i, -1 - i, 691, 0, 1, i, 9, 0);
  // The cells the entry draws from for monsters of the usual size class.
  static constexpr std::array<int, 3> kCells{5, 6, 8};
  for (int m = 0; m < monsters; ++m)
    b.btl_chr_make(gl, 1, 800, 800, 50, 50, 40, 40, 30, 30, 30, 30, 35 + m, m, 0, 0, 1, kCells[static_cast<size_t>(m)], 9, 0);
  // The stage places and sizes the battle entry gives them (a monster of
  // the usual size at 1.5).
  for (auto& sc : gl.bs().btl_chr_scale) sc = {1.5f, 1.5f, 1.f};
  for (int i = 0; i < 2; ++i) gl.bs().btl_chr_pos_dat[static_cast<size_t>(i)] = FeatureTables::btl_chr_pos_dat_sub[1][static_cast<size_t>(i)];
  b.btl_chr_pos_set(gl);
  for (int i = 0; i < 2; ++i) b.btl_chr_fbx_road_idx(gl, 0, i, 2);
  for (int i = gl.bs().btl_ply_max; i < gl.bs().btl_chr_max; ++i) {
    b.area_emy_idx_set(gl, gl.bs().btl_chr_area[static_cast<size_t>(i)], i, 1);
    b.btl_emy_model_set(gl, i, gl.bs().btl_chr_area[static_cast<size_t>(i)], 0);
  }
  meadow_stage_set(g);
  // The monsters' names and count, as the monster set-up gives them.
  static constexpr std::array<const char*, 3> kNames{"ぷるスライム", "みどりバード", "むらさきウルフ"};
  static constexpr std::array<const char*, 3> kNamesEn{"Jelly Slime", "Green Finch", "Violet Wolf"};
  for (int m = 0; m < monsters; ++m) gl.bs().btl_mon_name[static_cast<size_t>(m)] = (g.japan ? kNames : kNamesEn)[static_cast<size_t>(m)];
  gl.bs().btl_mst_max = static_cast<int16_t>(monsters);
  gl.bs().btl_esc_flg = true;
  gl.bs().act_chr_flg = 1;  // the first member is choosing: the gauges stand
  gl.bs().btl_pha = bpha::kTurn;
  b.semi_auto_msg_get(gl, 0);  // the label of the member's last command, as the turn start writes it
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

// The battle played on from its set-up: `once` runs after the set-up and
// `step` after every frame from then on, with the number of frames since
// (in the battle or after it); it may press keys with press(). The
// picture is kept at the frame `step` returns true.
Shot take_play(const std::string& name, const std::string& lang, const std::function<void(gameSystem&)>& once,
               const std::function<bool(gameSystem&, int)>& step, int monsters = 3) {
  bool started = false;
  int frames = 0;
  offscreen::GameRun run;
  run.name = name;
  run.lang = lang;
  run.max_frames = 2500;
  run.before_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (started || gl.gamPha != pha::kTitleMenu) return;
    started = true;
    set_up_battle(*gsys.game(), monsters);
    if (once) once(*gsys.game());
  };
  run.after_update = [&](GSYS& gsys) { return started && step(*gsys.game(), ++frames); };
  return offscreen::take(run);
}

constexpr int64_t kKeyUp = 0x1, kKeyRight = 0x40, kKeyDecide = 0x400;

// A key reaching the battle's dispatcher as a released key does.
void press(gameSystem& g, int64_t key) {
  GameLib& gl = g.gameLibWork;
  gl.joyTrg = key;
  g.battle.btl_main(gl);
  gl.joyTrg = 0;
}

// The battle with the first member choosing by keys: the key bits of
// `keys` reach the battle's dispatcher one every ten frames once the
// cockpit is up; the picture is kept 40 frames after the last one, or
// when given, at the first frame after it that `until` accepts.
Shot take_after_keys(const std::string& name, const std::string& lang, const std::vector<int64_t>& keys, int* phase,
                     const std::function<void(gameSystem&)>& once = nullptr,
                     const std::function<bool(gameSystem&)>& until = nullptr) {
  int frames = 0;
  const int last = 10 * static_cast<int>(keys.size());
  return take_play(
      name, lang,
      [&once](gameSystem& g) {
        g.gameLibWork.sys_save[sys::kEnemySelection] = 1;  // the cursor stays on the monsters
        if (once) once(g);
      },
      [&](gameSystem& g, int) {
        if (g.gameLibWork.gamPha != pha::kBattle) return false;
        ++frames;
        const int k = frames / 10 - 1;
        if (frames % 10 == 0 && k >= 0 && k < static_cast<int>(keys.size())) press(g, keys[static_cast<size_t>(k)]);
        *phase = g.gameLibWork.bs().btl_pha;
        if (until) return (frames > last && until(g)) || frames >= last + 600;
        return frames >= last + 40;
      });
}

// Pixels of the box whose colour passes `test`.
template <class Test>
int pixels(const Shot& shot, int x0, int y0, int x1, int y1, Test test) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += test(shot.at(x, y)) ? 1 : 0;
  return n;
}
// Gold or yellow (red and green high, blue low), pure red, near white.
int gold_pixels(const Shot& shot, int x0, int y0, int x1, int y1) {
  return pixels(shot, x0, y0, x1, y1, [](offscreen::Px p) { return p.r > 200 && p.g > 140 && p.b < 110; });
}
int red_pixels(const Shot& shot, int x0, int y0, int x1, int y1) {
  return pixels(shot, x0, y0, x1, y1, [](offscreen::Px p) { return p.r > 170 && p.g < 80 && p.b < 80; });
}
int white_pixels(const Shot& shot, int x0, int y0, int x1, int y1) {
  return pixels(shot, x0, y0, x1, y1, [](offscreen::Px p) { return p.r > 225 && p.g > 225 && p.b > 225; });
}

// The first member chooses a command; the first monster can be captured.
const Scene kCockpit{"cockpit", [](gameSystem& g) { g.gameLibWork.bs().monster_dat_tbl[0][21] |= 0x400; }, nullptr};

void check_cockpit(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  // The stage's backdrop fills the screen behind the actors.
  EXPECT_GT(shot.brightest(0, 300, 200, 640), 150);
  // The right column's four command buttons and the turn-order bar are drawn.
  for (int y : {178, 262, 346, 430}) EXPECT_GT(shot.bright(870, y, 940, y + 60, 300), 50) << y;
  EXPECT_GT(shot.bright(96, 121, 330, 135, 200), 300) << "the red bar of the turn order";
  // The label of the member's last command on its dark bar at y 372.
  EXPECT_GT(white_pixels(shot, 30, 376, 200, 400), 20) << "the command label";
  // The enemy window at the top left: its level lines in white, and the
  // capture lamp's frame of the first monster in gold.
  EXPECT_GT(shot.bright(0, 0, 414, 112, 600), 40) << "the enemy window's texts";
  EXPECT_GT(gold_pixels(shot, 0, 0, 414, 112), 10) << "the capture lamp's frame";
}

TEST(BattleScreenshotTest, CockpitJapanese) { check_cockpit(take("ja", kCockpit)); }
TEST(BattleScreenshotTest, CockpitEnglish) { check_cockpit(take("en", kCockpit)); }

// The attack asks for its target: the enemy panel at the right with the
// gold cursor over the first monster's cell, the range banner naming it,
// and the red marker over the monster itself.
TEST(BattleScreenshotTest, TargetChoiceMarksTheMonster) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    const Shot shot = take_after_keys("battle_target_" + lang, lang, {0x400}, &phase);
    ASSERT_TRUE(shot.img);
    EXPECT_EQ(phase, bpha::kTargetEnemy) << "the attack asks for its target";
    EXPECT_GT(gold_pixels(shot, 880, 270, 940, 340), 20) << lang << ": the cursor over the cell";
    EXPECT_GT(white_pixels(shot, 300, 158, 660, 184), 30) << lang << ": the monster's name on the banner";
    EXPECT_GT(red_pixels(shot, 330, 150, 500, 280), 30) << lang << ": the marker";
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
                       gl.bs().btl_chr_flg[0] |= 0x4;
                       gl.bs().btl_chr_skill[0] = 3;
                       gl.bs().btl_chr_skill_tag[0] = static_cast<int8_t>(gl.bs().btl_ply_max);
                       g.battle.skill_wait_efe_start(gl, 0);
                     },
                     nullptr, [](gameSystem& g) {
                       return g.gameLibWork.bs().skl_effect_on && g.gameLibWork.bs().btlaniTime > 0 &&
                              g.gameLibWork.bs().btlaniTime <= 22;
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

// A member without skills, or a party without items for the battle: the
// list opens with its word in the description window over empty cells.
void check_empty_battle_list(const Shot& shot) {
  ASSERT_TRUE(shot.img);
  EXPECT_GT(white_pixels(shot, 200, 165, 760, 205), 40) << "the empty list's word";
}

TEST(BattleScreenshotTest, EmptyItemAndSkillListsSaySo) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    const auto no_items = [](gameSystem& g) {
      GameLib& gl = g.gameLibWork;
      for (int item = 0; item < 100; ++item)
        if (const int i = ItemTables::item_count_index(item); i >= 0) gl.scr_flg[static_cast<size_t>(i)] = 0;
    };
    const auto no_skills = [](gameSystem& g) {
      GameLib& gl = g.gameLibWork;
      for (int w = 0; w < hensu::kSkillBitWords; ++w) gl.scr_hensu[static_cast<size_t>(hensu::kSkillBits + w)] = 0;
    };
    const Shot items = take_after_keys("battle_item_list_empty_" + lang, lang, {0x1, 0x1, 0x400}, &phase, no_items);
    check_empty_battle_list(items);
    EXPECT_EQ(phase, bpha::kItemList) << lang;
    const Shot skills = take_after_keys("battle_skill_list_empty_" + lang, lang, {0x1, 0x400}, &phase, no_skills);
    check_empty_battle_list(skills);
    EXPECT_EQ(phase, bpha::kSkillList) << lang;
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
  gl.bs().btl_pha = bpha::kResult;
  gl.bs().btl_result_flg = 1;
  gl.bs().result_start_flg = true;
  gl.bs().result_phase = phase;
  gl.bs().btlaniTime = 0;
  gl.bs().btl_get_gold = 120;
  gl.bs().btl_get_gold_bonus = 30;
  gl.bs().btl_get_hunter_exp = 45;
  gl.bs().btl_high_total_dam2 = 1234;
  gl.bs().skl_combo_draw_num_max = 7;
  gl.bs().btl_chr_hp[1] = 0;
  gl.bs().btl_chr_hp_write[1] = 0;
}
const auto kRenewResult = [](gameSystem& g) { g.gameLibWork.cptDrw |= 0x800; };

const Scene kResult{"result",
                    [](gameSystem& g) {
                      GameLib& gl = g.gameLibWork;
                      result_state(gl, 0);
                      gl.bs().btl_get_exp = 0;  // handed out: the line reads what was gained
                      gl.bs().result_exp_shown = 86;
                      gl.bs().result_exp_bonus_shown = 12;
                      gl.bs().result_hunter_exp_shown = 45;
                      gl.bs().lvup_cnt[0][0] = 2;
                    },
                    kRenewResult};
const Scene kResultItems{"result_items",
                         [](gameSystem& g) {
                           GameLib& gl = g.gameLibWork;
                           result_state(gl, 2);
                           gl.bs().get_item_cnt = 3;
                           gl.bs().getItem[0] = 1;
                           gl.bs().getItem[1] = 2;
                           gl.bs().getItem[2] = 120;
                           gl.bs().getWepSetIdx[2] = -1;
                           gl.bs().battle_efe_idx = -1;
                         },
                         kRenewResult};
// The overflow dialog's question for the first monster; `full` when home
// storage has no room.
void overflow_state(gameSystem& g, bool full) {
  GameLib& gl = g.gameLibWork;
  result_state(gl, 0x100);
  gl.bs().btlaniTime = 0;
  gl.bs().btl_mst_hokaku_tbl[0] = static_cast<int16_t>(gl.bs().btl_ply_max);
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
  EXPECT_GT(red_pixels(shot, 100, 200, 860, 230), 50) << "the warning";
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


// The mean r + g + b of the box.
int mean_light(const Shot& shot, int x0, int y0, int x1, int y1) {
  long sum = 0, n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++n) sum += shot.at(x, y).sum();
  return n == 0 ? 0 : static_cast<int>(sum / n);
}

// The cockpit's cursor dims the button under it in pulses: kept at the
// second frame in a row of the dimmest pulse.
std::function<bool(gameSystem&)> at_dimmest_pulse() {
  return [dim = 0](gameSystem& g) mutable {
    dim = g.render.icade_col_par_get() == 50 ? dim + 1 : 0;
    return dim >= 2;
  };
}

// The page key moves the cockpit's cursor from the right column (on
// "Attack") to the left one (on "Repeat"): the button under the cursor is
// the one that pulses.
TEST(BattleScreenshotTest, CockpitPageKeyMovesTheCursorToTheLeftColumn) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1, page = -1, on = -1;
    const auto seen = [&](gameSystem& g) {
      page = g.gameLibWork.bs().btl_com_pha;
      on = g.gameLibWork.bs().selBtlBk;
    };
    const Shot p0 = take_after_keys("battle_cockpit_page0_" + lang, lang, {}, &phase, nullptr, at_dimmest_pulse());
    const Shot p1 = take_after_keys("battle_cockpit_page1_" + lang, lang, {kKeyRight}, &phase, nullptr,
                                    [&, pulse = at_dimmest_pulse()](gameSystem& g) mutable {
                                      seen(g);
                                      return pulse(g);
                                    });
    ASSERT_TRUE(p0.img && p1.img);
    EXPECT_EQ(phase, bpha::kTurn) << lang;
    EXPECT_EQ(page, 1) << lang;
    EXPECT_EQ(on, 2) << lang << ": the column's last button, as the cursor stood low on the right";
    // Both columns are drawn on both pages.
    for (int y : {136, 220, 304}) EXPECT_GT(p1.bright(10, y, 78, y + 68, 300), 300) << lang << " left " << y;
    for (int y : {178, 262, 346, 430}) EXPECT_GT(p1.bright(870, y, 940, y + 60, 300), 50) << lang << " right " << y;
    const int repeat0 = mean_light(p0, 14, 308, 74, 368), repeat1 = mean_light(p1, 14, 308, 74, 368);
    const int attack0 = mean_light(p0, 874, 434, 934, 494), attack1 = mean_light(p1, 874, 434, 934, 494);
    EXPECT_LT(repeat1 * 10, repeat0 * 8) << lang << ": page 1 pulses the left column's \"Repeat\"";
    EXPECT_LT(attack0 * 10, attack1 * 8) << lang << ": page 0 pulsed the right column's \"Attack\"";
  }
}

// Page 1, up to "Retreat" and decide: the retreat question over the
// stage, its answer "Retreat" lit. Deciding that answer starts the escape: the log says the party
// retreated while the members fade out.
const std::vector<int64_t> kToRetreat{kKeyRight, kKeyUp, kKeyUp, kKeyDecide};
// A pad drives the cursor (its keys were pressed a moment ago), so the
// answer under it is lit.
void with_pad(gameSystem& g) {
  g.device.icade_btn_on_cnt = 99999;
  g.gameLibWork.sys_save[sys::kPadCursorShown] = 1;
}

TEST(BattleScreenshotTest, RetreatQuestionFromTheCockpit) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1, answer = -1;
    const Shot shot = take_after_keys("battle_retreat_" + lang, lang, kToRetreat, &phase, with_pad, [&](gameSystem& g) {
      answer = g.gameLibWork.genFlg;
      return true;
    });
    ASSERT_TRUE(shot.img);
    EXPECT_EQ(phase, bpha::kRetreat) << lang;
    EXPECT_EQ(answer, 1) << lang << ": the question opens on \"Retreat\"";
    // The window (0, 205) with the question in white and the two answers
    // at y 328, the second one lit in gold.
    EXPECT_GT(white_pixels(shot, 300, 222, 660, 252), 40) << lang << ": the question";
    EXPECT_GT(white_pixels(shot, 140, 340, 420, 386), 40) << lang << ": \"Don't retreat\" in white";
    EXPECT_EQ(gold_pixels(shot, 140, 340, 420, 386), 0) << lang;
    EXPECT_GT(gold_pixels(shot, 520, 340, 800, 386), 40) << lang << ": \"Retreat\" lit";
  }
}

TEST(BattleScreenshotTest, EscapeBannerWhileThePartyRetreats) {
  for (const std::string lang : {"ja", "en"}) {
    int phase = -1;
    std::string line;
    bool escaped = false;
    std::vector<int64_t> keys = kToRetreat;
    keys.push_back(kKeyDecide);
    const Shot shot = take_after_keys("battle_escape_" + lang, lang, keys, &phase, with_pad, [&](gameSystem& g) {
      const GameLib& gl = g.gameLibWork;
      line = gl.bs().btl_msg_log_tbl;
      escaped = gl.bs().ply_escape_flg;
      return gl.bs().btl_pha == bpha::kEscape && gl.bs().btlaniTime <= 23;  // the members half faded
    });
    ASSERT_TRUE(shot.img);
    EXPECT_EQ(phase, bpha::kEscape) << lang;
    EXPECT_TRUE(escaped) << lang;
    EXPECT_NE(line.find(lang == "ja" ? "逃げ出した" : " retreated!"), std::string::npos) << line;
    // The log's band at y 158 with the line in white, centred.
    EXPECT_GT(white_pixels(shot, 300, 158, 660, 184), 40) << lang << ": the banner's words";
    EXPECT_LT(mean_light(shot, 160, 158, 780, 184), mean_light(shot, 160, 190, 780, 216)) << lang << ": the dark band";
  }
}

// Plays the battle on by keys as a player would: the decide key every ten
// frames while a party member chooses a command or a monster (the first
// press on a command only moves the choice there), on the victory banner
// and on the rewards page until the experience has been counted.
void play_on(gameSystem& g, int battle_frames) {
  const GameLib& gl = g.gameLibWork;
  if (battle_frames % 10 != 0) return;
  const int a = gl.bs().btl_act_que_tbl[0];
  const bool choosing = (gl.bs().btl_pha == bpha::kTurn || gl.bs().btl_pha == bpha::kTargetEnemy) && a >= 0 && a < gl.bs().btl_ply_max;
  const bool counting = gl.bs().btl_pha == bpha::kResult && gl.bs().result_phase == 0 && gl.bs().result_wait == 5;
  if (choosing || gl.bs().btl_pha == bpha::kVictory || counting) press(g, kKeyDecide);
}

// The battle played on by play_on(); `keep` sees every frame (in the
// battle or after it) with the number of battle frames so far, and the
// picture is kept at the frame it returns true.
Shot take_played(const std::string& name, const std::string& lang, const std::function<void(gameSystem&)>& once,
                 const std::function<bool(const GameLib&, int)>& keep, int monsters = 3) {
  int frames = 0;
  return take_play(
      name, lang, once,
      [&](gameSystem& g, int) {
        if (g.gameLibWork.gamPha == pha::kBattle) play_on(g, ++frames);
        return keep(g.gameLibWork, frames);
      },
      monsters);
}

// One monster with 20 HP left against the party: the first member's
// attack lands on it, and it is one experience point from its next level.
void weak_monster(gameSystem& g) {
  GameLib& gl = g.gameLibWork;
  const int m = gl.bs().btl_ply_max;
  gl.bs().btl_chr_hp[static_cast<size_t>(m)] = gl.bs().btl_chr_hp_write[static_cast<size_t>(m)] = 20;
  gl.scr_hensu[static_cast<size_t>(hensu::kHpLow)] = 420;
  gl.scr_hensu[static_cast<size_t>(hensu::kExpToNext)] = 1;
  gl.scr_hensu[static_cast<size_t>(hensu::kExpToNext + 1)] = 0;
  gl.scr_hensu[static_cast<size_t>(hensu::kLevel)] = 4;
}

// The attack's number bounces over the monster, white, while the hit
// effect plays: kept once the row has been shown for four frames.
TEST(BattleScreenshotTest, AnAttackShowsItsDamageNumber) {
  for (const std::string lang : {"ja", "en"}) {
    int shown_hp = -1, x = 0, y = 0;
    const Shot shot = take_played(
        "battle_damage_" + lang, lang, weak_monster,
        [&](const GameLib& gl, int frames) {
          const int m = gl.bs().btl_ply_max;
          for (int r = 0; r < gl.bs().dam_req_idx_max; ++r) {
            const auto& row = gl.bs().req_dam_tbl[static_cast<size_t>(r)];
            if (row[0] != m || row[3] < 0 || row[7] < 4) continue;
            shown_hp = gl.bs().btl_chr_hp_write[static_cast<size_t>(m)];
            x = gl.bs().btl_chr_cen_x[static_cast<size_t>(m)];
            y = gl.bs().btl_chr_down_y[static_cast<size_t>(m)] - gl.bs().btl_chr_height[static_cast<size_t>(m)] / 2;
            return true;
          }
          return frames > 600;
        },
        1);
    ASSERT_TRUE(shot.img);
    ASSERT_GE(shown_hp, 0) << lang << ": no number was shown";
    EXPECT_EQ(shown_hp, 0) << lang << ": the shown HP follows the loss";
    EXPECT_GT(white_pixels(shot, x - 70, y - 100, x + 70, y + 10), 60) << lang << ": the number at (" << x << ", " << y << ")";
  }
}

// The same battle played on: the monster falls, the victory banner is
// tapped away and the rewards page counts the experience; the first
// member's "Level up!" banner slides in and lands, and its level rises.
TEST(BattleScreenshotTest, AWonBattleShowsTheLevelUpBanner) {
  for (const std::string lang : {"ja", "en"}) {
    int level = -1, landed = 0, exp_shown = -1;
    bool victory = false;
    const Shot shot = take_played(
        "battle_level_up_" + lang, lang, weak_monster,
        [&](const GameLib& gl, int frames) {
          victory = victory || gl.bs().btl_pha == bpha::kVictory;
          level = gl.scr_hensu[static_cast<size_t>(hensu::kLevel)];
          if (gl.bs().btl_pha == bpha::kResult) exp_shown = gl.bs().result_exp_shown + gl.bs().result_exp_bonus_shown;
          // Kept on the frame after the landing, which draws the new level.
          if (gl.bs().btl_pha == bpha::kResult && (gl.bs().btl_chr_flg[0] & 0x40) != 0) ++landed;
          return landed >= 2 || frames > 1200;
        },
        1);
    ASSERT_TRUE(shot.img);
    EXPECT_TRUE(victory) << lang;
    EXPECT_EQ(level, 5) << lang << ": the banner has landed and given its level";
    EXPECT_GT(exp_shown, 0) << lang << ": the rewards page shows the experience gained";
    // The landed banner over the first member's row, and "Lv." reading 6.
    EXPECT_GT(shot.bright(31, 218, 221, 256, 600), 20) << lang << ": the banner's words";
    EXPECT_GT(gold_pixels(shot, 458, 184, 500, 212), 8) << lang << ": the first member's HP letters";
  }
}

// The whole party falls: the second member is down, the first has 1 HP
// and attacks, and the monsters answer. The defeat banner shows, then the
// game-over screen with its balance and menu, the revival row lit.
TEST(BattleScreenshotTest, ThePartyFallsToTheGameOverMenu) {
  for (const std::string lang : {"ja", "en"}) {
    bool defeat_line = false;
    int sel = -1;
    const auto party_near_its_end = [](gameSystem& g) {
      GameLib& gl = g.gameLibWork;
      gl.bs().btl_chr_hp[0] = gl.bs().btl_chr_hp_write[0] = 1;
      gl.bs().btl_chr_hp[1] = gl.bs().btl_chr_hp_write[1] = 0;
      gl.bs().btl_ply_death = 1;
      gl.kakin_hensu[0] = 120;  // points enough for the revival
      gl.kakin_hensu[1] = 0;
    };
    const Shot shot = take_played("battle_game_over_" + lang, lang, party_near_its_end, [&](const GameLib& gl, int frames) {
      const std::string_view defeat = lang == "ja" ? "全滅した" : "Completely defeated";
      defeat_line = defeat_line || (gl.gamPha == pha::kBattle && gl.bs().btl_msg_log_tbl.find(defeat) != std::string::npos);
      sel = gl.selAsk;
      return (gl.gamPha == pha::kGameOver && gl.q_active == 1 && gl.genCnt >= 12) || frames > 2000;
    });
    ASSERT_TRUE(shot.img);
    EXPECT_TRUE(defeat_line) << lang << ": the defeat banner";
    EXPECT_EQ(sel, 0) << lang;
    EXPECT_GT(white_pixels(shot, 300, 170, 660, 230), 60) << lang << ": \"Game over\"";
    EXPECT_GT(gold_pixels(shot, 100, 243, 860, 288), 60) << lang << ": the revival row, lit";
    for (int y : {325, 407}) EXPECT_GT(white_pixels(shot, 100, y, 860, y + 45), 60) << lang << ": row at " << y;
    EXPECT_GT(white_pixels(shot, 200, 460, 760, 500), 40) << lang << ": the balance";
  }
}

}  // namespace
