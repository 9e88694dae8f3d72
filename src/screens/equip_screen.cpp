/*
 * Runs the equipment page: frame() polls a widget canvas for the chosen member and its submit,
 * cancel and end flags and turns them into equipment changes, while draw() refreshes the buttons,
 * figures and model. enter() has to come first, since it opens the canvas and notes which models
 * were already loaded; leave() undoes both. The item under the list cursor is previewed twice
 * over: gl.equ_wep, equ_amr and equ_hed dress the model, and the figures are worked out on a
 * scratch copy of the state. gl.have_item_list ties list rows to items, and gl.genCnt delays
 * loading and drawing the model.
 */
#include "screens/equip_screen.h"

#include "core/hooks.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include <glm/gtc/quaternion.hpp>

#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/canvas/equip_canvas.h"
#include "menu/menu.h"
#include "menu/model_preview.h"
#include "menu/screen_text.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "screens/kept_model.h"
#include "screens/screens.h"
#include "tables/battle_data_tables.h"
#include "tables/item_tables.h"
#include "tables/tables.h"

using CanvasMenu::ArmourButton;
using CanvasMenu::EquipCanvas;
using CanvasMenu::EquipMode;
using CanvasMenu::UIButton;
using CanvasMenu::UICanvasBase;
using CanvasMenu::UIObject;
using CanvasMenu::WeaponButton;
using screen_text::lang;

namespace {

// One value plays three parts: the entry in gl.have_item_list that empties a slot, the canvas
// index of that row, and the item argument that makes item_soubi_sub take the piece off.
constexpr int kTakeOff = 9999;
constexpr int kWhite = 0xFFFFFF, kLoss = 0xFF432E, kGain = 0x00FFFF;
constexpr int kNoticeFrames = 60;
constexpr float kPreviewScale = kMemberPreviewScale;

// Per-character values lie in runs inside scr_hensu, so base + ch is the index. There is no range
// check: ch must not be negative.
int16_t at(const GameLib& gl, int base, int ch) { return gl.scr_hensu[static_cast<size_t>(base + ch)]; }

// A weapon stock entry as the equipping takes it: the id from the entry's
// low byte (ids 256-259 too), the instance in bits 16-23.
int packed_weapon(int entry) { return ((entry & 0xFF) + 100) + (((entry >> 8) & 0xFF) << 16); }

}  // namespace

EquipScreen::EquipScreen(gameSystem& g) : g(g), view_(g) {}
EquipScreen::~EquipScreen() = default;

// Turns a tab position into a character number. A position outside 0 to 5 gives -1, and callers
// treat a negative result as no member there.
int EquipScreen::member(const GameLib& gl, int pos) const {
  if (pos < 0 || pos >= 6) return -1;
  return gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + pos)];
}

// Read from the canvas mode on each call, so code that needs the kind of an open list has to ask
// before ChangeMode() puts the canvas back on the top page.
int EquipScreen::slot_kind() const {
  if (!canvas_) return -1;
  switch (canvas_->Mode()) {
    case EquipMode::WEAPON: return 0;
    case EquipMode::ARMOUR: return 1;
    case EquipMode::HEAD: return 2;
    default: return -1;
  }
}

// soubi_idx_tbl gives the start of the run for slot kind k. Pass 0, 1 or 2; the -1 that
// slot_kind() gives on the top page is no valid index.
int EquipScreen::worn(const GameLib& gl, int k, int ch) const {
  return at(gl, ItemTables::soubi_idx_tbl[static_cast<size_t>(k)], ch);
}

// Puts the previewed set back to what ch really wears. It is needed after a cancelled or refused
// choice, because browsing a list overwrites one of these three fields.
void EquipScreen::preview_worn(GameLib& gl, int ch) {
  if (ch < 0) return;
  gl.equ_wep = at(gl, hensu::kEquipPlace0, ch);
  gl.equ_amr = at(gl, hensu::kEquipPlace1, ch);
  gl.equ_hed = at(gl, hensu::kEquipPlace2, ch);
}

// ---------------------------------------------------------------- opening

