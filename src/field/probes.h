#pragma once
// Collision probes of field movement: the box probe of a step, the
// quarter-cell test, one-cell stepping, edge bits, the character in front,
// box overlap and the party characters' fixed-point position setters.
#include <cstdint>

class gameSystem;
struct GameLib;

class MapProbes {
 public:
  explicit MapProbes(gameSystem& g) : g(g) {}

  static constexpr int kHitChr = 0x2000;     // a character, object or warp blocks
  static constexpr int kHitVariant = 0x4000; // cleared from every probe result
  static constexpr int kHeightMismatch = 63;

  // The probe code of num's box placed at (x, y) moving in vec (0..7); mod 0
  // stores the corner heights found.
  int mov_hit_chk(GameLib& gl, int num, int x, int y, int vec, int mod);
  // True when probe code r blocks.
  static bool hit_blocks(const GameLib& gl, int r);
  int land_hit_chk4(GameLib& gl, int idx, int x, int y);
  int land_hit_chk4_sub(GameLib& gl, int idx, int x, int y);
  int hit_chk(GameLib& gl, int x, int y, int muki, int chrDis);
  int hit_chk2(GameLib& gl, int x, int y, int muki, int chrDis);
  static int get_muki_atr(int hit, int muki);
  static int muki_pos_get(int cod, int pos, int muki, int size);
  int talk_chk(GameLib& gl, int x, int y, int muki, int mode);
  int talk_chk(GameLib& gl, int num, int x, int y, int vec, int mode);
  int chr_box_hit_chk(GameLib& gl, int num, int x, int y);
  int chr_hit_chk(GameLib& gl, int num, int x, int y, int mod);
  void gctrl_play_pos_set(GameLib& gl, int num);
  void gctrl_play_muki_set(GameLib& gl, int num);

 private:
  gameSystem& g;
};
