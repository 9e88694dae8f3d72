// One frame of the open shop: the list, the quantity drum, the
// confirmation, the trade, the result message and closing the shop.
#include "core/draw_requests.h"
#include "screens/shop_screen.h"

#include <algorithm>
#include <cstdint>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "screens/paged_list.h"
#include "party/party.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {
// Drives the shop as a state machine on shop_sel_flg: 0 is the list, 1 to 10 the quantity drum, 11
// to 20 the confirmation, 21 and up the result. frame turns touches into a small decision code,
// handles Cancel first, then hands over to one state method. A normal row goes from choose_row
// through open_drum, drum_state and confirm_state to trade; a weapon sale skips the drum and
// gathers marks in the list. shop_all_price must stay in step with shop_buy_num_list.
// have_item_list holds stock indices in a weapon sale, else the drum's quantities.
constexpr int64_t kUp = 0x1, kDown = 0x8, kRight = 0x40, kLeft = 0x80, kCancel = 0x100, kDecide = 0x400;
constexpr int64_t kDirs = kUp | kDown | kRight | kLeft;
// Key k as its bit in joyTrg: key 14 is 0x4000. draw registers its touch areas under the same key
// numbers.
constexpr int64_t tap(int k) { return int64_t{1} << k; }
constexpr int kSndCursor = 22, kSndDecide = 23;
constexpr int kKeyFirst = 14, kKeySelectAll = 24, kKeySell = 25;
constexpr int kDrumArea = 2;
constexpr int kPointKeyItem = 480;
constexpr int kOwnedCap = 99;
}  // namespace

int32_t ShopScreen::energy(GameLib& gl) { return g.core.sint_get(gl, gl.scr_hensu, hensu::kEnergyPool); }
int32_t ShopScreen::coins(GameLib& gl) { return g.core.sint_get2(gl, gl.scr_hensu, hensu::kCoinsLow, hensu::kCoinsHigh); }
int32_t ShopScreen::points(GameLib& gl) { return g.core.sint_get(gl, gl.kakin_hensu, 0); }

// In this mode a row is one weapon of the stock, so its quantity is a mark, 0 or 1, and
// have_item_list gives its stock index.
bool ShopScreen::weapon_sale(const GameLib& gl) {
  return (gl.shop_mode == 1 || gl.shop_mode == 7) && gl.shop_sell_type == 0;
}

// Looks the set up by cursor row, which works because the point shop's list adds one row per table
// entry in table order. The result is at least 1, so callers can divide by it.
int ShopScreen::set_size(const GameLib& gl) {
  if (gl.shop_mode != 8) return 1;
  const auto& t = ItemTables::kakin_item_para;
  if (gl.menu_csr < 0 || gl.menu_csr >= static_cast<int>(t.size())) return 1;
  return std::max<int>(1, t[static_cast<size_t>(gl.menu_csr)][3]);
}

void ShopScreen::two_choice(GameLib& gl, int sel) { g.menu.sel_ctrl_sub_init(gl, 1, sel, 2, 1, 0); }