void EquipScreen::enter(GameLib& gl) {
  Render& r = g.render;
  menu_soubi_no = -1;
  const plat::ui::NodeId root = view_.open(g.japan ? "ui/EquipCanvas" : "ui/e_EquipCanvas");
  canvas_ = root == plat::ui::kNoNode ? nullptr : view_.tree().script<EquipCanvas>(root);
  top_shown_.reset();
  // canvas_ is null from here on, and frame() answers that by asking the menu to return. The early
  // exit leaves the member models and the gl fields below untouched.
  if (!canvas_) {
    plat::log_once("equip-canvas", "equipment screen: its canvas template is missing; the screen does not open");
    view_.close();
    return;
  }
  {
    camera_ = view_.templates().instantiate(view_.tree(), "ui/UICamera");
    canvas_->camera = camera_;
    std::vector<int> members;
    for (int i = 0; i < g.party.player_num_get(gl); ++i) members.push_back(member(gl, i));
    canvas_->Init(members);
    // each tab names its member under the face
    for (CanvasMenu::CharaTab* tab : canvas_->tabs()->list)
      if (auto* name = CanvasMenu::text_of(view_.tree().find(tab->node(), "Name")))
        name->SetText(g.menu.get_chr_name(gl, tab->CharaID));
    // The full copy is made once per opening; figures_with() then refreshes just the two saved
    // arrays in it.
    scratch_ = std::make_unique<GameLib>(gl);
  }
  // Bits set below mark models that exist before this screen loads one itself. model_step() and
  // leave() read them to tell a model that has to be kept from one they may free.
  btl_model_load_flg = btl_model_del_flg = 0;
  for (int i = 0; i < 4; ++i) {
    const int ch = member(gl, i);
    if (ch < 0 || !r.cobj(ch)) continue;
    // a battle model kept loaded: dressed, scaled and placed for the preview
    preview_worn(gl, ch);
    rest_kept_model(g, gl, ch, kPreviewScale);
    btl_model_load_flg |= 1 << ch;
  }
  // The loop above leaves the last kept member's equipment in the preview fields, so they are set
  // again for the first tab.
  preview_worn(gl, member(gl, 0));
  member_preview_camera(r);
  gl.sftKeyChg = 3;
  gl.show_chr_sel = 1;
  gl.show_chr = 0;
  gl.selEqu = 0;
  gl.selAsk = 0;
  // While the first member stays selected, model_step() lowers this once per frame and loads the
  // model when it reaches 0, in the fifth frame.
  gl.genCnt = 5;
  gl.selOptSta = 1;
  gl.sub_cock_draw_cancel_flg = 1;
  gl.menu_title = lang(g.japan, "装備", "Equipment");
  gl.itemIdx = 0;
  gl.itemIdxSta = 0;
}

// ---------------------------------------------------------------- control

void EquipScreen::frame(GameLib& gl) {
  if (!canvas_) {
    gl.menu_ret_req_flg = 1;
    gl.menu_ret_snd_cancel_flg = 1;
    return;
  }
  view_.input(gl);
  if (!canvas_->Active()) canvas_->SetActive(true);
  // show_chr still holds the position from before this input. model_step() compares the two to
  // notice a change of member.
  const int p = gl.show_chr;
  gl.show_chr = static_cast<int8_t>(canvas_->GetSelectChara());
  const int ch = member(gl, gl.show_chr);
  if (canvas_->endFlag) {
    gl.menu_ret_req_flg = 1;
    gl.menu_ret_snd_cancel_flg = 1;
  }
  if (const int snd = UICanvasBase::TakeSound(); snd >= 0) g.device.snd_req_sub(snd, 1);
  // A button that asks first opened the confirm dialog: it opens over this
  // screen, which waits suspended for the answer.
  if (canvas_->dialogNode != plat::ui::kNoNode && g.menu.top_screen() == this)
    g.screens.canvas_dialog.open(gl, *this, view_, *canvas_);
  bool refresh = false;
  // On a list page a submit ends the list, by choice or, with cancelFlag also set, by cancelling.
  // On the top page it runs the button numbered Index. Both flags are cleared afterwards so that
  // one press acts once.
  if (canvas_->submitFlag) {
    if (canvas_->Mode() != EquipMode::TOP) {
      // leave_list() has to run before the mode change: it takes the slot kind from the mode that
      // is still set.
      leave_list(gl, ch);
      canvas_->ChangeMode(EquipMode::TOP);
    } else {
      // Taken before Index is cleared below. Buttons 3 and 4 change equipment while the member
      // stays the same, so model_step() would not notice without this flag.
      refresh = canvas_->Index == 3 || canvas_->Index == 4;
      top_command(gl, ch);
      // 0 is neither the -1 for nothing nor a weapon id, so the first draw of a newly opened list
      // sees a difference and sets the preview.
      menu_soubi_no = 0;
      canvas_->Index = 0;
    }
    canvas_->submitFlag = canvas_->cancelFlag = false;
  }
  model_step(gl, ch, p, refresh);
  if (notice_frames_ > 0) --notice_frames_;
}

