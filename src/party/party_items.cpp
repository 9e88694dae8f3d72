// The item inventory: owned counts and their caps, the saved have-item
// list, item_chk (every add, remove and test of an item goes through it) and
// the menu lists built from the counts.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/game_system.h"
#include "party/party.h"
#include "party/party_index.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

// Most items are signed byte counts in scr_flg, found through ItemTables::item_count_index, while
// item_chk puts weapons into a stock with numbered places. item_chk adds, removes or tests one
// item in the quantity left in item_chk_cnt, and keeps the saved have-item list in step for items
// outside 100-464. That saved list can be rebuilt from the counts. The menus use a separate array,
// gl.have_item_list, which item_list_make fills and item_reset refreshes before it corrects the
// cursor and the first visible entry.
constexpr int kCountCap = 99;
constexpr int kHaveListMask = 0xB0;
constexpr int kEquipmentMask = 0x10F;
constexpr int kWeapon = 0x01, kArmour = 0x02, kHead = 0x04, kCrystal = 0x08;
constexpr std::array<int, 6> kCrystalSlots{hensu::kEquipPlace3, hensu::kEquipPlace4, hensu::kEquipPlace5,
                                           hensu::kEquipPlace6, hensu::kEquipPlace7, hensu::kEquipPlace8};

bool is_weapon(int n) { return n >= 100 && n <= 259; }
bool in_equipment_range(int n) { return n >= 100 && n <= 464; }

// Copies of item n worn by the party (places in order up to the first
// negative entry).
int worn_count(const GameLib& gl, int n) {
  const int kind = ItemTables::item_kind(n);
  if ((kind & kEquipmentMask) == 0) return 0;
  int worn = 0;
  for (int p = 0; p < hensu::kPartyPlaces; ++p) {
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)];
    if (c < 0) break;
    // A number outside 0-7 would read past the slot's eight values, so this place is skipped and
    // the count goes on with the next.
    if (!party_store::chr_ok(c, "worn_count")) continue;
    const auto at = [&](int base) { return gl.scr_hensu[static_cast<size_t>(base + c)] == n; };
    // The kind bits are tested in order, so an item is looked for only in the slots of its first
    // matching bit.
    if (kind & kWeapon) {
      worn += at(hensu::kEquipPlace0);
    } else if (kind & kArmour) {
      worn += at(hensu::kEquipPlace1);
    } else if (kind & kHead) {
      worn += at(hensu::kEquipPlace2);
    } else if (kind & kCrystal) {
      // One character can wear the same crystal in several slots and each copy counts: two
      // characters with two copies each give 4.
      for (int base : kCrystalSlots) worn += at(base);
    } else {
      worn += at(hensu::kEquipPlace4);  // 0x100: the single slot 466 + c
    }
  }
  return worn;
}

}  // namespace

// A negative index means the item has no count: it reads 0 here and set_item_count ignores it.
int Party::item_count(const GameLib& gl, int item_no) const {
  const int i = ItemTables::item_count_index(item_no);
  return i < 0 ? 0 : gl.scr_flg[static_cast<size_t>(i)];
}

void Party::set_item_count(GameLib& gl, int item_no, int count) {
  const int i = ItemTables::item_count_index(item_no);
  if (i < 0) return;
  // Clamping comes before the cast, so 200 is stored as 127 and does not wrap to -56.
  gl.scr_flg[static_cast<size_t>(i)] = static_cast<int8_t>(std::clamp(count, -128, 127));
}

// flg picks the part: 1 owned, 2 worn, other values the sum, so 3 owned and 2 worn give 3, 2 and
// 5. mode 1 matters only for KAKIN_KEY_ID, whose owned part is then the bought count.
int Party::get_have_item_num(GameLib& gl, int item_no, int flg, int mode) {
  if (item_no < 0) return 0;
  const int owned = (mode == 1 && item_no == ItemTables::KAKIN_KEY_ID)
                        ? gl.scr_flg[static_cast<size_t>(flg::kPointKeyBought)]
                        : item_count(gl, item_no);
  if (flg == 1) return owned;
  const int worn = ItemTables::is_item_id(item_no) ? worn_count(gl, item_no) : 0;
  return flg == 2 ? worn : owned + worn;
}

