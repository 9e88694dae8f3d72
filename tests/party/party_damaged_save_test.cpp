// A save whose party words hold anything at all is used without reading or
// writing outside the saved arrays or the tables (the sanitizer build checks
// that) and without leaving the energy pool outside its range.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "party/party_exercise.h"
#include "support/test_game.h"

namespace {

TEST(PartyDamagedSave, AnyContentIsHandled) {
  TestGame t{"ja"};
  t.start();
  std::mt19937 rng(17);
  for (int round = 0; round < 12; ++round) {
    std::vector<uint8_t> bytes(4096 + round * 37);
    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    party_exercise::load(t.gl(), bytes.data(), bytes.size());
    party_exercise::run(t.g());
    // Whatever came in, a gain leaves the pool within 0 and its cap.
    Party& p = t.g().party;
    EXPECT_GE(p.get_chr_sp(t.gl(), 0), 0) << round;
    EXPECT_LE(p.get_chr_sp(t.gl(), 0), p.get_energy_max(t.gl())) << round;
  }
}

}  // namespace
