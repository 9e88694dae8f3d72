// Operations of other subsystems that the text codes call before those parts
// land: moving floors and trap records of the field, and a found weapon's
// option slots of the menus. Each does the least its callers need (or
// nothing) and says so.
#include "core/game_system.h"
#include "field/field.h"
#include "menu/menu.h"
#include "platform/log.h"

// pending (field): a character is put on or taken off a moving floor.
void Field::mov_yuka_ctrl_chr_set(GameLib& gl, int cidx) { (void)gl, (void)cidx; }
void Field::mov_yuka_ctrl_chr_clr(GameLib& gl, int cidx) { (void)gl, (void)cidx; }
// pending (field): a trap record is cleared.
void Field::trap_data_del(GameLib& gl, int idx, int mode) {
  (void)gl, (void)mode;
  plat::log_once("trap-data-del", "trap record " + std::to_string(idx) + ": traps are not built yet; nothing cleared");
}

// pending (menus): a found weapon's option slots beside its name.
void Menu::wep_option_draw(GameLib& gl, int x, int y, int work, int mode) { (void)gl, (void)x, (void)y, (void)work, (void)mode; }
