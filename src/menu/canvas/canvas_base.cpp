/*
 * Carries presses through a canvas and its confirm dialog to the flags a screen reads. A plain
 * press ends in ClickButton; a button that asks first goes through ClickDialogButton, which
 * disables the canvas and opens a dialog, and OnDialogSubmit or OnDialogCancel enables it again.
 * Canvas and dialog hold each other as node ids and look the script up at each use. The touch,
 * sound and selection statics are shared by all canvases.
 */
#include "menu/canvas/canvas_base.h"

#include "menu/canvas/canvas_buttons.h"

namespace CanvasMenu {

bool UICanvasBase::TouchFlag = false;
bool UICanvasBase::SoundFlag = true;
int UICanvasBase::Sound = -1;
NodeId UICanvasBase::SelectableButton = kNoNode;

int UICanvasBase::TakeSound() {
  const int s = Sound != -1 && SoundFlag ? Sound : -1;
  Sound = -1;
  return s;
}

UICanvasBase* canvas_of(NodeId id) {
  // The pointer is tested first because canvas_tree dereferences it.
  return canvas_host().tree ? canvas_tree().script_in_root<UICanvasBase>(id) : nullptr;
}

UIButton* UICanvasBase::dialogButton() const { return button_of(dialogButtonNode); }
UIDialog* UICanvasBase::dialog() const { return tree().script<UIDialog>(dialogNode); }

void UICanvasBase::start() {
  endFlag = submitFlag = cancelFlag = false;
  SoundFlag = true;
  Sound = -1;
  Index = -1;
  // The node is only remembered here; update selects it when it finds no live selection. TouchFlag
  // is not reset, so it carries over from earlier input.
  SelectableButton = StartSelect;
  if (UIButton* b = button_of(StartSelect)) SetText(b->Content);
}

void UICanvasBase::update() {
  plat::ui::Tree& t = tree();
  // A lost selection goes back to the last button remembered; a live one becomes the button to
  // remember.
  if (!t.alive(t.selected()))
    t.select(SelectableButton);
  else
    SelectableButton = t.selected();
  // While a dialog is open the selection is inside it, and the opener's on_deselect has cleared
  // its focus. Setting focus each frame keeps the opener highlighted and its description in view.
  if (UIButton* opener = dialogButton()) {
    SetText(opener->Content);
    opener->focus = true;
  } else if (UIButton* b = button_of(SelectableButton)) {
    SetText(b->Content);
  }
}

void UICanvasBase::on_canvas_pressed() {
  // Set before the select below, because UIButton::on_select reads TouchFlag to decide whether a
  // touch button is highlighted.
  TouchFlag = true;
  if (!tree().alive(tree().selected())) tree().select(SelectableButton);
}

bool UICanvasBase::handle(plat::ui::Handler h, const std::string& arg) {
  (void)arg;
  if (h != plat::ui::Handler::ClickBackButton) return false;
  ClickBackButton();
  return true;
}

void UICanvasBase::ClickButton(int index) {
  Index = index;
  submitFlag = true;
  Sound = SE::Enter;
}

void UICanvasBase::ClickDialogButton(UIButton& button, std::string_view text) {
  dialogButtonNode = button.node();
  Sound = SE::Enter;
  const bool japan = canvas_host().japan;
  std::string_view question = text;
  if (!japan && text == "決定しますか？") question = "Is this okay?";
  // The canvas is disabled before the dialog is made. The dialog is parented under CanvasPanel,
  // and a later walk could disable the dialog's buttons as well.
  SetEnabled(false);
  SetDialog(japan ? "ui/Dialog" : "ui/e_Dialog", question);
}

void UICanvasBase::SetDialog(std::string_view path, std::string_view text) {
  UIDialog* d = UIObject::Create<UIDialog>(path);
  dialogNode = d ? d->node() : kNoNode;
  if (!d) return;
  tree().set_parent(d->node(), CanvasPanel);
  d->SetCanvas(this);
  d->SetText(text);
}

// A confirmed dialog counts as a press of its opener, with the opener's index. If the opener's
// node is gone, the canvas is enabled again but no submit is reported.
void UICanvasBase::OnDialogSubmit() {
  SetEnabled(true);
  if (UIButton* opener = dialogButton()) {
    tree().select(opener->node());
    submitFlag = true;
    Index = opener->Index();
  }
  Sound = SE::Enter;
  dialogButtonNode = kNoNode;
  dialogNode = kNoNode;  // the dialog destroys its own node
}

// Unlike the submit path, this one destroys the dialog itself, since UIDialog::Cancel only passes
// the request on.
void UICanvasBase::OnDialogCancel() {
  SetEnabled(true);
  if (UIButton* opener = dialogButton()) tree().select(opener->node());
  tree().destroy(dialogNode);
  Sound = SE::Cancel;
  dialogNode = kNoNode;
  dialogButtonNode = kNoNode;
}

// With a dialog open, back closes just the dialog; endFlag is set only when there is no opener.
// cancelFlag is set in both cases, so it alone does not mean that the canvas is done.
void UICanvasBase::ClickBackButton() {
  cancelFlag = true;
  if (dialogButton())
    OnDialogCancel();
  else
    endFlag = true;
}

void UICanvasBase::SetEnabled(bool value) {
  plat::ui::Tree& t = tree();
  t.walk_shown(node(), [&](NodeId n) {
    plat::ui::Node& k = t.at(n);
    if (k.selectable) k.interactable = value;
    if (k.trigger) k.trigger_enabled = value;
  });
}

void UICanvasBase::SetText(std::string_view text) {
  if (UIText* v = text_of(textView)) {
    // update calls this every frame, so the text is written only when it differs.
    if (v->text() != text) v->SetText(text);
  }
}

std::string UICanvasBase::description() const {
  const UIText* v = text_of(textView);
  return v ? v->text() : std::string();
}

void UICanvasBase::Delete() {
  tree().destroy(camera);
  // This script sits on node(), so its own node goes last and no member may be used afterwards.
  tree().destroy(node());
}

void UIDialog::SetText(std::string_view s) {
  if (UIText* t = text_of(text)) t->SetText(s);
}

UICanvasBase* UIDialog::canvas() const { return tree().script<UICanvasBase>(canvasNode); }

void UIDialog::start() { tree().select(startSelect); }

void UIDialog::Submit() {
  if (UICanvasBase* c = canvas()) c->OnDialogSubmit();
  tree().destroy(node());
}

// The dialog does not destroy itself here: ClickBackButton leads to OnDialogCancel, which does.
// Nothing of this object may be used after the call.
void UIDialog::Cancel() {
  if (UICanvasBase* c = canvas()) c->ClickBackButton();
}

bool UIDialog::handle(plat::ui::Handler h, const std::string& arg) {
  (void)arg;
  if (h == plat::ui::Handler::Submit) Submit();
  else if (h == plat::ui::Handler::Cancel) Cancel();
  else return false;
  return true;
}

}  // namespace CanvasMenu
