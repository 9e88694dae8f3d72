#pragma once
// The command layer of the battle screen: the command buttons, the target
// panels, the retreat question, the auto-battle button, the cannon button,
// the icons of the monsters captured in this battle, and the banner that
// names the target range.
#include <string>

#include "battle/battle_part.h"

class BattleCockpit : public virtual BattlePart {
 public:
  explicit BattleCockpit(gameSystem& game) : BattlePart(game) {
    semi_auto_msg.reserve(64);
    banner_.reserve(128);
    label_.reserve(96);
  }

  void btl_cock_draw(GameLib& gl);
  // Writes the label of party slot idx's semi-automatic command into
  // semi_auto_msg. It rebuilds the shared item or skill list and may set
  // btl_com_dat on the way.
  void semi_auto_msg_get(GameLib& gl, int idx);
  void skill_target_name_draw(GameLib& gl, int range);
  // The banner's text for range code `range` in the current phase.
  const std::string& skill_target_text(GameLib& gl, int range);

  // The label of the member's semi-automatic command on the panel.
  std::string semi_auto_msg;

 private:
  std::string banner_;
  void command_panel(GameLib& gl);
  void ally_panel(GameLib& gl);
  void enemy_panel(GameLib& gl);
  void retreat_question(GameLib& gl);
  void cannon_button(GameLib& gl);
  // The cannon's ammunition strip: carried materials 0..5, then the home
  // ones; its raise while open.
  void cannon_strip(GameLib& gl);
  static int cannon_strip_raise(const GameLib& gl);
  // Ammunition entry j (0 none) and its element.
  int cannon_entry(GameLib& gl, int j, int& element);
  std::string label_;
  void captured_icons(GameLib& gl);
  bool ally_target_ok(GameLib& gl, int i);
};
