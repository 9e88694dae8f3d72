#pragma once
// Windows, buttons, frames and the clip rectangle stack.
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Windows {
 public:
  explicit Windows(gameSystem& g) : g(g) {}
  void setClip(int x, int y, int sx, int sy);

 private:
  gameSystem& g;
};
