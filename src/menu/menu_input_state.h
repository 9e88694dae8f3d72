#pragma once
// Fields of the shared game state for the list cursor, and the page flick (the slot pager's
// menu_csr and menu_idx_start are the crafting lists' shared pair).
#include <cstdint>

struct MenuInputLib {
  int8_t item_csr_mode = 0;         // 0 one column, 1 rows scroll, 2 paged grid, 4 single-entry strip
  int32_t menu_flick_jump_idx = -1;  // window start a running flick lands on, -1 one page
  int32_t menu_flick_jump_csr = -1;  // cursor that flick lands on, -1 the landing start

  // ---- the field main menu
  int8_t scut_save_flg = 0;        // opened straight on the save screen by a field shortcut
  int8_t scut_kakin_flg = 0;       // opened straight on the point shop by a field shortcut
  int8_t top_change_menu_flg = 0;
  int8_t show_chr_sel = 0;         // a screen shows its character tab
  int8_t show_stat_sel = 0;
  int32_t selSubMnu = 0;
  int16_t selCurSubPos = 0;

  // ---- the field HUD
  int8_t cock_draw_alpha = 100;  // opacity of the upper HUD in percent, 40..100
};
