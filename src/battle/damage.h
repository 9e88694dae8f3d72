#pragma once
// The damage of one hit: the physical and magic formulas, the one-damage
// targets and fixed-damage effect types, the modifier chain (buffs,
// element, equipment, combo, flags, target scaling), rows, critical and
// spread; the hit and critical rolls, the joint attack, splitting a damage
// over hits, recoil, the energy of a drain and the blows that must not kill.
#include <cstdint>

#include "battle/battle_part.h"

class BattleDamage : public virtual BattlePart {
 public:
  explicit BattleDamage(gameSystem& game) : BattlePart(game) {}

  // 0 for a miss, else 1..999,999 (the fixed results of effect types 44,
  // 51, 79 and of equipment effect 48 as they are). mode 0 physical, 1 magic.
  int btl_damage_get(GameLib& gl, int user, int target, int mode);
  int damage_counter_stop(int amount, int mode) const;
  // The modifier chain on a base damage (64-bit): 1..999,999.
  int add_para_hosei_dam_get(GameLib& gl, int user, int target, int64_t damage, int mode);
  void atk_hit_chk(GameLib& gl, int atk, int tag, int mode);
  void skl_critical_chk(GameLib& gl, int atk, int tag);
  int renkei_set(GameLib& gl, int tag);
  void plu_hit_dam_set(GameLib& gl, int tag, int damage, int wait, int count, int mode, int atk, int flag);
  void ref_dam_set(GameLib& gl, int slot);
  void ref_ere_del(GameLib& gl, int slot);
  int energy_drain_chk(GameLib& gl, int slot, int damage);
  int hokaku_skill_no_death_chk(GameLib& gl, int skill);
  bool zokusei_no_death_chk(GameLib& gl, int atk, int tag, int hp);
  int non_death_chk(GameLib& gl, int slot);
  int datk_rand_get(GameLib& gl, int slot);
  int long_damage_counter_stop(int64_t damage) const;

  static constexpr int kDamageCap = 999'999;
  // The skill is one of the multi-hit shapes (range 6, 8, 11, 13, 15 or kind 1, 2).
  bool multi_hit_skill(int skill) const;
};
