/*
 * Turns indented text into a Template, and a Template into nodes of a Tree. parse_template cuts
 * each line with tokens() and checks its values with node_key() or field_value(), while a stack of
 * open nodes supplies the parent; a second pass then checks that the names referred to exist. The
 * first error ends the parse with file and line, and no partial template is handed out.
 * instantiate_nodes() builds on what parsing ensures: at least one node, parents before their
 * children, and unique names.
 */
#include "platform/widget_template.h"

#include <charconv>
#include <cmath>

namespace plat::ui {

namespace {

struct Kw {
  const char* name;
  Kind kind;
};
constexpr Kw kKinds[] = {{"node", Kind::Plain}, {"rect", Kind::Rect},     {"image", Kind::Image},
                         {"text", Kind::Text},  {"slider", Kind::Slider}, {"scroll", Kind::ScrollView}};

// Largest magnitude parse_float() accepts, on either side of zero.
constexpr float kMaxCoord = 100000.0f;

// The allowed characters leave out the space, '=', ',' and '#', so a name can stand unquoted in a
// line and be joined with others in a comma list.
bool name_ok(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Keeps only a view of the file name, so it must not outlive that text; parse_template() makes one
// on the spot for each message.
class LineReader {
 public:
  LineReader(std::string_view file, int line) : file_(file), line_(line) {}
  std::string fail(std::string_view what) const {
    return std::string(file_) + ":" + std::to_string(line_) + ": " + std::string(what);
  }

 private:
  std::string_view file_;
  int line_;
};

// Splits a line's tokens: words, and key=value pairs whose value may be a
// quoted text. False on an unterminated quote or a bad escape.
bool tokens(std::string_view s, std::vector<std::pair<std::string, std::string>>& out, std::string& err) {
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    if (i >= s.size()) break;
    // A '#' opens a comment only where a token would start: in "a #b" the rest is dropped, while
    // "a#b" is a single word.
    if (s[i] == '#') break;
    std::string key, value;
    bool has_value = false;
    while (i < s.size() && s[i] != ' ' && s[i] != '=') key += s[i++];
    if (i < s.size() && s[i] == '=') {
      has_value = true;
      ++i;
      // Quotes count only directly after the '='; further into an unquoted value a quote is an
      // ordinary character. A quoted value may hold spaces and '#'.
      if (i < s.size() && s[i] == '"') {
        ++i;
        bool closed = false;
        while (i < s.size()) {
          char c = s[i++];
          if (c == '"') {
            closed = true;
            break;
          }
          if (c == '\\') {
            if (i >= s.size() || (s[i] != '"' && s[i] != '\\' && s[i] != 'n')) {
              err = "a backslash in a text is \\\", \\\\ or \\n";
              return false;
            }
            c = s[i] == 'n' ? '\n' : s[i];
            ++i;
          }
          value += c;
        }
        if (!closed) {
          err = "a text has no closing quote";
          return false;
        }
        // Without this check, text="a"b would be read as a value followed by a separate word b.
        if (i < s.size() && s[i] != ' ') {
          err = "a quoted text runs into what follows";
          return false;
        }
      } else {
        while (i < s.size() && s[i] != ' ') value += s[i++];
      }
    }
    if (key.empty()) {
      err = "an empty key";
      return false;
    }
    // The value "\x01" marks a word that had no '=', which keeps it apart from key= and key="",
    // whose value is empty. The callers compare with it to tell bare words from pairs.
    out.emplace_back(std::move(key), has_value ? std::move(value) : std::string("\x01"));
  }
  return true;
}

// The whole text must be consumed, so "12px" fails. A number outside the limit may already be
// stored in out when this returns false, so callers must not use out then.
bool parse_float(std::string_view v, float& out) {
  if (v.empty() || v.size() > 32) return false;
  const char* b = v.data();
  const char* e = b + v.size();
  // from_chars does not take a leading '+', so it is stepped over; a lone "+" then leaves nothing
  // to read and fails.
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && std::isfinite(out) && std::fabs(out) <= kMaxCoord;
}

// Twelve characters hold every 32-bit value, the longest being "-2147483648" with eleven; larger
// numbers fail in from_chars. Unlike parse_float(), a leading '+' is refused.
bool parse_int(std::string_view v, int& out) {
  if (v.empty() || v.size() > 12) return false;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  return ec == std::errc() && p == v.data() + v.size();
}

bool parse_bool(std::string_view v, bool& out) {
  // The comma operator stores the result first and then returns true for success, so the false
  // case also reports success.
  if (v == "true") return out = true, true;
  if (v == "false") return out = false, true;
  return false;
}

bool parse_color(std::string_view v, Color& out) {
  // Only the lengths of 0xRRGGBB and 0xAARRGGBB pass, so at most eight digits are read and they
  // fit in 32 bits.
  if (v.size() != 8 && v.size() != 10) return false;
  if (v[0] != '0' || (v[1] != 'x' && v[1] != 'X')) return false;
  uint32_t u = 0;
  auto [p, ec] = std::from_chars(v.data() + 2, v.data() + v.size(), u, 16);
  if (ec != std::errc() || p != v.data() + v.size()) return false;
  // Six digits mean fully opaque. 0x80FF0000 gives alpha 128 / 255, about 0.5, and red 1; 0xFF0000
  // gives the same red with alpha 1.
  const uint32_t a = v.size() == 8 ? 0xFF : (u >> 24) & 0xFF;
  out = {static_cast<float>((u >> 16) & 0xFF) / 255.0f, static_cast<float>((u >> 8) & 0xFF) / 255.0f,
         static_cast<float>(u & 0xFF) / 255.0f, static_cast<float>(a) / 255.0f};
  return true;
}

// One node key; "" when set, else what is wrong.
std::string node_key(TemplateNode& n, const std::string& k, const std::string& v) {
  NodeProps& p = n.props;
  const bool bare = v == "\x01";
  if (bare) return "key " + k + " has no value";
  float f = 0;
  int i = 0;
  bool b = false;
  // The helpers below read k and v by reference and parse into the scratch f and b, so a property
  // keeps its old value when the text is refused. A key written twice on a line simply overwrites,
  // and the last one wins.
  auto num = [&](float& dst) -> std::string {
    if (!parse_float(v, f)) return "key " + k + " wants a number";
    dst = f;
    return "";
  };
  auto flag = [&](bool& dst) -> std::string {
    if (!parse_bool(v, b)) return "key " + k + " wants true or false";
    dst = b;
    return "";
  };
  // Checks only the form of the name. The node may be defined further down the file, so whether it
  // exists is settled after all lines are read.
  auto ref = [&](std::string& dst) -> std::string {
    if (!name_ok(v)) return "key " + k + " wants a node name";
    dst = v;
    return "";
  };
  auto handler = [&](Handler& dst) -> std::string {
    // Handler::None doubles as the answer for a name that is not known, so a handler key cannot be
    // used to ask for no handler; leaving the key out does that.
    dst = handler_by_name(v);
    if (dst == Handler::None) return "unknown handler " + v;
    return "";
  };
  if (k == "x") return num(p.pos.x);
  if (k == "y") return num(p.pos.y);
  if (k == "z") return num(p.pos.z);
  auto size = [&](float& dst) -> std::string {
    if (!parse_float(v, f) || f < 0) return "key " + k + " wants a number not below 0";
    dst = f;
    return "";
  };
  if (k == "w") return size(p.w);
  if (k == "h") return size(p.h);
  if (k == "spacing") return num(p.spacing);
  if (k == "max") return size(p.max_value);
  if (k == "value") return num(p.value);
  if (k == "color") return parse_color(v, p.color) ? "" : "key color wants 0xRRGGBB or 0xAARRGGBB";
  if (k == "fill") return parse_color(v, p.fill) ? "" : "key fill wants 0xRRGGBB or 0xAARRGGBB";
  if (k == "sprite") {
    if (!parse_int(v, i) || i < -1 || i > 65535) return "key sprite wants a number from -1 to 65535";
    p.sprite = i;
    return "";
  }
  if (k == "size") {
    if (!parse_int(v, i) || i < 1 || i > 256) return "key size wants a number from 1 to 256";
    p.font_size = i;
    return "";
  }
  if (k == "text") {
    if (v.size() > 256) return "a text longer than 256 bytes";
    p.text = v;
    return "";
  }
  if (k == "arg") {
    if (v.size() > 256) return "an argument longer than 256 bytes";
    p.click_arg = v;
    return "";
  }
  if (k == "shown") return flag(p.shown);
  if (k == "centred") return flag(p.centred);
  if (k == "selectable") return flag(p.selectable);
  if (k == "interactable") return flag(p.interactable);
  if (k == "trigger") return flag(p.trigger);
  if (k == "layout") {
    if (v == "vertical") p.layout = Layout::Vertical;
    else if (v == "horizontal") p.layout = Layout::Horizontal;
    else return "key layout wants vertical or horizontal";
    return "";
  }
  if (k == "up") return ref(n.up);
  if (k == "down") return ref(n.down);
  if (k == "left") return ref(n.left);
  if (k == "right") return ref(n.right);
  if (k == "handle") return ref(n.handle);
  if (k == "content") return ref(n.content);
  if (k == "target") return ref(n.target);
  if (k == "click") return handler(p.click_handler);
  if (k == "press") return handler(p.press_handler);
  if (k == "changed") return handler(p.changed_handler);
  if (k == "begin") return handler(p.begin_handler);
  if (k == "end") return handler(p.end_handler);
  return "unknown key " + k;
}

// "" when v has the form of the type, else what the form is.
std::string field_value(FieldType type, const std::string& v) {
  float f = 0;
  int i = 0;
  bool b = false;
  Color c;
  switch (type) {
    case FieldType::Number: return parse_float(v, f) ? "" : "a number";
    case FieldType::Int: return parse_int(v, i) ? "" : "a whole number";
    case FieldType::Bool: return parse_bool(v, b) ? "" : "true or false";
    case FieldType::Text: return v.size() <= 256 ? "" : "a text of at most 256 bytes";
    case FieldType::Color: return parse_color(v, c) ? "" : "0xRRGGBB or 0xAARRGGBB";
    case FieldType::Node: return name_ok(v) ? "" : "a node name";
    case FieldType::NodeList:
      // An empty piece fails name_ok(), so "a,,b" and "a," are refused. An empty list has no
      // pieces to fail and needs the test after the loop.
      for (std::string_view part : split_list(v))
        if (!name_ok(std::string(part))) return "node names joined by commas";
      return v.empty() ? "node names joined by commas" : "";
  }
  return "a value";
}

}  // namespace

bool parse_color_value(std::string_view v, Color& out) { return parse_color(v, out); }

int Template::index_of(std::string_view name) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pieces are views into v, so the text must outlive them. Empty pieces are kept: "a,,b" gives
// "a", "" and "b", while an empty text gives no pieces at all.
std::vector<std::string_view> split_list(std::string_view v) {
  std::vector<std::string_view> out;
  if (v.empty()) return out;
  size_t start = 0;
  // Running i up to v.size() treats the end as one more comma and so adds the last piece; the size
  // test comes first, so v[i] is not read there.
  for (size_t i = 0; i <= v.size(); ++i) {
    if (i == v.size() || v[i] == ',') {
      out.push_back(v.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

TemplateResult parse_template(std::string_view text, std::string_view file, const RoleFields& roles) {
  TemplateResult r;
  Template t;
  // Returns a copy of r carrying only the message; t is moved into r at the very end, so a failed
  // parse leaves the template unfilled.
  auto fail = [&](int line, std::string_view what) {
    r.error = LineReader(file, line).fail(what);
    return r;
  };
  if (text.size() > kTemplateMaxBytes) return fail(0, "the file is larger than 64 KiB");
  std::vector<int> stack;  // the node index open at each depth
  std::vector<int> ref_lines;
  int line = 0, scripts = 0;
  size_t pos = 0;
  // With <= a text that is empty or ends in a newline still gives a last, empty line. When no
  // newline is left, pos lands one past the size and the loop ends.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view s = text.substr(pos, end - pos);
    pos = end + 1;
    ++line;
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    if (s.size() > kTemplateMaxLine) return fail(line, "a line longer than 512 bytes");
    size_t ind = 0;
    while (ind < s.size() && s[ind] == ' ') ++ind;
    // Runs before comments are skipped, so a tab inside a comment is an error too.
    for (char c : s)
      if (c == '\t' || c == '\0') return fail(line, "tabs and NUL bytes are not allowed");
    if (ind == s.size() || s[ind] == '#') {
      if (end == text.size()) break;
      continue;
    }
    if (ind % 2 != 0) return fail(line, "indentation is two spaces a level");
    const int depth = static_cast<int>(ind / 2);
    std::vector<std::pair<std::string, std::string>> tok;
    std::string err;
    if (!tokens(s.substr(ind), tok, err)) return fail(line, err);
    if (tok.empty()) return fail(line, "an empty line");
    const std::string& head = tok[0].first;
    if (tok[0].second != "\x01") return fail(line, "a line starts with a kind or a role");
    if (head[0] == '@') {
      // The script belongs to the node open one level up. With nodes open at depths 0 and 1, a
      // script at depth 1 goes to the first and one at depth 2 to the second; depth 3 has no owner
      // and is refused.
      if (depth < 1 || depth > static_cast<int>(stack.size())) return fail(line, "a script stands one level under its node");
      const std::string role = head.substr(1);
      auto it = roles.find(role);
      if (it == roles.end()) return fail(line, "unknown role " + role);
      if (++scripts > kTemplateMaxScripts) return fail(line, "more than 64 scripts");
      // The reference stays valid because this branch adds nothing to t.nodes, whose growth could
      // move the elements.
      TemplateNode& owner = t.nodes[static_cast<size_t>(stack[static_cast<size_t>(depth - 1)])];
      if (owner.scripts.size() >= static_cast<size_t>(kScriptsPerNode))
        return fail(line, "more than three scripts on one node");
      TemplateScript sc;
      sc.role = role;
      sc.line = line;
      for (size_t i = 1; i < tok.size(); ++i) {
        auto f = it->second.find(tok[i].first);
        if (f == it->second.end()) return fail(line, "role " + role + " has no field " + tok[i].first);
        if (tok[i].second == "\x01") return fail(line, "field " + tok[i].first + " has no value");
        const std::string e = field_value(f->second, tok[i].second);
        if (!e.empty()) return fail(line, "field " + tok[i].first + " wants " + e);
        // Fields keep their written order, and one given twice is stored twice.
        sc.fields.push_back(tok[i]);
      }
      owner.scripts.push_back(std::move(sc));
      stack.resize(static_cast<size_t>(depth));  // a script closes deeper nodes
      continue;
    }
    Kind kind = Kind::Plain;
    bool known = false;
    for (const Kw& k : kKinds)
      if (head == k.name) kind = k.kind, known = true;
    if (!known) return fail(line, "unknown kind " + head);
    if (tok.size() < 2 || tok[1].second != "\x01" || !name_ok(tok[1].first))
      return fail(line, "a node wants a name (letters, digits, _)");
    if (depth >= kTemplateMaxDepth) return fail(line, "nodes nested deeper than 16");
    // Depth may equal the stack size, which means a child of the deepest open node, but not exceed
    // it. This is also what makes stack[depth - 1] valid below.
    if (depth > static_cast<int>(stack.size())) return fail(line, "a node is indented more than one level");
    // With a single root, node 0 is the root and every other node has a parent at a lower index;
    // instantiate_nodes() relies on both.
    if (depth == 0 && !t.nodes.empty()) return fail(line, "a second root");
    if (static_cast<int>(t.nodes.size()) >= kTemplateMaxNodes) return fail(line, "more than 256 nodes");
    if (t.index_of(tok[1].first) >= 0) return fail(line, "the name " + tok[1].first + " is used twice");
    TemplateNode n;
    n.name = tok[1].first;
    n.props.kind = kind;
    n.parent = depth == 0 ? -1 : stack[static_cast<size_t>(depth - 1)];
    for (size_t i = 2; i < tok.size(); ++i) {
      const std::string e = node_key(n, tok[i].first, tok[i].second);
      if (!e.empty()) return fail(line, e);
    }
    // Closes the nodes at this depth and deeper before opening this one. After a node at depth 2
    // the stack holds three entries; a node at depth 1 cuts it to one and then becomes the second.
    stack.resize(static_cast<size_t>(depth));
    stack.push_back(static_cast<int>(t.nodes.size()));
    t.nodes.push_back(std::move(n));
    // Runs parallel to t.nodes, so the later name check can report the line of the node.
    ref_lines.push_back(line);
    if (end == text.size()) break;
  }
  if (t.nodes.empty()) return fail(line, "no nodes");
  // every name used must be defined
  auto defined = [&](const std::string& s) { return s.empty() || t.index_of(s) >= 0; };
  // Only now are all names known, so a node may refer to one defined after it. An empty reference
  // means the key was not given, as name_ok() refuses empty names.
  for (size_t i = 0; i < t.nodes.size(); ++i) {
    const TemplateNode& n = t.nodes[i];
    for (const std::string* s : {&n.up, &n.down, &n.left, &n.right, &n.handle, &n.content, &n.target})
      if (!defined(*s)) return fail(ref_lines[i], "no node is named " + *s);
    for (const TemplateScript& sc : n.scripts) {
      // Both lookups are used unchecked, since the first pass accepted only roles and fields found
      // in this same map.
      const auto& fields = roles.find(sc.role)->second;
      for (const auto& [k, v] : sc.fields) {
        const FieldType ty = fields.find(k)->second;
        if (ty == FieldType::Node && !defined(v)) return fail(sc.line, "no node is named " + v);
        if (ty == FieldType::NodeList)
          for (std::string_view part : split_list(v))
            if (!defined(std::string(part))) return fail(sc.line, "no node is named " + std::string(part));
      }
    }
  }
  r.tmpl = std::move(t);
  return r;
}

// The template must hold at least one node, as ids[0] is read at the end. On success ids[i] is the
// tree's id for t.nodes[i]; on failure ids may still list nodes created earlier, so go by the
// return value.
NodeId instantiate_nodes(Tree& tree, const Template& t, std::vector<NodeId>& ids) {
  ids.assign(t.nodes.size(), kNoNode);
  for (size_t i = 0; i < t.nodes.size(); ++i) {
    const TemplateNode& tn = t.nodes[i];
    // Parents come before their children in the list, so the parent's id is already filled in.
    const NodeId parent = tn.parent < 0 ? kNoNode : ids[static_cast<size_t>(tn.parent)];
    const NodeId id = tree.create(parent, tn.props.kind, tn.name);
    if (id == kNoNode) {
      if (ids[0] != kNoNode) tree.destroy(ids[0]);
      return kNoNode;
    }
    ids[i] = id;
    // The cast limits the assignment to the NodeProps part, leaving the rest of the new Node as
    // create() made it.
    static_cast<NodeProps&>(tree.at(id)) = tn.props;
  }
  auto at = [&](const std::string& s) {
    const int i = s.empty() ? -1 : t.index_of(s);
    return i < 0 ? kNoNode : ids[static_cast<size_t>(i)];
  };
  // Links need a second pass because a node may point to one created after it. A link that was not
  // given becomes kNoNode.
  for (size_t i = 0; i < t.nodes.size(); ++i) {
    const TemplateNode& tn = t.nodes[i];
    Node& n = tree.at(ids[i]);
    // The order is left, up, right, down, unlike the order of the fields in the parser.
    n.nav = {at(tn.left), at(tn.up), at(tn.right), at(tn.down)};
    n.handle = at(tn.handle);
    n.content = at(tn.content);
    n.target = at(tn.target);
  }
  return ids[0];
}

}  // namespace plat::ui
