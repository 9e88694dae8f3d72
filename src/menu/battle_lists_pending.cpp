// The battle's item and skill list screens are not built yet: the lists
// stay open until the player backs out of them.
#include "menu/menu.h"

void Menu::menu_item_ctrl(GameLib& gl) { (void)gl; }
void Menu::menu_skill_ctrl(GameLib& gl) { (void)gl; }
