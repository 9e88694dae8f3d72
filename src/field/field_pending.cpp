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
