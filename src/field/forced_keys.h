#pragma once
// Small services of the field player controller: the forced direction key
// (ice floors keep the player sliding), the ride button offered on the
// world map, stopping a character on a looping route by touching it, and
// a party member's timed field ability.
#include <cstdint>

class gameSystem;
struct GameLib;

class FieldSpecialKeys {
 public:
  explicit FieldSpecialKeys(gameSystem& g) : g(g) {}

  // mode 1 force, 2 clear, 4 shorten (0 and 3 start or steer as 1 does).
  void spc_key_set(GameLib& gl, int64_t key, int n, int mode);
  // The ride button type from the talk probe's answer t (0 none, 1 get off,
  // 2 and 3 board); only on the world map.
  void ship_btn_ctrl(GameLib& gl, int t);
  // A character within touching distance of c standing at (x, y), or -1.
  int chr_touch_chk(GameLib& gl, int c, int x, int y);
  // Ends the looping route of character m at its position.
  void move_lop_end_set(GameLib& gl, int m);
  // The frames left of ability a (0..8) of the member in party slot 0 or 1.
  int chk_ply_spc(GameLib& gl, int slot, int a);

  // The forced-key queue: empty while st == ed; the setter uses row 0.
  // spc_key_on is set when a slide was queued in this frame (the step end's
  // slippery floor), so that the step's probe ahead does not queue another.
  int32_t spc_key_st = 0, spc_key_ed = 0;
  bool spc_key_on = false;

 private:
  gameSystem& g;
};
