// The stack of menu screens: ten levels, one screen each. The top screen
// gets the frame's control and draw calls; the ones below it are suspended
// until it pops.
#include <string>

#include "core/game_system.h"
#include "menu/canvas/canvas_base.h"
#include "menu/menu_flags.h"
#include "menu/menu_frame.h"
#include "menu/menu_screen.h"
#include "platform/log.h"

namespace {

// A return handler may take a few calls to unwind its own sub-states before
// it pops; past this many calls in a row at one level the level is dropped.
constexpr int kRetCallsPerLevel = 4;

// A screen made of three handlers (add_menu's): no state of its own beyond
// the cursor copy every screen keeps.
class HandlerScreen final : public MenuScreen {
 public:
  HandlerScreen(Delegate c, Delegate d, Delegate r) : ctrl_(std::move(c)), draw_(std::move(d)), ret_(std::move(r)) {}
  void enter(GameLib&) override {}
  void frame(GameLib& gl) override { call(ctrl_, gl); }
  void draw(GameLib& gl) override { call(draw_, gl); }
  void leave(GameLib& gl) override { call(ret_, gl); }

 private:
  // A copy: the handler may pop (and so free) its own screen while it runs;
  // nothing of the screen is touched after the call.
  static void call(const Delegate& h, GameLib& gl) {
    if (Delegate run = h) run(gl);
  }
  Delegate ctrl_, draw_, ret_;
};

}  // namespace

// ---- a screen's kept cursor ------------------------------------------------------------

void ScreenCursor::copy_out(const GameLib& gl) {
  selNum = gl.selNum, selMax = gl.selMax, selVec = gl.selVec, selXlen = gl.selXlen, selLoopMode = gl.selLoopMode;
  itemIdx = gl.itemIdx;
  itemIdxSta = gl.itemIdxSta;
  rows_max = gl.have_item_list_max;
  rows = gl.have_item_list;
}

void ScreenCursor::copy_in(GameLib& gl) const {
  gl.selNum = selNum, gl.selMax = selMax, gl.selVec = selVec, gl.selXlen = selXlen, gl.selLoopMode = selLoopMode;
  gl.itemIdx = itemIdx;
  gl.itemIdxSta = itemIdxSta;
  gl.have_item_list_max = rows_max;
  gl.have_item_list = rows;
}

void MenuScreen::suspend(GameLib& gl) {
  kept_.copy_out(gl);
  suspended_ = true;
}

void MenuScreen::resume(GameLib& gl) {
  if (!suspended_) return;
  kept_.copy_in(gl);
  suspended_ = false;
}

// ---- the stack -------------------------------------------------------------------------

MenuScreen* ScreenStack::screen_at(int i) const {
  if (i < 0 || i >= kLevels) return nullptr;
  return levels_[static_cast<size_t>(i)].screen;
}

bool ScreenStack::push_level(GameLib& gl, MenuScreen& screen, std::unique_ptr<MenuScreen> owned, bool enter) {
  if (delegate_idx < 0 || delegate_idx >= kLevels) {
    plat::log_once(std::string(name_) + "_full", std::string(name_) + ": a screen was pushed onto a full stack and was not opened");
    return false;
  }
  auto& level = levels_[static_cast<size_t>(delegate_idx)];
  if (level.screen) {
    plat::log_once(std::string(name_) + "_taken",
                   std::string(name_) + ": a screen was pushed onto a level still in use and was not opened");
    return false;
  }
  // The screen below is suspended, unless the one over it closed and it has
  // had no call since: then it is still suspended as it was.
  if (delegate_idx > 0) {
    auto& below = levels_[static_cast<size_t>(delegate_idx - 1)];
    if (below.resume_due) below.resume_due = false;
    else if (below.screen) below.screen->suspend(gl);
  }
  screen.suspended_ = false;
  if (enter) screen.enter(gl);
  level.screen = &screen;
  level.owned = std::move(owned);
  ++delegate_idx;
  return true;
}

