#pragma once
// Game save and load: the five slots, the continue save and their headers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class GameSave {
 public:
  explicit GameSave(gameSystem& g) : g(g) {}

 private:
  gameSystem& g;
};