void ShopScreen::frame(GameLib& gl) {
  gl.cptDrw |= cpt::kShop;
  if (gl.dialogFlg != 0) return;
  const int64_t trg = gl.joyTrg, held = gl.joyCnt;
  const int st = gl.shop_sel_flg;
  // The tap decision: 1 decide, 10 a weapon-sale button.
  int h = 0;
  // A touch counts only while no direction or decide key is held, so one frame does not act on
  // both.
  if ((held & (kDirs | kDecide)) == 0) {
    const int b = (trg & tap(kKeyFirst)) ? 0 : (trg & tap(kKeyFirst + 1)) ? 1 : -1;
    if (st == kList && gl.menu_pos_spd_x == 0 && weapon_sale(gl) && (trg & (tap(kKeySelectAll) | tap(kKeySell)))) {
      gl.selGrp = (trg & tap(kKeySelectAll)) ? 0 : 1;
      h = 10;
    } else if (st >= 1 && st <= 10 && b >= 0) {
      // A touch on the button already selected decides; on the other it moves the selection, and
      // decides at once only if touch_mode is set.
      if (b == gl.selMnu) {
        h = 1;
      } else {
        gl.selMnu = b;
        two_choice(gl, b);
        if (g.device.touch_mode != 0) h = 1;
        else g.device.snd_req_sub(kSndCursor, 1);
      }
    } else if (st >= 11 && st <= 20 && b >= 0) {
      gl.selAsk = b;
      h = 1;
    }
  }
  if ((trg & kCancel) && gl.menu_pos_spd_x == 0) {
    g.device.snd_req_sub(kSndDecide, 1);
    const auto r = static_cast<size_t>(std::clamp<int>(gl.menu_csr, 0, 699));
    if (st >= kResultFirst) {
      gl.shop_sel_flg = kList;
    } else if (st == kList) {
      close(gl);
    } else if (weapon_sale(gl)) {
      // The marks and their total stay for the next try.
      gl.shop_sel_flg = kList;
      if (gl.selOdr != 0 && gl.sys_save[sys::kPadCursorShown] == 0) gl.selOdr = 0;
    } else if (st >= 11) {
      // Back to the drum the question came from, for instance 14 to 4. The weapon sale has to be
      // caught above, since its 12 would lead to a drum that was not opened.
      gl.shop_sel_flg = static_cast<int8_t>(st - 10);
    } else {
      gl.shop_sel_flg = kList;
      // The quantity must be cleared, because trade handles any row whose quantity is 1 or more.
      gl.shop_buy_num_list[r] = 0;
      gl.shop_all_price = 0;
    }
    return;
  }
  if (st == kList) {
    list_state(gl, h);
  } else if (st <= 10) {
    drum_state(gl, h);
  } else if (st <= 20) {
    confirm_state(gl, h);
  } else if ((gl.joyTrg & (kDecide | tap(kKeyFirst))) != 0) {
    gl.sftKeyChg = 3;
    g.device.snd_req_sub(kSndDecide, 1);
    gl.shop_sel_flg = kList;
  }
}

void ShopScreen::list_state(GameLib& gl, int h) {
  Menu& m = g.menu;
  const int64_t trg = gl.joyTrg, held = gl.joyCnt;
  const int n = gl.mnuMax;
  gl.sftKeyChg = gl.menu_pos_spd_x != 0 ? 0 : 3;
  const bool item_sale = (gl.shop_mode == 1 || gl.shop_mode == 7) && gl.shop_sell_type != 0;
  const bool keys = paged_list::turn(g, gl, gl.menu_idx_start, kRowsPerPage, n, 184, item_sale ? 21 : 28, item_sale ? 26 : 36);
  if (keys) {
    if ((held & (kDirs | kDecide)) == 0) {
      for (int k = 0; k < 8; ++k) {
        if ((trg & tap(kKeyFirst + k)) == 0) continue;
        const int row = gl.menu_idx_start + k;
        if (row >= n) break;
        if (row == gl.menu_csr) {
          h = 1;
        } else {
          g.device.snd_req_sub(kSndCursor, 1);
          gl.menu_csr = row;
        }
        break;
      }
    }
    if (h != 0 || (trg & kDecide)) {
      choose_row(gl, h);
    } else if (weapon_sale(gl) && gl.selOdr != 0) {
      if ((held & kLeft) && gl.selGrp > 0) {
        --gl.selGrp;
        g.device.snd_req_sub(kSndCursor, 1);
      } else if ((held & kRight) && gl.selGrp == 0) {
        ++gl.selGrp;
        g.device.snd_req_sub(kSndCursor, 1);
      } else if (held & kUp) {
        gl.selOdr = 0;
        // Up returns to the left column of the page's last used line. With the page starting at 6
        // and 10 rows, min(9, 10) - 6 is 3, which rounds down to 2, so the cursor lands on row 8.
        gl.menu_csr = gl.menu_idx_start + ((std::min(n - 1, gl.menu_idx_start + 4) - gl.menu_idx_start) & ~1);
        g.device.snd_req_sub(kSndCursor, 1);
      } else if (held & kDown) {
        gl.selOdr = 0;
        gl.menu_csr = gl.menu_idx_start;
        g.device.snd_req_sub(kSndCursor, 1);
      }
    } else {
      // The values from before the call show whether the key moved anything; if not, the cursor
      // was at an edge and wraps within the page, or enters the buttons in a weapon sale.
      const int csr = gl.menu_csr, sta = gl.menu_idx_start, spd = gl.menu_pos_spd_x;
      m.item_csr_ctrl3(gl, 3, n, 2, gl.menu_csr, gl.menu_idx_start);
      const bool moved = csr != gl.menu_csr || sta != gl.menu_idx_start || spd != gl.menu_pos_spd_x;
      if (!moved && n > 0 && (held & (kUp | kDown))) {
        if (weapon_sale(gl)) {
          gl.selOdr = 1;
          gl.selGrp = 0;
        } else if (held & kUp) {
          gl.menu_csr += (std::min(n - 1, gl.menu_csr + 4) - gl.menu_csr) & ~1;
        } else {
          gl.menu_csr = gl.menu_idx_start + gl.menu_csr % 2;
        }
        g.device.snd_req_sub(kSndCursor, 1);
      }
    }
  }
  m.item_csr_flick_finish(gl, gl.menu_csr, gl.menu_idx_start, kRowsPerPage, n);
  if (gl.menu_csr < 0) gl.menu_csr = 0;
}

