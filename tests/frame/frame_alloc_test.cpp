// The game's frame loop allocates nothing from the heap: on every screen of
// the game, reached the way a player reaches it (support/screen_tour.h),
// after the screen's first frame, 300 display frames make no allocation.
// Allocations are deterministic, so this is a test, not a timing; the speed
// of a frame is measured by the frame bench (bench/screen_frame_bench.cpp).
//
// A new screen joins this test (and the frame bench) with one line in the
// table of tour::screens(). Any other test of this program can check its
// own stretch of frames with frame_allocations().
//
// MH_ALLOC_TRACE=1 prints the call stack of each allocation in the measured
// frames, to find where a frame allocates:
//   MH_ALLOC_TRACE=1 ./build/tests/mh_frame_tests --gtest_filter='*town*'
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/phases.h"
#include "frame/alloc_count.h"
#include "support/screen_tour.h"

namespace tour {
// Test names and failures name the screen.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
}  // namespace tour

namespace {

// The allocations of each of the next `frames` display frames.
std::vector<uint64_t> frame_allocations(tour::Player& p, int frames) {
  std::vector<uint64_t> per_frame(static_cast<size_t>(frames));  // before counting starts
  alloc_count::set_trace(alloc_count::trace_requested());
  for (auto& n : per_frame) {
    const uint64_t before = alloc_count::count();
    p.frame();
    n = alloc_count::count() - before;
  }
  alloc_count::set_trace(false);
  return per_frame;
}

class FrameAllocTest : public ::testing::TestWithParam<tour::Screen> {};

TEST_P(FrameAllocTest, FramesOfTheScreenAllocateNothing) {
  tour::Player p(tour::build_assets());
  ASSERT_TRUE(GetParam().reach(p)) << "the way to the screen did not lead there";
  p.frame();  // the screen's first frame may fill caches
  const auto per_frame = frame_allocations(p, 300);
  uint64_t total = 0;
  int first = -1;
  for (size_t i = 0; i < per_frame.size(); ++i) {
    total += per_frame[i];
    if (per_frame[i] != 0 && first < 0) first = static_cast<int>(i);
  }
  EXPECT_EQ(total, 0u) << "total " << total << "; first in measured frame " << first << " (" << (first >= 0 ? per_frame[first] : 0)
                       << " allocations); run with MH_ALLOC_TRACE=1 to see where";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FrameAllocTest, ::testing::ValuesIn(tour::screens()),
                         [](const ::testing::TestParamInfo<tour::Screen>& info) { return std::string(info.param.name); });

// A whole meadow battle played with the decide key, from the cockpit's
// first command to its end: the attacks, the monsters' turns, the victory
// and the results. The frame that hands over to the field is the field's
// opening (its music and pictures read again) and is not counted.
TEST(FrameAllocTest, AWholeBattleAllocatesNothing) {
  tour::Player p(tour::build_assets());
  ASSERT_TRUE(tour::to_battle(p));
  uint64_t made = 0;
  int frames = 0;
  for (int k = 0; k < 1000 && p.gl().gamPha == pha::kBattle; ++k) {
    p.press("a");  // the input script is the test's, made between frames
    alloc_count::set_trace(alloc_count::trace_requested());
    for (int f = 0; f < 20 && p.gl().gamPha == pha::kBattle; ++f, ++frames) {
      const uint64_t before = alloc_count::count();
      p.frame();
      if (p.gl().gamPha == pha::kBattle) made += alloc_count::count() - before;
    }
    alloc_count::set_trace(false);
  }
  ASSERT_NE(p.gl().gamPha, pha::kBattle) << "the battle did not end";
  EXPECT_GT(frames, 300);
  EXPECT_EQ(made, 0u) << "in " << frames << " frames; run with MH_ALLOC_TRACE=1 to see where";
}

// The counter itself: it sees what the game would allocate.
TEST(AllocCountTest, CountsEveryFormOfNew) {
  struct alignas(64) Wide {
    char c[64];
  };
  const uint64_t before = alloc_count::count();
  // Kept where the compiler cannot drop the pairs of new and delete.
  int* volatile a = new int(1);
  char* volatile b = new char[3];
  Wide* volatile c = new Wide;
  std::vector<int> v(10);
  EXPECT_EQ(alloc_count::count() - before, 4u);
  delete a;
  delete[] b;
  delete c;
}

}  // namespace
