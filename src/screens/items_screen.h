#pragma once
// The items screen, entry 0 of the field main menu: the party's goods in
// category tabs as a paged two-column list, the description of the entry
// under the cursor, a consumable handed to the main menu's item-use window,
// and weapons marked and thrown away behind a question. The battle's item
// command runs the same list for its consumables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

class ItemsScreen : public MenuScreen {
 public:
  explicit ItemsScreen(gameSystem& g) : g(g) {}
  void enter(GameLib& gl) override;  // menu_item_init's set-up
  void frame(GameLib& gl) override;  // menu_item_ctrl
  void draw(GameLib& gl) override;  // menu_item_draw
  void leave(GameLib& gl) override;   // menu_item_ret: the question, else the screen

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
  // The captured monsters' tab: the six carried slots, then the home ones.
  static constexpr int kCarriedSlots = 6, kHomeSlots = 100;
  // The storage slot each entry of the monsters' tab was read from
  // (carried 0-5, home 6 + slot).
  std::array<int16_t, kCarriedSlots + kHomeSlots> monster_slot_{};
  void make_monster_list(GameLib& gl);
  // Empties the storage slots of the marked monsters and packs the storage.
  void release_marked(GameLib& gl);
  void question(GameLib& gl);
  void decide(GameLib& gl, int tap);
  void field_use(GameLib& gl);
  // The battle's item command (items_screen_battle.cpp): the chosen item
  // starts the target choice; the keys at the list's edges; the battle's
  // layout of the list.
  void battle_use(GameLib& gl, bool by_key);
  bool battle_edge_keys(GameLib& gl, int page);
  void battle_draw(GameLib& gl);
  // The two description lines of item id centred at (480, y).
  void describe(GameLib& gl, int id, int y);
  void open_question(GameLib& gl);
  bool edge_keys(GameLib& gl);
  void tab_cursor(GameLib& gl);
  int lowest_left(const GameLib& gl) const;
  bool any_mark(const GameLib& gl) const;
};
