#pragma once
// A normal attack landing on one target at its hit moment: the hits with
// their miss, guard and adjustment, the rolled and fixed damage of the
// equipment, the weapon's steal and fainting, the on-hit effects of the
// equipment and weapon options, and the follow-up hits of joined members.
#include "battle/battle_part.h"

class BattleAttack : public virtual BattlePart {
 public:
  explicit BattleAttack(gameSystem& game) : BattlePart(game) {}

  // The normal attack (btl_effect 13 or 20) on one target at a hit moment.
  void btl_nor_atk_draw(GameLib& gl, int target);
  // The normal-attack adjustment of a damage: 1..999,999.
  int nor_atk_dam_chk_chk(GameLib& gl, int atk, int tag, int damage);
  // The follow-up hits of the members who joined; 1 when one landed.
  int renkei_dam_set(GameLib& gl, int tag);

 private:
  // The equipment and weapon effects after a queued hit; wait and l are the
  // running delays.
  void on_hit_effects(GameLib& gl, int atk, int tag, int& wait, int l, bool fainted);
};
