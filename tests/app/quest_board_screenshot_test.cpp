// The quest board screen on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set: the list in Japanese and the
// details of a hunt in English, kept as quest_board_ja.png and
// quest_board_en.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "party/quest_index.h"
#include "screens/screens.h"

namespace {
using offscreen::Shot;

constexpr int kTitleMenu = 7, kField = 13;

struct Board {
  Shot shot;
  int entries = 0;
  int sub_state = -1;
};

Board take(const std::string& lang, bool details) {
  Board b;
  bool started = false;
  int frames = 0;
  offscreen::GameRun run;
  run.name = "quest_board_" + lang;
  run.lang = lang;
  run.max_frames = 600;
  run.before_update = [&started, details](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (started || gl.gamPha != kTitleMenu) return;
    started = true;
    gl.gamPha = kField;
    gl.fs().eveChrCnt = 1;  // with a character slot the field draws its (empty) view under the screen
    gl.scr_hensu[hensu::kFieldMap] = 2;  // a field map (field 0 draws the destination screen)
    auto& v = gl.scr_hensu;
    gl.ply_name_tbl[0] = g.japan ? "レオン" : "Leon";
    v[hensu::kHunterExp] = 350;
    for (int q : {0, 1, 2, 21, 25, 26}) v[static_cast<size_t>(hensu::kQuestBoard + q)] = 1;
    gl.scr_flg[static_cast<size_t>(flg::kQuestState + 1)] = 1;
    v[hensu::kAcceptedQuests] = 2;
    const int j = 0;
    v[hunt::kState + j] = 1;
    v[hunt::kTitle + j] = 155;
    v[hunt::kMonster + j] = 54;
    v[hunt::kCount + j] = 3;
    v[hunt::kExp + j] = 150;
    v[hunt::kHabitat + j] = 2;
    v[hunt::kItemCount + j] = 3;
    v[hunt::kItems + 0] = 1;
    v[hunt::kItems + 1] = 1;
    v[hunt::kItems + 2] = 41;
    gl.shop_mode = MenuFrame::kShopQuestBoard;  // the board is the shop window's mission-board mode
    g.menu.menu_mission_init(gl);
    if (details) {
      QuestBoardScreen& board = g.screens.quest_board;
      board.show_row(static_cast<int>(board.rows().size()) - 1);  // the hunt
    }
    int step = 0;
    gsys.pass_hook = [&g, &gl, details, step]() mutable {
      gl.joyTrg = 0;
      if (details && step == 2) gl.joyTrg = 0x400;  // decide: the details open
      ++step;
      g.menu.menu_mission_ctrl(gl);
      g.menu.menu_mission_draw(gl);
    };
  };
  run.after_update = [&started, &frames](GSYS&) { return started && ++frames >= 12; };
  run.at_end = [&b](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    b.entries = static_cast<int>(gsys.game()->screens.quest_board.rows().size());
    b.sub_state = gl.selUse;
  };
  b.shot = offscreen::take(run);
  return b;
}

TEST(QuestBoardScreenshotTest, ListInJapanese) {
  const Board b = take("ja", false);
  ASSERT_TRUE(b.shot.img);
  EXPECT_EQ(b.entries, 6) << "quests 0, 1, 2, 25 (Luka Island), 26 (Sora Island) and the hunt";
  EXPECT_EQ(b.sub_state, 0);
  // Text in the title window, the heading and the first list rows.
  EXPECT_GT(b.shot.bright(40, 20, 170, 60, 600), 30);
  EXPECT_GT(b.shot.bright(500, 20, 700, 60, 600), 30);
  EXPECT_GT(b.shot.bright(550, 100, 870, 160, 600), 30);
  EXPECT_GT(b.shot.bright(12, 576, 500, 606, 600), 30);
}

TEST(QuestBoardScreenshotTest, HuntDetailsInEnglish) {
  const Board b = take("en", true);
  ASSERT_TRUE(b.shot.img);
  EXPECT_EQ(b.sub_state, 1);
  // The darkened screen behind the details, the title line and the buttons.
  EXPECT_GT(b.shot.bright(200, 200, 760, 230, 400), 20);
  EXPECT_GT(b.shot.bright(140, 340, 430, 400, 600), 20);
}

}  // namespace
