#pragma once
// Fields of the shared game state for the list cursor, the page flick and the slot pager.
#include <cstdint>

struct MenuInputLib {
  int8_t item_csr_mode = 0;         // 0 one column, 1 rows scroll, 2 paged grid, 4 single-entry strip
  int32_t menu_flick_jump_idx = -1;  // window start a running flick lands on, -1 one page
  int32_t menu_flick_jump_csr = -1;  // cursor that flick lands on, -1 the landing start
  int32_t menu_csr = 0;              // slot pager: current slot
  int32_t menu_idx_start = 0;        // slot pager: first shown slot
};
