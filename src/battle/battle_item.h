#pragma once
// An item landing on one target after its effect: heals of HP and EN, the
// revival and full restore, cures, statuses, floating, the capture items and
// capture modifiers, the rare-drop and reward boosts, with their log lines.
#include <cstdint>
#include <span>

#include "battle/battle_part.h"
#include "tables/item_tables.h"

class BattleItems : public virtual BattlePart {
 public:
  explicit BattleItems(gameSystem& game) : BattlePart(game) {}

  // The item in use (btl_effect 14) on one target.
  void btl_item_apply(GameLib& gl, int target);
  // A shrunk combatant grows back to its kept scale.
  void mini_restore(GameLib& gl, int t);

  // The items' battle effect rows (the shipped table unless a test hands in
  // its own): {effect, target, bits, p1[, p2[, chance]]}.
  std::span<const std::span<const int32_t>> item_rows{ItemTables::item_effect_no_tbl};
  // Column c of an item's row; 0 outside the rows.
  int item_col(int item, int c) const;

 private:
  // The heal, restore, status and capture rules of an item with an amount.
  void item_amount_rule(GameLib& gl, int t, int item, int f);
  // The rules of an item without an amount.
  void item_plain_rule(GameLib& gl, int t, int item, int f);
  void capture_item(GameLib& gl, int t, int chance);
  void capture_modifier(GameLib& gl, int t, int rate, int step);
};
