// The bestiary, its appearance map, the story and quest logs and the
// options' rights notice on the real renderer (offscreen) with the
// generated data set, reached as a player does: New Game, the opening
// talked through, the Menu key, the cursor onto the Catalog entry and
// decide; left onto "Location(s)" and decide; back twice, left onto the Memo
// entry and decide; down and right onto the guild tab; back, the System
// entry, the Option icon and a tap on "Expression of Rights"; Back, and a
// tap on "Agreement & Consent" (the agreement with its Close button). Before
// the menu opens the records say a few monsters were met, and a guild quest
// and a hunt are under way. Keeps bestiary_<lang>.png,
// bestiary_map_<lang>.png, memo_story_<lang>.png, memo_quest_<lang>.png,
// licence_notice_<lang>.png and agreement_<lang>.png in the test's working
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "offscreen_shot.h"
#include "platform/input_script.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {
using offscreen::Shot;

struct Pictures {
  std::map<std::string, Shot> shots;
  bool bestiary = false, map = false, memo = false, guild = false, notice = false, agreement = false;
  int preview_mon = -1;
};

std::string key(int f, const char* k) {
  return std::to_string(f) + " key down " + k + "\n" + std::to_string(f + 1) + " key up " + k + "\n";
}
std::string touch(int f, int x, int y) {
  const std::string at = " 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return std::to_string(f) + " touch down" + at + std::to_string(f + 2) + " touch up" + at;
}

// The records of a game a little way in: the first listed monster with a
// model and an appearance point complete and read, two more met and new.
void fill_records(gameSystem& g, GameLib& gl, Pictures& p) {
  const auto order = BattleDataTables::zukan_order(g.japan);
  int named = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    const int m = order[i];
    if (m < 0 || !Party::bestiary_monster(m)) continue;
    g.hooks.battle->monster_set(gl, m | 0x8000, 0);
    const int model = gl.zukan_monster_dat_tbl[0] & 0xFF;
    if (p.preview_mon < 0 && gl.zukan_monster_dat_tbl[5] != -1 && model < 26) {
      p.preview_mon = m;
      gl.scr_hensu[hensu::kBestiaryCursor] = static_cast<int16_t>(i);
    } else if (named >= 2) {
      continue;
    } else {
      ++named;
    }
    g.party.mon_zukan_set(gl, m, 1);
    auto& w = gl.scr_hensu[static_cast<size_t>(hensu::kMonsterInfo + m / 2)];  // complete, without a notice
    w = static_cast<int16_t>(static_cast<uint16_t>(w) | (2 << (m % 2 == 0 ? 0 : 8)));
  }
  g.core.byte_bit_set(gl, gl.scr_flg, flg::kBestiaryBits, flg::kBestiaryBytes, 2 * p.preview_mon + 1, 1);
  // a guild quest under way and a hunt in slot 0 for three of one reward
  const auto guild = WorldTables::quest_narabi_tbl[1];
  gl.scr_flg[static_cast<size_t>(flg::kQuestState + guild[0])] = 2;
  gl.scr_flg[static_cast<size_t>(flg::kQuestState + guild[1])] = 1;
  gl.scr_hensu[static_cast<size_t>(hunt::kState)] = 2;
  gl.scr_hensu[static_cast<size_t>(hunt::kTitle)] = 160;
  gl.scr_hensu[static_cast<size_t>(hunt::kMonster)] = static_cast<int16_t>(p.preview_mon);
  gl.scr_hensu[static_cast<size_t>(hunt::kCount)] = 3;
  gl.scr_hensu[static_cast<size_t>(hunt::kKills)] = 1;
  gl.scr_hensu[static_cast<size_t>(hunt::kHabitat)] = 4;
  gl.scr_hensu[static_cast<size_t>(hunt::kItemCount)] = 3;
  for (int u = 0; u < 3; ++u) gl.scr_hensu[static_cast<size_t>(hunt::kItems + u)] = 1;
  const auto story = WorldTables::quest_narabi_tbl[0];
  gl.scr_flg[static_cast<size_t>(flg::kQuestState + story[0])] = 2;
  gl.scr_flg[static_cast<size_t>(flg::kQuestState + story[1])] = 1;
}

