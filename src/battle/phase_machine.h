#pragma once
// The battle's rule engine: each call runs a fixed head (retry clean-up, an
// open field menu, the automatic-battle switch) and then the body of the
// current battle phase.
#include "battle/battle_part.h"

class BattlePhases : public virtual BattlePart {
 public:
  explicit BattlePhases(gameSystem& game) : BattlePart(game) {}

  void btl_main(GameLib& gl);
  // The return stack of the command screens.
  void ret_btl_pha_push(GameLib& gl, int pha);
  void ret_btl_pha_pop(GameLib& gl);

 private:
  // Runs the head; false when the call ends there (a field menu is open).
  bool btl_main_head(GameLib& gl);
};
