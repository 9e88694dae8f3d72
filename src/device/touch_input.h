#pragma once
// Touches turned into the game's touch events, the Back and Menu keys, double taps, pinches and flicks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class TouchInput {
 public:
  explicit TouchInput(gameSystem& g) : g(g) {}
  void key_old_posi_work_init();

 private:
  gameSystem& g;
};
