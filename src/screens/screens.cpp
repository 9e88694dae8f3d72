// The screens' object, and the menu's entries that open or run a screen.
#include "screens/screens.h"

#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "tables/tables.h"

// Builds the screen objects around the one game object and connects the menu's entry points to
// them. Some entries go through open_screen, some through the hosted stack, and others call enter,
// frame, draw or leave on the object directly, so a change to how a screen is opened must suit the
// way its control and draw entries reach it. Members are built in the order the class declares
// them, and zukan_map is handed zukan, so zukan has to stay declared before it.
Screens::Screens(gameSystem& game)
    : title(game), gousei(game), farm(game), soubi(game), senryaku(game), quest_board(game), review(game), save(game), load(game), sys(game), rireki(game), stat(game), stat_skill(game), custom(game), skill_soubi(game), magic(game), trap(game), name_input(game), shop(game), items(game), item_warp(game), help(game), option(game), setting(game), point_shop(game), keypad(game), zukan(game), zukan_map(game, zukan), memo(game), canvas_dialog(game), battle(game) {}

// Closing s first takes it and whatever stands over it off the stack, so s is never there twice:
// with A, s, B on the stack, opening s again leaves A, s. When push fails, s is entered directly
// and runs without a place on the stack.
void Screens::open_hosted(GameLib& gl, MenuScreen& s) {
  hosted.close_screen(s);
  if (!hosted.push(gl, s)) s.enter(gl);  // a full stack still opens it
}

// bring_up returns the screen to run, or null when s could not be put on the stack; then s gets
// its frame directly, matching the fallback in open_hosted.
void Screens::run_hosted(GameLib& gl, MenuScreen& s) {
  // A full stack still runs the screen its host asks for.
  if (MenuScreen* top = hosted.bring_up(gl, s)) top->frame(gl);
  else s.frame(gl);
}

// A screen that closed in this frame's control still shows this frame: it
// is drawn without going back on the stack.
void Screens::draw_hosted(GameLib& gl, MenuScreen& s) {
  // The level is tested first because bring_up puts a screen that is not on the stack back onto
  // it, which would reopen one that has just closed.
  MenuScreen* top = hosted.level_of(s) >= 0 ? hosted.bring_up(gl, s) : nullptr;
  (top ? *top : s).draw(gl);
}

void Menu::menu_gousei_init(GameLib& gl) { g.screens.open_hosted(gl, g.screens.gousei); }
void Menu::menu_gousei_ctrl(GameLib& gl) { g.screens.run_hosted(gl, g.screens.gousei); }
// Only the opening goes through open_screen. The control, draw and return entries call the object
// itself and look at no stack, so they act on this screen whether or not it is the one on top.
void Menu::menu_farm_init(GameLib& gl) { open_screen(gl, g.screens.farm); }
void Menu::menu_farm_ctrl(GameLib& gl) { g.screens.farm.frame(gl); }
void Menu::menu_farm_draw(GameLib& gl) { g.screens.farm.draw(gl); }
void Menu::menu_farm_ret(GameLib& gl) { g.screens.farm.leave(gl); }
void Menu::menu_mission_init(GameLib& gl) { g.screens.open_hosted(gl, g.screens.quest_board); }
void Menu::menu_mission_ctrl(GameLib& gl) { g.screens.run_hosted(gl, g.screens.quest_board); }
void Menu::menu_mission_draw(GameLib& gl) { g.screens.draw_hosted(gl, g.screens.quest_board); }
void Menu::menu_rireki_init(GameLib& gl) { open_screen(gl, g.screens.rireki); }
void Menu::menu_skill_init(GameLib& gl) { open_screen(gl, g.screens.magic); }
void Menu::menu_stat_skill_init(GameLib& gl) { open_screen(gl, g.screens.stat_skill); }
void Menu::menu_stat_skill_draw(GameLib& gl) { g.screens.stat_skill.draw(gl); }
void Menu::menu_trap_draw(GameLib& gl) { g.screens.draw_hosted(gl, g.screens.trap); }
void Menu::menu_item_ctrl(GameLib& gl) { g.screens.items.frame(gl); }
void Menu::menu_item_draw(GameLib& gl) { g.screens.items.draw(gl); }
void Menu::menu_item_ret(GameLib& gl) { g.screens.items.leave(gl); }
void Menu::menu_load_ctrl(GameLib& gl) { g.screens.load.frame(gl); }
void Menu::menu_load_draw(GameLib& gl) { g.screens.load.draw(gl); }
void Menu::menu_load_ret(GameLib& gl) { g.screens.load.leave(gl); }
void Menu::menu_save_ctrl(GameLib& gl) { g.screens.save.frame(gl); }
void Menu::menu_save_draw(GameLib& gl) { g.screens.save.draw(gl); }
void Menu::menu_save_ret(GameLib& gl) { g.screens.save.leave(gl); }
void Menu::clear_save_make(GameLib& gl) { g.screens.save.clear_save_make(gl); }
void Menu::menu_help_ctrl(GameLib& gl) { g.screens.help.frame(gl); }
void Menu::menu_help_draw(GameLib& gl) { g.screens.help.draw(gl); }
void Menu::menu_help_ret(GameLib& gl) { g.screens.help.leave(gl); }
void Menu::menu_option_ctrl(GameLib& gl) { g.screens.option.frame(gl); }
void Menu::menu_option_draw(GameLib& gl) { g.screens.option.draw(gl); }
void Menu::menu_option_ret(GameLib& gl) { g.screens.option.leave(gl); }
void Menu::menu_setting_ctrl(GameLib& gl) { g.screens.setting.frame(gl); }
void Menu::menu_setting_draw(GameLib& gl) { g.screens.setting.draw(gl); }
void Menu::menu_setting_ret(GameLib& gl) { g.screens.setting.leave(gl); }
void Menu::kakin_chk_ctrl(GameLib& gl) { g.screens.point_shop.chk_ctrl(gl); }
void Menu::kakin_menu_save_init(GameLib& gl, int mode) { g.screens.point_shop.save_init(gl, mode); }
void Menu::name_input_init(GameLib& gl, int member) {
  // The member has to be set before opening, because open_hosted already enters the screen within
  // the call.
  g.screens.name_input.for_member(member);
  g.screens.open_hosted(gl, g.screens.name_input);
}
void Menu::name_input_ctrl(GameLib& gl, int mode) {
  (void)mode;  // the game passes 0 (ten places) always
  g.screens.run_hosted(gl, g.screens.name_input);
}
void Menu::kakin_menu_draw(GameLib& gl, int mode) { g.screens.point_shop.page_draw(gl, mode); }
void Menu::icade_config_init(GameLib& gl) { g.screens.keypad.enter(gl); }
void Menu::icade_config_ctrl(GameLib& gl) { g.screens.keypad.frame(gl); }
int Menu::icade_move_key_on() const { return g.screens.keypad.icade_move_key_on(); }
void Menu::menu_zukan_map_init(GameLib& gl) { open_screen(gl, g.screens.zukan_map); }

