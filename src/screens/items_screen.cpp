// The items screen: its tabs, the paged list, using a consumable through the
// main menu's use window, marking and throwing away weapons.
#include "battle/battle_state.h"
#include "menu/menu_flags.h"
#include "screens/items_screen.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "battle/battle.h"
#include "core/core.h"
#include "core/driver_work.h"
#include "core/game_system.h"
#include "core/hooks.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/paged_list.h"
#include "party/party.h"
#include "render/render.h"
#include "script/script_state.h"
#include "tables/content/menu_notices.h"
#include "tables/tables.h"

namespace {
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kDecide = 0x400;
// The five keys above added together: 0x1 + 0x8 + 0x40 + 0x80 + 0x400 = 0x4C9. Taps are ignored
// while one of them is held.
constexpr int64_t kHeldMask = 0x4C9;
constexpr int64_t tap(int k) { return int64_t{1} << k; }
constexpr int kSndCursor = 22, kSndDecide = 23;
// Tabs 0 to 4 use keys 14 to 18 and the eight rows use 19 to 26, so the monsters' tab cannot
// follow on and has 28. Keys 14 and 15 double as the question's answers, which is why frame()
// hands over to question() before it tests the tabs.
constexpr int kKeyTab0 = 14, kKeyRow0 = 19, kKeyButton = 27, kKeyMonsterTab = 28;
constexpr int kQuestionBit = mnuf::kDiscardQuestion, kUseWindows = mnuf::kOtherUse | mnuf::kItemUse, kItemUseBit = mnuf::kItemUse;
// What keeps the screen's keys off: a use window, the question, the town list.
constexpr int kBusy = kUseWindows | kQuestionBit | mnuf::kTownList | mnuf::kSkillUse;
constexpr int kTapNone = 0, kTapDecide = 1, kTapButton = 2;
constexpr std::array<int, 6> kTabPtn{57, 85, 54, 55, 56, 60};
const char* L(bool ja, const char* j, const char* e) { return ja ? j : e; }
}  // namespace

// shop_price_list holds the marks here: 1 for a marked entry, 0 for the rest. They are cleared
// over the old length and again over the new one. Going from 12 entries to 20, the first loop
// covers 0 to 11 and just the second reaches 12 to 19.
void ItemsScreen::make_list(GameLib& gl, int tab) {
  for (int k = 0; k < gl.have_item_list_max && k < 700; ++k) gl.shop_price_list[static_cast<size_t>(k)] = 0;
  if (tab == kMonstersTab) {
    make_monster_list(gl);
    return;
  }
  g.party.item_list_make(gl, ItemTables::item_grp_tbl[static_cast<size_t>(std::clamp(tab, 0, 5))]);
  for (int k = 0; k < gl.have_item_list_max; ++k) gl.shop_price_list[static_cast<size_t>(k)] = 0;
}

// Lists the filled storage slots without gaps. On this tab have_item_list holds an element from 0
// to 4, not an item id, and shop_item_list holds the monster number. With slots 0 and 7 filled
// there are two entries, and monster_slot_ is 0, 7.
void ItemsScreen::make_monster_list(GameLib& gl) {
  gl.have_item_list_max = 0;
  for (int s = 0; s < kCarriedSlots + kHomeSlots; ++s) {
    const bool carried = s < kCarriedSlots;
    const int v = gl.scr_hensu[static_cast<size_t>(carried ? hensu::kCarriedMaterials + s : hensu::kHomeMaterials + s - kCarriedSlots)];
    if (v == 0) continue;
    // The low nine bits are the monster number: v = 0x0A07 is monster 7 at level 5.
    const int mon = v & 0x1FF;  // the level (v >> 9) is not shown
    // The monster's row in the monster work gives its element; one the
    // monster data has no row for shows as element 0.
    gl.zukan_monster_group_tbl[0] = static_cast<int16_t>(mon);
    // Cleared for each monster, as one without a row would otherwise keep the element of the
    // monster before it.
    gl.zukan_monster_dat_tbl[13] = 0;
    g.battle.monster_set(gl, -1, 0);
    const auto k = static_cast<size_t>(gl.have_item_list_max);
    gl.have_item_list[k] = static_cast<int16_t>(std::clamp<int32_t>(gl.zukan_monster_dat_tbl[13], 0, 4));
    gl.shop_item_list[k] = static_cast<int16_t>(mon);
    gl.shop_price_list[k] = 0;
    monster_slot_[k] = static_cast<int16_t>(s);
    ++gl.have_item_list_max;
  }
}

