// Crafting rules: the result of two or three materials (element key and the
// main material's group through the result table, over a sorted index with
// caches), the material and recipe lists of the crafting screen, the recipe
// hints and search, the option slots of a crafted weapon and the end of a
// craft.
#include <algorithm>
#include <string>

#include "core/core.h"
#include "core/game_system.h"
#include "device/device.h"
#include "party/party.h"
#include "party/party_index.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

constexpr int kPointCacheSize = 400;  // monsters 0-399 have element points cached
constexpr int kHintRows = 50;

// An absent reference of -1 becomes 0xFFFF in its place, so a pair and a triple get different
// keys. Order counts too, since the first material chooses the result group.
int64_t cache_key(int r0, int r1, int r2) {
  return (int64_t{r0 & 0xFFFF} << 32) | (int64_t{r1 & 0xFFFF} << 16) | int64_t{r2 & 0xFFFF};
}

// Item p of the six first-craft ranges: its flag, or -1 outside them.
int first_craft_flag(int item) {
  // The position within a range picks the flag, and the last two positions share one: items 125
  // and 126 are positions 6 and 7 and both use flag 6. The same position in another range uses the
  // same flag.
  static constexpr int kRangeStart[6] = {119, 159, 199, 239, 279, 330};
  for (int st : kRangeStart) {
    if (item >= st && item < st + 8) {
      const int p = item - st;
      return flg::kFirstCraft + (p <= 5 ? p : 6);
    }
  }
  return -1;
}

}  // namespace

bool Party::gousei_preview_seen(GameLib& gl, int mon_no) {
  if (mon_no < 0 || mon_no >= 400) return false;
  // Eight monsters share a byte: monster 13 is bit 5 of byte 1. Sign extension of the int8_t does
  // not matter, because only the lowest bit is kept after the shift.
  return (gl.scr_flg[static_cast<size_t>(flg::kRecipeBits + mon_no / 8)] >> (mon_no % 8) & 1) != 0;
}

void Party::gousei_preview_set(GameLib& gl, int mon_no) {
  if (mon_no < 0 || mon_no >= 400) return;
  auto& b = gl.scr_flg[static_cast<size_t>(flg::kRecipeBits + mon_no / 8)];
  b = static_cast<int8_t>(b | (1 << (mon_no % 8)));
}

// ---------------------------------------------------------- result index

void Party::gouse_make_tbl_init() {
  gousei_item_remake_tbl.clear();
  gousei_item_remake_sort_tbl.clear();
  gousei_ms_zoku_point.clear();
  gousei_item_remake_cnt = 0;
}

// A chk_data of -1 loads the whole result table; another value keeps only the rows that have it in
// one of their 15 result columns. The rows stay in table order, and a separate index is sorted by
// the key in column 0 for the binary search.
void Party::gouse_make_tbl_remake(GameLib& gl, int chk_data) {
  (void)gl;
  gousei_item_remake_tbl.clear();
  for (const auto& row : FeatureTables::gouse_make_tbl) {
    bool take = chk_data == -1;
    for (int c = 1; c < 16 && !take; ++c) take = row[static_cast<size_t>(c)] == chk_data;
    if (take) gousei_item_remake_tbl.push_back(row);
  }
  gousei_item_remake_cnt = static_cast<int32_t>(gousei_item_remake_tbl.size());
  gousei_item_remake_sort_tbl.resize(gousei_item_remake_tbl.size());
  for (int i = 0; i < gousei_item_remake_cnt; ++i) gousei_item_remake_sort_tbl[static_cast<size_t>(i)] = i;
  if (gousei_item_remake_cnt > 0) QuickSort_Recursive(gousei_item_remake_sort_tbl, 0, gousei_item_remake_cnt - 1);
  // Element points depend on the monster and not on the chosen rows, so a cache that already
  // exists is kept.
  if (gousei_ms_zoku_point.empty()) gousei_ms_zoku_point.assign(kPointCacheSize, -1);
}

