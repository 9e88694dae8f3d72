// Equipment comparison (how ATK, DEF, SPD and INT would change, found by
// equipping the candidate for the calculation and putting the old piece
// back) and the option slots of a weapon.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "menu/menu.h"
#include "party/party.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {

// Works out what a candidate piece would change by wearing it for the calculation, then draws the
// result; a second part draws a weapon's four option slots. soubi_para_draw gets the deltas from
// soubi_para_calc, which takes an equip_stats snapshot, swaps the piece in through item_soubi_sub,
// takes a second snapshot and swaps the old piece back. The swap works on the live game state, so
// no return may come between the two swaps. kNothing is the code put back when the slot was empty.
constexpr int kNothing = 9999;

struct Stats {
  int atk, def, spd, intl;
};

}  // namespace

// Reads the live values of character c, so the result depends on what is worn at the moment of the
// call. Body and head ids below 260 and 311 (an empty slot too) add no armour value.
static Stats equip_stats(gameSystem& g, GameLib& gl, int c) {
  const auto h = [&](int i) { return static_cast<int>(gl.scr_hensu[static_cast<size_t>(i + c)]); };
  const int vit = h(hensu::kVitLevel) + h(hensu::kVitPerm) + h(hensu::kVitEquip) + h(hensu::kDefBonus);
  int def = vit;
  const int body = h(hensu::kEquipPlace1), head = h(hensu::kEquipPlace2);
  if (body >= 260) def += ItemTables::amr_def(body);
  if (head >= 311) def += ItemTables::amr_def(head);
  const int spd = h(hensu::kSpdLevel) + h(hensu::kSpdPerm) + h(hensu::kSpdEquip);
  const int in = h(hensu::kIntLevel) + h(hensu::kIntPerm) + h(hensu::kIntEquip);
  return {g.party.get_equ_wep_atk(gl, c, 0), def, spd, in};
}

Menu::EquipDelta Menu::soubi_para_calc(GameLib& gl, int chr, int i_idx, int mode) {
  const int n = mode < 150 ? mode : 0;
  const auto& slots = ItemTables::soubi_idx_tbl;
  auto& hen = gl.scr_hensu;
  const auto slot_of = [&](int s) { return static_cast<size_t>(slots[static_cast<size_t>(s)] + chr); };
  EquipDelta r;
  // Slot 2 also looks into slots 3 and 4, so an item worn in any of the three counts as worn. Slot
  // 0 is exempt: a weapon with the same id is still compared.
  if ((hen[slot_of(n)] == i_idx && n != 0) || (n == 2 && (hen[slot_of(3)] == i_idx || hen[slot_of(4)] == i_idx))) {
    r.worn = true;
    return r;
  }
  // The range and row size are tested first, because the last test reads column 3 of the item's
  // row, where bit chr tells whether this character may wear it.
  const bool can = i_idx >= 0 && i_idx < static_cast<int>(ItemTables::item_dat_tbl.size()) &&
                   ItemTables::item_dat_tbl[static_cast<size_t>(i_idx)].size() > 3 &&
                   ((ItemTables::item_dat_tbl[static_cast<size_t>(i_idx)][3] >> chr) & 1) != 0;
  if (!can) {
    r.cannot = true;
    return r;
  }
  const Stats before = equip_stats(g, gl, chr);
  const int t = hen[slot_of(n)];
  // Both the worn id and this value are read before the trial swap, which can overwrite them.
  const int u = hen[static_cast<size_t>(hensu::kWornWeaponInstance + chr)];
  int code = i_idx;
  if (n == 0 && mode >= 150 && i_idx != kNothing) {
    const int v = hen[static_cast<size_t>(hensu::kWeaponStock + mode - 150)];
    // Spreads the two bytes of a stock entry: the low one plus 100 becomes the id, the next one
    // moves to bits 16-23. So 0x0305 gives 0x030005, then 0x030069 (id 105 with 3 above it).
    code = ((v | v << 8) & 0xFF00FF) + 100;
  }
  g.party.item_soubi_sub(gl, n, code, chr, -1, 1, 1, false);
  const Stats after = equip_stats(g, gl, chr);
  int back = t;
  if (t < 0)
    back = kNothing;
  else if (n == 0 && u >= 1)
    back = (t & 0xFFFF) | ((u & 0xFF) << 16);
  g.party.item_soubi_sub(gl, n, back, chr, -1, 1, 1, false);
  r.d[0] = after.atk - before.atk;
  r.d[1] = after.def - before.def;
  r.d[2] = after.spd - before.spd;
  r.d[3] = after.intl - before.intl;
  r.always_atk = n == 0;
  r.always_def = n == 1 || n == 2;
  r.accessory = i_idx > 357;
  return r;
}

