// The rules of the custom screen: its two weapon lists, the experience and
// option gains of strengthening materials, the level preview, transplants,
// deletions, favourites and carrying a change out.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "field/field_state.h"
#include "menu/menu.h"
#include "screens/custom_screen.h"
#include "party/party.h"
#include "tables/tables.h"

namespace {

constexpr int kKindMode = 10, kValueMode = 2, kFavMode = 14, kExpMode = 0, kLevelMode = 1;
constexpr int kNoSlot = 42;
constexpr int kTransplantMin = 30, kGainMin = 5, kGainDiv = 5;
constexpr int kLevelMax = 999;
constexpr int kFamilyBase[4] = {100, 140, 180, 220};

bool is_effect(int kind) { return kind >= 1 && kind <= 41; }
bool is_weapon(int w) { return w >= 100 && w <= 259; }

// Whether weapon w may be worn by character chr (its family bit).
bool family_of(int w, int chr) {
  if (!is_weapon(w) || chr < 0 || chr > 7) return false;
  const auto row = ItemTables::item_dat_tbl[static_cast<size_t>(w)];
  return row.size() > 3 && ((row[3] >> chr) & 1) != 0;
}

}  // namespace

int CustomScreen::member_chr(const GameLib& gl) const {
  if (gl.selGrp == 2) return std::clamp<int>(gl.show_chr, 0, 3);
  return gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp<int>(gl.show_chr, 0, 5))];
}

int CustomScreen::base_entry(const GameLib& gl) const {
  if (gl.have_item_list_max < 1) return -1;
  return gl.have_item_list[static_cast<size_t>(std::clamp<int>(gl.itemIdx, 0, gl.have_item_list_max - 1))];
}

int CustomScreen::record_of(const GameLib& gl, int list_idx) const {
  int w = -1, n = 0;
  if (!g.party.wep_list_entry(gl, list_idx, w, n)) return 0;
  return n;
}

int CustomScreen::weapon_of(const GameLib& gl, int list_idx) const {
  int w = -1, n = 0;
  g.party.wep_list_entry(gl, list_idx, w, n);
  return w;
}

bool CustomScreen::favourite(const GameLib& gl, int list_idx) const {
  const int n = record_of(gl, list_idx);
  return n > 0 && g.party.get_wep_param(gl, n, kFavMode) == 1;
}

// ------------------------------------------------------------------ lists

void CustomScreen::wep_list_set(GameLib& gl, int chr) {
  Party& p = g.party;
  int n = 0;
  if (chr >= 0 && chr < 8 && is_weapon(gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + chr)]))
    gl.have_item_list[static_cast<size_t>(n++)] = static_cast<int16_t>(kEquipped + chr);
  const int head = n;
  for (int i = 0; i < Party::WEP_STOCK_MAX; ++i) {
    const int e = p.wep_stock_entry(gl, i);
    if (e == 0xFFFF) continue;
    if (family_of((e & 0xFF) + 100, chr)) gl.have_item_list[static_cast<size_t>(n++)] = static_cast<int16_t>(i);
  }
  p.wep_sort_list(gl, std::span<int16_t>(gl.have_item_list.data(), static_cast<size_t>(n)), head, n);
  gl.have_item_list_max = static_cast<int16_t>(n);
}