// Splits the index entries around the key of the first one and returns that key's final place.
// Keys in the range must differ: two entries equal to the pivot would be swapped without either
// end moving, and the loop would not end.
int Party::Partition(std::span<int32_t> numbers, int left, int right) {
  const auto key = [&](int i) { return gousei_item_remake_tbl[static_cast<size_t>(numbers[static_cast<size_t>(i)])][0]; };
  const int32_t pivot = key(left);
  for (;;) {
    while (key(left) < pivot) ++left;
    while (key(right) > pivot) --right;
    if (left >= right) return right;
    std::swap(numbers[static_cast<size_t>(left)], numbers[static_cast<size_t>(right)]);
  }
}

void Party::QuickSort_Recursive(std::span<int32_t> arr, int left, int right) {
  while (left < right) {
    const int p = Partition(arr, left, right);
    // With p at 0 or 1 the left part has at most one entry. The right part is handled by the loop
    // instead of a second recursion.
    if (p > 1) QuickSort_Recursive(arr, left, p - 1);
    left = p + 1;
  }
}

// ------------------------------------------------------------------ result

int Party::gousei_item_make(GameLib& gl, int sozai1, int sozai2, int sozai3, int lv, int mode) {
  (void)lv;
  auto& t = g.tables;
  // Mode 0 is a complete call that resets the caches, builds the table and drops it at the end.
  // Another mode relies on the caller having done this, as recipe_mon_search does, and keeps the
  // table for the next call.
  if (mode == 0) {
    t.sozai1_cash = t.sozai2_cash = t.sozai3_cash = -1;
    gouse_make_tbl_init();
    gouse_make_tbl_remake(gl, -1);
    t.soze_cash_tbl_cnt = 0;
    t.soze_cash_tbl_cnt_idx = 0;
  }
  const int64_t key_refs = cache_key(sozai1, sozai2, sozai3);
  // Results are stored by slot reference and not by monster, so they hold only while the slots and
  // the loaded rows stay unchanged.
  for (int e = t.soze_cash_tbl_cnt - 1; e >= 0; --e) {
    if (t.soze_cash_tbl[static_cast<size_t>(e)] == key_refs) return t.soze_cash_tbl_data[static_cast<size_t>(e)];
  }
  int32_t* cash[3] = {&t.sozai1_cash, &t.sozai2_cash, &t.sozai3_cash};
  int32_t* cash_data[3] = {&t.sozai1_cash_data, &t.sozai2_cash_data, &t.sozai3_cash_data};
  const int refs[3] = {sozai1, sozai2, sozai3};
  for (int c = 0; c < 3; ++c) {
    // Each position remembers the last reference it resolved, so a loop that changes one material
    // looks up only that one.
    if (refs[c] == -1 || refs[c] == *cash[c]) continue;
    *cash[c] = refs[c];
    const int w = sozai_ref_word(gl, refs[c]);
    *cash_data[c] = w == 0 ? -1 : (w & 0x1FF);  // an empty or unknown slot holds no material
  }

  int result = -1;
  // The first or second material must be present, and the second becomes the main one when the
  // first is absent. A third alone makes nothing.
  bool usable = refs[0] != -1 || refs[1] != -1;
  const int main_mon = refs[0] != -1 ? *cash_data[0] : *cash_data[1];
  // No material, or a monster number beyond the tables (a word holds up to 511), makes nothing.
  for (int c = 0; c < 3; ++c) {
    if (refs[c] != -1 && (*cash_data[c] < 0 || *cash_data[c] >= kPointCacheSize)) usable = false;
  }
  if (usable && gousei_ms_zoku_point.empty()) gousei_ms_zoku_point.assign(kPointCacheSize, -1);
  if (usable) {
    const int group = FeatureTables::gousei_group_tbl[static_cast<size_t>(main_mon)];
    int32_t key = 0;
    for (int c = 0; c < 3; ++c) {
      if (refs[c] == -1) continue;
      int16_t& pt = gousei_ms_zoku_point[static_cast<size_t>(*cash_data[c])];
      // Points are looked up on a monster's first use, with -1 marking those still missing. Their
      // sum is the key, so the order of the materials matters only through the group.
      if (pt == -1) pt = static_cast<int16_t>(ItemTables::item_make_point_tbl[static_cast<size_t>(monster_element(gl, *cash_data[c]))]);
      key += pt;
    }
    int lo = 0, hi = gousei_item_remake_cnt - 1;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      const auto& row = gousei_item_remake_tbl[static_cast<size_t>(gousei_item_remake_sort_tbl[static_cast<size_t>(mid)])];
      if (row[0] == key) {
        // Column 0 is the key, so the result for a group lies one column further on.
        result = row[static_cast<size_t>(group + 1)];
        break;
      }
      if (row[0] < key) lo = mid + 1;
      else hi = mid - 1;
    }
  }
  // The ten places form a ring: the eleventh result goes to place 0 and replaces the oldest. A
  // failed combination is stored as -1 and is not searched again while it stays there.
  const auto at = static_cast<size_t>(t.soze_cash_tbl_cnt_idx);
  t.soze_cash_tbl[at] = key_refs;
  t.soze_cash_tbl_data[at] = result;
  t.soze_cash_tbl_cnt = std::min(t.soze_cash_tbl_cnt + 1, 10);
  t.soze_cash_tbl_cnt_idx = (t.soze_cash_tbl_cnt_idx + 1) % 10;
  if (mode == 0) gouse_make_tbl_init();
  return result;
}

