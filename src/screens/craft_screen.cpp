#include "screens/craft_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "core/core.h"
#include "core/draw_requests.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "menu/model_preview.h"
#include "menu/screen_text.h"
#include "party/party.h"
#include "platform/log.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {

constexpr int64_t key_bit(int key) { return int64_t{1} << key; }
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kBack = 0x100, kDecide = 0x400;
constexpr int64_t kHeldBlocksTaps = 0x4C9;
constexpr int kSeCursor = 22, kSeDecide = 23;
constexpr int kDrawBit = cpt::kCrafting;
constexpr int kRows = 6;
constexpr int kPreviewSlot = 9;
constexpr int kSheetSlot = 1;
constexpr int kWeaponCapItem = 531;
constexpr int kMarkNew = 0, kMarkHeading = 2;

bool is_weapon(int item) { return item >= 100 && item <= 259; }

using screen_text::lang;
using screen_text::Pen;

int clamp_cursor(int cur, int n) { return n <= 0 ? 0 : std::clamp(cur, 0, n - 1); }
// The first visible row for a cursor: the cursor, or the last page when the
// cursor lies on it; never below 0.
int first_row(int cur, int n) { return std::max(0, cur + kRows >= n ? n - kRows : cur); }

}  // namespace

// ---------------------------------------------------------------- opening

void CraftScreen::enter(GameLib& gl) {
  gl.sftKeyChg = 3;
  gl.sftKeyChg2 = 0;
  gl.genCnt = gl.scr_flg[static_cast<size_t>(flg::kThreeCapsules)] == 1 ? 3 : 2;
  gl.selOpt = gl.selOptSta = gl.selEqu = gl.selOdr = gl.selUse = gl.selSys = 0;
  gl.genFlg = 0;
  gl.gousei_sozai = {-1, -1, -1};
  gl.gousei_item_no = -1;
  std::fill_n(gl.shop_price_list.begin(), 106, 0);
  g.shared_data.key_spr_not_draw = 1;
  g.render.image_ptn_set_name_png(gl, "set", kSheetSlot, g.tables.sys06_ptn, 444, 11, SheetStore::kNoPalette);
  gl.zukan_monster_group_tbl[0] = -1;
  const auto& c = BattleDataTables::zukan_cam_tbl[0];
  const glm::quat q(glm::vec3(c[3], c[4], c[5]) * 0.017453292f);
  this->cam[0] = c[0], this->cam[1] = c[1], this->cam[2] = c[2];
  rot[0] = q.x, rot[1] = q.y, rot[2] = q.z, rot[3] = q.w;
  fov = c[6];
  g.render.draw_2d_req_init(gl);
  effect_frames = 0;
}

// ------------------------------------------------------------------ input

void CraftScreen::frame(GameLib& gl) {
  gl.cptDrw |= kDrawBit;
  Render& r = g.render;
  if (gl.farm_efe_set == 1) {
    gl.sftKeyChg = 0;
    // An effect that never reports its end (no picture for it) lets go
    // once the queue is empty and its time is up.
    const bool queued = std::any_of(gl.draw_2d_req_efe_tbl.begin(), gl.draw_2d_req_efe_tbl.end(),
                                    [](const auto& s) { return s[0] != -1; });
    if (++effect_frames >= kEffectFrames && !queued) r.req_efe_idx = 0;
    if (r.req_efe_idx <= 0) {
      r.req_efe_idx = 0;
      gl.farm_efe_set = 0;
      gl.sftKeyChg = 3;
    }
    return;
  }
  if (gl.dialogFlg != 0) return;
  if (gl.joyTrg & kBack) {
    leave(gl);
    return;
  }
  if (gl.selOptSta == 1) list_ctrl(gl);
  else main_ctrl(gl, (gl.joyTrg & kDecide) != 0);
}

void CraftScreen::leave(GameLib& gl) {
  g.device.snd_req_sub(kSeDecide, 1);
  if (gl.selOptSta == 1 && gl.selOdr == 1) {
    back_to_material_view(gl);
  } else if (gl.selOptSta == 1) {
    gl.selOptSta = 0;
    preview_delete(gl);
    gl.scr_hensu[hensu::kMaterialCursor] = static_cast<int16_t>(idx_);
  } else if (gl.selEqu == 2) {
    g.party.sozai_gousei_end(gl);
    gl.selOpt = 0;
    gl.selEqu = 0;
  } else if (gl.selEqu == 1) {
    gl.selEqu = 0;
  } else {
    end_screen(gl);
  }
}

