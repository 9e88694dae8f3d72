// Equipment: the nine slots of a character, equipping and removing with the
// owned counts and the weapon stock kept right, the equipment effect sums,
// the candidate lists, the strongest equipment, the crystal fit and the
// guard against impossible slot contents.
#include <algorithm>
#include <array>
#include <functional>

#include "battle/battle_state.h"
#include "core/game_system.h"
#include "party/party.h"
#include "party/party_index.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

// Stands for "take off" both as an item number and as a list entry; it lies above the item numbers
// used here, which end at 464.
constexpr int kRemove = 9999;
constexpr int kSlots = 9;
bool is_weapon(int w) { return w >= 100 && w <= 259; }
int slot_var(int slot, int chr) { return ItemTables::soubi_idx_tbl[static_cast<size_t>(slot)] + chr; }
// Gives a reference into the script variables, so an assignment changes the slot itself. Neither
// the slot nor the character is checked here; callers do that first.
int16_t& slot_ref(GameLib& gl, int slot, int chr) { return gl.scr_hensu[static_cast<size_t>(slot_var(slot, chr))]; }

}  // namespace

// Tells whether the previous weapon can go back to the stock after a change. Example for character
// 0 with 10 weapons held and a counted new one from the stock: 10 - 1 + 1 - 1 = 9, and the
// returning weapon makes 10 again, so a plain exchange needs no spare room. Only characters 0 to 3
// have their worn weapon taken into the count.
bool Party::wep_return_fits(GameLib& gl, int chr, bool new_counted, bool new_from_stock) {
  // Weapons held once the slot has changed, before the previous one returns.
  int held = get_have_wep_num(gl);
  if (chr < 4) held -= 1;  // the previous weapon leaves the slot
  if (chr < 4 && new_counted) held += 1;
  int stock_used = get_have_wep_list_top(gl);
  if (new_from_stock) {
    held -= 1;
    stock_used -= 1;
  }
  return held + 1 <= get_now_wep_have_max(gl) && stock_used < WEP_STOCK_MAX;
}