int Party::item_chk(GameLib& gl, int num, int flg) {
  auto& v = gl.scr_hensu;
  int n = num;
  // Adding item 0 means adding the item waiting in kPendingItem, which is cleared at once so that
  // a second call cannot add it again.
  if (num == 0 && (flg == 1 || flg == 4)) {
    n = v[static_cast<size_t>(hensu::kPendingItem)];
    v[static_cast<size_t>(hensu::kPendingItem)] = 0;
  }
  // The quantity lasts for one call. It goes back to 1 even when the item does not exist, so a
  // caller needing another number sets it before each call.
  const int64_t cnt = gl.item_chk_cnt;
  gl.item_chk_cnt = 1;
  if (!ItemTables::is_item_id(n)) {
    plat::log_once("party-item-chk", "item_chk: item " + std::to_string(n) + " does not exist; nothing done");
    gl.scr_flg[static_cast<size_t>(flg::kItemResult)] = 0;
    return 0;
  }
  const bool weapon = is_weapon(n);
  // Worn armour and magic take room from the 99: with 4 copies worn, at most 95 more can be held.
  const int cap = ItemTables::is_armour_or_magic(n) ? kCountCap - get_have_item_num(gl, n, 2, 0) : kCountCap;

  if (flg == 0) {
    if (!weapon && cnt >= 1) {
      const int64_t d = item_count(gl, n) - cnt;
      if (d <= 0) {
        set_item_count(gl, n, 0);
        // The count has to be 0 already, because the reset drops entries by looking at their
        // counts.
        if (!in_equipment_range(n)) have_item_list_reset(gl);
      } else {
        set_item_count(gl, n, static_cast<int>(std::min<int64_t>(d, cap)));
      }
    }
  } else if ((flg == 1 || flg == 4) && cnt >= 1) {
    if (!weapon) {
      // Each item enters the have-item list once.
      if (!in_equipment_range(n) && have_item_list_chk(gl, n) == 0) have_item_list_add(gl, n);
      // The sum is cut to the cap: 97 + 5 stores 99.
      set_item_count(gl, n, static_cast<int>(std::min<int64_t>(item_count(gl, n) + cnt, cap)));
    } else {
      // Only free places are filled: 5 wanted with 2 free adds 2. With none free the loop is
      // skipped and place stays -1.
      const int64_t k = std::min<int64_t>(cnt, get_now_wep_have_max(gl) - get_have_wep_num(gl));
      const auto preset = gl.tbox_wep_param;
      int place = -1;
      for (int64_t i = 0; i < k; ++i) {
        // Every copy starts from the caller's preset, because the option step below can overwrite
        // tbox_wep_param.
        gl.tbox_wep_param = preset;
        std::array<int16_t, 8> opt{};
        // Word 0 says whether parameters are present and words 2-9 hold the options; the add below
        // receives words 1-9.
        if (gl.tbox_wep_param[0] != 0) std::copy_n(gl.tbox_wep_param.begin() + 2, 8, opt.begin());
        if (wep_yusen_option_set(gl, n, opt, 0) == 1) {
          std::copy_n(opt.begin(), 8, gl.tbox_wep_param.begin() + 2);
          gl.tbox_wep_param[0] = 1;
        }
        std::span<const int16_t> para;
        if (gl.tbox_wep_param[0] != 0) para = std::span<const int16_t>(gl.tbox_wep_param).subspan(1, 9);
        place = add_have_wep_item(gl, n, 0, para);
      }
      // The flag is cleared so that this preset does not carry over to the next add. tbox_wep_idx
      // counts from 1, with 0 for no place.
      gl.tbox_wep_param[0] = 0;
      gl.tbox_wep_idx = static_cast<int16_t>(place + 1);
      if (place >= 0) gl.code_put_work_str[0] = get_have_wep_name_code(gl, place, 1);
    }
  }

  if (flg == 0 || flg == 1 || flg == 4) {
    gl.chrMakChk = true;
    if (!weapon) gl.code_put_work_str[0] = std::string(ItemTables::item_name(n, g.japan));
    v[static_cast<size_t>(hensu::kLastItemRef)] = static_cast<int16_t>(ItemTables::item_ref(n));
  }

  // code is 0 for none, 1 for some and 2 for full; ret is the yes/no answer. For flg 2, ret is 0
  // when fewer than cnt are owned.
  int code, ret;
  if (weapon) {
    const int e = get_have_wep_num(gl);
    const bool full = e >= get_now_wep_have_max(gl);
    code = full ? 2 : (e > 0 ? 1 : 0);
    ret = (e > 0 || full) ? 1 : 0;
    if ((flg == 2 || flg == 3) && e < cnt) ret = 0;
  } else {
    const int e = item_count(gl, n);
    const bool full = e >= cap;
    code = full ? 2 : (e > 0 ? 1 : 0);
    // flg 3 asks whether cnt more would fit: with 97 owned, a cap of 99 and cnt 3, 100 exceeds the
    // cap and the code becomes 2.
    if (flg == 3 && e + cnt > cap) code = 2;
    ret = (e > 0 || full) ? 1 : 0;
    if (flg == 2 && e < cnt) ret = 0;
  }
  gl.scr_flg[static_cast<size_t>(flg::kItemResult)] = static_cast<int8_t>(code);
  return ret;
}

