#pragma once
// A used skill resolving on one target once its effect has played: the
// gates and immunities, the reflect wait and the guard, the dispatch by
// skill class to the support, attack and status, damage and cure rules,
// the weapon options and steals after an attack art, and the common ending.
#include <cstdint>

#include "battle/battle_part.h"

class BattleSkills : public virtual BattlePart {
 public:
  explicit BattleSkills(gameSystem& game) : BattlePart(game) {}

  // The current skill (skillIdxSta) of the acting combatant on one target.
  void skill_resolve(GameLib& gl, int target);

  // What one resolution works on: the skill row's columns and the delays.
  struct Hit {
    int t = 0, actor = 0, skill = 0;
    int cls = 0, range = 0, c7 = 0, c8 = -1, c9 = -1, c11 = 0, c12 = 0, c13 = 0;
    int base = 0;         // the reflect wait
    int delay = 0;        // the running delay (attack classes) or offset (support)
    bool missed = false;  // a status skill whose roll failed
    bool ended = false;   // the resolution of this target ended at once
  };
  // A skill of class 0..9 that deals no damage (ally-side range, class 1 or 2).
  static bool no_damage(int cls, int range);

 private:
  Hit hit_of(GameLib& gl, int target) const;
  // The miss marker (time 10) and the resist marker (time 14).
  void miss_marker(GameLib& gl, int t, int delay);
  void resist_marker(GameLib& gl, int t, int delay);
  // Effect efe requested at t's anchor.
  void effect_at(GameLib& gl, int efe, int t);
  // The common ending when the skill took no hold.
  void no_effect_end(GameLib& gl, Hit& h);
  void weapon_options(GameLib& gl, Hit& h);
  void skill_steal_step(GameLib& gl, Hit& h);
  bool party_or_fleeable(const GameLib& gl, int t) const;
  bool monster(const GameLib& gl, int t) const;

  // Cure and heal skills (class 10).
  void cure_heal(GameLib& gl, Hit& h);
  // Support skills (class 11): one effect type.
  void support_type(GameLib& gl, Hit& h, int type);
  void raise(GameLib& gl, int t, int n, int wait, int mode, int s, int e);
  void lower(GameLib& gl, int t, int n, int wait, int kind);
  void restore_all(GameLib& gl, Hit& h, int type);
  // Floating toggled: a floating target lands, another floats.
  void float_toggle(GameLib& gl, Hit& h, bool support);
  // Attack and status skills (classes 0..9) before their damage.
  void attack_effects(GameLib& gl, Hit& h);
  void status_only(GameLib& gl, Hit& h);
  void per_hit_type(GameLib& gl, Hit& h, int type);
  void turn_delay(GameLib& gl, Hit& h, bool status_form, bool fixed);
  void cancel_raises(GameLib& gl, int t, bool mdef_too);
  void hp_en_change(GameLib& gl, Hit& h, int mode);
  // Damage and after-hit effects (classes 0..8).
  void skill_damage(GameLib& gl, Hit& h);
  int power_of(GameLib& gl, Hit& h);
  void after_hit(GameLib& gl, Hit& h, bool damaging);
  // Knock-outs, revival, escape blocking and capture.
  void instant_death(GameLib& gl, Hit& h, bool per_hit);
  void faint_count_start(GameLib& gl, Hit& h, bool per_hit);
  void faint_count_change(GameLib& gl, Hit& h, bool support);
  void hp_to_one_drain(GameLib& gl, Hit& h);
  void revive(GameLib& gl, Hit& h);
  void revive_or_restore(GameLib& gl, Hit& h);
  void devour(GameLib& gl, Hit& h);
  void capture(GameLib& gl, Hit& h);
  void capture_boost(GameLib& gl, Hit& h);
};
