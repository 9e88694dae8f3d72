#pragma once
// The canvas's buttons: the focus highlight, the description text, the
// index and the rules by which a tap or a key activates them; and the two row
// kinds of the equipment lists.
#include <string>
#include <string_view>
#include <vector>

#include "menu/canvas/canvas_base.h"

namespace CanvasMenu {

enum class EquipMode : int { TOP = 0, WEAPON = 1, HEAD = 2, ARMOUR = 3 };

class UIButton : public plat::ui::Script {
 public:
  static constexpr Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

  bool focus = false;
  // set in the template
  bool cursor = false;
  bool once = false;
  bool context = false;
  bool touch = false;
  NodeId Title = kNoNode;  // a text node
  int SelectImage = -1;
  bool SelectChangeImage = false;

  bool count = false;
  int defaultImage = -1;
  std::string Content;
  int fadeCount = 0;

  int Index() const { return index_; }
  void SetIndex(int i) { index_ = i; }

  void update() override;
  bool on_move(plat::ui::Dir d) override;
  void on_select() override;
  void on_deselect() override;
  bool on_click() override;
  bool on_submit() override;
  bool handle(plat::ui::Handler h, const std::string& arg) override;

  void SetTitle(std::string_view text);
  void SetText(std::string_view text) { Content.assign(text); }
  void SetColor(const Color& c);
  virtual void SetTextColor(const Color& c);
  virtual void ResumeTextColor();
  void SetImage();
  void ResumeImage();
  // The node's image widget (the button's node when it is an image).
  NodeId Sprite();
  plat::ui::Vec3 Pos() const { return tree().at(node()).pos; }
  void SetPos(const plat::ui::Vec3& p) { tree().at(node()).pos = p; }
  bool IsMoveSelected(plat::ui::Dir d) const;
  // Activation: the highlight goes, then the bound click handler runs.
  void OnEvent();
  virtual void OnClick();
  virtual void OnClickDialog(std::string_view text);

 protected:
  // The move step of every button: sound, the toolkit's move, arming.
  void button_move(plat::ui::Dir d);

 private:
  int index_ = 0;
  bool sprite_found_ = false;
  NodeId sprite_ = kNoNode;
};

// The UIButton on a node, or nullptr.
UIButton* button_of(NodeId id);
// Arms the UIButton on a node, when it carries one.
void arm(NodeId id);

class WeaponButton : public UIButton {
 public:
  std::vector<NodeId> state;  // nodes with a StateIcon, set in the template
  NodeId ATK = kNoNode;        // a text node for the weapon's attack, where the template has one
  void SetParameters(const int* value, const int* icon_id);
  // Empties the option slots and hides the attack figure.
  void SetParameters();
  void SetAttack(int atk);
  void SetTitleColor(int color) { SetTitleColor(UIObject::ToRGB(color)); }
  void SetTitleColor(const Color& color);
};

class ArmourButton : public UIButton {
 public:
  NodeId DEF = kNoNode;  // a text node
  EquipMode type = EquipMode::HEAD;
  void SetParameters(int def);
  void SetParameters();
};

}  // namespace CanvasMenu
