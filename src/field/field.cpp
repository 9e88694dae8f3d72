#include "field/field.h"

#include "core/game_system.h"

Field::Field(gameSystem& game) : g(game) {}

// Waiting for the field's image sheets: nothing is released yet.
void Field::map_img_free(GameLib& gl) { (void)gl; }

// One resume rebuild step. The sheets themselves are reloaded by the field's
// loaders once they exist; the step's answer already follows the rebuild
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
