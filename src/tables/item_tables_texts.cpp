// Item names and descriptions in the language asked for.
#include "tables/content/item_descriptions_en.h"
#include "tables/content/item_descriptions_ja.h"
#include "tables/content/item_names.h"
#include "tables/item_tables.h"

// These definitions copy arrays of views, not the text itself, which stays in the content headers'
// arrays.
const std::array<std::string_view, 538> ItemTables::item_nam_tbl = item_content::item_nam;
const std::array<std::string_view, 538> ItemTables::e_item_nam_tbl = item_content::e_item_nam;
const std::array<std::string_view, 1076> ItemTables::item_setumei_tbl = item_content::item_setumei;
const std::array<std::string_view, 1076> ItemTables::e_item_setumei_tbl = item_content::e_item_setumei;

std::string_view ItemTables::item_name(int id, bool japan) {
  if (!is_item_id(id)) return {};
  return japan ? item_nam_tbl[static_cast<size_t>(id)] : e_item_nam_tbl[static_cast<size_t>(id)];
}

std::string_view ItemTables::item_setumei(int id, int line, bool japan) {
  if (!is_item_id(id) || line < 0 || line > 1) return {};
  const size_t k = static_cast<size_t>(id) * 2 + static_cast<size_t>(line);
  return japan ? item_setumei_tbl[k] : e_item_setumei_tbl[k];
}
