// Weapon instances: the weapon stock, the work records behind it, creation
// and deletion, the orphan repair, the carrying capacity and the option-slot
// queries.
#include <algorithm>
#include <array>
#include <vector>

#include "core/game_system.h"
#include "party/party.h"
#include "party/party_index.h"
#include "platform/log.h"
#include "core/core.h"
#include "tables/tables.h"

namespace {

// Stores weapons in two linked tables inside scr_hensu. A stock word packs the weapon number less
// 100 in its low byte and a record number in its high byte; the record holds the level and four
// options. A worn weapon names its record through a word of the character instead of a stock word.
// Creating a weapon first frees records that nothing names, then checks capacity, then fills a
// record and a stock place; deleting clears the record and closes the gap. A free place reads
// 0xFFFF, and a free record has -1 in word 0.
constexpr int kEmpty = 0xFFFF;
// Word 1 holds the level in its low 12 bits and a separate value in the top 4. The high bytes of
// words 2 to 5 hold the option levels, and words 6 and 7 hold the four option kinds, one to a
// byte.
constexpr int kWorkWords = 8;
constexpr int kCapacityItem = 531;  // each copy carries 10 more weapons
constexpr int kFirstWeapon = 100, kLastWeapon = 259;

bool is_weapon(int w) { return w >= kFirstWeapon && w <= kLastWeapon; }
// Entry 0x0305 is weapon 105 with record 3.
int entry_weapon(int e) { return (e & 0xFF) + kFirstWeapon; }
int entry_instance(int e) { return (e >> 8) & 0xFF; }
// Records count from 1 because 0 means no record, hence n - 1. Word 1 of record 2 lies 9 words
// past the start.
int work_index(int n, int word) { return hensu::kWeaponWork + kWorkWords * (n - 1) + word; }
int16_t& work(GameLib& gl, int n, int word) { return gl.scr_hensu[static_cast<size_t>(work_index(n, word))]; }
int work_get(const GameLib& gl, int n, int word) { return gl.scr_hensu[static_cast<size_t>(work_index(n, word))]; }
int16_t& stock(GameLib& gl, int p) { return gl.scr_hensu[static_cast<size_t>(hensu::kWeaponStock + p)]; }
bool record_ok(int n) { return n >= 1 && n <= Party::WEP_WORK_MAX; }

// Option slot k (0-3): word and byte of its kind and of its level.
int kind_mode(int k) { return 10 + k; }
// These are mode numbers for get_wep_param and set_wep_param. Slot 2 has kind mode 12, the high
// byte of word 7, and level mode 4, the high byte of word 4.
int level_mode(int k) { return 2 + k; }

}  // namespace

int Party::wep_stock_entry(const GameLib& gl, int place) const {
  if (place < 0 || place >= WEP_STOCK_MAX) return kEmpty;
  // The unsigned cast makes a stored -1 equal kEmpty and keeps entries with a record number above
  // 127 from turning negative.
  return static_cast<uint16_t>(gl.scr_hensu[static_cast<size_t>(hensu::kWeaponStock + place)]);
}

int Party::wep_worn_instance(const GameLib& gl, int chr) const {
  if (chr < 0 || chr >= hensu::kWornWeaponChars) return 0;
  return gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + chr)];
}

// Indexes below WEP_STOCK_MAX are stock places; the eight after them are the weapons worn by
// characters 0 to 7. A worn index returns true even if nothing is equipped or the record is 0, so
// callers still have to test the weapon or the record number.
bool Party::wep_list_entry(const GameLib& gl, int list_idx, int& weapon, int& instance) const {
  weapon = -1;
  instance = 0;
  if (list_idx >= 0 && list_idx < WEP_STOCK_MAX) {
    const int e = wep_stock_entry(gl, list_idx);
    if (e == kEmpty) return false;
    weapon = entry_weapon(e);
    instance = entry_instance(e);
    return true;
  }
  const int c = list_idx - WEP_STOCK_MAX;
  if (c < 0 || c >= 8) {
    plat::log_once("party-wep-list-idx", "weapon list index " + std::to_string(list_idx) + " does not exist");
    return false;
  }
  weapon = gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + c)];
  instance = wep_worn_instance(gl, c);
  return true;
}

void Party::wep_work_init(GameLib& gl) {
  for (int n = 1; n <= WEP_WORK_MAX; ++n) {
    work(gl, n, 0) = -1;
    for (int w = 1; w < kWorkWords; ++w) work(gl, n, w) = 0;
  }
  for (int p = 0; p < WEP_STOCK_MAX; ++p) stock(gl, p) = -1;
}

