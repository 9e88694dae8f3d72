// Shops and prices: the buy lists of the twenty money shops, selling prices,
// the coin exchange list and the point-shop catalogue's purchase rule.
#include "tables/item_tables.h"

bool ItemTables::shop_sells(int id, int shop) {
  if (!is_item_id(id) || shop < 0 || shop >= SHOP_COUNT) return false;
  return (item_shop_tbl[static_cast<size_t>(id)] >> shop) & 1;
}

std::vector<int> ItemTables::shop_buy_list(int shop, int cls, bool (*cond)(int v, const void* ctx), const void* ctx) {
  std::vector<int> out;
  int32_t mask = 0;
  if (cls == 1) mask = 0x0F;
  else if (cls == 0) mask = 0xB0;
  else return out;
  auto consider = [&](int id) {
    if (!shop_sells(id, shop)) return;
    const int32_t v = item_shop_jyoken_tbl[static_cast<size_t>(id)];
    if (v != -1 && !(cond && cond(v, ctx))) return;
    if ((item_kind(id) & mask) == 0) return;
    out.push_back(id);
  };
  for (int id = 0; id < 100; ++id) consider(id);
  for (int32_t id : soubi_item_narabi_chg_tbl) consider(id);
  for (int id = 358; id <= 464; ++id) consider(id);
  return out;
}

int32_t ItemTables::item_sell_price(int id) {
  const int32_t p = item_price(id);
  return p < 0 ? -1 : p / 2;
}

int32_t ItemTables::wep_sell_price(int32_t price, int slots) {
  if (price < 0) return -1;
  const int32_t half = price / 2;
  return half + (half * slots * 5) / 100;
}

std::vector<ItemTables::GuildOffer> ItemTables::guild_shop_list() {
  std::vector<GuildOffer> out;
  for (size_t k = 0; k + 1 < item_guild_shop_tbl.size(); k += 2) {
    const int32_t id = item_guild_shop_tbl[k + 1];
    // The pairs naming ids past the item table are kept in the table but not
    // offered: there is no item to show or to give for them.
    if (!is_item_id(id)) continue;
    out.push_back({item_guild_shop_tbl[k], id});
  }
  return out;
}

int ItemTables::kakin_row_count(int row, int held, int bought_keys) {
  if (row < 0 || row >= static_cast<int>(kakin_item_para.size())) return held;
  return kakin_item_para[static_cast<size_t>(row)][2] == KAKIN_KEY_ID ? bought_keys : held;
}

bool ItemTables::kakin_row_can_buy(int row, int32_t balance, int held, int bought_keys) {
  if (row < 0 || row >= static_cast<int>(kakin_item_para.size())) return false;
  const auto& r = kakin_item_para[static_cast<size_t>(row)];
  return balance >= r[0] && kakin_row_count(row, held, bought_keys) < r[4];
}

std::vector<int> ItemTables::kakin_quantity_choices(int row, int32_t balance, int held, int bought_keys) {
  std::vector<int> out;
  if (!kakin_row_can_buy(row, balance, held, bought_keys)) return out;
  const auto& r = kakin_item_para[static_cast<size_t>(row)];
  const int count = kakin_row_count(row, held, bought_keys);
  const int64_t price = r[0], pack = r[3], limit = r[4];
  // k packs chosen: one more while the balance covers it and the count plus
  // the packs chosen so far stays below the limit.
  for (int64_t k = 1; k <= 99; ++k) {
    out.push_back(static_cast<int>(k * pack));
    if (!(balance >= (k + 1) * price && count + k * pack < limit)) break;
  }
  return out;
}
