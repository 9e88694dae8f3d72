#pragma once
// Achievements and the play statistics counters, with the notice banner.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class Achievements {
 public:
  explicit Achievements(gameSystem& g) : g(g) {}
  void game_center_ctrl_init();
  // The achievement banner and the game-service hand-over.
  void notify_ctrl_init();
  void notify_ctrl();
  int game_center_ctrl();  // 1 while the hand-over holds the frame

 private:
  gameSystem& g;
};
