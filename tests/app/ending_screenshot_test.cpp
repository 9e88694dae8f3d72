// The ending's last screens on the real renderer (offscreen, Mesa's software
// renderer), played with a player's keys and taps from the last battle to
// the title, as tests/e2e/aether_ending.sh plays them: a new game with the
// story at "The Last Battle", the hero and his companion at level 90,
// carried before the heart's core of the Aether Domain. The heart's words,
// the battle by Auto, the dawn, the staff roll with decide held, the clear
// notice, the clear save (the card's button and "Save"), then the save
// screen's return button and "Yes" to the question: the title comes back,
// and the options' last page now holds the music player, which a tap on
// its row's button opens. Keeps clear_notice_<lang>.png, clear_saved_<lang>.png,
// clear_title_<lang>.png and clear_music_<lang>.png in the test's working
// folder, in Japanese and English.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "screens/save_load_screen.h"
#include "script/script_state.h"

namespace {
using offscreen::Shot;

std::string key(int f, const char* k) {
  return std::to_string(f) + " key down " + k + "\n" + std::to_string(f + 2) + " key up " + k + "\n";
}
std::string touch(int f, int x, int y) {
  const std::string at = " 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return std::to_string(f) + " touch down" + at + std::to_string(f + 2) + " touch up" + at;
}
// The decide key n times, 40 frames apart, from frame f.
std::string reads(int f, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += key(f + 40 * k, "a");
  return s;
}

// The e2e session's keys, then the way back to the title and into the
// music player.
std::string input() {
  std::string in =
      "75 touch down 0 480 320\n76 touch up 0 480 320\n82 key down down\n83 key up down\n"
      "88 key down right\n89 key up right\n94 key down down\n95 key up down\n100 key down up\n101 key up up\n"
      "106 key down a\n107 key up a\n115 touch down 0 243 421\n116 touch up 0 243 421\n";
  for (int f = 250; f <= 540; f += 20) in += key(f, "a");
  in += key(700, "up");  // face the heart
  in += reads(720, 4);
  in += key(1000, "a") + key(1020, "left") + key(1040, "up") + key(1060, "a");  // the chart, then Auto
  in += reads(1800, 16);                                                        // the results and the dawn
  in += "2440 key down a\n2900 key up a\n";                                     // the staff roll, fast
  in += reads(2950, 1) + reads(3100, 4);  // the clear notice, the card's button, "Save", the saved message
  in += touch(3300, 905, 578);            // the save screen's return button
  in += touch(3340, 670, 362);            // "Yes": back to the title
  // The title's Options, the last page (the left arrow wraps there), decide.
  in += touch(3440, 480, 320) + key(3447, "down") + key(3453, "right") + key(3459, "down") + key(3465, "a");
  in += touch(3505, 32, 318) + touch(3565, 652, 205);  // the row's "Sound Test" button
  return in;
}

struct Ending {
  std::map<std::string, Shot> shots;
  int notice_pha = -1, dawn_state = -1;
  int saved_pha = -1, saved_menu = -1, cleared = -1, card_mark = -1;
  int title_pha = -1;
  int end_pha = -1, player_open = -1;
};

Ending play(const std::string& lang) {
  Ending e;
  offscreen::GameRun run;
  run.name = "clear_music_" + lang;
  run.lang = lang;
  run.max_frames = 3720;
  run.input = input();
  long n = 0;
  int free_frames = 0;
  bool placed = false;
  run.before_update = [&](GSYS& gsys) {
    if (n == 0) gsys.game()->core.set_seed(gsys.game()->gameLibWork, 0, 7);
  };
  run.after_update = [&](GSYS& gsys) {
    gameSystem& g = *gsys.game();
    GameLib& gl = g.gameLibWork;
    ++n;
    // As --story 139 --party 0,1 --level 90 --warp 30,47,5 set the game up
    // once the new game's field has been free for 30 frames.
    if (!placed) {
      const bool field_free = gl.gamPha == pha::kField && gl.mnuFlg == 0 && gl.scr_hensu[hensu::kFieldMap] >= 1 &&
                              g.core.Scr_lock_chk(gl) == 0 && gl.ss().scr_msg_wait == 0 &&
                              gl.scr_flg[flg::kAutoEvent] == 0 && gl.scr_hensu[hensu::kEndRequest] == 0 &&
                              gl.fs().worpFlg == 0;
      free_frames = field_free ? free_frames + 1 : 0;
      if (free_frames >= 30) {
        placed = true;
        for (int q = 39; q <= 139; ++q)
          gl.scr_flg[static_cast<size_t>(flg::kQuestState + q)] = static_cast<int8_t>(q < 139 ? 2 : 1);
        auto& v = gl.scr_hensu;
        for (int k = 0; k < hensu::kPartyPlaces; ++k) v[static_cast<size_t>(hensu::kPartyOrder + k)] = k < 2 ? k : -1;
        for (int c = 0; c < 2; ++c) {
          const auto at = [c](int base) { return static_cast<size_t>(base + c); };
          v[at(hensu::kLevel)] = 89;
          g.party.lvup_dat_set(gl, c, 2);
          g.party.all_stat_add(gl, c, 0);
          g.core.sint_set2(gl, v, hensu::kHpLow + c, hensu::kHpHigh + c, g.party.chr_para_get(gl, c, 8));
          v[at(hensu::kEnergy)] = static_cast<int16_t>(v[at(hensu::kEnLevel)] + v[at(hensu::kEnPerm)] + v[at(hensu::kEnEquip)]);
          v[at(hensu::kStatus)] = 0;
        }
        gl.chrMakChk = true;
        offscreen::request_warp(gl, 30, 47, 5, 3);
      }
    }
    auto keep = [&](const std::string& name) {
      const std::string file = (std::filesystem::current_path() / (name + "_" + lang + ".png")).string();
      Shot s;
      if (auto img = offscreen::save_and_read(g.platform, file)) s.img = std::make_unique<plat::RgbaImage>(std::move(*img));
      e.shots[name] = std::move(s);
    };
    if (n == 3059 || n == 3289 || n == 3434) offscreen::draw_this_frame(gsys);  // the frames kept next
    if (n == 3060) {
      e.notice_pha = gl.gamPha;
      e.dawn_state = gl.scr_flg[static_cast<size_t>(flg::kQuestState + 140)];
      keep("clear_notice");
    } else if (n == 3290) {
      e.saved_pha = gl.gamPha;
      e.saved_menu = gl.sys_menu_pha;
      e.cleared = gl.sys_save[sys::kGameCleared];
      e.card_mark = gl.scr_hensu[hensu::kClearCount];
      keep("clear_saved");
    } else if (n == 3435) {
      e.title_pha = gl.gamPha;
      keep("clear_title");
    }
    if (n >= 3620) {
      e.end_pha = gl.gamPha;
      e.player_open = gl.fs().selItm;
      return true;
    }
    return false;
  };
  e.shots["clear_music"] = offscreen::take(run);
  return e;
}

class EndingShot : public ::testing::TestWithParam<const char*> {};

TEST_P(EndingShot, ClearNoticeClearSaveTitleAndMusicPlayer) {
  const std::string lang = GetParam();
  Ending e = play(lang);
  if (!e.shots["clear_music"].img) GTEST_SKIP() << "no offscreen window here";
  // The clear notice, the dawn's step done.
  EXPECT_EQ(e.notice_pha, pha::kClearNotice) << lang;
  EXPECT_EQ(e.dawn_state, 2) << lang;
  const Shot& notice = e.shots["clear_notice"];
  ASSERT_TRUE(notice.img) << lang;
  EXPECT_GT(notice.bright(40, 150, 920, 450, 300), 2000) << lang << ": the notice's lines";

  // The cleared game saved: the list is back with the card marked, and the
  // return button drawn over the black screen's frame (no label of the
  // field left over hides it).
  EXPECT_EQ(e.saved_pha, pha::kSave) << lang;
  EXPECT_EQ(e.saved_menu, SlotCarousel::kSaveList) << lang;
  EXPECT_EQ(e.cleared, 1) << lang;
  EXPECT_EQ(e.card_mark, 1) << lang;
  const Shot& saved = e.shots["clear_saved"];
  ASSERT_TRUE(saved.img) << lang;
  EXPECT_GT(saved.bright(380, 125, 560, 160, 400), 50) << lang << ": the slot's label with its mark";
  EXPECT_GT(saved.bright(870, 545, 945, 615, 450), 100) << lang << ": the return button";

  // Its tap and "Yes": the title, then the options' music player.
  EXPECT_TRUE(e.title_pha == pha::kTitleSetup || e.title_pha == pha::kTitleMenuSetup ||
              e.title_pha == pha::kTitleMenu)
      << lang << ": phase " << e.title_pha;
  const Shot& title = e.shots["clear_title"];
  ASSERT_TRUE(title.img) << lang;
  EXPECT_GT(title.lit_blocks(150), 100) << lang << ": the title picture";
  EXPECT_EQ(e.end_pha, pha::kOptions) << lang;
  EXPECT_EQ(e.player_open, 1) << lang << ": the music player is open";
  const Shot& music = e.shots["clear_music"];
  ASSERT_TRUE(music.img) << lang;
  EXPECT_GT(music.bright(330, 255, 610, 500, 450), 300) << lang << ": the song list";
}

INSTANTIATE_TEST_SUITE_P(Langs, EndingShot, ::testing::Values("ja", "en"));

}  // namespace
