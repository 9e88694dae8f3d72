// Field operations that a character's step and the vehicles call in parts
// not built yet. Each does nothing yet (or answers "none").
#include "core/game_system.h"
#include "field/field.h"

// pending: tap-to-move drives a party character cell by cell (never yet).
bool Field::touch_mov_cel_chk(GameLib& gl, int num, int movflg) {
  (void)gl, (void)num, (void)movflg;
  return false;
}
// pending: the moving floor under a character's box (none yet).
int Field::mov_flo_dis_chk(GameLib& gl, int num, int x, int y) {
  (void)gl, (void)num, (void)x, (void)y;
  return 0;
}
// pending: the warp points of the map (none met).
int Field::gctrl_worp_hit_chk(GameLib& gl, int num, int x, int y, int mode) {
  (void)gl, (void)num, (void)x, (void)y, (void)mode;
  return -1;
}
// pending: a fallen character is put back where it was last placed (the
// warp side builds it); nothing moves yet.
void Field::worp_pos_para_set(GameLib& gl, int c) { (void)gl, (void)c; }
