// Talking in the start town on the real renderer (offscreen, Mesa's
// software renderer) with the generated data set, after New Game with the
// opening scene seen: the hero walks left to Galeos, talks, and the talk
// plays with both portraits and a choice (kept as town_talk_en.png and
// town_talk_ja.png); answering it sets the story flag and Galeos steps
// aside. The guild clerk's talk opens the quest board with the first
// requests on it, and leaving the board ends the talk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "live_input.h"
#include "offscreen_shot.h"
#include "platform/input_script.h"
#include "screens/screens.h"
#include "script/script_state.h"

namespace {

constexpr int kGaleos = 11, kClerk = 2;
constexpr int kReadyFlag = 231;
constexpr int kTalkEvent = 1;

// Presses the decide key (or key) in the next frames.
void press(GSYS& gsys, const char* key = "a") { offscreen::press_key(gsys, key); }

// Starts a new game whose opening scene counts as seen.
// The town is up with its characters.
bool in_town(const offscreen::NewGame& ng, const GameLib& gl) {
  return ng.on_field(gl);
}

// What the Galeos talk showed and did.
struct GaleosTalk {
  offscreen::Shot shot;
  int person = -1, kind = -1;
  bool portraits = false, choice = false, speaker = false;
  int flag_after = -1, kind_after = -1, y_before = -1, y_after = -1;
  bool cleared = false;
};

// Walks left until the hero stops in front of Galeos and talks. With
// `answer`, the run answers the choice and waits for the talk to end;
// otherwise it stops on the choice (the kept picture).
GaleosTalk galeos_talk(const std::string& lang, bool answer) {
  GaleosTalk out;
  offscreen::NewGame ng;
  int stage = 0, still = 0, last_x = -1, wait = 0;
  offscreen::GameRun run;
  run.name = answer ? "town_answer_" + lang : "town_talk_" + lang;
  run.lang = lang;
  run.max_frames = 6000;
  run.input = "1 key down left\n";
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!in_town(ng, gl)) return false;
    ++wait;
    switch (stage) {
      case 0:  // walking left until a person stops the hero
        still = gl.fs().gchr_x[0] == last_x ? still + 1 : 0;
        last_x = gl.fs().gchr_x[0];
        if (still < 8) return false;
        out.person = gsys.game()->field.talk_chk(gl, 0, gl.fs().gchr_x[0], gl.fs().gchr_y[0], 2, 1);
        out.y_before = gl.fs().gchr_y[kGaleos];
        {
          const long f = gsys.platform.frames_run() + 1;
          std::string error;
          auto script = plat::InputScript::parse(std::to_string(f) + " key up left\n" + std::to_string(f + 2) +
                                                     " key down a\n" + std::to_string(f + 4) + " key up a\n",
                                                 error);
          if (script) gsys.platform.set_input_script(std::move(*script));
        }
        stage = 1, wait = 0;
        return false;
      case 1:  // the talk runs: its pages are read on until the choice
        if (out.kind < 0 && gl.scr_hensu[hensu::kEventKind] != 0) out.kind = gl.scr_hensu[hensu::kEventKind];
        if (gl.ss().bupImg[1] > 0 && gl.ss().bupImg[2] > 0) out.portraits = true;
        if (gl.ss().name_win_cod == 4) out.speaker = true;
        if (gl.ss().scr_msg_wait == 2 && gl.ss().scr_msg_put_cnt >= gl.ss().scr_msg_cnt_max) {
          out.choice = true;
          if (!answer) return wait > 30;  // the choice shown for a moment
          press(gsys);
          stage = 2, wait = 0;
          return false;
        }
        if (wait % 40 == 39 && gl.ss().scr_msg_wait != 2) press(gsys);
        return wait > 900;
      default:  // answered: the pages after the choice, then the move
        if ((gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0) && wait % 40 == 39) press(gsys);
        if (gl.scr_hensu[hensu::kEventKind] == 0 && gl.ss().scr_msg_idx == -1 && gl.fs().chr_mov_flg == 0 && wait > 60) {
          out.flag_after = gl.scr_flg[kReadyFlag];
          out.kind_after = gl.scr_hensu[hensu::kEventKind];
          out.y_after = gl.fs().gchr_y[kGaleos];
          out.cleared = gl.ss().bupImg[0] <= 0 && gl.ss().bupImg[1] <= 0 && gl.ss().bupImg[2] <= 0;
          return true;
        }
        return wait > 900;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

TEST(TownTalkTest, GaleosTalksWithPortraitsAndAChoice) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const GaleosTalk t = galeos_talk(lang, false);
    ASSERT_TRUE(t.shot.img);
    EXPECT_EQ(t.person, kGaleos) << "Galeos waits outside once the opening was seen";
    EXPECT_EQ(t.kind, kTalkEvent) << "the talk starts the talk event";
    EXPECT_TRUE(t.speaker) << "his name is on the speaker plate";
    EXPECT_TRUE(t.portraits) << "the hero's and Galeos's portraits are shown";
    EXPECT_TRUE(t.choice) << "the talk asks a question";
    // The portraits stand left and right above the window, lit.
    EXPECT_GT(t.shot.bright(40, 120, 340, 460, 300), 2000);
    EXPECT_GT(t.shot.bright(620, 120, 920, 460, 300), 2000);
  }
}

