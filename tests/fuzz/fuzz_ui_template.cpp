// Widget templates: parse with the canvas's roles, make the nodes and their
// scripts in a tree, run a few frames with presses, drags and keys, and take
// it all down again.
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "menu/canvas/canvas_templates.h"
#include "menu/canvas/equip_canvas.h"

// Hands the raw input to the template parser and, when it parses, builds it in a tree, drives it
// through eight frames of input and draws it once with a painter that discards the output. Input
// the parser refuses ends the run early, once an error text is seen to come with it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::quiet(), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const plat::ui::TemplateResult r = plat::ui::parse_template(text, "fuzz/ui", CanvasMenu::canvas_roles());
  if (!r.tmpl) {
    if (r.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  plat::ui::Tree tree(512);
  CanvasMenu::TemplateLibrary lib;
  lib.add("fuzz/ui", text);
  CanvasMenu::CanvasHost& host = CanvasMenu::canvas_host();
  host.tree = &tree;
  host.instantiate = [&](plat::ui::Tree& t, std::string_view p) { return lib.instantiate(t, p); };
  host.sprite = [](std::string_view, int id) { return id; };
  const plat::ui::NodeId root = lib.instantiate(tree, "fuzz/ui");
  if (root != plat::ui::kNoNode) {
    if (auto* c = tree.script<CanvasMenu::EquipCanvas>(root)) c->Init({0, 1, 2});
    for (int i = 0; i < 8; ++i) {
      // The presses step from (0, 0) to (679, 427) at i = 7, and each drag ends 60 higher; the
      // first is released at y = -60, above the canvas.
      const float x = static_cast<float>((i * 97) % 960), y = static_cast<float>((i * 61) % 640);
      tree.pointer_down(x, y);
      tree.pointer_move(x, y - 40);
      tree.pointer_up(x, y - 60);
      tree.move(static_cast<plat::ui::Dir>(i % 5));
      if (i % 3 == 0) tree.submit();
      tree.frame(1.0f / 30);
    }
    struct Null : plat::ui::WidgetPainter {
      void fill(const plat::ui::ScreenRect&, const plat::ui::Color&) override {}
      void sprite(int, const plat::ui::ScreenRect&, const plat::ui::Color&) override {}
      void text(std::string_view, const plat::ui::ScreenRect&, int, bool, const plat::ui::Color&) override {}
      void clip(const plat::ui::ScreenRect*) override {}
    } painter;
    tree.draw(painter);
  }
  tree.clear();
  // The host is held by reference and still points at the local tree and, through its lambda, at
  // the local lib. Without this reset the next input would meet dead objects.
  host = {};
  return 0;
}
