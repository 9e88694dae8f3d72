#pragma once
// The magic screen, the skill equipment screen's second tab: the magic the
// shown member has learned, eight to a page in two columns, with the
// description of the spell under the cursor and the energy pool. Recovery
// magic is cast from here: the caster is checked, then the spell goes to
// the main menu's skill-use window, which picks the target, takes the
// energy and heals. The tab row hands back to the skill equipment screen;
// the party panels along the bottom switch the member.
#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class MagicScreen : public MenuScreen {
 public:
  explicit MagicScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;  // menu_skill_init
  void frame(GameLib& gl) override;  // menu_skill_ctrl, in the field
  void draw(GameLib& gl) override;  // menu_skill_draw
  void leave(GameLib& gl) override;   // menu_skill_ret

  static constexpr int kPage = 8;
  // Where the focus is (selSys).
  static constexpr int kTabRow = 0, kList = 1, kMemberRow = 2;

 private:
  gameSystem& g;
  int chr(const GameLib& gl) const;
  void build(GameLib& gl);
  void tab_cursor(GameLib& gl);
  // The focus back on the skill equipment screen: focus is that screen's
  // selOptSta (1 its slot rows after a tap, 2 its tab row after a key).
  void hand_back(GameLib& gl, int focus);
  void member_changed(GameLib& gl, int prev_chr, bool by_tap);
  void cast(GameLib& gl);
  int lowest_left(const GameLib& gl) const;
};