// ------------------------------------------------------------------- lists

int Party::sozai_list_set(GameLib& gl, std::span<int16_t> list, int select_idx, std::span<const int16_t> sozai,
                          int mode) {
  // Mode 0 builds the menu's list, with headings, marks and names besides the references; another
  // mode writes bare references into list only. The return value is the number of entries, and
  // what does not fit is dropped.
  int n = 0;
  const auto cap = static_cast<int>(std::min<size_t>(list.size(), gl.shop_price_list.size()));
  const auto push = [&](int v, int mark, std::string_view name) {
    if (n >= cap) return;
    list[static_cast<size_t>(n)] = static_cast<int16_t>(v);
    if (mode == 0) {
      gl.shop_price_list[static_cast<size_t>(n)] = mark;
      gl.menu_one_page_data[static_cast<size_t>(n)] = std::string(name);
    }
    ++n;
  };
  // The reference in the selected capsule stays listed; only those held by the other capsules are
  // hidden.
  const auto in_other_capsule = [&](int ref) {
    for (size_t c = 0; c < sozai.size(); ++c)
      if (static_cast<int>(c) != select_idx && sozai[c] == ref) return true;
    return false;
  };
  int heads = 0;
  if (mode == 0) {
    gl.gousei_atama_tbl.fill(0);
    // A filled capsule gets a leading negative entry, which cannot be mistaken for a slot
    // reference.
    if (select_idx >= 0 && static_cast<size_t>(select_idx) < sozai.size() && sozai[static_cast<size_t>(select_idx)] != -1)
      push(g.japan ? -13 : -29, 0, "");
  }
  const bool ja = g.japan;
  for (int16_t v : BattleDataTables::zukan_order(ja)) {
    // Values of -2 and below are headings, -1 is skipped, and 0 upwards are monsters.
    if (v <= -2) {
      if (mode != 0) continue;
      if (heads < static_cast<int>(gl.gousei_atama_tbl.size())) gl.gousei_atama_tbl[static_cast<size_t>(heads++)] = static_cast<int16_t>(n);
      push(v, 2, "");
      continue;
    }
    if (v < 0) continue;
    const std::string_view name = (ja ? BattleDataTables::monster_name_tbl : BattleDataTables::e_monster_name_tbl)
        [static_cast<size_t>(std::min<int>(v, 401))];
    const int mark = gousei_preview_seen(gl, v) ? 1 : 0;
    const auto add = [&](int ref) {
      const int w = sozai_ref_word(gl, ref);
      if (w == 0 || (w & 0x1FF) != v) return;
      if (mode == 0 && in_other_capsule(ref)) return;
      push(ref, mark, name);
    };
    // The slots are searched anew for each monster, so the list follows the bestiary order, with
    // carried materials before home ones of the same monster.
    for (int s = 0; s < 6; ++s) add(9000 + s);
    for (int s = 0; s < 100; ++s) add(s);
  }
  return n;
}

