#pragma once
// Subsystem 8: field maps and characters.
#include <cstdint>

#include "field/route_search.h"

class gameSystem;
struct GameLib;

class Field : public RouteSearch {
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

  // pending: the map marks and the trap records (new-game set-up calls them)
  void map_new_set(GameLib& gl, int map_num, int dat);
  void trap_data_init(GameLib& gl);
  // pending: the field control reset of the title menu
  void gctrl_game_init(GameLib& gl);

  // pending: the field frame (logic and drawing), tap-to-move, the field
  // character images, the map music and the world-map destination list
  void run_scr(GameLib& gl);
  void paint_scr(GameLib& gl);
  void route_ctrl_init(GameLib& gl, int mode);
  void map_chr_img_free(GameLib& gl);
  void map_chr_img_set(GameLib& gl, int map);
  void map_bgm_req_set(GameLib& gl);
  void world_data_init(GameLib& gl);
  void set_map_pos(GameLib& gl, int map);

 private:
  gameSystem& g;
  int map_img_set_misses = 0;
};
