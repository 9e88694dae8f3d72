// The battle-combo entry points and the menu-title drawer: fixed results,
// no state read or written.
#include "menu/menu.h"

int Menu::combo_cost_get(GameLib&, int, int) { return 0; }
int Menu::bcom_parts_set_max_get(GameLib&, int, int) { return 0; }
int Menu::combo_skill_use_chk(GameLib&, int, int) { return 0; }
int Menu::get_now_bcombo_max(GameLib&) { return 3; }
int Menu::get_now_bcombo_parts_max(GameLib&) { return 4; }
void Menu::bcname_data_get(GameLib&, int, int) {}
void Menu::combo_setumei_draw(GameLib&, int, int, int, int) {}
void Menu::bcombo_name_input_init(GameLib&, int, int) {}
void Menu::menu_bcombo_init(GameLib&) {}
void Menu::menu_bcombo_ctrl(GameLib&) {}
void Menu::menu_bcombo_draw(GameLib&) {}
void Menu::menu_bcombo_ret(GameLib&) {}
void Menu::menu_title_draw(GameLib&, int, int) {}
