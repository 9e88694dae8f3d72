#include "script/script.h"

#include "core/game_system.h"

Script::Script(gameSystem& game) : g(game) {}

// Waiting for the special characters.
void Script::sp_chr_save(GameLib& gl, int map, int pla) { (void)gl, (void)map, (void)pla; }