// Puts an item into slot `mode` or takes it out. item_no holds the item in its low 16 bits and,
// for a weapon, the instance in bits 16 to 23. ini_soubi >= 0 replaces item_no and takes nothing
// from the owned items. list_mode 0 moves counts and stock, 1 only changes the slot for a trial,
// and 2 clears the previous weapon's instance instead of returning it. The result is what adding
// the previous weapon to the stock returned, otherwise -1, which also stands for a refusal.
int Party::item_soubi_sub(GameLib& gl, int mode, int item_no, int soubi_chr, int ini_soubi, int hp_mode,
                          int list_mode, bool isCheck) {
  if (mode < 0 || mode >= kSlots || !party_store::chr_ok(soubi_chr, "item_soubi_sub")) return -1;
  const int c = soubi_chr;
  auto& v = gl.scr_hensu;
  int created = 0;  // instance made here for a fresh weapon
  if (ini_soubi >= 0) {
    item_no = ini_soubi;
    // A set top nibble asks for a newly made weapon, whose number is in the low 12 bits.
    if ((item_no & 0xF000) != 0) {
      const int weapon = item_no & 0xFFF;
      const int place = add_have_wep_item(gl, weapon, 0, {});
      if (place < 0) {
        plat::log_once("party-equip-fresh-weapon",
                       "item_soubi_sub: no room for a fresh weapon " + std::to_string(weapon) + "; nothing equipped");
        return -1;
      }
      // The weapon passes through the stock only to get an instance. An entry keeps the instance
      // in its high byte and the weapon number less 100 in its low byte: weapon 120 with instance
      // 5 is 0x0514 there and 0x50078 as item_no.
      created = (wep_stock_entry(gl, place) >> 8) & 0xFF;
      del_have_wep_item(gl, place, 1);
      item_no = (created << 16) | weapon;
    }
  }
  const int prev = slot_ref(gl, mode, c);
  // Read before the slot is written, since equipping overwrites the instance word of the
  // character.
  const int prev_inst = mode == 0 ? wep_worn_instance(gl, c) : 0;
  const int low = item_no & 0xFFFF;
  const int new_inst = (item_no >> 16) & 0xFF;

  // Checked before the slot, the counts or the stock change, so a refusal leaves the worn weapon
  // as it was.
  if (mode == 0 && list_mode == 0 && prev >= 0 && prev_inst > 0) {
    const bool put_in = low != kRemove && is_weapon(low);
    const bool from_stock = ini_soubi < 0 && put_in &&
                            get_have_wep_list_idx(gl, (new_inst << 8) | ((low - 100) & 0xFF)) >= 0;
    if (!wep_return_fits(gl, c, put_in && new_inst > 0, from_stock)) {
      // The previous weapon would have nowhere to go and be lost.
      plat::log_once("party-equip-stock-full", "item_soubi_sub: the weapon stock is full; the weapon stays on");
      // The instance made above has no owner after the refusal, so it is released.
      if (created > 0) wep_work_clr(gl, created);
      return -1;
    }
  }

  if (low == kRemove) {
    slot_ref(gl, mode, c) = -1;
    if (mode == 0 && c < hensu::kWornWeaponChars) v[static_cast<size_t>(hensu::kWornWeaponInstance + c)] = 0;
  } else {
    slot_ref(gl, mode, c) = static_cast<int16_t>(low);
    // With isCheck set the slot shows the new weapon but the instance word keeps its old value.
    if (mode == 0 && !isCheck && c < hensu::kWornWeaponChars)
      v[static_cast<size_t>(hensu::kWornWeaponInstance + c)] = static_cast<int16_t>(item_no >> 16);
  }
  // Must follow the slot change, so that the stats are worked out from the new contents.
  all_stat_add(gl, c, hp_mode);

  int result = -1;
  if (list_mode == 0) {
    // 0xFFFF is the low half of -1 and means an empty slot, so there is no owned item to take
    // away.
    const bool put_in = low != kRemove && low != 0xFFFF;
    if (mode != 0) {
      if (prev >= 0) set_item_count(gl, prev, std::min(item_count(gl, prev) + 1, 99));
      if (ini_soubi < 0 && put_in) set_item_count(gl, low, item_count(gl, low) - 1);
    } else {
      // The new weapon leaves the stock before the previous one enters, so an exchange works even
      // with a full stock. wep_return_fits counts on this order when it lowers stock_used.
      if (ini_soubi < 0 && put_in && is_weapon(low))
        del_have_wep_item(gl, get_have_wep_list_idx(gl, (new_inst << 8) | ((low - 100) & 0xFF)), 1);
      if (prev >= 0 && prev_inst > 0) result = add_have_wep_item(gl, (prev_inst << 16) | prev, 1, {});
    }
  } else if (list_mode == 2 && mode == 0 && prev >= 0 && prev_inst > 0) {
    wep_work_clr(gl, prev_inst);
  }
  return result;
}

int Party::item_soubi(GameLib& gl, int mode, int item_no, int soubi_chr, int ini_soubi, int hp_mode) {
  return item_soubi_sub(gl, mode, item_no, soubi_chr, ini_soubi, hp_mode, 0, false);
}

