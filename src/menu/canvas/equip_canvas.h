#pragma once
// The equipment screen's canvas: the top page with the three slot buttons
// and the two "strongest" buttons, the member tabs, the parameter texts, the
// description line, and one list page at a time in place of the top page.
// It only shows pages and reports choices through its flags; the screen
// decides what a choice does.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menu/canvas/chara_tabs.h"
#include "menu/canvas/list_manager.h"

namespace CanvasMenu {

class EquipCanvas : public UICanvasBase {
 public:
  // set in the template
  std::vector<NodeId> parameters;  // text nodes
  NodeId chara = kNoNode;          // the node with the CharaTabManager
  NodeId panel = kNoNode;
  NodeId menu = kNoNode;
  std::vector<NodeId> Button;      // the five top-page buttons
  NodeId sub = kNoNode;  // the list page now shown

  EquipMode Mode() const { return mode_; }
  void SetMode(EquipMode m) { mode_ = m; }

  void Init(const std::vector<int>& list);
  int GetSelectChara() const;
  void SetTitle(int num, std::string_view title, std::string_view text);
  void SetParameters(std::span<const std::string> list, std::span<const int> color);
  void ChangeMode(EquipMode mode);
  ListManager* GetScrollView() const;
  void ClickBackButton() override;
  CharaTabManager* tabs() const { return tree().script<CharaTabManager>(chara); }
  UIButton* button(int i) const;

 private:
  EquipMode mode_ = EquipMode::TOP;
};

}  // namespace CanvasMenu
