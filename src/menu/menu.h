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

 private:
  gameSystem& g;
};
