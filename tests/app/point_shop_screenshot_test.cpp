// The point shop on the real renderer (offscreen, Mesa's software renderer)
// with the generated data set, in Japanese and in English, played as a
// player would: New Game, the opening talked through, the Menu key, the
// grid's point-shop entry (left, down, decide). Kept in the test's working
// folder as point_<page>_<lang>.png: the first-visit notice, the top list,
// the purchase list, the save question after a purchase, the weapon pot's
// page after its save, the result of a draw and the weapon pot's
// explanation page. The player holds 500
// points, as a prepared point record would give. Then the creating page in
// the middle of the rarity animation of a weapon-pot draw, for the lowest
// rarity that pot gives and for the top one (point_creating_<level>_<lang>).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "screens/creation_pot.h"
#include "offscreen_shot.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/feature_tables.h"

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
    out.sel_sys = gl.selSys, out.sel_grp = gl.selGrp, out.sel_itm = gl.fs().selItm;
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
    // Up to the tab row, whose first tab opens the weapon pot's explanation.
    {"pot_help", keys(740, {"a", "down", "a"}) + keys(820, {"a", "a", "a"}) + keys(920, {"up", "a"}), 980, 1, 1, 3},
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
  if (std::string(p.name) == "pot_result") {
    EXPECT_EQ(r.gen_cnt, 1) << "the result shows";
  }
  EXPECT_GT(r.shot.bright(0, 0, 960, 640, 450), 500) << p.name << " " << lang;
}

class PointShopScreenshot : public ::testing::TestWithParam<std::tuple<int, std::string>> {};

TEST_P(PointShopScreenshot, PageAsThePlayerSeesIt) {
  check(kPages[std::get<0>(GetParam())], std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pages, PointShopScreenshot,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Values(std::string("ja"), std::string("en"))),
                         [](const auto& info) {
                           return std::string(kPages[std::get<0>(info.param)].name) + "_" + std::get<1>(info.param);
                         });

// ---- the rarity animation -------------------------------------------------------------------

struct Glow {
  Shot shot;
  int level = -1, sel_itm = -1, gen_cnt = -1;
  int rise_layer = -1, bloom_wait = -1;  // the glow's camera layer; the bloom's frames still to wait
};

// The weapon pot's one draw (the pot_result path) with the draw's random
// lane set, just before it, to a state whose first roll gives `rarity`; the
// picture is kept `after` frames after the draw.
Glow creating(int rarity, const std::string& lang, long after) {
  Glow out;
  offscreen::GameRun run;
  run.name = "point_creating_" + std::to_string(rarity + 1) + "_" + lang;
  run.lang = lang;
  const long end = 942 + after;
  run.max_frames = end + 200;
  run.input = offscreen::opening_input() + keys(600, {"menu"}) + keys(660, {"left", "down", "a"}) +
              keys(740, {"a", "down", "a"}) + keys(820, {"a", "a", "a"}) + keys(920, {"a", "a"});
  long n = 0;
  bool rigged = false;
  run.before_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (gl.gamPha == pha::kField && g.core.sint_get(gl, gl.kakin_hensu, 0) == 0)
      g.core.sint_set(gl, gl.kakin_hensu, 0, 500);
    if (rigged || gl.kakin_gatya_flg == 0 || gl.selSys != 1 || gl.fs().selItm != CreationPot::kDraw) return;
    // The pot's rarity roll is the lane's next draw of 0..99 against the
    // grade's percentages (grade 1: the pot's first level).
    const auto& pct = FeatureTables::gatya_rare_tbl[0][1];
    int lo = 0;
    for (int k = 0; k < rarity; ++k) lo += pct[static_cast<size_t>(k)];
    const int hi = lo + pct[static_cast<size_t>(rarity)];
    const auto keep = gl.srnd_w[1];
    for (int64_t k = 0; k < 100000; ++k) {
      const auto x = gl.srnd_x[1], y = gl.srnd_y[1], z = gl.srnd_z[1];
      gl.srnd_w[1] = keep + k;
      const auto w = gl.srnd_w[1];
      const int v = static_cast<int>(g.core.srnd_i(gl, 1, 100));
      gl.srnd_x[1] = x, gl.srnd_y[1] = y, gl.srnd_z[1] = z, gl.srnd_w[1] = w;
      if (v >= lo && v < hi) break;
    }
    rigged = true;
  };
  run.after_update = [&](GSYS&) { return ++n >= end; };
  run.at_end = [&out](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    out.level = CreationPot::display_level(0, gl.gatya_rare);
    out.sel_itm = gl.fs().selItm;
    out.gen_cnt = gl.genCnt;
    for (const plat::SceneObject* o : gsys.game()->render.efe_obj_list())
      if (o->name == "ef" + std::to_string(256 + out.level)) out.rise_layer = o->layer;
    for (const auto& e : gl.draw_2d_req_efe_tbl)
      if (e[0] == 261 + out.level) out.bloom_wait = e[3];
  };
  out.shot = offscreen::take(run);
  return out;
}

class RarityGlowScreenshot : public ::testing::TestWithParam<std::string> {};

// The glow over the middle of the screen takes the colour of its level
// (frost for the lowest, fire for the top) and is wider for the top level.
TEST_P(RarityGlowScreenshot, TheGlowRisesInItsLevelsColourAndSize) {
  const std::string lang = GetParam();
  const Glow low = creating(0, lang, 60);
  if (!low.shot.img) GTEST_SKIP() << "no offscreen window here";
  const Glow top = creating(3, lang, 60);
  ASSERT_EQ(low.level, 1);
  ASSERT_EQ(top.level, 4);
  for (const Glow* g : {&low, &top}) {
    EXPECT_EQ(g->sel_itm, CreationPot::kCreating) << g->level;
    EXPECT_EQ(g->gen_cnt, 0) << "still creating";
    EXPECT_EQ(g->rise_layer, 2) << "the glow runs on the 2D layer";
    // One countdown a frame: the bloom, 100 frames after the glow, is still to come.
    EXPECT_GE(g->bloom_wait, 30);
    EXPECT_LE(g->bloom_wait, 45);
  }
  const offscreen::Px lc = low.shot.at(480, 320), tc = top.shot.at(480, 320);
  EXPECT_GT(lc.sum(), 450) << "a bright heart";
  EXPECT_GT(tc.sum(), 450);
  EXPECT_GT(lc.b, lc.r + 20) << "frost";
  EXPECT_GT(tc.r, tc.b + 40) << "fire";
  // The width of the glow across its middle row.
  auto width = [](const Shot& s) { return s.bright(200, 318, 760, 322, 300); };
  EXPECT_GT(width(top.shot), width(low.shot) + 40) << "the top level's glow is larger";
  // The sides of the screen stay the page's own.
  EXPECT_LT(low.shot.at(60, 320).sum(), 300);
}

INSTANTIATE_TEST_SUITE_P(Languages, RarityGlowScreenshot, ::testing::Values(std::string("ja"), std::string("en")),
                         [](const auto& info) { return info.param; });

}  // namespace
