#pragma once
// The two-line battle log with its display times, the message timer that
// paces the rules (shortened in automatic battle), the banners, the item
// effect message and the once-per-battle notices of trap and quest targets.
#include <string>
#include <string_view>

#include "battle/battle_part.h"

class BattleLog : public virtual BattlePart {
 public:
  explicit BattleLog(gameSystem& game) : BattlePart(game) {}

  // Line 1 = msg followed by msg2, shown time + 5 frames (0 or less: as is).
  void btl_msg_log_set(GameLib& gl, std::string_view msg, std::string_view msg2, int time);
  void btl_msg_log_set2(GameLib& gl, std::string_view msg, int time);
  void btl_msg_log_clear(GameLib& gl);
  void btl_msg_log_ctrl(GameLib& gl);
  void btl_msg_log_draw(GameLib& gl);
  // The per-frame pass: log, countdown, the target-range banner and the message timer.
  void btl_moji_disp(GameLib& gl);
  void item_kouka_msg_set(GameLib& gl, int item_no, int mode);
  void btl_msg_set(GameLib& gl, int sp_idx, int time);
  void btl_quest_info_init(GameLib& gl);
  void btl_quest_info_chk(GameLib& gl);

  // Frames until the notice check runs (4 after the set-up), 0 once done.
  int btl_quest_info_wait = 0;
};
