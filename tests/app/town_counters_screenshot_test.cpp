// Two of the town's counters on the real renderer (offscreen, Mesa's
// software renderer) with the generated data set, played as a player
// would: a new game, the hero put below the person and the decide key.
// The blacksmith's bench opens the crafting screen; deciding on the first
// capsule opens its material list, whose preview shows the monster under
// the cursor inside the left part of the screen. The shopkeeper's question
// shows her greeting line and the money above the band, under the choices.
// Keeps craft_preview_<lang>.png and shop_greeting_<lang>.png in the test's
// working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"

namespace {
using offscreen::Shot;

constexpr int kSmith = 12, kShopkeeper = 15;
constexpr int kCrafting = 13, kRunning = 3;
constexpr int kPreviewSlot = 9;

bool crafting(const GameLib& gl) {
  return gl.scr_hensu[hensu::kMessageGameKind] == kCrafting && gl.scr_hensu[hensu::kMessageGameState] == kRunning;
}

struct Craft {
  Shot shot;
  bool open = false, list = false, model = false;
  bool loading = false;  // the preview's countdown was seen running
};

// Two captured monsters carried; the smith's talk, the first capsule, the
// first material of its list with its model loaded.
Craft craft(const std::string& lang) {
  Craft out;
  offscreen::NewGame ng;
  int stage = 0, wait = 0, shown = 0;
  offscreen::GameRun run;
  run.name = "craft_preview_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (stage == 0 && !ng.on_field(gl, 2)) return false;
    ++wait;
    switch (stage) {
      case 0:
        if (wait < 10) return false;
        for (int i = 0; i < 2; ++i)
          gl.scr_hensu[static_cast<size_t>(hensu::kCarriedMaterials + i)] =
              static_cast<int16_t>(Party::sozai_word(i == 0 ? 74 : 28, 20));
        offscreen::stand_below(gl, kSmith);
        stage = 1, wait = 0;
        return false;
      case 1:  // talk; his first page leads to the bench
        if (crafting(gl)) {
          out.open = true;
          stage = 2, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1200;
      case 2:  // the first capsule's material list
        if (wait == 20) offscreen::press_key(gsys);
        if (gl.selOptSta == 1) {
          out.list = true;
          stage = 3, wait = 0;
        }
        return wait > 300;
      default:  // down until a material with its model is under the cursor
        if (out.model) return ++shown > 5;
        if (gl.genFlg > 0) out.loading = true;
        if (out.loading && gl.genFlg == 0 && g.render.cobj(kPreviewSlot) != nullptr) {
          out.model = true;
          return false;
        }
        if (!out.loading && wait % 30 == 29) offscreen::press_key(gsys, "down");
        return wait > 400;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

// Pixels of the box unlike the menu's dark blue background and panels: the
// model's colours.
int model_pixels(const Shot& s, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      const offscreen::Px p = s.at(x, y);
      n += p.b < std::max(p.r, p.g) + 10 && p.sum() > 150;
    }
  return n;
}

void check_craft(const std::string& lang) {
  const Craft c = craft(lang);
  if (!c.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_TRUE(c.open) << lang << ": the smith's talk opens the bench";
  ASSERT_TRUE(c.list) << lang;
  ASSERT_TRUE(c.model) << lang;
  // The model stands on the left, below the data sheet and clear of the
  // screen's edges: nothing of it at the left edge, above the sheet or
  // under the buttons.
  EXPECT_GT(model_pixels(c.shot, 40, 130, 470, 540), 300) << lang;
  EXPECT_LT(model_pixels(c.shot, 4, 120, 40, 560), 5) << lang << ": at the left edge";
  EXPECT_LT(model_pixels(c.shot, 20, 4, 470, 16), 5) << lang << ": above the sheet";
  EXPECT_LT(model_pixels(c.shot, 20, 616, 470, 636), 5) << lang << ": under the buttons";
}

struct Greeting {
  Shot shot;
  bool choice = false;
  int shop_talk = -1;
};

// The shopkeeper's talk up to its question.
Greeting shop_question(const std::string& lang) {
  Greeting out;
  offscreen::NewGame ng;
  int stage = 0, wait = 0;
  offscreen::GameRun run;
  run.name = "shop_greeting_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (stage == 0 && !ng.on_field(gl, 2)) return false;
    ++wait;
    if (stage == 0) {
      if (wait < 10) return false;
      offscreen::stand_below(gl, kShopkeeper);
      stage = 1, wait = 0;
      return false;
    }
    if (gl.ss().scr_msg_wait == 2) {  // the question, its choices measured
      out.choice = true;
      out.shop_talk = gl.ss().scr_msg_shop_msg_flg;
      return ++stage > 20;
    }
    if (wait % 40 == 20) offscreen::press_key(gsys);
    return wait > 1200;
  };
  out.shot = offscreen::take(run);
  return out;
}

void check_greeting(const std::string& lang) {
  const Greeting q = shop_question(lang);
  if (!q.shot.img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_TRUE(q.choice) << lang;
  EXPECT_EQ(q.shop_talk, 1) << lang << ": the question is a shop talk";
  // Her greeting line in the band and the money at the top right.
  EXPECT_GT(q.shot.bright(25, 500, 500, 530, 600), 40) << lang;
  EXPECT_GT(q.shot.bright(600, 6, 940, 36, 450), 40) << lang;
}

TEST(TownCountersScreenshotTest, ShopkeepersQuestionShowsHerGreetingAndTheMoneyJa) { check_greeting("ja"); }
TEST(TownCountersScreenshotTest, ShopkeepersQuestionShowsHerGreetingAndTheMoneyEn) { check_greeting("en"); }

TEST(TownCountersScreenshotTest, SmithsBenchPreviewsTheMaterialOnTheLeftJa) { check_craft("ja"); }
TEST(TownCountersScreenshotTest, SmithsBenchPreviewsTheMaterialOnTheLeftEn) { check_craft("en"); }

}  // namespace