void CraftScreen::main_ctrl(GameLib& gl, bool decide) {
  const int64_t trg = gl.joyTrg;
  const bool taps = (gl.joyCnt & kHeldBlocksTaps) == 0;
  if (gl.selEqu == 2) {
    if (taps && (trg & key_bit(14))) decide = true;
  } else if (gl.selEqu == 1) {
    if (taps && (trg & key_bit(18))) gl.selAsk = 0, decide = true;
    if (taps && (trg & key_bit(19))) gl.selAsk = 1, decide = true;
  } else if (taps) {
    for (int i = 0; i < 4; ++i) {
      if (!(trg & key_bit(14 + i))) continue;
      if (i < 3 && i >= gl.genCnt) continue;
      if (i == 3 && gl.gousei_item_no < 0) continue;
      gl.selOpt = i;
      decide = true;
    }
  }
  if (!decide) {
    const int64_t cnt = gl.joyCnt;
    if (gl.selEqu == 1) {
      if (cnt & (kLeft | kRight)) gl.selAsk ^= 1, g.device.snd_req_sub(kSeCursor, 1);
    } else if (gl.selEqu == 0 && gl.selOpt < 3) {
      if (cnt & kLeft) gl.selOpt = gl.selOpt == 0 ? gl.genCnt - 1 : gl.selOpt - 1, g.device.snd_req_sub(kSeCursor, 1);
      else if (cnt & kRight) gl.selOpt = gl.selOpt + 1 >= gl.genCnt ? 0 : gl.selOpt + 1, g.device.snd_req_sub(kSeCursor, 1);
      else if ((cnt & (kUp | kDown)) && gl.gousei_item_no >= 0) gl.selOpt = 3, g.device.snd_req_sub(kSeCursor, 1);
    } else if (gl.selEqu == 0 && (cnt & (kUp | kDown))) {
      gl.selOpt = 0;
      g.device.snd_req_sub(kSeCursor, 1);
    }
    return;
  }
  if (gl.selEqu == 0 && gl.selOpt == 3 && gl.gousei_item_no < 0) return;
  g.device.snd_req_sub(kSeDecide, 1);
  if (gl.selEqu == 1) {
    if (gl.selAsk == 1) craft(gl);
    else gl.selEqu = 0;
  } else if (gl.selEqu == 2) {
    g.party.sozai_gousei_end(gl);
    gl.selEqu = 0;
    gl.selOpt = 0;
  } else if (gl.selOpt == 3) {
    const int item = gl.gousei_item_no;
    Party& p = g.party;
    bool full;
    if (is_weapon(item))
      full = p.get_have_wep_num(gl) >= std::min(100 + 10 * p.get_have_item_num(gl, kWeaponCapItem, 0, 0), 150);
    else
      full = p.get_have_item_num(gl, item, 0, 0) >= 99;
    if (full) carry_dialog(gl, "これ以上持てません！", "You can't carry any more!");
    else gl.selEqu = 1;
  } else {
    open_material_view(gl);
  }
}