// Returns a position counted from 0; the record number is one higher. The answer is -1 when no
// record is free.
int Party::get_empty_wep_work(GameLib& gl) {
  for (int p = 0; p < WEP_WORK_MAX; ++p)
    if (work_get(gl, p + 1, 0) == -1) return p;
  return -1;
}

// Leaves stock and worn words alone, so the caller must also drop whatever still names this
// record, or it will point at a free one.
void Party::wep_work_clr(GameLib& gl, int n) {
  if (!record_ok(n)) return;
  work(gl, n, 0) = -1;
  for (int w = 1; w < kWorkWords; ++w) work(gl, n, w) = 0;
}

int Party::get_have_wep_list_top(GameLib& gl) {
  for (int p = 0; p < WEP_STOCK_MAX; ++p)
    if (wep_stock_entry(gl, p) == kEmpty) return p;
  return WEP_STOCK_MAX;
}

// Compares the whole packed word, so the caller passes a stock entry, not a weapon number.
int Party::get_have_wep_list_idx(GameLib& gl, int item) {
  for (int p = 0; p < WEP_STOCK_MAX; ++p)
    if (wep_stock_entry(gl, p) == item) return p;
  return -1;
}

// Option kinds and levels are signed bytes, so 0xFF reads as -1. A bad record or mode also gives
// -1, which the level and the top four bits cannot produce themselves.
int Party::get_wep_param(const GameLib& gl, int n, int mode) const {
  if (!record_ok(n) || mode < 0 || mode > 14) return -1;
  const auto hi = [&](int word) { return static_cast<int>(static_cast<int8_t>((work_get(gl, n, word) >> 8) & 0xFF)); };
  const auto lo = [&](int word) { return static_cast<int>(static_cast<int8_t>(work_get(gl, n, word) & 0xFF)); };
  switch (mode) {
    case 0: return work_get(gl, n, 0);
    case 1: return work_get(gl, n, 1) & 0xFFF;
    case 2: case 3: case 4: case 5: return hi(mode);
    case 6: case 7: case 8: case 9: return lo(mode - 4);
    case 10: return hi(6);
    case 11: return lo(6);
    case 12: return hi(7);
    case 13: return lo(7);
    default: return (static_cast<uint16_t>(work_get(gl, n, 1)) >> 12) & 0xF;
  }
}

// Changes just the bits of the chosen field and cuts the value to fit. With word 1 at 0x3005, mode
// 1 and value 12 give 0x300C; a level of 4096 would be stored as 0.
void Party::set_wep_param(GameLib& gl, int n, int mode, int value) {
  if (!record_ok(n) || mode < 0 || mode > 14) {
    plat::log_once("party-set-wep-param", "set_wep_param: record " + std::to_string(n) + " mode " +
                                              std::to_string(mode) + " does not exist; write ignored");
    return;
  }
  const auto put_hi = [&](int word) {
    const int w = static_cast<uint16_t>(work(gl, n, word));
    work(gl, n, word) = static_cast<int16_t>((w & 0x00FF) | ((value & 0xFF) << 8));
  };
  const auto put_lo = [&](int word) {
    const int w = static_cast<uint16_t>(work(gl, n, word));
    work(gl, n, word) = static_cast<int16_t>((w & 0xFF00) | (value & 0xFF));
  };
  const int w1 = static_cast<uint16_t>(work(gl, n, 1));
  switch (mode) {
    case 0: work(gl, n, 0) = static_cast<int16_t>(value); break;
    case 1: work(gl, n, 1) = static_cast<int16_t>((w1 & 0xF000) | (value & 0xFFF)); break;
    case 2: case 3: case 4: case 5: put_hi(mode); break;
    case 6: case 7: case 8: case 9: put_lo(mode - 4); break;
    case 10: put_hi(6); break;
    case 11: put_lo(6); break;
    case 12: put_hi(7); break;
    case 13: put_lo(7); break;
    default: work(gl, n, 1) = static_cast<int16_t>((w1 & 0x0FFF) | ((value << 12) & 0xF000)); break;
  }
}

int Party::get_now_wep_have_max(GameLib& gl) {
  // Three copies of the capacity item allow 130 weapons, as long as the stock has that many
  // places.
  return std::min(100 + 10 * get_have_item_num(gl, kCapacityItem, 0, 0), WEP_STOCK_MAX);
}

// Weapons worn by characters 0 to 3 count against the capacity too, provided they have a record.
int Party::get_have_wep_num(GameLib& gl) {
  int n = 0;
  for (int c = 0; c < 4; ++c)
    if (gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + c)] != -1 && wep_worn_instance(gl, c) > 0) ++n;
  for (int p = 0; p < WEP_STOCK_MAX; ++p)
    if (wep_stock_entry(gl, p) != kEmpty) ++n;
  return n;
}