void Menu::soubi_para_draw(GameLib& gl, int chr, int i_idx, int x, int y, int mode) {
  Render& r = g.render;
  const bool ja = g.japan;  // the run's language (--lang may differ from the stored one)
  r.setColor(0xFFFFFF, 255);
  gl.shadow_col = 0;
  const EquipDelta e = soubi_para_calc(gl, chr, i_idx, mode);
  if (e.worn) {
    r.drawString_sub(gl, ja ? "装備中" : "Equipped", x + 100, y + 32, 9);
    return;
  }
  if (e.cannot) {
    r.draw_ptn_sub(gl, 90, x + 70, y + 12, 100, 100, 0);
    return;
  }
  r.old_font_size = 24;
  r.set_font_type2(18);
  int row = 0;
  // row advances only for lines really drawn, so they close up: with only DEF and INT to show,
  // they stand at y + 6 and y + 28. A zero counts as a gain, with a plus sign in cyan. The sign
  // moves 12 pixels left for each step of keta.
  const auto line = [&](int diff, const char* label) {
    const int ry = y + 6 + 22 * row++;
    const int a = std::abs(diff);
    r.setColor(diff < 0 ? 0xFF432E : 0x00FFFF, 255);
    const int keta = get_num_keta(gl, a);
    r.drawString_sub(gl, diff < 0 ? (ja ? "－" : "-") : (ja ? "＋" : "+"), x + 142 - 12 * keta, ry, 8);
    r.draw_kazu_str_sub(gl, a, 1, x + 142, ry, 1, 8, 12);
    r.drawString_sub(gl, label, x + 48, ry, 8, 14);
  };
  if (e.d[0] != 0 || e.always_atk) line(e.d[0], e.accessory ? (ja ? "ＳＴＲ" : "STR") : (ja ? "ＡＴＫ" : "ATK"));
  if (e.d[1] != 0 || e.always_def) line(e.d[1], e.accessory ? (ja ? "ＶＩＴ" : "VIT") : (ja ? "ＤＥＦ" : "DEF"));
  if (e.d[2] != 0) line(e.d[2], ja ? "ＳＰＤ" : "SPD");
  if (e.d[3] != 0) line(e.d[3], ja ? "ＩＮＴ" : "INT");
  r.set_font_type2(24);
}

// Returns the part of pending that still fits under the cap: kind 22 at 20 with 8 pending gives 5,
// since 25 is its limit.
int Menu::wep_option_bonus(int kind, int value, int pending) {
  const int cap = kind == 22 ? 25 : 100;
  if (value >= cap || pending < 1) return 0;
  return std::min(pending, cap - value);
}

void Menu::wep_option_draw(GameLib& gl, int x, int y, int param_idx, int mode) {
  if (mode < 0 || mode > 4) return;
  static constexpr int kStep[5] = {78, 175, 175, 120, 78};
  static constexpr const char* kSlot[2][4] = {{"スロット１", "スロット２", "スロット３", "スロット４"},
                                              {"Slot 1", "Slot 2", "Slot 3", "Slot 4"}};
  Render& r = g.render;
  const int lang = g.japan ? 0 : 1;
  for (int i = 0; i < 4; ++i) {
    const int k = g.party.get_wep_param(gl, param_idx, 10 + i);
    // Kind 42 is skipped in each mode, an empty slot in all but mode 2, which writes "Free". A
    // skipped slot leaves its gap, as xi depends on i alone.
    if (k == 42 || (k < 1 && mode != 2)) continue;
    const int v = g.party.get_wep_param(gl, param_idx, 2 + i);
    const int xi = x + kStep[mode] * i;
    const auto icon = [&](int px, int py, int base) {
      if (k >= 1)
        r.draw_ptn_sub(gl, ItemTables::getPtnNum_para_icon_tbl(k - 1), px, py,
                       ItemTables::getPtnScale_para_icon_tbl(k - 1, base), ItemTables::getPtnScale_para_icon_tbl(k - 1, base), 0);
    };
    switch (mode) {
      case 0:
      case 4:
        icon(xi, y, 80);
        r.draw_kazu_str_sub(gl, v, 1, xi + 57, y + 5, 1, 8, 15);
        break;
      case 1: {
        r.setColor(0xFFFFFF, 255);
        r.drawString_sub(gl, kSlot[lang][i], xi + 60, y + 13, 9);
        icon(xi, y + 41, 100);
        r.draw_kazu_str_sub(gl, v, 1, xi + 73, y + 52, 1, 8, 16);
        const int b = wep_option_bonus(k, v, gl.slot_param_lv[static_cast<size_t>(i)]);
        if (b > 0) {
          r.setColor(0x00FFFF, 255);
          r.drawString_sub(gl, lang == 0 ? "＋" : "+", xi + 112, y + 52, 8);
          r.draw_kazu_str_sub(gl, b, 1, xi + 144, y + 52, 1, 8, 15);
        }
        break;
      }
      case 2:
        r.setColor(0xFFFFFF, 255);
        r.drawString_sub(gl, kSlot[lang][i], xi + 111, y + 13, 9);
        if (k < 1) {
          r.drawString_sub(gl, lang == 0 ? "空き" : "Free", xi + 111, y + 52, 9);
        } else {
          icon(xi + 37, y + 41, 100);
          r.draw_kazu_str_sub(gl, v, 1, xi + 110, y + 52, 1, 8, 15);
        }
        break;
      case 3:
        r.setColor(0xFFFFFF, 255);
        icon(xi - 55, y, 100);
        r.draw_kazu_str_sub(gl, v, 1, xi + 18, y + 11, 1, 8, 15);
        break;
      default:
        break;
    }
  }
}
