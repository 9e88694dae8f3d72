#pragma once
// The tutorial charts: at fixed moments of a battle a full-screen
// explanation picture shows once per save, zooms in over five frames and
// holds the battle until the player taps or presses decide.
#include "battle/battle_part.h"

class BattleChart : public virtual BattlePart {
 public:
  explicit BattleChart(gameSystem& game) : BattlePart(game) {}

  // 1 when chart no starts now (the battle goes into the chart phase), else 0.
  int btl_chart_draw_chk(GameLib& gl, int no);
  // As the battle opens: the picture of the chart it will show first (the
  // introduction's at the first command, else the next one not yet seen)
  // is read into the chart slot now, not in the frame the chart starts.
  // Another chart of the battle is read into the same texture, its room.
  void btl_chart_preload(GameLib& gl);
  // One frame of the chart shown (the chart phase).
  void btl_chart_draw(GameLib& gl);

  static constexpr int kChartSlot = 30;  // image slot of the chart shown
  static constexpr int kZoomFrames = 5;

 private:
  // Whether chart no may start now: not yet seen in this save (and, for
  // the chart of two monsters, two or more in the battle).
  bool chart_due(const GameLib& gl, int no) const;
  int preloaded_chart_ = -1;  // the chart whose picture the slot holds, or -1
};
