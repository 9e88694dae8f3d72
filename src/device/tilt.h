#pragma once
// The tilt sensor and its key mapping (kept switched off).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class TiltSensor {
 public:
  explicit TiltSensor(gameSystem& g) : g(g) {}

 private:
  gameSystem& g;
};
