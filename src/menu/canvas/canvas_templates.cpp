/*
 * Builds canvas nodes from text templates. canvas_roles gives the parser the fields and types of
 * each script role, and attach_script creates the script for a role and converts the field texts
 * into its members. TemplateLibrary joins the two: get finds a template in its cache or reads and
 * parses it, and instantiate makes the nodes with attach_script as the callback. A new field needs
 * both an entry in canvas_roles and a branch that stores it. A path that failed is remembered and
 * not read again.
 */
#include "menu/canvas/canvas_templates.h"

#include <charconv>

#include "menu/canvas/equip_canvas.h"
#include "menu/canvas/navigation_group.h"
#include "platform/log.h"

namespace CanvasMenu {

using plat::ui::FieldType;
using plat::ui::NameMap;
using plat::ui::NodeId;
using plat::ui::TemplateScript;

namespace {

using Fields = std::map<std::string, FieldType, std::less<>>;

// Takes a by value, so the shared base table stays unchanged. For a name in both maps insert keeps
// the entry of a.
Fields join(Fields a, const Fields& b) {
  a.insert(b.begin(), b.end());
  return a;
}

const Fields kButton = {{"cursor", FieldType::Bool},      {"once", FieldType::Bool},
                        {"context", FieldType::Bool},     {"touch", FieldType::Bool},
                        {"Title", FieldType::Node},       {"SelectImage", FieldType::Int},
                        {"SelectChangeImage", FieldType::Bool}, {"Index", FieldType::Int},
                        {"Content", FieldType::Text}};
const Fields kCanvas = {{"CanvasPanel", FieldType::Node}, {"StartSelect", FieldType::Node}, {"textView", FieldType::Node}};

// Text that is not a number gives 0, and anything after the number is ignored. from_chars does not
// depend on the locale, so the decimal sign is a point everywhere.
float num(const std::string& v) {
  float f = 0;
  std::from_chars(v.data(), v.data() + v.size(), f);
  return f;
}
// Reading stops at the first character that is not a digit, so 12.5 gives 12. A number too large
// for an int leaves 0.
int whole(const std::string& v) {
  int i = 0;
  std::from_chars(v.data(), v.data() + v.size(), i);
  return i;
}
// Only the exact word counts: True or 1 reads as false.
bool yes(const std::string& v) { return v == "true"; }

// Each listed name gives one entry, in the order of the list. WeaponButton::SetParameters relies
// on this when it pairs slot i with value i.
std::vector<NodeId> nodes(const std::string& v, const NameMap& names) {
  std::vector<NodeId> out;
  for (std::string_view p : plat::ui::split_list(v)) out.push_back(names(p));
  return out;
}

// A key that matches nothing is passed over without a message. That lets attach_script send the
// fields of derived buttons through here first: ATK falls through and is then taken by the
// WeaponButton step.
void set_button(UIButton& b, const std::string& k, const std::string& v, const NameMap& names) {
  if (k == "cursor") b.cursor = yes(v);
  else if (k == "once") b.once = yes(v);
  else if (k == "context") b.context = yes(v);
  else if (k == "touch") b.touch = yes(v);
  else if (k == "Title") b.Title = names(v);
  else if (k == "SelectImage") b.SelectImage = whole(v);
  else if (k == "SelectChangeImage") b.SelectChangeImage = yes(v);
  else if (k == "Index") b.SetIndex(whole(v));
  else if (k == "Content") b.Content = v;
}

// Fields of EquipCanvas such as menu match nothing here and are handled by the caller.
void set_canvas(UICanvasBase& c, const std::string& k, const std::string& v, const NameMap& names) {
  if (k == "CanvasPanel") c.CanvasPanel = names(v);
  else if (k == "StartSelect") c.StartSelect = names(v);
  else if (k == "textView") c.textView = names(v);
}

}  // namespace

const plat::ui::RoleFields& canvas_roles() {
  // Built at the first call from kButton and kCanvas, which are set up during static
  // initialisation. Do not call this from a static initialiser in another source file, where those
  // two may not exist yet.
  static const plat::ui::RoleFields roles = {
      {"UIObject", {}},
      {"UIText", {{"defaultColor", FieldType::Color}}},
      {"StateIcon", {{"value", FieldType::Node}, {"icon", FieldType::Node}}},
      {"UICanvasBase", kCanvas},
      {"EquipCanvas", join(kCanvas, {{"parameters", FieldType::NodeList}, {"chara", FieldType::Node},
                                     {"panel", FieldType::Node}, {"menu", FieldType::Node},
                                     {"Button", FieldType::NodeList}})},
      {"UIDialog", {{"startSelect", FieldType::Node}, {"text", FieldType::Node}}},
      {"UIButton", kButton},
      {"WeaponButton", join(kButton, {{"state", FieldType::NodeList}, {"ATK", FieldType::Node}})},
      {"ArmourButton", join(kButton, {{"DEF", FieldType::Node}, {"type", FieldType::Int}})},
      {"CharaCursor", join(kButton, {{"manager", FieldType::Node}})},
      {"CharaTab", {}},
      {"CharaTabManager", {{"cursor", FieldType::Node}}},
      {"ListManager", {{"slider", FieldType::Node}, {"scrollview", FieldType::Node}, {"viewSize", FieldType::Number},
                       {"viewNum", FieldType::Int}, {"nodeSize", FieldType::Number}, {"spacing", FieldType::Number},
                       {"ScrollEndTime", FieldType::Number}, {"ScrollEndSpeed", FieldType::Number}}},
      {"NavigationGroup", {{"wrap", FieldType::Bool}, {"page", FieldType::Bool}, {"page_num", FieldType::Int},
                           {"SelectOnUp", FieldType::Node}, {"SelectOnDown", FieldType::Node},
                           {"SelectOnLeft", FieldType::Node}, {"SelectOnRight", FieldType::Node}}},
  };
  return roles;
}

// The role strings must match the keys of canvas_roles. A role without a branch here adds no
// script and gives no message.
void attach_script(plat::ui::Tree& tree, NodeId id, const TemplateScript& s, const NameMap& names) {
  const std::string& r = s.role;
  if (r == "UIObject") {
    tree.add_script<UIObject>(id);
  } else if (r == "UIText") {
    auto* t = tree.add_script<UIText>(id);
    if (!t) return;
    // The node's own colour is the default unless the template names another. This has to precede
    // the loop, or it would overwrite a defaultColor given there.
    t->defaultColor = tree.at(id).color;
    for (const auto& [k, v] : s.fields)
      if (k == "defaultColor") plat::ui::parse_color_value(v, t->defaultColor);
  } else if (r == "StateIcon") {
    auto* t = tree.add_script<StateIcon>(id);
    // Whatever is not value goes to icon, which holds because canvas_roles lists just these two
    // fields for the role. A third field would need a test of its own.
    for (const auto& [k, v] : s.fields)
      if (t) (k == "value" ? t->value : t->icon) = names(v);
  } else if (r == "UICanvasBase" || r == "EquipCanvas") {
    UICanvasBase* c = r == "EquipCanvas" ? tree.add_script<EquipCanvas>(id) : tree.add_script<UICanvasBase>(id);
    // Null for a plain UICanvasBase, and also when c is null; the loop then stores only the shared
    // canvas fields.
    auto* e = dynamic_cast<EquipCanvas*>(c);
    for (const auto& [k, v] : s.fields) {
      if (!c) break;
      set_canvas(*c, k, v, names);
      if (!e) continue;
      if (k == "parameters") e->parameters = nodes(v, names);
      else if (k == "chara") e->chara = names(v);
      else if (k == "panel") e->panel = names(v);
      else if (k == "menu") e->menu = names(v);
      else if (k == "Button") e->Button = nodes(v, names);
    }
  } else if (r == "UIDialog") {
    auto* d = tree.add_script<UIDialog>(id);
    // As with StateIcon, the second target takes any key but the first, so this too depends on the
    // role having two fields.
    for (const auto& [k, v] : s.fields)
      if (d) (k == "startSelect" ? d->startSelect : d->text) = names(v);
  } else if (r == "UIButton" || r == "WeaponButton" || r == "ArmourButton" || r == "CharaCursor") {
    // The four roles share one base pointer, so the common fields are set in one place and the
    // casts below pick out the extra ones.
    UIButton* b = r == "WeaponButton"   ? tree.add_script<WeaponButton>(id)
                  : r == "ArmourButton" ? tree.add_script<ArmourButton>(id)
                  : r == "CharaCursor"  ? tree.add_script<CharaCursor>(id)
                                        : tree.add_script<UIButton>(id);
    for (const auto& [k, v] : s.fields) {
      if (!b) break;
      set_button(*b, k, v, names);
      if (auto* w = dynamic_cast<WeaponButton*>(b)) {
        if (k == "state") w->state = nodes(v, names);
        if (k == "ATK") w->ATK = names(v);
      }
      if (auto* a = dynamic_cast<ArmourButton*>(b)) {
        if (k == "DEF") a->DEF = names(v);
        // The template gives the number of the EquipMode value, so 3 means ARMOUR. The number is
        // not checked against the enum; without the field the type stays HEAD.
        if (k == "type") a->type = static_cast<EquipMode>(whole(v));
      }
      // the manager is a script on the named node, made before or after this one
      if (auto* c = dynamic_cast<CharaCursor*>(b); c && k == "manager") c->manager_node = names(v);
    }
  } else if (r == "CharaTab") {
    tree.add_script<CharaTab>(id);
  } else if (r == "CharaTabManager") {
    auto* m = tree.add_script<CharaTabManager>(id);
    for (const auto& [k, v] : s.fields)
      if (m && k == "cursor") m->cursor = names(v);
  } else if (r == "ListManager") {
    auto* l = tree.add_script<ListManager>(id);
    // The converters follow the types in canvas_roles: Number fields go through num and Int fields
    // through whole. Using whole for nodeSize would drop the fraction of a size like 40.5.
    for (const auto& [k, v] : s.fields) {
      if (!l) break;
      if (k == "slider") l->slider = names(v);
      else if (k == "scrollview") l->scrollview = names(v);
      else if (k == "viewSize") l->viewSize = num(v);
      else if (k == "viewNum") l->viewNum = whole(v);
      else if (k == "nodeSize") l->nodeSize = num(v);
      else if (k == "spacing") l->spacing = num(v);
      else if (k == "ScrollEndTime") l->ScrollEndTime = num(v);
      else if (k == "ScrollEndSpeed") l->ScrollEndSpeed = num(v);
    }
  } else if (r == "NavigationGroup") {
    // The role name in templates is shorter than the class name, so a search for the class will
    // not find its uses there.
    auto* g = tree.add_script<HorizontalOrVerticalNavigationGroup>(id);
    for (const auto& [k, v] : s.fields) {
      if (!g) break;
      if (k == "wrap") g->wrap = yes(v);
      else if (k == "page") g->page = yes(v);
      else if (k == "page_num") g->page_num = whole(v);
      else if (k == "SelectOnUp") g->SelectOnUp = names(v);
      else if (k == "SelectOnDown") g->SelectOnDown = names(v);
      else if (k == "SelectOnLeft") g->SelectOnLeft = names(v);
      else if (k == "SelectOnRight") g->SelectOnRight = names(v);
    }
  }
}

// On success the template replaces an earlier one at the same path and the failure mark is
// removed. On refusal an earlier template stays in loaded_, and get still returns it because it
// looks there first.
bool TemplateLibrary::add(const std::string& path, std::string_view text) {
  plat::ui::TemplateResult r = plat::ui::parse_template(text, path, canvas_roles());
  if (!r.tmpl) {
    // get uses the same key for a missing template, so refused and missing share one log entry for
    // each path.
    plat::log_once("ui-template:" + path, "widget template refused: " + r.error);
    failed_[path] = true;
    return false;
  }
  loaded_[path] = std::move(*r.tmpl);
  failed_.erase(path);
  return true;
}

// Returns a pointer into loaded_, owned by the library, or nullptr. The failure mark is tested
// before reading, so a screen that asks again and again does not cause a read each time.
const plat::ui::Template* TemplateLibrary::get(const std::string& path) {
  if (auto it = loaded_.find(path); it != loaded_.end()) return &it->second;
  if (failed_.count(path)) return nullptr;
  std::optional<std::vector<uint8_t>> bytes;
  // Without a resource source bytes stays empty and the path is treated as missing. Templates can
  // then come only through add, which also lifts the mark.
  if (res_) bytes = res_->read(path, plat::ResourceKind::Text);
  if (!bytes) {
    plat::log_once("ui-template:" + path, "widget template missing: " + path + ".txt; no canvas is made from it");
    failed_[path] = true;
    return nullptr;
  }
  // The view borrows bytes, which is gone once get returns, so a parsed template must hold its own
  // copy of any text it keeps.
  if (!add(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) return nullptr;
  return &loaded_.find(path)->second;
}

// Has the shape that CanvasHost::instantiate asks for. kNoNode means that no template could be
// had, and UIObject::Create turns that result into nullptr.
NodeId TemplateLibrary::instantiate(plat::ui::Tree& tree, std::string_view path) {
  const plat::ui::Template* t = get(std::string(path));
  if (!t) return plat::ui::kNoNode;
  return plat::ui::instantiate(tree, *t, [&](NodeId id, const TemplateScript& s, const NameMap& names) {
    attach_script(tree, id, s, names);
  });
}

}  // namespace CanvasMenu
