#pragma once
// Objects drawn above the map and the characters: a pool of 400 drifting
// sprites (clouds) with their spawner, the storm cycle that darkens the
// screen, the wind of sideways walking, the area tint and the cobwebs.
// Positions are fixed point with 65535 units per pixel.
class gameSystem;
struct GameLib;

class TopObj {
 public:
  explicit TopObj(gameSystem& g) : g(g) {}
  static constexpr int kTopObjSlots = 400;
  static constexpr int kFixed = 65535;
  static constexpr int kSpawnSteps = 600;

  void map_top_obj_init(GameLib& gl);
  void map_top_obj_chk(GameLib& gl);
  // The first free slot, or -1 when all are used.
  int map_top_obj_make(GameLib& gl, int kind, int x, int y, int ptn, int spdx, int spdy);
  // One viewport step: spawner, storm cycle, motion and drawing.
  void map_top_obj_draw(GameLib& gl);
  void map_top_obj_draw2(GameLib& gl);
  void top_half_draw(GameLib& gl);
  void map_top_obj_wind_set(GameLib& gl, int dir);
  void map_top_obj_ofs_add(GameLib& gl, int dx, int dy);
  // The shown webs of the current view (cobweb.cpp).
  void cobweb_draw(GameLib& gl);
  int snow_area_chk(GameLib& gl, int x, int y);

 private:
  gameSystem& g;
  void top_obj_spawn(GameLib& gl, int t);
  void top_obj_storm(GameLib& gl, int t);
};
