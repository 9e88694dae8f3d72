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

#include "core/shared_types.h"
#include "field/field_chr.h"
#include "field/field_chr_draw.h"
#include "field/chr_think_links.h"
#include "field/field_frame.h"
#include "field/land_hit.h"
#include "field/map_draw.h"
#include "field/map_files.h"
#include "field/map_loader.h"
#include "field/map_sheets.h"
#include "field/map_tiles.h"
#include "field/probes.h"
#include "field/route_search.h"
#include "field/viewport.h"

class gameSystem;
struct GameLib;
struct ItemTbxPicChangeTbl;

class Field : public ChrThinkLinks,
              public RouteSearch,
              public MapFiles,
              public MapTiles,
              public MapSheets,
              public LandHit,
              public MapProbes,
              public MapLoader,
              public FieldChr,
              public FieldChrDraw,
              public FieldView,
              public MapDraw,
              public FieldFrame {
 public:
  explicit Field(gameSystem& g);
  using MapProbes::talk_chk;
  using FieldChrDraw::chk_scr_area;
  // The stepwise map loader; the step returns true while it has steps left.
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
  void map_bgm_req_set(GameLib& gl);
  void world_data_init(GameLib& gl);
  void set_map_pos(GameLib& gl, int map);

  // pending: the character the player faces and a character's warp
  int talk_chk(GameLib& gl);
  void chara_worp(GameLib& gl, int x, int y, int muki);

  // The warp helper character is marked removed (sp_chr.cpp).
  void worp_chr_clr(GameLib& gl);
  // pending: the map-name banner starts for a new place or ends
  void map_name_chk(GameLib& gl, int place);

  // ---- treasure boxes (tbox.cpp): box k of field m owns one opened bit
  // from variable 320 on; the bit bases follow the box table.
  void get_map_item_init(GameLib& gl);
  int get_map_item_cnt(GameLib& gl, int field);         // boxes of a field
  int get_map_item_num(GameLib& gl, int field, int place);
  int tbox_open_chk(GameLib& gl, int field, int box);   // 1 when opened
  void tbox_open(GameLib& gl, int field, int box);
  void tbox_close(GameLib& gl, int field, int box);
  void tbox_all_close(GameLib& gl);
  int tbx_open_num_get(GameLib& gl, int field);         // opened boxes of a field
  void tbx_open_set(GameLib& gl, int chr);              // shows a box character opened
  // pending: draws the map-name banner of a place at (x, y) in the banner's colour and opacity
  void map_name_draw(GameLib& gl, int place, int x, int z, int y);

  // The picture row of a box (mode 0: chr is a character number), or none.
  const ItemTbxPicChangeTbl* getClassItemTbxPicChangeTbl(GameLib& gl, int number, int mode);
  int map_item_max_get(GameLib& gl, int place);
  void map_item_max_add(GameLib& gl, int place, int idx) { (void)gl, (void)place, (void)idx; }
  int get_box_data_cnt(GameLib& gl);
  int get_map_item_num2(GameLib& gl, int map, int place, int mode);
  // Boxes of the current field that are still closed, for the box detector.
  int tbox_closed_num_get(GameLib& gl);

  // ---- leaving the vehicles (vehicle.cpp): 1 when the player may get off
  int ship_oriru_chk(GameLib& gl);
  int airship_oriru_chk(GameLib& gl, int mode);  // mode 2: the cell under the box centre
  int rikka_oriru_chk(GameLib& gl, int mode);
  int airship_typ_get(GameLib& gl);
  void airship_ori_pos_hosei(GameLib& gl);
  // pending: the event probe at a position (the character or event there, -1 none)
  int talk_chk_2(GameLib& gl, int num, int x, int y, int vec, int mode);

  // ---- a character's step (chr_step.cpp): code = direction 0..7 (bit 0x10
  // turn only, bit 0x80 repeat the last move, 0xFE repeat standing still);
  // flg 2 characters count as walls, 3 take map-refused steps, 4 raw step.
  int gctrl_gchr_move(GameLib& gl, int num, int code, int movesize, int flg, int speed, int chrSiz);
  int cel_step(GameLib& gl) const;  // the walking grid step, 60 / cel_move_cnt
  // pending: tap-to-move cell by cell, the slide search, the character at a
  // box position, the corner heights at the target, the motion toward the
  // target, the moving floor's riders and think, the jump test, the player
  // status and action start, and the character attribute test
  bool touch_mov_cel_chk(GameLib& gl, int num, int movflg);
  int chr_nuru_move_chk(GameLib& gl, int num, int vec, int speed);
  int gctrl_chr_idx_search_sub(GameLib& gl, int num, int x, int y, int mode, int sub);
  void chr_height_set(GameLib& gl, int num);
  void mov_flor_hit_chk(GameLib& gl, int num, int x, int y, int mode);
  void mov_flor_think(GameLib& gl, int num, int x, int y);
  int ply_jump_chk_sub(GameLib& gl, int x, int y, int vec, int mode);
  void ply_status_init(GameLib& gl);
  void ply_act_init(GameLib& gl, int num, int act);
  int char_atr_chk(GameLib& gl, int num, int muki, int chk);

  // ---- special characters and vanishing boxes (sp_chr.cpp)
  static constexpr int kSpecialSlots = 20;
  void sp_chr_init(GameLib& gl);
  int sp_chr_idx_get(GameLib& gl, int chr);
  void chr_lift_save(GameLib& gl, int map, int place, int chr, int mode);
  void tbox_tmp_think(GameLib& gl, int chr);

  // pending: character hit tests, the walk-blocking warp test, the cobwebs,
  // the enclosures, the moving-floor watch, the top objects, the search for
  // a character at a point and the habitat tables (none found, no enclosure)
  int chr_hit_chk_sub(GameLib& gl, int num, int x, int y, int mod, int chk_mode, int not_chk);
  int gctrl_ex_worp_hit_chk(GameLib& gl, int num, int x, int y);
  COBWEB_TCB* pos_cobweb_tcb_get(GameLib& gl, int x, int y);
  int kakoi_wlk_chk(GameLib& gl, int mx, int my);
  void mov_yuka_chk_init(GameLib& gl);
  void map_top_obj_init(GameLib& gl);
  int talk_chk_sub(GameLib& gl, int num, int x, int y, int vec, int mode, int not_chk, int dist);
  void btl_monster_map_chk(GameLib& gl, int mode);
  // pending: the effect buffers, the battle wait conditions and the battle
  // event work, reset by the map loader
  void effect_work_init(GameLib& gl);  // the frame's own (Core)
  void btl_wait_jyoken_reset(GameLib& gl);
  void btl_eve_work_init(GameLib& gl);

  // pending: the moving floors and traps that the text codes drive
  void mov_yuka_ctrl_chr_set(GameLib& gl, int cidx);   // onto a moving floor
  void mov_yuka_ctrl_chr_clr(GameLib& gl, int cidx);   // off its moving floor
  void trap_data_del(GameLib& gl, int idx, int mode);  // clears a trap record

  // pending: the moving floor set-up of a floor character, the pending field
  // notices reset, the encounter counter
  void mov_flor_init(GameLib& gl, int num);
  void eat_data_init(GameLib& gl);
  // pending: the looping map's overlay shift and wind, a character's warp,
  // the route search's wrap, the boots and the boss-war item
  void map_top_obj_ofs_add(GameLib& gl, int dx, int dy);
  void map_top_obj_wind_set(GameLib& gl, int mode);
  void gctrl_chara_worp(GameLib& gl, int x, int y, int muki);
  void route_search_loop(GameLib& gl, int bits, int dist);
  bool boots_chk(GameLib& gl);
  int bos_war_item_spc_chk(GameLib& gl, int kind);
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
  // pending: what the field frame runs of the floors, the encounters and
  // the world map
  void jidou_yuka_mov_chk(GameLib& gl);
  void ice_yuka_mov_chk(GameLib& gl);
  void encounter_init(GameLib& gl);
  void player_world_main(GameLib& gl);
  void world_point_list_set(GameLib& gl);
  int get_now_world(GameLib& gl);
  void world_point_draw(GameLib& gl);
  void route_ctrl_exec(GameLib& gl);

  // ---- the controlled character (player_walk.cpp): the think (0 free for
  // input, 1 not thinking, else the motion's result) and the motion toward
  // the step target (255 moving, 2 arrived, 0 stopped by an event or floor)
  int gctrl_gchr_think(GameLib& gl, int num, int unused);
  int gctrl_gchr_move_add(GameLib& gl, int num, int mode, int eve);
  int key_vect_get(GameLib& gl, int64_t key) const;  // held direction, pairs first
  bool ply_status_chk(GameLib& gl, int flg) const;
  int mov_flor_flg_chk(GameLib& gl, int num);
  void ply_main_chg(GameLib& gl);
  // ---- character hit tests (hit_test.cpp) and the front probe (front_probe.cpp)
  int bos_correc_pos(GameLib& gl, int c, int axis, int v) const;
  int ply_npc_get(GameLib& gl) const;
  int talk_dir_chk(GameLib& gl, int i, int p) const;  // the facing i turns to for p, -1 none
  // pending: the warp points met by a probe (-1 none)
  int gctrl_worp_hit_chk(GameLib& gl, int num, int x, int y, int mode);
  // ---- the player controller (player_ctrl.cpp, player_step.cpp) and its steps
  void gctrl_player_main(GameLib& gl);
  void chr_anim_step(GameLib& gl, int num);  // jiggle, spin and hop of one frame
  void player_request_event(GameLib& gl, int n);
  bool player_step_end(GameLib& gl);           // true when a walk-in event started
  void player_talk_keys(GameLib& gl, int target);
  void player_walk_step(GameLib& gl);
  int player_decode_keys(GameLib& gl, int A);  // the walking direction, -1 none
  // pending: the slide floors' forced keys, the spikes and the boots
  bool spike_chk(GameLib& gl);
  void srip_spc_key_set(GameLib& gl);
  void boots_ctrl(GameLib& gl);

  // ---- field character think (chr_think.cpp): the frame's reset, the gates
  // of the think step, the step toward the target with its animations, the
  // single scripted move request, and the projectile slot
  void run_scr_work_clr(GameLib& gl);
  int move_play_chk(GameLib& gl, int num);  // 1: the controlled character thinks here
  int move_char_chk(GameLib& gl, int num);  // 1: num thinks while a script is active
  int gchr_think(GameLib& gl, int num);     // 0 at rest, 255 moving, 2 arrived or event
  int gchr_move_add(GameLib& gl, int num);  // 255 on the way, 2 there
  void move_char_exec(GameLib& gl, int slot, int num);
  bool move_char_exec_chk(GameLib& gl, int slot) const;
  void sai_change_set(GameLib& gl, int num);
  bool chr_mov_code_get(GameLib& gl, int num);
  bool tnk_act_chk(GameLib& gl, int num);
  int rinsetu_chk(GameLib& gl, int idx, int size) const;
  static int16_t muki_pos_get2(int axis, int pos, int muki, int size);
  static int sub_dis_get2(int x1, int y1, int x2, int y2);
  void chr_spd_set(GameLib& gl, int num, int deg, int spd);
  void tama_spd_set(GameLib& gl, int num, int deg, int spd);
  int tama_make(GameLib& gl);
  int time_tama_make(GameLib& gl, int posX, int posY, int sizX, int sizY, int str, int tim, int flg);

  // ---- scripted character moves (chr_script_move.cpp): route slots walked
  // point by point, the one-direction scripted step and the character search
  int move_chr_chk(GameLib& gl, int num) const;  // the route slot of num, -1 none
  void move_chr_kill(GameLib& gl, int num);
  void move_route_step(GameLib& gl, int slot, int num);
  void route_point_requests(GameLib& gl, int slot, int point);
  void gctrl_route_step(GameLib& gl, int num, int eve);  // a party character's route
  void gchr_move(GameLib& gl, int num, int code, int movesize, int mode, int speed, int chrSiz);
  int chr_idx_search(GameLib& gl, int my, int x, int y, int mode);
  int gctrl_chr_idx_search(GameLib& gl, int num, int x, int y, int mode);

 private:
  gameSystem& g;
  int player_arrival(GameLib& gl, int num, int mode, int64_t dX, int64_t dY, int64_t K);
  void ply_slip_test(GameLib& gl, int num, int x, int y, int vec);
  int vehicle_land_chk(GameLib& gl, int mode, bool airship);
  void map_refused(GameLib& gl, int num, int X1, int Y1);
  void chr_refused(GameLib& gl, int num, int vec, int speed, int X1, int Y1, int slide);
};
