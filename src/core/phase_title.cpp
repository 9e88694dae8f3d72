// Splash, logo and title phases, and the new-game confirmation.
// Each handler is the entry point of its screen and does nothing until
// that screen is built.
#include "core/game_system.h"

void Core::phase_version(GameLib& gl) { (void)gl; }
void Core::phase_logo_load(GameLib& gl) { (void)gl; }
void Core::phase_logo(GameLib& gl) { (void)gl; }
void Core::phase_title_setup(GameLib& gl) { (void)gl; }
void Core::phase_title_menu_setup(GameLib& gl) { (void)gl; }
void Core::phase_title_menu(GameLib& gl) { (void)gl; }
void Core::phase_splash(GameLib& gl) { (void)gl; }
void Core::phase_new_game(GameLib& gl) { (void)gl; }
