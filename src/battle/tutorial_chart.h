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
  // One frame of the chart shown (the chart phase).
  void btl_chart_draw(GameLib& gl);

  static constexpr int kChartSlot = 30;  // image slot of the chart shown
  static constexpr int kZoomFrames = 5;
};