void CustomScreen::wep_list_set2(GameLib& gl, int chr, int sel_list_idx, int mode, int duplicate) {
  Party& p = g.party;
  int n = 0;
  const auto append = [&](int v) {
    gl.shop_item_list[static_cast<size_t>(n)] = static_cast<int16_t>(v);
    gl.shop_price_list[static_cast<size_t>(n)] = 0;
    ++n;
  };
  const bool transplant = mode >= 0;
  if (transplant && p.get_have_item_num(gl, kEraserItem, 0, 0) >= 1) append(kDeleteRow);
  int head = n;
  const bool worn = chr >= 0 && chr < 8 && is_weapon(gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + chr)]);
  if (sel_list_idx >= 0 && sel_list_idx < Party::WEP_STOCK_MAX && worn) {
    const int e = kEquipped + chr;
    if (!transplant || p.chk_wep_slot_lv(gl, e, mode, kTransplantMin, sel_list_idx, duplicate) != 0) {
      append(e);
      head = n;
    }
  }
  for (int i = 0; i < Party::WEP_STOCK_MAX; ++i) {
    if (i == sel_list_idx) continue;
    const int e = p.wep_stock_entry(gl, i);
    if (e == 0xFFFF) continue;
    if (transplant && p.chk_wep_slot_lv(gl, i, mode, kTransplantMin, sel_list_idx, duplicate) == 0) continue;
    if (family_of((e & 0xFF) + 100, chr)) append(i);
  }
  p.wep_sort_list(gl, std::span<int16_t>(gl.shop_item_list.data(), static_cast<size_t>(n)), head, n);
  gl.mnuMax = static_cast<int16_t>(n);
}

// ---------------------------------------------------------- strengthening

int CustomScreen::rank(int offset) {
  const auto& t = ItemTables::wep_atk_upper_idx;
  for (size_t k = 0; k < t.size(); ++k)
    if (t[k] == offset) return static_cast<int>(k);
  return -1;
}

int CustomScreen::candidate_exp(GameLib& gl, int i) {
  Party& p = g.party;
  const int e = gl.shop_item_list[static_cast<size_t>(i)];
  const int n = record_of(gl, e);
  const int level = n > 0 ? p.get_wep_param(gl, n, kLevelMode) : -1;
  if (level < 0) return 0;
  const int atk = p.get_have_wep_atk(gl, e, 3);
  int v = static_cast<int>((int64_t{level} * 70 + 70) * Party::wep_next_exp(atk) / 100);
  const int c = member_chr(gl);
  const int f = c >= 0 && c < 4 ? kFamilyBase[c] : 100;
  const int d = rank(weapon_of(gl, base_entry(gl)) - f) - rank(weapon_of(gl, e) - f);
  if (d != 0) v = v * (100 - 3 * std::abs(d)) / 100;
  return v <= 0 ? 1 : v;
}

int CustomScreen::candidate_gains(GameLib& gl, int i) {
  Party& p = g.party;
  const int base = record_of(gl, base_entry(gl));
  const int e = gl.shop_item_list[static_cast<size_t>(i)];
  const int cand = record_of(gl, e);
  if (base <= 0 || cand <= 0 || p.get_wep_param(gl, cand, kLevelMode) < 0) return 0;
  std::array<bool, 43> seen{};
  uint32_t r = 0;
  for (int s = 0; s < 4; ++s) {
    const int k = p.get_wep_param(gl, base, kKindMode + s);
    if (!is_effect(k) || seen[static_cast<size_t>(k)]) continue;
    seen[static_cast<size_t>(k)] = true;
    const int mask = p.chk_have_wep_slot_pos2(gl, e, k);
    if (mask == 0) continue;
    std::array<int, 4> q{};
    for (int j = 0; j < 4; ++j) {
      const int v = p.get_wep_param(gl, cand, kValueMode + j);
      if ((mask >> j & 1) && v >= kGainMin) q[static_cast<size_t>(j)] = v / kGainDiv;
    }
    for (int t = 0; t < 4; ++t) {
      if (p.get_wep_param(gl, base, kKindMode + t) != k) continue;
      for (auto& b : q) {
        if (b == 0) continue;
        r |= static_cast<uint32_t>(b & 0xFF) << (8 * t);
        b = 0;
        break;
      }
    }
  }
  return static_cast<int>(r);
}

