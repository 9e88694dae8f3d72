// The wayfarer's feather the way a player uses it, on the real renderer
// (offscreen) with the generated data set: a new game in the start town
// carrying two feathers and having been to a second town, the Menu key, a
// tap on the Items icon and a tap on the feather's row. The
// town list opens (kept as warp_town_list_<lang>.png); the drum roll turns
// to the other town, decide asks the question (warp_question_en.png) and
// "Warp" carries the party there, one feather lighter. Escape from the
// list gives the feather back untouched, and where warps are kept out the
// feather answers "Couldn't be used.".
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field.h"
#include "live_input.h"
#include "menu/menu_flags.h"
#include "offscreen_shot.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

constexpr int kFeather = 67;
enum class Until { List, Cancelled, Question, Arrival, Refused };

struct Result {
  offscreen::Shot shot;
  bool listed = false;       // the town list opened from the items screen
  int towns = 0;             // distinct towns on it
  bool target_listed = false;
  int target = -1, target_field = -1;
  int field = -1, feathers = -1, menu_flags = -1;
  bool asked = false, back_on_items = false, refused = false;
  std::string dialog;
};

int feathers(const GameLib& gl) { return gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + kFeather)]; }

Result run_to(const std::string& name, const std::string& lang, Until until) {
  Result res;
  offscreen::FieldRun fr;
  offscreen::GameRun run;
  run.name = name;
  run.lang = lang;
  run.max_frames = 2600;
  int step = 0, turns = 0;
  fr.attach(run, [&](GSYS& gsys, GameLib& gl) {
    gameSystem& g = *gsys.game();
    const int field = gl.scr_hensu[hensu::kFieldMap];
    const bool town_list = (gl.mnuFlg & mnuf::kTownList) != 0;
    auto next = [&](int s) {
      step = s;
      fr.wait = 0;
    };
    switch (step) {
      case 0: {  // the start town, free to walk
        if (field != 2 || fr.wait < 40) return false;
        for (int id = 0; id < 100; ++id) gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + id)] = 0;
        gl.scr_flg[static_cast<size_t>(flg::kItemsOwned + kFeather)] = 2;
        // A second town the party has been to: the first built one after the start town.
        for (int k = 3; k < static_cast<int>(WorldTables::world_map_data_tbl.size()) && res.target < 0; ++k)
          if (g.device.destination_built(k) && WorldTables::world_map_data_tbl[static_cast<size_t>(k)][0] != 2 &&
              WorldTables::world_point_tbl[static_cast<size_t>(k)][3] != 0)
            res.target = k;
        if (res.target < 0) return true;
        res.target_field = WorldTables::world_map_data_tbl[static_cast<size_t>(res.target)][0];
        g.core.sint_bit_set(gl, gl.scr_hensu, hensu::kVisitedBits, 3, res.target, 1);
        g.core.sint_bit_set(gl, gl.scr_hensu, hensu::kVisitedBits, 3, 2, 1);
        if (until == Until::Refused) gl.scr_hensu[hensu::kWarpItemLock] = 1;
        offscreen::press_key(gsys, "menu");
        next(1);
        return false;
      }
      case 1:  // the grid: the Items icon
        if (fr.wait < 30) return false;
        offscreen::tap(gsys, fr.frame, 80, 163);
        next(2);
        return false;
      case 2:  // a tap on the feather's row (the cursor's row) uses it
        if (fr.wait < 60) return false;
        offscreen::tap(gsys, fr.frame, 276, 250);
        next(4);
        return false;
      case 4:  // the town list, or the refusal
        if (fr.wait < 20) return false;
        if (until == Until::Refused) {
          res.refused = gl.dialogFlg != 0 && !town_list;
          res.dialog = gl.diaStr;
          res.feathers = feathers(gl);
          return true;
        }
        res.listed = town_list;
        if (!town_list) return true;
        {
          bool seen[64] = {};
          res.towns = 0;
          for (int i = 0; i < gl.mnuMax; ++i) {
            const int p = gl.shop_item_list[static_cast<size_t>(i)];
            if (p >= 0 && p < 64 && !seen[p]) seen[p] = true, ++res.towns;
            if (p == res.target) res.target_listed = true;
          }
        }
        if (until == Until::List) return fr.wait >= 40;
        if (until == Until::Cancelled) {
          offscreen::press_key(gsys, "escape");
          next(8);
          return false;
        }
        next(5);
        return false;
      case 5:  // turn the drum to the other town
        if (fr.wait < 20) return false;
        if (g.screens.item_warp.highlighted(gl) == res.target) {
          offscreen::press_key(gsys, "a");
          next(6);
          return false;
        }
        if (++turns > 8) return true;
        offscreen::press_key(gsys, "down");
        fr.wait = 0;
        return false;
      case 6:  // the question
        if (fr.wait < 15) return false;
        res.asked = gl.genFlg != 0;
        if (until == Until::Question) return fr.wait >= 30;
        if (!res.asked) return true;
        offscreen::press_key(gsys, "a");  // "Warp" is highlighted
        next(7);
        return false;
      case 8:  // back on the items screen
        if (fr.wait < 30) return false;
        res.back_on_items = !town_list && (gl.mnuFlg & mnuf::kStackScreen) != 0 && field == 2;
        res.feathers = feathers(gl);
        return true;
      default:  // the town
        res.field = field;
        res.feathers = feathers(gl);
        res.menu_flags = gl.mnuFlg;
        return (field == res.target_field && fr.wait >= 60) || fr.wait > 900;
    }
  });
  res.shot = offscreen::take(run);
  return res;
}