void EquipScreen::leave_list(GameLib& gl, int ch) {
  const int k = slot_kind();
  if (k < 0 || ch < 0) return;
  // Nothing has been equipped while browsing, so cancelling just restores the preview fields and
  // the model's texture.
  if (canvas_->cancelFlag) {
    preview_worn(gl, ch);
    g.render.SetTexture(gl, ch);
    return;
  }
  const int index = canvas_->Index;
  int item = kTakeOff;
  if (index != kTakeOff) {
    // An index with no entry behind it changes nothing.
    if (index < 0 || index >= gl.have_item_list_max) return;
    const int e = gl.have_item_list[static_cast<size_t>(index)];
    // For weapons e is a position in the stock, 0 to 149, and the stock entry is packed for
    // equipping: entry 0x0305 gives id 5 + 100 = 105 with instance 3, so 0x30069. Armour and head
    // gear entries are item ids already.
    if (e == kTakeOff) item = kTakeOff;
    else if (k == 0) item = e >= 0 && e < 150 ? packed_weapon(static_cast<uint16_t>(at(gl, hensu::kWeaponStock, e))) : kTakeOff;
    else item = e;
  }
  if (g.party.item_soubi_sub(gl, k, item, ch, -1, 0, 0, false) < 0 && k == 0 && item == kTakeOff) {
    // the stock has no room for it: the weapon stays worn
    notice_ = lang(g.japan, "武器が持ちきれません！", "You can't carry any more weapons!");
    notice_frames_ = kNoticeFrames;
    g.device.snd_req_sub(kNoticeSound, 1);
    preview_worn(gl, ch);
    g.render.SetTexture(gl, ch);
  }
  // Putting a piece on or off changes what can be listed, so the candidates for this slot are
  // gathered again.
  g.party.soubi_list_set(gl, ch, k);
}

void EquipScreen::top_command(GameLib& gl, int ch) {
  if (ch < 0) return;
  switch (canvas_->Index) {
    // The buttons run weapon, head, body, but the slot kinds run weapon 0, body 1, head 2, which
    // is why buttons 1 and 2 pass crossed numbers.
    case 0: fill_list(gl, ch, 0); break;
    case 1: fill_list(gl, ch, 2); break;
    case 2: fill_list(gl, ch, 1); break;
    case 3: g.party.saikyou_soubi_set(gl, ch, 0); break;
    case 4:
      for (int i = 0; i < g.party.player_num_get(gl); ++i)
        if (member(gl, i) >= 0) g.party.saikyou_soubi_set(gl, member(gl, i), 0);
      break;
    default: break;
  }
}

void EquipScreen::fill_list(GameLib& gl, int ch, int k) {
  // The mode is set first, so that GetScrollView() below is asked while the canvas is on the page
  // being filled. Rows are then added in the order of gl.have_item_list, because the canvas index
  // is later used to look into that same list.
  canvas_->ChangeMode(k == 0 ? EquipMode::WEAPON : k == 2 ? EquipMode::HEAD : EquipMode::ARMOUR);
  g.party.soubi_list_set(gl, ch, k);
  CanvasMenu::ListManager* list = canvas_->GetScrollView();
  if (!list) return;
  for (int i = 0; i < gl.have_item_list_max; ++i) {
    const int e = gl.have_item_list[static_cast<size_t>(i)];
    if (e == kTakeOff) {
      UIButton* row = UIObject::Create<UIButton>(g.japan ? "ui/Equip/NoEquip" : "ui/Equip/e_NoEquip");
      if (!row) continue;
      list->AddList(*row);
      // The row answers with kTakeOff instead of its place in the list, and leave_list() and
      // candidate() accept that value as it is.
      row->SetIndex(kTakeOff);
    } else if (k == 0) {
      auto* row = UIObject::Create<WeaponButton>("ui/Equip/WeaponButton");
      if (!row) continue;
      SetWeapon(gl, static_cast<uint16_t>(at(gl, hensu::kWeaponStock, e)), *row);
      list->AddList(*row);
    } else {
      auto* row = UIObject::Create<ArmourButton>(k == 2 ? "ui/Equip/HeadButton" : "ui/Equip/ArmourButton");
      if (!row) continue;
      SetArmour(gl, e, *row);
      list->AddList(*row);
    }
  }
  list->AddEmptyButton();
}

