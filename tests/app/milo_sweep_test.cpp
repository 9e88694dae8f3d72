// Milo Island's sweep for guild quest 28 ("Sweeping Milo Island"), played
// on the real renderer (offscreen, Mesa's software renderer). A new game
// takes the quest on as the board does and lands on the island's pier
// (destination 26's cell, the landing's place 48, where the battles count
// the Pouch Bats defeated). The veteran hunter on the shelf below the cave
// mouth sends the party back in while fewer than ten are down; with the
// tenth counted he takes the report: the quest is done, its reward is in
// the bag and its slot is free. Keeps milo_veteran_en.png and
// milo_veteran_ja.png (the veteran on the stone shelf below the cave
// mouth, the pier beside it) in the test's working folder.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/world_tables.h"

namespace {

constexpr int kMilo = 26, kVeteran = 2, kQuest = 28, kBatCount = 54;

struct Sweep {
  offscreen::Shot shot;
  bool landed = false;
  int logical = -1;         // the landing's place
  int state_at_nine = -1;   // the quest's state after a talk with nine down
  int state_at_ten = -1;
  int herbs = -1, nets = -1, taken = -1;
};

Sweep play(const std::string& lang, bool report) {
  Sweep out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  offscreen::GameRun run;
  run.name = (report ? "milo_report_" : "milo_veteran_") + lang;
  run.lang = lang;
  run.max_frames = 5000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto idle = [&] { return gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1; };
    const auto state = [&] { return static_cast<int>(gl.scr_flg[flg::kQuestState + kQuest]); };
    auto& party = gsys.game()->party;
    ++wait;
    switch (stage) {
      case 0: {  // the start town: the quest taken on, off to the island's pier
        if (map != 2 || wait < 10) return false;
        party.quest_accept(gl, kQuest);
        const auto& d = WorldTables::world_map_data_tbl[26];
        offscreen::request_warp(gl, d[0], d[1], d[2], d[3]);
        gl.scr_hensu[hensu::kLogicalMap] = d[6];  // as the destination screen sets it
        stage = 1, wait = 0;
        return false;
      }
      case 1:  // ashore: nine bats down, a word with the veteran
        if (map != kMilo || wait < 20) return wait > 900;
        out.landed = true;
        out.logical = gl.scr_hensu[hensu::kLogicalMap];
        gl.scr_hensu[kBatCount] = 9;
        offscreen::stand_below(gl, kVeteran);
        stage = 2, wait = 0;
        return false;
      case 2:
        if (!report) {  // the shelf below the cave mouth, kept on screen
          if (wait == 60) offscreen::draw_this_frame(gsys);
          return wait > 60;
        }
        if (wait == 10) offscreen::press_key(gsys);
        if (wait > 20 && idle()) {
          out.state_at_nine = state();
          gl.scr_hensu[kBatCount] = 10;  // the tenth counted
          stage = 3, wait = 0;
        } else if (wait > 20 && wait % 40 == 0) {
          offscreen::press_key(gsys);
        }
        return wait > 1200;
      case 3:  // the report, pressed through
        if (wait == 10) offscreen::press_key(gsys);
        if (wait > 20 && state() == 2 && idle()) {
          out.state_at_ten = state();
          out.herbs = party.get_have_item_num(gl, 1, 1, 0);
          out.nets = party.get_have_item_num(gl, 41, 1, 0);
          out.taken = party.get_accept_quest(gl);
          return true;
        }
        if (wait > 20 && wait % 40 == 0) offscreen::press_key(gsys);
        return wait > 1500;
      default:
        return true;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

class MiloSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(MiloSweep, ThePartyLandsOnThePierBelowTheCaveMouth) {
  const Sweep s = play(GetParam(), false);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.landed);
  EXPECT_EQ(s.logical, 48) << "the landing's place, where the bats are counted";
}

TEST_P(MiloSweep, TheVeteranTakesTheReportOnceTenBatsAreDown) {
  const Sweep s = play(GetParam(), true);
  ASSERT_TRUE(s.shot.img);
  ASSERT_TRUE(s.landed);
  EXPECT_EQ(s.state_at_nine, 1) << "nine down: the quest goes on";
  EXPECT_EQ(s.state_at_ten, 2) << "ten down: the report is taken";
  EXPECT_GE(s.herbs, 4) << "Fine Herb x4";
  EXPECT_EQ(s.nets, 3) << "Special Capture Net x3";
  EXPECT_EQ(s.taken, 0) << "the quest's slot is free";
}

INSTANTIATE_TEST_SUITE_P(Languages, MiloSweep, ::testing::Values("en", "ja"));

}  // namespace
