#pragma once
// From a running battle to an actor's turn: the start phase, the gauges'
// phase until an actor is ready, the monster event check and its running
// phase, and the turn start, where the actor's start-of-turn effects
// (fainting and damage countdowns, poison, fatigue, regeneration, raises of
// the equipment) land, its timed statuses are counted and it is decided
// whether it acts or loses its turn.
#include "battle/battle_part.h"

class BattleTurn : public virtual BattlePart {
 public:
  explicit BattleTurn(gameSystem& game) : BattlePart(game) {}

  void btl_start_pha(GameLib& gl);       // phase 0
  void btl_time_pha(GameLib& gl);        // phase 1
  void btl_event_chk_pha(GameLib& gl);   // phase 29
  void btl_event_run_pha(GameLib& gl);   // phase 30
  void btl_turn_start_body(GameLib& gl); // phase 26

  // Frames a turn start waits for an effect and the damage numbers before
  // it frees the effect slot and goes on.
  static constexpr int kEffectWaitCap = 300;

  // A combatant's name: the party character's or the monster's.
  std::string actor_name(GameLib& gl, int actor);

 private:
  // The wait after start-of-turn requests: true while the effect or the
  // numbers still play (bounded by kEffectWaitCap).
  bool turn_start_waits(GameLib& gl);
  // The start-of-turn recovery; true when the call ends.
  bool turn_start_recovery(GameLib& gl, int actor);
  // The start-of-turn damage; true when the call ends.
  bool turn_start_damage(GameLib& gl, int actor);
  // Counting the timed statuses and the checks of a lost turn; true when
  // the actor cannot act.
  bool turn_start_counters(GameLib& gl, int actor);
  void turn_lost(GameLib& gl, int actor, int32_t bit);
  void able_to_act(GameLib& gl, int actor);
};
