#include "menu/menu.h"

#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "platform/log.h"

Menu::Menu(gameSystem& game)
    : MenuFrame(game), MenuDraw(game), MenuInput(game), title(game), gousei(game), farm(game), soubi(game), senryaku(game), quest_board(game), review(game), save(game), load(game), stat(game), stat_skill(game), custom(game), skill_soubi(game), trap(game), g(game) {}

void Menu::pad_chg_chk(GameLib& gl) { (void)gl; }

void Menu::name_data_set(GameLib& gl, const std::string& name, int chr_no) { (void)gl, (void)name, (void)chr_no; }

void Menu::dram_roll_init(GameLib& gl, int id, int mode, int dw, int dh, int16_t* list, int capacity, int w, int h,
                          int cnt, int vis, int idx, int select_idx) {
  (void)gl;
  auto n = static_cast<int16_t>(cnt);
  MenuInput::dram_roll_init(id, mode, dw, dh, list, nullptr, nullptr, capacity, w, h, n, vis, idx, select_idx);
}

void Menu::name_str_set(GameLib& gl, int chr_no) { (void)gl, (void)chr_no; }

// Without its canvas the equipment screen does not stay open.
void Menu::menu_soubi_init(GameLib& gl) {
  if (open_screen(gl, soubi) && !soubi.canvas()) kill_menu();
}

void Menu::menu_stat_init(GameLib& gl) { open_screen(gl, stat); }
void Menu::menu_custom_init(GameLib& gl) { open_screen(gl, custom); }
void Menu::menu_skill_soubi_init(GameLib& gl) { open_screen(gl, skill_soubi); }
// The main menu's screens to come push nothing, so the grid stays.
void Menu::menu_item_init(GameLib& gl) { (void)gl; }
void Menu::menu_memo_init(GameLib& gl) { (void)gl; }
void Menu::menu_zukan_init(GameLib& gl) { (void)gl; }
void Menu::menu_senryaku_init(GameLib& gl) { open_screen(gl, senryaku); }
void Menu::menu_sys_init(GameLib& gl) { (void)gl; }
void Menu::menu_kakin_init(GameLib& gl) { (void)gl; }

namespace {
// A screen over the title that is not built yet: its row comes back to the
// title at once, as the screen's own Back would, rather than leaving the
// player on an empty page with no way out.
void title_screen_missing(GameLib& gl, const char* what) {
  if (gl.title_jump == 0) return;  // only the title's own phases come here
  plat::log_once(std::string("title-screen-missing:") + what,
                 std::string("the ") + what + " screen is not built yet; back to the title");
  gl.title_jump = 0;
  gl.gamPha = gl.bk_gamPha;
  gl.sftKeyChg = 0;
  gl.sftKeyChg2 = 0;
}
}  // namespace

// Until the help and options screens are built, their inits send the
// title's rows straight back.
void Menu::menu_help_init(GameLib& gl) { title_screen_missing(gl, "help"); }
void Menu::menu_help_ctrl(GameLib& gl) { (void)gl; }
void Menu::menu_help_draw(GameLib& gl) { (void)gl; }
void Menu::menu_option_init(GameLib& gl) { title_screen_missing(gl, "options"); }
void Menu::menu_option_ctrl(GameLib& gl) { (void)gl; }
void Menu::menu_setting_ctrl(GameLib& gl) { (void)gl; }
void Menu::menu_option_draw(GameLib& gl) { (void)gl; }
void Menu::menu_setting_draw(GameLib& gl) { (void)gl; }
// Over the title the screens run as phases; elsewhere they are stacked.
void Menu::menu_load_init(GameLib& gl) {
  if (gl.title_jump == 1) load.init(gl);
  else open_screen(gl, load);
}
void Menu::menu_save_init(GameLib& gl) {
  if (gl.title_jump == 1) save.init(gl);
  else open_screen(gl, save);
}
// The review page over the title is built; the rest of the point shop is not.
void Menu::kakin_chk_ctrl(GameLib& gl) {
  if (ReviewPage::open(gl)) {
    gl.cptDrw |= 0x4000000;  // the shop's compositor request
    review.ctrl(gl);
    return;
  }
  // pending: the point shop's top list, purchases and Creation Pot; as a
  // message game it ends at once.
  plat::log_once("msg-game-point-shop", "message game: the point shop is not built yet; the message goes on");
  if (gl.scr_hensu[hensu::kMessageGameState] == 3) gl.scr_hensu[hensu::kMessageGameState] = 1;
}
void Menu::kakin_menu_draw(GameLib& gl, int mode) {
  if (mode & 0x1000) return;  // the shop window of the purchase list hides the shop
  if (ReviewPage::open(gl)) review.draw(gl);
  // pending: the pages of the point shop other than the review page
}
void Menu::icade_config_init(GameLib& gl) { (void)gl; }
void Menu::icade_config_ctrl(GameLib& gl) { (void)gl; }
void Menu::zukan_atama_init(GameLib& gl) { (void)gl; }
