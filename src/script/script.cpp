#include "script/script.h"

#include "core/game_system.h"
#include "field/field.h"

Script::Script(gameSystem& game) : g(game) {}

// The special characters' positions are the field's to store.
void Script::sp_chr_save(GameLib& gl, int map, int pla) { g.field.sp_chr_save(gl, map, pla); }
