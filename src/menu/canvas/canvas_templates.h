#pragma once
// The canvas's templates: the roles (script classes) a template may attach
// with their fields, making those scripts on instantiation, and the library
// that reads templates from the resource folder once and keeps them.
#include <map>
#include <string>
#include <string_view>

#include "platform/resources.h"
#include "platform/widget_template.h"

namespace CanvasMenu {

const plat::ui::RoleFields& canvas_roles();

// Adds the script of role s to node id, its fields set from the template.
void attach_script(plat::ui::Tree& tree, plat::ui::NodeId id, const plat::ui::TemplateScript& s,
                   const plat::ui::NameMap& names);

class TemplateLibrary {
 public:
  explicit TemplateLibrary(const plat::ResourceFolder* res = nullptr) : res_(res) {}
  void set_folder(const plat::ResourceFolder* res) { res_ = res; }
  // Adds or replaces a template read from text (tests, tools); false with
  // the reader's message logged when the text is refused.
  bool add(const std::string& path, std::string_view text);
  // The template at path ("ui/EquipCanvas"), read on first use; nullptr when
  // it is missing or refused (said once in the log).
  const plat::ui::Template* get(const std::string& path);
  // A new root made from the template at path, or kNoNode.
  plat::ui::NodeId instantiate(plat::ui::Tree& tree, std::string_view path);

 private:
  const plat::ResourceFolder* res_;
  std::map<std::string, plat::ui::Template, std::less<>> loaded_;
  std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace CanvasMenu
