// Luka Island's herbs for guild quest 25 ("Gathering Herbs on Luka
// Island"), played on the real renderer (offscreen, Mesa's software
// renderer). A new game takes the quest on as the board does, which opens
// the island on the destination screen; the party lands on the landing
// stage (destination 25's cell). Before the quest a clump of herbs is only
// looked at; with the quest under way the decide key picks each of the five
// clumps in turn: each picked one leaves the meadow and the basket's count
// goes one to five. The shopkeeper on the quay then takes the basket: the
// quest is done, its reward is in the bag and its slot is free, and the
// sweep of Milo Island (guild quest 28) is on the board. Keeps
// luka_herbs_en.png and luka_herbs_ja.png (the fifth clump's words) in the
// test's working folder, with the keeper's words at the lighthouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "script/script_state.h"
#include "tables/world_tables.h"

namespace {

constexpr int kLuka = 25, kShopkeeper = 2, kKeeper = 5, kFirstHerb = 7, kHerbs = 5;
constexpr int kQuest = 25;

struct Basket {
  offscreen::Shot shot;
  int stage = 0;
  int looked = -1;                 // the clump's flag after a look outside the quest
  std::vector<int> counts;         // clumps picked after each pick
  std::vector<bool> gone;          // each picked clump left the meadow
  int quest_before = -1;           // the quest's state once taken on
};

int picked(const GameLib& gl) {
  int n = 0;
  for (int k = 0; k < kHerbs; ++k) n += gl.scr_flg[static_cast<size_t>(flg::kHerbsPicked + k)];
  return n;
}

Basket play(const std::string& lang) {
  Basket out;
  offscreen::NewGame ng;
  int wait = 0, herb = 0;
  bool asked = false;
  offscreen::GameRun run;
  run.name = "luka_herbs_" + lang;
  run.lang = lang;
  run.max_frames = 6000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto idle = [&] { return gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1; };
    const auto quest = [&] { return static_cast<int>(gl.scr_flg[flg::kQuestState + kQuest]); };
    ++wait;
    switch (out.stage) {
      case 0: {  // the start town: off to the island before the quest
        if (map != 2 || wait < 10) return false;
        const auto& d = WorldTables::world_map_data_tbl[25];
        offscreen::request_warp(gl, d[0], d[1], d[2], d[3]);
        out.stage = 1, wait = 0;
        return false;
      }
      case 1:  // a look at the first clump, the quest not taken on
        if (map != kLuka || wait < 20) return wait > 900;
        if (!asked) {
          offscreen::stand_below(gl, kFirstHerb);
          asked = true;
          wait = 0;
          return false;
        }
        if (wait == 10) offscreen::press_key(gsys);
        if (wait > 30 && idle()) {
          out.looked = gl.scr_flg[static_cast<size_t>(flg::kHerbsPicked)];
          gsys.game()->party.quest_accept(gl, kQuest);  // as the board takes it on
          out.quest_before = quest();
          out.stage = 2, wait = 0, asked = false;
        } else if (wait > 30 && wait % 40 == 0) {
          offscreen::press_key(gsys);
        }
        return wait > 900;
      case 2:  // the five clumps, one after another
        if (!asked) {
          if (wait < 10) return false;
          offscreen::stand_below(gl, kFirstHerb + herb);
          asked = true;
          wait = 0;
          return false;
        }
        if (wait == 10) offscreen::press_key(gsys);
        if (wait > 20 && picked(gl) == herb + 1 && idle()) {
          out.counts.push_back(picked(gl));
          out.gone.push_back(gl.fs().gchr_flg[static_cast<size_t>(kFirstHerb + herb)] == 0);
          asked = false, wait = 0;
          if (++herb == kHerbs) out.stage = 3;
          return false;
        }
        if (herb == kHerbs - 1 && wait > 20 && picked(gl) == kHerbs && gl.ss().scr_msg_idx != -1) {
          // The fifth clump's words are kept on screen.
          if (wait == 120) offscreen::draw_this_frame(gsys);
          if (wait == 121) {
            out.counts.push_back(picked(gl));
            out.gone.push_back(gl.fs().gchr_flg[static_cast<size_t>(kFirstHerb + herb)] == 0);
            out.stage = 4, wait = 0;
            return true;
          }
          return false;
        }
        if (wait > 30 && wait % 40 == 0) offscreen::press_key(gsys);
        return wait > 900;
      default:
        return true;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

// The report: the basket full, the shopkeeper takes it.
struct Report {
  offscreen::Shot shot;
  bool reached = false;
  int quest = -1, traps = -1, feed = -1, taken = -1;
  int milo_offered = -1;  // the board word of "Sweeping Milo Island"
};

Report report(const std::string& lang) {
  Report out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0, settled = 0;
  offscreen::GameRun run;
  run.name = "luka_report_" + lang;
  run.lang = lang;
  run.max_frames = 3000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    ++wait;
    switch (stage) {
      case 0:
        if (map != 2 || wait < 10) return false;
        gsys.game()->party.quest_accept(gl, kQuest);
        for (int k = 0; k < kHerbs; ++k) gl.scr_flg[static_cast<size_t>(flg::kHerbsPicked + k)] = 1;
        offscreen::request_warp(gl, kLuka, 44, 58, 1);
        stage = 1, wait = 0;
        return false;
      case 1:
        if (map != kLuka || wait < 20) return wait > 900;
        offscreen::stand_below(gl, kShopkeeper);
        stage = 2, wait = 0;
        return false;
      case 2:
        if (wait == 10) offscreen::press_key(gsys);
        if (gl.scr_flg[flg::kQuestState + kQuest] == 2 && gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1) {
          if (++settled < 10) return false;  // the script goes on after the last page
          out.reached = true;
          out.quest = gl.scr_flg[flg::kQuestState + kQuest];
          out.traps = gsys.game()->party.get_have_item_num(gl, 46, 1, 0);
          out.feed = gsys.game()->party.get_have_item_num(gl, 49, 1, 0);
          out.taken = gsys.game()->party.get_accept_quest(gl);
          out.milo_offered = gl.scr_hensu[hensu::kQuestBoard + 28];
          return true;
        }
        if (wait > 10 && wait % 40 == 0) offscreen::press_key(gsys);
        return wait > 1500;
      default:
        return true;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

// The island's landmark: the lighthouse keeper at the foot of the
// lighthouse on the northern cape tells what it is for (kept as
// luka_lighthouse_en.png and luka_lighthouse_ja.png).
struct Keeper {
  offscreen::Shot shot;
  bool spoke = false;
};

Keeper lighthouse(const std::string& lang) {
  Keeper out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  offscreen::GameRun run;
  run.name = "luka_lighthouse_" + lang;
  run.lang = lang;
  run.max_frames = 2000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    ++wait;
    switch (stage) {
      case 0:
        if (map != 2 || wait < 10) return false;
        offscreen::request_warp(gl, kLuka, 31, 12, 1);
        stage = 1, wait = 0;
        return false;
      case 1:
        if (map != kLuka || wait < 20) return wait > 900;
        offscreen::stand_below(gl, kKeeper);
        stage = 2, wait = 0;
        return false;
      case 2:  // the decide key until the keeper speaks
        if (gl.ss().scr_msg_idx != -1) {
          out.spoke = true;
          stage = 3, wait = 0;
          return false;
        }
        if (wait % 40 == 10) offscreen::press_key(gsys);
        return wait > 600;
      case 3:  // his first page, read out
        if (wait == 120) offscreen::draw_this_frame(gsys);
        return wait > 120;
      default:
        return true;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

class LukaHerbs : public ::testing::TestWithParam<const char*> {};

TEST_P(LukaHerbs, TheKeeperSpeaksAtTheFootOfTheLighthouse) {
  const Keeper k = lighthouse(GetParam());
  ASSERT_TRUE(k.shot.img);
  EXPECT_TRUE(k.spoke);
  // The lamp room glows gold above the keeper: the tower stands two cells
  // above the hero's head, a little left of the screen's middle.
  int gold = 0;
  for (int y = 0; y < 200; y += 2)
    for (int x = 380; x < 560; x += 2) {
      const offscreen::Px p = k.shot.at(x, y);
      gold += p.r > 200 && p.g > 150 && p.b < 120 ? 1 : 0;
    }
  EXPECT_GT(gold, 20) << "the lamp room's light";
}

TEST_P(LukaHerbs, FiveClumpsArePickedOnlyWhileTheQuestIsUnderWay) {
  const Basket b = play(GetParam());
  ASSERT_TRUE(b.shot.img);
  EXPECT_EQ(b.looked, 0) << "outside the quest a clump is only looked at";
  EXPECT_EQ(b.quest_before, 1) << "the quest is under way";
  EXPECT_EQ(b.counts, (std::vector<int>{1, 2, 3, 4, 5})) << "the basket counts one clump per pick";
  EXPECT_EQ(b.gone, (std::vector<bool>(kHerbs, true))) << "a picked clump leaves the meadow";
}

TEST_P(LukaHerbs, TheShopkeeperTakesTheFullBasketAndTheQuestIsDone) {
  const Report r = report(GetParam());
  ASSERT_TRUE(r.shot.img);
  ASSERT_TRUE(r.reached);
  EXPECT_EQ(r.quest, 2);
  EXPECT_EQ(r.traps, 2) << "Medium Trap x2";
  EXPECT_EQ(r.feed, 2) << "Choice Feed x2";
  EXPECT_EQ(r.taken, 0) << "the quest's slot is free";
  EXPECT_EQ(r.milo_offered, 1) << "the sweep of Milo Island is on the board";
}

INSTANTIATE_TEST_SUITE_P(Languages, LukaHerbs, ::testing::Values("en", "ja"));

}  // namespace
