#pragma once
// The point shop: the first-visit notice, the top list ("Purchase items",
// "Try a Creation Pot!"), the purchase pages around the shop controller's
// point list (the notice before shopping, the list, "Purchase items" or
// "Finish shopping", the save question, the cancelled page) and the save
// step that keeps or undoes what was bought. Points are only ever won in
// play; nothing here is bought with money.
//
// Ways in: the main menu's entry 11 and the field's point-shop button
// (the screen on the menu stack: enter, frame, draw and leave below), message
// game 8 (the top list) and message game 10 (the Creation Pot's free event
// draw), which call chk_ctrl every frame, and the title's Review row
// (phases 80 and 81, the review page). Everything lives in the shared
// state; the shop is drawn by the overlay compositor while its bit is set.
#include <string>

#include "screens/creation_pot.h"
#include "menu/menu_screen.h"

class gameSystem;

class PointShop : public MenuScreen {
 public:
  explicit PointShop(gameSystem& g) : pot(g), g(g) {}
  // The stacked screen of the main menu.
  void enter(GameLib& gl) override;  // opens the top list
  void frame(GameLib& gl) override;  // one frame: chk_ctrl
  void draw(GameLib& gl) override;  // requests the compositor's part
  void leave(GameLib& gl) override;   // back: the shop's own step back; closes on request 99

  // One frame of the open page, for every way in.
  void chk_ctrl(GameLib& gl);
  // The open page; nothing while the shop window (flg 0x1000) is up.
  void page_draw(GameLib& gl, int flg);
  // The save step: mode 3 keeps the purchases, mode 0 comes before the
  // review page. From the main menu the save screen is stacked over the
  // shop; otherwise the message game is parked and the save screen opens
  // over a freshly prepared main menu.
  void save_init(GameLib& gl, int mode);

  // Back on the top list of a shop opened from the main menu asks the menu
  // to close the screen.
  static constexpr int kCloseRequest = 99;
  static constexpr int kRowPurchase = 0, kRowPot = 1;
  // Steps of the purchase pages.
  static constexpr int kBefore = 0, kAfterList = 1, kInList = 2, kSaveAsk = 5, kCancelled = 6;
  static constexpr int kReqPointShop = 0x4000000;

  CreationPot pot;

 private:
  gameSystem& g;
  void top_ctrl(GameLib& gl);
  void notice_ctrl(GameLib& gl);
  void purchase_ctrl(GameLib& gl);
  // Back on the top list: the main menu closes the screen, an event shop
  // ends its message game.
  void close(GameLib& gl);
  void decide_row(GameLib& gl, int row);
  void to_top(GameLib& gl);
  // The two-button pages: tap, up and down, back as the lower button.
  // Answers the button decided, or -1.
  int two_buttons(GameLib& gl);
  void cancel_purchases(GameLib& gl);
  int32_t points(GameLib& gl);

  void header_draw(GameLib& gl);
  void button(GameLib& gl, int idx, int line, bool lit, const char* ja, const char* en, int key);
  void top_draw(GameLib& gl);
  void purchase_draw(GameLib& gl);
};
