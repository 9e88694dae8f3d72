#pragma once
// The pad's place and the buttons' opacity: the player drags the virtual pad
// (or moves it with the direction keys) inside a square at the lower left,
// confirms or redoes the place, and steps the opacity of the field's
// buttons. The options' "Movement key position" row opens it: over the
// title it runs inside the options phase while sub_menu_flg is 1, from the
// system screen it is pushed on the menu stack.
#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class SettingScreen : public MenuScreen {
 public:
  explicit SettingScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  // Back on the menu stack: ends key moving, else stores a confirmed place
  // and returns to the options.
  void leave(GameLib& gl) override;

  static constexpr int kConfirm = 0, kRedo = 1, kOpacity = 2;
  // The pad's drawn size: 256, or 307 while the large pad is in use.
  static int pad_size(const GameLib& gl, int base);
  // The square's limits on an offset (x, y) of a pad w x h.
  static void clamp(int& x, int& y, int w, int h);
  // The opacity after one press: 10 more, and past 100 back to 10.
  static int next_opacity(int v) { return v + 10 > 100 ? 10 : v + 10; }

 private:
  gameSystem& g;
  void press(GameLib& gl);
  void title_back(GameLib& gl);
};
