/*
 * Keeps a window of viewNum rows in step with the content's y, the slider and the selected row;
 * viewPoint_ is the first row in the window. During a drag (ScrollFlag) the content's position
 * drives the slider and the view point until ScrollMove has snapped it to a row. Otherwise update
 * scrolls after the selected row, and the slider's handler moves the content. Rows are added with
 * AddList first, then AddEmptyButton fills up a short list.
 */
#include "menu/canvas/list_manager.h"

#include <algorithm>
#include <cmath>

#include "menu/canvas/navigation_group.h"

namespace CanvasMenu {

using plat::ui::Handler;

namespace {
// The nearest whole row; a value exactly half way goes to the even one.
int nearest(float v) { return static_cast<int>(std::nearbyint(v)); }
// An index of 9999 counts as row 0, both here and in GetButtonIndex.
int row_of(int index) { return index == 9999 ? 0 : index; }
}  // namespace

// The order of the two limits matters: with 12 rows and a window of 5, 9 becomes 7, but with 3
// rows the first limit gives -2 and the second must bring it back to 0.
void ListManager::SetViewPoint(int v) {
  _prevViewPoint = viewPoint_;
  viewPoint_ = v;
  if (viewPoint_ > NodeNum() - viewNum) viewPoint_ = NodeNum() - viewNum;
  if (viewPoint_ < 0) viewPoint_ = 0;
}

float ListManager::slider_value() const { return tree().alive(slider) ? tree().at(slider).value : 0.0f; }

UIButton* ListManager::GetButtonIndex(int index) const {
  const plat::ui::Tree& t = tree();
  for (NodeId c = t.at(node()).first; c != kNoNode; c = t.at(c).next) {
    // A row being destroyed can still hang in the tree and must not be selected.
    if (t.at(c).dying) continue;
    UIButton* b = t.script<UIButton>(c);
    if (b && (b->Index() == index || (index == 0 && b->Index() == 9999))) return b;
  }
  return nullptr;
}

void ListManager::select_and_arm(int index) {
  if (UIButton* b = GetButtonIndex(index)) {
    tree().select(b->node());
    b->count = true;
  }
}

// Looks at the row's top edge alone. With the default sizes a row takes 76, so at y 0 row 4 (304)
// is inside the 366 of the window and row 5 (380) is outside.
bool ListManager::IsOutSideButton(int index) const {
  const float top = NodeSize() * static_cast<float>(row_of(index));
  return Y() > top || Y() + viewSize < top;
}

void ListManager::update() {
  plat::ui::Tree& t = tree();
  if (ScrollFlag) {
    t.set_slider_value(slider, Y() / NodeSize());
    // written past the setter: the value before the drag stays the previous one
    viewPoint_ = nearest(slider_value());
    if (DragEndFlag) ScrollMove();
    return;
  }
  // Page jumps are switched off on reaching either end and on again on leaving it. With 12 rows
  // and a window of 5 the ends are view points 0 and 7.
  const int bottom = NodeNum() - viewNum;
  if (ViewPoint() != _prevViewPoint) {
    if (ViewPoint() == 0 || ViewPoint() == bottom)
      SetPageMove(false);
    else if (_prevViewPoint == 0 || _prevViewPoint == bottom)
      SetPageMove(true);
    _prevViewPoint = ViewPoint();
  }
  const NodeId sel = t.selected();
  // A selection outside the list, such as a tab, must not scroll it.
  if (t.alive(sel) && t.is_child_of(sel, node()))
    if (UIButton* b = t.script<UIButton>(sel)) ScrollToSelected(b->Index());
}

void ListManager::ScrollToSelected(int index) {
  const int i = row_of(index);
  const int d = i - ViewPoint();
  if (d >= 0 && d < viewNum) {
    selectIndex = d;
    return;
  }
  // Keeps the selection in the same slot of the window. With rows 2 to 6 in view and slot 4
  // selected, going down to row 7 gives view point 3, so row 7 is again in slot 4.
  SetViewPoint(i - selectIndex);
  tree().set_slider_value(slider, static_cast<float>(ViewPoint()));
  SetY(NodeSize() * static_cast<float>(ViewPoint()));
  // kept: the last row of a five-row window, whatever viewNum says
  const int row = d >= viewNum ? ViewPoint() + 4 : ViewPoint();
  if (UIButton* b = GetButtonIndex(row)) tree().select(b->node());
}

void ListManager::SetPageMove(bool value) {
  if (auto* nav = tree().script<HorizontalOrVerticalNavigationGroup>(node())) nav->SetPageMove(value, ViewPoint());
}

// Works in two stages over several frames. First it waits until the coasting speed falls below
// ScrollEndTime, which is compared with a velocity, and stops the view; then it eases the content
// towards the row for at most ten frames.
void ListManager::ScrollMove() {
  plat::ui::Tree& t = tree();
  plat::ui::Node* view = t.get(scrollview);
  if (!EndScrollFlag) {
    if (!view || std::fabs(view->vel_y) < ScrollEndTime) {
      if (view) view->vel_x = view->vel_y = 0;
      EndScrollFlag = true;
      Count = 10;
    }
    return;
  }
  const float target = NodeSize() * static_cast<float>(ViewPoint());
  // The share of the remaining distance that is kept. At speed 20 and a frame of 1/60 s it is a
  // third: y 100 with target 76 becomes 84. The upper limit stops a long frame from pushing the
  // content away from the target.
  const float k = std::clamp(ScrollEndSpeed * t.frame_seconds(), 0.0f, 1.0f);
  plat::ui::Vec3& p = t.at(node()).pos;
  p = {p.x * k, target + (p.y - target) * k, 0};
  --Count;
  // Target 0 counts as never reached (no whole number is a multiple of it
  // here), so the snap then runs its ten frames; no remainder by zero.
  const int whole = static_cast<int>(p.y), step = static_cast<int>(target);
  // The fraction is cut off before the test, so 76.8 already counts as having reached 76.
  const bool off = step == 0 || whole % step != 0;
  if (off && Count > 0) return;
  ScrollFlag = DragEndFlag = EndScrollFlag = false;
  SetViewPoint(nearest(slider_value()));
  SetY(NodeSize() * static_cast<float>(ViewPoint()));
  const NodeId sel = t.selected();
  UIButton* b = t.alive(sel) && t.is_child_of(sel, node()) ? t.script<UIButton>(sel) : nullptr;
  if (!b) return;
  const int i = row_of(b->Index());
  if (!IsOutSideButton(i)) {
    selectIndex = i - ViewPoint();
  } else {
    // The selection moves to the edge nearest the row that was scrolled out: with rows 3 to 7 in
    // view, a selected row 1 gives way to row 3, and row 9 to row 7.
    selectIndex = i < ViewPoint() ? 0 : viewNum - 1;
    select_and_arm(ViewPoint() + selectIndex);
  }
}

void ListManager::OnSliderChanged() {
  // In a drag update sets the slider from the content; answering here would move the content back.
  if (ScrollFlag) return;
  // written past the setter, so that the next frame sees the change and
  // renews the page jumps
  viewPoint_ = nearest(slider_value());
  SetY(NodeSize() * static_cast<float>(ViewPoint()));
  // The selected slot stays while the rows move under it: slider 4 with slot 2 selects row 6.
  select_and_arm(ViewPoint() + selectIndex);
}

void ListManager::OnScrollView() {
  ScrollFlag = true;
  DragEndFlag = false;
  EndScrollFlag = false;
}

// Taking hold of the slider ends a drag or snap in progress, including its remaining speed. The
// sound stays off until SliderEndDrag.
void ListManager::OnClickSlider() {
  UICanvasBase::SoundFlag = false;
  ScrollFlag = DragEndFlag = EndScrollFlag = false;
  Count = 0;
  if (plat::ui::Node* v = tree().get(scrollview)) v->vel_x = v->vel_y = 0;
}

bool ListManager::handle(Handler h, const std::string& arg) {
  (void)arg;
  switch (h) {
    case Handler::OnSliderChanged: OnSliderChanged(); return true;
    case Handler::OnClickSlider: OnClickSlider(); return true;
    case Handler::SliderEndDrag: SliderEndDrag(); return true;
    case Handler::OnScrollView: OnScrollView(); return true;
    case Handler::EndScroll: EndScroll(); return true;
    default: return false;
  }
}

void ListManager::AddList(UIButton& row) {
  plat::ui::Tree& t = tree();
  // Read before the row is attached, so the count of rows already there is the new row's index.
  // From set_parent on, NodeNum includes it.
  row.SetIndex(NodeNum());
  t.set_parent(row.node(), node());
  if (NodeNum() == 1) {
    t.select(row.node());
    row.count = true;
  }
  // The last row has no gap after it: five rows give 76 * 5 - 14 = 366, exactly the default
  // window.
  t.at(node()).h = NodeSize() * static_cast<float>(NodeNum()) - spacing;
  t.set_slider_max(slider, static_cast<float>(std::max(0, NodeNum() - viewNum)));
}

// Call it after the last AddList: the fillers are children too, so NodeNum counts them and a later
// row would be numbered after them.
void ListManager::AddEmptyButton() {
  plat::ui::Tree& t = tree();
  const NodeId handle = t.alive(slider) ? t.at(slider).handle : kNoNode;
  if (NodeNum() > viewNum) {
    if (t.alive(handle)) t.at(handle).shown = true;
    return;
  }
  if (t.alive(handle)) t.at(handle).shown = false;
  // The number is worked out once, as each filler raises NodeNum: three rows in a window of five
  // get two fillers.
  for (int k = viewNum - NodeNum(); k > 0; --k) {
    UIObject* filler = UIObject::Create<UIObject>("ui/Equip/Empty");
    if (!filler) break;
    t.set_parent(filler->node(), node());
  }
}

}  // namespace CanvasMenu
