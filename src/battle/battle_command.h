#pragma once
// The actor's turn: who chooses (a monster's thinking, the automatic
// battle, a berserk attack or the player), the command cockpit driven by
// keys and taps with its cannon list and the monster pre-selection, and
// the phases that follow a command: the lists, the choice of a target and
// the retreat question.
#include <string_view>

#include "battle/battle_part.h"

class BattleCommand : public virtual BattlePart {
 public:
  explicit BattleCommand(gameSystem& game) : BattlePart(game) {}

  // The phase each cockpit command leads to.
  static constexpr int btl_pha_tbl[7] = {32, 8, 9, 7, 49, 2, 2};

  void btl_command_body(GameLib& gl);
  void btl_cockpit_ctrl(GameLib& gl, int actor);
  // Phases 8, 9 (lists), 6, 7 (targets), 49 (retreat question), 12 (escape).
  void btl_list_pha(GameLib& gl);
  void btl_target_pha(GameLib& gl);
  void btl_retreat_pha(GameLib& gl);
  // A battle the party may not leave (not escapable, not the arena).
  bool btl_no_retreat(const GameLib& gl) const;
  // Rows of the cannon list: carried and stored monsters.
  int cannon_rows(GameLib& gl);

  // ---- the target marks of the choose-target phases
  int choice_range(GameLib& gl);
  void btl_chr_icade_reset(GameLib& gl);
  void tag_area_draw(GameLib& gl, int idx);
  void tag_area_draw_sub(GameLib& gl);
  void btl_pha_com_sel_chr_set(GameLib& gl);
  void btl_pha_com_sel_emy_set(GameLib& gl);

  // ---- the launch of a stored skill
  // The difficulty factor of the last summoned monster (200 for a big copy).
  int summon_factor = 100;
  static constexpr int kTargetListCap = 64;

 protected:
  void launch_fail(GameLib& gl, std::string_view ja, std::string_view en);
  bool launch_checks(GameLib& gl, int actor, int skill);
  bool launch_pay(GameLib& gl, int actor, int skill);
  void launch_damage(GameLib& gl, int actor, int skill);
  bool summon_area_free(GameLib& gl, int area, int size);
  void launch_summon(GameLib& gl, int actor, int skill);
  void summon_make(GameLib& gl, int actor, int skill, int number, int size, int area);
  bool cannon_ctrl(GameLib& gl);
  bool cockpit_cursor(GameLib& gl);
  void command_go(GameLib& gl, int actor, int cmd, bool repeat);
  void target_cancel(GameLib& gl, int actor);
  bool target_refused(GameLib& gl, int actor, int target);
  void target_decide(GameLib& gl, int actor, int target);
  void refuse(GameLib& gl, std::string_view ja, std::string_view en);
  void target_cursor(GameLib& gl);
};