int Party::get_have_wep_num(GameLib& gl, int item_no, int mode) {
  int n = 0;
  for (int p = 0; p < WEP_STOCK_MAX; ++p) {
    const int e = wep_stock_entry(gl, p);
    if (e != kEmpty && entry_weapon(e) == item_no) ++n;
  }
  if (mode == 0)
    for (int c = 0; c < 4; ++c)
      if (gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + c)] == item_no && wep_worn_instance(gl, c) > 0) ++n;
  return n;
}

// Pulls later entries forward without changing their order: a, empty, b, empty, c becomes a, b, c.
// Gaps before the starting place stay, and place numbers held by a caller may be out of date
// afterwards.
void Party::wep_stock_compact(GameLib& gl, int from) {
  for (int i = std::max(from, 0); i < WEP_STOCK_MAX; ++i) {
    if (wep_stock_entry(gl, i) != kEmpty) continue;
    int j = i + 1;
    while (j < WEP_STOCK_MAX && wep_stock_entry(gl, j) == kEmpty) ++j;
    if (j >= WEP_STOCK_MAX) return;
    stock(gl, i) = stock(gl, j);
    stock(gl, j) = -1;
  }
}

// Mode 1 puts back a weapon whose record already exists: the low 16 bits of item are the weapon,
// the next 8 the record, so (3 << 16) | 105 is stored as 0x0305. Modes 0 and 2 make a new record
// from para, which holds the level and then pairs of option kind and level; mode 0 also brings in
// the weapon's fixed options. Returns the stock place, or -1 if nothing was added.
int Party::add_have_wep_item(GameLib& gl, int item, int mode, std::span<const int16_t> para) {
  if (mode != 0 && mode != 1 && mode != 2) return -1;
  const int weapon = mode == 1 ? (item & 0xFFFF) : item;
  if (!is_weapon(weapon)) {
    plat::log_once("party-add-wep-item", "add_have_wep_item: " + std::to_string(item) + " is not a weapon");
    return -1;
  }
  // Freeing lost records first gives the search below more to find. Mode 1 must skip this: its
  // record may be named by nothing yet and would be wiped before it is stored.
  if (mode != 1) wep_work_err_chk(gl);
  if (get_have_wep_num(gl) + 1 > get_now_wep_have_max(gl)) return -1;
  const int place = get_have_wep_list_top(gl);
  if (place >= WEP_STOCK_MAX) return -1;
  if (mode == 1) {
    stock(gl, place) = static_cast<int16_t>(((item >> 8) & 0xFF00) | ((weapon - kFirstWeapon) & 0xFF));
    return place;
  }
  const int p = get_empty_wep_work(gl);
  if (p < 0) return -1;

  std::vector<int16_t> prm(para.begin(), para.end());
  const auto& fixed = g.tables.wep_fast_kouka_tbl[static_cast<size_t>(weapon - kFirstWeapon)];
  constexpr int kFixedPairs = static_cast<int>(std::tuple_size_v<std::decay_t<decltype(fixed)>>) / 2;
  bool fixed_into_record = false;
  if (mode == 0) {
    if (prm.size() >= 2) {
      // The given pairs move back behind the fixed ones; pairs past the
      // fourth slot drop out.
      std::vector<int16_t> copy(std::min<size_t>(prm.size() + 2 * kFixedPairs, 9), 0);
      // The copy has at most 9 words, the level and four pairs. With two fixed pairs, the first
      // given pair would move from words 1 and 2 to words 5 and 6.
      copy[0] = prm[0];
      for (size_t k = 0; 2 + 2 * k < prm.size(); ++k) {
        const size_t to = k + kFixedPairs;
        if (2 + 2 * to >= copy.size()) break;
        copy[1 + 2 * to] = prm[1 + 2 * k];
        copy[2 + 2 * to] = prm[2 + 2 * k];
      }
      for (int i = 0; i < kFixedPairs; ++i)
        if (fixed[static_cast<size_t>(2 * i)] != 0 && 2 + 2 * static_cast<size_t>(i) < copy.size()) {
          copy[1 + 2 * static_cast<size_t>(i)] = fixed[static_cast<size_t>(2 * i)];
          copy[2 + 2 * static_cast<size_t>(i)] = fixed[static_cast<size_t>(2 * i + 1)];
        }
      if (fixed[static_cast<size_t>(2 * (kFixedPairs - 1))] != 0) prm = copy;
    } else {
      // With no complete pair given there is nothing to move, so the fixed options are written
      // once the record has been cleared.
      fixed_into_record = true;
    }
  }

  const int n = p + 1;
  // Zeroing word 0 is what marks the record as taken, since a free one holds -1 there.
  for (int w = 0; w < kWorkWords; ++w) work(gl, n, w) = 0;
  if (!prm.empty()) set_wep_param(gl, n, 1, prm[0] & 0xFFF);
  // A pair is used only if both its words exist: five words give two options, and a sixth alone is
  // ignored.
  for (int k = 0; k < 4 && 2 + 2 * static_cast<size_t>(k) < prm.size(); ++k) {
    set_wep_param(gl, n, kind_mode(k), prm[1 + 2 * static_cast<size_t>(k)]);
    set_wep_param(gl, n, level_mode(k), prm[2 + 2 * static_cast<size_t>(k)]);
  }
  if (fixed_into_record) {
    // kept: every fixed pair's level lands in slot 0's level byte, as the
    // rule has always stored it
    for (int i = 0; i < kFixedPairs; ++i)
      if (fixed[static_cast<size_t>(2 * i)] != 0) {
        set_wep_param(gl, n, kind_mode(i), fixed[static_cast<size_t>(2 * i)]);
        set_wep_param(gl, n, level_mode(0), fixed[static_cast<size_t>(2 * i + 1)]);
      }
  }
  stock(gl, place) = static_cast<int16_t>((n << 8) | ((weapon - kFirstWeapon) & 0xFF));
  return place;
}

