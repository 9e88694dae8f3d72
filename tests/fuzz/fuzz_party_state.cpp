// Fuzz target: the party's operations over saved flags and variables of any
// content (a damaged or hostile save record).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_support.h"
#include "party/party_exercise.h"
#include "support/test_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<TestGame> game = [] {
    fuzz::quiet();
    auto t = std::make_unique<TestGame>("ja");
    t->start();
    return t;
  }();
  party_exercise::load(game->gl(), data, size);
  party_exercise::run(game->g());
  return 0;
}