void CraftScreen::list_ctrl(GameLib& gl) {
  const int64_t trg = gl.joyTrg, cnt = gl.joyCnt;
  const bool taps = (cnt & kHeldBlocksTaps) == 0;
  const bool recipes = gl.selOdr == 1;
  const bool decide = (trg & kDecide) != 0;
  int b = 0;
  if (taps) b = (trg & key_bit(20)) ? 2 : (trg & key_bit(21)) ? 3 : (trg & key_bit(22)) ? 4 : 0;
  int32_t& cur = recipes ? gl.menu_csr : idx_;
  int32_t& top = recipes ? gl.menu_idx_start : sta_;
  const int n = recipes ? gl.mnuMax : rows_max_;
  const int old = cur;
  Menu& m = g.menu;
  // The drag list, its taps and the row keys move the cursor (a tap on the
  // row under it decides), on the cursor pair of the view that is up.
  {
    int32_t idx = cur, sta = top;
    const int sel = m.item_list_ctrl_on(gl, idx, sta, 0, kRows, 0);
    cur = n > 0 ? std::clamp(sel, 0, n - 1) : 0;
    top = sta;
  }
  // The scroll bar sets the first row; the cursor keeps its place among the rows.
  if ((gl.joy & KeyWord::_KEY_DIR_ANA_ALL3) && m.drag_button_stat_chk(0) == 0 && n > 0) {
    const int p = m.get_analog_item_bar_cur_pos(gl, 0, 218, 220);
    const int st = Menu::analog_item_start_idx_move(p, 220, n, kRows, 1, 62);
    cur = std::clamp(cur + st - top, 0, n - 1);
    top = st;
  }
  const bool held = m.drag_button_stat_chk(0) != 0;
  const bool tap_pick = cur == old && (gl.joyTrg & kDecide) != 0 && !decide;
  if (!held && !tap_pick && cur == old && (cnt & (kUp | kDown))) {
    if ((cnt & kUp) && cur > 0) --cur, g.device.snd_req_sub(kSeCursor, 1);
    else if ((cnt & kDown) && cur < n - 1) ++cur, g.device.snd_req_sub(kSeCursor, 1);
  }
  if (cur < top) top = cur;
  if (cur >= top + kRows) top = cur - kRows + 1;
  if (!held) m.drag_button_idx_chk(0, top);
  const bool moved = cur != old;
  if (!moved && !held) {
    int32_t& focus = recipes ? gl.selUse : gl.selSys;
    const int steps = recipes ? 3 : 4;
    if (cnt & kLeft) {
      focus = (focus + 1) % steps;
      g.device.snd_req_sub(kSeCursor, 1);
      if (!recipes) gl.genFlg = 0;
    } else if (cnt & kRight) {
      focus = (focus + steps - 1) % steps;
      g.device.snd_req_sub(kSeCursor, 1);
      if (!recipes) gl.genFlg = 0;
    }
    if (b > 1 || decide || tap_pick) {
      if (recipes) recipe_action(gl, b, tap_pick, decide);
      else material_action(gl, b, tap_pick, decide);
      return;
    }
  }
  if (!recipes && held) {
    gl.genFlg = 0;
  } else if (!recipes && moved) {
    preview_delete(gl);
    preview_start(gl);
  } else if (recipes && moved && gl.shop_item_list[static_cast<size_t>(cur)] >= 0) {
    g.party.recipe_data_get(gl);
  }
}

void CraftScreen::material_action(GameLib& gl, int b, bool tap_pick, bool decide) {
  const int focus = gl.selSys;
  int act = 0;  // 1 pick, 2 crafting list, 3 cue search, 4 new search
  if (b == 4) act = 2;
  else if (b == 2 || b == 3) act = focus == 1 ? 2 : (b == 3 || focus == 2) ? 3 : 4;
  else if (tap_pick) act = 1;
  else if (decide) act = focus == 0 ? 1 : focus == 1 ? 2 : focus == 2 ? 3 : 4;
  if (act == 1) {
    pick_entry(gl);
    return;
  }
  g.device.snd_req_sub(kSeDecide, 1);
  if (act == 2) open_recipe_view(gl);
  else if (act == 3) cue_search(gl, false);
  else new_search(gl);
}

