// The status screen, its skill tab, the custom screen's base list, the
// skill equipment screen and its magic tab (the list, and the member window
// of a heal), and the items screen's captured-monster tab on the real
// renderer (offscreen, Mesa's software renderer) with the generated data
// set, played as a player would: New Game, the opening talked through, the
// Menu key, a tap on the entry's icon (and the decide key for the skill tab
// and the custom base list, taps on the magic tab and its Heal row, or on
// the monsters' tab). For the magic and the monsters the party first learns
// three spells and carries three captured monsters. Keeps <name>_<lang>.png
// in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "screens/screens.h"

namespace {
using offscreen::Shot;

struct Run {
  Shot shot;
  int depth = -1;
  std::string title;
  int entries = -1, mnu = 0, use_mode = 0, tab = -1;
};

struct Case {
  const char* name;
  int entry;
  const char* more;  // input after the entry's tap, from frame 700
  int depth;
  const char* title_en;
  const char* title_ja;
  bool stocked;  // the hero knows Heal, Heal All and Revive; three monsters are carried
};

std::string tap_at(int f, int x, int y) {
  const std::string at = " 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return std::to_string(f) + " touch down" + at + std::to_string(f + 2) + " touch up" + at;
}

// What a new game's party gets before the menu opens, for the cases that need it.
void stock(GameLib& gl) {
  auto& v = gl.scr_hensu;
  const int hero = v[hensu::kPartyOrder];
  for (int s : {42, 47, 62}) {
    auto& w = v[static_cast<size_t>(hensu::kSkillBits + hensu::kSkillBitWords * hero + s / 16)];
    w = static_cast<int16_t>(static_cast<uint16_t>(w) | (1u << (s % 16)));
  }
  const int monsters[3] = {1, 2, 3};
  for (int k = 0; k < 3; ++k) v[static_cast<size_t>(hensu::kCarriedMaterials + k)] = static_cast<int16_t>(monsters[k] | (3 << 9));
}

Run take(const Case& c, const std::string& lang) {
  Run out;
  offscreen::GameRun run;
  run.name = std::string(c.name) + "_" + lang;
  run.lang = lang;
  run.max_frames = 900;
  const int col = c.entry % 6;
  const int x = 160 * col + 80, y = 176 * (c.entry / 6) + 163 + (col == 1 || col == 4 ? 30 : 0);  // the icon's centre
  run.input = offscreen::opening_input() + "600 key down menu\n602 key up menu\n" + tap_at(660, x, y) + c.more;
  long n = 0;
  run.before_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (n == 590 && c.stocked) stock(gl);
    // The large portrait's expression changes with the clock: held on
    // expression 2 (smiling eyes and mouth laid over the figure).
    if (n >= 700 && std::string(c.name) == "status_face") {
      gl.genFlg = 2;
      gl.genCnt = 99;
    }
  };
  run.after_update = [&](GSYS&) { return ++n >= 800; };
  run.at_end = [&out](GSYS& gsys) {
    const GameLib& gl = gsys.game()->gameLibWork;
    out.depth = gsys.game()->menu.delegate_idx;
    out.title = gl.menu_title;
    out.entries = gl.have_item_list_max;
    out.mnu = gl.mnuFlg;
    out.use_mode = gl.item_use_mode;
    out.tab = gl.selGrp;
  };
  out.shot = offscreen::take(run);
  return out;
}

const std::string kDecideTwice = "700 key down a\n702 key up a\n720 key down a\n722 key up a\n";
const std::string kMagicTab = tap_at(700, 532, 54);
const std::string kMagicHeal = kMagicTab + tap_at(740, 276, 258);
const std::string kMonstersTab = tap_at(700, 777, 54);
const std::string kFavouritesMode = tap_at(700, 781, 135);

const Case kCases[] = {
    {"status", 2, "", 1, "Status", "ステータス", false},
    {"status_face", 2, "", 1, "Status", "ステータス", false},
    {"status_skills", 2, kDecideTwice.c_str(), 2, "Magic/Skills", "魔法・スキル", false},
    {"custom", 5, kDecideTwice.c_str(), 1, "Custom", "CUSTOM", false},
    {"custom_top", 5, "", 1, "Custom", "CUSTOM", false},
    {"custom_favourites", 5, kFavouritesMode.c_str(), 1, "Custom", "CUSTOM", false},
    {"skill_equip", 6, "", 1, "Equipment", "装備", false},
    {"magic", 6, kMagicTab.c_str(), 2, "Magic", "魔法", true},
    {"magic_heal", 6, kMagicHeal.c_str(), 2, "Magic", "魔法", true},
    {"items_captured", 0, kMonstersTab.c_str(), 1, "Items", "アイテム", true},
    {"items_empty", 0, "", 1, "Items", "アイテム", false},
};

