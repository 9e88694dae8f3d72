// The phase dispatcher: the order of a pass, the phase table with the
// handlers that continue into the next one, the dialog box, the loading
// sequences and the soft keys of the frame tail.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/core.h"
#include "field/field_state.h"
#include "game/flow.h"
#include "render/render.h"
#include "support/phase_pass.h"
#include "support/test_game.h"
#include "support/param_names.h"

namespace {

// Every phase with a handler, and the phase it continues into in the same
// pass (-1 none).
const std::map<int, int> kHandled = {
    {0, -1},    {2, 3},    {3, -1},   {4, -1},    {5, 6},   {6, 7},     {7, -1},   {9, -1},  {11, -1},
    {12, -1},   {13, -1},  {14, 18},  {17, 19},   {18, -1}, {19, -1},   {20, 21},  {21, -1}, {24, 25},
    {25, -1},   {32, -1},  {33, -1},  {34, -1},   {37, -1}, {38, 39},   {39, -1},  {40, -1}, {41, -1},
    {42, 43},   {43, -1},  {44, -1},  {47, -1},   {49, -1}, {50, -1},   {52, -1},  {57, -1}, {58, 59},
    {59, -1},   {71, -1},  {75, -1},  {76, -1},   {77, -1}, {78, 79},   {79, -1},  {80, 81}, {81, -1},
    {100, 102}, {101, -1}, {102, -1}, {106, 107}, {107, 7}, {112, 113}, {113, -1},
};

class PhaseDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    gl().init_flg = 1;  // past the first pass
  }
  GameLib& gl() { return t.gl(); }
  Core& core() { return t.g().core; }
  Flow& flow() { return t.g().flow; }
  // One pass of the dispatcher; returns the handlers that ran, in order.
  std::vector<int> pass() { return run_dispatch_pass(t.g(), sets); }
  TestGame t;
  std::map<int, int> sets;  // handler -> the phase it writes (stands in for the screens)
};

TEST_F(PhaseDispatchTest, EveryPassRunsTheHeadTheHandlerOfItsPhaseThenTheTail) {
  for (int pha = -3; pha <= 130; ++pha) {
    gl().gamPha = pha;
    gl().efe_end_next_pha = -1;
    gl().get_res_mode = 0;  // a handler (game start) may have begun a loading sequence
    const int tim = gl().sysTim;
    bool ordered = true;
    Render& r = t.g().render;
    r.req_init();
    r.g2d_req_init(1.0f);
    std::vector<int> ran;
    flow().phase_hook = [&](int p) {
      // The head has counted the pass; the tail has not run yet (checked at
      // the first handler: a handler may itself set the next transition phase).
      ordered = ordered && gl().sysTim == tim + 1 && (!ran.empty() || gl().efe_end_next_pha == -1);
      ran.push_back(p);
    };
    flow().paint_sub(gl());

    std::vector<int> want;
    if (kHandled.count(pha)) want.push_back(pha);
    if (pha == 2) want.push_back(3);  // the version pass goes on into the logo load as it is
    // A handler that has set the phase it continues into runs that one next.
    for (int p = pha; kHandled.count(p) && kHandled.at(p) != -1 && want.size() < ran.size() &&
                      ran[want.size()] == kHandled.at(p) && p != 2;) {
      p = kHandled.at(p);
      want.push_back(p);
    }
    EXPECT_EQ(ran, want) << "phase " << pha;
    EXPECT_TRUE(ordered) << "phase " << pha;
    EXPECT_EQ(gl().sysTim, tim + 1) << "phase " << pha;
    EXPECT_EQ(gl().efe_end_next_pha, 0) << "phase " << pha << ": the tail ran";
    EXPECT_EQ(gl().curTim, (gl().sysTim / 2) % 3);
    EXPECT_EQ(gl().curTim2, (gl().sysTim / 4) % 3);
  }
}

struct FallCase {
  int start;
  std::map<int, int> sets;
  std::vector<int> want;
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << "a pass from phase " << c.start; }

