// The crafting screen and the plant-pot screen on the real renderer
// (offscreen, Mesa's software renderer) with the generated data set: the
// game starts to its title menu, then the screen opens over a plain field
// and runs for a few frames. Keeps the pictures as craft_<lang>.png,
// craft_list_<lang>.png, craft_recipes_<lang>.png and farm_<lang>.png in
// the test's working folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "platform/utc_clock.h"
#include "screens/screens.h"

namespace {
using offscreen::Shot;

constexpr int kTitleMenu = 7, kField = 13;
constexpr int kReqStackTop = 0x10;

// Boots to the title menu, calls setup once there, then runs step (the
// screen's control and the overlay's drawing) once per frame for `frames`.
Shot take(const std::string& name, const std::string& lang, const std::function<void(gameSystem&)>& setup,
          const std::function<void(gameSystem&, int)>& step, int frames) {
  bool started = false;
  int n = 0;
  offscreen::GameRun run;
  run.name = name + "_" + lang;
  run.lang = lang;
  run.max_frames = 700;
  run.before_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (started || gl.gamPha != kTitleMenu) return;
    started = true;
    gl.gamPha = kField;
    gl.fs().eveChrCnt = 1;  // with a character slot the field draws its (empty) view under the screen
    g.party.monster_data_all_read(gl);
    setup(g);
    gl.scr_hensu[hensu::kFieldMap] = 2;  // a field map (field 0 draws the destination screen)
    // The screen steps once per frame; an unshown pass (a screen change
    // asks for one) only draws again.
    gsys.pass_hook = [&g, &gl, &step, &n, last = -1]() mutable {
      if (n != last) step(g, n);
      last = n;
      const int req = gl.cptDrw;
      gl.cptDrw = 0;
      const int done = g.flow.compositor.cock_wrt(gl, req);
      gl.cptDrw |= req & ~done;
    };
  };
  run.after_update = [&](GSYS&) { return started && ++n >= frames; };
  return offscreen::take(run);
}

void craft_setup(gameSystem& g) {
  GameLib& gl = g.gameLibWork;
  auto& v = gl.scr_hensu;
  v.fill(0);
  // Four materials at home, two carried; two of them in the capsules.
  const int mons[] = {28, 4, 15, 27, 74, 241};
  for (int i = 0; i < 4; ++i) v[static_cast<size_t>(hensu::kHomeMaterials + i)] = static_cast<int16_t>(Party::sozai_word(mons[i], 12));
  for (int i = 0; i < 2; ++i)
    v[static_cast<size_t>(hensu::kCarriedMaterials + i)] = static_cast<int16_t>(Party::sozai_word(mons[4 + i], 20));
  g.party.sozai_all_pack(gl);
  g.menu.menu_gousei_init(gl);
}

// The main view with both capsules filled: capsule 0's list, pick, capsule 1's list, pick.
void craft_main_step(gameSystem& g, int n) {
  GameLib& gl = g.gameLibWork;
  if (n == 1) {
    gl.gousei_sozai = {9002, 9003, -1};  // 28 and 4 after the refill
    const auto& c = gl.gousei_sozai;
    gl.gousei_item_no = g.party.gousei_item_make(gl, c[0], c[1], c[2], 0, 0);
  }
  gl.cptDrw |= 0x1000000;
}

void craft_list_step(gameSystem& g, int n) {
  GameLib& gl = g.gameLibWork;
  gl.joyTrg = n == 1 ? 0x400 : 0;  // open capsule 0's material list
  if (n == 2) gl.joyTrg = int64_t{1} << 20;  // new search: the first monster not yet previewed
  g.menu.menu_gousei_ctrl(gl);
  gl.joyTrg = 0;
}

TEST(CraftFarmScreenshotTest, CraftingMainView) {
  for (const char* lang : {"ja", "en"}) {
    const Shot s = take("craft", lang, craft_setup, craft_main_step, 12);
    ASSERT_TRUE(s.img) << lang;
    // The title line, the two capsule labels and the result window's name are drawn.
    EXPECT_GT(s.bright(300, 28, 660, 54, 600), 50) << lang;
    EXPECT_GT(s.bright(160, 386, 410, 414, 600), 20) << lang;
    EXPECT_GT(s.bright(552, 386, 800, 414, 600), 20) << lang;
    EXPECT_GT(s.bright(300, 451, 600, 480, 600), 20) << lang;
    // The help line stands centred in its bar, clear of the bar's left edge.
    EXPECT_GT(s.bright(300, 580, 660, 606, 600), 20) << lang;
    EXPECT_EQ(s.bright(18, 578, 50, 606, 600), 0) << lang;
    // The bar ends short of the back button at the bottom right.
    EXPECT_EQ(s.bright(866, 568, 874, 612, 600), 0) << lang;
  }
}

TEST(CraftFarmScreenshotTest, CraftingMaterialList) {
  for (const char* lang : {"ja", "en"}) {
    const Shot s = take("craft_list", lang, craft_setup, craft_list_step, 20);
    ASSERT_TRUE(s.img) << lang;
    // The list rows on the right and the three buttons at the foot.
    EXPECT_GT(s.bright(500, 136, 870, 540, 600), 100) << lang;
    EXPECT_GT(s.bright(20, 566, 500, 606, 600), 30) << lang;
    // The buttons take the foot: the main view's help bar is not drawn
    // behind them (nor its line right of them).
    EXPECT_EQ(s.bright(520, 576, 940, 606, 300), 0) << lang;
  }
}

