#include "menu/menu.h"

#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/log.h"
#include "script/script.h"

Menu::Menu(gameSystem& game)
    : MenuFrame(game), MenuDraw(game), MenuInput(game), title(game), gousei(game), farm(game), quest_board(game), g(game) {}

// Waiting for the pad switch.
void Menu::pad_chg_chk(GameLib& gl) { (void)gl; }

// Waiting for the name glyph table and the bestiary notices.
void Menu::name_data_set(GameLib& gl, const std::string& name, int chr_no) { (void)gl, (void)name, (void)chr_no; }
void Menu::monster_zukan_ctrl_all_init(GameLib& gl) { g.script.monster_zukan_ctrl_all_init(gl); }

// Waiting for the menu screens.
void Menu::dram_roll_init(GameLib& gl, int id, int mode, int dw, int dh, int16_t* list, int capacity, int w, int h,
                          int cnt, int vis, int idx, int select_idx) {
  (void)gl;
  auto n = static_cast<int16_t>(cnt);
  MenuInput::dram_roll_init(id, mode, dw, dh, list, nullptr, nullptr, capacity, w, h, n, vis, idx, select_idx);
}

// Waiting for the name entry.
void Menu::name_str_set(GameLib& gl, int chr_no) { (void)gl, (void)chr_no; }

// Waiting for the main menu's screens: nothing is pushed, so the grid stays.
void Menu::menu_item_init(GameLib& gl) { (void)gl; }
void Menu::menu_soubi_init(GameLib& gl) { (void)gl; }
void Menu::menu_stat_init(GameLib& gl) { (void)gl; }
void Menu::menu_memo_init(GameLib& gl) { (void)gl; }
void Menu::menu_zukan_init(GameLib& gl) { (void)gl; }
void Menu::menu_custom_init(GameLib& gl) { (void)gl; }
void Menu::menu_skill_soubi_init(GameLib& gl) { (void)gl; }
void Menu::menu_senryaku_init(GameLib& gl) { (void)gl; }
void Menu::menu_sys_init(GameLib& gl) { (void)gl; }
void Menu::menu_kakin_init(GameLib& gl) { (void)gl; }

// Waiting for the screens over the title, the clear save and the pad set-up.
void Menu::menu_help_init(GameLib& gl) { (void)gl; }
void Menu::menu_help_ctrl(GameLib& gl) { (void)gl; }
void Menu::menu_help_draw(GameLib& gl) { (void)gl; }
void Menu::menu_option_init(GameLib& gl) { (void)gl; }
void Menu::menu_option_ctrl(GameLib& gl) { (void)gl; }
void Menu::menu_setting_ctrl(GameLib& gl) { (void)gl; }
void Menu::menu_option_draw(GameLib& gl) { (void)gl; }
void Menu::menu_setting_draw(GameLib& gl) { (void)gl; }
void Menu::menu_load_init(GameLib& gl) { (void)gl; }
void Menu::menu_load_ctrl(GameLib& gl) { (void)gl; }
void Menu::menu_load_draw(GameLib& gl) { (void)gl; }
void Menu::menu_save_init(GameLib& gl) { (void)gl; }
void Menu::menu_save_ctrl(GameLib& gl) { (void)gl; }
void Menu::menu_save_draw(GameLib& gl) { (void)gl; }
// pending: the point shop; as a message game it ends at once.
void Menu::kakin_chk_ctrl(GameLib& gl) {
  plat::log_once("msg-game-point-shop", "message game: the point shop is not built yet; the message goes on");
  if (gl.scr_hensu[hensu::kMessageGameState] == 3) gl.scr_hensu[hensu::kMessageGameState] = 1;
}
void Menu::kakin_menu_draw(GameLib& gl, int mode) { (void)gl, (void)mode; }
void Menu::clear_save_make(GameLib& gl) { (void)gl; }
void Menu::icade_config_init(GameLib& gl) { (void)gl; }
void Menu::icade_config_ctrl(GameLib& gl) { (void)gl; }
void Menu::zukan_atama_init(GameLib& gl) { (void)gl; }
