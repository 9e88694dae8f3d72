// The widget tree: selection and its events, neighbours, presses, drags with
// inertia, sliders, layout groups, destruction and drawing.
#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui = plat::ui;

namespace {

// Records what reaches it, and what was selected when it did.
struct Probe : ui::Script {
  // Not owned: the vector belongs to the test and must stay alive while the tree can still call
  // the script.
  std::vector<std::string>* log;
  explicit Probe(std::vector<std::string>* l) : log(l) {}
  void start() override { log->push_back("start"); }
  void on_select() override { log->push_back("select"); }
  void on_deselect() override { log->push_back("deselect"); }
  void on_pointer_down() override { log->push_back("down sel=" + std::to_string(tree().selected() == node())); }
  // Logs the handler name, the argument if there is one, and whether the script's own node was
  // selected at that moment, for example "OnClick:b sel=1". The flag is about the node carrying
  // the script, so a handler that came up from a child shows sel=0 even when that child is
  // selected.
  bool handle(ui::Handler h, const std::string& arg) override {
    log->push_back(std::string(ui::handler_name(h)) + (arg.empty() ? "" : ":" + arg) +
                   " sel=" + std::to_string(tree().selected() == node()));
    return true;
  }
  void on_canvas_pressed() override { log->push_back("canvas"); }
};

// World y grows upwards and screen y downwards, with pos at the top left corner. A button at y -50
// with height 40 covers screen rows 50 to 90, which is why the tests stack widgets at negative y
// and press at positive y.
ui::NodeId button(ui::Tree& t, ui::NodeId parent, float x, float y, float w = 100, float h = 40) {
  const ui::NodeId b = t.create(parent, ui::Kind::Rect);
  t.at(b).pos = {x, y, 0};
  t.at(b).w = w;
  t.at(b).h = h;
  t.at(b).selectable = true;
  t.at(b).click_handler = ui::Handler::OnClick;
  return b;
}

// Turns painter calls into short strings so that a test can compare a whole drawing, order
// included. Positions are cut to whole numbers; sizes are left out except for the clip's height.
struct Recorder : ui::WidgetPainter {
  std::vector<std::string> calls;
  void fill(const ui::ScreenRect& r, const ui::Color&) override {
    calls.push_back("fill " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)));
  }
  void sprite(int s, const ui::ScreenRect& r, const ui::Color&) override {
    calls.push_back("sprite " + std::to_string(s) + " " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)));
  }
  void text(std::string_view s, const ui::ScreenRect& r, int, bool, const ui::Color&) override {
    calls.push_back("text " + std::string(s) + " " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)));
  }
  void clip(const ui::ScreenRect* r) override {
    calls.push_back(r ? "clip " + std::to_string(int(r->y)) + "+" + std::to_string(int(r->h)) : "clip off");
  }
};

}  // namespace

TEST(Widgets, PressSelectsBeforeTheClickHandlerRuns) {
  ui::Tree t;
  std::vector<std::string> log;
  const ui::NodeId root = t.create(ui::kNoNode);
  const ui::NodeId a = button(t, root, 0, 0);
  const ui::NodeId b = button(t, root, 0, -50);
  t.at(b).click_arg = "b";
  t.add_script<Probe>(b, &log);
  t.select(a);
  t.frame(1 / 30.0f);
  // Drops what the set-up and first frame logged, so that the next comparison holds the press
  // alone.
  log.clear();
  t.pointer_down(10, 60);  // screen y 60 is inside b (world -50..-90)
  t.pointer_up(10, 60);
  // The selection moves from a to b before on_pointer_down runs, and the click comes with the
  // release. A handler can thus rely on its own widget being the selected one.
  EXPECT_EQ(log, (std::vector<std::string>{"select", "down sel=1", "OnClick:b sel=1"}));
  EXPECT_EQ(t.selected(), b);
  // a release off the widget is no click
  log.clear();
  t.pointer_down(10, 60);
  t.pointer_up(300, 60);
  // There is no second "select", since b was selected already.
  EXPECT_EQ(log, (std::vector<std::string>{"down sel=1"}));
  // a press on nothing reaches the roots' scripts, and keeps the selection
  t.add_script<Probe>(root, &log);
  log.clear();
  t.pointer_down(500, 500);
  EXPECT_EQ(log, (std::vector<std::string>{"canvas"}));
  EXPECT_EQ(t.selected(), b);
}