namespace {
// The saved length is clamped so that a bad value cannot lead the loops outside the list.
int have_list_len(const GameLib& gl) {
  return std::clamp<int>(gl.scr_hensu[static_cast<size_t>(hensu::kHaveItemCount)], 0, hensu::kHaveItemMax);
}
int16_t& have_list(GameLib& gl, int i) { return gl.scr_hensu[static_cast<size_t>(hensu::kHaveItemList + i)]; }
}  // namespace

int Party::have_item_list_chk(GameLib& gl, int item_no) {
  const int len = have_list_len(gl);
  for (int i = 0; i < len; ++i)
    if (have_list(gl, i) == item_no) return 1;
  return 0;
}

// Duplicates are not checked here, so the caller asks have_item_list_chk first. A full list
// ignores the item.
void Party::have_item_list_add(GameLib& gl, int item_no) {
  int len = gl.scr_hensu[static_cast<size_t>(hensu::kHaveItemCount)];
  if (len >= hensu::kHaveItemMax) return;
  if (len < 0) len = 0;
  have_list(gl, len) = static_cast<int16_t>(item_no);
  gl.scr_hensu[static_cast<size_t>(hensu::kHaveItemCount)] = static_cast<int16_t>(len + 1);
}

// Packs the list in place and keeps its order: {3, 7, 9} with no 7 left becomes {3, 9}. out never
// passes i, so no unread entry is overwritten.
void Party::have_item_list_reset(GameLib& gl) {
  const int len = have_list_len(gl);
  int out = 0;
  for (int i = 0; i < len; ++i) {
    const int item = have_list(gl, i);
    if (item_count(gl, item) > 0) have_list(gl, out++) = static_cast<int16_t>(item);
  }
  gl.scr_hensu[static_cast<size_t>(hensu::kHaveItemCount)] = static_cast<int16_t>(out);
}

// The list is emptied first because the adds append at the saved length; the result is in item
// number order.
void Party::have_item_list_init(GameLib& gl) {
  for (int i = 0; i < hensu::kHaveItemMax; ++i) have_list(gl, i) = 0;
  gl.scr_hensu[static_cast<size_t>(hensu::kHaveItemCount)] = 0;
  for (int n = 0; n <= 464; ++n)
    if (item_count(gl, n) != 0 && (ItemTables::item_kind(n) & kHaveListMask) != 0) have_item_list_add(gl, n);
  for (int n = ItemTables::ITEM_KEY_TOP; n < ItemTables::ITEM_MAX; ++n)
    if (item_count(gl, n) != 0) have_item_list_add(gl, n);
}

// All slots are checked, including those past the current length. Read as unsigned, a negative
// word such as -1 becomes 65535 and also counts as an error.
int Party::have_item_list_err_chk(GameLib& gl) {
  for (int i = 0; i < hensu::kHaveItemMax; ++i)
    if (static_cast<uint16_t>(have_list(gl, i)) > 537) return 1;
  return 0;
}

