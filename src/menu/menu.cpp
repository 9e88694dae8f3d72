/*
 * Builds the Menu object from its framework parts, with its own copy of the name table, and offers
 * a drum roll over shorts alone.
 */
#include "menu/menu.h"

#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "tables/tables.h"

Menu::Menu(gameSystem& game)
    : MenuFrame(game), MenuDraw(game), MenuInput(game), g(game) {
  name_str_tbl.assign(FeatureTables::name_str_tbl.begin(), FeatureTables::name_str_tbl.end());
}


void Menu::dram_roll_init(GameLib& gl, int id, int mode, int dw, int dh, int16_t* list, int capacity, int w, int h,
                          int cnt, int vis, int idx, int select_idx) {
  (void)gl;
  // A local copy: what the call writes to n does not reach the caller.
  auto n = static_cast<int16_t>(cnt);
  MenuInput::dram_roll_init(id, mode, dw, dh, list, nullptr, nullptr, capacity, w, h, n, vis, idx, select_idx);
}