void CustomScreen::prepare_strengthen(GameLib& gl) {
  Party& p = g.party;
  const int base = base_entry(gl);
  wep_list_set2(gl, member_chr(gl), base, -1, 1);
  const int n = record_of(gl, base);
  gl.custom_base_exp = n > 0 ? p.get_wep_param(gl, n, kExpMode) : 0;
  gl.custom_base_lv = static_cast<int16_t>(n > 0 ? p.get_wep_param(gl, n, kLevelMode) : 0);
  gl.custom_add_lv = 0;
  gl.custom_add_exp = gl.custom_sub_exp = gl.shop_all_price = 0;
  gl.slot_param_lv.fill(0);
  for (int i = 0; i < gl.mnuMax && i < static_cast<int>(gl.custom_exp_list.size()); ++i) {
    gl.shop_price_list[static_cast<size_t>(i)] = 0;
    gl.shop_buy_num_list[static_cast<size_t>(i)] = 0;
    gl.custom_exp_list[static_cast<size_t>(i)] = candidate_exp(gl, i);
    const int r = candidate_gains(gl, i);
    if (r != 0) gl.shop_price_list[static_cast<size_t>(i)] = r;
  }
}

bool CustomScreen::toggle_material(GameLib& gl, int i) {
  if (i < 0 || i >= gl.mnuMax || i >= static_cast<int>(gl.custom_exp_list.size())) return false;
  const int e = gl.shop_item_list[static_cast<size_t>(i)];
  if (favourite(gl, e)) return false;
  auto& sel = gl.shop_buy_num_list[static_cast<size_t>(i)];
  const int sign = sel == 0 ? 1 : -1;
  sel = static_cast<int16_t>(sel == 0 ? 1 : 0);
  gl.shop_all_price += sign;
  const auto r = static_cast<uint32_t>(gl.shop_price_list[static_cast<size_t>(i)]);
  for (int s = 0; s < 4; ++s)
    gl.slot_param_lv[static_cast<size_t>(s)] =
        static_cast<int16_t>(gl.slot_param_lv[static_cast<size_t>(s)] + sign * static_cast<int>((r >> (8 * s)) & 0xFF));
  gl.custom_add_exp += sign * gl.custom_exp_list[static_cast<size_t>(i)];
  level_preview(gl);
  return true;
}

void CustomScreen::select_all(GameLib& gl) {
  gl.shop_all_price = 0;
  gl.custom_add_exp = 0;
  for (int i = 0; i < gl.mnuMax; ++i)
    if (gl.shop_buy_num_list[static_cast<size_t>(i)] == 0) toggle_material(gl, i);
  level_preview(gl);
}

void CustomScreen::level_preview(GameLib& gl) {
  Party& p = g.party;
  gl.custom_add_lv = 0;
  gl.custom_sub_exp = 0;
  if (gl.custom_add_exp <= 0) return;
  const int base = base_entry(gl);
  int need = p.get_have_wep_next_exp(gl, base, 0);
  while (gl.custom_base_exp + gl.custom_add_exp - gl.custom_sub_exp >= need) {
    if (gl.custom_base_lv + gl.custom_add_lv > kLevelMax - 1) break;
    gl.custom_sub_exp += need;
    ++gl.custom_add_lv;
    need = p.get_have_wep_next_exp(gl, base, gl.custom_add_lv);
  }
}

// ------------------------------------------------- transplant and deletion

int CustomScreen::free_slots(GameLib& gl, std::array<int, 4>& out) {
  out.fill(-1);
  const int n = record_of(gl, base_entry(gl));
  if (n <= 0) return 0;
  int k = 0;
  for (int s = 0; s < 4; ++s)
    if (g.party.get_wep_param(gl, n, kKindMode + s) == 0) out[static_cast<size_t>(k++)] = s;
  return k;
}

