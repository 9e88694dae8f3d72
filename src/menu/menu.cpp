#include "menu/menu.h"

#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/log.h"
#include "script/script.h"

Menu::Menu(gameSystem& game)
    : MenuFrame(game), MenuDraw(game), title(game), gousei(game), farm(game), quest_board(game), g(game) {}

// Waiting for the field's HUD.
int Menu::select_btn_typ_get(GameLib& gl) {
  (void)gl;
  return 0;
}
void Menu::pad_chg_chk(GameLib& gl) { (void)gl; }

// Waiting for the name glyph table and the bestiary notices.
void Menu::name_data_set(GameLib& gl, const std::string& name, int chr_no) { (void)gl, (void)name, (void)chr_no; }
void Menu::monster_zukan_ctrl_all_init(GameLib& gl) { g.script.monster_zukan_ctrl_all_init(gl); }

// Waiting for the menu screens.
void Menu::dram_roll_init(GameLib& gl, int kind, int dir, int x, int y, const int16_t* list, int w, int h, int cnt,
                          int vis, int ofs, int mode) {
  (void)gl, (void)kind, (void)dir, (void)x, (void)y, (void)list, (void)w, (void)h, (void)cnt, (void)vis, (void)ofs,
      (void)mode;
}
void Menu::cock_half_wait_init(GameLib& gl) { (void)gl; }
void Menu::cock_waku_draw(GameLib& gl, int mode) { (void)gl, (void)mode; }

// Waiting for the name entry.
void Menu::name_str_set(GameLib& gl, int chr_no) { (void)gl, (void)chr_no; }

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
