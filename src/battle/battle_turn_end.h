#pragma once
// After an action has played: the after effects (recoil, the raise of one
// skill, the knock-outs marked during the action) and the action end (steal
// and treasure messages, falls and revivals, captures, the end checks of
// defeat and victory, and the turn advance with casting time, repeat, a
// second action and laziness).
#include "battle/battle_part.h"

class BattleTurnEnd : public virtual BattlePart {
 public:
  explicit BattleTurnEnd(gameSystem& game) : BattlePart(game) {}

  void btl_after_effect_pha(GameLib& gl);  // phase 32
  void btl_action_end_body(GameLib& gl);   // phase 5

  static constexpr int kAfterEffectWaitCap = 300;
  static constexpr int kActionEndWaitCap = 200;

 private:
  // Victory or defeat; true when the battle ends or the call waits.
  bool end_checks(GameLib& gl, int actor);
  void turn_advance(GameLib& gl, int actor);
  bool effect_plays(GameLib& gl) const;
};