int Party::recipe_list_set(GameLib& gl, std::span<int16_t> list) {
  const auto& tbl = g.japan ? std::span<const int16_t>(FeatureTables::recipe_narabi_tbl)
                            : std::span<const int16_t>(FeatureTables::e_recipe_narabi_tbl);
  const size_t n = std::min({tbl.size(), list.size(), gl.shop_buy_num_list.size()});
  for (size_t i = 0; i < n; ++i) {
    list[i] = tbl[i];
    gl.shop_buy_num_list[i] = tbl[i] >= 0 ? 1 : 0;
  }
  return static_cast<int>(n);
}

void Party::recipe_data_get(GameLib& gl) {
  const int csr = gl.menu_csr;
  const int item = csr >= 0 && csr < static_cast<int>(gl.shop_item_list.size()) ? gl.shop_item_list[static_cast<size_t>(csr)] : -1;
  // An item of -1, which also stands for a cursor outside the list, loads all rows here but leaves
  // the hints empty.
  gouse_make_tbl_remake(gl, item);
  gl.recipe_disp_data_max = 0;
  for (auto& r : gl.recipe_disp_data) r.fill(-1);
  if (item < 0) return;
  for (const auto& row : gousei_item_remake_tbl) {
    for (int c = 1; c < 16; ++c) {
      if (row[static_cast<size_t>(c)] != item || gl.recipe_disp_data_max >= kHintRows) continue;
      auto& out = gl.recipe_disp_data[static_cast<size_t>(gl.recipe_disp_data_max++)];
      // Column c belongs to main-material group c - 1, the reverse of the lookup in
      // gousei_item_make.
      out[0] = static_cast<int16_t>(c - 1);
      int rest = row[0], cell = 1;
      for (int e = 0; e < 5; ++e) {
        // Takes the key apart again: the quotient is the number of materials of element e, and the
        // remainder goes on to the next element. Cells 1 to 3 hold one element each, and unused
        // ones stay -1.
        const int p = ItemTables::item_make_point_tbl[static_cast<size_t>(e)];
        for (int k = rest / p; k > 0 && cell < 4; --k) out[static_cast<size_t>(cell++)] = static_cast<int16_t>(e);
        rest %= p;
      }
    }
  }
}

// Tries the materials at hand until a combination gives recipe_item, writes it to sozai and
// returns 1; on failure it returns 0 and leaves sozai as it was. sozai needs room for at least two
// entries.
int Party::recipe_mon_search(GameLib& gl, int recipe_item, std::span<int16_t> sozai, int use_max) {
  auto& t = g.tables;
  t.sozai1_cash = t.sozai2_cash = t.sozai3_cash = -1;
  // Six carried and 100 home slots give at most 106 references.
  std::vector<int16_t> list(106);
  const int n = sozai_list_set(gl, list, -1, sozai, 1);
  gouse_make_tbl_init();
  gouse_make_tbl_remake(gl, recipe_item);
  t.soze_cash_tbl_cnt = 0;
  t.soze_cash_tbl_cnt_idx = 0;
  const auto found = [&](int a, int b, int c) {
    sozai[0] = static_cast<int16_t>(a);
    sozai[1] = static_cast<int16_t>(b);
    if (sozai.size() > 2) sozai[2] = static_cast<int16_t>(c);
    gouse_make_tbl_init();
    return 1;
  };
  // Both orders of a pair are tried, because the first material sets the group. With all slots
  // filled that is up to 106 * 105 = 11130 calls.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (j != i && gousei_item_make(gl, list[static_cast<size_t>(i)], list[static_cast<size_t>(j)], -1, 0, 1) == recipe_item)
        return found(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)], -1);
  // Triples are tried only when no pair works. The first two must be home materials, while the
  // third may also be a carried one; full lists bound this at 100 * 99 * 104 = 1029600 calls.
  if (use_max >= 3 && sozai.size() > 2) {
    const auto home = [&](int i) { return list[static_cast<size_t>(i)] < 9000; };
    for (int i = 0; i < n; ++i) {
      if (!home(i)) continue;
      for (int j = 0; j < n; ++j) {
        if (j == i || !home(j)) continue;
        for (int k = 0; k < n; ++k) {
          if (k == i || k == j) continue;
          const int a = list[static_cast<size_t>(i)], b = list[static_cast<size_t>(j)], c = list[static_cast<size_t>(k)];
          if (gousei_item_make(gl, a, b, c, 0, 1) == recipe_item) return found(a, b, c);
        }
      }
    }
  }
  gouse_make_tbl_init();
  return 0;
}

