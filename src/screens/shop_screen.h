#pragma once
// The shop: one frame of the open shop list (the cursor, pages, the
// quantity drum, the confirmation, the trade and its result, closing) and
// its full-screen window. The list is built by Menu::shop_menu_make; the
// field, a message game, the point shop and the dialog box call the frame,
// and the compositor draws the window while the frame requests it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

// A screen its hosts run (Screens::hosted): Menu::shop_menu_make opens it
// with the list it built.
class ShopScreen : public MenuScreen {
 public:
  explicit ShopScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override { (void)gl; }  // the list is already made
  void frame(GameLib& gl) override;  // select_shop_item for every list but the quest board
  void draw(GameLib& gl) override;   // shop_window_draw for every list but the quest board
  void leave(GameLib& gl) override { (void)gl; }  // Back is read in its frame

  // Controller states (shop_sel_flg).
  static constexpr int kList = 0, kResultFirst = 21;
  static constexpr int kRowsPerPage = 6;
  static constexpr int32_t kCoinCap = 99'999'999;

  // Wallets of the shop currencies.
  int32_t energy(GameLib& gl);
  int32_t coins(GameLib& gl);
  int32_t points(GameLib& gl);
  // Weapons are sold by marking them: a sale list of weapon instances.
  static bool weapon_sale(const GameLib& gl);
  // The set size of the cursor row: the point shop's sets, else 1.
  static int set_size(const GameLib& gl);

 private:
  gameSystem& g;
  std::array<std::string_view, 700> names_{};  // the rows' names while the list is drawn
  std::string desc_;                           // a description line with its name codes filled in
  std::string line_;                           // the quantity question
  void list_state(GameLib& gl, int h);
  void drum_state(GameLib& gl, int h);
  void confirm_state(GameLib& gl, int h);
  void choose_row(GameLib& gl, int h);
  void open_drum(GameLib& gl, int state);
  void trade(GameLib& gl);
  void close(GameLib& gl);
  void two_choice(GameLib& gl, int sel);
  void refuse_sale(GameLib& gl);
  // Room for one item more than c beyond what is owned (buying and exchanging).
  bool room_for(GameLib& gl, int id, int c, int limit);
};
