#include "menu/menu.h"

#include "core/game_system.h"

Menu::Menu(gameSystem& game) : g(game) {}

// Waiting for the menu framework.
void Menu::menu_init() {}
void Menu::setSoftLabel(GameLib& gl, int mode, const std::string& text) {
  if (mode >= 0 && mode < 2) gl.soft_label[mode] = text;
}
