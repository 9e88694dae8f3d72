// The guild's requests on the northern islands that the island's own people
// take the report of, played on the real renderer (offscreen, Mesa's
// software renderer). A new game takes the request on as the board does,
// with the story as far as the case says, lands on the island and talks to
// the requester: before the story has shown what the request asks he or
// she only says what is wanted and the request stays under way; after it
// the report is taken: the request is done, its reward is in the bag and
// its slot is free.
// - quest 2, "Clearing Out the Cave": the head miner in Kardo's old mine,
//   once five Pouch Bats are down (the battles count them);
// - quest 3, "The Missing Survey Team": the researcher at Selim's survey
//   camp, once her own story is told (step 69);
// - quest 4, "The Door Deep in the Ruins": the archaeologist in Selim's
//   village, once the ruins' guardian has fallen (step 72);
// - quest 5, "Capturing a Rare Monster": a researcher on Norn's long
//   street, once two Flame Wrens are caught (the battles count them);
// - quest 6, "The Light of the Underground Lake": Norn's lighthouse keeper,
//   once the glowing thing is out of the cave's lake (step 83);
// - quest 7, "The Washed-Away Cargo": the fisherman on Norn's quay hands
//   over the crates he pulled out of the surf, and the ship's captain on
//   Base Island's pier takes them back (without them he only sails);
// - quest 15, "The Phantom Monster": the researcher in Milo's east hall,
//   once the Megalith of the inner cave is caught.
// And the requests of the southern and later islands, the crafting ones
// and Galeos's own:
// - 8, "The Seal of the Shrine": Vaska's acolyte, once the seal's fate is
//   known (step 94); 9, "The Hall of Prayer": the shrine maiden, once the
//   chamber of the seal is reached (step 92);
// - 10, "Trouble on Tiol Island": the western village's elder (step 100);
//   11, "Monsters Blocking the Passage": the guard at its mouth (step 101);
//   24, "Searching for a Lost Child": the weaver sends the party for her
//   boy, he goes home when found, and she takes the report;
// - 12, "The Volcano of Garm Island": the lookout (step 110); 23,
//   "Searching for a Lost Item": the charm picked out of the grass goes
//   back to the sailor on the cape;
// - 14, "Treasure Hunt on Luka Island": the flagstone in the old lookout
//   lifted, the fisherman takes the report;
// - 16, "Suppressing the Domain's Monsters": the camp's veteran, once the
//   domain's depths have fallen (step 127);
// - 17, "The Master of Sora Island": the elder asks it in person and pays
//   once Keeper Borg of the summit is down (flag 170);
// - 21 and 22, the crafting requests: the blacksmiths of Elna and Kardo,
//   once a Leather Armor / a Frost is in the bag;
// - 13 and 20: Galeos on Elna's square, once the party has passed the
//   black mist (step 121; he then asks for 20 in person) and once Varga is
//   beaten (step 126).
// Keeps guild_report_q*_en.png / _ja.png (the requester once the words are
// over, with the notices the report brings) in the test's working folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"
#include "party/party.h"
#include "script/script_state.h"