// The slots are emptied before either pack call, because monster_slot_ describes the storage as it
// was when the list was built. After packing those numbers are out of date, so question() rebuilds
// the list straight away.
void ItemsScreen::release_marked(GameLib& gl) {
  for (int k = 0; k < gl.have_item_list_max; ++k) {
    if (gl.shop_price_list[static_cast<size_t>(k)] == 0) continue;
    const int s = monster_slot_[static_cast<size_t>(k)];
    gl.scr_hensu[static_cast<size_t>(s < kCarriedSlots ? hensu::kCarriedMaterials + s : hensu::kHomeMaterials + s - kCarriedSlots)] = 0;
  }
  g.party.home_sozai_pack(gl);
  g.party.sozai_all_pack(gl);
}

// Starts the shared selection cursor on the current tab. frame() compares sel_ctrl() with selGrp,
// so code that changes selGrp by a tap must call this too, or the old position could switch the
// tab back.
void ItemsScreen::tab_cursor(GameLib& gl) { g.menu.sel_ctrl_sub_init(gl, 1, gl.selGrp, kTabs, 1, 0); }

void ItemsScreen::enter(GameLib& gl) {
  gl.sftKeyChg2 = 0;
  gl.sftKeyChg = 3;
  gl.have_item_list_max = 0;
  gl.selGrp = gl.selSys = 0;
  gl.itemIdx = gl.itemIdxSta = 0;
  // field_use() takes this as the number of choices when an item asks for a party member.
  gl.player_max = static_cast<int8_t>(g.party.player_num_get(gl));
  make_list(gl, 0);
  // selSys tells where the cursor is: 0 on the tab row, 1 in the list. An empty list has no entry
  // to stand on, so the cursor stays on the tabs.
  gl.selSys = gl.have_item_list_max > 0 ? 1 : 0;
  tab_cursor(gl);
  g.gsys.res_unload_req_flg = 1;
  gl.genCnt = 0;
  gl.genFlg = 0;
  gl.menu_title = L(g.japan, "アイテム", "Items");
  gl.menu_pos_add_x = gl.menu_pos_spd_x = 0;
  // -1 means no flick jump is under way; draw() tests for 0 or more to decide which page to show
  // as current.
  gl.menu_flick_jump_idx = gl.menu_flick_jump_csr = -1;
  g.menu.page_window_touch_id = g.menu.page_window_touch_idx = -1;
  gl.item_dust_flg = 0;
}

// Opens a tab at its first entry and drops the marks through make_list(). It leaves selSys and the
// selection cursor alone, so callers that react to a tap set those themselves.
void ItemsScreen::switch_tab(GameLib& gl, int tab) {
  gl.selGrp = tab;
  gl.itemIdx = gl.itemIdxSta = 0;
  make_list(gl, tab);
  // item_dust_flg is 0 on tabs without a discard button, 1 when the tab has one and 2 while the
  // cursor is on it.
  gl.item_dust_flg = static_cast<int8_t>(tab == kWeaponsTab || tab == kMonstersTab ? 1 : 0);
}

// Finds the left cell of the last filled row on the page. With page 8, itemIdxSta 8 and 14
// entries, the last index is 13, and 8 + 2 * (5 / 2) gives 12.
int ItemsScreen::lowest_left(const GameLib& gl) const {
  const int page = page_of(gl.selGrp), n = gl.have_item_list_max;
  return gl.itemIdxSta + 2 * ((std::min(n - 1, gl.itemIdxSta + page - 1) - gl.itemIdxSta) / 2);
}

bool ItemsScreen::any_mark(const GameLib& gl) const {
  for (int k = 0; k < gl.have_item_list_max; ++k)
    if (gl.shop_price_list[static_cast<size_t>(k)] != 0) return true;
  return false;
}

