// The shopkeeper's buying list on the real renderer (offscreen, Mesa's
// software renderer) with the generated data set, after New Game with the
// opening scene seen: the hero stands below the shopkeeper, talks, reads on
// and answers "Buy"; the list is kept as shop_en.png and shop_ja.png in the
// test's working folder. The party's portrait row keeps to its row above
// the description, and the field HUD's buttons stay off the shop window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "screens/screens.h"

namespace {

constexpr int kShopkeeper = 15;

struct ShopShot {
  offscreen::Shot shot;
  int person = -1, mode = -1, rows = 0, state = -1;
  std::vector<int> items;  // the buying list's item ids, in its order
};

// The buying list, then `decides` presses of the decide key 30 frames apart
// (the first opens the quantity drum on the first row, the second goes on
// to the question); kept as <name>_<lang>.png.
ShopShot shop(const std::string& lang, int decides = 0, const std::string& name = "shop") {
  ShopShot out;
  offscreen::NewGame ng;
  int stage = 0, wait = 0, pressed = 0;
  offscreen::GameRun run;
  run.name = name + "_" + lang;
  run.lang = lang;
  run.max_frames = 4000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!ng.on_field(gl)) return false;
    ++wait;
    switch (stage) {
      case 0:  // the hero is put below her, facing her
        if (wait < 10) return false;
        offscreen::stand_below(gl, kShopkeeper);
        stage = 1, wait = 0;
        return false;
      case 1:  // talk, read on; the first answer is "Buy"
        if (wait == 20) {
          out.person = g.field.talk_chk(gl, 0, gl.fs().gchr_x[0], gl.fs().gchr_y[0], 1, 1);
          offscreen::press_key(gsys);
        }
        if (gl.scr_hensu[hensu::kShopRequest] != 0 && gl.mnuMax > 0) {
          out.mode = gl.shop_mode;
          out.rows = gl.mnuMax;
          for (int r = 0; r < gl.mnuMax; ++r) out.items.push_back(gl.shop_item_list[static_cast<size_t>(r)]);
          stage = 2, wait = 0;
          return false;
        }
        if (wait > 20 && wait % 40 == 39) offscreen::press_key(gsys);
        return wait > 1200;
      default:  // the list shown for a moment, then the decide presses
        if (pressed < decides && wait == 30) {
          offscreen::press_key(gsys);
          ++pressed;
          wait = 0;
        }
        out.state = gl.shop_sel_flg;
        return pressed == decides && wait > 30;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

TEST(ShopScreenshot, TheBuyingListKeepsItsRowsApart) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const ShopShot s = shop(lang);
    ASSERT_TRUE(s.shot.img);
    ASSERT_EQ(s.person, kShopkeeper) << "the hero faces the shopkeeper";
    ASSERT_EQ(s.mode, 0) << "the buying list";
    EXPECT_GT(s.rows, 0);
    // The one member's portrait stands in its row at the top (from x 386,
    // y 7, 92 high) and not over the description below it.
    EXPECT_GT(offscreen::skin_share(s.shot, 386, 7, 566, 99), 0.05) << "the portrait in its row";
    EXPECT_LT(offscreen::skin_share(s.shot, 386, 104, 566, 176), 0.005) << "nothing of it over the description";
    // The field HUD's buttons stay off the window (their touch keys would
    // be the list's row keys): no point-shop button at the top right, where
    // the window shows only its background.
    EXPECT_LT(s.shot.bright(720, 30, 845, 85, 450), 20) << "no point-shop button";
  }
}

// Buying the first row: the quantity window asks how many over its drum,
// with the wallet and the running total. The question that follows darkens
// all of it and stands over it with its own total: the drum, the first
// total and the wallet stay under the darkening and the question's window
// (at most an eighth of their light shows through), nothing of them is
// drawn over it.
TEST(ShopScreenshot, TheBuyingQuestionStandsOverTheDarkenedQuantityWindow) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const ShopShot q = shop(lang, 1, "shop_quantity");
    ASSERT_TRUE(q.shot.img);
    ASSERT_GE(q.state, 1);
    ASSERT_LE(q.state, 10) << "the quantity window";
    const ShopShot c = shop(lang, 2, "shop_confirm");
    ASSERT_TRUE(c.shot.img);
    ASSERT_GE(c.state, 11);
    ASSERT_LE(c.state, 20) << "the question";
    // Under the question's window an eighth of their light shows; the
    // wallet below it is only darkened, to half.
    struct Box {
      const char* what;
      int x0, y0, x1, y1, part;
    };
    for (const Box& b : {Box{"the drum's middle number", 450, 345, 490, 385, 4}, Box{"the first total", 740, 285, 830, 318, 4},
                         Box{"the wallet", 640, 490, 940, 520, 2}}) {
      const int before = q.shot.brightest(b.x0, b.y0, b.x1, b.y1), after = c.shot.brightest(b.x0, b.y0, b.x1, b.y1);
      EXPECT_GT(before, 400) << b.what << " in the quantity window";
      EXPECT_LE(after, before / b.part + 4) << b.what << " under the question";
    }
    // The question's own total, in its window under the second line.
    EXPECT_GT(c.shot.bright(440, 290, 580, 318, 450), 10) << "the question's total";
  }
}

// The town's Item shop stocks the trap devices and the baits, so a player
// can set a trap without finding one first.
TEST(ShopScreenshot, TheTownItemShopSellsTrapsAndBaits) {
  const ShopShot s = shop("en");
  ASSERT_EQ(s.mode, 0) << "the buying list";
  for (int id = 45; id <= 51; ++id)
    EXPECT_NE(std::find(s.items.begin(), s.items.end(), id), s.items.end()) << "item " << id << " is on the list";
}

}  // namespace
