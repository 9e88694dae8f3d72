// The replay re-timer's core: a trace's sync events, the first event that
// moved and the keys shifted from it, a change of kind reported with its
// frames, and which key files an input is made of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/retime.h"

namespace {

// A walk into a battle on field 6, its command, one results page and the
// field free again, the battle's length `len` frames.
std::string battle_trace(long len, const char* end = "27") {
  const long r = 400 + len;
  return "0 pha=7 free=0 mnu=0 depth=0 map=0 cell=0,0 msg=-\n"
         "100 pha=13 free=1 mnu=0 depth=0 map=6 cell=20,87 msg=-\n"
         "130 pha=13 free=1 mnu=0 depth=0 map=6 cell=21,87 msg=-\n"
         "300 pha=32 btl=0 cmd=0 free=0 mnu=0 depth=0 map=6 cell=21,87 msg=-\n"
         "340 pha=34 btl=2 cmd=1 free=0 mnu=0 depth=0 map=6 cell=21,87 msg=-\n"
         "341 pha=34 btl=4 cmd=0 free=0 mnu=0 depth=0 map=6 cell=21,87 msg=-\n" +
         std::to_string(r) + " pha=34 btl=" + end + " cmd=0 free=0 mnu=0 depth=0 map=6 cell=21,87 msg=-\n" +
         std::to_string(r + 20) + " pha=34 btl=19 cmd=0 res=1 wait=1 free=0 mnu=0 depth=0 map=6 cell=21,87 msg=-\n" +
         std::to_string(r + 60) + " pha=13 free=1 mnu=0 depth=0 map=6 cell=21,87 msg=-\n" +
         std::to_string(r + 90) + " pha=13 free=1 mnu=0 depth=0 map=6 cell=21,87 msg=1a2b3c4d\n";
}

std::vector<std::string> kinds(const std::vector<retime::Event>& ev) {
  std::vector<std::string> out;
  for (const auto& e : ev) out.push_back(std::to_string(e.frame) + " " + e.kind);
  return out;
}

}  // namespace

TEST(Retime, TraceEventsAreTheSyncPointsNotEveryStep) {
  // The cell's step at 130 and the battle's turn steps are no events.
  EXPECT_EQ(kinds(retime::trace_events(battle_trace(200))),
            (std::vector<std::string>{"100 phase 13", "100 free map 6 cell 20,87", "100 map 6", "300 battle map 6 cell 21,87",
                                      "300 phase 32", "300 busy map 6 cell 21,87", "340 phase 34", "340 command",
                                      "600 victory", "620 result step", "620 result page", "660 phase 13", "660 free map 6 cell 21,87",
                                      "690 words 1a2b3c4d"}));
}

TEST(Retime, KeysFollowTheFirstMovedEventUntilTheRunsAgree) {
  const std::string keys =
      "# the walk\n100 key down right\n300 key up right\n345 touch down 0 43 255\n347 touch up 0 43 255\n"
      "630 key down a\n632 key up a\n700 key down down\n";
  std::string fitted = battle_trace(200), k = keys;
  const std::string today = battle_trace(240);  // the battle lasts 40 frames more
  retime::Step st = retime::compare(retime::trace_events(fitted), retime::trace_events(today));
  ASSERT_EQ(st.kind, retime::Step::Kind::Shift);
  EXPECT_EQ(st.from, 600);
  EXPECT_EQ(st.by, 40);
  k = retime::shift_lines(k, st.from, st.by);
  fitted = retime::shift_lines(fitted, st.from, st.by);
  EXPECT_EQ(k,
            "# the walk\n100 key down right\n300 key up right\n345 touch down 0 43 255\n347 touch up 0 43 255\n"
            "670 key down a\n672 key up a\n740 key down down\n");
  EXPECT_EQ(retime::compare(retime::trace_events(fitted), retime::trace_events(today)).kind, retime::Step::Kind::Same);
  // 70 frames shorter: the keys from today's victory at 530 on go back, a
  // key the fitted run pressed at 530..599 would come after it today.
  st = retime::compare(retime::trace_events(battle_trace(200)), retime::trace_events(battle_trace(130)));
  EXPECT_EQ(st.from, 600);
  EXPECT_EQ(st.keys_from, 530);
  EXPECT_EQ(st.by, -70);
}

TEST(Retime, AChangeOfKindOrLengthIsReportedWithItsFrames) {
  struct Case {
    std::string today, why;
  } cases[] = {
      {battle_trace(200, "28"),
       "event 8: the keys were fitted to \"victory\" at frame 600, today the run has \"defeat\" at frame 600"},
      {battle_trace(200).substr(0, battle_trace(200).rfind("690 ")),
       "event 13: the keys were fitted to \"words 1a2b3c4d\" at frame 690, today the run ends before it"},
      {battle_trace(200) + "700 pha=13 free=1 mnu=1 depth=1 map=6 cell=21,87 msg=-\n",
       "event 14: today the run goes on to \"menu flag 1\" at frame 700, which the keys were not fitted to"},
  };
  for (const Case& c : cases) {
    const retime::Step st = retime::compare(retime::trace_events(battle_trace(200)), retime::trace_events(c.today));
    EXPECT_EQ(st.kind, retime::Step::Kind::Differs) << c.why;
    EXPECT_EQ(st.why, c.why);
  }
}

TEST(Retime, ACutTakesARetryOutAndClosesTheGap) {
  EXPECT_EQ(retime::cut_lines("# lost\n300 key down a\n400 key down down\n450 key down a\n500 key down a\n", 350, 480),
            "# lost\n300 key down a\n370 key down a\n");
}

TEST(Retime, AnInputsKeyFilesAndItsOwnLinesAfterAShift) {
  const std::string home = "75 touch down 0 480 320\n76 touch up 0 480 320\n", walk = "300 key down left\n320 key up left\n";
  const std::string other = "300 key down up\n";
  const std::string input = home + "200 key down a\n" + walk + "# read on\n900 key down a\n";
  std::vector<long> loose;
  EXPECT_EQ(retime::pieces(input, {other, walk, home}, 250, loose), (std::vector<size_t>{1, 2}));
  EXPECT_EQ(loose, (std::vector<long>{900}));
  retime::pieces(input, {walk, home}, 100, loose);
  EXPECT_EQ(loose, (std::vector<long>{200, 900}));
}
