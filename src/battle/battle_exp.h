#pragma once
// Experience into levels and levels into learned arts: the experience a
// member gains with the levels it counts (applied later, one per banner of
// the result screen), the arts of the weapon class a level unlocks, the
// list of arts learned in this battle, and the effect types that are never
// repeated.
#include "battle/battle_part.h"

class BattleExp : public virtual BattlePart {
 public:
  explicit BattleExp(gameSystem& game) : BattlePart(game) {}

  // The levels gained by combatant i (the cannon: at once; a member: counted in lvup_cnt).
  int exp_dat_set(GameLib& gl, int i, int n);
  // One counted level of party index i applied (the result screen's banner).
  void btl_lvup_apply(GameLib& gl, int i);
  // mode 0 also lists the arts learned now in btl_get_skill.
  void bskill_master_chk(GameLib& gl, int i, int mode);
  int now_get_skill_max(GameLib& gl, int i);
  int party_skill_get_chk(GameLib& gl, int mode);
  int party_lvup_ani_end_chk(GameLib& gl, int t);
  int non_repeat_skill_chk(GameLib& gl, int s);
  // Skill points are shown but not kept; no element magic is learned by battle.
  void skl_point_dat_set(GameLib& gl, int i, int n);
  void magic_master_chk(GameLib& gl, int i, int element);
  int lv_up_cap_chk(GameLib& gl, int c, int lv, int mode);
  int cha_skill_master_chk(GameLib& gl, int c, int skill_no);

  static constexpr int kTopLevel = 98;
  static constexpr int kTotalCap = 999'999'999;
  static constexpr int kCannonChr = 5;
  static constexpr int kLearnedList = 30;
};
