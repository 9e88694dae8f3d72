#pragma once
// The menu framework: the screen stack, the selection cursor and soft keys,
// the overlay compositor and the dialog boxes.
#include <cstdint>
#include <string>

class gameSystem;
struct GameLib;

class MenuFrame {
 public:
  explicit MenuFrame(gameSystem& g) : g(g) {}
  // pending: the menu stack and the soft-key labels
  void menu_init();
  void setSoftLabel(GameLib& gl, int mode, const std::string& text);
  // pending: the dialog box, the end dialog, the soft-key setter with its
  // return codes
  void dialog(GameLib& gl, const std::string& text);
  void draw_end_dialog(GameLib& gl);
  void _setSoftLabel(GameLib& gl, int key, const std::string& text);

 private:
  gameSystem& g;
};
