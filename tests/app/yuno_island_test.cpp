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

#include "core/game_system.h"
#include "core/saved_index.h"
#include "island_visit.h"
#include "party/party.h"

namespace {

constexpr int kYuno = 29, kMaiden = 2, kMember = 3, kShrine = 5, kLastHeap = 10, kQuest = 27;

int flag(const GameLib& gl, int f) { return gl.scr_flg[static_cast<size_t>(f)]; }
void step_118(gameSystem&, GameLib& gl) { gl.scr_flg[flg::kQuestState + 118] = 1; }

offscreen::Landing at_yuno(const std::string& name) {
  offscreen::Landing at;
  at.name = name;
  at.lang = name.substr(name.size() - 2);
  at.dest = kYuno;
  return at;
}

// The landing, kept with the party below the maiden or, with step 118
// under way, before the shrine.
offscreen::Landed landing(const std::string& lang, bool shrine) {
  offscreen::Landing at = at_yuno((shrine ? "yuno_shrine_" : "yuno_maiden_") + lang);
  if (shrine) at.before = step_118;
  at.ashore = [shrine](gameSystem&, GameLib& gl) { offscreen::stand_below(gl, shrine ? kShrine : kMaiden); };
  return offscreen::land(at);
}

class YunoIsland : public ::testing::TestWithParam<const char*> {};

TEST_P(YunoIsland, ThePartyLandsOnThePierBelowTheShelf) {
  const offscreen::Landed v = landing(GetParam(), false);
  ASSERT_TRUE(v.shot.img);
  ASSERT_TRUE(v.landed);
  EXPECT_EQ(v.logical, 51) << "the landing's place";
  const offscreen::Landed t = landing(GetParam(), true);
  ASSERT_TRUE(t.shot.img);
}

TEST_P(YunoIsland, TheMaidensRequestIsTakenOnFromHerInPerson) {
  int quest = -1, taken = -1;
  offscreen::Landing at = at_yuno(std::string("yuno_offer_") + GetParam());
  at.talks = {{kMaiden, {}, [&](gameSystem& g, GameLib& gl) {
                 quest = flag(gl, flg::kQuestState + 19);
                 taken = g.party.get_accept_quest(gl);
               }}};
  ASSERT_EQ(offscreen::land(at).talked, 1);
  EXPECT_EQ(quest, 1) << "The Guardian of Yuno Island, under way";
  EXPECT_EQ(taken, 1) << "in a slot of its own";
}

TEST_P(YunoIsland, ThePrayerIsOfferedAtTheShrineWhileTheStepIsUnderWay) {
  int step = -1, calm_flag = -1;
  offscreen::Landing at = at_yuno(std::string("yuno_prayer_") + GetParam());
  at.before = step_118;
  at.talks = {{kShrine, {}, [&](gameSystem&, GameLib& gl) {
                 step = flag(gl, flg::kQuestState + 118);
                 calm_flag = flag(gl, 141);
               }}};
  ASSERT_EQ(offscreen::land(at).talked, 1);
  EXPECT_EQ(step, 2) << "The Prayer of Yuno Island, done";
  EXPECT_EQ(calm_flag, 0) << "the guardian is not calmed by a prayer";
}

// "Cleaning Up Yuno Island" taken on as the board does, three heaps
// gathered: the last heap, then the bags to the Clean-Up Club's member.
TEST_P(YunoIsland, TheFourHeapsGatheredTheClubsMemberTakesTheBags) {
  int heap_flag = -1, quest = -1, potions = -1, taken = -1;
  offscreen::Landing at = at_yuno(std::string("yuno_clean_") + GetParam());
  at.before = [](gameSystem& g, GameLib& gl) { g.party.quest_accept(gl, kQuest); };
  at.ashore = [](gameSystem&, GameLib& gl) {
    for (int f : {144, 145, 147}) gl.scr_flg[static_cast<size_t>(f)] = 1;
  };
  at.talks = {{kLastHeap, {}, [&](gameSystem&, GameLib& gl) { heap_flag = flag(gl, 174); }},
              {kMember, {}, [&](gameSystem& g, GameLib& gl) {
                 quest = flag(gl, flg::kQuestState + kQuest);
                 potions = g.party.get_have_item_num(gl, 8, 1, 0);
                 taken = g.party.get_accept_quest(gl);
               }}};
  ASSERT_EQ(offscreen::land(at).talked, 2);
  EXPECT_EQ(heap_flag, 1) << "the last heap gathered";
  EXPECT_EQ(quest, 2) << "Cleaning Up Yuno Island, done";
  EXPECT_GE(potions, 3) << "Restore Potion (L) x3";
  EXPECT_EQ(taken, 0) << "the quest's slot is free";
}

INSTANTIATE_TEST_SUITE_P(Languages, YunoIsland, ::testing::Values("en", "ja"));

}  // namespace
