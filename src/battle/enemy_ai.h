#pragma once
// The monsters' thinking: the think rows (behaviour entries with their
// conditions), the target modes, the action tables, the choice of a skill
// and its target, the scripted monster events and the preview of a
// monster's next action.
#include "battle/battle_part.h"

class BattleEnemyAi : public virtual BattlePart {
 public:
  explicit BattleEnemyAi(gameSystem& game) : BattlePart(game) {}

  // Chooses and sets up the action of the monster at the head of the queue;
  // mode 1 is the preview (no message, animation, effect or preparation).
  void emy_action_chk(GameLib& gl, int act_idx, int mode);
  // What monster chr_idx is about to do, into the preview tables; the
  // battle and the random lane are left as they were.
  void pre_think_chk(GameLib& gl, int chr_idx);
  int living_emy_chk(GameLib& gl, int emy_no);

  // The party target of monster slot m by its target mode.
  int emy_mode_target(GameLib& gl, int m);
  // Condition kind of a think entry of monster slot m with parameter j, as
  // the event scan (event true) or the action scan sees it.
  bool thk_cond(GameLib& gl, int m, int kind, int j, bool event, int act_idx);
  // The behaviour entry the action scan takes for monster slot m (acting as a).
  int think_entry(GameLib& gl, int m, int a);
  // The action code rolled from row `act_row` of the action table.
  int emy_act_code(GameLib& gl, int act_row);
  // The skill slot of a random choice: draw r (0..9) with n usable skills.
  static int random_skill_slot(int r, int n);

 private:
  enum class Fallback { kNone, kKeep, kRetarget };
  void emy_flight(GameLib& gl, int a, int mode);
  void emy_skill(GameLib& gl, int a, int m, int code, int mode);
  void emy_normal_attack(GameLib& gl, int a, int m, bool retarget, int mode);
};
