/*
 * Turns moves, taps and confirm keys into a button's highlight and its bound click handler. Taps
 * arrive in on_click and keys in on_submit; both can reach OnEvent, which invokes the handler
 * bound to the node, and handle passes it on to the script at the root. UICanvasBase::TouchFlag,
 * shared by all buttons, separates the two kinds of input, while count marks a button as armed.
 * The weapon and armour rows add figures to this behaviour.
 */
#include "menu/canvas/canvas_buttons.h"

#include <cstdlib>

namespace CanvasMenu {

using plat::ui::Dir;
using plat::ui::Handler;
using plat::ui::Kind;

UIButton* button_of(NodeId id) { return canvas_host().tree ? canvas_tree().script<UIButton>(id) : nullptr; }

void arm(NodeId id) {
  if (UIButton* b = button_of(id)) b->count = true;
}

// Each update with focus moves the pulse one step. on_deselect restores the colours but not
// fadeCount, so the pulse resumes where it stopped.
void UIButton::update() {
  if (!focus) return;
  SetColor(UIObject::Fade(fadeCount));
  SetTextColor(kYellow);
  SetImage();
}

bool UIButton::IsMoveSelected(Dir d) const {
  if (d == Dir::None) return true;
  return tree().at(node()).nav[static_cast<int>(d)] != kNoNode;
}

void UIButton::button_move(Dir d) {
  UICanvasBase::TouchFlag = false;
  if (IsMoveSelected(d)) UICanvasBase::Sound = SE::Select;
  tree().navigate(node(), d);
  // Arming follows the move, because on_deselect clears count on the button left behind. A button
  // reached by key therefore fires at the first tap, even with once set.
  arm(tree().selected());
}

bool UIButton::on_move(Dir d) {
  button_move(d);
  return true;
}

void UIButton::on_select() {
  if (cursor) focus = true;
  // This line comes second, so for a button with both flags the touch rule wins: it is highlighted
  // only when the selection did not come from a touch.
  if (touch) focus = !UICanvasBase::TouchFlag;
  if (UICanvasBase* c = canvas_of(node())) {
    if (context) c->SetText(Content);
    // The canvas's Index follows the selection as well as presses; submitFlag is what tells a
    // press.
    c->Index = Index();
  }
}

void UIButton::on_deselect() {
  focus = false;
  count = false;
  SetColor(plat::ui::kWhite);
  ResumeTextColor();
  ResumeImage();
}

void UIButton::OnEvent() {
  // This clears count too, so a button with once has to be armed again after each activation.
  on_deselect();
  const plat::ui::Node& n = tree().at(node());
  tree().invoke(node(), n.click_handler, n.click_arg);
}

bool UIButton::on_click() {
  UICanvasBase::TouchFlag = true;
  // Set before OnEvent so that the handler can replace it. On an unarmed button with once, the
  // first tap only arms it and leaves sound 22; the second runs ClickButton, which asks for 23.
  UICanvasBase::Sound = SE::Select;
  if (!once) {
    OnEvent();
  } else if (count) {
    count = false;
    OnEvent();
  } else {
    count = true;
  }
  return true;
}

bool UIButton::on_submit() {
  // After a touch, the first confirm key only clears TouchFlag, and the next one activates the
  // button. A move in between clears the flag as well.
  if (!UICanvasBase::TouchFlag) OnEvent();
  UICanvasBase::TouchFlag = false;
  return true;
}

bool UIButton::handle(Handler h, const std::string& arg) {
  if (h == Handler::OnClick) OnClick();
  else if (h == Handler::OnClickDialog) OnClickDialog(arg);
  else return false;
  return true;
}

void UIButton::OnClick() {
  plat::ui::Tree& t = tree();
  // The root is searched for the interface, so a script there need not be a UICanvasBase to
  // receive the press.
  if (auto* l = t.script_in_root<IClickListButton>(node())) l->ClickButton(Index());
}

void UIButton::OnClickDialog(std::string_view text) {
  if (UICanvasBase* c = canvas_of(node())) c->ClickDialogButton(*this, text);
}

void UIButton::SetTitle(std::string_view text) {
  if (UIText* t = text_of(Title)) t->SetText(text);
}

void UIButton::SetColor(const Color& c) {
  plat::ui::Tree& t = tree();
  const NodeId own = Sprite();
  if (t.alive(own)) t.at(own).color = c;
  t.walk_shown(node(), [&](NodeId n) {
    if (t.at(n).kind == Kind::Image) t.at(n).color = c;
  });
}

void UIButton::SetTextColor(const Color& c) {
  plat::ui::Tree& t = tree();
  t.walk_shown(node(), [&](NodeId n) {
    if (UIText* x = t.script<UIText>(n)) x->SetColor(c);
  });
}

void UIButton::ResumeTextColor() {
  plat::ui::Tree& t = tree();
  t.walk_shown(node(), [&](NodeId n) {
    if (UIText* x = t.script<UIText>(n)) x->ResumeColor();
  });
}

// The first call also records the sprite to restore later. SetImage calls this before it swaps the
// sprite, so defaultImage never picks up SelectImage from that swap.
NodeId UIButton::Sprite() {
  if (!sprite_found_) {
    sprite_found_ = true;
    plat::ui::Tree& t = tree();
    sprite_ = t.at(node()).kind == Kind::Image ? node() : kNoNode;
    if (sprite_ != kNoNode) defaultImage = t.at(sprite_).sprite;
  }
  return sprite_;
}

void UIButton::SetImage() {
  const NodeId s = Sprite();
  if (SelectChangeImage && tree().alive(s)) tree().at(s).sprite = SelectImage;
}

void UIButton::ResumeImage() {
  const NodeId s = Sprite();
  if (SelectChangeImage && tree().alive(s)) tree().at(s).sprite = defaultImage;
}

// Both arrays must have at least as many entries as state, since one index runs through all three.
void WeaponButton::SetParameters(const int* value, const int* icon_id) {
  for (size_t i = 0; i < state.size(); ++i)
    if (auto* s = tree().script<StateIcon>(state[i])) s->Set(value[i], icon_id[i]);
}

void WeaponButton::SetParameters() {
  for (NodeId id : state)
    if (auto* s = tree().script<StateIcon>(id)) s->Set(0, 0);
  if (tree().alive(ATK)) tree().at(ATK).shown = false;
}

void WeaponButton::SetAttack(int atk) {
  UIText* t = text_of(ATK);
  if (!t) return;
  tree().at(ATK).shown = true;
  // A full-width digit takes the room of two spaces, so the figures line up on the right: 7 gets
  // five spaces, 42 three and 123 one, seven columns each.
  const int spaces = atk <= 9 ? 5 : atk <= 99 ? 3 : 1;
  t->SetText("ＡＴＫ　　" + std::string(static_cast<size_t>(spaces), ' ') +
             UIObject::GetZenNum(std::to_string(std::abs(atk))));
}

void WeaponButton::SetTitleColor(const Color& color) {
  if (UIText* t = text_of(Title)) {
    // The default changes too, or ResumeTextColor would bring back the old colour when the button
    // loses focus.
    t->defaultColor = color;
    t->SetColor(color);
  }
}

void ArmourButton::SetParameters(int def) {
  UIText* t = text_of(DEF);
  if (!t) return;
  tree().at(DEF).shown = true;
  const int spaces = def <= 9 ? 5 : def <= 99 ? 3 : 1;
  t->SetText("ＤＥＦ　　" + std::string(static_cast<size_t>(spaces), ' ') +
             UIObject::GetZenNum(std::to_string(std::abs(def))));
}

void ArmourButton::SetParameters() {
  UIText* t = text_of(DEF);
  if (!t) return;
  // The text stays in the hidden node; SetParameters(int) writes it anew and shows it.
  tree().at(DEF).shown = false;
  t->ResumeColor();
}

}  // namespace CanvasMenu
