#pragma once
// Subsystems 11 and 12: the menu framework, HUD, system screens and menu screens.
#include <cstdint>
#include <string>

class gameSystem;
struct GameLib;

class Menu {
 public:
  explicit Menu(gameSystem& g);
  // pending: the menu stack and the soft-key labels
  void menu_init();
  void setSoftLabel(GameLib& gl, int mode, const std::string& text);
  // pending: the dialog box, the end dialog, the soft-key setter with its
  // return codes, the field's select button and the pad switch key
  void dialog(GameLib& gl, const std::string& text);
  void draw_end_dialog(GameLib& gl);
  void _setSoftLabel(GameLib& gl, int key, const std::string& text);
  int select_btn_typ_get(GameLib& gl);
  void pad_chg_chk(GameLib& gl);

 private:
  gameSystem& g;
};
