#pragma once
// The field's frame, the body of the field phase: the logic step (scripts,
// floors, balloons, the menu, the end of a screen effect, the shop, the
// player, the view and every character's think and animation) and the
// drawing step. It runs the script, the menu, the field and the battle's
// effects, so it sits on the top floor with the flow that holds it.
class gameSystem;
struct GameLib;

class FieldFrame {
 public:
  explicit FieldFrame(gameSystem& g) : g(g) {}

  void run_scr(GameLib& gl);
  void paint_scr(GameLib& gl);
  // The field control reset of the title menu.
  void gctrl_game_init(GameLib& gl);

 private:
  gameSystem& g;
  // What the field does when its screen effect has ended.
  void effect_end(GameLib& gl);
  void characters_step(GameLib& gl, bool locked);
};