// Sums the value of effect chk_kouka over the equipment of the member at party place idx, or of
// the whole party for -1. Two items worth 10 and 15 give 25, and 0 means that none was found. The
// last matching item is left in kouka_hatudou_soubi.
int Party::soubi_kouka_chk(GameLib& gl, int idx, int chk_kouka) {
  int first = idx, end = idx + 1;
  if (idx == -1) {
    first = 0;
    end = gl.bs().battle_flg ? gl.bs().btl_ply_max : player_num_get(gl);
  }
  int sum = 0;
  bool found = false;
  for (int p = std::max(first, 0); p < end && p < hensu::kPartyPlaces; ++p) {
    // Needed for a single idx, whose end is not limited by the number of battle members.
    if (gl.bs().battle_flg && p >= gl.bs().btl_ply_max) continue;
    const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + p)];
    if (c < 0 || !party_store::chr_ok(c, "soubi_kouka_chk")) continue;
    for (int slot = 0; slot <= 6; ++slot) {
      const int n = slot_ref(gl, slot, c);
      // Skips empty slots (-1) as well as numbers below the first weapon.
      if (n < 100) continue;
      const auto row = ItemTables::soubi_kouka(n);
      // Each row has two effects: numbers in 0 and 1, values in 2 and 3. An item counts once, so
      // the second effect is tested only if the first does not match.
      if (row[0] == chk_kouka) {
        sum += row[2];
      } else if (row[1] == chk_kouka) {
        sum += row[3];
      } else {
        continue;
      }
      found = true;
      gl.kouka_hatudou_soubi = static_cast<int16_t>(n);
    }
  }
  // A matching effect of value 0 still reads as present.
  return (found && sum == 0) ? 1 : sum;
}

// The answer is inverted: 0 if effect 69 is worn, 1 if not. An effect of value 0 counts as worn
// too, because soubi_kouka_chk then returns 1.
int Party::fly_down_chk(GameLib& gl, int idx) { return soubi_kouka_chk(gl, idx, 69) != 0 ? 0 : 1; }

int Party::chr_wep_chk(GameLib& gl, int chr, int item_no) { return slot_ref(gl, 0, chr) == item_no ? 1 : 0; }
int Party::chr_amr_chk(GameLib& gl, int chr, int item_no) { return slot_ref(gl, 1, chr) == item_no ? 1 : 0; }
// Returns a count, as the same crystal may sit in several of the slots 3 to 8.
int Party::ace_soubi_chk(GameLib& gl, int chr, int item_no) {
  int n = 0;
  for (int slot = 3; slot < kSlots; ++slot) n += slot_ref(gl, slot, chr) == item_no ? 1 : 0;
  return n;
}

// Picks the slot to compare by item number: below 260 the weapon, 260 to 357 the armour, from 358
// the crystals. The first two give 0 or 1, crystals give their count, and an empty or invalid
// place gives 0.
int Party::chr_soubi_chk(GameLib& gl, int idx, int item_no) {
  if (idx < 0 || idx >= hensu::kPartyPlaces) return 0;
  if (gl.bs().battle_flg && idx >= gl.bs().btl_ply_max) return 0;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + idx)];
  if (c < 0 || !party_store::chr_ok(c, "chr_soubi_chk")) return 0;
  if (item_no < 260) return chr_wep_chk(gl, c, item_no);
  // kept: head items are compared with the armour slot, as the count has
  // always been made
  if (item_no < 358) return chr_amr_chk(gl, c, item_no);
  return ace_soubi_chk(gl, c, item_no);
}

// Adds up worn pieces rather than wearers: two members with two of the same crystal each give 4.
int Party::all_chr_soubi_chk(GameLib& gl, int item_no, int mode) {
  const int end = mode != 0 ? gl.bs().btl_ply_max : player_num_get(gl);
  int n = 0;
  for (int p = 0; p < end; ++p) n += chr_soubi_chk(gl, p, item_no);
  return n;
}

// One figure for comparing pieces of the same slot: strength for weapons, defence for 260 to 357,
// and 0 for the rest, including an empty slot.
int Party::get_soubi_dat(int item_no) const {
  if (is_weapon(item_no)) return ItemTables::wep_str(item_no);
  if (item_no >= 260 && item_no <= 357) return ItemTables::amr_def(item_no);
  return 0;
}

int Party::get_soubi_item_narabi_idx(int item_no) const { return ItemTables::get_soubi_item_narabi_idx(item_no); }

