/*
 * Runs a fixed pool of nodes linked into trees: node ids are indices into the pool, and siblings
 * form doubly linked lists whose order is both the draw order and, backwards, the hit order.
 * Pointer and key events find a node, offer the event to its scripts, and fall back to a bound
 * handler that climbs the ancestors. A frame starts scripts, coasts scroll views, updates scripts
 * and arranges positions, in that order. Each event or frame holds a Busy, so a node destroyed by
 * a script is only marked, and is freed when the outermost Busy ends.
 */
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace plat::ui {

namespace {

struct HandlerName {
  Handler h;
  const char* name;
};
// The only link between handler names and values, read in both directions. Handler::None has no
// row, so a lookup of it by value falls through to the empty string.
constexpr HandlerName kHandlerNames[] = {
    {Handler::OnClick, "OnClick"},
    {Handler::OnClickDialog, "OnClickDialog"},
    {Handler::Submit, "Submit"},
    {Handler::Cancel, "Cancel"},
    {Handler::SelectOn, "SelectOn"},
    {Handler::ClickBackButton, "ClickBackButton"},
    {Handler::OnSliderChanged, "OnSliderChanged"},
    {Handler::OnClickSlider, "OnClickSlider"},
    {Handler::SliderEndDrag, "SliderEndDrag"},
    {Handler::OnScrollView, "OnScrollView"},
    {Handler::EndScroll, "EndScroll"},
};

// The left and top edges count as inside, the right and bottom ones do not, so two boxes that
// touch never both claim a point. With y0 = -5 and h = 10, py may run from -5 down to just above
// -15.
bool inside(float px, float py, float x0, float y0, float w, float h) {
  // y0 is the top edge, y grows upwards
  return px >= x0 && px < x0 + w && py <= y0 && py > y0 - h;
}

// Rectangles that do not overlap give a width or height of 0, never a negative one.
ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Handler handler_by_name(std::string_view name) {
  for (const auto& e : kHandlerNames)
    if (name == e.name) return e.h;
  return Handler::None;
}

const char* handler_name(Handler h) {
  for (const auto& e : kHandlerNames)
    if (e.h == h) return e.name;
  return "";
}

Tree::Tree(int capacity) : nodes_(static_cast<size_t>(std::max(capacity, 1))) {
  free_.reserve(nodes_.size());
  // Filled from the highest index down because create() takes from the back: the first node made
  // gets id 0, the next id 1.
  for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) free_.push_back(i);
}

NodeId Tree::create(NodeId parent, Kind kind, std::string_view name) {
  if (free_.empty()) {
    log_once("widgets-full", "widget tree: no room for more nodes; the node is not made");
    return kNoNode;
  }
  // A dying parent is refused too, since the new node would not be marked with it.
  if (parent != kNoNode && !alive(parent)) return kNoNode;
  const NodeId id = free_.back();
  free_.pop_back();
  Node& n = nodes_[id];
  // Must be set before set_parent(), which ignores a node that is not in use and would leave this
  // one unlinked.
  n.used = true;
  n.kind = kind;
  n.name.assign(name);
  ++count_;
  n.parent = kNoNode;
  set_parent(id, parent);
  return id;
}

// Takes the first empty slot. The tree and node are set only here, after the script's constructor
// has run, so a constructor cannot use tree() or node(). A refused script is deleted with s.
bool Tree::attach(NodeId id, std::unique_ptr<Script> s) {
  if (!alive(id)) return false;
  for (auto& slot : nodes_[id].scripts) {
    if (!slot) {
      s->tree_ = this;
      s->node_ = id;
      slot = std::move(s);
      return true;
    }
  }
  log_once("widgets-scripts", "widget tree: a node carries too many scripts; one is dropped");
  return false;
}

// Picks the list ends from n.parent, so it has to run while the old parent is still set. The node
// keeps its own children.
void Tree::unlink(NodeId id) {
  Node& n = nodes_[id];
  NodeId& head = n.parent == kNoNode ? root_first_ : nodes_[n.parent].first;
  NodeId& tail = n.parent == kNoNode ? root_last_ : nodes_[n.parent].last;
  if (n.prev != kNoNode) nodes_[n.prev].next = n.next; else if (head == id) head = n.next;
  if (n.next != kNoNode) nodes_[n.next].prev = n.prev; else if (tail == id) tail = n.prev;
  n.prev = n.next = kNoNode;
  n.linked = false;
}

void Tree::set_parent(NodeId id, NodeId parent) {
  if (!valid(id)) return;
  if (parent != kNoNode && !valid(parent)) return;
  // Climbs from the new parent to its root. This also catches parent == id; a loop in the links
  // would make every walk up or down the tree endless.
  for (NodeId a = parent; a != kNoNode; a = nodes_[a].parent)
    if (a == id) return;  // no node under its own descendant
  Node& n = nodes_[id];
  // Leaving the old list comes first, because the next lines overwrite the parent it is found by.
  // Setting the same parent again therefore moves the node to the end, which puts it on top of its
  // siblings.
  if (n.linked) unlink(id);
  n.linked = true;
  n.parent = parent;
  NodeId& head = parent == kNoNode ? root_first_ : nodes_[parent].first;
  NodeId& tail = parent == kNoNode ? root_last_ : nodes_[parent].last;
  n.prev = tail;
  n.next = kNoNode;
  if (tail != kNoNode) nodes_[tail].next = id; else head = id;
  tail = id;
}

// Dying nodes stay linked, so a walk under way can still step from them to the next sibling.
// Dropping the selection here sends no on_deselect().
void Tree::mark(NodeId id) {
  Node& n = nodes_[id];
  n.dying = true;
  if (selected_ == id) selected_ = kNoNode;
  if (press_ == id) press_ = kNoNode;
  if (drag_ == id) drag_ = kNoNode, dragging_ = false;
  for (NodeId c = n.first; c != kNoNode; c = nodes_[c].next) mark(c);
}

void Tree::destroy(NodeId id) {
  if (!alive(id)) return;
  mark(id);
  if (busy_ == 0) sweep();
}

// Two passes: the first needs the dying flags of the parents, and the second wipes them. In a
// single pass, a parent with id 3 would be reset before its child 5 was looked at.
void Tree::sweep() {
  if (busy_ > 0) return;  // the frame or event under way finishes first
  for (NodeId id = 0; id < static_cast<int>(nodes_.size()); ++id) {
    if (!nodes_[id].used || !nodes_[id].dying) continue;
    // a dying node whose parent dies too goes with it; unlink only the tops
    const NodeId p = nodes_[id].parent;
    if (p == kNoNode || !nodes_[p].dying) unlink(id);
  }
  for (NodeId id = 0; id < static_cast<int>(nodes_.size()); ++id) {
    Node& n = nodes_[id];
    if (!n.used || !n.dying) continue;
    // Resetting the node also deletes its scripts. The id goes back to the free list and a later
    // create() can hand it out again.
    n = Node{};
    free_.push_back(id);
    --count_;
  }
}

void Tree::clear() {
  for (NodeId r = root_first_; r != kNoNode; r = nodes_[r].next) mark(r);
  sweep();
}

NodeId Tree::root_of(NodeId id) const {
  if (!valid(id)) return kNoNode;
  while (nodes_[id].parent != kNoNode) id = nodes_[id].parent;
  return id;
}

int Tree::child_count(NodeId id) const {
  int k = 0;
  if (!alive(id)) return 0;
  for (NodeId c = nodes_[id].first; c != kNoNode; c = nodes_[c].next)
    if (!nodes_[c].dying) ++k;
  return k;
}

NodeId Tree::child(NodeId id, int i) const {
  if (!alive(id)) return kNoNode;
  // Counts as child_count() does, passing over dying children, so indices 0 to child_count() - 1
  // are the ones that find a node.
  for (NodeId c = nodes_[id].first; c != kNoNode; c = nodes_[c].next)
    if (!nodes_[c].dying && i-- == 0) return c;
  return kNoNode;
}

bool Tree::shown_in_tree(NodeId id) const {
  if (!alive(id)) return false;
  for (; id != kNoNode; id = nodes_[id].parent)
    if (!nodes_[id].shown) return false;
  return true;
}

NodeId Tree::find(NodeId id, std::string_view name) const {
  if (!alive(id)) return kNoNode;
  if (nodes_[id].name == name) return id;
  // Depth first: a match deep under the first child wins over the second child itself. Dying
  // subtrees are left out by the check at the top.
  for (NodeId c = nodes_[id].first; c != kNoNode; c = nodes_[c].next) {
    const NodeId f = find(c, name);
    if (f != kNoNode) return f;
  }
  return kNoNode;
}

Vec3 Tree::world(NodeId id) const {
  Vec3 p;
  for (; valid(id); id = nodes_[id].parent) {
    p.x += nodes_[id].pos.x;
    p.y += nodes_[id].pos.y;
    p.z += nodes_[id].pos.z;
  }
  return p;
}

void Tree::set_world(NodeId id, const Vec3& p) {
  if (!valid(id)) return;
  // A root's parent is kNoNode, whose world position is zero, so a root takes p as it is. Under a
  // parent at (100, -50), p = (120, -80) becomes the local (20, -30).
  const Vec3 base = world(nodes_[id].parent);
  nodes_[id].pos = {p.x - base.x, p.y - base.y, p.z - base.z};
}

// ---- selection

bool Tree::is_selectable(NodeId id) const {
  return alive(id) && nodes_[id].selectable && nodes_[id].interactable && shown_in_tree(id);
}

void Tree::select(NodeId id) {
  if (id != kNoNode && !alive(id)) return;
  if (id == selected_) return;
  Busy busy(*this);
  const NodeId old = selected_;
  // Changed before the callbacks so that they see the new selection. on_deselect() may select
  // something else or destroy id, which is why on_select() runs only if id is still the selection.
  selected_ = id;
  if (alive(old))
    for (auto& s : nodes_[old].scripts)
      if (s) s->on_deselect();
  if (alive(id) && selected_ == id)
    for (auto& s : nodes_[id].scripts)
      if (s) s->on_select();
}

void Tree::navigate(NodeId id, Dir d) {
  // Dir::None must stop here: its value 4 lies past the four entries of nav.
  if (d == Dir::None || !alive(id)) return;
  const NodeId t = nodes_[id].nav[static_cast<int>(d)];
  // Tries one step only: a hidden or disabled neighbour is not skipped to reach the one behind it.
  if (is_selectable(t)) select(t);
}

void Tree::invoke(NodeId id, Handler h, const std::string& arg) {
  if (h == Handler::None || !alive(id)) return;
  // Also keeps arg valid when it refers to the node's own click_arg and a script destroys that
  // node.
  Busy busy(*this);
  // With a live target the climb goes through the target's ancestors, not the node's own. It ends
  // at the first script that returns true.
  if (alive(nodes_[id].target)) id = nodes_[id].target;
  for (NodeId n = id; alive(n); n = nodes_[n].parent)
    for (auto& s : nodes_[n].scripts)
      if (s && s->handle(h, arg)) return;
}

// ---- events

NodeId Tree::hit(NodeId id, float wx, float wy, float ox, float oy, bool widgets) const {
  const Node& n = nodes_[id];
  if (n.dying || !n.shown) return kNoNode;
  const float x0 = ox + n.pos.x, y0 = oy + n.pos.y;
  const bool in = inside(wx, wy, x0, y0, n.w, n.h);
  if (n.kind == Kind::ScrollView && !in) return kNoNode;  // its content is clipped
  // Last child first, as it is drawn on top. Children are tried even when the point is outside
  // this node, since only a scroll view clips them.
  for (NodeId c = n.last; c != kNoNode; c = nodes_[c].prev) {
    const NodeId f = hit(c, wx, wy, x0, y0, widgets);
    if (f != kNoNode) return f;
  }
  if (!in) return kNoNode;
  // Two separate questions: the widget to press, or the scroll view or slider to drag. A node that
  // does not answer the question lets the point through to what lies behind it.
  if (widgets) {
    if (n.selectable && n.interactable) return id;
    if (n.trigger && n.trigger_enabled) return id;
  } else if (n.kind == Kind::ScrollView || n.kind == Kind::Slider) {
    return id;
  }
  return kNoNode;
}

NodeId Tree::hit_any(float wx, float wy, bool widgets) const {
  for (NodeId r = root_last_; r != kNoNode; r = nodes_[r].prev) {
    const NodeId f = hit(r, wx, wy, 0, 0, widgets);
    if (f != kNoNode) return f;
  }
  return kNoNode;
}

void Tree::pointer_down(float x, float y) {
  Busy busy(*this);
  const float wx = x, wy = -y;
  // Both can be set at once, as for a button inside a scroll view; the press then stays a click
  // until pointer_move() turns it into a drag.
  press_ = hit_any(wx, wy, true);
  drag_ = hit_any(wx, wy, false);
  dragging_ = false;
  down_x_ = last_x_ = x;
  down_y_ = last_y_ = y;
  drag_moved_ = 0;
  // a press selects before anything else hears of it
  if (press_ != kNoNode && nodes_[press_].selectable) select(press_);
  if (press_ != kNoNode) {
    for (auto& s : nodes_[press_].scripts)
      if (s) s->on_pointer_down();
    // Checked again because on_pointer_down() may have destroyed the node, which clears press_.
    if (alive(press_) && nodes_[press_].trigger) invoke(press_, nodes_[press_].press_handler);
  }
  if (drag_ != kNoNode && nodes_[drag_].kind == Kind::Slider) {
    // A slider follows the pointer at once, without the drag threshold, and its value jumps to the
    // pressed spot.
    dragging_ = true;
    invoke(drag_, nodes_[drag_].press_handler);
    slider_drag(drag_, y);
    return;
  }
  // Touching a coasting scroll view stops it.
  if (drag_ != kNoNode && nodes_[drag_].kind == Kind::ScrollView) nodes_[drag_].vel_x = nodes_[drag_].vel_y = 0;
  if (press_ == kNoNode)
    for (NodeId r = root_first_; r != kNoNode; r = nodes_[r].next)
      for (auto& s : nodes_[r].scripts)
        if (s && !nodes_[r].dying) s->on_canvas_pressed();
}

void Tree::slider_drag(NodeId id, float y) {
  Node& n = nodes_[id];
  const Vec3 w = world(id);
  float track = n.h;
  if (alive(n.handle)) track -= nodes_[n.handle].h;
  if (track <= 0) return;
  // -w.y is the slider's top on the screen, where the value is 0. With the top at 100, a height of
  // 220, a handle of 20 and max_value 10, y = 150 gives 50 / 200 = 0.25 and a value of 2.5.
  const float f = std::clamp((y - (-w.y)) / track, 0.0f, 1.0f);
  set_slider_value(id, f * n.max_value);
}

void Tree::scroll_by(NodeId view, float dy) {
  Node& v = nodes_[view];
  if (!alive(v.content)) return;
  Node& c = nodes_[v.content];
  // Content 500 high in a view of 300 can move from 0 to 200; content that fits stays at 0.
  const float top = std::max(0.0f, c.h - v.h);
  c.pos.y = std::clamp(c.pos.y + dy, 0.0f, top);
}

void Tree::pointer_move(float x, float y) {
  Busy busy(*this);
  if (!alive(drag_)) {
    last_x_ = x, last_y_ = y;
    return;
  }
  Node& d = nodes_[drag_];
  if (d.kind == Kind::Slider) {
    slider_drag(drag_, y);
  } else if (d.kind == Kind::ScrollView) {
    // Measured from the press point in both directions: a move of (6, 6) is about 8.5 pixels and
    // starts the drag, (5, 5) is about 7.1 and does not.
    if (!dragging_ && std::hypot(x - down_x_, y - down_y_) >= kDragThreshold) {
      dragging_ = true;
      d.dragging = true;
      press_ = kNoNode;  // a drag is no click
      invoke(drag_, d.begin_handler);
    }
    if (dragging_ && alive(drag_)) {
      // Only the latest step counts, since last_y_ also followed the moves below the threshold, so
      // the content does not jump when the drag starts.
      const float dy = last_y_ - y;  // the finger going up moves the content up
      scroll_by(drag_, dy);
      // Adds the finger's movement even when the content is held at its end.
      drag_moved_ += dy;
    }
  }
  last_x_ = x, last_y_ = y;
}

void Tree::pointer_up(float x, float y) {
  Busy busy(*this);
  // Applies the final position first, so the last step can still change the slider, scroll, or
  // turn the press into a drag.
  pointer_move(x, y);
  if (alive(drag_) && nodes_[drag_].kind == Kind::Slider) {
    invoke(drag_, nodes_[drag_].end_handler);
  } else if (alive(drag_) && dragging_) {
    Node& d = nodes_[drag_];
    // Movement since the last frame sets the speed: 12 units at 1/30 s give 360 a second. With
    // none, the speed from the last coast() stays, which is 0 if the finger also rested through
    // that frame.
    if (drag_moved_ != 0 && frame_seconds_ > 0) d.vel_y = drag_moved_ / frame_seconds_;
    d.dragging = false;
    invoke(drag_, d.end_handler);
  } else if (alive(press_) && hit_any(x, -y, true) == press_) {
    bool handled = false;
    for (auto& s : nodes_[press_].scripts)
      if (s && !handled) handled = s->on_click();
    if (!handled && alive(press_)) invoke(press_, nodes_[press_].click_handler, nodes_[press_].click_arg);
  }
  press_ = drag_ = kNoNode;
  dragging_ = false;
}

void Tree::move(Dir d) {
  Busy busy(*this);
  const NodeId id = selected_;
  if (!alive(id)) return;
  bool handled = false;
  for (auto& s : nodes_[id].scripts)
    if (s && !handled) handled = s->on_move(d);
  // No check that id is alive is needed after the scripts, as navigate() makes it.
  if (!handled) navigate(id, d);
}

void Tree::submit() {
  Busy busy(*this);
  const NodeId id = selected_;
  if (!alive(id)) return;
  bool handled = false;
  for (auto& s : nodes_[id].scripts)
    if (s && !handled) handled = s->on_submit();
  if (!handled && alive(id)) invoke(id, nodes_[id].click_handler, nodes_[id].click_arg);
}

// ---- widgets

void Tree::set_slider_value(NodeId id, float v) {
  if (!alive(id)) return;
  Node& n = nodes_[id];
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
  v = std::clamp(v, 0.0f, std::max(n.max_value, 0.0f));
  // Stops repeated drag moves from calling the handler again, and ends the recursion when a
  // handler sets the value it was just told of.
  if (v == n.value) return;
  n.value = v;
  invoke(id, n.changed_handler);  // may destroy the slider: n is not read after
}

void Tree::set_slider_max(NodeId id, float max) {
  if (!alive(id)) return;
  nodes_[id].max_value = std::max(max, 0.0f);
  // The new maximum is stored first, so the clamp uses it: lowering it to 5 with the value at 8
  // gives 5 and invokes the changed handler. Raising it leaves the value alone.
  if (nodes_[id].value > nodes_[id].max_value) set_slider_value(id, nodes_[id].max_value);
}

// ---- the frame

void Tree::start_scripts(NodeId id) {
  Node& n = nodes_[id];
  // A hidden node, with all below it, is not started until the first frame that finds it shown.
  if (n.dying || !n.shown) return;
  if (!n.started) {
    n.started = true;
    for (auto& s : n.scripts)
      if (s) s->start();
  }
  // The child list is read after start(), so children that a script adds to this node there are
  // started in the same pass.
  for (NodeId c = nodes_[id].first; c != kNoNode; c = nodes_[c].next) start_scripts(c);
}

void Tree::update_scripts(NodeId id) {
  if (nodes_[id].dying || !nodes_[id].shown) return;
  // A node that another script shows during this pass has not been started yet and waits for the
  // next frame.
  for (auto& s : nodes_[id].scripts)
    if (s && nodes_[id].started) s->update();
  for (NodeId c = nodes_[id].first; c != kNoNode; c = nodes_[c].next) update_scripts(c);
}

void Tree::coast(NodeId id) {
  Node& n = nodes_[id];
  if (n.dying || !n.shown) return;
  if (n.kind == Kind::ScrollView) {
    if (n.dragging) {
      // Samples the finger's speed once a frame; the sum is then cleared so that each frame
      // measures only its own movement.
      if (id == drag_ && frame_seconds_ > 0) n.vel_y = drag_moved_ / frame_seconds_;
      if (id == drag_) drag_moved_ = 0;
    } else if (n.vel_y != 0 && alive(n.content)) {
      Node& c = nodes_[n.content];
      const float top = std::max(0.0f, c.h - n.h);
      const float y = c.pos.y + n.vel_y * frame_seconds_;
      c.pos.y = std::clamp(y, 0.0f, top);
      // The power makes the slowing independent of the frame rate: a speed of 360 falls to 48.6
      // after one second, however many frames that took.
      n.vel_y *= std::pow(kDecelerationRate, frame_seconds_);
      // Stops at either end of the content, where the clamp changed y, or once the speed is under
      // 1 unit a second.
      if (c.pos.y != y || std::fabs(n.vel_y) < 1.0f) n.vel_y = 0;
    }
  }
  for (NodeId c = n.first; c != kNoNode; c = nodes_[c].next) coast(c);
}

void Tree::arrange(NodeId id) {
  Node& n = nodes_[id];
  if (n.dying) return;
  if (n.layout != Layout::None) {
    // Heights of 40, 30 and 20 with a spacing of 10 give y = 0, -50 and -90. Hidden children take
    // no room, and the other axis is left as it was.
    float at = 0;
    for (NodeId c = n.first; c != kNoNode; c = nodes_[c].next) {
      Node& k = nodes_[c];
      if (k.dying || !k.shown) continue;
      if (n.layout == Layout::Vertical) {
        k.pos.y = -at;
        at += k.h + n.spacing;
      } else {
        k.pos.x = at;
        at += k.w + n.spacing;
      }
    }
  }
  if (n.kind == Kind::Slider && alive(n.handle)) {
    Node& hd = nodes_[n.handle];
    const float track = std::max(0.0f, n.h - hd.h);
    // The reverse of slider_drag(): the value 2.5 of 10 on a track of 200 puts the handle at -50.
    // A maximum of 0 would divide by zero, so the handle stays at the top.
    const float f = n.max_value > 0 ? n.value / n.max_value : 0.0f;
    hd.pos.y = -track * f;
  }
  for (NodeId c = n.first; c != kNoNode; c = nodes_[c].next) arrange(c);
}

void Tree::frame(float seconds) {
  // Set before the passes because coast() reads it, as does pointer_up() between frames.
  frame_seconds_ = seconds;
  Busy busy(*this);
  for (NodeId r = root_first_; r != kNoNode; r = nodes_[r].next) start_scripts(r);
  for (NodeId r = root_first_; r != kNoNode; r = nodes_[r].next) coast(r);
  for (NodeId r = root_first_; r != kNoNode; r = nodes_[r].next) update_scripts(r);
  // Comes last so that sizes, values and visibility changed by the updates are in place for the
  // next draw().
  for (NodeId r = root_first_; r != kNoNode; r = nodes_[r].next) arrange(r);
}

void Tree::draw_node(NodeId id, WidgetPainter& p, float ox, float oy, const ScreenRect* clip) const {
  const Node& n = nodes_[id];
  if (n.dying || !n.shown) return;
  const float x0 = ox + n.pos.x, y0 = oy + n.pos.y;
  const ScreenRect r{x0, -y0, n.w, n.h};
  switch (n.kind) {
    case Kind::Rect: p.fill(r, n.color); break;
    case Kind::Image:
      // A sprite number wins over the fill; with neither a sprite nor a visible fill the image
      // draws nothing.
      if (n.sprite >= 0)
        p.sprite(n.sprite, r, n.color);
      else if (n.fill.a > 0)
        p.fill(r, {n.fill.r * n.color.r, n.fill.g * n.color.g, n.fill.b * n.color.b, n.fill.a * n.color.a});
      break;
    case Kind::Text:
      if (!n.text.empty()) p.text(n.text, r, n.font_size, n.centred, n.color);
      break;
    default: break;
  }
  ScreenRect inner;
  const ScreenRect* c = clip;
  if (n.kind == Kind::ScrollView) {
    // A scroll view inside another is limited to the part both show.
    inner = clip ? intersect(*clip, r) : r;
    c = &inner;
    p.clip(c);
  }
  for (NodeId k = n.first; k != kNoNode; k = nodes_[k].next) draw_node(k, p, x0, y0, c);
  // Gives back the outer limit, or none at the top, before the siblings are drawn.
  if (n.kind == Kind::ScrollView) p.clip(clip);
}

void Tree::draw(WidgetPainter& p) const {
  for (NodeId r = root_first_; r != kNoNode; r = nodes_[r].next) draw_node(r, p, 0, 0, nullptr);
}

}  // namespace plat::ui
