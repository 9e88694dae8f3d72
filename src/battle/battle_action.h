#pragma once
// Setting up an action once it is chosen: a normal attack with its targets
// and strike timing, a defence with the guard boosts of the equipment, a
// skill, an item; the skill gauge charge; the number of hits of a skill,
// the command class of a skill and its power for a member.
#include "battle/battle_part.h"

class BattleActions : public virtual BattlePart {
 public:
  explicit BattleActions(gameSystem& game) : BattlePart(game) {}

  void ply_charge(GameLib& gl, int idx, int n);
  void btl_attack_dat_set(GameLib& gl);
  // The target the attack really takes (a confused actor may change it).
  int nor_atk_tag_set(GameLib& gl, int actor, int tag);
  void def_action_set(GameLib& gl);
  void btl_skill_use_dat_set(GameLib& gl, int list_idx, int tag);
  // mode 0: the item acts through its skill; else the amount it restores.
  void btl_item_use_dat_set(GameLib& gl, int list_idx, int mode, int tag);
  // Hits of a skill, at least 1; mode 0 draws, 1 the fewest, 2 the most.
  int skl_atk_num_get(GameLib& gl, int skill, int hp, int energy, int mode, int chr_idx);
  // 2 magic, 9 weapon art.
  int btl_com_dat_get(int skill) const;
  int skl_pw_data_get(GameLib& gl, int skill, int slot, int mode);

  // The attack is shown quickly (auto battle, effects off, a pending toggle).
  bool quick_presentation(const GameLib& gl) const;
};