void CraftScreen::recipe_action(GameLib& gl, int b, bool tap_pick, bool decide) {
  const int focus = gl.selUse;
  int act = 0;  // 1 material search, 2 back, 3 cue search
  if (b == 4) act = 2;
  else if (b == 2 || b == 3) act = focus == 1 ? 2 : (b == 3 || focus == 2) ? 3 : 0;
  else if (tap_pick) act = 1;
  else if (decide) act = focus == 0 ? 1 : focus == 1 ? 2 : 3;
  if (act == 0) return;
  if (act == 2) {
    g.device.snd_req_sub(kSeDecide, 1);
    back_to_material_view(gl);
    return;
  }
  if (act == 3) {
    g.device.snd_req_sub(kSeDecide, 1);
    cue_search(gl, true);
    return;
  }
  const int item = gl.mnuMax > 0 ? gl.shop_item_list[static_cast<size_t>(clamp_cursor(gl.menu_csr, gl.mnuMax))] : -1;
  if (item < 0) return;
  g.device.snd_req_sub(kSeDecide, 1);
  if (g.party.recipe_mon_search(gl, item, gl.gousei_sozai, gl.genCnt) == 1) {
    gl.scr_hensu[hensu::kCraftCursor] = static_cast<int16_t>(gl.menu_csr);
    gl.selOdr = 0;
    gl.selOptSta = 0;
    refresh_result(gl);
  } else {
    carry_dialog(gl, "所持している素材では作成できません！", "You can't make this with the material you have!");
  }
}

void CraftScreen::open_material_view(GameLib& gl) {
  gl.selOdr = 0;
  gl.selOptSta = 1;
  gl.selSys = 0;
  const int n = g.party.sozai_list_set(gl, rows_, gl.selOpt, gl.gousei_sozai, 0);
  rows_max_ = static_cast<int16_t>(n);
  // A kept cursor beyond a list that has since become shorter stays inside it.
  idx_ = clamp_cursor(gl.scr_hensu[hensu::kMaterialCursor], n);
  sta_ = first_row(idx_, n);
  g.menu.drag_button_init(0, 1, 373, 61, n, kRows, 1, sta_);
  preview_start(gl);
}

void CraftScreen::open_recipe_view(GameLib& gl) {
  preview_delete(gl);
  gl.scr_hensu[hensu::kMaterialCursor] = static_cast<int16_t>(idx_);
  gl.selOdr = 1;
  gl.mnuMax = static_cast<int16_t>(g.party.recipe_list_set(gl, gl.shop_item_list));
  gl.menu_csr = clamp_cursor(gl.scr_hensu[hensu::kCraftCursor], gl.mnuMax);
  gl.menu_idx_start = gl.menu_csr + kRows < gl.mnuMax ? gl.menu_csr : std::max(0, gl.mnuMax - kRows);
  gl.selUse = 0;
  if (gl.mnuMax > 0 && gl.shop_item_list[static_cast<size_t>(gl.menu_csr)] >= 0) g.party.recipe_data_get(gl);
  g.menu.drag_button_init(0, 1, 373, 61, gl.mnuMax, kRows, 1, gl.menu_idx_start);
}

void CraftScreen::back_to_material_view(GameLib& gl) {
  gl.scr_hensu[hensu::kCraftCursor] = static_cast<int16_t>(gl.menu_csr);
  gl.selOdr = 0;
  idx_ = clamp_cursor(gl.scr_hensu[hensu::kMaterialCursor], rows_max_);
  sta_ = first_row(idx_, rows_max_);
  gl.selSys = 0;
  g.menu.drag_button_init(0, 1, 373, 61, rows_max_, kRows, 1, sta_);
  preview_start(gl);
}

void CraftScreen::pick_entry(GameLib& gl) {
  const int n = rows_max_;
  if (n <= 0) return;
  const auto at = static_cast<size_t>(clamp_cursor(idx_, n));
  const int v = rows_[at];
  if (v < 0 && gl.shop_price_list[at] == kMarkHeading) return;
  g.device.snd_req_sub(kSeDecide, 1);
  auto& cap = gl.gousei_sozai[static_cast<size_t>(std::clamp(gl.selOpt, 0, 2))];
  if (v < 0) {
    cap = -1;  // the remove entry
  } else {
    cap = static_cast<int16_t>(v);
    preview_delete(gl);
  }
  gl.selOptSta = 0;
  refresh_result(gl);
  gl.scr_hensu[hensu::kMaterialCursor] = static_cast<int16_t>(idx_);
}