bool ShopScreen::room_for(GameLib& gl, int id, int c, int limit) {
  if (ItemTables::item_kind(id) & 0x01)
    return g.party.get_have_wep_num(gl) + c < g.menu.weapon_stock_limit(gl);
  return g.party.get_have_item_num(gl, id, 0, 0) + c < limit;
}

void ShopScreen::refuse_sale(GameLib& gl) {
  g.device.snd_req_sub(kSndDecide, 1);
  gl.dialogFlg = 2;
  const bool ja = g.japan;
  if (gl.shop_mode == 7) g.menu.dialog(gl, ja ? "このアイテムは交換できません！" : "This item can't be exchanged!");
  else g.menu.dialog(gl, ja ? "このアイテムは売却できません！" : "This item can't be sold!");
}

// In a weapon sale this toggles marks or presses a button. In the other shops it opens the drum,
// after checking that a purchase or exchange can pay for and hold one step.
void ShopScreen::choose_row(GameLib& gl, int h) {
  const int n = gl.mnuMax;
  if (n <= 0) return;
  const int csr = std::clamp<int>(gl.menu_csr, 0, n - 1);
  const auto r = static_cast<size_t>(csr);
  const int id = gl.shop_item_list[r];
  const int32_t price = gl.shop_price_list[r];
  if (weapon_sale(gl)) {
    if (h == 1 && gl.selOdr != 0) gl.selOdr = 0;
    if (h == 10 || gl.selOdr != 0) {
      if (gl.selGrp == 1) {
        if (gl.shop_all_price >= 1) {
          gl.shop_sel_flg = 12;
          g.device.snd_req_sub(kSndDecide, 1);
          gl.selMnu = 1;
          two_choice(gl, 1);
        }
        return;
      }
      g.device.snd_req_sub(kSndDecide, 1);
      for (int k = 0; k < n; ++k) {
        const auto q = static_cast<size_t>(k);
        // Rows already marked are passed over, so their prices are not added twice; unsellable
        // rows carry -1.
        if (gl.shop_price_list[q] < 0 || gl.shop_buy_num_list[q] != 0) continue;
        const int rec = (g.party.wep_stock_entry(gl, gl.have_item_list[q]) >> 8) & 0xFF;
        if (g.party.get_wep_param(gl, rec, 14) > 0) continue;  // favourites are never sold
        gl.shop_buy_num_list[q] = 1;
        gl.shop_all_price += gl.shop_price_list[q];
      }
      return;
    }
    if (price < 0) {
      refuse_sale(gl);
      return;
    }
    // A stock word has the weapon id less 100 in its low byte and the work record in the next:
    // 0x0305 is record 3 of weapon 105.
    const int rec = (g.party.wep_stock_entry(gl, gl.have_item_list[r]) >> 8) & 0xFF;
    if (g.party.get_wep_param(gl, rec, 14) > 0) return;
    g.device.snd_req_sub(kSndDecide, 1);
    if (gl.shop_buy_num_list[r] != 0) {
      gl.shop_buy_num_list[r] = 0;
      gl.shop_all_price -= price;
    } else {
      gl.shop_buy_num_list[r] = 1;
      gl.shop_all_price += price;
    }
    return;
  }
  switch (gl.shop_mode) {
    case 0:
      // A row priced below 0 would pay the player for taking it.
      if (price >= 0 && energy(gl) >= price && room_for(gl, id, 0, kOwnedCap)) open_drum(gl, 1);
      break;
    case 1:
    case 7:
      if (price < 0) refuse_sale(gl);
      else open_drum(gl, gl.shop_mode == 1 ? 2 : 7);
      break;
    case 4:
      if (price >= 0 && coins(gl) >= price && g.party.get_have_item_num(gl, id, 0, 0) <= 98) open_drum(gl, 4);
      break;
    case 8: {
      const auto& t = ItemTables::kakin_item_para;
      if (csr >= static_cast<int>(t.size())) break;
      // The limit is tested before the purchase, so the last set may pass it: with a limit of 10,
      // 9 owned and sets of 5, the drum still opens.
      if (price >= 0 && points(gl) >= price && g.party.get_have_item_num(gl, id, 0, 1) < t[r][4]) open_drum(gl, 8);
      break;
    }
    default: break;
  }
}

