#pragma once
// The scrolling list of the equipment lists: a window of viewNum rows over a
// scroll view's content, kept in step with a slider beside it, snapped to a
// row boundary after a drag coasts out, scrolled when key navigation leaves
// the window, and with page jumps switched off at the list's ends.
#include "menu/canvas/canvas_buttons.h"

namespace CanvasMenu {

class ListManager : public plat::ui::Script {
 public:
  // set in the template
  NodeId slider = kNoNode;
  NodeId scrollview = kNoNode;
  float viewSize = 366;
  int viewNum = 5;
  float nodeSize = 62;
  float spacing = 14;
  float ScrollEndTime = 50;
  float ScrollEndSpeed = 20;

  int _prevViewPoint = 0;
  int selectIndex = 0;
  bool ScrollFlag = false;
  bool DragEndFlag = false;
  bool EndScrollFlag = false;
  int Count = 0;

  int ViewPoint() const { return viewPoint_; }
  void SetViewPoint(int v);
  int NodeNum() const { return tree().child_count(node()); }
  float NodeSize() const { return nodeSize + spacing; }
  float Y() const { return tree().at(node()).pos.y; }
  void SetY(float y) { tree().at(node()).pos.y = y; }

  void update() override;
  bool handle(plat::ui::Handler h, const std::string& arg) override;

  void AddList(UIButton& row);
  void AddEmptyButton();
  UIButton* GetButtonIndex(int index) const;
  bool IsOutSideButton(int index) const;
  void ScrollToSelected(int index);
  void SetPageMove(bool value);
  void ScrollMove();
  void OnSliderChanged();
  void OnScrollView();
  void EndScroll() { DragEndFlag = true; }
  void OnClickSlider();
  void SliderEndDrag() { UICanvasBase::SoundFlag = true; }

 private:
  int viewPoint_ = 0;
  float slider_value() const;
  void select_and_arm(int index);
};

}  // namespace CanvasMenu
