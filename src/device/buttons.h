#pragma once
// On-screen buttons requested every frame, and drag areas.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class OnScreenButtons {
 public:
  explicit OnScreenButtons(gameSystem& g) : g(g) {}
  void sys_key_init(int width, int height);
  void sys_key_req_init();

 private:
  gameSystem& g;
};
