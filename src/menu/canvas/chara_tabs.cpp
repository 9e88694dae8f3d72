/*
 * Builds the row of tabs and keeps the chosen index and the cursor's place in step. A tap on a tab
 * and a left or right move on the cursor both end in CharaTabManager::OnSelectChara;
 * UICanvasBase::TouchFlag, set by the first and cleared by the second, tells it whether to select
 * the cursor. Tabs reach their manager through a static pointer that Create sets, so one manager
 * at a time serves them.
 */
#include "menu/canvas/chara_tabs.h"

#include "menu/canvas/equip_canvas.h"

namespace CanvasMenu {

using plat::ui::Dir;

CharaTabManager* CharaTab::manager = nullptr;

void CharaTab::Init(int chara_id, int index) {
  Index = index;
  CharaID = chara_id;
  image = tree().at(node()).kind == plat::ui::Kind::Image ? node() : kNoNode;
  // The walk visits every shown node below, and the kNoNode test makes the first image found the
  // one that is kept.
  if (image == kNoNode)
    tree().walk_shown(node(), [&](NodeId n) {
      if (image == kNoNode && tree().at(n).kind == plat::ui::Kind::Image) image = n;
    });
  if (tree().alive(image)) tree().at(image).sprite = UISprite::Get("chara", chara_id);
  ActiveFlag = true;
}

void CharaTab::SelectOn() {
  if (!ActiveFlag || !manager) return;
  // Set before OnSelectChara, which reads it to leave the tree's selection where it is. The sound
  // is asked for only when the tab really changes.
  UICanvasBase::TouchFlag = true;
  if (manager->SelectIndex() != Index) UICanvasBase::Sound = SE::Select;
  manager->OnSelectChara(Index);
}

bool CharaTab::handle(plat::ui::Handler h, const std::string& arg) {
  (void)arg;
  if (h != plat::ui::Handler::SelectOn) return false;
  SelectOn();
  return true;
}

void CharaTab::update() {
  if (!tree().alive(image)) return;
  // The face pulses only under key control, with the cursor selected and this tab chosen;
  // otherwise it goes back to white, which also ends a pulse cut off halfway.
  const bool pulse = manager && !UICanvasBase::TouchFlag && tree().selected() == manager->cursor &&
                     manager->SelectIndex() == Index;
  tree().at(image).color = pulse ? Fade(FadeCount) : plat::ui::kWhite;
}

CharaTabManager* CharaCursor::manager() const { return tree().script<CharaTabManager>(manager_node); }

bool CharaCursor::on_move(Dir d) {
  UICanvasBase::TouchFlag = false;
  CharaTabManager* m = manager();
  if (m && (d == Dir::Left || d == Dir::Right)) {
    UICanvasBase::Sound = SE::Select;
    // The sum may be one step out of range; the setter wraps it. With four tabs, left from 0 gives
    // -1 and lands on 3, right from 3 gives 4 and lands on 0.
    m->SetSelectIndex(m->SelectIndex() + (d == Dir::Left ? -1 : 1));
    m->OnSelectChara(m->SelectIndex());
    return true;
  }
  UICanvasBase::TouchFlag = false;
  button_move(d);
  return true;
}

CharaTabManager::~CharaTabManager() {
  // A later manager may have taken the pointer over in Create, and then it must stay.
  if (CharaTab::manager == this) CharaTab::manager = nullptr;
}

// Wraps to the opposite end and not by remainder: with four tabs, 6 becomes 0, not 2.
void CharaTabManager::SetSelectIndex(int v) {
  const int n = static_cast<int>(list.size());
  selectIndex_ = v;
  if (selectIndex_ < 0) selectIndex_ = n - 1;
  if (selectIndex_ >= n) selectIndex_ = 0;
}

// The row's own position is added because the cursor is not placed relative to the row, as the
// tabs are. For four tabs and a row at x 400, index 2 gives 400 - 68 * 3 + 136 * 2 = 468.
float CharaTabManager::cursor_x(int index) const {
  const float n = static_cast<float>(list.size());
  return tree().at(node()).pos.x - kTabPitch / 2 * (n - 1) + kTabPitch * static_cast<float>(index);
}

void CharaTabManager::Create(const std::vector<int>& charaID) {
  CharaTab::manager = this;
  for (size_t i = 0; i < charaID.size(); ++i) {
    CharaTab* tab = UIObject::Create<CharaTab>("ui/CharaTab");
    if (!tab) continue;
    tab->Init(charaID[i], static_cast<int>(i));
    tree().set_parent(tab->node(), node());
    // the tabs stand kTabPitch apart, centred on the row's node
    plat::ui::Node& n = tree().at(tab->node());
    // Relative to the row. Three tabs have their centres at -136, 0 and 136; half the width is
    // taken off to get from the centre to the left edge.
    n.pos.x = -kTabPitch / 2 * static_cast<float>(charaID.size() - 1) + kTabPitch * static_cast<float>(i) - n.w / 2;
    list.push_back(tab);
  }
  if (tree().alive(cursor)) {
    const plat::ui::Vec3 m = tree().at(node()).pos;
    tree().at(cursor).pos = {cursor_x(0), m.y, m.z};
  }
}

void CharaTabManager::OnSelectChara(int index) {
  SetSelectIndex(index);
  plat::ui::Tree& t = tree();
  if (t.alive(cursor)) {
    const plat::ui::Vec3 m = t.at(node()).pos;
    t.at(cursor).pos = {cursor_x(SelectIndex()), m.y, m.z};
  }
  if (!UICanvasBase::TouchFlag)
    t.select(cursor);
  else
    arm(t.selected());
  // a list page open on another member closes by cancel
  if (auto* c = t.script_in_root<EquipCanvas>(node()); c && c->Mode() != EquipMode::TOP)
    c->submitFlag = c->cancelFlag = true;
}

// Gates taps only: CharaTab::SelectOn reads the flag, while the cursor's left and right moves do
// not.
void CharaTabManager::SetActive(bool value) {
  for (CharaTab* tab : list) tab->ActiveFlag = value;
}

}  // namespace CanvasMenu