TEST(TownTalkTest, AnsweringSetsTheStoryFlagAndGaleosStepsAside) {
  const GaleosTalk t = galeos_talk("en", true);
  ASSERT_TRUE(t.shot.img);
  ASSERT_TRUE(t.choice);
  EXPECT_EQ(t.flag_after, 1) << "the answer's line writes the story flag";
  EXPECT_EQ(t.kind_after, 0) << "the talk has ended";
  EXPECT_EQ(t.y_after, t.y_before - 60) << "Galeos stepped one cell up";
  EXPECT_TRUE(t.cleared) << "the portraits are gone once the talk is over";
}

// The share of a box's pixels that are of the menus' deep blue (blue well
// above red and green): the menu screens' background, never the field's
// grass and cobbles.
double share(const offscreen::Shot& shot, int x0, int y0, int x1, int y1, bool (*is)(const offscreen::Px&)) {
  int hit = 0, all = 0;
  for (int y = y0; y < y1; y += 4)
    for (int x = x0; x < x1; x += 4) {
      ++all;
      if (is(shot.at(x, y))) ++hit;
    }
  return all == 0 ? 0 : static_cast<double>(hit) / all;
}
double menu_blue(const offscreen::Shot& shot, int x0, int y0, int x1, int y1) {
  return share(shot, x0, y0, x1, y1, [](const offscreen::Px& p) { return p.b > p.r + 30 && p.b > p.g + 10; });
}
// The same for the deep red of the windows of colour set 2.
double menu_red(const offscreen::Shot& shot, int x0, int y0, int x1, int y1) {
  return share(shot, x0, y0, x1, y1, [](const offscreen::Px& p) { return p.r > p.b + 30 && p.r > p.g + 30; });
}

struct ClerkBoard {
  offscreen::Shot shot;
  int person = -1, mode = -1, entries = -1;
  bool ended = false;
  int cursor_after_tap = -1, state_after_tap = -1, state_after_second_tap = -1;
};

enum class OnBoard { kLook, kLeave, kTapRows };

