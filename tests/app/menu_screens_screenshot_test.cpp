// The status screen, its skill tab, the custom screen's base list and the
// skill equipment screen on the real renderer (offscreen, Mesa's software
// renderer) with the generated data set, played as a player would: New
// Game, the opening talked through, the Menu key, a tap on the entry's icon
// (and the decide key for the skill tab and the custom base list). Keeps
// status_<lang>.png, status_skills_<lang>.png, custom_<lang>.png and
// skill_equip_<lang>.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "menu/menu.h"
#include "offscreen_shot.h"

namespace {
using offscreen::Shot;

struct Run {
  Shot shot;
  int depth = -1;
  std::string title;
};

Run take(const std::string& name, const std::string& lang, int entry, bool decide) {
  Run out;
  offscreen::GameRun run;
  run.name = name + "_" + lang;
  run.lang = lang;
  run.max_frames = 900;
  const int col = entry % 6;
  const int x = 160 * col + 80, y = 176 * (entry / 6) + 163 + (col == 1 || col == 4 ? 30 : 0);  // the icon's centre
  const std::string at = " 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
  run.input = offscreen::opening_input() + "600 key down menu\n602 key up menu\n660 touch down" + at + "662 touch up" +
              at + (decide ? "700 key down a\n702 key up a\n720 key down a\n722 key up a\n" : "");
  long n = 0;
  run.after_update = [&](GSYS&) { return ++n >= 760; };
  run.at_end = [&out](GSYS& gsys) {
    out.depth = gsys.game()->menu.delegate_idx;
    out.title = gsys.game()->gameLibWork.menu_title;
  };
  out.shot = offscreen::take(run);
  return out;
}

struct Case {
  const char* name;
  int entry;
  bool decide;
  int depth;
  const char* title_en;
  const char* title_ja;
};

constexpr Case kCases[] = {
    {"status", 2, false, 1, "Status", "ステータス"},
    {"status_skills", 2, true, 2, "Magic/Skills", "魔法・スキル"},
    {"custom", 5, true, 1, "Custom", "CUSTOM"},
    {"skill_equip", 6, false, 1, "Equipment", "装備"},
};

void check(const Case& c, const std::string& lang) {
  const Run r = take(c.name, lang, c.entry, c.decide);
  if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
  EXPECT_EQ(r.depth, c.depth) << c.name << " " << lang;
  EXPECT_EQ(r.title, lang == "ja" ? c.title_ja : c.title_en) << c.name;
  // The screen's panels and text are drawn over the dark menu background.
  EXPECT_GT(r.shot.bright(0, 0, 960, 640, 450), 500) << c.name << " " << lang;
}

TEST(MenuScreensScreenshot, StatusEn) { check(kCases[0], "en"); }
TEST(MenuScreensScreenshot, StatusJa) { check(kCases[0], "ja"); }
TEST(MenuScreensScreenshot, StatusSkillsEn) { check(kCases[1], "en"); }
TEST(MenuScreensScreenshot, StatusSkillsJa) { check(kCases[1], "ja"); }
TEST(MenuScreensScreenshot, CustomEn) { check(kCases[2], "en"); }
TEST(MenuScreensScreenshot, CustomJa) { check(kCases[2], "ja"); }
TEST(MenuScreensScreenshot, SkillEquipEn) { check(kCases[3], "en"); }
TEST(MenuScreensScreenshot, SkillEquipJa) { check(kCases[3], "ja"); }

}  // namespace
