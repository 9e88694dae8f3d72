// The battle chain, game over, world map, staff roll, clear notice, introduction and pad set-up.
// Each handler is the entry point of its screen and does nothing until
// that screen is built.
#include "core/game_system.h"

void Core::phase_battle_entry(GameLib& gl) { (void)gl; }
void Core::phase_battle_map_setup(GameLib& gl) { (void)gl; }
void Core::phase_battle(GameLib& gl) { (void)gl; }
void Core::phase_battle_exit(GameLib& gl) { (void)gl; }
void Core::phase_game_over_setup(GameLib& gl) { (void)gl; }
void Core::phase_game_over(GameLib& gl) { (void)gl; }
void Core::phase_world_map_setup(GameLib& gl) { (void)gl; }
void Core::phase_world_map(GameLib& gl) { (void)gl; }
void Core::phase_staff_roll_setup(GameLib& gl) { (void)gl; }
void Core::phase_staff_roll(GameLib& gl) { (void)gl; }
void Core::phase_clear_notice(GameLib& gl) { (void)gl; }
void Core::phase_battle_end_setup(GameLib& gl) { (void)gl; }
void Core::phase_battle_snapshot(GameLib& gl) { (void)gl; }
void Core::phase_clear_notice_start(GameLib& gl) { (void)gl; }
void Core::phase_battle_stage_setup(GameLib& gl) { (void)gl; }
void Core::phase_pad_setup_start(GameLib& gl) { (void)gl; }
void Core::phase_pad_setup(GameLib& gl) { (void)gl; }
void Core::phase_battle_loading(GameLib& gl) { (void)gl; }
void Core::phase_battle_combatants(GameLib& gl) { (void)gl; }
void Core::phase_battle_start(GameLib& gl) { (void)gl; }
void Core::phase_intro_start(GameLib& gl) { (void)gl; }
void Core::phase_intro(GameLib& gl) { (void)gl; }
