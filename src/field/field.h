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
#include "field/land_hit.h"
#include "field/map_draw.h"
#include "field/map_files.h"
#include "field/map_loader.h"
#include "field/map_sheets.h"
#include "field/map_tiles.h"
#include "field/probes.h"
#include "field/viewport.h"
#include "field/route_search.h"
#include "core/shared_types.h"

class gameSystem;
struct GameLib;

class Field : public RouteSearch,
              public FieldChr,
              public FieldChrDraw,
              public FieldView,
              public MapDraw,
              public MapFiles,
              public MapTiles,
              public MapSheets,
              public LandHit,
              public MapProbes,
              public MapLoader {
 public:
  explicit Field(gameSystem& g);
  using MapProbes::talk_chk;
  // The stepwise map loader; the step returns true while it has steps left.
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

  // pending: the view-area test of a character (margin in pixels)
  bool chk_scr_area(GameLib& gl, int chr, int margin);
  // pending: the special characters and the airship's ride kind
  void sp_chr_init(GameLib& gl);
  int airship_typ_get(GameLib& gl);
  // pending: character hit tests, the walk-blocking warp test, the cobwebs,
  // the enclosures, the moving-floor watch, the top objects, the search for
  // a character at a point and the habitat tables (none found, no enclosure)
  int chr_hit_chk_sub(GameLib& gl, int num, int x, int y, int mod, int chk_mode, int not_chk);
  int gctrl_ex_worp_hit_chk(GameLib& gl, int num, int x, int y);
  COBWEB_TCB* pos_cobweb_tcb_get(GameLib& gl, int x, int y);
  int kakoi_wlk_chk(GameLib& gl, int mx, int my);
  void mov_yuka_chk_init(GameLib& gl);
  void map_top_obj_init(GameLib& gl);
  int chr_idx_search(GameLib& gl, int num, int x, int y, int mode);
  int talk_chk_sub(GameLib& gl, int num, int x, int y, int vec, int mode, int not_chk, int dist);
  void btl_monster_map_chk(GameLib& gl, int mode);
  // pending: the effect buffers, the battle wait conditions and the battle
  // event work, reset by the map loader
  void effect_work_init(GameLib& gl);
  void btl_wait_jyoken_reset(GameLib& gl);
  void btl_eve_work_init(GameLib& gl);
  // pending: the box table's counts and opened bits, and the picture row of
  // a box character (nullptr: no row); the treasure boxes fill them in
  int tbox_open_chk(GameLib& gl, int field, int box);
  const ItemTbxPicChangeTbl* getClassItemTbxPicChangeTbl(GameLib& gl, int num, int mode);
  int get_map_item_num2(GameLib& gl, int map, int place, int mode);  // first floor record of a place
  // pending: the moving floor set-up of a floor character, the pending field
  // notices reset, the encounter counter
  void mov_flor_init(GameLib& gl, int num);
  void eat_data_init(GameLib& gl);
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

 private:
  gameSystem& g;
};
