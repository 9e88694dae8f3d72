#pragma once
// Drawing primitives: colours, filled and gradient rectangles, lines, triangles and textured quads.
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene.h"

class gameSystem;
struct GameLib;

class Primitives2D {
 public:
  explicit Primitives2D(gameSystem& g) : g(g) {}
  float req_col2_r = 0, req_col2_g = 0, req_col2_b = 0, req_col2_a = 0;
  std::array<int32_t, 2> e_pos{};
  void fillRectRGB(float sx, float sy, float szx, float szy, uint32_t col, int pri, int buff_mode);

 private:
  gameSystem& g;
};
