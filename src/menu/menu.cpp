#include "menu/menu.h"

#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "tables/tables.h"

Menu::Menu(gameSystem& game)
    : MenuFrame(game), MenuDraw(game), MenuInput(game), title(game), gousei(game), farm(game), soubi(game), senryaku(game), quest_board(game), review(game), save(game), load(game), sys(game), rireki(game), stat(game), stat_skill(game), custom(game), skill_soubi(game), magic(game), trap(game), name_input(game), shop(game), items(game), help(game), option(game), setting(game), point_shop(game), keypad(game), zukan(game), zukan_map(game, zukan), memo(game), g(game) {
  name_str_tbl.assign(FeatureTables::name_str_tbl.begin(), FeatureTables::name_str_tbl.end());
}


void Menu::name_data_set(GameLib& gl, const std::string& name, int chr_no) { NameInput::name_data_set(gl, name, chr_no); }

void Menu::dram_roll_init(GameLib& gl, int id, int mode, int dw, int dh, int16_t* list, int capacity, int w, int h,
                          int cnt, int vis, int idx, int select_idx) {
  (void)gl;
  auto n = static_cast<int16_t>(cnt);
  MenuInput::dram_roll_init(id, mode, dw, dh, list, nullptr, nullptr, capacity, w, h, n, vis, idx, select_idx);
}

void Menu::name_str_set(GameLib& gl, int chr_no) {
  if (chr_no < 0 || chr_no >= NameInput::kStoredChars) return;
  gl.ply_name_tbl[static_cast<size_t>(chr_no)] = NameInput::stored_name(gl, chr_no);
}

// Without its canvas the equipment screen does not stay open.
void Menu::menu_soubi_init(GameLib& gl) {
  if (open_screen(gl, soubi) && !soubi.canvas()) kill_menu();
}

void Menu::menu_item_init(GameLib& gl) { open_screen(gl, items); }
void Menu::menu_stat_init(GameLib& gl) { open_screen(gl, stat); }
void Menu::menu_custom_init(GameLib& gl) { open_screen(gl, custom); }
void Menu::menu_skill_soubi_init(GameLib& gl) { open_screen(gl, skill_soubi); }
void Menu::menu_memo_init(GameLib& gl) { open_screen(gl, memo); }
void Menu::menu_zukan_init(GameLib& gl) { open_screen(gl, zukan); }
void Menu::menu_senryaku_init(GameLib& gl) { open_screen(gl, senryaku); }
void Menu::menu_kakin_init(GameLib& gl) { open_screen(gl, point_shop); }

void Menu::menu_help_init(GameLib& gl) {
  if (gl.title_jump != 0) help.init(gl);
  else open_screen(gl, help);
}
void Menu::menu_option_init(GameLib& gl) {
  if (gl.title_jump != 0) option.init(gl);
  else open_screen(gl, option);
}
void Menu::menu_setting_init(GameLib& gl) {
  if (gl.title_jump != 0) setting.init(gl);
  else open_screen(gl, setting);
}
void Menu::menu_sys_init(GameLib& gl) { open_screen(gl, sys); }
// Over the title the screens run as phases; elsewhere they are stacked.
void Menu::menu_load_init(GameLib& gl) {
  if (gl.title_jump == 1) load.init(gl);
  else open_screen(gl, load);
}
void Menu::menu_save_init(GameLib& gl) {
  if (gl.title_jump == 1) save.init(gl);
  else open_screen(gl, save);
}