namespace {
bool wears_kind(int n, int kind) { return (ItemTables::item_kind(n) & kind) != 0; }
// Column 3 holds one bit per character, so character 2 is tested with mask 4. The range check also
// keeps the shift valid.
bool may_wear(int n, int chr) { return chr >= 0 && chr < 8 && (ItemTables::item_dat(n, 3, 0) & (1 << chr)) != 0; }
// Appends one entry to the shared list buffer (a full buffer drops it).
void list_push(GameLib& gl, int value) {
  if (gl.have_item_list_max < static_cast<int>(gl.have_item_list.size()))
    gl.have_item_list[static_cast<size_t>(gl.have_item_list_max++)] = static_cast<int16_t>(value);
}
}  // namespace

// Lists what slot `mode` may take and fits() accepts: owned armour and head
// items in display order (slots 1 and 2), weapon stock places (slot 0), or
// owned items by number (the crystal slots).
void Party::list_matching(GameLib& gl, int mode, const std::function<bool(int)>& fits) {
  // Both slots walk the same stretch of the display table; the kind test inside fits() keeps
  // armour and head items apart.
  if (mode == 1 || mode == 2) {
    for (int k = 160; k <= 257; ++k) {
      const int n = ItemTables::soubi_item_narabi_chg_tbl[static_cast<size_t>(k)];
      if (item_count(gl, n) >= 1 && fits(n)) list_push(gl, n);
    }
  } else if (mode == 0) {
    const int cap = get_now_wep_have_max(gl);
    for (int p = 0; p < cap; ++p) {
      const int e = wep_stock_entry(gl, p);
      // Pushes the stock place, not the weapon number, so a reader of the list has to go through
      // wep_stock_entry. 0xFFFF marks an empty place.
      if (e != 0xFFFF && fits((e & 0xFF) + 100)) list_push(gl, p);
    }
  } else {
    for (int n = 0; n <= 464; ++n)
      if (item_count(gl, n) >= 1 && fits(n)) list_push(gl, n);
  }
}

// Fills the shared list for one slot. Character -1 lists what is owned for the slot without asking
// who may wear it, and gets no "take off" entry.
void Party::soubi_list_set(GameLib& gl, int soubi_chr, int mode) {
  gl.have_item_list_max = 0;
  if (mode < 0 || mode >= kSlots || (soubi_chr != -1 && !party_store::chr_ok(soubi_chr, "soubi_list_set"))) return;
  const int kind = ItemTables::item_type_tbl[static_cast<size_t>(ItemTables::soubi_type_tbl[static_cast<size_t>(mode)])];
  const bool anyone = soubi_chr == -1;
  if (!anyone && slot_ref(gl, mode, soubi_chr) >= 0) list_push(gl, kRemove);
  // Sorting starts behind the "take off" entry, so that entry stays first.
  const int lead = gl.have_item_list_max;
  const auto fits = [&](int n) { return wears_kind(n, kind) && (anyone || may_wear(n, soubi_chr)); };
  list_matching(gl, mode, fits);
  if (mode == 0) wep_sort_list(gl, gl.have_item_list, lead, gl.have_item_list_max);
}

// Differs from soubi_list_set in three ways: "take off" is listed even for an empty slot, weapons
// and armour must share the subtype of the worn piece, and the weapon places stay in stock order.
void Party::soubi_list_set_sub(GameLib& gl, int soubi_chr, int mode) {
  gl.have_item_list_max = 0;
  if (mode < 0 || mode >= kSlots || !party_store::chr_ok(soubi_chr, "soubi_list_set_sub")) return;
  list_push(gl, kRemove);
  const int kind = ItemTables::item_type_tbl[static_cast<size_t>(ItemTables::soubi_type_tbl[static_cast<size_t>(mode)])];
  const int worn = slot_ref(gl, mode, soubi_chr);
  // With an empty slot there is no subtype to match, so any piece the character may wear is
  // listed.
  const bool same_sub = (mode == 0 || mode == 1) && worn >= 0;
  const int worn_sub = ItemTables::item_dat(worn, 1, -1);
  const auto fits = [&](int n) {
    return wears_kind(n, kind) && may_wear(n, soubi_chr) && (!same_sub || ItemTables::item_dat(n, 1, -2) == worn_sub);
  };
  list_matching(gl, mode, fits);
}

