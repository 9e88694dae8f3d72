#pragma once
// The world map overview: the picture with the visited places, the parked
// vehicles, the party's position and the marked destination; its town-list
// form with a drum roll; and the bestiary form that marks a habitat. The
// destination screen (WorldMap) owns it and answers its questions about the
// visited places and the parked vehicles.
#include "menu/menu_screen.h"

class gameSystem;
class WorldMap;
struct GameLib;

class WorldMapScreen : public MenuScreen {
 public:
  WorldMapScreen(gameSystem& g, WorldMap& map) : g(g), map(map) {}
  // Loads the picture of the current world (or of the world the bestiary
  // chose), the vehicle scales, the screen title and the current quest.
  void enter(GameLib& gl) override;
  // The overview takes no input of its own: the bestiary's map page and the
  // warp item's town list (screens/item_warp_screen.h) that show it keep
  // their own keys.
  void frame(GameLib& gl) override { (void)gl; }
  void leave(GameLib& gl) override { (void)gl; }
  // One frame of the overview in the form the flags select; it changes only
  // the bestiary mark's blink counter.
  void draw(GameLib& gl) override;

  // Where a pixel (px, py) of the world map (field 33) shows on the
  // overview whose picture pattern is pw x ph: the picture's chart
  // rectangle (WorldTables::kOverviewChart) holds the map's cells, and the
  // picture stands stretched to 938 x 496 at (10, 122), or at 80 % at
  // (140, 6) in the town list.
  struct Spot {
    int x, y;
  };
  static Spot overview_pos(int px, int py, int pw, int ph, bool town);

 private:
  gameSystem& g;
  WorldMap& map;
};