int CustomScreen::propose_transplant(GameLib& gl) {
  Party& p = g.party;
  gl.slot_param_lv.fill(-1);
  std::array<int, 4> free{};
  int n = free_slots(gl, free);
  // Refused whenever no slot is free: a base whose other slots are missing
  // (kind 42) would otherwise take the donor and give nothing for it.
  if (n == 0) return 4;
  const int donor = record_of(gl, gl.shop_item_list[static_cast<size_t>(std::clamp<int>(gl.menu_csr, 0, 699))]);
  int q = 0;
  for (int j = 0; j < 4 && n > 0 && donor > 0; ++j) {
    const int k = p.get_wep_param(gl, donor, kKindMode + j);
    if (is_effect(k) && p.get_wep_param(gl, donor, kValueMode + j) >= kTransplantMin) {
      gl.slot_param_lv[static_cast<size_t>(q++)] = static_cast<int16_t>(j);
      --n;
    }
  }
  gl.shop_all_price = free[0];
  gl.selAsk = 1;
  return 2;
}

int CustomScreen::propose_delete(GameLib& gl) {
  Party& p = g.party;
  gl.slot_param_lv.fill(-1);
  const int n = record_of(gl, base_entry(gl));
  int u = 0;
  for (int s = 0; s < 4 && n > 0; ++s) u += is_effect(p.get_wep_param(gl, n, kKindMode + s)) ? 1 : 0;
  if (u == 0) return 5;
  gl.slot_param_lv[0] = 0;
  gl.shop_all_price = 0;
  if (u == 1) {
    gl.selAsk = 1;
    return 2;
  }
  gl.selPos = u;
  gl.fs().selItm = 0;
  return 6;
}

// ------------------------------------------------------------ carrying out

void CustomScreen::destroy(GameLib& gl, int list_idx) {
  Party& p = g.party;
  if (list_idx >= 0 && list_idx < Party::WEP_STOCK_MAX) {
    p.del_have_wep_item_list(gl, list_idx, 0);
    return;
  }
  const int c = list_idx - kEquipped;
  if (c < 0 || c >= hensu::kWornWeaponChars) return;
  const int n = p.wep_worn_instance(gl, c);
  if (n > 0) p.wep_work_clr(gl, n);
  gl.scr_hensu[static_cast<size_t>(hensu::kWornWeaponInstance + c)] = 0;
  gl.scr_hensu[static_cast<size_t>(hensu::kEquipPlace0 + c)] = -1;
  p.all_stat_add(gl, c, 0);
  p.ace_skill_reset(gl, c);
}

void CustomScreen::after_change(GameLib& gl) {
  Party& p = g.party;
  Core& c = g.core;
  const int ch = gl.scr_hensu[static_cast<size_t>(hensu::kPartyOrder + std::clamp<int>(gl.show_chr, 0, 5))];
  if (ch >= 0 && ch < 8) {
    const int hp = p.chr_para_get(gl, ch, 6), hp_max = p.chr_para_get(gl, ch, 8);
    if (hp > hp_max) c.sint_set2(gl, gl.scr_hensu, hensu::kHpLow + ch, hensu::kHpHigh + ch, hp_max);
  }
  const int m = gl.have_item_list_max;
  if (m < 7) {
    gl.itemIdxSta = 0;
  } else if (gl.itemIdxSta + 6 > m) {
    gl.itemIdxSta = m / 6 * 6;
    if (gl.itemIdxSta == m) {
      gl.itemIdxSta = m - 6;
      --gl.itemIdx;
    }
  }
  if (m >= 1 && gl.itemIdx >= m) gl.itemIdx = m - 1;
}

