#pragma once
// The time gauge and the action queue: every living combatant's counter runs
// down by its speed, the queue lists them by time left, the first to reach 0
// acts; the three openings (normal, pre-emptive, surprise) and the kept copy
// of the queue that lets the turn-order bar settle before the next action.
#include "battle/battle_part.h"

class BattleQueue : public virtual BattlePart {
 public:
  explicit BattleQueue(gameSystem& game) : BattlePart(game) {}

  // One frame of the gauge: one tick, or in automatic battle ticks until
  // someone is ready (at most kTickCap).
  void que_tbl_move_chk(GameLib& gl);
  int act_que_time_cnt_zero_chk(GameLib& gl);
  void que_tbl_reset(GameLib& gl);
  void que_tbl_fset(GameLib& gl, int start, int first, int count);
  void btl_que_tbl_set(GameLib& gl, int mode);
  void act_time_ini(GameLib& gl, int mode, int rnd_flg);
  void btl_que_chr_del(GameLib& gl, int slot);
  // Position of a slot in the queue (or its second list), 12 when absent.
  int que_tbl_pos_get(GameLib& gl, int slot);
  int que_tbl_pos_get2(GameLib& gl, int slot);
  int btl_skl_act_cha_get(GameLib& gl);
  void act_tbl_copy(GameLib& gl);
  // 1 while the kept copy differs from the live queue; mode 1 also moves a
  // differing position over after kKeepFrames checks.
  int keep_act_tbl_chk(GameLib& gl, int mode);
  void btl_que_chr_pos_ini_init(GameLib& gl);
  void btl_que_chr_pos_ini_chk(GameLib& gl);
  // Moves a living combatant to place `pos` of the queue (a message game's
  // text code, and the queue places a scripted battle starts with).
  void btl_que_chr_pos_set(GameLib& gl, int slot, int pos);
  int keep_act_tbl_idx_get(GameLib& gl, int slot);
  // The gauge speed of a slot for one tick.
  int que_tick_speed(const GameLib& gl, int slot) const;

  static constexpr int kTickCap = 201;
  static constexpr int kKeepFrames = 6;
  static constexpr int kBarBase = 375;  // the turn-order bar is 375 + screen_ofx pixels long
  static constexpr int kIconStep = 13;
};
