// Which of a member's six magic slots are open: four by the shown level,
// two bought with points once for good (the flags live in the system
// record, so a purchase holds for every save slot).
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"

int Menu::skill_slot_bought_byte(int chr, int place) {
  if (chr < 0 || chr > 4) return -1;
  if (place == 7) return sys::kExtraSkillSlot1 + chr;
  if (place != 8) return -1;
  // Byte 147 keeps the mark of item 537, so character 4's flag has its own byte.
  return chr == 4 ? sys::kExtraSkillSlot2Chr4 : sys::kExtraSkillSlot2 + chr;
}

void Menu::skill_soubi_chk(GameLib& gl, int chr) {
  const int shown = chr >= 0 && chr < 8 ? gl.scr_hensu[static_cast<size_t>(hensu::kLevel + chr)] + 1 : 0;
  for (int k = 0; k < 4; ++k) gl.shop_item_list[static_cast<size_t>(k)] = shown < kSlotLevel[k] ? 1 : 0;
  for (int k = 4; k < 6; ++k) {
    const int b = skill_slot_bought_byte(chr, k + 3);
    gl.shop_item_list[static_cast<size_t>(k)] = b >= 0 && gl.sys_save[static_cast<size_t>(b)] != 0 ? 0 : 2;
  }
}
