// The shop list builder: opens a shop of a kind, fills its rows (item,
// name, unit price), sets the mode the shop controller and window read, the
// title, and resets the cursor and page state. The quest board is one of
// its kinds.
#include <algorithm>
#include <span>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {
constexpr int kBuyList = 1, kSellList = 2, kQuestBoardList = 6, kExchangeList = 7, kCoinSellList = 8,
              kPointShopList = 9;
constexpr int kLastShopId = 464;       // ids above are never bought or sold as goods
constexpr int kCoinBonusItem = 529;    // each copy in the bag multiplies a coin sale
constexpr int kKeyItemFirst = 465, kKeyItemCount = 73;

int32_t coin_price_of(int id) {
  // The coin table as built has one entry; ids beyond it have no coin value.
  const auto& t = ItemTables::item_coin_price_tbl;
  if (id < 0 || id >= static_cast<int>(t.size())) return -1;
  return t[static_cast<size_t>(id)];
}
}  // namespace

void Menu::shop_add_row(GameLib& gl, int id, int32_t price) {
  if (gl.mnuMax < 0 || gl.mnuMax >= static_cast<int>(gl.shop_item_list.size())) return;
  const auto r = static_cast<size_t>(gl.mnuMax);
  const auto& names = g.japan ? ItemTables::item_nam_tbl : ItemTables::e_item_nam_tbl;
  gl.menu_one_page_data[r] = ItemTables::is_item_id(id) ? std::string(names[static_cast<size_t>(id)]) : std::string();
  gl.shop_item_list[r] = static_cast<int16_t>(id);
  gl.shop_price_list[r] = price;
  gl.shop_buy_num_list[r] = 0;
  ++gl.mnuMax;
}

int32_t Menu::shop_coin_multiplier(GameLib& gl) {
  const int n = g.party.get_have_item_num(gl, kCoinBonusItem, 1, 0);
  return n >= 1 ? n : 1;
}

void Menu::shop_sale_list_make(GameLib& gl, int list) {
  const bool coins = list == kCoinSellList;
  auto& f = gl.scr_flg;
  if (gl.shop_sell_type != 0) {
    for (int i = 0; i <= kLastShopId; ++i) {
      const int id = (i >= 260 && i <= 357) ? ItemTables::soubi_item_narabi_chg_tbl[static_cast<size_t>(i - 100)] : i;
      if (!ItemTables::is_item_id(id) || id > kLastShopId) continue;
      if (f[static_cast<size_t>(flg::kItemsOwned + id)] == 0 || (ItemTables::item_kind(id) & 0x01) != 0) continue;
      shop_add_row(gl, id, 0);
    }
    for (int j = 0; j < kKeyItemCount; ++j)
      if (f[static_cast<size_t>(flg::kKeyItemsOwned + j)] != 0) shop_add_row(gl, kKeyItemFirst + j, 0);
    const int32_t mul = coins ? shop_coin_multiplier(gl) : 1;
    for (int r = 0; r < gl.mnuMax; ++r) {
      const int id = gl.shop_item_list[static_cast<size_t>(r)];
      int32_t p = -1;
      if (!coins) {
        p = ItemTables::item_sell_price(id);
      } else if (const int32_t c = coin_price_of(id); c >= 0) {
        p = c * mul;
      }
      gl.shop_price_list[static_cast<size_t>(r)] = p;
    }
    return;
  }
  // Weapon instances of the stock, in the weapon order.
  const int cap = weapon_stock_limit(gl);
  int rows = 0;
  for (int k = 0; k < cap; ++k) {
    const int e = g.party.wep_stock_entry(gl, k);
    if (e == 0xFFFF) continue;
    // A stock word naming no weapon or no work record counts as empty.
    const int id = (e & 0xFF) + 100, rec = (e >> 8) & 0xFF;
    if (id > 259 || rec < 1 || rec > Party::WEP_WORK_MAX) continue;
    gl.have_item_list[static_cast<size_t>(rows++)] = static_cast<int16_t>(k);
  }
  g.party.wep_sort_list(gl, std::span<int16_t>(gl.have_item_list.data(), gl.have_item_list.size()), 0, rows);
  const int32_t mul = coins ? shop_coin_multiplier(gl) : 1;
  for (int r = 0; r < rows; ++r) {
    const int e = g.party.wep_stock_entry(gl, gl.have_item_list[static_cast<size_t>(r)]);
    const int id = (e & 0xFF) + 100, rec = (e >> 8) & 0xFF;
    const int32_t base = ItemTables::item_price(id);
    int32_t p = -1;
    if (base >= 0 && !coins) {
      p = ItemTables::wep_sell_price(base, g.party.get_wep_slot_num(gl, rec));
    } else if (base >= 0) {
      const int lv = g.party.get_wep_param(gl, rec, 1);
      if (lv >= 1) {
        p = lv;
        for (int k = 0; k < 4; ++k) {
          const int kind = g.party.get_wep_param(gl, rec, 10 + k);
          if (kind >= 27 && kind != 42) p += 5 * g.party.get_wep_param(gl, rec, 2 + k);
        }
        p *= mul;
      }
    }
    shop_add_row(gl, id, p);
  }
}

