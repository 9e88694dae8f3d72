// What screens, battles and messages read of a weapon: its attack, the
// experience to its next level, the level cap, its coloured name and the
// weapon family of a character.
#include <climits>
#include <cmath>
#include <string>

#include "core/game_system.h"
#include "party/party.h"
#include "party/party_index.h"
#include "render/render.h"
#include "tables/tables.h"

namespace {
// Answers questions about a weapon from its number and its record number. A list index is first
// turned into that pair by wep_list_entry, the level then comes from get_wep_param, and the base
// attack from the item table. The experience queries feed an attack value into one shared formula.
// Nothing here changes a weapon; wep_name_draw changes the drawing colour and, in its col_mode 0,
// puts it back.
bool is_weapon(int w) { return w >= 100 && w <= 259; }
}  // namespace

// The param argument is a record number, and below 1 there is no level to add, so add_lv is
// dropped too. Mode 1 gives the table value alone and mode 2 leaves it out. Table value 30, level
// 12 and add_lv 1 give 43 in mode 0, 30 in mode 1 and 13 in mode 2.
int Party::get_wep_atk(GameLib& gl, int wep, int param, int mode, int add_lv) {
  if (!is_weapon(wep)) return 0;
  const int t = mode == 2 ? 0 : ItemTables::wep_str(wep);
  if (param < 1 || mode == 1) return t;
  return t + add_lv + get_wep_param(gl, param, 1);
}

int Party::get_equ_wep_atk(GameLib& gl, int chr, int mode) { return get_equ_wep_atk(gl, chr, mode, 0); }

int Party::get_equ_wep_atk(GameLib& gl, int chr, int mode, int add_lv) {
  if (!party_store::chr_ok(chr, "get_equ_wep_atk")) return 0;
  const auto& v = gl.scr_hensu;
  const auto c = static_cast<size_t>(chr);
  int r = 0;
  const int w = v[hensu::kEquipPlace0 + c];
  if (is_weapon(w)) {
    if (mode != 2) r += ItemTables::wep_str(w);
    const int n = wep_worn_instance(gl, chr);
    if (mode != 1 && n > 0) r += get_wep_param(gl, n, 1) + add_lv;
  }
  // Mode 0 alone adds the character's own strength words, even with no weapon worn. Mode 3
  // therefore yields table value plus level, the figure the experience formula takes.
  if (mode == 0) r += v[hensu::kStrLevel + c] + v[hensu::kStrPerm + c] + v[hensu::kStrEquip + c] + v[hensu::kAtkBonus + c];
  return r;
}

int Party::get_have_wep_atk(GameLib& gl, int list_idx, int mode) { return get_have_wep_atk(gl, list_idx, mode, 0); }

int Party::get_have_wep_atk(GameLib& gl, int list_idx, int mode, int add_lv) {
  int w, n;
  if (!wep_list_entry(gl, list_idx, w, n)) return 0;
  return get_wep_atk(gl, w, n, mode, add_lv);
}

int Party::wep_next_exp(int atk) {
  // Worked in single precision, as the stored levels were reached with it.
  const float a = static_cast<float>(atk);
  // Attack 50 gives 0.75 * 50 = 37.5, cut to 37; attack 400 gives 1000, which the last line caps
  // at 999.
  const float p = (a / 100.0f * 0.5f + 0.5f) * a;
  int32_t t;
  // The range is tested before the cast because converting a float that does not fit an int is
  // undefined.
  if (!std::isfinite(p) || p >= 2147483648.0f || p < -2147483648.0f)
    t = INT_MIN;
  else
    t = static_cast<int32_t>(p);
  return t < 999 ? t : 999;
}

int Party::get_equ_wep_next_exp(GameLib& gl, int chr) { return wep_next_exp(get_equ_wep_atk(gl, chr, 3)); }
int Party::get_equ_wep_next_exp(GameLib& gl, int chr, int add_lv) {
  return wep_next_exp(get_equ_wep_atk(gl, chr, 3, add_lv));
}
int Party::get_have_wep_next_exp(GameLib& gl, int list_idx) { return wep_next_exp(get_have_wep_atk(gl, list_idx, 3)); }
int Party::get_have_wep_next_exp(GameLib& gl, int list_idx, int add_lv) {
  return wep_next_exp(get_have_wep_atk(gl, list_idx, 3, add_lv));
}

