// The frame driver: pacing, hidden passes, and the frame sequences around
// an application pause and a focus loss.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <numeric>

#include "core/core.h"
#include "device/device.h"
#include "render/render.h"
#include "support/test_game.h"

namespace {

using Kind = GSYS::FrameKind;

struct Pacing {
  double step_ms;
  int first_sleep;
};

void PrintTo(const Pacing& p, std::ostream* os) {
  *os << p.step_ms << " ms of work a pass, first sleep " << p.first_sleep << " ms";
}

class PacingTest : public ::testing::TestWithParam<Pacing> {};

TEST_P(PacingTest, SleepsTheIdealFrameLessTheWorkAndTheLastOversleep) {
  TestGame t;
  t.start();
  t.frames(5);  // past the boot steps, whose screen change runs hidden passes
  const double step = GetParam().step_ms;
  t.gsys->pass_hook = [&] { t.platform.advance_ms(step); };
  t.platform.clear_sleeps();
  t.frames(60);
  const auto& s = t.platform.sleeps();
  ASSERT_EQ(s.size(), 60u);
  EXPECT_EQ(s[0], GetParam().first_sleep);
  for (int v : s) EXPECT_GE(v, 2);
  if (step < 33) {
    // Whole-millisecond sleeps average out to the ideal 33.333 ms frame.
    double total = std::accumulate(s.begin(), s.end(), 0.0) + step * s.size();
    EXPECT_NEAR(total / s.size(), 1000.0 / 30.0, 0.05);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, PacingTest, ::testing::Values(Pacing{10, 23}, Pacing{40, 2}, Pacing{0, 33}),
                         [](const ::testing::TestParamInfo<Pacing>& i) {
                           return "Work" + std::to_string(static_cast<int>(i.param.step_ms)) + "ms";
                         });

TEST(FrameDriverTest, OversleepIsTakenOffTheNextFrame) {
  TestGame t;
  t.start();
  t.platform.set_oversleep_ms(3);
  t.platform.clear_sleeps();
  // The first frame is shown as soon as it is ready: no sleep before it is
  // drawn; the rate is kept from it on.
  t.frame();
  EXPECT_TRUE(t.platform.sleeps().empty());
  t.frames(3);
  const auto& s = t.platform.sleeps();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0], 33);
  // 33.333 - 0 - (3 + 33 - 33.333) = 30.667
  EXPECT_EQ(s[1], 30);
}

TEST(FrameDriverTest, HiddenPassesFollowANotFlipCount) {
  for (int n : {1, 2, 5}) {
    TestGame t;
    t.start();
    t.frames(5);  // past the boot steps, whose screen change runs hidden passes
    ASSERT_EQ(t.gsys->last_frame_passes, 1);
    bool set = false;
    t.gsys->pass_hook = [&] {
      if (!set) {
        set = true;
        t.gl().not_flip_cnt = static_cast<int16_t>(n);
      }
    };
    t.frame();
    EXPECT_EQ(t.gsys->last_frame_passes, n + 2) << "N = " << n;
    EXPECT_EQ(t.gl().not_flip_cnt, 0);
    t.frame();
    EXPECT_EQ(t.gsys->last_frame_passes, 1);
  }
}

TEST(FrameDriverTest, FirstPassShowsTheStartImageThenRunsTheGame) {
  TestGame t;
  t.start();
  EXPECT_EQ(t.gsys->Wk.GameMode, En::GameModeinit);
  t.frame();
  EXPECT_EQ(t.gsys->Wk.GameMode, En::GameModeStart);
  EXPECT_EQ(t.gsys->last_frame, Kind::Passes);
}

std::vector<Kind> run_kinds(TestGame& t, int n) {
  std::vector<Kind> k;
  for (int i = 0; i < n; ++i) {
    t.frame();
    k.push_back(t.gsys->last_frame);
  }
  return k;
}

