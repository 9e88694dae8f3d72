#pragma once
// Land collision of a character's box: corners against tile codes, heights
// and stairs, the partial cells (hedges, L shapes, corner blocks), the map
// and view bounds; the box tests against other characters, falling into
// water and the floor under a box. The strip width of the partial cells is
// 60 / cel_move_cnt pixels.
#include <cstdint>

class gameSystem;
struct GameLib;

class LandHit {
 public:
  explicit LandHit(gameSystem& g) : g(g) {}

  // 0 blocked, 1 free, 2 free with a corner on a stairs cell (height 15).
  int land_hit_chk(GameLib& gl, int c, int x, int y);
  // 1 when cell (x, y) lies outside c's view limits or the map.
  int map_over_chk(GameLib& gl, int c, int x, int y);
  // The code (blocked) or -1 (the point is in the open part of the cell).
  int hedge_hit_chk(const GameLib& gl, int hit, int corner, int sx, int sy, int px, int py, int mx, int my) const;
  int L_hit_chk(const GameLib& gl, int hit, int corner, int sx, int sy, int px, int py, int mx, int my) const;
  int blk_hit_chk(const GameLib& gl, int hit, int unused, int x, int y, int w1, int h1, int mx, int my) const;
  int toti_kaidan_chk(const GameLib& gl, int hit) const;
  static int move_ok_hit_get(const GameLib& gl);
  int kotei_flo_chk(const GameLib& gl, int x, int y) const;
  int map_toti_hanten(const GameLib& gl, int code) const;
  int squ_hit_chk(GameLib& gl, int c, int x, int y, int mode);
  int chr_hit_chk2(GameLib& gl, int c, int x, int y);
  int chr_succes_chk(GameLib& gl, int c, int i, int mode);
  int chr_wid_range_chk(const GameLib& gl, int c, int t, int muki, int reach) const;
  int map_fal_chk(GameLib& gl, int c);
  int map_floor_chk(const GameLib& gl, int c, int x, int y, int muki, int mode) const;
  int nul_floor_chk(const GameLib& gl, int x, int y) const;
  // The strip width of the partial cells (60 / cel_move_cnt; 15 while it is 0).
  int strip_width() const;

 private:
  gameSystem& g;
};