int Party::chk_wep_lv_max(GameLib& gl, int list_idx, int mode) {
  int w, n;
  if (mode != 1 || !wep_list_entry(gl, list_idx, w, n)) return 0;
  // The level field has 12 bits and could hold 4095, so the cap of 999 is a rule tested here, not
  // a limit of the storage.
  return get_wep_param(gl, n, 1) > 998 ? 1 : 0;
}

std::string Party::get_wep_name_code(GameLib& gl, int item_no, int atk_lv, int slot_num, int mode) {
  const auto& cols = LayoutTables::col_idx_tbl;
  // A slot count outside the table falls back to colour 0 instead of reading past its end.
  const int c = (slot_num >= 0 && slot_num < static_cast<int>(cols.size())) ? cols[static_cast<size_t>(slot_num)] : 0;
  const std::string col = std::to_string(c);
  const std::string name(ItemTables::item_name(item_no, g.japan));
  const std::string close = mode == 0 ? "%" : "";
  std::string s = "%C" + col + close + name;
  if (atk_lv >= 1) s += (g.japan ? "＋" : "+") + g.render.get_str_large_num(gl, atk_lv, 1);
  return s + "%C0" + close;
}

std::string Party::get_have_wep_name_code(GameLib& gl, int list_idx, int mode) {
  int w, n;
  // With weapon 0 and record 0 the level reads -1 and the option count 0, so the text has no plus
  // sign.
  if (!wep_list_entry(gl, list_idx, w, n) || !is_weapon(w)) {
    w = 0;
    n = 0;
  }
  return get_wep_name_code(gl, w, get_wep_param(gl, n, 1), get_wep_slot_num(gl, n), mode);
}

// Takes a record number, not a list index. The option count is 0 to 4, so it indexes the colour
// table directly.
int Party::get_have_wep_col_num(GameLib& gl, int n) {
  return LayoutTables::col_idx_tbl[static_cast<size_t>(get_wep_slot_num(gl, n))];
}

void Party::wep_name_draw(GameLib& gl, int list_idx, int x, int y, int col_mode, int mode) {
  int w, n;
  if (!wep_list_entry(gl, list_idx, w, n) || !is_weapon(w)) return;
  const int saved_col = g.shared_data.now_col;
  const int saved_huti = gl.huti_col;
  if (col_mode == 0)
    g.render.__setColor(gl, Tables::col_tbl[static_cast<size_t>(get_have_wep_col_num(gl, n))]);
  const int lv = get_wep_param(gl, n, 1);
  std::string text(ItemTables::item_name(w, g.japan));
  if (lv >= 1) text += (g.japan ? "＋" : "+") + g.render.get_str_large_num(gl, lv, 1);
  g.render.drawString_sub(gl, text, x, y, mode);
  if (col_mode == 0) {
    // The outline word is written after the colour call, so the saved value is the one that
    // remains.
    g.render.__setColor(gl, saved_col);
    gl.huti_col = saved_huti;
  }
}

int Party::get_wep_type(GameLib& gl, int chr, int mode) {
  (void)gl, (void)mode;
  if (!party_store::chr_ok(chr, "get_wep_type")) return 0;
  return g.tables.chr_soubi_wep_tbl[static_cast<size_t>(chr)][0];
}

int Party::get_wep_type_tbl_idx(GameLib& gl, int chr, int type) {
  (void)gl;
  if (!party_store::chr_ok(chr, "get_wep_type_tbl_idx")) return 0;
  const auto& row = g.tables.chr_soubi_wep_tbl[static_cast<size_t>(chr)];
  // Type -1 stands for the first family and so gives 0. A type the character lacks gives 0 as
  // well.
  if (type == -1) type = row[0];
  for (int i = 0; i < 3; ++i)
    if (row[static_cast<size_t>(i)] == type) return i;
  return 0;
}
