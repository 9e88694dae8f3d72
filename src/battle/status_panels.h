#pragma once
// The status layer at the top of the battle screen, drawn by the overlay
// compositor's battle panel: the shared EN gauge and the enemy window (each
// monster's element, level, HP gauge, name, status icons and capture lamp),
// and the display name of a monster that the messages, the target banner
// and the result screen use.
#include <string>
#include <string_view>

#include "battle/battle_part.h"

class BattleStatusPanels : public virtual BattlePart {
 public:
  explicit BattleStatusPanels(gameSystem& game) : BattlePart(game) {
    name_.reserve(96);
    level_.reserve(16);
  }

  // The shared EN gauge with its label and value at (x, y).
  void energy_gage_draw(GameLib& gl, int x, int y);
  // The enemy window at (x, y): one cell per monster standing on areas 5..10.
  void emy_stat_draw(GameLib& gl, int x, int y);
  // One monster's element icon and HP gauge; (x, y) is the cell's gauge
  // anchor (the cell origin + (46, 8)).
  void stat_emy_hp_draw2(GameLib& gl, int64_t num, int64_t num_max, int zoku, int x, int y, int idx);
  // The display name of combatant idx (empty for a party member); mode != 0
  // adds the level of a breakthrough battle. The view stays valid until the
  // next call.
  std::string_view emy_name_get_sub(GameLib& gl, int idx, int mode);
  std::string_view emy_name_get(GameLib& gl, int idx) { return emy_name_get_sub(gl, idx, 1); }

  // The capture lamp's colour for gauge value g: green, blue, yellow, red;
  // red whatever the gauge once the monster has fallen.
  static uint32_t capture_lamp_colour(int gauge, bool fallen);
  // The capture marker pattern by the monster's data flags (column 21).
  static int capture_marker(int32_t flags);
  // The enemy window's place (0 top left .. 3 bottom right) of area a, or -1.
  static int enemy_window_place(int area);

 private:
  std::string name_, level_;
};