void Menu::name_data_set(GameLib& gl, const std::string& name, int chr_no) { NameInput::name_data_set(gl, name, chr_no); }

void Menu::name_str_set(GameLib& gl, int chr_no) {
  // Numbers outside 0 to kStoredChars - 1 are ignored. Without the test, -1 would turn into a huge
  // index in the cast to size_t below.
  if (chr_no < 0 || chr_no >= NameInput::kStoredChars) return;
  gl.ply_name_tbl[static_cast<size_t>(chr_no)] = NameInput::stored_name(gl, chr_no);
}

// Without its canvas the equipment screen does not stay open.
void Menu::menu_soubi_init(GameLib& gl) {
  // The canvas is checked only after open_screen reports success, so kill_menu is not called for a
  // screen that did not open.
  if (open_screen(gl, g.screens.soubi) && !g.screens.soubi.canvas()) kill_menu();
}

void Menu::menu_item_init(GameLib& gl) { open_screen(gl, g.screens.items); }
void Menu::menu_stat_init(GameLib& gl) { open_screen(gl, g.screens.stat); }
void Menu::menu_custom_init(GameLib& gl) { open_screen(gl, g.screens.custom); }
void Menu::menu_skill_soubi_init(GameLib& gl) { open_screen(gl, g.screens.skill_soubi); }
void Menu::menu_memo_init(GameLib& gl) { open_screen(gl, g.screens.memo); }
void Menu::menu_zukan_init(GameLib& gl) { open_screen(gl, g.screens.zukan); }
void Menu::menu_senryaku_init(GameLib& gl) { open_screen(gl, g.screens.senryaku); }
void Menu::menu_kakin_init(GameLib& gl) { open_screen(gl, g.screens.point_shop); }

void Menu::menu_help_init(GameLib& gl) {
  // With any nonzero title_jump the screen is entered directly and not through open_screen. The
  // options and settings entries below follow the same rule.
  if (gl.title_jump != 0) g.screens.help.enter(gl);
  else open_screen(gl, g.screens.help);
}
void Menu::menu_option_init(GameLib& gl) {
  if (gl.title_jump != 0) g.screens.option.enter(gl);
  else open_screen(gl, g.screens.option);
}
void Menu::menu_setting_init(GameLib& gl) {
  if (gl.title_jump != 0) g.screens.setting.enter(gl);
  else open_screen(gl, g.screens.setting);
}
void Menu::menu_sys_init(GameLib& gl) { open_screen(gl, g.screens.sys); }
// Over the title the screens run as phases; elsewhere they are stacked.
void Menu::menu_load_init(GameLib& gl) {
  // Only the value 1 takes the direct way here and in menu_save_init. Any other nonzero title_jump
  // goes through open_screen, unlike in the help, options and settings entries.
  if (gl.title_jump == 1) g.screens.load.enter(gl);
  else open_screen(gl, g.screens.load);
}
void Menu::menu_save_init(GameLib& gl) {
  if (gl.title_jump == 1) g.screens.save.enter(gl);
  else open_screen(gl, g.screens.save);
}

// One frame of the open shop: the quest board runs itself.
void MenuFrame::select_shop_item(GameLib& gl, int mode) {
  (void)mode;
  // menu_mission_ctrl already runs the quest board through the hosted stack. Going on to the last
  // line would bring the shop screen up over it in the same frame.
  if (gl.shop_mode == kShopQuestBoard) {
    g.menu.menu_mission_ctrl(gl);
    return;
  }
  g.screens.run_hosted(gl, g.screens.shop);
}