// The crafting list from the material list's button, scrolled down by the
// key past its first page: item names with their values, headings, the
// scroll bar's knob away from the top.
void craft_recipe_step(gameSystem& g, int n) {
  GameLib& gl = g.gameLibWork;
  gl.joyTrg = n == 1 ? 0x400 : n == 2 ? int64_t{1} << 22 : 0;
  gl.joyCnt = n >= 4 && n < 12 ? 0x8 : 0;  // down, one row a frame
  g.menu.menu_gousei_ctrl(gl);
  gl.joyTrg = gl.joyCnt = 0;
}

TEST(CraftFarmScreenshotTest, CraftingRecipeList) {
  for (const char* lang : {"ja", "en"}) {
    int first = -1, cursor = -1;
    const auto step = [&](gameSystem& g, int n) {
      craft_recipe_step(g, n);
      first = g.gameLibWork.menu_idx_start, cursor = g.gameLibWork.menu_csr;
    };
    const Shot s = take("craft_recipes", lang, craft_setup, step, 20);
    ASSERT_TRUE(s.img) << lang;
    EXPECT_EQ(cursor, 8) << lang;
    EXPECT_EQ(first, 3) << "the rows followed the cursor " << lang;
    EXPECT_GT(s.bright(500, 136, 870, 540, 600), 100) << lang;
  }
}

TEST(CraftFarmScreenshotTest, PlantPots) {
  for (const char* lang : {"ja", "en"}) {
    const auto setup = [](gameSystem& g) {
      GameLib& gl = g.gameLibWork;
      g.platform.utc_clock().set({2026, 6, 1, 10, 44, 51});
      gl.sys_save[sys::kPotLocked] = 0;
      gl.sys_save[sys::kPotLocked + 1] = 0;
      gl.sys_save[sys::kPotLocked + 2] = 1;
      auto& v = gl.scr_hensu;
      v[hensu::kPotSeed] = 22;
      v[hensu::kPotProduct] = 66;
      v[hensu::kPotYield] = 3;
      g.party.set_ueki_time(gl, 0);
      g.platform.utc_clock().set({2026, 6, 1, 12, 0, 0});  // 2 h 44 min 51 s left
      g.core.sint_set(gl, gl.kakin_hensu, 0, 250);
      g.menu.menu_farm_init(gl);
    };
    const auto step = [](gameSystem& g, int) {
      GameLib& gl = g.gameLibWork;
      g.menu.menu_farm_ctrl(gl);
      gl.cptDrw |= kReqStackTop;
    };
    const Shot s = take("farm", lang, setup, step, 12);
    ASSERT_TRUE(s.img) << lang;
    EXPECT_GT(s.bright(200, 15, 760, 40, 600), 50) << lang;     // the title line
    EXPECT_GT(s.bright(150, 488, 240, 512, 600), 10) << lang;   // pot 0's time left
    EXPECT_GT(s.bright(400, 563, 560, 590, 600), 10) << lang;   // pot 1: "Plant seed"
  }
}

// The seed list of an empty pot: three kinds of seed in two columns, the
// cursor moved right then down with the keys onto the third seed.
TEST(CraftFarmScreenshotTest, SeedList) {
  for (const char* lang : {"ja", "en"}) {
    int cursor = -1, list = -1;
    const auto setup = [](gameSystem& g) {
      GameLib& gl = g.gameLibWork;
      gl.sys_save[sys::kPotLocked] = 0;
      gl.sys_save[sys::kPotLocked + 1] = 0;
      gl.scr_hensu.fill(0);
      for (int seed : {17, 19, 22}) gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + seed)] = 2;
      g.menu.menu_farm_init(gl);
    };
    const auto step = [&](gameSystem& g, int n) {
      GameLib& gl = g.gameLibWork;
      gl.joyTrg = n == 1 ? int64_t{1} << 14 : 0;  // pot 0's "Plant seed"
      gl.joyCnt = n == 3 ? 0x40 : n == 5 ? 0x8 : 0;  // right, then down
      g.menu.menu_farm_ctrl(gl);
      gl.joyTrg = gl.joyCnt = 0;
      gl.cptDrw |= kReqStackTop;
      cursor = g.screens.farm.seed_cursor(), list = gl.genCnt;
    };
    const Shot s = take("farm_seeds", lang, setup, step, 12);
    ASSERT_TRUE(s.img) << lang;
    EXPECT_EQ(list, 1) << "the seed list is open " << lang;
    EXPECT_EQ(cursor, 1) << "right to the second seed; down finds no row below it " << lang;
    EXPECT_GT(s.bright(80, 160, 460, 230, 600), 30) << lang;  // the first seed's row
    EXPECT_GT(s.bright(500, 160, 880, 230, 600), 30) << lang;
    EXPECT_GT(s.bright(80, 242, 460, 312, 600), 30) << lang;  // the third, below the first
  }
}

}  // namespace
