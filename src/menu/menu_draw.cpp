#include "menu/menu_draw.h"

#include "core/game_system.h"

// Waiting for the title screen.
void MenuDraw::draw_title_init(GameLib& gl) { (void)gl; }
void MenuDraw::draw_title(GameLib& gl) { (void)gl; }
void MenuDraw::title_menu_back(GameLib& gl) { (void)gl; }
void MenuDraw::changeNextPhasePhaTit(GameLib& gl, int entry, int mode) { (void)gl, (void)entry, (void)mode; }