// Mode 0 also frees the record. Other modes keep it for a weapon that lives on elsewhere;
// something must name it again before wep_work_err_chk next runs, or it is cleared. Later places
// move down by one.
void Party::del_have_wep_item(GameLib& gl, int place, int mode) {
  const int e = wep_stock_entry(gl, place);
  if (e == kEmpty) return;
  if (mode == 0) wep_work_clr(gl, entry_instance(e));
  stock(gl, place) = -1;
  wep_stock_compact(gl, place);
}

// Made for deleting several weapons: mode 0 calls leave the gaps open so the other place numbers
// stay valid, and one closing call with another mode, which ignores place, compacts the stock.
void Party::del_have_wep_item_list(GameLib& gl, int place, int mode) {
  if (mode != 0) {
    wep_stock_compact(gl, 0);
    return;
  }
  const int e = wep_stock_entry(gl, place);
  if (e == kEmpty) return;
  wep_work_clr(gl, entry_instance(e));
  stock(gl, place) = -1;
}

void Party::del_have_wep_item2(GameLib& gl, int item_no) {
  const int members = player_num_get(gl);
  // kept: the loop number is taken as the character number, as the rule
  // has always read it
  for (int k = 0; k < members && k < 8; ++k) {
    if (gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + k)] != item_no) continue;
    item_soubi_sub(gl, 0, 9999, k, -1, 0, 0, false);
    ace_skill_reset(gl, k);
    break;
  }
  for (int p = 0; p < WEP_STOCK_MAX; ++p) {
    const int e = wep_stock_entry(gl, p);
    // The first empty place ends the search, which relies on the stock having no gaps.
    if (e == kEmpty) break;
    if (entry_weapon(e) == item_no) {
      del_have_wep_item(gl, p, 0);
      break;
    }
  }
}

void Party::wep_work_err_chk(GameLib& gl) {
  // One extra element lets record numbers, which start at 1, be used as indexes directly.
  std::array<bool, WEP_WORK_MAX + 1> used{};
  for (int c = 0; c < 4; ++c) {
    const int w = gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + c)];
    const int n = wep_worn_instance(gl, c);
    // A record counts as worn only while the equipment place holds a weapon; a leftover record
    // number alone does not keep it.
    if (is_weapon(w) && record_ok(n)) used[static_cast<size_t>(n)] = true;
  }
  for (int p = 0; p < WEP_STOCK_MAX; ++p) {
    const int e = wep_stock_entry(gl, p);
    if (e == kEmpty) continue;
    const int n = entry_instance(e);
    if (record_ok(n)) used[static_cast<size_t>(n)] = true;
  }
  for (int n = 1; n <= WEP_WORK_MAX; ++n)
    if (work_get(gl, n, 0) != -1 && !used[static_cast<size_t>(n)]) wep_work_clr(gl, n);
}

int Party::get_wep_slot_num(const GameLib& gl, int n) const {
  int count = 0;
  for (int k = 0; k < 4; ++k) {
    const int kind = get_wep_param(gl, n, kind_mode(k));
    // Only kinds 1 to 41 count. A bad record reads -1 in all four slots and so gives 0.
    if (kind >= 1 && kind <= 41) ++count;
  }
  return count;
}