TEST(Widgets, MovesFollowExplicitNeighboursToShownInteractableWidgets) {
  ui::Tree t;
  const ui::NodeId root = t.create(ui::kNoNode);
  const ui::NodeId a = button(t, root, 0, 0), b = button(t, root, 0, -50), c = button(t, root, 0, -100);
  t.at(a).nav[int(ui::Dir::Down)] = b;
  t.at(b).nav[int(ui::Dir::Down)] = c;
  t.at(b).nav[int(ui::Dir::Up)] = a;
  t.select(a);
  t.move(ui::Dir::Down);
  EXPECT_EQ(t.selected(), b);
  t.move(ui::Dir::Left);  // no neighbour: stays
  EXPECT_EQ(t.selected(), b);
  // A neighbour that cannot take the selection blocks the move: the selection stays on b and does
  // not look for another widget. The same holds below when c is hidden.
  t.at(c).interactable = false;
  t.move(ui::Dir::Down);
  EXPECT_EQ(t.selected(), b);
  t.at(c).interactable = true;
  t.at(c).shown = false;
  t.move(ui::Dir::Down);
  EXPECT_EQ(t.selected(), b);
  t.move(ui::Dir::Up);
  EXPECT_EQ(t.selected(), a);
  // the submit key runs the selected widget's click handler
  std::vector<std::string> log;
  t.add_script<Probe>(a, &log);
  t.submit();
  EXPECT_EQ(log, (std::vector<std::string>{"OnClick sel=1"}));
}

TEST(Widgets, HandlersReachTheNearestScriptUpTheTree) {
  ui::Tree t;
  std::vector<std::string> log;
  const ui::NodeId root = t.create(ui::kNoNode);
  t.add_script<Probe>(root, &log);
  // The button hangs under a plain node without a script, so the call must climb two levels to
  // reach the Probe on the root. Handler None calls nothing, which is why the log holds a single
  // line.
  const ui::NodeId b = button(t, t.create(root), 0, 0);
  t.invoke(b, ui::Handler::Submit);
  t.invoke(b, ui::Handler::None);
  EXPECT_EQ(log, (std::vector<std::string>{"Submit sel=0"}));
  EXPECT_EQ(ui::handler_by_name("OnSliderChanged"), ui::Handler::OnSliderChanged);
  // An unknown name gives None, the same value as no handler. The template reader has to refuse
  // such names itself, as its "unknown handler" error does.
  EXPECT_EQ(ui::handler_by_name("Quit"), ui::Handler::None);
}