// A worn weapon and its instance, as a stock entry reads.
void EquipScreen::SetWeapon(GameLib& gl, int id, WeaponButton& item) {
  // The instance sits in bits 8-15 and the weapon in the low byte: 0x0205 is instance 2 of weapon
  // 105. Level, colour and slots belong to the instance; name, text and power belong to the
  // weapon.
  const int n = (id >> 8) & 0xFF;
  const int w = (id & 0xFF) + 100;  // the id is the entry's low byte + 100, also for ids 256-259
  const bool ja = g.japan;
  std::string title(ItemTables::item_name(w, ja));
  const int lv = g.party.get_wep_param(gl, n, 1);
  if (lv > 0) title += lang(ja, "＋", "+") + UIObject::GetZenNum(std::to_string(lv));
  item.SetTitle(title);
  item.SetText(std::string(ItemTables::item_setumei(w, 0, ja)) + "\n" + std::string(ItemTables::item_setumei(w, 1, ja)));
  item.SetTitleColor(Tables::col_tbl[static_cast<size_t>(std::clamp(g.party.get_have_wep_col_num(gl, n), 0, 19))]);
  int value[4], kind[4];
  for (int i = 0; i < 4; ++i) {
    // Parameters 2 to 5 hold the amounts of the four slots, and 10 to 13 hold their kinds in the
    // same order.
    value[i] = g.party.get_wep_param(gl, n, 2 + i);
    kind[i] = g.party.get_wep_param(gl, n, 10 + i);
    if (kind[i] > 41) kind[i] = 0;  // a slot the weapon does not have shows no icon
  }
  item.SetParameters(value, kind);
  // the row's attack: the weapon's own power and its level, as the lists rate it
  item.SetAttack(ItemTables::wep_str(w) + std::max(lv, 0));
}

void EquipScreen::SetArmour(GameLib& gl, int id, ArmourButton& button) {
  (void)gl;
  const bool ja = g.japan;
  button.SetTitle(ItemTables::item_name(id, ja));
  button.SetText(std::string(ItemTables::item_setumei(id, 0, ja)) + "\n" + std::string(ItemTables::item_setumei(id, 1, ja)));
  button.SetParameters(ItemTables::amr_def(id));
}

// ------------------------------------------------------------------ models

void EquipScreen::model_step(GameLib& gl, int ch, int prev, bool refresh) {
  Render& r = g.render;
  // With the same member and no forced refresh this is just the countdown. The load happens in the
  // one call that brings genCnt to 0; after that the method returns at once until something
  // changes.
  if (!refresh && gl.show_chr == prev) {
    if (gl.genCnt == 0) return;
    if (--gl.genCnt == 0 && ch >= 0) {
      // A model kept from before the screen is not loaded again; it just gets the texture for the
      // previewed set.
      if ((btl_model_load_flg >> ch & 1) == 0) r.soubi_chr_img_get(gl, gl.show_chr, kPreviewScale, kPreviewScale, kPreviewScale, gl.equ_wep, gl.equ_amr, -1, gl.equ_hed);
      r.SetTexture(gl, ch);
    }
    return;
  }
  const int d = member(gl, prev);
  if (d >= 0) {
    // soubi_chr_img_del is kept for models this screen loaded itself. For one that was there
    // before, only a delete request for its object is made.
    if (btl_model_load_flg >> d & 1) r.g3d_del_req(r.cobj(d));
    else r.soubi_chr_img_del(gl, d);
  }
  if (ch >= 0) g.menu.skill_soubi_chk(gl, ch);
  preview_worn(gl, ch);
  // The new model is loaded four frames later, so passing quickly over several tabs restarts the
  // count instead of loading each member.
  gl.genCnt = 4;
}

