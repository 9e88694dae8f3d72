#include "core/game_lib.h"

#include "battle/battle_state.h"
#include "field/field_state.h"
#include "script/script_state.h"

GameLib::GameLib() {
  // Every number starts at 0, every flag false and every text empty; the few
  // texts the game expects to exist (diaStr, diaSubStr, menu_title, the
  // dialog sub-lines, the combo names, the three message builders) are
  // empty strings already.
}

GameLib::GameLib(const GameLib&) = default;
GameLib& GameLib::operator=(const GameLib&) = default;
GameLib::~GameLib() = default;