void CraftScreen::cue_search(GameLib& gl, bool recipes) {
  int32_t& cur = recipes ? gl.menu_csr : idx_;
  int32_t& top = recipes ? gl.menu_idx_start : sta_;
  const int n = recipes ? gl.mnuMax : rows_max_;
  std::vector<int> heads;
  if (recipes) {
    const auto& t = g.japan ? std::span<const int16_t>(FeatureTables::recipe_atama_tbl)
                            : std::span<const int16_t>(FeatureTables::e_recipe_atama_tbl);
    heads.assign(t.begin(), t.end());
  } else {
    preview_delete(gl);
    for (int i = 0; i < n; ++i)
      if (rows_[static_cast<size_t>(i)] < 0 && gl.shop_price_list[static_cast<size_t>(i)] == kMarkHeading)
        heads.push_back(i);
  }
  if (heads.empty()) return;
  int pos = heads[0];
  for (int h : heads)
    if (h > cur) {
      pos = h;
      break;
    }
  if (pos >= n) return;
  cur = pos;
  top = n < pos + kRows ? std::max(0, n - kRows) : pos;
  g.menu.drag_button_idx_chk(0, top);
  gl.not_flip_cnt = 1;
}

void CraftScreen::new_search(GameLib& gl) {
  const int n = rows_max_;
  const auto is_new = [&](int i) { return gl.shop_price_list[static_cast<size_t>(i)] == kMarkNew; };
  int found = -1;
  for (int i = idx_ + 1; i < n && found < 0; ++i)
    if (is_new(i)) found = i;
  for (int i = 0; i < idx_ && found < 0; ++i)
    if (is_new(i)) found = i;
  if (found < 0) return;
  idx_ = found;
  sta_ = n < found + kRows ? std::max(0, n - kRows) : found;
  g.menu.drag_button_idx_chk(0, sta_);
  gl.not_flip_cnt = 1;
  preview_delete(gl);
  preview_start(gl);
}

void CraftScreen::craft(GameLib& gl) {
  Party& p = g.party;
  gl.selEqu = 2;
  const int item = gl.gousei_item_no;
  if (!is_weapon(item)) {
    gl.item_chk_cnt = 1;
    p.item_chk(gl, item, 1);
  } else {
    std::array<int16_t, 8> opts{};
    p.wep_yusen_option_set(gl, item, std::span<int16_t>(opts.data(), 2), 1);
    p.gousei_wep_slot_set(gl, gl.gousei_sozai, opts);
    std::array<int16_t, 9> para{};
    std::copy(opts.begin(), opts.end(), para.begin() + 1);
    p.add_have_wep_item(gl, item, 0, para);
  }
  gl.sftKeyChg = 0;
  gl.farm_efe_set = 1;
  effect_frames = 0;
  Render& r = g.render;
  r.draw_2d_req_init(gl);
  int efe = 208;
  if (gl.genCnt == 3) {
    const bool e1 = gl.gousei_sozai[1] == -1, e2 = gl.gousei_sozai[2] == -1;
    efe = e1 && e2 ? 212 : e1 ? 210 : e2 ? 211 : 209;
  }
  r.draw_2d_req(gl, efe, g.core.screen_ofx + 480, g.core.screen_ofy + 320);
  ++r.req_efe_idx;
  g.device.Update_Counter(hensu::kStatRefines, 1);
}

void CraftScreen::end_screen(GameLib& gl) {
  preview_delete(gl);
  gl.genCnt = 0;
  gl.genFlg = 0;
  gl.scr_hensu[hensu::kMessageGameState] = 1;
  gl.scr_hensu[hensu::kMessageGameKind] = 0;
  gl.not_flip_cnt = 1;
  g.shared_data.key_spr_not_draw = 0;
  g.render.image_delete(gl, kSheetSlot);
  g.screens.close_hosted(*this);
}

void CraftScreen::refresh_result(GameLib& gl) {
  const auto& c = gl.gousei_sozai;
  gl.gousei_item_no = c[0] == -1 || (c[1] == -1 && c[2] == -1) ? -1 : g.party.gousei_item_make(gl, c[0], c[1], c[2], 0, 0);
}

void CraftScreen::carry_dialog(GameLib& gl, const char* ja, const char* en) {
  gl.dialogFlg = 5;
  gl.dlgDrwFlg = kDrawBit;
  g.menu.dialog(gl, lang(g.japan, ja, en));
}

// ---------------------------------------------------------------- preview