// Runs one frame of input. The question takes over first, then an open use window stops everything
// here; after that come taps, the tab row, page turns and the list's keys. Several steps return
// early so that one press has one effect.
void ItemsScreen::frame(GameLib& gl) {
  Menu& m = g.menu;
  if (gl.mnuFlg & kQuestionBit) {
    question(gl);
    return;
  }
  if (gl.mnuFlg & kUseWindows) return;
  const int64_t trg = gl.joyTrg, held = gl.joyCnt;
  const int page = page_of(gl.selGrp);
  int tapped = kTapNone;
  // A tap counts only while no key of kHeldMask is held and the page is not shifted sideways.
  if ((held & kHeldMask) == 0 && gl.menu_pos_add_x == 0) {
    // In battle the tabs are not tested, so the list stays on the tab it was opened with.
    for (int k = 0; k < 5 && !gl.bs().battle_flg; ++k) {
      if ((trg & tap(kKeyTab0 + k)) == 0) continue;
      if (k == gl.selGrp) {
        // The open tab is not rebuilt, so its marks survive; the tap just moves the cursor into
        // the list.
        if (gl.have_item_list_max > 0) {
          gl.selSys = 1;
          g.device.snd_req_sub(kSndDecide, 1);
        }
      } else {
        g.device.snd_req_sub(kSndCursor, 1);
        switch_tab(gl, k);
        tab_cursor(gl);
        gl.selSys = gl.have_item_list_max > 0 ? 1 : 0;
      }
      return;
    }
    if ((trg & tap(kKeyMonsterTab)) && !gl.bs().battle_flg) {
      if (gl.selGrp != kMonstersTab) {
        g.device.snd_req_sub(kSndCursor, 1);
        switch_tab(gl, kMonstersTab);
        tab_cursor(gl);
      }
      gl.selSys = gl.have_item_list_max > 0 ? 1 : 0;
      return;
    }
    for (int k = 0; k < 8; ++k) {
      if ((trg & tap(kKeyRow0 + k)) == 0) continue;
      // The key is relative to the page: with itemIdxSta 8, key 22 is k = 3 and row 11. A tap past
      // the last entry does nothing.
      const int row = gl.itemIdxSta + k;
      if (row >= gl.have_item_list_max) break;
      // The first tap on a row moves the cursor there, and a tap on the row already under the
      // cursor counts as decide.
      if (row == gl.itemIdx) {
        tapped = kTapDecide;
      } else {
        g.device.snd_req_sub(kSndCursor, 1);
        gl.itemIdx = row;
      }
      gl.selSys = 1;
      // Takes the cursor off the discard button, so a following decide acts on the row and does
      // not open the question.
      if (gl.item_dust_flg == 2) gl.item_dust_flg = 1;
      break;
    }
    if ((trg & tap(kKeyButton)) && !gl.bs().battle_flg) tapped = kTapButton;
  }
  const int n = gl.have_item_list_max;
  // The tab row.
  if (gl.selSys == 0 && gl.menu_pos_spd_x == 0) {
    const int t = m.sel_ctrl(gl);
    // sel_ctrl() has already moved its own cursor, so tab_cursor() is not needed. selSys stays 0
    // and the player can go on along the tabs.
    if (t != gl.selGrp) {
      switch_tab(gl, t);
      return;
    }
    if (n > 0 && (trg & (kUp | kDown))) {
      // Down enters the page at its top left cell, and up wraps round to the lowest left one.
      gl.itemIdx = (trg & kUp) ? lowest_left(gl) : gl.itemIdxSta;
      g.device.snd_req_sub(kSndCursor, 1);
      gl.selSys = 1;
    }
    return;
  }
  // Pages: a flick, the page tabs.
  const bool keys = paged_list::turn(g, gl, gl.itemIdxSta, page, n, gl.bs().battle_flg ? 228 : 184, 28, 36);
  // At most one branch runs per frame. With the cursor on the button the decide key opens the
  // question instead of marking a row, while a tap on the button works wherever the list cursor
  // is.
  if (keys) {
    const bool button_tab = (gl.selGrp == kWeaponsTab || gl.selGrp == kMonstersTab) && gl.selSys == 1 && n > 0;
    if (gl.item_dust_flg != 2 && (tapped == kTapDecide || (trg & kDecide))) {
      decide(gl, tapped);
    } else if (gl.item_dust_flg == 2 && tapped == kTapDecide) {
      gl.item_dust_flg = 1;
      decide(gl, tapped);
    } else if (button_tab && gl.item_dust_flg == 2 && (tapped == kTapButton || (trg & kDecide))) {
      open_question(gl);
    } else if (button_tab && gl.item_dust_flg != 2 && tapped == kTapButton) {
      open_question(gl);
    } else if (gl.item_dust_flg == 2) {
      edge_keys(gl);
    } else {
      // The position is kept to see whether the cursor control moved anything. The edge keys run
      // only if it did not; otherwise one press could move the cursor and leave the list as well.
      const int csr = gl.itemIdx, sta = gl.itemIdxSta, spd = gl.menu_pos_spd_x;
      m.item_csr_ctrl3(gl, page / 2, n, 2, gl.itemIdx, gl.itemIdxSta);
      if (csr == gl.itemIdx && sta == gl.itemIdxSta && spd == gl.menu_pos_spd_x) {
        if (gl.bs().battle_flg) battle_edge_keys(gl, page);
        else edge_keys(gl);
      }
    }
  }
  m.item_csr_flick_finish(gl, gl.itemIdx, gl.itemIdxSta, page, n);
  if (gl.itemIdx < 0) gl.itemIdx = 0;
}

