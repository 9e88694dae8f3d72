// The items screen as the battle's item command: the list holds the
// consumables the battle offers, a chosen item starts the target choice
// (a party member, or the monsters for a thrown item), the keys at the
// list's top and bottom wrap within a column, and the list is laid out
// over the battle's lower half.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_phase_state.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/items_screen.h"
#include "render/render.h"
#include "tables/content/battle_list_texts.h"
#include "tables/tables.h"

namespace {
constexpr int64_t kUp = 0x1, kDown = 0x8;
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kKeyRow0 = 19;
constexpr int kReviveKind = 33, kThrownKind = 35;
constexpr int kTargetKindCol = 1, kThrownSkillCol = 4;
constexpr int kBattleDy = 44;  // the battle list sits this much lower than the field's

int effect_col(int item, int col) {
  const auto& t = ItemTables::item_effect_no_tbl;
  if (item < 0 || item >= static_cast<int>(t.size())) return 0;
  const auto& row = t[static_cast<size_t>(item)];
  return col >= 0 && col < static_cast<int>(row.size()) ? row[static_cast<size_t>(col)] : 0;
}
}  // namespace

void ItemsScreen::battle_use(GameLib& gl, bool by_key) {
  Battle& b = g.battle;
  const int n = gl.have_item_list_max;
  if (n <= 0) return;
  const int item = gl.have_item_list[static_cast<size_t>(std::clamp(gl.itemIdx, 0, n - 1))];
  const int k = ItemTables::item_dat(item, 2, -1);
  // A revival item waits for someone to revive.
  if (k == kReviveKind && b.living_chr_get(gl, 0) + b.jyogai_chk(gl, 0) == gl.bs().btl_ply_max) return;
  if (b.exp_up_item_use_chk(gl, item) == 0) return;
  const int was = gl.bs().btl_pha;
  gl.bs().btl_pha = bpha::kTargetAlly;
  gl.bs().btl_com_dat = bcom::kItem;
  gl.bs().tag_set_flg = false;
  gl.not_flip_cnt = 1;
  gl.bs().itemIdxKeep = gl.itemIdx;
  gl.bs().itemIdxStaKeep = gl.itemIdxSta;
  const int target_kind = effect_col(item, kTargetKindCol);
  if (k == kThrownKind) {
    gl.bs().area_check = 0;
    gl.bs().btl_pha = bpha::kTargetEnemy;
    gl.bs().skillIdxSta = effect_col(item, kThrownSkillCol);
    b.fast_tag_set_sub(gl, 1, 0, target_kind);
  } else {
    b.fast_tag_set_sub(gl, 0, 0, target_kind);
    b.btl_alpha_pos_reset(gl);
  }
  if (by_key) gl.bs().tap_key_select = true;
  g.device.snd_req_sub(kSndDecide, 1);
  b.ret_btl_pha_push(gl, was);
}

bool ItemsScreen::battle_edge_keys(GameLib& gl, int page) {
  const int n = gl.have_item_list_max, i = gl.itemIdx;
  if (n <= 0) return false;
  if (gl.joyCnt & kUp) {
    // To the lowest cell of the same column on the page.
    gl.itemIdx = i + page - 2 - ((i + page - 1 - std::min(i + page - 2, n - 1)) & ~1);
  } else if (gl.joyCnt & kDown) {
    gl.itemIdx = gl.itemIdxSta + i % 2;  // to the top cell of the same column
  } else {
    return false;
  }
  g.device.snd_req_sub(kSndCursor, 1);
  return true;
}

void ItemsScreen::battle_draw(GameLib& gl) {
  Render& r = g.render;
  Menu& m = g.menu;
  const int n = gl.have_item_list_max, page = page_of(0);
  const int t = gl.sysTim / 4;
  gl.shadow_col = 0;
  r.set_font_type2(24);
  r.draw_ptn_sub2(gl, 57, 448, 559, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  if (gl.menu_flick_jump_idx >= 0)
    m.page_window_draw(gl, 480, 192 + kBattleDy, 28, 36, (n + page - 1) / page, gl.menu_flick_jump_idx / page, 0, 960);
  else
    m.page_window_draw(gl, 480, 192 + kBattleDy, 28, 36, (n + page - 1) / page, gl.itemIdxSta / page,
                       gl.menu_pos_add_x, 960);
  const auto& cv = g.core;
  g.device.drag_area_set_sub(0, -cv.screen_ofx, -cv.screen_ofy, cv.screen_width, cv.screen_height, -cv.screen_ofx,
                             -cv.screen_ofy, cv.screen_width, cv.screen_height, 0, 0, 0, 0, 0, 0, 0, 0);
  r.window_draw(gl, 11, 113 + kBattleDy, 938, 70, 4, 1, 100);
  const int id = n > 0 ? gl.have_item_list[static_cast<size_t>(std::clamp(gl.itemIdx, 0, n - 1))] : -1;
  if (ItemTables::is_item_id(id) && Menu::use_item_count(gl, id) > 0 && gl.selSys != 0 && gl.menu_pos_spd_x == 0) {
    r.__setColor(gl, 0xFFFFFF);
    describe(gl, id, 121 + kBattleDy);
  } else if (n <= 0) {
    // Nothing to use: the window says so instead of standing empty.
    r.__setColor(gl, 0xFFFFFF);
    r.drawString_sub(gl, g.japan ? battle_list_content::empty_items_ja : battle_list_content::empty_items_en, 480,
                     137 + kBattleDy, 9);
  }
  const auto& names = g.japan ? ItemTables::item_nam_tbl : ItemTables::e_item_nam_tbl;
  for (size_t k = 0; k < names.size(); ++k) names_[k] = names[k];
  m.item_list_draw2(gl, 86, 274, 382, 60, 402, 70, gl.have_item_list.data(), names_, gl.itemIdxSta, page, n, 2,
                    gl.itemIdx, gl.selSys == 0 ? 1 : 0, 0, 1, kKeyRow0);
  if (n > page && gl.selSys != 0) {
    const int u = t % 4;
    r.draw_ptn_sub2(gl, 244, 10 - u, 288 + kBattleDy, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    r.draw_ptn_sub2(gl, 245, 900 + u, 288 + kBattleDy, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    g.device.sys_key_req(12, 10, 290 + kBattleDy, 50, 60, 1, 2);
    g.device.sys_key_req(13, 895, 290 + kBattleDy, 50, 60, 1, 2);
  }
}
