// The two random lanes, their seeding, the saved copy of lane 0 and the
// mirror of lane 1 in the system record.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/core.h"
#include "support/test_game.h"

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    // Lane 0's state at every start.
    c().set_seed(gl(), 0, 123456789, 362436069, 521288629, 88675123);
    gl().srnd_push_idx = 0;
  }
  Core& c() { return t.g().core; }
  GameLib& gl() { return t.gl(); }
  std::array<int64_t, 4> lane(int i) { return {gl().srnd_x[i], gl().srnd_y[i], gl().srnd_z[i], gl().srnd_w[i]}; }
  uint32_t sys_word(int at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(gl().sys_save[at + i]);
    return v;
  }
  TestGame t;
};

TEST_F(RandomTest, SequenceFromTheStartState) {
  EXPECT_EQ(c().srnd(gl()), 1554204138);
  EXPECT_EQ(c().srnd(gl()), 458299110);
  EXPECT_EQ(c().srnd(gl()), 353388970);
  // Words stay unsigned 32-bit values in their 64-bit slots.
  for (int64_t v : lane(0)) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, int64_t{0xFFFFFFFF});
  }
}

TEST_F(RandomTest, LaneZeroRangeFormReducesTheWholeUnsignedWord) {
  // The first w is 3701687786, whose top bit srnd() masks off.
  EXPECT_EQ(c().srnd_i(gl(), 1000), 3701687786 % 1000);
  c().set_seed(gl(), 0, 123456789, 362436069, 521288629, 88675123);
  EXPECT_EQ(c().srnd(gl()) % 1000, 138);
}

TEST_F(RandomTest, PushAndPopReplayTheSequenceOnce) {
  c().srnd_push(gl());
  const int32_t first = c().srnd(gl());
  c().srnd_push(gl());  // the copy is taken: ignored
  c().srnd(gl());
  c().srnd_pop(gl());
  EXPECT_EQ(gl().srnd_push_idx, 0);
  EXPECT_EQ(c().srnd(gl()), first);

  // Nothing to pop: the lane goes on.
  const auto state = lane(0);
  c().srnd_pop(gl());
  EXPECT_EQ(lane(0), state);

  std::array<int64_t, 4> seen{};
  c().get_seed(gl(), seen);
  EXPECT_EQ(seen, state);
}

TEST_F(RandomTest, SeedingFromOneNumber) {
  struct Case {
    int32_t seed;
    std::array<int64_t, 4> words;
  };
  // -1 shows the first shift is arithmetic: -1 ^ (-1 >> 30) is 0.
  for (const Case& k : {Case{-1, {0, 1, 1812433255, 1900727105}},
                        Case{1, {1812433253, 2570827893, 2844292597, 1471723894}},
                        Case{20240601, {1003794077, 1856366834, 1405350625, 224965219}}}) {
    c().set_seed(gl(), 1, k.seed);
    EXPECT_EQ(lane(1), k.words) << "seed " << k.seed;
  }
  const auto l0 = lane(0), l1 = lane(1);
  c().set_seed(gl(), 2, 5);
  c().set_seed(gl(), -1, 5);
  c().set_seed(gl(), 2, 1, 2, 3, 4);
  EXPECT_EQ(lane(0), l0);
  EXPECT_EQ(lane(1), l1);
}

TEST_F(RandomTest, LaneOneIsMirroredIntoTheSystemRecord) {
  c().set_seed(gl(), 1, 123456789, 362436069, 521288629, 88675123);
  const auto l0 = lane(0);
  gl().sys_save[109] = 0x5A;
  gl().sys_save[126] = 0x5A;

  EXPECT_EQ(c().srnd_i(gl(), 1, 1000), 3701687786 % 1000);
  EXPECT_EQ(lane(0), l0) << "lane 0 is not stepped";
  const auto l1 = lane(1);
  EXPECT_EQ(int64_t{sys_word(110)}, l1[0]);
  EXPECT_EQ(int64_t{sys_word(114)}, l1[1]);
  EXPECT_EQ(int64_t{sys_word(118)}, l1[2]);
  EXPECT_EQ(sys_word(122), 3701687786u);
  EXPECT_EQ(gl().sys_save[109], 0x5A);
  EXPECT_EQ(gl().sys_save[126], 0x5A);

  // Lanes that do not exist give 0 and step nothing.
  const auto record = gl().sys_save;
  EXPECT_EQ(c().srnd_i(gl(), 2, 1000), 0);
  EXPECT_EQ(c().srnd_i(gl(), -1, 1000), 0);
  EXPECT_EQ(lane(1), l1);
  EXPECT_EQ(gl().sys_save, record);
}

}  // namespace