// Equips the best piece for weapon and armour, and for the head too if mode is 0. Weapons are
// tried on and judged by the resulting attack; the other slots compare get_soubi_dat. A candidate
// must beat the worn piece, so a tie changes nothing.
void Party::saikyou_soubi_set(GameLib& gl, int chr, int mode) {
  if (!party_store::chr_ok(chr, "saikyou_soubi_set")) return;
  const int last_slot = mode == 0 ? 2 : 1;
  for (int slot = 0; slot <= last_slot; ++slot) {
    soubi_list_set_sub(gl, chr, slot);
    if (gl.have_item_list_max <= 0) continue;
    const int count = gl.have_item_list_max;
    // Copied because the list buffer is shared and the loop calls other methods while it walks the
    // candidates.
    const std::vector<int16_t> cands(gl.have_item_list.begin(), gl.have_item_list.begin() + count);
    const int worn = slot_ref(gl, slot, chr);
    int best_item = -1;
    if (slot == 0) {
      const int inst = wep_worn_instance(gl, chr);
      int best = get_equ_wep_atk(gl, chr, 0);
      for (int cand : cands) {
        int item = kRemove;
        if (cand != kRemove) {
          const int e = wep_stock_entry(gl, cand);
          if (e == 0xFFFF) continue;
          // Turns a stock entry into the item_no form: 0x0514 becomes 0x50078, weapon 120 with
          // instance 5.
          item = (((e >> 8) & 0xFF) << 16) | ((e & 0xFF) + 100);
        }
        // A trial with list_mode 1 moves nothing in the stock, so the places in the list stay
        // valid for the next candidate.
        item_soubi_sub(gl, 0, item, chr, -1, 1, 1, false);
        const int atk = get_equ_wep_atk(gl, chr, 0);
        if (atk > best) {
          best = atk;
          best_item = item;
        }
      }
      // The worn weapon goes back with its instance before the real change. Otherwise the last
      // candidate would count as the previous weapon and be returned to the stock in its place.
      item_soubi_sub(gl, 0, worn >= 0 ? ((inst << 16) | worn) : kRemove, chr, -1, 1, 1, false);
    } else {
      int best = worn >= 0 ? get_soubi_dat(worn) : 0;
      for (int cand : cands) {
        const int value = cand == kRemove ? 0 : get_soubi_dat(cand);
        if (value > best) {
          best = value;
          best_item = cand;
        }
      }
    }
    // Only this call, with list_mode 0, moves counts and stock.
    if (best_item >= 0) item_soubi_sub(gl, slot, best_item, chr, -1, 0, 0, false);
  }
}

// The fit of a crystal in option slot soubi_idx (1..4) of the weapon worn by
// the member at party place chr_idx:
// 1 fits, 0 wrong slot element, -1 slot level too low. No screen asks it: the
// equipment screen fits no crystals, and the skill equipment screen puts
// crystals in the six magic slots, which take any crystal the member may wear.
int Party::ring_soubi_ok_chk(GameLib& gl, int chr_idx, int soubi_idx, int soubi_item) {
  // "Take off" and anything that is not a crystal pass before the place and slot are looked at.
  if (soubi_item == kRemove || ItemTables::item_kind(soubi_item) != 8) return 1;
  if (soubi_idx < 1 || soubi_idx > 4 || chr_idx < 0 || chr_idx >= hensu::kPartyPlaces) return 0;
  const int c = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + chr_idx)];
  if (!party_store::chr_ok(c, "ring_soubi_ok_chk")) return 0;
  const int inst = wep_worn_instance(gl, c);
  const int kind = get_wep_param(gl, inst, 10 + soubi_idx - 1);
  // Parameters 10 to 13 of the instance hold the element of each option slot. A crystal of subtype
  // 3 needs the value 30 there.
  if (kind != 27 + ItemTables::item_dat(soubi_item, 1, 0)) return 0;
  const int need = ItemTables::ace_use_skill_type_tbl[static_cast<size_t>(soubi_item - 358)][1];
  // Parameters 2 to 5 hold the slot levels. The element is tested first, so -1 also tells the
  // caller that the element was right.
  return get_wep_param(gl, inst, 2 + soubi_idx - 1) < need ? -1 : 1;
}