void CraftScreen::preview_start(GameLib& gl) {
  const int n = rows_max_;
  const int v = n > 0 ? rows_[static_cast<size_t>(clamp_cursor(idx_, n))] : -1;
  if (v < 0) {
    gl.genFlg = 0;
    return;
  }
  const int mon = g.party.sozai_ref_word(gl, v) & 0x1FF;
  gl.zukan_monster_group_tbl[0] = static_cast<int16_t>(mon);
  // The monster's row as the monster loader gives it: its picture, element and flags.
  gl.zukan_monster_dat_tbl[0] = MonsterTables::monster_dat(mon, 0, 0);
  g.party.monster_element(gl, mon);
  int32_t flags = 0;
  if (!g.party.monster_data_value(gl, mon, 15, flags)) flags = 0;
  gl.zukan_monster_dat_tbl[21] = flags;
  g.party.gousei_preview_set(gl, mon);
  gl.genFlg = 5;
}

// The preview's object slot and its texture slot go at the next frame's start.
void CraftScreen::preview_delete(GameLib& gl) { g.menu.zukan_mon_img_del(gl, kPreviewSlot - 9); }

void CraftScreen::preview_load(GameLib& gl) { g.render._cam = monster_preview_load(g, gl, kPreviewSlot - 9); }

// ---------------------------------------------------------------- drawing

namespace {

constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;
constexpr int kHelpBarW = 852;  // the help bar ends at x 863, short of the back button (from x 872)

}  // namespace

void CraftScreen::draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  Pen pen{r, gl};
  const bool ja = g.japan;
  m.draw_menu_back(gl);
  r.window_draw(gl, 10, 18, 938, 78, 1, 1, 100);
  pen.text(lang(ja, "■　錬成　■", "■　Crafting　■"), 480, 28, 24, kWhite, true);
  pen.text(lang(ja, "捕獲したムロクから新たなアイテムを生み出すことができます。", "You can craft new items from captured Murokes."),
           480, 56, 22, kWhite, true);
  // The help bar along the foot, left of the back button, its line centred
  // in it; the lists put their buttons there instead.
  if (gl.selOptSta != 1) {
    r.window_draw(gl, 11, 572, kHelpBarW, 38, 1, 1, 100);
    pen.text(lang(ja, "素材とするムロクを選択してください。",
                  "Please select the Murokes that will become the material for crafting."),
             11 + kHelpBarW / 2, 582, 22, kWhite, true);
  }
  draw_main(gl);
  if (gl.farm_efe_set == 0 && gl.selOptSta == 0) {
    if (gl.selEqu == 2) {
      r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
      r.window_draw(gl, 8, 205, 944, 230, 1, 5, 100);
      std::string msg = lang(ja, "{0}を錬成しました！", "{0} crafted!");
      msg.replace(msg.find("{0}"), 3, ItemTables::item_name(gl.gousei_item_no, ja));
      pen.text(msg, 480, 307, 32, kWhite, true);
      r.draw_ptn_sub(gl, 204, 902, 355 + (gl.sysTim / 4) % 5, 100, 100, 0);
      g.device.sys_key_req(14, 0, 0, 960, 640, 1, 2);
    } else if (gl.selEqu == 1) {
      r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
      const std::string_view q[1] = {lang(ja, "錬成しますか？", "Craft this?")};
      const std::string_view ans[2] = {lang(ja, "戻る", "Return"), lang(ja, "錬成する", "Craft")};
      g.menu.sel_window_draw_sub(gl, 8, 205, q, ans, {}, 2, gl.selAsk, 18, 1, 1, 0);
    }
  }
  if (gl.selOptSta == 1) draw_list_view(gl);
  g.render.draw_2d_req_draw_sub(gl, 2);
  r.set_font_type2(24);
}

