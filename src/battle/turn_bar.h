#pragma once
// The turn-order bar at the top of the battle screen: an icon per living
// combatant placed by its action time counter, the charge marks, the
// monster under the target cursor and the blinking targets of the action.
#include "battle/battle_part.h"

class BattleTurnBar : public virtual BattlePart {
 public:
  explicit BattleTurnBar(gameSystem& game) : BattlePart(game) {}

  void que_tbl_move_draw(GameLib& gl);
  // The column of combatant f's icon: 107 plus its counter's share of the bar.
  int que_icon_x(const GameLib& gl, int f) const;
  // The highlight frame shows in the first 6 of every 12 frames.
  static bool que_highlight_on(const GameLib& gl);
  // The icon pattern of monster model img_no (bounds-checked).
  static int mon_icon(int img_no);
  // The icon of monster combatant f and where it stands from the plate's
  // corner: the next pattern for a box monster that moves, pattern 168
  // for flag 0x8 when flag8 is looked at, else its model's icon.
  struct Icon {
    int ptn, dx, dy;
  };
  static Icon mon_icon_of(const GameLib& gl, int f, bool flag8);
  // The element plate under a monster's icon.
  static int mon_plate(const GameLib& gl, int f);

 private:
  void party_icon(GameLib& gl, int f, int x, bool highlight);
  void monster_icon(GameLib& gl, int f, int x, bool flag8, bool highlight);
};