// Moves the cursor out of the list or off the button. On a tab with the button, up or down at the
// edge goes to the button and again from there back into the list, at the opposite end; left or
// right on the button leads to the tab row. Without the button, up and down go straight to the tab
// row.
bool ItemsScreen::edge_keys(GameLib& gl) {
  const int64_t held = gl.joyCnt;
  if (held & kUp) {
    if (gl.item_dust_flg == 1) gl.item_dust_flg = 2;
    else if (gl.item_dust_flg == 2) gl.item_dust_flg = 1, gl.itemIdx = lowest_left(gl);
    else gl.selSys = 0;
  } else if (held & kDown) {
    if (gl.item_dust_flg == 2) gl.item_dust_flg = 1, gl.itemIdx = gl.itemIdxSta;
    else if (gl.item_dust_flg == 1) gl.item_dust_flg = 2;
    else gl.selSys = 0;
  } else if ((held & (kLeft | kRight)) && gl.item_dust_flg == 2) {
    gl.item_dust_flg = 1;
    gl.selSys = 0;
  } else {
    return false;
  }
  g.device.snd_req_sub(kSndCursor, 1);
  return true;
}

// What decide means depends on the tab: on the weapons' and monsters' tabs it toggles the entry's
// mark, on tab 0 it uses the item, and on the remaining tabs it does nothing.
void ItemsScreen::decide(GameLib& gl, int tapped) {
  (void)tapped;
  const int n = gl.have_item_list_max;
  if (n <= 0) return;
  const auto r = static_cast<size_t>(std::clamp(gl.itemIdx, 0, n - 1));
  switch (gl.selGrp) {
    case kMonstersTab:
      g.device.snd_req_sub(kSndDecide, 1);
      gl.shop_price_list[r] = gl.shop_price_list[r] != 0 ? 0 : 1;
      break;
    case kWeaponsTab: {
      g.device.snd_req_sub(kSndDecide, 1);
      // The weapon record sits in bits 8 to 15 of the stock entry: 0x1203 gives 0x12, record 18.
      const int rec = (g.party.wep_stock_entry(gl, gl.shop_item_list[r]) >> 8) & 0xFF;
      // A favourite cannot be marked.
      if (g.party.get_wep_param(gl, rec, 14) <= 0) gl.shop_price_list[r] = gl.shop_price_list[r] != 0 ? 0 : 1;
      break;
    }
    case 0:
      gl.joy_wait = 3;
      // decide() is reached by a tap on the row or by the decide key, so anything but kTapDecide
      // tells battle_use() that a key was used.
      if (gl.bs().battle_flg) battle_use(gl, tapped != kTapDecide);
      else field_use(gl);
      break;
    default: break;
  }
}

