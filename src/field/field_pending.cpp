// Field operations that a character's step and the vehicles call in parts
// not built yet. Each does nothing yet (or answers "none").
#include "core/game_system.h"
#include "field/field.h"

// pending: tap-to-move drives a party character cell by cell (never yet).
bool Field::touch_mov_cel_chk(GameLib& gl, int num, int movflg) {
  (void)gl, (void)num, (void)movflg;
  return false;
}
// pending: the slide search along an obstacle (no slide).
int Field::chr_nuru_move_chk(GameLib& gl, int num, int vec, int speed) {
  (void)gl, (void)num, (void)vec, (void)speed;
  return 0;
}
// pending: the corner heights under the box at its target.
void Field::chr_height_set(GameLib& gl, int num) { (void)gl, (void)num; }
// pending: a moving floor carries its riders and thinks.
void Field::mov_flor_hit_chk(GameLib& gl, int num, int x, int y, int mode) { (void)gl, (void)num, (void)x, (void)y, (void)mode; }
void Field::mov_flor_think(GameLib& gl, int num, int x, int y) { (void)gl, (void)num, (void)x, (void)y; }
// pending: the jump test ahead of the player (no jump).
int Field::ply_jump_chk_sub(GameLib& gl, int x, int y, int vec, int mode) {
  (void)gl, (void)x, (void)y, (void)vec, (void)mode;
  return 0;
}
// pending: the player's status reset and the start of a player action.
void Field::ply_status_init(GameLib& gl) { (void)gl; }
void Field::ply_act_init(GameLib& gl, int num, int act) { (void)gl, (void)num, (void)act; }
// pending: the attribute test between the player and a character (none holds).
int Field::char_atr_chk(GameLib& gl, int num, int muki, int chk) {
  (void)gl, (void)num, (void)muki, (void)chk;
  return 0;
}
// pending: the slide floors queue a forced slide key; spikes and boots are
// not placed on our maps yet.
bool Field::spike_chk(GameLib& gl) {
  (void)gl;
  return false;
}
void Field::srip_spc_key_set(GameLib& gl) { (void)gl; }
void Field::boots_ctrl(GameLib& gl) { (void)gl; }
