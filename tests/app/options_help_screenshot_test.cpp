// The title's Options and Help on the real renderer (offscreen, Mesa's
// software renderer), in Japanese and in English, reached with the
// player's keys and taps: the first page of settings with its description
// box and the lit row; the pad's place with the pad in its square; the
// help grid with its description box; a help topic's page; the external
// keypad's set-up from the options' foot. Kept as options_LANG.png,
// pad_setting_LANG.png, help_grid_LANG.png, help_topic_LANG.png and
// keypad_LANG.png.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_system.h"
#include "core/phases.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

constexpr const char* kReveal = "75 touch down 0 480 320\n76 touch up 0 480 320\n";
// Down, right, down reach Options; "a" opens it.
constexpr const char* kToOptions = "82 key down down\n83 key up down\n88 key down right\n89 key up right\n"
                                   "94 key down down\n95 key up down\n100 key down a\n101 key up a\n";
// Down twice to Language, right twice to the third page, "a" on its first row.
constexpr const char* kToPad = "130 key down down\n131 key up down\n136 key down down\n137 key up down\n"
                               "142 key down right\n143 key up right\n172 key down right\n173 key up right\n"
                               "200 key down a\n201 key up a\n";
constexpr const char* kToHelp = "90 touch down 0 165 553\n91 touch up 0 165 553\n";
// The first key shows the pad cursor, the next opens topic 0; then one page on.
constexpr const char* kToTopic = "130 key down a\n131 key up a\n150 key down a\n151 key up a\n"
                                 "180 key down right\n181 key up right\n";

Shot shoot(const std::string& name, const std::string& lang, const std::string& input,
           const std::function<bool(const GameLib&)>& on) {
  int frames_on = 0;
  offscreen::GameRun run;
  run.name = name + "_" + lang;
  run.lang = lang;
  run.max_frames = 500;
  run.input = std::string(kReveal) + input;
  run.after_update = [&](GSYS& g) {
    GameLib& gl = g.game()->gameLibWork;
    gl.title_bg_use.fill(0);  // the clouds drift by the clock's milliseconds
    frames_on = on(gl) ? frames_on + 1 : 0;
    return frames_on >= 30;
  };
  return offscreen::take(run);
}

int yellow(const Shot& s, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const auto p = s.at(x, y);
      n += p.r > 200 && p.g > 200 && p.b < 90;
    }
  return n;
}

void check_options(const std::string& lang) {
  const Shot s = shoot("options", lang, kToOptions, [](const GameLib& gl) {
    return gl.gamPha == pha::kOptions && gl.menu_act_time == 0 && gl.selOpt == 0;
  });
  ASSERT_TRUE(s.img);
  EXPECT_GT(s.bright(100, 14, 860, 80, 600), 100) << "the BGM row's description";
  // Three rows on the first page: the two gauges and the language's value box.
  EXPECT_GT(s.bright(100, 240, 330, 280, 600), 20) << "the BGM label";
  EXPECT_GT(s.bright(100, 342, 330, 382, 600), 20) << "the SE label";
  EXPECT_GT(s.bright(520, 420, 790, 470, 600), 20) << "the language's value";
}

void check_pad(const std::string& lang) {
  const Shot s = shoot("pad_setting", lang, std::string(kToOptions) + kToPad, [](const GameLib& gl) {
    return gl.gamPha == pha::kOptions && gl.sub_menu_flg == 1;
  });
  ASSERT_TRUE(s.img);
  // The magenta square at the lower left, the pad drawn over it.
  int magenta = 0;
  for (int y = 180; y < 600; y += 4)
    for (int x = 40; x < 460; x += 4) {
      const auto p = s.at(x, y);
      magenta += p.r > 150 && p.b > 150 && p.g < 100;
    }
  EXPECT_GT(magenta, 2000) << "the placing square";
  EXPECT_GT(s.bright(600, 350, 860, 400, 450), 20) << "Confirm, lit";
  EXPECT_GT(s.bright(600, 460, 860, 510, 600), 20) << "Redo";
  EXPECT_GT(s.bright(640, 170, 800, 220, 450), 10) << "the opacity";
}

void check_help_grid(const std::string& lang) {
  const Shot s = shoot("help_grid", lang, kToHelp, [](const GameLib& gl) {
    return gl.gamPha == pha::kHelp && gl.menu_act_time == 0 && gl.sys_menu_pha == 0;
  });
  ASSERT_TRUE(s.img);
  EXPECT_GT(s.bright(100, 14, 860, 70, 600), 50) << "the first topic's description";
  EXPECT_GT(yellow(s, 100, 125, 460, 175), 20) << "the selected topic";
  EXPECT_GT(s.bright(500, 125, 850, 175, 600), 20) << "the second topic";
}

void check_help_topic(const std::string& lang) {
  const Shot s = shoot("help_topic", lang, std::string(kToHelp) + kToTopic, [](const GameLib& gl) {
    return gl.gamPha == pha::kHelp && gl.sys_menu_pha == 1 && gl.help_idx_sta == 210;
  });
  ASSERT_TRUE(s.img);
  EXPECT_GT(s.bright(40, 100, 880, 540, 500), 300) << "the page's text";
  EXPECT_EQ(s.bright(40, 560, 880, 600, 600), 0) << "nothing below the clipped page";
}

void check_keypad(const std::string& lang) {
  const Shot s = shoot("keypad", lang, std::string(kToOptions) + "130 touch down 0 480 613\n132 touch up 0 480 613\n",
                       [](const GameLib& gl) { return gl.gamPha == pha::kPadSetup; });
  ASSERT_TRUE(s.img);
  EXPECT_GT(yellow(s, 200, 100, 500, 300), 50) << "the three rows' labels";
  EXPECT_GT(s.bright(520, 100, 740, 150, 400), 10) << "OFF and ON";
  // The page stands on the menus' background, not on black.
  int blue = 0;
  for (int y = 320; y < 600; y += 4)
    for (int x = 100; x < 860; x += 4) blue += s.at(x, y).b > 60;
  EXPECT_GT(blue, 5000) << "the menu background under the rows";
}

TEST(OptionsHelpScreenshotTest, KeypadJapanese) { check_keypad("ja"); }
TEST(OptionsHelpScreenshotTest, KeypadEnglish) { check_keypad("en"); }
TEST(OptionsHelpScreenshotTest, OptionsJapanese) { check_options("ja"); }
TEST(OptionsHelpScreenshotTest, OptionsEnglish) { check_options("en"); }
TEST(OptionsHelpScreenshotTest, PadSettingJapanese) { check_pad("ja"); }
TEST(OptionsHelpScreenshotTest, PadSettingEnglish) { check_pad("en"); }
TEST(OptionsHelpScreenshotTest, HelpGridJapanese) { check_help_grid("ja"); }
TEST(OptionsHelpScreenshotTest, HelpGridEnglish) { check_help_grid("en"); }
TEST(OptionsHelpScreenshotTest, HelpTopicJapanese) { check_help_topic("ja"); }
TEST(OptionsHelpScreenshotTest, HelpTopicEnglish) { check_help_topic("en"); }

}  // namespace