// state becomes shop_sel_flg and decides which wallet and limit apply. The method finds how many
// steps m are possible and overwrites have_item_list with the m quantities; a weapon sale, which
// keeps stock indices there, does not come here.
void ShopScreen::open_drum(GameLib& gl, int state) {
  const auto r = static_cast<size_t>(gl.menu_csr);
  const int id = gl.shop_item_list[r];
  const int32_t P = gl.shop_price_list[r];
  const int s = set_size(gl);
  g.device.snd_req_sub(kSndDecide, 1);
  gl.shop_sel_flg = static_cast<int8_t>(state);
  gl.shop_buy_num_list[r] = static_cast<int16_t>(s);
  gl.shop_all_price = P;
  gl.selMnu = 1;
  two_choice(gl, 1);
  int m = 1;
  if (state == 1 || state == 4) {
    const int64_t wallet = state == 1 ? energy(gl) : coins(gl);
    int c = 1;
    // The sum is kept in 64 bits, so adding prices cannot overflow. With 1000 in the wallet and a
    // price of 300, T goes 300, 600, 900 and c ends at 3, because 1200 is too much.
    int64_t T = P;
    // A weapon needs a stock place; an item a count below the cap.
    while (wallet >= T + P && (state == 4 ? g.party.get_have_item_num(gl, id, 0, 0) + c < kOwnedCap
                                          : room_for(gl, id, c, kOwnedCap))) {
      ++c;
      T += P;
      if (c >= 700) break;
    }
    m = c;
  } else if (state == 2 || state == 7) {
    m = g.party.get_have_item_num(gl, id, 1, 0);
  } else if (state == 8) {
    const int limit = ItemTables::kakin_item_para[r][4];
    const int owned = g.party.get_have_item_num(gl, id, 0, 1);
    // c counts items and T the price of sets. With sets of 5, a limit of 10 and 3 owned, 8 is
    // below 10 and allows a second set, 13 is not, so m is 2.
    int c = s;
    int64_t T = P;
    while (points(gl) >= T + P && owned + c < limit) {
      c += s;
      T += P;
      if (c / s >= 700) break;
    }
    m = c / s;
  }
  m = std::clamp(m, 1, 699);
  for (int k = 0; k < m; ++k)
    gl.have_item_list[static_cast<size_t>(k)] = static_cast<int16_t>((k + 1) * (state == 8 ? s : 1));
  gl.have_item_list_max = static_cast<int16_t>(m);
  gl.itemIdx = gl.itemIdxSta = 0;
  g.menu.dram_roll_init(kDrumArea, 1, 300, 262, gl.have_item_list.data(), nullptr, nullptr,
                        static_cast<int>(gl.have_item_list.size()), 300, 60, gl.have_item_list_max, 5, -2, 2);
}

