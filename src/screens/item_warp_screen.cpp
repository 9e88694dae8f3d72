// The warp item's and the warp skill's town list.
#include "screens/item_warp_screen.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/game_lib.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "core/shared_data.h"
#include "device/device.h"
#include "field/field.h"
#include "menu/menu.h"
#include "menu/menu_flags.h"
#include "party/party.h"
#include "render/render.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {
constexpr size_t at(int i) { return static_cast<size_t>(i); }
constexpr int64_t kLeft = 0x80, kRight = 0x40, kDecide = 0x400, kHeldMask = 0x4C9;
constexpr int64_t tap(int k) { return int64_t{1} << k; }
constexpr int kSndCursor = 22, kSndDecide = 23, kSndWarp = 31;
constexpr int kDrum = 0, kMapSheet = 1, kSelectRow = 2, kUsedCounter = 1101;
}  // namespace

// The opener is stored before open_screen(), so it is in place by the time the screen can run.
// warp() reads it much later, when it charges the item or the skill.
void Menu::menu_item_warp_init(GameLib& gl, int item, int skill, int caster) {
  g.screens.item_warp.set_opener(item, skill, caster);
  open_screen(gl, g.screens.item_warp);
}

void ItemWarpScreen::enter(GameLib& gl) {
  gl.mnuFlg |= mnuf::kTownList;
  g.field.world_map_show_init(gl);
  // shop_item_list is also the items screen's array. The feather is used from that screen's tab 0,
  // which reads have_item_list, so overwriting the array here does not change what is under its
  // cursor.
  gl.mnuMax = static_cast<int16_t>(g.field.warp_list_make(gl, gl.shop_item_list, 0));
  // The drum roll repeats short lists to fill its window; mnuMax counts the copies.
  g.menu.MenuInput::dram_roll_init(kDrum, 1, 300, 262, gl.shop_item_list.data(), gl.menu_one_page_data.data(), nullptr,
                                   static_cast<int>(gl.shop_item_list.size()), 300, 60, gl.mnuMax, 5, -kSelectRow,
                                   kSelectRow);
  gl.selOpt = 0;
  gl.menu_idx_start = 0;
  // genFlg is the screen's phase: 0 while the list has the keys, 1 while the question is open.
  // selAsk starts at 1, so "Warp" is preselected.
  gl.genFlg = 0;
  gl.selAsk = 1;
  gl.sftKeyChg2 = 0;
  gl.sub_cock_draw_cancel_flg = 1;  // the party panels stay hidden under the map
  gl.not_flip_cnt = 1;
}

// Turns the drum roll's position into a warp point. An empty list or a position outside 0 to
// mnuMax - 1 gives -1, and frame() then refuses to open the question.
int ItemWarpScreen::highlighted(const GameLib& gl) const {
  if (gl.mnuMax <= 0 || gl.selOpt < 0 || gl.selOpt >= gl.mnuMax) return -1;
  return gl.shop_item_list[at(gl.selOpt)];
}

