#pragma once
// Subsystem 8: field maps and characters.
#include <cstdint>

class gameSystem;
struct GameLib;

class Field {
 public:
  explicit Field(gameSystem& g);
  // pending: image release and the resume rebuild of the field's sheets
  void map_img_free(GameLib& gl);
  int map_img_set(GameLib& gl);
  // pending: the stepwise map loader; returns true while it has steps left
  void coroutine_map_res_read_start(GameLib& gl);
  bool coroutine_map_res_read_step(GameLib& gl);
  // pending: tap-to-move (drops the player's target)
  void ply_next_pos_init(GameLib& gl);

 private:
  gameSystem& g;
  int map_img_set_misses = 0;
};