Pictures take(const std::string& lang) {
  Pictures p;
  offscreen::GameRun run;
  run.name = "agreement_" + lang;
  run.lang = lang;
  run.max_frames = 1300;
  std::string in = offscreen::opening_input() + key(600, "menu");
  for (int i = 0; i < 4; ++i) in += key(640 + 6 * i, "right");  // entry 4
  in += key(670, "a");
  in += key(730, "left") + key(740, "a");               // Location(s)
  in += key(790, "escape") + key(805, "escape");        // the map, then the bestiary
  in += key(830, "left") + key(840, "a");               // entry 3
  in += key(890, "down") + key(900, "right");           // the guild tab
  in += key(950, "escape") + key(970, "down") + key(980, "left") + key(990, "a");  // entry 8
  in += touch(1040, SystemMenu::icon_x(SystemMenu::kOption) + 60, SystemMenu::icon_y(SystemMenu::kOption) + 60);
  run.input = in;
  long n = 0;
  run.before_update = [&](GSYS& gsys) {
    if (n == 590) fill_records(*gsys.game(), gsys.game()->gameLibWork, p);
  };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    const GameLib& gl = g.gameLibWork;
    auto keep = [&](const std::string& name) {
      const std::string file = (std::filesystem::current_path() / (name + "_" + lang + ".png")).string();
      Shot s;
      if (auto img = offscreen::save_and_read(g.platform, file)) s.img = std::make_unique<plat::RgbaImage>(std::move(*img));
      p.shots[name] = std::move(s);
    };
    // A tap on button b of the options' foot pair.
    auto tap_button = [&](int b_idx) {
      const LicenceButtons::Rect b = g.screens.option.licence.button_rect(b_idx, 0);
      const std::string at = " 0 " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\n";
      const long f = g.platform.frames_run() + 1;
      std::string error;
      auto script = plat::InputScript::parse(
          std::to_string(f) + " touch down" + at + std::to_string(f + 2) + " touch up" + at, error);
      EXPECT_TRUE(script) << error;
      if (script) g.platform.set_input_script(std::move(*script));
    };
    ++n;
    if (n == 724 || n == 784 || n == 884 || n == 944 || n == 1099) offscreen::draw_this_frame(gsys);  // the frames kept next
    if (n == 725) {
      p.bestiary = g.screens.zukan.open() && gl.genCnt == 0 && g.render.cobj(9) != nullptr;
      keep("bestiary");
    } else if (n == 785) {
      p.map = gl.zukan_jump_flg != 0 && g.menu.delegate_idx == 2;
      keep("bestiary_map");
    } else if (n == 885) {
      p.memo = gl.menu_title == (lang == "ja" ? "STORY" : "Story");
      keep("memo_story");
    } else if (n == 945) {
      p.guild = gl.menu_title == (lang == "ja" ? "クエスト" : "Quest") && gl.have_item_list_max >= 2;
      keep("memo_quest");
    } else if (n == 1060) {
      tap_button(1);  // the rights button of the stacked options, wherever its label puts it
    }
    if (n == 1100) {
      p.notice = g.screens.option.licence.isDrawMsgWin;
      keep("licence_notice");
      // Back closes the notice; then the agreement, with its Close button.
      const long f = g.platform.frames_run() + 1;
      std::string error;
      auto script = plat::InputScript::parse(
          std::to_string(f) + " key down escape\n" + std::to_string(f + 2) + " key up escape\n", error);
      if (script) g.platform.set_input_script(std::move(*script));
    } else if (n == 1120) {
      tap_button(0);
    }
    if (n >= 1150) {
      p.agreement = g.screens.option.licence.notice == LicenceButtons::Notice::kAgreement;
      return true;
    }
    return false;
  };
  Shot last = offscreen::take(run);
  p.shots["agreement"] = std::move(last);
  return p;
}

void check(const std::string& lang) {
  Pictures p = take(lang);
  if (!p.shots["licence_notice"].img) GTEST_SKIP() << "no offscreen window here";
  ASSERT_GE(p.preview_mon, 0) << lang;
  EXPECT_TRUE(p.bestiary) << lang << ": the cursor's monster with its model loaded";
  EXPECT_TRUE(p.map) << lang;
  EXPECT_TRUE(p.memo) << lang;
  EXPECT_TRUE(p.guild) << lang;
  EXPECT_TRUE(p.notice) << lang;
  const Shot& b = p.shots["bestiary"];
  ASSERT_TRUE(b.img);
  EXPECT_GT(b.bright(20, 22, 940, 110, 450), 200) << lang << ": the data sheet";
  EXPECT_GT(b.bright(540, 130, 850, 560, 450), 200) << lang << ": the list";
  EXPECT_GT(b.bright(60, 150, 500, 520, 150), 300) << lang << ": the model";
  const Shot& n = p.shots["licence_notice"];
  ASSERT_TRUE(n.img);
  EXPECT_GT(n.bright(60, 40, 900, 600, 450), 500) << lang << ": the notice's lines";
  EXPECT_TRUE(p.agreement) << lang << ": the agreement in the notice";
}

}  // namespace

TEST(BestiaryMemoScreenshotTest, BestiaryMapLogsAndRightsNoticeJa) { check("ja"); }
TEST(BestiaryMemoScreenshotTest, BestiaryMapLogsAndRightsNoticeEn) { check("en"); }
