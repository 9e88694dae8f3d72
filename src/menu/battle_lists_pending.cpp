// The battle's skill list screen is not built yet: the list stays open
// until the player backs out of it.
#include "menu/menu.h"

void Menu::menu_skill_ctrl(GameLib& gl) { (void)gl; }
