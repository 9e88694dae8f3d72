#pragma once
// Pending damage: every HP or EN change of an action is queued as a row of
// req_dam_tbl after the target's defensive rules (guard, barriers, counters,
// reflection, halving, reversal, half-drain, overkill, doubling), shown by
// the damage drawer, which moves the displayed HP and EN on a row's first
// shown frame; the action end commits the rows to the real values. Also the
// flag setters, the status counters, the fainting countdown and the combo.
#include <cstdint>

#include "battle/battle_part.h"

// Row kinds (field 2 of a pending row) that the rules treat apart.
namespace dkind {

inline constexpr int kHp = 0;          // HP change; amount 0: miss or resist marker
inline constexpr int kEn = 1;          // EN change
inline constexpr int kAttack = 2;      // normal-attack hit
inline constexpr int kCritical = 3;    // critical marker (amount 0)
inline constexpr int kCriticalHit = 6; // critical normal-attack hit
inline constexpr int kHalfHeal = 7;    // heal of half a loss
inline constexpr int kNoKill = 8;      // skips defences, never takes the last HP
inline constexpr int kFlash = 9;       // screen flash only
inline constexpr int kEnLoss = 20;
inline constexpr int kOverkill = 21;   // overkill marker (amount 0)
inline constexpr int kHit = 22;        // the default kind of dam_draw_req_sub
inline constexpr int kReturned = 24;   // a hit returned to its source
inline constexpr int kRaw = 26;        // skips the target's defences
inline constexpr int kShownOnly = 27;  // a number shown but never applied
inline constexpr int kSilent = 28;
inline constexpr int kReturnedCritical = 30;
inline constexpr int kDoubled = 31;

}  // namespace dkind

class BattleDamageQueue : public virtual BattlePart {
 public:
  explicit BattleDamageQueue(gameSystem& game) : BattlePart(game) {}

  // Queues one row after the defensive rules; the amount as queued (also
  // when the table is full and nothing was queued).
  int dam_draw_req(GameLib& gl, int target, int amount, int kind, int time, int wait);
  int dam_draw_req_sub(GameLib& gl, int target, int amount, int wait, int kind);
  void btl_chr_flg_set(GameLib& gl, int idx, int32_t bits);
  void btl_chr_flg_set2(GameLib& gl, int idx, int32_t bits);
  void btl_chr_flg_set3(GameLib& gl, int idx, int32_t bits);
  void stat_counter_set(GameLib& gl, int idx, int counter, int start, int end);
  void dcount_dat_set(GameLib& gl, int idx, int turns, int wait);
  void tag_req_wait_reset(GameLib& gl);
  void skl_combo_num_add(GameLib& gl, int idx);

  // ---- the drawer's row life (each battle frame)
  void dam_draw(GameLib& gl);
  int damage_bunkai_set(GameLib& gl, int row, int amount);
  int dam_draw_now_chk(GameLib& gl, int slot, int mode);
  int skill_draw_dam_wait_get(GameLib& gl, int skill, int n, int count);
  void snd_req_set(GameLib& gl, int no, int wait);
  void snd_req_chk(GameLib& gl);
  void btl_chr_ptn_chg_chk(GameLib& gl);
  static int kazu_keta_getL(int64_t v);
  void dam_sound_req(GameLib& gl, int skill, int no, int wait);

  static constexpr int kRows = 4000;
  static constexpr int kAmountCap = 999'999;
  static constexpr int kKeptLossCap = 99'999'999;

 private:
  void flg_set_tail(GameLib& gl);
  // The effect marker of a zero row (101 miss, 102 reflection, 103 overkill).
  void marker_effect(GameLib& gl, int at_slot, int efe_no);
};
