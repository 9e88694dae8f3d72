#include "field/field.h"

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "render/render.h"

Field::Field(gameSystem& game)
    : MapFiles(game),
      MapTiles(game),
      MapSheets(game),
      LandHit(game),
      MapProbes(game),
      MapLoader(game),
      FieldChr(game),
      FieldChrDraw(game),
      FieldView(game),
      MapDraw(game),
      FieldFrame(game),
      g(game) {}

// Waiting for tap-to-move.
void Field::ply_next_pos_init(GameLib& gl) { (void)gl; }

void Field::coroutine_map_res_read_start(GameLib& gl) { map_res_read_start(gl); }
bool Field::coroutine_map_res_read_step(GameLib& gl) { return map_res_read_step(gl); }

// Waiting for the map marks and the traps.
void Field::map_new_set(GameLib& gl, int map_num, int dat) { (void)gl, (void)map_num, (void)dat; }
void Field::trap_data_init(GameLib& gl) { (void)gl; }

// Waiting for the field frame, tap-to-move, the character images and the map music.
void Field::route_ctrl_init(GameLib& gl, int mode) { (void)gl, (void)mode; }
void Field::map_chr_img_free(GameLib& gl) { g.render.map_chr_img_free(gl); }
// The map music comes from the sound driver.
void Field::map_bgm_req_set(GameLib& gl) {
  (void)gl;
  g.device.map_bgm_req_set();
}
void Field::world_data_init(GameLib& gl) { (void)gl; }
void Field::set_map_pos(GameLib& gl, int map) { (void)gl, (void)map; }

// Waiting for the field characters: balloons, the facing check, warps and
// character images (the message flow calls them).
int Field::talk_chk(GameLib& gl) {
  (void)gl;
  return 0;
}
void Field::chara_worp(GameLib& gl, int x, int y, int muki) { (void)gl, (void)x, (void)y, (void)muki; }

// Waiting for the character hit tests, warps, cobwebs, enclosures, floors,
// top objects, the character search and the habitat tables.
int Field::gctrl_ex_worp_hit_chk(GameLib& gl, int num, int x, int y) {
  (void)gl, (void)num, (void)x, (void)y;
  return -1;
}
COBWEB_TCB* Field::pos_cobweb_tcb_get(GameLib& gl, int x, int y) {
  (void)gl, (void)x, (void)y;
  return nullptr;
}
int Field::kakoi_wlk_chk(GameLib& gl, int mx, int my) {
  (void)gl, (void)mx, (void)my;
  return -1;
}
void Field::mov_yuka_chk_init(GameLib& gl) { (void)gl; }
void Field::map_top_obj_init(GameLib& gl) { (void)gl; }
void Field::btl_monster_map_chk(GameLib& gl, int mode) { (void)gl, (void)mode; }

// Waiting for the effect buffers and the battle resets.
void Field::effect_work_init(GameLib& gl) { g.core.effect_work_init(gl); }
void Field::btl_wait_jyoken_reset(GameLib& gl) { (void)gl; }
void Field::btl_eve_work_init(GameLib& gl) { (void)gl; }
// Waiting for the moving floors and the encounters.
void Field::mov_flor_init(GameLib& gl, int num) { (void)gl, (void)num; }
void Field::eat_data_init(GameLib& gl) { (void)gl; }


// Waiting for the overlays, warps, tap-to-move and the items.
void Field::map_top_obj_ofs_add(GameLib& gl, int dx, int dy) { (void)gl, (void)dx, (void)dy; }
void Field::map_top_obj_wind_set(GameLib& gl, int mode) { (void)gl, (void)mode; }
void Field::gctrl_chara_worp(GameLib& gl, int x, int y, int muki) { (void)gl, (void)x, (void)y, (void)muki; }
void Field::route_search_loop(GameLib& gl, int bits, int dist) { (void)gl, (void)bits, (void)dist; }
bool Field::boots_chk(GameLib& gl) {
  (void)gl;
  return false;
}
int Field::bos_war_item_spc_chk(GameLib& gl, int kind) {
  (void)gl, (void)kind;
  return 0;
}

// Waiting for the overlays, the mini map, the floor number and the traps.
void Field::cobweb_draw(GameLib& gl) { (void)gl; }
void Field::map_top_obj_chk(GameLib& gl) { (void)gl; }
void Field::map_top_obj_draw(GameLib& gl) { (void)gl; }
void Field::mini_map_draw(GameLib& gl) { (void)gl; }
void Field::map_floor_num_sp_get(GameLib& gl) { (void)gl; }
int Field::map_floor_num_flo_get(GameLib& gl) {
  (void)gl;
  return 0;
}
void Field::map_floor_num_draw(GameLib& gl) { (void)gl; }
void Field::map_top_obj_draw2(GameLib& gl) { (void)gl; }
void Field::top_half_draw(GameLib& gl) { (void)gl; }
void Field::trap_chr_draw(GameLib& gl, int map) { (void)gl, (void)map; }

// Waiting for the floors, the encounters and the world map.
void Field::jidou_yuka_mov_chk(GameLib& gl) { (void)gl; }
void Field::ice_yuka_mov_chk(GameLib& gl) { (void)gl; }
void Field::encounter_init(GameLib& gl) { (void)gl; }
void Field::player_world_main(GameLib& gl) { (void)gl; }
void Field::world_point_list_set(GameLib& gl) { (void)gl; }
int Field::get_now_world(GameLib& gl) {
  (void)gl;
  return 0;
}
void Field::world_point_draw(GameLib& gl) { (void)gl; }
void Field::route_ctrl_exec(GameLib& gl) { (void)gl; }