int Party::get_wep_slot_num_empty(const GameLib& gl, int n) const {
  int count = 0;
  for (int k = 0; k < 4; ++k)
    if (record_ok(n) && get_wep_param(gl, n, kind_mode(k)) == 0) ++count;
  return count;
}

// Adds up the levels of matching slots: levels 3 and 4 of one kind give 7. A sum below 1 becomes
// -1, so an option at level 0 looks the same as none. The record test matters because a bad record
// reads -1, which would match a kind of -1.
int Party::get_wep_param_chk(const GameLib& gl, int n, int kind) const {
  int sum = 0;
  for (int k = 0; k < 4; ++k)
    if (record_ok(n) && get_wep_param(gl, n, kind_mode(k)) == kind) sum += get_wep_param(gl, n, level_mode(k));
  return sum < 1 ? -1 : sum;
}

int Party::chk_have_wep_slot(GameLib& gl, int idx, int slot_type) {
  int w, n;
  if (slot_type < 1 || slot_type > 41 || !wep_list_entry(gl, idx, w, n)) return 0;
  for (int k = 0; k < 4; ++k)
    if (record_ok(n) && get_wep_param(gl, n, kind_mode(k)) == slot_type) return 1;
  return 0;
}

// Gives the first matching slot, 0 to 3. Kind 0 finds the first empty slot.
int Party::chk_have_wep_slot_pos(GameLib& gl, int idx, int slot_type) {
  int w, n;
  if (!wep_list_entry(gl, idx, w, n) || !record_ok(n)) return -1;
  for (int k = 0; k < 4; ++k)
    if (get_wep_param(gl, n, kind_mode(k)) == slot_type) return k;
  return -1;
}

// Bit k stands for slot k, so matches in slots 0 and 2 give 5.
int Party::chk_have_wep_slot_pos2(GameLib& gl, int idx, int slot_type) {
  int w, n;
  if (!wep_list_entry(gl, idx, w, n) || !record_ok(n)) return 0;
  int mask = 0;
  for (int k = 0; k < 4; ++k)
    if (get_wep_param(gl, n, kind_mode(k)) == slot_type) mask |= 1 << k;
  return mask;
}

// Asks whether the weapon at list_idx has an option of at least level lv that the weapon at idx
// lacks; a nonzero duplicate waives the second condition. Slot type 0 accepts any kind from 1 to
// 41.
int Party::chk_wep_slot_lv(GameLib& gl, int list_idx, int slot_type, int lv, int idx, int duplicate) {
  int w, n;
  if (!wep_list_entry(gl, list_idx, w, n) || !record_ok(n)) return 0;
  for (int k = 0; k < 4; ++k) {
    const int kind = get_wep_param(gl, n, kind_mode(k));
    const int level = get_wep_param(gl, n, level_mode(k));
    // A slot with too low a level is passed over, so a later slot of the same kind can still
    // qualify.
    if (level < lv) continue;
    if (slot_type != 0) {
      if (kind != slot_type) continue;
      return (chk_have_wep_slot(gl, idx, slot_type) == 0 || duplicate != 0) ? 1 : 0;
    }
    if (kind < 1 || kind > 41) continue;
    if (duplicate != 0 || chk_have_wep_slot(gl, idx, kind) == 0) return 1;
  }
  return 0;
}

// The table row holds an option kind, a percent chance, a base level and a level range. Returns 1
// only when the option was written to the front of data.
int Party::wep_yusen_option_set(GameLib& gl, int item_no, std::span<int16_t> data, int mode) {
  if (!is_weapon(item_no) || data.size() < 2) return 0;
  const auto row = g.tables.wep_yusen_kouka_tbl[static_cast<size_t>(item_no - kFirstWeapon)];
  if (row.size() < 4 || row[0] == -1) return 0;
  if (g.core.srnd(gl) % 100 >= row[1]) return 0;
  // Copies from the end down so no pair is overwritten before it has moved; the fourth pair drops
  // out. In other modes, or with fewer than 8 words, the first pair is replaced.
  if (mode == 0 && data.size() >= 8)
    for (int i = 7; i >= 2; --i) data[static_cast<size_t>(i)] = data[static_cast<size_t>(i - 2)];
  data[0] = row[0];
  // A level range of 0 or less gives the base level (no division by it).
  data[1] = static_cast<int16_t>(row[2] + (row[3] > 0 ? g.core.srnd(gl) % row[3] : 0));
  return 1;
}
