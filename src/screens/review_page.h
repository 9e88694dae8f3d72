#pragma once
// The point shop's review page over the title: it asks the player to write
// a review of the game, with "Write a review" (the store's page, which marks
// the review as done; the dialog box says so when it does not open) and
// "Return"; either way, and on Back, the title comes back.
// The title's Review row opens it (phases 80 and 81); the point shop's
// control and drawing hand this page to it.
class gameSystem;
struct GameLib;

class ReviewPage {
 public:
  explicit ReviewPage(gameSystem& g) : g(g) {}
  // True while the shop's state is this page over the title.
  static bool open(const GameLib& gl);
  void ctrl(GameLib& gl);
  void draw(GameLib& gl);

  static constexpr int kWrite = 0, kReturn = 1;  // the two buttons, top to bottom

 private:
  gameSystem& g;
  void decide(GameLib& gl);
  void back_to_title(GameLib& gl);
};
