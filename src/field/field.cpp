#include "field/field.h"

#include "core/core.h"
#include "core/game_system.h"
#include "render/render.h"

Field::Field(gameSystem& game)
    : MapFiles(game), MapTiles(game), MapSheets(game), LandHit(game), MapProbes(game), MapLoader(game), g(game) {}

// Waiting for tap-to-move.
void Field::ply_next_pos_init(GameLib& gl) { (void)gl; }

void Field::coroutine_map_res_read_start(GameLib& gl) { map_res_read_start(gl); }
bool Field::coroutine_map_res_read_step(GameLib& gl) { return map_res_read_step(gl); }

// Waiting for the map marks and the traps.
void Field::map_new_set(GameLib& gl, int map_num, int dat) { (void)gl, (void)map_num, (void)dat; }
void Field::trap_data_init(GameLib& gl) { (void)gl; }
void Field::gctrl_game_init(GameLib& gl) { (void)gl; }

// Waiting for the field frame, tap-to-move, the character images and the map music.
void Field::run_scr(GameLib& gl) { (void)gl; }
void Field::paint_scr(GameLib& gl) { (void)gl; }
void Field::route_ctrl_init(GameLib& gl, int mode) { (void)gl, (void)mode; }
void Field::map_chr_img_free(GameLib& gl) { g.render.map_chr_img_free(gl); }
void Field::map_bgm_req_set(GameLib& gl) { (void)gl; }
void Field::world_data_init(GameLib& gl) { (void)gl; }
void Field::set_map_pos(GameLib& gl, int map) { (void)gl, (void)map; }

// Waiting for the field characters: balloons, the facing check, warps and
// character images (the message flow calls them).
void Field::fukidasi_ctrl(GameLib& gl, int mode) { (void)gl, (void)mode; }
int Field::talk_chk(GameLib& gl) {
  (void)gl;
  return 0;
}
void Field::chara_worp(GameLib& gl, int x, int y, int muki) { (void)gl, (void)x, (void)y, (void)muki; }
int Field::gchr_img_num(GameLib& gl, int chr) {
  (void)gl, (void)chr;
  return 0;
}

// Waiting for the view and character parts: no viewport shows a character,
// every character is near the view, heights stay.
void Field::gctrl_gchr_init(GameLib& gl) { (void)gl; }
void Field::gchr_init(GameLib& gl) { (void)gl; }
void Field::v2_scr_cnt_set(GameLib& gl, int cnt) { (void)gl, (void)cnt; }
void Field::gctrl_v2_scr_data_set(GameLib& gl, int idx, int chr, int ofs_x, int ofs_y, int cel_x, int cel_y,
                                  int dot_x, int dot_y) {
  (void)gl, (void)idx, (void)chr, (void)ofs_x, (void)ofs_y, (void)cel_x, (void)cel_y, (void)dot_x, (void)dot_y;
}
void Field::gctrl_v2_scr_stop_set(GameLib& gl, int idx, int min_x, int min_y, int max_x, int max_y) {
  (void)gl, (void)idx, (void)min_x, (void)min_y, (void)max_x, (void)max_y;
}
void Field::gctrl_v2_scr_push(GameLib& gl, int idx) { (void)gl, (void)idx; }
int Field::gctrl_v2_chr_view_idx_area_get(GameLib& gl, int chr) {
  (void)gl, (void)chr;
  return -1;
}
bool Field::chk_scr_area(GameLib& gl, int chr, int margin) {
  (void)gl, (void)chr, (void)margin;
  return true;
}
bool Field::gchr_chk_life(const GameLib& gl, int num) const {
  return num >= 0 && num < 200 && (gl.gchr_flg[static_cast<size_t>(num)] & 0x11) == 1;
}
void Field::gchr_hig_get(GameLib& gl, int num, int x, int y) { (void)gl, (void)num, (void)x, (void)y; }

// Waiting for the character hit tests, warps, cobwebs, enclosures, floors,
// top objects, the character search and the habitat tables.
int Field::chr_hit_chk_sub(GameLib& gl, int num, int x, int y, int mod, int chk_mode, int not_chk) {
  (void)gl, (void)num, (void)x, (void)y, (void)mod, (void)chk_mode, (void)not_chk;
  return -1;
}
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
int Field::chr_idx_search(GameLib& gl, int num, int x, int y, int mode) {
  (void)gl, (void)num, (void)x, (void)y, (void)mode;
  return -1;
}
int Field::talk_chk_sub(GameLib& gl, int num, int x, int y, int vec, int mode, int not_chk, int dist) {
  (void)gl, (void)num, (void)x, (void)y, (void)vec, (void)mode, (void)not_chk, (void)dist;
  return -1;
}
void Field::btl_monster_map_chk(GameLib& gl, int mode) { (void)gl, (void)mode; }

// Waiting for the effect buffers and the battle resets.
void Field::effect_work_init(GameLib& gl) { (void)gl; }
void Field::btl_wait_jyoken_reset(GameLib& gl) { (void)gl; }
void Field::btl_eve_work_init(GameLib& gl) { (void)gl; }
