/*
 * Writes the links that key moves follow between the selectable widgets shown below a node. start
 * reads the direction from the node's layout and calls SetNavigation, which links neighbours along
 * that direction and lets SetPage put page jumps on the other one. The links are fixed node ids,
 * so widgets shown or added later need SetNavigation again. ListManager calls SetPageMove as its
 * window reaches or leaves an end.
 */
#include "menu/canvas/navigation_group.h"

using plat::ui::Dir;
using plat::ui::kNoNode;
using plat::ui::Layout;
using plat::ui::NodeId;

namespace {
constexpr int kUp = static_cast<int>(Dir::Up), kDown = static_cast<int>(Dir::Down),
              kLeft = static_cast<int>(Dir::Left), kRight = static_cast<int>(Dir::Right);
}

int HorizontalOrVerticalNavigationGroup::widget_count() const {
  int n = 0;
  tree().walk_shown(node(), [&](NodeId id) {
    if (id != node() && tree().at(id).selectable) ++n;
  });
  return n;
}

// Counts in the same walk order as widget_count, so indexes 0 to count - 1 are valid; others give
// kNoNode. Each call walks the whole subtree.
NodeId HorizontalOrVerticalNavigationGroup::widget(int i) const {
  NodeId found = kNoNode;
  int k = 0;
  tree().walk_shown(node(), [&](NodeId id) {
    if (id != node() && tree().at(id).selectable && k++ == i) found = id;
  });
  return found;
}

void HorizontalOrVerticalNavigationGroup::start() {
  const Layout l = tree().at(node()).layout;
  vertical = l == Layout::Vertical;
  horizontal = l == Layout::Horizontal;
  SetNavigation();
}

void HorizontalOrVerticalNavigationGroup::SetNavigation() {
  plat::ui::Tree& t = tree();
  const int n = widget_count();
  for (int i = 0; i < n; ++i) {
    auto& nav = t.at(widget(i)).nav;
    // Adding n keeps the remainder from going negative: the first of four gets (0 - 1 + 4) % 4 =
    // 3. A lone widget is linked to itself.
    const NodeId prev = widget((i - 1 + n) % n), next = widget((i + 1) % n);
    nav[kUp] = vertical ? prev : SelectOnUp;
    nav[kDown] = vertical ? next : SelectOnDown;
    nav[kLeft] = horizontal ? prev : SelectOnLeft;
    nav[kRight] = horizontal ? next : SelectOnRight;
  }
  // Without wrap the ring made above is opened: the two end widgets get the outside targets
  // instead.
  if (!wrap && n > 0) {
    auto& first = t.at(widget(0)).nav;
    first[kUp] = SelectOnUp;
    first[kLeft] = SelectOnLeft;
    auto& last = t.at(widget(n - 1)).nav;
    last[kDown] = SelectOnDown;
    last[kRight] = SelectOnRight;
  }
  if (page) SetPage();
}

void HorizontalOrVerticalNavigationGroup::SetPage() {
  plat::ui::Tree& t = tree();
  const int n = widget_count();
  // A list that fits in one page keeps the links it has.
  if (page_num >= n) return;
  const int fwd = vertical ? kRight : kDown, back = vertical ? kLeft : kUp;
  for (int i = 0; i < n; ++i) {
    auto& nav = t.at(widget(i)).nav;
    // A jump past an end stops at the end widget. With 12 widgets and a page of 5, widget 3 leads
    // to 8 and 0, and widget 9 to 11 and 4; the end widget itself keeps its link.
    if (i + page_num < n) nav[fwd] = widget(i + page_num);
    else if (i != n - 1) nav[fwd] = widget(n - 1);
    if (i - page_num >= 0) nav[back] = widget(i - page_num);
    else if (i != 0) nav[back] = widget(0);
  }
}

void HorizontalOrVerticalNavigationGroup::SetPageMove(bool value, int dir) {
  // Restores the jumps both ways first, so that a direction removed at one end works again at the
  // other.
  SetPage();
  if (value) return;
  plat::ui::Tree& t = tree();
  const int fwd = vertical ? kRight : kDown, back = vertical ? kLeft : kUp;
  const int n = widget_count();
  // dir is the list's view point: 0 is the top, where backward jumps go; any other value removes
  // the forward ones.
  for (int i = 0; i < n; ++i) t.at(widget(i)).nav[dir != 0 ? fwd : back] = kNoNode;
}
