#pragma once
// The field: maps, characters, the player, floors, traps and the world map.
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
#include "field/floor_label.h"
#include "field/forced_keys.h"
#include "field/land_hit.h"
#include "field/map_draw.h"
#include "field/map_files.h"
#include "field/map_loader.h"
#include "field/map_sheets.h"
#include "field/map_tiles.h"
#include "field/mini_map.h"
#include "field/probes.h"
#include "field/route_search.h"
#include "field/top_obj.h"
#include "field/trap.h"
#include "field/viewport.h"
#include "field/world_map.h"

class gameSystem;
struct GameLib;
struct ItemTbxPicChangeTbl;

class Field : public RouteSearch,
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
              public FieldTrap,
              public FieldSpecialKeys,
              public MiniMap,
              public FloorLabel,
              public WorldMap,
              public TopObj {
 public:
  explicit Field(gameSystem& g);
  using MapProbes::talk_chk;
  using FieldChrDraw::chk_scr_area;
  // The stepwise map loader; the step returns true while it has steps left.
  void coroutine_map_res_read_start(GameLib& gl);
  bool coroutine_map_res_read_step(GameLib& gl);
  // ---- tap-to-move targets (tap_move.cpp): the tap becomes a walk target
  // and the target becomes direction keys each frame; init drops it.
  void ply_next_pos_init(GameLib& gl);
  void touch_pos_chg_key(GameLib& gl, int64_t& key, int speed);   // touch mode 0 (routed)
  void touch_pos_chg_key2(GameLib& gl, int64_t& key, int speed);  // touch mode 1 (straight)
  int64_t ply_next_pos_key_get(GameLib& gl);
  int64_t ply_next_pos_key_get2(GameLib& gl) const;
  void ply_next_pos_set(GameLib& gl, int x, int y, int kind);  // kind -2 waypoint, -3 end
  void ply_next_pos_set2(GameLib& gl, int x, int y, int kind);
  void ply_next_pos_init2(GameLib& gl);
  void ply_next_pos_add(GameLib& gl, int dx, int dy);
  // ---- the route control (route_ctrl.cpp): pixels in and out
  RouteAnswer next_map_posi_get(GameLib& gl, int px, int py, int ox, int oy, int id);
  RouteAnswer next_map_posi_ctrl(GameLib& gl, int x, int y);
  int easy_map_chk(GameLib& gl, int x, int y, int dx, int dy);
  void next_map_old_set(GameLib& gl, int x, int y);
  void next_map_posi_set_old(GameLib& gl, int x, int y);
  void root_map_build(GameLib& gl);
  int chr_hit_chk3(GameLib& gl, int c, int x, int y);


  // The route reset (mode 0 keeps the grid, 1 also rebuilds it and holds
  // taps for 8 frames; mode 3 answers 1 while a route exists).
  int route_ctrl_init(GameLib& gl, int mode);
  // Frees the field characters' sheets when a map is left.
  void map_chr_img_free(GameLib& gl);
  // As a battle opens: spare textures for the slots the field's pictures
  // are read back into when the battle hands back (map_chr_img_set and
  // char_font_set), so that those frames allocate nothing. The first time,
  // a slot's last texture is still held by the 2D layers' material that
  // drew it, and the picture read back would need a new one.
  void map_chr_img_keep_room();
  // The map music, from the sound driver.
  void map_bgm_req_set(GameLib& gl);

  // The object-group character (a walk-in marker, a box) that the controlled
  // character stands on, probed the way it moved, -1 none:
  // the message flow keeps it when an event ends, so that it does not fire
  // again at once.
  int talk_chk(GameLib& gl);

  // ---- a map change the data set cannot make (way_closed.cpp): the party
  // stays where it stood and the screen says the way is closed for a while.
  // True (and the warp's work dropped, one log line) when the warp to
  // (map, place) is refused.
  bool way_closed_chk(GameLib& gl, int map, int place);
  void way_closed_draw(GameLib& gl);
  static constexpr int kWayClosedFrames = 90;

  // The warp helper character is marked removed (sp_chr.cpp).
  void worp_chr_clr(GameLib& gl);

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
  // The ride button pressed (vehicle_ride.cpp): with `ship_btn_ctrl_typ` 2 or
  // 3 the player boards the ride character t in front (1 the ship, 2 the
  // airship, 3 the third vehicle); with 1 the player leaves the ridden
  // vehicle: off the ship onto the cell ahead, the airship and the third
  // vehicle on the cell under the player's centre. True when it acted.
  bool ride_btn_act(GameLib& gl, int t);
  // Leaves the ridden vehicle where the player stands and parks it there
  // (its flags, position and facing); nothing on foot.
  void vehicle_get_off(GameLib& gl);
  // A town warp to destination d (the warp item's town list): the ridden
  // vehicle, and the ship and the airship where they stand on the world
  // map, wait at d's parking cells (a destination without parking rows
  // leaves them where they were parked, the ridden one where it was
  // boarded); the party is on foot afterwards.
  void vehicle_warp_park(GameLib& gl, int d);
  // On foot again: no ride kind, the first member's walking picture.
  void vehicle_leave(GameLib& gl);
  // Frames per cell for the current map and ride: 6 on foot or by ship on
  // the world map, else 4.
  void cel_move_cnt_set(GameLib& gl);
  // The walk-in character or warp point a step ending at (x, y) would start
  // (player_ctrl.cpp), -1 none.
  int talk_chk_2(GameLib& gl, int num, int x, int y, int vec, int mode);
  // The facing (0 right, 1 up, 2 left, 3 down) from (srcX, srcY) toward
  // (dstX, dstY): the longer of the two distances decides.
  static int8_t move_muki_get(GameLib& gl, int srcX, int srcY, int dstX, int dstY);

  // ---- a character's step (chr_step.cpp): code = direction 0..7 (bit 0x10
  // turn only, bit 0x80 repeat the last move, 0xFE repeat standing still);
  // flg 2 characters count as walls, 3 take map-refused steps, 4 raw step.
  int gctrl_gchr_move(GameLib& gl, int num, int code, int movesize, int flg, int speed, int chrSiz);
  int cel_step(GameLib& gl) const;  // the walking grid step, 60 / cel_move_cnt
  // true while tap-to-move drives party character num cell by cell (tap_move.cpp)
  bool touch_mov_cel_chk(GameLib& gl, int num, int movflg);
  // the moving floor carrying num with its box shifted by (x, y), -1 none (floors.cpp)
  int mov_flo_dis_chk(GameLib& gl, int num, int x, int y);
  // the slide search, the character at a box position, the corner heights at
  // the target, the moving floor's riders and think, the jump test, the
  // player status and action start, and the character attribute test
  int chr_nuru_move_chk(GameLib& gl, int num, int vec, int speed);
  int gctrl_chr_idx_search_sub(GameLib& gl, int num, int x, int y, int mode, int sub);
  void chr_height_set(GameLib& gl, int num);
  void mov_flor_hit_chk(GameLib& gl, int num, int x, int y, int mode);
  void mov_flor_think(GameLib& gl, int num, int x, int y);
  int ply_jump_chk_sub(GameLib& gl, int x, int y, int vec, int mode);
  void ply_status_init(GameLib& gl);
  void ply_act_init(GameLib& gl, int num, int act);
  int char_atr_chk(GameLib& gl, int num, int muki, int chk);

  // ---- player actions (actions.cpp, actions_path.cpp): the action key's
  // choice (2..5, 100 carrying with no throw or drop, -1 none), the start,
  // end and per-frame step of an action (1 not taking part, 0 done, 2 an
  // event started where it landed), the throw path (1 lands at
  // throw_chk_pos; -1 off the map, -4 a one-level rise, -5 too short)
  int ply_act_chk(GameLib& gl, int t);
  bool ply_partner_near(GameLib& gl);  // the partner is close enough to lift
  void ply_act_end(GameLib& gl, int c);
  int ply_act_go(GameLib& gl, int num);
  int chr_throw_chk(GameLib& gl, int num, int dist, int oy);
  int chr_throw_chk_sub(GameLib& gl, int t, int n, int oy, int p);
  int chr_dis_get(GameLib& gl, int a, int b, int mode);
  int muki_chg_chk(GameLib& gl, int num);
  void ply_act_others_step(GameLib& gl);  // the action's character and a carried one
  // ---- tile floors, moving floors, sliding (floors.cpp)
  int mov_yuka_ctrl_idx_get(GameLib& gl, int cidx) const;
  bool mov_yuka_chk(GameLib& gl, int cidx);
  void jidou_yuka_mov_chk_sub(GameLib& gl, int cidx, int slot);
  void ice_yuka_mov_chk_sub(GameLib& gl, int cidx, int slot);
  int mov_flor_riders(GameLib& gl, int f, int mode);  // mode 1: 1 when someone rides
  int mov_srp_chk(GameLib& gl, int c, int speed, int mode);
  // ---- switches and fixed floors (switches.cpp)
  int chr_area_hit_chk(GameLib& gl, int c, int x, int y, int t, int p);
  void switch_on_chr_chk(GameLib& gl, int s);
  void still_chr_think(GameLib& gl, int num);  // no route: switches (17) and vanishing boxes (19)
  int swt_on_off_chr_chk(GameLib& gl, int a, int b);
  void kotei_flo_req(GameLib& gl, int m);
  // ---- timed abilities and the forced-key queue (timed_ability.cpp)
  void chk_ply_spc_ctrl(GameLib& gl);
  void ply_pos_correct(GameLib& gl, int c, int s);
  // ---- the partner walking behind the controlled member (partner_follow.cpp)
  void ply_sub_follow(GameLib& gl);
  int spc_key_info(GameLib& gl);
  int64_t spc_key_chk(GameLib& gl);  // the forced key, -1 none, -2 the queue ran out
  void spc_key_init(GameLib& gl);
  void spc_key_vect_get(GameLib& gl, int64_t key, int64_t count, int64_t* vec);

  // ---- special characters and vanishing boxes (sp_chr.cpp)
  static constexpr int kSpecialSlots = 20;
  void sp_chr_init(GameLib& gl);
  int sp_chr_idx_get(GameLib& gl, int chr);
  void chr_lift_save(GameLib& gl, int map, int place, int chr, int mode);
  void tbox_tmp_think(GameLib& gl, int chr);

  // The character hit test at a point (hit_test.cpp), the floors' rider
  // slots reset (floors.cpp) and the probe in front of a character
  // (front_probe.cpp).
  int chr_hit_chk_sub(GameLib& gl, int num, int x, int y, int mod, int chk_mode, int not_chk);
  void mov_yuka_chk_init(GameLib& gl);
  int talk_chk_sub(GameLib& gl, int num, int x, int y, int vec, int mode, int not_chk, int dist);
  // ---- cobwebs (cobweb.cpp): webs spanning no-floor cells, in areas of
  // whole cells. A cell's ptn_mem is its web piece (255 no web), ptn the
  // piece shown (255 hidden until a person walking onto it reveals it).
  static constexpr int kCobwebAreas = 10;
  static constexpr int kCobwebTimer = 30;  // frames a timed web trembles after a step on it
  static constexpr int kWebSlot = 32;      // image slot of the web sheet (a battle's background meanwhile)
  // The map's areas from its rows (at most 10; rows naming no whole cell are skipped).
  void cobweb_set(GameLib& gl, const std::vector<COBWEB_DAT>& rows);
  // The record of map cell (cx, cy) in area a, nullptr outside it.
  COBWEB_TCB* cobweb_tcb_get(GameLib& gl, int a, int cx, int cy);
  // The record of the area holding pixel (x, y), nullptr none.
  COBWEB_TCB* pos_cobweb_tcb_get(GameLib& gl, int x, int y);
  // Whether a shown web spans map cell (mx, my): a hole under it carries.
  bool cobweb_over(GameLib& gl, int mx, int my);
  // A shown web at pixel (x, y) of a timed area trembles again; always -1.
  int cobweb_timer_chk(GameLib& gl, int x, int y);
  // 0 when a shown web holds the point (x + 30, y + 59), kept in
  // cobweb_mag_lock; -1 otherwise.
  int cobweb_speed_down_chk(GameLib& gl, int x, int y);
  // Loads the web sheet into its image slot (with the map's other sheets).
  void cobweb_img_set(GameLib& gl);
  // The enclosure holding a map cell: -1 none, 1 its own cell, 0 another of its cells
  int kakoi_wlk_chk(GameLib& gl, int mx, int my);
  // The habitat scan (encounter.cpp): mode -2, once per run, builds where
  // every monster lives and how common it is from every map's encounter
  // layer; mode m >= 2 lists the monsters of map m (map_set_monster_tbl)
  // and those of them whose home it is (map_not_set_monster_tbl).
  void btl_monster_map_chk(GameLib& gl, int mode);
  // The map loader's resets: every effect slot cleared, the battle wait
  // conditions of the message games and the scripted-battle work.
  void effect_work_init(GameLib& gl);
  void btl_wait_jyoken_reset(GameLib& gl);
  void btl_eve_work_init(GameLib& gl);

  // the moving floors that the text codes drive (floors.cpp)
  int mov_yuka_ctrl_chr_set(GameLib& gl, int cidx);   // a floor rider slot, -1 both taken
  int mov_yuka_ctrl_chr_clr(GameLib& gl, int cidx);   // the slot emptied, -1 none

  // The moving floor set-up of a floor character (floors.cpp), the tap
  // route's search loop (tap_move.cpp) and whether the boots are on
  // (timed_ability.cpp).
  void mov_flor_init(GameLib& gl, int num);
  void route_search_loop(GameLib& gl, int bits, int dist);
  bool boots_chk(GameLib& gl);
  // The boss-war item's effect of a kind: no item of the data carries it, so 0.
  int bos_war_item_spc_chk(GameLib& gl, int kind);
  // the conveyor and ice steps the field frame runs (floors.cpp)
  void jidou_yuka_mov_chk(GameLib& gl);
  void ice_yuka_mov_chk(GameLib& gl);
  void route_ctrl_exec(GameLib& gl);

  // ---- the controlled character (player_walk.cpp): the think (0 free for
  // input, 1 not thinking, else the motion's result) and the motion toward
  // the step target (255 moving, 2 arrived, 0 stopped by an event or floor)
  int gctrl_gchr_think(GameLib& gl, int num, int unused);
  int gctrl_gchr_move_add(GameLib& gl, int num, int mode, int eve);
  // The damage-floor check at the end of the player controller's frame.
  void dmg_yuka_step(GameLib& gl);
  int key_vect_get(GameLib& gl, int64_t key) const;  // held direction, pairs first
  bool ply_status_chk(GameLib& gl, int flg) const;
  int mov_flor_flg_chk(GameLib& gl, int num);
  void ply_main_chg(GameLib& gl);
  // ---- character hit tests (hit_test.cpp) and the front probe (front_probe.cpp)
  int bos_correc_pos(GameLib& gl, int c, int axis, int v) const;
  int ply_npc_get(GameLib& gl) const;
  int talk_dir_chk(GameLib& gl, int i, int p) const;  // the facing i turns to for p, -1 none
  // The tile probe of talk_chk_sub (t 3 examine, 99 the code at a point).
  int talk_chk_tiles(GameLib& gl, int num, int x, int y, int t, int dist);
  // ---- warps (warp.cpp): the hit tests, the warp marker and its event
  // parameters, the placement at a destination, a map's world position and
  // the return after a fall
  bool worp_hani_chk(GameLib& gl, int x, int y, int i) const;
  int worp_hit_chk(GameLib& gl, int num, int x, int y, int mode);
  void worp_hit_para_set(GameLib& gl);
  int gctrl_worp_idx_search(GameLib& gl, int num, int x, int y) const;
  int worp_area_in_chk(GameLib& gl, int num, int i) const;
  int gctrl_worp_hit_chk(GameLib& gl, int num, int x, int y, int mode);  // marker, warp index (monster) or -1
  int gctrl_ex_worp_hit_chk(GameLib& gl, int num, int x, int y);         // 0: a step warp may be entered
  int map_worp_chk(GameLib& gl, int x, int y) const;
  int warp_in_chk(GameLib& gl, int x, int y) const;
  void chara_worp(GameLib& gl, int x, int y, int muki);
  void gctrl_chara_worp(GameLib& gl, int num, int x, int y, int muki);
  void set_map_pos(GameLib& gl, int id);
  void worp_pos_para_set(GameLib& gl);          // the controlled character's creation place
  void worp_pos_para_set(GameLib& gl, int c);   // c fell: back to its return point
  // ---- encounters (encounter.cpp): the countdown, the step check, the
  // group pick, the area queries and the pending field notices
  void encounter_init(GameLib& gl);
  void encounter_chk(GameLib& gl);
  bool encounter_pick(GameLib& gl, int area);  // true when a battle starts
  int encount_off_chk(GameLib& gl) const;
  int monster_group_get(GameLib& gl, int cx, int cy) const;
  int sea_monster_group_get(GameLib& gl) const;
  int monster_lv_chk_sub(GameLib& gl, int area) const;
  int monster_lv_chk(GameLib& gl, int area) const;
  int haichi_kibako_idx(GameLib& gl);
  int haichi_iwa_idx(GameLib& gl);
  void set_eat_data(GameLib& gl, int kind, int index);
  void eat_data_init(GameLib& gl);
  // ---- the player controller (player_ctrl.cpp, player_step.cpp) and its steps
  void gctrl_player_main(GameLib& gl);
  void chr_anim_step(GameLib& gl, int num);  // jiggle, spin and hop of one frame
  void player_request_event(GameLib& gl, int n);
  bool player_step_end(GameLib& gl);           // true when a walk-in event started
  void player_talk_keys(GameLib& gl, int target);
  // The character the talk key acts on with this talk target, and whether
  // it would start an action (a lift, raise or throw) or something is
  // carried; both leave the game untouched. gl.fs().act_btn_shown is set in
  // each free frame of member 0 in which the HUD's action button is to show.
  int ply_act_who(const GameLib& gl, int target) const;
  bool ply_act_possible(GameLib& gl, int target);
  void player_walk_step(GameLib& gl);
  // the floor at the step target of a step from (ox, oy)
  void player_edge_probe(GameLib& gl, int m, int ox, int oy);
  int player_decode_keys(GameLib& gl, int A);  // the walking direction, -1 none
  // ---- the key dispatch after the talk key (player_keys.cpp); each step
  // answers true when the frame's input ends there
  void player_key_prep(GameLib& gl);
  bool player_confirm_keys(GameLib& gl);
  bool player_shortcut_keys(GameLib& gl);
  bool player_party_keys(GameLib& gl);
  void player_keys_closed(GameLib& gl);
  void player_keys_opened(GameLib& gl);
  // The spikes, the slide floors' forced keys and the boots (floors.cpp).
  bool spike_chk(GameLib& gl);
  void srip_spc_key_set(GameLib& gl);
  void boots_ctrl(GameLib& gl);

  // ---- field character think (chr_think.cpp): the frame's reset, the gates
  // of the think step, the step toward the target with its animations, the
  // single scripted move request, and the projectile slot
  void run_scr_work_clr(GameLib& gl);
  // Marks cell (cx, cy) for this frame (map_data bit 0x2000, its counter
  // raised); the mark lasts while someone renews it each frame. Cells off
  // the grid are ignored.
  void map_cell_mark(GameLib& gl, int cx, int cy);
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
  static int act_bits(const GameLib& gl);
  static void act_bits_set(GameLib& gl, int bits);
  void act_move_to(GameLib& gl, int num, int x, int y);
  int act_landing_chk(GameLib& gl, int num, int tx, int ty, bool refresh);
  int act_throw_landing(GameLib& gl, int num, int tx, int ty);
  int act_pull_step(GameLib& gl, int num, int tx, int ty);
  void act_fall_end(GameLib& gl, int num);
  bool floor_rider_locked(const GameLib& gl) const;
  int player_arrival(GameLib& gl, int num, int mode, int64_t dX, int64_t dY, int64_t K);
  void ply_slip_test(GameLib& gl, int num, int x, int y, int vec);
  int vehicle_land_chk(GameLib& gl, int mode, bool airship);
  void map_refused(GameLib& gl, int num, int X1, int Y1);
  void chr_refused(GameLib& gl, int num, int vec, int speed, int X1, int Y1, int slide);
};
