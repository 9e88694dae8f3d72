/*
 * Switches the canvas between its top menu and one list page, and reports back presses on a page
 * through flags. Init builds the tabs and places the first selection; ChangeMode then hides the
 * menu and creates a page, or destroys the page and returns to the button it belongs to. sub names
 * the current page, and GetScrollView finds the list beneath it.
 */
#include "menu/canvas/equip_canvas.h"

namespace CanvasMenu {

UIButton* EquipCanvas::button(int i) const {
  return i >= 0 && i < static_cast<int>(Button.size()) ? button_of(Button[static_cast<size_t>(i)]) : nullptr;
}

void EquipCanvas::Init(const std::vector<int>& list) {
  if (CharaTabManager* m = tabs()) m->Create(list);
  Index = -1;
  submitFlag = cancelFlag = false;
  tree().select(StartSelect);
  SelectableButton = StartSelect;
  arm(StartSelect);
}

int EquipCanvas::GetSelectChara() const {
  const CharaTabManager* m = tabs();
  return m ? m->SelectIndex() : 0;
}

void EquipCanvas::SetTitle(int num, std::string_view title, std::string_view text) {
  UIButton* b = button(num);
  if (!b) return;
  b->SetTitle(title);
  b->SetText(text);
  b->SetTextColor(plat::ui::kWhite);
}

// Stops at the shorter of the texts and the nodes. Texts without a colour of their own turn white:
// with six texts and two colours, the last four do.
void EquipCanvas::SetParameters(std::span<const std::string> list, std::span<const int> color) {
  for (size_t i = 0; i < list.size() && i < parameters.size(); ++i) {
    UIText* t = text_of(parameters[i]);
    if (!t) continue;
    if (t->text() != list[i]) t->SetText(list[i]);
    t->SetColor(UIObject::ToRGB(i < color.size() ? color[i] : 0xFFFFFF));
  }
}

void EquipCanvas::ChangeMode(EquipMode mode) {
  plat::ui::Tree& t = tree();
  if (mode == EquipMode::TOP) {
    if (t.alive(menu)) t.at(menu).shown = true;
    t.destroy(sub);
    // Cleared along with the page, so that GetScrollView does not search below a destroyed node.
    sub = kNoNode;
    if (CharaTabManager* m = tabs()) m->SetActive(true);
    // mode_ still holds the page being left, which is why it is assigned at the very end. Leaving
    // ARMOUR returns to button 2, HEAD to 1 and the rest to 0.
    const int back = mode_ == EquipMode::ARMOUR ? 2 : mode_ == EquipMode::HEAD ? 1 : 0;
    if (UIButton* b = button(back)) {
      t.select(b->node());
      b->count = true;
      b->focus = true;
      SetText(b->Content);
    }
  } else {
    if (t.alive(menu)) t.at(menu).shown = false;
    UIObject* page = UIObject::Create<UIObject>("ui/Equip/List");
    sub = page ? page->node() : kNoNode;
    if (page) t.set_parent(sub, panel);
  }
  mode_ = mode;
}

ListManager* EquipCanvas::GetScrollView() const {
  return tree().script_in_children<ListManager>(sub);
}

void EquipCanvas::ClickBackButton() {
  if (mode_ == EquipMode::TOP) {
    UICanvasBase::ClickBackButton();
    return;
  }
  // Both flags together mean that the page was left by cancel; the page itself stays until
  // ChangeMode is called.
  submitFlag = true;
  cancelFlag = true;
}

}  // namespace CanvasMenu