// The content is 3000 high in a view of 300, which leaves plenty of room to coast. The row has no
// script, so a click on it would climb to the Probe on the view and show in the log; its absence
// proves that the drag cancelled the click.
TEST(Widgets, DraggedScrollViewCoastsSlowerEachFrameAndStopsAtItsEnds) {
  ui::Tree t;
  std::vector<std::string> log;
  const ui::NodeId view = t.create(ui::kNoNode, ui::Kind::ScrollView);
  t.at(view).w = 200, t.at(view).h = 300;
  t.at(view).begin_handler = ui::Handler::OnScrollView;
  t.at(view).end_handler = ui::Handler::EndScroll;
  t.add_script<Probe>(view, &log);
  const ui::NodeId content = t.create(view);
  t.at(content).h = 3000;
  t.at(view).content = content;
  const ui::NodeId row = button(t, content, 0, 0, 200, 60);
  t.frame(1 / 30.0f);
  log.clear();
  // a press on a row, then a drag: the row is selected but not clicked
  t.pointer_down(50, 40);
  t.pointer_move(50, 30);
  // The frame between the two moves separates their distances. The first 10 units belong to an
  // earlier frame, and only the 20 after it make the speed: 20 units in 1/30 second is 600 per
  // second.
  t.frame(1 / 30.0f);
  t.pointer_move(50, 10);
  t.pointer_up(50, 10);
  EXPECT_EQ(t.selected(), row);
  EXPECT_EQ(log, (std::vector<std::string>{"OnScrollView sel=0", "EndScroll sel=0"}));
  // Moving the pointer up the screen from 40 to 10 raises the content by the same 30 units.
  EXPECT_FLOAT_EQ(t.at(content).pos.y, 30.0f);
  const float v0 = t.at(view).vel_y;
  EXPECT_FLOAT_EQ(v0, 20.0f * 30);  // the last frame's movement per second
  t.frame(1 / 30.0f);
  const float y1 = t.at(content).pos.y;
  // The first coasting frame still moves at the full speed of the release, from 30 to 50. The
  // slowing shows in the speed afterwards.
  EXPECT_NEAR(y1, 30.0f + v0 / 30, 1e-3);
  EXPECT_LT(t.at(view).vel_y, v0);
  float last = y1;
  // The limit of 300 frames turns a speed that never reaches zero into a failure instead of an
  // endless loop. The speed must become exactly 0, so a plain decay that merely gets smaller does
  // not pass.
  for (int i = 0; i < 300 && t.at(view).vel_y != 0; ++i) {
    t.frame(1 / 30.0f);
    EXPECT_GE(t.at(content).pos.y, last);
    last = t.at(content).pos.y;
  }
  EXPECT_EQ(t.at(view).vel_y, 0.0f);
  // a fling down at the top stops at 0
  t.at(view).vel_y = -50000;
  t.frame(1 / 30.0f);
  EXPECT_EQ(t.at(content).pos.y, 0.0f);
  EXPECT_EQ(t.at(view).vel_y, 0.0f);
}

TEST(Widgets, SliderValueIsClampedAndEachChangeIsReported) {
  ui::Tree t;
  std::vector<std::string> log;
  const ui::NodeId s = t.create(ui::kNoNode, ui::Kind::Slider);
  // The handle can travel the track's height less its own, 110 - 10 = 100 units. Value 0 is at the
  // top and the maximum at the bottom, hence the handle at -100 below.
  t.at(s).h = 110, t.at(s).w = 20, t.at(s).max_value = 4;
  t.at(s).changed_handler = ui::Handler::OnSliderChanged;
  t.at(s).press_handler = ui::Handler::OnClickSlider;
  t.at(s).end_handler = ui::Handler::SliderEndDrag;
  const ui::NodeId handle = t.create(s, ui::Kind::Rect);
  t.at(handle).h = 10, t.at(handle).w = 20;
  t.at(s).handle = handle;
  t.add_script<Probe>(s, &log);
  t.set_slider_value(s, 9);
  EXPECT_EQ(t.at(s).value, 4);
  t.set_slider_value(s, 4);  // no change, no report
  // Lowering the maximum pulls the current value down with it, from 4 to 2, so the value stays
  // within its range without another call.
  t.set_slider_max(s, 2);
  EXPECT_EQ(t.at(s).value, 2);
  t.frame(1 / 30.0f);
  EXPECT_FLOAT_EQ(t.at(handle).pos.y, -100.0f);
  log.clear();
  t.pointer_down(5, 50);  // half way down the track
  t.pointer_up(5, 50);
  // The press alone sets the value: 50 of 100 units of travel, times the maximum of 2, gives 1.
  EXPECT_FLOAT_EQ(t.at(s).value, 1.0f);
  // The press handler runs before the value changes, so a script can prepare there for the report
  // that follows. The end handler comes with the release, even without a drag.
  EXPECT_EQ(log, (std::vector<std::string>{"OnClickSlider sel=0", "OnSliderChanged sel=0", "SliderEndDrag sel=0"}));
}

