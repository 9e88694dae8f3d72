// The save and load screens and the item-use window on the real renderer
// (offscreen, Mesa's software renderer) with the generated data set, in both
// languages, reached as a player reaches them: the HUD's save button in the
// town (the carousel mid-slide, the saved message), the title's Load row
// (the load question), and the main menu opened by the Menu key with an
// item use handed over as the items screen hands it. Keeps the pictures as
// save_slide_<lang>.png, save_done_<lang>.png, load_ask_<lang>.png and
// item_use_<lang>.png in the test's working folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {
using offscreen::Shot;

struct Result {
  Shot shot;
  int pha = -1, menu_state = -1;
};

Result take(const std::string& name, const std::string& lang, const std::string& input,
            std::function<void(GSYS&)> before, std::function<bool(const GameLib&)> done, long max_frames = 1000) {
  Result res;
  offscreen::GameRun run;
  run.name = name + "_" + lang;
  run.lang = lang;
  run.max_frames = max_frames;
  run.input = input;
  run.before_update = std::move(before);
  int settled = 0;
  run.after_update = [&](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    if (!done(gl)) return false;
    return ++settled >= 3;
  };
  run.at_end = [&res](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    res.pha = gl.gamPha;
    res.menu_state = gl.sys_menu_pha;
  };
  res.shot = offscreen::take(run);
  return res;
}

const std::string kHudSave = "720 touch down 0 910 45\n722 touch up 0 910 45\n";

TEST(SaveLoadScreenshotTest, SaveCarouselMidSlide) {
  for (const std::string lang : {"ja", "en"}) {
    // The right arrow starts the slide; the picture is taken while it runs.
    const std::string in = offscreen::opening_input() + kHudSave + "760 touch down 0 920 320\n761 touch up 0 920 320\n";
    bool seen = false;
    const Result r = take(
        "save_slide", lang, in, nullptr,
        [&seen](const GameLib& gl) {
          seen = seen || (gl.sys_menu_pha == SlotCarousel::kSaveList && gl.menu_pos_add_x < -200);
          return seen;
        });
    if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
    EXPECT_EQ(r.menu_state, SlotCarousel::kSaveList) << lang;
    // Both cards show their labels: the current one sliding left, the next coming in.
    EXPECT_GT(r.shot.bright(0, 125, 60, 155, 350), 10) << lang << ": the sliding card";
    EXPECT_GT(r.shot.bright(860, 125, 960, 155, 350), 10) << lang << ": the card coming in";
  }
}

TEST(SaveLoadScreenshotTest, SavedMessage) {
  for (const std::string lang : {"ja", "en"}) {
    const std::string in = offscreen::opening_input() + kHudSave +
                           "760 touch down 0 480 455\n762 touch up 0 480 455\n790 touch down 0 670 363\n"
                           "792 touch up 0 670 363\n";
    const Result r = take("save_done", lang, in, nullptr,
                          [](const GameLib& gl) { return gl.sys_menu_pha == SlotCarousel::kSaved; });
    if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
    EXPECT_EQ(r.menu_state, SlotCarousel::kSaved) << lang;
    // The message line in the window over the dimmed screen.
    EXPECT_GT(r.shot.bright(200, 300, 760, 345, 600), 30) << lang;
    EXPECT_LT(r.shot.brightest(20, 40, 300, 60), 400) << lang << ": dimmed behind";
  }
}

TEST(SaveLoadScreenshotTest, LoadQuestionOverTheTitle) {
  for (const std::string lang : {"ja", "en"}) {
    // A game saved in slot 1 before the title shows (its record file is the fixture).
    bool saved = false;
    auto before = [&saved](GSYS& gsys) {
      gameSystem* g = gsys.game();
      if (saved || !g || g->gameLibWork.gamPha < pha::kTitleSetup) return;
      GameLib& gl = g->gameLibWork;
      auto& v = gl.scr_hensu;
      const auto keep_v = v;
      const auto keep_f = gl.scr_flg;
      v[hensu::kFieldMap] = 2;
      v[hensu::kLogicalMap] = 2;
      v[hensu::kContinueX] = 31 * 60;
      v[hensu::kContinueY] = 27 * 60;
      v[hensu::kPartyOrder] = 0;
      for (int i = 1; i < 6; ++i) v[hensu::kPartyOrder + i] = -1;
      gl.scr_flg[flg::kDifficulty] = 1;
      gl.fs().yuka_dam_ptn = -1;
      g->device.game_save(gl, 3723000, 0);
      v = keep_v;
      gl.scr_flg = keep_f;
      saved = true;
    };
    const std::string in =
        "75 touch down 0 480 320\n76 touch up 0 480 320\n82 touch down 0 795 434\n83 touch up 0 795 434\n"
        "110 touch down 0 480 455\n112 touch up 0 480 455\n";
    const Result r = take("load_ask", lang, in, before,
                          [](const GameLib& gl) { return gl.sys_menu_pha == SlotCarousel::kLoadAsk; }, 400);
    if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
    EXPECT_EQ(r.pha, pha::kLoad) << lang;
    EXPECT_EQ(r.menu_state, SlotCarousel::kLoadAsk) << lang;
    EXPECT_GT(r.shot.bright(200, 220, 760, 260, 600), 20) << lang << ": the question";
    EXPECT_EQ(r.shot.bright(200, 255, 760, 285, 600), 0) << lang << ": no warning over the title";
    EXPECT_GT(r.shot.bright(140, 330, 800, 400, 600), 20) << lang << ": the buttons";
  }
}

TEST(SaveLoadScreenshotTest, ItemUseWindowOverTheMenu) {
  for (const std::string lang : {"ja", "en"}) {
    // The Menu key opens the grid; then the items screen's hand-over of a
    // heal item to the use (the items screen itself is still to come).
    bool handed = false;
    auto before = [&handed](GSYS& gsys) {
      gameSystem* g = gsys.game();
      if (handed || !g) return;
      GameLib& gl = g->gameLibWork;
      if (gl.gamPha != pha::kField || gl.mnuFlg != 0x20 || gl.menu_act_time != 0) return;
      constexpr int kHeal = 0;
      gl.scr_flg[flg::kItemsOwned + kHeal] = 3;
      gl.use_item_num = kHeal;
      gl.have_item_list[0] = kHeal;
      gl.have_item_list_max = 1;
      gl.itemIdx = 0;
      gl.use_item_wait_cnt = 0;
      gl.max_use_flg = 1;
      gl.max_use_mode = 0;
      gl.item_use_mode = 1;
      gl.player_max = static_cast<int8_t>(g->party.player_num_get(gl));
      gl.selUse = gl.selNum = 0;
      gl.selVec = 1;
      gl.selMax = gl.player_max;
      gl.mnuFlg |= 0x10 | 0x80;
      handed = true;
    };
    const std::string in = offscreen::opening_input() + "600 key down menu\n602 key up menu\n";
    const Result r = take("item_use", lang, in, before, [&handed](const GameLib&) { return handed; });
    if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
    EXPECT_GT(r.shot.bright(200, 220, 760, 260, 600), 20) << lang << ": the question";
    EXPECT_GT(r.shot.bright(310, 445, 680, 500, 600), 10) << lang << ": the information window";
  }
}

}  // namespace
