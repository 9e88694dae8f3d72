#pragma once
// The items screen, entry 0 of the field main menu: the party's goods in
// category tabs as a paged two-column list, the description of the entry
// under the cursor, a consumable handed to the main menu's item-use window,
// and weapons marked and thrown away behind a question.
#include <array>
#include <string>
#include <string_view>

#include "menu/screens/menu_screen.h"

class gameSystem;
struct GameLib;

class ItemsScreen : public MenuScreen {
 public:
  explicit ItemsScreen(gameSystem& g) : g(g) {}
  void init(GameLib& gl) override;  // menu_item_init's set-up
  void ctrl(GameLib& gl) override;  // menu_item_ctrl
  void draw(GameLib& gl) override;  // menu_item_draw
  void ret(GameLib& gl) override;   // menu_item_ret: the question, else the screen

  static constexpr int kTabs = 6, kWeaponsTab = 1, kMonstersTab = 5;
  // Entries per page: 6 on the weapons tab, 8 elsewhere.
  static int page_of(int tab) { return tab == kWeaponsTab ? 6 : 8; }
  // Builds tab t's list (clears its marks).
  void make_list(GameLib& gl, int tab);
  void switch_tab(GameLib& gl, int tab);

 private:
  gameSystem& g;
  std::array<std::string_view, 538> names_{};
  std::string desc_;
  void question(GameLib& gl);
  void decide(GameLib& gl, int tap);
  void field_use(GameLib& gl);
  void open_question(GameLib& gl);
  bool edge_keys(GameLib& gl);
  void tab_cursor(GameLib& gl);
  int lowest_left(const GameLib& gl) const;
  bool any_mark(const GameLib& gl) const;
};
