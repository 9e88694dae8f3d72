// The Umbra Domain's two guild requests, reported to Base Island's
// receptionist, played on the real renderer (offscreen, Mesa's software
// renderer). A new game takes the request on as the board does, with the
// story as far as the case says, goes to Base Island and talks to the
// receptionist: before the story has shown what the request asks the
// request stays under way; after it the report is taken: the request is
// done, its reward is in the bag and its slot is free.
// - quest 13, "Beyond the Black Mist": once the lamp has carried the party
//   onto the domain's landing (step 121 done);
// - quest 16, "Suppressing the Domain's Monsters": once the party has come
//   through the Corridor of Confusion (step 124 done).
// Keeps umbra_request_q*_en.png / _ja.png in the test's working folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "offscreen_shot.h"
#include "party/party.h"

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
};

std::vector<int> steps(int last) {
  std::vector<int> out;
  for (int q = 39; q <= last; ++q) out.push_back(q);
  return out;
}

// The receptionist on Base Island (character 2, at her counter).
const Talk kReceptionist{1, 39, 40, 2};
const Case kCases[] = {
    {13, {kReceptionist}, steps(121), 422},  // Full Revive
    {16, {kReceptionist}, steps(124), 57},   // Portable Charger 2500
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
  run.name = "umbra_request_q" + std::to_string(c.quest) + (story ? "_" : "_early_") + lang;
  run.lang = lang;
  run.max_frames = 8000;
  run.before_update = [&ng](GSYS& gsys) { ng.before(gsys); };
  run.after_update = [&](GSYS& gsys) {
    GameLib& gl = gsys.game()->gameLibWork;
    if (!ng.on_field(gl)) return false;
    const int map = gl.scr_hensu[hensu::kFieldMap];
    const auto idle = [&] { return gl.scr_msg_wait == 0 && gl.scr_msg_idx == -1; };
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
        party.quest_accept(gl, c.quest);
        out.reward_before = party.get_have_item_num(gl, c.reward, 1, 0);
        stage = 1, wait = 0;
        return false;
      }
      case 1:  // off to the next talk's island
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

class UmbraRequestReport : public ::testing::TestWithParam<const char*> {};

TEST_P(UmbraRequestReport, TheReceptionistTakesTheReportOnceTheStoryHasShownIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("quest " + std::to_string(c.quest));
    const Result r = play(c, GetParam(), true);
    ASSERT_TRUE(r.landed);
    ASSERT_TRUE(r.talked) << "the receptionist has something to say";
    EXPECT_EQ(r.state, 2) << "the report is taken";
    EXPECT_EQ(r.reward, r.reward_before + 1) << "the reward is in the bag";
    EXPECT_EQ(r.taken, 0) << "the request's slot is free";
  }
}

TEST_P(UmbraRequestReport, BeforeThatTheRequestStaysUnderWay) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("quest " + std::to_string(c.quest));
    const Result r = play(c, GetParam(), false);
    ASSERT_TRUE(r.landed);
    ASSERT_TRUE(r.talked);
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.reward, r.reward_before);
    EXPECT_EQ(r.taken, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, UmbraRequestReport, ::testing::Values("en", "ja"));

}  // namespace
