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

  // pending: the views, route slots, moving floors, top objects and traps
  // that the text codes drive (minimal bodies until the field lands)
  void v2_scr_cnt_set(GameLib& gl, int cnt);            // number of viewports minus one
  void v2_scr_data_set(GameLib& gl, int idx, int chr, int ofs_x, int ofs_y, int put_x, int put_y);
  void v2_scr_stop_set(GameLib& gl, int idx, int min_x, int min_y, int max_x, int max_y);
  void gctrl_char_view_change(GameLib& gl, int num);   // the camera moves to a character
  void scroll_base_pos_get(GameLib& gl, int x, int y); // the scroll follows a position
  int move_chr_chk(GameLib& gl, int num);              // the route slot moving num, -1 none
  void move_chr_kill(GameLib& gl, int num);            // ends num's route
  void mov_yuka_ctrl_chr_set(GameLib& gl, int cidx);   // onto a moving floor
  void mov_yuka_ctrl_chr_clr(GameLib& gl, int cidx);   // off its moving floor
  void map_top_obj_init(GameLib& gl);                  // clears the top-layer objects
  void trap_data_del(GameLib& gl, int idx, int mode);  // clears a trap record

 private:
  gameSystem& g;
  int map_img_set_misses = 0;
};
