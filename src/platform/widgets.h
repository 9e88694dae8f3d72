#pragma once
// The widget toolkit: a tree of nodes (rectangles, texts, images, sliders,
// scroll views, layout groups, selectables with explicit neighbours) and the
// scripts attached to them. The game feeds it pointer and key events and
// calls frame() once per game frame; draw() hands every shown node to a
// WidgetPainter the game implements with its own 2D requests, so the tree
// runs and draws the same with or without a window.
//
// Coordinates: a node's position is its top-left corner relative to its
// parent, with y growing upwards; a root node at (0, 0) is the top-left of
// the screen, so screen y = -world y. A scroll view's content moves up as its
// y grows.
//
// Storage: the node pool is reserved when the tree is built and never grows;
// frame(), draw() and the events allocate nothing. Creating a node past the
// pool's size fails (kNoNode) and is logged once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat::ui {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, y down
};

using NodeId = int;
inline constexpr NodeId kNoNode = -1;

enum class Dir : uint8_t { Left, Up, Right, Down, None };

// The handlers a template may bind to a widget's events; nothing else can be
// named. The game's scripts decide what each one does.
enum class Handler : uint8_t {
  None,
  OnClick,          // a button's activation reports its index
  OnClickDialog,    // a button's activation asks first (argument: the question)
  Submit,           // a dialog's yes
  Cancel,           // a dialog's no
  SelectOn,         // a press on a tab
  ClickBackButton,  // the back action
  OnSliderChanged,  // a slider's value changed
  OnClickSlider,    // a slider was pressed
  SliderEndDrag,    // a slider was let go
  OnScrollView,     // a drag of a scroll view began
  EndScroll,        // a drag of a scroll view ended
};
// The handler of that name, or Handler::None when the name is not one.
Handler handler_by_name(std::string_view name);
const char* handler_name(Handler h);

enum class Kind : uint8_t { Plain, Rect, Image, Text, Slider, ScrollView };
enum class Layout : uint8_t { None, Vertical, Horizontal };

class Tree;

// A script attached to a node. start() runs once before the node's first
// frame, update() every frame after; the event operations run on the
// selectable or trigger node they belong to.
class Script {
 public:
  virtual ~Script() = default;
  virtual void start() {}
  virtual void update() {}
  // A move key while the node is selected. True: handled here (the script
  // called Tree::navigate itself or chose not to); false: the toolkit moves
  // the selection along the node's neighbours.
  virtual bool on_move(Dir d) { (void)d; return false; }
  virtual void on_select() {}
  virtual void on_deselect() {}
  virtual void on_pointer_down() {}
  // A press and release on the node, and the submit key while it is
  // selected. True: handled; false: the toolkit invokes the node's bound
  // click handler.
  virtual bool on_click() { return false; }
  virtual bool on_submit() { return false; }
  // A bound handler reaching this script; true when it took it.
  virtual bool handle(Handler h, const std::string& arg) { (void)h, (void)arg; return false; }
  // A press that no widget took, delivered to the scripts of root nodes.
  virtual void on_canvas_pressed() {}

  Tree& tree() const { return *tree_; }
  NodeId node() const { return node_; }

 private:
  friend class Tree;
  Tree* tree_ = nullptr;
  NodeId node_ = kNoNode;
};

inline constexpr int kScriptsPerNode = 3;

// What a node looks like and does, apart from its links to other nodes:
// what a template can write.
struct NodeProps {
  bool shown = true;
  Vec3 pos;
  float w = 0, h = 0;
  Kind kind = Kind::Plain;
  Color color;                  // rectangle fill, image tint, text colour
  int sprite = -1;              // image: the game's sprite number, -1 none
  Color fill{0, 0, 0, 0};       // image without a sprite: this, tinted by color
  std::string text;             // text
  int font_size = 24;
  bool centred = false;
  // slider: value 0..max_value; the handle node runs along the slider's height
  float value = 0, max_value = 1;
  // layout group: arranges the shown children one after another
  Layout layout = Layout::None;
  float spacing = 0;
  // selectable
  bool selectable = false;
  bool interactable = true;
  // event trigger: a press invokes press_handler while trigger_enabled
  bool trigger = false;
  bool trigger_enabled = true;
  // bound handlers
  Handler click_handler = Handler::None;
  std::string click_arg;
  Handler press_handler = Handler::None;
  Handler changed_handler = Handler::None;  // slider value
  Handler begin_handler = Handler::None;    // drag begins (scroll view)
  Handler end_handler = Handler::None;      // drag or slider press ends
};