void Menu::shop_menu_make(GameLib& gl, int list, int shop) {
  gl.mnuMax = 0;
  gl.scr_hensu[hensu::kShopRequest] = static_cast<int16_t>(list);
  const bool ja = g.japan;
  switch (list) {
    case kBuyList: {
      gl.shop_mode = 0;
      gl.menu_title = ja ? "購入" : "Purchase";
      gl.shop_all_price = 0;
      gl.selSubMnu = 0;
      struct Ctx {
        const GameLib* gl;
      } ctx{&gl};
      auto cond = [](int v, const void* c) {
        const GameLib& l = *static_cast<const Ctx*>(c)->gl;
        return v >= 0 && v < hensu::kCount && l.scr_hensu[static_cast<size_t>(v)] == 1;
      };
      // A row priced below 0 would pay the player for taking it: not offered.
      for (int id : ItemTables::shop_buy_list(shop & 31, gl.scr_hensu[hensu::kShopKind], cond, &ctx))
        if (const int32_t p = ItemTables::item_price_tbl[static_cast<size_t>(id)]; p >= 0) shop_add_row(gl, id, p);
      break;
    }
    case kSellList:
    case kCoinSellList:
      gl.shop_mode = list == kSellList ? 1 : 7;
      gl.menu_title = ja ? "売却" : "Sell";
      gl.selGrp = gl.selOdr = 0;
      gl.shop_all_price = 0;
      gl.sftKeyChg2 = 30;
      gl.shop_sell_type = static_cast<int8_t>((gl.scr_hensu[hensu::kShopWeaponTab] & 0xFF) - 1);
      shop_sale_list_make(gl, list);
      break;
    case kQuestBoardList:
      gl.shop_mode = kShopQuestBoard;
      menu_mission_init(gl);
      break;
    case kExchangeList:
      gl.shop_mode = 4;
      gl.menu_title = ja ? "交換" : "Exchange";
      gl.shop_all_price = 0;
      // Only the pairs naming a real item are offered.
      for (const auto& o : ItemTables::guild_shop_list()) shop_add_row(gl, o.id, o.coins);
      break;
    case kPointShopList:
      gl.shop_mode = 8;
      gl.menu_title = ja ? "購入" : "Purchase";
      gl.shop_all_price = 0;
      gl.selSubMnu = 0;
      for (const auto& r : ItemTables::kakin_item_para) shop_add_row(gl, r[2], r[0]);
      // The point shop's own screen runs the controller, not the field.
      gl.scr_hensu[hensu::kShopRequest] = 0;
      break;
    default: break;
  }
  gl.shop_sel_flg = 0;
  gl.shop_sel_wait = 0;
  gl.menu_csr = gl.menu_idx_start = 0;
  gl.player_max = static_cast<int8_t>(g.party.player_num_get(gl));
  gl.menu_pos_add_x = gl.menu_pos_spd_x = 0;
  gl.menu_flick_jump_idx = gl.menu_flick_jump_csr = -1;
  page_window_touch_id = page_window_touch_idx = -1;
  // The quest board entered above; every other list opens the shop.
  if (list != kQuestBoardList) g.screens.open_hosted(gl, g.screens.shop);
}