void Party::item_list_make(GameLib& gl, int item_grp) {
  gl.have_item_list_max = 0;
  const auto push = [&](int value) {
    if (gl.have_item_list_max >= static_cast<int>(gl.have_item_list.size())) return;
    gl.have_item_list[static_cast<size_t>(gl.have_item_list_max++)] = static_cast<int16_t>(value);
  };
  // end is exclusive. Without positive, a negative count is listed too.
  const auto range = [&](int first, int end, bool positive) {
    for (int n = first; n < end; ++n) {
      const int c = item_count(gl, n);
      if (positive ? c > 0 : c != 0) push(n);
    }
  };
  const auto& base = ItemTables::item_base_tbl;
  switch (item_grp) {
    case 0: range(0, 100, true); break;
    case 1: {
      const int cap = get_now_wep_have_max(gl);
      int len = 0;
      // shop_item_list holds stock places, not item numbers, and is sorted before the items are
      // pushed, so entry i of both lists means the same weapon.
      for (int p = 0; p < cap; ++p)
        if (wep_stock_entry(gl, p) != 0xFFFF) gl.shop_item_list[static_cast<size_t>(len++)] = static_cast<int16_t>(p);
      wep_sort_list(gl, gl.shop_item_list, 0, len);
      for (int i = 0; i < len; ++i) {
        // The low byte of a stock entry is the weapon number from 100: a low byte of 5 gives item
        // 105.
        push((wep_stock_entry(gl, gl.shop_item_list[static_cast<size_t>(i)]) & 0xFF) + 100);
        gl.shop_price_list[static_cast<size_t>(i)] = 0;
      }
      break;
    }
    case 2:
      // The table supplies the display order, so k is a position in it and not an item number.
      for (int k = 160; k <= 257; ++k) {
        const int n = ItemTables::soubi_item_narabi_chg_tbl[static_cast<size_t>(k)];
        if (item_count(gl, n) != 0) push(n);
      }
      break;
    case 4: range(358, 465, true); break;
    case 5: range(465, 538, false); break;
    case 3: case 6: case 7: case 8: case 9: case 10: case 11:
      range(base[static_cast<size_t>(item_grp)], base[static_cast<size_t>(item_grp + 1)], false);
      break;
    default:
      plat::log_once("party-item-list-group", "item_list_make: group " + std::to_string(item_grp) + " does not exist");
      break;
  }
}

void Party::item_reset(GameLib& gl, int dsp, int retu, int mode) {
  const int page = dsp * retu;
  item_list_make(gl, gl.selGrp);
  const int n = gl.have_item_list_max;
  if (mode != 0) {
    if (page >= n) {
      gl.itemIdxSta = 0;
    } else if (page >= 1 && gl.itemIdxSta + page > n) {
      // Moves to the start of the last page: 20 entries in pages of 8 give 16. With exactly 16
      // entries that page would be empty, so the start drops to 8.
      gl.itemIdxSta = (n / page) * page;
      if (gl.itemIdxSta == n) {
        gl.itemIdxSta -= page;
        gl.itemIdx -= 1;
      }
    }
    if (n >= 1 && gl.itemIdx >= n) gl.itemIdx = n - 1;
    return;
  }
  const int r = std::max(retu, 1);  // a zero column count reads as one column
  // m is the entry count rounded up to whole rows: 7 entries in 3 columns give 9.
  const int m = r == 1 ? n : (n + r - 1) / r * r;
  if (m < page) {
    if (gl.itemIdx >= 1 && gl.itemIdx == n) gl.itemIdx = n - 1;
    return;
  }
  const int s = gl.itemIdxSta + page;
  if (s < m) return;
  // The last row has gone, so window and cursor move up one row together: with 2 columns, a page
  // of 8, start 4 and 10 entries, 12 > 10 moves the start to 2.
  if (s > m && n % r == 0) {
    gl.itemIdxSta -= r;
    gl.itemIdx -= r;
  }
  if (gl.itemIdx >= 1 && gl.itemIdx >= n) gl.itemIdx -= 1;
}

// Finds a value's first position; the skill menus use it as well, with skill numbers in the same
// list.
int Party::have_item_list_idx_get(GameLib& gl, int item_idx) {
  for (int i = 0; i < gl.have_item_list_max && i < static_cast<int>(gl.have_item_list.size()); ++i)
    if (gl.have_item_list[static_cast<size_t>(i)] == item_idx) return i;
  return -1;
}
