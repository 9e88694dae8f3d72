#pragma once
// Wires the explicit neighbours of the selectable widgets under a node
// arranged by a horizontal or vertical layout group: along the layout with
// or without wrap-around, exits at the ends and across, and page jumps of
// page_num widgets on the other axis.
#include "platform/widgets.h"

class HorizontalOrVerticalNavigationGroup : public plat::ui::Script {
 public:
  bool wrap = false;
  bool page = false;
  int page_num = 5;
  bool vertical = false;
  bool horizontal = false;
  plat::ui::NodeId SelectOnUp = plat::ui::kNoNode, SelectOnDown = plat::ui::kNoNode,
                   SelectOnLeft = plat::ui::kNoNode, SelectOnRight = plat::ui::kNoNode;

  void start() override;
  void SetNavigation();
  void SetPage();
  void SetPageMove(bool value, int dir);

 private:
  // The selectable widgets among the node's shown descendants, in tree order
  // (counted without storing them: the walk is repeated).
  int widget_count() const;
  plat::ui::NodeId widget(int i) const;
};
