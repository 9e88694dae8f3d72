#pragma once
// Subsystems 9 and 10: battle rules and battle presentation.
#include <cstdint>

class gameSystem;
struct GameLib;

class Battle {
 public:
  explicit Battle(gameSystem& g);
  // pending: battle model release and rebuild around an application pause
  void btl_fbx_tex_release(GameLib& gl);
  void btl_fbx_tex_reset(GameLib& gl);

 private:
  gameSystem& g;
};
