#pragma once
// Interstitial adverts: occasion counters and thresholds (the desktop shows none).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class gameSystem;
struct GameLib;

class Adverts {
 public:
  explicit Adverts(gameSystem& g) : g(g) {}
  void advert_init();
  void advert_frame_step();

 private:
  gameSystem& g;
};
