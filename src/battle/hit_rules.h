#pragma once
// Small rules around each hit: whether a spell is reflected, whether a
// guard blocks the hit, the element of a party member, how HP drained by a
// skill is handed back to the drainer's side, and the shrink status.
#include "battle/battle_part.h"

class BattleHitRules : public virtual BattlePart {
 public:
  explicit BattleHitRules(gameSystem& game) : BattlePart(game) {}

  bool reflect_chk(GameLib& gl, int target);
  int ace_shade_chk(GameLib& gl, int target, int mode);
  // Element of a party member's slot (mode -1 may pick another of its slots), -1 for a monster.
  int get_chr_zoku(GameLib& gl, int idx, int mode);
  int chr_zoku_chk(GameLib& gl, int chr, int skill);
  int drain_heal_efe_get(int skill) const;
  void stat_chg_draw(GameLib& gl, int target, int drained, int delay);
  void btl_mini_dat_set(GameLib& gl, int idx);
};
