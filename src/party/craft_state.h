#pragma once
// Fields of the shared game state that crafting and the plant pots own.
#include <cstdint>

struct CraftLib {
  // The item the filled capsules make, -1 none.
  int32_t gousei_item_no = -1;
  // Rows of recipe_disp_data in use.
  int16_t recipe_disp_data_max = 0;
  // 1 while the crafting or harvest effect plays.
  uint8_t farm_efe_set = 0;
  // Crafting-list cursor and its first visible row.
  int32_t menu_csr = 0;
  int32_t menu_idx_start = 0;
};
