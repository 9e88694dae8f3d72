#pragma once
// What a falling monster grants: experience and energy with the level
// factor, the difficulty rates and the overkill bonuses; its item drops by
// rarity; the quest and hunt counts with their notice; and the steal.
#include "battle/battle_part.h"

class BattleRewards : public virtual BattlePart {
 public:
  explicit BattleRewards(gameSystem& game) : BattlePart(game) {}

  // The reward block of monster slot i's fall (mode 3 captured, 4 taken by a trap).
  void emy_death_reward(GameLib& gl, int i, int mode);
  // The quest and hunt counts of a fall, with the notice once.
  void emy_death_quest_count(GameLib& gl, int i, int mode);
  void skill_steal_set(GameLib& gl, int i, int mode);
  int drop_item_efe_no_get(int item, int rarity) const;
  // The level factor (percent) of a monster of level lv.
  int emy_level_factor(GameLib& gl, int lv) const;

  static constexpr int kExpCap = 9'999'999;
  static constexpr int kDropListMax = 8;

 private:
  void drop_record(GameLib& gl, int i, int item, int rarity, bool shown, int wait);
  void drop_effect(GameLib& gl, int i, int item, int rarity, int wait);
};