void CustomScreen::custom_end(GameLib& gl, int mode) {
  Party& p = g.party;
  const int base = base_entry(gl);
  const int n = record_of(gl, base);
  const int worn_by = base >= kEquipped ? base - kEquipped : -1;
  if (n <= 0) return;
  if (mode == 0) {
    int lv = gl.custom_base_lv + gl.custom_add_lv;
    if (lv >= kLevelMax) {
      lv = kLevelMax;
      gl.custom_base_exp = gl.custom_add_exp = gl.custom_sub_exp = 0;
    }
    p.set_wep_param(gl, n, kLevelMode, lv);
    p.set_wep_param(gl, n, kExpMode, gl.custom_base_exp + gl.custom_add_exp - gl.custom_sub_exp);
    if (lv > gl.scr_hensu[hensu::kTopWeaponLevel]) {
      gl.scr_hensu[hensu::kTopWeaponLevel] = static_cast<int16_t>(lv);
      g.device.trophy_data_chk(hensu::kTopWeaponLevel);
    }
    for (int s = 0; s < 4; ++s) {
      const int v = p.get_wep_param(gl, n, kValueMode + s);
      const int gain = gl.slot_param_lv[static_cast<size_t>(s)];
      const int cap = option_cap(p.get_wep_param(gl, n, kKindMode + s));
      if (v < cap && gain >= 1) p.set_wep_param(gl, n, kValueMode + s, std::min(v + gain, cap));
    }
    if (worn_by >= 0) p.all_stat_add(gl, worn_by, 0);
    for (int i = 0; i < gl.mnuMax; ++i)
      if (gl.shop_buy_num_list[static_cast<size_t>(i)] != 0) destroy(gl, gl.shop_item_list[static_cast<size_t>(i)]);
    p.del_have_wep_item_list(gl, 0, 1);
    gl.selEqu = 1;
    wep_list_set(gl, member_chr(gl));
    after_change(gl);
    return;
  }
  const int cand = gl.shop_item_list[static_cast<size_t>(std::clamp<int>(gl.menu_csr, 0, 699))];
  if (cand == kDeleteRow) {
    // Slots after the deleted one move up, within the weapon's own slots.
    int own = 0;
    while (own < 4 && p.get_wep_param(gl, n, kKindMode + own) != kNoSlot) ++own;
    const int s = std::clamp<int>(gl.slot_param_lv[0], 0, 3);
    if (s < own) {
      for (int t = s; t + 1 < own; ++t) {
        p.set_wep_param(gl, n, kKindMode + t, p.get_wep_param(gl, n, kKindMode + t + 1));
        p.set_wep_param(gl, n, kValueMode + t, p.get_wep_param(gl, n, kValueMode + t + 1));
      }
      p.set_wep_param(gl, n, kKindMode + own - 1, 0);
      p.set_wep_param(gl, n, kValueMode + own - 1, 0);
      if (worn_by >= 0) p.all_stat_add(gl, worn_by, 0);
      p.item_chk(gl, kEraserItem, 0);
    }
  } else {
    const int donor = record_of(gl, cand);
    std::array<int, 4> free{};
    const int k = free_slots(gl, free);
    int q = 0;
    for (int j : gl.slot_param_lv) {
      if (j < 0 || j > 3 || q >= k || donor <= 0) continue;
      const int to = free[static_cast<size_t>(q++)];
      p.set_wep_param(gl, n, kKindMode + to, p.get_wep_param(gl, donor, kKindMode + j));
      p.set_wep_param(gl, n, kValueMode + to, p.get_wep_param(gl, donor, kValueMode + j));
    }
    if (worn_by >= 0) p.all_stat_add(gl, worn_by, 0);
    destroy(gl, cand);
    p.del_have_wep_item_list(gl, 0, 1);
    wep_list_set(gl, member_chr(gl));
  }
  after_change(gl);
}

void CustomScreen::favourite_toggle(GameLib& gl, int list_idx) {
  Party& p = g.party;
  const int n = record_of(gl, list_idx);
  if (n <= 0 || p.get_wep_param(gl, n, kLevelMode) < 0) return;
  p.set_wep_param(gl, n, kFavMode, ~p.get_wep_param(gl, n, kFavMode) & 1);
  g.device.snd_req_sub(23, 1);
  gl.lock_ani_wep_idx = static_cast<int16_t>(n);
  gl.lock_ani_time = 4;
}
