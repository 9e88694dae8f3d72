#pragma once
#include <cstdint>
// The battle's state, an object that GameLib holds (gl.bs()).
struct BattleState {
  int32_t btl_pha = 0;
  void btl_reset() { btl_pha = 0; }
};