void ShopScreen::drum_state(GameLib& gl, int h) {
  const auto r = static_cast<size_t>(gl.menu_csr);
  const int s = set_size(gl);
  const int j = g.menu.dram_item_list_ctrl(gl, kDrumArea, gl.selMnu == 1 ? gl.joyCnt : 0);
  if (j >= 0 && j < gl.have_item_list_max) {
    gl.itemIdx = j;
    const int q = gl.have_item_list[static_cast<size_t>(j)];
    gl.shop_buy_num_list[r] = static_cast<int16_t>(q);
    // q counts items while the point price is per set: 10 items in sets of 5 at 300 cost 600.
    gl.shop_all_price = gl.shop_price_list[r] * (gl.shop_mode == 8 ? q / s : q);
  }
  const int64_t trg = gl.joyTrg;
  if (h == 0 && (trg & kDecide) == 0) {
    const int was = gl.selMnu;
    if (trg & kLeft) gl.selMnu = 0;
    else if (trg & kRight) gl.selMnu = 1;
    if (trg & (kLeft | kRight)) two_choice(gl, gl.selMnu);
    if (gl.selMnu != was) g.device.snd_req_sub(kSndCursor, 1);
    return;
  }
  g.device.snd_req_sub(kSndDecide, 1);
  if (gl.selMnu == 1) {
    // Adding 10 keeps the drum's state recoverable: 1 becomes 11, 8 becomes 18. selAsk starts at
    // 0, the answer that goes back, so a repeated press does not trade.
    gl.shop_sel_flg = static_cast<int8_t>(gl.shop_sel_flg + 10);
    gl.selAsk = 0;
  } else {
    gl.shop_buy_num_list[r] = 0;
    gl.shop_all_price = 0;
    gl.shop_sel_flg = kList;
  }
}

void ShopScreen::confirm_state(GameLib& gl, int h) {
  const int64_t trg = gl.joyTrg;
  if (h == 0 && (trg & kDecide) == 0) {
    if (trg & (kLeft | kRight)) {
      gl.selAsk = gl.selAsk == 0 ? 1 : 0;
      g.device.snd_req_sub(kSndCursor, 1);
    }
    return;
  }
  if (gl.selAsk < 0) return;
  g.device.snd_req_sub(kSndDecide, 1);
  if (gl.selAsk == 0) {
    gl.shop_sel_flg = weapon_sale(gl) ? static_cast<int8_t>(kList) : static_cast<int8_t>(gl.shop_sel_flg - 10);
    return;
  }
  trade(gl);
}