TEST(FrameDriverTest, PauseThenResumeRebuildsBehindDarkFrames) {
  TestGame t;
  t.start();
  t.frames(3);
  t.gsys->on_pause(true);
  EXPECT_EQ(t.g().core.map_img_set_flg, -2);
  EXPECT_EQ(t.gsys->pause_render_flg, 3);
  EXPECT_FALSE(t.platform.scene().find("MainCamera")->camera->enabled) << "cameras off while away";
  EXPECT_FALSE(t.g().render.gcam_tbl[1]->camera->enabled);
  EXPECT_EQ(t.gsys->focus_pause, 1);
  EXPECT_NE(t.gl().suspendTime, 0);
  t.gsys->on_pause(false);
  EXPECT_EQ(t.gsys->pause_render_flg, 0);
  EXPECT_TRUE(t.platform.scene().find("MainCamera")->camera->enabled);
  EXPECT_TRUE(t.g().render.gcam_tbl[1]->camera->enabled);
  EXPECT_EQ(t.g().core.map_img_set_flg, 1);
  EXPECT_EQ(t.g().core.map_img_set_cnt, 0);

  std::vector<int> counts;
  std::vector<int> fukki;
  for (int i = 0; i < 11; ++i) {
    t.frame();
    counts.push_back(t.g().core.map_img_set_cnt);
    fukki.push_back(t.gsys->next_bgm_fukki);
  }
  EXPECT_EQ(t.g().core.map_img_set_flg, 0);
  EXPECT_EQ(counts[3], 1);  // battle models rebuilt
  EXPECT_EQ(counts[4], 2);  // fonts
  EXPECT_EQ(fukki[5], 1);   // the restore frame asks for the saved music
  EXPECT_EQ(fukki[6], 0);   // ... which the next frame resumes
  EXPECT_EQ(counts[7], 4);
}

TEST(FrameDriverTest, PauseResumeFrameKinds) {
  TestGame t;
  t.start();
  t.frames(3);
  t.gsys->on_pause(true);
  t.gsys->on_pause(false);
  std::vector<Kind> expect = {Kind::Dark,    Kind::Dark,    Kind::Dark,    Kind::Rebuild, Kind::Rebuild, Kind::Restore,
                              Kind::Rebuild, Kind::Rebuild, Kind::Dark,    Kind::Dark,    Kind::Passes};
  EXPECT_EQ(run_kinds(t, static_cast<int>(expect.size())), expect);
}

TEST(FrameDriverTest, FocusLossKeepsTheFirstSavedMusic) {
  TestGame t;
  t.start();
  t.frames(2);
  t.g().device.snd_last_bgm_no = 4;
  t.gsys->on_focus(false);
  EXPECT_EQ(t.gsys->back_bgm, 4);
  EXPECT_EQ(t.gsys->focus_pause_snd_req, 1);
  EXPECT_EQ(run_kinds(t, 2), (std::vector<Kind>{Kind::Dark, Kind::Dark}));

  t.gsys->on_focus(true);
  EXPECT_EQ(t.gsys->focus_pause_snd_req, 2);
  // Five frames without sound, then the restore frame, which draws nothing.
  EXPECT_EQ(run_kinds(t, 6),
            (std::vector<Kind>{Kind::Passes, Kind::Passes, Kind::Passes, Kind::Passes, Kind::Passes, Kind::Restore}));
  EXPECT_EQ(t.gsys->next_bgm_fukki, 1);

  // Focus lost again before the music came back: the first number stays.
  t.g().device.snd_last_bgm_no = 9;
  t.gsys->on_focus(false);
  EXPECT_EQ(t.gsys->back_bgm, 4);
  EXPECT_EQ(t.gsys->next_bgm_fukki, 0);
}

TEST(FrameDriverTest, AMissingMainCameraStopsStartUpButFramesStillRun) {
  plat::HeadlessPlatform p;
  GSYS gsys(p);
  gsys.start();
  EXPECT_EQ(gsys.game(), nullptr);
  gsys.update();
  EXPECT_EQ(gsys.last_frame, Kind::None);
}

TEST(FrameDriverTest, SmallGeneratorAndFrameRate) {
  TestGame t;
  t.start();
  EXPECT_EQ(t.gsys->idealSleep, 2184533);
  // r = 13: 13/3 = 4, then 13 + 11 + 5 = 29.
  EXPECT_EQ(t.gsys->srnd(0), 4);
  EXPECT_EQ(t.gsys->Wk.rnd_num, 29);
  EXPECT_EQ(t.gsys->srnd(5), 4);  // 29/3 = 9, 9 mod 5
  t.gsys->set_fps(0);
  EXPECT_EQ(t.gsys->idealSleep, 0);
}

TEST(FrameDriverTest, LanguageFile) {
  TestGame t;
  EXPECT_EQ(t.gsys->getLanguage(), 99);
  t.gsys->setLanguage(2, 0);
  EXPECT_EQ(t.gsys->getLanguage(), 2);
  t.gsys->setLanguage(1, 1);  // language non-zero while the file holds 2: nothing written
  EXPECT_EQ(t.gsys->getLanguage(), 2);
  t.gsys->setLanguage(1, 0);
  EXPECT_EQ(t.gsys->getLanguage(), 1);
}

}  // namespace