namespace {
// The guarded slots (weapon, armour, six crystals) and their snapshot tables.
constexpr std::array<int, 8> kGuardedSlots{0, 1, 3, 4, 5, 6, 7, 8};
// The order must match kGuardedSlots, because both are read with the same index. The head slot, 2,
// is in neither.
std::array<std::array<int16_t, 6>*, 8> snapshots(GameLib& gl) {
  return {&gl.bs().keep_wep_tbl,  &gl.bs().keep_amr_tbl,  &gl.bs().keep_ace_tbl,  &gl.bs().keep_ace2_tbl,
          &gl.bs().keep_ace3_tbl, &gl.bs().keep_ace4_tbl, &gl.bs().keep_ace5_tbl, &gl.bs().keep_ace6_tbl};
}
// A negative value is an empty slot and valid in all of them.
bool slot_value_ok(int slot, int value) {
  if (value < 0) return true;
  if (slot == 0) return value >= 100 && value <= 259;
  if (slot == 1) return value >= 260 && value <= 357;
  return value >= 358 && value <= 464;
}
}  // namespace

// Takes the snapshot that ijyou_soubi_chk restores from, for characters 0 to 5. Both do nothing
// until keep_data_chk_start is set.
void Party::chr_soubi_keep(GameLib& gl) {
  if (gl.bs().keep_data_chk_start == 0) return;
  const auto snap = snapshots(gl);
  for (int c = 0; c < 6; ++c)
    for (size_t k = 0; k < kGuardedSlots.size(); ++k) (*snap[k])[static_cast<size_t>(c)] = slot_ref(gl, kGuardedSlots[k], c);
}

void Party::ijyou_soubi_chk(GameLib& gl) {
  if (gl.bs().keep_data_chk_start == 0) return;
  const auto snap = snapshots(gl);
  for (int c = 0; c < 6; ++c)
    for (size_t k = 0; k < kGuardedSlots.size(); ++k) {
      const int slot = kGuardedSlots[k];
      auto& value = slot_ref(gl, slot, c);
      if (slot_value_ok(slot, value)) continue;
      const int kept = (*snap[k])[static_cast<size_t>(c)];
      // The snapshot is tested as well, since it may hold a bad value itself; then the slot is
      // emptied. An armour slot holding 120 with 300 in the snapshot gets 300 back.
      value = static_cast<int16_t>(slot_value_ok(slot, kept) ? kept : -1);
    }
}

// Returns 1 if all four element words of the character are at least 98. The words of one element
// lie together for eight characters, hence the step of 8.
int Party::all_zoku_max_chk(GameLib& gl, int chr) {
  if (!party_store::chr_ok(chr, "all_zoku_max_chk")) return 0;
  for (int j = 0; j < 4; ++j)
    if (gl.scr_hensu[static_cast<size_t>(hensu::kElementWords + 8 * j + chr)] < 98) return 0;
  return 1;
}

int Party::tex_fbx_chg_soubi_chk(int item_no) const {
  (void)item_no;
  return 0;
}

void Party::ace_soubi_hensu_chk(GameLib& gl) { (void)gl; }