void CraftScreen::draw_main(GameLib& gl) {
  Render& r = g.render;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const bool keys = gl.selOptSta == 0 && gl.selEqu == 0 && gl.dialogFlg == 0;
  const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  for (int i = 0; i < gl.genCnt && i < 3; ++i) {
    const int x = gl.genCnt == 3 ? 56 + 290 * i : 150 + 392 * i;
    r.draw_ptn_sub(gl, 400, x + 44, 102, 100, 100, 0);
    r.draw_ptn_sub(gl, i == 0 ? 401 : 402, x + 86, 326, 100, 100, 0);
    const bool sel = gl.selOpt == i && gl.selEqu == 0 && gl.selOptSta == 0;
    g.menu.draw_win_cur_area(gl, x, 372, 268, 54, sel ? 0x40 : 0x20, keys ? 14 + i : 0);
    const int ref = gl.gousei_sozai[static_cast<size_t>(i)];
    std::string label = lang(ja, "素材選択", "Select Murok");
    if (ref != -1) {
      const int mon = g.party.sozai_ref_word(gl, ref) & 0x1FF;
      label = std::string((ja ? BattleDataTables::monster_name_tbl : BattleDataTables::e_monster_name_tbl)
                              [static_cast<size_t>(std::min(mon, 401))]);
    }
    pen.text(label, x + 134, 386, 24, sel && cursor_shown ? kYellow : kWhite, true);
  }
  r.window_draw(gl, 238, 436, 484, 130, 1, 1, 100);
  const int item = gl.gousei_item_no;
  if (item >= 0) {
    const int icon = g.menu.get_item_icon(item);
    if (icon >= 0) r.draw_ptn_sub(gl, icon, 252, 456, 100, 100, 0);
    if (!is_weapon(item)) {
      pen.text(lang(ja, "所持数", "Owned"), 602, 458, 18, kWhite, false);
      pen.text(std::to_string(g.party.get_have_item_num(gl, item, 0, 0)), 688, 458, 18, kWhite, false);
    }
    pen.text(ItemTables::item_name(item, ja), 300, 451, 24, kWhite, false);
    const bool sel = gl.selOpt == 3 && gl.selEqu == 0 && gl.selOptSta == 0;
    g.menu.draw_win_cur_area(gl, 404, 500, 150, 54, sel ? 0x40 : 0x20, keys ? 17 : 0);
    pen.text(lang(ja, "錬成する", "Craft"), 479, 515, 24, sel && cursor_shown ? kYellow : kWhite, true);
  }
}

void CraftScreen::draw_preview(GameLib& gl) {
  Render& r = g.render;
  if (gl.genFlg > 0) {
    --gl.genFlg;
    if (gl.genFlg == 0) preview_load(gl);
    Pen{r, gl}.text("Now Loading...", 280, 320, 24, kWhite, true);
    return;
  }
  plat::SceneObject* obj = r.cobj(kPreviewSlot);
  if (!obj) return;
  draw_monster_preview(r, obj, r._cam);
}

