// Screens over the title (help, options, load, save, point shop) and the external phases.
// Each handler is the entry point of its screen and does nothing until
// that screen is built.
#include "core/game_system.h"

void Core::phase_help_setup(GameLib& gl) { (void)gl; }
void Core::phase_options_setup(GameLib& gl) { (void)gl; }
void Core::phase_help(GameLib& gl) { (void)gl; }
void Core::phase_options(GameLib& gl) { (void)gl; }
void Core::phase_load_setup(GameLib& gl) { (void)gl; }
void Core::phase_load(GameLib& gl) { (void)gl; }
void Core::phase_save_setup(GameLib& gl) { (void)gl; }
void Core::phase_save(GameLib& gl) { (void)gl; }
void Core::phase_point_shop_start(GameLib& gl) { (void)gl; }
void Core::phase_point_shop(GameLib& gl) { (void)gl; }
void Core::phase_social_page(GameLib& gl) { (void)gl; }
void Core::phase_social_question(GameLib& gl) { (void)gl; }
void Core::phase_open_link(GameLib& gl) { (void)gl; }
void Core::phase_contact(GameLib& gl) { (void)gl; }
void Core::phase_contact_mail(GameLib& gl) { (void)gl; }
void Core::phase_agreement_setup(GameLib& gl) { (void)gl; }
void Core::phase_agreement(GameLib& gl) { (void)gl; }
