#pragma once
// Keyboard-style controllers and the phone-pad variant.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class ExtControllers {
 public:
  explicit ExtControllers(gameSystem& g) : g(g) {}

 private:
  gameSystem& g;
};
