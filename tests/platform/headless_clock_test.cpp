// The headless back-end's frame-stepped clock (unpaced batch runs): every
// display frame is one thirtieth of a second after the one before, and
// sleeping neither waits nor moves the clock.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace {

struct SleepyApp : plat::HostApp {
  plat::Platform& p;
  std::vector<float> seen;
  explicit SleepyApp(plat::Platform& platform) : p(platform) {}
  void start() override { seen.push_back(p.realtime_since_startup()); }
  void update() override {
    seen.push_back(p.realtime_since_startup());
    p.sleep_ms(1000);  // a paced game would wait here
    seen.push_back(p.realtime_since_startup());
  }
  void before_render() override {}
  void after_render() override {}
  void on_pause(bool) override {}
  void on_focus(bool) override {}
  void on_quit() override {}
};

TEST(HeadlessClockTest, FramesStepTheClockAndSleepsDoNotWait) {
  plat::HeadlessPlatform p(plat::HeadlessPlatform::Clock::Frames);
  SleepyApp app(p);
  const auto t0 = std::chrono::steady_clock::now();
  p.run(app, 31);
  const double wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_LT(wall_ms, 2000.0) << "31 sleeps of a second each must return at once";
  ASSERT_EQ(app.seen.size(), 1u + 2 * 31);
  EXPECT_EQ(app.seen[0], 0.0f);
  for (int f = 0; f < 31; ++f) {
    const float want = static_cast<float>(f / 30.0);
    EXPECT_FLOAT_EQ(app.seen[1 + 2 * f], want) << "frame " << f;
    EXPECT_FLOAT_EQ(app.seen[2 + 2 * f], want) << "after the sleep of frame " << f;
  }
  EXPECT_FLOAT_EQ(app.seen.back(), 1.0f);
  EXPECT_EQ(p.sleeps().size(), 31u);  // still recorded
}

}  // namespace
