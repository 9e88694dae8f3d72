// Peto Island, played on the real renderer (offscreen, Mesa's software
// renderer). A new game lands on the island's plank pier (destination 28's
// cell, the landing's place 50, where the sweep counts its toads). The
// farmer at his door asks for the great mantis of his fields to be put
// down: the first answer takes the request on (quest 18 under way, in a
// slot of its own). With story step 117 under way the shoot at the old
// tree's foot gives up its glowing seed: the step is done and the shoot
// no longer shows it. Keeps peto_farmer_en.png / peto_farmer_ja.png (the
// farmer before the farmhouse, the lane and the well) and
// peto_tree_en.png / peto_tree_ja.png (the old tree's clearing on the
// northern hill with the shoot) in the test's working folder. With
// "Sweeping Peto Island" taken on and ten toads counted, the rancher takes
// the report.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "tables/world_tables.h"

namespace {

constexpr int kPeto = 28, kFarmer = 2, kRancher = 3, kSeed = 6, kSweep = 29, kToadCount = 55;

struct Visit {
  offscreen::Shot shot;
  bool landed = false;
  int logical = -1;
  int quest = -1, taken = -1;     // quest 18's state and the slots in use after the farmer's offer
  int step = -1, seed_flag = -1;  // step 117's state and flag 146 after the shoot
};

// Lands on the pier, then either talks to the farmer (taking his request
// with the first answer) or, with step 117 under way, goes up to the old
// tree and takes the seed.
Visit play(const std::string& lang, bool tree) {
  Visit out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  offscreen::GameRun run;
  run.name = (tree ? "peto_tree_" : "peto_farmer_") + lang;
  run.lang = lang;
  run.max_frames = 5000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    ++wait;
    switch (stage) {
      case 0: {  // the start town: off to the island's pier
        if (map != 2 || wait < 10) return false;
        if (tree) gl.scr_flg[flg::kQuestState + 117] = 1;  // step 117 under way
        const auto& d = WorldTables::world_map_data_tbl[kPeto];
        offscreen::request_warp(gl, d[0], d[1], d[2], d[3]);
        gl.scr_hensu[hensu::kLogicalMap] = d[6];  // as the destination screen sets it
        stage = 1, wait = 0;
        return false;
      }
      case 1:  // ashore
        if (map != kPeto || wait < 20) return wait > 900;
        out.landed = true;
        out.logical = gl.scr_hensu[hensu::kLogicalMap];
        offscreen::stand_below(gl, tree ? kSeed : kFarmer);
        stage = 2, wait = 0;
        return false;
      case 2:  // the landmark kept on screen, then the talk
        if (wait == 60) offscreen::draw_this_frame(gsys);
        if (wait == 61) return true;  // the kept frame is the last one taken
        return false;
      default:
        return true;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

// The same landing, on to the talk: pressed through with the decide key
// (the first answer of a question).
Visit talk(const std::string& lang, bool tree) {
  Visit out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  offscreen::GameRun run;
  run.name = (tree ? "peto_seed_" : "peto_offer_") + lang;
  run.lang = lang;
  run.max_frames = 5000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    auto& party = gsys.game()->party;
    const auto flag = [&](int f) { return static_cast<int>(gl.scr_flg[static_cast<size_t>(f)]); };
    ++wait;
    switch (stage) {
      case 0: {
        if (map != 2 || wait < 10) return false;
        if (tree) gl.scr_flg[flg::kQuestState + 117] = 1;
        const auto& d = WorldTables::world_map_data_tbl[kPeto];
        offscreen::request_warp(gl, d[0], d[1], d[2], d[3]);
        gl.scr_hensu[hensu::kLogicalMap] = d[6];
        stage = 1, wait = 0;
        return false;
      }
      case 1:
        if (map != kPeto || wait < 20) return wait > 900;
        out.landed = true;
        offscreen::stand_below(gl, tree ? kSeed : kFarmer);
        stage = 2, wait = 0;
        return false;
      case 2:
        if (wait == 10) offscreen::press_key(gsys);
        if (wait > 30 && offscreen::event_over(gl)) {
          out.quest = flag(flg::kQuestState + 18);
          out.taken = party.get_accept_quest(gl);
          out.step = flag(flg::kQuestState + 117);
          out.seed_flag = flag(146);
          return true;
        }
        if (wait > 20 && wait % 30 == 0) offscreen::press_key(gsys);
        return wait > 2500;
      default:
        return true;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

// The sweep: "Sweeping Peto Island" taken on as the board does and ten
// Venom Toads counted (variable 55); the rancher takes the report: the
// request is done, its rewards are in the bag and its slot is free.
struct Sweep {
  bool landed = false;
  int quest = -1, water = -1, taken = -1;
};

Sweep sweep(const std::string& lang) {
  Sweep out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  offscreen::GameRun run;
  run.name = "peto_sweep_" + lang;
  run.lang = lang;
  run.max_frames = 5000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    auto& party = gsys.game()->party;
    ++wait;
    switch (stage) {
      case 0: {
        if (map != 2 || wait < 10) return false;
        party.quest_accept(gl, kSweep);
        const auto& d = WorldTables::world_map_data_tbl[kPeto];
        offscreen::request_warp(gl, d[0], d[1], d[2], d[3]);
        gl.scr_hensu[hensu::kLogicalMap] = d[6];
        stage = 1, wait = 0;
        return false;
      }
      case 1:
        if (map != kPeto || wait < 20) return wait > 900;
        out.landed = true;
        gl.scr_hensu[kToadCount] = 10;
        offscreen::stand_below(gl, kRancher);
        stage = 2, wait = 0;
        return false;
      case 2:
        if (wait == 10) offscreen::press_key(gsys);
        if (wait > 30 && offscreen::event_over(gl)) {
          out.quest = static_cast<int>(gl.scr_flg[static_cast<size_t>(flg::kQuestState + kSweep)]);
          out.water = party.get_have_item_num(gl, 11, 1, 0);
          out.taken = party.get_accept_quest(gl);
          return true;
        }
        if (wait > 20 && wait % 30 == 0) offscreen::press_key(gsys);
        return wait > 2500;
      default:
        return true;
    }
  };
  offscreen::take(run);
  return out;
}

class PetoIsland : public ::testing::TestWithParam<const char*> {};

TEST_P(PetoIsland, ThePartyLandsOnThePierOfThePastureIsland) {
  const Visit v = play(GetParam(), false);
  ASSERT_TRUE(v.shot.img);
  ASSERT_TRUE(v.landed);
  EXPECT_EQ(v.logical, 50) << "the landing's place, where the toads are counted";
  const Visit t = play(GetParam(), true);
  ASSERT_TRUE(t.shot.img);
}

TEST_P(PetoIsland, TheFarmersRequestIsTakenOnFromHimInPerson) {
  const Visit v = talk(GetParam(), false);
  ASSERT_TRUE(v.landed);
  EXPECT_EQ(v.quest, 1) << "The Rampager of Peto Island, under way";
  EXPECT_EQ(v.taken, 1) << "in a slot of its own";
}

TEST_P(PetoIsland, TheOldTreesShootGivesUpItsSeedWhileTheStepIsUnderWay) {
  const Visit v = talk(GetParam(), true);
  ASSERT_TRUE(v.landed);
  EXPECT_EQ(v.step, 2) << "The Seed of Peto Island, done";
  EXPECT_EQ(v.seed_flag, 1) << "the shoot shows no seed any more";
}

TEST_P(PetoIsland, TheRancherTakesTheReportOnceTenToadsAreDown) {
  const Sweep w = sweep(GetParam());
  ASSERT_TRUE(w.landed);
  EXPECT_EQ(w.quest, 2) << "Sweeping Peto Island, done";
  EXPECT_GE(w.water, 2) << "Revival Water x2";
  EXPECT_EQ(w.taken, 0) << "the quest's slot is free";
}

INSTANTIATE_TEST_SUITE_P(Languages, PetoIsland, ::testing::Values("en", "ja"));

}  // namespace
