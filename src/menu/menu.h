#pragma once
// Subsystems 11 and 12: the menu framework, HUD, system screens and menu screens.
//
// How it grows: this header lists the entry points that the phases and the
// other subsystems call. The framework's rule groups are parts the Menu
// object inherits, one part header and its sources each (menu_frame,
// menu_draw); each screen is one small type with its init, control, draw
// and return steps, one file per screen under screens/. The fields this subsystem owns in
// the shared game state sit in menu_state.h, menu_frame_state.h and
// menu_draw_state.h. The folder holds this subsystem's files and nothing
// else.
#include <cstdint>
#include <string>
#include <vector>

#include "menu/menu_draw.h"
#include "menu/menu_frame.h"
#include "menu/screens/craft_screen.h"
#include "menu/screens/farm_screen.h"
#include "menu/screens/quest_board_screen.h"
#include "menu/screens/title_screen.h"

class gameSystem;
struct GameLib;

// One object made of the menu framework's parts, each in its own header.
class Menu : public MenuFrame, public MenuDraw {
 public:
  explicit Menu(gameSystem& g);

  // ---- screens (one type per screen, in menu/screens/)
  TitleScreen title;
  CraftScreen gousei;
  FarmScreen farm;
  // The plant-pot screen's entries: init opens it on the menu stack, whose
  // levels then call the other three.
  void menu_farm_init(GameLib& gl) { open_screen(gl, farm); }
  void menu_farm_ctrl(GameLib& gl) { farm.ctrl(gl); }
  void menu_farm_draw(GameLib& gl) { farm.draw(gl); }
  void menu_farm_ret(GameLib& gl) { farm.ret(gl); }
  QuestBoardScreen quest_board;
  // The quest board as the shop's mission-board mode: opening, one frame of
  // input, one frame of drawing.
  void menu_mission_init(GameLib& gl) { quest_board.init(gl); }
  void menu_mission_ctrl(GameLib& gl) { quest_board.ctrl(gl); }
  void menu_mission_draw(GameLib& gl) { quest_board.draw(gl); }

  // pending: the field's select button and the pad switch key
  int select_btn_typ_get(GameLib& gl);
  void pad_chg_chk(GameLib& gl);
  // pending: rebuilding a player name from its stored glyphs, and the name
  // glyph table (one character per glyph number; empty)
  void name_str_set(GameLib& gl, int chr_no);
  // pending: the option slots of a weapon work record drawn at (x, y)
  void wep_option_draw(GameLib& gl, int x, int y, int work, int mode);
  std::vector<std::string> name_str_tbl;
  // pending: the drum-roll list, the HUD fade and buttons, the menu stack
  void dram_roll_init(GameLib& gl, int kind, int dir, int x, int y, const int16_t* list, int w, int h, int cnt,
                      int vis, int ofs, int mode);
  void cock_half_wait_init(GameLib& gl);
  void cock_waku_draw(GameLib& gl, int mode);

  // pending: storing a member's name as glyph indexes (new-game set-up calls it)
  void name_data_set(GameLib& gl, const std::string& name, int chr_no);
  // Clears the queued bestiary notices (the script's notices do it).
  void monster_zukan_ctrl_all_init(GameLib& gl);
  // pending: builds the goods of a shop from its list and opens the shop screen
  void shop_menu_make(GameLib& gl, int list, int shop);

  // pending: the help, options, load, save and point-shop screens, the
  // clear-data save, the pad set-up and the bestiary headings
  void menu_help_init(GameLib& gl);
  void menu_help_ctrl(GameLib& gl);
  void menu_help_draw(GameLib& gl);
  void menu_option_init(GameLib& gl);
  void menu_option_ctrl(GameLib& gl);
  void menu_setting_ctrl(GameLib& gl);
  void menu_option_draw(GameLib& gl);
  void menu_setting_draw(GameLib& gl);
  void menu_load_init(GameLib& gl);
  void menu_load_ctrl(GameLib& gl);
  void menu_load_draw(GameLib& gl);
  void menu_save_init(GameLib& gl);
  void menu_save_ctrl(GameLib& gl);
  void menu_save_draw(GameLib& gl);
  void kakin_chk_ctrl(GameLib& gl);
  // pending: name input of a party member (opened by a message game; its
  // step ends the game)
  void name_input_init(GameLib& gl, int member);
  void name_input_ctrl(GameLib& gl, int mode);
  // pending: the analog scroll bar of a list (x, y, bar length, content,
  // view and position in pixels); the minimal form draws a track and thumb
  void draw_item_bar_analog(GameLib& gl, int x, int y, int len, int content, int view, int pos);
  void kakin_menu_draw(GameLib& gl, int mode);
  void clear_save_make(GameLib& gl);
  void icade_config_init(GameLib& gl);
  void icade_config_ctrl(GameLib& gl);
  void zukan_atama_init(GameLib& gl);

 private:
  gameSystem& g;
};