struct Node : NodeProps {
  bool used = false;
  bool dying = false;
  bool started = false;
  bool linked = false;  // in its parent's (or the roots') list
  std::string name;
  NodeId parent = kNoNode, first = kNoNode, last = kNoNode, next = kNoNode, prev = kNoNode;
  NodeId handle = kNoNode;   // a slider's handle
  NodeId content = kNoNode;  // a scroll view's content
  float vel_x = 0, vel_y = 0;  // a scroll view's velocity in units per second (y up)
  bool dragging = false;
  std::array<NodeId, 4> nav{kNoNode, kNoNode, kNoNode, kNoNode};  // neighbours, by Dir
  // where the node's handlers start looking for a script (kNoNode: the node
  // itself); from there they go up the tree
  NodeId target = kNoNode;
  std::array<std::unique_ptr<Script>, kScriptsPerNode> scripts;
};

// What draw() calls; the game implements it with its 2D requests.
class WidgetPainter {
 public:
  virtual ~WidgetPainter() = default;
  virtual void fill(const ScreenRect& r, const Color& c) = 0;
  virtual void sprite(int sprite, const ScreenRect& r, const Color& tint) = 0;
  // Text in its box: left-aligned or centred on the box, top line at r.y.
  virtual void text(std::string_view s, const ScreenRect& r, int size, bool centred, const Color& c) = 0;
  // Limits what follows to r (clip == nullptr: no limit).
  virtual void clip(const ScreenRect* r) = 0;
};

class Tree {
 public:
  explicit Tree(int capacity = 512);
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  // ---- nodes
  // A new node, the last child of parent (kNoNode: a new root).
  NodeId create(NodeId parent, Kind kind = Kind::Plain, std::string_view name = {});
  // Marks the node and its descendants for destruction at the end of the
  // frame (or of the event being handled); they take no events from now on.
  void destroy(NodeId id);
  // Removes everything marked now (frame() does it at its end).
  void sweep();
  void clear();
  bool alive(NodeId id) const { return valid(id) && !nodes_[id].dying; }
  Node& at(NodeId id) { return nodes_[id]; }
  const Node& at(NodeId id) const { return nodes_[id]; }
  Node* get(NodeId id) { return alive(id) ? &nodes_[id] : nullptr; }
  int capacity() const { return static_cast<int>(nodes_.size()); }
  int count() const { return count_; }
  // Moves a node to the end of parent's children, keeping its local position.
  void set_parent(NodeId id, NodeId parent);
  NodeId root_of(NodeId id) const;
  bool is_child_of(NodeId id, NodeId parent) const { return valid(id) && nodes_[id].parent == parent; }
  int child_count(NodeId id) const;
  NodeId child(NodeId id, int i) const;
  // Shown in the tree: the node and all its ancestors are shown.
  bool shown_in_tree(NodeId id) const;
  // The first node named name in id's subtree (id itself included).
  NodeId find(NodeId id, std::string_view name) const;
  Vec3 world(NodeId id) const;
  void set_world(NodeId id, const Vec3& p);