// Hands over the goods row by row, settles the total once, then sets the result state; a sale also
// rebuilds its list. Payments are made negative first, so the wallets change by adding in every
// mode: a purchase of 900 adds -900.
void ShopScreen::trade(GameLib& gl) {
  Party& p = g.party;
  const int mode = gl.shop_mode;
  const bool weapons = weapon_sale(gl);
  if (mode == 0 || mode == 4 || mode == 8) gl.shop_all_price = -gl.shop_all_price;
  for (int k = 0; k < gl.mnuMax; ++k) {
    const auto r = static_cast<size_t>(k);
    const int n = gl.shop_buy_num_list[r];
    if (n < 1) continue;
    const int id = gl.shop_item_list[r];
    gl.item_chk_cnt = n;
    switch (mode) {
      case 0: p.item_chk(gl, id, 4); break;
      case 1:
      case 7:
        if (weapons) p.del_have_wep_item_list(gl, gl.have_item_list[r], 0);
        else p.item_chk(gl, id, 0);
        break;
      case 4: p.item_chk(gl, id, 1); break;
      case 8:
        if (id == kPointKeyItem) gl.scr_flg[flg::kPointKeyBought] = static_cast<int8_t>(gl.scr_flg[flg::kPointKeyBought] + n);
        p.item_chk(gl, id, 1);
        break;
      default: break;
    }
    gl.item_chk_cnt = 1;
    gl.shop_buy_num_list[r] = 0;
  }
  const int32_t all = gl.shop_all_price;
  auto& v = gl.scr_hensu;
  switch (mode) {
    case 0:
    case 1: p.hen_gold_add(gl, all); break;
    case 4: {
      g.core.sint_set2(gl, v, hensu::kCoinsLow, hensu::kCoinsHigh, std::clamp<int64_t>(int64_t{coins(gl)} + all, 0, kCoinCap));
      const int64_t spent = int64_t{g.core.sint_get(gl, v, hensu::kStatUnused1007)} - all;  // coins spent
      g.core.sint_set(gl, v, hensu::kStatUnused1007, static_cast<int32_t>(std::min<int64_t>(spent, kCoinCap)));
      break;
    }
    case 7:
      g.core.sint_set2(gl, v, hensu::kCoinsLow, hensu::kCoinsHigh, std::clamp<int64_t>(int64_t{coins(gl)} + all, 0, kCoinCap));
      break;
    case 8: g.core.sint_add(gl, gl.kakin_hensu, 0, all); break;
    default: break;
  }
  gl.shop_all_price = 0;
  if (mode == 0) gl.shop_sel_flg = 21;
  else if (mode == 4) gl.shop_sel_flg = 24;
  else if (mode == 8) gl.shop_sel_flg = 28;
  if (mode != 1 && mode != 7) return;
  if (weapons) p.del_have_wep_item_list(gl, -1, 1);
  p.have_item_list_reset(gl);
  // shop_add_row appends at mnuMax, so the count must be 0 before the list is built again.
  gl.mnuMax = 0;
  g.menu.shop_sale_list_make(gl, mode == 1 ? 2 : 8);
  if (weapons) gl.selOdr = 0;
  const int n = gl.mnuMax;
  if (n < 7) {
    gl.menu_idx_start = 0;
  } else if (gl.menu_idx_start + kRowsPerPage > n) {
    // Moves to the last page that still has rows. Selling one of 13 rows from page start 12 leaves
    // 12; 6 * (12 / 6) is 12, an empty page, so the start steps back to 6 and the cursor from row
    // 12 to 11.
    gl.menu_idx_start = kRowsPerPage * (n / kRowsPerPage);
    if (gl.menu_idx_start == n) {
      gl.menu_idx_start = n - kRowsPerPage;
      --gl.menu_csr;
    }
  }
  if (n >= 1 && gl.menu_csr >= n) gl.menu_csr = n - 1;
  if (gl.menu_csr < 0) gl.menu_csr = 0;
  gl.shop_sel_flg = mode == 1 ? 22 : 27;
}

// Gives control back to the point shop's own screen, a message game or the script. The draw
// request that frame set at its start is taken back here, in the same frame.
void ShopScreen::close(GameLib& gl) {
  auto& v = gl.scr_hensu;
  if (gl.shop_mode == 8) {
    gl.fs().selItm = 1;
    gl.sftKeyChg = 3;
    if (gl.kakin_shop_flg != 0) gl.selMnu = 11;
  } else if (v[hensu::kMessageGameState] == 3) {
    v[hensu::kShopRequest] = 0;
    v[hensu::kMessageGameState] = 1;
    gl.not_flip_cnt = 1;
  } else {
    // The script that opened the shop goes on and closes it.
    v[hensu::kScriptState] = 1;
    gl.not_flip_cnt = 3;
    if (gl.shop_mode == 4 || gl.shop_mode == 7) {
      v[hensu::kEventKind] = 32;
      gl.scr_flg[flg::kScriptFlag26] = gl.shop_mode == 7 ? 1 : 0;
    } else if (gl.shop_mode == 0 || gl.shop_mode == 1) {
      v[hensu::kEventKind] = 25;
      gl.shop_sel_wait = 3;
      gl.scr_flg[flg::kScriptFlag26] = gl.shop_mode == 1 ? 1 : 0;
    }
  }
  gl.map_rewrite_flg = 1;
  gl.cptDrw &= ~cpt::kShop;
  g.screens.close_hosted(*this);
}
