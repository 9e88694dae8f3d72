// Yuno Island, played on the real renderer (offscreen, Mesa's software
// renderer). A new game lands on the pier below the landing shelf
// (destination 29's cell, the landing's place 51). The shrine maiden on the
// shelf asks for the island's guardian to be calmed: the first answer takes
// the request on (quest 19 under way, in a slot of its own). With story
// step 118 under way the prayer at the shrine in the guardian's hall is
// offered: the step is done. With "Cleaning Up Yuno Island" taken on,
// the last of the grottoes' four heaps is gathered and the Clean-Up Club's
// member takes the bags: the request is done and paid. Keeps yuno_maiden_en.png / yuno_maiden_ja.png
// (the maiden and the Clean-Up Club's member on the shelf, the pier below)
// and yuno_shrine_en.png / yuno_shrine_ja.png (the shrine on the hall's
// worked-stone floor) in the test's working folder.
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

constexpr int kYuno = 29, kMaiden = 2, kMember = 3, kShrine = 5, kLastHeap = 10, kQuest = 27;

struct Visit {
  offscreen::Shot shot;
  bool landed = false;
  int logical = -1;
  int quest = -1, taken = -1;     // quest 19's state and the slots in use after the maiden's offer
  int step = -1, calm_flag = -1;  // step 118's state and flag 141 after the prayer
};

// Lands on the pier, then stands before the maiden or, with step 118
// under way, before the shrine.
Visit play(const std::string& lang, bool shrine) {
  Visit out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  offscreen::GameRun run;
  run.name = (shrine ? "yuno_shrine_" : "yuno_maiden_") + lang;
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
        if (shrine) gl.scr_flg[flg::kQuestState + 118] = 1;  // step 118 under way
        const auto& d = WorldTables::world_map_data_tbl[kYuno];
        offscreen::request_warp(gl, d[0], d[1], d[2], d[3]);
        gl.scr_hensu[hensu::kLogicalMap] = d[6];  // as the destination screen sets it
        stage = 1, wait = 0;
        return false;
      }
      case 1:  // ashore
        if (map != kYuno || wait < 20) return wait > 900;
        out.landed = true;
        out.logical = gl.scr_hensu[hensu::kLogicalMap];
        offscreen::stand_below(gl, shrine ? kShrine : kMaiden);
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
Visit talk(const std::string& lang, bool shrine) {
  Visit out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  offscreen::GameRun run;
  run.name = (shrine ? "yuno_prayer_" : "yuno_offer_") + lang;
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
        if (shrine) gl.scr_flg[flg::kQuestState + 118] = 1;
        const auto& d = WorldTables::world_map_data_tbl[kYuno];
        offscreen::request_warp(gl, d[0], d[1], d[2], d[3]);
        gl.scr_hensu[hensu::kLogicalMap] = d[6];
        stage = 1, wait = 0;
        return false;
      }
      case 1:
        if (map != kYuno || wait < 20) return wait > 900;
        out.landed = true;
        offscreen::stand_below(gl, shrine ? kShrine : kMaiden);
        stage = 2, wait = 0;
        return false;
      case 2:
        if (wait == 10) offscreen::press_key(gsys);
        if (wait > 30 && offscreen::event_over(gl)) {
          out.quest = flag(flg::kQuestState + 19);
          out.taken = party.get_accept_quest(gl);
          out.step = flag(flg::kQuestState + 118);
          out.calm_flag = flag(141);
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

// The clean-up: "Cleaning Up Yuno Island" taken on as the board does, three
// heaps already gathered; the fourth heap is gathered (it leaves the
// grotto), then the Clean-Up Club's member takes the bags: the request is
// done, its rewards are in the bag and its slot is free.
struct CleanUp {
  bool landed = false;
  int heap_flag = -1;  // flag 174 after the heap
  int quest = -1, potions = -1, taken = -1;
};

CleanUp clean(const std::string& lang) {
  CleanUp out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  offscreen::GameRun run;
  run.name = "yuno_clean_" + lang;
  run.lang = lang;
  run.max_frames = 6000;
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
        party.quest_accept(gl, kQuest);
        const auto& d = WorldTables::world_map_data_tbl[kYuno];
        offscreen::request_warp(gl, d[0], d[1], d[2], d[3]);
        gl.scr_hensu[hensu::kLogicalMap] = d[6];
        stage = 1, wait = 0;
        return false;
      }
      case 1:
        if (map != kYuno || wait < 20) return wait > 900;
        out.landed = true;
        for (int f : {144, 145, 147}) gl.scr_flg[static_cast<size_t>(f)] = 1;  // three heaps gathered
        offscreen::stand_below(gl, kLastHeap);
        stage = 2, wait = 0;
        return false;
      case 2:  // the last heap
        if (wait == 10) offscreen::press_key(gsys);
        if (wait > 30 && offscreen::event_over(gl)) {
          out.heap_flag = flag(174);
          stage = 3, wait = 0;
        } else if (wait > 20 && wait % 30 == 0) {
          offscreen::press_key(gsys);
        }
        return wait > 2000;
      case 3:  // the bags to the member
        if (wait == 5) offscreen::stand_below(gl, kMember);
        if (wait == 20) offscreen::press_key(gsys);
        if (wait > 40 && offscreen::event_over(gl)) {
          out.quest = flag(flg::kQuestState + kQuest);
          out.potions = party.get_have_item_num(gl, 8, 1, 0);
          out.taken = party.get_accept_quest(gl);
          return true;
        }
        if (wait > 30 && wait % 30 == 0) offscreen::press_key(gsys);
        return wait > 2500;
      default:
        return true;
    }
  };
  offscreen::take(run);
  return out;
}

class YunoIsland : public ::testing::TestWithParam<const char*> {};

TEST_P(YunoIsland, ThePartyLandsOnThePierBelowTheShelf) {
  const Visit v = play(GetParam(), false);
  ASSERT_TRUE(v.shot.img);
  ASSERT_TRUE(v.landed);
  EXPECT_EQ(v.logical, 51) << "the landing's place";
  const Visit t = play(GetParam(), true);
  ASSERT_TRUE(t.shot.img);
}

TEST_P(YunoIsland, TheMaidensRequestIsTakenOnFromHerInPerson) {
  const Visit v = talk(GetParam(), false);
  ASSERT_TRUE(v.landed);
  EXPECT_EQ(v.quest, 1) << "The Guardian of Yuno Island, under way";
  EXPECT_EQ(v.taken, 1) << "in a slot of its own";
}

TEST_P(YunoIsland, ThePrayerIsOfferedAtTheShrineWhileTheStepIsUnderWay) {
  const Visit v = talk(GetParam(), true);
  ASSERT_TRUE(v.landed);
  EXPECT_EQ(v.step, 2) << "The Prayer of Yuno Island, done";
  EXPECT_EQ(v.calm_flag, 0) << "the guardian is not calmed by a prayer";
}

TEST_P(YunoIsland, TheFourHeapsGatheredTheClubsMemberTakesTheBags) {
  const CleanUp c = clean(GetParam());
  ASSERT_TRUE(c.landed);
  EXPECT_EQ(c.heap_flag, 1) << "the last heap gathered";
  EXPECT_EQ(c.quest, 2) << "Cleaning Up Yuno Island, done";
  EXPECT_GE(c.potions, 3) << "Restore Potion (L) x3";
  EXPECT_EQ(c.taken, 0) << "the quest's slot is free";
}

INSTANTIATE_TEST_SUITE_P(Languages, YunoIsland, ::testing::Values("en", "ja"));

}  // namespace
