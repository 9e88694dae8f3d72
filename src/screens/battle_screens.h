#pragma once
// The battle's command screens: the cockpit, the item and skill lists, the
// target choice, the retreat question and the result window. Each runs the
// battle's own step for its phase. Their stack follows the battle's command
// phases and the phases they return to, so a list chosen in the cockpit
// sits over it, the target choice over the list, and cancelling one brings
// back the one below with its own cursor (and, for a list, its rows).
#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class BattleScreen : public MenuScreen {
 public:
  enum Kind { kCockpit, kItemList, kSkillList, kTarget, kRetreat, kResult };
  BattleScreen(gameSystem& g, Kind kind) : g(g), kind_(kind) {}
  Kind kind() const { return kind_; }

  void enter(GameLib&) override {}   // the command that opened it set it up
  void frame(GameLib& gl) override;  // the battle's step of its phase
  // The lists and the result window; the cockpit, the target choice and the
  // question are drawn with the battle's panel and stage.
  void draw(GameLib& gl) override;
  void leave(GameLib&) override {}   // cancel is the battle's own key, read in frame
  // The cockpit keeps the command cursor it had before the command that
  // opened a screen over it; it has no rows of its own. A cockpit covered
  // before it ran a step (a command repeated as the turn began) has no
  // cursor of its own to bring back: the battle's cancel sets it.
  void suspend(GameLib& gl) override;
  void resume(GameLib& gl) override;
  // Put on the stack anew.
  void opened() { ran_ = restore_ = false; }

 private:
  gameSystem& g;
  Kind kind_;
  ScreenCursor before_;   // the cockpit: its cursor as its last step began
  bool ran_ = false;      // the cockpit ran a step since it was put on the stack
  bool restore_ = false;  // its cursor comes back when it resumes
};

class BattleScreens {
 public:
  explicit BattleScreens(gameSystem& g);
  BattleScreen cockpit, item_list, skill_list, target, retreat, result;
  ScreenStack stack{"battle screen stack"};

  // The screen of battle phase p (nullptr: the phase has none).
  BattleScreen* of_phase(int p);
  // Brings the stack in line with the battle's phase and the phases it
  // returns to: screens no longer wanted close, new ones open on top.
  void follow(GameLib& gl);
};