void check(const Case& c, const std::string& lang) {
  const Run r = take(c, lang);
  if (!r.shot.img) GTEST_SKIP() << "no offscreen window here";
  const std::string name = c.name;
  EXPECT_EQ(r.depth, c.depth) << name << " " << lang;
  EXPECT_EQ(r.title, lang == "ja" ? c.title_ja : c.title_en) << name;
  // The screen's panels and text are drawn over the dark menu background.
  EXPECT_GT(r.shot.bright(0, 0, 960, 640, 450), 500) << name << " " << lang;
  if (name == "magic" || name == "magic_heal") {
    EXPECT_EQ(r.entries, 3) << "the three spells the hero knows";
  }
  if (name == "magic_heal") {
    EXPECT_NE(r.mnu & 0x2000, 0) << "the tap on Heal opens the skill-use window";
    EXPECT_EQ(r.use_mode, 5) << "on one member";
  }
  if (name == "items_captured") {
    EXPECT_EQ(r.tab, 5);
    EXPECT_EQ(r.entries, 3) << "the three carried monsters";
  }
  // The member portraits (90 x 66 from y 559 on the skill equipment
  // screen, from y 564 on the status screen) end at their frames: nothing
  // of them shows under the frame.
  if (name == "skill_equip") {
    EXPECT_GT(offscreen::skin_share(r.shot, 512, 562, 602, 622), 0.2) << "the portrait in its frame";
    EXPECT_LT(offscreen::skin_share(r.shot, 512, 628, 602, 640), 0.01) << "nothing of it under the frame";
    // The member's model stands left of the slot rows at the equipment
    // screen's size: warm colours (skin, hair, leather) there, none at the
    // screen's left edge nor under the description window.
    const auto warm = [&](int x0, int y0, int x1, int y1) {
      int n = 0;
      for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
          const offscreen::Px p = r.shot.at(x, y);
          n += p.r > p.b + 40;
        }
      return n;
    };
    EXPECT_GT(warm(90, 180, 480, 620), 300) << lang;
    EXPECT_LT(warm(4, 180, 80, 620), 5) << lang << ": at the left edge";
  }
  // The Custom screen asks whose weapon: the one member answers with her
  // bust-up in the question window's button (from x 438, y 329).
  if (name == "custom_top") {
    EXPECT_GT(r.shot.bright(438, 329, 538, 419, 450), 1000) << "the member's bust-up in its button";
  }
  // In the favourites mode the answers are the three weapon types' icons
  // (a fourth comes later in the story), from x 254, 184 apart.
  if (name == "custom_favourites") {
    EXPECT_EQ(r.tab, 2) << "the favourites mode";
    for (int i = 0; i < 3; ++i)
      EXPECT_GT(r.shot.bright(259 + 184 * i, 329, 349 + 184 * i, 419, 450), 300) << "weapon type " << i;
  }
  if (name == "status" || name == "status_face") {
    EXPECT_GT(offscreen::skin_share(r.shot, 190, 567, 280, 627), 0.2) << "the portrait in its frame";
    EXPECT_LT(offscreen::skin_share(r.shot, 190, 633, 280, 640), 0.01) << "nothing of it under the frame";
  }
}

TEST(MenuScreensScreenshot, StatusEn) { check(kCases[0], "en"); }
TEST(MenuScreensScreenshot, StatusJa) { check(kCases[0], "ja"); }
TEST(MenuScreensScreenshot, StatusFaceEn) { check(kCases[1], "en"); }
TEST(MenuScreensScreenshot, StatusFaceJa) { check(kCases[1], "ja"); }
TEST(MenuScreensScreenshot, StatusSkillsEn) { check(kCases[2], "en"); }
TEST(MenuScreensScreenshot, StatusSkillsJa) { check(kCases[2], "ja"); }
TEST(MenuScreensScreenshot, CustomEn) { check(kCases[3], "en"); }
TEST(MenuScreensScreenshot, CustomJa) { check(kCases[3], "ja"); }
TEST(MenuScreensScreenshot, CustomTopEn) { check(kCases[4], "en"); }
TEST(MenuScreensScreenshot, CustomTopJa) { check(kCases[4], "ja"); }
TEST(MenuScreensScreenshot, CustomFavouritesEn) { check(kCases[5], "en"); }
TEST(MenuScreensScreenshot, CustomFavouritesJa) { check(kCases[5], "ja"); }
TEST(MenuScreensScreenshot, SkillEquipEn) { check(kCases[6], "en"); }
TEST(MenuScreensScreenshot, SkillEquipJa) { check(kCases[6], "ja"); }
TEST(MenuScreensScreenshot, MagicEn) { check(kCases[7], "en"); }
TEST(MenuScreensScreenshot, MagicJa) { check(kCases[7], "ja"); }
TEST(MenuScreensScreenshot, MagicHealEn) { check(kCases[8], "en"); }
TEST(MenuScreensScreenshot, MagicHealJa) { check(kCases[8], "ja"); }
TEST(MenuScreensScreenshot, ItemsCapturedEn) { check(kCases[9], "en"); }
TEST(MenuScreensScreenshot, ItemsCapturedJa) { check(kCases[9], "ja"); }
TEST(MenuScreensScreenshot, ItemsEmptyEn) { check(kCases[10], "en"); }
TEST(MenuScreensScreenshot, ItemsEmptyJa) { check(kCases[10], "ja"); }

}  // namespace
