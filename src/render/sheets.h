#pragma once
// Image sheets with their palettes, and the pattern store that addresses every 2D sprite by one number.
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class SheetStore {
 public:
  explicit SheetStore(gameSystem& g) : g(g) {}
  std::array<int8_t, 256> img_load_type{};

 private:
  gameSystem& g;
};
