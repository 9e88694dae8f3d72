#pragma once
// The point shop's review page over the title: it asks the player to write
// a review of the game, with "Write a review" (the store's page, which marks
// the review as done; the dialog box says so when it does not open) and
// "Return"; either way, and on Back, the title comes back.
// The title's Review row opens it (phases 80 and 81) on the hosted screen
// stack (Screens::hosted); the point shop's control and drawing hand this
// page to it.
#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class ReviewPage : public MenuScreen {
 public:
  explicit ReviewPage(gameSystem& g) : g(g) {}
  // True while the shop's state is this page over the title.
  static bool open(const GameLib& gl);
  // The point shop's state of this page over the title.
  void enter(GameLib& gl) override;
  void frame(GameLib& gl) override;
  void draw(GameLib& gl) override;
  void leave(GameLib& gl) override { (void)gl; }  // Back is read in its frame

  static constexpr int kWrite = 0, kReturn = 1;  // the two buttons, top to bottom

 private:
  gameSystem& g;
  void decide(GameLib& gl);
  void back_to_title(GameLib& gl);
};
