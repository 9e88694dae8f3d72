// Operations that the script interpreter calls in parts not built yet: the
// condition lists and field triggers of this subsystem, and services of the
// field, the frame, the menus and the party. Each does nothing yet (or
// answers "none").
#include "core/game_system.h"
#include "core/core.h"
#include "field/field.h"
#include "menu/menu.h"
#include "party/party.h"
#include "script/script.h"



// pending (field): the event probe at a position.
int Field::talk_chk_2(GameLib& gl, int num, int x, int y, int vec, int mode) {
  (void)gl, (void)num, (void)x, (void)y, (void)vec, (void)mode;
  return -1;
}

