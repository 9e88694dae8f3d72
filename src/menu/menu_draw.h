#pragma once
// Menu drawing: the drawing helpers, gauges, difference numbers, the menu
// information panel and the title screen.
#include <cstdint>
#include <string>

class gameSystem;
struct GameLib;

class MenuDraw {
 public:
  explicit MenuDraw(gameSystem& g) : g(g) {}
  // pending: the title screen's drawing, its menu background and the title
  // routing
  void draw_title_init(GameLib& gl);
  void draw_title(GameLib& gl);
  void title_menu_back(GameLib& gl);
  void changeNextPhasePhaTit(GameLib& gl, int entry, int mode);

 private:
  gameSystem& g;
};
