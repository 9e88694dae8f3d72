// Kardo Island's market street on the real renderer (offscreen, Mesa's
// software renderer): a new game is sent to Kardo's port (as its pier's
// voyage lands it, the story at the first chapter's end); the hero stands
// below the merchant, then below the smith, talks, reads on and answers
// "Buy". Each counter opens the island's own shop, number 1: the merchant's
// goods and the smith's arms and armour of the first step up from the
// start town's, not the start town's lists. The merchant's list is kept as
// kardo_shop_en.png and kardo_shop_ja.png, the smith's as
// kardo_smith_*.png, in the test's working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "tables/item_tables.h"

namespace {

constexpr int kKardo = 6, kMerchant = 5, kSmith = 16;

struct Counter {
  offscreen::Shot shot;
  int person = -1, mode = -1;
  std::vector<int> items;  // the buying list's item ids, in its order
};

Counter buy(const std::string& lang, int who, const std::string& name) {
  Counter out;
  offscreen::NewGame ng;
  int stage = 0, wait = 0;
  offscreen::GameRun run;
  run.name = name + "_" + lang;
  run.lang = lang;
  run.max_frames = 4000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    ++wait;
    switch (stage) {
      case 0:  // the start town: off to Kardo's port, on the square by the quay
        if (wait < 10) return false;
        gl.scr_flg[flg::kQuestState + 51] = 2;
        offscreen::request_warp(gl, kKardo, 20, 88, 0);
        stage = 1, wait = 0;
        return false;
      case 1:  // ashore: the hero is put below the counter's keeper
        if (map != kKardo) return wait > 600;
        if (wait < 30) return false;
        offscreen::stand_below(gl, who);
        stage = 2, wait = 0;
        return false;
      case 2:  // talk, read on; the first answer is "Buy"
        if (wait == 20) {
          out.person = g.field.talk_chk(gl, 0, gl.fs().gchr_x[0], gl.fs().gchr_y[0], 1, 1);
          offscreen::press_key(gsys);
        }
        if (gl.scr_hensu[hensu::kShopRequest] != 0 && gl.mnuMax > 0) {
          out.mode = gl.shop_mode;
          for (int r = 0; r < gl.mnuMax; ++r) out.items.push_back(gl.shop_item_list[static_cast<size_t>(r)]);
          stage = 3, wait = 0;
          return false;
        }
        if (wait > 20 && wait % 40 == 39) offscreen::press_key(gsys);
        return wait > 1200;
      default:  // the list shown for a moment
        return wait > 30;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

bool has(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

TEST(KardoShopScreenshot, TheMarketsCountersSellTheIslandsGoods) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const Counter goods = buy(lang, kMerchant, "kardo_shop");
    ASSERT_TRUE(goods.shot.img);
    ASSERT_EQ(goods.person, kMerchant) << "the hero faces the merchant";
    ASSERT_EQ(goods.mode, 0) << "the buying list";
    // Shop 1's goods: what every shop sells and what the start town's does
    // not (the Fine Herb, the Capture Gem), and no arms at this counter.
    EXPECT_EQ(goods.items, ItemTables::shop_buy_list(1, 0, nullptr, nullptr));
    EXPECT_TRUE(has(goods.items, 0)) << "the Herb";
    EXPECT_TRUE(has(goods.items, 1)) << "the Fine Herb";
    EXPECT_TRUE(has(goods.items, 38)) << "the Capture Gem";
    EXPECT_FALSE(has(goods.items, 101)) << "no sword at the goods counter";

    const Counter arms = buy(lang, kSmith, "kardo_smith");
    ASSERT_TRUE(arms.shot.img);
    ASSERT_EQ(arms.person, kSmith) << "the hero faces the smith";
    ASSERT_EQ(arms.mode, 0) << "the buying list";
    EXPECT_EQ(arms.items, ItemTables::shop_buy_list(1, 1, nullptr, nullptr));
    for (int id : {100, 101, 141, 181, 221, 261, 312})
      EXPECT_TRUE(has(arms.items, id)) << "item " << id << " on the smith's list";
    EXPECT_FALSE(has(arms.items, 102)) << "nothing of the second step";
  }
}

}  // namespace
