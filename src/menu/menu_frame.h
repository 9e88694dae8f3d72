#pragma once
// The menu framework: the screen stack, the selection cursor and soft keys,
// the overlay compositor and the dialog boxes.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

// A screen handler: one call with the shared game state.
using Delegate = std::function<void(GameLib&)>;

class MenuFrame : public ScreenStack {
 public:
  explicit MenuFrame(gameSystem& g) : g(g) {}

  // ---- menu screen stack (menu_frame_stack.cpp)
  static constexpr int kMenuLevels = kLevels;
  static constexpr int kMenuCtrl = 0, kMenuDraw = 1, kMenuRet = 2;
  // The shop list kind (shop_mode) under which the quest board is shown.
  static constexpr int kShopQuestBoard = 10;
  void menu_init();
  void menu_work_init(GameLib& gl);
  // Pushes a screen made of three handlers {control, draw, return}; false
  // (and nothing changes) when the stack is full or the next level is still
  // taken.
  bool add_menu(Delegate func_ctrl, Delegate func_draw, Delegate func_ret);
  // Opens a screen on the stack: the screen on top is suspended, the new
  // one enters, then its frame, draw and leave are the new level's. False
  // (and nothing runs) when the stack has no free level. The screen must
  // outlive its level.
  bool open_screen(GameLib& gl, MenuScreen& screen);
  // Pops the top level; the screen below, if any, resumes before its next
  // call.
  void kill_menu();
  void kill_menu_all();
  void menu_exec(GameLib& gl, int idx);
  void kill_menu_ret_all(GameLib& gl);

  // ---- selection cursor and soft keys (menu_frame_cursor.cpp)
  void sel_ctrl_init(GameLib& gl, int vec, int sel, int max);
  void sel_ctrl_sub_init(GameLib& gl, int vec, int sel, int max, int x_len, int loop_mode);
  int sel_ctrl(GameLib& gl);
  void _setSoftLabel(GameLib& gl, int mode, const std::string& msg);
  void setSoftLabel(GameLib& gl, int mode, const std::string& text);
  int soft_all_chg_chk(GameLib& gl);
  void key_make(GameLib& gl) { (void)gl; }

  // ---- dialog box and end dialog (menu_frame_dialog.cpp)
  void dialog(GameLib& gl, const std::string& bstr);
  void draw_end_dialog(GameLib& gl);
  // The loading bar (nothing sets draw_gage_flg, so the game never shows it).
  void draw_gage(GameLib& gl, int len);
  void sys_dialog_req(GameLib& gl, const std::string& title, const std::string& msg) {
    (void)gl, (void)title, (void)msg;
  }

  // ---- menu parts the compositor hands over to, owned by their screens
  // One frame of the open shop (or the quest board; screens/screens.cpp).
  void select_shop_item(GameLib& gl, int mode);
  // The party's status rows of the battle panel (party_panels.cpp).
  void ply_stat_one_draw_sub(GameLib& gl, int xx, int yy, int mode);
  // The battle's item list or skill list, whichever is open
  // (screens/battle_screens.cpp).
  void btl_skill_item_menu(GameLib& gl);
  // One battle step of the command screen of the battle's phase, on the
  // battle's screen stack (the cockpit, a list, the target choice, the
  // retreat question or the result window); false when the phase has none.
  bool btl_screen_frame(GameLib& gl);

 private:
  gameSystem& g;
  void dialog_draw(GameLib& gl);
  void end_dialog_draw(GameLib& gl);
  void end_dialog_decide(GameLib& gl, int k);
};
