#pragma once
// Pattern and sprite drawing from the pattern store.
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Sprites {
 public:
  explicit Sprites(gameSystem& g) : g(g) {}

 private:
  gameSystem& g;
};