TEST(WarpFeatherScreenshot, TheItemsScreenOpensTheTownListOfVisitedTowns) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const Result r = run_to(std::string("warp_town_list_") + lang, lang, Until::List);
    if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
    ASSERT_GE(r.target, 3) << "a second town with a map";
    EXPECT_TRUE(r.listed) << "decide on the feather opens the town list";
    EXPECT_EQ(r.towns, 3) << "the base town, the start town and the one visited";
    EXPECT_TRUE(r.target_listed);
    // The drum roll's names, bright on the dark wheel.
    EXPECT_GT(r.shot.bright(340, 380, 620, 620, 500), 40);
    // The base town's pin (at 369, 128 on the picture) has its name under it
    // in letters large enough to read.
    EXPECT_GT(r.shot.bright(330, 138, 410, 170, 600), 30);
  }
}

TEST(WarpFeatherScreenshot, WarpCarriesThePartyToTheChosenTownForOneFeather) {
  const Result q = run_to("warp_question_en", "en", Until::Question);
  if (!q.shot.img) GTEST_SKIP() << "no offscreen window here";
  EXPECT_TRUE(q.asked) << "decide on a town asks before warping";
  const Result r = run_to("warp_arrival_en", "en", Until::Arrival);
  ASSERT_GE(r.target, 3);
  EXPECT_EQ(r.field, r.target_field) << "the party stands in the chosen town";
  EXPECT_EQ(r.feathers, 1) << "one feather was used";
  EXPECT_EQ(r.menu_flags, 0) << "every menu closed";
}

TEST(WarpFeatherScreenshot, EscapeFromTheListKeepsTheFeather) {
  const Result r = run_to("warp_cancel_en", "en", Until::Cancelled);
  if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
  EXPECT_TRUE(r.listed);
  EXPECT_TRUE(r.back_on_items) << "the items screen is on top again";
  EXPECT_EQ(r.feathers, 2);
}

TEST(WarpFeatherScreenshot, WhereWarpsAreKeptOutTheFeatherIsRefused) {
  const Result r = run_to("warp_refused_en", "en", Until::Refused);
  if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
  EXPECT_TRUE(r.refused);
  EXPECT_EQ(r.dialog, "Couldn't be used.");
  EXPECT_EQ(r.feathers, 2) << "nothing taken";
}

}  // namespace
