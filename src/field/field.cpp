#include "field/field.h"

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"

Field::Field(gameSystem& game) : FieldChr(game), FieldChrDraw(game), FieldView(game), MapDraw(game), FieldFrame(game), g(game) {}

// Waiting for the field's image sheets: nothing is released yet.
void Field::map_img_free(GameLib& gl) { (void)gl; }

// One resume rebuild step. The sheets themselves are not reloaded (pending:
// the field's loaders reload them); the step's answer follows the rebuild
// rule: counts 1 to 3 are done at once, any other count is retried, and
// every tenth retry in a row gives up on it.
int Field::map_img_set(GameLib& gl) {
  (void)gl;
  int cnt = g.core.map_img_set_cnt;
  if (cnt >= 1 && cnt <= 3) {
    map_img_set_misses = 0;
    return 1;
  }
  if (++map_img_set_misses >= 10) {
    map_img_set_misses = 0;
    return 1;
  }
  return 0;
}

// Waiting for tap-to-move.
void Field::ply_next_pos_init(GameLib& gl) { (void)gl; }

// Waiting for the map loader: it finishes at once.
void Field::coroutine_map_res_read_start(GameLib& gl) { (void)gl; }
bool Field::coroutine_map_res_read_step(GameLib& gl) {
  (void)gl;
  g.core.coroutine_pha = 0;
  return false;
}

// Waiting for the map marks and the traps.
void Field::map_new_set(GameLib& gl, int map_num, int dat) { (void)gl, (void)map_num, (void)dat; }
void Field::trap_data_init(GameLib& gl) { (void)gl; }

// Waiting for the field frame, tap-to-move, the character images and the map music.
void Field::route_ctrl_init(GameLib& gl, int mode) { (void)gl, (void)mode; }
void Field::map_chr_img_free(GameLib& gl) { (void)gl; }
void Field::map_chr_img_set(GameLib& gl, int map) { (void)gl, (void)map; }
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
// Waiting for the treasure boxes, the moving floors and the encounters.
int Field::tbox_open_chk(GameLib& gl, int field, int box) {
  (void)gl, (void)field, (void)box;
  return 0;
}
const ItemTbxPicChangeTbl* Field::getClassItemTbxPicChangeTbl(GameLib& gl, int num, int mode) {
  (void)gl, (void)num, (void)mode;
  return nullptr;
}
int Field::get_map_item_num2(GameLib& gl, int map, int place, int mode) {
  (void)gl, (void)map, (void)place, (void)mode;
  return 0;
}
void Field::mov_flor_init(GameLib& gl, int num) { (void)gl, (void)num; }
void Field::eat_data_init(GameLib& gl) { (void)gl; }

// Waiting for the map readers: no stop areas, so the limits are the whole map.
void Field::gctrl_map_stop_set(GameLib& gl, int x, int y) {
  (void)x, (void)y;
  gl.scr_min_x = gl.scr_min_y = 0;
  gl.scr_max_x = gl.map_size_x * 60;
  gl.scr_max_y = gl.map_size_y * 60;
}
int Field::map_stop_area_chk(GameLib& gl, int x, int y) {
  (void)gl, (void)x, (void)y;
  return 0;
}
int Field::gctrl_map_png_idx_get(GameLib& gl) {
  (void)gl;
  return -1;
}

// Waiting for the overlays, warps, tap-to-move, the items and scripted moves.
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
int Field::move_chr_chk(GameLib& gl, int num) {
  (void)gl, (void)num;
  return -1;
}
void Field::move_chr_kill(GameLib& gl, int num) { (void)gl, (void)num; }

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

// Waiting for the player, the floors, the encounters, the think steps, the
// scripted moves and the world map: the field stands still.
void Field::run_scr_work_clr(GameLib& gl) { (void)gl; }
int Field::land_hit_chk4(GameLib& gl, int x, int y) {
  (void)gl, (void)x, (void)y;
  return 0;
}
void Field::jidou_yuka_mov_chk(GameLib& gl) { (void)gl; }
void Field::ice_yuka_mov_chk(GameLib& gl) { (void)gl; }
void Field::encounter_init(GameLib& gl) { (void)gl; }
void Field::gctrl_player_main(GameLib& gl) { (void)gl; }
void Field::player_world_main(GameLib& gl) { (void)gl; }
int Field::move_play_chk(GameLib& gl, int num) {
  (void)gl, (void)num;
  return 1;
}
int Field::move_char_chk(GameLib& gl, int num) {
  (void)gl, (void)num;
  return 1;
}
int Field::gchr_think(GameLib& gl, int num) {
  (void)gl, (void)num;
  return 0;
}
bool Field::chr_mov_code_get(GameLib& gl, int num) {
  (void)gl, (void)num;
  return false;
}
void Field::gchr_move(GameLib& gl, int num, int code, int dis, int mode, int spd, int flg) {
  (void)gl, (void)num, (void)code, (void)dis, (void)mode, (void)spd, (void)flg;
}
void Field::world_point_list_set(GameLib& gl) { (void)gl; }
int Field::get_now_world(GameLib& gl) {
  (void)gl;
  return 0;
}
void Field::world_point_draw(GameLib& gl) { (void)gl; }
void Field::route_ctrl_exec(GameLib& gl) { (void)gl; }