bool ScreenStack::push(GameLib& gl, MenuScreen& screen, bool enter) { return push_level(gl, screen, nullptr, enter); }

bool ScreenStack::push_owned(GameLib& gl, std::unique_ptr<MenuScreen> screen) {
  MenuScreen& s = *screen;
  return push_level(gl, s, std::move(screen), false);
}

void ScreenStack::pop() {
  if (delegate_idx <= 0) return;
  --delegate_idx;
  auto& level = levels_[static_cast<size_t>(delegate_idx)];
  level.screen = nullptr;
  // A handler screen may be the one running now: it runs a copy of its
  // handler, so freeing it here is safe.
  level.owned.reset();
  level.resume_due = false;
  if (delegate_idx > 0) levels_[static_cast<size_t>(delegate_idx - 1)].resume_due = true;
}

void ScreenStack::pop_all() {
  while (delegate_idx > 0) pop();
}

void ScreenStack::clear() {
  for (auto& level : levels_) level = {};
  delegate_idx = 0;
}

MenuScreen* ScreenStack::current(GameLib& gl) {
  if (delegate_idx <= 0 || delegate_idx > kLevels) return nullptr;
  auto& level = levels_[static_cast<size_t>(delegate_idx - 1)];
  if (level.screen && level.resume_due) {
    level.resume_due = false;
    level.screen->resume(gl);
  }
  return level.screen;
}

int ScreenStack::level_of(const MenuScreen& s) const {
  for (int i = 0; i < delegate_idx && i < kLevels; ++i)
    if (levels_[static_cast<size_t>(i)].screen == &s) return i;
  return -1;
}

void ScreenStack::close_screen(const MenuScreen& s) {
  const int at = level_of(s);
  if (at < 0) return;
  while (delegate_idx > at) pop();
}

MenuScreen* ScreenStack::bring_up(GameLib& gl, MenuScreen& s) {
  const int at = level_of(s);
  if (at < 0) {
    if (!push(gl, s, false)) return nullptr;
  } else {
    while (delegate_idx > at + 1) pop();
  }
  return current(gl);
}

// ---- the menu's stack ------------------------------------------------------------------

void MenuFrame::menu_init() {
  GameLib& gl = g.gameLibWork;
  clear();
  gl.menu_ret_snd_cancel_flg = gl.menu_ret_cancel_flg = gl.menu_ret_req_flg = 0;
  CanvasMenu::UICanvasBase::Sound = -1;  // the widget canvas's pending sound
}

void MenuFrame::menu_work_init(GameLib& gl) {
  // No screen leaves or resumes: the stack is simply emptied.
  clear();
  gl.menu_ret_snd_cancel_flg = gl.menu_ret_cancel_flg = gl.menu_ret_req_flg = 0;
}

bool MenuFrame::add_menu(Delegate func_ctrl, Delegate func_draw, Delegate func_ret) {
  return push_owned(g.gameLibWork, std::make_unique<HandlerScreen>(std::move(func_ctrl), std::move(func_draw), std::move(func_ret)));
}

bool MenuFrame::open_screen(GameLib& gl, MenuScreen& screen) { return push(gl, screen); }

void MenuFrame::kill_menu() { pop(); }

void MenuFrame::kill_menu_all() { pop_all(); }

void MenuFrame::menu_exec(GameLib& gl, int idx) {
  if (idx < 0 || idx > kMenuRet) return;
  MenuScreen* top = current(gl);
  if (!top) return;
  switch (idx) {
    case kMenuCtrl: top->frame(gl); break;
    case kMenuDraw: top->draw(gl); break;
    default: top->leave(gl); break;
  }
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
  gl.mnuFlg &= ~mnuf::kStackScreen;
  gl.sftKeyChg = 0;
  gl.sftKeyChg2 = 0;
  gl.map_rewrite_flg = 1;
}
