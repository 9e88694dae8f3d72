#include "core/game_lib.h"

GameLib::GameLib() {
  // Every number starts at 0, every flag false and every text empty; the few
  // texts the game expects to exist (diaStr, diaSubStr, menu_title, the
  // dialog sub-lines, the combo names, the three message builders) are
  // empty strings already.
}
