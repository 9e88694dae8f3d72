/*
 * Ties a widget tree to the game's input, frame and drawing. open makes this view the canvas host
 * and builds a root from a template; after that the frame calls input, step and draw, and draw
 * sends the tree through a Painter that turns widget boxes into Render requests. The host keeps a
 * pointer to tree_ and callbacks that capture this view, so it must not outlast the view, and the
 * destructor resets it.
 */
#include "menu/canvas/canvas_view.h"

#include <algorithm>
#include <cmath>

#include "core/game_system.h"
#include "device/device.h"
#include "menu/canvas/canvas_objects.h"
#include "menu/screen_text.h"
#include "platform/platform.h"
#include "render/render.h"

namespace CanvasMenu {

using plat::ui::ScreenRect;

namespace {

constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400;

// Packs the colour as 0xRRGGBB and drops alpha. Channels are clamped first so that none spills
// into its neighbour: (1, 0.5, 0) gives 0xFF8000, as 127.5 rounds to 128.
int32_t rgb(const plat::ui::Color& c) {
  const auto b = [](float v) { return static_cast<int32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

// The tree's drawing in the game's 2D requests. What a scroll view clips is
// drawn only when it lies wholly inside the clip.
class Painter : public plat::ui::WidgetPainter {
 public:
  Painter(Render& r, GameLib& gl) : r_(r), gl_(gl) {}
  void fill(const ScreenRect& s, const plat::ui::Color& c) override {
    if (!visible(s) || c.a <= 0) return;
    // Alpha goes into the top byte, in unsigned arithmetic because 255 << 24 does not fit a signed
    // int.
    const auto a = static_cast<uint32_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
    r_.fillRectRGB(ix(s.x), ix(s.y), ix(s.w), ix(s.h), (a << 24) | static_cast<uint32_t>(rgb(c)), 0, 0);
  }
  void sprite(int ptn, const ScreenRect& s, const plat::ui::Color& tint) override {
    if (!visible(s)) return;
    // The draw call takes its scale in percent of the pattern's own size: a pattern 64 wide drawn
    // into a box 96 wide gets 150. A size of zero or less leaves before the division.
    const int pw = r_.ptn_getWidth(ptn + 200), ph = r_.ptn_getHeight(ptn + 200);
    if (pw <= 0 || ph <= 0) return;
    r_.draw_ptn_sub_rgb(gl_, ptn, ix(s.x), ix(s.y), ix(s.w * 100 / static_cast<float>(pw)),
                        ix(s.h * 100 / static_cast<float>(ph)), 0, rgb(tint));
  }
  // The clip is tested once for the whole box, so the lines appear or vanish together. Each line
  // break moves y down by size + 4; the box height does not limit the number of lines.
  void text(std::string_view t, const ScreenRect& s, int size, bool centred, const plat::ui::Color& c) override {
    if (!visible(s)) return;
    screen_text::Pen pen{r_, gl_};
    const int x = centred ? ix(s.x + s.w / 2) : ix(s.x);
    int y = ix(s.y);
    while (true) {  // one line at a time
      const size_t nl = t.find('\n');
      pen.text(t.substr(0, nl), x, y, size, rgb(c), centred);
      if (nl == std::string_view::npos) break;
      t.remove_prefix(nl + 1);
      y += size + 4;
    }
  }
  void clip(const ScreenRect* c) override {
    has_clip_ = c != nullptr;
    if (c) clip_ = *c;
  }

 private:
  Render& r_;
  GameLib& gl_;
  bool has_clip_ = false;
  ScreenRect clip_;
  static int ix(float v) { return static_cast<int>(std::lround(v)); }
  // A box may overhang the clip by up to half a unit and still count as inside: with the clip's
  // top at 100, a box at 99.6 is drawn and one at 99.4 is not.
  bool visible(const ScreenRect& s) const {
    return !has_clip_ || (s.x >= clip_.x - 0.5f && s.y >= clip_.y - 0.5f && s.x + s.w <= clip_.x + clip_.w + 0.5f &&
                          s.y + s.h <= clip_.y + clip_.h + 0.5f);
  }
};

}  // namespace

CanvasView::CanvasView(gameSystem& g) : g(g) {}

CanvasView::~CanvasView() {
  // Another view may have become host since, and its entry must stay.
  if (canvas_host().tree == &tree_) canvas_host() = {};
}

void CanvasView::install() {
  lib_.set_folder(&g.platform.resources());
  CanvasHost& h = canvas_host();
  h.tree = &tree_;
  h.instantiate = [this](plat::ui::Tree& t, std::string_view p) { return lib_.instantiate(t, p); };
  h.sprite = [this](std::string_view name, int id) {
    // a sprite list is a template whose root's images, in order, are the list
    const plat::ui::Template* t = lib_.get("ui/" + std::string(name));
    if (!t || id < 0) return -1;
    // k advances for direct children of node 0 only, as the parent test comes first in the
    // condition. An id past the last child falls through to -1.
    int k = 0;
    for (const plat::ui::TemplateNode& n : t->nodes)
      if (n.parent == 0 && k++ == id) return n.props.sprite;
    return -1;
  };
  h.japan = g.japan;
}

plat::ui::NodeId CanvasView::open(std::string_view path) {
  // Must come first: the library gets its resource folder here, before it is asked for a template.
  install();
  const plat::ui::NodeId root = lib_.instantiate(tree_, path);
  open_ = root != plat::ui::kNoNode;
  return root;
}

void CanvasView::close() {
  tree_.clear();
  open_ = false;
}

void CanvasView::input(GameLib& gl) {
  const auto& d = g.device;
  // An x of -1 means no such event. Down, move and up are sent in this order so that a tap which
  // starts and ends within one frame still reaches the tree as a full press.
  if (d.first_touch_pos_x[0] != -1) tree_.pointer_down(static_cast<float>(d.first_touch_pos_x[0]), static_cast<float>(d.first_touch_pos_y[0]));
  if (d.touch_pos_x[0] != -1) tree_.pointer_move(static_cast<float>(d.touch_pos_x[0]), static_cast<float>(d.touch_pos_y[0]));
  if (d.last_touch_pos_x[0] != -1) tree_.pointer_up(static_cast<float>(d.last_touch_pos_x[0]), static_cast<float>(d.last_touch_pos_y[0]));
  const int64_t cnt = gl.joyCnt, trg = gl.joyTrg;
  // One direction at most per frame; with several bits set, up wins over down, then left, then
  // right.
  if (cnt & kUp) tree_.move(plat::ui::Dir::Up);
  else if (cnt & kDown) tree_.move(plat::ui::Dir::Down);
  else if (cnt & kLeft) tree_.move(plat::ui::Dir::Left);
  else if (cnt & kRight) tree_.move(plat::ui::Dir::Right);
  if (trg & kDecide) tree_.submit();
}

void CanvasView::step() { tree_.frame(static_cast<float>(plat::kSteppedFrameSeconds)); }

void CanvasView::draw(GameLib& gl) {
  // Made anew for each draw, so no clip carries over from the last frame.
  Painter p(g.render, gl);
  tree_.draw(p);
}

}  // namespace CanvasMenu