class PhaseFallThrough : public PhaseDispatchTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(PhaseFallThrough, HandlersContinueIntoTheNextOnceTheyHaveSetIt) {
  gl().gamPha = GetParam().start;
  sets = GetParam().sets;
  EXPECT_EQ(pass(), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhaseFallThrough,
    ::testing::Values(FallCase{5, {{5, 6}, {6, 7}}, {5, 6, 7}},  // title set-up, menu set-up, title menu
                      FallCase{107, {{107, 7}}, {107, 7}},       // back from the contact form into the title menu
                      FallCase{40, {}, {40}},                    // gamPha left alone: the pass ends
                      FallCase{20, {{20, 21}}, {20, 21}}, FallCase{112, {{112, 113}}, {112, 113}},
                      FallCase{13, {{13, 11}}, {13}},  // a plain change waits for the next pass
                      FallCase{78, {{78, 57}}, {78}}),  // a different phase is not a continuation
    [](const ::testing::TestParamInfo<FallCase>& i) { return "FromPhase" + std::to_string(i.param.start); });

TEST(PhaseDispatchFirstPass, ShowsOnlyTheStartScreen) {
  TestGame u;
  u.start();
  std::vector<int> ran;
  u.g().flow.phase_hook = [&](int p) { ran.push_back(p); };
  u.frames(2);  // the driver's start image, then the first game pass
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(u.gl().init_flg, 1);
  EXPECT_EQ(u.gl().sysTim, 0);
  u.frame();
  EXPECT_EQ(ran, std::vector<int>{0});
  EXPECT_EQ(u.gl().sysTim, 1);
}

TEST_F(PhaseDispatchTest, NothingRunsBehindTheDialogAndClosingRestoresTheFrameCounter) {
  gl().gamPha = 13;
  gl().dialogFlg = 1;
  gl().diaTim = 5;
  gl().sysTim = 40;
  gl().sftKeyNum = 7;
  gl().efe_end_next_pha = -1;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(pass().empty());
  EXPECT_EQ(gl().sysTim, 40);
  EXPECT_EQ(gl().dialogFlg, 1);
  EXPECT_EQ(gl().efe_end_next_pha, -1) << "no tail either";

  gl().joyTrg = 0x400;
  gl().diaSubStr = "sub";
  gl().dia_sub_str[1] = "line";
  EXPECT_TRUE(pass().empty()) << "the closing pass runs no phase";
  EXPECT_EQ(gl().dialogFlg, 0);
  EXPECT_EQ(gl().sysTim, 9) << "the dialog's own frame count (5 + 4 drawn frames) carries on";
  EXPECT_EQ(gl().not_flip_cnt, 2) << "the field rebuilds its screen in hidden passes";
  EXPECT_EQ(gl().joy_wait, 5);
  EXPECT_EQ(gl().map_rewrite_flg, 1);
  EXPECT_EQ(gl().sftKeyChg, 7);
  EXPECT_EQ(gl().sftKeyNum, 0);
  EXPECT_TRUE(gl().diaSubStr.empty());
  EXPECT_TRUE(gl().dia_sub_str[1].empty());

  gl().joyTrg = 0;
  EXPECT_EQ(pass(), std::vector<int>{13}) << "the phase runs again from the next pass";
}

struct CloseCase {
  const char* what;
  int64_t trigger;
  int mnu_flg, item_use_mode, party_first;
  bool use_kept;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }

class PhaseDialogClose : public PhaseDispatchTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PhaseDialogClose, AnItemOrSkillUseGoesOnOnlyWhileItCan) {
  const CloseCase& c = GetParam();
  gl().gamPha = 13;
  gl().dialogFlg = 1;
  gl().joyTrg = c.trigger;
  gl().mnuFlg = c.mnu_flg;
  gl().item_use_mode = static_cast<int8_t>(c.item_use_mode);
  gl().use_item_num = 12;
  gl().use_item_chr = 1;
  gl().player_max = 3;
  gl().selUse = 5;
  gl().selSys = 2;
  gl().have_item_list_max = 0;
  gl().show_chr = 0;
  gl().scr_hensu[269] = static_cast<int16_t>(c.party_first);
  gl().sftKeyNum2 = 4;
  pass();
  ASSERT_EQ(gl().dialogFlg, 0) << c.what;
  EXPECT_EQ(gl().use_item_num, c.use_kept ? 12 : -1) << c.what;
  EXPECT_EQ(gl().item_use_mode, c.use_kept ? c.item_use_mode : 0) << c.what;
  if (!c.use_kept) {
    EXPECT_EQ(gl().mnuFlg & 0x2080, 0) << c.what;
    EXPECT_EQ(gl().selSys, 0) << c.what << ": the list is empty";
  }
  if (c.mnu_flg & 0x80000) {
    EXPECT_EQ(gl().sftKeyChg2, 21);
    EXPECT_EQ(gl().sftKeyNum2, 21);
    EXPECT_EQ(gl().selVec, 2);
    EXPECT_EQ(gl().selMax, 3);
    EXPECT_EQ(gl().selNum, 0) << "selUse beyond the party";
  } else {
    EXPECT_EQ(gl().sftKeyChg2, 4);
    EXPECT_EQ(gl().sftKeyNum2, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PhaseDialogClose,
                         ::testing::Values(CloseCase{"party cursor restored", 0x400, 0x80000 | 0x80, 1, 0, true},
                                           CloseCase{"no use running", 0x8000, 0, 0, 0, true},
                                           CloseCase{"item no longer held", 0x400, 0x2080 | 0x1, 1, 0, false},
                                           CloseCase{"unknown use", 0x400, 0x80, 3, 0, false},
                                           CloseCase{"skill: empty party place waits", 0x400, 0x2000, 5, -1, true},
                                           CloseCase{"skill: member down waits", 0x400, 0x2000, 6, 0, true}),
                         NameFromWhat());

TEST_F(PhaseDispatchTest, BootSequenceLoadsStepByStepAndEndsInStepWithTheSign) {
  gl().get_res_mode = 1;
  gl().get_res_mode_idx = 0;
  gl().sysTim = 21;
  std::vector<int> gauge;
  int passes = 0;
  while (gl().get_res_mode != 0 && passes < 20) {
    EXPECT_TRUE(pass().empty());
    ++passes;
    gauge.push_back(gl().draw_gage_len);
    if (gl().get_res_mode != 0) {
      EXPECT_EQ(t.g().shared_data.sys_window_flg, 0x20);
    }
  }
  EXPECT_EQ(gauge, (std::vector<int>{0, 90, 180, 270, 360, 360, 360, 360, 360}));
  EXPECT_EQ(gl().datIni, 1);
  // The frame counter stood still at 21; the sequence ended when curTim came round to 29 (= 21 mod 8).
  EXPECT_EQ(gl().sysTim, 29);
  EXPECT_EQ(t.g().shared_data.sys_window_flg & 0x20, 0);
  EXPECT_EQ(pass(), std::vector<int>{0}) << "the phase runs again";
}

TEST_F(PhaseDispatchTest, MapLoadWaitsOnItsLoaderStep) {
  gl().gamPha = 12;
  gl().get_res_mode = 2;
  gl().get_res_mode_idx = 0;
  gl().sysTim = 16;
  t.g().core.coroutine_pha = 1;
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(pass().empty());
    EXPECT_EQ(gl().get_res_mode_idx, 1) << "pass " << i;
  }
  t.g().core.coroutine_pha = 0;
  int passes = 0;
  while (gl().get_res_mode != 0 && passes < 20) {
    EXPECT_TRUE(pass().empty());
    ++passes;
  }
  // curTim started at 16 and counted 6 + passes frames; it ends on a multiple of 8.
  EXPECT_EQ(gl().sysTim % 8, 0);
  EXPECT_EQ(gl().sysTim, 16 + 6 + passes - 1);
  EXPECT_LE(passes, 8);
  EXPECT_EQ(pass(), std::vector<int>{12});
}

TEST_F(PhaseDispatchTest, LoadingSequenceOutsideTheTableEndsInsteadOfReadingPastIt) {
  gl().get_res_mode = 7;
  gl().get_res_mode_idx = 0;
  int passes = 0;
  while (gl().get_res_mode != 0 && passes < 20) {
    pass();
    ++passes;
  }
  EXPECT_EQ(gl().get_res_mode, 0);
  EXPECT_LE(passes, 8);
}

struct SoftCase {
  const char* what;
  int chg, num, chg2, num2, tut;
  int want_num, want_num2;
};

void PrintTo(const SoftCase& c, std::ostream* os) { *os << c.what; }

class PhaseSoftKeys : public PhaseDispatchTest, public ::testing::WithParamInterface<SoftCase> {};

TEST_P(PhaseSoftKeys, TailAppliesLabelRequests) {
  const SoftCase& s = GetParam();
  gl().gamPha = 1;
  gl().sftKeyChg = s.chg;
  gl().sftKeyNum = s.num;
  gl().sftKeyChg2 = s.chg2;
  gl().sftKeyNum2 = s.num2;
  gl().fs().btl_tut_flg = static_cast<int16_t>(s.tut);
  pass();
  EXPECT_EQ(gl().sftKeyNum, s.want_num) << s.what;
  EXPECT_EQ(gl().sftKeyNum2, s.want_num2) << s.what;
  EXPECT_EQ(gl().sftKeyChg, -1) << s.what;
  EXPECT_EQ(gl().sftKeyChg2, -1) << s.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PhaseSoftKeys,
                         ::testing::Values(SoftCase{"both change", 3, 0, 4, 5, 0, 3, 4},
                                           SoftCase{"left only", 3, 3, -1, 5, 0, 3, 5},
                                           SoftCase{"label 6 in the battle tutorial", -1, 2, 6, 9, 1, 2, 0},
                                           SoftCase{"label 6 otherwise", -1, 2, 6, 9, 0, 2, 6},
                                           SoftCase{"a label beyond the table is dropped", 50, 2, -7, 1, 0, 2, 1}),
                         NameFromWhat());

}  // namespace
