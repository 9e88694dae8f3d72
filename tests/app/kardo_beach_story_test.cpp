// Kardo Island's last steps, played on the real renderer (offscreen, Mesa's
// software renderer): once the miners are freed ("The Southern Beach" under
// way, Kyle and Lucia on the beach), Kyle's words at the end of the east
// road end the beach's step, begin "Meeting Kyle Again" and the crabs'
// captain falls on them: the battle begins with the fixed formation 253.
// With the meeting behind it ("Lucia's Request" under way), Lucia's words
// end her request and begin "Report to the Guild", which Base Island's
// receptionist ends. Keeps kardo_beach_story_*.png (the receptionist's
// words) in the test's working folder, in English and Japanese.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "script/script_state.h"

namespace {

constexpr int kKardo = 6, kBase = 1;
constexpr int kKyle = 14, kLucia = 15, kReceptionist = 2;
constexpr int kBeach = 464, kMeeting = 465, kRequest = 466, kReport = 467;

struct Story {
  offscreen::Shot shot;
  int stage = 0;
  int beach = -1, meeting = -1, group = -1, request = -1, report_begun = -1, report = -1;
};

// With `battle`, plays up to the crabs' captain; else from Lucia's request
// to the report at the guild.
Story play(const std::string& lang, bool battle) {
  Story out;
  offscreen::NewGame ng;
  bool& started = ng.started;
  int wait = 0;
  offscreen::GameRun run;
  run.name = (battle ? "kardo_crabs_" : "kardo_beach_story_") + lang;
  run.lang = lang;
  run.max_frames = 6000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (started && out.stage == 2 && gl.gamPha != pha::kField && gl.gamPha != pha::kMapLoadWait) {
      out.group = gl.scr_hensu[hensu::kBattleGroup];
      out.meeting = gl.scr_flg[kMeeting];
      out.beach = gl.scr_flg[kBeach];
      out.stage = 9;
      return true;
    }
    if (!started || gl.gamPha != pha::kField || gl.fs().eveChrCnt == 0) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto flag = [&](int f) { return static_cast<int>(gl.scr_flg[static_cast<size_t>(f)]); };
    const bool quiet = gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1;
    ++wait;
    switch (out.stage) {
      case 0:  // in the town: the miners are freed; the party is sent to the beach
        if (map != 2 || wait < 10) return false;
        if (battle) {
          gl.scr_flg[kBeach] = 1;
        } else {
          gl.scr_flg[kBeach] = gl.scr_flg[kMeeting] = 2;
          gl.scr_flg[kRequest] = 1;
        }
        offscreen::request_warp(gl, kKardo, 131, 112, 3);
        out.stage = 1, wait = 0;
        return false;
      case 1:  // on the beach, before Kyle or Lucia
        if (map != kKardo || wait < 20) return wait > 600;
        offscreen::stand_below(gl, battle ? kKyle : kLucia);
        out.stage = battle ? 2 : 3, wait = 0;
        return false;
      case 2:  // Kyle's words, up to the battle
        if (wait > 30 && wait % 40 == 20) offscreen::press_key(gsys);
        return wait > 1500;
      case 3:  // Lucia's request
        if (wait < 30) return false;
        if (flag(kReport) == 1 && quiet) {
          out.request = flag(kRequest);
          out.report_begun = flag(kReport);
          offscreen::request_warp(gl, kBase, 39, 40, 1);
          out.stage = 4, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1500;
      case 4:  // at the guild's counter
        if (map != kBase || wait < 20) return wait > 600;
        offscreen::stand_below(gl, kReceptionist);
        out.stage = 5, wait = 0;
        return false;
      case 5:  // the report, kept on screen with its last page
        if (wait < 30) return false;
        if (flag(kReport) == 2) {
          out.report = flag(kReport);
          out.stage = 6, wait = 0;
        } else if (wait % 40 == 20) {
          offscreen::press_key(gsys);
        }
        return wait > 1500;
      default:
        return wait >= 30;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

class KardoBeachStory : public ::testing::TestWithParam<const char*> {};

TEST_P(KardoBeachStory, KylesMeetingBringsTheCrabsCaptain) {
  const Story s = play(GetParam(), true);
  ASSERT_TRUE(s.shot.img);
  ASSERT_EQ(s.stage, 9) << "the battle began";
  EXPECT_EQ(s.beach, 2) << "Kyle's words end the beach's step";
  EXPECT_EQ(s.meeting, 1) << "and begin the meeting";
  EXPECT_EQ(s.group, 253) << "the beach's fixed formation";
}

TEST_P(KardoBeachStory, LuciasRequestIsReportedAtTheGuild) {
  const Story s = play(GetParam(), false);
  ASSERT_TRUE(s.shot.img);
  ASSERT_EQ(s.stage, 6) << "the receptionist's words were reached";
  EXPECT_EQ(s.request, 2) << "Lucia's words end her request";
  EXPECT_EQ(s.report_begun, 1) << "and begin the report";
  EXPECT_EQ(s.report, 2) << "the receptionist ends the report";
}

INSTANTIATE_TEST_SUITE_P(Languages, KardoBeachStory, ::testing::Values("en", "ja"));

}  // namespace
