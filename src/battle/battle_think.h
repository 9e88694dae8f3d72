#pragma once
// The party's automatic battle: the brain rows each member follows by his
// tactics, the draw of an action from a row, the decision that sets the
// action up, the pickers that choose whom to heal, cure or strengthen, and
// the candidate lists of skills and items with their usability checks.
#include <cstdint>
#include <functional>

#include "battle/battle_part.h"

class BattleThink : public virtual BattlePart {
 public:
  explicit BattleThink(gameSystem& game) : BattlePart(game) {}

  // The random numbers the thinking draws (the rules lane unless a test
  // hands in its own source, to script the draws and count them).
  std::function<int32_t(GameLib&)> think_draw;
  int32_t think_rnd(GameLib& gl);

  // ---- brain rows and tactics
  void btl_brain_set(GameLib& gl);
  int sakusen_num_chg_get(GameLib& gl, int dat, int mode, int chr_idx);
  // The action code drawn from party slot i's brain row.
  int brain_action_get(GameLib& gl, int i);
  // Skills 1..3 are sealed by the special rule of this battle.
  bool skill_seal_rule(const GameLib& gl) const;

  // ---- the decision
  void auto_brain_set(GameLib& gl, int i);

  // ---- heal, cure and support pickers
  int hp_down_chr_get(GameLib& gl, int percent, int dat);
  int sp_down_chr_get(GameLib& gl, int percent, int dat);
  int best_heel_skill_get(GameLib& gl, int target, int mode, int caster);
  int best_heel_item_get(GameLib& gl, int target, int mode);
  int stat_abnormal_chr_get(GameLib& gl, int mode);
  int skill_all_up_kouka_tag_chk(GameLib& gl);
  void param_chr_sort_set(GameLib& gl, int mode);

  // ---- candidate lists and checks
  void have_skill_list_data_get(GameLib& gl, int class_min, int class_max);
  void bh_item_list_sort(GameLib& gl, int chr_idx);
  void btl_item_list_set(GameLib& gl, int no_max, int class_min, int class_max);
  int btl_skl_sp_get(int skill) const { return skill_col(skill, 0); }
  int koudou_ply_chk(GameLib& gl, int koudou, int tag, int chr_idx);
  int skill_kouka_tag_chk(GameLib& gl, int skill, int tag, int chr_idx);
  int stat_ijyou_chr_num_chk(GameLib& gl, int bit, int mode, int counter, int tag, int chr_idx);

 private:
  int tactics_of_slot(const GameLib& gl, int slot) const;
  // One try of actions 1, 2, 3 or 5: true when the action was set up; on
  // false `force_attack` tells the fallback whether to attack outright.
  bool try_skill_action(GameLib& gl, int i, int f, int& default_target, bool& force_attack);
  bool try_heal_skill(GameLib& gl, int i, int& default_target);
  bool try_item(GameLib& gl, int i, int& default_target);
  int list_pos(GameLib& gl, int no);
};
