#pragma once
// The frame's overlay compositor: one pass a frame draws the overlay parts
// the frame's logic requested (cptDrw) in a fixed order: the battle panel,
// the script's tint and mini map, the point shop, the main menu, the top
// screen of the menu stack, the use windows, the battle's result and lists,
// the name input, the crafting screen, the shop, the portraits, the message
// window and page; then the help window, the HUD, the map-name banner, the
// ticker and the history. It stands on the top floor because it draws the
// parts of every floor.
class gameSystem;
struct GameLib;

class Compositor {
 public:
  explicit Compositor(gameSystem& g) : g(g) {}
  // The frame's pass: the requested parts, then the fixed tail.
  void cock_disp(GameLib& gl);
  // The requested parts of flg; returns the bits it handled.
  int cock_wrt(GameLib& gl, int flg);
  // Under the dialog box: the field's pad, the open menu and shop requests,
  // then the pass.
  void dialog_underlay(GameLib& gl);

 private:
  gameSystem& g;
  void battle_panel_draw(GameLib& gl);
  void bust_ups_draw(GameLib& gl);
  void script_tint(GameLib& gl);
};
