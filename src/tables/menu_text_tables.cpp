/*
 * Looks up menu texts by language, row and position. Each reader picks the language's table,
 * checks the row, then checks the position against that row's own length, and gives an empty
 * result when either is outside.
 */
#include "tables/menu_text_tables.h"

namespace {

template <class T>
bool in_range(int i, const T& table) {
  return i >= 0 && static_cast<size_t>(i) < table.size();
}

}  // namespace

std::string MenuTextTables::soft_key_label(int n) const {
  if (!in_range(n, sftKeyTbl)) return {};
  // Builds an owned string, while the other readers return views into the static tables.
  return std::string(sftKeyTbl[static_cast<size_t>(n)]);
}

std::string_view MenuTextTables::opt_dat(bool japan, int row, int value) {
  const auto& t = japan ? opt_dat_str : e_opt_dat_str;
  if (!in_range(row, t)) return {};
  const Row r = t[static_cast<size_t>(row)];
  if (!in_range(value, r)) return {};
  return r[static_cast<size_t>(value)];
}

std::string_view MenuTextTables::menu_sel_str(bool japan, int row, int line) {
  const auto& t = japan ? menu_sel_str_tbl : e_menu_sel_str_tbl;
  if (!in_range(row, t)) return {};
  const Row r = t[static_cast<size_t>(row)];
  // Rows 6 and 7 are empty spans, so every line fails here.
  if (!in_range(line, r)) return {};
  return r[static_cast<size_t>(line)];
}

MenuTextTables::Row MenuTextTables::menu_sel_ans(bool japan, int row) {
  const auto& t = japan ? menu_sel_ans_str_tbl : e_menu_sel_ans_str_tbl;
  if (!in_range(row, t)) return {};
  return t[static_cast<size_t>(row)];
}
