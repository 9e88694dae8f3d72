// The guild receptionist's report on Base Island on the real renderer
// (offscreen, Mesa's software renderer): a new game whose first chapter is
// reported and whose request "The Road to Kardo Island" is taken on, the
// landing on Kardo Island's square read through, then back at the guild's
// counter the decide key talks to her: her first page reports the request.
// Kept as guild_report_en.png and guild_report_ja.png in the test's
// working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "party/quest_index.h"
#include "script/script_state.h"

namespace {

constexpr int kBaseIsland = 1, kKardo = 6;
constexpr int kRoadToKardo = 1;
constexpr int kReceptionistName = 20;  // the speaker plate's name row

struct Report {
  offscreen::Shot shot;
  int stage = 0;
  bool spoke = false;
};

Report play(const std::string& lang) {
  Report out;
  offscreen::NewGame ng;
  int wait = 0, shown = 0;
  offscreen::GameRun run;
  run.name = "guild_report_" + lang;
  run.lang = lang;
  run.max_frames = 6000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.started) return false;
    const bool field_free = gl.gamPha == pha::kField && gl.fs().eveChrCnt != 0;
    const bool words_read = gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    ++wait;
    switch (out.stage) {
      case 0:  // the start town: the chapter reported, the request taken on, then the voyage
        if (!field_free || wait < 10) return false;
        gl.scr_flg[flg::kQuestState + 0] = quest::kDone;
        gl.scr_flg[451] = 2;
        gsys.game()->party.quest_exp_add(gl, 0, 0);
        gsys.game()->party.quest_accept(gl, kRoadToKardo);
        gl.scr_flg[456] = 1;
        offscreen::request_warp(gl, kKardo, 20, 88, 1);
        out.stage = 1, wait = 0;
        return false;
      case 1:  // the landing's words read through
        if (map != kKardo || wait < 20) return wait > 1500;
        if (gl.scr_flg[457] != 0 && words_read) {
          offscreen::request_warp(gl, kBaseIsland, 39, 40, 1);
          out.stage = 2, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1500;
      case 2:  // at the guild's counter, facing her: a word with her
        if (map != kBaseIsland || !field_free) return wait > 1500;
        if (gl.ss().name_win_cod == kReceptionistName) {
          out.spoke = true;
          // Her first page, kept once it is revealed in full.
          if (gl.ss().scr_msg_cnt_max > 0 && gl.ss().scr_msg_put_cnt >= gl.ss().scr_msg_cnt_max) ++shown;
          return shown >= 10 || wait > 1500;
        }
        if (wait % 40 == 20) offscreen::press_key(gsys);
        return wait > 1500;
      default:
        return true;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

class GuildReport : public ::testing::TestWithParam<const char*> {};

TEST_P(GuildReport, TheReceptionistReportsTheRoadToKardo) {
  const Report r = play(GetParam());
  ASSERT_TRUE(r.shot.img);
  ASSERT_EQ(r.stage, 2) << "the party came back to the guild's counter";
  EXPECT_TRUE(r.spoke) << "her words open under her name";
}

INSTANTIATE_TEST_SUITE_P(Languages, GuildReport, ::testing::Values("en", "ja"));

}  // namespace