// ------------------------------------------------------------ weapon slots

void Party::gousei_wep_slot_set(GameLib& gl, std::span<const int16_t> sozai, std::span<int16_t> param_tbl) {
  // Rows are the position bands and columns the tiers; a higher excess selects a column further
  // left, with larger maximums.
  static constexpr int kTierMax[3][4] = {{25, 15, 10, 5}, {50, 30, 15, 10}, {20, 15, 10, 5}};
  int excess = 0;
  for (int16_t ref : sozai) {
    if (ref == -1) continue;
    const int w = sozai_ref_word(gl, ref);
    const int base = MonsterTables::monster_dat(w & 0x1FF, 3, 0);
    // Only the part above the monster's base counts: 12 against 8 adds 4, while 6 against 8 adds 0
    // and does not lower the sum.
    excess += std::max(0, (w >> 9) - base);
  }
  int n = excess < 5 ? 2 : excess < 10 ? 3 : 4;
  int from = 0;
  if (param_tbl.size() >= 2 && param_tbl[0] != 0) {
    // An option already in the first pair is kept and two or three are added behind it: an excess
    // of 3 fills pairs 1 and 2, an excess of 12 pairs 1 to 3.
    n = std::min(n, 3) + 1;
    from = 1;
  }
  const int tier = excess == 0 ? 3 : excess <= 4 ? 2 : excess <= 7 ? 1 : 0;
  for (int i = from; i < n && static_cast<size_t>(2 * i + 1) < param_tbl.size(); ++i) {
    int pos = 0;
    // Kinds 9 and 11 are drawn again, but after 30 draws the last one is taken whatever its kind.
    for (int draw = 0; draw < 30; ++draw) {
      pos = g.core.srnd(gl) % 19;
      const int kind = ItemTables::wep_para_use_tbl[static_cast<size_t>(pos)];
      if (kind != 9 && kind != 11) break;
    }
    const int band = pos <= 10 ? 0 : pos <= 14 ? 1 : 2;
    // An excess of 6 is tier 1 and position 12 is band 1, so the value then lies between 1 and 30.
    const int value = g.core.srnd(gl) % kTierMax[band][tier] + 1;
    param_tbl[static_cast<size_t>(2 * i)] = static_cast<int16_t>(ItemTables::wep_para_use_tbl[static_cast<size_t>(pos)]);
    param_tbl[static_cast<size_t>(2 * i + 1)] = static_cast<int16_t>(value);
  }
}

// ------------------------------------------------------------ end of craft

void Party::sozai_gousei_end(GameLib& gl) {
  for (auto& r : gl.gousei_sozai) {
    if (r == -1) continue;
    if (r >= 9000) have_sozai_del(gl, r - 9000, 0, 1);
    else have_sozai_del(gl, r, 1, 1);
    r = -1;
  }
  // References name slots by position, so both pack calls wait until the loop has used the last
  // one.
  home_sozai_pack(gl);
  sozai_all_pack(gl);
  const int f = first_craft_flag(gl.gousei_item_no);
  // Only a flag still at 0 is raised to 1, so another value already there survives a repeated
  // craft.
  if (f >= 0 && gl.scr_flg[static_cast<size_t>(f)] == 0) gl.scr_flg[static_cast<size_t>(f)] = 1;
  gl.gousei_item_no = -1;
}
