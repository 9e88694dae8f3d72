#pragma once
// The confirm dialog of a canvas screen: a button that asks first opens the
// canvas's yes/no dialog, and the dialog is a screen of its own over the
// screen whose canvas opened it. While it is up it takes the keys and
// touches (the canvas's other widgets are disabled) and draws the screen
// below with the dialog among its widgets; the answer closes it, and the
// screen below resumes as it was and acts on the answer in its next frame.
#include "menu/menu_screen.h"

class gameSystem;
struct GameLib;

namespace CanvasMenu {
class CanvasView;
class UICanvasBase;
}  // namespace CanvasMenu

class CanvasDialogScreen : public MenuScreen {
 public:
  explicit CanvasDialogScreen(gameSystem& g) : g(g) {}

  // Opens over `below`, whose canvas (shown in `view`) has just opened its
  // dialog; false when the menu stack has no room (the dialog then stays
  // the canvas's own).
  bool open(GameLib& gl, MenuScreen& below, CanvasMenu::CanvasView& view, CanvasMenu::UICanvasBase& canvas);

  void enter(GameLib&) override {}
  void frame(GameLib& gl) override;  // the dialog's input; closed once answered
  void draw(GameLib& gl) override;   // the screen below, with the dialog
  void leave(GameLib& gl) override;  // the Back key: the dialog's "No"

 private:
  gameSystem& g;
  MenuScreen* below_ = nullptr;
  CanvasMenu::CanvasView* view_ = nullptr;
  CanvasMenu::UICanvasBase* canvas_ = nullptr;
  bool answered() const;
  void close();
};
