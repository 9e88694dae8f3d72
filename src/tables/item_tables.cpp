// Item records: row access, id categories, script item codes and the
// equipment display order.
#include "tables/item_tables.h"

int32_t ItemTables::item_dat(int id, int col, int32_t fallback) {
  if (!is_item_id(id) || col < 0) return fallback;
  const auto& row = item_dat_tbl[static_cast<size_t>(id)];
  return static_cast<size_t>(col) < row.size() ? row[static_cast<size_t>(col)] : fallback;
}

// The bases of groups 0-4 ascend, so the last match wins: id 300 passes 0, 100 and 260 and gives
// group 2.
int ItemTables::item_group_of(int id) {
  if (!is_item_id(id)) return -1;
  int g = 0;
  for (int k = 0; k <= 4; ++k)
    if (item_base_tbl[static_cast<size_t>(k)] <= id) g = k;
  return g;
}

// Offsets stay below 256 in all five groups, so they fit the low byte. Id 300 gives (2 << 8) | 40
// = 552.
int ItemTables::item_ref(int id) {
  const int g = item_group_of(id);
  if (g < 0) return -1;
  return (g << 8) | (id - item_base_tbl[static_cast<size_t>(g)]);
}

int ItemTables::getItemNumScrData(int group, int offset) {
  if (group < 0 || group >= static_cast<int>(item_base_tbl.size()) || offset < 0) return -1;
  if (group == 5) return ITEM_MONEY;
  // Entries 6-8 are not item groups.
  if (group >= 6 && group <= 8) return -1;
  // An offset may run into the next group: (0, 150) gives id 150.
  const int id = item_base_tbl[static_cast<size_t>(group)] + offset;
  return is_item_id(id) ? id : -1;
}

// Equipment ids missing from the order table also fall through to the id itself.
int ItemTables::get_soubi_item_narabi_idx(int id) {
  if (id >= 100 && id <= 464) {
    for (size_t k = 0; k < soubi_item_narabi_chg_tbl.size(); ++k)
      if (soubi_item_narabi_chg_tbl[k] == id) return static_cast<int>(k);
  }
  return id;
}