// ----------------------------------------------------------------- drawing

void EquipScreen::draw(GameLib& gl) {
  if (!canvas_) return;
  gl.show_chr = static_cast<int8_t>(canvas_->GetSelectChara());
  const int ch = member(gl, gl.show_chr);
  if (canvas_->Mode() == EquipMode::TOP) {
    if (ch >= 0) refresh_top(gl, ch);
  } else {
    top_shown_.reset();  // a list page may change the buttons: the top is rebuilt on return
  }
  if (canvas_->Mode() != EquipMode::TOP && gl.have_item_list_max > 0 && ch >= 0) {
    const int index = canvas_->Index;
    // -1 stands for an empty slot, both for the take-off row and for an index outside the list.
    int no = -1;
    if (index >= 0 && index < gl.have_item_list_max) {
      const int e = gl.have_item_list[static_cast<size_t>(index)];
      if (e != kTakeOff) no = slot_kind() == 0 ? (at(gl, hensu::kWeaponStock, e) & 0xFF) + 100 : e;
    }
    // The preview field and the texture are updated when the item under the cursor changes, not in
    // each frame the cursor rests on it.
    if (no != menu_soubi_no) {
      menu_soubi_no = no;
      const int k = slot_kind();
      (k == 1 ? gl.equ_amr : k == 2 ? gl.equ_hed : gl.equ_wep) = static_cast<int16_t>(no);
      g.render.SetTexture(gl, ch);
    }
  }
  // The figures go to the canvas before it is stepped and drawn, so they match the cursor of this
  // same frame.
  if (ch >= 0) soubi_param_draw(gl, ch, -1);
  view_.step();
  g.menu.draw_menu_back(gl);
  view_.draw(gl);
  Render& r = g.render;
  screen_text::Pen pen{r, gl};
  // After a change of member genCnt runs 4, 3, 2 with this text, then 1 without it, and at 0
  // draw_model() starts drawing.
  if (gl.genCnt > 1) pen.text("Now Loading...", 248, 377, 24, kWhite, true);
  if (notice_frames_ > 0) {
    r.fillRectRGB(180, 280, 600, 80, 0xE0101828u, 0, 0);
    pen.text(notice_, 480, 306, 26, kWhite, true);
  }
  // The model is drawn over the 2D layers: while the confirm dialog is up it
  // would stand over the dialog, so it waits for the answer.
  if (ch >= 0 && canvas_->dialogNode == plat::ui::kNoNode) draw_model(gl, ch);
}

void EquipScreen::refresh_top(GameLib& gl, int ch) {
  const bool ja = g.japan;
  // The buttons are rebuilt only when the member or what is worn changed.
  const std::array<int, 6> shown = {ch, ja ? 1 : 0, at(gl, hensu::kEquipPlace0, ch), at(gl, hensu::kWornWeaponInstance, ch),
                                    at(gl, hensu::kEquipPlace1, ch), at(gl, hensu::kEquipPlace2, ch)};
  // The weapon's instance is part of the key, since two weapons with the same id can differ in
  // level and slots.
  if (top_shown_ == shown) return;
  top_shown_ = shown;
  // The three slots are first written as empty; those with a valid item are overwritten below.
  for (int i = 0; i < 3; ++i)
    canvas_->SetTitle(i, lang(ja, "未装備", "Not equipped"), lang(ja, "何も装備されていません。", "Nothing equipped."));
  auto* weapon = dynamic_cast<WeaponButton*>(canvas_->button(0));
  const int w = at(gl, hensu::kEquipPlace0, ch);
  if (weapon) {
    if (w >= 100 && w <= 259) {
      // Puts id and instance into the layout of a stock entry, which SetWeapon() expects. Weapon
      // 258 with instance 3 becomes 0x0300 | 158 = 0x039E, and SetWeapon() adds the 100 back.
      SetWeapon(gl, ((at(gl, hensu::kWornWeaponInstance, ch) & 0xFF) << 8) | ((w - 100) & 0xFF), *weapon);
    } else {
      weapon->SetParameters();
      weapon->SetTitleColor(kWhite);
    }
  }
  if (auto* head = dynamic_cast<ArmourButton*>(canvas_->button(1))) {
    const int h = at(gl, hensu::kEquipPlace2, ch);
    if (h >= 311) SetArmour(gl, h, *head);
    else head->SetParameters();
  }
  if (auto* body = dynamic_cast<ArmourButton*>(canvas_->button(2))) {
    const int a = at(gl, hensu::kEquipPlace1, ch);
    if (a >= 260 && a <= 310) SetArmour(gl, a, *body);  // only body armour: 260..310 (the table starts at 260)
    else body->SetParameters();
  }
  canvas_->SetTitle(3, g.menu.get_chr_name(gl, ch) + lang(ja, "\n最強装備", "\n Strongest"),
                    lang(ja, "装備を最強にします。", "Strengthen equipment."));
}

