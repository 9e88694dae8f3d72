#pragma once
// Subsystem 6: party, inventory and progression.
#include <cstdint>

class gameSystem;
struct GameLib;

class Party {
 public:
  explicit Party(gameSystem& g);
  // pending: the plant-pot clock check after a resume
  void ueki_time_reset_chk(GameLib& gl);

 private:
  gameSystem& g;
};
