#pragma once
// Statuses and stat changes of the combatants: the chance of an ailment
// after resistances, landing it with its counter and effect, the capped
// stat-change words and their up/down bits, the cures, the recovery roll of
// the status counters, the statuses a combatant starts a battle with, the
// random and combined ailments of some skills, and the command lock.
#include "battle/battle_part.h"

class BattleStatus : public virtual BattlePart {
 public:
  explicit BattleStatus(gameSystem& game) : BattlePart(game) {}

  // The chance (percent, 200 sure) of status i on slot x from base chance r.
  int btl_status_rnd_get(GameLib& gl, int x, int i, int r);
  // One draw; when it lands the status bit, attack_hit_flg and the battle's
  // landed mark are set.
  void btl_status_set(GameLib& gl, int x, int i, int r);
  // mode 0 sets the bits in the status word, any other mode clears them.
  void btl_stat_flg_set(GameLib& gl, int x, int32_t bits, int mode);
  // Status or stat-down i (4..16) on target t with its counter and effect.
  void kyoutuu_stat_set(GameLib& gl, int t, int i, int n, int r, int wait, int miss);
  // A stat change: mode 0..3 raise SPD, ATK, DEF, INT by n up to limit,
  // 4..7 lower them (n and limit negative); counter (s, e) and the label.
  void para_chg_dat_set(GameLib& gl, int x, int n, int wait, int mode, int s, int e, int label, int limit, int miss);
  void para_all_up_set(GameLib& gl, int x, int n, int wait);
  void para_all_down_set(GameLib& gl, int x, int n, int r, int wait, int mode);
  void btl_statu_reset(GameLib& gl, int x, int32_t bits);
  void bad_stat_del(GameLib& gl, int x);
  // The recovery roll of counter k; 1 when the status ended. mode: the word
  // the bits are cleared in (0 status, 1..3 the flag words, other none).
  int stat_counter_reset(GameLib& gl, int x, int k, int32_t bits, int mode);
  // The statuses a combatant starts the battle (or a revival) with.
  void jskill_chk(GameLib& gl, int x);
  void rand_ijyou_set(GameLib& gl, int x, int mode, int wait);
  void all_stat_set(GameLib& gl, int x, int mode, int r, int wait);
  // 1 when the combatant's commands are locked (violent or enraged).
  int berserker_chk(GameLib& gl, int x);

  static constexpr int32_t kAilments = 0xBF00;

 private:
  // btl_status_set answering whether the status landed.
  bool status_lands(GameLib& gl, int x, int i, int r);
  // The ailment's effect on x; second: its count moves to the second counter.
  void status_effect(GameLib& gl, int x, int efe_no, int wait, bool second);
};
