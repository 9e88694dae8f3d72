#pragma once
// The end of an action: every pending row committed at once with the death
// rules, the party's HP kept in the saved variables, the choice of the one
// combatant that strikes back or is struck again, the counter-attack and
// the pursuit; a fall, a flick-off and a revival of a combatant.
#include "battle/battle_part.h"

class BattleActEnd : public virtual BattlePart {
 public:
  explicit BattleActEnd(gameSystem& game) : BattlePart(game) {}

  // mode 0 commits and ends the action, 1 commits only.
  void btl_act_end(GameLib& gl, int mode);
  // mode 0 or 1 an ordinary fall, 3 a captured monster.
  void btl_death_set(GameLib& gl, int i, int mode);
  void btl_tuigeki_chk(GameLib& gl, int h);
  void jyogai_set(GameLib& gl, int i);
  // percent >= 1: that share of the maximum HP; else the maximum, at most 12,000.
  void revival_set(GameLib& gl, int i, int percent);
  void nor_atk_flg_reset(GameLib& gl);
  int chr_death_get(GameLib& gl, int chr);

  static constexpr int kReviveCap = 12'000;

 private:
  // The pursuit choice of one committed row; h the candidate, s the state.
  void tuigeki_choice(GameLib& gl, int t, int kind, int amount, int& h, int& s);
  // The links of the mud hold to slot i end.
  void madmaddo_release(GameLib& gl, int i);
  void keep_party_hp(GameLib& gl, int i);
};