void CraftScreen::draw_list_view(GameLib& gl) {
  Render& r = g.render;
  Pen pen{r, gl};
  const bool ja = g.japan;
  const bool recipes = gl.selOdr == 1;
  const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
  const int cur = recipes ? gl.menu_csr : idx_;
  const int n = recipes ? gl.mnuMax : rows_max_;
  const int focus = recipes ? gl.selUse : gl.selSys;
  // Buttons, left to right: new search, cue search, the other list.
  const std::string_view labels[3] = {lang(ja, "ＮＥＷ検索", "New search"), lang(ja, "頭出し検索", "Cue search"),
                                      recipes ? lang(ja, "ムロクリスト", "Murok List") : lang(ja, "錬成リスト", "Crafting list")};
  for (int bt = 0; bt < 3; ++bt) {
    const int x = 16 + 170 * bt;
    const int f = recipes ? (bt == 2 ? 1 : bt == 1 ? 2 : -1) : 3 - bt;
    const bool sel = focus == f && cursor_shown;
    g.menu.draw_win_cur_area(gl, x, 560, 150, 54, sel ? 0x40 : 0x20, 20 + bt);
    int32_t col = sel ? kYellow : kWhite;
    if (recipes && bt == 0) col = 0x949494;
    pen.text(labels[bt], 91 + 170 * bt, 576, 22, col, true);
  }
  const int v = n > 0 ? (recipes ? gl.shop_item_list : rows_)[static_cast<size_t>(clamp_cursor(cur, n))] : -1;
  if (!recipes) {
    if (v >= 0) draw_preview(gl);
    r.window_draw(gl, 10, 18, 938, 96, 1, 1, 100);
    if (v >= 0) {
      const int mon = g.party.sozai_ref_word(gl, v) & 0x1FF;
      const int no = BattleDataTables::zukan_no_get2(mon, ja);
      pen.text(lang(ja, "Ｎｏ．", "No. "), 38, 26, 24, kWhite, false);
      char buf[8];
      std::snprintf(buf, sizeof buf, "%03d", no);
      pen.text(buf, 110, 26, 24, kWhite, false);
      // The monster's bestiary sheet across the header (its name is on its row).
      r.set_font_type2(18);
      g.menu.zukan_emy_status_draw(gl, mon, 10, 18, 0);
    }
  } else {
    r.window_draw(gl, 10, 18, 938, 96, 1, 1, 100);
    if (v >= 0) {
      pen.text(ItemTables::item_setumei(v, 0, ja), 480, 28, 22, kWhite, true);
      pen.text(ItemTables::item_setumei(v, 1, ja), 480, 56, 22, kWhite, true);
    }
    r.window_draw(gl, 84, 132, 350, 404, 1, 1, 100);
    pen.text(lang(ja, "主だった錬成レシピ", "Main crafting recipe"), 259, 148, 22, kWhite, true);
    const char* help_ja[3] = {"（メインに素材と必要属性の一つを設定し", "他のカプセルに残りの属性を追加します。）",
                              "【属性の順番は自由です】"};
    const char* help_en[3] = {"Set material and one of the necessary elements", "in the main capsule. Add remaining elements in",
                              "the other capsules. Element order is free."};
    for (int k = 0; k < 3; ++k) pen.text(ja ? help_ja[k] : help_en[k], 259, 179 + 18 * k, 18, 0xC0C0EE, true);
    if (v >= 0) {
      const auto& zn = ja ? BattleDataTables::zukan_zoku_name_tbl : BattleDataTables::e_zukan_zoku_name_tbl;
      for (int row = 0; row < std::min<int>(gl.recipe_disp_data_max, 10); ++row) {
        const auto& d = gl.recipe_disp_data[static_cast<size_t>(row)];
        const int y = 242 + 27 * row;
        pen.text(std::string(lang(ja, "メイン素材No :", "Main:")) + g.menu.get_str_large_numL(gl, d[0] + 1, 2), 100, y, 19,
                 kWhite, false);
        std::string need = lang(ja, "必要属性 : ", "Nec.: ");
        for (int k = 1; k < 4 && d[static_cast<size_t>(k)] >= 0; ++k) {
          if (k > 1) need += "+";
          need += zn[static_cast<size_t>(d[static_cast<size_t>(k)])];
        }
        pen.text(need, 272, y, 19, kWhite, false);
      }
    }
  }
  // The list: six rows of 382 x 54 every 62 pixels from (496, 132), over
  // the drag area of list 0, with its scroll bar; no cursor while the key
  // focus is on a button.
  Menu& m = g.menu;
  g.device.drag_area_set_sub(0, 496, 82, 382, 472, 496, 82, 382, 472, 0, 50, kRows, 1, 382, 62, 0, 62);
  const bool on_button = focus != 0 && cursor_shown;
  int32_t& first = recipes ? gl.menu_idx_start : sta_;
  if (recipes) {
    const auto& names = ja ? ItemTables::item_nam_tbl : ItemTables::e_item_nam_tbl;
    for (size_t k = 0; k < names.size(); ++k) names_[k] = names[k];
    m.item_list_draw(gl, 496, 132, 382, 54, 0, 62, gl.shop_item_list.data(), names_, first, kRows, n, 1,
                     on_button ? -1 : cur, 0, 15, -1);
  } else {
    for (int i = 0; i < n && i < static_cast<int>(names_.size()); ++i) names_[static_cast<size_t>(i)] = gl.menu_one_page_data[static_cast<size_t>(i)];
    m.item_list_draw(gl, 496, 132, 382, 54, 0, 62, rows_.data(), names_, first, kRows, n, 1,
                     on_button ? -1 : cur, 0, 14, -1);
  }
  m.draw_item_bar_analog(gl, 910, 188, 280, std::max(n, 5) * 62 - 310, 62, first * 62);
}
