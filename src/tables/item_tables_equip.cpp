// Equipment statistics and looks, weapon options and their icons.
#include <cstdio>

#include "tables/item_tables.h"

// Anything that is not equipment gets eight zeros from the empty braces, so callers can add the
// result up unchecked. Row 0 belongs to id 100.
std::array<int16_t, 8> ItemTables::equ_up_stat(int id) {
  if (!is_equipment(id)) return {};
  return equ_up_stat_tbl[static_cast<size_t>(id - 100)];
}

// Rows are offset by 100 as in equ_up_stat; other ids get four zeros.
std::array<int32_t, 4> ItemTables::soubi_kouka(int id) {
  if (!is_equipment(id)) return {};
  return soubi_kouka_tbl[static_cast<size_t>(id - 100)];
}

namespace {
std::string two_digits(int v) {
  char b[8];
  // Negatives print as 00 and larger values keep their last two digits: 7 gives "07", 123 gives
  // "23".
  std::snprintf(b, sizeof b, "%02d", v < 0 ? 0 : v % 100);
  return b;
}
}  // namespace

// Body armour 303 and head gear 350 are costumes: they change the body
// texture and hide their own.
std::string ItemTables::chr_body_tex_name(int m, int armour, int head) {
  // Armour is tested first, so wearing both 303 and 350 gives "p1".
  const char* v = armour == 303 ? "p1" : head == 350 ? "p2" : "p0";
  return "cha/cha0" + std::to_string(m) + v;
}

std::string ItemTables::chr_wep_tex_name(int m, int weapon) {
  // An id that is not a weapon uses variant 0 and still gets a name: m = 1 gives "cha/w01p0".
  const int v = is_weapon(weapon) ? wep_tex_chg_tbl[static_cast<size_t>(weapon - 100)] : 0;
  return "cha/w0" + std::to_string(m) + "p" + std::to_string(v);
}

std::string ItemTables::chr_armour_tex_name(int armour) {
  // The lower bound also keeps armour - 260 from going negative before it becomes an index.
  if (armour < 260 || armour == 303 || !is_armour(armour)) return "cha/a99p0";
  return "cha/a" + two_digits(amr_tex_chg_tbl[static_cast<size_t>(armour - 260)]) + "p0";
}

// Head gear is indexed with id - 260, like the body armour.
std::string ItemTables::chr_head_tex_name(int head) {
  // Head gear starts at 311, which reads entry 51 of the table shared with body armour.
  if (head < 311 || head == 350 || !is_armour(head)) return "cha/h99p0";
  return "cha/h" + two_digits(amr_tex_chg_tbl[static_cast<size_t>(head - 260)]) + "p0";
}

int32_t ItemTables::getPtnNum_para_icon_tbl(int index) {
  if (index < 0 || index >= static_cast<int>(para_icon_tbl.size())) return -1;
  return para_icon_tbl[static_cast<size_t>(index)][0];
}

int32_t ItemTables::getPtnScale_para_icon_tbl(int index, int32_t scale) {
  if (index < 0 || index >= static_cast<int>(para_icon_tbl.size())) return 100;
  // Multiplying before dividing keeps the precision: scale 50 with an entry of 150 gives 75.
  return scale * para_icon_tbl[static_cast<size_t>(index)][1] / 100;
}

int ItemTables::wep_rank(int id) {
  if (!is_weapon(id)) return -1;
  // Weapon ids repeat in blocks of 40: id 185 has offset 5. The rank is the position of that
  // offset in the list, or -1 if it is not listed.
  const int off = (id - 100) % 40;
  for (size_t k = 0; k < wep_atk_upper_idx.size(); ++k)
    if (wep_atk_upper_idx[k] == off) return static_cast<int>(k);
  return -1;
}

std::string_view ItemTables::option_name(int kind, bool japan) {
  // Kinds count from 1, so kind 1 reads entry 0.
  if (kind < 1 || kind > OPTION_KINDS) return {};
  return japan ? add_para_name[static_cast<size_t>(kind - 1)] : e_add_para_name[static_cast<size_t>(kind - 1)];
}

int32_t ItemTables::item_effect(int id, int col, int32_t fallback) {
  if (id < 0 || id >= static_cast<int>(item_effect_no_tbl.size()) || col < 0) return fallback;
  const auto& row = item_effect_no_tbl[static_cast<size_t>(id)];
  if (row.size() <= 1) return fallback;  // {-1}: no battle effect
  // Rows differ in length; a column past the row's end gives the fallback.
  return static_cast<size_t>(col) < row.size() ? row[static_cast<size_t>(col)] : fallback;
}
