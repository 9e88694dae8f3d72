// The stack of menu screens: ten levels of {control, draw, return} handlers.
// The top screen gets the frame's control and draw calls; the ones below it
// are frozen until it pops.
#include "core/game_system.h"
#include "menu/canvas/canvas_base.h"
#include "menu/menu_frame.h"
#include "menu/menu_screen.h"
#include "platform/log.h"

namespace {

// A return handler may take a few calls to unwind its own sub-states before
// it pops; past this many calls in a row at one level the level is dropped.
constexpr int kRetCallsPerLevel = 4;

}  // namespace

void MenuFrame::menu_init() {
  GameLib& gl = g.gameLibWork;
  for (auto& level : menu_func_tbl) level = {};
  delegate_idx = 0;
  gl.menu_ret_snd_cancel_flg = gl.menu_ret_cancel_flg = gl.menu_ret_req_flg = 0;
  CanvasMenu::UICanvasBase::Sound = -1;  // the widget canvas's pending sound
}

void MenuFrame::menu_work_init(GameLib& gl) {
  for (auto& level : menu_func_tbl)
    for (auto& slot : level) slot = nullptr;
  delegate_idx = 0;
  gl.menu_ret_snd_cancel_flg = gl.menu_ret_cancel_flg = gl.menu_ret_req_flg = 0;
}

bool MenuFrame::add_menu(Delegate func_ctrl, Delegate func_draw, Delegate func_ret) {
  if (delegate_idx < 0 || delegate_idx >= kMenuLevels) {
    plat::log_once("menu_stack_full", "menu stack: a screen was pushed onto a full stack and was not opened");
    return false;
  }
  auto& level = menu_func_tbl[static_cast<size_t>(delegate_idx)];
  if (level[kMenuCtrl]) {
    plat::log_once("menu_stack_taken", "menu stack: a screen was pushed onto a level still in use and was not opened");
    return false;
  }
  level[kMenuCtrl] = std::move(func_ctrl);
  level[kMenuDraw] = std::move(func_draw);
  level[kMenuRet] = std::move(func_ret);
  ++delegate_idx;
  return true;
}

bool MenuFrame::open_screen(GameLib& gl, MenuScreen& screen) {
  if (delegate_idx < 0 || delegate_idx >= kMenuLevels || menu_func_tbl[static_cast<size_t>(delegate_idx)][kMenuCtrl])
    return add_menu(nullptr, nullptr, nullptr);  // refused, with add_menu's message
  screen.init(gl);
  return add_menu([&screen](GameLib& l) { screen.ctrl(l); }, [&screen](GameLib& l) { screen.draw(l); },
                  [&screen](GameLib& l) { screen.ret(l); });
}

void MenuFrame::kill_menu() {
  if (delegate_idx <= 0) return;
  --delegate_idx;
  for (auto& slot : menu_func_tbl[static_cast<size_t>(delegate_idx)]) slot = nullptr;
}

void MenuFrame::kill_menu_all() {
  while (delegate_idx > 0) kill_menu();
}

void MenuFrame::menu_exec(GameLib& gl, int idx) {
  if (delegate_idx <= 0 || delegate_idx > kMenuLevels || idx < 0 || idx > kMenuRet) return;
  // A copy: the handler may pop (and so clear) its own slot while it runs.
  Delegate h = menu_func_tbl[static_cast<size_t>(delegate_idx - 1)][static_cast<size_t>(idx)];
  if (h) h(gl);
}

void MenuFrame::kill_menu_ret_all(GameLib& gl) {
  // Every return handler pops its own level, some only after closing an
  // inner state first. One that never pops must not hang the frame: the
  // calls are bounded by the depth, and a level that stays is dropped.
  int calls_here = 0;
  int last_depth = delegate_idx;
  int budget = delegate_idx * kRetCallsPerLevel;
  while (delegate_idx > 0 && budget-- > 0) {
    menu_exec(gl, kMenuRet);
    if (delegate_idx < last_depth) {
      calls_here = 0;
    } else if (++calls_here >= kRetCallsPerLevel) {
      plat::log_once("menu_ret_no_pop", "menu stack: a screen's return handler did not close it; closed by force");
      kill_menu();
      calls_here = 0;
    }
    last_depth = delegate_idx;
  }
  if (delegate_idx > 0) {
    plat::log_once("menu_ret_no_pop", "menu stack: a screen's return handler did not close it; closed by force");
    kill_menu_all();
  }
  gl.mnuFlg &= ~0x10;
  gl.sftKeyChg = 0;
  gl.sftKeyChg2 = 0;
  gl.map_rewrite_flg = 1;
}