// Sorts the item by its use kind and opens the matching window by setting bits; the item is not
// used up here. While kItemUseBit is set, frame() returns early and leaves the keys to that
// window.
void ItemsScreen::field_use(GameLib& gl) {
  const int item = gl.have_item_list[static_cast<size_t>(std::clamp(gl.itemIdx, 0, 699))];
  // The item must have a valid id, be in stock and have bit 0x10 in its kind. Otherwise the press
  // is dropped without a sound or message.
  if (!ItemTables::is_item_id(item) || Menu::use_item_count(gl, item) <= 0 || (ItemTables::item_kind(item) & 0x10) == 0)
    return;
  const int k = Menu::use_item_kind(item);
  g.device.snd_req_sub(kSndDecide, 1);
  gl.sftKeyChg2 = 0;
  gl.max_use_flg = 0;
  enum { kMember, kConfirm, kRefused, kNone } outcome = kNone;
  // kMember asks for a party member, kConfirm asks yes or no. Kind 9 gives kConfirm with
  // max_use_flg 1, and kind 19 gives kMember with the flag left at 0. A kind that no branch takes
  // stays kNone and opens no window.
  if (k >= 1 && k <= 6) outcome = kMember, gl.max_use_flg = 1;
  else if (k >= 7 && k <= 11) outcome = kConfirm, gl.max_use_flg = 1;
  else if (k >= 12 && k <= 18) outcome = kMember, gl.max_use_flg = 1;
  else if (k == 19 || k == 26) outcome = kMember;
  else if (k >= 37 && k <= 43) outcome = kMember, gl.max_use_flg = 1;
  else if (k == 44) outcome = gl.scr_flg[flg::kNoWarpItems] != 0 ? kRefused : kConfirm;
  else if (k == Menu::kWarpUseKind) {
    // The wayfarer's feather: the town list opens at once, unless this place
    // keeps warps out (or the party is on the destination screen already).
    if (!Menu::warp_usable(gl)) {
      outcome = kRefused;
    } else {
      gl.use_item_wait_cnt = 0;
      gl.use_item_num = static_cast<int16_t>(item);
      // The two -1 values say that no skill or caster is involved, so the town list charges this
      // item. The return skips the use window, as the town list asks its own question.
      g.menu.menu_item_warp_init(gl, item, -1, -1);
      return;
    }
  }
  if (outcome == kMember || outcome == kConfirm) {
    gl.item_use_mode = static_cast<int8_t>(outcome == kMember ? 1 : 2);
    gl.selUse = 0;
    // The cursor runs over the party's members or over two answers, and starts on the first.
    g.menu.sel_ctrl_sub_init(gl, 1, 0, outcome == kMember ? gl.player_max : 2, 1, 0);
    gl.mnuFlg |= kItemUseBit;
  } else if (outcome == kRefused) {
    gl.sftKeyChg = 0;
    gl.dialogFlg = 2;
    g.menu.dialog(gl, L(g.japan, "使用できませんでした｡", "Couldn't be used."));
  }
  gl.use_item_wait_cnt = 0;
  gl.ss().last_cur_col = gl.ss().cur_col;
  // draw() describes this item while the use window is open, whatever the list cursor points at.
  gl.use_item_num = static_cast<int16_t>(item);
  gl.max_use_mode = 0;
}

// Needs at least one mark and otherwise does nothing. The question starts on answer 0, which
// cancels, so pressing decide twice by accident discards nothing.
void ItemsScreen::open_question(GameLib& gl) {
  if (!any_mark(gl)) return;
  g.device.snd_req_sub(kSndDecide, 1);
  gl.mnuFlg |= kQuestionBit;
  gl.selAsk = 0;
  gl.use_item_num = gl.have_item_list[static_cast<size_t>(std::clamp(gl.itemIdx, 0, 699))];
}