TEST(Widgets, LayoutGroupsStackShownChildren) {
  ui::Tree t;
  const ui::NodeId list = t.create(ui::kNoNode);
  t.at(list).layout = ui::Layout::Vertical;
  t.at(list).spacing = 14;
  const ui::NodeId a = button(t, list, 5, 0, 100, 62), b = button(t, list, 5, 0, 100, 62),
                   c = button(t, list, 5, 0, 100, 62);
  // A hidden child takes neither room nor spacing. With b hidden, c lands at -(62 + 14) = -76,
  // directly after a, where counting b would give -152.
  t.at(b).shown = false;
  t.frame(1 / 30.0f);
  EXPECT_EQ(t.at(a).pos.y, 0);
  EXPECT_EQ(t.at(c).pos.y, -76);
  // A vertical group sets y and leaves x as it was. After the switch to horizontal, c stands at
  // 100 + 14 = 114.
  EXPECT_EQ(t.at(c).pos.x, 5);
  t.at(list).layout = ui::Layout::Horizontal;
  t.frame(1 / 30.0f);
  EXPECT_EQ(t.at(c).pos.x, 114);
}

TEST(Widgets, DestroyedNodesGoAtTheEndOfTheFrameAndTheirSlotsAreReused) {
  ui::Tree t(4);
  const ui::NodeId root = t.create(ui::kNoNode);
  const ui::NodeId a = button(t, root, 0, 0);
  const ui::NodeId b = t.create(a);
  t.select(a);
  // Destroys a node from inside update(), while the tree is running its frame. This is the case
  // that makes removal wait for the end of the frame.
  struct Killer : ui::Script {
    ui::NodeId victim;
    explicit Killer(ui::NodeId v) : victim(v) {}
    void update() override { tree().destroy(victim); }
  };
  t.add_script<Killer>(root, a);
  const ui::NodeId c = t.create(root);
  EXPECT_EQ(t.create(root), ui::kNoNode);  // the pool holds four
  t.frame(1 / 30.0f);
  // The root and c remain: b went with its parent a. The selection pointed at a and is cleared, so
  // it cannot come to mean whichever node takes the slot next.
  EXPECT_EQ(t.count(), 2);
  EXPECT_FALSE(t.alive(a));
  EXPECT_FALSE(t.alive(b));
  EXPECT_EQ(t.selected(), ui::kNoNode);
  EXPECT_EQ(t.child_count(root), 1);
  EXPECT_EQ(t.child(root, 0), c);
  EXPECT_NE(t.create(root), ui::kNoNode);
}

TEST(Widgets, DrawsShownNodesInTreeOrderWithScrollViewsClipped) {
  ui::Tree t;
  const ui::NodeId root = t.create(ui::kNoNode);
  t.at(root).pos = {10, -20, 0};
  const ui::NodeId view = t.create(root, ui::Kind::ScrollView);
  t.at(view).w = 100, t.at(view).h = 50;
  const ui::NodeId content = t.create(view);
  t.at(view).content = content;
  t.at(content).pos.y = 30;
  const ui::NodeId img = t.create(content, ui::Kind::Image);
  t.at(img).sprite = 7;
  const ui::NodeId txt = t.create(root, ui::Kind::Text);
  t.at(txt).text = "hi";
  t.at(txt).pos = {0, -60, 0};
  const ui::NodeId hidden = t.create(root, ui::Kind::Rect);
  t.at(hidden).shown = false;
  Recorder r;
  t.draw(r);
  // Positions add up along the parents and y is then flipped. The image is at -20 + 30 = 10,
  // screen -10, above the clip's top edge, yet it is still sent to the painter; clipping is left
  // to the clip rectangle. The clip ends before the text, which lies outside the view. Nodes of
  // the plain kind draw nothing.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"clip 20+50", "sprite 7 10,-10", "clip off", "text hi 10,80"}));
}