  // ---- scripts
  template <class T, class... A>
  T* add_script(NodeId id, A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = s.get();
    return attach(id, std::move(s)) ? raw : nullptr;
  }
  template <class T>
  T* script(NodeId id) const {
    if (!alive(id)) return nullptr;
    for (const auto& s : nodes_[id].scripts)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  template <class T>
  T* script_in_root(NodeId id) const { return script<T>(root_of(id)); }
  // The first T among id's shown descendants (id itself included), tree order.
  template <class T>
  T* script_in_children(NodeId id) const {
    T* found = nullptr;
    walk_shown(id, [&](NodeId n) {
      if (!found) found = script<T>(n);
    });
    return found;
  }
  NodeId first_root() const { return root_first_; }
  // Calls f(NodeId) for id and its shown descendants in tree order.
  template <class F>
  void walk_shown(NodeId id, F&& f) const {
    if (!alive(id) || !nodes_[id].shown) return;
    f(id);
    for (NodeId c = nodes_[id].first; c != kNoNode; c = nodes_[c].next) walk_shown(c, f);
  }

  // ---- selection and navigation
  NodeId selected() const { return selected_; }
  // Makes id the selection (kNoNode: none), with the lose and gain events.
  void select(NodeId id);
  // Moves the selection from id to its neighbour in d, when it has one that
  // is shown and interactable.
  void navigate(NodeId id, Dir d);
  bool is_selectable(NodeId id) const;

  // ---- events, in screen pixels (y down)
  void pointer_down(float x, float y);
  void pointer_move(float x, float y);
  void pointer_up(float x, float y);
  void move(Dir d);
  void submit();
  // Runs a bound handler: the scripts of the node's target (or the node's
  // own) first, then its ancestors'.
  void invoke(NodeId id, Handler h, const std::string& arg = {});

  // ---- widgets
  // A slider's value, clamped to 0..max; a change invokes its changed handler.
  void set_slider_value(NodeId id, float v);
  void set_slider_max(NodeId id, float max);

  // ---- the frame
  // Starts new scripts, moves coasting scroll views, runs the scripts'
  // updates, arranges the layout groups, then removes destroyed nodes.
  void frame(float seconds);
  float frame_seconds() const { return frame_seconds_; }
  void draw(WidgetPainter& p) const;

  // Per second, the share of its speed a coasting scroll view keeps.
  static constexpr float kDecelerationRate = 0.135f;
  // A press moving this far (pixels) becomes a drag.
  static constexpr float kDragThreshold = 8.0f;

 private:
  std::vector<Node> nodes_;
  std::vector<NodeId> free_;  // reserved to the pool's size
  int count_ = 0;
  NodeId root_first_ = kNoNode, root_last_ = kNoNode;  // the roots, in creation order
  NodeId selected_ = kNoNode;
  float frame_seconds_ = 1.0f / 30.0f;
  int busy_ = 0;  // frames and events under way: destruction waits for their end
  struct Busy {
    Tree& t;
    explicit Busy(Tree& tree) : t(tree) { ++t.busy_; }
    ~Busy() {
      if (--t.busy_ == 0) t.sweep();
    }
  };
  // the press in progress
  NodeId press_ = kNoNode;    // the widget pressed (selectable or trigger)
  NodeId drag_ = kNoNode;     // the scroll view or slider under the press
  bool dragging_ = false;
  float down_x_ = 0, down_y_ = 0, last_x_ = 0, last_y_ = 0;
  float drag_moved_ = 0;      // content movement since the last frame (for the velocity)

  bool valid(NodeId id) const { return id >= 0 && id < static_cast<int>(nodes_.size()) && nodes_[id].used; }
  bool attach(NodeId id, std::unique_ptr<Script> s);
  void unlink(NodeId id);
  void mark(NodeId id);
  void start_scripts(NodeId id);
  void update_scripts(NodeId id);
  void coast(NodeId id);
  void arrange(NodeId id);
  void draw_node(NodeId id, WidgetPainter& p, float ox, float oy, const ScreenRect* clip) const;
  // The topmost node at the point taking presses of the wanted sort.
  NodeId hit(NodeId id, float wx, float wy, float ox, float oy, bool widgets) const;
  NodeId hit_any(float wx, float wy, bool widgets) const;
  void slider_drag(NodeId id, float y);
  void scroll_by(NodeId view, float dy);
};

}  // namespace plat::ui
