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

#include "field/field_chr.h"
#include "field/field_chr_draw.h"
#include "field/field_frame.h"
#include "field/map_draw.h"
#include "field/viewport.h"
#include "field/route_search.h"
#include "core/shared_types.h"

class gameSystem;
struct GameLib;

class Field : public RouteSearch, public FieldChr, public FieldChrDraw, public FieldView, public MapDraw, public FieldFrame {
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

  // pending: tap-to-move, the field character images and the world-map
  // destination list; the map music is the sound driver's
  void route_ctrl_init(GameLib& gl, int mode);
  void map_chr_img_free(GameLib& gl);
  void map_chr_img_set(GameLib& gl, int map);
  void map_bgm_req_set(GameLib& gl);
  void world_data_init(GameLib& gl);
  void set_map_pos(GameLib& gl, int map);

  // pending: the speech balloons (254 clears them for a new page, 253 ends
  // them), the character the player faces, a character's warp, and a
  // character's image number
  int talk_chk(GameLib& gl);
  void chara_worp(GameLib& gl, int x, int y, int muki);

  // pending: field operations of the script's warp and box opcodes
  void worp_chr_clr(GameLib& gl);                       // removes the warp helper character
  void map_name_chk(GameLib& gl, int place);            // starts or ends the map-name banner
  int get_map_item_cnt(GameLib& gl, int field);         // treasure boxes of a field
  void tbox_open(GameLib& gl, int field, int box);      // marks a box opened
  void tbx_open_set(GameLib& gl, int chr);              // shows a box character opened
  // pending: draws the map-name banner of a place at (x, y) in the banner's colour and opacity
  void map_name_draw(GameLib& gl, int place, int x, int z, int y);

  // pending: the moving floors, top objects and traps that the text codes
  // drive
  void mov_yuka_ctrl_chr_set(GameLib& gl, int cidx);   // onto a moving floor
  void mov_yuka_ctrl_chr_clr(GameLib& gl, int cidx);   // off its moving floor
  void map_top_obj_init(GameLib& gl);                  // clears the top-layer objects
  void trap_data_del(GameLib& gl, int idx, int mode);  // clears a trap record

  // pending: the box table's counts and opened bits, and the picture row of
  // a box character (nullptr: no row); the treasure boxes fill them in
  int tbox_open_chk(GameLib& gl, int field, int box);
  const ItemTbxPicChangeTbl* getClassItemTbxPicChangeTbl(GameLib& gl, int num, int mode);
  int get_map_item_num2(GameLib& gl, int map, int place, int mode);  // first floor record of a place
  // pending: the moving floor set-up of a floor character, the pending field
  // notices reset, the encounter counter
  void mov_flor_init(GameLib& gl, int num);
  void eat_data_init(GameLib& gl);
  // pending: stop areas and the tileset family of the map readers
  // (until then: no stop areas, whole-map limits, no family)
  void gctrl_map_stop_set(GameLib& gl, int x, int y);
  int map_stop_area_chk(GameLib& gl, int x, int y);
  int gctrl_map_png_idx_get(GameLib& gl);
  // pending: the looping map's overlay shift and wind, a character's warp,
  // the route search's wrap, the boots and the boss-war item, the route
  // slot of a character and its end
  void map_top_obj_ofs_add(GameLib& gl, int dx, int dy);
  void map_top_obj_wind_set(GameLib& gl, int mode);
  void gctrl_chara_worp(GameLib& gl, int x, int y, int muki);
  void route_search_loop(GameLib& gl, int bits, int dist);
  bool boots_chk(GameLib& gl);
  int bos_war_item_spc_chk(GameLib& gl, int kind);
  int move_chr_chk(GameLib& gl, int num);
  void move_chr_kill(GameLib& gl, int num);
  // pending: the overlays drawn with the field view: cobwebs, top objects,
  // the mini map, the floor number, the screen-wide overlays, the traps
  void cobweb_draw(GameLib& gl);
  void map_top_obj_chk(GameLib& gl);
  void map_top_obj_draw(GameLib& gl);
  void mini_map_draw(GameLib& gl);
  void map_floor_num_sp_get(GameLib& gl);
  int map_floor_num_flo_get(GameLib& gl);
  void map_floor_num_draw(GameLib& gl);
  void map_top_obj_draw2(GameLib& gl);
  void top_half_draw(GameLib& gl);
  void trap_chr_draw(GameLib& gl, int map);
  // pending: what the field frame runs of the player, the floors, the
  // encounters, the think steps, the scripted moves and the world map
  void run_scr_work_clr(GameLib& gl);
  int land_hit_chk4(GameLib& gl, int x, int y);
  void jidou_yuka_mov_chk(GameLib& gl);
  void ice_yuka_mov_chk(GameLib& gl);
  void encounter_init(GameLib& gl);
  void gctrl_player_main(GameLib& gl);
  void player_world_main(GameLib& gl);
  int move_play_chk(GameLib& gl, int num);
  int move_char_chk(GameLib& gl, int num);
  int gchr_think(GameLib& gl, int num);
  bool chr_mov_code_get(GameLib& gl, int num);
  void gchr_move(GameLib& gl, int num, int code, int dis, int mode, int spd, int flg);
  void world_point_list_set(GameLib& gl);
  int get_now_world(GameLib& gl);
  void world_point_draw(GameLib& gl);
  void route_ctrl_exec(GameLib& gl);

 private:
  gameSystem& g;
  int map_img_set_misses = 0;
};
