#pragma once
// Numbers and strings formatted for display.
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class DisplayStrings {
 public:
  explicit DisplayStrings(gameSystem& g) : g(g) {}

 private:
  gameSystem& g;
};
