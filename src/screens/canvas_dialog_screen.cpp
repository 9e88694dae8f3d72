// The confirm dialog of a canvas screen, as a screen over it.
#include "screens/canvas_dialog_screen.h"

#include "core/game_system.h"
#include "device/device.h"
#include "menu/canvas/canvas_base.h"
#include "menu/canvas/canvas_view.h"
#include "menu/menu.h"

using CanvasMenu::UICanvasBase;

bool CanvasDialogScreen::open(GameLib& gl, MenuScreen& below, CanvasMenu::CanvasView& view, UICanvasBase& canvas) {
  below_ = &below;
  view_ = &view;
  canvas_ = &canvas;
  if (g.menu.open_screen(gl, *this)) return true;
  below_ = nullptr, view_ = nullptr, canvas_ = nullptr;
  return false;
}

bool CanvasDialogScreen::answered() const { return canvas_ == nullptr || canvas_->dialogNode == plat::ui::kNoNode; }

void CanvasDialogScreen::close() {
  below_ = nullptr, view_ = nullptr, canvas_ = nullptr;
  if (g.menu.top_screen() == this) g.menu.kill_menu();
}

void CanvasDialogScreen::frame(GameLib& gl) {
  if (view_ && !answered()) view_->input(gl);
  if (const int snd = UICanvasBase::TakeSound(); snd >= 0) g.device.snd_req_sub(snd, 1);
  if (answered()) close();
}

void CanvasDialogScreen::draw(GameLib& gl) {
  if (below_) below_->draw(gl);
}

void CanvasDialogScreen::leave(GameLib&) {
  if (canvas_ && !answered()) canvas_->ClickBackButton();
  close();
}
