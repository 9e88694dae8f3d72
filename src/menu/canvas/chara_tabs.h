#pragma once
// The row of character tabs: one face per party member, a cursor button over
// the selected one moved by left and right, and taps on the tabs.
#include <vector>

#include "menu/canvas/canvas_buttons.h"

namespace CanvasMenu {

class CharaTabManager;

class CharaTab : public UIObject {
 public:
  static CharaTabManager* manager;
  bool ActiveFlag = false;
  int FadeCount = 0;
  NodeId image = kNoNode;
  int Index = 0;
  int CharaID = 0;

  void Init(int chara_id, int index);
  void SelectOn();
  void update() override;
  bool handle(plat::ui::Handler h, const std::string& arg) override;
};

class CharaCursor : public UIButton {
 public:
  NodeId manager_node = kNoNode;  // the node with the manager, set in the template
  CharaTabManager* manager() const;
  bool on_move(plat::ui::Dir d) override;
};

class CharaTabManager : public plat::ui::Script {
 public:
  ~CharaTabManager() override;
  std::vector<CharaTab*> list;
  NodeId cursor = kNoNode;  // the node with the CharaCursor, set in the template

  void Create(const std::vector<int>& charaID);
  void OnSelectChara(int index);
  void SetActive(bool value);
  int SelectIndex() const { return selectIndex_; }
  void SetSelectIndex(int v);
  // The spacing of the tabs, and the cursor's x over tab index of n.
  static constexpr float kTabPitch = 136;
  float cursor_x(int index) const;

 private:
  int selectIndex_ = 0;
};

}  // namespace CanvasMenu
