#include "menu/menu_frame.h"

#include "core/game_system.h"

// Waiting for the menu framework.
void MenuFrame::menu_init() {}
void MenuFrame::dialog(GameLib& gl, const std::string& text) { (void)gl, (void)text; }
void MenuFrame::draw_end_dialog(GameLib& gl) { (void)gl; }
void MenuFrame::_setSoftLabel(GameLib& gl, int key, const std::string& text) { (void)gl, (void)key, (void)text; }
void MenuFrame::setSoftLabel(GameLib& gl, int mode, const std::string& text) {
  if (mode >= 0 && mode < 2) gl.soft_label[mode] = text;
}