// Has two phases. With genCnt 0 it waits for an answer; after a discard genCnt is 1 and it waits
// for the result message to be dismissed.
void ItemsScreen::question(GameLib& gl) {
  const int64_t trg = gl.joyTrg, held = gl.joyCnt;
  if (gl.genCnt != 0) {
    // During the result message draw() stretches key 14 over the whole screen, so a tap anywhere
    // closes it.
    if (trg & (kDecide | tap(14))) {
      g.device.snd_req_sub(kSndDecide, 1);
      gl.use_item_num = -1;
      gl.mnuFlg &= ~kQuestionBit;
      gl.genCnt = 0;
      // The discard may have emptied the tab; the cursor then goes back to the tab row.
      if (gl.have_item_list_max <= 0) {
        gl.selSys = 0;
        tab_cursor(gl);
      }
    }
    return;
  }
  int take = -1;
  if ((held & kHeldMask) == 0) {
    for (int b = 0; b < 2; ++b) {
      if ((trg & tap(14 + b)) == 0) continue;
      // In touch mode one tap takes an answer. Otherwise a tap on the other answer just highlights
      // it, and a second tap takes it.
      if (b == gl.selAsk || g.device.touch_mode != 0) take = b;
      else g.device.snd_req_sub(kSndCursor, 1);
      gl.selAsk = b;
      break;
    }
  }
  if (take < 0 && (trg & kDecide)) take = gl.selAsk;
  if (take < 0) {
    if (trg & (kLeft | kRight)) {
      gl.selAsk = gl.selAsk == 0 ? 1 : 0;
      g.device.snd_req_sub(kSndCursor, 1);
    }
    return;
  }
  g.device.snd_req_sub(kSndDecide, 1);
  // Cancelling leaves shop_price_list alone, so the marks are still there when the list returns.
  if (take == 0) {
    gl.use_item_num = -1;
    gl.mnuFlg &= ~kQuestionBit;
    return;
  }
  gl.genCnt = 1;
  const int page = page_of(gl.selGrp);
  if (gl.selGrp == kWeaponsTab) {
    // The loop reads shop_item_list as make_list() left it, so the list must not be rebuilt until
    // all marked weapons are passed on. The call with -1 and 1 follows once, after the loop.
    for (int k = 0; k < gl.have_item_list_max; ++k)
      if (gl.shop_price_list[static_cast<size_t>(k)] != 0) g.party.del_have_wep_item_list(gl, gl.shop_item_list[static_cast<size_t>(k)], 0);
    g.party.del_have_wep_item_list(gl, -1, 1);
  } else if (gl.selGrp == kMonstersTab) {
    release_marked(gl);
  }
  // Rebuilt before the cursor is corrected, because the steps below need the new count. This also
  // clears the marks.
  make_list(gl, gl.selGrp);
  const int n = gl.have_item_list_max;
  if (n <= page) {
    gl.itemIdxSta = 0;
  } else if (gl.itemIdxSta + page > n) {
    // Moves the page start back onto a page that still has entries. With page 6, start 12 and
    // itemIdx 13, a drop from 14 entries to 12 gives 12 again, which equals n, so the start
    // becomes 6. itemIdx goes to 12 and is then limited to 11.
    gl.itemIdxSta = (n / page) * page;
    if (gl.itemIdxSta == n) {
      gl.itemIdxSta = n - page;
      --gl.itemIdx;
    }
  }
  if (n >= 1 && gl.itemIdx > n - 1) gl.itemIdx = n - 1;
  if (gl.itemIdx < 0) gl.itemIdx = 0;
}

void ItemsScreen::leave(GameLib& gl) {
  if (gl.mnuFlg & kQuestionBit) {
    gl.mnuFlg &= ~kQuestionBit;
    gl.use_item_num = -1;
    return;
  }
  // The selection cursor is shared, so it is set up again for the main menu's 12 entries. A selMnu
  // of 12 or more falls back to 0.
  g.menu.sel_ctrl_sub_init(gl, 2, gl.selMnu < 12 ? gl.selMnu : 0, 12, 6, 1);
  gl.selSys = 0;
  gl.sftKeyChg2 = 0;
  gl.item_dust_flg = 0;
  gl.menu_title = L(g.japan, "MENU", "Menu");
  g.gsys.res_unload_req_flg = 1;
  g.menu.kill_menu();
}

void ItemsScreen::describe(GameLib& gl, int id, int y) {
  Render& r = g.render;
  const auto& d = g.japan ? ItemTables::item_setumei_tbl : ItemTables::e_item_setumei_tbl;
  for (int line = 0; line < 2; ++line) {
    // Each item has two consecutive lines in the table: id 10 uses 20 and 21. Lines with a '%' go
    // through get_quest_setumei_chg() first, the others are drawn as they are.
    const std::string_view raw = d[static_cast<size_t>(2 * id + line)];
    if (raw.find('%') == std::string_view::npos) {
      r.drawString_sub(gl, raw, 480, y + 32 * line, 9);
    } else {
      desc_ = r.get_quest_setumei_chg(gl, std::string(raw));
      r.drawString_sub(gl, desc_, 480, y + 32 * line, 9);
    }
  }
}

