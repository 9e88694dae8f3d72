// The point shop on the real renderer (offscreen, Mesa's software renderer)
// with the generated data set, in Japanese and in English, played as a
// player would: New Game, the opening talked through, the Menu key, the
// grid's point-shop entry (left, down, decide). Kept in the test's working
// folder as point_<page>_<lang>.png: the first-visit notice, the top list,
// the purchase list, the save question after a purchase, the weapon pot's
// page after its save, and the result of a draw. The player holds 500
// points, as a prepared point record would give.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "menu/menu.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

// Each key pressed at frame f, f + 20, ... for two frames.
std::string keys(int f, std::initializer_list<const char*> ks) {
  std::string in;
  for (const char* k : ks) {
    in += std::to_string(f) + " key down " + k + "\n" + std::to_string(f + 2) + " key up " + k + "\n";
    f += 20;
  }
  return in;
}

struct Page {
  const char* name;
  std::string input;  // after the shop opens at frame 700
  long end;           // the frame the picture is kept at
  int sel_sys, sel_grp, sel_itm;
};

struct Run {
  Shot shot;
  int sel_sys = -1, sel_grp = -1, sel_itm = -1, shop = -1, gen_cnt = -1;
};

Run take(const Page& p, const std::string& lang) {
  Run out;
  offscreen::GameRun run;
  run.name = std::string("point_") + p.name + "_" + lang;
  run.lang = lang;
  run.max_frames = p.end + 200;
  run.input = offscreen::opening_input() + keys(600, {"menu"}) + keys(660, {"left", "down", "a"}) + p.input;
  long n = 0;
  run.before_update = [](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (gl.gamPha == pha::kField && g.core.sint_get(gl, gl.kakin_hensu, 0) == 0)
      g.core.sint_set(gl, gl.kakin_hensu, 0, 500);
  };
  run.after_update = [&](GSYS&) { return ++n >= p.end; };
  run.at_end = [&out](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    out.sel_sys = gl.selSys, out.sel_grp = gl.selGrp, out.sel_itm = gl.selItm;
    out.shop = gl.kakin_shop_flg, out.gen_cnt = gl.genCnt;
  };
  out.shot = offscreen::take(run);
  return out;
}

const Page kPages[] = {
    {"notice", "", 740, 0, 0, 0},
    {"top_list", keys(740, {"a"}), 780, 0, 0, 0},
    {"purchase_list", keys(740, {"a", "a", "a"}), 830, 1, 0, 2},
    {"save_question", keys(740, {"a", "a", "a", "a", "down", "a", "right", "a", "a", "escape", "a"}), 990, 1, 0, 5},
    // "Try a Creation Pot!", the save screen's first slot, "Save", its result.
    {"pot_page", keys(740, {"a", "down", "a"}) + keys(820, {"a", "a", "a"}), 920, 1, 1, 0},
    // The one-draw button, "Try", and the animation run out.
    {"pot_result", keys(740, {"a", "down", "a"}) + keys(820, {"a", "a", "a"}) + keys(920, {"a", "a"}), 1200, 1, 1, 5},
};

void check(const Page& p, const std::string& lang) {
  const Run r = take(p, lang);
  if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
  EXPECT_EQ(r.shop, 1) << p.name << " " << lang;
  EXPECT_EQ(r.sel_sys, p.sel_sys) << p.name;
  if (p.sel_sys == 1) {
    EXPECT_EQ(r.sel_grp, p.sel_grp) << p.name;
    EXPECT_EQ(r.sel_itm, p.sel_itm) << p.name;
  }
  if (std::string(p.name) == "pot_result") EXPECT_EQ(r.gen_cnt, 1) << "the result shows";
  EXPECT_GT(r.shot.bright(0, 0, 960, 640, 450), 500) << p.name << " " << lang;
}

class PointShopScreenshot : public ::testing::TestWithParam<std::tuple<int, std::string>> {};

TEST_P(PointShopScreenshot, PageAsThePlayerSeesIt) {
  check(kPages[std::get<0>(GetParam())], std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pages, PointShopScreenshot,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Values(std::string("ja"), std::string("en"))),
                         [](const auto& info) {
                           return std::string(kPages[std::get<0>(info.param)].name) + "_" + std::get<1>(info.param);
                         });

}  // namespace
