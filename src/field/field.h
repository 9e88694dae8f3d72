#pragma once
// Subsystem 8: field maps and characters.
//
// How it grows: this header lists the entry points that the frame driver
// and the other subsystems call. The rules behind them go in part headers
// and sources of their own, one file per rule group, each a part the
// Field object inherits (as the renderer's and the device's parts are);
// route_search.h holds the tap-to-move state. The fields this subsystem
// owns in the shared game state sit in field_state.h. The folder holds this
// subsystem's files and nothing else.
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

  // pending: the speech balloons (254 clears them for a new page, 253 ends
  // them), the character the player faces, a character's warp, and a
  // character's image number
  void fukidasi_ctrl(GameLib& gl, int mode);
  int talk_chk(GameLib& gl);
  void chara_worp(GameLib& gl, int x, int y, int muki);
  int gchr_img_num(GameLib& gl, int chr);

  // pending: field operations of the script's warp and box opcodes
  void worp_chr_clr(GameLib& gl);                       // removes the warp helper character
  void map_name_chk(GameLib& gl, int place);            // starts or ends the map-name banner
  int get_map_item_cnt(GameLib& gl, int field);         // treasure boxes of a field
  void tbox_open(GameLib& gl, int field, int box);      // marks a box opened
  void tbx_open_set(GameLib& gl, int chr);              // shows a box character opened
  // pending: draws the map-name banner of a place at (x, y) in the banner's colour and opacity
  void map_name_draw(GameLib& gl, int place, int x, int z, int y);

 private:
  gameSystem& g;
  int map_img_set_misses = 0;
};
