#pragma once
// The building blocks of the widget canvas: the script base of its widget
// objects with the shared helpers (making a node from a template, the focus
// pulse, full-width number strings, packed colours), the text widget that
// remembers its default colour, the sprite lists and the state icon of a
// weapon row's option slot.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/widgets.h"

namespace CanvasMenu {

using plat::ui::Color;
using plat::ui::NodeId;
using plat::ui::kNoNode;

// What the canvas classes reach of the outside: the tree they live in, the
// templates (a path to a new root node, kNoNode when none is stored) and the
// sprite lists ("ui/" + name, element id; -1 when there is none). The screen
// that opens a canvas sets it; one canvas exists at a time.
struct CanvasHost {
  plat::ui::Tree* tree = nullptr;
  std::function<NodeId(plat::ui::Tree&, std::string_view path)> instantiate;
  std::function<int(std::string_view name, int id)> sprite;
  bool japan = true;
};
CanvasHost& canvas_host();
inline plat::ui::Tree& canvas_tree() { return *canvas_host().tree; }

class UIObject : public plat::ui::Script {
 public:
  static const std::array<float, 16> FadeList;

  // The template at pass as a new root at the origin; the T script on its
  // root, or nullptr when no template is stored there or its root has none
  // (the node made is then destroyed again).
  template <class T>
  static T* Create(std::string_view pass) {
    plat::ui::Tree& t = canvas_tree();
    const NodeId id = instantiate(pass);
    if (id == kNoNode) return nullptr;
    T* s = t.script<T>(id);
    if (!s) t.destroy(id);
    return s;
  }
  static Color Fade(int& fadeCount);
  static std::string GetZenNum(std::string_view num);
  static std::string GetNumberString(int num);
  static Color ToRGB(int val);

  void Delete() { tree().destroy(node()); }
  plat::ui::Vec3 Position() const { return tree().world(node()); }
  void SetPosition(const plat::ui::Vec3& p) { tree().set_world(node(), p); }

 private:
  static NodeId instantiate(std::string_view pass);
};

// A text node's script: the colour ResumeColor brings back.
class UIText : public plat::ui::Script {
 public:
  Color defaultColor = plat::ui::kWhite;
  void SetColor(const Color& c) { tree().at(node()).color = c; }
  void ResumeColor() { SetColor(defaultColor); }
  void SetText(std::string_view s) { tree().at(node()).text.assign(s); }
  const std::string& text() const { return tree().at(node()).text; }
  Color color() const { return tree().at(node()).color; }
};
// The UIText on a node, or nullptr.
UIText* text_of(NodeId id);

struct UISprite {
  static int Get(std::string_view name, int id);
};

// One option slot of a weapon row: its value and its icon.
class StateIcon : public UIObject {
 public:
  NodeId value = kNoNode;  // a node with a UIText
  NodeId icon = kNoNode;   // an image node
  void Set(int value, int image);
};

}  // namespace CanvasMenu
