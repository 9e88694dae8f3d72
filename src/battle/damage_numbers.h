#pragma once
// The pictures of the damage numbers: a short number centred on its place,
// a long one whose digits bounce one after the other, the stat labels, and
// a party member's hit reaction when a loss shows.
#include "battle/battle_part.h"

class BattleNumbers : public virtual BattlePart {
 public:
  explicit BattleNumbers(gameSystem& game) : BattlePart(game) {}

  static constexpr int kMaxDigits = 6;

  // value with at least z digits centred on x; colour indexes the tint
  // table, image the size (0 large, 1 small), extra adds to the scale.
  void draw_btl_kazu_img(GameLib& gl, int value, int z, int x, int y, int col, int image, int extra);
  // The digits of damage row `row`, each at its own bounce, then stepped.
  void btl_kazu_ani_draw(GameLib& gl, int row, int x, int y, int digits, int col, int image);
  // The up or down label of stat-change kinds 11..18 with t frames left.
  void dam_label_draw(GameLib& gl, int kind, int x, int y, int frames_left);
  // A party member's reaction to a loss: the hit clip, then back to its
  // resting clip after 15 frames, and a small push back along x.
  void dam_hit_reaction(GameLib& gl, int target);
};
