#pragma once
// The battle frame (game phase 34): the rules step, then the frame composed
// in a fixed order; the actor display's rule side (the gauge tick, the draw
// order, the reflect marks, the effect creation pass) and the steps that
// carry an action target by target in battle phases 4 and 33, with the
// frame timers; the critical flash.
#include <functional>
#include <string_view>

#include "battle/battle_part.h"

class BattleFrame : public virtual BattlePart {
 public:
  explicit BattleFrame(gameSystem& game) : BattlePart(game) {}

  // One battle frame of a battle with combatants.
  void btl_frame(GameLib& gl);
  void btl_char_disp(GameLib& gl);
  // The combatants in the order they are handled this frame (disp_pri_tbl); the count.
  int btl_disp_order(GameLib& gl);
  // Phases 33 and 4: hand each target to the resolving rules.
  void btl_action_steps(GameLib& gl);
  void btl_frame_timers(GameLib& gl);
  void ran_critical_flash_req(GameLib& gl, int wait);
  void ran_critical_flash_chk(GameLib& gl);
  int rupi_emy_model_chg_skl_chk(int skl_no) const;
  int emy_draw_rate_get(GameLib& gl, int idx);
  void set_draw_ofs(float ofx, float ofy);
  // Brightness in percent of the battle background this frame (and the fade's countdown).
  int btl_map_brightness(GameLib& gl);

  // Tests watch the steps of a frame through this (the step's name).
  std::function<void(std::string_view)> frame_hook;

 private:
  void step(std::string_view name) {
    if (frame_hook) frame_hook(name);
  }
  void flight_step(GameLib& gl);
  void attack_walk(GameLib& gl);
  // Tints monster combatant idx with its colour at alpha a.
  void flight_tint(GameLib& gl, int idx, float a);
};
