#include "field/field.h"

#include "core/core.h"
#include "core/game_system.h"

Field::Field(gameSystem& game) : g(game) {}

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
void Field::gctrl_game_init(GameLib& gl) { (void)gl; }

// Waiting for the field frame, tap-to-move, the character images and the map music.
void Field::run_scr(GameLib& gl) { (void)gl; }
void Field::paint_scr(GameLib& gl) { (void)gl; }
void Field::route_ctrl_init(GameLib& gl, int mode) { (void)gl, (void)mode; }
void Field::map_chr_img_free(GameLib& gl) { (void)gl; }
void Field::map_chr_img_set(GameLib& gl, int map) { (void)gl, (void)map; }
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