// Besides drawing, this requests the touch areas whose key numbers frame() and question() test.
// What is not requested here cannot be tapped, so the conditions around sys_key_req() are part of
// the input rules.
void ItemsScreen::draw(GameLib& gl) {
  if (gl.bs().battle_flg) {
    battle_draw(gl);
    return;
  }
  Render& r = g.render;
  Menu& m = g.menu;
  const bool ja = g.japan;
  const int tab = gl.selGrp, n = gl.have_item_list_max, page = page_of(tab);
  const bool cursor_shown = gl.sys_save[sys::kPadCursorShown] != 0;
  const bool question_open = (gl.mnuFlg & kQuestionBit) != 0;
  const int t = gl.sysTim / 4;
  gl.shadow_col = 0;
  r.set_font_type2(24);
  // The tab row.
  const bool busy = (gl.mnuFlg & kBusy) != 0 || gl.dialogFlg != 0 || gl.menu_pos_spd_x != 0;
  for (int i = 0; i < kTabs; ++i) {
    if (i == tab) r.window_draw(gl, 262 + 95 * i, 14, 80, 80, 256, 11, 100);
    const bool pulse = i == tab && cursor_shown && gl.selSys == 0;
    // Under the pad cursor the icon's brightness climbs from 60 to 95 in steps of 5, then starts
    // over.
    const int bright = pulse ? 60 + (t % 8) * 5 : 100;
    r.draw_ptn_sub2(gl, kTabPtn[static_cast<size_t>(i)], 268 + 95 * i, 20, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
    // Tabs take no taps while a window, dialog or page slide is active. This also keeps keys 14
    // and 15 free for the question's answers.
    if (!busy) {
      const int pw = r.get_ptn_width(gl, kTabPtn[static_cast<size_t>(i)]), ph = r.get_ptn_height(gl, kTabPtn[static_cast<size_t>(i)]);
      g.device.sys_key_req(i == kMonstersTab ? kKeyMonsterTab : kKeyTab0 + i, 268 + 95 * i, 20, pw, ph, 1, 2);
    }
  }
  // The discard button.
  if (tab == kWeaponsTab || tab == kMonstersTab) {
    const bool lit = cursor_shown && gl.item_dust_flg == 2 && gl.selSys != 0;
    int32_t col = lit ? 0xFFFF00 : 0xFFFFFF;
    // Grey replaces yellow as well, so the button looks disabled until something is marked, as
    // open_question() would ignore it.
    if (!any_mark(gl) || n == 0) col = 0x949494;
    const int wmode = lit ? (question_open ? 16 : 0x4010) : 16;
    // Key 0 is passed instead of kKeyButton while the question is open.
    m.draw_win_cur_area(gl, 39, 20, 200, 70, wmode, lit ? 4 : 0, 100, question_open ? 0 : kKeyButton);
    r.__setColor(gl, col);
    r.drawString_sub(gl, tab == kWeaponsTab ? L(ja, "捨てる", "Discard") : L(ja, "逃がす", "Set free"), 139, 42, 9);
  }
  // The page tabs and the flick area.
  if (gl.menu_flick_jump_idx >= 0) m.page_window_draw(gl, 480, 192, 28, 36, (n + page - 1) / page, gl.menu_flick_jump_idx / page, 0, 960);
  else m.page_window_draw(gl, 480, 192, 28, 36, (n + page - 1) / page, gl.itemIdxSta / page, gl.menu_pos_add_x, 960);
  const auto& cv = g.core;
  g.device.drag_area_set_sub(0, -cv.screen_ofx, -cv.screen_ofy, cv.screen_width, cv.screen_height, -cv.screen_ofx,
                             -cv.screen_ofy, cv.screen_width, cv.screen_height, 0, 0, 0, 0, 0, 0, 0, 0);
  // The description.
  r.window_draw(gl, 11, 113, 938, 70, 4, 1, 100);
  // An empty list has no entry under the cursor, so the item remembered in use_item_num is used,
  // or -1 if there is none.
  int id = n > 0 ? gl.have_item_list[static_cast<size_t>(std::clamp(gl.itemIdx, 0, n - 1))] : (gl.use_item_num >= 1 ? gl.use_item_num : -1);
  if (gl.mnuFlg & kItemUseBit) id = gl.use_item_num;
  const bool described = tab == kWeaponsTab ? (id >= 100 && id <= 259) : (ItemTables::is_item_id(id) && Menu::use_item_count(gl, id) > 0);
  // The range matches the 538 entries of names_. The text is hidden while the cursor is on the
  // tabs or a page is sliding.
  if (id >= 0 && id <= 537 && gl.selSys != 0 && gl.menu_pos_spd_x == 0) {
    r.__setColor(gl, 0xFFFFFF);
    if (gl.item_dust_flg == 2) {
      r.drawString_sub(gl, tab == kWeaponsTab ? L(ja, "選択した武器を捨てます。", "The selected weapon(s) will be discarded.")
                                              : L(ja, "選択したムロクを逃します。", "The selected Murok will be set free."), 480, 121, 9);
    } else if (tab != kMonstersTab && described) {
      describe(gl, id, 121);
    }
  }
  // The list.
  const auto& names = ja ? ItemTables::item_nam_tbl : ItemTables::e_item_nam_tbl;
  // Copies the views of the current language into the member that item_list_draw2() is given.
  // names_ has 538 places, so the table must not be longer.
  for (size_t k = 0; k < names.size(); ++k) names_[k] = names[k];
  // 0 means the cursor is in the list, 1 that it is on the tabs or the discard button, and 2 that
  // a use window is open, or the question without a pad cursor.
  int state = 0;
  if ((gl.mnuFlg & kItemUseBit) || (question_open && !cursor_shown)) state = 2;
  else if (gl.selSys == 0 || gl.item_dust_flg == 2) state = 1;
  if (n == 0) {
    // An empty tab says so in place of a page of empty cells.
    r.__setColor(gl, 0xFFFFFF);
    r.drawString_sub(gl, menu_notice_content::kNoItems.in(ja), 480, 360, 9);
  } else if (tab == kWeaponsTab)
    m.item_list_draw2(gl, 39, 215, 430, 102, 450, 111, gl.have_item_list.data(), names_, gl.itemIdxSta, page, n, 2,
                      gl.itemIdx, state, 9, 0, kKeyRow0);
  else
    m.item_list_draw2(gl, 86, 215, 383, 74, 404, 80, gl.have_item_list.data(), names_, gl.itemIdxSta, page, n, 2,
                      gl.itemIdx, state, tab == kMonstersTab ? 22 : 0, 0, kKeyRow0);
  // The page arrows.
  if (n > page && (gl.mnuFlg & (kUseWindows | kQuestionBit)) == 0 && gl.selSys != 0 && gl.item_dust_flg != 2) {
    // Shifts both arrows outwards by 0 to 3 pixels: the left one from x 10 down to 7, the right
    // one from 900 up to 903.
    const int u = t % 4;
    r.draw_ptn_sub2(gl, 244, 10 - u, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    r.draw_ptn_sub2(gl, 245, 900 + u, 288, 100, 100, 0, 70, 100, 0, 0, 0, 0, 0, 0);
    g.device.sys_key_req(12, 10, 290, 50, 60, 1, 2);
    g.device.sys_key_req(13, 895, 290, 50, 60, 1, 2);
  }
  // The question and its result.
  if (question_open) {
    r.fillRectRGB(0, 0, 960, 640, 0x7F000000u, 0, 0);
    if (gl.genCnt != 0) {
      r.window_draw(gl, 8, 205, 944, 230, 1, 5, 100);
      r.__setColor(gl, 0xFFFFFF);
      r.drawString_sub(gl, tab == kWeaponsTab ? L(ja, "武器を捨てました。", "Weapon(s) discarded.")
                                              : L(ja, "ムロクを逃しました。", "Murok set free."), 480, 307, 9);
      r.draw_ptn_sub(gl, 204, 902, 355 + t % 5, 100, 100, 0);
      g.device.sys_key_req(14, -cv.screen_ofx, -cv.screen_ofy, cv.screen_width, cv.screen_height, 1, 2);
    } else {
      const int row = tab == kWeaponsTab ? 24 : 70;
      const std::string_view qs[2] = {MenuTextTables::menu_sel_str(ja, row, 0), MenuTextTables::menu_sel_str(ja, row, 1)};
      // The 14 matches tap(14 + b) in question(): key 14 is answer 0 and key 15 is answer 1.
      m.sel_window_draw_sub(gl, 8, 205, qs, MenuTextTables::menu_sel_ans(ja, row), {}, 2, gl.selAsk, 14, 0, 0, 0);
    }
  }
}
