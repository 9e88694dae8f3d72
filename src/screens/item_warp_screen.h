#pragma once
// The town list of the warp item and the warp skill: the world map's small
// picture with the visited towns, a drum roll of their names and the warp
// question. Opened from the items screen or the magic list; a confirmed town
// takes the item (or the caster's EN), closes every menu and carries the
// party there.
#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class ItemWarpScreen : public MenuScreen {
 public:
  explicit ItemWarpScreen(gameSystem& g) : g(g) {}
  // What opens it: an item (skill -1) or a skill and its caster (item -1).
  void set_opener(int item, int skill, int caster) { item_ = item, skill_ = skill, caster_ = caster; }
  void enter(GameLib& gl) override;  // menu_item_warp_init
  void frame(GameLib& gl) override;  // menu_item_warp_ctrl
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override;  // menu_item_warp_ret: the question closes first, then the list
  // The point the drum roll's select row shows (-1 none).
  int highlighted(const GameLib& gl) const;

 private:
  gameSystem& g;
  int item_ = -1, skill_ = -1, caster_ = -1;
  void warp(GameLib& gl);
};