namespace {

// One word with someone: on field `field`, character `who` of its list.
struct Talk {
  int field, cx, cy;  // where the party lands first
  int who;
};

struct Case {
  int quest;
  std::vector<Talk> talks;  // the last is the requester's report
  std::vector<int> done;    // story steps done before the talks
  int reward;               // an item the report gives
  int counter = -1, need = 0;  // a count the battles keep (variable, count to reach)
  int give = -1;               // an item put in the bag first (left out early)
  int flag = -1;               // a flag the task sets, at 1 (left out early)
  int taken_after = 0;         // requests taken on once the report is over
  bool offer = false;          // asked in person: not taken on first, the talk takes it
};

const Case kCases[] = {
    {2, {{8, 18, 43, 3}}, {}, 443, 60, 5},
    {3, {{9, 35, 24, 7}}, {68, 69}, 406},
    {4, {{9, 24, 55, 4}}, {68, 69, 70, 71, 72}, 391},
    {5, {{12, 88, 13, 12}}, {}, 420, 58, 2},
    {6, {{12, 84, 10, 5}}, {80, 81, 82, 83}, 371},
    // The cargo: from the fisherman on Norn Island to the captain on Base Island.
    {7, {{12, 80, 9, 4}, {1, 57, 34, 10}}, {}, 421},
    {15, {{26, 33, 23, 3}}, {}, 57, 53, 1},
    {8, {{14, 2, 40, 9}}, {87, 88, 89, 90, 91, 92, 93, 94}, 392},
    {9, {{15, 24, 44, 2}}, {87, 88, 89, 90, 91, 92}, 385},
    {10, {{17, 90, 14, 8}}, {97, 98, 99, 100}, 393},
    {11, {{17, 90, 14, 7}}, {97, 98, 99, 100, 101}, 367},
    {24, {{17, 90, 14, 9}, {17, 90, 14, 14}, {17, 90, 14, 9}}, {}, 266},
    {12, {{20, 36, 53, 5}}, {106, 107, 108, 109, 110}, 403},
    {23, {{20, 36, 53, 12}, {20, 36, 53, 11}}, {}, 56},
    {14, {{25, 44, 58, 12}, {25, 44, 58, 3}}, {}, 57},
    {16, {{22, 24, 52, 2}}, {121, 122, 123, 124, 125, 126, 127}, 57},
    {17, {{27, 31, 51, 2}}, {}, 57, -1, 0, -1, 170},
    {21, {{2, 31, 27, 12}}, {}, 262, -1, 0, 261},
    {22, {{6, 20, 88, 16}}, {}, 397, -1, 0, 395},
    {13, {{2, 31, 27, 11}}, {121}, 422},
    {20, {{2, 31, 27, 11}}, {121, 122, 123, 124, 125, 126}, 57},
};

// Asked in person: the requester's question taken with its first answer.
const Case kOffers[] = {
    {17, {{27, 31, 51, 2}}, {}, 57, -1, 0, -1, -1, 1, true},
    {20, {{2, 31, 27, 11}}, {121}, 57, -1, 0, -1, -1, 1, true},
};

struct Result {
  offscreen::Shot shot;
  bool landed = false, talked = false;
  int state = -1, reward = -1, reward_before = -1, taken = -1;
};

// With `story` false the last step of the case is left under way (or the
// count one short, or the first of two talks left out).
Result play(const Case& c, const std::string& lang, bool story) {
  Result out;
  offscreen::NewGame ng;
  int wait = 0, stage = 0;
  size_t talk = story ? 0 : c.talks.size() - 1;
  bool opened = false;
  offscreen::GameRun run;
  run.name = "guild_report_q" + std::to_string(c.quest) + (story ? "_" : "_early_") + lang;
  run.lang = lang;
  run.max_frames = 8000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto idle = [&] { return gl.ss().scr_msg_wait == 0 && gl.ss().scr_msg_idx == -1; };
    auto& party = gsys.game()->party;
    const Talk& t = c.talks[talk];
    ++wait;
    switch (stage) {
      case 0: {  // the start town: the story set, the request taken on
        if (map != 2 || wait < 10) return false;
        for (size_t k = 0; k < c.done.size(); ++k) {
          const bool last = k + 1 == c.done.size();
          gl.scr_flg[static_cast<size_t>(flg::kQuestState + c.done[k])] = static_cast<int8_t>(last && !story ? 1 : 2);
        }
        if (!c.offer) party.quest_accept(gl, c.quest);
        if (story && c.give >= 0) {
          gl.item_chk_cnt = 1;
          party.item_chk(gl, c.give, 1);
        }
        if (story && c.flag >= 0) gl.scr_flg[static_cast<size_t>(c.flag)] = 1;
        out.reward_before = party.get_have_item_num(gl, c.reward, 1, 0);
        stage = 1, wait = 0;
        return false;
      }
      case 1:  // off to the next talk's island (or on to the next one there)
        if (talk > 0 && map == t.field) {
          stage = 2, wait = 30;
          return false;
        }
        offscreen::request_warp(gl, t.field, t.cx, t.cy, 1);
        stage = 2, wait = 0;
        return false;
      case 2:  // ashore: a word with them
        if (map != t.field || wait < 30) return wait > 900;
        out.landed = true;
        if (c.counter >= 0) gl.scr_hensu[static_cast<size_t>(c.counter)] = static_cast<int16_t>(story ? c.need : c.need - 1);
        offscreen::stand_below(gl, t.who);
        opened = false;
        stage = 3, wait = 0;
        return false;
      case 3:  // the words, pressed through to their last page
        opened = opened || !idle();
        if (!opened && wait % 30 == 10) offscreen::press_key(gsys);
        if (wait > 20 && idle() && (opened || wait > 300)) {
          out.talked = opened;
          if (++talk < c.talks.size()) {
            stage = 1, wait = 0;
            return false;
          }
          out.state = gl.scr_flg[static_cast<size_t>(flg::kQuestState + c.quest)];
          out.reward = party.get_have_item_num(gl, c.reward, 1, 0);
          out.taken = party.get_accept_quest(gl);
          offscreen::draw_this_frame(gsys);
          return true;
        }
        if (opened && wait % 40 == 0) offscreen::press_key(gsys);
        return wait > 3000;
      default:
        return true;
    }
  };
  out.shot = offscreen::take(run);
  return out;
}

class GuildQuestReport : public ::testing::TestWithParam<const char*> {};

TEST_P(GuildQuestReport, TheRequesterTakesTheReportOnceTheStoryHasShownIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("quest " + std::to_string(c.quest));
    const Result r = play(c, GetParam(), true);
    ASSERT_TRUE(r.landed);
    ASSERT_TRUE(r.talked) << "the requester has something to say";
    EXPECT_EQ(r.state, 2) << "the report is taken";
    EXPECT_EQ(r.reward, r.reward_before + 1) << "the reward is in the bag";
    EXPECT_EQ(r.taken, c.taken_after) << "the request's slot is free";
  }
}

TEST_P(GuildQuestReport, ARequestOutsideTheBoardIsAskedInPerson) {
  for (const Case& c : kOffers) {
    SCOPED_TRACE("quest " + std::to_string(c.quest));
    const Result r = play(c, GetParam(), true);
    ASSERT_TRUE(r.landed);
    ASSERT_TRUE(r.talked);
    EXPECT_EQ(r.state, 1) << "the request is taken on";
    EXPECT_EQ(r.taken, 1);
  }
}

TEST_P(GuildQuestReport, BeforeThatTheRequestStaysUnderWay) {
  for (const Case& c : kCases) {
    // Her story and her report are one talk; the benches and the counter open
    // when there is nothing to report.
    if (c.quest == 3 || c.give >= 0) continue;
    SCOPED_TRACE("quest " + std::to_string(c.quest));
    const Result r = play(c, GetParam(), false);
    ASSERT_TRUE(r.landed);
    ASSERT_TRUE(r.talked) << "the requester says what is wanted";
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.reward, r.reward_before);
    EXPECT_EQ(r.taken, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GuildQuestReport, ::testing::Values("en", "ja"));

}  // namespace
