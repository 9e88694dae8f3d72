#pragma once
// A canvas on a menu screen: the widget tree with its templates read from
// the resource folder, fed with the frame's keys and touches, and drawn
// with the game's 2D requests.
#include <string_view>

#include "menu/canvas/canvas_templates.h"
#include "platform/widgets.h"

class gameSystem;
struct GameLib;

namespace CanvasMenu {

class CanvasView {
 public:
  static constexpr int kNodes = 768;  // reserved once: the frame loop makes no room
  explicit CanvasView(gameSystem& g);
  ~CanvasView();
  // Makes this view the canvas host (the tree, its templates and sprite
  // lists, the language) and opens the template at path; kNoNode when none.
  plat::ui::NodeId open(std::string_view path);
  // Takes down every node; the host is left.
  void close();
  bool is_open() const { return open_; }
  // The frame's move and decide keys and the first finger, into the tree.
  void input(GameLib& gl);
  // The tree's frame: new scripts start, scripts update, layouts arrange.
  void step();
  void draw(GameLib& gl);
  plat::ui::Tree& tree() { return tree_; }
  TemplateLibrary& templates() { return lib_; }

 private:
  gameSystem& g;
  plat::ui::Tree tree_{kNodes};
  TemplateLibrary lib_;
  bool open_ = false;
  void install();
};

}  // namespace CanvasMenu