void EquipScreen::draw_model(GameLib& gl, int ch) {
  Render& r = g.render;
  plat::SceneObject* obj = r.cobj(ch);
  if (gl.genCnt != 0 || !obj) return;
  draw_model_preview(r, obj, r._cam, r._rot, r.field_of_view);
}

// ----------------------------------------------------------------- figures

EquipScreen::Figures EquipScreen::GetParametersList(GameLib& gl, int chr) {
  const auto sum = [&](int a, int b, int c) { return at(gl, a, chr) + at(gl, b, chr) + at(gl, c, chr); };
  Figures f{};
  f[0] = std::min(g.party.chr_para_get(gl, chr, 8), 9999);
  f[1] = std::min(sum(hensu::kEnLevel, hensu::kEnPerm, hensu::kEnEquip), 999);
  f[2] = std::min(sum(hensu::kStrLevel, hensu::kStrPerm, hensu::kStrEquip), 999);
  f[3] = std::min(sum(hensu::kVitLevel, hensu::kVitPerm, hensu::kVitEquip), 999);
  f[4] = std::min(sum(hensu::kIntLevel, hensu::kIntPerm, hensu::kIntEquip), 999);
  f[5] = std::min(sum(hensu::kSpdLevel, hensu::kSpdPerm, hensu::kSpdEquip), 999);
  f[6] = g.party.get_equ_wep_atk(gl, chr, 0);
  const int h = at(gl, hensu::kEquipPlace2, chr), a = at(gl, hensu::kEquipPlace1, chr);
  // Defence starts from the VIT sum without the cap of 999 used for f[3], and has no cap of its
  // own. Head gear counts from id 311 and body armour from 260, so an empty slot adds nothing.
  f[7] = sum(hensu::kVitLevel, hensu::kVitPerm, hensu::kVitEquip) + (h > 310 ? ItemTables::amr_def(h) : 0) +
         (a > 259 ? ItemTables::amr_def(a) : 0);
  return f;
}

EquipScreen::Figures EquipScreen::figures_with(GameLib& gl, int chr, int k, int cand) {
  if (!scratch_) scratch_ = std::make_unique<GameLib>(gl);
  // Copying these two arrays anew wipes the candidate tried by the last call. The other fields
  // keep the values they had when the copy was made.
  scratch_->scr_hensu = gl.scr_hensu;
  scratch_->scr_flg = gl.scr_flg;
  g.party.item_soubi_sub(*scratch_, k, cand, chr, -1, 1, 1, false);
  return GetParametersList(*scratch_, chr);
}

EquipScreen::Figures EquipScreen::figures_by_trial(GameLib& gl, int chr, int k, int cand) {
  // What is worn, and the weapon's instance, have to be read before the candidate goes on, or
  // there would be nothing to put back.
  const int old = worn(gl, k, chr);
  const int inst = k == 0 ? at(gl, hensu::kWornWeaponInstance, chr) : 0;
  g.party.item_soubi_sub(gl, k, cand, chr, -1, 1, 1, false);
  const Figures f = GetParametersList(gl, chr);
  // Rebuilds the form item_soubi_sub takes: weapon 105 with instance 3 is 105 + 0x30000 = 196713.
  // A negative old value means the slot was empty, so it is emptied again.
  const int back = old < 0 ? kTakeOff : k == 0 ? (old & 0xFFFF) + ((inst & 0xFF) << 16) : old;
  g.party.item_soubi_sub(gl, k, back, chr, -1, 1, 1, false);
  return f;
}

