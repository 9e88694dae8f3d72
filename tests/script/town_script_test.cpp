// The start town's own script, assembled from its source: who stands in
// the town as the story's flags change, a talk that runs the person's
// event and ends it, the board's closing, and a treasure box.
#include <gtest/gtest.h>

#include "field/field_state.h"
#include "screens/screens.h"
#include "script/msg_frame.h"
#include "script/script_fixture.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tools/script_asm.h"

namespace {

constexpr int kTown = 2;
constexpr int kBoy = 4, kTraveller = 5, kGaleos = 11;
constexpr int kOpeningDone = 230, kReady = 231;

class TownScriptTest : public ScriptFixture {
 protected:
  std::string source(int number) {
    for (const auto& s : mhtools::script_sources())
      if (s.number == number) return s.source;
    ADD_FAILURE() << "no script " << number;
    return {};
  }
  void enter(bool opening_seen, bool ready, int map = kTown) {
    gl().scr_flg[kOpeningDone] = opening_seen ? 1 : 0;
    gl().scr_flg[kReady] = ready ? 1 : 0;
    load(source(0), source(map + 1), map);
    for (int i = 0; i < 3; ++i) step();
  }
  bool here(int n) { return (gl().fs().gchr_flg[static_cast<size_t>(n)] & 1) != 0; }
  // Runs frames of the script, reading every page on, until the event ends.
  int until_event_ends() {
    int n = 0;
    for (; n < 600 && (var(hensu::kEventKind) != 0 || gl().ss().scr_msg_idx != -1 || gl().ss().scr_msg_wait != 0); ++n) {
      gl().joyTrg = gl().joyCnt = 0;
      if (gl().ss().scr_msg_put_cnt == gl().ss().scr_msg_cnt_max && n % 2 == 0) gl().joyTrg = gl().joyCnt = 0x400;
      step();
      if (gl().not_flip_cnt > 0) --gl().not_flip_cnt;
      draw_message_frame(g(), gl());
    }
    return n;
  }
};

TEST_F(TownScriptTest, PeopleComeAndGoWithTheStory) {
  struct Case {
    bool opening_seen, ready, galeos, traveller;
  };
  for (const Case& c : {Case{true, false, true, true}, Case{true, true, true, false}}) {
    SCOPED_TRACE(c.ready);
    enter(c.opening_seen, c.ready);
    EXPECT_TRUE(here(kBoy));
    EXPECT_EQ(here(kGaleos), c.galeos);
    EXPECT_EQ(here(kTraveller), c.traveller);
  }
}

TEST_F(TownScriptTest, ATalkRunsThePersonsEventAndEndsIt) {
  enter(true, false);
  gl().scr_hensu[hensu::kCauseChr] = 0;
  ASSERT_TRUE(s().Scr_event_go_chk_sub(gl(), kBoy, 0));
  EXPECT_EQ(var(hensu::kEventKind), 1);
  step();
  EXPECT_NE(gl().ss().scr_msg_idx, -1) << "the boy's talk starts";
  EXPECT_LT(until_event_ends(), 600);
  EXPECT_EQ(var(hensu::kEventKind), 0);
  EXPECT_EQ(flag(flg::kEventRunning), 0);
  EXPECT_EQ(var(hensu::kScriptState), 0);
  // Another talk starts again afterwards.
  gl().scr_hensu[hensu::kCauseChr] = 0;
  EXPECT_TRUE(s().Scr_event_go_chk_sub(gl(), kBoy, 1));
}

TEST_F(TownScriptTest, AnEventTheTownDoesNotKnowEndsAtOnce) {
  enter(true, false);
  for (int kind : {4, 22, 58}) {
    SCOPED_TRACE(kind);
    gl().scr_hensu[hensu::kEventKind] = static_cast<int16_t>(kind);
    gl().scr_flg[flg::kEventRunning] = 1;
    step();
    step();
    EXPECT_EQ(var(hensu::kEventKind), 0);
    EXPECT_EQ(flag(flg::kEventRunning), 0);
  }
}

// The meadows' and the cave's people talk too, and an event those maps do
// not know ends at once, so the field is never left locked.
TEST_F(TownScriptTest, MeadowsAndCavePeopleTalkAndTheirEventsEnd) {
  struct Case {
    int map, person;
  };
  for (const Case& c : {Case{5, 3}, Case{4, 5}, Case{4, 2}, Case{5, 4}}) {
    SCOPED_TRACE(c.map * 100 + c.person);
    enter(true, false, c.map);
    gl().scr_hensu[hensu::kCauseChr] = 0;
    ASSERT_TRUE(s().Scr_event_go_chk_sub(gl(), c.person, 0));
    step();
    EXPECT_NE(gl().ss().scr_msg_idx, -1) << "the talk starts";
    EXPECT_LT(until_event_ends(), 600);
    EXPECT_EQ(var(hensu::kScriptState), 0);
    gl().scr_hensu[hensu::kEventKind] = 47;  // no event of these maps (45 the trap, 38 and 46 the notices)
    gl().scr_flg[flg::kEventRunning] = 1;
    step();
    step();
    EXPECT_EQ(var(hensu::kEventKind), 0) << "an unknown event ends";
    EXPECT_EQ(flag(flg::kEventRunning), 0);
  }
}

TEST_F(TownScriptTest, ABoxOpensWithItsMessage) {
  enter(true, false);
  int box = -1;
  for (int n = 0; n < gl().fs().eveChrCnt && box < 0; ++n)
    if (gl().fs().gchr_image_num[static_cast<size_t>(n)] == 62 || gl().fs().gchr_image_num[static_cast<size_t>(n)] == 64) box = n;
  ASSERT_GE(box, 0) << "the town has treasure boxes";
  gl().scr_hensu[hensu::kCauseChr] = 0;
  ASSERT_TRUE(s().Scr_event_go_chk_sub(gl(), box, 0));
  EXPECT_EQ(var(hensu::kEventKind), 13);
  step();
  EXPECT_NE(gl().ss().scr_msg_idx, -1) << "the box's message starts";
  EXPECT_EQ(gl().scr_tbox_msg_flg, 1);
  EXPECT_LT(until_event_ends(), 600);
  EXPECT_FALSE(gl().code_put_work_str[0].empty()) << "the message names its content";
}

}  // namespace