void ItemWarpScreen::frame(GameLib& gl) {
  Device& d = g.device;
  const int64_t trg = gl.joyTrg;
  if (gl.dialogFlg != 0 || gl.mnuMax <= 0) return;
  if (gl.genFlg == 0) {
    // trg was copied before this call. The decide test below reads gl.joyTrg again so that it also
    // sees a decide the drum roll reports for a tap.
    const int sel = g.menu.dram_item_list_ctrl(gl, kDrum, gl.joyCnt);
    // During a drag selOpt keeps its last value. The clamp needs mnuMax of at least 1, which the
    // early return above ensures; with 5 entries a sel of 7 becomes 4.
    if (g.menu.drag_button_stat_chk(kDrum) == 0) gl.selOpt = std::clamp<int>(sel, 0, gl.mnuMax - 1);
    // Decide, or a tap on the select row (the drum roll reports it as decide).
    if ((gl.joyTrg & kDecide) != 0 && g.menu.drag_button_stat_chk(kDrum) == 0 && highlighted(gl) >= 0) {
      d.snd_req_sub(kSndDecide, 1);
      gl.genFlg = 1;
      gl.selAsk = 1;
    }
    return;
  }
  // The question: "Cancel" (0) or "Warp" (1).
  int take = -1;
  // A tap on an answer both selects and confirms it, but counts only while no key of kHeldMask is
  // held. If both bits are set, the second pass wins and "Warp" is taken.
  if ((gl.joyCnt & kHeldMask) == 0)
    for (int b = 0; b < 2; ++b)
      if ((trg & tap(14 + b)) != 0) take = gl.selAsk = b;
  if (take < 0 && (trg & kDecide) != 0) take = gl.selAsk;
  if (take < 0) {
    if ((trg & (kLeft | kRight)) != 0) {
      d.snd_req_sub(kSndCursor, 1);
      gl.selAsk = gl.selAsk == 0 ? 1 : 0;
    }
    return;
  }
  d.snd_req_sub(kSndDecide, 1);
  // Cancelling goes back to the list with selOpt unchanged, so the same town stays selected.
  if (take == 0) {
    gl.genFlg = 0;
    return;
  }
  warp(gl);
}

// Tries the journey first and charges for it afterwards. If warp_to_town() reports failure, the
// player is back at the list and has paid nothing.
void ItemWarpScreen::warp(GameLib& gl) {
  Party& p = g.party;
  const int point = highlighted(gl);
  if (!g.field.warp_to_town(gl, point)) {
    gl.genFlg = 0;
    return;
  }
  // What the warp costs: one unit of the item, or the skill's EN.
  if (item_ >= 0) {
    gl.item_chk_cnt = 1;
    p.item_chk(gl, item_, 0);
    p.item_reset(gl, 4, 2, 1);
  } else if (skill_ >= 0 && skill_ < static_cast<int>(BattleDataTables::skill_data_tbl.size())) {
    // pos is the caster's place among the four party slots, which the cost lookup takes. It stays
    // 0 if the caster is in none of them.
    int pos = 0;
    for (int q = 0; q < 4; ++q)
      if (gl.scr_hensu[at(hensu::kPartyOrder + q)] == caster_) pos = q;
    // The cost is negated because add_chr_sp() adds: a cost of 12 is passed as -12.
    p.add_chr_sp(gl, caster_, -p.ace_shouhi_sp_get(gl, pos, BattleDataTables::skill_data_tbl[at(skill_)][0], skill_));
  }
  g.device.snd_req_sub(kSndWarp, 1);
  g.device.Update_Counter(kUsedCounter, 1);
  // Every menu closes at once; the field loads the town.
  g.render.image_delete(gl, kMapSheet);
  gl.genFlg = 0;
  gl.sub_cock_draw_cancel_flg = 0;
  gl.use_item_num = gl.use_item_chr = -1;
  gl.item_use_mode = 0;
  gl.map_rewrite_flg = 1;
  // The whole word is cleared, not just kTownList, because the screens below this one are closing
  // too. leave() drops just its own bit, since the opener stays.
  gl.mnuFlg = 0;
  gl.cptDrw &= ~mnuf::kMainMenu;
  gl.scr_hensu[hensu::kMessageStyle] = 0;
  gl.sftKeyChg = gl.sftKeyChg2 = 0;
  gl.not_flip_cnt = 2;
  g.menu.kill_menu_ret_all(gl);
  g.shared_data.key_spr_not_draw = 0;
}

void ItemWarpScreen::draw(GameLib& gl) { g.field.world_map_show(gl); }

void ItemWarpScreen::leave(GameLib& gl) {
  if (gl.genFlg != 0) {
    gl.genFlg = 0;
    gl.menu_ret_snd_cancel_flg = 0;
    return;
  }
  gl.mnuFlg &= ~mnuf::kTownList;
  gl.sub_cock_draw_cancel_flg = 0;
  g.render.image_delete(gl, kMapSheet);
  gl.not_flip_cnt = 1;
  g.menu.kill_menu();
}