// -1 means that the cursor is on nothing that can be compared, unlike kTakeOff, which is a real
// candidate and shows the loss from an empty slot.
int EquipScreen::candidate(const GameLib& gl) const {
  const int index = canvas_->Index;
  if (index == kTakeOff) return kTakeOff;
  if (index < 0 || index >= gl.have_item_list_max) return -1;
  const int e = gl.have_item_list[static_cast<size_t>(index)];
  if (e == kTakeOff) return kTakeOff;
  if (slot_kind() != 0) return e;
  return e >= 0 && e < 150 ? packed_weapon(static_cast<uint16_t>(at(gl, hensu::kWeaponStock, e))) : -1;
}

EquipScreen::FigureText EquipScreen::figure_text(int base, int trial) const {
  FigureText t{UIObject::GetNumberString(base), kWhite};
  if (trial == base) return t;
  const int diff = trial - base;
  // Equal values have returned already, so diff is not 0 here and below 1 means negative. A base
  // of 120 with a trial of 135 shows 120, a plus and 15 in kGain; a trial of 110 shows a minus and
  // 10 in kLoss.
  const bool loss = diff < 1;
  t.color = loss ? kLoss : kGain;
  t.text += loss ? lang(g.japan, "－", "-") : lang(g.japan, "＋", "+");
  t.text += UIObject::GetNumberString(std::abs(diff));
  return t;
}

void EquipScreen::soubi_param_draw(GameLib& gl, int chr, int chkItem) {
  (void)chkItem;  // always the worn item, with its instance
  const Figures base = GetParametersList(gl, chr);
  // Without a list or a candidate the trial equals the base, and each figure is plain white.
  Figures trial = base;
  const int k = slot_kind();
  if (k >= 0 && gl.have_item_list_max > 0)
    if (const int cand = candidate(gl); cand != -1) trial = figures_with(gl, chr, k, cand);
  for (int i = 0; i < kFigures; ++i) {
    FigureText t = figure_text(base[static_cast<size_t>(i)], trial[static_cast<size_t>(i)]);
    texts_[static_cast<size_t>(i)] = std::move(t.text);
    colors_[static_cast<size_t>(i)] = t.color;
  }
  canvas_->SetParameters(texts_, colors_);
}

// ------------------------------------------------------------------ return

void EquipScreen::leave(GameLib& gl) {
  Render& r = g.render;
  // Until the canvas has set endFlag, leaving just presses its back button. The teardown below
  // runs on a later call, or at once if the canvas never opened.
  if (canvas_ && !canvas_->endFlag) {
    canvas_->ClickBackButton();
    return;
  }
  if (canvas_) canvas_->Delete();
  view_.close();
  canvas_ = nullptr;
  camera_ = plat::ui::kNoNode;
  scratch_.reset();
  for (int slot = 0; slot < 6; ++slot) {
    if (btl_model_load_flg >> slot & 1) r.g3d_del_req(r.cobj(slot));
    else if (r.cobj(slot)) r.soubi_chr_img_del(gl, slot);  // loaded here: freed
  }
  gl.sftKeyChg2 = 0;
  gl.genCnt = 0;
  gl.sub_cock_draw_cancel_flg = 0;
  gl.menu_title = lang(g.japan, "MENU", "Menu");
  gl.show_chr_sel = 0;
  g.menu.sel_ctrl_sub_init(gl, 2, gl.selMnu < 12 ? gl.selMnu : 0, 12, 6, 1);
  // enter() gave the kept models the preview scale. The flags are cleared only after this loop, as
  // both loops here depend on them.
  for (int c = 0; c < 4; ++c)
    if (btl_model_load_flg >> c & 1) r.M_postScale(c, 1.495f, 1.495f, 1.495f);  // the battle scale back
  btl_model_load_flg = btl_model_del_flg = 0;
  g.menu.kill_menu();
}
