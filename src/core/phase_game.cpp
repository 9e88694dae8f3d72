// Game start, map load, the field, and the map change after a battle.
// Each handler is the entry point of its screen and does nothing until
// that screen is built.
#include "core/game_system.h"

void Core::phase_game_start(GameLib& gl) { (void)gl; }
void Core::phase_map_load_wait(GameLib& gl) { (void)gl; }
void Core::phase_field(GameLib& gl) { (void)gl; }
void Core::phase_map_change_after_battle(GameLib& gl) { (void)gl; }
