// The bestiary list's headings and entry numbers: where the headings of the
// language's order stand, and the number a row of the list shows.
#include <algorithm>

#include "core/game_system.h"
#include "menu/menu.h"
#include "tables/tables.h"

void Menu::zukan_atama_init(GameLib& gl) {
  if (!gl.mon_zukan_atama_tbl.empty()) return;  // built once per run
  const auto order = BattleDataTables::zukan_order(g.japan);
  for (size_t p = 0; p < order.size(); ++p)
    if (order[p] <= -3) gl.mon_zukan_atama_tbl.push_back(static_cast<int16_t>(p));
  gl.mon_zukan_atama_tbl_max = static_cast<int16_t>(gl.mon_zukan_atama_tbl.size());
}

int Menu::zukan_no_get(GameLib& gl, int pos) {
  zukan_atama_init(gl);
  int headings = 0;
  for (int16_t h : gl.mon_zukan_atama_tbl) {
    if (h > pos) break;
    ++headings;
  }
  return pos + 1 - headings;
}
