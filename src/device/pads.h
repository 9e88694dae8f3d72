#pragma once
// Pads and keyboards, and the pad cursor over the on-screen buttons.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class PadInput {
 public:
  explicit PadInput(gameSystem& g) : g(g) {}

 private:
  gameSystem& g;
};