// The hero is put below the guild clerk facing her and talks; the first
// answer opens the quest board. With `leave`, the Back key then closes it;
// otherwise the run stops with the board shown (the kept picture). With
// kTapRows a finger taps the second row, then the same row again.
ClerkBoard clerk_board(const std::string& lang, OnBoard what) {
  const bool leave = what == OnBoard::kLeave;
  ClerkBoard out;
  offscreen::NewGame ng;
  int stage = 0, wait = 0;
  offscreen::GameRun run;
  run.name = leave ? "town_board_left_" + lang : what == OnBoard::kTapRows ? "town_board_tapped_" + lang : "town_board_" + lang;
  run.lang = lang;
  run.max_frames = 4000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    if (!in_town(ng, gl)) return false;
    ++wait;
    switch (stage) {
      case 0:  // the hero is put below her, facing her
        if (wait < 10) return false;
        offscreen::stand_below(gl, kClerk);
        // Two rows to tap: quest 1 stands taken on, as a record from before
        // its place lost its map would have it (a quest not yet taken whose
        // place has no map is not on the board).
        if (what == OnBoard::kTapRows) gl.scr_flg[static_cast<size_t>(flg::kQuestState + 1)] = 1;
        stage = 2, wait = 0;
        return false;
      case 2:  // facing her: talk, then read the pages and take the first answer
        if (wait == 20) {
          out.person = g.field.talk_chk(gl, 0, gl.fs().gchr_x[0], gl.fs().gchr_y[0], 1, 1);
          press(gsys);
        }
        if (gl.scr_hensu[hensu::kShopRequest] != 0) {
          out.mode = gl.shop_mode;
          out.entries = static_cast<int>(g.screens.quest_board.rows().size());
          stage = 3, wait = 0;
          return false;
        }
        if (wait > 20 && wait % 40 == 39) press(gsys);
        return wait > 1200;
      case 3:
        if (wait < 30) return false;  // the board shown for a moment
        if (what == OnBoard::kTapRows) {
          offscreen::tap(gsys, gsys.platform.frames_run(), 680, 190);  // the second row
          stage = 5, wait = 0;
          return false;
        }
        if (!leave) return true;
        press(gsys, "escape");  // the Back key leaves the board
        stage = 4, wait = 0;
        return false;
      case 5:
        if (wait < 20) return false;
        out.cursor_after_tap = g.screens.quest_board.cursor();
        out.state_after_tap = gl.selUse;
        offscreen::tap(gsys, gsys.platform.frames_run(), 680, 190);  // the same row again
        stage = 6, wait = 0;
        return false;
      case 6:
        if (wait < 20) return false;
        out.state_after_second_tap = gl.selUse;
        return true;
      default:
        if (gl.scr_hensu[hensu::kShopRequest] == 0 && gl.scr_hensu[hensu::kEventKind] == 0) {
          out.ended = true;
          return wait > 5;
        }
        return wait > 300;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

TEST(TownTalkTest, TheGuildClerkOpensTheQuestBoardAndItIsDrawn) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const ClerkBoard b = clerk_board(lang, OnBoard::kLook);
    ASSERT_TRUE(b.shot.img);
    EXPECT_EQ(b.person, kClerk) << "the hero faces the guild clerk";
    EXPECT_EQ(b.mode, MenuFrame::kShopQuestBoard) << "the first answer opens the quest board";
    EXPECT_GE(b.entries, 1) << "the guild's first request whose place has a map is on it";
    // The board covers the field: the menus' background under the list,
    // the list's rows (dark frames, and empty frames below the requests)
    // over it, and the first row's title.
    EXPECT_GT(menu_blue(b.shot, 480, 480, 900, 560), 0.7) << "the background";
    EXPECT_GT(share(b.shot, 500, 104, 870, 340, [](const offscreen::Px& p) { return std::max({p.r, p.g, p.b}) < 70; }), 0.45)
        << "the list rows' dark frames";
    EXPECT_LT(menu_blue(b.shot, 504, 360, 866, 456), 0.3) << "the empty frames below the requests";
    EXPECT_GT(b.shot.bright(500, 100, 870, 160, 600), 30) << "the first row's title";
    EXPECT_GT(b.shot.bright(502, 108, 532, 136, 300), 150) << "the first row's icon is drawn in its colours, not black";
    // The few requests do not scroll: the bar is its red line down the
    // whole well; and the board shows the rank window alone (no points or
    // play-time window at the lower right).
    EXPECT_GT(menu_red(b.shot, 915, 200, 919, 450), 0.9) << "the scroll bar";
    EXPECT_GT(menu_blue(b.shot, 926, 200, 956, 450), 0.7) << "nothing stands beside the bar";
    EXPECT_GT(menu_blue(b.shot, 740, 485, 870, 550), 0.7) << "no information window beside the rank";
  }
}

TEST(TownTalkTest, TheBackKeyLeavesTheBoardAndEndsTheTalk) {
  const ClerkBoard b = clerk_board("en", OnBoard::kLeave);
  ASSERT_TRUE(b.shot.img);
  ASSERT_EQ(b.mode, MenuFrame::kShopQuestBoard);
  EXPECT_TRUE(b.ended) << "leaving the board ends the talk and closes the shop";
  EXPECT_LT(menu_blue(b.shot, 480, 90, 900, 470), 0.3) << "the field is back";
}

// A finger on the board's list: the first tap on a row moves the cursor
// there, a tap on the row under the cursor opens its details.
TEST(TownTalkTest, TappingABoardRowMovesTheCursorAndASecondTapOpensIt) {
  const ClerkBoard b = clerk_board("en", OnBoard::kTapRows);
  ASSERT_TRUE(b.shot.img);
  ASSERT_EQ(b.mode, MenuFrame::kShopQuestBoard);
  ASSERT_GE(b.entries, 2);
  EXPECT_EQ(b.cursor_after_tap, 1);
  EXPECT_EQ(b.state_after_tap, 0) << "the first tap only moves the cursor";
  EXPECT_EQ(b.state_after_second_tap, 1) << "the second tap opens the details";
}

}  // namespace
