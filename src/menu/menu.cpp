#include "menu/menu.h"

#include "core/game_system.h"

Menu::Menu(gameSystem& game) : g(game) {}

// Waiting for the menu framework.
void Menu::menu_init() {}
void Menu::dialog(GameLib& gl, const std::string& text) { (void)gl, (void)text; }
void Menu::draw_end_dialog(GameLib& gl) { (void)gl; }
void Menu::_setSoftLabel(GameLib& gl, int key, const std::string& text) { (void)gl, (void)key, (void)text; }
int Menu::select_btn_typ_get(GameLib& gl) {
  (void)gl;
  return 0;
}
void Menu::pad_chg_chk(GameLib& gl) { (void)gl; }
void Menu::setSoftLabel(GameLib& gl, int mode, const std::string& text) {
  if (mode >= 0 && mode < 2) gl.soft_label[mode] = text;
}
