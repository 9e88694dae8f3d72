#pragma once
// Screen transitions and the 2D effect queue.
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Transitions {
 public:
  explicit Transitions(gameSystem& g) : g(g) {}
  void efe_all_reset();

 private:
  gameSystem& g;
};
