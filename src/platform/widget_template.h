#pragma once
// Widget templates: a tree of nodes written as text, read once and made into
// nodes of a widget tree as often as asked.
//
// The language, one node or script a line; '#' starts a comment, blank lines
// are skipped, and the indentation (two spaces a level) gives the tree:
//
//   KIND NAME key=value ...       a node: KIND is node, rect, image, text,
//                                 slider or scroll; NAME is unique in the file
//   @ROLE key=value ...           a script on the node one level up
//
// The first line is the root, at no indentation; there is one root. Node
// keys:
//   x y z w h           numbers (position of the top-left corner, y up; size)
//   color               0xRRGGBB (opaque) or 0xAARRGGBB: a rectangle's fill,
//                       an image's tint, a text's colour
//   fill                the same form: what an image without a sprite shows
//   sprite size         whole numbers (the game's sprite number, text size)
//   text                "a quoted text" (\", \\ and \n, a new line, inside)
//   shown centred selectable interactable trigger   true or false
//   layout              vertical or horizontal;  spacing  a number
//   up down left right  the name of a neighbour for the explicit navigation
//   handle content      a slider's handle, a scroll view's content (node names)
//   max value           a slider's range and value
//   click press changed begin end   a handler name (the fixed list of
//                       plat::ui::Handler); arg "text" the click's argument;
//                       target NAME where the handlers start looking
// Script keys are the role's own fields, each of the form its role gives: a
// number, a whole number, true/false, a quoted text, a colour, a node name,
// or node names joined by commas for a list.
//
// The reader refuses, with the file name and line, what it does not know (a
// kind, a key, a handler, a role or a role's field), a value of the wrong
// form, a name used twice or never defined, and files past its limits.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets.h"

namespace plat::ui {

inline constexpr size_t kTemplateMaxBytes = 64 * 1024;
inline constexpr int kTemplateMaxNodes = 256;
inline constexpr int kTemplateMaxDepth = 16;
inline constexpr size_t kTemplateMaxLine = 512;
inline constexpr int kTemplateMaxScripts = 64;

// The roles a template may attach, each with the fields it may set and the
// form of each field's value.
enum class FieldType : uint8_t { Number, Int, Bool, Text, Color, Node, NodeList };
using RoleFields = std::map<std::string, std::map<std::string, FieldType, std::less<>>, std::less<>>;

struct TemplateScript {
  std::string role;
  std::vector<std::pair<std::string, std::string>> fields;  // key, value as written (quotes removed)
  int line = 0;
};

struct TemplateNode {
  int parent = -1;  // index in Template::nodes
  std::string name;
  NodeProps props;  // kind and every written property; node references below
  std::string up, down, left, right, handle, content, target;
  std::vector<TemplateScript> scripts;
};

struct Template {
  std::vector<TemplateNode> nodes;  // tree order, the root first
  // the node index of a name, -1 when none
  int index_of(std::string_view name) const;
};

struct TemplateResult {
  std::optional<Template> tmpl;
  std::string error;  // "FILE:LINE: what" when tmpl is empty
};

TemplateResult parse_template(std::string_view text, std::string_view file, const RoleFields& roles);

// Makes the template's nodes in tree as a new root (its references to other
// nodes resolved to the new ones); attach(node, script, names) adds each
// script, with names giving the NodeId of each node name of the instance.
// Returns the root, or kNoNode when the tree has no room (what was made is
// taken down again).
class NameMap {
 public:
  NameMap(const Template& t, const std::vector<NodeId>& ids) : t_(t), ids_(ids) {}
  NodeId operator()(std::string_view name) const {
    const int i = t_.index_of(name);
    return i < 0 ? kNoNode : ids_[static_cast<size_t>(i)];
  }

 private:
  const Template& t_;
  const std::vector<NodeId>& ids_;
};
template <class Attach>
NodeId instantiate(Tree& tree, const Template& t, Attach&& attach);

// A colour written 0xRRGGBB or 0xAARRGGBB; false (out kept) otherwise.
bool parse_color_value(std::string_view v, Color& out);

// Splits a list value at its commas.
std::vector<std::string_view> split_list(std::string_view v);

}  // namespace plat::ui

// ---- implementation of the template function

namespace plat::ui {

NodeId instantiate_nodes(Tree& tree, const Template& t, std::vector<NodeId>& ids);

template <class Attach>
NodeId instantiate(Tree& tree, const Template& t, Attach&& attach) {
  std::vector<NodeId> ids;
  const NodeId root = instantiate_nodes(tree, t, ids);
  if (root == kNoNode) return kNoNode;
  const NameMap names(t, ids);
  for (size_t i = 0; i < t.nodes.size(); ++i)
    for (const TemplateScript& s : t.nodes[i].scripts) attach(ids[i], s, names);
  return root;
}

}  // namespace plat::ui
